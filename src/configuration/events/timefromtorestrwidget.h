#pragma once

#include "model/eventaction.h"

#include <QTime>
#include <QWidget>

class QPushButton;
class TimeRestrWidget;

// The time window of an action: its start ("From") and end ("To"), with a button that
// swaps the two.
class TimeFromToRestrWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TimeFromToRestrWidget(QWidget* parent = nullptr);

    void setData(EventAction* action);
    void setData(EventAction::TimeRestr fromRestriction, QTime from, EventAction::TimeRestr toRestriction, QTime to);
    // True when the widget shows the action's window. A side's time counts only when
    // that side is a time of day: the action keeps no time otherwise.
    bool compare(const EventAction* action) const;

    TimeRestrWidget* fromWidget() const { return m_from; }
    TimeRestrWidget* toWidget() const { return m_to; }
    QPushButton* swapButton() const { return m_swap; }

private slots:
    void swap();

private:
    TimeRestrWidget* m_from = nullptr;
    TimeRestrWidget* m_to = nullptr;
    QPushButton* m_swap = nullptr;
};
