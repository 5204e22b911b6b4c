#pragma once

#include <QTableWidget>

// A report table whose name column takes 60 % of the width; the index column stretches.
class ModbusRaportTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    explicit ModbusRaportTableWidget(QWidget* parent = nullptr);

protected:
    int sizeHintForColumn(int column) const override;
    void showEvent(QShowEvent* event) override;
};
