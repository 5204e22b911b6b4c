/*
 * Presents one unit of a schedule as checkable rows, with the mode choosing which. rowCount(),
 * data() and setData() reach the flags through flagsOfMode(), and the year is handled apart with
 * its own flag. Units keep separate vectors, so ticks made in one mode are still there after
 * switching away and back.
 */
#include "model/touchpanel/tptimereditmodel.h"

#include "core/preferences.h"

#include <QLocale>

TpTimerEditModel::TpTimerEditModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

const QVector<bool>* TpTimerEditModel::flagsOfMode() const
{
    switch (m_mode) {
    case TpTimerEditItem::Hours: return &m_hours;
    case TpTimerEditItem::Minutes: return &m_minutes;
    case TpTimerEditItem::DaysOfWeek: return &m_daysOfWeek;
    case TpTimerEditItem::DaysOfMonth: return &m_daysOfMonth;
    case TpTimerEditItem::Months: return &m_months;
    case TpTimerEditItem::Year: return nullptr;
    }
    // Reached for a value outside the enum. rowCount() then reports 0, so data() and setData()
    // return before they dereference the null pointer.
    return nullptr;
}

QVector<bool>* TpTimerEditModel::flagsOfMode()
{
    // Casting const away is valid here because this overload runs on a non-const object.
    return const_cast<QVector<bool>*>(static_cast<const TpTimerEditModel*>(this)->flagsOfMode());
}

int TpTimerEditModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    if (m_mode == TpTimerEditItem::Year)
        return 1;
    const QVector<bool>* flags = flagsOfMode();
    return flags ? flags->size() : 0;
}

QVariant TpTimerEditModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const int row = index.row();
    if (role == CheckedRole) {
        if (m_mode == TpTimerEditItem::Year)
            return m_useYear;
        return flagsOfMode()->at(row);
    }
    if (role != Qt::DisplayRole)
        return {};
    // Built on each read, so names follow the language preference the next time a view asks.
    const QLocale locale(Preferences::getInstance()->getLanguage());
    switch (m_mode) {
    // QLocale counts days from 1 for Monday and months from 1 for January, hence row + 1: row 0 is
    // Monday or January. Days of the month shift likewise, so row 30 shows 31, while hours and
    // minutes show the row itself.
    case TpTimerEditItem::DaysOfWeek: return locale.dayName(row + 1, QLocale::LongFormat);
    case TpTimerEditItem::Months: return locale.monthName(row + 1, QLocale::LongFormat);
    case TpTimerEditItem::DaysOfMonth: return row + 1;
    case TpTimerEditItem::Year: return m_year;
    default: return row;
    }
}

bool TpTimerEditModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Requires CheckedRole explicitly; the default Qt::EditRole is refused.
    if (role != CheckedRole || !index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return false;
    const bool checked = value.toBool();
    if (m_mode == TpTimerEditItem::Year) {
        if (m_useYear == checked)
            return false;
        m_useYear = checked;
    } else {
        QVector<bool>& flags = *flagsOfMode();
        // An unchanged flag returns false and emits nothing.
        if (flags.at(index.row()) == checked)
            return false;
        flags[index.row()] = checked;
    }
    emit dataChanged(index, index, { role });
    return true;
}

Qt::ItemFlags TpTimerEditModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

QHash<int, QByteArray> TpTimerEditModel::roleNames() const
{
    return { { Qt::DisplayRole, "text" }, { CheckedRole, "checked" } };
}

void TpTimerEditModel::setMode(TpTimerEditItem::EditType mode)
{
    if (m_mode == mode)
        return;
    // The number of rows changes with the mode, for example from 60 minutes to 24 hours, so views
    // need a reset. The mode is switched between begin and end, and slots of modeChanged run
    // before the reset has ended.
    beginResetModel();
    m_mode = mode;
    emit modeChanged(m_mode);
    endResetModel();
}
