/*
 * Makes the shared list page work with masks, their model and their list view, and declares the
 * slots behind its actions, the action slots being virtual.
 */
#pragma once

#include "configuration/scenes/configelementlistpage.h"
#include "configuration/scenes/projectmasklistview.h"

// The "Masks" page of the tool box.
class ProjectMasksWidget : public ConfigElementListPage<ProjectMask, ProjectMaskModel, ProjectMaskListView>
{
    Q_OBJECT

public:
    explicit ProjectMasksWidget(QWidget* parent = nullptr);

    QStringList askForItemDeletionTexts() const override;

protected slots:
    void deleteActionTriggered() override;
    virtual void slotNewActionTriggered();
    virtual void slotEditActionTriggered();
    virtual void slotDuplicateActionTriggered();
    virtual void slotCheckDependency();
    virtual void slotCopyActionTriggered();
    // Does nothing here; a subclass can give the move action its work.
    virtual void slotMoveActionTriggered() {}

    void slotActivated(const QModelIndex& index);
    void selectionChanged();
};
