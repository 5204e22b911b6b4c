/*
 * Paints the indicator in layers: the disc first, then the track arc, then the progress arc on top
 * of it. The setters only store a value and ask for a repaint, so paint() works from the fields as
 * they stand when Qt next calls it.
 */
#include "touchpanel/workspace/tpindicatoritemdelegate.h"

#include "model/touchpanel/touchpanelimageresources.h"

#include <QPainter>

#include <cmath>

TpIndicatorItemDelegate::TpIndicatorItemDelegate(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

// The field is stored before the signal is emitted, so a handler that reads the property back gets
// the new value. The parameter type comes from the field, so it must agree with the setter's
// declaration.
#define TP_INDICATOR_SETTER(setter, field, signal)        \
    void TpIndicatorItemDelegate::setter(decltype(field) value) \
    {                                                     \
        if (field == value)                               \
            return;                                       \
        field = value;                                    \
        update();                                         \
        emit signal(field);                               \
    }

TP_INDICATOR_SETTER(setFillType, m_fillType, fillTypeChanged)
TP_INDICATOR_SETTER(setFillColor, m_fillColor, fillColorChanged)
TP_INDICATOR_SETTER(setBackgroundUrl, m_backgroundUrl, backgroundUrlChanged)
TP_INDICATOR_SETTER(setBorderType, m_borderType, borderTypeChanged)
TP_INDICATOR_SETTER(setBorderColor, m_borderColor, borderColorChanged)
TP_INDICATOR_SETTER(setBorderWidth, m_borderWidth, borderWidthChanged)
TP_INDICATOR_SETTER(setForegroundType, m_foregroundType, foregroundTypeChanged)
TP_INDICATOR_SETTER(setForegroundColor, m_foregroundColor, foregroundColorChanged)
TP_INDICATOR_SETTER(setThickness, m_thickness, thicknessChanged)
TP_INDICATOR_SETTER(setStartAngle, m_startAngle, startAngleChanged)
TP_INDICATOR_SETTER(setSpanAngle, m_spanAngle, spanAngleChanged)
TP_INDICATOR_SETTER(setBackgroundMargins, m_backgroundMargins, backgroundMarginsChanged)
TP_INDICATOR_SETTER(setRoundedCorners, m_roundedCorners, roundedCornersChanged)
TP_INDICATOR_SETTER(setIndicatorType, m_indicatorType, indicatorTypeChanged)

#undef TP_INDICATOR_SETTER

void TpIndicatorItemDelegate::setProgress(double progress)
{
    // Compared before clamping, so an out-of-range value still announces the clamp.
    if (qFuzzyCompare(m_progress, progress))
        return;
    // The second test is negated so that NaN, which fails both comparisons, also ends as 0.
    if (progress > 1)
        progress = 1;
    else if (!(progress > 0))
        progress = 0;
    m_progress = progress;
    update();
    emit progressChanged(m_progress);
}

void TpIndicatorItemDelegate::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock. A start
    // angle of 0 gives -1440, the bottom, and 90 gives -2880, the left; the negative span makes
    // the arc run clockwise.
    const int start = int((90 + m_startAngle) * -16);
    const int span = int(-16 * m_spanAngle);
    const int progressWidth = m_thickness > 0 ? m_thickness : m_borderWidth;
    // Half the wider pen, so that the stroke keeps within the item: widths 5 and 8 give max(2, 4)
    // = 4.
    const int inset = std::max(m_borderWidth / 2, progressWidth / 2);
    const QRectF arcRect = QRectF(0, 0, width(), height()).adjusted(inset, inset, -inset, -inset);

    painter->setPen(Qt::NoPen);
    if (m_fillType == 1) {
        painter->setBrush(m_fillColor);
        painter->drawEllipse(arcRect);
    } else if (m_fillType == 2) {
        painter->setOpacity(m_fillColor.alphaF());
        QString id = m_backgroundUrl;
        id.remove(QStringLiteral("image://panel_texture/"));
        const QImage image = TouchpanelImageResources::getInstance()->imageFromUrl(id);
        if (!image.isNull()) {
            QBrush brush(image);
            // A texture brush starts at the item's origin in image pixels, so it is moved and
            // stretched to the disc: a 200 pixel wide image on a 100 wide disc is scaled by 0.5.
            QTransform transform;
            transform.translate(arcRect.left(), arcRect.top());
            transform.scale(arcRect.width() / image.width(), arcRect.height() / image.height());
            brush.setTransform(transform);
            painter->setBrush(brush);
            painter->drawEllipse(arcRect);
        }
        // Restored so that the arcs are not faded along with the image.
        painter->setOpacity(1.0);
    }
    painter->setBrush(Qt::NoBrush);

    QPen pen(m_borderColor, m_borderWidth, Qt::SolidLine, m_roundedCorners ? Qt::RoundCap : Qt::FlatCap);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->drawArc(arcRect, start, span);

    pen.setColor(m_foregroundColor);
    pen.setWidth(progressWidth);
    painter->setPen(pen);
    // A span of 360 at progress 0.25 gives -1440, a quarter turn.
    painter->drawArc(arcRect, start, int(-16 * m_spanAngle * m_progress));
}
