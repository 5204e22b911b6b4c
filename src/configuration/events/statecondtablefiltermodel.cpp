/*
 * Filters the rows by two criteria that must both hold, a text and a condition. Each setter stores
 * its value, announces it and then has the rows tested again; an unchanged value does none of
 * this.
 */
#include "configuration/events/statecondtablefiltermodel.h"

#include "configuration/events/statecondtablemodel.h"

StateCondTableFilterModel::StateCondTableFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

void StateCondTableFilterModel::setText(QString newText)
{
    if (newText == m_text)
        return;
    m_text = newText;
    emit textChanged(m_text);
    invalidateFilter();
}

void StateCondTableFilterModel::setStateCond(int newStateCond)
{
    if (newStateCond == m_stateCond)
        return;
    m_stateCond = newStateCond;
    emit stateCondChanged(m_stateCond);
    invalidateFilter();
}

bool StateCondTableFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // Both tests read the status column, the only one for which the model returns a display text.
    const QModelIndex index = sourceModel()->index(sourceRow, StateCondTableModel::StatusColumn, sourceParent);
    if (m_stateCond != -1 && index.data(StateCondTableModel::ConditionRole).toInt() != m_stateCond)
        return false;
    return m_text.isEmpty() || index.data(Qt::DisplayRole).toString().contains(m_text, Qt::CaseSensitive);
}
