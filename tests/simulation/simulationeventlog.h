#pragma once

// Tells which events of a simulated project ran, in order: each logged event toggles a
// status of its own, and the simulator announces every status change.

#include "model/eventaction.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectstatus.h"
#include "simulation/driversimulator.h"

#include <QHash>
#include <QObject>
#include <QStringList>

namespace simtest {

class EventLog : public QObject
{
public:
    EventLog(Project& project, DriverSimulator& simulator)
        : m_project(project)
    {
        connect(&simulator, &DriverSimulator::stateCondChanged, this,
                [this](const QHash<QSharedPointer<ProjectStatus>, bool>& table) { record(table); });
    }

    // Makes the event of the project log its name when it runs.
    QSharedPointer<ProjectEvent> log(const QSharedPointer<ProjectEvent>& event, const QString& name)
    {
        auto status = QSharedPointer<ProjectStatus>::create(1000 + m_names.size());
        status->setName(name);
        m_project.addProjectStatus(status);
        m_names.insert(status.data(), name);
        auto toggle = QSharedPointer<EventAction>::create();
        toggle->setAction(status, EventAction::STATUS_TOGGLE);
        event->addEventAction(toggle);
        return event;
    }

    // A new event of the project of the given type that logs its name.
    QSharedPointer<ProjectEvent> add(const QString& name)
    {
        auto event = QSharedPointer<ProjectEvent>::create();
        event->setName(name);
        event->setInternal();
        m_project.addProjectEvent(event);
        return log(event, name);
    }

    QStringList entries;

private:
    void record(const QHash<QSharedPointer<ProjectStatus>, bool>& table)
    {
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            const QString name = m_names.value(it.key().data());
            if (!name.isEmpty() && it.value() != m_last.value(it.key().data(), false))
                entries.append(name);
        }
        m_last.clear();
        for (auto it = table.cbegin(); it != table.cend(); ++it)
            m_last.insert(it.key().data(), it.value());
    }

    Project& m_project;
    QHash<const ProjectStatus*, QString> m_names;
    QHash<const ProjectStatus*, bool> m_last;
};

} // namespace simtest
