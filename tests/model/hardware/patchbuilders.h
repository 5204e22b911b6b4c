#pragma once

// Small builders of fixtures, elements and projects shared by the patch tests.

#include "model/hardware/channelitem.h"
#include "model/hardware/driver.h"
#include "model/hardware/fixture.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"

#include <QList>
#include <QSharedPointer>

namespace patch {

inline QSharedPointer<ChannelItem> channel(ChannelItem::channel_type_enum type, bool isDouble = false)
{
    auto item = QSharedPointer<ChannelItem>::create();
    item->setType(type);
    item->setDouble(isDouble);
    if (isDouble)
        item->setRange(0, 65535);
    return item;
}

// A fixture with one channel per flag: true for a 16-bit channel.
inline Fixture fixture(const QString& model, const QList<bool>& doubles)
{
    Fixture result;
    result.setProvider(QStringLiteral("Test"));
    result.setModel(model);
    for (bool isDouble : doubles)
        result.addChannel(channel(ChannelItem::Dimmer, isDouble));
    return result;
}

inline QSharedPointer<ProjectElement> element(const QList<bool>& doubles)
{
    auto result = QSharedPointer<ProjectElement>::create(nullptr);
    result->setFixture(fixture(QStringLiteral("F"), doubles));
    return result;
}

// Patches the channels one by one: (universe, address) per channel.
inline void patchChannels(const QSharedPointer<ProjectElement>& element, const QList<QPair<int, int>>& places)
{
    for (int i = 0; i < places.size(); ++i) {
        element->getChannelAt(i)->setUniverseIndex(places.at(i).first);
        element->getChannelAt(i)->setAddress(places.at(i).second);
    }
}

// A project of the family with `slaves` slave controllers.
inline QSharedPointer<Project> project(const QString& type, int slaves = 0)
{
    auto result = QSharedPointer<Project>::create(type);
    for (int i = 0; i < slaves; ++i)
        result->getSystemSettings()->addSlaveDriver(QSharedPointer<Driver>::create(type, false));
    return result;
}

} // namespace patch
