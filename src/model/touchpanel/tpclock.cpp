/*
 * Presents a clock as a flat list model with one row, whose roles read from the single clock look.
 * data() answers the clock's own roles itself and leaves the others to rectangleData(), while
 * setClockBackground() swaps the look through replaceLook().
 */
#include "model/touchpanel/tpclock.h"

#include "model/touchpanel/tpclockitem.h"
#include "model/touchpanel/tpclocksubitem.h"
#include "model/touchpanel/tplabel.h"

TpClock::TpClock(QObject* parent)
    : TpWidget(parent)
    , m_clockBackground(new TpClockItem(this))
{
}

int TpClock::rowCount(const QModelIndex& parent) const
{
    // A valid parent asks for the children of a row, and a flat list has none.
    return parent.isValid() ? 0 : 1;
}

QVariant TpClock::data(const QModelIndex& index, int role) const
{
    if (!validIndex(index) || !m_clockBackground)
        return {};
    switch (role) {
    case LabelTextAlignmentRole:
        // A look without a label reports empty alignment flags, so the role still carries a
        // Qt::Alignment.
        return QVariant::fromValue(m_clockBackground->label() ? m_clockBackground->label()->textAlignment()
                                                              : Qt::Alignment());
    case ClockRole: return QVariant::fromValue(m_clockBackground->clock());
    // Sent as a plain int: an analog clock gives 1.
    case ClockTypeRole: return static_cast<int>(m_clockBackground->clockType());
    case ClockDescriptionRole: return static_cast<int>(m_clockBackground->clockDescription());
    case CalendarRole: return QVariant::fromValue(m_clockBackground->calendar());
    case TimeFormatRole: return m_clockBackground->timeFormat();
    default: return rectangleData(m_clockBackground, role);
    }
}

TpWidget* TpClock::create() const
{
    return new TpClock;
}

QList<TpWidgetItem*> TpClock::widgetItems() const
{
    return { m_clockBackground };
}

TpWidget::WidgetType TpClock::widgetType() const
{
    return Clock;
}

void TpClock::setClockBackground(TpClockItem* look)
{
    replaceLook(m_clockBackground, look, &TpClock::clockBackgroundChanged);
}

#include "moc_tpclock.cpp"
