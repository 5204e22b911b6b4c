/*
 * Replaces QLabel's painting while eliding is on: the text is split at line feeds and each line is
 * measured against the current width at every paint, so a resize needs no stored state. With
 * eliding off, QLabel paints as usual.
 */
#include "widgets/elidedlabel.h"

#include <QPainter>

ElidedLabel::ElidedLabel(QWidget* parent)
    : QLabel(parent, Qt::WindowFlags())
{
}

void ElidedLabel::setElided(bool newElided)
{
    if (newElided == m_elided)
        return;
    m_elided = newElided;
    update();
    emit elidedChanged(m_elided);
}

QStringList ElidedLabel::shownLines() const
{
    const QFontMetrics metrics(font());
    QStringList lines;
    for (const QString& line : text().split(QLatin1Char('\n')))
        lines.append(metrics.horizontalAdvance(line) > width() ? metrics.elidedText(line, Qt::ElideRight, width())
                                                               : line);
    return lines;
}

void ElidedLabel::paintEvent(QPaintEvent* event)
{
    if (!m_elided) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    const int labelWidth = width();
    int top = 0;
    for (const QString& line : text().split(QLatin1Char('\n'))) {
        const QRect natural = painter.boundingRect(QRect(), 0, line);
        const int w = natural.width();
        // Centres the full width of the line, which starts left of the label when too wide: 201 in
        // a label of 101 gives 50 - 100 = -50. The shortened text is centred in that same
        // rectangle, so it still lands in the middle.
        const QRect rect((labelWidth - 1) / 2 - (w - 1) / 2, top, w, natural.height());
        const QString shown = w > labelWidth ? metrics.elidedText(line, Qt::ElideRight, labelWidth) : line;
        painter.drawText(rect, Qt::AlignHCenter, shown);
        top += metrics.height();
    }
}
