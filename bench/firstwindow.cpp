// Starts a program on the X display and reports when its first top-level window is mapped
// and when the first pixels are drawn into it, in milliseconds from the exec, then ends
// the program. Plain Xlib, so that any program can be measured the same way.
//
// Usage: bench_firstwindow [--timeout SECONDS] PROGRAM [ARGUMENTS...]
// Prints "map <ms> paint <ms>"; exits non-zero when no window was drawn in time.

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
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
    Window shown = 0;
    const int fd = ConnectionNumber(display);
    while (paintedMs < 0 && msSince(start) < timeoutSeconds * 1000) {
        if (XPending(display) == 0) {
            pollfd wait{fd, POLLIN, 0};
            poll(&wait, 1, 20);
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child) {
                std::fprintf(stderr, "the program ended before it showed a window\n");
                return 1;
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
            if (damage->drawable == shown)
                paintedMs = msSince(start);
        }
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
    std::printf("map %.1f paint %.1f\n", mappedMs, paintedMs);
    return 0;
}
