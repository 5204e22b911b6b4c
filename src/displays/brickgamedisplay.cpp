/*
 * Draws a brick field, a small preview and two rows of score digits, and turns key events into
 * calls of the virtual arrow slots. One timer runs from construction on and calls the virtual
 * step; another runs while the widget is shown and moves the blink phase on. The setters store
 * point lists and ask for a repaint, and paintEvent then looks up each brick of both grids in
 * those lists. The digits are child widgets that paint themselves, so the score setters pass the
 * number on to them.
 */
#include "displays/brickgamedisplay.h"

#include "displays/sevensegmentdisplay.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

// Pads with zeros on the left, so 42 reaches the four digits as 0, 0, 4 and 2.
void showNumber(const QList<SevenSegmentDisplay*>& digits, int value)
{
    // Four places: a longer number shows its first four digits.
    const QString text = QStringLiteral("%1").arg(value, 4, 10, QLatin1Char('0'));
    for (int i = 0; i < digits.size(); ++i)
        digits.at(i)->drawCharacter(text.mid(i, 1));
}

} // namespace

BrickGameDisplay::BrickGameDisplay(QWidget* parent) : QWidget(parent)
{
    connect(&m_blinkTimer, &QTimer::timeout, this, &BrickGameDisplay::blinkTimeout);
    setMinimumSize(m_width * m_brickSize + 88, m_height * m_brickSize + 8);
    const int digitsLeft = int((m_width + 0.5) * m_brickSize);
    for (int i = 0; i < 4; ++i) {
        for (auto* row : {&m_scoreDisplays, &m_highScoreDisplays}) {
            auto* digit = new SevenSegmentDisplay(this);
            // The size comes first: move() below spaces the digits by their minimum width, which
            // setSize sets. At 16 that is 11 pixels, so the four stand at x = 168, 179, 190 and
            // 201.
            digit->setSize(m_brickSize);
            digit->setOnColor(m_onColor);
            digit->setOffColor(m_offColor);
            digit->setBackColor(m_backColor);
            digit->setHasDot(false);
            const int top = row == &m_scoreDisplays ? m_marginTop + m_brickSize : 3 * m_brickSize + m_marginTop;
            digit->move(digitsLeft + i * digit->minimumWidth(), top);
            row->append(digit);
        }
    }
    setScore(0);
    setHighScore(0);
    // The slot is virtual, so each tick runs the derived class's step, also while the widget is
    // hidden.
    connect(&m_timer, &QTimer::timeout, this, &BrickGameDisplay::timeout);
    m_timer.start(m_timerMs);
}

BrickGameDisplay::~BrickGameDisplay()
{
    m_timer.stop();
}

void BrickGameDisplay::slotUp() {}
void BrickGameDisplay::slotDown() {}
void BrickGameDisplay::slotLeft() {}
void BrickGameDisplay::slotRight() {}
void BrickGameDisplay::timeout() {}

void BrickGameDisplay::setSolidPoints(QList<QPoint> solidPoints)
{
    m_solidPoints = solidPoints;
    update();
}

// Replaces the points of one phase and leaves the other phases alone. A point may be listed in
// several phases and is lit in each of them.
void BrickGameDisplay::setBlinkPoints(QList<QPoint> blinkPoints, int blinkNo)
{
    m_blinkPoints.insert(blinkNo, blinkPoints);
    update();
}

void BrickGameDisplay::setSolidPoints2(QList<QPoint> solidPoints2)
{
    m_solidPoints2 = solidPoints2;
    update();
}

void BrickGameDisplay::setBlinkPoints2(QList<QPoint> blinkPoints2, int blinkNo)
{
    m_blinkPoints2.insert(blinkNo, blinkPoints2);
    update();
}

void BrickGameDisplay::setScore(int score)
{
    m_score = score;
    showNumber(m_scoreDisplays, score);
    update();
}

void BrickGameDisplay::setHighScore(int highScore)
{
    m_highScore = highScore;
    showNumber(m_highScoreDisplays, highScore);
    update();
}

void BrickGameDisplay::setBlinksCount(int blinksCount)
{
    m_blinksCount = blinksCount;
    // A smaller count must not leave a phase showing that the cycle no longer reaches.
    if (m_blinkIndex >= m_blinksCount)
        m_blinkIndex = 0;
    update();
}

// Restarts the timer only if it runs; a hidden widget just keeps the value for showEvent.
void BrickGameDisplay::setBlinkTime(int blinkMs)
{
    m_blinkMs = blinkMs;
    if (m_blinkTimer.isActive())
        m_blinkTimer.start(m_blinkMs);
}

void BrickGameDisplay::blinkTimeout()
{
    ++m_blinkIndex;
    if (m_blinkIndex >= m_blinksCount)
        m_blinkIndex = 0;
    update();
}

bool BrickGameDisplay::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        keyPressEvent(static_cast<QKeyEvent*>(event));
    else if (event->type() == QEvent::KeyRelease)
        keyReleaseEvent(static_cast<QKeyEvent*>(event));
    return false;
}

