/*
 * Puts group names on the generic typed list: the instance methods pass their arguments on to the
 * base class and keep no state of their own. The class hands itself to the base template as a
 * parameter, and its static functions provide the drag format, the writing and reading of dragged
 * groups, and the group list of a given project.
 */
#pragma once

#include "model/projectsceneprogramgroup.h"
#include "model/typedconfigelementlistmodel.h"

// The scene and program groups of a project.
class ProjectConfigElementGroupModel : public TypedConfigElementListModel<ProjectSceneProgramGroup, ProjectConfigElementGroupModel>
{
    Q_OBJECT

public:
    explicit ProjectConfigElementGroupModel(QObject* parent = nullptr);

    // The list is returned by value, so adding to it or removing from it leaves the model
    // unchanged; use the methods below for that.
    List groups() const { return items(); }
    void setGroups(const List& items) { setItems(items); }
    void reorderGroups(const List& order) { reorderItems(order); }
    void addGroup(QSharedPointer<ProjectSceneProgramGroup> item) { addItem(item); }
    void insertGroup(int row, QSharedPointer<ProjectSceneProgramGroup> item) { insertItem(row, item); }
    void removeGroupAt(int row) { removeItemAt(row); }
    void removeGroup(QSharedPointer<ProjectSceneProgramGroup> item, int* row = nullptr)
    {
        // The row is not reported back; a caller that needs it must ask groupIndex before the
        // removal.
        Q_UNUSED(row)
        removeItem(item);
    }
    int groupIndex(const QSharedPointer<ProjectSceneProgramGroup>& item) const { return indexOfItem(item); }
    QModelIndexList groupIndexes(const List& items) const { return itemIndexes(items); }
    List indexesToGroups(const QModelIndexList& indexes) const { return indexesToItems(indexes); }

    static const QString& mimeFormat();
    static void writeMime(NvMimeData* mime, const List& items);
    static List readMime(const NvMimeData* mime);
    static ProjectConfigElementGroupModel* modelOf(Project* project);
};
