/*
 * Adapts a DigitalModule to Qt's table interface, one row per input. setDigitalModule() connects
 * to the module, whose insert and remove signals then keep m_rows in step, and inputAt() turns an
 * index into the input that data() and setData() work on. The delegates and the edit dialog read
 * raw values with Qt::UserRole and write with Qt::EditRole; each accepted write ends in
 * dataChanged.
 */
#include "controller/settings/inputkeysmodel.h"

#include <QBrush>
#include <QColor>

InputKeysModel::InputKeysModel(bool addressEditing, QObject* parent)
    : QAbstractTableModel(parent)
    , m_addressEditing(addressEditing)
{
    qRegisterMetaType<QPair<int, int>>();
}

int InputKeysModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so Qt expects 0 under a valid parent.
    return parent.isValid() ? 0 : m_rows;
}

int InputKeysModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QSharedPointer<DigitalInputConfig> InputKeysModel::inputAt(const QModelIndex& index) const
{
    // Both counts are checked because the module changes before its signal arrives. After a
    // removal from 8 inputs the module holds 7 while m_rows is still 8, so row 7 yields null
    // instead of reading past the end.
    if (!m_module || !index.isValid() || index.row() >= m_rows || index.row() >= m_module->inputsCount())
        return nullptr;
    return m_module->getInputAtIndex(index.row());
}

QVariant InputKeysModel::data(const QModelIndex& index, int role) const
{
    const QSharedPointer<DigitalInputConfig> input = inputAt(index);
    // Without an input every role is empty except the background, which turns light grey.
    if (!input)
        return role == Qt::BackgroundRole ? QVariant(QBrush(Qt::lightGray)) : QVariant();
    const int column = index.column();
    const int address = m_module->getAddressAtIndex(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        // Addresses are stored from 0 and shown from 1: address 0 reads as 1. Qt::UserRole gives
        // the stored number.
        case AddressColumn: return address + 1;
        case TypeColumn:
            switch (input->getConfig()) {
            case DigitalInputConfig::NormalOpen: return tr("Normal open");
            case DigitalInputConfig::NormalClose: return tr("Normal close");
            case DigitalInputConfig::Ignore: return tr("Ignore");
            }
            return QVariant();
        // The column shows a check box; its header names it.
        case RepetitiveColumn: return QVariant();
        case RepeatTimeColumn: return input->getPressRepeatTime();
        case LabelColumn: return input->getDescription();
        default: return QVariant();
        }
    case Qt::EditRole:
        switch (column) {
        case TypeColumn: return int(input->getConfig());
        case RepetitiveColumn: return input->isPressRepeat();
        case LabelColumn: return input->getDescription();
        default: return QVariant();
        }
    case Qt::ToolTipRole: return input->getName();
    case Qt::TextAlignmentRole:
        // Centres the address, type and repetitive columns; the other two keep the view's default.
        return column <= RepetitiveColumn ? QVariant(int(Qt::AlignCenter)) : QVariant();
    case Qt::BackgroundRole:
        if (column != AddressColumn)
            return QVariant();
        switch (input->getConfig()) {
        case DigitalInputConfig::Ignore: return QBrush(Qt::transparent);
        case DigitalInputConfig::NormalOpen: return QBrush(QColor(73, 127, 77));
        case DigitalInputConfig::NormalClose: return QBrush(QColor(75, 147, 232));
        }
        return QBrush(Qt::lightGray);
    case Qt::UserRole:
        switch (column) {
        case AddressColumn: return address;
        case TypeColumn: return int(input->getConfig());
        case RepetitiveColumn: return input->isPressRepeat();
        case RepeatTimeColumn: return input->getPressRepeatTime();
        case LabelColumn: return input->getDescription();
        default: return QVariant();
        }
    case AddressRangeRole: return QVariant::fromValue(QPair<int, int>(1, m_module->getMaxInputsCount()));
    default: return QVariant();
    }
}

