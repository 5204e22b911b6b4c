/*
 * Gives the shared typed list model a vocabulary for programs. The member wrappers hold no state
 * and forward to the base class, so the list and its change handling live there; the static
 * functions supply what is specific to programs, namely the mime format, writing and reading it,
 * and the way from a project to its model.
 */
#pragma once

#include "model/projectprogram.h"
#include "model/typedconfigelementlistmodel.h"

// The programs of a project, in project order.
class ProjectProgramModel : public TypedConfigElementListModel<ProjectProgram, ProjectProgramModel>
{
    Q_OBJECT

public:
    explicit ProjectProgramModel(QObject* parent = nullptr);

    List programs() const { return items(); }
    void setPrograms(const List& items) { setItems(items); }
    void reorderPrograms(const List& order) { reorderItems(order); }
    void addProgram(QSharedPointer<ProjectProgram> item) { addItem(item); }
    void insertProgram(int row, QSharedPointer<ProjectProgram> item) { insertItem(row, item); }
    void removeProgramAt(int row) { removeItemAt(row); }
    // The row pointer is never written, so a caller's variable keeps the value it had before the
    // call.
    void removeProgram(QSharedPointer<ProjectProgram> item, int* row = nullptr)
    {
        Q_UNUSED(row)
        removeItem(item);
    }
    int programIndex(const QSharedPointer<ProjectProgram>& item) const { return indexOfItem(item); }
    int programIndex(const ProjectProgram* item) const { return indexOfItem(item); }
    QModelIndexList programIndexes(const List& items) const { return itemIndexes(items); }
    List indexesToPrograms(const QModelIndexList& indexes) const { return indexesToItems(indexes); }

    static const QString& mimeFormat();
    static void writeMime(NvMimeData* mime, const List& items);
    static List readMime(const NvMimeData* mime);
    static ProjectProgramModel* modelOf(Project* project);
};
