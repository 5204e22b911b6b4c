/*
 * Paints the shape of an image in a single colour: paintEvent gets the scaled image and its
 * position, and tinted turns it into a coloured copy.
 */
#include "widgets/colorimagepreview.h"

#include <QPainter>

ColorImagePreview::ColorImagePreview(QWidget* parent) : ImagePreview(parent) {}

void ColorImagePreview::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged(m_color);
    update();
}

int ColorImagePreview::heightForWidth(int w) const
{
    // Avoids dividing by zero when there is no image; -1 is QWidget's answer for no height
    // preference.
    if (image().width() <= 0)
        return -1;
    // A 200 x 100 image at width 50 gives 50 / 200 * 100 = 25.
    return int(double(w) / image().width() * image().height());
}

QImage ColorImagePreview::tinted(const QImage& scaled) const
{
    QImage result(scaled.size(), QImage::Format_RGBA64_Premultiplied);
    QPainter painter(&result);
    painter.fillRect(result.rect(), m_color);
    // Scales the fill by the image's alpha and drops the image's own colours: alpha 0 leaves
    // nothing, alpha 0.5 leaves the colour half transparent.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, scaled);
    return result;
}

void ColorImagePreview::paintEvent(QPaintEvent*)
{
    if (image().isNull())
        return;
    QPoint at;
    const QImage scaled = scaledImage(&at);
    QPainter painter(this);
    painter.drawImage(at, tinted(scaled));
}
