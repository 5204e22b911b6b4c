/*
 * Offers four exclusive radio buttons and a time edit for one end of a window, and maps the
 * checked button to and from EventAction::TimeRestr. The buttons share this widget as parent, so
 * Qt unchecks the others when one is checked. The edit is enabled through the toggled signal of
 * the time-of-day button, whether the user or setTimeRestr checks it.
 */
#include "configuration/events/timerestrwidget.h"

#include <QGridLayout>
#include <QRadioButton>
#include <QTimeEdit>

TimeRestrWidget::TimeRestrWidget(QWidget* parent)
    : QGroupBox(parent)
{
    setAutoFillBackground(true);
    auto* layout = new QGridLayout(this);
    m_none = new QRadioButton(tr("No restr."), this);
    m_sunrise = new QRadioButton(tr("Sunrise"), this);
    m_sunset = new QRadioButton(tr("Sunset"), this);
    m_timeOfDay = new QRadioButton(this);
    m_timeEdit = new QTimeEdit(this);
    m_timeEdit->setDisplayFormat(QStringLiteral("hh:mm"));
    layout->addWidget(m_none, 0, 0, 1, 2);
    layout->addWidget(m_sunrise, 1, 0, 1, 2);
    layout->addWidget(m_sunset, 2, 0, 1, 2);
    layout->addWidget(m_timeOfDay, 3, 0, 1, 1);
    layout->addWidget(m_timeEdit, 3, 1, 1, 1);
    m_none->setChecked(true);
    // The time-of-day button starts unchecked and has sent no toggled signal, so the first state
    // is set by hand.
    m_timeEdit->setEnabled(false);
    connect(m_timeOfDay, &QRadioButton::toggled, m_timeEdit, &QTimeEdit::setEnabled);
}

EventAction::TimeRestr TimeRestrWidget::getTimeRestr() const
{
    if (m_sunrise->isChecked())
        return EventAction::Sunrise;
    if (m_sunset->isChecked())
        return EventAction::Sunset;
    if (m_timeOfDay->isChecked())
        return EventAction::Time;
    return EventAction::None;
}

void TimeRestrWidget::setTimeRestr(EventAction::TimeRestr restriction)
{
    switch (restriction) {
    case EventAction::None:
        m_none->setChecked(true);
        break;
    case EventAction::Sunrise:
        m_sunrise->setChecked(true);
        break;
    case EventAction::Sunset:
        m_sunset->setChecked(true);
        break;
    case EventAction::Time:
        m_timeOfDay->setChecked(true);
        break;
    }
}

// Gives the edit's value in any mode, also while it is disabled.
QTime TimeRestrWidget::time() const { return m_timeEdit->time(); }

void TimeRestrWidget::setTime(QTime time)
{
    if (time.isValid())
        m_timeEdit->setTime(time);
}
