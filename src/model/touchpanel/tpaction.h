/*
 * Describes a widget's action as a type value beside separate fields for a page, two elements, a
 * channel and log settings; the type tells which of them count. The typed setters keep type and
 * fields consistent, while the property setters change a single field and leave that consistency
 * to the caller. Change signals come from the property setters alone, so listeners learn nothing
 * of typed setters, clear() or assignment.
 */
#pragma once

#include "model/projectconfigelement.h"
#include "model/touchpanel/tplogsettingsmodel.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>

// Names suffice for the declarations here, but code that passes an event or status on as a
// ProjectConfigElement needs the full class to convert the pointer.
class ProjectEvent;
class ProjectStatus;
class TpLogSettingsItem;
class TpPage;

// What a touch-panel widget does on the panel, with the targets it names.
class TpAction : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ActionType type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QSharedPointer<TpPage> page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(QSharedPointer<ProjectConfigElement> configElement READ configElement WRITE setConfigElement NOTIFY configElementChanged)
    Q_PROPERTY(QSharedPointer<ProjectConfigElement> configElement_2 READ configElement_2 WRITE setConfigElement_2 NOTIFY configElement_2Changed)
    Q_PROPERTY(int channel READ channel WRITE setChannel NOTIFY channelChanged)
    Q_PROPERTY(QSharedPointer<TpLogSettingsModel> logSettingsModel READ logSettingsModel WRITE setLogSettingsModel NOTIFY logSettingsModelChanged)

public:
    // The typed setters fill these fields: the page for 1, the first element for 3, 4, 5, 7, 8, 9
    // and 13, both elements for 6, 11 and 12, the channel for 10 and the log settings for 14.
    // Types 0 and 2 need none.
    enum ActionType {
        NoneAction = 0,
        MoveToPageAction = 1,
        ReturnToMenuAction = 2,
        SendEventAction = 3,
        SendEventWithValueAction = 4,
        ControlElementAction = 5,
        SendEventAndControlElementAction = 6,
        StatusAction = 7,
        MasterAction = 8,
        SpeedAction = 9,
        ChannelAction = 10,
        EventMasterAction = 11,
        EventSpeedAction = 12,
        TimeAction = 13,
        LogBookAction = 14
    };
    Q_ENUM(ActionType)

    explicit TpAction(QObject* parent = nullptr);
    ~TpAction() override;

    ActionType type() const { return m_type; }
    QSharedPointer<TpPage> page() const { return m_page; }
    QSharedPointer<ProjectConfigElement> configElement() const { return m_configElement; }
    // For the types with two targets, configElement() is the event and this is the element that
    // goes with it.
    QSharedPointer<ProjectConfigElement> configElement_2() const { return m_configElement_2; }
    int channel() const { return m_channel; }
    // Hands out the live model, not a copy: edits made through it change this action without
    // logSettingsModelChanged being emitted.
    QSharedPointer<TpLogSettingsModel> logSettingsModel() const { return m_logSettingsModel; }

    // Typed setters: each starts from clear() and emits nothing; a missing target leaves
    // a none action.
    void setNoneAction();
    void setMoveToPage(QSharedPointer<TpPage> page);
    void setReturnToMenu();
    void setEvent(QSharedPointer<ProjectEvent> event);
    void setEventWithValue(QSharedPointer<ProjectEvent> event);
    void setEventAndControlElement(QSharedPointer<ProjectEvent> event, QSharedPointer<ProjectConfigElement> element);
    void setEventMaster(QSharedPointer<ProjectEvent> event, QSharedPointer<ProjectConfigElement> element);
    void setEventSpeed(QSharedPointer<ProjectEvent> event, QSharedPointer<ProjectConfigElement> element);
    // Only a time event is taken.
    void setTimeEvent(QSharedPointer<ProjectEvent> event);
    // Control, master and speed actions store the same kind of pointer in the same field, so only
    // the type tells them apart.
    void setControlElement(QSharedPointer<ProjectConfigElement> element);
    void setStatus(QSharedPointer<ProjectStatus> status);
    void setMaster(QSharedPointer<ProjectConfigElement> element);
    void setSpeed(QSharedPointer<ProjectConfigElement> element);
    void setDmxChannel(int channel);
    // An empty list is not a missing target: the action still becomes a LogBookAction.
    void setLogSettings(QList<QSharedPointer<TpLogSettingsItem>> settings);
    // Assigns from the given model into the one already held; the pointer passed in is not kept.
    void updateLogSettingsModel(QSharedPointer<TpLogSettingsModel> model);

    void clear();
    // The first target as the event it is for the event action types.
    QSharedPointer<ProjectEvent> actionEvent() const;
    QList<QSharedPointer<ProjectConfigElement>> configElements() const;
    // Compares addresses with both element targets; the page is not considered.
    bool containsElement(ProjectConfigElement* element) const;

    TpAction& operator=(const TpAction& other);
    TpAction* copy() const;
    bool operator==(const TpAction& other) const;
    bool operator!=(const TpAction& other) const { return !(*this == other); }

    void setType(ActionType type);
    void setPage(QSharedPointer<TpPage> page);
    void setConfigElement(QSharedPointer<ProjectConfigElement> element);
    void setConfigElement_2(QSharedPointer<ProjectConfigElement> element);
    void setChannel(int channel);

public slots:
    void setLogSettingsModel(QSharedPointer<TpLogSettingsModel> model);

signals:
    void typeChanged();
    void pageChanged();
    void configElementChanged();
    void configElement_2Changed();
    void channelChanged();
    void logSettingsModelChanged(QSharedPointer<TpLogSettingsModel> model);

private:
    // The default null second target matters: a single-target type thereby also overwrites
    // m_configElement_2.
    void setTargets(ActionType type, const QSharedPointer<ProjectConfigElement>& first,
                    const QSharedPointer<ProjectConfigElement>& second = {});

    ActionType m_type = NoneAction;
    // A strong reference, so the action keeps the page alive even after others have let go of it.
    QSharedPointer<TpPage> m_page;
    // Holds events and statuses through their base class; actionEvent() casts back.
    QSharedPointer<ProjectConfigElement> m_configElement;
    QSharedPointer<ProjectConfigElement> m_configElement_2;
    // -1 stands for no channel.
    int m_channel = -1;
    // Created in the constructor, but setLogSettingsModel() can make it null, hence the tests in
    // clear(), operator= and operator==.
    QSharedPointer<TpLogSettingsModel> m_logSettingsModel;
};

// Lets a QVariant carry the shared pointer; the macro has to stand outside any class or namespace.
Q_DECLARE_METATYPE(QSharedPointer<TpAction>)
