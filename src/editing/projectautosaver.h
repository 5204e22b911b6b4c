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

    // False when the folder could not be made private to the user (or is a link):
    // nothing is then written or offered.
    bool isUsable() const { return m_usable; }
    // Whether an instance that ended abnormally left its lock behind.
    bool hasCrashed() const;
    // Whether such an instance left an autosave.
    bool canRetrieveProject() const;
    // A copy is being written or freed, or waits for it: a new copy is made only after.
    bool isBusy() const;
    // The crashed instance's project, read anew; the caller owns it. Null when there is
    // none or it cannot be read. It keeps what reading its own source left out or changed
    // (kept beside the autosave), with the recovery as its origin.
    Project* retrieveProject() const;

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

    // This instance's own autosave file.
    QString autosavePath() const { return m_autosavePath; }

    // Runs the writes on a thread of the autosaver's own (GUI thread only).
    void start();
    // Deletes this instance's files, asks the thread to quit and waits for it; a copy
    // still waiting is deleted. Called by the destructor too.
    void stop();
    // Takes over the copy (a project without parent, made on the GUI thread) and has it
    // written on the autosaver's thread. A copy still waiting is superseded and deleted.
    void submit(Project* copy);

public slots:
    // Writes the project and deletes it, whatever happens (also a copy that arrives while
    // a write is running).
    void autosaveProject(Project* project);
    // Normal end: this instance's lock and autosave go, and so do the files of crashed
    // instances taken over at start.
    void done();
    void setBusy(bool busy);

signals:
    void projectAutosaved(bool ok);

protected:
    // Writes the copy to this instance's autosave file, on the autosaver's thread.
    virtual bool writeProject(Project* project);
    // Writes what reading the copy's source left out or changed beside the autosave.
    bool writeProblems(const Project& project);

private slots:
    void writePending();

private:
    struct Claimed;

    bool preparePrivateFolder();
    void claimCrashedInstances();
    // The newest autosave a crashed instance left; null when there is none.
    std::shared_ptr<Claimed> recovery() const;

    QString m_folder;
    QString m_instanceId;
    QString m_autosavePath;
    QString m_problemsPath;
    bool m_usable = false;
    // Read by the GUI thread while a write runs: never behind the write's lock.
    std::atomic<bool> m_busy{false};
    // From the hand-over of a copy until it is written and freed.
    std::atomic<bool> m_handling{false};
    std::atomic<bool> m_done{false};
    // Held for a write, for done() and for the files of crashed instances.
    mutable QRecursiveMutex m_mutex;
    // Held only to hand a copy over.
    QMutex m_pendingMutex;
    std::unique_ptr<QLockFile> m_lock;
    QList<std::shared_ptr<Claimed>> m_claimed;
    QThread* m_thread = nullptr;
    Project* m_pending = nullptr;
};
