#pragma once

// A second client of the X display that acts and looks as a user: it clicks through XTEST,
// and reads a window's pixels back from the X server each time DAMAGE reports that the
// window was drawn into. No X type shows here, so Qt code can include it.

#include <QImage>
#include <QPoint>
#include <QRect>

#include <chrono>
#include <vector>

namespace nvbench {

struct ScreenFrame
{
    double ms = 0; // from the start given to collect()
    QImage image;
};

class ScreenWatch
{
public:
    ScreenWatch() = default;
    ~ScreenWatch();
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;

    // Connects to the display; false (with the reason on stderr) when it lacks XTEST or DAMAGE.
    bool open();
    // Hears top-level windows mapped from now on (before the program makes its window).
    void awaitWindows();
    // The first top-level window mapped since awaitWindows(), or 0 after `ms`.
    unsigned long mappedWindow(double ms);
    // Waits up to `ms` for the window to have this place on the screen; false when it did not.
    bool waitForGeometry(unsigned long window, const QRect& geometry, double ms);
    // The window to watch and the area of it, in its own coordinates, that is read back.
    void watch(unsigned long window, const QRect& area);
    // The area as the X server holds it now.
    QImage grab();
    void move(const QPoint& global);
    void click(const QPoint& global);
    // Forgets the drawing reported so far.
    void drain();
    // Reads the area back after every drawing into the window, for `ms` from `start`.
    std::vector<ScreenFrame> collect(std::chrono::steady_clock::time_point start, double ms);

private:
    void* m_display = nullptr;
    unsigned long m_window = 0;
    unsigned long m_damage = 0;
    int m_damageEvent = 0;
    QRect m_area;
};

// Before any other X client of the process: the watch runs on a thread of its own.
void initXThreads();

// The share of pixels, 0 to 1, in which two images of one size differ.
double differingShare(const QImage& a, const QImage& b);

} // namespace nvbench
