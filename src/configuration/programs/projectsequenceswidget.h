#pragma once

#include "configuration/programs/projectsequencelistview.h"
#include "configuration/scenes/configelementlistpage.h"

// The "Sequences" page of the tool box.
class ProjectSequencesWidget
    : public ConfigElementListPage<ProjectSequence, ProjectSequenceModel, ProjectSequenceListView>
{
    Q_OBJECT

public:
    explicit ProjectSequencesWidget(QWidget* parent = nullptr);

    QStringList askForItemDeletionTexts() const override;
    // The name the "New sequence" dialog proposes beside the given sequence names.
    static QString proposedSequenceName(const QStringList& names);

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
