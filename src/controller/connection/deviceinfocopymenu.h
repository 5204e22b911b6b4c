#pragma once

#include <QString>

class QPoint;
class QWidget;

// The copy menu of a device table's info cell: the description, the serial number or
// the IP address goes to the clipboard.
namespace DeviceInfoCopyMenu {
void exec(QWidget* parent, const QPoint& globalPos, const QString& description, const QString& serial,
          const QString& ip);
}
