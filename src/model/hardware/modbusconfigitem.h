/*
 * Describes a register's action as a Type plus a target: a shared scene, program or event, or a
 * status number. The setConfig overloads replace target and type together, after which the getters
 * of the other targets return null pointers or -1.
 */
#pragma once

#include "model/namedentity.h"

#include <QSharedPointer>

// The shared pointers below can name these types without their full definitions.
class ProjectEvent;
class ProjectProgram;
class ProjectScene;

// What a value written to one Modbus register operates. At most one target is set.
class ModbusConfigItem : public NamedEntity
{
    Q_OBJECT

public:
    // With explicit values, inserting or reordering an entry leaves the other numbers unchanged.
    enum Type {
        None = 0,
        Scene = 1,
        SceneMaster = 2,
        Program = 3,
        ProgramMaster = 4,
        ProgramAccel = 5,
        Status = 6,
        EditableSceneChannel = 7,
        Event = 8
    };
    Q_ENUM(Type)

    explicit ModbusConfigItem(QObject* parent = nullptr);
    // Shares the targets.
    ModbusConfigItem(const ModbusConfigItem& other);
    ModbusConfigItem& operator=(const ModbusConfigItem& other);
    ~ModbusConfigItem() override;

    void setConfig(QSharedPointer<ProjectScene> scene, Type type);
    void setConfig(QSharedPointer<ProjectProgram> program, Type type);
    void setConfig(QSharedPointer<ProjectEvent> event, Type type);
    void setConfig(int status, Type type);

    Type getType() const { return m_type; }
    QSharedPointer<ProjectScene> getProjectScene() const { return m_scene; }
    QSharedPointer<ProjectProgram> getProjectProgram() const { return m_program; }
    QSharedPointer<ProjectEvent> getProjectEvent() const { return m_event; }
    // The status number, -1 for none.
    int getProjectStatus() const { return m_status; }

private:
    void clearTargets();

    Type m_type = None;
    QSharedPointer<ProjectScene> m_scene;
    QSharedPointer<ProjectProgram> m_program;
    QSharedPointer<ProjectEvent> m_event;
    // -1 rather than 0 stands for none, so status 0 can be a target.
    int m_status = -1;
};
