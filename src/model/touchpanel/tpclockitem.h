/*
 * Describes what a clock shows: the inherited rectangle look, two TpClockSubItem parts and three
 * plain settings. TpClock exposes these through its model roles, and views can also bind to the
 * properties here. A change inside a part is signalled by the part or its own objects;
 * calendarChanged and clockChanged report that the part itself was replaced.
 */
#pragma once

#include "model/touchpanel/tpitemrectangle.h"
#include "model/touchpanel/tpclocksubitem.h"

#include <QString>

// The look of a clock: a rectangle look with a calendar and a clock face.
class TpClockItem : public TpItemRectangle
{
    Q_OBJECT
    Q_PROPERTY(TpClockSubItem* calendar READ calendar WRITE setCalendar NOTIFY calendarChanged)
    Q_PROPERTY(TpClockSubItem* clock READ clock WRITE setClock NOTIFY clockChanged)
    Q_PROPERTY(QString timeFormat READ timeFormat WRITE setTimeFormat NOTIFY timeFormatChanged)
    Q_PROPERTY(TpClockItem::ClockType clockType READ clockType WRITE setClockType NOTIFY clockTypeChanged)
    Q_PROPERTY(TpClockItem::ClockDescription clockDescription READ clockDescription WRITE setClockDescription NOTIFY clockDescriptionChanged)

public:
    // TpClock::data() hands these out as int, so the numbers are what a view compares with.
    enum ClockType {
        DigitalClockType = 0,
        AnalogClockType = 1
    };
    // Lets the meta-object system turn the values into names and back.
    Q_ENUM(ClockType)

    // The numbers drawn on an analog dial.
    enum ClockDescription {
        NoClockDescription = 0,
        Every3HourClockDescription = 1,
        FullClockDescription = 2,
        FullClockDescriptionRoman = 3,
        FullClockDescriptionRoman2 = 4
    };
    Q_ENUM(ClockDescription)

    explicit TpClockItem(QObject* parent = nullptr);

    bool operator==(const TpWidgetItem& other) const override;
    // Two forms of one copy: this one sets the plain clock settings silently, the next one emits
    // their signals.
    void copyFromOther(const TpWidgetItem& other) override;
    void copyFromOtherNotify(const TpWidgetItem& other) override;
    ItemType itemType() const override;

    TpClockSubItem* calendar() const { return m_calendar; }
    TpClockSubItem* clock() const { return m_clock; }
    QString timeFormat() const { return m_timeFormat; }
    TpClockItem::ClockType clockType() const { return m_clockType; }
    TpClockItem::ClockDescription clockDescription() const { return m_clockDescription; }

public slots:
    void setCalendar(TpClockSubItem* calendar);
    void setClock(TpClockSubItem* clock);
    void setTimeFormat(const QString& timeFormat);
    void setClockType(TpClockItem::ClockType clockType);
    void setClockDescription(TpClockItem::ClockDescription clockDescription);

signals:
    void calendarChanged(TpClockSubItem* calendar);
    void clockChanged(TpClockSubItem* clock);
    void timeFormatChanged(QString timeFormat);
    void clockTypeChanged(TpClockItem::ClockType clockType);
    void clockDescriptionChanged(TpClockItem::ClockDescription clockDescription);

private:
    // Both parts are made in the constructor as children of this look.
    TpClockSubItem* m_calendar = nullptr;
    TpClockSubItem* m_clock = nullptr;
    // In Qt's time notation this writes five past nine as 09:05:00.
    QString m_timeFormat = QStringLiteral("hh:mm:ss");
    TpClockItem::ClockType m_clockType = DigitalClockType;
    // Kept on a digital clock too; setClockType() leaves it alone, so a switch to analog starts
    // with this dial.
    TpClockItem::ClockDescription m_clockDescription = FullClockDescription;

    // Takes a real clock look, hence the sameType() check in both callers.
    void copyClockFields(const TpClockItem& other, bool notify);
};
