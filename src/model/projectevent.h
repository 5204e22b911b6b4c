#pragma once

#include "model/eventaction.h"
#include "model/projectconfigelement.h"

#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QTime>

#include <optional>
#include <tuple>

class AnalogInputZoneConfig;

// Something that happens to a controller (power-on, a time, an input, a remote key, the
// end of a wait...) with the ordered actions the controller then carries out. The
// event owns its actions.
class ProjectEvent : public ProjectConfigElement
{
    Q_OBJECT
    Q_PROPERTY(TimeEventMode timeEventMode READ timeEventMode WRITE setTimeEventMode NOTIFY timeEventModeChanged)

public:
    // Project files store these by key name.
    enum EventType {
        PowerOn = 0,
        Internal = 1,
        Sunrise = 2,
        Sunset = 3,
        TimeEvent = 4,
        KeyboardKey = 5,
        KeyboardSlider = 6,
        DigitalInput = 7,
        AnalogInput = 8,
        DMXinput = 9,
        RemoteKey = 10,
        Multizone = 11,
        ModbusInput = 12,
        TimerDelay = 13,
        ExternalDigitalInput = 14,
        ExternalAnalogInput = 15,
        ControllerOutput = 16,
        None = 17
    };
    Q_ENUM(EventType)

    enum SourceType { Driver = 0, AnalogModule = 1, DigitalModule = 2, Keyboard = 3, RemoteControl = 4 };
    Q_ENUM(SourceType)

    enum InputState {
        On = 0,
        Off = 1,
        Continue = 2,
        ValueChange = 3,
        RangeIn = 4,
        RangeOut = 5,
        MultizoneIn = 6,
        MultizoneOut = 7
    };
    Q_ENUM(InputState)

    enum TimeEventMode { TimeMode = 0, SunriseMode = 1, SunsetMode = 2 };
    Q_ENUM(TimeEventMode)

    using ActionList = QList<QSharedPointer<EventAction>>;

    explicit ProjectEvent(QObject* parent = nullptr);
    // Deep copy: new actions, a new value zone naming the same events.
    ProjectEvent(const ProjectEvent& other);
    ~ProjectEvent() override;

    Type type() const override { return Event; }

    // A new event copied from `event` (null for null).
    static QSharedPointer<ProjectEvent> copy(const QSharedPointer<ProjectEvent>& event);

    // Trigger.
    void setEventType(EventType type);
    EventType getEventType() const { return m_eventType; }
    bool isInternal() const { return m_eventType == Internal; }
    SourceType getSourceType() const { return m_sourceType; }
    int getSourceNumber() const { return m_sourceNumber; }
    int getInputNumber() const { return m_inputNumber; }
    InputState getInputState() const { return m_inputState; }
    // The numbers an event of `type` may name on a controller of `family` (its
    // ControllerFamily name), first and last: the input, counted from 0, and for a
    // keyboard's key or slider the keyboard. None for a type that names no such number;
    // first above last where the family has none.
    static std::optional<QPair<int, int>> inputNumberRange(const QString& family, EventType type);
    static std::optional<QPair<int, int>> sourceNumberRange(const QString& family, EventType type);
    // What the input number and the source number of `type` name, as a problem says it:
    // "external digital input", "keyboard".
    static QString inputKind(EventType type);
    static QString sourceKind(EventType type);
    QSharedPointer<AnalogInputZoneConfig> getMultizone() const { return m_multizone.toStrongRef(); }
    // Replaces the value zone alone, silently, the trigger untouched (for the project copy).
    void storeMultizone(QSharedPointer<AnalogInputZoneConfig> zone)
    {
        m_multizone = zone;
        m_ownMultizone.clear();
    }

    // Time event.
    TimeEventMode timeEventMode() const { return m_timeEventMode; }
    QList<int> getTimeEventHours() const { return m_hours; }
    QList<int> getTimeEventMinutes() const { return m_minutes; }
    QList<int> getTimeEventDaysOfWeek() const { return m_daysOfWeek; }
    QList<int> getTimeEventDaysOfMonth() const { return m_daysOfMonth; }
    QList<int> getTimeEventMonths() const { return m_months; }
    QList<int> getTimeEventYears() const { return m_years; }
    // Hours, minutes, days of week, days of month, months, years.
    QList<QList<int>> getTimeEvent() const;

    // Actions.
    QSharedPointer<EventAction> getEventActionAt(int index) const;
    int getEventActionsCount() const { return m_actions.size(); }
    int getEventActionIndex(QSharedPointer<EventAction> action) const;
    ActionList::iterator actionBegin() { return m_actions.begin(); }
    ActionList::iterator actionEnd() { return m_actions.end(); }

