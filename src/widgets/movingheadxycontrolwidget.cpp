/*
 * Shows a square pad whose handle sets two levels from 0 to 255. The position is kept in m_x and
 * m_y from -1 to 1, and both levels and mouse points are converted to it before setPosX() and
 * setPosY() clamp, store, announce and repaint. The vertical axis is flipped, so the top edge is
 * level 255. Mouse handling and painting share m_padRect, which resizeEvent() sets.
 */
#include "widgets/movingheadxycontrolwidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextOption>

MovingHeadXYcontrolWidget::MovingHeadXYcontrolWidget(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(139, 139);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A move along both axes emits dmxXYchanged twice, the first time with only the horizontal
    // position updated.
    connect(this, &MovingHeadXYcontrolWidget::dmxXchanged, this, &MovingHeadXYcontrolWidget::dmxXYchanged);
    connect(this, &MovingHeadXYcontrolWidget::dmxYchanged, this, &MovingHeadXYcontrolWidget::dmxXYchanged);
}

int MovingHeadXYcontrolWidget::posToDMX(float pos) const
{
    // The centre 0 gives 128; the right edge gives 256 and is cut to 255.
    return qBound(0, int((pos + 1.0) * 128), 255);
}

int MovingHeadXYcontrolWidget::posToDMXy(float pos) const
{
    return 255 - posToDMX(pos);
}

float MovingHeadXYcontrolWidget::dmxToPos(int dmx) const
{
    // The factor is 1/128, which a float holds exactly, so each level from 0 to 255 survives the
    // way to a position and back. Level 255 gives 0.9921875, slightly short of the edge.
    return qBound(-1.0f, float(dmx) * 0.0078125f - 1.0f, 1.0f);
}

float MovingHeadXYcontrolWidget::dmxToPosY(int dmx) const
{
    // Mirrored in levels, so vertical level 127 is the exact centre, where the horizontal level is
    // 128.
    return dmxToPos(255 - dmx);
}

int MovingHeadXYcontrolWidget::getDMXx() const
{
    return posToDMX(m_x);
}

int MovingHeadXYcontrolWidget::getDMXy() const
{
    return posToDMXy(m_y);
}

void MovingHeadXYcontrolWidget::setDMXx(int dmx)
{
    setPosX(dmxToPos(dmx));
}

void MovingHeadXYcontrolWidget::setDMXy(int dmx)
{
    setPosY(dmxToPosY(dmx));
}

void MovingHeadXYcontrolWidget::setPosX(float posX)
{
    posX = qBound(-1.0f, posX, 1.0f);
    // Positions are compared, not levels: a move from 0 to 0.001 still emits, with level 128
    // again.
    if (posX == m_x)
        return;
    m_x = posX;
    emit dmxXchanged(getDMXx());
    update();
}

void MovingHeadXYcontrolWidget::setPosY(float posY)
{
    posY = qBound(-1.0f, posY, 1.0f);
    if (posY == m_y)
        return;
    m_y = posY;
    emit dmxYchanged(getDMXy());
    update();
}

QPointF MovingHeadXYcontrolWidget::xyToPoint(float x, float y) const
{
    return QPointF((x + 1) * m_padRect.width() * 0.5 + m_padRect.left(),
                   (y + 1) * m_padRect.height() * 0.5 + m_padRect.top());
}

float MovingHeadXYcontrolWidget::xFromPoint(QPointF point) const
{
    // Before the first layout the pad has no size: every point maps to the centre.
    if (m_padRect.width() <= 0)
        return 0;
    // Points outside the pad give values beyond -1 to 1, which setPosX() clamps; a drag may
    // therefore leave the pad.
    return float((point.x() - m_padRect.left()) / m_padRect.width() * 2 - 1);
}

float MovingHeadXYcontrolWidget::yFromPoint(QPointF point) const
{
    if (m_padRect.height() <= 0)
        return 0;
    return float((point.y() - m_padRect.top()) / m_padRect.height() * 2 - 1);
}

void MovingHeadXYcontrolWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The 11 pixels leave room for the handle, which reaches 5 pixels past the pad at its edges.
    // At the minimum size of 139 the pad is 128 wide and starts at 5.
    const int side = int(float(qMin(width(), height())) - 11);
    m_padRect = QRectF((width() - side) / 2, (height() - side) / 2, side, side);
    update();
}

