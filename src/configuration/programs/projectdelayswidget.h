#pragma once

#include "configuration/programs/projectdelaylistview.h"
#include "configuration/scenes/configelementlistpage.h"

// The "Delays" page of the tool box.
class ProjectDelaysWidget : public ConfigElementListPage<ProjectDelay, ProjectDelayModel, ProjectDelayListView>
{
    Q_OBJECT

public:
    explicit ProjectDelaysWidget(QWidget* parent = nullptr);

    QStringList askForItemDeletionTexts() const override;
    // The name the "New delay" dialog proposes beside the given delay names.
    static QString proposedDelayName(const QStringList& names);

protected slots:
    virtual void slotCheckDependency();
    virtual void slotCopyActionTriggered();
    virtual void slotMoveActionTriggered() {}
    virtual void slotEditActionTriggered();
    void newActionTriggered();
    void deleteActionTriggered() override;
    void duplicateActionTriggered();
    void slotActivated(const QModelIndex& index);
    void selectionChanged();
};
