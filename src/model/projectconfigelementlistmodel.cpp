/*
 * Ties an element list to the project that is its parent. When the project's active or selected
 * elements change, all rows are announced as changed for the current and edited roles, so that
 * attached views ask for those two again.
 */
#include "model/projectconfigelementlistmodel.h"

#include "model/project.h"

ProjectConfigElementListModel::ProjectConfigElementListModel(QObject* parent)
    : QAbstractListModel(parent)
{
    // With another kind of parent, or none, the list works without these connections and project()
    // returns null.
    if (Project* owner = qobject_cast<Project*>(parent)) {
        // The slots are virtual, so an override in a subclass is what the signal reaches.
        connect(owner, qOverload<QSharedPointer<ProjectConfigElement>>(&Project::activeConfigElementChanged), this,
                &ProjectConfigElementListModel::onActiveElementChanged, Qt::UniqueConnection);
        connect(owner, &Project::selectedConfigElementsChanged, this,
                &ProjectConfigElementListModel::selectedConfigElementsChanged, Qt::UniqueConnection);
    }
}

Qt::ItemFlags ProjectConfigElementListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
}

Project* ProjectConfigElementListModel::project() const
{
    return qobject_cast<Project*>(parent());
}

void ProjectConfigElementListModel::onActiveElementChanged(QSharedPointer<ProjectConfigElement>)
{
    announceAllRows({IsCurrentRole, IsEditedRole});
}

void ProjectConfigElementListModel::selectedConfigElementsChanged()
{
    announceAllRows({IsCurrentRole, IsEditedRole});
}

void ProjectConfigElementListModel::announceAllRows(const QVector<int>& roles)
{
    const int count = rowCount();
    // An empty list has no last row: count - 1 would be -1, which gives an invalid index.
    if (count > 0)
        emit dataChanged(index(0), index(count - 1), roles);
}
