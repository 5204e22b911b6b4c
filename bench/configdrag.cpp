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
#include "widgets/nvslider.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QMouseEvent>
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

QPoint handleCentre(NvSlider* slider)
{
    const QStyleOptionSlider option = slider->styleOption();
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
}

struct Drag
{
    double medianMs = 0;
    int moved = 0; // moves that changed the slider's value
    int painted = 0; // moves whose paint of the slider ran within the time taken
};

// Counts the paints of a widget.
class PaintCount : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

// Presses the handle, moves it `moves` pixels along the slider and back, and releases it;
// the median time of a move, from the move to the end of its paint, in milliseconds.
Drag drag(NvSlider* slider, int moves)
{
    QCoreApplication::processEvents();
    const QPoint start = handleCentre(slider);
    const QPoint step = slider->orientation() == Qt::Vertical ? QPoint(0, -1) : QPoint(1, 0);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, start);
    QCoreApplication::processEvents();
    std::vector<double> times;
    int moved = 0;
    int painted = 0;
    PaintCount paints;
    slider->installEventFilter(&paints);
    QElapsedTimer clock;
    for (int i = 1; i <= moves; ++i) {
        const int offset = i <= moves / 2 ? i : moves - i;
        const QPoint at = start + step * offset;
        QMouseEvent move(QEvent::MouseMove, at, slider->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        const int before = slider->value();
        const int paintsBefore = paints.count;
        clock.start();
        QApplication::sendEvent(slider, &move);
        // The paint it asked for: the update request posted to the window.
        QCoreApplication::processEvents();
        times.push_back(clock.nsecsElapsed() / 1e6);
        moved += slider->value() != before ? 1 : 0;
        painted += paints.count != paintsBefore ? 1 : 0;
    }
    slider->removeEventFilter(&paints);
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, start);
    QCoreApplication::processEvents();
    return {median(times), moved, painted};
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
    // The same slider class the tab uses, at the channel slider's size, heard by nothing.
    auto* anchor = new NvSlider(Qt::Vertical);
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
    anchor->setFixedSize(channel->slider()->size());
    // The plan lays its fixtures out on a timer; the user starts once it stands still.
    QTest::qWait(1500);

    std::printf("load average %.2f at the start; %d fixtures, %d moves per drag\n", loadAverage(),
                project->getProjectElementsCount(), moves);
    std::printf("%4s %14s %8s %8s %14s %8s %8s\n", "run", "anchor ms/move", "moved", "painted", "drag ms/move", "moved",
                "painted");
    std::vector<double> anchors, drags;
    int written = 0;
    // Counts the moves that reached the edited scene.
    QObject::connect(scene.data(), &ProjectScene::valueChanged, &window, [&written] { ++written; });
    for (int run = 0; run < runs; ++run) {
        const Drag anchorDrag = drag(anchor, moves);
        const Drag channelDrag = drag(channel->slider(), moves);
        anchors.push_back(anchorDrag.medianMs);
        drags.push_back(channelDrag.medianMs);
        std::printf("%4d %14.3f %8d %8d %14.3f %8d %8d\n", run + 1, anchorDrag.medianMs, anchorDrag.moved,
                    anchorDrag.painted, channelDrag.medianMs, channelDrag.moved, channelDrag.painted);
        std::fflush(stdout);
    }
    std::printf("%4s %14.3f %8s %8s %14.3f\n", "med", median(anchors), "", "", median(drags));
    std::printf("%d channel changes of the edited scene heard\n", written);
    std::printf("load average %.2f at the end\n", loadAverage());
    tab->setProject(nullptr);
    return 0;
}
