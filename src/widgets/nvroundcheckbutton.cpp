/*
 * Paints a checkable button as an ellipse with the label on top. Colours and label drawing come
 * from the base class, so only shape and size are decided here.
 */
#include "widgets/nvroundcheckbutton.h"

#include <QPainter>
#include <QStyleOptionButton>

NvRoundCheckButton::NvRoundCheckButton(QWidget* parent)
    : NvCheckButton(parent)
{
}

NvRoundCheckButton::NvRoundCheckButton(const QString& text, QWidget* parent)
    : NvCheckButton(text, parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// 36 by 36 whatever the label, so a long text does not widen the circle.
QSize NvRoundCheckButton::sizeHint() const { return QSize(minimumButtonHeight, minimumButtonHeight); }

int NvRoundCheckButton::heightForWidth(int width) const { return width; }

bool NvRoundCheckButton::hasHeightForWidth() const { return true; }

void NvRoundCheckButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    QColor fill, outline;
    stateColors(option, &fill, &outline);
    // Two pixels: an edge that shows round the whole shape, also antialiased.
    QPen pen(outline, 2);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(QBrush(fill, Qt::SolidPattern));
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen reaches one pixel to either side of the path, so the inset keeps the outline inside
    // the widget: 36 by 36 gives an ellipse of 34 by 34.
    painter.drawEllipse(option.rect.adjusted(1, 1, -1, -1));
    drawLabel(&painter, option);
}
