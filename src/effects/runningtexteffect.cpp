/*
 * Renders a text into the matrix grid, one image per step, shifted by one pixel each time. The
 * setters end in recalculate, which redraws all steps with either recalculateSingle or
 * recalculateRepeat. Both measure the text, take its rotated extent, pass the step count to
 * beginSteps and then, for each step, call beginStep, transform, draw, restore and store. One
 * painter serves all steps, so the save in beginStep and the restore in the loops must stay
 * paired.
 */
#include "effects/runningtexteffect.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

// Rounds down for negative values too: -5 gives -3, where plain division gives -2.
int floorHalf(int value) { return value >= 0 ? value / 2 : -((-value + 1) / 2); }

} // namespace

RunningTextEffect::RunningTextEffect(QObject* parent)
    : MatrixDynamicEffect(parent)
{
    setName(tr("Running text"));
    m_font = QFont(QStringLiteral("Courier New"), 10);
    m_font.setFixedPitch(true);
    m_font.setStyleStrategy(QFont::NoAntialias);
    applySpacingToFont();

    m_iconName = QStringLiteral("ef_text_n");
    // Comes last because setText already renders, with the font and spacing set above.
    setText(QStringLiteral("TEXT"));
}

RunningTextEffect::~RunningTextEffect() = default;

void RunningTextEffect::applySpacingToFont()
{
    // Vertical text is drawn letter by letter and applies the spacing to the distance between
    // letters, so the font itself goes back to 100 percent.
    m_font.setLetterSpacing(QFont::PercentageSpacing,
                            m_textOrientation == Qt::Horizontal ? m_letterSpacing : 100);
}

void RunningTextEffect::setText(QString text)
{
    m_text = text;
    recalculate();
}

void RunningTextEffect::setTextColor(QColor color)
{
    m_textColor = color;
    recalculate();
}

void RunningTextEffect::setBackColor(QColor color)
{
    m_backColor = color;
    recalculate();
}

void RunningTextEffect::setFont(QFont font)
{
    m_font = font;
    // The new font brings its own letter spacing, so the effect's setting must be put back before
    // the text is measured.
    applySpacingToFont();
    recalculate();
}

void RunningTextEffect::setLetterSpacing(int spacing)
{
    m_letterSpacing = spacing;
    applySpacingToFont();
    recalculate();
}

void RunningTextEffect::setTextAngle(double angle)
{
    m_textAngle = angle;
    recalculate();
}

void RunningTextEffect::setTextOrientation(int buttonId, bool checked)
{
    // A button being unchecked is ignored, as the checked one carries the new orientation. Other
    // ids are turned away before the cast to the enum.
    if (!checked || (buttonId != Qt::Horizontal && buttonId != Qt::Vertical))
        return;
    setTextOrientation(Qt::Orientation(buttonId));
}

void RunningTextEffect::setTextOrientation(Qt::Orientation orientation)
{
    m_textOrientation = orientation;
    applySpacingToFont();
    recalculate();
}

void RunningTextEffect::setMovingDirection(RunningTextEffect::MovingDirection direction)
{
    if (direction == m_movingDirection)
        return;
    m_movingDirection = direction;
    recalculate();
}

void RunningTextEffect::setInterval(int interval)
{
    if (interval == m_interval)
        return;
    m_interval = interval;
    // Emitted before the steps are rebuilt: a directly connected slot sees the new interval with
    // the old grid.
    emit intervalChanged(interval);
    recalculate();
}

// The lower bound keeps the divisor in beginSteps positive. NaN fails the comparison and becomes
// 0.1 as well, so a step lasts 1 s at most.
void RunningTextEffect::setSpeed(float speed)
{
    // One step lasts 0.1 s divided by the speed.
    m_speed = speed >= 0.1f ? speed : 0.1f;
    recalculate();
}

void RunningTextEffect::setTopMargin(int margin)
{
    m_topMargin = margin;
    recalculate();
}

