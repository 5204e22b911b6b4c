#include "lists/projectprogramcombobox.h"

ProjectProgramComboBox::ProjectProgramComboBox(QWidget* parent)
    : ProjectProgramComboBox(false, parent)
{
}

ProjectProgramComboBox::ProjectProgramComboBox(bool noneProgram, QWidget* parent)
    : TypedConfigElementComboBox({&Project::getProjectProgramsCount, &Project::getProjectProgramAt, &Project::ProjectProgramAdded,
                                  &Project::ProjectProgramRemoved, &ProjectProgramComboBox::ProjectProgramChanged},
                                 noneProgram, parent)
{
}
