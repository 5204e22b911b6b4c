#include "link/rdmcommands.h"

RdmCommand::RdmCommand(const RdmDev& device, Rdm::CommandClass commandClass, Rdm::RdmCategories pid)
    : m_device(device)
    , m_commandClass(commandClass)
    , m_pid(pid)
{
}

bool RdmCommand::hasUidAndSubDevice(const RdmUid& uid, int subDevice) const
{
    return m_device.uid == uid && m_device.subDevice == subDevice;
}
