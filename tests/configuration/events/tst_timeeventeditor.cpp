// The time-event editor: what its buttons write into the event, what reading an event
// leaves alone, and the summaries of the schedule.

#include "configuration/events/eventparamswidget.h"
#include "configuration/events/timeeventgroupbuttonwidget.h"
#include "configuration/events/timeeventinfowidget.h"
#include "configuration/events/timeeventparamswidget.h"
#include "core/clock.h"
#include "model/projectevent.h"
#include "support/testenv.h"
#include "widgets/nvspinbox.h"
#include "widgets/nvswitch.h"
#include "support/testregistry.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Drives a real TimeEventParamsWidget with mouse clicks and checks the lists stored in the
// ProjectEvent, the signals sent and the summary text. timeEvent() supplies an event whose six -1
// arguments leave the schedule empty. Tests hand an event to the editor with setProjectEvent(),
// then look widgets up by object name and button text, so renaming either in the editor breaks the
// lookups. init() builds a new editor under a fixed clock for each test and cleanup() takes both
// down, which keeps the tests independent of one another and of today's date.
QSharedPointer<ProjectEvent> timeEvent()
{
    QSharedPointer<ProjectEvent> event(new ProjectEvent);
    event->setTimeEvent(-1, -1, -1, -1, -1, -1);
    return event;
}

} // namespace

class TestTimeEventEditor : public QObject
{
    Q_OBJECT

    std::unique_ptr<TimeEventParamsWidget> m_editor;

    // Compares the full button text, so "1" finds 1 and not 11. Returns null for an unknown group
    // as well as for an unknown text; click() reports that, while tests that chain a call onto the
    // result need the button to exist.
    QAbstractButton* button(const char* group, const QString& text) const
    {
        auto* frame = m_editor->findChild<TimeEventGroupButtonWidget*>(QLatin1String(group));
        if (!frame)
            return nullptr;
        for (QAbstractButton* candidate : frame->findChildren<QAbstractButton*>()) {
            if (candidate->text() == text)
                return candidate;
        }
        return nullptr;
    }
    // A missing button fails the test with its group and text in the message. QVERIFY2 returns
    // from this helper only, so the calling test runs on with its next line.
    void click(const char* group, const QString& text)
    {
        QAbstractButton* target = button(group, text);
        QVERIFY2(target, qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(group), text)));
        QTest::mouseClick(target, Qt::LeftButton);
    }
    // Looks through the five schedule groups and leaves out modeGroup, where a button is checked
    // even for an empty schedule. An empty result thus means that no hour, minute, day or month is
    // picked.
    QList<QAbstractButton*> checkedButtons() const
    {
        QList<QAbstractButton*> checked;
        for (const char* group : {"hoursGroup", "minutesGroup", "daysOfWeekGroup", "daysOfMonthGroup", "monthsGroup"}) {
            for (QAbstractButton* candidate :
                 m_editor->findChild<TimeEventGroupButtonWidget*>(QLatin1String(group))->findChildren<QAbstractButton*>()) {
                if (candidate->isChecked())
                    checked << candidate;
            }
        }
        return checked;
    }
    NvSwitch* yearSwitch() const { return m_editor->findChild<NvSwitch*>(QStringLiteral("yearSwitch")); }
    NvSpinBox* yearSpinBox() const { return m_editor->findChild<NvSpinBox*>(QStringLiteral("yearSpinBox")); }
    QWidget* group(const char* name) const { return m_editor->findChild<TimeEventGroupButtonWidget*>(QLatin1String(name)); }

