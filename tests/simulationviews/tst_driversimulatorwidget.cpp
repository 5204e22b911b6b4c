// The simulation control panel over the fixture project, driven as a user would: a run
// from START to STOP with events, statuses and inputs, the speed slider, the sun labels,
// the groups each family shows and the status list.

#include "simulation/simulationtesthelpers.h"
#include "configuration/events/stateconddialog.h"
#include "configuration/events/statecondwidget.h"
#include "configuration/scenes/channelsliders.h"
#include "configuration/scenes/dmxchannelslider.h"
#include "configuration/scenes/labeledchannelsliderspinbox.h"
#include "configuration/scenes/labeledsliderspinbox.h"
#include "configuration/scenes/sliderconfigurationwidget.h"
#include "lists/projecteventcombobox.h"
#include "model/eventaction.h"
#include "model/hardware/driver.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectmovie.h"
#include "model/projectstatus.h"
#include "model/hardware/projectzone.h"
#include "plan/customgraphicsscene.h"
#include "simulation/driversimulator.h"
#include "simulationhost.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/testenv.h"
#include "support/widgets/modaldialogs.h"
#include "widgets/digitalclock.h"
#include "model/projectprogram.h"
#include "model/projectsequence.h"
#include "widgets/labelsliderdefaulttooltip.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTabWidget>
#include <QtTest>

namespace {

// A fixed start for the tests that check times. The run test sets the panel an hour earlier, so
// the two can't be confused.
const QDateTime kStart(QDate(2026, 3, 2), QTime(11, 59, 50), Qt::UTC);

// The caller owns the project. Tests declare it before the host, so the host is destroyed first,
// and detach it with setProject(nullptr) at their end.
std::unique_ptr<Project> fixtureProject(const QString& family = QStringLiteral("NV515"))
{
    std::unique_ptr<Project> project = ProjectFixture::build(family);
    ProjectFixture::addShowsAndGroups(*project);
    ProjectFixture::addSimulation(*project);
    // The stream plays for a minute, so that a run finds it playing.
    for (const QSharedPointer<ProjectMovie>& movie : project->getProjectMovieList()) {
        // Only streams are stretched. 3000 frames in a minute are 50 a second, and the memory is
        // allocated for the same number of frames as is then set as the count.
        if (movie->isStream()) {
            movie->allocMemoryForStream(3000);
            movie->setFramesCount(3000);
        }
    }
    return project;
}

// Picks the event by its exact, case-sensitive text, as findText() does by default. A missing name
// gives -1 and fails with that name in the message.
void chooseEvent(DriverSimulatorWidget* panel, const QString& name)
{
    ProjectEventComboBox* combo = panel->eventComboBox();
    const int index = combo->findText(name);
    QVERIFY2(index >= 0, qPrintable(name));
    combo->setCurrentIndex(index);
}

// Sends mouse events to the middle of the button, so a disabled button ignores them as it would
// ignore a user.
void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// A check box takes clicks on its box and its text only.
void tick(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2)); }

// End takes the slider to its maximum whatever its range is, and goes through the same key
// handling as a user's key press.
void slideToTop(LabeledSliderSpinBox* slider) { QTest::keyClick(slider->slider(), Qt::Key_End); }

// What checkButtons() expects. START has no field because it must be enabled in every state. Tests
// fill the struct by position: {true, "RESUME", true} means PAUSE enabled and reading RESUME, and
// STOP enabled.
struct ButtonStates
{
    bool pauseEnabled;
    QString pauseText;
    bool stopEnabled;
};

void checkButtons(DriverSimulatorWidget* panel, const ButtonStates& states)
{
    QVERIFY(panel->startButton()->isEnabled());
    QCOMPARE(panel->pauseButton()->isEnabled(), states.pauseEnabled);
    QCOMPARE(panel->pauseButton()->text(), states.pauseText);
    QCOMPARE(panel->stopButton()->isEnabled(), states.stopEnabled);
}

