/*
 * Edits the schedule of a time event with groups of toggle buttons, a year switch with a spin box,
 * and a summary beside them. setProjectEvent() hands in the event and readTimer() copies its lists
 * to the controls with their signals blocked. From then on a toggled button or changed year first
 * emits its update signal and then runs saveTimer(), which writes the lists back, announces one
 * change and refreshes the summary. The mode takes a separate path through modeChanged(), which
 * also shows or hides the hours and minutes. A button's position in its list stands for its value,
 * so the order of creation matters.
 */
#include "configuration/events/timeeventparamswidget.h"

#include "configuration/events/timeeventgroupbuttonwidget.h"
#include "configuration/events/timeeventinfowidget.h"
#include "core/clock.h"
#include "model/projectevent.h"
#include "widgets/flowlayout.h"
#include "widgets/nvroundcheckbutton.h"
#include "widgets/nvroundedcheckbutton.h"
#include "widgets/nvspinbox.h"
#include "widgets/nvstyle.h"
#include "widgets/nvswitch.h"

#include <QButtonGroup>
#include <QDate>
#include <QDateTime>
#include <QGridLayout>
#include <QPainter>
#include <QPen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace {
// Limits of the year spin box; QSpinBox moves a value outside them to the nearer limit.
constexpr int kFirstYear = 2000;
constexpr int kLastYear = 3000;

// Groups of words get half their hint again, so the pills do not crowd their labels.
void widenBeyondHint(QWidget* widget)
{
    // The hint is read once, so the group must already hold its buttons. A hint of 101 gives 151,
    // as the fraction is cut off.
    widget->setMinimumWidth(int(widget->minimumSizeHint().width() * 1.5));
}
} // namespace

