// What a change of the edited scene costs the Configuration tab's views: one slider move
// resets that slider alone and redraws only the plan devices on its channel; a change of
// the whole scene resets every slider and redraws every device, once.

#include "configuration/scenes/channelsliders.h"
#include "configuration/configtab.h"
#include "configuration/scenes/labeledchannelsliderspinbox.h"
#include "configuration/scenes/sliderconfigurationwidget.h"
#include "model/hardware/projectelement.h"
#include "model/project.h"
#include "model/projectscene.h"
#include "model/undostack.h"
#include "slidertesthelpers.h"
#include "support/testregistry.h"

#include <QAction>
#include <QLoggingCategory>
#include <QSignalBlocker>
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

    struct Shown
    {
        std::unique_ptr<Project> project = slidertest::project(6);
        QUndoStack stack;
        ConfigTab tab;
        QSharedPointer<ProjectScene> scene;

        Shown()
        {
            tab.setUndoStack(&stack);
            tab.setProject(project.get());
            tab.resize(1000, 700);
            tab.show();
            QVERIFY(QTest::qWaitForWindowExposed(&tab));
            tab.slidersAction()->trigger();
            QVERIFY(tab.getSliders()->isVisible());
            // What the window does when the user picks a scene in the list.
            scene = project->getProjectSceneAt(0);
            project->setSelectedConfigElements(QVariant::fromValue(QList<QSharedPointer<ProjectScene>>{scene}));
            tab.slotScenesSelectionChanged({scene});
            QCoreApplication::processEvents();
        }
        ChannelSliders* sliders() const { return tab.getSliders()->channelSliders(); }
        int sliderCount() const { return sliders()->findChildren<LabeledChannelSliderSpinBox*>().size(); }
        // The fixtures patched on the channel, and all of them.
        int devicesOn(int universe, int channel) const
        {
            int count = 0;
            for (int i = 0; i < project->getProjectElementsCount(); ++i)
                count += project->getProjectElementAt(i)->containsAddress(universe, channel) ? 1 : 0;
            return count;
        }
    };

private slots:
    void oneSliderMoveResetsThatSliderAndItsDevices()
    {
        Shown shown;
        LabeledChannelSliderSpinBox* slider = shown.sliders()->sliderAt(5);
        QVERIFY(slider);
        const int onChannel = shown.devicesOn(0, 5);
        // The fixture holds devices off the channel too, or the count would prove nothing.
        QVERIFY(onChannel >= 1);
        QVERIFY(onChannel < shown.project->getProjectElementsCount());

        PreviewCounter counter;
        drag(slider, 131);
        QCOMPARE(shown.scene->getValue(0, 5, true), 131);
        QCOMPARE(shown.tab.previewScene()->getValue(0, 5, true), 131);
        QCOMPARE(slider->value(), 131);
        qInfo("one slider move: %d slider resets in %d rounds (%d sliders), %d plan device redraws in %d rounds "
              "(%d devices)",
              counter.sliderResets, counter.sliderRounds, shown.sliderCount(), counter.planRedraws,
              counter.planRounds, shown.project->getProjectElementsCount());
        QCOMPARE(counter.sliderRounds, 1);
        QCOMPARE(counter.sliderResets, 1);
        QCOMPARE(counter.planRounds, 1);
        QCOMPARE(counter.planRedraws, onChannel);

        // Undo goes the same way back.
        counter.clear();
        QUndoStack* sliderStack = UndoStack::getUndoStack();
        QVERIFY(sliderStack && sliderStack->canUndo());
        sliderStack->undo();
        QVERIFY(slider->value() != 131);
        QCOMPARE(shown.tab.previewScene()->getValue(0, 5, true), shown.scene->getValue(0, 5, true));
        QCOMPARE(slider->value(), shown.scene->getValue(0, 5, false));
        QCOMPARE(counter.sliderResets, 1);
        QCOMPARE(counter.planRedraws, onChannel);
    }

    void wholeSceneChangeResetsEverythingOnce()
    {
        Shown shown;
        PreviewCounter counter;
        {
            // A bulk write, as an effect filling the scene makes it.
            const QSignalBlocker quiet(shown.scene.data());
            for (int channel = 0; channel < 40; ++channel)
                shown.scene->setValue(0, channel, 77);
        }
        shown.scene->notifyBigChange();
        QCOMPARE(shown.sliders()->sliderAt(20)->value(), 77);
        QCOMPARE(counter.sliderRounds, 1);
        QCOMPARE(counter.sliderResets, shown.sliderCount());
        QCOMPARE(counter.planRounds, 1);
        QCOMPARE(counter.planRedraws, shown.project->getProjectElementsCount());
    }
};

NV_TEST_MAIN(TestPreviewNotifications)
#include "tst_previewnotifications.moc"
