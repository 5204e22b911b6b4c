/*
 * Paints a slider as a gradient bar with a marker and turns mouse positions into values.
 * mapValueToPos and mapPosToValue share one scale, which leaves a margin at both ends, so the
 * marker follows the pointer. Presses and drags go through setValue, whose change reaches
 * sliderChange and leads to a repaint; sliderPressed and sliderReleased are emitted around them.
 */
#include "widgets/gradientslider.h"

#include <QMouseEvent>
#include <QPainter>

// The base starts out vertical and setOrientation ignores an orientation it already has, so
// calcOrientation is called directly to set the size limits.
GradientSlider::GradientSlider(QWidget* parent) : QAbstractSlider(parent)
{
    m_gradient.setColorAt(0, Qt::blue);
    m_gradient.setColorAt(1, Qt::red);
    setOrientation(Qt::Vertical);
    calcOrientation(Qt::Vertical);
}

GradientSlider::GradientSlider(Qt::Orientation orientation, QWidget* parent) : GradientSlider(parent)
{
    setOrientation(orientation);
    calcOrientation(orientation);
}

// Fixes the thickness at 20 and leaves the length free. Both directions are set each time, so the
// limits of the earlier orientation do not linger.
void GradientSlider::calcOrientation(Qt::Orientation orientation)
{
    if (orientation == Qt::Horizontal) {
        setMinimumSize(0, 20);
        setMaximumSize(QWIDGETSIZE_MAX, 20);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        setMinimumSize(20, 0);
        setMaximumSize(20, QWIDGETSIZE_MAX);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
}

void GradientSlider::setGradient(QLinearGradient gradient)
{
    m_gradient = gradient;
    update();
}

// Looks the type up in a table of end colours. A type not listed gets a gradient without stops,
// which Qt paints from black to white.
QLinearGradient GradientSlider::channelGradient(ChannelItem::channel_type_enum channelType)
{
    // Stop 1 of the colour channels is the channel type's own colour.
    static const struct {
        ChannelItem::channel_type_enum type;
        QRgb from;
        QRgb to;
    } stops[] = {
        {ChannelItem::ColorRed, 0x000000, 0xff0000},  // red
        {ChannelItem::ColorGreen, 0x000000, 0x00ff00},  // green
        {ChannelItem::ColorBlue, 0x000000, 0x0000ff},  // blue
        {ChannelItem::ColorAmber, 0x000000, 0xffbf00},  // amber
        {ChannelItem::ColorWW, 0x000000, 0xfff1e0},  // warm white
        {ChannelItem::ColorNW, 0x000000, 0xffffff},  // neutral white
        {ChannelItem::ColorCW, 0x000000, 0xc9e2ff},  // cold white
        {ChannelItem::WhiteBalance, 0xfff1e0, 0xc9e2ff},  // white balance: warm to cold
        {ChannelItem::Brightness, 0x000000, 0xffffff},  // brightness
        {ChannelItem::Dimmer, 0x000000, 0xffffff}, // dimmer
        {ChannelItem::Water, 0x000080, 0x00ffff}, // water
    };
    QLinearGradient gradient;
    for (const auto& s : stops) {
        if (s.type == channelType) {
            gradient.setColorAt(0, QColor(s.from));
            gradient.setColorAt(1, QColor(s.to));
        }
    }
    return gradient;
}

void GradientSlider::setChannelGradient(ChannelItem::channel_type_enum channelType)
{
    setGradient(channelGradient(channelType));
}

// With a range of 0 to 100 and a length of 210, value 25 lies at 5 + 0.25 * 200 = 55 when
// horizontal. Vertically the scale is turned over, since y grows downwards, and it lies at 5 +
// 0.75 * 200 = 155.
QPoint GradientSlider::mapValueToPos(int value) const
{
    // An empty range has no scale: the marker sits at the start.
    const float span = float(maximum() - minimum());
    const float fraction = span != 0 ? float(value - minimum()) / span : 0.0f;
    if (orientation() == Qt::Horizontal)
        return QPoint(int(m_margin + fraction * float(width() - 2 * m_margin)), height() / 2);
    return QPoint(width() / 2, int(m_margin + (1.0f - fraction) * float(height() - 2 * m_margin)));
}

// The inverse: on that scale x 55 gives 100 * 50 / 200 = 25. A position in the margin gives a
// value beyond the range, such as -2 for x 0, which setValue pulls back to the limit.
int GradientSlider::mapPosToValue(QPoint pos) const
{
    const bool horizontal = orientation() == Qt::Horizontal;
    const int span = horizontal ? width() - 2 * m_margin : height() - 2 * m_margin;
    const int at = horizontal ? pos.x() : height() - pos.y();
    if (span == 0)
        return 0;
    return int(minimum() + float(maximum() - minimum()) * float(at - m_margin) / float(span));
}

void GradientSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Pressed first: the value the press jumps to belongs to the drag it starts.
    emit sliderPressed();
    setValue(mapPosToValue(event->pos()));
}

void GradientSlider::mouseMoveEvent(QMouseEvent* event)
{
    // A move event has no button of its own, so the held buttons are tested instead.
    if (event->buttons() & Qt::LeftButton)
        setValue(mapPosToValue(event->pos()));
}

void GradientSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit sliderReleased();
}

void GradientSlider::sliderChange(SliderChange change)
{
    if (change == SliderOrientationChange)
        calcOrientation(orientation());
    QAbstractSlider::sliderChange(change);
    update();
}

void GradientSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    const int m = m_margin;
    const int i = m_inset;
    const int k = m_markerSize;
    const bool horizontal = orientation() == Qt::Horizontal;
    const QRect bar = horizontal ? rect().adjusted(m, i, -m - 1, -i - 1) : rect().adjusted(i, m, -i - 1, -m - 1);
    // The end points are set anew at each paint because they follow the widget's size, so points
    // set by a caller are overwritten. Vertically stop 0 lies at the bottom, with the lowest
    // value.
    if (horizontal) {
        m_gradient.setStart(bar.topLeft());
        m_gradient.setFinalStop(bar.topRight());
    } else {
        m_gradient.setStart(bar.bottomLeft());
        m_gradient.setFinalStop(bar.topLeft());
    }
    painter.setBrush(m_gradient);
    painter.setPen(Qt::black);
    painter.drawRects(&bar, 1);

    const QPoint p = mapValueToPos(value());
    // Black triangle at the near edge, white at the far one, tips facing each other: black stands
    // out on light colours, white on dark ones.
    painter.setBrush(Qt::black);
    if (horizontal)
        painter.drawPolygon(QPolygon({QPoint(p.x() - k, 0), QPoint(p.x() + k, 0), QPoint(p.x(), k)}));
    else
        painter.drawPolygon(QPolygon({QPoint(0, p.y() - k), QPoint(0, p.y() + k), QPoint(k, p.y())}));
    painter.setBrush(Qt::white);
    if (horizontal)
        painter.drawPolygon(QPolygon({QPoint(p.x() - k, h - 1), QPoint(p.x() + k, h - 1), QPoint(p.x(), h - 1 - k)}));
    else
        painter.drawPolygon(QPolygon({QPoint(w - 1, p.y() - k), QPoint(w - 1, p.y() + k), QPoint(w - 1 - k, p.y())}));
}
