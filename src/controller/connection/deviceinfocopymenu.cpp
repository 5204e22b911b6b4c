#include "controller/connection/deviceinfocopymenu.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QMenu>

void DeviceInfoCopyMenu::exec(QWidget* parent, const QPoint& globalPos, const QString& description,
                              const QString& serial, const QString& ip)
{
    QMenu menu(parent);
    QAction* copy = menu.addAction(QCoreApplication::translate("DeviceInfoCopyMenu", "Copy"));
    QAction* copySerial = menu.addAction(QCoreApplication::translate("DeviceInfoCopyMenu", "Copy serial number"));
    QAction* copyIp = menu.addAction(QCoreApplication::translate("DeviceInfoCopyMenu", "Copy IP address"));
    QAction* chosen = menu.exec(globalPos);
    if (chosen == copy)
        QApplication::clipboard()->setText(description);
    else if (chosen == copySerial)
        QApplication::clipboard()->setText(serial);
    else if (chosen == copyIp)
        QApplication::clipboard()->setText(ip);
}
