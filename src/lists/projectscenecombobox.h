#pragma once

#include "lists/typedconfigelementcombobox.h"
#include "model/projectscene.h"

// Picks one scene of the project, optionally with a leading "none" row.
class ProjectSceneComboBox : public TypedConfigElementComboBox<ProjectScene, ProjectSceneComboBox>
{
    Q_OBJECT

public:
    explicit ProjectSceneComboBox(QWidget* parent = nullptr);
    ProjectSceneComboBox(bool noneScene, QWidget* parent = nullptr);

    QSharedPointer<ProjectScene> getCurrentProjectScene() const { return currentItem(); }

public slots:
    void setCurrentProjectScene(QSharedPointer<ProjectScene> scene) { setCurrentItem(scene); }
    void setNoneScene(bool noneScene) { setNoneRow(noneScene); }

signals:
    void ProjectSceneChanged(QSharedPointer<ProjectScene> scene);
};
