#pragma once

// What the window tests of the connection front-end share: the network search kept on
// the loopback interface, and the controller menu clicked as a user does.

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QStringList>
#include <QtTest>

namespace nvtest {

// The search asks only 127.0.0.1, at the port an emulator's discovery answers on.
inline void searchOnLoopback(quint16 discoveryPort)
{
    QSettings settings;
    settings.setValue(QStringLiteral("Discovery/targets"), QStringList{QStringLiteral("127.0.0.1")});
    settings.setValue(QStringLiteral("Discovery/port"), discoveryPort);
    settings.setValue(QStringLiteral("Discovery/localPort"), 0);
}

// Opens the menu and clicks the entry.
inline void clickMenuEntry(QMenu* menu, QAction* action)
{
    menu->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    const QRect rect = menu->actionGeometry(action);
    QVERIFY(rect.isValid());
    QTest::mouseClick(menu, Qt::LeftButton, {}, rect.center());
    QTRY_VERIFY(!menu->isVisible());
}

} // namespace nvtest
