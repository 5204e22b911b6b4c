#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class Project;
class QLockFile;
class QThread;

// Keeps a recent copy of the open project on disk so that work survives a crash.
//
// Each running instance has its own autosave file and its own lock file in a private
// per-user folder under the application's local data location. A lock file whose
// process is gone marks a crashed instance: the next instance takes that lock over and
// offers the crashed instance's autosave. Instances that run at the same time never see
// each other as crashed and never touch each other's files.
//
// A crashed instance's autosave goes only once the user has recovered it, and the work
// recovered has been answered for (saved or dropped when it leaves the window) or the
// instance ends normally. Until then the autosaves of the recovered work are written over
// it, so that a crash leaves that work in one autosave, never beside an older one it holds.
// An instance that ends without recovering it (started on a file, or a window of another
// family) lets go of the claim and leaves the autosave, without its lock, for the next
// instance to claim. This instance's autosave goes as soon as the project it was made of
// leaves the window.
//
// The copy to write is handed over with submit() on the GUI thread; the write runs on
// the autosaver's own thread (start()), through a temporary file renamed into place.
class ProjectAutosaver : public QObject
{
    Q_OBJECT

public:
    explicit ProjectAutosaver(QObject* parent = nullptr);
    ~ProjectAutosaver() override;

    // "<local data location>/autosave".
    static QString defaultFolder();

    // False when the folder could not be made private to the user (or is a link): nothing
    // is then written or offered. Each autosave tries to make it so again.
    bool isUsable() const { return m_usable; }
    // Whether files of another instance were claimed: an instance that ended abnormally left
    // its lock behind, or one that ended left an autosave nobody recovered.
    bool hasCrashed() const;
    // Whether such an instance left an autosave not yet answered for in this run.
    bool canRetrieveProject() const;
    // A copy is being written or freed, or waits for it: a new copy is made only after.
    bool isBusy() const;
    // The newest autosave not yet answered for, read anew; the caller owns it, and answers
    // with answerRetrieved(). Null when there is none, or when it cannot be read (`problem`
    // says why; the autosave is then kept, and the next one is offered). It keeps what
    // reading its own source left out or changed (kept beside the autosave), with the
    // recovery as its origin.
    Project* retrieveProject(QString* problem = nullptr);
    // The user's answer for the project retrieveProject() gave last: recovered, it is the
    // window's project from now on, and its autosave is the one written, until the project
    // leaves the window (discardAutosave()) or the normal end, when it goes; refused (a window
    // of another family), it is kept for a later run and another one is offered.
    void answerRetrieved(bool recovered);

    // Deletes a copy on the calling thread (the autosaver's, off the GUI thread) and
    // settles the memory it held there, so that the next copy's first slice, which the GUI
    // thread waits for, does not pay for sorting it.
    static void releaseCopy(Project* copy);

    // Runs the work on the autosaver's thread and waits for it; on the calling thread when
    // the autosaver's thread is not running. The copy is made through it, a slice at a time
    // while the GUI thread waits: the copy's memory is then that thread's own, and freeing
    // it after the write never contends with the GUI thread's allocations (glibc keeps
    // one allocation arena per thread, and frees a block in the arena it came from).
    void run(const std::function<void()>& work);
    // run(), for a SlicedProjectCloner; safe to call after the autosaver is gone.
    std::function<void(const std::function<void()>&)> runner();

    // The file the autosaves are written to, in folder(): this instance's own, or the
    // recovered autosave while its work is the window's.
    QString autosavePath() const;
    QString folder() const { return m_folder; }

