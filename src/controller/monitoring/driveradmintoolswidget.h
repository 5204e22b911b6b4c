#pragma once

#include "connection/commandendmessage.h"
#include "connection/linktypes.h"

#include <QDateTime>
#include <QDialog>

class DriverCommunicationGUImanager;
class DriverDateTimeUpdater;
class DriverInfo;

namespace Ui {
class DriverAdminToolsWidget;
}

// "Administrative tools" of a connected controller: name, serial number with the ADMIN
// password, the controller clock, reset and the network settings. It follows one
// connection front-end and its session; the family window adds the rest.
class DriverAdminToolsWidget : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(DriverCommunicationGUImanager* driverManager READ driverManager WRITE setDriverManager NOTIFY
                   driverManagerChanged)

public:
    explicit DriverAdminToolsWidget(QWidget* parent = nullptr);
    ~DriverAdminToolsWidget() override;

    DriverCommunicationGUImanager* driverManager() const { return m_driverManager; }
    Upgrader* upgrader() const { return m_upgrader; }
    void setTimeUpdater(DriverDateTimeUpdater* updater);
    // A command asked here, from its click until its end has been told.
    bool isAsked(Upgrader::ControllerCommand command) const { return m_asked.contains(command); }

public slots:
    virtual void setUpgrader(Upgrader* upgrader);
    virtual void setDriverManager(DriverCommunicationGUImanager* manager);
    void driverLoginInfo(const DriverInfo& info);

protected slots:
    virtual void slotLogin(Upgrader::LOGIN_RESULT result);
    virtual void slotLogout();
    virtual void driverDateTime(QDateTime dateTime);
    virtual void notConnected();
    virtual void slotSetTime();
    virtual void slotDriverDateTimeSet(bool ok);
    virtual void slotChangeAdminPassword();
    virtual void slotReset();
    virtual void driverName(QString name);
    virtual void slotPrepareName();
    virtual void driverNameSet(bool ok);
    virtual void slotSerialNumberInfo(QString sn);
    virtual void slotFirmwareVersion(QList<QString> versions);
    virtual void logDownloadingResult(bool result);

protected:
    // Says why when a send writes to the controller, so that a command changing it may not
    // go out now; true then. Asked at the click, before anything else, and again before the
    // command goes, after any dialog it opened.
    bool refusedDuringSend(const QString& title);
    // A command that restarts the controller: refused also while a file transfer to it runs.
    bool refusedRestart(const QString& title);
    // Marks `command` as asked here: its end is told when the session tells it.
    void ask(Upgrader::ControllerCommand command) { m_asked.append(command); }
    // The box of a command's end; the family window adds its own commands.
    virtual CommandEndMessage endMessage(Upgrader::ControllerCommand command) const;
    // Tells the end of a command asked here; one asked elsewhere is not this window's.
    virtual void tellCommandEnd(Upgrader::ControllerCommand command, Upgrader::CommandEnd end, const QString& reason);
    // Where a box goes: this window while it shows; once a logoff hid it, the window it
    // stands on.
    QWidget* boxParent();

signals:
    void setDateTime(QDateTime dateTime);
    void reset(bool force);
    void changeAdminPassword(QByteArray passwordHash);
    void setDriverName(QString name);
    void driverManagerChanged(DriverCommunicationGUImanager* manager);
    // The end of a command asked here has been told.
    void commandTold(Upgrader::ControllerCommand command);

protected:
    void showEvent(QShowEvent* event) override;
    // The name the user typed, or a null text when cancelled.
    QString askName() const;

    Ui::DriverAdminToolsWidget* m_ui;

private:
    // The commands asked here whose end has not come yet, once each time asked.
    QList<Upgrader::ControllerCommand> m_asked;
    Upgrader* m_upgrader = nullptr;
    DriverDateTimeUpdater* m_timeUpdater = nullptr;
    DriverCommunicationGUImanager* m_driverManager = nullptr;
};
