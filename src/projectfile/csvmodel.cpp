/*
 * Serves rows of differing length as a rectangular, read-only table whose width is fixed at
 * construction.
 */
#include "projectfile/csvmodel.h"

CSVmodel::CSVmodel(QList<QStringList> rows, QObject* parent)
    : QAbstractTableModel(parent)
    , m_rows(std::move(rows))
{
    // The rows do not change later, so the width is computed once.
    for (const QStringList& row : m_rows)
        m_columns = qMax(m_columns, row.size());
}

// A table: cells have no children, or views would descend without end.
int CSVmodel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows.size(); }

int CSVmodel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_columns; }

QVariant CSVmodel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rows.size())
        return {};
    const QStringList& row = m_rows.at(index.row());
    // A row shorter than the widest one has no cell here; the view gets an empty value.
    if (index.column() < 0 || index.column() >= row.size())
        return {};
    return row.at(index.column());
}
