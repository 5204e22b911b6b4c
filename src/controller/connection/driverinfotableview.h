#pragma once

#include "model/hardware/driverinfo.h"
#include "model/hardware/multidriverinfo.h"

#include <QTableView>

// The table of known controllers or touch panels in the search, login and send dialogs,
// always over one of the proxies of the known-device model. Single whole-row selection;
// the dialogs read the rows through it. The input columns keep their editors open.
class DriverInfoTableView : public QTableView
{
    Q_OBJECT

public:
    explicit DriverInfoTableView(QWidget* parent = nullptr);

    int currentRow() const;
    int rowCount() const;
    DriverInfo driverInfoAt(int row) const;
    // The configuration index the row is assigned to (-1 none, 0 master, k slave k).
    int configNumberAt(int row) const;
    MultiDriverInfo multiDriverInfoAt(int row) const;
    // The rows assigned to a slave configuration, in row order.
    QList<MultiDriverInfo> selectedDrivers() const;
    QList<MultiDriverInfo> drivers() const;
    QString serialNumberAt(int row) const;
    void setUsernameAt(int row, const QString& text);
    void setPasswordAt(int row, const QString& text);
    // Leaves the name, type and info columns visible.
    void showColumnsForSearching();

public slots:
    // The factory login in every row.
    void writeDefaultParameters();
    void reset() override;

signals:
    void cellDoubleClicked(int row, int column);
    void currentIndexChanged(int index);
    void currentRowChanged(int row);

protected slots:
    void rowsInserted(const QModelIndex& parent, int start, int end) override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
};