    // Runs the writes on a thread of the autosaver's own (GUI thread only).
    void start();
    // Deletes this instance's files, asks the thread to quit and waits for it; a copy
    // still waiting is deleted. Called by the destructor too.
    void stop();
    // Takes over the copy (a project without parent, made on the GUI thread) and has it
    // written on the autosaver's thread. A copy still waiting is superseded and deleted.
    void submit(Project* copy);
    // The project the copies were made of has left the window, its changes saved or dropped
    // at the user's word: this instance's autosave goes (after a write under way, which
    // this waits for; a copy still waiting is deleted unwritten), and so do the autosaves
    // of crashed instances recovered before, whose work it was. An autosave not yet
    // answered for stays. The next copy submitted is written as usual.
    void discardAutosave();
    // The program ends without the user's answer for the window's work (a signal, the display
    // gone): `copy` (as submit() takes it) is written now, on the calling thread, in place of
    // any copy that waits, and the normal end keeps it, in this instance's autosave or the
    // recovered one it continues, for the next start to offer as after a crash. False when it
    // could not be written (autosaveFailed() says why).
    bool keepAtEnd(Project* copy);

public slots:
    // Writes the project and deletes it, whatever happens (also a copy that arrives while
    // a write is running).
    void autosaveProject(Project* project);
    // Normal end: this instance's lock and autosave go, and so do the files of the crashed
    // instances whose project the user recovered; the others stay for the next instance, and
    // so does the autosave keepAtEnd() wrote, without its lock.
    void done();
    void setBusy(bool busy);

signals:
    void projectAutosaved(bool ok);
    // Before projectAutosaved(false): why the copy is not on disk.
    void autosaveFailed(const QString& reason);

protected:
    // Writes the copy to the autosave file at `path`, on the autosaver's thread; on false
    // `reason` says why.
    virtual bool writeProject(Project* project, const QString& path, QString* reason);
    // Writes what reading the copy's source left out or changed to the list at `path`.
    bool writeProblems(const Project& project, const QString& path, QString* reason);

private slots:
    void writePending();

private:
    struct Claimed;

    // autosaveProject() for a copy taken when `discards` autosaves had been discarded, and
    // the recovered autosave `continued` (if any) held the window's work; a copy taken
    // before the last discard is deleted unwritten. Whether it was written, and where:
    // `writtenOver` gets the recovered autosave written over, null for this instance's own.
    bool autosaveCopy(Project* project, quint64 discards, const std::shared_ptr<Claimed>& continued,
                      std::shared_ptr<Claimed>* writtenOver);
    // A copy waiting or taken for writing is not written; the rounds from now on write over
    // `continued`'s autosave, or this instance's own when null.
    void forgetCopies(const std::shared_ptr<Claimed>& continued);

    bool preparePrivateFolder();
    // The folder made private and this instance's lock taken, again where either is gone;
    // false, with m_unusable saying why, when that cannot be done now.
    bool makeReady();
    void claimCrashedInstances();
    // The newest autosave a crashed instance left and the user has not answered for; null
    // when there is none.
    std::shared_ptr<Claimed> recovery() const;
    // Deletes a copy where it lives: on the autosaver's thread once it has moved there.
    void releaseLater(Project* copy);
    // This instance's autosave and its list, with m_mutex held.
    void removeOwnFiles();
    // A claimed instance's autosave and list, and its lock let go, with m_mutex held.
    static void removeClaimedFiles(Claimed& claimed);

    QString m_folder;
    QString m_instanceId;
    QString m_autosavePath;
    QString m_problemsPath;
    // Read by any thread; set where the folder is made ready.
    std::atomic<bool> m_usable{false};
    // Why the autosaver is not usable.
    QString m_unusable;
    // Read by the GUI thread while a write runs: never behind the write's lock.
    std::atomic<bool> m_busy{false};
    // From the hand-over of a copy until it is written and freed.
    std::atomic<bool> m_handling{false};
    std::atomic<bool> m_done{false};
    // How many times discardAutosave() ran; counted with m_pendingMutex held.
    std::atomic<quint64> m_discards{0};
    // Held for a write, for done() and for the files of crashed instances.
    mutable QRecursiveMutex m_mutex;
    // Held only to hand a copy over, or to say where copies go.
    mutable QMutex m_pendingMutex;
    std::unique_ptr<QLockFile> m_lock;
    QList<std::shared_ptr<Claimed>> m_claimed;
    // The claim retrieveProject() read last, until answered.
    std::shared_ptr<Claimed> m_retrieved;
    // keepAtEnd() wrote the window's work, into the recovered autosave m_keptOver (null: this
    // instance's own): done() keeps it. With m_mutex held.
    bool m_keptAtEnd = false;
    std::shared_ptr<Claimed> m_keptOver;
    // The recovered claim whose work the window holds, written over by the rounds; set and
    // read with m_pendingMutex held.
    std::shared_ptr<Claimed> m_continued;
    QThread* m_thread = nullptr;
    Project* m_pending = nullptr;
};