    // For the project file reader: the trigger as it was stored, without signals and
    // without touching a value-zone link.
    void restoreTrigger(SourceType sourceType, EventType eventType, InputState inputState, int sourceNumber,
                        int inputNumber)
    {
        m_sourceType = sourceType;
        m_eventType = eventType;
        m_inputState = inputState;
        m_sourceNumber = sourceNumber;
        m_inputNumber = inputNumber;
    }
    void restoreTimeLists(const QList<int>& hours, const QList<int>& minutes, const QList<int>& daysOfWeek,
                          const QList<int>& daysOfMonth, const QList<int>& months, const QList<int>& years)
    {
        m_hours = hours;
        m_minutes = minutes;
        m_daysOfWeek = daysOfWeek;
        m_daysOfMonth = daysOfMonth;
        m_months = months;
        m_years = years;
    }
    QTime storedDelayTime() const { return m_delayTime; }
    void restoreDelayTime(const QTime& time) { m_delayTime = time; }

public slots:
    void setPowerOn();
    void setInternal();
    void setDMXinput(int channel, ProjectEvent::InputState inputState);
    void setModbusInput(int channel, ProjectEvent::InputState inputState);
    void setRemoteControl(int button, ProjectEvent::InputState inputState);
    void setDigitalInput(int inputNumber, ProjectEvent::InputState inputState,
                         ProjectEvent::SourceType sourceType = Driver, int sourceNumber = 0);
    void setExternalDigitalInput(int inputNumber, ProjectEvent::InputState inputState,
                                 ProjectEvent::SourceType sourceType = Driver, int sourceNumber = 0);
    void setAnalogInput(int inputNumber, ProjectEvent::InputState inputState,
                        ProjectEvent::SourceType sourceType = Driver, int sourceNumber = 0);
    void setExternalAnalogInput(int inputNumber, ProjectEvent::InputState inputState,
                                ProjectEvent::SourceType sourceType = Driver, int sourceNumber = 0);
    void setController(int controllerNumber);
    // Links the value zone; the zone names this event back only when `thisEvent` is it.
    void setMultizoneIn(QSharedPointer<AnalogInputZoneConfig> zone, QSharedPointer<ProjectEvent> thisEvent);
    void setMultizoneOut(QSharedPointer<AnalogInputZoneConfig> zone, QSharedPointer<ProjectEvent> thisEvent);
    void update();

    void setTimeEventMode(ProjectEvent::TimeEventMode mode);
    void setSunrise();
    void setSunset();
    // Each argument other than -1 becomes the only entry of its list.
    void setTimeEvent(int hour, int minute, int dayOfWeek, int dayOfMonth, int month, int year);
    void setTimeEventHours(QList<int> hours);
    void setTimeEventMinutes(QList<int> minutes);
    void setTimeEventDaysOfWeek(QList<int> days);
    void setTimeEventDaysOfMonth(QList<int> days);
    void setTimeEventMonths(QList<int> months);
    void setTimeEventYears(QList<int> years);
    // Bit v of a mask stands for the value v.
    void setTimeEventHours(uint mask);
    void setTimeEventMinutes(qulonglong mask);
    void setTimeEventDaysOfWeek(uchar mask);
    void setTimeEventDaysOfMonth(uint mask);
    void setTimeEventMonths(ushort mask);
    void setTimeEventYears(ushort year);

    void addEventAction(QSharedPointer<EventAction> action);
    // An index outside 0..count is clamped into it.
    void insertEventAction(int index, QSharedPointer<EventAction> action);
    void removeEventActionAt(int index);
    void removeEventAction(QSharedPointer<EventAction> action);
    void clearActions();

signals:
    void eventActionAdded(int index);
    void eventActionRemoved(int index);
    void eventTypeChanged(ProjectEvent::EventType type);
    // The trigger: its type, source, input, state or value range.
    void triggerChanged();
    void eventNameUpdate();
    void timeEventChanged();
    void timeEventModeChanged(ProjectEvent::TimeEventMode mode);

protected:
    // For subclasses born with their type: no signal, the value-zone link untouched.
    void storeEventType(EventType type) { m_eventType = type; }

    QTime m_delayTime;

private:
    using TriggerState = std::tuple<SourceType, EventType, int, int, InputState, AnalogInputZoneConfig*>;
    TriggerState triggerState() const;
    // triggerChanged when the trigger differs from `before`: the stores that follow a
    // change of type announce themselves once, after it.
    void announceTrigger(const TriggerState& before);
    // setEventType without triggerChanged.
    void changeEventType(EventType type);
    void setInput(EventType type, int inputNumber, InputState inputState);
    void setModuleInput(EventType type, int inputNumber, InputState inputState, SourceType sourceType, int sourceNumber);
    void setMultizone(QSharedPointer<AnalogInputZoneConfig> zone, QSharedPointer<ProjectEvent> thisEvent, bool in);
    void replaceTimeList(QList<int>& list, const QList<int>& values);
    template <typename Bits>
    static QList<int> listFromMask(Bits mask, int from, int to);

    // Inputs default to the controller's own first input, switched on.
    SourceType m_sourceType = Driver;
    EventType m_eventType = None;
    int m_sourceNumber = 0;
    int m_inputNumber = 0;
    InputState m_inputState = On;
    TimeEventMode m_timeEventMode = TimeMode;
    QList<int> m_hours;
    QList<int> m_minutes;
    QList<int> m_daysOfWeek;
    QList<int> m_daysOfMonth;
    QList<int> m_months;
    QList<int> m_years;
    // The value zone names this event strongly; the way back is weak, or the two would
    // keep each other alive. A copied event owns a copy of its zone.
    QWeakPointer<AnalogInputZoneConfig> m_multizone;
    QSharedPointer<AnalogInputZoneConfig> m_ownMultizone;
    ActionList m_actions;
};
