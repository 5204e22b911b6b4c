/*
 * Describes one action of an event: what to do, on which target, and under which time and status
 * conditions. The table in eventActionKindLists ties action types to target kinds; it fills
 * m_actionTypeMap at static initialization, and elementFromAction inverts that map on its first
 * call. The typed setters use this lookup to refuse a type of the wrong kind before they replace
 * the target and emit changed. One base pointer holds the target, and the typed getters cast it
 * back. complementaryAction combines these getters and setters to build the action that ends what
 * another one started.
 */
#include "model/eventaction.h"

#include "core/controllerfamily.h"

#include "model/hardware/projectzone.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsequence.h"
#include "model/projectstatus.h"
#include "model/touchpanel/tpconfig.h"

#include <algorithm>

namespace {

struct EventActionKindList
{
    EventAction::ActionElement kind;
    QList<EventAction::ActionType> types;
};

// Every type but NoAction once, each kind's list in the order the editors offer it;
// the first entry is the kind's default.
QList<EventActionKindList> eventActionKindLists()
{
    using A = EventAction;
    // Both ends are included, and the codes between them must be consecutive and belong to the
    // same kind. A type added to the enum inside such a run joins the list by itself, while a gap
    // would put a value without a name into it.
    auto range = [](int from, int to) {
        QList<A::ActionType> types;
        for (int code = from; code <= to; ++code)
            types.append(A::ActionType(code));
        return types;
    };
    // A type may stand under one kind only, because the inverse lookup in elementFromAction keeps
    // a single kind per type. Types outside a kind's run of codes are appended with <<, so they
    // come last in its list.
    return {
        {A::ProjectSceneElement, range(A::SCENE_ON, A::SCENE_DEC_V) << A::SCENE_MASTER_SAVE},
        {A::ProjectMaskElement, range(A::MASK_ON, A::MASK_DEC_V) << A::MASK_MASTER_SAVE},
        {A::ProjectProgramElement, range(A::PROGRAM_ON, A::PROGRAM_PREV_STEP) << A::PROGRAM_MASTER_SAVE << A::PROGRAM_SPEED_SAVE},
        {A::ProjectSequenceElement, {A::SEQUENCE_START, A::SEQUENCE_STOP, A::SEQUENCE_OFF, A::SEQUENCE_NEXT, A::SEQUENCE_PREVOIUS}},
        {A::ProjectDelayElement, {A::DELAY_ON, A::DELAY_OFF, A::DELAY_RESTART}},
        {A::ProjectMovieElement, range(A::MOVIE_PLAY, A::MOVIE_RECORD_STOP) << A::MOVIE_MASTER_SAVE << A::MOVIE_SPEED_SAVE},
        {A::ProjectStatusElement, {A::STATUS_ON, A::STATUS_OFF, A::STATUS_TOGGLE, A::STATUS_SOLO}},
        {A::DMXoutputElement, range(A::DMX_TRANSMIT_ON, A::MODBUS_TRANSMIT_OFF) << A::PID_TRANSMIT_ON << A::PID_TRANSMIT_OFF},
        {A::PanelSignalElement, {A::PANEL_SIGNAL}},
        {A::ProjectZoneElement, range(A::ZONE_SET_MASTER, A::ZONE_ALL_OFF) << A::ZONE_MASTER_SAVE},
        {A::SelfProgrammingElement, {A::SELF_PROGRAMMING_ON, A::SELF_PROGRAMMING_OFF}},
        {A::KeyboardDiodeElement, {A::KEYBOARD_DIODE_ON, A::KEYBOARD_DIODE_OFF, A::KEYBOARD_DIODE_BLINK_LONG, A::KEYBOARD_DIODE_BLINK_SHORT}},
        {A::PanelElement, {A::PANEL_PAGE}},
    };
}

} // namespace

// Filled during static initialization, so a static initializer in another source file cannot count
// on finding it ready.
const QMultiHash<EventAction::ActionElement, EventAction::ActionType> EventAction::m_actionTypeMap = EventAction::buildActionTypeMap();

