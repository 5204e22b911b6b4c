#pragma once

// Channel sliders over a fixture project, clicked and dragged as a user would.

#include "configuration/scenes/channelsliders.h"
#include "configuration/scenes/dmxchannelslider.h"
#include "configuration/scenes/dmxchannelspinbox.h"
#include "configuration/scenes/labeledchannelsliderspinbox.h"
#include "model/hardware/dmxoutconfig.h"
#include "model/hardware/driver.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectscene.h"
#include "support/projectfixture.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

#include <memory>

namespace slidertest {

inline std::unique_ptr<Project> project(int fixtures = 30, const QString& family = QStringLiteral("NV515"),
                                        int slaves = 0)
{
    ProjectFixture::Options options;
    options.family = family;
    options.fixtures = fixtures;
    options.slaves = slaves;
    return ProjectFixture::build(options);
}

inline QSharedPointer<DMXoutConfig> masterLine(Project& project, int line = 0)
{
    return project.getSystemSettings()->getMasterDriver()->getDmxLine(line);
}

// A press on the slider's frame, outside its slider and spin box.
inline void press(LabeledChannelSliderSpinBox* slider, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mouseClick(slider, Qt::LeftButton, modifiers, QPoint(1, 1));
}

inline QPoint handleCentre(DmxChannelSlider* slider)
{
    const QStyleOptionSlider option = slider->styleOption();
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
}

// Grabs the handle with the mouse, puts it at exactly `value` as the drag does, and lets go.
inline void drag(LabeledChannelSliderSpinBox* slider, int value)
{
    DmxChannelSlider* part = slider->slider();
    const QPoint at = handleCentre(part);
    QTest::mousePress(part, Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(part->isSliderDown());
    part->setSliderPosition(value);
    QTest::mouseRelease(part, Qt::LeftButton, Qt::NoModifier, at);
}

inline QList<int> selectedIndexes(const ChannelSliders& sliders)
{
    QList<int> indexes;
    for (LabeledChannelSliderSpinBox* slider : sliders.selectedSliders())
        indexes << slider->channel();
    return indexes;
}

inline QList<int> range(int first, int last, int step = 1)
{
    QList<int> values;
    for (int i = first; i <= last; i += step)
        values << i;
    return values;
}

// Every value of a universe of the scene.
inline QList<int> values(const ProjectScene& scene, int universe)
{
    QList<int> result;
    for (int c = 0; c < 512; ++c)
        result << scene.getValue(universe, c, true);
    return result;
}

} // namespace slidertest
