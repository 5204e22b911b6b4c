#pragma once

#include "lists/abstractprojectzonewidget.h"

// The "Mobile" page: the project's zones, whose phone pages open in the editor.
class ProjectZoneSmartphoneWidget : public AbstractProjectZoneWidget
{
    Q_OBJECT

public:
    explicit ProjectZoneSmartphoneWidget(QWidget* parent = nullptr);

protected slots:
    void editActionTriggered() override;
    void slotActivated(QModelIndex index) override;
    void selectionChanged() override;

private:
    void prepareActions();
};
