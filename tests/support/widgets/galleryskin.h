#pragma once

// The gallery programs draw the views as the default skin shows them: its style sheet,
// its palette and the icons of the installation.

#include "core/apppaths.h"
#include "widgets/iconloader.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <QWidget>

namespace nvtest {

// False when the installation's skin of that name cannot be read.
inline bool applySkin(const QString& name)
{
    const QString skin = AppPaths::installationDir() + QStringLiteral("/skins/") + name + QLatin1Char('/');
    QFile sheet(skin + QStringLiteral("stylesheet.qss"));
    if (!sheet.open(QIODevice::ReadOnly))
        return false;
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    QFile paletteFile(skin + QStringLiteral("palette.bin"));
    if (!paletteFile.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&paletteFile);
    QPalette palette;
    in >> palette;
    if (in.status() != QDataStream::Ok)
        return false;
    QApplication::setPalette(palette);
    IconLoader::getInstance()->loadIcons();
    return true;
}

inline bool applyDefaultSkin() { return applySkin(QStringLiteral("default")); }

// The widget shown on screen, as an image.
inline QImage grabShown(QWidget* widget)
{
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget))
        qWarning("widget not exposed");
    QCoreApplication::processEvents();
    return widget->grab().toImage();
}

// Shows the widget and writes it as a PNG into the test's working folder.
inline void saveShown(QWidget* widget, const QString& fileName)
{
    const QImage image = grabShown(widget);
    QVERIFY(!image.isNull());
    const QString path = QDir::current().absoluteFilePath(fileName);
    QVERIFY2(image.save(path, "PNG"), qPrintable(path));
}

} // namespace nvtest
