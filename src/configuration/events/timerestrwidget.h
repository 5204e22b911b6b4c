#pragma once

#include "model/eventaction.h"

#include <QGroupBox>
#include <QTime>

class QRadioButton;
class QTimeEdit;

// One end of an action's time window: no restriction, sunrise, sunset or a time of day.
class TimeRestrWidget : public QGroupBox
{
    Q_OBJECT

public:
    explicit TimeRestrWidget(QWidget* parent = nullptr);

    EventAction::TimeRestr getTimeRestr() const;
    // A value outside the four kinds changes nothing.
    void setTimeRestr(EventAction::TimeRestr restriction);
    QTime time() const;
    // An invalid time leaves the edit as it is.
    void setTime(QTime time);

    QRadioButton* noneButton() const { return m_none; }
    QRadioButton* sunriseButton() const { return m_sunrise; }
    QRadioButton* sunsetButton() const { return m_sunset; }
    QRadioButton* timeButton() const { return m_timeOfDay; }
    QTimeEdit* timeEdit() const { return m_timeEdit; }

private:
    QRadioButton* m_none = nullptr;
    QRadioButton* m_sunrise = nullptr;
    QRadioButton* m_sunset = nullptr;
    QRadioButton* m_timeOfDay = nullptr;
    QTimeEdit* m_timeEdit = nullptr;
};
