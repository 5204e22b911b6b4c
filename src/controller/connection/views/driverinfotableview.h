#pragma once

#include "model/hardware/driverinfo.h"

#include <QTableView>

// The table of known controllers or touch panels in the search, login and send dialogs,
// always over one of the proxies of the known-device model. Single whole-row selection;
// the dialogs read the rows through it.
class DriverInfoTableView : public QTableView
{
    Q_OBJECT

public:
    explicit DriverInfoTableView(QWidget* parent = nullptr);

    int currentRow() const;
    int rowCount() const;
    DriverInfo driverInfoAt(int row) const;
    QString serialNumberAt(int row) const;
    void setUsernameAt(int row, const QString& text);
    void setPasswordAt(int row, const QString& text);
    // Leaves the name, type and info columns visible.
    void showColumnsForSearching();

public slots:
    // The factory login in every row.
    void writeDefaultParameters();

signals:
    void cellDoubleClicked(int row, int column);
    void currentIndexChanged(int index);
    void currentRowChanged(int row);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
};