TimeEventParamsWidget::TimeEventParamsWidget(QWidget* parent)
    : QWidget(parent)
{
    // The groups wrap into further rows where the editor is narrower than all of them: the
    // minutes and the days stay whole on a small screen.
    auto* row = new FlowLayout(this, -1, 50, 20);
    m_info = new TimeEventInfoWidget(this);
    m_info->setObjectName(QStringLiteral("timeEventSummary"));
    row->addWidget(m_info);

    // Mode.
    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->setExclusive(true);
    auto* modeLayout = new QVBoxLayout;
    for (const QString& text : {tr("TIME"), tr("SUNRISE"), tr("SUNSET")}) {
        auto* button = new NvRoundedCheckButton(text, this);
        button->setCheckable(true);
        // The size before the append is the new button's index, so the ids are 0, 1 and 2.
        // setProjectEvent() uses the numeric event mode as this index and modeChanged() maps it
        // back, so the two agree only while TIME, SUNRISE and SUNSET follow the numbers of the
        // mode enum.
        m_modeGroup->addButton(button, m_modeButtons.size());
        m_modeButtons << button;
        modeLayout->addWidget(button);
    }
    // Checked before the group is connected, so modeChanged() does not run yet.
    m_modeButtons.constFirst()->setChecked(true);
    m_modeWidget = addGroup(modeLayout, tr("MODE"), QStringLiteral("modeGroup"), true);

    // Hours: 6 rows of 4.
    auto* hoursLayout = new QGridLayout;
    addButtons(
        m_hourButtons, 24,
        [&](int hour) {
            auto* button = new NvRoundCheckButton(QString::number(hour), this);
            // Hour 13 lands in row 3, column 1, counted from 0.
            hoursLayout->addWidget(button, hour / 4, hour % 4);
            return button;
        },
        &TimeEventParamsWidget::hoursUpdated);
    m_hoursWidget = addGroup(hoursLayout, tr("HOURS"), QStringLiteral("hoursGroup"), false);

    // Minutes: 6 rows of 10.
    auto* minutesLayout = new QGridLayout;
    addButtons(
        m_minuteButtons, 60,
        [&](int minute) {
            auto* button = new NvRoundCheckButton(QString::number(minute), this);
            // Minute 37 lands in row 3, column 7, so a row holds one group of ten.
            minutesLayout->addWidget(button, minute / 10, minute % 10);
            return button;
        },
        &TimeEventParamsWidget::minutesUpdated);
    m_minutesWidget = addGroup(minutesLayout, tr("MINUTES"), QStringLiteral("minutesGroup"), false);

    // Days of week: one column, Monday first.
    auto* daysOfWeekLayout = new QVBoxLayout;
    addButtons(
        m_dayOfWeekButtons, 7,
        [&](int day) {
            auto* button = new NvRoundedCheckButton(dayOfWeekName(day).toUpper(), this);
            daysOfWeekLayout->addWidget(button);
            return button;
        },
        &TimeEventParamsWidget::daysOfWeekUpdated);
    m_daysOfWeekWidget = addGroup(daysOfWeekLayout, tr("DAYS OF WEEK"), QStringLiteral("daysOfWeekGroup"), true);

    // Days of month: rows of 7.
    auto* daysOfMonthLayout = new QGridLayout;
    addButtons(
        m_dayOfMonthButtons, 31,
        [&](int index) {
            auto* button = new NvRoundCheckButton(QString::number(index + 1), this);
            // The index is one below the day: day 31 has index 30 and lands in row 4, column 2.
            daysOfMonthLayout->addWidget(button, index / 7, index % 7);
            return button;
        },
        &TimeEventParamsWidget::daysOfMonthUpdated);
    m_daysOfMonthWidget = addGroup(daysOfMonthLayout, tr("DAYS OF MONTH"), QStringLiteral("daysOfMonthGroup"), false);

    // Months: two columns, January to June left.
    auto* monthsLayout = new QGridLayout;
    addButtons(
        m_monthButtons, 12,
        [&](int index) {
            auto* button = new NvRoundedCheckButton(monthName(index).toUpper(), this);
            // Remainder and quotient swap roles here to fill column by column: August, index 7,
            // lands in row 1, column 1.
            monthsLayout->addWidget(button, index % 6, index / 6);
            return button;
        },
        &TimeEventParamsWidget::monthsUpdated);
    m_monthsWidget = addGroup(monthsLayout, tr("MONTHS"), QStringLiteral("monthsGroup"), true);

    // Year.
    auto* yearLayout = new QVBoxLayout;
    m_yearSwitch = new NvSwitch(this);
    m_yearSwitch->setObjectName(QStringLiteral("yearSwitch"));
    m_yearSwitch->setCheckable(true);
    m_yearSpinBox = new NvSpinBox(this);
    m_yearSpinBox->setObjectName(QStringLiteral("yearSpinBox"));
    m_yearSpinBox->setRange(kFirstYear, kLastYear);
    // The range is set before the value, because QSpinBox would otherwise fit the year into its
    // default range. Nothing is connected yet, so this saves nothing.
    m_yearSpinBox->setValue(Clock::instance()->currentDateTime().date().year());
    m_yearSpinBox->setEnabled(false);
    yearLayout->addWidget(m_yearSwitch, 0, Qt::AlignHCenter);
    yearLayout->addWidget(m_yearSpinBox);
    m_yearWidget = addGroup(yearLayout, tr("YEAR"), QStringLiteral("yearGroup"), false);

    connect(m_modeGroup, QOverload<QAbstractButton*, bool>::of(&QButtonGroup::buttonToggled), this,
            &TimeEventParamsWidget::modeChanged);
    // Slots run in the order of their connections: the box is enabled first, then yearsUpdated
    // goes out, then saveTimer() writes. A direct receiver of yearsUpdated thus finds the new year
    // in selectedYears() but still the old one in the event.
    connect(m_yearSwitch, &QAbstractButton::toggled, m_yearSpinBox, &QWidget::setEnabled);
    connect(m_yearSwitch, &QAbstractButton::toggled, this, &TimeEventParamsWidget::yearsUpdated, Qt::UniqueConnection);
    connect(m_yearSwitch, &QAbstractButton::toggled, this, &TimeEventParamsWidget::saveTimer, Qt::UniqueConnection);
    connect(m_yearSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &TimeEventParamsWidget::yearsUpdated,
            Qt::UniqueConnection);
    connect(m_yearSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &TimeEventParamsWidget::saveTimer,
            Qt::UniqueConnection);
}

TimeEventParamsWidget::~TimeEventParamsWidget() = default;

// Calls make for 0 to count - 1; make creates the button and places it in its grid or column. The
// append order ties index to value, which checkedValues() and checkValues() rely on.
template <typename Make>
void TimeEventParamsWidget::addButtons(Buttons& buttons, int count, Make make, void (TimeEventParamsWidget::*updated)())
{
    for (int i = 0; i < count; ++i) {
        NvCheckButton* button = make(i);
        button->setCheckable(true);
        buttons << button;
        // The update signal first, then the write.
        connect(button, &QAbstractButton::toggled, this, updated, Qt::UniqueConnection);
        connect(button, &QAbstractButton::toggled, this, &TimeEventParamsWidget::saveTimer, Qt::UniqueConnection);
    }
}

