/*
 * Declares a clock widget that keeps the last date and time set, valid or not, beside the child
 * displays that show it.
 */
#pragma once

#include <QDateTime>
#include <QList>
#include <QWidget>

class SevenSegmentDisplay;

// A date and time shown as LED-look characters: MMM-DD-YYYY hh:mm:ss.
class DigitalClock : public QWidget
{
    Q_OBJECT

public:
    explicit DigitalClock(QWidget* parent = nullptr);

    const QList<SevenSegmentDisplay*>& getDisplays() const { return m_displays; }
    QDateTime getDateTime() const { return m_dateTime; }

public slots:
    void setDateTime(QDateTime dateTime);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QDateTime m_dateTime;
    // Filled once in the constructor; setDateTime() addresses the displays by position, so their
    // order is fixed.
    QList<SevenSegmentDisplay*> m_displays;
};
