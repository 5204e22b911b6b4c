#pragma once

#include "model/projectstatus.h"
#include "model/typedconfigelementlistmodel.h"

// The statuses of a project; row order and status numbers are independent.
class ProjectStatusListModel : public TypedConfigElementListModel<ProjectStatus, ProjectStatusListModel>
{
    Q_OBJECT

public:
    explicit ProjectStatusListModel(QObject* parent = nullptr);

    const List& statuses() const { return items(); }
    void setStatuses(const List& items) { setItems(items); }
    void reorderStatuses(const List& order) { reorderItems(order); }
    void addStatus(QSharedPointer<ProjectStatus> item) { addItem(item); }
    void insertStatus(int row, QSharedPointer<ProjectStatus> item) { insertItem(row, item); }
    void removeStatusAt(int row) { removeItemAt(row); }
    void removeStatus(QSharedPointer<ProjectStatus> item, int* row = nullptr)
    {
        Q_UNUSED(row)
        removeItem(item);
    }
    int statusIndex(const QSharedPointer<ProjectStatus>& item) const { return indexOfItem(item); }
    QModelIndexList statusIndexes(const List& items) const { return itemIndexes(items); }
    List indexesToStatuses(const QModelIndexList& indexes) const { return indexesToItems(indexes); }

    static const QString& mimeFormat();
    static void writeMime(NvMimeData* mime, const List& items);
    static List readMime(const NvMimeData* mime);
    static ProjectStatusListModel* modelOf(Project* project);
};
