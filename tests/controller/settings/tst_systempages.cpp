/*
 * Drives the settings pages for controllers, transition times and time, plus the clock dialog,
 * through their real widgets and compares the outcome with the project behind them. Most tests
 * build a project, hand it to a page with setProject, then type or click and read back either the
 * widgets or the SystemSettings. Project snapshots taken before and after show that displaying or
 * cancelling writes nothing. All tests share two globals, the installed clock and the installed
 * prompts, which init sets and cleanup takes away again. Answers to questions and handlers for
 * modal dialogs have to be queued before the click or exec that needs them.
 */
#include "services/driverdatetimeupdater.h"
#include "core/preferences.h"
#include "connection/drivercommunicationguimanager.h"
#include "link/sessionfixture.h"
#include "controller/settings/setdrivertimedialog.h"
#include "controller/settings/systemcontrollerssubtab.h"
#include "controller/settings/systemparameterssubtab.h"
#include "controller/settings/systemtimesubtab.h"
#include "core/clock.h"
#include "core/citytable.h"
#include "model/hardware/driver.h"
#include "model/hardware/suntimes.h"
#include "settingstest.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimeZone>
#include <QUndoStack>

using namespace settingstest;

namespace {

// Names in index order, so one comparison checks the count, the order and the labels of the slaves
// together.
QStringList slaveNames(const Project& project)
{
    QStringList names;
    const QSharedPointer<SystemSettings> settings = project.getSystemSettings();
    for (int i = 0; i < settings->getSlaveDriverCount(); ++i)
        names.append(settings->getSlaveDriverAt(i)->getName());
    return names;
}

// A cell without an item gives a marker text instead of a null dereference, so a missing row or
// cell fails a comparison with readable output. Cells that hold only a widget, as the address spin
// boxes in column 0 are read here, have to be fetched with cellWidget instead.
QString cell(QTableWidget* table, int row, int column)
{
    QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QStringLiteral("<none>");
}

} // namespace

// Qt Test runs init and cleanup around each test function and also around each data row, so a row
// that moves the clock or queues answers does not affect the next one. A slot ending in _data
// supplies the rows for the slot of the same name without the ending.
class TestSystemPages : public QObject
{
    Q_OBJECT

    ManualClock* m_clock = nullptr;

    // An NV296 project with three slaves named A, B and C. The names differ from the "Slave n"
    // pattern the page gives to new rows, so a kept label can be told from a generated one.
    std::unique_ptr<Project> labelledSlaves()
    {
        auto built = project(QStringLiteral("NV296"), 3);
        const QStringList labels{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
        for (int i = 0; i < labels.size(); ++i)
            built->getSystemSettings()->getSlaveDriverAt(i)->setName(labels.at(i));
        return built;
    }

private slots:
    void init()
    {
        // Noon UTC on 1 March 2026 is a fixed "today": the date labels, the day number 60 and the
        // 365 table rows expected further down all rest on it.
        m_clock = new ManualClock(QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC));
        Clock::install(m_clock);
        // The tests cast UserPrompts::instance() to ScriptedPrompts with static_cast, which is
        // valid only because this install has run before them.
        ScriptedPrompts::install();
    }

    // Qt Test calls this even when a check failed and left the test early, so the replaced clock
    // and prompts do not carry over into the next test.
    void cleanup()
    {
        cancelPendingModals();
        Clock::install(nullptr);
        UserPrompts::install(nullptr);
    }

    // Controllers page.

    void controllersShowTheSlaves()
    {
        auto built = labelledSlaves();
        // Taken before the page exists, so a write made while the page merely loads the project
        // would show up as a difference too.
        const QStringList before = ProjectSnapshot::take(*built);
        SystemControllersSubTab page;
        QVERIFY(!page.isEnabled());
        // The page has to be shown for the later isVisible check to mean anything: a child of a
        // hidden window counts as invisible whatever its own state.
        page.show();
        page.setProject(built.get());
        QVERIFY(page.isEnabled());
        auto* count = child<QSpinBox>(&page, "spinBox_slaves");
        auto* table = child<QTableWidget>(&page, "tableWidget_slaves");
        QCOMPARE(count->value(), 3);
        QCOMPARE(count->maximum(), 7);
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(cell(table, 2, 1), QStringLiteral("C"));
        QVERIFY(table->isColumnHidden(0));

        QTest::mouseClick(count, Qt::LeftButton); // focus
        // Typing a count changes only the table: it grows to five rows while the project still has
        // three slaves. New rows continue the numbering, so row index 3 gets the label "Slave 4"
        // and the address 4.
        typeValue(count, QStringLiteral("5"));
        QCOMPARE(table->rowCount(), 5);
        QCOMPARE(cell(table, 3, 1), QStringLiteral("Slave 4"));
        QCOMPARE(cell(table, 4, 1), QStringLiteral("Slave 5"));
        QCOMPARE(qobject_cast<QSpinBox*>(table->cellWidget(3, 0))->value(), 4);
        QCOMPARE(qobject_cast<QSpinBox*>(table->cellWidget(4, 0))->value(), 5);
        QCOMPARE(built->getSystemSettings()->getSlaveDriverCount(), 3);

        // Cancel in the question leaves everything as it was.
        auto* prompts = static_cast<ScriptedPrompts*>(UserPrompts::instance());
        // The click runs the question to its end before it returns, so the answer must already be
        // waiting in the queue.
        prompts->buttons.enqueue(UserPrompts::Cancel);
        QTest::mouseClick(child<QPushButton>(&page, "slavesApplyButton"), Qt::LeftButton);
        QCOMPARE(prompts->asked.last().title, QStringLiteral("Confirm change"));
        QCOMPARE(ProjectSnapshot::firstDifference(before, ProjectSnapshot::take(*built)), QString());

        // The same page is then given a project of a family without slaves: the group disappears
        // and the spin box limit falls from 7 to 0, so nothing of the previous project's range
        // stays behind.
        auto other = project(QStringLiteral("NV515"));
        page.setProject(other.get());
        QVERIFY(!child<QGroupBox>(&page, "slavesGroupBox")->isVisible());
        QCOMPARE(count->maximum(), 0);
        page.setProject(nullptr);
        QVERIFY(!page.isEnabled());
    }

