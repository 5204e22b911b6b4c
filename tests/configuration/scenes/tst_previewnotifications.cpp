// What a change of the edited scene costs the Configuration tab's views: one slider move
// resets that slider alone and redraws only the plan devices on its channel; a change of
// the whole scene resets every slider and redraws every device, once.

#include "configuration/scenes/channelsliders.h"
#include "configuration/configtab.h"
#include "configuration/scenes/devicesliders.h"
#include "configuration/scenes/labeledchannelsliderspinbox.h"
#include "configuration/scenes/projectelementsliderwidget.h"
#include "configuration/scenes/sliderconfigurationwidget.h"
#include "addressing/driverslinescombobox.h"
#include "model/hardware/channelitem.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/systemsettings.h"
#include "plan/customgraphicsscene.h"
#include "plan/devicegraphicsitem.h"
#include "support/projectfixture.h"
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
        std::unique_ptr<Project> project;
        QUndoStack stack;
        ConfigTab tab;
        QSharedPointer<ProjectScene> scene;

        explicit Shown(std::unique_ptr<Project> shown = slidertest::project(6))
            : project(std::move(shown))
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
        // The fixtures with a channel on that address of that universe (a 16-bit channel
        // takes the next address too), read from their channels.
        int devicesOn(int universe, int channel) const
        {
            int count = 0;
            for (int i = 0; i < project->getProjectElementsCount(); ++i) {
                const QSharedPointer<ProjectElement> element = project->getProjectElementAt(i);
                bool on = false;
                for (int c = 0; c < element->getChannelCount(); ++c) {
                    const QSharedPointer<ChannelItem> item = element->getChannelAt(c);
                    const int address = item->getAddress();
                    on = on
                        || (item->getUniverseIndex() == universe
                            && (address == channel || (item->isDouble() && address + 1 == channel)));
                }
                count += on ? 1 : 0;
            }
            return count;
        }
    };

    // An NV296 project with a slave and a media player split over three lines: its
    // control and mode on the master's second line, its track on the slave's second line,
    // its volume on the master's first line.
    static std::unique_ptr<Project> splitProject(QSharedPointer<ProjectElement>& box)
    {
        std::unique_ptr<Project> project = slidertest::project(6, QStringLiteral("NV296"), 1);
        box = ProjectFixture::addSplitMediaPlayer(*project, QStringLiteral("Media box"),
                                                  {{1, 200}, {1, 201}, {3, 50}, {0, 300}});
        // Track 2 in the scene the tab shows.
        project->getProjectSceneAt(0)->setValue(3, 50, 25);
        return project;
    }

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

    // A channel of a split fixture on another line than its first channel: the plan
    // redraws the fixture at once, and the fixture's device sliders follow its undo.
    void splitFixtureFollowsEveryLine()
    {
        QSharedPointer<ProjectElement> box;
        Shown shown(splitProject(box));
        auto* item = static_cast<DeviceGraphicsItem*>(shown.tab.getGraphicsScene()->itemOfElement(box));
        QVERIFY(item);
        // The slave's second line, where the track is.
        shown.tab.getSliders()->lineSelector()->setCurrentIndex(3);
        QCOMPARE(shown.tab.getSliders()->lineSelector()->getLine(), shown.project->getSystemSettings()->dmxUniverse(3));
        LabeledChannelSliderSpinBox* slider = shown.sliders()->sliderAt(50);
        QVERIFY(slider);
        const int before = shown.scene->getValue(3, 50, true);
        QCOMPARE(before, 25);
        QCOMPARE(item->getPlayerTrack(), 2);
        QCOMPARE(shown.devicesOn(3, 50), 1);

        PreviewCounter counter;
        // Track 6 starts at 100.
        drag(slider, 100);
        QCOMPARE(shown.scene->getValue(3, 50, true), 100);
        QCOMPARE(counter.planRounds, 1);
        QCOMPARE(counter.planRedraws, shown.devicesOn(3, 50));
        QCOMPARE(item->getPlayerTrack(), 6);

        // The device sliders: the box's track follows the undo.
        shown.tab.getSliders()->modeAction()->trigger();
        ProjectElementSliderWidget* panel = nullptr;
        for (ProjectElementSliderWidget* candidate : shown.tab.getSliders()->deviceSliders()->panels())
            panel = candidate->getElement() == box ? candidate : panel;
        QVERIFY(panel);
        QCOMPARE(panel->sliders().at(2)->value(), 100);
        counter.clear();
        UndoStack::getUndoStack()->undo();
        QCOMPARE(shown.scene->getValue(3, 50, true), before);
        QCOMPARE(panel->sliders().at(2)->value(), before);
        QCOMPARE(counter.planRedraws, shown.devicesOn(3, 50));
        QCOMPARE(item->getPlayerTrack(), 2);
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
