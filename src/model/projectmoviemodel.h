/*
 * Gives the shared list model show-named methods that forward to the generic ones, so adding,
 * reordering and index lookup happen in the base class. The class passes itself as the second
 * template argument; the static functions and aboutToTake hold what is particular to shows.
 */
#pragma once

#include "model/projectmovie.h"
#include "model/typedconfigelementlistmodel.h"

// The shows of a project, in project order.
class ProjectMovieModel : public TypedConfigElementListModel<ProjectMovie, ProjectMovieModel>
{
    Q_OBJECT

public:
    explicit ProjectMovieModel(QObject* parent = nullptr);

    List movies() const { return items(); }
    void setMovies(const List& items) { setItems(items); }
    void reorderMovies(const List& order) { reorderItems(order); }
    void addMovie(QSharedPointer<ProjectMovie> item) { addItem(item); }
    void insertMovie(int row, QSharedPointer<ProjectMovie> item) { insertItem(row, item); }
    void removeMovieAt(int row) { removeItemAt(row); }
    // `row` is left unwritten; a caller that needs the old position asks movieIndex before the
    // removal.
    void removeMovie(QSharedPointer<ProjectMovie> item, int* row = nullptr)
    {
        Q_UNUSED(row)
        removeItem(item);
    }
    int movieIndex(const QSharedPointer<ProjectMovie>& item) const { return indexOfItem(item); }
    int movieIndex(const ProjectMovie* item) const { return indexOfItem(item); }
    QModelIndexList movieIndexes(const List& items) const { return itemIndexes(items); }
    List indexesToMovies(const QModelIndexList& indexes) const { return indexesToItems(indexes); }

    static const QString& mimeFormat();
    static void writeMime(NvMimeData* mime, const List& items);
    static List readMime(const NvMimeData* mime);
    // Null for a null project.
    static ProjectMovieModel* modelOf(Project* project);

protected:
    // A show taken out of the list no longer belongs to a project.
    void aboutToTake(ProjectMovie* movie) override;
};
