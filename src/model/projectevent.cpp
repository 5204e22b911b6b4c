#include "model/projectevent.h"

#include "core/controllerfamily.h"

#include "model/childlist.h"
#include "model/hardware/analoginputzoneconfig.h"

ProjectEvent::ProjectEvent(QObject* parent)
    : ProjectConfigElement(parent)
{
}

ProjectEvent::ProjectEvent(const ProjectEvent& other)
    : ProjectConfigElement(other)
    , m_delayTime(other.m_delayTime)
    , m_sourceType(other.m_sourceType)
    , m_eventType(other.m_eventType)
    , m_sourceNumber(other.m_sourceNumber)
    , m_inputNumber(other.m_inputNumber)
    , m_inputState(other.m_inputState)
    , m_timeEventMode(other.m_timeEventMode)
    , m_hours(other.m_hours)
    , m_minutes(other.m_minutes)
    , m_daysOfWeek(other.m_daysOfWeek)
    , m_daysOfMonth(other.m_daysOfMonth)
    , m_months(other.m_months)
    , m_years(other.m_years)
{
    if (const QSharedPointer<AnalogInputZoneConfig> zone = other.getMultizone()) {
        m_ownMultizone = QSharedPointer<AnalogInputZoneConfig>::create(*zone);
        m_multizone = m_ownMultizone;
    }
    for (const QSharedPointer<EventAction>& action : other.m_actions)
        m_actions.append(action ? QSharedPointer<EventAction>::create(*action) : action);
}

ProjectEvent::~ProjectEvent() = default;

QSharedPointer<ProjectEvent> ProjectEvent::copy(const QSharedPointer<ProjectEvent>& event)
{
    return event ? QSharedPointer<ProjectEvent>::create(*event) : QSharedPointer<ProjectEvent>();
}

ProjectEvent::TriggerState ProjectEvent::triggerState() const
{
    return {m_sourceType, m_eventType, m_sourceNumber, m_inputNumber, m_inputState, m_multizone.toStrongRef().data()};
}

void ProjectEvent::announceTrigger(const TriggerState& before)
{
    if (before != triggerState())
        emit triggerChanged();
}

void ProjectEvent::changeEventType(EventType type)
{
    // Any change of trigger breaks the mutual link with a value zone.
    if (const QSharedPointer<AnalogInputZoneConfig> zone = getMultizone()) {
        if (zone->getInEvent().data() == this)
            zone->setInEvent(QSharedPointer<ProjectEvent>());
        if (zone->getOutEvent().data() == this)
            zone->setOutEvent(QSharedPointer<ProjectEvent>());
    }
    m_multizone.clear();
    m_ownMultizone.clear();
    if (m_eventType == type)
        return;
    m_eventType = type;
    emit eventTypeChanged(type);
}

void ProjectEvent::setEventType(EventType type)
{
    const TriggerState before = triggerState();
    changeEventType(type);
    announceTrigger(before);
}

std::optional<QPair<int, int>> ProjectEvent::inputNumberRange(const QString& family, EventType type)
{
    const ControllerFamily::Limits& limits = ControllerFamily::limitsOf(family);
    const auto upTo = [](int count) { return std::make_optional(qMakePair(0, count - 1)); };
    switch (type) {
    case DigitalInput:
        return upTo(limits.buildinDigital);
    case ExternalDigitalInput:
        return upTo(limits.externalDigital);
    case KeyboardKey:
        return upTo(ControllerFamily::kKeyboardKeys);
    case AnalogInput:
        return upTo(limits.buildinAnalog);
    case ExternalAnalogInput:
        return upTo(limits.externalAnalog);
    case KeyboardSlider:
        return upTo(ControllerFamily::kKeyboardSliders);
    case DMXinput:
        return upTo(limits.maxDMXin);
    case ModbusInput:
        return upTo(limits.modbusRegisters);
    case ControllerOutput:
        return upTo(limits.pids);
    default:
        return std::nullopt;
    }
}

std::optional<QPair<int, int>> ProjectEvent::sourceNumberRange(const QString& family, EventType type)
{
    // Only a keyboard's keys and sliders are told apart by their source: the other inputs
    // are the master's, whatever source they name.
    if (type != KeyboardKey && type != KeyboardSlider)
        return std::nullopt;
    return qMakePair(0, ControllerFamily::limitsOf(family).keyboards() - 1);
}

