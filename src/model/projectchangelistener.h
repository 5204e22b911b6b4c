#pragma once

#include <QObject>
#include <QPointer>

class Project;
class ProjectEvent;
class ProjectProgram;
class ProjectSequence;
class ProjectZone;
class QUndoStack;

// Hears the change signals of a project and of everything in it (configuration elements
// with their steps and actions, zones with their smartphone pages, statuses, groups, plan
// elements, PID controllers, the controller settings with their modules and users) and marks the project modified when a change did not come from the undo stack:
// a command's change is followed, before control returns to the event loop, by the
// stack's indexChanged; a form or slider that writes straight into the model is not. So
// an edit the user could lose without a question is one the project remembers until the
// next save, while undoing back to the saved state still leaves nothing to save.
class ProjectChangeListener : public QObject
{
    Q_OBJECT

public:
    explicit ProjectChangeListener(Project* project);

    // Starts hearing (the project is now the one the user edits). Changes made before,
    // while the project was being read or built, are not the user's.
    void start();
    bool isListening() const { return m_listening; }
    // Drops a change not yet settled: the project was just saved or its state set.
    void discardPending() { m_pending = false; }
    // Changes heard between these two are not the user's edits (they are taken back
    // before the end); they still count in getChangeCount. They nest.
    void suspend() { ++m_suspended; }
    void resume() { m_suspended = qMax(0, m_suspended - 1); }
    // Every change heard and every move of the undo stack counts, settled or not: work
    // spread over several event-loop turns compares it to see the project stayed still.
    quint64 getChangeCount() const { return m_changeCount; }

public slots:
    // A change of the project's content; settled once control returns to the event loop.
    void noteChange();

private slots:
    void settle();
    void commandRan()
    {
        ++m_changeCount;
        m_pending = false;
    }

private:
    void watchProject();
    void watchSettings();
    // Connects every change signal the object declares (its own and its bases' below
    // QObject) to noteChange, leaving out those that report no change of content.
    void watch(QObject* object);
    // The parent, the children it holds now (`at(parent, i)` for i below count) and those it
    // announces later through `added`.
    template <typename Parent, typename At, typename Added, typename WatchChild>
    void watchWithChildren(Parent* parent, int count, At at, Added added, WatchChild watchChild);
    void watchProgram(ProjectProgram* program);
    void watchSequence(ProjectSequence* sequence);
    void watchEvent(ProjectEvent* event);
    void watchZone(ProjectZone* zone);
    void followStack(QUndoStack* stack);

    Project* m_project = nullptr;
    QPointer<QUndoStack> m_stack;
    bool m_listening = false;
    bool m_pending = false;
    int m_suspended = 0;
    quint64 m_changeCount = 0;
};
