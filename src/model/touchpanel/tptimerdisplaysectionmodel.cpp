/*
 * Presents the lines of one section as a read-only list model. A schedule passed to
 * updateFromTimerData goes to each line in turn, and only rows whose text changed are announced.
 * The enabled and editable flags belong to the whole section and have signals of their own.
 */
#include "model/touchpanel/tptimerdisplaysectionmodel.h"

TpTimerDisplaySectionModel::TpTimerDisplaySectionModel(const QList<TpTimerDisplayModelItem>& items, QObject* parent)
    : QAbstractListModel(parent)
    , m_items(items)
{
}

int TpTimerDisplaySectionModel::rowCount(const QModelIndex&) const
{
    return m_items.size();
}

QVariant TpTimerDisplaySectionModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return {};
    const TpTimerDisplayModelItem& item = m_items.at(index.row());
    switch (role) {
    case LabelRole: return item.label();
    // Sent as a plain int, so a view can compare it with the enum's numbers.
    case SubsectionRole: return static_cast<int>(item.subsection());
    case TimeRole: return item.timeText();
    default: return {};
    }
}

bool TpTimerDisplaySectionModel::setData(const QModelIndex&, const QVariant&, int)
{
    // The lines follow the schedule only.
    return false;
}

QHash<int, QByteArray> TpTimerDisplaySectionModel::roleNames() const
{
    return { { LabelRole, "text" }, { SubsectionRole, "subsectionType" }, { TimeRole, "timeData" } };
}

void TpTimerDisplaySectionModel::setEnabled(bool enabled)
{
    // Stopping on an equal value keeps two-way bindings from looping. The outer model's
    // dataChanged comes from its setData, not from here.
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged(m_enabled);
}

void TpTimerDisplaySectionModel::setEditable(bool editable)
{
    if (m_editable == editable)
        return;
    m_editable = editable;
    emit editableChanged(m_editable);
}

void TpTimerDisplaySectionModel::updateFromTimerData(TpTimerData schedule)
{
    for (int row = 0; row < m_items.size(); ++row) {
        // Updates the stored line first, so a view that reacts to the signal reads the new text.
        if (m_items[row].updateFromTimerData(schedule))
            emit dataChanged(index(row), index(row), { TimeRole });
    }
}
