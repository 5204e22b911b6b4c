// The RDM tab in the main window against an emulated NV296 controller on 127.0.0.1: the
// user logs in, searches both DMX lines, identifies and edits a device and chooses the
// columns of the tree.

#include "app/commandline.h"
#include "app/nolvex_designer.h"
#include "connection/communicationmanager.h"
#include "connection/drivercommunicationguimanager.h"
#include "link/rdmparameterlistmodel.h"
#include "link/rdmsensormodel.h"
#include "link/upgrader_515_517_296.h"
#include "controller/rdm/rdmdeviceeditor.h"
#include "controller/rdm/rdmitemactioneditor.h"
#include "controller/rdm/rdmtab.h"
#include "controller/rdm/rdmtreemodel.h"
#include "controller/rdm/rdmtreesortfiltermodel.h"
#include "controller/rdm/rdmtreeview.h"
#include "controller/rdm/rdmviewsettingsdialog.h"
#include "connectionwindowtest.h"
#include "controlleremulator.h"
#include "core/preferences.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/undostack.h"
#include "services/metatyperegistry.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/widgets/modaldialogs.h"
#include "widgets/iconloader.h"
#include "widgets/nvcombobox.h"
#include "widgets/maintabbar.h"
#include "widgets/separatetabwidget.h"
#include "support/testregistry.h"
#include "windowtest.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTableView>
#include <QToolBar>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// Sets just the UID, the label and the start address; the other fields keep the responder's
// defaults. The 17 is what the DMX address column is checked against later. Since the result is a
// plain value, a test can add sub-devices or sensors before handing it to the emulator.
EmulatedRdm::Responder fixture(quint64 uid, const QByteArray& label)
{
    EmulatedRdm::Responder r;
    r.uid = uid;
    r.label = label;
    r.startAddress = 17;
    return r;
}

// Clicks the button the tool bar made for the action instead of triggering the action, so a hidden
// button fails the test. widgetForAction() gives null for an action that is not on this bar. A
// failed check returns from this helper alone; the calling test goes on.
void clickAction(QToolBar* toolBar, QAction* action)
{
    QWidget* button = toolBar->widgetForAction(action);
    QVERIFY(button);
    QTRY_VERIFY(button->isVisible()); // the tool bar lays out again after a change of actions
    QTest::mouseClick(button, Qt::LeftButton);
}

// The action buttons of the device in this row of the tree as shown.
RdmItemActionEditor* actionsOf(RdmTab* tab, int row)
{
    // The index has to come from the view's own model, because indexWidget() knows no other
    // indexes. The result is null where the row has no buttons. Callers look the buttons up again
    // for each click and so keep no pointer while rows change.
    const QModelIndex index = tab->treeView()->model()->index(row, RdmTreeView::ActionsColumn);
    return qobject_cast<RdmItemActionEditor*>(tab->treeView()->indexWidget(index));
}

// Logs the window's controller session in to the emulator, with short RDM polls.
void logInTo(DriverCommunicationGUImanager* manager, ControllerEmulator& controller)
{
    // The lambda adjusts the timings of this upgrader's session, so it has to exist before the
    // login starts.
    QVERIFY(manager->upgrader_515_517_296());
    nvtest::logInToEmulator(manager, controller, [](Upgrader_515_517_296::Timings& timings) {
        timings.rdmPollMs = 10;
        timings.reconnectionDelay = 0;
    });
    // The login runs through the event loop, so its end is waited for, up to ten seconds, instead
    // of being read at once.
    QTRY_VERIFY_WITH_TIMEOUT(manager->isLoggedIn(), 10000);
}

} // namespace

// Each test builds its own window and, where it needs one, its own emulator. What outlives a
// window, such as the settings, the preferences, the installed prompts and the modal handlers, is
// reset in init() and cleanup(), which QtTest runs around every test function.
class TestWindowRdm : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;