// Wraps a filled layout in a titled group and appends it to the row, so the order of the calls is
// the order on screen. The layout must be filled beforehand, since the widening measures its
// contents.
TimeEventGroupButtonWidget* TimeEventParamsWidget::addGroup(QLayout* layout, const QString& title,
                                                            const QString& objectName, bool widerThanHint)
{
    auto* group = new TimeEventGroupButtonWidget(layout, title, this);
    group->setObjectName(objectName);
    if (widerThanHint)
        widenBeyondHint(group);
    // The parameter hides the member function layout(), hence the explicit this.
    this->layout()->addWidget(group);
    return group;
}

// Takes an index from 0, not the event's day number from 1; another index gives a null string. The
// constructor passes button indexes directly, while the summary subtracts 1 first.
QString TimeEventParamsWidget::dayOfWeekName(int day)
{
    switch (day) {
    case 0: return tr("Monday");
    case 1: return tr("Tuesday");
    case 2: return tr("Wednesday");
    case 3: return tr("Thursday");
    case 4: return tr("Friday");
    case 5: return tr("Saturday");
    case 6: return tr("Sunday");
    default: return QString();
    }
}

// Counts from 0 like dayOfWeekName(), so the event's month 12 is asked for as 11.
QString TimeEventParamsWidget::monthName(int month)
{
    switch (month) {
    case 0: return tr("January");
    case 1: return tr("February");
    case 2: return tr("March");
    case 3: return tr("April");
    case 4: return tr("May");
    case 5: return tr("June");
    case 6: return tr("July");
    case 7: return tr("August");
    case 8: return tr("September");
    case 9: return tr("October");
    case 10: return tr("November");
    case 11: return tr("December");
    default: return QString();
    }
}

// Converts button positions to values by adding first, the value of the first button. With first =
// 1, checked buttons 0 and 30 give {1, 31}; the result is ascending, and empty when nothing is
// checked.
QList<int> TimeEventParamsWidget::checkedValues(const Buttons& buttons, int first)
{
    QList<int> values;
    for (int i = 0; i < buttons.size(); ++i) {
        if (buttons.at(i)->isChecked())
            values << i + first;
    }
    return values;
}

// The reverse of checkedValues(): buttons missing from the list are unchecked, and values without
// a button are ignored. A toggled button would start saveTimer() halfway through the loop, so the
// caller must block the signals first.
void TimeEventParamsWidget::checkValues(const Buttons& buttons, const QList<int>& values, int first)
{
    for (int i = 0; i < buttons.size(); ++i)
        buttons.at(i)->setChecked(values.contains(i + first));
}

// Hours and minutes start at 0, days and months at 1, so Monday and January are both 1.
// readTimer() must use the same offsets, or a load followed by a save would shift the values.
QList<int> TimeEventParamsWidget::selectedHours() const { return checkedValues(m_hourButtons, 0); }
QList<int> TimeEventParamsWidget::selectedMinutes() const { return checkedValues(m_minuteButtons, 0); }
QList<int> TimeEventParamsWidget::selectedDaysOfWeek() const { return checkedValues(m_dayOfWeekButtons, 1); }
QList<int> TimeEventParamsWidget::selectedDaysOfMonth() const { return checkedValues(m_dayOfMonthButtons, 1); }
QList<int> TimeEventParamsWidget::selectedMonths() const { return checkedValues(m_monthButtons, 1); }

// Returns at most one year; an empty list means the switch is off, whatever the spin box shows.
QList<int> TimeEventParamsWidget::selectedYears() const
{
    if (!m_yearSwitch->isChecked())
        return {};
    return {m_yearSpinBox->value()};
}

void TimeEventParamsWidget::setProjectEvent(QSharedPointer<ProjectEvent> event)
{
    // Stored before the mode button is checked, because modeChanged() works on m_event and must
    // not reach the previous event.
    m_event = event;
    m_info->setProjectEvent(event);
    if (m_event) {
        const int mode = int(m_event->timeEventMode());
        // The mode serves as an index, so it is range-checked; a number without a button leaves
        // the mode buttons as they are. If the check changes, modeChanged() also adjusts which
        // groups are visible.
        if (mode >= 0 && mode < m_modeButtons.size())
            m_modeButtons.at(mode)->setChecked(true);
    }
    readTimer();
}

void TimeEventParamsWidget::setHoursVisible(bool state) { m_hoursWidget->setVisible(state); }

void TimeEventParamsWidget::setMinutesVisible(bool state) { m_minutesWidget->setVisible(state); }

