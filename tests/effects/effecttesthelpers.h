#pragma once

// Small plan fixtures for the effect tests: elements of chosen channel types at chosen
// places, patched or not.

#include "model/hardware/channelitem.h"
#include "model/hardware/fixture.h"
#include "model/hardware/projectelement.h"
#include "model/project.h"
#include "support/projectfixture.h"

#include <memory>

namespace effecttest {

// Red, green, blue and dimmer: the usual colour fixture of these tests.
inline const QList<ChannelItem::channel_type_enum> kRgbDimmer{ChannelItem::ColorRed, ChannelItem::ColorGreen,
                                                              ChannelItem::ColorBlue, ChannelItem::Dimmer};

inline std::unique_ptr<Project> emptyProject()
{
    ProjectFixture::Options options;
    options.fixtures = 0;
    return ProjectFixture::build(options);
}

// An element at a plan position; address -1 leaves it unpatched.
inline QSharedPointer<ProjectElement> addElement(Project& project, QPointF position,
                                                 const QList<ChannelItem::channel_type_enum>& types, int universe,
                                                 int address)
{
    Fixture fixture;
    fixture.setProvider(QStringLiteral("Test"));
    fixture.setModel(QStringLiteral("Effect test"));
    for (ChannelItem::channel_type_enum type : types) {
        auto channel = QSharedPointer<ChannelItem>::create();
        channel->setType(type);
        fixture.addChannel(channel);
    }
    auto element = QSharedPointer<ProjectElement>::create(nullptr);
    element->setFixture(fixture);
    element->setName(QStringLiteral("Element %1").arg(project.getProjectElementsCount() + 1));
    element->setPosition(position);
    if (address >= 0)
        element->setAddressing(universe, address);
    project.addProjectElement(element);
    return element;
}

inline QList<int> values(const QSharedPointer<ProjectElement>& element, const QSharedPointer<ProjectScene>& scene)
{
    QList<int> result;
    for (int i = 0; i < element->getChannelCount(); ++i)
        result.append(element->getChannelAt(i)->getValue(scene));
    return result;
}

} // namespace effecttest
