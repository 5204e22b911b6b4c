#pragma once

#include "lists/typedconfigelementcombobox.h"
#include "model/projectprogram.h"

// Picks one program of the project, optionally with a leading "none" row.
class ProjectProgramComboBox : public TypedConfigElementComboBox<ProjectProgram, ProjectProgramComboBox>
{
    Q_OBJECT

public:
    explicit ProjectProgramComboBox(QWidget* parent = nullptr);
    ProjectProgramComboBox(bool noneProgram, QWidget* parent = nullptr);

    QSharedPointer<ProjectProgram> getCurrentProjectProgram() const { return currentItem(); }

public slots:
    void setCurrentProjectProgram(QSharedPointer<ProjectProgram> program) { setCurrentItem(program); }
    void setNoneProgram(bool noneProgram) { setNoneRow(noneProgram); }

signals:
    void ProjectProgramChanged(QSharedPointer<ProjectProgram> program);
};
