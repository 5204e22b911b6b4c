#pragma once

#include "lists/projectconfigelementcombobox.h"
#include "model/projectprogram.h"

// Picks one program of the project, optionally with a leading "none" row.
class ProjectProgramComboBox : public ProjectConfigElementComboBox
{
    Q_OBJECT

public:
    explicit ProjectProgramComboBox(QWidget* parent = nullptr);
    ProjectProgramComboBox(bool noneProgram, QWidget* parent = nullptr);

    QSharedPointer<ProjectProgram> getCurrentProjectProgram() const;

public slots:
    void setCurrentProjectProgram(QSharedPointer<ProjectProgram> program);
    void setNoneProgram(bool noneProgram);
    // With useZone set, only the items of the zone are listed (for a null zone those
    // without one, or none at all with disallowGlobalZone).
    void setProjectZone(QSharedPointer<ProjectZone> zone, bool useZone = true, bool disallowGlobalZone = false);

signals:
    void ProjectProgramChanged(QSharedPointer<ProjectProgram> program);

protected slots:
    virtual void slotProgramAdded(int index);
    void slotProgramRemoved(int index);
    void insertProgramItem(int index, QSharedPointer<ProjectProgram> program);
    void redoProgram();

protected:
    int projectCount(Project* project) const override;
    Element projectAt(Project* project, int index) const override;
    void connectProject(Project* project) override;
    void connectElement(ProjectConfigElement* element) override;
    void addOperation(int index) override;
    void announce(const Element& element) override;

};
