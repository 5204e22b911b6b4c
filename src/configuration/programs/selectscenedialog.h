#pragma once

#include <QDialog>
#include <QPointer>
#include <QSharedPointer>

class Project;
class ProjectScene;
class QComboBox;
class QLabel;

// Asks for one scene of the project.
class SelectSceneDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SelectSceneDialog(Project* project, QWidget* parent = nullptr);

    void setText(const QString& text);
    // Null when no entry is current.
    QSharedPointer<ProjectScene> getProjectScene() const;
    void setProjectScene(QSharedPointer<ProjectScene> scene);
    QComboBox* comboBox() const { return m_comboBox; }

private:
    QPointer<Project> m_project;
    QLabel* m_label = nullptr;
    QComboBox* m_comboBox = nullptr;
};
