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
    // Whether an OpenGL context can be made here (asked once): without one a view cannot
    // render, and making its context would end the program.
    static bool openGLAvailable();

protected:
    TouchpanelImageProvider* m_imageProvider = nullptr;
    TouchpanelAsynchTextureProvider* m_textureProvider = nullptr;
};
