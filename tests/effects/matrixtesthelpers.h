#pragma once

// Grid effects for the tests: one whose cells tell where they are, circles whose intro a
// test switches, and every value of a grid for comparing renderings.

#include "effects/dropseffect.h"
#include "effects/matrixdynamiceffect.h"

#include <QVector>

namespace effecttest {

// A grid whose cells tell where they are: red = step, green = column, blue = row, and
// the generic value 200.
class PatternEffect : public MatrixDynamicEffect
{
public:
    PatternEffect() { recalculate(); }

protected:
    void recalculate() override
    {
        clearValues();
        for (int step = 0; step < getStepsCount(); ++step)
            for (int x = 0; x < getSize().width(); ++x)
                for (int y = 0; y < getSize().height(); ++y) {
                    setGridValue(step, x, y, ChannelItem::ColorRed, step);
                    setGridValue(step, x, y, ChannelItem::ColorGreen, x);
                    setGridValue(step, x, y, ChannelItem::ColorBlue, y);
                    setGridValue(step, x, y, ChannelItem::NotDefined, 200);
                }
    }
};

// Every value of a grid effect over its steps and cells, for comparing renderings.
inline QVector<int> gridOf(const MatrixDynamicEffect& effect, ChannelItem::channel_type_enum type)
{
    QVector<int> values;
    for (int step = 0; step < effect.getStepsCount(); ++step)
        for (int x = 0; x < effect.getSize().width(); ++x)
            for (int y = 0; y < effect.getSize().height(); ++y)
                values.append(effect.getGridValue(step, x, y, type));
    return values;
}

// Circles whose intro flag a test sets, as the intro program does while it is built.
class IntroCircles : public DropsEffect
{
public:
    void setIntro(bool on) { m_intro = on; }
};

} // namespace effecttest
