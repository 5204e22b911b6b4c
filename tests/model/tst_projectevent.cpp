/*
 * Checks how an event stores its trigger, its time fields, its link to a value zone and its list
 * of actions, and what it signals when these change. Qt Test calls the private slots one by one,
 * and each builds its own events, so no state passes between them and their order does not matter.
 * Signal spies are attached after the setup calls whose signals must not be counted. Where an
 * event and a zone hold each other by shared pointer, the test takes the link apart again before
 * it ends.
 */
#include "model/hardware/analoginputzoneconfig.h"
#include "model/projectevent.h"
#include "model/projectscene.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QtTest>

using IntList = QList<int>;

namespace {

// Both ends are included, so range(0, 23) gives 24 values. If from is greater than to, the list is
// empty.
QList<int> range(int from, int to)
{
    QList<int> values;
    for (int v = from; v <= to; ++v)
        values << v;
    return values;
}

} // namespace

class TestProjectEvent : public QObject
{
    Q_OBJECT

private slots:
    void newEvent()
    {
        ProjectEvent event;
        QCOMPARE(event.type(), ProjectConfigElement::Event);
        QCOMPARE(event.getEventType(), ProjectEvent::None);
        QCOMPARE(event.timeEventMode(), ProjectEvent::TimeMode);
        QCOMPARE(event.getName(), QString("unnamed"));
        // Input fields have defined values before any setter ran.
        QCOMPARE(event.getSourceType(), ProjectEvent::Driver);
        QCOMPARE(event.getSourceNumber(), 0);
        QCOMPARE(event.getInputNumber(), 0);
        QCOMPARE(event.getInputState(), ProjectEvent::On);
        QVERIFY(!event.getMultizone());
        QCOMPARE(event.getEventActionsCount(), 0);
        // Six lists, one for each time field, with hours first and minutes second. An empty list
        // means that no value is set for that field.
        QCOMPARE(event.getTimeEvent(), (QList<IntList>{{}, {}, {}, {}, {}, {}}));
        QVERIFY(!event.getProjectZone());
    }

    // Bit v of a mask stands for the value v, within the field's range only.
    void timeMasks_data()
    {
        // The column names and types must match the QFETCH calls in timeMasks, which runs once for
        // each row.
        QTest::addColumn<QString>("field");
        QTest::addColumn<qulonglong>("mask");
        QTest::addColumn<IntList>("expected");
        QTest::newRow("hours all") << "hours" << qulonglong(0xFFFFFF) << range(0, 23);
        // 0x800001 has bits 23 and 0 set, the two ends of the hour range.
        QTest::newRow("hours 0 and 23") << "hours" << qulonglong(0x800001) << IntList{0, 23};
        QTest::newRow("hours bit 24 ignored") << "hours" << qulonglong(0x1000000) << IntList{};
        QTest::newRow("minutes all") << "minutes" << qulonglong(0x0FFFFFFFFFFFFFFF) << range(0, 59);
        // The ull suffix is needed: shifting a plain int by 59 is undefined. It also gives the
        // expression the type of the mask column.
        QTest::newRow("minutes 0 30 59") << "minutes" << ((1ull << 59) | (1ull << 30) | 1ull) << IntList{0, 30, 59};
        QTest::newRow("minutes bit 60 ignored") << "minutes" << (1ull << 60) << IntList{};
        // 0x82 is bits 7 and 1. Days and months count from 1, so bit 0 stands for nothing in those
        // fields, while hours and minutes use it.
        QTest::newRow("days of week 1 and 7") << "daysOfWeek" << qulonglong(0x82) << IntList{1, 7};
        QTest::newRow("days of week bit 0 ignored") << "daysOfWeek" << qulonglong(0x01) << IntList{};
        QTest::newRow("days of week all") << "daysOfWeek" << qulonglong(0xFE) << range(1, 7);
        QTest::newRow("days of month all") << "daysOfMonth" << qulonglong(0xFFFFFFFE) << range(1, 31);
        // 0x80008002 is bits 31, 15 and 1, so the top bit of a 32-bit mask has to survive.
        QTest::newRow("days of month 1 15 31") << "daysOfMonth" << qulonglong(0x80008002) << IntList{1, 15, 31};
        QTest::newRow("days of month bit 0 ignored") << "daysOfMonth" << qulonglong(0x1) << IntList{};
        QTest::newRow("months all") << "months" << qulonglong(0x1FFE) << range(1, 12);
        QTest::newRow("months 2 and 12") << "months" << qulonglong(0x1004) << IntList{2, 12};
        // 0xE001 is bits 15, 14, 13 and 0, which are all the bits of a 16-bit mask that lie
        // outside 1 to 12.
        QTest::newRow("months bits 0 13 14 15 ignored") << "months" << qulonglong(0xE001) << IntList{};
    }

