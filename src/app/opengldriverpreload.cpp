#include "app/opengldriverpreload.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QImageReader>
#include <QLibrary>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcOpenGLPreload, "nv.app.openglpreload")

namespace {

// The connection the driver was loaded on; kept open for the run.
void* preloadDisplay = nullptr;

void preloadDriver()
{
    // Resolved at run time: the program does not link the X and GLX libraries itself.
    QLibrary x11(QStringLiteral("X11"), 6);
    QLibrary gl(QStringLiteral("GL"), 1);
    using OpenDisplay = void* (*)(const char*);
    using DefaultScreen = int (*)(void*);
    using QueryExtensions = const char* (*)(void*, int);
    const auto openDisplay = reinterpret_cast<OpenDisplay>(x11.resolve("XOpenDisplay"));
    const auto defaultScreen = reinterpret_cast<DefaultScreen>(x11.resolve("XDefaultScreen"));
    const auto queryExtensions = reinterpret_cast<QueryExtensions>(gl.resolve("glXQueryExtensionsString"));
    if (!openDisplay || !defaultScreen || !queryExtensions) {
        qCDebug(lcOpenGLPreload) << "no X11 or GLX library:" << x11.errorString() << gl.errorString();
        return;
    }
    void* display = openDisplay(nullptr);
    if (!display)
        return;
    // GLX starts on a display by loading the driver for its screens.
    queryExtensions(display, defaultScreen(display));
    preloadDisplay = display;
}

} // namespace

OpenGLDriverPreload::OpenGLDriverPreload()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    // Loading the driver holds the library loader for its whole length, and with it
    // whatever loads a library or starts a thread meanwhile. What the steps up to the
    // window need of that comes first: the image formats the icons are read in, and the
    // accessibility bridge, which starts a thread with the first widget that names itself.
    QImageReader::supportedImageFormats();
    QAccessible::isActive();
    m_thread = std::thread(preloadDriver);
}

OpenGLDriverPreload::~OpenGLDriverPreload()
{
    if (m_thread.joinable())
        m_thread.join();
}
