/*
 * Draws a colour swatch and reports clicks on it; a click only emits a signal, and the dialog
 * opens when openColorDialog is called.
 */
#include "effects/colorview.h"

#include "effects/colordialog.h"

#include <QMouseEvent>
#include <QPainter>

ColorView::ColorView(QWidget* parent)
    : ColorView(Qt::white, parent)
{
}

ColorView::ColorView(QColor color, QWidget* parent)
    : QWidget(parent)
    , m_color(color)
{
    setMinimumHeight(20);
    setContentsMargins(0, 1, 0, 1);
    setFocusPolicy(Qt::StrongFocus);
}

QSize ColorView::sizeHint() const { return QSize(100, 25); }

void ColorView::setColor(QColor color)
{
    // Stops an equal colour from being signalled again, which also ends the loop when two objects
    // feed each other their changes.
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged(color);
    update();
}

void ColorView::setShowAlpha(bool showAlpha)
{
    if (m_showAlpha == showAlpha)
        return;
    m_showAlpha = showAlpha;
    emit showAlphaChanged(showAlpha);
}

void ColorView::openColorDialog()
{
    ColorDialog dialog(m_color);
    // The swatch follows the edits while exec blocks; on cancel the dialog sends the opening
    // colour and the swatch goes back to it.
    connect(&dialog, &ColorDialog::colorChanged, this, &ColorView::setColor);
    dialog.exec();
}

void ColorView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // drawRect with a one-pixel pen reaches one pixel past the rectangle's width and height, so
    // the area is shrunk to keep the border visible.
    const QRect area = contentsRect().adjusted(0, 0, -1, -1);
    if (m_showAlpha) {
        const int cell = 6;
        for (int y = area.top(); y <= area.bottom(); y += cell)
            for (int x = area.left(); x <= area.right(); x += cell)
                painter.fillRect(QRect(x, y, cell, cell).intersected(area),
                                 ((x - area.left()) / cell + (y - area.top()) / cell) % 2 ? Qt::lightGray : Qt::white);
        painter.fillRect(area, m_color);
    } else {
        QColor opaque = m_color;
        opaque.setAlpha(255);
        painter.fillRect(area, opaque);
    }
    painter.setPen(hasFocus() ? palette().highlight().color() : palette().mid().color());
    painter.drawRect(area);
}

void ColorView::mousePressEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        emit clicked();
    QWidget::mousePressEvent(event);
}

void ColorView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The border colour depends on focus, so a change needs a repaint.
    update();
}

void ColorView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}
