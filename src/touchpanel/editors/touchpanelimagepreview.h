#pragma once

#include "widgets/imagepreview.h"

#include <QSharedPointer>

class TpImageResource;

// The picture field of the touch-panel editors: a click or its menu opens a file, a dropped
// picture is taken as PNG; either way it becomes a resource of the image registry.
class TouchpanelImagePreview : public ImagePreview
{
    Q_OBJECT
    Q_PROPERTY(QSharedPointer<TpImageResource> imageResource READ imageResource WRITE setImageResource NOTIFY imageResourceChanged)

public:
    explicit TouchpanelImagePreview(QWidget* parent = nullptr);

    QSharedPointer<TpImageResource> imageResource() const { return m_imageResource; }
    QSize sizeHint() const override;

    // The registry's resource of a picture file; null, with the reason, when the file
    // holds no picture we can decode.
    static QSharedPointer<TpImageResource> openPicture(const QString& path, QString* error);

public slots:
    void setImageResource(QSharedPointer<TpImageResource> resource);
    void openLoadImageDialog();

signals:
    void imageResourceChanged(QSharedPointer<TpImageResource> resource);

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintNoImage(QPainter& painter);
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QSharedPointer<TpImageResource> m_imageResource;
};
