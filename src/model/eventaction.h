#pragma once

#include "model/namedentity.h"
#include "model/projectconfigelement.h"

#include <QList>
#include <QMap>
#include <QMultiHash>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QTime>

#include <optional>

class Project;
class ProjectDelay;
class ProjectMask;
class ProjectMovie;
class ProjectProgram;
class ProjectScene;
class ProjectSequence;
class ProjectStatus;
class ProjectZone;
class TpConfig;
class TpPage;

// One entry of an event's list of actions: what is done, to which element or device
// signal, with which parameter, within which time of day and under which statuses.
// The action shares its target, page and statuses; it never owns them.
class EventAction : public NamedEntity
{
    Q_OBJECT
    Q_PROPERTY(int parameter READ parameter WRITE setParameter NOTIFY parameterChanged)
    Q_PROPERTY(bool parameterEnabled READ parameterEnabled WRITE setParameterEnabled NOTIFY parameterEnabledChanged)

public:
    // Project files store these by key name: the keys never change, typos included.
    enum ActionType {
        SCENE_ON = 0,
        SCENE_OFF = 1,
        SCENE_SOLO = 2,
        SCENE_TOGGLE = 3,
        SCENE_PAUSE = 4,
        SCENE_RESUME = 5,
        SCENE_SET_V = 6,
        SCENE_INC_V = 7,
        SCENE_DEC_V = 8,
        MASK_ON = 9,
        MASK_OFF = 10,
        MASK_SOLO = 11,
        MASK_TOGGLE = 12,
        MASK_PAUSE = 13,
        MASK_RESUME = 14,
        MASK_SET_V = 15,
        MASK_INC_V = 16,
        MASK_DEC_V = 17,
        PROGRAM_ON = 18,
        PROGRAM_OFF = 19,
        PROGRAM_TOGGLE = 20,
        PROGRAM_PAUSE = 21,
        PROGRAM_SOLO = 22,
        PROGRAM_RESTART = 23,
        PROGRAM_SET_MASTER = 24,
        PROGRAM_DEC_MASTER = 25,
        PROGRAM_INC_MASTER = 26,
        PROGRAM_SET_ACCEL = 27,
        PROGRAM_INC_ACCEL = 28,
        PROGRAM_DEC_ACCEL = 29,
        PROGRAM_NEXT_STEP = 30,
        PROGRAM_PREV_STEP = 31,
        SEQUENCE_START = 32,
        SEQUENCE_STOP = 33,
        SEQUENCE_OFF = 34,
        DELAY_ON = 35,
        DELAY_OFF = 36,
        DELAY_RESTART = 37,
        STATUS_ON = 38,
        STATUS_OFF = 39,
        STATUS_TOGGLE = 40,
        MOVIE_PLAY = 41,
        MOVIE_PAUSE = 42,
        MOVIE_STOP = 43,
        MOVIE_SOLO = 44,
        MOVIE_TOGGLE = 45,
        MOVIE_RESTART = 46,
        MOVIE_SET_MASTER = 47,
        MOVIE_DEC_MASTER = 48,
        MOVIE_INC_MASTER = 49,
        MOVIE_SET_ACCEL = 50,
        MOVIE_INC_ACCEL = 51,
        MOVIE_DEC_ACCEL = 52,
        MOVIE_RECORD_START = 53,
        MOVIE_RECORD_RESUME = 54,
        MOVIE_RECORD_STOP = 55,
        DMX_TRANSMIT_ON = 56,
        DMX_TRANSMIT_OFF = 57,
        ANALOG_TRANSMIT_ON = 58,
        ANALOG_TRANSMIT_OFF = 59,
        MODBUS_TRANSMIT_ON = 60,
        MODBUS_TRANSMIT_OFF = 61,
        PANEL_SIGNAL = 62,
        SELF_PROGRAMMING_ON = 63,
        SELF_PROGRAMMING_OFF = 64,
        ZONE_SET_MASTER = 65,
        ZONE_INC_MASTER = 66,
        ZONE_DEC_MASTER = 67,
        ZONE_ALL_OFF = 68,
        KEYBOARD_DIODE_ON = 69,
        KEYBOARD_DIODE_OFF = 70,
        KEYBOARD_DIODE_BLINK_SHORT = 71,
        KEYBOARD_DIODE_BLINK_LONG = 72,
        PID_TRANSMIT_ON = 73,
        PID_TRANSMIT_OFF = 74,
        SCENE_MASTER_SAVE = 75,
        MASK_MASTER_SAVE = 76,
        PROGRAM_MASTER_SAVE = 77,
        PROGRAM_SPEED_SAVE = 78,
        ZONE_MASTER_SAVE = 79,
        MOVIE_MASTER_SAVE = 80,
        MOVIE_SPEED_SAVE = 81,
        STATUS_SOLO = 82,
        SEQUENCE_NEXT = 83,
        SEQUENCE_PREVOIUS = 84,
        PANEL_PAGE = 85,
        NoAction = 65535
    };
    Q_ENUM(ActionType)

