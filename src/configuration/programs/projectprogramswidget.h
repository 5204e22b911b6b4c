#pragma once

#include "configuration/programs/projectprogramlistview.h"
#include "configuration/scenes/configelementlistpage.h"

// The "Programs" page of the tool box.
class ProjectProgramsWidget
    : public ConfigElementListPage<ProjectProgram, ProjectProgramModel, ProjectProgramListView>
{
    Q_OBJECT

public:
    explicit ProjectProgramsWidget(QWidget* parent = nullptr);

    QStringList askForItemDeletionTexts() const override;
    // The name the "New program" dialog proposes beside the given program names.
    static QString proposedProgramName(const QStringList& names);

protected slots:
    virtual void newActionTriggered();
    void deleteActionTriggered() override;
    virtual void editActionTriggered();
    virtual void duplicateActionTriggered();
    virtual void checkDependency();
    virtual void copyActionTriggered();
    void slotActivated(const QModelIndex& index);
    void selectionChanged();
};