QMultiHash<EventAction::ActionElement, EventAction::ActionType> EventAction::buildActionTypeMap()
{
    // A multi-hash gives a key's values newest first: insert each list backwards.
    QMultiHash<ActionElement, ActionType> map;
    for (const EventActionKindList& list : eventActionKindLists()) {
        // For the delay kind this inserts DELAY_RESTART, DELAY_OFF, DELAY_ON; values() then
        // returns DELAY_ON first, which getDefaultAction relies on.
        for (auto it = list.types.crbegin(); it != list.types.crend(); ++it)
            map.insert(list.kind, *it);
    }
    return map;
}

EventAction::EventAction()
    : NamedEntity(nullptr)
{
}

// The copy points to the same target and status objects as its source. Members are listed by hand,
// so a new field has to be added here or copies will start with its default.
EventAction::EventAction(const EventAction& other)
    : NamedEntity(other)
    , m_action(other.m_action)
    , m_page(other.m_page)
    , m_element(other.m_element)
    , m_keyboardDiodeNumber(other.m_keyboardDiodeNumber)
    , m_panelNumber(other.m_panelNumber)
    , m_panelSignalNumber(other.m_panelSignalNumber)
    , m_allPanels(other.m_allPanels)
    , m_timeFromRestr(other.m_timeFromRestr)
    , m_timeToRestr(other.m_timeToRestr)
    , m_timeFrom(other.m_timeFrom)
    , m_timeTo(other.m_timeTo)
    , m_statuses(other.m_statuses)
    , m_parameter(other.m_parameter)
    , m_parameterEnabled(other.m_parameterEnabled)
{
}

EventAction::~EventAction() = default;

// Resets the type, the target and the panel fields only; the page, the diode number, the parameter
// and the conditions stay as they are. It emits nothing, so setters can call it first and signal
// once the new state is complete.
void EventAction::clearAction()
{
    m_action = NoAction;
    m_element.clear();
    m_panelNumber = -1;
    m_panelSignalNumber = -1;
    m_allPanels = false;
}

// Replaces only the type and keeps the current target. complementaryAction uses it for types such
// as DMX_TRANSMIT_OFF, which name no target.
void EventAction::setAction(ActionType type)
{
    m_action = type;
    emit changed();
}

// Common path of the typed overloads below. The check runs before clearAction, so a refused type
// leaves the old action whole and sends no signal: a scene with MASK_ON fails, because MASK_ON
// belongs to ProjectMaskElement. NoAction belongs to no kind and is let through, with the element
// still stored.
bool EventAction::setTypedTarget(QSharedPointer<ProjectConfigElement> element, ActionType type, ActionElement kind)
{
    if (type != NoAction && elementFromAction(type) != kind)
        return false;
    clearAction();
    m_action = type;
    m_element = element;
    emit changed();
    return true;
}

// The pointer's static type selects the overload, and the overload fixes the kind that the type is
// checked against. A null scene is accepted and gives an action without a target.
void EventAction::setAction(QSharedPointer<ProjectScene> scene, ActionType type)
{
    setTypedTarget(scene, type, ProjectSceneElement);
}

void EventAction::setAction(QSharedPointer<ProjectMask> mask, ActionType type)
{
    setTypedTarget(mask, type, ProjectMaskElement);
}

void EventAction::setAction(QSharedPointer<ProjectProgram> program, ActionType type)
{
    setTypedTarget(program, type, ProjectProgramElement);
}

void EventAction::setAction(QSharedPointer<ProjectSequence> sequence, ActionType type)
{
    setTypedTarget(sequence, type, ProjectSequenceElement);
}

void EventAction::setAction(QSharedPointer<ProjectDelay> delay, ActionType type)
{
    setTypedTarget(delay, type, ProjectDelayElement);
}

void EventAction::setAction(QSharedPointer<ProjectZone> zone, ActionType type)
{
    setTypedTarget(zone, type, ProjectZoneElement);
}

void EventAction::setAction(QSharedPointer<ProjectMovie> movie, ActionType type)
{
    setTypedTarget(movie, type, ProjectMovieElement);
}

