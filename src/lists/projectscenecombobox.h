#pragma once

#include "lists/projectconfigelementcombobox.h"
#include "model/projectscene.h"

// Picks one scene of the project, optionally with a leading "none" row.
class ProjectSceneComboBox : public ProjectConfigElementComboBox
{
    Q_OBJECT

public:
    explicit ProjectSceneComboBox(QWidget* parent = nullptr);
    ProjectSceneComboBox(bool noneScene, QWidget* parent = nullptr);

    QSharedPointer<ProjectScene> getCurrentProjectScene() const;

public slots:
    void setCurrentProjectScene(QSharedPointer<ProjectScene> scene);
    void setNoneScene(bool noneScene);
    // With useZone set, only the items of the zone are listed (for a null zone those
    // without one, or none at all with disallowGlobalZone).
    void setProjectZone(QSharedPointer<ProjectZone> zone, bool useZone = true, bool disallowGlobalZone = false);

signals:
    void ProjectSceneChanged(QSharedPointer<ProjectScene> scene);

protected slots:
    virtual void slotSceneAdded(int index);
    void slotSceneRemoved(int index);
    void insertSceneItem(int index, QSharedPointer<ProjectScene> scene);
    void redoScene();

protected:
    int projectCount(Project* project) const override;
    Element projectAt(Project* project, int index) const override;
    void connectProject(Project* project) override;
    void connectElement(ProjectConfigElement* element) override;
    void addOperation(int index) override;
    void announce(const Element& element) override;

};