    // A change the question cancels leaves the page showing the project's slaves: the
    // count, the rows and their labels, not the ones refused.
    void controllersCancelShowsTheProjectAgain_data()
    {
        QTest::addColumn<int>("slaves");
        QTest::addColumn<QString>("typed");
        QTest::newRow("0 -> 1") << 0 << "1";
        QTest::newRow("2 -> 1") << 2 << "1";
        QTest::newRow("2 -> 3") << 2 << "3";
    }

    // Each row types a new count, refuses the question, and expects the page to go back to the
    // stored state. With "2 -> 1" the second row has already been removed when Cancel arrives, so
    // its label "Kept 2" can only return by being read from the project again.
    void controllersCancelShowsTheProjectAgain()
    {
        QFETCH(int, slaves);
        QFETCH(QString, typed);
        auto built = project(QStringLiteral("NV296"), slaves);
        for (int i = 0; i < slaves; ++i)
            built->getSystemSettings()->getSlaveDriverAt(i)->setName(QStringLiteral("Kept %1").arg(i + 1));
        QUndoStack stack;
        SystemControllersSubTab page;
        page.setUndoStack(&stack);
        page.show();
        page.setProject(built.get());
        auto* count = child<QSpinBox>(&page, "spinBox_slaves");
        auto* table = child<QTableWidget>(&page, "tableWidget_slaves");
        QTest::mouseClick(count, Qt::LeftButton); // focus
        typeValue(count, typed);
        // Makes sure the table really followed the typed count first; otherwise the checks after
        // Cancel would pass without anything having been restored.
        QCOMPARE(table->rowCount(), typed.toInt());

        auto* prompts = static_cast<ScriptedPrompts*>(UserPrompts::instance());
        prompts->buttons.enqueue(UserPrompts::Cancel);
        QTest::mouseClick(child<QPushButton>(&page, "slavesApplyButton"), Qt::LeftButton);
        QCOMPARE(prompts->asked.last().title, QStringLiteral("Confirm change"));
        // A refused change must not leave an empty step on the undo stack either.
        QCOMPARE(stack.count(), 0);
        QCOMPARE(built->getSystemSettings()->getSlaveDriverCount(), slaves);
        QCOMPARE(count->value(), slaves);
        QCOMPARE(table->rowCount(), slaves);
        // With 0 slaves this loop does not run, and the row count above is what proves the added
        // row is gone.
        for (int i = 0; i < slaves; ++i)
            QCOMPARE(cell(table, i, 1), QStringLiteral("Kept %1").arg(i + 1));
    }

