#pragma once

#include <QString>

// Work the window waits for in a nested event loop: a progress box over frames rendered
// on other threads, a question asked halfway through. From its start to its end the job
// owns what it reads, so the window neither replaces nor closes its project meanwhile:
// before it does, it asks runningName() and inNestedLoop(). Made and destroyed on the
// window's thread, innermost last; jobs nest.
class WindowJob
{
public:
    // `name` says the job to the user, as its window or button does ("Generate stream").
    explicit WindowJob(const QString& name);
    ~WindowJob();
    WindowJob(const WindowJob&) = delete;
    WindowJob& operator=(const WindowJob&) = delete;

    // The innermost job running now; empty when none runs.
    static QString runningName();
    // Whether the window's thread runs an event loop inside its main one (a dialog's exec,
    // a menu's or a drag's, a QEventLoop): whoever started that loop waits in it with what
    // it read. Asked on the window's thread.
    static bool inNestedLoop();
};