    void timeMasks()
    {
        QFETCH(QString, field);
        QFETCH(qulonglong, mask);
        QFETCH(IntList, expected);
        ProjectEvent event;
        QSignalSpy typeSpy(&event, &ProjectEvent::eventTypeChanged);
        QSignalSpy timeSpy(&event, &ProjectEvent::timeEventChanged);
        IntList got;
        if (field == "hours") {
            // The cast picks the mask setter, as a setter of the same name takes a list. The hour
            // masks in the table fit in 32 bits, so nothing is cut off.
            event.setTimeEventHours(uint(mask));
            got = event.getTimeEventHours();
        } else if (field == "minutes") {
            event.setTimeEventMinutes(mask);
            got = event.getTimeEventMinutes();
        } else if (field == "daysOfWeek") {
            event.setTimeEventDaysOfWeek(uchar(mask));
            got = event.getTimeEventDaysOfWeek();
        } else if (field == "daysOfMonth") {
            event.setTimeEventDaysOfMonth(uint(mask));
            got = event.getTimeEventDaysOfMonth();
        } else if (field == "months") {
            event.setTimeEventMonths(ushort(mask));
            got = event.getTimeEventMonths();
        }
        QCOMPARE(got, expected);
        // Holds for the rows with an empty result too: a mask without a usable bit still turns the
        // event into a time event. It also catches a misspelt field name, which would leave got
        // empty and the type at None.
        QCOMPARE(event.getEventType(), ProjectEvent::TimeEvent);
        QCOMPARE(typeSpy.count(), 1);
        QCOMPARE(timeSpy.count(), 1);
    }

    void timeEvent()
    {
        ProjectEvent event;
        // Unlike the other fields, the year is passed as a plain number and not as a bit mask:
        // 2025 comes back as the single entry 2025.
        event.setTimeEventYears(ushort(2025));
        QCOMPARE(event.getTimeEventYears(), IntList{2025});
        // Called before the spies exist, so its own signals do not count. It provides a mode other
        // than the default, which setTimeEvent must then leave alone.
        event.setSunrise();
        QSignalSpy timeSpy(&event, &ProjectEvent::timeEventChanged);
        QSignalSpy modeSpy(&event, &ProjectEvent::timeEventModeChanged);
        // A value of -1 empties its field, so only hour 8 and minute 30 remain and the year set
        // above is gone.
        event.setTimeEvent(8, 30, -1, -1, -1, -1);
        QCOMPARE(event.getEventType(), ProjectEvent::TimeEvent);
        QCOMPARE(event.getTimeEvent(), (QList<IntList>{{8}, {30}, {}, {}, {}, {}}));
        QCOMPARE(timeSpy.count(), 1);
        // The mode stays.
        QCOMPARE(event.timeEventMode(), ProjectEvent::SunriseMode);
        QCOMPARE(modeSpy.count(), 0);
        // A list setter always announces, also an equal list.
        event.setTimeEventHours(IntList{8});
        QCOMPARE(timeSpy.count(), 2);
        // setProperty returns true only for a declared property that accepts the value, so this
        // covers the property's write access as well as the change from sunrise to time mode.
        QVERIFY(event.setProperty("timeEventMode", QVariant::fromValue(ProjectEvent::TimeMode)));
        QCOMPARE(modeSpy.count(), 1);
    }

    void sunsetSignalsOnce()
    {
        ProjectEvent event;
        // Both signals write into one list, because two separate spies would show the counts but
        // not which signal came first.
        QList<QByteArray> order;
        connect(&event, &ProjectEvent::eventTypeChanged, this, [&order] { order << "type"; });
        connect(&event, &ProjectEvent::timeEventModeChanged, this, [&order] { order << "mode"; });
        event.setSunset();
        QCOMPARE(order, (QList<QByteArray>{"type", "mode"}));
        QCOMPARE(event.getEventType(), ProjectEvent::TimeEvent);
        QCOMPARE(event.timeEventMode(), ProjectEvent::SunsetMode);
        // Type and mode are already set, so the second call must stay silent and the list keeps
        // its two entries.
        event.setSunset();
        QCOMPARE(order.size(), 2);
    }

