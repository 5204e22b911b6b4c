// The conversion of the legacy events with their association records into events,
// actions, delays and sequences.

#include "legacy/nv862_reader.h"

#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsequence.h"
#include "model/projectsequencestep.h"

#include <QTime>

using namespace Nv862Image;

namespace {

// The latest moment a time of day holds; the legacy format reaches beyond it.
const QTime lastMoment(23, 59, 59, 999);
constexpr qint64 dayMs = 24LL * 60 * 60 * 1000;

// QTime cannot hold 24 hours or more, so such values are cut to the last moment with a warning.
// The largest delay, 0xFFFFF * 100 ms, is a little over 29 hours.
QTime timeOfDay(qint64 ms, const char* what)
{
    if (ms < dayMs)
        return QTime::fromMSecsSinceStartOfDay(int(ms));
    qCWarning(nv862ReaderLog) << what << ms << "ms is beyond a day; taken as 23:59:59.999";
    return lastMoment;
}

// One timer byte: binary-coded decimal, 0xFF for "any".
int bcd(quint8 byte)
{
    // 0x59 becomes 5 * 10 + 9 = 59. The test for 0xFF comes first, as its digits would otherwise
    // add up to 165.
    return byte == 0xFF ? -1 : (byte >> 4) * 10 + (byte & 0x0F);
}

// Even means on because the on/off ranges start at even numbers (0, 3072 and 4928), so the parity
// of the event number is that of the event within its item.
QString onOff(int number)
{
    return number % 2 == 0 ? QStringLiteral("On") : QStringLiteral("Off");
}

ProjectEvent::InputState inputState(int number)
{
    return number % 2 == 0 ? ProjectEvent::On : ProjectEvent::Off;
}

bool isSequenceEvent(int number)
{
    return number >= firstSequenceEvent && number <= lastSequenceEvent;
}

bool isDelayEvent(int number)
{
    return number >= firstDelayEvent && number < firstSequenceEvent;
}

// Ten-minute steps of the day.
QTime windowTime(int steps)
{
    // 45 steps are 07:30. 144 steps are exactly one day and come out as 23:59:59.999.
    return timeOfDay(qint64(steps) * 600000, "action window end");
}

// The number of ten-minute steps in a day; larger bytes in a record are not times but markers.
constexpr int windowEnd = 144;

} // namespace

EventAction::ActionType Nv862_Reader::convertActionType(unsigned char kind, unsigned char operation)
{
    using A = EventAction;
    // Kind, then operation. For programs, operations 0 and 5 both give PROGRAM_ON.
    static const QMap<int, QMap<int, EventAction::ActionType>> table = {
            {0,
             {{0, A::SCENE_ON},
              {2, A::SCENE_TOGGLE},
              {3, A::SCENE_PAUSE},
              {4, A::SCENE_OFF},
              {5, A::SCENE_RESUME},
              {6, A::SCENE_SOLO},
              {8, A::SCENE_INC_V},
              {9, A::SCENE_DEC_V},
              {10, A::SCENE_SET_V}}},
            {1,
             {{0, A::PROGRAM_ON},
              {1, A::PROGRAM_NEXT_STEP},
              {3, A::PROGRAM_PAUSE},
              {4, A::PROGRAM_OFF},
              {5, A::PROGRAM_ON},
              {6, A::PROGRAM_SOLO},
              {7, A::PROGRAM_RESTART}}},
            {3, {{0, A::STATUS_ON}, {2, A::STATUS_TOGGLE}, {4, A::STATUS_OFF}}},
            {5, {{0, A::DELAY_ON}, {4, A::DELAY_OFF}}},
            {6, {{0, A::SEQUENCE_START}, {4, A::SEQUENCE_OFF}}},
            {7,
             {{0, A::MASK_ON},
              {2, A::MASK_TOGGLE},
              {3, A::MASK_PAUSE},
              {4, A::MASK_OFF},
              {5, A::MASK_RESUME},
              {6, A::MASK_SOLO},
              {8, A::MASK_INC_V},
              {9, A::MASK_DEC_V},
              {10, A::MASK_SET_V}}},
            {8, {{0, A::DMX_TRANSMIT_ON}, {4, A::DMX_TRANSMIT_OFF}}},
    };
    // Kind 9 maps to one type whatever the operation, so it stays out of the table.
    if (kind == 9)
        return A::PANEL_SIGNAL;
    // An unknown kind yields an empty inner map, so unknown kinds and unknown operations both end
    // in NoAction.
    return table.value(kind).value(operation, A::NoAction);
}

