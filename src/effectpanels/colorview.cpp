/*
 * Paints a colour swatch and lets the colour be changed by code, by pasting or through a dialog.
 * All three ways end in setColor(), which drops equal colours, emits the change and schedules a
 * repaint. A click is only reported, so the owner has to connect it to openColorDialog() for the
 * dialog to appear.
 */
#include "effectpanels/colorview.h"

#include "effectpanels/colordialog.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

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
    // Accepts focus by Tab as well as by click; paintEvent() draws a frame for it.
    setFocusPolicy(Qt::StrongFocus);
}

QSize ColorView::sizeHint() const { return QSize(100, 25); }

void ColorView::setColor(QColor color)
{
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
    connect(&dialog, &ColorDialog::colorChanged, this, &ColorView::setColor);
    dialog.exec();
}

void ColorView::paintEvent(QPaintEvent* event)
{
    // A partial repaint would leave the focus frame half drawn.
    if (event->rect() != QRect(0, 0, width(), height()))
        update();
    QPainter painter(this);
    if (m_showAlpha) {
        // Four 8 pixel squares in two greys form a chequered tile, so a translucent colour shows
        // how much lies behind it. This mode returns before the focus frame is drawn.
        QPixmap tile(16, 16);
        QPainter tilePainter(&tile);
        tilePainter.fillRect(0, 0, 8, 8, QColor(160, 160, 160));
        tilePainter.fillRect(8, 8, 8, 8, QColor(160, 160, 160));
        tilePainter.fillRect(8, 0, 8, 8, QColor(95, 95, 95));
        tilePainter.fillRect(0, 8, 8, 8, QColor(95, 95, 95));
        tilePainter.end();
        painter.drawTiledPixmap(rect(), tile);
        painter.fillRect(rect(), m_color);
        return;
    }
    QColor opaque = m_color;
    // Without the alpha display, even a fully transparent colour is shown solid; the stored colour
    // keeps its alpha.
    opaque.setAlpha(255);
    const QRect area = event->rect().marginsRemoved(contentsMargins());
    if (hasFocus()) {
        QPen pen(QColor(75, 147, 232));
        pen.setCosmetic(true);
        pen.setWidth(1);
        painter.setPen(pen);
        painter.setBrush(opaque);
        // A one pixel outline reaches one pixel past the rectangle's right and bottom edges. For a
        // 100 by 25 swatch the area is 100 by 23, and drawing 99 by 22 keeps the frame inside it.
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    } else {
        painter.fillRect(area, opaque);
    }
}

void ColorView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu;
    QAction* copy = menu.addAction(tr("Copy"));
    QAction* paste = menu.addAction(tr("Paste"));
    QColor pasted;
    // The clipboard is read once as the menu opens, and "Paste" uses that copy. "Copy" writes
    // #AARRGGBB, which is understood here, so alpha survives the round trip.
    pasted.setNamedColor(QGuiApplication::clipboard()->text().trimmed());
    paste->setEnabled(pasted.isValid());
    connect(copy, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(m_color.name(QColor::HexArgb)); });
    connect(paste, &QAction::triggered, this, [this, pasted] {
        if (pasted.isValid())
            setColor(pasted);
    });
    menu.exec(event->globalPos());
    event->accept();
}

void ColorView::mousePressEvent(QMouseEvent* event)
{
    // Reported on press, not on release.
    if (event->buttons() & Qt::LeftButton)
        emit clicked();
    QWidget::mousePressEvent(event);
}

void ColorView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void ColorView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}