void EventAction::setAction(QSharedPointer<ProjectStatus> status, ActionType type)
{
    setTypedTarget(status, type, ProjectStatusElement);
}

// For callers that hold only a base pointer: the run-time type decides which typed overload takes
// over. The old action is cleared up front, so a null element, or one that is no action target,
// leaves NoAction behind.
void EventAction::setAction(QSharedPointer<ProjectConfigElement> element, ActionType type)
{
    clearAction();
    if (!element)
        return;
    switch (element->type()) {
    case ProjectConfigElement::Scene:
        // The cast is what makes the call reach the typed overload; with the base pointer it would
        // select this same method again and never end.
        setAction(element.objectCast<ProjectScene>(), type);
        break;
    case ProjectConfigElement::Mask:
        setAction(element.objectCast<ProjectMask>(), type);
        break;
    case ProjectConfigElement::Program:
        setAction(element.objectCast<ProjectProgram>(), type);
        break;
    case ProjectConfigElement::Movie:
        setAction(element.objectCast<ProjectMovie>(), type);
        break;
    case ProjectConfigElement::Sequence:
        setAction(element.objectCast<ProjectSequence>(), type);
        break;
    case ProjectConfigElement::Status:
        setAction(element.objectCast<ProjectStatus>(), type);
        break;
    case ProjectConfigElement::Delay:
        setAction(element.objectCast<ProjectDelay>(), type);
        break;
    case ProjectConfigElement::Zone:
        setAction(element.objectCast<ProjectZone>(), type);
        break;
    default:
        // Events, panels, groups and steps are no action targets.
        break;
    }
}

// The type is fixed here, so no kind check is needed. The panel configuration becomes the target
// and the page is kept beside it.
void EventAction::setAction(QSharedPointer<TpConfig> config, QSharedPointer<TpPage> page)
{
    clearAction();
    m_action = PANEL_PAGE;
    m_element = config;
    m_page = page;
    emit changed();
}

// Sets all target fields in one step and signals once. The values are stored as given, so the
// caller must pass a type that fits the element. allPanels is a number used as a flag: any nonzero
// value counts as true.
void EventAction::setAction(QSharedPointer<ProjectConfigElement> element, ActionType type, QSharedPointer<TpPage> page,
                            int panelNumber, int panelSignalNumber, int allPanels, int keyboardDiodeNumber)
{
    clearAction();
    m_element = element;
    m_action = type;
    m_page = page;
    m_panelNumber = panelNumber;
    m_panelSignalNumber = panelSignalNumber;
    m_allPanels = allPanels != 0;
    m_keyboardDiodeNumber = keyboardDiodeNumber;
    emit changed();
}

// A diode has no element object: the target stays null and the number alone identifies it. The
// number is stored as given; keyboardDiodeRange tells which numbers a controller family has.
void EventAction::setKeyboardAction(int diodeNumber, ActionType type)
{
    if (type != NoAction && elementFromAction(type) != KeyboardDiodeElement)
        return;
    clearAction();
    m_action = type;
    m_keyboardDiodeNumber = diodeNumber;
    emit changed();
}

// A panel signal is likewise addressed by numbers, with no target element; clearAction drops the
// target of the previous action.
void EventAction::setPanelAction(int panelNumber, int panelSignalNumber, bool allPanels)
{
    clearAction();
    m_action = PANEL_SIGNAL;
    m_panelNumber = panelNumber;
    m_panelSignalNumber = panelSignalNumber;
    m_allPanels = allPanels;
    emit changed();
}

// Changes the page and nothing else, unlike the setAction overload that takes a page and also
// replaces the type and the target.
void EventAction::setTouchPanelPage(const QSharedPointer<TpPage>& page)
{
    m_page = page;
    emit changed();
}

// objectCast checks the class at run time and gives null for an empty target or one of another
// class. The getters below can therefore be called whatever the current action is, and their
// callers must expect null.
template <typename T>
QSharedPointer<T> EventAction::targetAs() const
{
    return m_element.objectCast<T>();
}

