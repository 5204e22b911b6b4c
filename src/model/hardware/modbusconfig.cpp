/*
 * Stores Modbus register settings by number and announces additions, overwrites and removals;
 * readers get copies, so edits reach the map only through setConfig.
 */
#include "model/hardware/modbusconfig.h"

ModbusConfig::ModbusConfig(QObject* parent)
    : NamedEntity(parent)
{
}

ModbusConfigItem ModbusConfig::getConfig(int ModbusRegister) const
{
    const auto item = m_items.value(ModbusRegister);
    if (!item)
        return ModbusConfigItem();
    return ModbusConfigItem(*item);
}

void ModbusConfig::setConfig(int ModbusRegister, const ModbusConfigItem& config)
{
    const auto existing = m_items.value(ModbusRegister);
    // Written into the existing object, so the map keeps its pointer; signalled even when the
    // content is equal.
    if (existing) {
        *existing = config;
        emit configChanged(ModbusRegister);
        return;
    }
    m_items.insert(ModbusRegister, QSharedPointer<ModbusConfigItem>::create(config));
    emit configAdded(ModbusRegister);
}

void ModbusConfig::removeConfig(int ModbusRegister)
{
    if (m_items.remove(ModbusRegister) > 0)
        emit configRemoved(ModbusRegister);
}