QVariant InputKeysModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        switch (section) {
        case AddressColumn: return m_addressEditing ? tr("Address") : tr("Number");
        case TypeColumn: return tr("Type");
        // The column shows a check box; its header names it.
        case RepetitiveColumn: return QVariant();
        case RepeatTimeColumn: return tr("Repeat time");
        case LabelColumn: return tr("Label");
        default: break;
        }
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags InputKeysModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags editable = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    switch (index.column()) {
    case AddressColumn: return m_addressEditing ? editable : Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // Without ItemIsEnabled the delegate greys the cell and the view opens no editor while press
    // repeat is off. setData() does not consult the flags, so the edit dialog can still set the
    // time of such a row.
    case RepeatTimeColumn:
        // Read through the model's own interface, as a proxy would.
        return this->index(index.row(), RepetitiveColumn).data(Qt::UserRole).toBool() ? editable
                                                                                      : Qt::ItemIsSelectable;
    default: return editable;
    }
}

bool InputKeysModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const QSharedPointer<DigitalInputConfig> input = inputAt(index);
    if (!input)
        return false;
    // The role alone selects this write, whatever the column; under Qt::EditRole the address
    // column is refused below.
    if (role == SetAddressRole) {
        m_module->setInputAddress(input, value.toInt());
        emit dataChanged(index, index);
        return true;
    }
    if (role != Qt::EditRole)
        return false;
    switch (index.column()) {
    case TypeColumn: {
        bool ok = false;
        const int wiring = value.toInt(&ok);
        // A value that is no number or lies outside Ignore to NormalClose becomes Ignore: the text
        // "abc" leaves ok false and stores Ignore.
        input->setConfig(ok && wiring >= DigitalInputConfig::Ignore && wiring <= DigitalInputConfig::NormalClose
                             ? DigitalInputConfig::InputConfig(wiring)
                             : DigitalInputConfig::Ignore);
        emit dataChanged(index, this->index(index.row(), RepetitiveColumn));
        return true;
    }
    case RepetitiveColumn:
        input->setPressRepeat(value.toBool());
        // The range reaches to the repeat time cell because that cell's flags depend on this
        // value.
        emit dataChanged(index, this->index(index.row(), RepeatTimeColumn));
        return true;
    case RepeatTimeColumn:
        input->setPressRepeatTime(value.toInt());
        emit dataChanged(index, index);
        return true;
    case LabelColumn:
        input->setDescription(value.toString());
        emit dataChanged(index, index);
        return true;
    default: return false;
    }
}

void InputKeysModel::setDigitalModule(QSharedPointer<DigitalModule> module)
{
    // The old module may live on through other shared pointers; if still connected, its signals
    // would shift m_rows for the new one.
    if (m_module) {
        disconnect(m_module.data(), nullptr, this, nullptr);
        disconnect(this, nullptr, m_module.data(), nullptr);
    }
    beginResetModel();
    m_module = module;
    // The count has to change between beginResetModel() and endResetModel(); a null module gives
    // an empty table.
    m_rows = m_module ? m_module->inputsCount() : 0;
    if (m_module) {
        connect(m_module.data(), &DigitalModule::inputInserted, this, &InputKeysModel::slotInsertRow,
                Qt::UniqueConnection);
        connect(m_module.data(), &DigitalModule::inputRemoved, this, &InputKeysModel::slotRemoveRow,
                Qt::UniqueConnection);
    }
    endResetModel();
    announceAll();
}

void InputKeysModel::announceAll()
{
    // An empty table has no last cell: its row would be -1 and the index invalid.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

void InputKeysModel::slotInsertRow(int index)
{
    // m_rows changes only between the begin and end calls, so views see the old count before and
    // the new one after. Inserting at 3 in 8 rows moves rows 3 to 7 to 4 to 8 and makes the count
    // 9.
    beginInsertRows(QModelIndex(), index, index);
    ++m_rows;
    endInsertRows();
    announceAll();
}

void InputKeysModel::slotRemoveRow(int index)
{
    // The index is the row's place before the removal, so it must lie below the old count.
    beginRemoveRows(QModelIndex(), index, index);
    --m_rows;
    endRemoveRows();
    announceAll();
}

// The module announces its new order itself (sorted()), so the model does not pass its
// own signal on to it: listeners of the module hear of a sort once.
void InputKeysModel::sort(int column, Qt::SortOrder order)
{
    if (column != AddressColumn || !m_module)
        return;
    // The reset makes views drop their selection and current cell, since a row may now show
    // another input.
    beginResetModel();
    m_module->sortByAddress(order);
    m_rows = m_module->inputsCount();
    endResetModel();
    // Sent once the reset has ended, so listeners read the new order.
    emit sorted();
}
