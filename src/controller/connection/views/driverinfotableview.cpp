/*
 * Lets dialogs work on a device table by row number instead of by model index. Getters return an
 * empty value and setters do nothing while no model is set, and moves of the current cell and
 * double clicks leave as plain row and column numbers.
 */
#include "controller/connection/views/driverinfotableview.h"

#include "controller/connection/driverinfomodel.h"
#include "controller/connection/driverinfotableitem.h"
#include "controller/link/linksecrets.h"

#include <QHeaderView>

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
    // A view has no selection model until it is given a model, so both that state and an invalid
    // current index answer -1.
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
    // Column 0 carries the item pointer under DeviceRole; a variant without one converts to null
    // and gives an empty DriverInfo.
    auto* item = model()->index(row, 0).data(DriverInfoModel::DeviceRole).value<DriverInfoTableItem*>();
    return item ? item->getInfo() : DriverInfo();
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
    // Takes the info column out of the stretching the constructor set for the whole header.
    horizontalHeader()->setSectionResizeMode(DriverInfoModel::InfoColumn, QHeaderView::Fixed);
}

void DriverInfoTableView::writeDefaultParameters()
{
    for (int row = 0; row < rowCount(); ++row) {
        setUsernameAt(row, QStringLiteral("ADMIN"));
        // The password is derived from the row's own serial number, so it is computed per row.
        setPasswordAt(row, LinkSecrets::defaultPassword(serialNumberAt(row)));
    }
}

void DriverInfoTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    emit currentIndexChanged(current.row());
    // An invalid index has row -1, so clearing the current cell reports -1; moving from column 1
    // to 3 of one row emits just the first signal.
    if (current.row() != previous.row())
        emit currentRowChanged(current.row());
}
