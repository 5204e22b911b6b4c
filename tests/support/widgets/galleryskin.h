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
#include <QLayout>
#include <QPalette>
#include <QTest>
#include <QWidget>

namespace nvtest {

// False when the installation's skin of that name cannot be read. The skin is applied as
// the program applies it at start-up, after the program's font, its icons too.
inline bool applySkin(const QString& name)
{
    QApplication::setFont(Skin::programFont());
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

// The screen every view must also do with: a common laptop's.
inline QSize smallScreen() { return QSize(1280, 800); }

// The faults of the run, one a line, in "look-faults.txt" of the test's working folder
// (emptied by the run's first fault), so a person can read them all at once.
inline void logFaults(const QStringList& faults)
{
    static bool started = false;
    QFile file(QDir::current().absoluteFilePath(QStringLiteral("look-faults.txt")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | (started ? QIODevice::Append : QIODevice::Truncate)))
        return;
    started = true;
    for (const QString& fault : faults)
        file.write(fault.toUtf8() + '\n');
}

// A fault fails the test, each named in its message and in the run's list.
inline bool reportFaults(const QStringList& faults)
{
    if (!faults.isEmpty())
        logFaults(faults);
    return QTest::qVerify(faults.isEmpty(), "lookFaults(window, view).isEmpty()",
                          qPrintable(faults.join(QLatin1Char('\n'))), __FILE__, __LINE__);
}

// Checks how the shown window reads (support/widgets/lookcheck.h); a fault fails the test,
// naming the view and the widget. A window larger than the small screen is checked once
// more at the size that screen leaves it, and given its size back.
inline bool verifyLook(QWidget* window, const QString& view)
{
    // Layouts still to follow a text just set are settled first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    QStringList faults = lookFaults(window, gallerySkin() + QStringLiteral(", ") + view);
    const QSize size = window->size();
    const QSize screen = size.boundedTo(smallScreen());
    if (window->isWindow() && size != screen) {
        const QString named = gallerySkin() + QStringLiteral(", 1280 x 800, ") + view;
        window->resize(screen);
        QTest::qWait(30);
        if (window->size() != screen)
            faults << QStringLiteral("%1: %2: narrow: the window needs %3 x %4 px")
                          .arg(named, QLatin1String(window->metaObject()->className()))
                          .arg(window->width())
                          .arg(window->height());
        else
            faults += lookFaults(window, named);
        window->resize(size);
        QTest::qWait(30);
    }
    return reportFaults(faults);
}

// Checks the window as it stands, maximised on the small screen, after a selection, a dock
// or a panel has filled it: no larger than the screen, and read well there. It is not
// resized: a window that grew past the screen has grown as the user's would.
inline bool verifyOnSmallScreen(QWidget* window, const QString& view)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    return reportFaults(lookFaults(window, gallerySkin() + QStringLiteral(", 1280 x 800, ") + view, smallScreen()));
}

// A window the program shows without a size of its own gets the size Qt gives it at its
// first show (QWidget::adjustSize): its size hint, at most two thirds of the screen each
// way, within its own minimum and maximum. The test's screen is not the small one, so the
// window is given the size it gets on that screen; a size the program set stays.
inline void sizeAsOnSmallScreen(QWidget* window)
{
    if (window->testAttribute(Qt::WA_Resized))
        return;
    QSize size = window->sizeHint();
    Qt::Orientations expanding;
    if (QLayout* layout = window->layout()) {
        if (layout->hasHeightForWidth())
            size.setHeight(layout->totalHeightForWidth(size.width()));
        expanding = layout->expandingDirections();
    } else {
        if (window->sizePolicy().hasHeightForWidth())
            size.setHeight(window->heightForWidth(size.width()));
        expanding = window->sizePolicy().expandingDirections();
    }
    if (expanding & Qt::Horizontal)
        size.setWidth(qMax(size.width(), 200));
    if (expanding & Qt::Vertical)
        size.setHeight(qMax(size.height(), 100));
    size = size.boundedTo(smallScreen() * 2 / 3);
    window->resize(size);
    // Shown at its first size, as before: not one the program chose.
    window->setAttribute(Qt::WA_Resized, false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
}

// Checks a dialog as the user has it on the small screen (sizeAsOnSmallScreen): on the
// screen and read well there; writes it as a PNG.
inline void verifyDialogOnSmallScreen(QWidget* dialog, const QString& view, const QString& fileName)
{
    verifyOnSmallScreen(dialog, view);
    const QString path = QDir::current().absoluteFilePath(fileName);
    QVERIFY2(dialog->grab().toImage().save(path, "PNG"), qPrintable(path));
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
