#include "core/programend.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <mutex>

#include <sys/eventfd.h>
#include <unistd.h>

namespace {

// Written by the handler, read by every wait: lock-free, so that the handler may touch them.
std::atomic<bool> programEndRequested{false};
std::atomic<int> programEndSignal{0};
std::atomic<int> programEndDescriptor{-1};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "the signal handler may only touch lock-free atomics");

const int programEndSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The eventfd the handler writes to, made once before any handler can write to it.
int programEndEventDescriptor()
{
    static std::once_flag made;
    std::call_once(made, [] { programEndDescriptor = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK); });
    return programEndDescriptor;
}

extern "C" void programEndHandler(int number)
{
    const int saved = errno;
    ProgramEnd::request(number);
    errno = saved;
}

} // namespace

ProgramEnd::ProgramEnd()
{
    const int descriptor = programEndEventDescriptor();
    if (descriptor < 0)
        return;
    m_notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ProgramEnd::readRequest);
}

ProgramEnd* ProgramEnd::instance()
{
    // Never freed: a wait may look at it while the program goes.
    static ProgramEnd* end = new ProgramEnd;
    return end;
}

bool ProgramEnd::installSignalHandlers()
{
    if (programEndEventDescriptor() < 0)
        return false;
    bool installed = true;
    for (const int number : programEndSignals) {
        struct sigaction previous = {};
        if (::sigaction(number, nullptr, &previous) != 0) {
            installed = false;
            continue;
        }
        // A program started to outlive its terminal (nohup) keeps doing so.
        if (previous.sa_handler == SIG_IGN)
            continue;
        struct sigaction action = {};
        action.sa_handler = programEndHandler;
        sigemptyset(&action.sa_mask);
        // The first signal of a kind asks; the default action then takes the second.
        action.sa_flags = SA_RESETHAND | SA_RESTART;
        installed = ::sigaction(number, &action, nullptr) == 0 && installed;
    }
    return installed;
}

bool ProgramEnd::isRequested()
{
    return programEndRequested.load();
}

int ProgramEnd::signalNumber()
{
    return programEndSignal.load();
}

QString ProgramEnd::signalName(int number)
{
    switch (number) {
    case SIGTERM: return QStringLiteral("SIGTERM");
    case SIGHUP: return QStringLiteral("SIGHUP");
    case SIGINT: return QStringLiteral("SIGINT");
    default: return QString::number(number);
    }
}

QString ProgramEnd::reason()
{
    const int number = signalNumber();
    if (number == 0)
        return QCoreApplication::translate("ProgramEnd", "NvDesigner is ending");
    return QCoreApplication::translate("ProgramEnd", "NvDesigner was ended by a signal (%1)").arg(signalName(number));
}

void ProgramEnd::request(int number)
{
    int none = 0;
    programEndSignal.compare_exchange_strong(none, number);
    programEndRequested.store(true);
    const int descriptor = programEndDescriptor.load();
    if (descriptor < 0)
        return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(descriptor, &one, sizeof one);
}

void ProgramEnd::readRequest()
{
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t read = ::read(int(m_notifier->socket()), &count, sizeof count);
    if (m_told || !isRequested())
        return;
    m_told = true;
    emit requested();
}