void TimeEventParamsWidget::readTimer()
{
    if (!m_event)
        return;
    // Reading writes nothing back and announces nothing.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (const Buttons* buttons :
         {&m_hourButtons, &m_minuteButtons, &m_dayOfWeekButtons, &m_dayOfMonthButtons, &m_monthButtons}) {
        for (NvCheckButton* button : *buttons)
            blockers.push_back(std::make_unique<QSignalBlocker>(button));
    }
    blockers.push_back(std::make_unique<QSignalBlocker>(m_yearSwitch));
    blockers.push_back(std::make_unique<QSignalBlocker>(m_yearSpinBox));

    checkValues(m_hourButtons, m_event->getTimeEventHours(), 0);
    checkValues(m_minuteButtons, m_event->getTimeEventMinutes(), 0);
    checkValues(m_dayOfWeekButtons, m_event->getTimeEventDaysOfWeek(), 1);
    checkValues(m_dayOfMonthButtons, m_event->getTimeEventDaysOfMonth(), 1);
    checkValues(m_monthButtons, m_event->getTimeEventMonths(), 1);

    const QList<int> years = m_event->getTimeEventYears();
    m_yearSwitch->setChecked(!years.isEmpty());
    // The blocked switch does not reach its connection to setEnabled(), so the box is set by hand.
    m_yearSpinBox->setEnabled(m_yearSwitch->isChecked());
    // Without a year the box offers the current one; it is not stored, since selectedYears() is
    // empty while the switch is off.
    m_yearSpinBox->setValue(years.isEmpty() ? Clock::instance()->currentDateTime().date().year() : years.constFirst());

    m_info->updateFromEvent();
}

// Writes the state of all groups, not just the one that changed. Hidden hours and minutes are
// included, so their selection outlasts a switch to sunrise or sunset.
void TimeEventParamsWidget::saveTimer()
{
    if (!m_event)
        return;
    {
        // One announcement for all six lists.
        const QSignalBlocker blocker(m_event.data());
        m_event->setTimeEventHours(selectedHours());
        m_event->setTimeEventMinutes(selectedMinutes());
        m_event->setTimeEventDaysOfWeek(selectedDaysOfWeek());
        m_event->setTimeEventDaysOfMonth(selectedDaysOfMonth());
        m_event->setTimeEventMonths(selectedMonths());
        m_event->setTimeEventYears(selectedYears());
    }
    // Emitted after the inner scope has ended, as the blocker would swallow this signal too.
    emit m_event->timeEventChanged();
    m_info->updateFromEvent();
}

void TimeEventParamsWidget::modeChanged(QAbstractButton* button, bool state)
{
    // The exclusive group also reports the button that goes off; just the one going on selects a
    // mode.
    if (!state || !m_event)
        return;
    // The cases are positions in m_modeButtons, in the order the constructor added them. Hours and
    // minutes are shown for the clock time alone.
    switch (m_modeButtons.indexOf(static_cast<NvCheckButton*>(button))) {
    case 0:
        setHoursVisible(true);
        setMinutesVisible(true);
        m_event->setTimeEventMode(ProjectEvent::TimeMode);
        break;
    case 1:
        setHoursVisible(false);
        setMinutesVisible(false);
        m_event->setTimeEventMode(ProjectEvent::SunriseMode);
        break;
    case 2:
        setHoursVisible(false);
        setMinutesVisible(false);
        m_event->setTimeEventMode(ProjectEvent::SunsetMode);
        break;
    default:
        break;
    }
    // Refreshed here because this path does not pass through saveTimer().
    m_info->updateFromEvent();
}

void TimeEventParamsWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // A line between neighbouring visible columns of a row, as high as the row; hidden
    // groups leave none.
    QList<QRect> columns;
    for (int i = 0; i < layout()->count(); ++i) {
        QWidget* widget = layout()->itemAt(i)->widget();
        // isVisibleTo() asks whether the group would show with this widget, so it does not depend
        // on whether the window itself is visible.
        if (widget && widget->isVisibleTo(this))
            columns << layout()->itemAt(i)->geometry();
    }
    QPainter painter(this);
    QPen pen(NvStyle::getInstance()->mainColor(3));
    pen.setWidth(1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    for (int i = 1; i < columns.size(); ++i) {
        const QRect& before = columns.at(i - 1);
        const QRect& after = columns.at(i);
        // Different tops mean that the layout wrapped between the two, so no line belongs there.
        if (after.top() != before.top())
            continue;
        // The tallest column of the row sets the length: with bottoms at 200, 340 and 280, both
        // lines of that row end at 340.
        int bottom = before.bottom();
        for (const QRect& column : columns)
            if (column.top() == after.top())
                bottom = qMax(bottom, column.bottom());
        // The middle of the gap: a right edge at 199 and a left edge at 250 give 224.5, cut to
        // 224.
        const int x = int(before.right() + (after.left() - before.right()) / 2.0);
        painter.drawLine(x, before.top(), x, bottom);
    }
}