    // What an action type acts on; its own numbering, not that of element types.
    enum ActionElement {
        ProjectSceneElement = 0,
        ProjectMaskElement = 1,
        ProjectProgramElement = 2,
        ProjectSequenceElement = 3,
        ProjectDelayElement = 4,
        ProjectMovieElement = 5,
        ProjectStatusElement = 6,
        DMXoutputElement = 7,
        PanelSignalElement = 8,
        ProjectZoneElement = 9,
        SelfProgrammingElement = 10,
        KeyboardDiodeElement = 11,
        ControllerElement = 12,
        NoElement = 13,
        PanelElement = 14
    };
    Q_ENUM(ActionElement)

    enum StateCond { Ignore = 0, WhenSet = 1, WhenUnset = 2 };
    Q_ENUM(StateCond)

    enum TimeRestr { None = 0, Sunrise = 1, Sunset = 2, Time = 3 };
    Q_ENUM(TimeRestr)

    using StatusMap = QMap<QSharedPointer<ProjectStatus>, StateCond>;
    using StatusList = QList<QPair<QSharedPointer<ProjectStatus>, StateCond>>;

    EventAction();
    // Shares the target, page and statuses of `other`.
    EventAction(const EventAction& other);
    ~EventAction() override;

    // Type and target. A typed setter given a type of another kind changes nothing.
    void setAction(ActionType type);
    void setAction(QSharedPointer<ProjectScene> scene, ActionType type);
    void setAction(QSharedPointer<ProjectMask> mask, ActionType type);
    void setAction(QSharedPointer<ProjectProgram> program, ActionType type);
    void setAction(QSharedPointer<ProjectSequence> sequence, ActionType type);
    void setAction(QSharedPointer<ProjectDelay> delay, ActionType type);
    void setAction(QSharedPointer<ProjectZone> zone, ActionType type);
    void setAction(QSharedPointer<ProjectMovie> movie, ActionType type);
    void setAction(QSharedPointer<ProjectStatus> status, ActionType type);
    // Dispatches on the element's type; leaves the action cleared when nothing fits.
    void setAction(QSharedPointer<ProjectConfigElement> element, ActionType type);
    void setAction(QSharedPointer<TpConfig> config, QSharedPointer<TpPage> page);
    // Sets everything at once with no check, for undoing a change of the whole target.
    void setAction(QSharedPointer<ProjectConfigElement> element, ActionType type, QSharedPointer<TpPage> page,
                   int panelNumber, int panelSignalNumber, int allPanels, int keyboardDiodeNumber);
    void setKeyboardAction(int diodeNumber, ActionType type);
    void setPanelAction(int panelNumber, int panelSignalNumber, bool allPanels);
    void setTouchPanelPage(const QSharedPointer<TpPage>& page);
    // Type NoAction, no target, no panel signal; emits nothing.
    void clearAction();

    ActionType getAction() const { return m_action; }
    QSharedPointer<ProjectConfigElement> getConfigElement() const { return m_element; }
    QSharedPointer<TpPage> getPage() const { return m_page; }
    int getPanelNumber() const { return m_panelNumber; }
    int getPanelSignalNumber() const { return m_panelSignalNumber; }
    bool isAllPanels() const { return m_allPanels; }
    int getKeyboardDiodeNumber() const { return m_keyboardDiodeNumber; }
    // The diodes an action of `type` may name on a controller of `family` (its
    // ControllerFamily name), first and last, counted from 0: one behind each key of the
    // family's keyboards, and the first alone where the family has no keyboard. None for a
    // type of another kind. The editor, the reader and the image all ask it.
    static std::optional<QPair<int, int>> keyboardDiodeRange(const QString& family, ActionType type);