QSharedPointer<ProjectScene> EventAction::getProjectScene() const { return targetAs<ProjectScene>(); }
QSharedPointer<ProjectMask> EventAction::getProjectMask() const { return targetAs<ProjectMask>(); }
QSharedPointer<ProjectProgram> EventAction::getProjectProgram() const { return targetAs<ProjectProgram>(); }
QSharedPointer<ProjectSequence> EventAction::getProjectSequence() const { return targetAs<ProjectSequence>(); }
QSharedPointer<ProjectDelay> EventAction::getProjectDelay() const { return targetAs<ProjectDelay>(); }
QSharedPointer<ProjectZone> EventAction::getProjectZone() const { return targetAs<ProjectZone>(); }
QSharedPointer<ProjectMovie> EventAction::getProjectMovie() const { return targetAs<ProjectMovie>(); }
QSharedPointer<ProjectStatus> EventAction::getProjectStatus() const { return targetAs<ProjectStatus>(); }
QSharedPointer<TpConfig> EventAction::getTpConfig() const { return targetAs<TpConfig>(); }

// Without the null test, a null argument would equal the empty target of an action such as
// DMX_TRANSMIT_ON and be reported as used.
bool EventAction::isConfigElementUsed(const QSharedPointer<ProjectConfigElement>& element) const
{
    return element && element == m_element;
}

// Starts from the list of the kind and narrows it for the actual target: a movie that is not a
// stream loses the three recording types. While no movie is set, the full list is returned.
QList<EventAction::ActionType> EventAction::getAvailableActions() const
{
    const ActionElement kind = getElementType();
    QList<ActionType> types = getAvailableActions(kind);
    if (kind == ProjectMovieElement) {
        const QSharedPointer<ProjectMovie> movie = getProjectMovie();
        if (movie && !movie->isStream()) {
            types.removeAll(MOVIE_RECORD_START);
            types.removeAll(MOVIE_RECORD_RESUME);
            types.removeAll(MOVIE_RECORD_STOP);
        }
    }
    return types;
}

// The early return keeps an editor that writes back the value it was just told from starting an
// endless chain of signals. The value is not clamped here; validateParameter does that.
void EventAction::setParameter(int newParameter)
{
    if (m_parameter == newParameter)
        return;
    m_parameter = newParameter;
    emit parameterChanged();
    emit changed();
}

void EventAction::setParameterEnabled(bool newParameterEnabled)
{
    if (m_parameterEnabled == newParameterEnabled)
        return;
    m_parameterEnabled = newParameterEnabled;
    emit parameterEnabledChanged(newParameterEnabled);
    emit changed();
}

// The range is zero-based and includes both ends: 8 diodes give 0 to 7, and a limit of 0 is raised
// to 1 and gives 0 to 0. A type of any other kind gives no range.
std::optional<QPair<int, int>> EventAction::keyboardDiodeRange(const QString& family, ActionType type)
{
    if (elementFromAction(type) != KeyboardDiodeElement)
        return std::nullopt;
    // A family without keyboards still has the first diode, as its editor offers it.
    return qMakePair(0, qMax(1, ControllerFamily::limitsOf(family).externalDigital) - 1);
}

// The type has no influence: each one gets 0 to 255, both ends included.
QPair<int, int> EventAction::parameterRange(ActionType)
{
    return qMakePair(0, 255);
}

// Goes through setParameter, so signals are sent only when the value really moves. With a range of
// 0 to 255, 300 becomes 255 and -5 becomes 0, while 100 stays and nothing is emitted.
void EventAction::validateParameter()
{
    const QPair<int, int> range = currentParameterRange();
    setParameter(std::clamp(m_parameter, range.first, range.second));
}

// The clock time is taken over only with the restriction Time. With any other restriction the
// argument is ignored and the last stored time remains.
void EventAction::setTimeFrom(TimeRestr restriction, QTime time)
{
    m_timeFromRestr = restriction;
    if (restriction == Time)
        m_timeFrom = time;
    emit changed();
}

// Works like setTimeFrom for the other end; the two are stored independently, so they can be set
// in either order.
void EventAction::setTimeTo(TimeRestr restriction, QTime time)
{
    m_timeToRestr = restriction;
    if (restriction == Time)
        m_timeTo = time;
    emit changed();
}

