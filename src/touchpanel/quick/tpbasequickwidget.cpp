#include "touchpanel/quick/tpbasequickwidget.h"

#include "touchpanel/quick/touchpanelasynchtextureprovider.h"
#include "touchpanel/quick/touchpanelclocksource.h"
#include "touchpanel/quick/touchpanelimageprovider.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QSurfaceFormat>

namespace {
int viewSamples = 4;
} // namespace

void TpBaseQuickWidget::setSamples(int samples) { viewSamples = samples; }

TpBaseQuickWidget::TpBaseQuickWidget(QWidget* parent)
    : QQuickWidget(parent)
    , m_imageProvider(new TouchpanelImageProvider)
    , m_textureProvider(new TouchpanelAsynchTextureProvider)
{
    setMinimumHeight(60);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    engine()->addImageProvider(QStringLiteral("panel_image"), m_imageProvider);
    engine()->addImageProvider(QStringLiteral("panel_texture"), m_textureProvider);
    rootContext()->setContextProperty(QStringLiteral("clockSource"), TouchpanelClockSource::getInstance());
    QSurfaceFormat surfaceFormat = QSurfaceFormat::defaultFormat();
    surfaceFormat.setSamples(viewSamples);
    setFormat(surfaceFormat);
}
