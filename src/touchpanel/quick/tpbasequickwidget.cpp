/*
 * Prepares a QML view so that QML loaded later finds its image providers and clock, and picks the
 * view's multisampling. One lazily made probe of the OpenGL renderer tells both whether a context
 * can be made and whether drawing happens on the processor. An explicit sample count is shared by
 * the whole program and takes precedence over the probe.
 */
#include "touchpanel/quick/tpbasequickwidget.h"

#include "touchpanel/quick/touchpanelasynchtextureprovider.h"
#include "touchpanel/quick/touchpanelclocksource.h"
#include "touchpanel/quick/touchpanelimageprovider.h"

#include <QLoggingCategory>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSurfaceFormat>

Q_LOGGING_CATEGORY(lcTpQuickWidget, "nv.touchpanel.quickwidget")

namespace {
// Set by setSamples(); -1 until then: chosen by the renderer.
int viewSamples = -1;

struct RendererProbe
{
    bool available = false;
    bool software = false;
};

const RendererProbe& rendererProbe()
{
    // The static makes the probe run once, on the first call, which needs a running GUI
    // application for its context and surface.
    static const RendererProbe probe = [] {
        RendererProbe found;
        QOpenGLContext context;
        found.available = context.create();
        QOffscreenSurface surface;
        surface.create();
        // If only makeCurrent() fails, available stays true and software stays false, so samples()
        // falls back to 4.
        if (!found.available || !context.makeCurrent(&surface))
            return found;
        const QByteArray renderer = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
        context.doneCurrent();
        // A rasterizer on the processor multisamples several times slower than it draws
        // plainly, and a view's first frame holds the window meanwhile.
        found.software = renderer.contains("llvmpipe") || renderer.contains("softpipe")
            || renderer.contains("Software Rasterizer");
        qCDebug(lcTpQuickWidget) << "renderer" << renderer << (found.software ? "draws without multisampling" : "");
        return found;
    }();
    return probe;
}

int samples()
{
    // Zero counts as an explicit choice too, hence -1 as the unset mark.
    if (viewSamples >= 0)
        return viewSamples;
    return rendererProbe().software ? 0 : 4;
}
} // namespace

void TpBaseQuickWidget::setSamples(int samples) { viewSamples = samples; }

bool TpBaseQuickWidget::openGLAvailable() { return rendererProbe().available; }

TpBaseQuickWidget::TpBaseQuickWidget(QWidget* parent)
    : QQuickWidget(parent)
    , m_imageProvider(new TouchpanelImageProvider)
    , m_textureProvider(new TouchpanelAsynchTextureProvider)
{
    setMinimumHeight(60);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    // The engine takes ownership of both providers, so this class must not delete them.
    engine()->addImageProvider(QStringLiteral("panel_image"), m_imageProvider);
    engine()->addImageProvider(QStringLiteral("panel_texture"), m_textureProvider);
    rootContext()->setContextProperty(QStringLiteral("clockSource"), TouchpanelClockSource::getInstance());
    QSurfaceFormat surfaceFormat = QSurfaceFormat::defaultFormat();
    // The sample count has to be in the format before the view is first shown.
    surfaceFormat.setSamples(samples());
    setFormat(surfaceFormat);
}
