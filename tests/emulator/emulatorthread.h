#pragma once

// What both emulators share: the thread their sockets live on, and the fault switches.

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QThread>

// Fault switches of an emulator. A Fault names the request code it applies to (-1: any),
// the matching requests to answer normally first (`skip`) and how many it applies to
// (`count`, -1: for ever).
template <typename Fault>
class EmulatorFaults
{
public:
    void add(const Fault& fault) { m_rules.append(fault); }
    void clear() { m_rules.clear(); }

    // The fault for a request with this code. The first rule that matches the code and has
    // requests left decides: while it skips, the request is answered normally.
    bool take(int code, Fault* out)
    {
        for (Fault& rule : m_rules) {
            if ((rule.code != -1 && rule.code != code) || rule.count == 0)
                continue;
            if (rule.skip > 0) {
                --rule.skip;
                return false;
            }
            if (rule.count > 0)
                --rule.count;
            *out = rule;
            return true;
        }
        return false;
    }

private:
    QList<Fault> m_rules;
};

// The thread an emulator's core (a QObject with its sockets and a shutdown()) runs on, so
// a session under test may block its own thread while it waits. The core is made on the
// first start and deleted with the thread's end; calls into it wait until they ran.
template <typename Core>
class EmulatorThread
{
public:
    explicit EmulatorThread(const QString& name) { m_thread.setObjectName(name); }
    ~EmulatorThread() { stop(); }

    Core* core() const { return m_core; }

    // Makes the core when there is none (`make()` gives it), then runs `call(core)` on the
    // core's thread and returns what it returned.
    template <typename Make, typename Call>
    bool start(Make make, Call call)
    {
        if (!m_core) {
            m_core = make();
            m_core->moveToThread(&m_thread);
            QObject::connect(&m_thread, &QThread::finished, m_core, &QObject::deleteLater);
            m_thread.start();
        }
        return run(call);
    }

    // Runs `call(core)` on the core's thread; false without a core.
    template <typename Call>
    bool run(Call call)
    {
        if (!m_core)
            return false;
        bool ok = false;
        Core* core = m_core;
        QMetaObject::invokeMethod(core, [&ok, &call, core] { ok = call(*core); }, Qt::BlockingQueuedConnection);
        return ok;
    }

    // Closes the core's sockets and ends the thread; the next start makes a new core.
    void stop()
    {
        if (!m_core)
            return;
        run([](Core& core) {
            core.shutdown();
            return true;
        });
        m_thread.quit();
        m_thread.wait();
        m_core = nullptr;
    }

private:
    QThread m_thread;
    Core* m_core = nullptr;
};