void EventAction::setStatus(QSharedPointer<ProjectStatus> status, StateCond condition)
{
    if (status) {
        // Ignore is expressed by having no entry, which getStatus reads back as Ignore, so
        // choosing it removes the status from the map.
        if (condition == Ignore)
            m_statuses.remove(status);
        else
            m_statuses.insert(status, condition);
    }
    emit changed();
}

// Replaces all conditions with a single signal, where repeated setStatus calls would send one for
// each status.
void EventAction::setStatuses(StatusMap statuses)
{
    m_statuses = statuses;
    emit changed();
}

EventAction::StateCond EventAction::getStatus(QSharedPointer<ProjectStatus> status) const
{
    return m_statuses.value(status, Ignore);
}

// Driven by the project's status list, not by the stored map: each status of the project appears
// in project order, with Ignore where no condition is set. A condition on a status outside the
// project does not appear.
EventAction::StatusList EventAction::getStatuses(Project* project) const
{
    StatusList result;
    if (!project)
        return result;
    for (int i = 0; i < project->getProjectStatusCount(); ++i) {
        const QSharedPointer<ProjectStatus> status = project->getProjectStatusAt(i);
        result.append(qMakePair(status, getStatus(status)));
    }
    return result;
}

// Looks only at stored entries, so asking for Ignore does not find statuses that simply have no
// entry. The overload with a project covers those.
QList<QSharedPointer<ProjectStatus>> EventAction::getStatuses(StateCond condition) const
{
    QList<QSharedPointer<ProjectStatus>> result;
    for (auto it = m_statuses.cbegin(); it != m_statuses.cend(); ++it) {
        if (it.value() == condition)
            result.append(it.key());
    }
    return result;
}

// With three statuses in the project and a condition on the second only, Ignore gives the first
// and the third here. A null project falls back to the stored entries.
QList<QSharedPointer<ProjectStatus>> EventAction::getStatuses(StateCond condition, Project* project) const
{
    if (!project)
        return getStatuses(condition);
    QList<QSharedPointer<ProjectStatus>> result;
    for (const auto& entry : getStatuses(project)) {
        if (entry.second == condition)
            result.append(entry.first);
    }
    return result;
}

EventAction::ActionElement EventAction::elementFromAction(ActionType type)
{
    // Asked several times for every action a project reads or saves: looked up, not
    // searched for through the whole table.
    static const QHash<ActionType, ActionElement> kinds = [] {
        // Runs once, on the first call, and swaps key and value of m_actionTypeMap. The table must
        // therefore be filled before anyone asks for a kind.
        QHash<ActionType, ActionElement> byType;
        for (auto it = m_actionTypeMap.cbegin(); it != m_actionTypeMap.cend(); ++it)
            byType.insert(it.value(), it.key());
        return byType;
    }();
    // Types missing from the table, NoAction among them, give NoElement. This is why the setters
    // test for NoAction before they compare kinds.
    return kinds.value(type, NoElement);
}

QList<EventAction::ActionType> EventAction::getAvailableActions(ActionElement kind)
{
    return m_actionTypeMap.values(kind);
}

// The default is the first type of the kind's row, for example SEQUENCE_START for a sequence.
// SCENE_ON is the fallback for a kind without a row, such as NoElement.
EventAction::ActionType EventAction::getDefaultAction(ActionElement kind)
{
    const QList<ActionType> types = getAvailableActions(kind);
    return types.isEmpty() ? SCENE_ON : types.first();
}

