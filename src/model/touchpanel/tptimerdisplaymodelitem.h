#pragma once

#include "model/touchpanel/tptimerdata.h"
#include "model/touchpanel/tptimerdisplayitem.h"

#include <QString>

// One line of a timer display section: its caption and the schedule's values for it.
class TpTimerDisplayModelItem
{
public:
    TpTimerDisplayModelItem(const QString& label, TpTimerDisplayItem::Subsection subsection);

    QString label() const { return m_label; }
    QString timeText() const { return m_timeText; }
    TpTimerDisplayItem::Subsection subsection() const { return m_subsection; }

    // Writes the line's values from the schedule; true when the text changed.
    bool updateFromTimerData(const TpTimerData& schedule);

private:
    QString m_label;
    QString m_timeText;
    TpTimerDisplayItem::Subsection m_subsection = TpTimerDisplayItem::NoSubsection;
};
