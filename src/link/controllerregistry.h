#pragma once

#include "link/jobregistryfile.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QLoggingCategory>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class Upgrader;

Q_DECLARE_LOGGING_CATEGORY(lcControllerRegistry)

// Where a session or a row reaches a controller: its address and login port, and the serial
// number the controller answered with in the session's last login (`serialKnown` false: none
// answered yet). A serial of 0 names no controller; such a controller is told apart by the
// MAC address its network query gives (`mac`, six bytes; empty where none was read).
struct ControllerRoute
{
    QString address;
    int loginPort = -1;
    quint32 serial = 0;
    bool serialKnown = false;
    QByteArray mac;
};

// What every NvDesigner of this user on this computer does at controllers and touch panels:
// the logins the devices may hold, the sessions sends hold, the transfers and commands under
// way, the sends in their checks and the controllers' logoffs that wait. A controller keeps
// one login for this computer, shared by every session and program of ours that reaches it,
// so whatever logs in, logs off, writes or restarts asks here first. This program's entries
// are kept here; the other programs' are read from the computer's file (JobRegistryFile)
// each time the registry is locked, and this program's go back there when the lock ends.
// Never freed, so that a session ending late still finds it.
class ControllerRegistry
{
public:
    // One entry of a session of this program, or (`session` null) of another program at
    // `where`.
    struct Entry
    {
        // A login's phase: its frame has left and its answers have not all come; it holds the
        // controller; its logoff is on its way. Another program's may also be a logoff that
        // waits, which holds nothing.
        enum class Login { UnderWay, Held, Ending, LogoffWaits };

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
        QByteArray mac;
        Login login = Login::Held;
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
    // while a login or job of ours could be cut by it, it was not answered, or it is the login
    // of a program of ours that has gone. While it waits it holds nothing; when it may go it
    // first asks the controller which one it is, if its session never read that, and then is
    // on its way, holding what it could cut, until it has been answered or its deadline has
    // passed. One that was not answered waits again and goes again later.
    struct PendingLogoff
    {
        enum class Phase { Waits, Identifying, OnItsWay };
        quint64 id = 0;
        ControllerRoute where;
        int commandPort = -1;
        Phase phase = Phase::Waits;
        // The controller was asked which one it is (answered or not) since it was handed over.
        bool identified = false;
        // Its last try got no answer: the controller may still hold the login.
        bool unanswered = false;
        bool lastTry = false; // tried at the program's end: the next program of ours goes on
        int tries = 0;
        qint64 retryAt = 0; // on the monotonic clock, ms: no try on its own before this
        QString waitsFor;   // what it waits for, as a user reads it
    };
    // How a session that leaves its controller ends the controller's login.
    enum class Leave {
        LogOff,      // the session sends the logoff now
        LeftToOther, // another login of ours there ends it in the end: no logoff from here
        Waits        // a login or job of ours may be cut: the registry sends it once none can
    };
    // What a logoff or a question sent on a connection of its own found.
    enum class Reply {
        Answered, // the controller answered it
        NoLogin,  // the controller holds no login of this computer (refused for want of one,
                  // or nothing listens there)
        NoAnswer  // out of reach, silent, cut, or unreadable
    };
    // Which controller answers at a route, as it tells on a connection of its own.
    struct Identity
    {
        Reply reply = Reply::NoAnswer;
        quint32 serial = 0;
        QByteArray mac;
    };
    // Sends a controller's logoff on a connection of its own, within `deadline`.
    using LogoffSender = std::function<Reply(const ControllerRoute& where, int commandPort, const QDeadlineTimer& deadline)>;
    // Asks a controller on a connection of its own which one it is, within `deadline`.
    using Identifier = std::function<Identity(const ControllerRoute& where, int commandPort, const QDeadlineTimer& deadline)>;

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
    // addresses and ports. A serial of 0 names no controller: two routes that both read 0 are
    // one by their MAC addresses where both read one, else only when they are one route, as are
    // two routes of which either has read no serial.
    static bool sameController(const ControllerRoute& a, const ControllerRoute& b);
    // Whether the two may be one controller, as the holds take it to keep a job whole: the
    // same controller, or two that both answered 0 and told no MAC address that differs. A
    // controller that answered 0 is never one that answered another serial.
    static bool mayBeSameController(const ControllerRoute& a, const ControllerRoute& b);
    // The same, where a route whose serial has not been read may be any controller of its kind.
    static bool mayReach(const ControllerRoute& a, const ControllerRoute& b);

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
    // The login of this kind under way that is no send's, or the logoff on its way, as a user
    // reads it; empty when none is. A send that starts before it has ended could have its own
    // login ended by it; a logoff that waits holds nothing. `logoff` tells whether it is a
    // logoff on its way, which ends within its deadline. A listed command's login again holds
    // its controller as the command does, which refuses a send before its first write.
    QString loginUnderWay(bool panel, bool* logoff = nullptr) const;
    // Whether a logoff of ours on its way, or one asking its controller which one it is, may
    // reach the controller at `route` (its serial unread: any of its kind); its text in `what`.
    // With `othersThatMayGo`, another program's logoff that waits and may go now counts too:
    // that program sends it at its next look.
    bool logoffMayReach(const ControllerRoute& route, const Upgrader* self, QString* what = nullptr,
                        bool othersThatMayGo = false) const;
    static void dropEntriesOf(QList<Entry>& entries, const Upgrader* session);

