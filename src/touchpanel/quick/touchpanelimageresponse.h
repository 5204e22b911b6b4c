#pragma once

#include <QImage>
#include <QQuickImageResponse>

class QThreadPool;

// One "panel_texture" request: the picture arrives from a pool thread.
class TouchpanelImageResponse : public QQuickImageResponse
{
    Q_OBJECT

public:
    TouchpanelImageResponse(const QString& id, QThreadPool* pool);

    QQuickTextureFactory* textureFactory() const override;

public slots:
    void handleDone(QImage image);

private:
    QImage m_image;
};
