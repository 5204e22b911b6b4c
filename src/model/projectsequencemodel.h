#pragma once

#include "model/projectsequence.h"
#include "model/typedconfigelementlistmodel.h"

// The sequences of a project; rows do not follow renames.
class ProjectSequenceModel : public TypedConfigElementListModel<ProjectSequence, ProjectSequenceModel>
{
    Q_OBJECT

public:
    explicit ProjectSequenceModel(QObject* parent = nullptr);

    List sequences() const { return items(); }
    void setSequences(const List& items) { setItems(items); }
    void reorderSequences(const List& order) { reorderItems(order); }
    void addSequence(QSharedPointer<ProjectSequence> item) { addItem(item); }
    void insertSequence(int row, QSharedPointer<ProjectSequence> item) { insertItem(row, item); }
    void removeSequenceAt(int row) { removeItemAt(row); }
    void removeSequence(QSharedPointer<ProjectSequence> item) { removeItem(item); }
    int sequenceIndex(const QSharedPointer<ProjectSequence>& item) const { return indexOfItem(item); }
    QModelIndexList sequenceIndexes(const List& items) const { return itemIndexes(items); }
    List indexesToSequences(const QModelIndexList& indexes) const { return indexesToItems(indexes); }

    static const QString& mimeFormat();
    static void writeMime(NvMimeData* mime, const List& items);
    static List readMime(const NvMimeData* mime);
    static ProjectSequenceModel* modelOf(Project* project);
};
