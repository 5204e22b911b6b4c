#include "widgets/mytoolbutton.h"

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
    return icon().pixmap(QSize(20, 20), isChecked() ? QIcon::Active : QIcon::Normal, QIcon::Off);
}

void MyToolButton::paintEvent(QPaintEvent*)
{
    const QPixmap pixmap = currentPixmap();
    if (pixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(20, 20), rect()), pixmap);
}