    // Applies an increase from 3 to 5 and then a decrease to 2. This page has no undo stack set,
    // so the test also covers Apply working without one.
    void controllersApplyAddsAndRemovesFromTheEnd()
    {
        auto built = labelledSlaves();
        const QSharedPointer<SystemSettings> settings = built->getSystemSettings();
        // Kept so that the later comparison can show that the surviving slave is the same Driver
        // object, not a new one with the same name.
        const QSharedPointer<Driver> first = settings->getSlaveDriverAt(0);
        SystemControllersSubTab page;
        page.show();
        page.setProject(built.get());
        QSignalSpy changed(&page, &SystemControllersSubTab::projectConfigChanged);
        auto* count = child<QSpinBox>(&page, "spinBox_slaves");
        auto* table = child<QTableWidget>(&page, "tableWidget_slaves");
        auto* apply = child<QPushButton>(&page, "slavesApplyButton");
        auto* prompts = static_cast<ScriptedPrompts*>(UserPrompts::instance());

        count->setValue(5);
        // The label is edited in the table only; it reaches the project together with the two new
        // slaves in the single Apply that follows, which emits projectConfigChanged once.
        table->item(1, 1)->setText(QStringLiteral("Bee"));
        prompts->buttons.enqueue(UserPrompts::Ok);
        QTest::mouseClick(apply, Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(slaveNames(*built), QStringList({"A", "Bee", "C", "Slave 4", "Slave 5"}));
        QCOMPARE(settings->getSlaveDriverAt(4)->getAddress(), 5);
        // The universe count follows the slave count as 2 * (slaves + 1): 5 slaves give 12, and
        // the 2 slaves left after the next Apply give 6.
        QCOMPARE(settings->getDmxUniverseCount(), 12);

        // The reload that the settings tab sends back is skipped once.
        count->setValue(2);
        // Had this call reloaded the page, the count would jump back to the stored 5 and the 2 set
        // just before would be lost.
        page.setProject(built.get());
        QCOMPARE(count->value(), 2);
        prompts->buttons.enqueue(UserPrompts::Ok);
        QTest::mouseClick(apply, Qt::LeftButton);
        QCOMPARE(slaveNames(*built), QStringList({"A", "Bee"}));
        QCOMPARE(settings->getSlaveDriverAt(0), first);
        QCOMPARE(settings->getDmxUniverseCount(), 6);
        // The second Apply arms the skip again, so the first of these calls is passed over and the
        // second really reads the project. Both must end at two slaves.
        page.setProject(built.get());
        page.setProject(built.get());
        QCOMPARE(count->value(), 2);
        QCOMPARE(table->rowCount(), 2);

        // Reset brings back the stored count, keeping the labels typed meanwhile.
        table->item(0, 1)->setText(QStringLiteral("typed"));
        count->setValue(4);
        // Reset goes by the project's count of 2, not by the 4 in the spin box, and drops the
        // extra rows from the end. Row 0 survives, and with it the unsaved text.
        QTest::mouseClick(child<QPushButton>(&page, "slavesResetButton"), Qt::LeftButton);
        QCOMPARE(count->value(), 2);
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(cell(table, 0, 1), QStringLiteral("typed"));
    }

    // Nine slaves exceed the limit of 7 seen for this family. A QSpinBox clamps to its maximum, so
    // with the limit left at 7 it would show 7 and the next Apply would remove two slaves nobody
    // asked to remove.
    void controllersKeepSlavesAboveTheMaximum()
    {
        // Made in developer mode (up to 63 slaves), opened without it.
        auto built = project(QStringLiteral("NV296"), 9);
        const QSharedPointer<SystemSettings> settings = built->getSystemSettings();
        for (int i = 0; i < 9; ++i)
            settings->getSlaveDriverAt(i)->setAddress(i + 1);
        SystemControllersSubTab page;
        page.show();
        page.setProject(built.get());
        auto* table = child<QTableWidget>(&page, "tableWidget_slaves");
        QCOMPARE(child<QSpinBox>(&page, "spinBox_slaves")->value(), 9);
        QCOMPARE(table->rowCount(), 9);
        // Checks the address widget of each row, including rows 7 and 8 beyond the usual limit.
        // The row number is passed along so a missing widget can be located in the output.
        for (int row = 0; row < 9; ++row) {
            auto* address = qobject_cast<QSpinBox*>(table->cellWidget(row, 0));
            QVERIFY2(address, qPrintable(QString::number(row)));
            QCOMPARE(address->value(), row + 1);
        }
        const QStringList before = ProjectSnapshot::take(*built);
        // Ok is queued so that a question would be confirmed, not refused: the unchanged snapshot
        // then shows that applying the same nine slaves alters nothing.
        static_cast<ScriptedPrompts*>(UserPrompts::instance())->buttons.enqueue(UserPrompts::Ok);
        QTest::mouseClick(child<QPushButton>(&page, "slavesApplyButton"), Qt::LeftButton);
        QCOMPARE(settings->getSlaveDriverCount(), 9);
        QCOMPARE(ProjectSnapshot::firstDifference(before, ProjectSnapshot::take(*built)), QString());
    }

    // The question before Apply says how many fixtures lose their patch when controllers
    // go; the step is one undo command that gives back the patch.
    void controllersRemovalSaysWhatLosesItsPatch_data()
    {
        QTest::addColumn<QList<int>>("patched"); // universes given a fixture each
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        const QString change = QStringLiteral("Changes made here will alter existing settings.\n");
        const QString sure = QStringLiteral("\nAre you sure you want to change configuration?");
        const QString lines = QStringLiteral("; scenes, masks and stream shows lose their values on those controllers' lines.");
        // Two slaves give universes 0 to 5, and each controller has two of them. Going down to one
        // slave leaves 0 to 3, so the fixture on universe 4 loses its patch.
        QTest::newRow("one fixture") << QList<int>{4} << 1
                                     << change + "1 fixture patched on the controllers removed loses its patch" + lines + sure;
        // Going down to no slaves leaves only universes 0 and 1, so 4, 5 and 2 are all lost. This
        // row also covers the plural wording.
        QTest::newRow("three fixtures") << QList<int>{4, 5, 2} << 0
                                        << change + "3 fixtures patched on the controllers removed lose their patch" + lines + sure;
        // Universe 1 stays when one of two slaves goes, so the count is worded as "No fixture",
        // yet the warning about scenes, masks and stream shows remains.
        QTest::newRow("none on them") << QList<int>{1} << 1
                                      << change + "No fixture is patched on the controllers removed" + lines + sure;
        // Adding a controller takes no patch away, so the text has no sentence about fixtures
        // although one is patched on universe 4.
        QTest::newRow("adding") << QList<int>{4} << 3
                                << QStringLiteral("Changes made here will alter existing settings.\nAre you sure you want "
                                                  "to change configuration?");
    }

    // Patches one fixture for each listed universe, applies the new slave count and compares the
    // whole question text, line breaks included. One undo must then restore both the slaves and
    // the patch.
    void controllersRemovalSaysWhatLosesItsPatch()
    {
        QFETCH(QList<int>, patched);
        QFETCH(int, count);
        QFETCH(QString, text);
        auto built = project(QStringLiteral("NV296"), 2);
        for (int i = 0; i < patched.size(); ++i)
            built->getProjectElementAt(i)->setAddressing(patched.at(i), 200);
        // Taken after the fixtures are patched, since this is the state that undo has to bring
        // back.
        const QStringList before = ProjectSnapshot::take(*built);
        QUndoStack stack;
        SystemControllersSubTab page;
        page.setUndoStack(&stack);
        page.show();
        page.setProject(built.get());
        child<QSpinBox>(&page, "spinBox_slaves")->setValue(count);
        auto* prompts = static_cast<ScriptedPrompts*>(UserPrompts::instance());
        prompts->buttons.enqueue(UserPrompts::Ok);
        QTest::mouseClick(child<QPushButton>(&page, "slavesApplyButton"), Qt::LeftButton);
        QCOMPARE(prompts->asked.last().text, text);
        QCOMPARE(built->getSystemSettings()->getSlaveDriverCount(), count);
        // Removing slaves and clearing patches are several changes to the project, but they must
        // arrive as one command, or a single undo would restore only part of them.
        QCOMPARE(stack.count(), 1);
        // After Apply no fixture may still point at a universe that went with its controller. The
        // check covers every element, those that lost their patch as well as those that kept it.
        for (const QSharedPointer<ProjectElement>& element : built->getElementList())
            QVERIFY(element->getChannelAt(0)->getUniverseIndex() < built->getSystemSettings()->getDmxUniverseCount());
        stack.undo();
        QCOMPARE(ProjectSnapshot::firstDifference(before, ProjectSnapshot::take(*built)), QString());
    }

    // Transition times page.

    void transitionTimesShowWithoutWriting()
    {
        SystemParametersSubTab page;
        page.show();
        auto fresh = ProjectFixture::build(QStringLiteral("NV515"));
        page.setProject(fresh.get());
        // A project straight from the fixture builder shows 2.0 seconds for a master time and 1.0
        // for a speed time.
        QCOMPARE(child<QDoubleSpinBox>(&page, "zoneMasterSpinBox")->value(), 2.0);
        QCOMPARE(child<QDoubleSpinBox>(&page, "programSpeedSpinBox")->value(), 1.0);

        auto built = project(QStringLiteral("NV515"));
        const QStringList before = ProjectSnapshot::take(*built);
        page.setProject(built.get());
        // The stored 75000 ms would be 75.0 seconds but shows as 60.0, and 1234 ms shows as 1.2.
        // The checks on the stored values below make sure that neither display value replaced the
        // original.
        QCOMPARE(child<QDoubleSpinBox>(&page, "sceneMasterSpinBox")->value(), 60.0);
        QCOMPARE(child<QDoubleSpinBox>(&page, "showSpeedSpinBox")->value(), 1.2);
        QCOMPARE(ProjectSnapshot::firstDifference(before, ProjectSnapshot::take(*built)), QString());
        const QSharedPointer<DriverTransitionTimes> times = built->getSystemSettings()->driverTransitionTimes();
        QCOMPARE(times->sceneMasterSmoothMs(), 75000);
        QCOMPARE(times->showSpeedSmoothMs(), 1234);

        // The same project again does not read the times anew.
        times->setMaskMasterSmoothMs(4000);
        page.setProject(built.get());
        QCOMPARE(child<QDoubleSpinBox>(&page, "maskMasterSpinBox")->value(), 2.0);
    }

    void transitionTimesEdits_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("milliseconds");
        QTest::newRow("scene master") << "sceneMasterSpinBox" << "1.5" << "sceneMasterSmooth" << 1500;
        // Zero is a legitimate time. It must be stored as a valid QTime at midnight, not as an
        // empty one.
        QTest::newRow("mask master zero") << "maskMasterSpinBox" << "0.0" << "maskMasterSmooth" << 0;
        QTest::newRow("program master") << "programMasterSpinBox" << "12.3" << "programMasterSmooth" << 12300;
        QTest::newRow("program speed") << "programSpeedSpinBox" << "60" << "programSpeedSmooth" << 60000;
        QTest::newRow("show master") << "showMasterSpinBox" << "0.1" << "showMasterSmooth" << 100;
        QTest::newRow("show speed") << "showSpeedSpinBox" << "7.7" << "showSpeedSmooth" << 7700;
        QTest::newRow("zone master") << "zoneMasterSpinBox" << "3" << "zoneMasterSmooth" << 3000;
    }

