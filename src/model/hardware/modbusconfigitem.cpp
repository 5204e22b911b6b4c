/*
 * Copies Modbus register items and switches their target. Each setConfig overload first runs
 * clearTargets, then stores its own target and the type, so that a scene, program, event or status
 * from before cannot linger.
 */
#include "model/hardware/modbusconfigitem.h"

ModbusConfigItem::ModbusConfigItem(QObject* parent)
    : NamedEntity(parent)
{
}

ModbusConfigItem::ModbusConfigItem(const ModbusConfigItem& other)
    : NamedEntity(other)
    , m_type(other.m_type)
    , m_scene(other.m_scene)
    , m_program(other.m_program)
    , m_event(other.m_event)
    , m_status(other.m_status)
{
}

ModbusConfigItem& ModbusConfigItem::operator=(const ModbusConfigItem& other)
{
    if (this != &other) {
        NamedEntity::operator=(other);
        m_type = other.m_type;
        m_scene = other.m_scene;
        m_program = other.m_program;
        m_event = other.m_event;
        m_status = other.m_status;
    }
    return *this;
}

ModbusConfigItem::~ModbusConfigItem() = default;

// Leaves m_type alone; each setConfig overwrites it right after.
void ModbusConfigItem::clearTargets()
{
    m_scene.reset();
    m_program.reset();
    m_event.reset();
    m_status = -1;
}

void ModbusConfigItem::setConfig(QSharedPointer<ProjectScene> scene, Type type)
{
    // The type is taken as given and not matched against the target.
    clearTargets();
    m_scene = scene;
    m_type = type;
}

void ModbusConfigItem::setConfig(QSharedPointer<ProjectProgram> program, Type type)
{
    clearTargets();
    m_program = program;
    m_type = type;
}

void ModbusConfigItem::setConfig(QSharedPointer<ProjectEvent> event, Type type)
{
    clearTargets();
    m_event = event;
    m_type = type;
}

void ModbusConfigItem::setConfig(int status, Type type)
{
    // Has to come before the store, since clearTargets puts m_status back to -1.
    clearTargets();
    m_status = status;
    m_type = type;
}
