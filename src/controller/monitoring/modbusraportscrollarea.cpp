/*
 * Reports Qt's largest widget size as the preferred width and height.
 */
#include "controller/monitoring/modbusraportscrollarea.h"

ModbusRaportScrollArea::ModbusRaportScrollArea(QWidget* parent) : QScrollArea(parent) {}

QSize ModbusRaportScrollArea::sizeHint() const
{
    return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}
