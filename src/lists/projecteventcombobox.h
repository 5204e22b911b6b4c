/*
 * Declares the event-specific face of the generic element combo box: typed slots and a typed
 * signal outside, and protected overrides through which the base class reaches the project's
 * events.
 */
#pragma once

#include "lists/projectconfigelementcombobox.h"
#include "model/projectevent.h"

// Picks one event of the project, optionally with a leading "none" row.
class ProjectEventComboBox : public ProjectConfigElementComboBox
{
    Q_OBJECT

public:
    explicit ProjectEventComboBox(QWidget* parent = nullptr);
    // The other constructor delegates here with false, so this one does the set-up for both.
    ProjectEventComboBox(bool noneEvent, QWidget* parent = nullptr);

    QSharedPointer<ProjectEvent> getCurrentProjectEvent() const;

public slots:
    void setCurrentProjectEvent(QSharedPointer<ProjectEvent> event);
    void setNoneEvent(bool noneEvent);
    // Lists only events of these types.
    void setEventTypes(QList<ProjectEvent::EventType> eventTypes);

signals:
    void ProjectEventChanged(QSharedPointer<ProjectEvent> event);

public slots:
    // Virtual so that subclasses can react to additions; the project's signal and addOperation()
    // both arrive here.
    virtual void slotEventAdded(int index);
    void slotEventRemoved(int index);
    void insertEventItem(int index, QSharedPointer<ProjectEvent> event);
    void redoEvent();

protected:
    int projectCount(Project* project) const override;
    Element projectAt(Project* project, int index) const override;
    void connectProject(Project* project) override;
    void connectElement(ProjectConfigElement* element) override;
    void addOperation(int index) override;
    void announce(const Element& element) override;
    bool isListed(const Element& element) const override;

    // The filter behind isListed(); change it through setEventTypes(), which also rebuilds the
    // rows.
    QList<ProjectEvent::EventType> m_eventTypes;
};