    // A session's login; only its LoginPlace writes it. Under the lock.
    Entry* loginOf(const Upgrader* session);
    // How `leaving` (at `own`) ends the controller's login when it leaves it now; under the
    // lock. `waitsFor` says, for Waits, what the logoff waits for, as a user reads it.
    // `logoff` names a logoff of the registry's, `foreign` another program's, asked for itself.
    Leave leaveDecision(const Upgrader* leaving, const ControllerRoute& own, QString* waitsFor = nullptr,
                        quint64 logoff = 0, const Entry* foreign = nullptr) const;
    // Hands the registry a controller's logoff to send once no login or job of ours can be cut
    // by it (`unanswered`: one that went and was not answered). Under the lock.
    void addPendingLogoff(const ControllerRoute& where, int commandPort, bool unanswered = false);
    // Looks at the logoffs that wait: drops those another login of ours now ends, asks the
    // controller of one whose session read no serial (or 0) which one it is, and sends those
    // no login or job of ours can be cut by, each on a thread of its own. An unanswered one
    // waits for its next try, unless `claiming` is a login about to go by its route. Under the
    // lock; every lock's end does it too.
    void reviewPendingLogoffs(const ControllerRoute* claiming = nullptr);
    // A look at the registry soon after the program's start, on a thread of its own, so that
    // the logins of programs of ours that have gone are logged off without a click.
    static void lookSoon();
    // Waits, at most `ms`, until no logoff of ours is on its way or asks its controller which
    // one it is: a job that starts afterwards cannot be cut by one. A look first takes over
    // the logins of programs that have gone and decides their logoffs. Any thread but one a
    // logoff needs.
    static bool settleLogoffs(int ms);
    // Sends the logoffs that may go now and waits for those on their way, all within the
    // program end's deadline, on whatever thread the program ends; those left (waiting for a
    // job of another program, or not answered) stay in the computer's file for the next
    // program of ours, and are returned as a user reads them.
    static QStringList finishLogoffs();
    // How long the program's end waits for the controllers' logoffs, and the longest a
    // logoff or a question of the registry's takes.
    static constexpr int FinishLogoffsMs = 10000;
    // How long a login waits for a logoff of ours on its way to where it may go, and how
    // often it looks meanwhile.
    static constexpr int ClaimWaitMs = FinishLogoffsMs + 2000;
    static constexpr int ClaimLookMs = 20;
    // How long a login waits for another program to send a logoff of its that may go now:
    // a few of that program's looks.
    static constexpr int OthersDecideMs = 2000;
    // Whether a logoff of the registry's is on its way or waits; under the lock.
    bool hasPendingLogoffs() const { return !pendingLogoffs.isEmpty(); }
    // The logoffs of the registry's as a user reads them; under the lock.
    QStringList pendingLogoffTexts() const;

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
    // A logoff's or a question's end, on its thread.
    void logoffEnded(quint64 id, Reply reply);
    void identified(quint64 id, const Identity& identity);
    // Starts the work of `pending` (its question or its logoff) on a thread of its own.
    void startWork(const PendingLogoff& pending);

    QMutex m_mutex;
    // The thread that holds the lock and how deep, so that a look inside a change nests.
    std::atomic<Qt::HANDLE> m_owner{nullptr};
    int m_depth = 0;
    JobRegistryFile m_file;
    quint64 m_nextLogoff = 1;
    bool m_reviewing = false;
};
