#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

// The request that the program ends, one for the whole process: made by SIGTERM, SIGHUP or
// SIGINT once their handlers are installed (a shutdown, the end of the desktop session, a
// terminal closed, Ctrl+C), or by request(). Every wait of a job on a device looks at it in
// slices of LookMs and gives up when it is set; the GUI thread hears it through requested().
// The handler only sets a lock-free flag and writes to an eventfd, which a notifier reads on
// the thread of the one object. A second signal of the kind that asked ends the process at
// once, as that signal's default does; a signal its starter ignored (nohup) stays ignored.
class ProgramEnd : public QObject
{
    Q_OBJECT

public:
    // The longest a wait that looks at the request waits between two looks.
    static constexpr int LookMs = 100;

    // The one object, made on the thread that first asks for it: the GUI thread, which then
    // hears requested().
    static ProgramEnd* instance();
    // From now on SIGTERM, SIGHUP and SIGINT ask the program to end; false when a handler
    // could not be set.
    static bool installSignalHandlers();
    // Whether the program has been asked to end; any thread.
    static bool isRequested();
    // The signal that asked first (SIGTERM, ...), 0 when none has.
    static int signalNumber();
    // "SIGTERM", "SIGHUP", "SIGINT"; the number for another.
    static QString signalName(int number);
    // Why the program ends, as a user reads it: "NvDesigner was ended by a signal (SIGTERM)".
    static QString reason();
    // Asks the program to end, as the signal `number` does (0: no signal); async-signal-safe.
    static void request(int number = 0);

signals:
    // On the object's thread, once, after the first request.
    void requested();

private:
    ProgramEnd();
    void readRequest();

    QSocketNotifier* m_notifier = nullptr;
    bool m_told = false;
};
