#pragma once

// A dynamic effect whose values say where and when they were asked, and a small plan of
// elements inside, on the edge of, outside and off the addressing of its rectangle.

#include "effects/abstractdynamiceffect.h"
#include "effects/effecttesthelpers.h"

#include <QUndoStack>

namespace effecttest {

// Red = 100 * x, green = 100 * y, blue = 10 * t; remembers the points it was asked for.
class ProbeEffect : public AbstractDynamicEffect
{
public:
    float length = 2.0f;
    mutable QList<QPointF> asked;

    int getValue(float x, float y, float t, ChannelItem::channel_type_enum type) const override
    {
        asked.append(QPointF(x, y));
        switch (type) {
        case ChannelItem::ColorRed:
            return int(100 * x);
        case ChannelItem::ColorGreen:
            return int(100 * y);
        case ChannelItem::ColorBlue:
            return int(10 * t);
        default:
            return 7;
        }
    }
    using AbstractDynamicEffect::getValue;
    float getLength() const override { return length; }
    void createProgramByPrompts() { slotCreateProgram(); }
};

struct Plan
{
    std::unique_ptr<Project> project = emptyProject();
    QUndoStack stack;
    QSharedPointer<ProjectElement> inside;
    QSharedPointer<ProjectElement> edge;
    QSharedPointer<ProjectElement> outside;
    QSharedPointer<ProjectElement> unpatched;

    Plan()
    {
        const QList<ChannelItem::channel_type_enum> rgb{ChannelItem::ColorRed, ChannelItem::ColorGreen, ChannelItem::ColorBlue};
        inside = addElement(*project, QPointF(30, 20), rgb, 0, 0);
        edge = addElement(*project, QPointF(50, 40), rgb, 0, 10);
        outside = addElement(*project, QPointF(50.5, 40), rgb, 0, 20);
        unpatched = addElement(*project, QPointF(20, 30), rgb, 0, -1);
    }
};

} // namespace effecttest
