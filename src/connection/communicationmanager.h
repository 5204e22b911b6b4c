#pragma once

#include "link/upgrader.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>

class DriverCommunicationGUImanager;

// The process-wide registry of the connection front-end active in the main window, and
// through it of the current controller session. Created and used on the GUI thread.
class CommunicationManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QSharedPointer<Upgrader> currentUpgrader READ currentUpgrader WRITE setCurrentUpgrader NOTIFY currentUpgraderChanged)
    Q_PROPERTY(DriverCommunicationGUImanager* driverGuiManager READ driverGuiManager WRITE setDriverGuiManager NOTIFY driverGuiManagerChanged)

public:
    static CommunicationManager* getInstance();
    // The computer's registry of controller logins, made at the program's start, so that a
    // logoff a program of ours left when it went is sent without waiting for a session;
    // `look` takes a first look at once (a window's start).
    static void startControllerLogins(bool look);
    // Sends the controllers' logoffs that may go and waits for those on their way, within the
    // program end's deadline; those left for the next program of ours, as a user reads them
    // (`ownOnly`: those this program's sessions left, not those it took over in vain).
    static QStringList finishControllerLogoffs(bool ownOnly = false);
    // The program ends without its sessions (its display has gone): every login of theirs a
    // controller may hold is owed its logoff, which finishControllerLogoffs() then sends on a
    // connection of its own.
    static void giveUpControllerLogins();

    QSharedPointer<Upgrader> currentUpgrader() const { return m_currentUpgrader; }
    // The registered front-end (not owned); null when none or when it was destroyed.
    DriverCommunicationGUImanager* driverGuiManager() const;

public slots:
    void setCurrentUpgrader(QSharedPointer<Upgrader> currentUpgrader);
    void setDriverGuiManager(DriverCommunicationGUImanager* driverGuiManager);
    void retranslateUi();

signals:
    void currentUpgraderChanged(QSharedPointer<Upgrader> currentUpgrader);
    void driverGuiManagerChanged(DriverCommunicationGUImanager* driverGuiManager);

private:
    explicit CommunicationManager(QObject* parent = nullptr);

    QSharedPointer<Upgrader> m_currentUpgrader;
    QPointer<DriverCommunicationGUImanager> m_driverGuiManager;
};
