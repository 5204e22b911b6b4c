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
#include <memory>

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
        // waits, which holds nothing. In `loginsWaiting`: a login before its frame, waiting for
        // the logoff another program owes by its route, which holds nothing either.
        enum class Login { UnderWay, Held, Ending, LogoffWaits, WaitsForLogoff };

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
        // A login's id, the same in every program's eyes from its frame to its end. Another
        // program's logoff on its way may be one it sends for a third's owed login: `ends`
        // names that login.
        QString id;
        QString ends;
        QString what;       // a transfer's or a command's text, as a user reads it
        // The serial number the send's check read for a held session (`serialKnown` false:
        // none yet): the controller stays held by it while the session logs in again.
        quint32 serial = 0;
        bool serialKnown = false;
        QByteArray mac;
        Login login = Login::Held;
        ControllerRoute where;
        int commandPort = -1;
        // A logoff's: its tries that got no answer (0: never tried), and for one on its way the
        // wall-clock ms after which it holds nothing (0: none), as PendingLogoff keeps them.
        int tries = 0;
        qint64 until = 0;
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
    // while a login or job of ours could be cut by it, it was not answered, its session's
    // connection was cut or went silent (the controller may still hold the login: only its
    // answer ends one), or it is the login of a program of ours that has gone. While it waits
    // it holds nothing. Each try first asks the controller at its address which one it is, on
    // a connection of its own, and holds nothing meanwhile; only when that is its controller,
    // and no login or job of ours can be cut by it, is it on its way, holding what it could
    // cut, until it has been answered or its deadline has passed. One that was not answered,
    // or found another controller there, waits again and goes again later, in the background:
    // nothing a user waits for waits for it, but a login of ours by its own route, before
    // which it goes once.
    struct PendingLogoff
    {
        enum class Phase { Waits, Trying, OnItsWay };
        quint64 id = 0;
        // The ids of the logins it ends (one, or more handed over for one route): another
        // program that sends it by another route names one of them.
        QStringList keys;
        ControllerRoute where;
        int commandPort = -1;
        Phase phase = Phase::Waits;
        // Its controller was asked which one it is while a job of ours waited (answered or
        // not) since the last change: it is not asked again until the logoff may go.
        bool identified = false;
        // Its tries that got no answer, or found another controller: 0, never tried. A logoff
        // that has gone unanswered keeps nobody waiting.
        int tries = 0;
        bool lastTry = false; // tried at the program's end: the next program of ours goes on
        // Its last try found a controller that holds none of ours and would not say which one it is.
        bool refused = false;
        // Left by a session of this program (not taken over from another): the program's end
        // tells the user of it when it could not go.
        bool own = true;
        // The session whose login it was, while that session lives: its own jobs (a send
        // whose session gave its controller up) are no jobs the logoff could cut, since they
        // run on the login it ends; its new login is. Compared, never called.
        const Upgrader* from = nullptr;
        qint64 retryAt = 0; // on the monotonic clock, ms: no try on its own before this
        // On the monotonic clock: when it was last tried for another program's login that
        // waits by its route.
        qint64 triedForOthersAt = -OthersOwedTryMs;
        qint64 until = 0;   // on its way: the wall-clock ms after which it holds nothing
        QString waitsFor;   // what it waits for, as a user reads it
        bool unanswered() const { return tries > 0; }
    };
    // How a session that leaves its controller ends the controller's login.
    enum class Leave {
        LogOff,      // the session sends the logoff now
        LeftToOther, // another login of ours there ends it in the end: no logoff from here
        Waits        // a login or job of ours may be cut: the registry sends it once none can
    };
    // A logoff this program sends, by a route where its controller answered, for another
    // program's owed login (`ends`, that login's id): on its way until answered or past
    // `until`; answered, it stays listed (Ended) until that login's owner has let it go.
    struct ForeignLogoff
    {
        QString id;
        QString ends;
        ControllerRoute where;
        int commandPort = -1;
        bool answered = false;
        qint64 until = 0;
    };
    // What a logoff or a question sent on a connection of its own found.
    enum class Reply {
        Answered, // the controller answered it
        NoLogin,  // the controller refused the logoff for want of a login: it holds none of this computer
        // The controller refused the question for want of a login before it said which one it
        // is: the controller now at that address holds none of this computer's, which says
        // nothing of the logoff's own controller.
        QuestionRefused,
        NoAnswer, // out of reach, refused, silent, cut, or unreadable: nothing is known
        HeldBack  // the controller said which one it is, and the logoff did not go: another
                  // controller answers there, or a login or job of ours could be cut by it
    };
    // Which controller answers at a route, as it tells on a connection of its own.
    struct Identity
    {
        Reply reply = Reply::NoAnswer;
        quint32 serial = 0;
        QByteArray mac;
    };
    // One try of a logoff of the registry's: on a connection of its own to `where`, it asks
    // the controller which one it is, lets `decide` (under the registry's lock) say whether
    // the logoff goes to that one, and then sends it, all within `deadline`. `abort` set: it
    // ends at its next look (the program ends, and the logoff stays owed).
    struct LogoffTry
    {
        ControllerRoute where;
        int commandPort = -1;
        QDeadlineTimer deadline;
        std::function<bool(const Identity&)> decide;
        std::shared_ptr<std::atomic_bool> abort;
    };
    using LogoffSender = std::function<Reply(const LogoffTry& logoff)>;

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

    // Whether `login` is another program's logoff on its way past its deadline: it holds nothing
    // and ends nothing of ours any more, however that program fares (stopped, say).
    static bool pastItsDeadline(const Entry& login);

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
    // Whether a login about to go by `route` waits first for a logoff of ours: one on its way
    // that may reach its controller (its serial unread: any of its kind), within that logoff's
    // deadline; or one of this program's own route, being tried now (it goes once before a
    // login by its route, which the controller would otherwise refuse for it). With
    // `othersThatMayGo`, another program's logoff of that route that was never tried and may
    // go now counts too: that program sends it at its next look. Its text in `what`. A logoff
    // that has gone unanswered, or that only asks its controller which one it is, holds nobody.
    bool logoffMayReach(const ControllerRoute& route, const Upgrader* self, QString* what = nullptr,
                        bool othersThatMayGo = false) const;
    static void dropEntriesOf(QList<Entry>& entries, const Upgrader* session);
    // Another program's logoff owed by `route` (it went unanswered before) that it may send
    // now; null when there is none. A login by that route that went first would be refused
    // for the login that logoff ends. Under the lock.
    const Entry* othersOwedLogoffAt(const ControllerRoute& route) const;

    // A session's login; only its LoginPlace writes it. Under the lock.
    Entry* loginOf(const Upgrader* session);
    // How `leaving` (at `own`) ends the controller's login when it leaves it now; under the
    // lock. `waitsFor` says, for Waits, what the logoff waits for, as a user reads it.
    // `logoff` names a logoff of the registry's, `foreign` another program's, asked for itself.
    Leave leaveDecision(const Upgrader* leaving, const ControllerRoute& own, QString* waitsFor = nullptr,
                        quint64 logoff = 0, const Entry* foreign = nullptr) const;
    // Hands the registry a controller's logoff to send once no login or job of ours can be cut
    // by it and it has found its controller at its address. `tries`: how often it went
    // unanswered already; `own`: a session of this program left it. Under the lock.
    // `key`: the id of the login it ends (a new one when empty).
    void addPendingLogoff(const ControllerRoute& where, int commandPort, int tries = 0, bool own = true,
                          const Upgrader* from = nullptr, const QString& key = QString());
    // Looks at the logoffs that wait: drops those another login of ours now ends, and tries
    // those no login or job of ours can be cut by, or whose controller is unknown, each on a
    // thread of its own. One that went unanswered waits for its next try, unless `claiming`
    // is a login about to go by its route. Under the lock; every lock's end does it too.
    void reviewPendingLogoffs(const ControllerRoute* claiming = nullptr);
    // A login by `route` was refused for a login of this computer its controller holds ("Socket
    // occupied"): a try of ours under way that may reach it, which may be its logoff, ends first;
    // then it asks, on a connection of its own to `commandPort`, which controller answers there,
    // and sends it a logoff of ours owed to that very controller (told by its serial, or for
    // serial 0 its MAC address) that may go now, whatever route it was owed by. Whether one
    // ended meanwhile or went and was answered, so that the login may be asked again (never
    // once the program is asked to end). Any thread
    // but one a logoff needs, within twice the deadline of a logoff of the registry's.
    // A login of ours whose controller no session told (its serial unread, or 0 without a MAC
    // address) may be the one it holds: where no other login of ours may be that one, and one
    // such logoff alone is owed, that logoff goes. Another program's owed logoff goes as this
    // program's does; its owner learns it went. Where a logoff that may be holding the
    // controller cannot go safely, `holding` says which, and what the user can do.
    static bool sendOwedLogoffBy(const ControllerRoute& route, int commandPort, QString* holding = nullptr);
    // A look at the registry soon after the program's start, on a thread of its own, so that
    // the logins of programs of ours that have gone are logged off without a click.
    static void lookSoon();
    // Waits, at most `ms`, until no logoff of ours that was never tried is being tried: a job
    // that starts afterwards cannot be cut by one, and a login a program of ours left when it
    // went has had its logoff. A look first takes over the logins of programs that have gone
    // and decides their logoffs. One that has gone unanswered is not waited for, nor any once
    // the program is asked to end. Any thread but one a logoff needs.
    static bool settleLogoffs(int ms);
    // Sends the logoffs that may go now and were never tried, and waits for those, all within
    // the program end's deadline, on whatever thread the program ends; a try of one that has
    // gone unanswered before ends at once. Those left (waiting for a job of another program,
    // or not answered) stay in the computer's file for the next program of ours, and are
    // returned as a user reads them (`ownOnly`: those this program's sessions left).
    static QStringList finishLogoffs(bool ownOnly = false);
    // The program ends without its sessions (its display has gone, say): the login of every
    // session of this program that a controller may hold becomes a logoff the registry owes,
    // never tried, so that finishLogoffs() sends it on a connection of its own. A session's
    // logoff already on its way is left to its session. Any thread.
    static void giveUpEveryLogin();
    // How long the program's end waits for the controllers' logoffs, and the longest a
    // logoff of the registry's takes, its question included.
    static constexpr int FinishLogoffsMs = 10000;
    // How long a logoff frame of the registry's, once it has left, waits for its answer: the
    // controller answered its question a moment before.
    static constexpr int LogoffReplyMs = 5000;
    // How long a login waits for a logoff of ours on its way to where it may go, and how
    // often it looks meanwhile.
    static constexpr int ClaimWaitMs = FinishLogoffsMs + 2000;
    static constexpr int ClaimLookMs = 20;
    // How long a login waits for another program to send a logoff of its that may go now:
    // a few of that program's looks.
    static constexpr int OthersDecideMs = 2000;
    // How long a login waits for another program's try of the logoff it owes by the login's
    // route, which it asks for: that program's next look, its question and its logoff.
    static constexpr int OthersOwedTryMs = OthersDecideMs + LogoffReplyMs;
    // Whether a logoff of the registry's is on its way or waits, or the computer's files must
    // be looked at again soon; under the lock.
    bool hasPendingLogoffs() const;
    // The logoffs of the registry's as a user reads them (`ownOnly`: those this program's
    // sessions left); under the lock.
    QStringList pendingLogoffTexts(bool ownOnly = false) const;
    // The wall-clock time, ms since the epoch, on which the computer's file gives deadlines.
    static qint64 wallClockMs();

    QList<Entry> holds;
    QList<Entry> transfers;
    // Commands that change a controller, under way (not a send's own).
    QList<Entry> commands;
    QList<Checking> checking;
    // The sessions whose login the controller may hold: from the moment its frame leaves to
    // its end. A controller keeps one login for this computer, shared by every session of ours
    // that reaches it.
    QList<Entry> logins;
    // Logins that wait, before their frame, for a logoff another program owes by their route
    // (this program's, and another's as the file shows them): that program tries it at once.
    QList<Entry> loginsWaiting;
    // Sessions whose logoff waits for a send of this program to their device.
    QList<Upgrader*> waitingLogoffs;
    QList<PendingLogoff> pendingLogoffs;
    // Logoffs this program sent for other programs' owed logins.
    QList<ForeignLogoff> foreignLogoffs;
    // How often the controllers have ended a login of ours, by this program's word or another's
    // it heard of (a logoff answered, a refusal for want of a login), since the program started:
    // a login refused while one ended may get in now.
    quint64 loginsEnded = 0;
    // Other programs' logoffs, answered, of owed logins they name (`ends`).
    QList<Entry> endedLogoffs;
    // A new login id, which no program of ours ever gave another; under the lock.
    QString newLoginId();