private slots:
    void initTestCase()
    {
        // The tab is shown in developer mode.
        nvtest::prepareWindowRun(QStringLiteral("NV296"), {QStringLiteral("NvDesigner"), QStringLiteral("-d")});
    }

    void init()
    {
        m_prompts = ScriptedPrompts::install();
        // Runs before the test body builds its window, so the window starts without settings left
        // by an earlier test.
        QSettings().clear();
        Preferences::getInstance()->setAutoLogin(false);
    }

    void cleanup()
    {
        // QtTest calls cleanup() after a failed test too, so a handler whose dialog never opened
        // cannot answer a dialog of the next test.
        nvtest::clearModalHandlers();
        UserPrompts::install(nullptr);
    }

    void tabSitsInTheWindow()
    {
        Nolvex_Designer window;
        auto* tab = window.findChild<RdmTab*>();
        QVERIFY(tab);
        // QCOMPARE wants both sides to have the same type, hence the cast to QWidget*.
        QCOMPARE(window.mainTabWidget()->widget(Nolvex_Designer::Rdm), static_cast<QWidget*>(tab));
        QCOMPARE(tab->driverManager(), CommunicationManager::getInstance()->driverGuiManager());
        QVERIFY(!window.mainTabWidget()->getTabBar()->isTabEnabled(Nolvex_Designer::Rdm));

        // The raw pointer is kept for comparing, because release() below leaves the unique_ptr
        // empty as the project is handed to the window.
        std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV296"));
        Project* project = built.get();
        window.projectReadOk(built.release(), QString());
        QCOMPARE(tab->project(), project);
        QVERIFY(tab->lineSelectorAction()->isVisible());
        // Until a controller is logged in the tab stays closed.
        QVERIFY(!window.mainTabWidget()->getTabBar()->isTabEnabled(Nolvex_Designer::Rdm));
        // From here on the project pointer is not used again; the check below looks only at
        // whether the tab has let go of the project.
        window.slotCloseProject();
        QCOMPARE(tab->project(), nullptr);
    }

    // The main road: log in, search both lines, identify, edit, back, columns.
    void searchIdentifyEditThroughTheWindow()
    {
        // Declared before the window and so destroyed after it: the emulator is still there while
        // the window and its session are torn down.
        ControllerEmulator controller(ControllerEmulator::NV296);
        QVERIFY(controller.start());
        // The upper 16 bits of a UID are shown before the colon and the lower 32 after it, both in
        // hex: 0x4E5600000002 becomes "4E56:00000002".
        EmulatedRdm::Responder dimmer = fixture(0x4E5600000001ull, "Dimmer rack");
        dimmer.subDevices = 3;
        EmulatedRdm::Responder spot = fixture(0x4E5600000002ull, "Spot");
        EmulatedRdm::Sensor temperature;
        temperature.prefix = 0x03; // milli
        temperature.rangeMin = -10000;
        temperature.rangeMax = 30000;
        temperature.present = 23500;
        temperature.description = "Head";
        spot.sensors = {temperature};
        controller.setRdmResponders(0, {dimmer, spot, fixture(0x4E5600000003ull, "")});
        controller.setRdmResponders(1, {fixture(0x4E5600000101ull, "Wash A"), fixture(0x4E5600000102ull, "Wash B")});

        Nolvex_Designer window;
        window.resize(1400, 900);
        std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV296"));
        Project* project = built.get();
        window.projectReadOk(built.release(), QString());
        // Both values are taken after the project is loaded but before the login, so the
        // comparison at the end covers everything RDM does in between.
        const QStringList before = ProjectSnapshot::take(*project);
        const int undoBefore = UndoStack::getUndoStack()->count();

        auto* tab = window.findChild<RdmTab*>();
        logInTo(tab->driverManager(), controller);
        QTRY_VERIFY(window.mainTabWidget()->getTabBar()->isTabEnabled(Nolvex_Designer::Rdm));

        window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Rdm);
        window.show();
        // Clicks need a window that is on screen; isVisible() on the tab and its buttons is false
        // until the window is shown.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(tab->isVisible());
        // This is the model the view shows, which holds the rows of the selected line alone.
        // tab->treeModel() underneath keeps the devices of both lines.
        QAbstractItemModel* shown = tab->treeView()->model();
        QCOMPARE(shown->rowCount(), 0);

        // Search line 1: three devices, every column filled as the answers come.
        clickAction(tab->toolBar(), tab->searchAction());
        // Rows come first and their cells fill in later, so the row count is waited for before any
        // cell is read.
        QTRY_COMPARE_WITH_TIMEOUT(shown->rowCount(), 3, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(shown->index(0, RdmTreeView::DeviceLabelColumn).data().toString(),
                                  QStringLiteral("Dimmer rack"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(shown->index(1, RdmTreeView::FirmwareVersionColumn).data().toString(),
                                  QStringLiteral("1.0.0"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(shown->index(1, RdmTreeView::PersonalityColumn).data().toString(),
                                  QStringLiteral("4 channels"), 10000);
        // These cells are read without a wait and count on their answers being in once the
        // personality above has arrived. A column whose answer may come later needs a wait of its
        // own.
        QCOMPARE(shown->index(1, RdmTreeView::UidColumn).data().toString(), QStringLiteral("4E56:00000002"));
        QCOMPARE(shown->index(1, RdmTreeView::ManufacturerColumn).data().toString(), QStringLiteral("Nolvex"));
        QCOMPARE(shown->index(1, RdmTreeView::DeviceModelColumn).data().toString(), QStringLiteral("Emulated fixture"));
        QCOMPARE(shown->index(1, RdmTreeView::RdmProductCategoryColumn).data().toString(), QStringLiteral("FIXTURE_FIXED"));
        QCOMPARE(shown->index(1, RdmTreeView::DmxAddressColumn).data().toInt(), 17);
        QCOMPARE(shown->index(1, RdmTreeView::FootprintColumn).data().toInt(), 4);
        QCOMPARE(shown->index(1, RdmTreeView::BootloaderVersionColumn).data().toString(), QStringLiteral("boot 1"));
        QCOMPARE(shown->index(2, RdmTreeView::DeviceLabelColumn).data().toString(), QStringLiteral("No label"));
        // The rack's three sub-devices get rows of their own, and no buttons.
        const QModelIndex rack = shown->index(0, 0);
        QTRY_COMPARE_WITH_TIMEOUT(shown->rowCount(rack), 3, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(shown->index(2, RdmTreeView::DeviceLabelColumn, rack).data().toString(),
                                  QStringLiteral("Sub 3"), 10000);
        // The number joins device and sub-device, both counted from 1: row 2 under row 0 is "1.3".
        QCOMPARE(shown->index(2, 0, rack).data().toString(), QStringLiteral("1.3"));
        QVERIFY(actionsOf(tab, 0));
        QVERIFY(!tab->treeView()->indexWidget(shown->index(0, RdmTreeView::ActionsColumn, rack)));

        // Line 2: the tree shows the other line, empty until it is searched.
        tab->lineSelector()->setFocus();
        QTest::keyClick(tab->lineSelector(), Qt::Key_Down);
        QCOMPARE(tab->lineSelector()->currentText(), QStringLiteral("Line 2"));
        // Read at once: the switch itself changes the rows, with no answer from the controller
        // needed.
        QCOMPARE(shown->rowCount(), 0);
        clickAction(tab->toolBar(), tab->searchAction());
        QTRY_COMPARE_WITH_TIMEOUT(shown->rowCount(), 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(shown->index(1, RdmTreeView::DeviceLabelColumn).data().toString(),
                                  QStringLiteral("Wash B"), 10000);
        QCOMPARE(tab->treeModel()->rowCount(), 5);
        QTest::keyClick(tab->lineSelector(), Qt::Key_Up);
        QCOMPARE(shown->rowCount(), 3);

        // Identify the spot: only it lights, a second click puts it out.
        QTest::mouseClick(actionsOf(tab, 1)->identifyButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(int(controller.rdmResponders(0).at(1).identify), 1, 10000);
        // Checked after the spot is seen lit, so the command has already reached the emulator when
        // the rack is found dark.
        QCOMPARE(int(controller.rdmResponders(0).at(0).identify), 0);
        QTest::mouseClick(actionsOf(tab, 1)->identifyButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(int(controller.rdmResponders(0).at(1).identify), 0, 10000);

        // Edit the spot: the editor with its sensor, scaled by its prefix.
        QTest::mouseClick(actionsOf(tab, 1)->editButton(), Qt::LeftButton);
        // Page 0 of the stack is the tree, page 1 the editor.
        QCOMPARE(tab->stack()->currentIndex(), 1);
        RdmDeviceEditor* editor = tab->deviceEditor();
        QVERIFY(editor->isVisible());
        QVERIFY(!tab->searchAction()->isVisible());
        QVERIFY(tab->backAction()->isVisible());
        QCOMPARE(editor->field(1)->text(), QStringLiteral("4E56:00000002"));
        QAbstractItemModel* sensors = editor->sensorTable()->model();
        QVERIFY(sensors);
        QCOMPARE(sensors->rowCount(), 1);
        // The raw 23500 with the milli prefix gives 23.5, and the limits -10000 and 30000 give
        // "-10 - 30". The value is waited for because the device has to report it.
        QTRY_COMPARE_WITH_TIMEOUT(sensors->index(0, RdmSensorModel::CurrentValueColumn).data().toDouble(), 23.5, 10000);
        QCOMPARE(sensors->index(0, RdmSensorModel::ValueRangeColumn).data().toString(), QStringLiteral("-10 - 30"));
        QCOMPARE(sensors->index(0, RdmSensorModel::SensorNameColumn).data().toString(), QStringLiteral("Head"));

        // A new label reaches the device; the row follows the device's answer.
        const QString label = QString::fromUtf8("Spot – Bühne");
        // (Typed keys carry Latin-1 only; the text goes in as a paste would.)
        editor->labelEdit()->setFocus();
        // insert() replaces the selected text, so without this the new label would be joined to
        // the old one.
        editor->labelEdit()->selectAll();
        editor->labelEdit()->insert(label);
        QTest::keyClick(editor->labelEdit(), Qt::Key_Return);
        // The emulator holds the label as bytes; decoding them as UTF-8 shows that the dash, which
        // Latin-1 lacks, and the umlaut survived the trip.
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(controller.rdmResponders(0).at(1).label), label, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(shown->index(1, RdmTreeView::DeviceLabelColumn).data().toString(), label, 10000);

        QTest::mouseClick(tab->backButton(), Qt::LeftButton);
        QCOMPARE(tab->stack()->currentIndex(), 0);
        QVERIFY(tab->searchAction()->isVisible());
        QVERIFY(!tab->backAction()->isVisible());
        QCOMPARE(shown->rowCount(), 3);
        QCOMPARE(tab->lineSelector()->currentIndex(), 0);

        // Columns: hide "UID" and "Footprint"; Cancel changes nothing.
        const auto untick = [](RdmViewSettingsDialog* dialog) {
            // A click toggles, so this hides the two columns only because both boxes start out
            // ticked. The click lands near the left edge, on the box itself, as the widget may be
            // wider than its text.
            for (QCheckBox* box : dialog->checkBoxes())
                if (box->text() == QLatin1String("UID") || box->text() == QLatin1String("Footprint"))
                    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        };
        // The answer has to be set up before the click, because a modal dialog keeps the click
        // from returning until it is closed. True accepts the dialog, false cancels it.
        nvtest::answerNextModal<RdmViewSettingsDialog>(true, untick);
        clickAction(tab->toolBar(), tab->settingsAction());
        QVERIFY(tab->treeView()->isColumnHidden(RdmTreeView::UidColumn));
        QVERIFY(tab->treeView()->isColumnHidden(RdmTreeView::FootprintColumn));
        QVERIFY(!tab->treeView()->isColumnHidden(RdmTreeView::ManufacturerColumn));
        // Starts as false, so the test also fails if the dialog never opens and the handler never
        // runs.
        bool reopenedUnticked = false;
        nvtest::answerNextModal<RdmViewSettingsDialog>(false, [&reopenedUnticked](RdmViewSettingsDialog* dialog) {
            reopenedUnticked = !dialog->checkBoxes().at(RdmTreeView::UidColumn)->isChecked()
                && !dialog->checkBoxes().at(RdmTreeView::FootprintColumn)->isChecked()
                && !dialog->checkBoxes().at(RdmTreeView::NumberColumn)->isEnabled();
            // Both changes go against the present state, UID back on and manufacturer off, so a
            // Cancel that applied them would show in the two checks below.
            dialog->checkBoxes().at(RdmTreeView::UidColumn)->setChecked(true);
            dialog->checkBoxes().at(RdmTreeView::ManufacturerColumn)->setChecked(false);
        });
        clickAction(tab->toolBar(), tab->settingsAction());
        QVERIFY(reopenedUnticked);
        QVERIFY(tab->treeView()->isColumnHidden(RdmTreeView::UidColumn));
        QVERIFY(!tab->treeView()->isColumnHidden(RdmTreeView::ManufacturerColumn));

        // Nothing of it touched the project.
        QCOMPARE(ProjectSnapshot::firstDifference(before, ProjectSnapshot::take(*project)), QString());
        QCOMPARE(UndoStack::getUndoStack()->count(), undoBefore);
    }

    // A search that finds nothing says whether no device answered or the controller refused
    // to search the line.
    void emptySearchesSayWhy()
    {
        // No responders are set on either line, so the first search ends without a device.
        ControllerEmulator controller(ControllerEmulator::NV296);
        QVERIFY(controller.start());
        Nolvex_Designer window;
        window.resize(1400, 900);
        std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV296"));
        window.projectReadOk(built.release(), QString());
        auto* tab = window.findChild<RdmTab*>();
        logInTo(tab->driverManager(), controller);
        QTRY_VERIFY(window.mainTabWidget()->getTabBar()->isTabEnabled(Nolvex_Designer::Rdm));
        window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Rdm);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        RdmTreeView* tree = tab->treeView();
        QCOMPARE(tree->model()->rowCount(), 0);

        clickAction(tab->toolBar(), tab->searchAction());
        QTRY_COMPARE_WITH_TIMEOUT(tree->hintFirstLine(), QStringLiteral("No RDM device answered on DMX line 1."), 10000);

        // The controller answers the start of the search with a refusal.
        ControllerEmulator::Fault refusal;
        // Added after the first search has shown its hint, so that search cannot use up the single
        // refusal. The second hint differs from the first, so the wait below cannot be met by the
        // old text.
        refusal.code = ':';
        refusal.kind = ControllerEmulator::Nack;
        refusal.param = 2;
        refusal.count = 1;
        controller.addFault(refusal);
        clickAction(tab->toolBar(), tab->searchAction());
        QTRY_COMPARE_WITH_TIMEOUT(tree->hintFirstLine(),
                                  QStringLiteral("The controller refused the RDM search on DMX line 1."), 10000);
        QCOMPARE(tree->model()->rowCount(), 0);
    }
};

// The Q_OBJECT class is declared in this source file, so the moc output has to be included at its
// end for the test to link.
NV_TEST_MAIN(TestWindowRdm)
#include "tst_windowrdm.moc"
