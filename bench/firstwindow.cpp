// Starts a program on the X display and reports when its first top-level window is mapped
// and when the first pixels are drawn into it, in milliseconds from the exec; then follows
// the program's main thread until its start-up work is over, and ends the program. Plain
// Xlib and /proc, so that any program is measured the same way.
//
// The start-up work is over when the main thread is quiet: under 30 % of a core in every
// 50 ms (any 50 ms, read every 10 ms) for a whole second. "quiet" is the moment that second
// began (at the earliest the first paint): a click before it may wait for the work the
// program still does.
//
// Usage: bench_firstwindow [--timeout SECONDS] PROGRAM [ARGUMENTS...]
// Prints "map <ms> paint <ms> quiet <ms>"; exits non-zero when no window was drawn in time.
// NV_BENCH_CPU=1 prints the main thread's share of a core for every 10 ms on stderr.

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr double kSampleMs = 10;
constexpr int kWindowSamples = 5; // 50 ms
constexpr double kBusyShare = 0.30;
constexpr int kQuietSamples = 100; // a second
constexpr double kQuietWaitMs = 30000;

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The CPU time the thread has run, in nanoseconds; negative once it is gone.
double threadCpuNs(pid_t pid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/task/%d/schedstat", int(pid), int(pid));
    FILE* file = std::fopen(path, "r");
    if (!file)
        return -1;
    unsigned long long ran = 0;
    const bool read = std::fscanf(file, "%llu", &ran) == 1;
    std::fclose(file);
    return read ? double(ran) : -1;
}

} // namespace

int main(int argc, char** argv)
{
    int first = 1;
    double timeoutSeconds = 60;
    if (argc > 2 && std::strcmp(argv[1], "--timeout") == 0) {
        timeoutSeconds = std::atof(argv[2]);
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: %s [--timeout SECONDS] PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[first], argv + first);
        std::perror("exec");
        _exit(127);
    }

    double mappedMs = -1;
    double paintedMs = -1;
    double quietMs = -1;
    Window shown = 0;
    const int fd = ConnectionNumber(display);
    const bool printCpu = std::getenv("NV_BENCH_CPU") != nullptr;
    // The main thread's CPU time at each sample, the samples on a 10 ms grid from the exec.
    std::vector<double> cpuMs{0};
    double nextSample = kSampleMs;
    bool ended = false;
    while (quietMs < 0 && !ended) {
        const double now = msSince(start);
        if (paintedMs < 0 && now > timeoutSeconds * 1000)
            break;
        if (paintedMs >= 0 && now > paintedMs + kQuietWaitMs)
            break;
        if (now >= nextSample) {
            const double cpu = threadCpuNs(child);
            if (cpu < 0) {
                ended = true;
                break;
            }
            cpuMs.push_back(cpu / 1e6);
            if (printCpu)
                std::fprintf(stderr, "cpu %6.0f ms %4.0f %%\n", nextSample,
                             100 * (cpuMs.back() - cpuMs[cpuMs.size() - 2]) / kSampleMs);
            nextSample += kSampleMs;
            // Quiet from a sample on, when every 50 ms of the second that follows it is.
            const int n = int(cpuMs.size()) - 1;
            const int from = n - kQuietSamples;
            if (paintedMs >= 0 && from >= 0 && (from + 1) * kSampleMs > paintedMs) {
                bool quiet = true;
                for (int i = from; i + kWindowSamples <= n && quiet; ++i)
                    quiet = cpuMs[i + kWindowSamples] - cpuMs[i] < kBusyShare * kWindowSamples * kSampleMs;
                if (quiet)
                    quietMs = std::max(paintedMs, from * kSampleMs);
            }
            continue;
        }
        if (XPending(display) == 0) {
            pollfd wait{fd, POLLIN, 0};
            poll(&wait, 1, std::max(1, int(nextSample - now)));
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child) {
                ended = true;
                break;
            }
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && !shown && event.xmap.event == root && !event.xmap.override_redirect) {
            mappedMs = msSince(start);
            shown = event.xmap.window;
            // Drawing into the window (or a window inside it) from now on.
            XDamageCreate(display, shown, XDamageReportNonEmpty);
            XFlush(display);
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto* damage = reinterpret_cast<XDamageNotifyEvent*>(&event);
            if (damage->drawable == shown && paintedMs < 0)
                paintedMs = msSince(start);
        }
    }
    if (ended && paintedMs < 0) {
        std::fprintf(stderr, "the program ended before it showed a window\n");
        return 1;
    }
    kill(child, SIGTERM);
    int status = 0;
    for (int i = 0; i < 200 && waitpid(child, &status, WNOHANG) == 0; ++i)
        usleep(10000);
    if (waitpid(child, &status, WNOHANG) == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    XCloseDisplay(display);
    if (paintedMs < 0) {
        std::fprintf(stderr, "no window was drawn within %g s\n", timeoutSeconds);
        return 1;
    }
    if (quietMs < 0)
        std::printf("map %.1f paint %.1f quiet nan\n", mappedMs, paintedMs);
    else
        std::printf("map %.1f paint %.1f quiet %.1f\n", mappedMs, paintedMs, quietMs);
    return 0;
}
