#pragma once

#include "core/devicetypes.h"

#include <QList>
#include <QSharedPointer>
#include <QWidget>

class DriverInfoTableItem;
class QAbstractItemModel;
class QLabel;
class TouchPanelSendConfigTableView;
class TouchpanelSendConfigModel;

// The panels section of the send dialog: one row per touch panel found, pairing it with
// a configuration of the project, a controller and a login. The rows live in the model.
class PanelDriverPairWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PanelDriverPairWidget(QWidget* parent = nullptr);

    void setDrivers(const QList<DriverInfoTableItem*>& drivers);
    void setDrivers(const QList<QSharedPointer<DriverInfoTableItem>>& drivers);
    void setConnectWithSourceModel(QAbstractItemModel* model);
    void setPanelConfigSourceModel(QAbstractItemModel* model);
    TouchpanelSendConfigModel* panelConfigParingModel() const { return m_model; }
    TouchPanelSendConfigTableView* tableView() const { return m_tableView; }

public slots:
    // -1 (no controller chosen) lets the user pair each panel with a controller.
    void onDeviceTypeChanged(int type);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    QLabel* m_panelLabel;
    TouchPanelSendConfigTableView* m_tableView;
    TouchpanelSendConfigModel* m_model;
};
