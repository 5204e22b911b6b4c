#pragma once

#include "link/upgrader.h"

#include <QSharedPointer>
#include <QString>

class QThread;
class Upgrader_515_517_296;
class Upgrader_NV268;

// Releases a device session on the thread it lives on: later there while that thread
// runs, at once otherwise (a session never moved, or whose thread has ended).
void deleteSessionOnItsThread(QObject* session);

// What every target of a multi-device send holds: its session on a thread of its own,
// its name in reports and how far it got. Destroying a target releases the session
// on its thread and ends that thread without waiting for it: the thread goes once the
// session has logged off.
template <typename Session>
struct SendingTarget
{
    SendingTarget();
    ~SendingTarget();
    SendingTarget(const SendingTarget&) = delete;
    SendingTarget& operator=(const SendingTarget&) = delete;

    // Moves the session into the target's thread while it still lives on the main thread.
    void moveToThread(bool createThread);
    void startThread();

    bool checked = false;
    bool started = false; // told to send
    bool finished = false;
    bool succeeded = true; // what the session's upload end said
    QSharedPointer<Session> session;
    Upgrader::CheckSendEnum checkResult = Upgrader::CS_OK;
    QThread* thread = nullptr;
    QString name;
    int percent = 0;
};

struct DriverSendingStruct : SendingTarget<Upgrader_515_517_296>
{
    void moveUpgraderToThread(bool createThread) { moveToThread(createThread); }

    bool remember = false;
    // A slave whose upload its master starts.
    bool viaMaster = false;
    Upgrader::SendConfigError sendError = Upgrader::SCE_OK;
    // Why the session did not start its upload, as it said.
    QString endReason;
    // The row it was chosen by, with the serial number it was remembered with.
    MultiDriverInfo row;
    // The window's session served it at the click, logged in to the controller of `shown`
    // (its route, with the serial it read): the send's controller, wherever the window goes.
    bool servedAtClick = false;
    ControllerRoute shown;
};

struct PanelSendingStruct : SendingTarget<Upgrader_NV268>
{
    void movePanelToThread() { moveToThread(true); }

    QString address;
    quint32 serial = 0; // packed, as the panel reported it at login
    // The controller it pairs with, as text: the row's at first, the one that answered
    // that controller's check once every check has ended.
    QString driverSerial;
};

extern template struct SendingTarget<Upgrader_515_517_296>;
extern template struct SendingTarget<Upgrader_NV268>;