// Types of different kinds share a label where the wording is the same, so a label cannot be
// turned back into a type. The switch has no default branch, which lets a compiler that checks
// enum switches report a type without a label.
QString EventAction::getActionString(ActionType type)
{
    switch (type) {
    case SCENE_ON:
    case MASK_ON:
    case PROGRAM_ON:
    case DELAY_ON:
    case STATUS_ON:
    case SELF_PROGRAMMING_ON:
    case KEYBOARD_DIODE_ON:
        return tr("ON");
    case SCENE_OFF:
    case MASK_OFF:
    case PROGRAM_OFF:
    case SEQUENCE_STOP:
    case DELAY_OFF:
    case STATUS_OFF:
    case SELF_PROGRAMMING_OFF:
    case KEYBOARD_DIODE_OFF:
        return tr("OFF");
    case SCENE_SOLO:
    case MASK_SOLO:
    case PROGRAM_SOLO:
    case MOVIE_SOLO:
    case STATUS_SOLO:
        return tr("SOLO");
    case SCENE_TOGGLE:
    case MASK_TOGGLE:
    case PROGRAM_TOGGLE:
    case STATUS_TOGGLE:
    case MOVIE_TOGGLE:
        return tr("TOGGLE");
    case SCENE_PAUSE:
    case MASK_PAUSE:
    case PROGRAM_PAUSE:
    case MOVIE_PAUSE:
        return tr("PAUSE");
    case SCENE_RESUME:
    case MASK_RESUME:
        return tr("RESUME");
    case SCENE_SET_V:
    case MASK_SET_V:
    case PROGRAM_SET_MASTER:
    case MOVIE_SET_MASTER:
    case ZONE_SET_MASTER:
        return tr("SET MASTER");
    case SCENE_INC_V:
    case MASK_INC_V:
    case PROGRAM_INC_MASTER:
    case MOVIE_INC_MASTER:
    case ZONE_INC_MASTER:
        // The direction word is translated separately and put in place of %1, giving "INCR.
        // MASTER"; a translation can move the word by moving %1.
        return tr("%1 MASTER").arg(tr("INCR."));
    case SCENE_DEC_V:
    case MASK_DEC_V:
    case PROGRAM_DEC_MASTER:
    case MOVIE_DEC_MASTER:
    case ZONE_DEC_MASTER:
        return tr("%1 MASTER").arg(tr("DECR."));
    case PROGRAM_RESTART:
    case DELAY_RESTART:
    case MOVIE_RESTART:
        return tr("RESTART");
    case PROGRAM_SET_ACCEL:
    case MOVIE_SET_ACCEL:
        return tr("SET SPEED");
    case PROGRAM_INC_ACCEL:
    case MOVIE_INC_ACCEL:
        return tr("%1 SPEED").arg(tr("INCR."));
    case PROGRAM_DEC_ACCEL:
    case MOVIE_DEC_ACCEL:
        return tr("%1 SPEED").arg(tr("DECR."));
    case PROGRAM_NEXT_STEP:
    case SEQUENCE_NEXT:
        return tr("NEXT STEP");
    case PROGRAM_PREV_STEP:
    case SEQUENCE_PREVOIUS:
        return tr("PREV. STEP");
    case SEQUENCE_START:
        return tr("START");
    case SEQUENCE_OFF:
    case MOVIE_STOP:
        return tr("STOP");
    case MOVIE_PLAY:
        return tr("PLAY");
    case MOVIE_RECORD_START:
        return tr("RECORD PLAY");
    case MOVIE_RECORD_RESUME:
        return tr("RECORD RESUME");
    case MOVIE_RECORD_STOP:
        return tr("RECORD STOP");
    case DMX_TRANSMIT_ON:
        return tr("DMX ON");
    case DMX_TRANSMIT_OFF:
        return tr("DMX OFF");
    case ANALOG_TRANSMIT_ON:
        return tr("ANALOG ON");
    case ANALOG_TRANSMIT_OFF:
        return tr("ANALOG OFF");
    case MODBUS_TRANSMIT_ON:
        return tr("MODBUS ON");
    case MODBUS_TRANSMIT_OFF:
        return tr("MODBUS OFF");
    case PANEL_SIGNAL:
        return tr("??");
    case ZONE_ALL_OFF:
        return tr("ALL OFF");
    case KEYBOARD_DIODE_BLINK_SHORT:
        return tr("BLINK SHORT");
    case KEYBOARD_DIODE_BLINK_LONG:
        return tr("BLINK LONG");
    case PID_TRANSMIT_ON:
        return tr("PID ON");
    case PID_TRANSMIT_OFF:
        return tr("PID OFF");
    case SCENE_MASTER_SAVE:
    case MASK_MASTER_SAVE:
    case PROGRAM_MASTER_SAVE:
    case ZONE_MASTER_SAVE:
    case MOVIE_MASTER_SAVE:
        return tr("SAVE MASTER");
    case PROGRAM_SPEED_SAVE:
    case MOVIE_SPEED_SAVE:
        return tr("SAVE SPEED");
    case PANEL_PAGE:
        return tr("PANEL PAGE");
    case NoAction:
        break;
    }
    // Reached for NoAction and for a value that matches no case, so callers must expect an empty
    // label.
    return QString();
}

