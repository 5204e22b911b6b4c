#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class DeviceLibrary;
class Project;
class ProjectChangeListener;
class ProjectMap;
class SystemSettings;

// The whole-project copy of ProjectCloner, made on the GUI thread a slice at a time, one
// slice per turn of the event loop, so that no turn holds the window for the whole copy:
// making the new project, filling it and letting go of the work's references to both
// projects are all sliced. The project is only read. A change of the project between slices (anything its change
// listener hears, or a move of the undo stack) throws the copy away and starts it again;
// after the restart limit the next restart copies at once, so that steady editing cannot
// keep a copy from ever finishing.
class SlicedProjectCloner : public QObject
{
    Q_OBJECT

public:
    explicit SlicedProjectCloner(QObject* parent = nullptr);
    ~SlicedProjectCloner() override;

    // The work of one slice, in ProjectMap's units (about a microsecond each on a quiet
    // machine): small enough that a loaded machine still keeps a slice within a frame's
    // quarter.
    int getSliceBudget() const { return m_sliceBudget; }
    void setSliceBudget(int objects);
    int getRestartLimit() const { return m_restartLimit; }
    void setRestartLimit(int restarts);

    // Where the copy's work runs: by default here, the autosave runs it on its own thread
    // (ProjectAutosaver::runner()), this thread waiting for each slice. What the copy holds
    // is made and let go there; the references to the project are let go here.
    using Runner = std::function<void(const std::function<void()>&)>;
    void setRunner(const Runner& runner) { m_runner = runner; }

    bool isRunning() const { return m_source != nullptr; }
    // Restarts of the copy under way, or of the last one.
    int getRestarts() const { return m_restarts; }

    // Starts a copy of the project; one under way is dropped. A project whose changes are
    // not heard is copied at once, before this returns. False for a null project.
    bool start(Project* project);
    // Drops the copy under way; copied() is not emitted for it.
    void cancel();

signals:
    // The finished copy; the receiver owns it (it has no parent).
    void copied(Project* copy);

private slots:
    void runSlice();

private:
    void begin();
    // A slice of making the new project: its controller settings a controller at a time,
    // its device library a fixture at a time, then the project around them and its map.
    void makeProject();
    void finish(Project* copy);
    void drop();
    // The copy's work, through the runner.
    void run(const std::function<void()>& work);
    Project* clonedAtOnce(Project* source);
    // The parts made so far; the map, which points into them, must be gone.
    void dropCopy();

    // The listener is the project's child: it goes when the project goes. (Held as
    // QObject so that this header needs neither class.)
    Project* m_source = nullptr;
    ProjectChangeListener* m_listener = nullptr;
    QPointer<QObject> m_listenerAlive;
    // The new project's parts until it is made, then the project and the map that fills it.
    std::unique_ptr<SystemSettings> m_settings;
    bool m_settingsWhole = false;
    std::unique_ptr<DeviceLibrary> m_library;
    std::unique_ptr<Project> m_copy;
    std::unique_ptr<ProjectMap> m_map;
    quint64 m_changeCount = 0;
    int m_restarts = 0;
    int m_sliceBudget = 300;
    int m_restartLimit = 3;
    QTimer m_timer;
    Runner m_runner;
};
