#pragma once

#include "configuration/scenes/configelementlistpage.h"
#include "configuration/scenes/projectscenelistview.h"

#include "connection/drivercommunicationguimanager.h"

#include <QPointer>

// The "Scenes" page of the tool box: create, open, duplicate, delete, reorder, inspect
// and script scenes, and ask for a CSV import of scenes.
class ProjectScenesWidget : public ConfigElementListPage<ProjectScene, ProjectSceneModel, ProjectSceneListView>
{
    Q_OBJECT

public:
    explicit ProjectScenesWidget(QWidget* parent = nullptr);

    QStringList askForItemDeletionTexts() const override;
    void setDriverManager(DriverCommunicationGUImanager* manager) { m_driverManager = manager; }
    DriverCommunicationGUImanager* driverManager() const { return m_driverManager; }

signals:
    void importScenesFromCSV();

protected slots:
    void deleteActionTriggered() override;
    virtual void slotDuplicateActionTriggered();
    virtual void slotCopyActionTriggered();
    virtual void slotMoveActionTriggered() {}
    virtual void slotCheckDependency();

    void newActionTriggered();
    void editActionTriggered();
    void slotScriptActionTriggered();
    void slotImportAction();
    void slotActivated(const QModelIndex& index);
    void selectionChanged();

private:
    QPointer<DriverCommunicationGUImanager> m_driverManager;
};
