/*
 * Paints a checkable button by hand, without the usual button face: a centred icon of 20 by 20,
 * plus a thin frame while checked.
 */
#include "widgets/mytoolbutton.h"

#include "widgets/widgetutils.h"

#include <QPainter>
#include <QStyle>

MyToolButton::MyToolButton(QWidget* parent)
    : QPushButton(parent)
{
    setCheckable(true);
}

QPixmap MyToolButton::currentPixmap() const
{
    if (icon().isNull())
        return QPixmap();
    // Checked selects the Active mode while the state stays Off, so images added to an icon for
    // QIcon::On are not asked for.
    return icon().pixmap(QSize(20, 20), isChecked() ? QIcon::Active : QIcon::Normal, QIcon::Off);
}

void MyToolButton::paintEvent(QPaintEvent*)
{
    const QPixmap pixmap = currentPixmap();
    // Without an image nothing is drawn, not even the frame of a checked button.
    if (pixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(20, 20), rect()), pixmap);
    // The active image alone hardly tells the checked state: a frame in the highlight does.
    if (isChecked()) {
        const QColor frame = WidgetUtils::readableOn(palette().color(QPalette::Highlight),
                                                     WidgetUtils::surroundingColor(this), 3.0);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(frame, 1));
        painter.setBrush(Qt::NoBrush);
        // Half a pixel inwards puts the 1-pixel pen on pixel centres, so straight edges stay sharp
        // and inside the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    }
}