// Builds the event from its number alone, plus the timer or delay table where needed. The branches
// test upper limits in ascending order, and each relies on the earlier ones having taken the lower
// numbers. Null for a number outside 0 to 4975.
QSharedPointer<ProjectEvent> Nv862_Reader::createEvent(int n)
{
    if (n < 0 || n > lastEventNumber)
        return {};
    // Handled ahead of the chain below, which has no branch for 4096 to 4735. A sequence event
    // gets neither time nor name here.
    if (isDelayEvent(n) || isSequenceEvent(n)) {
        auto delay = QSharedPointer<ProjectDelay>::create();
        if (isDelayEvent(n))
            fillDelay(*delay, n);
        return delay;
    }
    auto event = QSharedPointer<ProjectEvent>::create();
    if (n <= 1023) {
        // Event 7 is channel index 3, state Off; the name counts from 1 and reads
        // "Nv862_dmx_4_Off".
        event->setDMXinput(n / 2, inputState(n));
        event->setName(QStringLiteral("Nv862_dmx_%1_%2").arg(n / 2 + 1).arg(onOff(n)));
    } else if (n == 1024) {
        event->setPowerOn();
        event->setName(QStringLiteral("Nv862_PowerOn"));
    } else if (n <= 2047) {
        event->setInternal();
        event->setName(QStringLiteral("Nv862_int_%1").arg(n - 1023));
    } else if (n <= 3071) {
        // The first timer record naming the event; the last record when none does.
        int record = timerTable + 8 * (timerCount - 1);
        for (int r = 0; r < timerCount; ++r) {
            if (m_image->u16(timerTable + 8 * r) == n) {
                record = timerTable + 8 * r;
                break;
            }
        }
        // Bytes 0 and 1 of the record are the event number, so the six time fields start at byte
        // 2. A field of 0xFF arrives as -1.
        const auto field = [&](int i) { return bcd(m_image->u8(record + 2 + i)); };
        // The record holds year, month, day of month, day of week, hour, minute.
        event->setTimeEvent(field(4), field(5), field(3), field(2), field(1), field(0));
        // The first two timer events also stand for sunrise and sunset, in addition to the fields
        // set above.
        if (n == 2048)
            event->setSunrise();
        else if (n == 2049)
            event->setSunset();
        event->setName(QStringLiteral("Nv862_tim_%1").arg(n - 2047));
    } else if (n <= 4095) {
        event->setInternal();
        event->setName(QStringLiteral("Nv862_dmx_out_%1_%2").arg((n - 3072) / 2 + 1).arg(onOff(n)));
    } else if (n <= 4927) {
        static const char* const keyStates[] = {"pressed", "repeated", "released"};
        event->setInternal();
        // Event 4741 is 5 past the start of the range: 5 / 3 = 1 and 5 % 3 = 2, hence
        // "Nv862_rc_1_released".
        event->setName(QStringLiteral("Nv862_rc_%1_%2").arg((n - 4736) / 3).arg(QLatin1String(keyStates[(n - 4736) % 3])));
    } else {
        const int input = (n - 4928) / 2;
        // Of the 24 inputs, indexes 0 to 15 become digital inputs; 16 to 23 have a name but are
        // internal events.
        if (input <= 15)
            event->setDigitalInput(input, inputState(n), ProjectEvent::Driver, 0);
        else
            event->setInternal();
        event->setName(QStringLiteral("Nv862_input_%1_%2").arg(input + 1).arg(onOff(n)));
    }
    return event;
}

