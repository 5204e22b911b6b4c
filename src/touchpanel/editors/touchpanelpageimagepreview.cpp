/*
 * Paints a page background in small: a centred rectangle with the screen's proportions, filled
 * with the page colour, and the picture on top. Changing the screen size asks for a new layout,
 * while changing the mode or colour only repaints.
 */
#include "touchpanel/editors/touchpanelpageimagepreview.h"

#include <QPainter>
#include <QStyle>

TouchpanelPageImagePreview::TouchpanelPageImagePreview(QWidget* parent)
    : TouchpanelImagePreview(parent)
{
}

QSize TouchpanelPageImagePreview::sizeHint() const { return m_screenSize; }

int TouchpanelPageImagePreview::heightForWidth(int width) const
{
    // Avoids dividing by zero and falls back to a square. Otherwise 1280 by 800 at width 640 gives
    // 640 * 800 / 1280 = 400.
    if (m_screenSize.width() == 0)
        return width;
    return qRound(double(width) * m_screenSize.height() / m_screenSize.width());
}

void TouchpanelPageImagePreview::setScreenSize(QSize size)
{
    if (m_screenSize == size)
        return;
    m_screenSize = size;
    emit screenSizeChanged(size);
    updateGeometry();
}

void TouchpanelPageImagePreview::setAspectRatioMode(Qt::AspectRatioMode mode)
{
    if (m_aspectRatioMode == mode)
        return;
    m_aspectRatioMode = mode;
    emit aspectRatioModeChanged(mode);
    update();
}

void TouchpanelPageImagePreview::setColor(QColor color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged(color);
    update();
}

void TouchpanelPageImagePreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (image().isNull()) {
        paintNoImage(painter);
        return;
    }
    // The largest rectangle of the screen's shape that fits: 1280 by 800 in a 400 by 400 field
    // becomes 400 by 250, starting at y 75.
    const QRect screen = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                             m_screenSize.scaled(size(), Qt::KeepAspectRatio), rect());
    painter.fillRect(screen, m_color);
    // Qt::IgnoreAspectRatio stretches the picture over the whole screen area; Qt::KeepAspectRatio
    // may leave bands of page colour, hence the centring below.
    const QImage scaled = image().scaled(screen.size(), m_aspectRatioMode, Qt::SmoothTransformation);
    QRect target(QPoint(), scaled.size());
    target.moveCenter(screen.center());
    painter.drawImage(target, scaled, scaled.rect());
}
