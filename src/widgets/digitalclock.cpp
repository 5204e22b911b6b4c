/*
 * Shows a date and time on 17 child displays and paints the two colons itself in the gaps between
 * them. The constructor fixes what each position means, and setDateTime() writes by it: 0 to 2
 * month, 3 and 4 day, 5 to 8 year, 9 to 14 hour, minute and second, 15 and 16 the dashes.
 * paintEvent() takes its measures and colours from the first display, so the list must not be
 * empty.
 */
#include "widgets/digitalclock.h"

#include "displays/sevensegmentdisplay.h"

#include <QPaintEvent>
#include <QPainter>

DigitalClock::DigitalClock(QWidget* parent) : QWidget(parent)
{
    for (int i = 0; i < 17; ++i) {
        auto* display = new SevenSegmentDisplay(this);
        display->setColorScheme(SevenSegmentDisplay::Yellow);
        // The three month places show letters and get 14 segments; the others get 7.
        display->setSegmentsCount(i < 3 ? 14 : 7);
        display->setSize(25);
        m_displays.append(display);
    }
    // The displays share one size, so the first one's width serves as the unit. In it the hour
    // starts at 9 + 2.5 = 11.5, the minute at 14 and the second at 16.5, while the dashes, last in
    // the list, sit at 3 and 6.
    const int w = m_displays.first()->minimumWidth();
    // Places in display widths; the half-width gaps hold the colons.
    const int x[17] = {0,          w,      2 * w,  4 * w,  5 * w,
                       7 * w,      8 * w,  9 * w,  10 * w, 9 * w + w * 5 / 2,
                       10 * w + w * 5 / 2, 11 * w + w * 3, 12 * w + w * 3, 13 * w + w * 7 / 2,
                       14 * w + w * 7 / 2, 3 * w,  6 * w};
    for (int i = 0; i < 17; ++i)
        m_displays.at(i)->move(x[i], 0);
    setMinimumHeight(m_displays.first()->minimumHeight());
    // The last display starts at 17.5 widths and is one wide, hence 18.5.
    setMinimumWidth(int(w * 18.5));
    setAutoFillBackground(true);
}

void DigitalClock::setDateTime(QDateTime dateTime)
{
    m_dateTime = dateTime;
    const QString months[12] = {tr("JAN"), tr("FEB"), tr("MAR"), tr("APR"), tr("MAY"), tr("JUN"),
                                tr("JUL"), tr("AUG"), tr("SEP"), tr("OCT"), tr("NOV"), tr("DEC")};
    // Also guards the table lookup: an invalid date has month 0, which would give index -1.
    if (dateTime.isValid()) {
        const QDate date = dateTime.date();
        const QTime time = dateTime.time();
        const QString month = months[date.month() - 1];
        // A translated month shorter than three characters leaves blanks, a longer one is cut.
        for (int i = 0; i < 3; ++i)
            m_displays.at(i)->drawCharacter(i < month.size() ? month.mid(i, 1) : QString());
        // Day 7 is shown as 0 and 7.
        m_displays.at(3)->drawDigit(date.day() / 10);
        m_displays.at(4)->drawDigit(date.day() % 10);
        // Years outside 1000..9999 show their first four characters, blank places after.
        const QString year = QString::number(date.year());
        for (int i = 0; i < 4; ++i)
            m_displays.at(5 + i)->drawCharacter(i < year.size() ? year.mid(i, 1) : QString());
        const int parts[3] = {time.hour(), time.minute(), time.second()};
        for (int i = 0; i < 3; ++i) {
            // The minute, i = 1, goes to displays 11 and 12.
            m_displays.at(9 + 2 * i)->drawDigit(parts[i] / 10);
            m_displays.at(10 + 2 * i)->drawDigit(parts[i] % 10);
        }
        m_displays.at(15)->drawCharacter(QStringLiteral("-"));
        m_displays.at(16)->drawCharacter(QStringLiteral("-"));
    } else {
        for (SevenSegmentDisplay* display : qAsConst(m_displays))
            display->drawCharacter(QString());
    }
    // Repaints the colons, which belong to this widget and not to a display.
    update();
}

void DigitalClock::paintEvent(QPaintEvent* event)
{
    const SevenSegmentDisplay* first = m_displays.first();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(event->rect(), first->getBackColor());
    // Without a valid time the colons take the unlit colour, matching the blank displays.
    const QColor color = m_dateTime.isValid() ? first->getOnColor() : first->getOffColor();
    painter.setPen(color);
    painter.setBrush(QBrush(color, Qt::SolidPattern));
    const qreal w = first->width();
    const qreal h = first->height();
    const qreal r = h * 0.0625;
    const float y1 = float(h * 0.33);
    const float y2 = float(h * 0.67);
    // Leans the colon: at a height of 100 the dots sit at 33 and 67, and d is about 2.9, moving
    // the upper dot right and the lower one left.
    const qreal d = 0.5 * float(0.17 * (y2 - y1));
    // Centres of the gaps from 16 to 16.5 and from 13.5 to 14 display widths.
    for (qreal x : {16.25 * w, 16.25 * w - 2.5 * w}) {
        painter.drawEllipse(QPointF(x + d, y1), r, r);
        painter.drawEllipse(QPointF(x - d, y2), r, r);
    }
}