// Expects a delay event number, 4096 to 4607; others would read outside the delay table. Also
// fills sequence steps.
void Nv862_Reader::fillDelay(ProjectDelay& delay, int n) const
{
    const int index = n - firstDelayEvent;
    const quint32 entry = m_image->u32(delayTable + 4 * index);
    // The low 20 bits count tenths of a second, so 150 means 15 s. The upper bits are masked off,
    // as they are not part of the time.
    delay.setDelayTime(timeOfDay(qint64(entry & 0xFFFFF) * 100, "delay time"));
    delay.setName(QStringLiteral("Nv862_delay_%1").arg(index + 1));
}

// Turns one association record into an action on an already converted object. Null when the target
// does not exist or the kind has no case here, so callers must test the result. The target
// containers have to be filled first.
QSharedPointer<EventAction> Nv862_Reader::createAction(const EvAssocsType* record)
{
    const EventAction::ActionType type = convertActionType(record->kind(), record->operation());
    const int p = record->parameter();
    auto action = QSharedPointer<EventAction>::create();
    switch (record->kind()) {
    // Scenes and masks are lists addressed by position; programs, delays and sequences are maps
    // that can have gaps, hence contains().
    case 0:
        if (p >= m_scenes.size())
            return {};
        action->setAction(m_scenes.at(p), type);
        break;
    case 1:
        if (!m_programs.contains(p))
            return {};
        action->setAction(m_programs.value(p), type);
        break;
    case 5:
        // m_delays lacks the delays that are sequence steps, so a record aimed at one of those
        // gives no action.
        if (!m_delays.contains(p))
            return {};
        action->setAction(m_delays.value(p), type);
        break;
    case 6:
        // Sequences are keyed by event number while the parameter counts from 0: parameter 2 looks
        // up 4610.
        if (!m_sequences.contains(p + firstSequenceEvent))
            return {};
        action->setAction(m_sequences.value(p + firstSequenceEvent), type);
        break;
    case 7:
        if (p >= m_masks.size())
            return {};
        action->setAction(m_masks.at(p), type);
        break;
    default:
        return {};
    }

    const int a = record->windowStart();
    const int b = record->windowEnd();
    // Start 48 and end 108 give 08:00 to 18:00. An end above 144 leaves the action's end as it was
    // created.
    if (a <= windowEnd) {
        action->setTimeFrom(EventAction::Time, windowTime(a));
        if (b <= windowEnd)
            action->setTimeTo(EventAction::Time, windowTime(b));
    } else if (a == 0xFE && b == 0xFF) {
        // With 0xFE as start, the end byte selects the half of the day: 0xFF for sunrise to
        // sunset, 0xFE for sunset to sunrise. Other combinations set no window.
        action->setTimeFrom(EventAction::Sunrise, QTime(0, 0));
        action->setTimeTo(EventAction::Sunset, QTime(0, 0));
    } else if (a == 0xFE && b == 0xFE) {
        action->setTimeFrom(EventAction::Sunset, QTime(0, 0));
        action->setTimeTo(EventAction::Sunrise, QTime(0, 0));
    } else {
        action->setTimeFrom(EventAction::None, QTime(0, 0));
        action->setTimeTo(EventAction::None, QTime(0, 0));
    }
    return action;
}

