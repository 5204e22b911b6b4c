#pragma once

#include "controller/connection/driverinfotableview.h"
#include "controller/connection/driverssearchdialog.h"

#include <QTest>

namespace connectiontest {

// Shows the Devices dialog and clicks a found controller's row, as the user picks it.
inline bool pickController(DriversSearchDialog& dialog, int row = 0)
{
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return false;
    DriverInfoTableView* table = dialog.driversTable();
    if (!QTest::qWaitFor([table, row] { return table->rowCount() > row; }))
        return false;
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(row, 1)).center());
    return table->currentRow() == row;
}

} // namespace connectiontest
