#pragma once

#include "connection/linktypes.h"
#include "model/hardware/driverinfo.h"

#include <QDialog>
#include <QSharedPointer>

class CurrentDriverInfoModel;
class DriverInfoModel;
class DriverInfoTableView;
class DriversSearcher515;
class NvButton;
class QHBoxLayout;
class QVBoxLayout;
class TouchpanelInfoModel;

// The frame of every device search dialog: the table of known controllers, fed by the
// network search and the remembered remote controllers, the button column, and the
// controller session it logs in with.
class DriversSearchDialogBase : public QDialog
{
    Q_OBJECT

public:
    explicit DriversSearchDialogBase(QWidget* parent = nullptr);

    virtual void setUpgrader(QSharedPointer<Upgrader> upgrader);
    QSharedPointer<Upgrader> upgraderPointer() const { return m_upgrader; }
    DriverInfoTableView* driversTable() const { return m_driversTable; }
    CurrentDriverInfoModel* driversModel() const { return m_driversModel; }
    TouchpanelInfoModel* panelsModel() const { return m_panelsModel; }
    DriversSearcher515* searcher() const { return m_searcher; }
    NvButton* loginButton() const { return m_loginButton; }
    NvButton* cancelButton() const { return m_cancelButton; }
    NvButton* searchButton() const { return m_searchButton; }
    NvButton* manageRemoteButton() const { return m_manageRemoteButton; }
    NvButton* sendButton() const { return m_sendButton; }

public slots:
    virtual void search();
    virtual void driverFound(DriverInfo driver);
    virtual void searchingFinished() {}
    virtual void onLoginResult(Upgrader::LOGIN_RESULT result);
    // Logs the session in to the controller at the address, on the session's thread; while a
    // send holds the session it says why not.
    void login(QHostAddress driverAddress, QString username, QString password);
    void onManageRemoteButtonClicked();

signals:
    void driverLoginInfo(DriverInfo info);

protected:
    // Says why a login did not start (a send holds the session).
    void refuseLogin(const QString& reason);
    void changeEvent(QEvent* event) override;
    virtual void retranslateUi();

    QVBoxLayout* m_leftLayout;
    QVBoxLayout* m_rightLayout;
    QHBoxLayout* m_mainLayout;
    NvButton* m_cancelButton;
    NvButton* m_loginButton;
    NvButton* m_searchButton;
    NvButton* m_manageRemoteButton;
    NvButton* m_sendButton;
    DriverInfoTableView* m_driversTable;
    DriverInfoTableView* m_panelsTable = nullptr;
    DriverInfoModel* m_model;
    CurrentDriverInfoModel* m_driversModel;
    TouchpanelInfoModel* m_panelsModel;
    DriversSearcher515* m_searcher;
    QSharedPointer<Upgrader> m_upgrader;
    quint32 m_serialNumber = 0;
};