void RunningTextEffect::recalculate()
{
    // Any interval other than 0, a negative one included, takes the repeat path.
    if (m_interval == 0)
        recalculateSingle();
    else
        recalculateRepeat();
}

int RunningTextEffect::maxLetterWidth(const QString& text, const QFontMetrics& metrics)
{
    int widest = 0;
    for (const QChar c : text)
        widest = std::max(widest, metrics.horizontalAdvance(c));
    return widest;
}

QRect RunningTextEffect::verticalTextRect(QPainter* painter, const QString& text, int spacing) const
{
    if (text.isEmpty())
        return QRect();
    const QFontMetrics metrics = painter->fontMetrics();
    // Rounded to whole pixels with the same formula as in drawVerticalText; if the two differ, the
    // letters no longer fit the rectangle. Line spacing 12, spacing 150 and three letters give a
    // step of 18 and a height of 2 * 18 + 12 = 48.
    const int step = int(std::floor(double(spacing) / 100.0 * metrics.lineSpacing() + 0.5));
    const int h = (text.size() - 1) * step + metrics.lineSpacing();
    const int w = metrics.maxWidth();
    return QRect(-(w / 2), -(h / 2), w, h);
}

void RunningTextEffect::drawVerticalText(QPainter* painter, const QString& text, QRect rect, int spacing) const
{
    if (text.isEmpty())
        return;
    painter->save();
    const QFontMetrics metrics = painter->fontMetrics();
    const int step = int(std::floor(double(spacing) / 100.0 * metrics.lineSpacing() + 0.5));
    // Only the height of the rectangle is used: the first letter starts half of it above the
    // origin, which the caller has moved to the centre of the text.
    painter->translate(0, std::floor(-rect.height() / 2.0));
    for (const QChar c : text) {
        // Centring in an empty rectangle gives a box around x = 0, so letters of different widths
        // share one axis.
        const QRect box = painter->boundingRect(QRect(), Qt::AlignHCenter | Qt::AlignTop, QString(c));
        painter->drawText(box, Qt::AlignHCenter | Qt::AlignTop, QString(c));
        painter->translate(0, step);
    }
    painter->restore();
}

bool RunningTextEffect::beginSteps(int steps)
{
    // A refused grid returns before the step count and length are overwritten, while a count of 0
    // or less clears the values. In both cases false tells the caller not to draw. 50 steps at
    // speed 2 last 2.5 s.
    if (steps > 0 && !acceptGrid(m_size, steps))
        return false;
    m_stepsCount = steps;
    m_length = float(double(steps) * 0.1 / double(m_speed));
    if (steps <= 0) {
        clearValues();
        return false;
    }
    return reservePaintedGrid();
}

// Has to run before the next beginStep, which paints over the same pixmap.
void RunningTextEffect::storeStep(int step, const QPixmap& pixmap) { m_grid.storeImage(step, pixmap.toImage()); }

