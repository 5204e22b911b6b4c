/*
 * Gives the operations of a generic list model names that speak of masks; each inline method
 * passes straight on to the inherited one, so the list itself is kept by the base. The class hands
 * itself to the base as a template argument, which lets the base call the static functions for
 * mime data and project lookup.
 */
#pragma once

#include "model/projectmask.h"
#include "model/typedconfigelementlistmodel.h"

// The masks of a project, in project order.
class ProjectMaskModel : public TypedConfigElementListModel<ProjectMask, ProjectMaskModel>
{
    Q_OBJECT

public:
    explicit ProjectMaskModel(QObject* parent = nullptr);

    List masks() const { return items(); }
    void setMasks(const List& items) { setItems(items); }
    void reorderMasks(const List& order) { reorderItems(order); }
    void addMask(QSharedPointer<ProjectMask> item) { addItem(item); }
    void insertMask(int row, QSharedPointer<ProjectMask> item) { insertItem(row, item); }
    void removeMaskAt(int row) { removeItemAt(row); }
    // The row pointer is left unwritten, so a caller that needs the row asks maskIndex before
    // removing.
    void removeMask(QSharedPointer<ProjectMask> item, int* row = nullptr)
    {
        Q_UNUSED(row)
        removeItem(item);
    }
    int maskIndex(const QSharedPointer<ProjectMask>& item) const { return indexOfItem(item); }
    int maskIndex(const ProjectMask* item) const { return indexOfItem(item); }
    QModelIndexList maskIndexes(const List& items) const { return itemIndexes(items); }
    List indexesToMasks(const QModelIndexList& indexes) const { return indexesToItems(indexes); }

    static const QString& mimeFormat();
    static void writeMime(NvMimeData* mime, const List& items);
    static List readMime(const NvMimeData* mime);
    static ProjectMaskModel* modelOf(Project* project);
};
