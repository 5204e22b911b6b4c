#pragma once

#include "model/namedentity.h"
#include "model/projectconfigelement.h"

#include <QHash>
#include <QSharedPointer>

class ProjectEvent;
class ProjectMovie;
class ProjectProgram;
class ProjectScene;
class ProjectStatus;

// One control of a zone's smartphone page: a scene, program, show, event (optionally with
// a value, and with an element whose state it shows) or status. Only the element field of
// its type is ever set.
class SmartphoneZoneConfigItem : public NamedEntity
{
    Q_OBJECT

public:
    enum Type { None = 0, Scene = 1, Program = 2, Movie = 3, Event = 4, EventValue = 5, Status = 6 };
    Q_ENUM(Type)

    // The control type that shows the state of an element of a kind.
    static const QHash<ProjectConfigElement::Type, Type> typeMap;

    SmartphoneZoneConfigItem();
    explicit SmartphoneZoneConfigItem(QSharedPointer<ProjectScene> scene);
    explicit SmartphoneZoneConfigItem(QSharedPointer<ProjectProgram> program);
    explicit SmartphoneZoneConfigItem(QSharedPointer<ProjectMovie> movie);
    explicit SmartphoneZoneConfigItem(QSharedPointer<ProjectStatus> status);
    explicit SmartphoneZoneConfigItem(QSharedPointer<ProjectEvent> event);
    SmartphoneZoneConfigItem(const SmartphoneZoneConfigItem& other);
    // Shares the elements; emits no Changed().
    SmartphoneZoneConfigItem& operator=(const SmartphoneZoneConfigItem& other);
    ~SmartphoneZoneConfigItem() override;

    // Same type and element objects (and state item for events); names and flags aside.
    bool operator==(const SmartphoneZoneConfigItem& other) const;
    bool operator!=(const SmartphoneZoneConfigItem& other) const { return !(*this == other); }

    Type getType() const { return m_type; }
    QSharedPointer<ProjectScene> getProjectScene() const { return m_scene; }
    QSharedPointer<ProjectProgram> getProjectProgram() const { return m_program; }
    QSharedPointer<ProjectMovie> getProjectMovie() const { return m_movie; }
    QSharedPointer<ProjectEvent> getProjectEvent() const { return m_event; }
    QSharedPointer<ProjectStatus> getProjectStatus() const { return m_status; }
    QSharedPointer<ProjectConfigElement> getProjectConfigElement() const;
    QSharedPointer<ProjectConfigElement> getStateItem() const { return m_stateItem; }
    Type stateItemType() const;
    bool isMasterAllowed() const { return m_allowMaster; }
    bool isAccelAllowed() const { return m_allowAccel; }

public slots:
    // Each acts only when the type matches the element's kind.
    void setType(SmartphoneZoneConfigItem::Type type, QSharedPointer<ProjectScene> scene);
    void setType(SmartphoneZoneConfigItem::Type type, QSharedPointer<ProjectProgram> program);
    void setType(SmartphoneZoneConfigItem::Type type, QSharedPointer<ProjectMovie> movie);
    void setType(SmartphoneZoneConfigItem::Type type, QSharedPointer<ProjectStatus> status);
    void setType(SmartphoneZoneConfigItem::Type type, QSharedPointer<ProjectEvent> event,
                 QSharedPointer<ProjectConfigElement> configElement);
    void setType(SmartphoneZoneConfigItem::Type type, QSharedPointer<ProjectEvent> event);
    // An element whose kind does not fit the type is refused.
    void setData(SmartphoneZoneConfigItem::Type type, QSharedPointer<ProjectConfigElement> mainElement,
                 QSharedPointer<ProjectConfigElement> stateElement);
    void setStateItem(QSharedPointer<ProjectConfigElement> stateItem) { m_stateItem = stateItem; }
    void setAllowMaster(bool allow);
    void setAllowAccel(bool allow);

signals:
    void Changed();

private:
    void clearElements();

    Type m_type = None;
    QSharedPointer<ProjectScene> m_scene;
    QSharedPointer<ProjectProgram> m_program;
    QSharedPointer<ProjectMovie> m_movie;
    QSharedPointer<ProjectEvent> m_event;
    QSharedPointer<ProjectStatus> m_status;
    QSharedPointer<ProjectConfigElement> m_stateItem;
    bool m_allowMaster = false;
    bool m_allowAccel = false;
};