    void inputs()
    {
        ProjectEvent event;
        event.setAnalogInput(3, ProjectEvent::RangeIn, ProjectEvent::AnalogModule, 2);
        QCOMPARE(event.getEventType(), ProjectEvent::AnalogInput);
        QCOMPARE(event.getInputNumber(), 3);
        QCOMPARE(event.getInputState(), ProjectEvent::RangeIn);
        QCOMPARE(event.getSourceType(), ProjectEvent::AnalogModule);
        QCOMPARE(event.getSourceNumber(), 2);
        // Without source arguments the source goes back to Driver 0. The AnalogModule 2 from the
        // call before must not linger.
        event.setDigitalInput(5, ProjectEvent::Off);
        QCOMPARE(event.getEventType(), ProjectEvent::DigitalInput);
        QCOMPARE(event.getSourceType(), ProjectEvent::Driver);
        QCOMPARE(event.getSourceNumber(), 0);
        event.setRemoteControl(9, ProjectEvent::Continue);
        QCOMPARE(event.getEventType(), ProjectEvent::RemoteKey);
        QCOMPARE(event.getInputNumber(), 9);
        event.setController(1);
        QCOMPARE(event.getEventType(), ProjectEvent::ControllerOutput);
        QCOMPARE(event.getInputNumber(), 1);
        event.setInternal();
        QVERIFY(event.isInternal());
        // The shorter argument lists are reachable by name.
        QVERIFY(QMetaObject::invokeMethod(&event, "setExternalDigitalInput", Q_ARG(int, 4),
                                          Q_ARG(ProjectEvent::InputState, ProjectEvent::On)));
        QCOMPARE(event.getEventType(), ProjectEvent::ExternalDigitalInput);
        QCOMPARE(event.getInputNumber(), 4);
    }

    void multizoneLink()
    {
        auto event = QSharedPointer<ProjectEvent>::create();
        auto zone = QSharedPointer<AnalogInputZoneConfig>::create();
        // The link runs both ways: the event holds the zone and the zone holds the event. The
        // event therefore has to be handed its own shared pointer.
        event->setMultizoneOut(zone, event);
        QCOMPARE(event->getEventType(), ProjectEvent::Multizone);
        QCOMPARE(event->getInputState(), ProjectEvent::MultizoneOut);
        QCOMPARE(event->getMultizone(), zone);
        QCOMPARE(zone->getOutEvent(), event);

        // Any new trigger breaks the link, also the same type.
        QSignalSpy typeSpy(event.data(), &ProjectEvent::eventTypeChanged);
        // The type is already Multizone, so no type signal is due, yet both ends of the link are
        // cleared.
        event->setEventType(ProjectEvent::Multizone);
        QCOMPARE(typeSpy.count(), 0);
        QVERIFY(!zone->getOutEvent());
        QVERIFY(!event->getMultizone());

        auto other = QSharedPointer<ProjectEvent>::create();
        // When the pointer passed belongs to another event, this event still gets the zone, but
        // the zone's in event stays empty. The call with its own pointer below fills it.
        event->setMultizoneIn(zone, other);
        QCOMPARE(event->getMultizone(), zone);
        QVERIFY(!zone->getInEvent());
        event->setMultizoneIn(zone, event);
        QCOMPARE(zone->getInEvent(), event);
        // Clears the in side as setEventType did the out side, and so ends the mutual hold that
        // would keep both objects alive.
        event->setPowerOn();
        QVERIFY(!zone->getInEvent());
    }

