/*
 * Stores the items and presents them as a two-column table: column 0 is the tick, column 1 a
 * read-only text. Ticks change one at a time through setData() or all together through setAll(),
 * and both report through dataChanged(). The selected lists are worked out from the ticks on
 * request, so there is no second record to keep in step.
 */
#include "controller/monitoring/panelconfigselectionmodel.h"

PanelConfigSelectionModel::PanelConfigSelectionModel(QObject* parent) : QAbstractTableModel(parent) {}

int PanelConfigSelectionModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

int PanelConfigSelectionModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant PanelConfigSelectionModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const Item& item = m_items.at(index.row());
    // Both roles give the same bool: the check box delegate reads the display role, and committing
    // an editor writes under the edit role, which setData() compares with this value.
    if (index.column() == 0 && (role == Qt::DisplayRole || role == Qt::EditRole))
        return item.selected;
    if (index.column() == 1 && role == Qt::DisplayRole)
        return QStringLiteral("%1 - %2").arg(item.configType, item.serialNumber);
    return {};
}

bool PanelConfigSelectionModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // An unchanged value ends here without a signal, which stops the echo when a view update sets
    // a check box and the box commits the same value back.
    if (!index.isValid() || index.row() >= m_items.size() || data(index, role) == value)
        return false;
    if (index.column() == 0)
        m_items[index.row()].selected = value.toBool();
    emit dataChanged(index, index, {role});
    return true;
}

QVariant PanelConfigSelectionModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section == 1)
        return tr("Controller");
    return {};
}

Qt::ItemFlags PanelConfigSelectionModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return index.column() == 0 ? Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::ItemIsEnabled;
}

void PanelConfigSelectionModel::addConfig(const QString& serialNumber, const QString& configType)
{
    // Taken before the append, as beginInsertRows() needs the new row's position: with three items
    // stored, the new one is row 3.
    const int row = m_items.size();
    beginInsertRows(QModelIndex(), row, row);
    m_items.append({true, serialNumber, configType});
    endInsertRows();
}

int PanelConfigSelectionModel::selectedItemCount() const
{
    return selectedItems().size();
}

QList<PanelConfigSelectionModel::Item> PanelConfigSelectionModel::selectedItems() const
{
    QList<Item> selected;
    for (const Item& item : m_items) {
        if (item.selected)
            selected.append(item);
    }
    return selected;
}

QStringList PanelConfigSelectionModel::selectedSerialNumbers() const
{
    QStringList serials;
    for (const Item& item : selectedItems())
        serials.append(item.serialNumber);
    return serials;
}

void PanelConfigSelectionModel::selectAll()
{
    setAll(true);
}

void PanelConfigSelectionModel::deselectAll()
{
    setAll(false);
}

void PanelConfigSelectionModel::setAll(bool selected)
{
    for (Item& item : m_items)
        item.selected = selected;
    // An empty model has no last row to report; with three items one signal covers rows 0 to 2.
    if (!m_items.isEmpty())
        emit dataChanged(index(0, 0), index(m_items.size() - 1, 0), {Qt::DisplayRole});
}
