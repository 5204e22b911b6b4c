// Events in the configuration image: action and condition records, the event reference
// tables, time events, delays, sequences and the chain events of programs.

#include "images/projectstruct.h"

#include "images/projectstructbuild.h"
#include "model/eventaction.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsequence.h"
#include "model/projectsequencestep.h"
#include "model/projectstatus.h"
#include "model/touchpanel/tpconfig.h"

namespace {

// Controller code of an action type; 0 for a type the controller does not know.
quint8 projectStructActionCode(EventAction::ActionType type)
{
    switch (type) {
    case EventAction::SCENE_ON: return 1;
    case EventAction::SCENE_OFF: return 2;
    case EventAction::SCENE_SOLO: return 3;
    case EventAction::SCENE_TOGGLE: return 4;
    case EventAction::SCENE_PAUSE: return 5;
    case EventAction::SCENE_RESUME: return 6;
    case EventAction::SCENE_SET_V: return 7;
    case EventAction::SCENE_INC_V: return 8;
    case EventAction::SCENE_DEC_V: return 9;
    case EventAction::SCENE_MASTER_SAVE: return 71;
    case EventAction::MASK_ON: return 10;
    case EventAction::MASK_OFF: return 11;
    case EventAction::MASK_SOLO: return 12;
    case EventAction::MASK_TOGGLE: return 13;
    case EventAction::MASK_PAUSE: return 14;
    case EventAction::MASK_RESUME: return 15;
    case EventAction::MASK_SET_V: return 16;
    case EventAction::MASK_INC_V: return 17;
    case EventAction::MASK_DEC_V: return 18;
    case EventAction::MASK_MASTER_SAVE: return 72;
    case EventAction::PROGRAM_ON: return 19;
    case EventAction::PROGRAM_OFF: return 20;
    case EventAction::PROGRAM_TOGGLE: return 21;
    case EventAction::PROGRAM_PAUSE: return 22;
    case EventAction::PROGRAM_SOLO: return 23;
    case EventAction::PROGRAM_RESTART: return 24;
    case EventAction::PROGRAM_SET_MASTER: return 25;
    case EventAction::PROGRAM_DEC_MASTER: return 27;
    case EventAction::PROGRAM_INC_MASTER: return 26;
    case EventAction::PROGRAM_SET_ACCEL: return 28;
    case EventAction::PROGRAM_INC_ACCEL: return 29;
    case EventAction::PROGRAM_DEC_ACCEL: return 30;
    case EventAction::PROGRAM_NEXT_STEP: return 31;
    case EventAction::PROGRAM_PREV_STEP: return 32;
    case EventAction::PROGRAM_MASTER_SAVE: return 73;
    case EventAction::PROGRAM_SPEED_SAVE: return 74;
    case EventAction::SEQUENCE_START: return 33;
    case EventAction::SEQUENCE_STOP: return 35;
    case EventAction::SEQUENCE_OFF: return 34;
    case EventAction::SEQUENCE_NEXT: return 79;
    case EventAction::SEQUENCE_PREVOIUS: return 80;
    case EventAction::DELAY_ON: return 36;
    case EventAction::DELAY_OFF: return 37;
    case EventAction::DELAY_RESTART: return 38;
    case EventAction::MOVIE_PLAY: return 53;
    case EventAction::MOVIE_PAUSE: return 57;
    case EventAction::MOVIE_STOP: return 54;
    case EventAction::MOVIE_SOLO: return 55;
    case EventAction::MOVIE_TOGGLE: return 56;
    case EventAction::MOVIE_RESTART: return 58;
    case EventAction::MOVIE_SET_MASTER: return 59;
    case EventAction::MOVIE_DEC_MASTER: return 61;
    case EventAction::MOVIE_INC_MASTER: return 60;
    case EventAction::MOVIE_SET_ACCEL: return 62;
    case EventAction::MOVIE_INC_ACCEL: return 63;
    case EventAction::MOVIE_DEC_ACCEL: return 64;
    case EventAction::MOVIE_RECORD_START: return 65;
    case EventAction::MOVIE_RECORD_RESUME: return 66;
    case EventAction::MOVIE_RECORD_STOP: return 67;
    case EventAction::MOVIE_MASTER_SAVE: return 76;
    case EventAction::MOVIE_SPEED_SAVE: return 77;
    case EventAction::STATUS_ON: return 39;
    case EventAction::STATUS_OFF: return 40;
    case EventAction::STATUS_TOGGLE: return 41;
    case EventAction::STATUS_SOLO: return 78;
    case EventAction::DMX_TRANSMIT_ON: return 42;
    case EventAction::DMX_TRANSMIT_OFF: return 43;
    case EventAction::ANALOG_TRANSMIT_ON: return 51;
    case EventAction::ANALOG_TRANSMIT_OFF: return 52;
    case EventAction::MODBUS_TRANSMIT_ON: return 49;
    case EventAction::MODBUS_TRANSMIT_OFF: return 50;
    case EventAction::PID_TRANSMIT_ON: return 69;
    case EventAction::PID_TRANSMIT_OFF: return 70;
    case EventAction::PANEL_SIGNAL: return 44;
    case EventAction::ZONE_SET_MASTER: return 45;
    case EventAction::ZONE_INC_MASTER: return 46;
    case EventAction::ZONE_DEC_MASTER: return 47;
    case EventAction::ZONE_ALL_OFF: return 48;
    case EventAction::ZONE_MASTER_SAVE: return 75;
    case EventAction::KEYBOARD_DIODE_ON:
    case EventAction::KEYBOARD_DIODE_OFF:
    case EventAction::KEYBOARD_DIODE_BLINK_SHORT:
    case EventAction::KEYBOARD_DIODE_BLINK_LONG: return 68;
    case EventAction::PANEL_PAGE: return 81;
    default: return 0;
    }
}

bool projectStructHasParameter(EventAction::ActionType type)
{
    switch (type) {
    case EventAction::SCENE_SET_V:
    case EventAction::MASK_SET_V:
    case EventAction::PROGRAM_SET_MASTER:
    case EventAction::PROGRAM_SET_ACCEL:
    case EventAction::MOVIE_SET_MASTER:
    case EventAction::MOVIE_SET_ACCEL:
    case EventAction::ZONE_SET_MASTER:
        return true;
    default:
        return false;
    }
}

// Condition kind of a time window; -1 when the pair of restrictions has none.
int projectStructTimeCondition(EventAction::TimeRestr from, EventAction::TimeRestr to)
{
    using R = EventAction::TimeRestr;
    if (from == R::Sunrise && to == R::Sunset)
        return 0;
    if (from == R::Sunset && to == R::Sunrise)
        return 1;
    if (from == R::Sunrise && to == R::Time)
        return 2;
    if (from == R::Sunset && to == R::Time)
        return 3;
    if (from == R::Time && to == R::Sunrise)
        return 4;
    if (from == R::Time && to == R::Sunset)
        return 5;
    if (from == R::Time && to == R::Time)
        return 6;
    return -1;
}

quint8 projectStructTimeByte(const QTime& time, bool hour)
{
    if (!time.isValid())
        return 0xFF;
    return quint8(hour ? time.hour() : time.minute());
}

template <typename Bits>
Bits projectStructMask(const QList<int>& values, int width)
{
    Bits mask = 0;
    for (int v : values)
        mask |= Bits(1) << (v & (width - 1));
    return mask;
}

} // namespace

