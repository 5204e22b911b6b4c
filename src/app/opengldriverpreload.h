#pragma once

#include <thread>

// Loads the OpenGL driver on a thread of its own while the program starts. On X11 the main
// window's native window is made able to show OpenGL views (the touch-panel tab has
// them), and that loads the driver, a large library, before the window's first paint.
// Loaded ahead, beside the start-up steps, the window finds it there. The thread's display
// connection stays open for the run, so the driver stays loaded until the window's own
// connection holds it. Nothing happens off X11 or without the libraries.
class OpenGLDriverPreload
{
public:
    // After the application object: it prepares X11 for threads.
    OpenGLDriverPreload();
    ~OpenGLDriverPreload();
    OpenGLDriverPreload(const OpenGLDriverPreload&) = delete;
    OpenGLDriverPreload& operator=(const OpenGLDriverPreload&) = delete;

private:
    std::thread m_thread;
};
