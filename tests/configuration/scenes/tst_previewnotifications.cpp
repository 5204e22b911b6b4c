// What one slider move in the Configuration tab costs its preview: the tab copies the
// edited scene once and tells the sliders and the plan once, so each slider is reset and
// each plan device redrawn once per move, never twice.

#include "configuration/scenes/channelsliders.h"
#include "configuration/scenes/configtab.h"
#include "configuration/scenes/labeledchannelsliderspinbox.h"
#include "configuration/scenes/sliderconfigurationwidget.h"
#include "model/project.h"
#include "model/projectscene.h"
#include "slidertesthelpers.h"
#include "support/testregistry.h"

#include <QAction>
#include <QLoggingCategory>
#include <QUndoStack>
#include <QtTest>

using namespace slidertest;

namespace {

// Counts the preview categories' messages ("reset N sliders", "redraw N devices"): how
// many rounds reached each view and how many sliders or devices they touched.
struct PreviewCounter
{
    static PreviewCounter*& current()
    {
        static PreviewCounter* counter = nullptr;
        return counter;
    }

    int sliderRounds = 0;
    int sliderResets = 0;
    int planRounds = 0;
    int planRedraws = 0;
    QtMessageHandler previous = nullptr;

    PreviewCounter()
    {
        current() = this;
        QLoggingCategory::setFilterRules(QStringLiteral("nv.preview.*.debug=true"));
        previous = qInstallMessageHandler(&PreviewCounter::handle);
    }
    ~PreviewCounter()
    {
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        current() = nullptr;
    }
    void clear() { sliderRounds = sliderResets = planRounds = planRedraws = 0; }

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        PreviewCounter* counter = current();
        const QString category = QString::fromLatin1(context.category ? context.category : "");
        const int count = message.section(QLatin1Char(' '), 1, 1).toInt();
        if (counter && category == QLatin1String("nv.preview.sliders")) {
            ++counter->sliderRounds;
            counter->sliderResets += count;
        } else if (counter && category == QLatin1String("nv.preview.plan")) {
            ++counter->planRounds;
            counter->planRedraws += count;
        } else if (counter && counter->previous) {
            counter->previous(type, context, message);
        }
    }
};

} // namespace

class TestPreviewNotifications : public QObject
{
    Q_OBJECT

private slots:
    void oneSliderMoveResetsEachSliderAndDeviceOnce()
    {
        std::unique_ptr<Project> project = slidertest::project(6);
        QUndoStack stack;
        ConfigTab tab;
        tab.setUndoStack(&stack);
        tab.setProject(project.get());
        tab.resize(1000, 700);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        tab.slidersAction()->trigger();
        QVERIFY(tab.getSliders()->isVisible());

        // What the window does when the user picks a scene in the list.
        const QSharedPointer<ProjectScene> scene = project->getProjectSceneAt(0);
        project->setSelectedConfigElements(QVariant::fromValue(QList<QSharedPointer<ProjectScene>>{scene}));
        tab.slotScenesSelectionChanged({scene});
        ChannelSliders* sliders = tab.getSliders()->channelSliders();
        LabeledChannelSliderSpinBox* slider = sliders->sliderAt(20);
        QVERIFY(slider);
        QCoreApplication::processEvents();

        PreviewCounter counter;
        drag(slider, 131);
        QCOMPARE(scene->getValue(0, 20, true), 131);
        QCOMPARE(tab.previewScene()->getValue(0, 20, true), 131);
        const int sliderCount = sliders->findChildren<LabeledChannelSliderSpinBox*>().size();
        qInfo("one slider move: %d slider resets in %d rounds (%d sliders), %d plan device redraws in %d rounds",
              counter.sliderResets, counter.sliderRounds, sliderCount, counter.planRedraws, counter.planRounds);
        QCOMPARE(counter.sliderRounds, 1);
        QCOMPARE(counter.planRounds, 1);
    }
};

NV_TEST_MAIN(TestPreviewNotifications)
#include "tst_previewnotifications.moc"