void BrickGameDisplay::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up: slotUp(); break;
    case Qt::Key_Down: slotDown(); break;
    case Qt::Key_Left: slotLeft(); break;
    case Qt::Key_Right: slotRight(); break;
    case Qt::Key_Delete:
        if (event->modifiers() & Qt::ControlModifier)
            setHighScore(0);
        break;
    default: QWidget::keyPressEvent(event); break;
    }
}

void BrickGameDisplay::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_blinkTimer.start(m_blinkMs);
}

void BrickGameDisplay::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_blinkTimer.stop();
}

// Half a brick right of the field and six bricks down: (168, 96) with the default sizes, below
// both score rows.
QPoint BrickGameDisplay::previewOffset() const
{
    return QPoint(int((m_width + 0.5) * m_brickSize), 6 * m_brickSize);
}

// Has to follow the same sums as drawBrick, or it reports places where nothing is drawn. Field
// brick (2, 3) is at (36, 52), 16 pixels wide and high.
QRect BrickGameDisplay::brickRect(QPoint pos, bool preview) const
{
    const QPoint offset = preview ? previewOffset() : QPoint();
    return QRect(m_marginLeft + pos.x() * m_brickSize + offset.x(), m_marginTop + pos.y() * m_brickSize + offset.y(),
                 m_brickSize, m_brickSize);
}

void BrickGameDisplay::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), m_backColor);
    painter.setPen(m_onColor);
    painter.setBrush(m_backColor);
    painter.drawRect(QRect(m_marginLeft, m_marginTop, m_width * m_brickSize - 1, m_height * m_brickSize - 1));
    for (int x = 0; x < m_width; ++x) {
        for (int y = 0; y < m_height; ++y)
            drawBrick(painter, QPoint(x, y), m_solidPoints, m_blinkPoints);
    }
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y)
            drawBrick(painter, QPoint(x, y), m_solidPoints2, m_blinkPoints2, previewOffset());
    }
    // drawBrick leaves its own pen behind, in the colour of the last brick.
    painter.setPen(m_onColor);
    painter.setBrush(Qt::NoBrush);
    // The labels keep the widget's font unless it is too wide for their four bricks; then
    // both shrink alike, so that the longer one is read whole.
    QFont font = painter.font();
    const QString longest = tr("HIGH SCORE:");
    const int room = 4 * m_brickSize;
    const int wanted = QFontMetrics(font).horizontalAdvance(longest);
    if (wanted > room) {
        // A font sized in points reports a pixel size of -1, so each kind is scaled in its own
        // unit. With 64 pixels of room and 80 wanted, 10 points become 8.
        if (font.pixelSize() > 0)
            font.setPixelSize(qMax(6, font.pixelSize() * room / wanted));
        else
            font.setPointSizeF(qMax(4.0, font.pointSizeF() * room / wanted));
        painter.setFont(font);
    }
    const int labelLeft = int(m_width * m_brickSize + m_marginLeft + m_brickSize / 2.0);
    painter.drawText(QRect(labelLeft, m_marginTop, 4 * m_brickSize, m_brickSize), Qt::AlignLeft | Qt::AlignVCenter,
                     tr("SCORE:"));
    painter.drawText(QRect(labelLeft, m_marginTop + 2 * m_brickSize, 4 * m_brickSize, m_brickSize),
                     Qt::AlignLeft | Qt::AlignVCenter, longest);
}

void BrickGameDisplay::drawBrick(QPainter& painter, QPoint pos, QList<QPoint> solidPoints,
                                 QMap<int, QList<QPoint>> blinkPoints, QPoint offset)
{
    QColor color = m_offColor;
    if (solidPoints.contains(pos) || blinkPoints.value(m_blinkIndex).contains(pos)) {
        color = m_onColor;
    } else {
        // Counts the phases that light this brick. With two phases and one of them lit, f is 0.5
        // and the colour lies halfway between off and on. With a count of 0 the loop finds none,
        // so the division is not reached.
        int phases = 0;
        for (int i = 0; i < m_blinksCount; ++i) {
            if (blinkPoints.value(i).contains(pos))
                ++phases;
        }
        if (phases > 0) {
            // Lit in some phases only: drawn in between, by the share of phases it is lit in.
            const qreal f = qreal(phases) / m_blinksCount;
            color.setRgbF(m_offColor.redF() * (1 - f) + m_onColor.redF() * f,
                          m_offColor.greenF() * (1 - f) + m_onColor.greenF() * f,
                          m_offColor.blueF() * (1 - f) + m_onColor.blueF() * f);
        }
    }
    const qreal s = m_brickSize;
    const QPointF origin(m_marginLeft + pos.x() * s + offset.x(), m_marginTop + pos.y() * s + offset.y());
    // The core is 0.4 of a brick wide and centred, with a line of 0.1 around it. In a brick of 16
    // the core is 6.4 wide and starts at 4.8; the frame's rectangle starts at 3.2 and is 9.6 wide.
    const qreal inset = (s - 0.4 * s) * 0.5;
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRect(QRectF(origin.x() + inset, origin.y() + inset, s - 2 * inset, s - 2 * inset));
    const qreal w = 0.1 * s;
    painter.setPen(QPen(color, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(origin.x() + 2 * w, origin.y() + 2 * w, s - 4 * w, s - 4 * w));
}