void MovingHeadXYcontrolWidget::moveTo(const QPoint& pos)
{
    setPosX(xFromPoint(pos));
    setPosY(yFromPoint(pos));
}

void MovingHeadXYcontrolWidget::mousePressEvent(QMouseEvent* event)
{
    m_dragging = false;
    const QPoint pos = event->pos();
    const QRectF& r = m_padRect;
    if (r.isEmpty() || pos.x() < r.left() || pos.x() > r.right() || pos.y() < r.top() || pos.y() > r.bottom())
        return;
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // Emitted before the handle moves, so a receiver can still read the old position.
        emit pressed();
        moveTo(pos);
    }
    update();
}

void MovingHeadXYcontrolWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    if (event->buttons() & Qt::LeftButton)
        moveTo(event->pos());
    update();
}

void MovingHeadXYcontrolWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    if (event->button() == Qt::LeftButton)
        emit released();
    update();
}

void MovingHeadXYcontrolWidget::placeLabelsSideways(qreal cx, qreal w, qreal margin)
{
    // Between the two limits the side stays as it was, which keeps the labels from jumping. With
    // the pad's left edge at 5, a width of 30 and a margin of 10, they go right once cx is below
    // 55. If both limits are hit, the second test wins and they go left.
    if (cx - 10 - w < m_padRect.left() + margin)
        m_labelsLeft = false;
    if (cx + 10 + w > m_padRect.left() + m_padRect.width() - margin)
        m_labelsLeft = true;
}

void MovingHeadXYcontrolWidget::placeLabelsUpDown(qreal cy, qreal h, qreal margin)
{
    // Twice the height, because the two labels are stacked.
    if (cy - 10 - 2 * h < m_padRect.top() + margin)
        m_labelsAbove = false;
    if (cy + 10 + 2 * h > m_padRect.top() + m_padRect.height() - margin)
        m_labelsAbove = true;
}

void MovingHeadXYcontrolWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF& r = m_padRect;
    painter.setPen(Qt::black);
    painter.setBrush(QBrush(Qt::yellow, Qt::SolidPattern));
    painter.drawRect(r);
    painter.drawLine(int(r.left()), int(r.top() + r.height() * 0.5), int(r.left() + r.width()),
                     int(r.top() + r.height() * 0.5));
    painter.drawLine(int(r.left() + r.width() * 0.5), int(r.top()), int(r.left() + r.width() * 0.5),
                     int(r.top() + r.height()));
    const QPointF c = xyToPoint(m_x, m_y);
    painter.setBrush(QBrush(Qt::green, Qt::SolidPattern));
    painter.drawEllipse(QRectF(c.x() - 5, c.y() - 5, 10, 10));

    const QString tx = tr("%1x").arg(getDMXx());
    const QString ty = tr("%1y").arg(getDMXy());
    const QFontMetricsF metrics(painter.font());
    const qreal w = qMax(metrics.horizontalAdvance(tx), metrics.horizontalAdvance(ty));
    const qreal h = metrics.height();
    const bool leftBefore = m_labelsLeft;
    placeLabelsSideways(c.x(), w, 10);
    const bool aboveBefore = m_labelsAbove;
    placeLabelsUpDown(c.y(), h, 10);
    // After a change of side on one axis the other is tested again with a wider margin, so near a
    // corner it may change earlier than it would alone.
    if (m_labelsAbove != aboveBefore)
        placeLabelsSideways(c.x(), w, 30);
    if (m_labelsLeft != leftBefore)
        placeLabelsUpDown(c.y(), h, 30);

    const qreal bx = m_labelsLeft ? c.x() - 10 - w : c.x() + 10;
    const qreal by = m_labelsAbove ? c.y() - 10 - 2 * h : c.y() + 10;
    // Both boxes share the wider text's width, the horizontal level above the vertical one. They
    // are painted last and cover what lies beneath.
    const QRectF xBox(bx, by, w, h);
    const QRectF yBox(bx, by + h, w, h);
    painter.setPen(Qt::white);
    painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter.drawRect(xBox);
    painter.drawRect(yBox);
    painter.setPen(Qt::black);
    painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
    painter.drawText(xBox, tx, QTextOption());
    painter.drawText(yBox, ty, QTextOption());
}
