#include "controller/connection/driverinfotableview.h"

#include "connection/driverinfomodel.h"
#include "connection/driverinfotableitem.h"
#include "controller/connection/deviceinfocopymenu.h"
#include "link/linksecrets.h"

#include <QContextMenuEvent>
#include <QHeaderView>

namespace {

const int EditorColumns[] = {DriverInfoModel::ConfigColumn, DriverInfoModel::UsernameColumn,
                             DriverInfoModel::PasswordColumn, DriverInfoModel::RememberColumn};

} // namespace

DriverInfoTableView::DriverInfoTableView(QWidget* parent) : QTableView(parent)
{
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setTabKeyNavigation(false);
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit cellDoubleClicked(index.row(), index.column()); });
}

int DriverInfoTableView::currentRow() const
{
    if (!selectionModel())
        return -1;
    const QModelIndex current = selectionModel()->currentIndex();
    return current.isValid() ? current.row() : -1;
}

int DriverInfoTableView::rowCount() const { return model() ? model()->rowCount() : 0; }

DriverInfo DriverInfoTableView::driverInfoAt(int row) const
{
    if (!model())
        return DriverInfo();
    auto* item = model()->index(row, 0).data(DriverInfoModel::DeviceRole).value<DriverInfoTableItem*>();
    return item ? item->getInfo() : DriverInfo();
}

int DriverInfoTableView::configNumberAt(int row) const
{
    return model() ? model()->index(row, DriverInfoModel::ConfigColumn).data().toInt() : -1;
}

MultiDriverInfo DriverInfoTableView::multiDriverInfoAt(int row) const
{
    if (!model())
        return MultiDriverInfo();
    const QVariant value = model()->index(row, 0).data(DriverInfoModel::MultiDriverInfoRole);
    return value.canConvert<MultiDriverInfo>() ? value.value<MultiDriverInfo>() : MultiDriverInfo();
}

QList<MultiDriverInfo> DriverInfoTableView::selectedDrivers() const
{
    QList<MultiDriverInfo> result;
    for (int row = 0; row < rowCount(); ++row)
        if (configNumberAt(row) > 0)
            result << multiDriverInfoAt(row);
    return result;
}

QList<MultiDriverInfo> DriverInfoTableView::drivers() const
{
    QList<MultiDriverInfo> result;
    for (int row = 0; row < rowCount(); ++row)
        result << multiDriverInfoAt(row);
    return result;
}

QString DriverInfoTableView::serialNumberAt(int row) const
{
    return model() ? model()->index(row, DriverInfoModel::SerialNumberColumn).data().toString() : QString();
}

void DriverInfoTableView::setUsernameAt(int row, const QString& text)
{
    if (model())
        model()->setData(model()->index(row, DriverInfoModel::UsernameColumn), text, Qt::DisplayRole);
}

void DriverInfoTableView::setPasswordAt(int row, const QString& text)
{
    if (model())
        model()->setData(model()->index(row, DriverInfoModel::PasswordColumn), text, Qt::DisplayRole);
}

void DriverInfoTableView::showColumnsForSearching()
{
    for (int column : {2, 4, 5, 6, 7, 8, 9, 10, 11})
        setColumnHidden(column, true);
    horizontalHeader()->setSectionResizeMode(DriverInfoModel::InfoColumn, QHeaderView::Fixed);
    // Room for the title in the skin's bold header font.
    horizontalHeader()->resizeSection(DriverInfoModel::InfoColumn,
                                      qMax(60, horizontalHeader()->sectionSizeHint(DriverInfoModel::InfoColumn)));
}

void DriverInfoTableView::writeDefaultParameters()
{
    for (int row = 0; row < rowCount(); ++row) {
        setUsernameAt(row, QStringLiteral("ADMIN"));
        setPasswordAt(row, LinkSecrets::defaultPassword(serialNumberAt(row)));
    }
}

void DriverInfoTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    emit currentIndexChanged(current.row());
    if (current.row() != previous.row())
        emit currentRowChanged(current.row());
}

void DriverInfoTableView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QTableView::rowsInserted(parent, start, end);
    for (int row = start; row <= end; ++row)
        for (int column : EditorColumns)
            openPersistentEditor(model()->index(row, column, parent));
}

void DriverInfoTableView::reset()
{
    QTableView::reset();
    if (!model())
        return;
    for (int row = 0; row < model()->rowCount(); ++row)
        for (int column : EditorColumns)
            openPersistentEditor(model()->index(row, column));
}

void DriverInfoTableView::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid() || index.column() != DriverInfoModel::InfoColumn)
        return;
    DeviceInfoCopyMenu::exec(this, event->globalPos(), index.data(Qt::ToolTipRole).toString(),
                             index.sibling(index.row(), DriverInfoModel::SerialNumberColumn).data().toString(),
                             index.sibling(index.row(), DriverInfoModel::IpColumn).data().toString());
}
