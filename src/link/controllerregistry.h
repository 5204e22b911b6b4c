#pragma once

#include "link/jobregistryfile.h"

#include <QList>
#include <QLoggingCategory>
#include <QMutex>
#include <QString>

#include <atomic>
#include <functional>

class Upgrader;

Q_DECLARE_LOGGING_CATEGORY(lcControllerRegistry)

// Where a session or a row reaches a controller: its address and login port, and the serial
// number the controller answered with in the session's last login (`serialKnown` false: none
// answered yet; 0 is a serial like any other).
struct ControllerRoute
{
    QString address;
    int loginPort = -1;
    quint32 serial = 0;
    bool serialKnown = false;
};

// What every NvDesigner of this user on this computer does at controllers and touch panels:
// the logins the devices may hold, the sessions sends hold, the transfers and commands under
// way and the sends in their checks. A controller keeps one login for this computer, shared
// by every session and program of ours that reaches it, so whatever logs in, logs off, writes
// or restarts asks here first. This program's entries are kept here; the other programs' are
// read from the computer's file (JobRegistryFile) each time the registry is locked, and this
// program's go back there when the lock ends. Never freed, so that a session ending late
// still finds it.
class ControllerRegistry
{
public:
    // One entry of a session of this program, or (`session` null) of another program at
    // `where`.
    struct Entry
    {
        enum class Login { UnderWay, Held, Ending };

        Entry() = default;
        Entry(const Upgrader* of, bool isPanel, const QString& text, quint32 answered = 0, bool known = false)
            : session(of)
            , panel(isPanel)
            , what(text)
            , serial(answered)
            , serialKnown(known)
        {
        }
        const Upgrader* session = nullptr;
        bool panel = false; // taken when the entry is made, never asked of a session meanwhile
        QString what;       // a transfer's or a command's text, as a user reads it
        // The serial number the send's check read for a held session (`serialKnown` false:
        // none yet): the controller stays held by it while the session logs in again.
        quint32 serial = 0;
        bool serialKnown = false;
        // A login's phase: its frame has left and its answers have not all come; it holds
        // the controller; its logoff is on its way. Another program's says only whether it
        // is under way (`underWay`).
        Login login = Login::Held;
        bool underWay = false;
        ControllerRoute where;
        int commandPort = -1;
    };
    // A send from its click to its end. Until its targets have all answered with their serial
    // numbers (`answered`), any session of its kind may reach one of them.
    struct Checking
    {
        const void* send = nullptr; // null: another program's
        bool panel = false;
        QString name; // the send's rows, as a user reads them
        bool answered = false;
    };
    // A controller's logoff that no session of this program sends: its session handed it over
    // while a job of ours could run at that controller (it goes once none can), or it is the
    // login of a program of ours that has gone. It holds the controller's place as a login
    // whose logoff is on its way, until it has been answered or has given up.
    struct PendingLogoff
    {
        quint64 id = 0;
        ControllerRoute where;
        int commandPort = -1;
        bool inFlight = false;
    };
    // How a session that leaves its controller ends the controller's login.
    enum class Leave {
        LogOff,      // the session sends the logoff now
        LeftToOther, // another login of ours there ends it in the end: no logoff from here
        Waits        // a job of ours may run there: the registry sends it once none can
    };
    // Sends a controller's logoff on a connection of its own; true once it was answered.
    using LogoffSender = std::function<bool(const ControllerRoute& where, int commandPort)>;

    static ControllerRegistry& instance();

    // The registry locked for one look or change: this program's lists under the mutex, and
    // the other programs' beside them as the computer's file holds them now. When the scope
    // ends, the logoffs that wait are looked at again and this program's entries as they then
    // stand go back into the file. Locks nest on one thread.
    class Lock
    {
    public:
        Lock();
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        bool m_outer = false;
        bool m_shared = false;
    };

    // The rules of "same controller", which every hold, refusal, send and logoff asks; callable
    // on any thread. A controller is the serial number it answers with: two routes that both
    // read a serial other than 0 are one controller when the serials are equal, whatever their
    // addresses and ports. A serial of 0 names no controller, so two routes that both read 0
    // are one only when they are one route, as are two routes of which either has read none.
    static bool sameController(const ControllerRoute& a, const ControllerRoute& b);
    // Whether the two may be one controller, as the holds take it to keep a job whole: the
    // same controller, or two that both answered 0.
    static bool mayBeSameController(const ControllerRoute& a, const ControllerRoute& b);

