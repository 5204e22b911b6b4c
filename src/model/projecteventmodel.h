#pragma once

#include "model/projectevent.h"
#include "model/typedconfigelementlistmodel.h"

// The events of a project. Rows show the trigger as a short code in brackets before
// the name, e.g. "[DIG_03_ON] Door open"; the name filter searches that text.
class ProjectEventModel : public TypedConfigElementListModel<ProjectEvent, ProjectEventModel>
{
    Q_OBJECT

public:
    explicit ProjectEventModel(QObject* parent = nullptr);

    List events() const { return items(); }
    void setEvents(const List& events) { setItems(events); }
    void reorderEvents(const List& order) { reorderItems(order); }
    void addEvent(QSharedPointer<ProjectEvent> event) { addItem(event); }
    void insertEvent(int row, QSharedPointer<ProjectEvent> event) { insertItem(row, event); }
    void removeEventAt(int row) { removeItemAt(row); }
    void removeEvent(QSharedPointer<ProjectEvent> event) { removeItem(event); }
    int eventIndex(const QSharedPointer<ProjectEvent>& event) const { return indexOfItem(event); }
    QModelIndexList eventIndexes(const List& events) const { return itemIndexes(events); }
    List indexesToEvents(const QModelIndexList& indexes) const { return indexesToItems(indexes); }

    QVariant data(const QModelIndex& index, int role) const override;

    // The label of an event; empty for a null event. Reading it changes nothing in
    // the project.
    QString nameEventType(QSharedPointer<ProjectEvent> event) const;
    void addInputStateSuffix(QString& code, ProjectEvent::InputState state) const;

    static const QString& mimeFormat();
    static void writeMime(NvMimeData* mime, const List& items);
    static List readMime(const NvMimeData* mime);
    static ProjectEventModel* modelOf(Project* project);

protected:
    void connectItem(ProjectEvent* event) override;

private:
    QString triggerCode(const ProjectEvent& event) const;
    QString rangeCode(const ProjectEvent& event) const;
};