// Returns the line that matches the pattern as a whole, or an empty string if none does. The
// multiline option lets ^ and $ match at each line, so "Scene: Scene 2" doesn't find a line
// "Scene: Scene 20". The pattern is used as a regular expression without escaping, so special
// characters in a name would have to be escaped by the caller.
QString findLine(const QString& text, const QString& pattern)
{
    const QRegularExpression expression(QStringLiteral("^") + pattern + QStringLiteral("$"),
                                        QRegularExpression::MultilineOption);
    return expression.match(text).captured(0);
}

} // namespace

// The tests act on the panel through its widgets and read the result from the engine behind it or
// from what the panel shows. Each builds its own host, so nothing carries over but the modal
// handlers, which cleanup() clears. A function ending in _data supplies the rows for the test of
// the same name.
class TestDriverSimulatorWidget : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after each test. A handler waiting for a dialog that never opened, as in
    // the tests that expect none, would otherwise answer a dialog of the next test.
    void cleanup() { nvtest::clearModalHandlers(); }

    void aRunFromStartToStop()
    {
        simtest::SteppedRun run(kStart);
        std::unique_ptr<Project> project = fixtureProject();
        // Names that look like placeholders are shown as they are.
        for (const QSharedPointer<ProjectProgram>& program : project->getProjectProgramList()) {
            // A "%2" in a name would be replaced if the list's text were put together with chained
            // arg() calls. The patterns for the status list below expect "%2" and "%3" to come
            // through untouched.
            if (program->getName() == QLatin1String("Program 1"))
                program->setName(QStringLiteral("Program %2 1"));
        }
        for (int i = 0; i < project->getProjectSequencesCount(); ++i) {
            if (project->getProjectSequenceAt(i)->getName() == QLatin1String("Sim sequence"))
                project->getProjectSequenceAt(i)->setName(QStringLiteral("Sim %3 sequence"));
        }
        // Taken after the renaming, so that only changes made by the run itself count as
        // differences.
        const QStringList before = ProjectSnapshot::take(*project);
        simtest::SimulationHost host;
        host.setProject(project.get());
        QVERIFY(host.show());
        DriverSimulatorWidget* panel = host.panel;
        DriverSimulator* engine = panel->driverSimulator();
        QCOMPARE(panel->dateTimeEdit()->dateTime(), run.clock().currentDateTime());
        // Shared pointers compare by address: the tab previews the engine's own output scene, not
        // a copy of it.
        QCOMPARE(host.tab->previewScene(), engine->getEffectiveScene());
        checkButtons(panel, {false, "PAUSE", false});

        // START: the engine runs from the edited time, the clock follows it.
        const QDateTime edited = kStart.toLocalTime().addSecs(-3600);
        // An hour away from the run's clock, so a start that took the current time would miss the
        // window checked below by far.
        panel->dateTimeEdit()->setDateTime(edited);
        click(panel->startButton());
        QCOMPARE(engine->simulationStatus(), DriverSimulator::SimulationRunning);
        checkButtons(panel, {true, "PAUSE", true});
        run.advance(1000);
        QVERIFY(panel->clock()->getDateTime().isValid());
        const qint64 shown = edited.msecsTo(panel->clock()->getDateTime());
        // The clock may lag behind the 1000 ms that have passed, but by less than 100 ms, and it
        // may not run ahead.
        QVERIFY2(shown > 900 && shown <= 1000, qPrintable(QString::number(shown)));

        // The status list, opened from its check box.
        tick(panel->statusCheckBox());
        QVERIFY(panel->statusDock()->isVisible());

        // Events run by hand, a digital input pressed, analog and DMX sliders moved.
        chooseEvent(panel, QStringLiteral("Sim 12:00"));
        click(panel->runEventButton());
        chooseEvent(panel, QStringLiteral("Sim sunset"));
        click(panel->runEventButton());
        tick(panel->digitalCheckBox());
        // The pointer is tested first, since the panel may have no button for that input.
        QPushButton* button = panel->digitalPanel()->buttonOf(1);
        QVERIFY(button && button->isVisible());
        QTest::mousePress(button, Qt::LeftButton);
        QTest::mouseRelease(button, Qt::LeftButton);
        tick(panel->analogCheckBox());
        // Input 0 at its top switches on the status "Sim switch", which the list is searched for
        // below. Input 1 is the one read back as 255.
        slideToTop(panel->analogPanel()->sliderOf(0));
        slideToTop(panel->analogPanel()->sliderOf(1));
        tick(panel->dmxInputCheckBox());
        QVERIFY(panel->dmxInputPanel()->isVisible());
        slideToTop(panel->dmxInputPanel()->page(0)->sliderOf(5));
        // Lets the engine take up the inputs and events. It has to stay short, because the
        // remaining times checked below are matched near their start.
        run.advance(300);

        // The plan and the sliders show the output.
        const QSharedPointer<ProjectScene> output = engine->getEffectiveScene();
        QCOMPARE(engine->analogValue(1, ProjectEvent::Driver, 0), 255);
        QCOMPARE(output->getValue(0, 107, true), 80);   // DMX input 5 in its upper range
        QCOMPARE(output->getValue(0, 102, true), 120);  // the sunset event's scene
        QCOMPARE(host.tab->getGraphicsScene()->getActiveScene(), output);
        host.tab->slidersActionTriggered();
        ChannelSliders* sliders = host.tab->getSliders()->channelSliders();
        // Retried while events are processed, as the sliders may take over the output a little
        // later. Once channel 107 shows its value, channel 102 is compared directly.
        QTRY_COMPARE(sliders->sliderAt(107)->value(), 80);
        QCOMPARE(sliders->sliderAt(102)->value(), 120);
        QVERIFY(host.tab->getSliders()->isReadOnly());

        const QString list = panel->statusList()->toPlainText();
        QVERIFY2(!findLine(list, "Scene: Sim evening").isEmpty(), qPrintable(list));
        QVERIFY2(!findLine(list, "Scene: Scene 2").isEmpty(), qPrintable(list));
        QVERIFY2(!findLine(list, "Program: Program %2 1, Step \\d+").isEmpty(), qPrintable(list));
        // The remaining time must be below ten seconds. The step's digit follows "Step" without a
        // space here, unlike in the program's line.
        QVERIFY2(!findLine(list, "Sequence: Sim %3 sequence, Step\\d, Remaining time 00:00:0\\d\\.\\d{3}").isEmpty(),
                 qPrintable(list));
        // Accepts 80 s to just under 100 s, so the delay must be running but hardly begun, as the
        // sunset event was run a moment ago.
        QVERIFY2(!findLine(list, "Delay: Sim delay, Remaining time 00:01:[23]\\d\\.\\d{3}").isEmpty(), qPrintable(list));
        // The show's name is left open; what counts is the pair of times with milliseconds on
        // either side of the slash.
        QVERIFY2(!findLine(list, "Show: .+ \\d\\d:\\d\\d:\\d\\d\\.\\d{3}/\\d\\d:\\d\\d:\\d\\d\\.\\d{3}").isEmpty(),
                 qPrintable(list));
        QVERIFY2(!findLine(list, "Status: Sim switch").isEmpty(), qPrintable(list));

        // PAUSE, a language change while paused, RESUME.
        click(panel->pauseButton());
        QCOMPARE(engine->simulationStatus(), DriverSimulator::SimulationPaused);
        checkButtons(panel, {true, "RESUME", true});
        QEvent languageChange(QEvent::LanguageChange);
        // sendEvent() delivers at once, so the text can be read on the next line. Setting the
        // texts anew must keep to the paused state and not fall back to PAUSE.
        QCoreApplication::sendEvent(panel, &languageChange);
        QCOMPARE(panel->pauseButton()->text(), QStringLiteral("RESUME"));
        click(panel->pauseButton());
        QCOMPARE(engine->simulationStatus(), DriverSimulator::SimulationRunning);
        checkButtons(panel, {true, "PAUSE", true});

        // STOP blanks the clock; START runs again from the edited time.
        click(panel->stopButton());
        QCOMPARE(engine->simulationStatus(), DriverSimulator::SimulationStopped);
        // An invalid date and time is how the clock is blanked.
        QVERIFY(!panel->clock()->getDateTime().isValid());
        checkButtons(panel, {false, "PAUSE", false});
        click(panel->startButton());
        run.advance(30);
        // Compared in whole seconds: the edited time has no milliseconds, so the 30 ms that have
        // passed stay within the same second. It also shows that the second run doesn't continue
        // from where the first one stopped.
        QCOMPARE(engine->getCurrentDateTime().toSecsSinceEpoch(), edited.toSecsSinceEpoch());
        click(panel->stopButton());

        const QStringList after = ProjectSnapshot::take(*project);
        // The simulation must leave the project as it was. On failure the message gives the first
        // difference instead of two long lists.
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
        host.setProject(nullptr);
    }

    // "asks" tells whether a dialog must open, "accept" whether it is confirmed, and "master" is
    // the zone master expected afterwards. A confirmed dialog gives the 77 set in it, a closed one
    // leaves 255 as the event doesn't run, and Off needs no value and gives 0. In that last row
    // "accept" has no effect. The enums travel as int, which QtTest can store without registering
    // a type.
    void runButtonAsksForAValue_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<int>("master");
        QTest::newRow("analog value, Run") << int(ProjectEvent::AnalogInput) << int(ProjectEvent::ValueChange) << true
                                           << true << 77;
        QTest::newRow("DMX value, closed") << int(ProjectEvent::DMXinput) << int(ProjectEvent::ValueChange) << true
                                           << false << 255;
        QTest::newRow("Modbus value, Run") << int(ProjectEvent::ModbusInput) << int(ProjectEvent::ValueChange) << true
                                           << true << 77;
        QTest::newRow("DMX off, at once") << int(ProjectEvent::DMXinput) << int(ProjectEvent::Off) << false << true
                                          << 0;
    }

    // The event's only action sets a zone's master, so the master afterwards reveals which value
    // the event ran with, or that it didn't run.
    void runButtonAsksForAValue()
    {
        QFETCH(int, type);
        QFETCH(int, state);
        QFETCH(bool, asks);
        QFETCH(bool, accept);
        QFETCH(int, master);
        std::unique_ptr<Project> project = fixtureProject();
        const QSharedPointer<ProjectZone> zone = project->getProjectZoneAt(0);
        auto event = QSharedPointer<ProjectEvent>::create();
        event->setName(QStringLiteral("By hand"));
        if (type == ProjectEvent::AnalogInput)
            event->setAnalogInput(3, ProjectEvent::InputState(state));
        else if (type == ProjectEvent::DMXinput)
            event->setDMXinput(3, ProjectEvent::InputState(state));
        else
            event->setModbusInput(3, ProjectEvent::InputState(state));
        auto action = QSharedPointer<EventAction>::create();
        action->setAction(zone, EventAction::ZONE_SET_MASTER);
        event->addEventAction(action);
        // Added before the host gets the project, so that the event is already there when the
        // panel fills its list.
        project->addProjectEvent(event);

        simtest::SimulationHost host;
        host.setProject(project.get());
        QVERIFY(host.show());
        DriverSimulator* engine = host.panel->driverSimulator();
        click(host.panel->startButton());
        chooseEvent(host.panel, QStringLiteral("By hand"));
        bool asked = false;
        QString title;
        // Registered before the click, because a modal dialog holds up the click until it is
        // closed. The handler writes to the test's local variables by reference, so it must not
        // outlive the test; cleanup() sees to that.
        nvtest::onNextModal<QDialog>([&](QDialog* dialog) {
            asked = true;
            title = dialog->windowTitle();
            auto* slider = dialog->findChild<LabeledSliderSpinBox*>(QStringLiteral("eventValueSlider"));
            QVERIFY(slider);
            QCOMPARE(slider->primaryLabelAt(0)->text(), QStringLiteral("Value"));
            slider->slider()->setValue(77);
            if (accept)
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("eventValueRun")), Qt::LeftButton);
            else
                dialog->reject();
        });
        click(host.panel->runEventButton());
        // Checked for the Off row too, where the handler must not have been called.
        QCOMPARE(asked, asks);
        if (asks)
            QCOMPARE(title, QStringLiteral("Event value"));
        QCOMPARE(engine->getZoneMaster(zone), master);
        host.setProject(nullptr);
    }

    // The project is made directly, not by the fixture, so it has no events and the combo box no
    // current one. The button must then neither fail nor open a dialog.
    void runButtonWithoutEventsDoesNothing()
    {
        simtest::SimulationHost host;
        auto project = std::make_unique<Project>(QStringLiteral("NV515"));
        host.setProject(project.get());
        QVERIFY(host.show());
        bool asked = false;
        // The handler is there to notice an unexpected dialog and close it, so that the test fails
        // instead of waiting for an answer.
        nvtest::onNextModal<QDialog>([&](QDialog* dialog) {
            asked = true;
            dialog->reject();
        });
        click(host.panel->runEventButton());
        QVERIFY(!host.panel->eventComboBox()->getCurrentProjectEvent());
        QVERIFY(!asked);
        host.setProject(nullptr);
    }

    // Goes through the dialog three times: cancelled, accepted, and opened again to see what it
    // loads. The simulation is never started here, so the statuses can be edited while it stands
    // still.
    void editStatuses()
    {
        std::unique_ptr<Project> project = fixtureProject();
        simtest::SimulationHost host;
        host.setProject(project.get());
        QVERIFY(host.show());
        DriverSimulator* engine = host.panel->driverSimulator();
        QVERIFY(host.panel->statusesLabel()->text().isEmpty());
        const QSharedPointer<ProjectStatus> first = project->getProjectStatusAt(0);
        const QSharedPointer<ProjectStatus> last = project->getProjectStatusAt(project->getProjectStatusCount() - 1);

        // Cancel changes nothing.
        nvtest::answerNextModal<StateCondDialog>(false, [&](StateCondDialog* dialog) {
            // The status is really switched on in the dialog before it is cancelled, so the check
            // below shows that the change was dropped.
            dialog->stateWidget()->setSet({{first, true}});
        });
        click(host.panel->editStatusesButton());
        QVERIFY(engine->getStateCond().value(first) == false);

        QString title;
        nvtest::answerNextModal<StateCondDialog>(true, [&](StateCondDialog* dialog) {
            title = dialog->windowTitle();
            dialog->stateWidget()->setSet({{first, true}, {last, true}});
        });
        click(host.panel->editStatusesButton());
        QCOMPARE(title, QStringLiteral("Edit statuses"));
        QCOMPARE(engine->getStateCond().value(first), true);
        QCOMPARE(engine->getStateCond().value(last), true);
        const QString label = host.panel->statusesLabel()->text();
        // Set statuses come first, in project order and joined by "; ", and the unset ones follow
        // on a second line. With A and C set out of A, B and C, the label begins "SET: A; C" and
        // goes on with "UNSET: " below it.
        QVERIFY2(label.startsWith(QStringLiteral("SET: %1; %2\nUNSET: ").arg(first->getName(), last->getName())),
                 qPrintable(label));
        QVERIFY2(label.contains(project->getProjectStatusAt(1)->getName()), qPrintable(label));

        // The dialog opens with what the engine holds.
        bool loaded = false;
        // Reads the dialog's content before it is cancelled. The status was switched on by the
        // dialog before, so finding it set means that the engine's states were loaded.
        nvtest::answerNextModal<StateCondDialog>(false, [&](StateCondDialog* dialog) {
            loaded = dialog->stateWidget()->getSet().value(last);
        });
        click(host.panel->editStatusesButton());
        QVERIFY(loaded);
        host.setProject(nullptr);
    }

    // The rows fit two straight lines that meet at 500, the real speed: from 0.1 at 1 up to 1, and
    // from 1 up to 2000 at 20000. Factors are cut to two decimals, not rounded: 250 gives 0.1 +
    // 249/499 * 0.9 = 0.549, so 0.54, and 1000 gives 1 + 500 * 1999/19500 = 52.256, so 52.25. The
    // tool tip shows slower speeds as a fraction, but 0.99 is close enough to read "x1".
    void speedSlider_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("1") << 1 << 0.10 << "x1/10.0";
        QTest::newRow("250") << 250 << 0.54 << "x1/1.8";
        QTest::newRow("495") << 495 << 0.99 << "x1";
        QTest::newRow("500") << 500 << 1.00 << "x1";
        QTest::newRow("501") << 501 << 1.10 << "x1.1";
        QTest::newRow("505") << 505 << 1.51 << "x1.5";
        QTest::newRow("1000") << 1000 << 52.25 << "x52";
        QTest::newRow("20000") << 20000 << 2000.00 << "x2000";
    }

    // Needs neither a project nor a started run: the slider sets the engine's factor directly.
    void speedSlider()
    {
        QFETCH(int, position);
        QFETCH(double, factor);
        QFETCH(QString, toolTip);
        simtest::SimulationHost host;
        LabelSliderDefaultToolTip* slider = host.panel->speedSlider();
        QCOMPARE(slider->value(), 500);
        QCOMPARE(slider->caption(), QStringLiteral("Preview speed:"));
        slider->setValue(position);
        QCOMPARE(host.panel->driverSimulator()->foreignTimeAccel(), float(factor));
        // What the user reads over the slider.
        QCOMPARE(slider->toolTip(), toolTip);
        // The default button must reset the engine as well as the slider, hence both checks.
        QTest::mouseClick(slider->defaultButton(), Qt::LeftButton);
        QCOMPARE(slider->value(), 500);
        QCOMPARE(host.panel->driverSimulator()->foreignTimeAccel(), 1.0f);
    }

    // The offset is shown in brackets with its sign and left out when it is zero. It isn't added
    // to the time: 06:42 with -15 still reads 06:42. The two rows swap which of the labels has an
    // offset.
    void sunLabels_data()
    {
        QTest::addColumn<QTime>("sunrise");
        QTest::addColumn<int>("sunriseOffset");
        QTest::addColumn<QTime>("sunset");
        QTest::addColumn<int>("sunsetOffset");
        QTest::addColumn<QString>("sunriseText");
        QTest::addColumn<QString>("sunsetText");
        QTest::newRow("before and none") << QTime(6, 42) << -15 << QTime(19, 5) << 0 << "Sunrise: 06:42 [-15m]"
                                         << "Sunset: 19:05";
        QTest::newRow("none and after") << QTime(7, 1) << 0 << QTime(18, 30) << 30 << "Sunrise: 07:01"
                                        << "Sunset: 18:30 [+30m]";
    }

    void sunLabels()
    {
        QFETCH(QTime, sunrise);
        QFETCH(int, sunriseOffset);
        QFETCH(QTime, sunset);
        QFETCH(int, sunsetOffset);
        QFETCH(QString, sunriseText);
        QFETCH(QString, sunsetText);
        simtest::SteppedRun run(kStart);
        std::unique_ptr<Project> project = fixtureProject();
        const QSharedPointer<SystemSettings> settings = project->getSystemSettings();
        SystemSettings::SunTimesTable sunTimes;
        // One entry for each day of a leap year, all alike, so the result doesn't depend on the
        // date of the run.
        for (int day = 0; day < 366; ++day)
            sunTimes.append(qMakePair(sunrise, sunset));
        settings->setSunTimes(sunTimes);
        settings->setSunriseOffset(sunriseOffset);
        settings->setSunsetOffset(sunsetOffset);
        simtest::SimulationHost host;
        host.setProject(project.get());
        QVERIFY(host.show());
        // The labels stay empty until a run supplies a date to look up.
        QVERIFY(host.panel->sunriseLabel()->text().isEmpty());
        click(host.panel->startButton());
        run.advance(100);
        QCOMPARE(host.panel->sunriseLabel()->text(), sunriseText);
        QCOMPARE(host.panel->sunsetLabel()->text(), sunsetText);
        host.setProject(nullptr);
    }

    // The digital group has no column, because the test expects it for every family listed.
    void groupsPerFamily_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("dmx");
        QTest::addColumn<bool>("analog");
        QTest::addColumn<bool>("external");
        QTest::newRow("NV515") << "NV515" << true << true << true;
        QTest::newRow("NV517") << "NV517" << false << false << false;
        QTest::newRow("NV296") << "NV296" << true << true << true;
    }

    void groupsPerFamily()
    {
        QFETCH(QString, family);
        QFETCH(bool, dmx);
        QFETCH(bool, analog);
        QFETCH(bool, external);
        std::unique_ptr<Project> project = ProjectFixture::build(family);
        const QSharedPointer<Driver> master = project->getSystemSettings()->getMasterDriver();
        // Switched on for every family, so that a hidden DMX group comes from the family and not
        // from this setting.
        master->setUseDMXinput(true);
        simtest::SimulationHost host;
        host.setProject(project.get());
        QVERIFY(host.show());
        DriverSimulatorWidget* panel = host.panel;
        // isVisible() is true only if the parents are visible too, which is why the window has to
        // be shown first.
        QCOMPARE(panel->dmxInputGroup()->isVisible(), dmx);
        QCOMPARE(panel->analogGroup()->isVisible(), analog);
        QVERIFY(panel->digitalGroup()->isVisible());
        QVERIFY(panel->digitalCheckBox()->isVisible());
        QCOMPARE(panel->externalDigitalCheckBox()->isVisible(), external);
        QCOMPARE(panel->externalAnalogCheckBox()->isVisible(), external);
        if (analog)
            QVERIFY(panel->analogCheckBox()->isVisible());
        // What follows concerns the DMX input box, which a family without that group doesn't show.
        if (!dmx) {
            host.setProject(nullptr);
            return;
        }

        // The DMX input box follows the master's DMX input; back, it comes unticked.
        QVERIFY(panel->dmxInputCheckBox()->isVisible());
        tick(panel->dmxInputCheckBox());
        QDockWidget* dock = host.tab->dockOf(panel->dmxInputPanel());
        QVERIFY(dock->isVisible());
        // No events are processed between the change and the checks, so the box and its dock must
        // follow the setting at once.
        master->setUseDMXinput(false);
        QVERIFY(!panel->dmxInputCheckBox()->isVisible());
        QVERIFY(!dock->isVisible());
        master->setUseDMXinput(true);
        QVERIFY(panel->dmxInputCheckBox()->isVisible());
        // Hiding the box also cleared its tick. If the tick had survived, box and dock would
        // disagree, as the dock stays closed.
        QVERIFY(!panel->dmxInputCheckBox()->isChecked());
        QVERIFY(!dock->isVisible());
        // Leaving the tab and coming back does not bring the dock back either.
        host.tabs->setCurrentWidget(host.otherTab);
        host.tabs->setCurrentWidget(host.tab);
        QVERIFY(!dock->isVisible());
        host.setProject(nullptr);
    }

    // The name changes after the project was set, so the panel has to react to the change itself.
    // The check box and the title of its dock must both follow, and neither needs the window to be
    // shown.
    void checkBoxesFollowModuleNames()
    {
        std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        simtest::SimulationHost host;
        host.setProject(project.get());
        const QSharedPointer<Driver> master = project->getSystemSettings()->getMasterDriver();
        master->getDigitalInputs()->setName(QStringLiteral("Front keys"));
        QCOMPARE(host.panel->digitalCheckBox()->text(), QStringLiteral("Front keys"));
        QCOMPARE(host.tab->dockOf(host.panel->digitalPanel())->windowTitle(), QStringLiteral("Front keys"));
        host.setProject(nullptr);
    }
};

NV_TEST_MAIN(TestDriverSimulatorWidget)
#include "tst_driversimulatorwidget.moc"
