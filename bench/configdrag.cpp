// The Configuration tab with the largest NV296 project (2,000 fixtures on 16 universes):
// a user drags one channel slider of the edited scene, and each mouse move is timed from
// the move to the end of the paint it causes (the slider, the plan, whatever else
// redraws). Beside it, in the same window and the same run, the anchor: the same drag
// over a plain slider that nothing listens to, the toolkit's own cost of a move.
//
// Usage: bench_configdrag [runs] [moves]   (defaults 5 and 120); prints each run's median
// per move and the medians of the runs.

#include "benchfigures.h"
#include "configuration/configtab.h"
#include "configuration/scenes/channelsliders.h"
#include "configuration/scenes/dmxchannelslider.h"
#include "configuration/scenes/labeledchannelsliderspinbox.h"
#include "configuration/scenes/sliderconfigurationwidget.h"
#include "model/project.h"
#include "model/projectdetails.h"
#include "model/projectscene.h"
#include "support/projectfixture.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTest>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using nvbench::loadAverage;
using nvbench::median;

namespace {

QPoint handleCentre(QSlider* slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.upsideDown = slider->orientation() == Qt::Vertical ? !slider->invertedAppearance()
                                                                : slider->invertedAppearance();
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
}

// Presses the handle, moves it `moves` pixels along the slider and back, and releases it;
// the median time of a move, from the move to the end of its paint, in milliseconds.
double dragMedian(QSlider* slider, int moves)
{
    QCoreApplication::processEvents();
    const QPoint start = handleCentre(slider);
    const QPoint step = slider->orientation() == Qt::Vertical ? QPoint(0, -1) : QPoint(1, 0);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, start);
    QCoreApplication::processEvents();
    std::vector<double> times;
    QElapsedTimer clock;
    for (int i = 1; i <= moves; ++i) {
        const int offset = i <= moves / 2 ? i : moves - i;
        const QPoint at = start + step * offset;
        QMouseEvent move(QEvent::MouseMove, at, slider->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        clock.start();
        QApplication::sendEvent(slider, &move);
        // The paint it asked for: the update request posted to the window.
        QCoreApplication::processEvents();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, start);
    QCoreApplication::processEvents();
    return median(times);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const int moves = argc > 2 ? std::max(2, atoi(argv[2])) : 120;

    std::unique_ptr<Project> project =
        ProjectFixture::build(ProjectFixture::largest(ProjectDetails::sNV296));
    QUndoStack stack;
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* anchor = new QSlider(Qt::Vertical);
    anchor->setRange(0, 255);
    auto* tab = new ConfigTab;
    layout->addWidget(anchor);
    layout->addWidget(tab, 1);
    tab->setUndoStack(&stack);
    tab->setProject(project.get());
    window.resize(1600, 1000);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the window was not shown\n");
        return 1;
    }
    tab->slidersAction()->trigger();
    // What the window does when the user picks a scene in the list.
    const QSharedPointer<ProjectScene> scene = project->getProjectSceneAt(0);
    project->setSelectedConfigElements(QVariant::fromValue(QList<QSharedPointer<ProjectScene>>{scene}));
    tab->slotScenesSelectionChanged({scene});
    LabeledChannelSliderSpinBox* channel = tab->getSliders()->channelSliders()->sliderAt(20);
    if (!channel || !channel->isVisible()) {
        std::fprintf(stderr, "the channel slider is not shown\n");
        return 1;
    }
    // The plan lays its fixtures out on a timer; the user starts once it stands still.
    QTest::qWait(1500);

    std::printf("load average %.2f at the start; %d fixtures, %d moves per drag\n", loadAverage(),
                project->getProjectElementsCount(), moves);
    std::printf("%4s %14s %14s\n", "run", "anchor ms/move", "drag ms/move");
    std::vector<double> anchors, drags;
    for (int run = 0; run < runs; ++run) {
        const double anchorMs = dragMedian(anchor, moves);
        const double dragMs = dragMedian(channel->slider(), moves);
        anchors.push_back(anchorMs);
        drags.push_back(dragMs);
        std::printf("%4d %14.3f %14.3f\n", run + 1, anchorMs, dragMs);
        std::fflush(stdout);
    }
    std::printf("%4s %14.3f %14.3f\n", "med", median(anchors), median(drags));
    std::printf("scene value after the drags: %d (%d undo steps)\n", scene->getValue(0, 20, true), stack.count());
    std::printf("load average %.2f at the end\n", loadAverage());
    tab->setProject(nullptr);
    return 0;
}
