#pragma once

#include "controller/link/upgrader.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

// The connection front-end of one controller family, as far as the services around it
// need it today: the session it drives, whether that session is logged in, the
// session's login, logoff, name and clock relayed as its own signals, and run requests
// passed on to the session.
class DriverCommunicationGUImanager : public QObject
{
    Q_OBJECT

public:
    explicit DriverCommunicationGUImanager(QObject* parent = nullptr) : QObject(parent) {}

    // The current controller session; null when none exists.
    Upgrader* getUpgrader() const { return m_upgrader; }
    // The current session when it was handed over shared; null otherwise.
    QSharedPointer<Upgrader> upgrader() const { return m_upgrader ? m_sharedUpgrader : nullptr; }
    // Attaches a session (not owned) and relays its signals, queued when it lives on
    // another thread.
    void setUpgrader(Upgrader* upgrader);
    // Attaches a session whose ownership the manager shares.
    void setUpgrader(QSharedPointer<Upgrader> upgrader);
    bool isLoggedIn() const { return m_upgrader && m_upgrader->isLoggedIn(); }
    // Marks the front-end as going down with the application.
    void setQuitting(bool quitting) { m_quitting = quitting; }
    bool isQuitting() const { return m_quitting; }

    // The family type strings the program supports, compared exactly.
    static QStringList supportedDrivers();
    static bool isDriverSupported(const QString& driverType);
    // "cfg515" gives "NV515"; a suffix of no supported family gives a null text.
    static QString getDriverType(const QString& suffix);
    // The session for a controller model name ("NV515", "NV517", "NV296"), without parent;
    // null for any other name.
    static Upgrader* createUpgrader(const QString& type);

    // Re-applies the translated texts of the controller menu (none is built yet).
    void updateMenuTexts() {}

public slots:
    // Asks the session to log off the controller, on the session's own thread.
    void slotLogoffRequested();

signals:
    void loginResult(Upgrader::LOGIN_RESULT result);
    void loggedOff(bool ok);
    void driverDateTime(QDateTime dateTime);
    void driverName(QString name);
    // Run requests for the session, which sends them on its own thread.
    void runEvent(QSharedPointer<ProjectEvent> event);
    void runEventValue(QSharedPointer<ProjectEvent> event, int value);
    // The session's login state: true after a successful login, false once it is lost.
    void loggedChanged(bool logged);
    // The controller left live mode.
    void liveModeEnded();

private:
    QPointer<Upgrader> m_upgrader;
    QSharedPointer<Upgrader> m_sharedUpgrader;
    bool m_quitting = false;
};