QString ProjectEvent::inputKind(EventType type)
{
    switch (type) {
    case DigitalInput:
        return QStringLiteral("built-in digital input");
    case ExternalDigitalInput:
        return QStringLiteral("external digital input");
    case KeyboardKey:
        return QStringLiteral("key of a keyboard");
    case AnalogInput:
        return QStringLiteral("built-in analog input");
    case ExternalAnalogInput:
        return QStringLiteral("external analog input");
    case KeyboardSlider:
        return QStringLiteral("slider of a keyboard");
    case DMXinput:
        return QStringLiteral("DMX input channel");
    case ModbusInput:
        return QStringLiteral("Modbus input");
    case ControllerOutput:
        return QStringLiteral("PID controller");
    default:
        return QStringLiteral("input");
    }
}

QString ProjectEvent::sourceKind(EventType)
{
    return QStringLiteral("keyboard");
}

void ProjectEvent::setPowerOn()
{
    setEventType(PowerOn);
}

void ProjectEvent::setInternal()
{
    setEventType(Internal);
}

void ProjectEvent::setInput(EventType type, int inputNumber, InputState inputState)
{
    const TriggerState before = triggerState();
    changeEventType(type);
    m_inputNumber = inputNumber;
    m_inputState = inputState;
    announceTrigger(before);
}

void ProjectEvent::setModuleInput(EventType type, int inputNumber, InputState inputState, SourceType sourceType, int sourceNumber)
{
    const TriggerState before = triggerState();
    changeEventType(type);
    m_inputNumber = inputNumber;
    m_inputState = inputState;
    m_sourceType = sourceType;
    m_sourceNumber = sourceNumber;
    announceTrigger(before);
}

void ProjectEvent::setDMXinput(int channel, InputState inputState)
{
    setInput(DMXinput, channel, inputState);
}

void ProjectEvent::setModbusInput(int channel, InputState inputState)
{
    setInput(ModbusInput, channel, inputState);
}

void ProjectEvent::setRemoteControl(int button, InputState inputState)
{
    setInput(RemoteKey, button, inputState);
}

void ProjectEvent::setDigitalInput(int inputNumber, InputState inputState, SourceType sourceType, int sourceNumber)
{
    setModuleInput(DigitalInput, inputNumber, inputState, sourceType, sourceNumber);
}

void ProjectEvent::setExternalDigitalInput(int inputNumber, InputState inputState, SourceType sourceType, int sourceNumber)
{
    setModuleInput(ExternalDigitalInput, inputNumber, inputState, sourceType, sourceNumber);
}

void ProjectEvent::setAnalogInput(int inputNumber, InputState inputState, SourceType sourceType, int sourceNumber)
{
    setModuleInput(AnalogInput, inputNumber, inputState, sourceType, sourceNumber);
}

void ProjectEvent::setExternalAnalogInput(int inputNumber, InputState inputState, SourceType sourceType, int sourceNumber)
{
    setModuleInput(ExternalAnalogInput, inputNumber, inputState, sourceType, sourceNumber);
}

void ProjectEvent::setController(int controllerNumber)
{
    const TriggerState before = triggerState();
    changeEventType(ControllerOutput);
    m_inputNumber = controllerNumber;
    announceTrigger(before);
}

void ProjectEvent::setMultizone(QSharedPointer<AnalogInputZoneConfig> zone, QSharedPointer<ProjectEvent> thisEvent, bool in)
{
    const TriggerState before = triggerState();
    changeEventType(Multizone);
    m_inputState = in ? MultizoneIn : MultizoneOut;
    m_multizone = zone;
    m_ownMultizone.clear();
    if (zone && thisEvent.data() == this) {
        if (in)
            zone->setInEvent(thisEvent);
        else
            zone->setOutEvent(thisEvent);
    }
    announceTrigger(before);
}

void ProjectEvent::setMultizoneIn(QSharedPointer<AnalogInputZoneConfig> zone, QSharedPointer<ProjectEvent> thisEvent)
{
    setMultizone(zone, thisEvent, true);
}

void ProjectEvent::setMultizoneOut(QSharedPointer<AnalogInputZoneConfig> zone, QSharedPointer<ProjectEvent> thisEvent)
{
    setMultizone(zone, thisEvent, false);
}

void ProjectEvent::update()
{
    emit eventNameUpdate();
}

