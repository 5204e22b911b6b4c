#pragma once

// Small worlds for the show tests: a bare project of a family, scenes with given values,
// plan elements patched at given addresses, stream shows with given frames.

#include "model/hardware/channelitem.h"
#include "model/hardware/driver.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectmovie.h"
#include "model/projectscene.h"
#include "model/universechannels.h"

#include <QList>
#include <QPair>
#include <QSharedPointer>

#include <initializer_list>
#include <memory>

namespace movietest {

struct Value
{
    int universe;
    int channel;
    int value;
};

inline std::unique_ptr<Project> project(const QString& family = QStringLiteral("NV515"), int slaves = 0)
{
    auto p = std::make_unique<Project>(family);
    for (int i = 0; i < slaves; ++i)
        p->getSystemSettings()->addSlaveDriver(QSharedPointer<Driver>(new Driver(family, false)));
    return p;
}

// A scene of the project holding the values (no zone, whatever the zone).
inline QSharedPointer<ProjectScene> scene(Project* project, std::initializer_list<Value> values)
{
    QSharedPointer<ProjectScene> s(new ProjectScene);
    for (const Value& v : values)
        s->setValue(v.universe, v.channel, v.value, true);
    if (project)
        project->addProjectScene(s);
    return s;
}

// A plan element with one channel per (universe, address, type).
struct Patch
{
    int universe;
    int address;
    ChannelItem::channel_type_enum type;
};

inline QSharedPointer<ProjectElement> fixture(Project* project, std::initializer_list<Patch> channels)
{
    QSharedPointer<ProjectElement> element(new ProjectElement);
    for (const Patch& p : channels) {
        QSharedPointer<ChannelItem> channel(new ChannelItem);
        channel->setType(p.type);
        channel->setUniverseIndex(p.universe);
        channel->setAddress(p.address);
        element->addChannel(channel);
    }
    if (project)
        project->addProjectElement(element);
    return element;
}

// A zone of the project holding exactly the plan elements.
inline QSharedPointer<ProjectZone> zone(Project* project, const QList<QSharedPointer<ProjectElement>>& elements)
{
    QSharedPointer<ProjectZone> z(new ProjectZone);
    z->setProjectElements(elements);
    if (project)
        project->addProjectZone(z);
    return z;
}

// A stream show of the project with `frames` zero frames on `universes` universes.
inline QSharedPointer<ProjectMovie> stream(Project* project, int frames, int universes)
{
    QSharedPointer<ProjectMovie> m(new ProjectMovie(project ? project->getDriverType() : QString(), true));
    m->setFramesCount(frames);
    UniverseChannelsVector vector;
    vector.allocate(frames, universes);
    m->setStreamFrames(vector);
    if (project)
        project->addProjectMovie(m);
    return m;
}

inline void setFrameValue(ProjectMovie& movie, int frame, int universe, int channel, int value)
{
    movie.streamFrame(frame)->getArray(static_cast<unsigned char>(universe))[channel] = static_cast<unsigned char>(value);
}

inline int frameValue(const ProjectMovie& movie, int frame, int universe, int channel)
{
    const UniverseChannels* set = movie.streamFrame(frame);
    const unsigned char* block = set ? set->getArray(static_cast<unsigned char>(universe)) : nullptr;
    return block ? block[channel] : -1;
}

inline int value(const UniverseChannels& set, int universe, int channel)
{
    const unsigned char* block = set.getArray(static_cast<unsigned char>(universe));
    return block ? block[channel] : 0;
}

} // namespace movietest
