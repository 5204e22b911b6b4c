/*
 * Sets column 0 to 60 % of the header width whenever the table is shown, while the last column
 * stretches over the rest.
 */
#include "controller/monitoring/modbusraporttablewidget.h"

#include <QHeaderView>
#include <QShowEvent>

ModbusRaportTableWidget::ModbusRaportTableWidget(QWidget* parent) : QTableWidget(parent)
{
    setMinimumHeight(120);
    horizontalHeader()->setStretchLastSection(true);
}

int ModbusRaportTableWidget::sizeHintForColumn(int column) const
{
    if (column != 0)
        return -1;
    // A header 500 pixels wide gives 300.
    return int(horizontalHeader()->width() * 0.6);
}

void ModbusRaportTableWidget::showEvent(QShowEvent* event)
{
    QTableWidget::showEvent(event);
    setColumnWidth(0, sizeHintForColumn(0));
    event->accept();
}
