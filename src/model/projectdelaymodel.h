/*
 * Puts delay names on the generic typed list: the instance methods forward to the base class and
 * add no checks or state, so a change of behaviour for one of them affects delays alone, while a
 * change in the base reaches the other lists built on it. The static functions tell how delays are
 * dragged and where a project keeps its list.
 */
#pragma once

#include "model/projectdelay.h"
#include "model/typedconfigelementlistmodel.h"

// The delays of a project; drags offer copy only.
class ProjectDelayModel : public TypedConfigElementListModel<ProjectDelay, ProjectDelayModel>
{
    Q_OBJECT

public:
    explicit ProjectDelayModel(QObject* parent = nullptr);

    List delays() const { return items(); }
    void setDelays(const List& items) { setItems(items); }
    void reorderDelays(const List& order) { reorderItems(order); }
    void addDelay(QSharedPointer<ProjectDelay> item) { addItem(item); }
    void insertDelay(int row, QSharedPointer<ProjectDelay> item) { insertItem(row, item); }
    void removeDelayAt(int row) { removeItemAt(row); }
    void removeDelay(QSharedPointer<ProjectDelay> item, int* row = nullptr)
    {
        // The row is left unset; a caller that needs the old position, for instance to insert the
        // delay again, must take it from delayIndex first.
        Q_UNUSED(row)
        removeItem(item);
    }
    int delayIndex(const QSharedPointer<ProjectDelay>& item) const { return indexOfItem(item); }
    QModelIndexList delayIndexes(const List& items) const { return itemIndexes(items); }
    List indexesToDelays(const QModelIndexList& indexes) const { return indexesToItems(indexes); }

    static const QString& mimeFormat();
    static void writeMime(NvMimeData* mime, const List& items);
    static List readMime(const NvMimeData* mime);
    static ProjectDelayModel* modelOf(Project* project);
};