// Builds a new action and leaves the given one untouched. Only the target or the diode number is
// carried over; the conditions and the parameter are those of a fresh EventAction.
QSharedPointer<EventAction> complementaryAction(QSharedPointer<EventAction> action)
{
    if (!action)
        return QSharedPointer<EventAction>();
    auto result = QSharedPointer<EventAction>::create();
    using A = EventAction;
    switch (action->getAction()) {
    case A::SCENE_ON:
    case A::SCENE_SOLO:
    case A::SCENE_RESUME:
    case A::SCENE_SET_V:
        // The typed getter matters here: it supplies the pointer type that selects the scene
        // overload. If the source has no target, the result is a SCENE_OFF without one.
        result->setAction(action->getProjectScene(), A::SCENE_OFF);
        break;
    case A::MASK_ON:
    case A::MASK_RESUME:
    case A::MASK_SET_V:
        result->setAction(action->getProjectMask(), A::MASK_OFF);
        break;
    case A::PROGRAM_ON:
    case A::PROGRAM_SOLO:
    case A::PROGRAM_RESTART:
    case A::PROGRAM_NEXT_STEP:
    case A::PROGRAM_PREV_STEP:
        result->setAction(action->getProjectProgram(), A::PROGRAM_OFF);
        break;
    case A::SEQUENCE_START:
        result->setAction(action->getProjectSequence(), A::SEQUENCE_OFF);
        break;
    case A::DELAY_ON:
    case A::DELAY_OFF:
        result->setAction(action->getProjectDelay(), A::DELAY_OFF);
        break;
    case A::STATUS_ON:
    case A::STATUS_SOLO:
        result->setAction(action->getProjectStatus(), A::STATUS_OFF);
        break;
    // A stop must name the show it stops, or it would do nothing.
    case A::MOVIE_PLAY:
    case A::MOVIE_SOLO:
    case A::MOVIE_RESTART:
        result->setAction(action->getProjectMovie(), A::MOVIE_STOP);
        break;
    case A::MOVIE_RECORD_START:
    case A::MOVIE_RECORD_RESUME:
        // A recording is ended by its own stop type, so these cases must stay apart from the
        // playback cases above.
        result->setAction(action->getProjectMovie(), A::MOVIE_RECORD_STOP);
        break;
    case A::DMX_TRANSMIT_ON:
        // Output switches name no target, so setting the type on the fresh action is enough.
        result->setAction(A::DMX_TRANSMIT_OFF);
        break;
    case A::ANALOG_TRANSMIT_ON:
        result->setAction(A::ANALOG_TRANSMIT_OFF);
        break;
    case A::MODBUS_TRANSMIT_ON:
        result->setAction(A::MODBUS_TRANSMIT_OFF);
        break;
    case A::SELF_PROGRAMMING_ON:
        result->setAction(A::SELF_PROGRAMMING_OFF);
        break;
    case A::PID_TRANSMIT_ON:
        result->setAction(A::PID_TRANSMIT_OFF);
        break;
    case A::KEYBOARD_DIODE_ON:
        // The number has to be copied, since nothing else in the action tells which diode to
        // switch off.
        result->setKeyboardAction(action->getKeyboardDiodeNumber(), A::KEYBOARD_DIODE_OFF);
        break;
    default:
        // Types not listed above, such as SCENE_OFF or SCENE_TOGGLE, have no counterpart here. The
        // fresh action is dropped and null returned, so callers must test the result.
        return QSharedPointer<EventAction>();
    }
    return result;
}
