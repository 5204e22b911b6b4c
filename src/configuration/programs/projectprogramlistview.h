/*
 * Binds the generic list view to programs and their model, and offers the inherited selection and
 * model accessors under names specific to programs.
 */
#pragma once

#include "configuration/scenes/configelementlistview.h"
#include "model/projectprogrammodel.h"

// The program list of the programs page.
class ProjectProgramListView : public ConfigElementListView<ProjectProgram, ProjectProgramModel>
{
    Q_OBJECT

public:
    explicit ProjectProgramListView(QWidget* parent = nullptr);

    QList<QSharedPointer<ProjectProgram>> selectedPrograms() const { return selectedItems(); }
    ProjectProgramModel* programModel() const { return itemModel(); }
};
