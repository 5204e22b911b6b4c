#pragma once

#include <QList>
#include <QLockFile>
#include <QLoggingCategory>
#include <QString>

#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcJobRegistry)

// The file in which every NvDesigner of this user on this computer keeps its logins, holds,
// transfers, commands, sends in their checks and logoffs that wait: a controller keeps one
// login for the computer, which all of them share, so each asks the others' entries before it
// logs in, logs off, writes or restarts. Each program writes its own entries only, each with
// its process: its id, its start and the name it was started under, never its file, which may
// be moved or replaced while it runs. The entries of a process that has gone (ended, a
// zombie, or its id taken by another process) hold nothing and are dropped. The file
// lives in the user's runtime folder, is written whole (a new file renamed over it) under a
// lock file beside it, and is only ever a plain file: a link or a folder in its place counts
// as none, and is replaced.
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
        enum Phase { Held, UnderWay, LogoffWaits, LogoffOnItsWay, LoginWaits };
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
        qint64 pid = 0;
        qint64 started = 0; // the process's start, which tells it from a later one of the same id
        QString program;    // the process's name as the system gave it at its start, set when written

        bool operator==(const Entry& other) const;
        bool operator!=(const Entry& other) const { return !(*this == other); }
    };

    // The file at `path`; the default is the computer's, in the user's runtime folder.
    explicit JobRegistryFile(const QString& path = defaultPath());
    ~JobRegistryFile();
    JobRegistryFile(const JobRegistryFile&) = delete;
    JobRegistryFile& operator=(const JobRegistryFile&) = delete;

    static QString defaultPath();
    QString path() const { return m_path; }

    // Takes the lock (waiting a moment for another program's) and reads the other living
    // processes' entries. False when the lock could not be had: the entries read last stay.
    bool lock();
    QList<Entry> others() const { return m_others; }
    // The entries read at the last lock() whose process has gone (never this process's own),
    // which the next unlock() drops from the file: each is listed by one lock() only, unless
    // that unlock() could not write the file, when a later lock() lists it again. None after
    // a lock() that failed.
    QList<Entry> orphans() const { return m_orphans; }
    // Writes `own` as this process's entries, beside the others' read at lock(), when they
    // differ from what this process wrote last; then lets the lock go. Only after lock().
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
    // Whether the process that wrote an entry still runs, and is the one that wrote it: the
    // same start and the same name; a zombie, or another process that took the id, is not;
    // nor is an entry with no program.
    static bool isRunning(qint64 pid, qint64 started, const QString& program);

private:
    QList<Entry> read(bool* whole) const;
    bool write(const QList<Entry>& entries) const;

    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    bool m_locked = false;
    QList<Entry> m_others;
    QList<Entry> m_orphans;
    QList<Entry> m_written;
    bool m_rewrite = false; // what stands there is no longer what this process wrote
    qint64 m_pid = 0;
    qint64 m_started = 0;
    QString m_program;
};
