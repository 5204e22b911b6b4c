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

    // Samples of the views made from then on (4 unless set). Tests on the software
    // renderer, which multisamples several times slower, take 0.
    static void setSamples(int samples);

protected:
    TouchpanelImageProvider* m_imageProvider = nullptr;
    TouchpanelAsynchTextureProvider* m_textureProvider = nullptr;
};
