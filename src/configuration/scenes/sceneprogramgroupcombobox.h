#pragma once

#include <QComboBox>
#include <QPointer>
#include <QSharedPointer>

class Project;
class ProjectSceneProgramGroup;

// Picks a scene and program group of the project: "none" first, then the project's
// groups in order, following their names and descriptions as they change.
class SceneProgramGroupComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit SceneProgramGroupComboBox(QWidget* parent = nullptr);

    // Null for "none", without a project, or past the project's groups.
    QSharedPointer<ProjectSceneProgramGroup> getCurrentSceneProgramGroup() const;

public slots:
    void setProject(Project* project);
    void setSceneProgramGroup(QSharedPointer<ProjectSceneProgramGroup> group);

signals:
    void currentGroupChanged(QSharedPointer<ProjectSceneProgramGroup> group);

private slots:
    void slotCurrentIndexChanged(int index);
    void slotGroupAdded(int index);
    void slotGroupRemoved(int index, QSharedPointer<ProjectSceneProgramGroup> group);
    void slotGroupNameChanged(const QString& name);
    void slotGroupDescriptionChanged(const QString& description);

private:
    QSharedPointer<ProjectSceneProgramGroup> groupAt(int item) const;
    int itemOfSender() const;

    QPointer<Project> m_project;
};
