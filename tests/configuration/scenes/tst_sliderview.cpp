// The channel slider view (line selector, tool bar, keys, mode switch, selection dialog,
// read-only state) and its device mode: one panel per fixture that writes the selected
// scenes and masks.

#include "addressing/driverslinescombobox.h"
#include "configuration/scenes/devicesliders.h"
#include "configuration/scenes/projectelementsliderwidget.h"
#include "configuration/scenes/sliderconfigurationwidget.h"
#include "model/hardware/projectzone.h"
#include "model/projectmask.h"
#include "model/undostack.h"
#include "slidertesthelpers.h"
#include "support/testenv.h"
#include "support/widgets/modaldialogs.h"
#include "widgets/iconloader.h"
#include "support/testregistry.h"

#include <QAction>
#include <QLabel>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QTimer>
#include <QUndoStack>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <functional>

using namespace slidertest;

namespace {

// Finds a tool bar action by its visible text and returns the first match, or null if there is
// none. Changing a button's text therefore breaks the tests that look it up.
QAction* action(const SliderConfigurationWidget& view, const QString& text)
{
    for (QAction* a : view.getToolBar()->actions()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

// Presses the real tool button instead of triggering the action, so a disabled button ignores the
// click just as it would for a user.
void click(const SliderConfigurationWidget& view, const QString& text)
{
    QAction* a = action(view, text);
    QVERIFY2(a, qPrintable(text));
    auto* button = qobject_cast<QToolButton*>(view.getToolBar()->widgetForAction(a));
    QVERIFY2(button, qPrintable(text));
    QTest::mouseClick(button, Qt::LeftButton);
}

// A shown slider view with its own project and preview scene. The order of the members matters:
// they are destroyed in reverse, so the view goes first, then the preview and the project it was
// using.
struct View
{
    std::unique_ptr<Project> project;
    QSharedPointer<ProjectScene> preview = QSharedPointer<ProjectScene>::create();
    SliderConfigurationWidget view;

    explicit View(int fixtures = 9, const QString& family = QStringLiteral("NV515"), int slaves = 0)
        : project(slidertest::project(fixtures, family, slaves))
    {
        view.setPreviewScene(preview);
        view.setProject(project.get());
        view.resize(1200, 800);
        view.show();
        // Some tests set the keyboard focus and send key presses, which depend on an active
        // window.
        view.activateWindow();
        // A window that does not become active gives only a warning, so tests that do not need the
        // focus can still run.
        if (!QTest::qWaitForWindowActive(&view))
            qWarning("view not active");
    }
    // Runs before any member is destroyed, so the view lets go of the project while it is still
    // alive.
    ~View() { view.setProject(nullptr); }

    ChannelSliders* channels() const { return view.channelSliders(); }
    QList<ProjectElementSliderWidget*> panels() const { return view.deviceSliders()->panels(); }
    // Takes a QVariant because the tests pass both lists of scenes and lists of masks.
    void selectScenes(const QVariant& selection) { project->setSelectedConfigElements(selection); }
};

} // namespace

class TestSliderView : public QObject
{
    Q_OBJECT

private slots:
    // The icons are loaded once, before the first view is built.
    void initTestCase() { IconLoader::getInstance()->loadIcons(); }
    // Drops handlers that no dialog has used, so they cannot answer a dialog of the next test.
    void cleanup() { nvtest::clearModalHandlers(); }

    void lineSelectorPerFamily_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("slaves");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QStringList>("entries");
        // The entries stay empty here because the test returns before reading them when the
        // selector is hidden.
        QTest::newRow("NV515") << "NV515" << 0 << false << QStringList();
        QTest::newRow("NV517") << "NV517" << 0 << false << QStringList();
        QTest::newRow("NV296 with a slave") << "NV296" << 1 << true << QStringList{" - line 1", " - line 2"};
    }

    void lineSelectorPerFamily()
    {
        QFETCH(QString, family);
        QFETCH(int, slaves);
        QFETCH(bool, shown);
        QFETCH(QStringList, entries);
        View view(3, family, slaves);
        QCOMPARE(view.view.lineSelectorAction()->isVisible(), shown);
        DriversLinesComboBox* selector = view.view.lineSelector();
        const SystemSettings& settings = *view.project->getSystemSettings();
        // The selector is filled even while it is hidden, with two lines for each driver: 2 rows
        // for a master alone, 4 with one slave.
        QCOMPARE(selector->count(), 2 * settings.getDriverCount());
        QCOMPARE(selector->currentIndex(), 0);
        QCOMPARE(selector->getLine(), masterLine(*view.project));
        QCOMPARE(view.channels()->sliderAt(0)->dmxUniverse(), 0);
        if (!shown)
            return;
        QCOMPARE(selector->itemText(3), settings.getDriverByNumber(1)->getName() + entries[1]);

        // Choosing the slave's second line re-addresses the sliders and leaves device mode.
        click(view.view, QStringLiteral("Mode"));
        // Device mode has to be on first, otherwise the checks below could not show that choosing
        // a line ends it.
        QVERIFY(view.view.isDeviceMode());
        selector->setCurrentIndex(3);
        const QSharedPointer<DMXoutConfig> line = settings.getDriverByNumber(1)->getDmxLine(1);
        const int universe = settings.getDmxUniverseIndex(line);
        // The sliders were on universe 0 at the start, so only a universe above 0 proves that they
        // moved.
        QVERIFY(universe > 0);
        QCOMPARE(view.channels()->sliderAt(7)->dmxUniverse(), universe);
        QCOMPARE(view.channels()->sliderAt(7)->channel(), 7);
        QVERIFY(!view.view.isDeviceMode());
        QVERIFY(!view.view.modeAction()->isChecked());
        // Slider 0 now shows channel 0 of the slave's line, where no fixture is placed, so its
        // label falls back to the empty text.
        QCOMPARE(view.channels()->sliderAt(0)->primaryLabelAt(0)->text(), QStringLiteral("none\n-"));
    }

    // The Mode button swaps the channel sliders for one panel per fixture and back. Select is
    // disabled in device mode and available again afterwards.
    void modeShowsOnePanelPerFixture()
    {
        View view(3);
        click(view.view, QStringLiteral("Mode"));
        QVERIFY(view.view.modeAction()->isChecked());
        QVERIFY(!view.channels()->isVisible());
        QVERIFY(view.view.deviceSliders()->isVisible());
        QVERIFY(!view.view.selectAction()->isEnabled());
        const QList<ProjectElementSliderWidget*> panels = view.panels();
        QCOMPARE(panels.size(), 3);
        QList<int> sizes;
        for (ProjectElementSliderWidget* panel : panels) {
            sizes << panel->sliders().size();
            QVERIFY(panel->isVisible());
            // The panels must be children inside the view and not windows of their own.
            QVERIFY(view.view.isAncestorOf(panel));
        }
        // One slider per channel: the fixtures have 1, 3 and 4 channels.
        QCOMPARE(sizes, (QList<int>{1, 3, 4}));
        ProjectElementSliderWidget* bar = panels[1];
        QCOMPARE(bar->nameLabel()->text(), QStringLiteral("Fixture 2"));
        QCOMPARE(bar->sliders()[2]->primaryLabelAt(0)->text(), ChannelItem::getTypeString(ChannelItem::ColorBlue));
        // The tool tip lists the fixture name and then the type of each channel, one per line.
        QCOMPARE(bar->nameLabel()->toolTip(),
                 QStringList({QStringLiteral("Fixture 2"), ChannelItem::getTypeString(ChannelItem::ColorRed),
                              ChannelItem::getTypeString(ChannelItem::ColorGreen),
                              ChannelItem::getTypeString(ChannelItem::ColorBlue)})
                     .join(QLatin1Char('\n')));

        click(view.view, QStringLiteral("Mode"));
        QVERIFY(view.channels()->isVisible());
        // Leaving device mode empties the panel list; the panels are not merely hidden.
        QVERIFY(view.panels().isEmpty());
        QVERIFY(view.view.selectAction()->isEnabled());
    }

    void panelsFollowTheProjectsElements()
    {
        View view(3);
        click(view.view, QStringLiteral("Mode"));
        // Kept only to compare addresses after the removal. The panel may be gone by then, so the
        // pointer must not be dereferenced.
        ProjectElementSliderWidget* first = view.panels()[0];
        auto added = QSharedPointer<ProjectElement>::create(nullptr);
        added->setFixture(*view.project->getProjectElementAt(1)->getFixture());
        added->setName(QStringLiteral("Added"));
        // Inserted in second place, so the new panel has to appear at the same position and not at
        // the end.
        view.project->insertProjectElement(1, added);
        QCOMPARE(view.panels().size(), 4);
        QCOMPARE(view.panels()[1]->getElement(), added);
        // Removing Fixture 1 leaves Added, Fixture 2 and Fixture 3, so index 1 below means Fixture
        // 2 with its three channels.
        view.project->removeProjectElementAt(0);
        QCOMPARE(view.panels().size(), 3);
        QVERIFY(!view.panels().contains(first));

        // Re-addressing re-binds the same panel.
        ProjectElementSliderWidget* bar = view.panels()[1];
        view.project->getProjectElementAt(1)->setAddressing(0, 200);
        QCOMPARE(view.panels()[1], bar);
        // Fixture 2 now starts at channel 200, so its third slider is on 200 + 2 = 202.
        QCOMPARE(bar->sliders()[0]->channel(), 200);
        QCOMPARE(bar->sliders()[2]->channel(), 202);
    }

    // A channel of the preview reaches the panel that shows it and no other; a change of
    // the whole preview reaches every panel.
    void previewChangesReachTheirPanels()
    {
        View view(3);
        click(view.view, QStringLiteral("Mode"));
        // Fixture 1 is a single dimmer on channel 0 and Fixture 2 covers channels 1 to 3, so its
        // second slider, green, is on channel 2.
        LabeledChannelSliderSpinBox* dimmer = view.panels()[0]->sliders()[0];
        LabeledChannelSliderSpinBox* green = view.panels()[1]->sliders()[1];
        QCOMPARE(dimmer->channel(), 0);
        QCOMPARE(green->channel(), 2);

        view.preview->setValue(0, 2, 90);
        QCOMPARE(green->value(), 90);
        {
            // While the preview's signals are blocked, channel 0 gets 40 without any panel hearing
            // of it. The dimmer slider is now out of date on purpose.
            const QSignalBlocker quiet(view.preview.data());
            view.preview->setValue(0, 0, 40);
        }
        view.preview->setValue(0, 2, 91);
        QCOMPARE(green->value(), 91);
        // Still 0: the change on channel 2 did not make the panel of channel 0 read its value
        // again. Had every panel refreshed, this would be 40.
        QCOMPARE(dimmer->value(), 0);
        // The notice about the whole preview makes each panel read its values again, and the 40
        // stored silently shows up.
        view.preview->notifyBigChange();
        QCOMPARE(dimmer->value(), 40);
        QCOMPARE(green->value(), 91);
    }

    void panelSliderWritesEverySelectedMask()
    {
        View view(3);
        click(view.view, QStringLiteral("Mode"));
        const QList<QSharedPointer<ProjectMask>> masks{view.project->getProjectMaskAt(0),
                                                       view.project->getProjectMaskAt(1)};
        // Both masks are selected, so a single drag has to write to both.
        view.selectScenes(QVariant::fromValue(masks));
        LabeledChannelSliderSpinBox* green = view.panels()[1]->sliders()[1];
        QCOMPARE(green->channel(), 2);
        drag(green, 100);
        for (const QSharedPointer<ProjectMask>& mask : masks) {
            QCOMPARE(mask->getValue(0, 2, true), 100);
            // In a mask the value alone is not enough: the channel must also be marked as one the
            // mask defines.
            QVERIFY(mask->isChannelModified(0, 2));
        }
    }

    // A drag of a panel slider is one undo step; undo gives back the masks exactly.
    void panelDragIsOneUndoStep()
    {
        View view(3);
        click(view.view, QStringLiteral("Mode"));
        QUndoStack* stack = UndoStack::getUndoStack();
        // The undo stack is shared by the whole program, so it is emptied before steps are
        // counted.
        stack->clear();
        const QList<QSharedPointer<ProjectMask>> masks{view.project->getProjectMaskAt(0),
                                                       view.project->getProjectMaskAt(1)};
        view.selectScenes(QVariant::fromValue(masks));
        const QList<int> before0 = values(*masks[0], 0);
        const QList<int> before1 = values(*masks[1], 0);
        // Undo must also withdraw the definition of the channel. Comparing values alone would miss
        // a channel that stays defined.
        const QList<short> defined1 = masks[1]->definedChannels(0);
        LabeledChannelSliderSpinBox* green = view.panels()[1]->sliders()[1];
        DmxChannelSlider* part = green->slider();
        // Press and release frame the drag. The three positions set in between belong to the same
        // gesture, so they make one step and not three.
        QTest::mousePress(part, Qt::LeftButton, Qt::NoModifier, handleCentre(part));
        for (int value : {30, 70, 100})
            part->setSliderPosition(value);
        QTest::mouseRelease(part, Qt::LeftButton, Qt::NoModifier, handleCentre(part));
        QCOMPARE(stack->count(), 1);
        QCOMPARE(masks[0]->getValue(0, 2, true), 100);
        // A single undo skips 70 and 30 and returns straight to the state before the press.
        stack->undo();
        QCOMPARE(values(*masks[0], 0), before0);
        QCOMPARE(values(*masks[1], 0), before1);
        QCOMPARE(masks[1]->definedChannels(0), defined1);
        stack->redo();
        QCOMPARE(masks[1]->getValue(0, 2, true), 100);
        drag(green, 5);
        // A second drag of the same slider is a step of its own and is not merged into the first.
        QCOMPARE(stack->count(), 2);
        // Empties the shared stack while the project with the changed masks still exists.
        stack->clear();
    }

    void panelSliderRespectsZonesAndReadOnly()
    {
        View view(3);
        click(view.view, QStringLiteral("Mode"));
        const QSharedPointer<ProjectZone> zone = view.project->getProjectZoneAt(0);
        // The zone holds only Fixture 1, so channel 1, the first of Fixture 2, lies outside it.
        zone->setProjectElements({view.project->getProjectElementAt(0)});
        const QSharedPointer<ProjectScene> scene = view.project->getProjectSceneAt(0);
        scene->setProjectZone(zone);
        view.selectScenes(QVariant::fromValue(QList<QSharedPointer<ProjectScene>>{scene}));
        const int before = scene->getValue(0, 1, true);
        drag(view.panels()[1]->sliders()[0], 150);
        // The drag moves the slider, but the scene keeps its value because the channel is outside
        // its zone.
        QCOMPARE(scene->getValue(0, 1, true), before);

        // Called explicitly so that the panels match the new zone: Fixture 1 stays enabled and
        // Fixture 2 is disabled.
        view.view.deviceSliders()->updateZone();
        QVERIFY(view.panels()[0]->isEnabled());
        QVERIFY(!view.panels()[1]->isEnabled());
        // Ignoring zones enables the panel outside the zone once updateZone has run again.
        view.view.setIgnoreZones(true);
        view.view.deviceSliders()->updateZone();
        QVERIFY(view.panels()[1]->isEnabled());

        // The zone is removed, so that from here on only the read-only state can stop a write.
        scene->setProjectZone(nullptr);
        view.view.setReadOnly(true);
        ProjectElementSliderWidget* dimmer = view.panels()[0];
        QSignalSpy written(dimmer, &ProjectElementSliderWidget::sliderValueUpdated);
        QVERIFY(!dimmer->sliders()[0]->selected());
        // Sets the spin box from code, which needs no mouse or keyboard. Even so, the panel must
        // send no signal and the scene must not take the 33.
        dimmer->sliders()[0]->spinBox()->setValue(33);
        QCOMPARE(written.count(), 0);
        QVERIFY(scene->getValue(0, 0, true) != 33);

        // A panel made while the view is read-only starts read-only.
        auto added = QSharedPointer<ProjectElement>::create(nullptr);
        added->setFixture(*view.project->getProjectElementAt(0)->getFixture());
        view.project->insertProjectElement(0, added);
        // The element was inserted at index 0, so the first panel is the new one.
        QVERIFY(view.panels()[0]->readOnly());
    }

    void readOnlyViewIgnoresSelectingTools()
    {
        View view;
        view.view.setReadOnly(false);
        // Selected beforehand, so the empty selection below shows that switching to read-only
        // clears it.
        view.channels()->selectSliderAt(4, true);
        view.view.setReadOnly(true);
        QVERIFY(view.channels()->selectedSliders().isEmpty());
        for (const QString& text : {QStringLiteral("Select all"), QStringLiteral("R"), QStringLiteral("G"),
                                    QStringLiteral("B")})
            click(view.view, text);
        // The focus is put inside the view before the shortcuts are sent.
        view.channels()->sliderAt(0)->setFocus();
        // Each Ctrl shortcut is tried, so the keys are held back like the buttons.
        for (int key : {Qt::Key_A, Qt::Key_I, Qt::Key_R, Qt::Key_G, Qt::Key_B})
            QTest::keyClick(&view.view, Qt::Key(key), Qt::ControlModifier);
        QVERIFY(view.channels()->selectedSliders().isEmpty());

        // Deselect all still works on a selection made otherwise.
        view.channels()->selectSliderAt(9, true);
        click(view.view, QStringLiteral("Deselect all"));
        QVERIFY(view.channels()->selectedSliders().isEmpty());

        view.view.setReadOnly(false);
        view.channels()->sliderAt(0)->setFocus();
        QTest::keyClick(&view.view, Qt::Key_R, Qt::ControlModifier);
        // Ctrl+R picks the red channels. Index 1 belongs to Fixture 2, whose dimmer neighbour
        // holds channel 0.
        QCOMPARE(selectedIndexes(*view.channels()), (QList<int>{1, 11, 21}));
        QTest::keyClick(&view.view, Qt::Key_A, Qt::ControlModifier);
        // A DMX universe has 512 channels, and Ctrl+A selects them all, with or without a fixture.
        QCOMPARE(view.channels()->selectedSliders().size(), 512);
    }

    void selectDialogVisitsChannelsFromTo()
    {
        View view;
        view.view.setReadOnly(false);
        QString title;
        // The handler runs while the click below is still waiting for the dialog, so it can safely
        // write to the local title.
        nvtest::answerNextModal<SelectionDialog>(true, [&title](SelectionDialog* selection) {
            title = selection->windowTitle();
            selection->setEvery(3);
            selection->setFrom(2);
            selection->setTo(10);
            selection->setMode(SelectionDialog::Select);
        });
        click(view.view, QStringLiteral("Select"));
        QCOMPARE(title, QStringLiteral("Select"));
        // The dialog counts channels from 1 and the sliders from 0. Every third channel from 2 to
        // 10 is 2, 5 and 8, which are indexes 1, 4 and 7; the next, 11, is past the end.
        QCOMPARE(selectedIndexes(*view.channels()), (QList<int>{1, 4, 7}));

        // This time the dialog is not accepted, so the earlier selection has to stay as it was.
        nvtest::answerNextModal<SelectionDialog>(false);
        click(view.view, QStringLiteral("Select"));
        QCOMPARE(selectedIndexes(*view.channels()), (QList<int>{1, 4, 7}));
    }

    void showingTheViewRefreshesTheLabels()
    {
        View view(3);
        // The address changes while the view is hidden, so the labels checked below must be right
        // once it is shown again.
        view.view.hide();
        view.project->getProjectElementAt(0)->setAddressing(0, 300);
        view.view.show();
        QCOMPARE(view.channels()->sliderAt(300)->primaryLabelAt(0)->text(),
                 QStringLiteral("Fixture 1\n") + ChannelItem::getTypeString(ChannelItem::Dimmer));
        // The old place must be cleared as well: channel 0 no longer belongs to a fixture.
        QCOMPARE(view.channels()->sliderAt(0)->primaryLabelAt(0)->text(), QStringLiteral("none\n-"));
    }
};

NV_TEST_MAIN(TestSliderView)
#include "tst_sliderview.moc"
