/*
 * Maps cells to inputs by row * columns + column and answers the roles the delegate paints. The
 * selection is a list of input numbers, not of cells, so it survives a new column count and keeps
 * the order of choosing. After a change to the module's input count or configurations,
 * notifyChange() has to be called; it trims the selection and lays the grid out again through
 * setColumnsCount(). The editor's side follows selectionChanged(), the view follows dataChanged().
 */
#include "controller/settings/dmxinputmodel.h"

#include "model/project.h"
#include "widgets/nvstyle.h"

#include <QBrush>

#include <algorithm>

DMXinputModel::DMXinputModel(QObject* parent)
    : QAbstractTableModel(parent)
{
    const NvStyle* style = NvStyle::getInstance();
    // Ignore, OnOff, Value, Control, Multirange; unselected, then selected.
    const QColor normal[5]{style->mainColor(3), style->auxColor(0), style->auxColor(10), style->auxColor(4),
                           style->auxColor(8)};
    const QColor selected[5]{style->mainColor(1), style->mainColor(6), style->auxColor(11), style->mainColor(8),
                             style->auxColor(9)};
    // The second index is the mode's own value, which data() looks up directly, so the order of
    // the two lists above has to follow it.
    for (int i = 0; i < 5; ++i) {
        m_colours[0][i] = normal[i];
        m_colours[1][i] = selected[i];
    }
    m_emptyColour = style->mainColor(3);
    m_ignoreText = style->mainColor(4);
    m_text = style->mainColor(0);
}

int DMXinputModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int DMXinputModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

// Needs a module, which data() has checked. The caller gets no share in the ownership, so the
// pointer is for use at once and not for keeping.
const AnalogInputConfig* DMXinputModel::configOf(int n) const
{
    const QSharedPointer<AnalogInputConfig> stored = m_module->storedInputConfig(n);
    return stored ? stored.data() : &m_module->defaultInputConfig();
}

QVariant DMXinputModel::data(const QModelIndex& index, int role) const
{
    if (!m_module || !index.isValid() || m_columns <= 0)
        return QVariant();
    const int n = index.row() * m_columns + index.column();
    // The last row is filled up with empty cells: 24 inputs in 7 columns take 4 rows, and the last
    // 4 of the 28 cells end here.
    if (n >= inputCount()) {
        switch (role) {
        case Qt::BackgroundRole: return QBrush(m_emptyColour);
        case Qt::ForegroundRole: return m_ignoreText;
        case InputRole: return -1;
        default: return QVariant();
        }
    }
    const AnalogInputConfig* config = configOf(n);
    const int mode = config->getMode();
    switch (role) {
    case NumberRole: return QString::number(n + 1);
    case ModeRole:
        switch (mode) {
        case AnalogInputConfig::Ignore: return tr("ignore");
        // The word in capitals is the start state.
        case AnalogInputConfig::OnOff: return config->getStartValue() ? tr("ON/off") : tr("on/OFF");
        case AnalogInputConfig::Value: return tr("value");
        case AnalogInputConfig::Control: return tr("control");
        case AnalogInputConfig::Multirange: return tr("multi");
        default: return QVariant();
        }
    case MergeRole:
        if (mode == AnalogInputConfig::Value) {
            switch (config->getMergeMode()) {
            case AnalogInputConfig::NoMerge: return tr("no merge");
            case AnalogInputConfig::BigWins: return tr("HTP");
            case AnalogInputConfig::LastWins: return tr("LTP");
            case AnalogInputConfig::Multiply: return tr("multiply");
            case AnalogInputConfig::AverageMerge: return tr("average");
            }
            return QVariant();
        }
        // For an OnOff input this role carries the two hysteresis levels instead, the high one
        // first.
        if (mode == AnalogInputConfig::OnOff)
            return QStringLiteral("[%1,%2]").arg(config->hystLvlHi()).arg(config->hystLvlLo());
        return QVariant();
    case OutputRole:
        if (mode != AnalogInputConfig::Value)
            return QVariant();
        if (config->getDirectValue())
            return tr("OUT %1").arg(config->getOutAddress() + 1);
        if (m_project && m_project->isNV296())
            return tr("L%1: out %2").arg(config->outDmxLine() + 1).arg(config->getOutAddress() + 1);
        return tr("out %1").arg(config->getOutAddress() + 1);
    case InputRole: return n;
    case Qt::BackgroundRole:
        // Keeps the lookup below inside the five mode colours.
        if (mode < 0 || mode > 4)
            return QVariant();
        return QBrush(m_colours[m_selection.contains(n) ? 1 : 0][mode]);
    case Qt::ForegroundRole: return mode == AnalogInputConfig::Ignore ? m_ignoreText : m_text;
    default: return QVariant();
    }
}

void DMXinputModel::setModule(QSharedPointer<DMXModbusModule> module)
{
    m_module = module;
    // The numbers referred to the previous module's inputs, so they go before the new layout is
    // made.
    m_selection.clear();
    notifyChange();
}

