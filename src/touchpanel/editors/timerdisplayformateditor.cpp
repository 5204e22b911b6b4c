/*
 * Offers the hour, week day and month formats of a timer display as three combo boxes. Each item
 * carries its enum value as data, and two helpers translate between that data and the selected
 * row, so the getters and setters do not depend on row order. A change of row is reported as a
 * signal with the enum value, read back through the matching getter.
 */
#include "touchpanel/editors/timerdisplayformateditor.h"

#include "widgets/nvcombobox.h"

#include <QGridLayout>
#include <QLabel>

namespace {

// With no row selected the data is an invalid variant, the conversion fails and the result is 0.
int currentValue(const QComboBox* box)
{
    bool ok = false;
    const int value = box->currentData().toInt(&ok);
    return ok ? value : 0;
}

// findData() gives -1 for a value that no item carries, which clears the selection; currentValue()
// then returns 0.
void selectValue(QComboBox* box, int value)
{
    box->setCurrentIndex(box->findData(value));
}

} // namespace

TimerDisplayFormatEditor::TimerDisplayFormatEditor(QWidget* parent)
    : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    m_hour = new NvComboBox(this);
    m_hour->addItem(tr("24 hour system"), int(TpTimerDisplayItem::HourFormat24));
    m_hour->addItem(tr("12 hour system"), int(TpTimerDisplayItem::HourFormat12));
    m_weekDay = new NvComboBox(this);
    m_weekDay->addItem(tr("Full names"), int(TpTimerDisplayItem::WeekDayLongName));
    m_weekDay->addItem(tr("Short names"), int(TpTimerDisplayItem::WeekDayShortName));
    m_month = new NvComboBox(this);
    m_month->addItem(tr("Full names"), int(TpTimerDisplayItem::MonthFullName));
    m_month->addItem(tr("Short names"), int(TpTimerDisplayItem::MonthShortName));
    const QStringList labels = {tr("Hour:"), tr("Week day:"), tr("Month:")};
    // Must stay in the same order as the labels above, since the loop pairs them by row: row 1
    // puts "Week day:" next to m_weekDay.
    NvComboBox* boxes[3] = {m_hour, m_weekDay, m_month};
    for (int row = 0; row < 3; ++row) {
        grid->addWidget(new QLabel(labels.at(row), this), row, 0);
        grid->addWidget(boxes[row], row, 1);
    }
    grid->setColumnStretch(2, 1);
    // Connected after the items are added, because adding the first item to an empty box selects
    // it and would already emit. currentIndexChanged is overloaded in Qt 5, so the int version is
    // named explicitly.
    const auto index = QOverload<int>::of(&QComboBox::currentIndexChanged);
    // The signal delivers a row index, so the lambdas ignore it and emit the enum value from the
    // getter instead.
    connect(m_hour, index, this, [this] { emit hourFormatChanged(hourFormat()); });
    connect(m_weekDay, index, this, [this] { emit weekDayFormatChanged(weekDayFormat()); });
    connect(m_month, index, this, [this] { emit monthFormatChanged(monthFormat()); });
}

TpTimerDisplayItem::HourFormat TimerDisplayFormatEditor::hourFormat() const
{
    return static_cast<TpTimerDisplayItem::HourFormat>(currentValue(m_hour));
}

TpTimerDisplayItem::WeekDayFormat TimerDisplayFormatEditor::weekDayFormat() const
{
    return static_cast<TpTimerDisplayItem::WeekDayFormat>(currentValue(m_weekDay));
}

TpTimerDisplayItem::MonthFormat TimerDisplayFormatEditor::monthFormat() const
{
    return static_cast<TpTimerDisplayItem::MonthFormat>(currentValue(m_month));
}

// Selecting the format already shown leaves the row unchanged and emits nothing; a new one emits
// the change signal just as a user's choice does.
void TimerDisplayFormatEditor::setHourFormat(TpTimerDisplayItem::HourFormat format) { selectValue(m_hour, format); }
void TimerDisplayFormatEditor::setWeekDayFormat(TpTimerDisplayItem::WeekDayFormat format) { selectValue(m_weekDay, format); }
void TimerDisplayFormatEditor::setMonthFormat(TpTimerDisplayItem::MonthFormat format) { selectValue(m_month, format); }
