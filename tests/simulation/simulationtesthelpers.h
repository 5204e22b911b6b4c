#pragma once

// Shared by the simulation tests: a stepped run on ManualClock and small projects.

#include "core/clock.h"
#include "model/eventaction.h"
#include "model/hardware/dmxchannelconfig.h"
#include "model/hardware/dmxoutconfig.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectscene.h"
#include "simulation/simulationtimer.h"

#include <QSharedPointer>

#include <memory>

namespace simtest {

// Installs a ManualClock and makes the simulation timers wait for it; undone on leaving.
class SteppedRun
{
public:
    explicit SteppedRun(const QDateTime& start = QDateTime(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC))
        : m_clock(new ManualClock(start))
    {
        Clock::install(m_clock);
        SimulationTimer::setStepped(true);
    }
    ~SteppedRun()
    {
        SimulationTimer::setStepped(false);
        Clock::install(nullptr);
    }
    SteppedRun(const SteppedRun&) = delete;
    SteppedRun& operator=(const SteppedRun&) = delete;

    ManualClock& clock() { return *m_clock; }
    // Moves the clock on, running every timer that comes due on the way.
    int advance(qint64 ms) { return SimulationTimer::advance(*m_clock, ms); }

private:
    ManualClock* m_clock;
};

inline std::unique_ptr<Project> smallProject(const QString& family = QStringLiteral("NV515"))
{
    return std::make_unique<Project>(family);
}

// A scene of the project with the given values on universe 0 and no fades.
inline QSharedPointer<ProjectScene> addScene(Project& project, const QList<QPair<int, int>>& values,
                                             int risingMs = 0, int lastMs = 0, int fallingMs = 0,
                                             bool infinite = true)
{
    auto scene = QSharedPointer<ProjectScene>::create();
    scene->setName(QStringLiteral("Scene %1").arg(project.getProjectScenesCount() + 1));
    for (const auto& value : values)
        scene->setValue(0, value.first, value.second, true);
    scene->setRisingTime(QTime::fromMSecsSinceStartOfDay(risingMs));
    scene->setLastTime(QTime::fromMSecsSinceStartOfDay(lastMs));
    scene->setFallingTime(QTime::fromMSecsSinceStartOfDay(fallingMs));
    scene->setInfiniteTime(infinite);
    project.addProjectScene(scene);
    return scene;
}

inline QSharedPointer<DMXchannelConfig> outputSetting(Project& project, int universe, int channel)
{
    return project.getSystemSettings()->dmxUniverse(universe)->getOutputConfig(channel);
}

// Every channel of universe 0 counts as masterable, or none does.
inline void setMasterable(Project& project, int universe, int channel, bool masterable)
{
    outputSetting(project, universe, channel)
        ->setMasterable(masterable ? DMXchannelConfig::AlwaysMasterable : DMXchannelConfig::NeverMasterable);
}

inline QSharedPointer<EventAction> action(const QSharedPointer<ProjectConfigElement>& target,
                                          EventAction::ActionType type)
{
    auto result = QSharedPointer<EventAction>::create();
    if (target)
        result->setAction(target, type);
    else
        result->setAction(type);
    return result;
}

// An event of the project (internal unless said otherwise) running the actions.
inline QSharedPointer<ProjectEvent> addEvent(Project& project, const QList<QSharedPointer<EventAction>>& actions)
{
    auto event = QSharedPointer<ProjectEvent>::create();
    event->setName(QStringLiteral("Event %1").arg(project.getProjectEventsCount() + 1));
    event->setInternal();
    for (const auto& a : actions)
        event->addEventAction(a);
    project.addProjectEvent(event);
    return event;
}

} // namespace simtest

#include "model/hardware/channelitem.h"
#include "model/hardware/fixture.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectzone.h"

namespace simtest {

// A plan element of one dimmer channel (or a channel of the type) patched at the address.
inline QSharedPointer<ProjectElement> addDimmer(Project& project, int universe, int address,
                                               ChannelItem::channel_type_enum type = ChannelItem::Dimmer)
{
    Fixture fixture;
    fixture.setModel(QStringLiteral("Dimmer"));
    auto channel = QSharedPointer<ChannelItem>::create();
    channel->setType(type);
    fixture.addChannel(channel);
    auto element = QSharedPointer<ProjectElement>::create(nullptr);
    element->setFixture(fixture);
    element->setName(QStringLiteral("Dimmer %1").arg(address));
    element->setAddressing(universe, address);
    project.addProjectElement(element);
    return element;
}

// A zone of the project holding the elements.
inline QSharedPointer<ProjectZone> addZone(Project& project, const QList<QSharedPointer<ProjectElement>>& elements)
{
    auto zone = QSharedPointer<ProjectZone>::create();
    zone->setName(QStringLiteral("Zone %1").arg(project.getProjectZonesCount() + 1));
    zone->setProjectElements(elements);
    project.addProjectZone(zone);
    return zone;
}

} // namespace simtest