int DMXinputModel::calcRows(int columns) const
{
    if (columns <= 0 || !m_module)
        return 0;
    // Rounds up, so a started row counts in full: 25 inputs in 6 columns give (25 + 5) / 6 = 5
    // rows.
    return (inputCount() + columns - 1) / columns;
}

// Each size member changes between its begin and end call, as Qt's model contract demands. For 24
// inputs, going from 6 to 8 columns inserts columns 6 and 7 and then removes the fourth row.
void DMXinputModel::setColumnsCount(int columns)
{
    columns = qMax(0, columns);
    const int rows = calcRows(columns);
    if (columns > m_columns) {
        beginInsertColumns(QModelIndex(), m_columns, columns - 1);
        m_columns = columns;
        endInsertColumns();
    } else if (columns < m_columns) {
        beginRemoveColumns(QModelIndex(), columns, m_columns - 1);
        m_columns = columns;
        endRemoveColumns();
    }
    if (rows > m_rows) {
        beginInsertRows(QModelIndex(), m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    } else if (rows < m_rows) {
        beginRemoveRows(QModelIndex(), rows, m_rows - 1);
        m_rows = rows;
        endRemoveRows();
    }
    // Cells that were neither inserted nor removed can now show another input: with 8 columns
    // instead of 6, the first cell of the second row goes from input 6 to input 8. So the whole
    // grid is announced.
    announceAll();
}

void DMXinputModel::announceAll()
{
    if (m_rows > 0 && m_columns > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, m_columns - 1));
}

void DMXinputModel::notifyChange()
{
    const int count = inputCount();
    const int before = m_selection.size();
    m_selection.erase(std::remove_if(m_selection.begin(), m_selection.end(), [count](int n) { return n >= count; }),
                      m_selection.end());
    // Even with the same columns this works out the rows again. Without a module the grid shrinks
    // to nothing, and the next one needs a fresh setColumnsCount().
    if (m_module)
        setColumnsCount(m_columns);
    else
        setColumnsCount(0);
    // Sent after the new layout is in place, and only if inputs fell out of the selection.
    if (m_selection.size() != before)
        emit selectionChanged();
}

// The reverse of the numbering in data(): with 6 columns, input 15 is row 2, column 3.
QModelIndex DMXinputModel::cellOf(int n) const
{
    return m_columns > 0 ? index(n / m_columns, n % m_columns) : QModelIndex();
}

void DMXinputModel::selectIndex(int n)
{
    if (!m_module || n < 0 || n >= inputCount() || m_selection.contains(n))
        return;
    m_selection.append(n);
    emit selectionChanged();
    const QModelIndex cell = cellOf(n);
    if (cell.isValid())
        emit dataChanged(cell, cell);
}

void DMXinputModel::deselectIndex(int n)
{
    if (!m_selection.removeOne(n))
        return;
    emit selectionChanged();
    const QModelIndex cell = cellOf(n);
    if (cell.isValid())
        emit dataChanged(cell, cell);
}

// Emits selectionChanged() even if nothing was selected. notifyChange() then repaints the grid and
// finds no further change to report.
void DMXinputModel::clearSelection()
{
    m_selection.clear();
    emit selectionChanged();
    notifyChange();
}

void DMXinputModel::selectAll()
{
    if (!m_module || inputCount() == 0)
        return;
    bool added = false;
    for (int n = 0; n < inputCount(); ++n) {
        if (!m_selection.contains(n)) {
            m_selection.append(n);
            added = true;
        }
    }
    if (!added)
        return;
    // One signal for the whole batch, so the editor is filled once and not per input.
    emit selectionChanged();
    announceAll();
}

// Adds to the selection and skips numbers that are out of range or already in it.
void DMXinputModel::selectIndexes(QList<int> inputs)
{
    const int count = inputCount();
    for (int n : qAsConst(inputs)) {
        if (n >= 0 && n < count && !m_selection.contains(n))
            m_selection.append(n);
    }
    emit selectionChanged();
    announceAll();
}

void DMXinputModel::selectRectangle(int beginRow, int endRow, int beginColumn, int endColumn)
{
    if (endRow < beginRow || endColumn < beginColumn)
        return;
    for (int row = beginRow; row <= endRow; ++row) {
        for (int column = beginColumn; column <= endColumn; ++column) {
            const int n = row * m_columns + column;
            // Without the column test a cell right of the grid would count as one of the next row:
            // with 6 columns, row 0, column 6 would select input 6.
            if (column < m_columns && n < inputCount() && !m_selection.contains(n))
                m_selection.append(n);
        }
    }
    emit selectionChanged();
    // The bounds are cut to the grid, since dataChanged() needs valid corners.
    if (m_columns > 0 && m_rows > 0)
        emit dataChanged(index(qMin(beginRow, m_rows - 1), qMin(beginColumn, m_columns - 1)),
                         index(qMin(endRow, m_rows - 1), qMin(endColumn, m_columns - 1)));
}

// Announces nothing itself; the page calls setModule() afterwards, which refreshes the cells.
void DMXinputModel::setProject(Project* project)
{
    m_project = project;
}