    // Types seconds into one box and reads the matching property back as milliseconds, for example
    // "12.3" becomes 12300. Each row names its own box and property, so crossed connections
    // between two boxes would show.
    void transitionTimesEdits()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, property);
        QFETCH(int, milliseconds);
        auto built = project(QStringLiteral("NV296"));
        SystemParametersSubTab page;
        page.show();
        auto* spin = page.findChild<QDoubleSpinBox*>(box);
        QVERIFY(spin);

        // Without a project nothing is stored.
        typeValue(spin, QStringLiteral("9"));
        page.setProject(built.get());
        typeValue(spin, typed);
        const QSharedPointer<DriverTransitionTimes> times = built->getSystemSettings()->driverTransitionTimes();
        const QTime stored = times->property(qPrintable(property)).toTime();
        // An invalid QTime also reports 0 milliseconds since the start of the day. Without this
        // check the zero row would pass even if the property were missing or had never been set.
        QVERIFY(stored.isValid());
        QCOMPARE(stored.msecsSinceStartOfDay(), milliseconds);
    }

    // Clock dialog.

    void clockDialogKeepsTheWallClockOfTheZone()
    {
        // Picks a zone that differs from the system zone on whatever computer runs the test; if
        // the two were equal, a dialog that ignored the chosen zone would still pass.
        const QByteArray zone = QTimeZone::systemTimeZoneId() == "Asia/Tokyo" ? QByteArray("America/Lima")
                                                                                : QByteArray("Asia/Tokyo");
        SetDriverTimeDialog dialog;
        dialog.setDateTime(QDateTime(QDate(2026, 3, 1), QTime(12, 0)));
        auto* zones = child<QComboBox>(&dialog, "timezoneCombo");
        QCOMPARE(zones->currentData().toByteArray(), QTimeZone::systemTimeZoneId());
        // exec blocks in its own event loop, so the steps are registered beforehand and run once
        // the dialog is up. The captured locals remain valid because exec returns before they go
        // out of scope.
        onNextDialog<SetDriverTimeDialog>([&](SetDriverTimeDialog* shown) {
            child<QDateTimeEdit>(shown, "dateTimeEdit")->setDate(QDate(2027, 5, 6));
            child<QDateTimeEdit>(shown, "dateTimeEdit_Time")->setTime(QTime(7, 8, 9));
            zones->setCurrentIndex(zones->findData(zone));
            QTest::mouseClick(child<QPushButton>(shown, "okButton"), Qt::LeftButton);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        // Ok with a typed date leaves currentTime false; the button for the current time also
        // accepts the dialog but sets it, so callers have to look at this flag before using
        // getDateTime.
        QVERIFY(!dialog.currentTime);
        QCOMPARE(zones->toolTip(), QTimeZone(zone).comment());
        const QDateTime chosen = dialog.getDateTime();
        // Comparing two QDateTime values compares only the moment: 07:08:09 on 6 May in Tokyo
        // equals 22:08:09 UTC on 5 May. Date, time and zone are therefore checked one by one as
        // well.
        QCOMPARE(chosen.date(), QDate(2027, 5, 6));
        QCOMPARE(chosen.time(), QTime(7, 8, 9));
        QCOMPARE(chosen.timeZone().id(), zone);
        QCOMPARE(chosen, QDateTime(QDate(2027, 5, 6), QTime(7, 8, 9), QTimeZone(zone)));

        onNextDialog<SetDriverTimeDialog>(
            [](SetDriverTimeDialog* shown) { QTest::mouseClick(child<QPushButton>(shown, "currButton"), Qt::LeftButton); });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(dialog.currentTime);

        SetDriverTimeDialog cancelled;
        onNextDialog<SetDriverTimeDialog>([](SetDriverTimeDialog* shown) {
            QTest::mouseClick(child<QPushButton>(shown, "cancelButton"), Qt::LeftButton);
        });
        QCOMPARE(cancelled.exec(), int(QDialog::Rejected));
        QVERIFY(!cancelled.currentTime);

        auto built = project(QStringLiteral("NV515"));
        built->getSystemSettings()->setTimezone("Europe/Paris");
        // The dialog takes over the project's zone even when it has been closed and is not shown
        // again.
        cancelled.setProject(built.get());
        QCOMPARE(child<QComboBox>(&cancelled, "timezoneCombo")->currentText(), QStringLiteral("Europe/Paris"));
    }

    // Time page.

    void timeShowsTheLocationWithoutWriting()
    {
        auto built = project(QStringLiteral("NV515"));
        const QSharedPointer<SystemSettings> settings = built->getSystemSettings();
        settings->setCoordinates(-33.8688, 151.2093);
        settings->setTimezone("Australia/Sydney");
        settings->setCity(QString());
        const QStringList before = ProjectSnapshot::take(*built);
        SystemTimeSubTab page;
        page.show();
        page.setProject(built.get());
        QCOMPARE(child<QPushButton>(&page, "latHemisphereButton")->text(), QStringLiteral("S"));
        QCOMPARE(child<QSpinBox>(&page, "latDegSpinBox")->value(), 33);
        // The fraction 0.8688 of a degree is 52.128 minutes and shows as 52; for the longitude
        // 0.2093 is 12.558 minutes and shows as 12, cut and not rounded. Writing these fields back
        // would shift the location, which the snapshot comparison would reveal.
        QCOMPARE(child<QSpinBox>(&page, "latMinSpinBox")->value(), 52);
        QCOMPARE(child<QPushButton>(&page, "lonHemisphereButton")->text(), QStringLiteral("E"));
        QCOMPARE(child<QSpinBox>(&page, "lonDegSpinBox")->value(), 151);
        QCOMPARE(child<QSpinBox>(&page, "lonMinSpinBox")->value(), 12);
        QCOMPARE(child<QComboBox>(&page, "timezoneCombo")->currentText(), QStringLiteral("Australia/Sydney"));
        // An empty city is shown as entry 0 of the list.
        QCOMPARE(child<QComboBox>(&page, "cityCombo")->currentIndex(), 0);
        QCOMPARE(ProjectSnapshot::firstDifference(before, ProjectSnapshot::take(*built)), QString());

        // Repeats the check for each family on the same page, so switching from one project to the
        // next must not write the old project's values into the new one.
        for (const QString& family : families()) {
            auto other = project(family);
            const QStringList otherBefore = ProjectSnapshot::take(*other);
            page.setProject(other.get());
            QCOMPARE(ProjectSnapshot::firstDifference(otherBefore, ProjectSnapshot::take(*other)), QString());
        }
    }

    // Makes each edit through a widget and expects the settings to change at once, without an
    // Apply step.
    void timeEdits()
    {
        auto built = project(QStringLiteral("NV296"));
        const QSharedPointer<SystemSettings> settings = built->getSystemSettings();
        settings->setCoordinates(0, 0);
        settings->setCity(QString());
        SystemTimeSubTab page;
        page.show();
        page.setProject(built.get());

        typeValue(child<QSpinBox>(&page, "latDegSpinBox"), QStringLiteral("45"));
        // Latitude 0 starts out as "S", so the typed 45 counts as south until this click turns it
        // to "N". With the 30 minutes typed next the result is 45 + 30 / 60 = 45.5.
        QTest::mouseClick(child<QPushButton>(&page, "latHemisphereButton"), Qt::LeftButton);
        QCOMPARE(child<QPushButton>(&page, "latHemisphereButton")->text(), QStringLiteral("N"));
        typeValue(child<QSpinBox>(&page, "latMinSpinBox"), QStringLiteral("30"));
        typeValue(child<QSpinBox>(&page, "lonDegSpinBox"), QStringLiteral("10"));
        QCOMPARE(settings->getLatitude(), 45.5);
        QCOMPARE(settings->getLongitude(), -10.0); // longitude 0 showed "W"

        typeValue(child<QSpinBox>(&page, "sunsetOffsetSpinBox"), QStringLiteral("-15"));
        QCOMPARE(settings->getSunsetOffset(), -15);
        auto* zones = child<QComboBox>(&page, "timezoneCombo");
        // Entries are looked up by their data, the zone id as a QByteArray, not by the visible
        // text.
        zones->setCurrentIndex(zones->findData(QByteArray("Europe/Paris")));
        QCOMPARE(settings->getTimeZone(), QByteArray("Europe/Paris"));

        auto* cities = child<QComboBox>(&page, "cityCombo");
        // Choosing a city sets four things at once: the city name, the zone, the latitude and the
        // longitude.
        cities->setCurrentIndex(cities->findText(QStringLiteral("Tokyo")));
        QCOMPARE(settings->getCity(), QStringLiteral("Tokyo"));
        QCOMPARE(settings->getTimeZone(), QByteArray("Asia/Tokyo"));
        QCOMPARE(settings->getLatitude(), 35 + 39 / 60.0); // 35.6544 cut to whole minutes
        QCOMPARE(settings->getLongitude(), 139 + 44 / 60.0);
        // Going back to entry 0 clears only the city name; the zone that came with Tokyo stays.
        cities->setCurrentIndex(0);
        QCOMPARE(settings->getCity(), QString());
        QCOMPARE(settings->getTimeZone(), QByteArray("Asia/Tokyo"));
    }

    // Covers cities and zones that are stored in a project or in the city table but have no
    // counterpart in the lists of this computer.
    void timeKeepsWhatTheListsLack()
    {
        // Added before the page is created, so that its city list can contain the entry.
        CityTable::addCity(QStringLiteral("Nowhere Town"), 10.5f, 20.25f, QStringLiteral("Nowhere/Zone"));
        auto built = project(QStringLiteral("NV515"));
        const QSharedPointer<SystemSettings> settings = built->getSystemSettings();
        settings->setTimezone("Europe/Paris");
        SystemTimeSubTab page;
        page.show();
        page.setProject(built.get());
        auto* cities = child<QComboBox>(&page, "cityCombo");
        auto* zones = child<QComboBox>(&page, "timezoneCombo");

        // A city whose zone this computer lacks keeps the chosen zone.
        cities->setCurrentIndex(cities->findText(QStringLiteral("Nowhere Town")));
        QCOMPARE(settings->getCity(), QStringLiteral("Nowhere Town"));
        QCOMPARE(settings->getTimeZone(), QByteArray("Europe/Paris"));
        QCOMPARE(zones->currentText(), QStringLiteral("Europe/Paris"));

        // A stored city and zone the lists lack are shown and kept by other edits.
        settings->setCity(QStringLiteral("Atlantis"));
        settings->setTimezone("Ocean/Atlantis");
        // This page reads the same project again on every setProject call made here, unlike the
        // transition times page, so changes made directly in the settings become visible.
        page.setProject(built.get());
        QCOMPARE(cities->currentText(), QStringLiteral("Atlantis"));
        QCOMPARE(zones->currentText(), QStringLiteral("Ocean/Atlantis"));
        // Edits an unrelated field: if the page stored all its fields together and could not
        // represent the unlisted names, they would be lost here.
        typeValue(child<QSpinBox>(&page, "sunriseOffsetSpinBox"), QStringLiteral("5"));
        QCOMPARE(settings->getSunriseOffset(), 5);
        QCOMPARE(settings->getCity(), QStringLiteral("Atlantis"));
        QCOMPARE(settings->getTimeZone(), QByteArray("Ocean/Atlantis"));

        // Reading again does not pile up such entries.
        const int count = zones->count();
        page.setProject(built.get());
        QCOMPARE(zones->count(), count);
        settings->setTimezone("Europe/Paris");
        page.setProject(built.get());
        // Once the project has a listed zone, the extra entry for "Ocean/Atlantis" is taken out
        // again, hence one entry fewer.
        QCOMPARE(zones->count(), count - 1);
    }

    void timeTable_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("rows");
        QTest::newRow("common year") << 2026 << 365;
        QTest::newRow("leap year") << 2028 << 366;
    }

    // Uses a sun table whose sunrise times give away their index, so the test can see which stored
    // entry the page puts in which row in common and leap years.
    void timeTable()
    {
        QFETCH(int, year);
        QFETCH(int, rows);
        // The page takes the year from the clock, so it must be set before the project is loaded.
        m_clock->setDateTime(QDateTime(QDate(year, 3, 1), QTime(12, 0), Qt::UTC));
        // The preference object is shared by the tests, so the value needed here is set
        // explicitly.
        Preferences::getInstance()->setIncludeSunOffset(true);
        auto built = project(QStringLiteral("NV515"));
        const QSharedPointer<SystemSettings> settings = built->getSystemSettings();
        // With UTC as the zone the stored UTC times appear unshifted, and the expected texts can
        // be read directly from the table built below.
        settings->setTimezone("UTC");
        // Entry i rises i minutes after midnight; the last sets at 23:50.
        SystemSettings::SunTimesTable table;
        for (int i = 0; i < SunTimes::kTableRows; ++i)
            table.append({QTime(0, 0).addSecs(i * 60), QTime(23, 50)});
        settings->setSunTimes(table);
        settings->setSunsetOffset(20);
        SystemTimeSubTab page;
        page.show();
        page.setProject(built.get());
        auto* view = child<QTableWidget>(&page, "sunTable");
        QCOMPARE(view->rowCount(), rows);
        // Row 59 follows 31 + 28 days, so it is 1 March in 2026 and 29 February in 2028. The
        // stored table has an entry for 29 February at index 59: a leap year shows it as 00:59,
        // while a common year leaves it out and takes entry 60, which is 01:00.
        QCOMPARE(cell(view, 59, 0), year == 2026 ? QStringLiteral("1 March") : QStringLiteral("29 February"));
        QCOMPARE(cell(view, 59, 1), year == 2026 ? QStringLiteral("01:00") : QStringLiteral("00:59"));
        // The offset carries the time past midnight, and it wraps to 00:10 instead of running
        // beyond 24 hours.
        QCOMPARE(cell(view, 0, 2), QStringLiteral("00:10")); // 23:50 and 20 minutes
        QCOMPARE(view->horizontalHeaderItem(1)->text(), QStringLiteral("Sunrise + offset"));
        // Enabled and nothing else: the cells can be neither selected nor edited.
        QCOMPARE(view->item(0, 0)->flags(), Qt::ItemIsEnabled);
        const QString today = child<QLabel>(&page, "todayLabel")->text();
        QVERIFY2(today.contains(QStringLiteral("Sunset: 23:50")), qPrintable(today)); // no offset here
        QVERIFY(today.startsWith(QStringLiteral("Today is 1 March")));

        // No setProject follows, so the page has to react to the change of the preference itself
        // and refresh both the times and the headers.
        Preferences::getInstance()->setIncludeSunOffset(false);
        QCOMPARE(cell(view, 0, 2), QStringLiteral("23:50"));
        QCOMPARE(view->horizontalHeaderItem(1)->text(), QStringLiteral("Sunrise"));
        // Puts back the value the test began with, since the preference outlives the page.
        Preferences::getInstance()->setIncludeSunOffset(true);
    }

    // Starts without any sun times and lets the button calculate them for the location in the
    // fields.
    void timeCalculatesForTheFields()
    {
        auto built = project(QStringLiteral("NV296"));
        const QSharedPointer<SystemSettings> settings = built->getSystemSettings();
        settings->setSunTimes({});
        settings->setCity(QString());
        // Both values are whole minutes, 48 degrees 30 and 2 degrees 15, so reading them back from
        // the fields loses nothing and the result can be compared exactly with a direct
        // calculation.
        settings->setCoordinates(48.5, 2.25);
        SystemTimeSubTab page;
        page.show();
        page.setProject(built.get());
        QCOMPARE(child<QTableWidget>(&page, "sunTable")->rowCount(), 0);
        // Without sun times the label ends after the day number, 31 + 28 + 1 = 60, and shows no
        // sunrise or sunset.
        QCOMPARE(child<QLabel>(&page, "todayLabel")->text(), QStringLiteral("Today is 1 March, 60 day of year."));
        QTest::mouseClick(child<QPushButton>(&page, "calculateButton"), Qt::LeftButton);
        QCOMPARE(settings->getSunTimes(), SunTimes::calculateSunTimesUTC(QGeoCoordinate(48.5, 2.25),
                                                                          Preferences::getInstance()->zenith()));
        QCOMPARE(child<QTableWidget>(&page, "sunTable")->rowCount(), 365);
    }

    // Follows the controller's clock from an emulator through the session, the manager and the
    // updater to the labels, covering the states before login, connected, unreadable and after
    // logoff.
    void timeShowsTheControllerClock()
    {
        // Locals are destroyed in reverse order, so the page goes before the updater, the manager
        // and the session it depends on, and the emulator goes last.
        ControllerEmulator emulator(ControllerEmulator::NV515);
        QVERIFY(emulator.start());
        // The clock is given as 10:20:30 UTC with a shift of 60, and the page is expected to show
        // it one hour later as 11:20:30.
        emulator.setDateTime(QDateTime(QDate(2026, 3, 1), QTime(10, 20, 30), Qt::UTC), 60, 0);
        auto session = linktest::makePatientSession<Upgrader_NV515>(emulator);
        DriverCommunicationGUImanager manager;
        manager.setUpgrader(session.get());
        DriverDateTimeUpdater updater;
        updater.setDriverManager(&manager);
        SystemTimeSubTab page;
        page.show();
        page.setTimeUpdater(&updater);
        auto* time = child<QLabel>(&page, "driverTimeLabel");
        QCOMPARE(time->text(), QStringLiteral("Not connected"));

        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        // The time arrives through the event loop after login has returned, so the check waits for
        // it. The date and weekday can then be compared directly.
        QTRY_COMPARE(time->text(), QStringLiteral("11:20:30"));
        QCOMPARE(child<QLabel>(&page, "driverDateLabel")->text(), QStringLiteral("2026-03-01"));
        // 1 March 2026 is a Sunday, day 7 when the week starts with Monday as day 1.
        QCOMPARE(child<QLabel>(&page, "dayOfWeekLabel")->text(), Upgrader::dayOfWeekToText(7));

        // A clock the controller's reply did not hold shows as unknown.
        QMetaObject::invokeMethod(&page, "driverDateTime", Q_ARG(QDateTime, QDateTime()));
        for (const char* label : {"driverTimeLabel", "driverDateLabel", "dayOfWeekLabel"})
            QCOMPARE(child<QLabel>(&page, label)->text(), QStringLiteral("unknown"));

        QVERIFY(session->logoff());
        QTRY_COMPARE(time->text(), QStringLiteral("Not connected"));
        QCOMPARE(child<QLabel>(&page, "dayOfWeekLabel")->text(), QStringLiteral("Not connected"));
    }
};

// The moc file is included after this because a class with Q_OBJECT that is defined in a .cpp file
// needs its generated code in the same translation unit.
NV_TEST_MAIN(TestSystemPages)
#include "tst_systempages.moc"
