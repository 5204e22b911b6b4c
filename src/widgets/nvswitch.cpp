/*
 * Paints a checkable push button as a rounded track with a knob. paintEvent first picks track,
 * outline and knob colours from the on and enabled states, then adapts them to the skin and the
 * surrounding window, and finally draws the track and the knob over it. The knob's place comes
 * from knobRect(), which reads the checked state itself.
 */
#include "widgets/nvswitch.h"

#include "widgets/nvstyle.h"
#include "widgets/widgetutils.h"

#include <QPainter>
#include <QStyleOptionButton>

NvSwitch::NvSwitch(QWidget* parent)
    : QPushButton(parent)
{
    setCheckable(true);
}

QSize NvSwitch::sizeHint() const { return QSize(52, 32); }

QSize NvSwitch::minimumSizeHint() const { return QSize(52, 32); }

QRect NvSwitch::knobRect() const
{
    // At the hinted 52 by 32 the track spans columns 1 to 50. Switched on, the 24-pixel knob takes
    // columns 23 to 46; off, the 16-pixel knob takes 7 to 22.
    const QRect track = rect().adjusted(1, 1, -1, -1);
    const int side = isChecked() ? 24 : 16;
    QRect knob = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(side, side), track);
    if (isChecked())
        knob.moveRight(track.right() - 4);
    else
        knob.moveLeft(track.left() + 6);
    return knob;
}

void NvSwitch::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    NvStyle* style = NvStyle::getInstance();

    const bool on = option.state & QStyle::State_On;
    const bool enabled = option.state & QStyle::State_Enabled;
    // The outline starts as an invalid colour, which below means that none was chosen. A switch
    // that is on but disabled keeps it so and is drawn without an edge.
    QColor track, outline, knob;
    if (on) {
        track = style->mainColor(enabled ? 5 : 3);
        knob = enabled ? style->auxColor(12) : style->mainColor(2);
    } else {
        track = enabled ? style->mainColor(0) : style->mainColor(3);
        outline = track;
        knob = enabled ? style->auxColor(12) : style->mainColor(3);
        // A light skin has no dark well: the off track is a grey that stands off its window,
        // the knob light on it; disabled, the skin's light tone of the grey.
        if (WidgetUtils::isLightSkin()) {
            track = enabled ? WidgetUtils::readableOn(WidgetUtils::skinSurface(track), WidgetUtils::surroundingColor(this), 3.0)
                            : WidgetUtils::skinSurface(track);
            outline = enabled ? track : WidgetUtils::readableOn(track, WidgetUtils::surroundingColor(this), 1.6);
            knob = WidgetUtils::skinSurface(knob);
        }
    }

    // Drawn on the skin's window: the edge stands 3:1 off it.
    const QColor window = WidgetUtils::surroundingColor(this);
    if (enabled) {
        // The on track is corrected before the outline, which falls back to the track's colour. An
        // off track keeps its colour here, and its edge alone is moved to reach the contrast.
        if (on)
            track = WidgetUtils::readableOn(track, window, 3.0);
        outline = WidgetUtils::readableOn(outline.isValid() ? outline : track, window, 3.0);
    }
    const QRect trackRect = rect().adjusted(1, 1, -1, -1);
    if (outline.isValid()) {
        QPen pen(outline, 1);
        pen.setCosmetic(true);
        painter.setPen(pen);
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(QBrush(track, Qt::SolidPattern));
    // Half the track's height rounds its ends fully: 15 for a height of 30.
    const int radius = trackRect.height() / 2;
    painter.drawRoundedRect(QRectF(trackRect), radius, radius, Qt::AbsoluteSize);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(knob, Qt::SolidPattern));
    painter.drawEllipse(knobRect());
}
