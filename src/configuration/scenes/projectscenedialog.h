#pragma once

#include "widgets/emptydialog.h"

#include <QSharedPointer>

class DriverCommunicationGUImanager;
class Project;
class ProjectScene;
class ProjectSceneParamsWidget;
class QUndoStack;

// "New scene": the scene form over a scene that belongs to no project yet. The caller
// names the scene with getName() and adds it.
class ProjectSceneDialog : public EmptyDialog
{
    Q_OBJECT

public:
    ProjectSceneDialog(Project* project, QSharedPointer<ProjectScene> scene, QUndoStack* stack,
                       QWidget* parent = nullptr, DriverCommunicationGUImanager* manager = nullptr);
    ~ProjectSceneDialog() override;

    QSharedPointer<ProjectScene> getNewScene() const { return m_scene; }
    // The entered name, or the proposed default when it was left empty.
    QString getName() const;
    ProjectSceneParamsWidget* form() const { return m_form; }

private:
    ProjectSceneParamsWidget* m_form = nullptr;
    QSharedPointer<ProjectScene> m_scene;
};
