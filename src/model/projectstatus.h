#pragma once

#include "model/projectconfigelement.h"
#include "model/projectsceneprogramgroup.h"

#include <QSharedPointer>

// A numbered flag of the controller that event actions switch and test. The number is
// what the controller, the actions and the project file refer to.
class ProjectStatus : public ProjectConfigElement
{
    Q_OBJECT

public:
    explicit ProjectStatus(int number);
    ProjectStatus(const ProjectStatus& other);

    Type type() const override { return Status; }

    int getNumber() const { return m_number; }
    // No check: keeping numbers unique is the caller's task.
    void setNumber(int number) { m_number = number; }

    QSharedPointer<ProjectSceneProgramGroup> getProjectSceneProgramGroup() const { return m_group; }

    // The short name of a status: "S" and the number counted from 1.
    static QString getDefaultName(int number);

public slots:
    // Both always announce, also an unchanged text.
    void setName(const QString& name) override;
    void setDescription(const QString& description) override;
    void setProjectSceneProgramGroup(QSharedPointer<ProjectSceneProgramGroup> sceneGroup);

signals:
    void ProjectSceneProgramGroupChanged(QSharedPointer<ProjectSceneProgramGroup> group);

private:
    int m_number = 0;
    QSharedPointer<ProjectSceneProgramGroup> m_group;
};
