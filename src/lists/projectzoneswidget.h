#pragma once

#include "lists/abstractprojectzonewidget.h"
#include "plan/customgraphicsscene.h"

// The zones panel beside the plan: new, edit on the plan, reorder, check and delete the
// project's zones.
class ProjectZonesWidget : public AbstractProjectZoneWidget
{
    Q_OBJECT

public:
    explicit ProjectZonesWidget(QWidget* parent = nullptr);

    QStringList askForItemDeletionTexts() const override;

protected slots:
    void newActionTriggered() override;
    void deleteActionTriggered() override;
    void editActionTriggered() override {}
    void slotEditActionToggled(bool checked);
    void slotCopyActionTriggered() override;
    void selectionChanged() override;
    void zoneActivated(QSharedPointer<ProjectZone> zone);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void prepareActions();

    CustomGraphicsScene::SceneMode m_savedMode = CustomGraphicsScene::SelectMode;
    CustomGraphicsScene::SceneModeVariant m_savedVariant = CustomGraphicsScene::NoVariant;
};