void ProjectStruct::writeActionConditions(Build& b, const EventAction& action, int recordOffset)
{
    const int first = b.conditionCounter + 1;
    int count = 0;
    const auto add = [&](quint8 kind, quint32 value) {
        if (b.conditionCounter + 1 >= ProjectStructLayout::kConditionRecords) {
            noteOverflow(TooManyConditions, ProjectStructLayout::kConditionRecords);
            return;
        }
        const int at = m_layout.conditions + ProjectStructLayout::kConditionRecordSize * ++b.conditionCounter;
        b.putU8(at, kind);
        b.putU32(at + 1, value);
        ++count;
    };
    const int kind = projectStructTimeCondition(action.getTimeFromRestr(), action.getTimeToRestr());
    if (kind >= 0) {
        quint32 packed = 0;
        if (kind >= 2) {
            packed = quint32(projectStructTimeByte(action.getTimeFrom(), true))
                     | quint32(projectStructTimeByte(action.getTimeFrom(), false)) << 8
                     | quint32(projectStructTimeByte(action.getTimeTo(), true)) << 16
                     | quint32(projectStructTimeByte(action.getTimeTo(), false)) << 24;
        }
        add(quint8(kind), packed);
    }
    for (const QSharedPointer<ProjectStatus>& status : m_project->getStatusList()) {
        if (!status)
            continue;
        const EventAction::StateCond condition = action.getStatus(status);
        if (condition == EventAction::Ignore
            || !b.fits(status->getNumber(), 0, 0xFFFFFFFFll, ProjectStructField{"status", status->getName(), -1, "number"}))
            continue;
        add(condition == EventAction::WhenSet ? 7 : 8, quint32(status->getNumber()));
    }
    b.putU16(recordOffset + 5, quint16(first));
    b.putU16(recordOffset + 7, quint16(count));
}

