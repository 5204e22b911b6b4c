#pragma once

#include <QList>
#include <QSharedPointer>
#include <QWidget>

class NvCheckButton;
class NvSpinBox;
class NvSwitch;
class ProjectEvent;
class QAbstractButton;
class QButtonGroup;
class TimeEventGroupButtonWidget;
class TimeEventInfoWidget;

// Edits the schedule of a time event: the mode (time of day, sunrise, sunset) and the
// hours, minutes, days, months and year it fires on. Every click writes straight into
// the event; the summary at the left follows.
class TimeEventParamsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TimeEventParamsWidget(QWidget* parent = nullptr);
    ~TimeEventParamsWidget() override;

    // Values of the checked buttons: hours and minutes from 0, the others from 1.
    QList<int> selectedHours() const;
    QList<int> selectedMinutes() const;
    QList<int> selectedDaysOfWeek() const;
    QList<int> selectedDaysOfMonth() const;
    QList<int> selectedMonths() const;
    // The year when the year switch is on, else empty.
    QList<int> selectedYears() const;

    // Translated names, Monday and January at 0; empty outside the range.
    static QString dayOfWeekName(int day);
    static QString monthName(int month);

    TimeEventInfoWidget* summary() const { return m_info; }

public slots:
    void setProjectEvent(QSharedPointer<ProjectEvent> event);
    void setHoursVisible(bool state);
    void setMinutesVisible(bool state);

signals:
    void hoursUpdated();
    void minutesUpdated();
    void daysOfWeekUpdated();
    void daysOfMonthUpdated();
    void monthsUpdated();
    void yearsUpdated();

protected slots:
    void saveTimer();
    void readTimer();
    void modeChanged(QAbstractButton* button, bool state);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    using Buttons = QList<NvCheckButton*>;
    // Adds `count` buttons made by `make` to `buttons`, each toggle emitting `updated`
    // first and then saving.
    template <typename Make>
    void addButtons(Buttons& buttons, int count, Make make, void (TimeEventParamsWidget::*updated)());
    TimeEventGroupButtonWidget* addGroup(QLayout* layout, const QString& title, const QString& objectName,
                                         bool widerThanHint);
    static QList<int> checkedValues(const Buttons& buttons, int first);
    static void checkValues(const Buttons& buttons, const QList<int>& values, int first);

    QSharedPointer<ProjectEvent> m_event;
    TimeEventInfoWidget* m_info = nullptr;
    QButtonGroup* m_modeGroup = nullptr;
    Buttons m_modeButtons;
    Buttons m_hourButtons;
    Buttons m_minuteButtons;
    Buttons m_dayOfWeekButtons;
    Buttons m_dayOfMonthButtons;
    Buttons m_monthButtons;
    NvSwitch* m_yearSwitch = nullptr;
    NvSpinBox* m_yearSpinBox = nullptr;
    TimeEventGroupButtonWidget* m_modeWidget = nullptr;
    TimeEventGroupButtonWidget* m_hoursWidget = nullptr;
    TimeEventGroupButtonWidget* m_minutesWidget = nullptr;
    TimeEventGroupButtonWidget* m_daysOfWeekWidget = nullptr;
    TimeEventGroupButtonWidget* m_daysOfMonthWidget = nullptr;
    TimeEventGroupButtonWidget* m_monthsWidget = nullptr;
    TimeEventGroupButtonWidget* m_yearWidget = nullptr;
};