void RunningTextEffect::preparePainter(QPainter& painter) const
{
    // Every pixel is text or background: no smoothing.
    painter.setFont(m_font);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void RunningTextEffect::beginStep(QPainter& painter) const
{
    painter.fillRect(QRect(QPoint(0, 0), m_size), m_backColor);
    QPen pen(m_textColor, 1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.save();
}

void RunningTextEffect::recalculateSingle()
{
    const int width = m_size.width();
    const int height = m_size.height();
    QPixmap pixmap(m_size);
    QPainter painter(&pixmap);
    preparePainter(painter);
    const bool horizontal = m_textOrientation == Qt::Horizontal;
    const QRect textRect = horizontal ? painter.boundingRect(QRect(), Qt::AlignCenter, m_text)
                                      : verticalTextRect(&painter, m_text, m_letterSpacing);
    // The step count depends on the rotated size: a text of 40 by 10 turned by 90 degrees takes up
    // 10 by 40.
    const QRect extent =
        m_textAngle != 0.0 || std::isnan(m_textAngle) ? QTransform().rotate(m_textAngle).mapRect(textRect) : textRect;
    const int bw = extent.width();
    const int bh = extent.height();
    const bool sideways = m_movingDirection == Left || m_movingDirection == Right;
    // The path covers the grid plus the text: width 16 and extent 40 give 56 steps. Moving left, p
    // then runs from 16, just past the right edge, to -39.
    if (!beginSteps(sideways ? width + bw : height + bh))
        return;
    for (int i = 0; i < m_stepsCount; ++i) {
        int p = 0;
        switch (m_movingDirection) {
        case Left: p = width - i; break;
        case Right: p = i - bw; break;
        case Up: p = height - i; break;
        case Down: p = i - bh; break;
        }
        beginStep(painter);
        if (horizontal && sideways)
            painter.translate(floorHalf(bw) + p, floorHalf(height) - m_topMargin);
        else if (sideways)
            painter.translate(floorHalf(bw) + p, m_topMargin);
        else
            painter.translate(floorHalf(width) + m_topMargin, floorHalf(bh) + p);
        // The translation has put the origin at the text's centre, so the text turns about that
        // point; rotating first would also turn the direction of the shift.
        painter.rotate(m_textAngle);
        if (horizontal)
            painter.drawText(textRect, Qt::AlignCenter, m_text);
        else
            drawVerticalText(&painter, m_text, verticalTextRect(&painter, m_text, m_letterSpacing), m_letterSpacing);
        painter.restore();
        storeStep(i, pixmap);
    }
}

void RunningTextEffect::recalculateRepeat()
{
    const int width = m_size.width();
    const int height = m_size.height();
    QPixmap pixmap(m_size);
    QPainter painter(&pixmap);
    preparePainter(painter);
    const QFontMetrics metrics(m_font);
    const double d = double(metrics.lineSpacing() * m_letterSpacing) / 100.0;
    const bool horizontal = m_textOrientation == Qt::Horizontal;
    const QRect textRect =
        horizontal ? painter.boundingRect(QRect(), Qt::AlignLeft | Qt::AlignVCenter, m_text)
                   : QRect(0, 0, maxLetterWidth(m_text, metrics), int((m_text.size() + 1) * d));
    const QRect extent =
        m_textAngle != 0.0 || std::isnan(m_textAngle) ? QTransform().rotate(m_textAngle).mapRect(textRect) : textRect;
    const int left = extent.left();
    const int top = extent.top();
    const int w = extent.width();
    const int h = extent.height();
    const bool sideways = m_movingDirection == Left || m_movingDirection == Right;
    // Moving sideways, the interval adds steps to the text's own: left 0, width 40 and interval 10
    // give 50.
    if (!beginSteps(sideways ? left + w + m_interval : h))
        return;
    for (int i = 0; i < m_stepsCount; ++i) {
        int p = 0;
        switch (m_movingDirection) {
        // Unlike in the single pass, a move to the left starts with the text at the left edge, not
        // beyond the right one.
        case Left: p = -i; break;
        case Right: p = i - w; break;
        case Up: p = height - i; break;
        case Down: p = i - h; break;
        }
        beginStep(painter);
        if (sideways)
            painter.translate(p - left, -top - m_topMargin);
        else
            painter.translate(m_topMargin - left, p - top);
        painter.rotate(m_textAngle);
        if (horizontal) {
            painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, m_text);
        } else {
            double y = metrics.lineSpacing();
            const int c = sideways ? 0 : floorHalf(width);
            for (const QChar ch : m_text) {
                painter.drawText(QPointF(c - metrics.horizontalAdvance(ch) / 2, y), QString(ch));
                // Dropping the fraction each time keeps the baselines on whole pixels: line
                // spacing 12 and spacing 110 give d = 13.2 and baselines at 12, 25 and 38.
                y = std::trunc(y + d);
            }
        }
        painter.restore();
        storeStep(i, pixmap);
    }
}
