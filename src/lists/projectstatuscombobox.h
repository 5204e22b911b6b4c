#pragma once

#include "model/project.h"

#include <QComboBox>
#include <QPointer>
#include <QSharedPointer>

class ProjectStatus;

// The project's statuses as they were when the project was set.
class ProjectStatusComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ProjectStatusComboBox(QWidget* parent = nullptr);

    Project* project() const { return m_project; }
    void setProject(Project* project);
    void setCurrentStatus(QSharedPointer<ProjectStatus> status);
    QSharedPointer<ProjectStatus> currentStatus() const;

private:
    QPointer<Project> m_project;
};