void ProjectEvent::setTimeEventMode(TimeEventMode mode)
{
    if (m_timeEventMode == mode)
        return;
    m_timeEventMode = mode;
    emit timeEventModeChanged(mode);
}

void ProjectEvent::setSunrise()
{
    setEventType(TimeEvent);
    setTimeEventMode(SunriseMode);
}

void ProjectEvent::setSunset()
{
    setEventType(TimeEvent);
    setTimeEventMode(SunsetMode);
}

QList<QList<int>> ProjectEvent::getTimeEvent() const
{
    return {m_hours, m_minutes, m_daysOfWeek, m_daysOfMonth, m_months, m_years};
}

void ProjectEvent::setTimeEvent(int hour, int minute, int dayOfWeek, int dayOfMonth, int month, int year)
{
    setEventType(TimeEvent);
    const auto only = [](int value) { return value == -1 ? QList<int>() : QList<int>{value}; };
    m_hours = only(hour);
    m_minutes = only(minute);
    m_daysOfWeek = only(dayOfWeek);
    m_daysOfMonth = only(dayOfMonth);
    m_months = only(month);
    m_years = only(year);
    emit timeEventChanged();
}

void ProjectEvent::replaceTimeList(QList<int>& list, const QList<int>& values)
{
    list = values;
    setEventType(TimeEvent);
    emit timeEventChanged();
}

void ProjectEvent::setTimeEventHours(QList<int> hours)
{
    replaceTimeList(m_hours, hours);
}

void ProjectEvent::setTimeEventMinutes(QList<int> minutes)
{
    replaceTimeList(m_minutes, minutes);
}

void ProjectEvent::setTimeEventDaysOfWeek(QList<int> days)
{
    replaceTimeList(m_daysOfWeek, days);
}

void ProjectEvent::setTimeEventDaysOfMonth(QList<int> days)
{
    replaceTimeList(m_daysOfMonth, days);
}

void ProjectEvent::setTimeEventMonths(QList<int> months)
{
    replaceTimeList(m_months, months);
}

void ProjectEvent::setTimeEventYears(QList<int> years)
{
    replaceTimeList(m_years, years);
}

template <typename Bits>
QList<int> ProjectEvent::listFromMask(Bits mask, int from, int to)
{
    QList<int> values;
    for (int v = from; v <= to; ++v) {
        if ((quint64(mask) >> v) & 1u)
            values.append(v);
    }
    return values;
}

void ProjectEvent::setTimeEventHours(uint mask)
{
    setTimeEventHours(listFromMask(mask, 0, 23));
}

void ProjectEvent::setTimeEventMinutes(qulonglong mask)
{
    setTimeEventMinutes(listFromMask(mask, 0, 59));
}

void ProjectEvent::setTimeEventDaysOfWeek(uchar mask)
{
    setTimeEventDaysOfWeek(listFromMask(mask, 1, 7));
}

void ProjectEvent::setTimeEventDaysOfMonth(uint mask)
{
    setTimeEventDaysOfMonth(listFromMask(mask, 1, 31));
}

void ProjectEvent::setTimeEventMonths(ushort mask)
{
    setTimeEventMonths(listFromMask(mask, 1, 12));
}

void ProjectEvent::setTimeEventYears(ushort year)
{
    setTimeEventYears(QList<int>{int(year)});
}

QSharedPointer<EventAction> ProjectEvent::getEventActionAt(int index) const
{
    return ChildList::at(m_actions, index);
}

int ProjectEvent::getEventActionIndex(QSharedPointer<EventAction> action) const
{
    return m_actions.indexOf(action);
}

void ProjectEvent::addEventAction(QSharedPointer<EventAction> action)
{
    m_actions.append(action);
    emit eventActionAdded(m_actions.size() - 1);
}

void ProjectEvent::insertEventAction(int index, QSharedPointer<EventAction> action)
{
    emit eventActionAdded(ChildList::insert(m_actions, index, action));
}

void ProjectEvent::removeEventActionAt(int index)
{
    if (ChildList::removeAt(m_actions, index))
        emit eventActionRemoved(index);
}

void ProjectEvent::removeEventAction(QSharedPointer<EventAction> action)
{
    removeEventActionAt(m_actions.indexOf(action));
}

void ProjectEvent::clearActions()
{
    for (int i = m_actions.size() - 1; i >= 0; --i)
        removeEventActionAt(i);
}

// Signal and property types name classes only declared in the header.
#include "moc_projectevent.cpp"
