#pragma once

#include <QList>
#include <QLockFile>
#include <QLoggingCategory>
#include <QString>

#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcJobRegistry)

// The files in which every NvDesigner of this user on this computer keeps its logins, holds,
// transfers, commands, sends in their checks and logoffs that wait: a controller keeps one
// login for the computer, which all of them share, so each asks the others' entries before it
// logs in, logs off, writes or restarts. Each program writes its own entries only, each with
// its process: its id, its start, the name it was started under and the computer's boot, never
// its file, which may be moved or replaced while it runs. The entries of a process that has
// gone (ended, a zombie, its id taken by another process, or of an earlier boot) hold nothing
// and are dropped; its logins are then its orphans, for another program to log off.
// The running programs meet in the user's runtime folder, which the system empties at the
// user's last logout and at boot. What must outlive that (each login a controller may hold
// for this computer, and each logoff owed) is kept besides in the user's state folder, which
// every program of the user reads however it was started. A login has one id in both files
// and for each owner it has: a program that takes an orphan over removes it from every file
// its writer kept it in, under that file's lock, so that no file brings back what another
// program has since logged off or dropped. A file is written whole (a new file renamed over
// it) under a lock file beside it, and is only ever a plain file: a link or a folder in its
// place counts as none, and is replaced.
class JobRegistryFile
{
public:
    // One entry: what it is, where (a controller's address, login port and command port, the
    // serial that answered there when known) and, for a send in its checks, its rows' names
    // in `what`.
    struct Entry
    {
        enum Kind { Login, Hold, Transfer, Command, Send };
        // What a login entry is: a login whose answers have not all come, one that holds its
        // controller, its controller's logoff that waits (it holds nothing), or that logoff
        // on its way; or a login that waits, before its frame, for the logoff another program
        // owes by its route (it holds nothing: it asks that program to try it now).
        // A logoff that went (`ends` naming the owed login it ended) and was answered holds
        // nothing either: it tells that login's owner to stop trying it.
        enum Phase { Held, UnderWay, LogoffWaits, LogoffOnItsWay, LoginWaits, Ended };
        Kind kind = Login;
        bool panel = false;
        QString address;
        int loginPort = -1;
        int commandPort = -1;
        quint32 serial = 0;
        bool serialKnown = false;
        QByteArray mac; // six bytes, where the controller of serial 0 told its MAC address
        Phase phase = Held;
        // A logoff's tries that got no answer so far (0: never tried), and for one on its way
        // the wall-clock time (ms since the epoch) after which it holds nothing any more,
        // however its program fares (0: none given).
        int tries = 0;
        qint64 until = 0;
        bool answered = false; // a send whose targets have all answered their checks
        QString what;
        // A login's id, from its frame to its end, whoever owns it meanwhile (empty: written by
        // an older program). `ends`: the id of another program's owed login whose logoff this
        // entry is (on its way by this entry's route, or Ended).
        QString id;
        QString ends;
        qint64 pid = 0;
        qint64 started = 0; // the process's start, which tells it from a later one of the same id
        QString program;    // the process's name as the system gave it at its start, set when written
        QString boot;       // the computer's boot the process ran in, set when written
        // Where the process that wrote it keeps its entries (its runtime and its state file), set
        // when written: a program that takes its login over removes it from both.
        QString runtimeFile;
        QString stateFile;

        bool operator==(const Entry& other) const;
        bool operator!=(const Entry& other) const { return !(*this == other); }
    };

    // The file at `path`, and its logins also at `statePath` where that is given; the defaults
    // are the computer's, in the user's runtime and state folders.
    explicit JobRegistryFile(const QString& path = defaultPath(), const QString& statePath = QString());
    ~JobRegistryFile();
    JobRegistryFile(const JobRegistryFile&) = delete;
    JobRegistryFile& operator=(const JobRegistryFile&) = delete;

    static QString defaultPath();
    // In the user's state folder, a folder for this computer (a home may be shared by several).
    static QString defaultStatePath();
    QString path() const { return m_runtime.path; }
    QString statePath() const { return m_state.path; }
    // What the state file keeps: a controller's login or logoff, never a touch panel's (its
    // login ends with its connection), nor a login that waits before its frame.
    static bool outlivesSession(const Entry& entry);

    // Takes the locks (waiting a moment for another program's) and reads the other living
    // processes' entries, of both files. False when no lock could be had: the entries read
    // last stay. An orphan its writer kept in a file of another folder too is taken only with
    // that file's lock, had at once or not at all: until then it stands among the others, and
    // `postponed()` says so.
    bool lock();
    bool postponed() const { return m_postponed; }
    QList<Entry> others() const { return m_others; }
    // The entries read at the last lock() whose process has gone (never this process's own),
    // which the next unlock() drops from the file: each is listed by one lock() only, unless
    // that unlock() could not write the file, when a later lock() lists it again. None after
    // a lock() that failed.
    QList<Entry> orphans() const { return m_orphans; }
    // Writes `own` as this process's entries, beside the others' read at lock(), when they
    // differ from what this process wrote last (the state file: those that outlive a
    // session); then lets the locks go. Only after lock().
    void unlock(const QList<Entry>& own);

    // The process the entries written here belong to: this one, unless a test plays another.
    void setProcess(qint64 pid, qint64 started);
    static qint64 currentPid();
    // When the process started (a stamp that only compares); 0 when it cannot be told.
    static qint64 startOf(qint64 pid);
    // The name the process was started under, as the system keeps it for the process's whole
    // life (on Linux the kernel's short name, the first 15 bytes of the file name it ran):
    // moving or replacing the file changes nothing of it. Empty when it cannot be told, as for
    // any process but this one on other systems than Linux.
    static QString programOf(qint64 pid);
    // The computer's boot: it names the processes' ids and starts (empty where it cannot be told).
    static QString currentBoot();
    // Whether the process that wrote an entry still runs, and is the one that wrote it: the
    // same start and the same name in the same boot; a zombie, or another process that took
    // the id, is not; nor is an entry with no program.
    static bool isRunning(qint64 pid, qint64 started, const QString& program, const QString& boot = QString());

private:
    // One of the files, as this process holds it between lock() and unlock().
    struct Store
    {
        QString path;
        std::unique_ptr<QLockFile> lock;
        bool locked = false;
        bool busy = false;    // its lock was not had in time
        QList<Entry> kept;    // the others' entries read there, written back as they were
        QList<Entry> written; // what this process wrote there last
        bool rewrite = false; // what stands there is no longer what this process wrote
    };
    bool lockStore(Store& store, int waitMs, bool makeFolder);
    // Writes this process's `own` entries there beside the others' when they changed, and
    // lets its lock go.
    void writeStore(Store& store, const QList<Entry>& own);
    // Takes an orphan's other files' entries out: true when each could be had (or has none).
    bool takeFromOtherFiles(const QList<Entry>& orphans);
    static QList<Entry> read(const QString& path, bool* whole);
    static bool write(const QString& path, const QList<Entry>& entries);
    bool isMine(const Entry& entry) const;

    Store m_runtime;
    Store m_state;
    QList<Entry> m_others;
    QList<Entry> m_orphans;
    bool m_postponed = false;
    qint64 m_pid = 0;
    qint64 m_started = 0;
    QString m_program;
    QString m_boot;
};