    void actionList()
    {
        ProjectEvent event;
        QSignalSpy added(&event, &ProjectEvent::eventActionAdded);
        QSignalSpy removed(&event, &ProjectEvent::eventActionRemoved);
        auto a = QSharedPointer<EventAction>::create();
        auto b = QSharedPointer<EventAction>::create();
        auto c = QSharedPointer<EventAction>::create();
        event.addEventAction(a);
        event.addEventAction(b);
        // The signal's first argument is the index of the action: a went in at 0, b at 1.
        QCOMPARE(added.last().at(0).toInt(), 1);
        // With two actions in the list, 5 and -1 are both out of range. They are ignored without a
        // signal.
        event.removeEventActionAt(5);
        event.removeEventActionAt(-1);
        QCOMPARE(removed.count(), 0);
        // Inserting at 1 moves b back, so the order is now a, c, b. Index 3 is then one past the
        // end and gives a null pointer.
        event.insertEventAction(1, c);
        QCOMPARE(added.last().at(0).toInt(), 1);
        QCOMPARE(event.getEventActionIndex(c), 1);
        QVERIFY(!event.getEventActionAt(3));
        event.removeEventAction(QSharedPointer<EventAction>::create());
        QCOMPARE(removed.count(), 0);
        event.removeEventAction(c);
        QCOMPARE(removed.last().at(0).toInt(), 1);
        QCOMPARE(event.getEventActionIndex(c), -1);

        event.addEventAction(c);
        // Forgets the earlier removals, so that entry 0 below is the first one made by
        // clearActions.
        removed.clear();
        // The list is emptied from the back: with three actions the signals carry 2, 1 and 0. A
        // listener that removes its own rows by these indexes thus stays in step.
        event.clearActions();
        QCOMPARE(removed.count(), 3);
        QCOMPARE(removed.at(0).at(0).toInt(), 2);
        QCOMPARE(removed.at(1).at(0).toInt(), 1);
        QCOMPARE(removed.at(2).at(0).toInt(), 0);
        QCOMPARE(event.getEventActionsCount(), 0);
    }

    void deepCopy()
    {
        auto scene = QSharedPointer<ProjectScene>::create();
        auto source = QSharedPointer<ProjectEvent>::create();
        source->setName("Door");
        source->setDigitalInput(2, ProjectEvent::Off, ProjectEvent::DigitalModule, 1);
        source->setTimeEventHours(IntList{7, 8});
        // Set again because setting time fields makes the event a time event. The hours stay
        // stored beside the digital trigger, and the copy must carry both.
        source->setDigitalInput(2, ProjectEvent::Off, ProjectEvent::DigitalModule, 1);
        auto action = QSharedPointer<EventAction>::create();
        action->setAction(scene, EventAction::SCENE_SOLO);
        action->setParameter(12);
        source->addEventAction(action);

        const QSharedPointer<ProjectEvent> copy = source->copy(source);
        QCOMPARE(copy->getName(), QString("Door"));
        QCOMPARE(copy->getEventType(), ProjectEvent::DigitalInput);
        QCOMPARE(copy->getInputState(), ProjectEvent::Off);
        QCOMPARE(copy->getSourceType(), ProjectEvent::DigitalModule);
        QCOMPARE(copy->getSourceNumber(), 1);
        QCOMPARE(copy->getTimeEventHours(), (IntList{7, 8}));
        QCOMPARE(copy->getEventActionsCount(), 1);
        // The action itself is duplicated, but the scene it refers to is shared between the two,
        // as the scene comparison below shows.
        QVERIFY(copy->getEventActionAt(0) != action);
        QCOMPARE(copy->getEventActionAt(0)->getAction(), EventAction::SCENE_SOLO);
        QCOMPARE(copy->getEventActionAt(0)->getProjectScene(), scene);
        QCOMPARE(copy->getEventActionAt(0)->parameter(), 12);
        // Adding to the copy must not reach the source, whose list keeps its one action.
        copy->addEventAction(QSharedPointer<EventAction>::create());
        QCOMPARE(source->getEventActionsCount(), 1);

        // A copy gets its own value zone, which still names the source's events.
        auto zone = QSharedPointer<AnalogInputZoneConfig>::create();
        source->setMultizoneIn(zone, source);
        const QSharedPointer<ProjectEvent> linked = ProjectEvent::copy(source);
        QVERIFY(linked->getMultizone());
        QVERIFY(linked->getMultizone() != zone);
        QCOMPARE(linked->getMultizone()->getInEvent(), source);
        // Copying a null pointer gives a null pointer back.
        QVERIFY(!ProjectEvent::copy(QSharedPointer<ProjectEvent>()));
        // Break the mutual link so both are released.
        source->setPowerOn();
        // The copied zone is an object of its own that still holds the source, so resetting the
        // source does not empty it.
        linked->getMultizone()->setInEvent(QSharedPointer<ProjectEvent>());
    }
};

NV_TEST_MAIN(TestProjectEvent)
#include "tst_projectevent.moc"
