#pragma once

// The gallery programs draw the views as a skin shows them: its style sheet, its palette
// and its icons, and check how each view reads on it.

#include "core/apppaths.h"
#include "core/preferences.h"
#include "support/widgets/lookcheck.h"
#include "widgets/iconloader.h"
#include "widgets/skin.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <QWidget>

namespace nvtest {

// False when the installation's skin of that name cannot be read. The skin is applied as
// the program applies it at start-up, its icons too.
inline bool applySkin(const QString& name)
{
    const QString skin = AppPaths::installationDir() + QStringLiteral("/skins/") + name;
    if (!QFile::exists(skin + QStringLiteral("/stylesheet.qss")) || !QFile::exists(skin + QStringLiteral("/palette.bin")))
        return false;
    Preferences::getInstance()->setSkinName(name);
    if (!Skin::apply(skin))
        return false;
    IconLoader::getInstance()->unloadIcons();
    IconLoader::getInstance()->loadIcons();
    return true;
}

inline bool applyDefaultSkin() { return applySkin(QStringLiteral("default")); }

// The skin a gallery draws with: "default", or the one its run names in NV_GALLERY_SKIN
// (CTest runs each gallery once more on the light skin, in a working folder of its own).
inline QString gallerySkin()
{
    const QString named = qEnvironmentVariable("NV_GALLERY_SKIN");
    return named.isEmpty() ? QStringLiteral("default") : named;
}

inline bool applyGallerySkin() { return applySkin(gallerySkin()); }

// Checks how the shown window reads (support/widgets/lookcheck.h); a fault fails the test,
// naming the view and the widget.
inline bool verifyLook(QWidget* window, const QString& view)
{
    const QStringList faults = lookFaults(window, gallerySkin() + QStringLiteral(", ") + view);
    return QTest::qVerify(faults.isEmpty(), "lookFaults(window, view).isEmpty()",
                          qPrintable(faults.join(QLatin1Char('\n'))), __FILE__, __LINE__);
}

// The widget shown on screen, as an image, after checking how it reads.
inline QImage grabShown(QWidget* widget, const QString& view = QString())
{
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget))
        qWarning("widget not exposed");
    QCoreApplication::processEvents();
    verifyLook(widget, view.isEmpty() ? QLatin1String(widget->metaObject()->className()) : view);
    return widget->grab().toImage();
}

// Shows the widget and writes it as a PNG into the test's working folder.
inline void saveShown(QWidget* widget, const QString& fileName)
{
    const QImage image = grabShown(widget, fileName);
    QVERIFY(!image.isNull());
    const QString path = QDir::current().absoluteFilePath(fileName);
    QVERIFY2(image.save(path, "PNG"), qPrintable(path));
}

} // namespace nvtest