private:
    ControllerRegistry();

    // Puts the other programs' entries, as the file holds them, in place of those read before,
    // and takes over the logins of programs that have gone: their logoff goes from here.
    void takeOthers(const QList<JobRegistryFile::Entry>& others, const QList<JobRegistryFile::Entry>& orphans);
    // This program's entries as the file keeps them.
    QList<JobRegistryFile::Entry> ownEntries() const;
    // What a try found: whether the logoff goes to the controller that told `identity` at its
    // address (then it is on its way); on the try's thread.
    bool decideTry(quint64 id, const Identity& identity);
    // A try's end, on its thread.
    void logoffEnded(quint64 id, Reply reply);
    // Starts a try of `pending` on a thread of its own.
    void startWork(const PendingLogoff& pending);
    // Whether another program's logoff of one of `keys` is on its way (`answered` false) or
    // has been answered (true).
    bool sentByOther(const QStringList& keys, bool answered) const;
    // Whether a logoff of another program's owed login `id` has gone, or is on its way, from any
    // program of ours, this one included: it is not sent again.
    bool logoffSentFor(const QString& id) const;
    // Drops the logoffs another program has answered for us, and our own answered ones whose
    // owed login is no longer listed; under the lock.
    void settleForeignLogoffs();

    QMutex m_mutex;
    // The thread that holds the lock and how deep, so that a look inside a change nests.
    std::atomic<Qt::HANDLE> m_owner{nullptr};
    int m_depth = 0;
    JobRegistryFile m_file;
    quint64 m_nextLogoff = 1;
    quint64 m_nextLoginId = 1;
    bool m_reviewing = false;
};
