/*
 * Keeps the full-size image and scales it afresh on each paint, so resizing loses no quality.
 */
#include "widgets/imagepreview.h"

#include <QPainter>
#include <QUrl>

ImagePreview::ImagePreview(QWidget* parent) : QWidget(parent) {}

void ImagePreview::setImage(const QImage& image)
{
    m_image = image;
    update();
}

void ImagePreview::setImage(const QUrl& url)
{
    // A file that cannot be read gives a null image, which clears the preview.
    setImage(QImage(url.toLocalFile()));
}

QSize ImagePreview::sizeHint() const
{
    return m_image.isNull() ? QSize() : m_image.size();
}

// Needs a non-null pointer. A 200x200 image in a 100x60 widget becomes 60x60 at (20, 0).
QImage ImagePreview::scaledImage(QPoint* at) const
{
    const QImage scaled = m_image.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    *at = QPoint((width() - 1) / 2 - (scaled.width() - 1) / 2, (height() - 1) / 2 - (scaled.height() - 1) / 2);
    return scaled;
}

void ImagePreview::paintEvent(QPaintEvent*)
{
    if (m_image.isNull())
        return;
    QPoint at;
    const QImage scaled = scaledImage(&at);
    QPainter painter(this);
    painter.drawImage(at, scaled);
}
