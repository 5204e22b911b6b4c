#pragma once

// The application object of a benchmark that starts the window as the program does: the
// program's own main() makes it (see programmain.cpp). It times every event the window's
// thread delivers from its event loop, and lets the benchmark look at each event once it
// has been handled.

#include <QApplication>
#include <QElapsedTimer>
#include <QMutex>

#include <functional>

class BenchTimedApplication : public QApplication
{
public:
    BenchTimedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The longest event since the last call, in milliseconds.
    double takeLongestMs();

    // Called on the window's thread after each event of its event loop has been handled
    // (the receiver may be gone: only its class name is valid then), with how long it took.
    using Handled = std::function<void(QObject* receiver, const char* receiverClass, QEvent::Type type, double ms)>;
    // Called once the application object is made, before main() goes on.
    static void setMadeHook(const std::function<void(BenchTimedApplication&)>& made);
    void setHandledHook(const Handled& handled) { m_handled = handled; }

private:
    int m_depth = 0;
    QMutex m_mutex;
    double m_longestMs = 0;
    Handled m_handled;
};