QPair<int, int> ProjectStruct::writeEventActions(Build& b, const QSharedPointer<ProjectEvent>& event)
{
    if (!event)
        return {-1, 0};
    const int first = b.actionCounter + 1;
    int count = 0;
    for (int i = 0; i < event->getEventActionsCount(); ++i) {
        const QSharedPointer<EventAction> action = event->getEventActionAt(i);
        if (!action)
            continue;
        if (b.actionCounter + 1 >= ProjectStructLayout::kActionRecords) {
            noteOverflow(TooManyActions, ProjectStructLayout::kActionRecords);
            break;
        }
        const int at = m_layout.actions + ProjectStructLayout::kActionRecordSize * ++b.actionCounter;
        ++count;
        const EventAction::ActionType type = action->getAction();
        const auto field = [&event](const char* name) { return ProjectStructField{"event", event->getName(), -1, name}; };
        bool hasTarget = true;
        quint32 target = 0xFFFFFFFFu;
        switch (action->getElementType()) {
        case EventAction::ProjectSceneElement:
            target = quint32(getSceneIndex(action->getProjectScene()));
            break;
        case EventAction::ProjectMaskElement:
            target = quint32(m_project->getProjectMaskIndex(action->getProjectMask()));
            break;
        case EventAction::ProjectProgramElement:
            target = quint32(getProgramIndex(action->getProjectProgram()));
            break;
        case EventAction::ProjectSequenceElement:
            target = quint32(m_project->getProjectSequenceIndex(action->getProjectSequence()));
            break;
        case EventAction::ProjectDelayElement:
            target = quint32(m_project->getProjectDelayIndex(action->getProjectDelay()));
            break;
        case EventAction::ProjectMovieElement:
            target = quint32(getMovieIndex(action->getProjectMovie()));
            break;
        case EventAction::ProjectStatusElement:
            hasTarget = !action->getProjectStatus().isNull();
            if (hasTarget)
                target = quint32(action->getProjectStatus()->getNumber());
            break;
        case EventAction::PanelSignalElement:
            // Panel and signal numbers share the field, 16 bits each.
            hasTarget = type == EventAction::PANEL_SIGNAL
                        && (action->isAllPanels() || b.fits(action->getPanelNumber(), 0, 0xFFFF, field("action's panel number")))
                        && b.fits(action->getPanelSignalNumber(), 0, 0xFFFF, field("action's panel signal number"));
            target = (action->isAllPanels() ? 0xFFFF0000u : quint32(action->getPanelNumber()) << 16)
                     | quint32(action->getPanelSignalNumber() & 0xFFFF);
            break;
        case EventAction::ProjectZoneElement:
            target = quint32(getZoneIndex(action->getProjectZone()));
            break;
        case EventAction::KeyboardDiodeElement: {
            int mode = -1;
            if (type == EventAction::KEYBOARD_DIODE_ON)
                mode = 1;
            else if (type == EventAction::KEYBOARD_DIODE_OFF)
                mode = 0;
            else if (type == EventAction::KEYBOARD_DIODE_BLINK_SHORT)
                mode = 2;
            else if (type == EventAction::KEYBOARD_DIODE_BLINK_LONG)
                mode = 3;
            // Only a diode the family has: the family's diodes fit the 16-bit field.
            if (mode >= 0
                && !b.ofFamily(action->getKeyboardDiodeNumber(),
                               EventAction::keyboardDiodeRange(m_project->getDriverType(), type),
                               field("action's diode number"), QStringLiteral("keyboard diode"), 1))
                hasTarget = false;
            target = mode < 0 ? 0 : (quint32(action->getKeyboardDiodeNumber()) | quint32(mode) << 16);
            break;
        }
        case EventAction::PanelElement: {
            hasTarget = type == EventAction::PANEL_PAGE;
            const QSharedPointer<TpConfig> config = action->getTpConfig();
            const int page = config ? config->indexOfPage(action->getPage()) : -1;
            target = quint32(m_project->getTpConfigIndex(config)) << 16 | quint32(page & 0xFFFF);
            break;
        }
        default:
            hasTarget = false;
            break;
        }
        if (hasTarget)
            b.putU32(at + 1, target);
        if (projectStructHasParameter(type) && action->parameterEnabled()
            && b.fits(action->parameter(), 0, 0xFF, field("action's parameter"))) {
            b.putU8(at + 3, quint8(action->parameter()));
            b.putU8(at + 4, 1);
        }
        b.putU8(at, projectStructActionCode(type));
        writeActionConditions(b, *action, at);
    }
    return {first, count};
}

