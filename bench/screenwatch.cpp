/*
 * Acts on and looks at a window through an Xlib connection of its own, so clicks enter and pixels
 * leave by way of the X server. The order of calls matters: open() first, awaitWindows() before
 * the window is made, then mappedWindow() for its id and watch() to attach the DAMAGE object that
 * drain() and collect() share. A measurement empties old reports with drain(), acts with click(),
 * and lets collect() turn each later report into a timed picture. differingShare() then compares
 * such pictures.
 */
#include "screenwatch.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <cstdio>
#include <poll.h>

namespace nvbench {

namespace {

Display* display(void* handle) { return static_cast<Display*>(handle); }

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Waits until the connection has an event, or until `ms` from `start`; false then.
bool eventBefore(Display* connection, std::chrono::steady_clock::time_point start, double ms)
{
    // XPending comes first because events Xlib has already read no longer make the socket
    // readable, so poll() alone would miss them. An event in the queue counts even when the time
    // is up.
    while (XPending(connection) == 0) {
        if (msSince(start) >= ms)
            return false;
        pollfd wait{ConnectionNumber(connection), POLLIN, 0};
        // Sleeps at most 5 ms at a time, so the deadline is overrun by about that much. The result
        // is not needed, as the loop asks XPending again.
        poll(&wait, 1, 5);
    }
    return true;
}

} // namespace

void initXThreads() { XInitThreads(); }

ScreenWatch::~ScreenWatch()
{
    if (!m_display)
        return;
    if (m_damage)
        XDamageDestroy(display(m_display), m_damage);
    XCloseDisplay(display(m_display));
}

bool ScreenWatch::open()
{
    Display* connection = XOpenDisplay(nullptr);
    if (!connection) {
        std::fprintf(stderr, "no X display\n");
        return false;
    }
    // Kept before the extension checks, so that the destructor closes the connection also when
    // open() returns false.
    m_display = connection;
    int damageError = 0;
    if (!XDamageQueryExtension(connection, &m_damageEvent, &damageError)) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return false;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(connection, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "the X server has no XTEST extension\n");
        return false;
    }
    return true;
}

void ScreenWatch::awaitWindows()
{
    XSelectInput(display(m_display), DefaultRootWindow(display(m_display)), SubstructureNotifyMask);
    // The round trip ensures that the server has the selection before this returns; a window
    // mapped at once by another connection would otherwise go unheard.
    XSync(display(m_display), False);
}

unsigned long ScreenWatch::mappedWindow(double ms)
{
    Display* connection = display(m_display);
    const Window root = DefaultRootWindow(connection);
    const auto start = std::chrono::steady_clock::now();
    while (eventBefore(connection, start, ms)) {
        XEvent event;
        XNextEvent(connection, &event);
        // Menus and tooltips set override_redirect and are passed over. Other events read here are
        // dropped.
        if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect)
            return event.xmap.window;
    }
    return 0;
}

bool ScreenWatch::waitForGeometry(unsigned long window, const QRect& geometry, double ms)
{
    Display* connection = display(m_display);
    const auto start = std::chrono::steady_clock::now();
    while (msSince(start) < ms) {
        XWindowAttributes attributes;
        int x = 0, y = 0;
        Window child = 0;
        // The window's own x and y count from its parent, which can be a window manager's frame,
        // so its corner is translated to the root window for the place on the screen.
        if (XGetWindowAttributes(connection, window, &attributes)
            && XTranslateCoordinates(connection, window, attributes.root, 0, 0, &x, &y, &child)
            && QRect(x, y, attributes.width, attributes.height) == geometry)
            return true;
        poll(nullptr, 0, 2);
    }
    return false;
}

void ScreenWatch::watch(unsigned long window, const QRect& area)
{
    m_window = window;
    m_area = area;
    if (m_damage)
        XDamageDestroy(display(m_display), m_damage);
    // Drawing into the window or any window inside it.
    m_damage = XDamageCreate(display(m_display), window, XDamageReportNonEmpty);
    // From here a first drawing sends one event, and further drawing is silent until
    // XDamageSubtract empties the region again.
    XSync(display(m_display), False);
}

QImage ScreenWatch::grab()
{
    XImage* pixels = XGetImage(display(m_display), m_window, m_area.x(), m_area.y(), unsigned(m_area.width()),
                               unsigned(m_area.height()), AllPlanes, ZPixmap);
    if (!pixels)
        return QImage();
    QImage image;
    // Other pixel sizes give a null image, as a failed read does. The QImage only borrows the X
    // memory, so it is copied before XDestroyImage frees it.
    if (pixels->bits_per_pixel == 32)
        image = QImage(reinterpret_cast<const uchar*>(pixels->data), pixels->width, pixels->height,
                       pixels->bytes_per_line, QImage::Format_RGB32)
                    .copy();
    XDestroyImage(pixels);
    return image;
}

void ScreenWatch::move(const QPoint& global)
{
    XTestFakeMotionEvent(display(m_display), -1, global.x(), global.y(), CurrentTime);
    XSync(display(m_display), False);
}

void ScreenWatch::click(const QPoint& global)
{
    // A button event lands where the pointer is, so the pointer has to move first.
    move(global);
    XTestFakeButtonEvent(display(m_display), 1, True, CurrentTime);
    XTestFakeButtonEvent(display(m_display), 1, False, CurrentTime);
    XSync(display(m_display), False);
}

void ScreenWatch::drain()
{
    XSync(display(m_display), False);
    while (XPending(display(m_display))) {
        XEvent event;
        XNextEvent(display(m_display), &event);
    }
    // Dropping the events is not enough: while the region still holds old damage, new drawing
    // sends no event and collect() would wait in vain.
    XDamageSubtract(display(m_display), m_damage, 0, 0);
    XSync(display(m_display), False);
}

std::vector<ScreenFrame> ScreenWatch::collect(std::chrono::steady_clock::time_point start, double ms)
{
    std::vector<ScreenFrame> frames;
    Display* connection = display(m_display);
    while (eventBefore(connection, start, ms)) {
        bool drawn = false;
        // Takes all waiting events together, so a burst costs one picture.
        while (XPending(connection)) {
            XEvent event;
            XNextEvent(connection, &event);
            drawn |= event.type == m_damageEvent + XDamageNotify;
        }
        if (!drawn)
            continue;
        // Drawing after this is reported anew.
        XDamageSubtract(connection, m_damage, 0, 0);
        // Taken before the grab, so the time of reading the pixels back is not counted in the
        // frame.
        const double at = msSince(start);
        frames.push_back({at, grab()});
    }
    return frames;
}

double differingShare(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 1;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* left = reinterpret_cast<const quint32*>(a.constScanLine(y));
        const auto* right = reinterpret_cast<const quint32*>(b.constScanLine(y));
        // The top byte of an RGB32 pixel carries no colour and is masked out. Two differing pixels
        // in a 4 by 2 image give 2 / 8 = 0.25.
        for (int x = 0; x < a.width(); ++x)
            differing += (left[x] & 0xffffff) != (right[x] & 0xffffff);
    }
    return double(differing) / (qint64(a.width()) * a.height());
}

} // namespace nvbench
