/*
 * Shows the start and end of a time window in two TimeRestrWidget sides and exchanges their values
 * with an EventAction. Both setData overloads end in the one that writes the four values; compare
 * reads the sides back, and the swap button sends them through setData crosswise. Nothing here
 * writes to the action.
 */
#include "configuration/events/timefromtorestrwidget.h"

#include "configuration/events/timerestrwidget.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {

bool sideEquals(const TimeRestrWidget* side, EventAction::TimeRestr restriction, const QTime& time)
{
    if (side->getTimeRestr() != restriction)
        return false;
    // The edit keeps its last time while disabled, so with Sunset on both sides 08:00 against
    // 20:00 still counts as equal.
    return restriction != EventAction::Time || side->time() == time;
}

} // namespace

TimeFromToRestrWidget::TimeFromToRestrWidget(QWidget* parent)
    : QWidget(parent)
{
    m_from = new TimeRestrWidget(this);
    m_from->setTitle(tr("From"));
    m_to = new TimeRestrWidget(this);
    m_to->setTitle(tr("To"));
    m_swap = new QPushButton(QStringLiteral("<>"), this);
    m_swap->setFixedSize(35, 35);
    // The skin pads buttons for words; two signs need the whole face.
    m_swap->setStyleSheet(QStringLiteral("padding: 0px;"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_from);
    layout->addWidget(m_swap);
    layout->addWidget(m_to);
    connect(m_swap, &QPushButton::clicked, this, &TimeFromToRestrWidget::swap);
}

void TimeFromToRestrWidget::setData(EventAction* action)
{
    if (!action)
        return;
    setData(action->getTimeFromRestr(), action->getTimeFrom(), action->getTimeToRestr(), action->getTimeTo());
}

void TimeFromToRestrWidget::setData(EventAction::TimeRestr fromRestriction, QTime from,
                                    EventAction::TimeRestr toRestriction, QTime to)
{
    m_from->setTimeRestr(fromRestriction);
    m_from->setTime(from);
    m_to->setTimeRestr(toRestriction);
    m_to->setTime(to);
}

bool TimeFromToRestrWidget::compare(const EventAction* action) const
{
    return action && sideEquals(m_from, action->getTimeFromRestr(), action->getTimeFrom())
        && sideEquals(m_to, action->getTimeToRestr(), action->getTimeTo());
}

void TimeFromToRestrWidget::swap()
{
    // All four values are read before setData overwrites a side. From 08:00 and To Sunset with
    // 20:00 in its edit become From Sunset with 20:00 and To 08:00.
    const EventAction::TimeRestr fromRestriction = m_from->getTimeRestr();
    const QTime from = m_from->time();
    const EventAction::TimeRestr toRestriction = m_to->getTimeRestr();
    const QTime to = m_to->time();
    setData(toRestriction, to, fromRestriction, from);
}