void ProjectStruct::writeEvents(Build& b)
{
    const QString family = m_project->getDriverType();
    // The entry of an input event, for an input (and keyboard) the family has: worked out
    // wide, so any stored number gives an index, never a wrapped one.
    const auto placeInput = [&](int table, int entries, qint64 index, int half, QPair<int, int> ref) {
        if (index < 0 || index >= entries) {
            noteOverflow(InputEventOutOfRange, m_overflows.value(InputEventOutOfRange) + 1);
            return;
        }
        b.putEventRef(table + 16 * int(index) + half, ref);
    };
    const bool nv517 = m_layout.sharedInputTable;
    int internalCounter = -1;
    int timeCounter = -1;
    for (int i = 0; i < m_project->getProjectEventsCount(); ++i) {
        const QSharedPointer<ProjectEvent> event = m_project->getProjectEventAt(i);
        if (!event)
            continue;
        const QPair<int, int> ref = writeEventActions(b, event);
        const qint64 n = event->getInputNumber();
        const qint64 s = event->getSourceNumber();
        // Only an input (and keyboard) the family has gets an entry: the event never fires
        // on another input than the project names.
        const ProjectEvent::EventType type = event->getEventType();
        const auto field = [&event](const char* name) { return ProjectStructField{"event", event->getName(), -1, name}; };
        const bool sourceOk = b.ofFamily(s, ProjectEvent::sourceNumberRange(family, type), field("source number"),
                                         ProjectEvent::sourceKind(type));
        const bool inputOk = b.ofFamily(n, ProjectEvent::inputNumberRange(family, type), field("input number"),
                                        ProjectEvent::inputKind(type), 1);
        const bool ofFamily = sourceOk && inputOk;
        const ProjectEvent::InputState state = event->getInputState();
        // Digital tables know on and off; the level tables also a change of value.
        const int digitalHalf = state == ProjectEvent::On ? 0 : (state == ProjectEvent::Off ? 8 : -1);
        const int levelHalf = (state == ProjectEvent::On || state == ProjectEvent::ValueChange)
                                  ? 0
                                  : (state == ProjectEvent::Off ? 8 : -1);
        switch (ofFamily ? type : ProjectEvent::None) {
        case ProjectEvent::PowerOn:
            b.putEventRef(m_layout.powerOnEvent, ref);
            break;
        case ProjectEvent::Sunrise:
            b.putEventRef(m_layout.sunriseEvent, ref);
            break;
        case ProjectEvent::Sunset:
            b.putEventRef(m_layout.sunsetEvent, ref);
            break;
        case ProjectEvent::TimeEvent: {
            const int t = ++timeCounter;
            m_timeEventMap.insert(event, t);
            if (t >= ProjectStructLayout::kTimeEventRecords) {
                noteOverflow(TooManyTimeEvents, ProjectStructLayout::kTimeEventRecords);
                break;
            }
            b.putEventRef(m_layout.timeEvents + 8 * t, ref);
            const int at = m_layout.timeEventRecords + ProjectStructLayout::kTimeEventRecordSize * t;
            quint16 flags = 0x0040;
            if (event->timeEventMode() == ProjectEvent::SunriseMode)
                flags |= 0x0080;
            else if (event->timeEventMode() == ProjectEvent::SunsetMode)
                flags |= 0x0100;
            const QList<int> minutes = event->getTimeEventMinutes();
            const QList<int> hours = event->getTimeEventHours();
            const QList<int> weekdays = event->getTimeEventDaysOfWeek();
            const QList<int> days = event->getTimeEventDaysOfMonth();
            const QList<int> months = event->getTimeEventMonths();
            const QList<int> years = event->getTimeEventYears();
            // Each value is a bit of its field: one outside the field would set another's.
            const auto fitting = [&b, &event](const QList<int>& values, int min, int max, const char* name) {
                for (int value : values)
                    b.fits(value, min, max, ProjectStructField{"time event", event->getName(), -1, name});
            };
            fitting(minutes, 0, 59, "minute");
            fitting(hours, 0, 23, "hour");
            fitting(weekdays, 1, 7, "day of the week");
            fitting(days, 1, 31, "day of the month");
            fitting(months, 1, 12, "month");
            fitting(years.mid(0, 1), 0, 0xFFFF, "year");
            b.putU64(at, projectStructMask<quint64>(minutes, 64));
            b.putU32(at + 8, projectStructMask<quint32>(hours, 32));
            b.putU32(at + 12, projectStructMask<quint32>(days, 32));
            b.putU16(at + 16, quint16(projectStructMask<quint32>(months, 32) & 0xFFFF));
            b.putU16(at + 18, years.isEmpty() ? 0 : quint16(years.first()));
            b.putU8(at + 20, quint8(projectStructMask<quint32>(weekdays, 32) & 0xFF));
            flags |= minutes.isEmpty() ? 0 : 0x0001;
            flags |= hours.isEmpty() ? 0 : 0x0002;
            flags |= weekdays.isEmpty() ? 0 : 0x0004;
            flags |= days.isEmpty() ? 0 : 0x0008;
            flags |= months.isEmpty() ? 0 : 0x0010;
            flags |= years.isEmpty() ? 0 : 0x0020;
            b.putU16(at + 21, flags);
            break;
        }
        case ProjectEvent::Internal: {
            const int j = ++internalCounter;
            m_internalEventMap.insert(event, j);
            // Past the table the check reports too many internal events.
            if (j < ProjectStructLayout::kInternalEvents)
                b.putEventRef(m_layout.internalEvents + 8 * j, ref);
            break;
        }
        case ProjectEvent::DigitalInput:
            if (digitalHalf >= 0)
                placeInput(m_layout.digitalEvents, m_layout.digitalEventCount, n, digitalHalf, ref);
            break;
        case ProjectEvent::ExternalDigitalInput:
            if (digitalHalf >= 0)
                placeInput(m_layout.digitalEvents, m_layout.digitalEventCount, n + 16, digitalHalf, ref);
            break;
        case ProjectEvent::KeyboardKey:
            if (digitalHalf >= 0)
                placeInput(m_layout.digitalEvents, m_layout.digitalEventCount,
                           nv517 ? n + 16 : n + 16 * (s + 1), digitalHalf, ref);
            break;
        case ProjectEvent::AnalogInput:
            if (levelHalf >= 0)
                placeInput(m_layout.analogEvents, m_layout.analogEventCount, n, levelHalf, ref);
            break;
        case ProjectEvent::ExternalAnalogInput:
            if (levelHalf >= 0)
                placeInput(m_layout.analogEvents, m_layout.analogEventCount, nv517 ? n : n + 4, levelHalf,
                           ref);
            break;
        case ProjectEvent::KeyboardSlider:
            // Like keyboard keys: the sliders of keyboard s follow the built-in inputs.
            if (levelHalf >= 0)
                placeInput(m_layout.analogEvents, m_layout.analogEventCount, nv517 ? n : n + 4 * (s + 1),
                           levelHalf, ref);
            break;
        case ProjectEvent::DMXinput:
            if (levelHalf >= 0)
                placeInput(m_layout.dmxEvents, m_layout.dmxEventCount, n, levelHalf, ref);
            break;
        case ProjectEvent::ModbusInput:
            if (levelHalf >= 0)
                placeInput(m_layout.modbusEvents, m_layout.modbusEventCount, n, levelHalf, ref);
            break;
        case ProjectEvent::ControllerOutput:
            if (n < m_project->getPIDControllerCount() && n < ProjectStructLayout::kControllerEvents)
                b.putEventRef(m_layout.controllerEvents + 8 * int(n), ref);
            break;
        default:
            break;
        }
    }
    for (int t = timeCounter + 1; t < ProjectStructLayout::kTimeEventRecords; ++t)
        b.putU16(m_layout.timeEventRecords + ProjectStructLayout::kTimeEventRecordSize * t + 21, 0);
}