private slots:
    void init()
    {
        // The fixed date makes the year 2031 expected below hold on any day. The clock goes in
        // before the editor is built, so the constructor already runs under it.
        Clock::install(new ManualClock(QDateTime(QDate(2031, 5, 2), QTime(9, 0), Qt::UTC)));
        m_editor.reset(new TimeEventParamsWidget);
        m_editor->resize(1600, 420);
        // isVisible() is false for children of a window that is not shown, so the later checks on
        // hidden hours and minutes need the editor on screen.
        m_editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    }
    void cleanup()
    {
        // Reverse order of init(): the editor goes first and does not outlive the clock it ran
        // with.
        m_editor.reset();
        Clock::install(nullptr);
    }

    void newEventShowsAnEmptySchedule()
    {
        const QSharedPointer<ProjectEvent> event = timeEvent();
        m_editor->setProjectEvent(event);
        QVERIFY(button("modeGroup", QStringLiteral("TIME"))->isChecked());
        QVERIFY(checkedButtons().isEmpty());
        QVERIFY(!yearSwitch()->isChecked());
        QVERIFY(!yearSpinBox()->isEnabled());
        // With no year stored, the disabled box already offers the year of the installed clock.
        QCOMPARE(yearSpinBox()->value(), 2031);
        QVERIFY(m_editor->summary()->toPlainText().isEmpty());
        // The layout: Monday first among the days, January to June in the left column.
        QVERIFY(button("daysOfWeekGroup", QStringLiteral("MONDAY")));
        QVERIFY(button("monthsGroup", QStringLiteral("JUNE"))->x() < button("monthsGroup", QStringLiteral("JULY"))->x());
        QCOMPARE(button("monthsGroup", QStringLiteral("JANUARY"))->y(), button("monthsGroup", QStringLiteral("JULY"))->y());
    }

    // Lists a row does not touch are expected empty, so a click that leaks into another list is
    // caught too.
    void clicksWriteTheLists_data()
    {
        QTest::addColumn<QStringList>("clicks"); // "group:text"
        QTest::addColumn<QList<int>>("hours");
        QTest::addColumn<QList<int>>("minutes");
        QTest::addColumn<QList<int>>("daysOfWeek");
        QTest::addColumn<QList<int>>("daysOfMonth");
        QTest::addColumn<QList<int>>("months");
        // 0 is a real hour and minute: it must come out as {0}, distinct from the empty list of a
        // group with nothing picked.
        QTest::newRow("hour 0 and minute 0") << QStringList{"hoursGroup:0", "minutesGroup:0"} << QList<int>{0}
                                             << QList<int>{0} << QList<int>{} << QList<int>{} << QList<int>{};
        // Days count from Monday = 1 to Sunday = 7. Sunday is clicked first, yet {1, 7} is
        // expected: the list follows the values and not the click order.
        QTest::newRow("Monday and Sunday") << QStringList{"daysOfWeekGroup:SUNDAY", "daysOfWeekGroup:MONDAY"}
                                           << QList<int>{} << QList<int>{} << QList<int>{1, 7} << QList<int>{}
                                           << QList<int>{};
        QTest::newRow("January") << QStringList{"monthsGroup:JANUARY"} << QList<int>{} << QList<int>{} << QList<int>{}
                                 << QList<int>{} << QList<int>{1};
        // Clicks on 23, 5 and 12 give {5, 12, 23}; the second click on 5 takes it out again and
        // leaves {12, 23}.
        QTest::newRow("hours ascending, one unchecked again")
            << QStringList{"hoursGroup:23", "hoursGroup:5", "hoursGroup:12", "hoursGroup:5"} << QList<int>{12, 23}
            << QList<int>{} << QList<int>{} << QList<int>{} << QList<int>{};
        QTest::newRow("days 31 and 1") << QStringList{"daysOfMonthGroup:31", "daysOfMonthGroup:1"} << QList<int>{}
                                       << QList<int>{} << QList<int>{} << QList<int>{1, 31} << QList<int>{};
    }
    void clicksWriteTheLists()
    {
        QFETCH(QStringList, clicks);
        const QSharedPointer<ProjectEvent> event = timeEvent();
        m_editor->setProjectEvent(event);
        // Created after setProjectEvent(), so the count covers the clicks alone.
        QSignalSpy changed(event.data(), &ProjectEvent::timeEventChanged);
        for (const QString& entry : clicks) {
            const QStringList parts = entry.split(QLatin1Char(':'));
            click(qPrintable(parts.at(0)), parts.at(1));
        }
        QTEST(event->getTimeEventHours(), "hours");
        QTEST(event->getTimeEventMinutes(), "minutes");
        QTEST(event->getTimeEventDaysOfWeek(), "daysOfWeek");
        QTEST(event->getTimeEventDaysOfMonth(), "daysOfMonth");
        QTEST(event->getTimeEventMonths(), "months");
        // The year box holds 2031, but with its switch off no year may reach the event.
        QVERIFY(event->getTimeEventYears().isEmpty());
        // One announcement per click, whatever the six writes.
        QCOMPARE(changed.count(), clicks.size());
    }

    void updateSignalComesBeforeTheWrite()
    {
        const QSharedPointer<ProjectEvent> event = timeEvent();
        m_editor->setProjectEvent(event);
        // -1 is no hour a button stands for. If the signal never arrives the list stays {-1}, and
        // the comparison with the empty list fails instead of passing by accident.
        QList<int> seenWhenAnnounced{-1};
        connect(m_editor.get(), &TimeEventParamsWidget::hoursUpdated, this,
                [&] { seenWhenAnnounced = event->getTimeEventHours(); });
        click("hoursGroup", QStringLiteral("7"));
        QCOMPARE(seenWhenAnnounced, QList<int>{});
        QCOMPARE(event->getTimeEventHours(), QList<int>{7});
    }

    void yearSwitchWritesTheYear()
    {
        const QSharedPointer<ProjectEvent> event = timeEvent();
        m_editor->setProjectEvent(event);
        QSignalSpy years(m_editor.get(), &TimeEventParamsWidget::yearsUpdated);
        QTest::mouseClick(yearSwitch(), Qt::LeftButton);
        QCOMPARE(event->getTimeEventYears(), QList<int>{2031});
        QVERIFY(yearSpinBox()->isEnabled());
        yearSpinBox()->setValue(2040);
        QCOMPARE(event->getTimeEventYears(), QList<int>{2040});
        QTest::mouseClick(yearSwitch(), Qt::LeftButton);
        QVERIFY(event->getTimeEventYears().isEmpty());
        QVERIFY(!yearSpinBox()->isEnabled());
        // One signal each for switching on, for the change to 2040 and for switching off.
        QCOMPARE(years.count(), 3);
    }

    // Filling the widgets changes checked states and the year box, which must not be taken for
    // user input. The event gets a value in each list and a mode other than TIME, so a write-back
    // that drops or alters one of them would show.
    void readingWritesNothing()
    {
        const QSharedPointer<ProjectEvent> event = timeEvent();
        event->setTimeEventHours(QList<int>{3, 21});
        event->setTimeEventMinutes(QList<int>{59});
        event->setTimeEventDaysOfWeek(QList<int>{2});
        event->setTimeEventDaysOfMonth(QList<int>{15});
        event->setTimeEventMonths(QList<int>{12});
        event->setTimeEventYears(QList<int>{2035, 2036});
        event->setTimeEventMode(ProjectEvent::SunsetMode);
        const QList<QList<int>> before = event->getTimeEvent();

        QSignalSpy changed(event.data(), &ProjectEvent::timeEventChanged);
        QSignalSpy mode(event.data(), &ProjectEvent::timeEventModeChanged);
        QList<QSignalSpy*> updates;
        // The six signals share one signature, which gives the braced list a single type to loop
        // over. QSignalSpy can't be copied, so the spies are kept as pointers and deleted once
        // checked.
        for (auto signal : {&TimeEventParamsWidget::hoursUpdated, &TimeEventParamsWidget::minutesUpdated,
                            &TimeEventParamsWidget::daysOfWeekUpdated, &TimeEventParamsWidget::daysOfMonthUpdated,
                            &TimeEventParamsWidget::monthsUpdated, &TimeEventParamsWidget::yearsUpdated})
            updates << new QSignalSpy(m_editor.get(), signal);

        m_editor->setProjectEvent(event);

        QCOMPARE(event->getTimeEvent(), before);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(mode.count(), 0);
        for (QSignalSpy* spy : updates) {
            QCOMPARE(spy->count(), 0);
            delete spy;
        }
        QVERIFY(button("modeGroup", QStringLiteral("SUNSET"))->isChecked());
        QVERIFY(button("hoursGroup", QStringLiteral("21"))->isChecked());
        QVERIFY(button("minutesGroup", QStringLiteral("59"))->isChecked());
        QVERIFY(button("daysOfWeekGroup", QStringLiteral("TUESDAY"))->isChecked());
        QVERIFY(button("daysOfMonthGroup", QStringLiteral("15"))->isChecked());
        QVERIFY(button("monthsGroup", QStringLiteral("DECEMBER"))->isChecked());
        // Hours 3 and 21, minute 59, Tuesday, day 15 and December make 6; the checked mode button
        // is not counted.
        QCOMPARE(checkedButtons().size(), 6);
        // Several stored years: the first one is shown, and the next save keeps only it.
        QVERIFY(yearSwitch()->isChecked());
        QCOMPARE(yearSpinBox()->value(), 2035);
        QVERIFY(m_editor->summary()->toPlainText().contains(QStringLiteral("Year: 2035")));
        QVERIFY(!m_editor->summary()->toPlainText().contains(QStringLiteral("2036")));
        // A click on a day writes the other lists too, from what the widgets show. The year box
        // shows 2035, so {2035, 2036} shrinks to {2035}.
        click("daysOfMonthGroup", QStringLiteral("16"));
        QCOMPARE(event->getTimeEventYears(), QList<int>{2035});
        QCOMPARE(event->getTimeEventDaysOfMonth(), (QList<int>{15, 16}));
    }

    // Hiding the groups must not lose their content: hour 6 stays in the event through the sunrise
    // mode, and its button is still checked when TIME returns.
    void sunriseHidesHoursAndMinutes()
    {
        const QSharedPointer<ProjectEvent> event = timeEvent();
        event->setTimeEventHours(QList<int>{6});
        m_editor->setProjectEvent(event);
        QVERIFY(group("hoursGroup")->isVisible());
        click("modeGroup", QStringLiteral("SUNRISE"));
        QCOMPARE(event->timeEventMode(), ProjectEvent::SunriseMode);
        QVERIFY(!group("hoursGroup")->isVisible());
        QVERIFY(!group("minutesGroup")->isVisible());
        QVERIFY(m_editor->summary()->toPlainText().startsWith(QStringLiteral("Mode: Sunrise")));
        QCOMPARE(event->getTimeEventHours(), QList<int>{6});
        click("modeGroup", QStringLiteral("TIME"));
        QCOMPARE(event->timeEventMode(), ProjectEvent::TimeMode);
        QVERIFY(group("hoursGroup")->isVisible());
        QVERIFY(button("hoursGroup", QStringLiteral("6"))->isChecked());
        QCOMPARE(m_editor->summary()->toPlainText(), QStringLiteral("Hours: 6"));
    }

    // Given a null event, the editor must let go of the previous one. The test still holds that
    // event, so a late write to it would show.
    void withoutEventButtonsWriteNothing()
    {
        const QSharedPointer<ProjectEvent> event = timeEvent();
        m_editor->setProjectEvent(event);
        m_editor->setProjectEvent(QSharedPointer<ProjectEvent>());
        click("hoursGroup", QStringLiteral("1"));
        click("modeGroup", QStringLiteral("SUNSET"));
        QVERIFY(event->getTimeEventHours().isEmpty());
        QCOMPARE(event->timeEventMode(), ProjectEvent::TimeMode);
    }

    void summaries_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<QList<int>>>("lists"); // hours, minutes, days of week, days of month, months, years
        QTest::addColumn<QString>("editorSummary");
        QTest::addColumn<QString>("panelSummary");
        QTest::newRow("example") << int(ProjectEvent::TimeMode)
                                 << QList<QList<int>>{{6, 18}, {30}, {1, 5}, {}, {}, {}}
                                 << QStringLiteral("Hours: 6, 18\nMinutes: 30\nDays of week: Monday, Friday")
                                 << QStringLiteral("Hours: 6, 18\nMinutes: 30\nDays of week: Monday, Friday");
        QTest::newRow("panel example") << int(ProjectEvent::TimeMode)
                                       << QList<QList<int>>{{8, 20}, {}, {1, 5}, {}, {}, {}}
                                       << QStringLiteral("Hours: 8, 20\nDays of week: Monday, Friday")
                                       << QStringLiteral("Hours: 8, 20\nDays of week: Monday, Friday");
        // In the editor, sunset drops hour 8 and minute 0 and puts the mode first. The panel keeps
        // the times, shows no mode and labels the year in the plural. Month 13 has no name, so in
        // both texts the months line ends in "February, " with its trailing blank.
        QTest::newRow("sunset hides the times") << int(ProjectEvent::SunsetMode)
                                                << QList<QList<int>>{{8}, {0}, {}, {1, 31}, {2, 13}, {2040}}
                                                << QStringLiteral("Mode: Sunset\nDays of month: 1, 31\nMonths: February, \nYear: 2040")
                                                << QStringLiteral("Hours: 8\nMinutes: 0\nDays of month: 1, 31\nMonths: February, \nYears: 2040");
        QTest::newRow("nothing") << int(ProjectEvent::TimeMode) << QList<QList<int>>{{}, {}, {}, {}, {}, {}}
                                 << QString() << QString();
    }
    void summaries()
    {
        QFETCH(int, mode);
        QFETCH(QList<QList<int>>, lists);
        const QSharedPointer<ProjectEvent> event = timeEvent();
        event->setTimeEventMode(ProjectEvent::TimeEventMode(mode));
        // The indexes follow the order noted at the "lists" column. Swapped lists would still
        // compile, as all six have the same type.
        event->restoreTimeLists(lists.at(0), lists.at(1), lists.at(2), lists.at(3), lists.at(4), lists.at(5));
        m_editor->setProjectEvent(event);
        QTEST(m_editor->summary()->toPlainText(), "editorSummary");

        EventParamsWidget panel;
        panel.setProjectEvent(event);
        QTEST(panel.getTimeEventSummary(), "panelSummary");
    }

    // Hour 6 is stored on purpose: the summary must go by the kind of event and not by whether a
    // list is filled.
    void otherEventsHaveNoSummary()
    {
        QSharedPointer<ProjectEvent> event(new ProjectEvent);
        event->restoreTimeLists({6}, {}, {}, {}, {}, {});
        event->setInternal();
        m_editor->setProjectEvent(event);
        QVERIFY(m_editor->summary()->toPlainText().isEmpty());
    }

    void namesOutsideTheirRangeAreEmpty()
    {
        // These functions take positions from 0, while the event stores values from 1: Monday is
        // stored as 1 and has position 0, December is stored as 12 and has position 11.
        QCOMPARE(TimeEventParamsWidget::dayOfWeekName(0), QStringLiteral("Monday"));
        QCOMPARE(TimeEventParamsWidget::dayOfWeekName(6), QStringLiteral("Sunday"));
        QCOMPARE(TimeEventParamsWidget::monthName(11), QStringLiteral("December"));
        for (int outside : {-1, 7})
            QVERIFY(TimeEventParamsWidget::dayOfWeekName(outside).isEmpty());
        for (int outside : {-1, 12})
            QVERIFY(TimeEventParamsWidget::monthName(outside).isEmpty());
    }
};

NV_TEST_MAIN(TestTimeEventEditor)
#include "tst_timeeventeditor.moc"
