#pragma once

#include "configuration/scenes/configelementlistpage.h"
#include "shows/projectmovielistview.h"

// The "Shows" page of the tool box: create, open, edit, duplicate, delete, copy, inspect
// and reorder shows, and (for developers) import a stream show from a CSV file.
class ProjectMoviesWidget : public ConfigElementListPage<ProjectMovie, ProjectMovieModel, ProjectMovieListView>
{
    Q_OBJECT

public:
    explicit ProjectMoviesWidget(QWidget* parent = nullptr);
    QStringList askForItemDeletionTexts() const override;
    // The name a new show is offered: one more than the largest "New show N".
    static QString proposedName(const Project* project);

public slots:
    void newActionTriggered();
    void editActionTriggered();
    void slotImportAction();
    void slotActivated(const QModelIndex& index);
    void selectionChanged();

protected slots:
    void deleteActionTriggered() override;
    virtual void slotDuplicateActionTriggered();
    virtual void slotCopyActionTriggered();
    virtual void slotCheckDependency();
    virtual void slotMoveActionTriggered() {}
};
