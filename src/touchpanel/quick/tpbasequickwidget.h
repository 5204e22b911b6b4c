#pragma once

#include <QQuickWidget>

class TouchpanelAsynchTextureProvider;
class TouchpanelImageProvider;

// The base of every touch-panel QML view: the two image providers, the shared clock
// source as "clockSource", 4-sample multisampling.
class TpBaseQuickWidget : public QQuickWidget
{
    Q_OBJECT

public:
    explicit TpBaseQuickWidget(QWidget* parent = nullptr);

    // Samples of the views made from then on. Unless set: 4, or none where OpenGL draws on
    // the processor (Mesa's software rasterizers), which multisamples several times slower.
    static void setSamples(int samples);

protected:
    TouchpanelImageProvider* m_imageProvider = nullptr;
    TouchpanelAsynchTextureProvider* m_textureProvider = nullptr;
};