// Makes one sequence per entry, keyed by the number of its sequence event, and notes in
// m_stepDelaysByEvent which step came from which legacy event. Actions are left to readEvents,
// because they may refer to sequences that do not exist yet.
QMap<int, QSharedPointer<ProjectSequence>> Nv862_Reader::createSequenceMap(const QMap<int, Nv862_Sequence*>& sequences)
{
    QMap<int, QSharedPointer<ProjectSequence>> made;
    for (auto it = sequences.cbegin(); it != sequences.cend(); ++it) {
        const int s = it.key();
        auto sequence = QSharedPointer<ProjectSequence>::create();
        sequence->setName(QStringLiteral("Nv862_seq_%1").arg(s - firstSequenceEvent + 1));
        QList<QSharedPointer<ProjectSequenceStep>> steps;
        for (Nv862_Event* event : *it.value()) {
            const int n = event->getIndex();
            if (!isDelayEvent(n) && !isSequenceEvent(n))
                continue;
            auto step = QSharedPointer<ProjectSequenceStep>::create();
            // A step from a sequence event has no entry in the delay table; it takes its time from
            // the following step below.
            if (isDelayEvent(n))
                fillDelay(*step, n);
            m_stepDelaysByEvent.insert(event, step);
            sequence->addSequenceStep(step);
            // Collected because times move forward one place once all steps exist: (none, 5 s, 10
            // s) becomes (5 s, 10 s, 10 s). The loop must run upwards, so that each time is read
            // before it is overwritten.
            steps.append(step);
        }
        // Each step waits as long as the delay it starts; the last keeps its own time.
        for (int i = 0; i + 1 < steps.size(); ++i)
            steps.at(i)->setDelayTime(steps.at(i + 1)->getDelayTime());
        // Replaces a name that fillDelay may have given. A sequence without steps is still kept in
        // the map.
        if (!steps.isEmpty())
            steps.first()->setName(tr("Start"));
        made.insert(s, sequence);
    }
    return made;
}

// Works in passes: group the records by event, create events and delays, build the sequences, then
// attach actions to steps and events. Actions come last because createAction can find just what is
// already in the containers.
void Nv862_Reader::readEvents()
{
    // The list needs the image before stepList() and sequences() are asked for.
    m_eventList.setExtFlash(m_image.get());

    // Event number -> its association records, in table order.
    QMap<int, QList<int>> recordsOf;
    // The records are read in place. The type consists of bytes alone, so it has no alignment
    // needs, and its size matches the table's stride.
    const auto* records = reinterpret_cast<const EvAssocsType*>(m_image->bytes + assocTable);
    for (int i = 0; i < assocCount; ++i) {
        const int n = records[i].eventNumber();
        // Records with a number above 4975 name no event and are dropped.
        if (n <= lastEventNumber)
            recordsOf[n].append(i);
    }

    const QList<int>& stepList = m_eventList.stepList();
    for (auto it = recordsOf.cbegin(); it != recordsOf.cend(); ++it) {
        const int n = it.key();
        // Sequence events become the first steps of their sequences only.
        if (isSequenceEvent(n))
            continue;
        const QSharedPointer<ProjectEvent> event = createEvent(n);
        if (!event)
            continue;
        // A delay is created when its event has at least one record. Membership in the step list,
        // which holds indexes from 0 and not event numbers, decides which map receives it.
        if (isDelayEvent(n)) {
            const int index = n - firstDelayEvent;
            (stepList.contains(index) ? m_stepDelays : m_delays).insert(index, event.staticCast<ProjectDelay>());
        } else if (event->getEventType() != ProjectEvent::TimerDelay) {
            m_events.insert(n, event);
        }
    }

    // Has to precede the next loop, which uses both m_sequences and the step map filled by this
    // call.
    m_sequences = createSequenceMap(m_eventList.sequences());

    for (auto it = m_stepDelaysByEvent.cbegin(); it != m_stepDelaysByEvent.cend(); ++it) {
        for (const EvAssocsType* record : *it.key()) {
            if (const QSharedPointer<EventAction> action = createAction(record))
                it.value()->addEventAction(action);
        }
    }

    // A separate pass, since a target may have a higher number than its source: event 0 can act on
    // delay event 4100, which the first loop creates much later. Actions are added in table order.
    for (auto it = recordsOf.cbegin(); it != recordsOf.cend(); ++it) {
        const QSharedPointer<ProjectEvent> event = m_events.value(it.key());
        if (!event)
            continue;
        for (int i : it.value()) {
            const int kind = records[i].kind();
            if (kind != 0 && kind != 1 && kind != 5 && kind != 7)
                continue;
            if (const QSharedPointer<EventAction> action = createAction(records + i))
                event->addEventAction(action);
        }
    }
}