    // The route of an entry; a held session's keeps the serial its send's check read. Read
    // through the session's locks: safe from any thread while the session is listed.
    static ControllerRoute routeOf(const Entry& entry);

    // Called under the lock.
    // The entry of another session of this kind that may be at `device`; null when none is.
    // With `others`, another program's entries count too.
    const Entry* entryAt(const QList<Entry>& entries, const Upgrader* self, bool panel, const ControllerRoute& device,
                         bool others = true) const;
    // The send of this kind still in its checks (with `answered`, any send of this kind under
    // way); null when none is. With `others`, another program's sends count too.
    const Checking* checkingSend(bool panel, bool answered = false, bool others = true) const;
    // A send of this kind of another program, in any phase; null when none runs.
    const Checking* otherProgramSend(bool panel) const;
    // Whether a send of this kind runs on sessions other than `self`, in any phase: its checks'
    // entry, else the hold of another session.
    bool isSendRunning(const Upgrader* self, bool panel, const Checking** send = nullptr,
                       const Entry** hold = nullptr) const;
    // The login of this kind under way that is no send's, as a user reads it; empty when none
    // is. A login whose logoff is on its way or waits is under way too: a send that starts
    // before it has gone could have its own login ended by it. A listed command's login again
    // holds its controller as the command does, which refuses a send before its first write.
    QString loginUnderWay(bool panel) const;
    static void dropEntriesOf(QList<Entry>& entries, const Upgrader* session);

    // A session's login; only its LoginPlace writes it. Under the lock.
    Entry* loginOf(const Upgrader* session);
    // How `leaving` (at `own`) ends the controller's login when it leaves it now; under the
    // lock. `heldBySend`: a send holds the session, whose checks' entry is then its own.
    Leave leaveDecision(const Upgrader* leaving, const ControllerRoute& own, bool heldBySend) const;
    // Hands the registry a controller's logoff to send once no job of ours can run there.
    // Under the lock.
    void addPendingLogoff(const ControllerRoute& where, int commandPort);
    // Installs the controllers' logoff; the controllers' sessions install theirs.
    static void setLogoffSender(const LogoffSender& sender);
    // Waits until the logoffs on their way have ended and sends those that may go now, each
    // within its deadline; the program's end calls it, on the thread of its event loop.
    static void finishLogoffs();
    // Whether a logoff of the registry's is on its way or waits; under the lock.
    bool hasPendingLogoffs() const { return !pendingLogoffs.isEmpty(); }

    QList<Entry> holds;
    QList<Entry> transfers;
    // Commands that change a controller, under way (not a send's own).
    QList<Entry> commands;
    QList<Checking> checking;
    // The sessions whose login the controller may hold: from the moment its frame leaves to
    // its end. A controller keeps one login for this computer, shared by every session of ours
    // that reaches it.
    QList<Entry> logins;
    // Sessions whose logoff waits for a send of this program to their device.
    QList<Upgrader*> waitingLogoffs;
    QList<PendingLogoff> pendingLogoffs;

private:
    ControllerRegistry();

    // Puts the other programs' entries, as the file holds them, in place of those read before,
    // and takes over the logins of programs that have gone: their logoff goes from here.
    void takeOthers(const QList<JobRegistryFile::Entry>& others, const QList<JobRegistryFile::Entry>& orphans);
    // This program's entries as the file keeps them.
    QList<JobRegistryFile::Entry> ownEntries() const;
    // Looks at the logoffs that wait: drops those another login of ours now ends, starts those
    // no job of ours can be cut by. Under the lock.
    void reviewPendingLogoffs();
    void logoffEnded(quint64 id, bool answered);

    QMutex m_mutex;
    // The thread that holds the lock and how deep, so that a look inside a change nests.
    std::atomic<Qt::HANDLE> m_owner{nullptr};
    int m_depth = 0;
    JobRegistryFile m_file;
    quint64 m_nextLogoff = 1;
    bool m_reviewing = false;
    bool m_pollScheduled = false;
};