void ProjectStruct::writeProgramChainEvents(Build& b)
{
    // In record order, so that the same project always gives the same action indexes.
    const int count = std::min(m_programMap.size(), int(ProjectStructLayout::kProgramRecords));
    for (int k = 0; k < count; ++k) {
        const QSharedPointer<ProjectProgram> program = getProgramFromIndex(k);
        if (program && program->getChainEvent())
            b.putEventRef(m_layout.programChainEvents + 8 * k, writeEventActions(b, program->getChainEvent()));
    }
}

void ProjectStruct::writeDelays(Build& b)
{
    for (int d = 0; d < m_project->getProjectDelaysCount(); ++d) {
        const QSharedPointer<ProjectDelay> delay = m_project->getProjectDelayAt(d);
        if (!delay)
            continue;
        if (d >= ProjectStructLayout::kDelayRecords) {
            noteOverflow(TooManyDelays, ProjectStructLayout::kDelayRecords);
            break;
        }
        b.putU32(m_layout.delayTimes + 4 * d, quint32(delay->getDelayTime().msecsSinceStartOfDay()));
        b.putEventRef(m_layout.delayEvents + 8 * d, writeEventActions(b, delay));
    }
}

void ProjectStruct::writeSequences(Build& b)
{
    int k = -1;
    for (int q = 0; q < m_project->getProjectSequencesCount(); ++q) {
        const QSharedPointer<ProjectSequence> sequence = m_project->getProjectSequenceAt(q);
        if (!sequence)
            continue;
        if (q >= ProjectStructLayout::kSequenceRecords) {
            noteOverflow(TooManySequences, ProjectStructLayout::kSequenceRecords);
            break;
        }
        const int at = m_layout.sequences + 5 * q;
        b.putU8(at + 4, sequence->isLooped() ? 1 : 0);
        b.putU16(at, quint16(k + 1));
        int written = 0;
        QSharedPointer<ProjectSequenceStep> previous;
        for (int i = 0; i < sequence->getSequenceStepsCount(); ++i) {
            const QSharedPointer<ProjectSequenceStep> step = sequence->getSequenceStepAt(i);
            if (!step)
                continue;
            if (k + 1 >= ProjectStructLayout::kSequenceStepRecords) {
                noteOverflow(TooManySequenceSteps, ProjectStructLayout::kSequenceStepRecords);
                break;
            }
            const int record = m_layout.sequenceSteps + 8 * ++k;
            b.putU32(record, previous ? quint32(previous->getDelayTime().msecsSinceStartOfDay()) : 0);
            const QPair<int, int> ref = writeEventActions(b, step);
            b.putU16(record + 4, quint16(ref.first));
            b.putU16(record + 6, quint16(ref.second));
            previous = step;
            ++written;
        }
        b.putU16(at + 2, quint16(written));
    }
}