    QSharedPointer<ProjectScene> getProjectScene() const;
    QSharedPointer<ProjectMask> getProjectMask() const;
    QSharedPointer<ProjectProgram> getProjectProgram() const;
    QSharedPointer<ProjectSequence> getProjectSequence() const;
    QSharedPointer<ProjectDelay> getProjectDelay() const;
    QSharedPointer<ProjectZone> getProjectZone() const;
    QSharedPointer<ProjectMovie> getProjectMovie() const;
    QSharedPointer<ProjectStatus> getProjectStatus() const;
    QSharedPointer<TpConfig> getTpConfig() const;

    ActionElement getElementType() const { return elementFromAction(m_action); }
    bool isConfigElementUsed(const QSharedPointer<ProjectConfigElement>& element) const;
    QString getActionString() const { return getActionString(m_action); }
    // The kind's list; shows with layers cannot record.
    QList<ActionType> getAvailableActions() const;

    // Parameter.
    int parameter() const { return m_parameter; }
    bool parameterEnabled() const { return m_parameterEnabled; }
    static QPair<int, int> parameterRange(ActionType type);
    QPair<int, int> currentParameterRange() const { return parameterRange(m_action); }
    void validateParameter();

    // Time window; the time is kept only for the restriction Time.
    void setTimeFrom(TimeRestr restriction, QTime time);
    void setTimeTo(TimeRestr restriction, QTime time);
    TimeRestr getTimeFromRestr() const { return m_timeFromRestr; }
    QTime getTimeFrom() const { return m_timeFrom; }
    TimeRestr getTimeToRestr() const { return m_timeToRestr; }
    QTime getTimeTo() const { return m_timeTo; }
    bool hasTimeLimits() const { return m_timeFromRestr != None || m_timeToRestr != None; }

    // Status conditions; a status not listed counts as Ignore.
    void setStatus(QSharedPointer<ProjectStatus> status, StateCond condition);
    void setStatuses(StatusMap statuses);
    StateCond getStatus(QSharedPointer<ProjectStatus> status) const;
    StatusMap getStatuses() const { return m_statuses; }
    // Every status of the project in its order, with this action's condition.
    StatusList getStatuses(Project* project) const;
    QList<QSharedPointer<ProjectStatus>> getStatuses(StateCond condition) const;
    // The project's statuses with that condition (Ignore gives the unlisted ones).
    QList<QSharedPointer<ProjectStatus>> getStatuses(StateCond condition, Project* project) const;

    // The static table of types per kind.
    static ActionElement elementFromAction(ActionType type);
    static QList<ActionType> getAvailableActions(ActionElement kind);
    static ActionType getDefaultAction(ActionElement kind);
    static QString getActionString(ActionType type);

    static const QMultiHash<ActionElement, ActionType> m_actionTypeMap;

public slots:
    void setParameter(int newParameter);
    void setParameterEnabled(bool newParameterEnabled);

signals:
    void changed();
    void parameterChanged();
    void parameterEnabledChanged(bool parameterEnabled);

private:
    // Clears, then stores the type and target when the type is NoAction or of `kind`.
    bool setTypedTarget(QSharedPointer<ProjectConfigElement> element, ActionType type, ActionElement kind);
    template <typename T>
    QSharedPointer<T> targetAs() const;
    static QMultiHash<ActionElement, ActionType> buildActionTypeMap();

    ActionType m_action = NoAction;
    QSharedPointer<TpPage> m_page;
    QSharedPointer<ProjectConfigElement> m_element;
    int m_keyboardDiodeNumber = 0;
    int m_panelNumber = -1;
    int m_panelSignalNumber = -1;
    bool m_allPanels = false;
    TimeRestr m_timeFromRestr = None;
    TimeRestr m_timeToRestr = None;
    QTime m_timeFrom;
    QTime m_timeTo;
    StatusMap m_statuses;
    int m_parameter = 255;
    bool m_parameterEnabled = false;
};

// The action that undoes `action` (a scene off for a scene on, ...); null when there is
// none. It carries the target but neither parameter, time window nor statuses.
QSharedPointer<EventAction> complementaryAction(QSharedPointer<EventAction> action);
