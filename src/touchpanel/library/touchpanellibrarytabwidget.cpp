/*
 * Paints a category title under a step-shaped line that runs high on the left and drops near the
 * right edge. Changes of text, width and height all end in requestUpdate(), which only schedules a
 * repaint; paint() then works from the current text and size.
 */
#include "touchpanel/library/touchpanellibrarytabwidget.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

TouchpanelLibraryTabWidget::TouchpanelLibraryTabWidget(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    connect(this, &QQuickItem::widthChanged, this, &TouchpanelLibraryTabWidget::requestUpdate);
    connect(this, &QQuickItem::heightChanged, this, &TouchpanelLibraryTabWidget::requestUpdate);
}

void TouchpanelLibraryTabWidget::setText(const QString& text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit textChanged(m_text);
    requestUpdate();
}

void TouchpanelLibraryTabWidget::requestUpdate()
{
    update();
}

void TouchpanelLibraryTabWidget::paint(QPainter* painter)
{
    const QPalette palette = QGuiApplication::palette();
    const qreal w = width();
    // The slant starts 37 pixels before the right edge. At width 180, b is 143: the line is flat
    // to (143, 1), falls to (161, 19) and runs flat to x 180.
    const int b = int(w - 37);
    painter->fillRect(boundingRect(), QColor(64, 64, 64));

    QColor line = palette.color(QPalette::Mid).darker(150);
    if (line == palette.color(QPalette::Window))
        line = palette.color(QPalette::Dark);
    painter->setPen(line);
    painter->drawLine(QPointF(0, 1), QPointF(b, 1));
    painter->drawLine(QPointF(b, 1), QPointF(b + 18, 19));
    painter->drawLine(QPointF(b + 18, 19), QPointF(w, 19));

    painter->setPen(palette.color(QPalette::Light));
    // The light line follows the dark one a pixel lower, which gives the step its relief.
    painter->drawLine(QPointF(0, 2), QPointF(b - 1, 2));
    painter->drawLine(QPointF(b - 1, 2), QPointF(b + 17, 20));
    painter->drawLine(QPointF(b + 18, 20), QPointF(w, 20));

    painter->setPen(palette.color(QPalette::Text));
    painter->drawText(QRectF(4, 4, w - 4, height() - 4), Qt::AlignLeft, m_text);
}
