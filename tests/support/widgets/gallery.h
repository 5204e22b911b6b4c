#pragma once

// Helpers of the gallery programs; nvtest::applyGallerySkin() (support/widgets/galleryskin.h)
// gives them the program's look.

#include "support/widgets/galleryskin.h"

#include <QDir>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPair>
#include <QString>
#include <QTest>
#include <QWidget>

namespace nvtest {

// Shows the widget as a window, waits until it is exposed, checks how it reads, grabs it
// and hides it again.
inline QImage grabWindow(QWidget* widget)
{
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget))
        qWarning("window not exposed");
    QCoreApplication::processEvents();
    verifyLook(widget, QLatin1String(widget->metaObject()->className())
                           + (widget->windowTitle().isEmpty() ? QString() : QLatin1Char(' ') + widget->windowTitle()));
    const QImage image = widget->grab().toImage();
    widget->hide();
    return image;
}

// Puts the pictures in rows of at most `perRow`, on the skin's dark background, each
// under its caption.
inline QImage sheet(const QList<QPair<QString, QImage>>& pictures, int perRow)
{
    const int caption = 24;
    const int gap = 12;
    int width = 0;
    int height = 0;
    for (int start = 0; start < pictures.size(); start += perRow) {
        int rowWidth = 0;
        int rowHeight = 0;
        for (int i = start; i < qMin(start + perRow, pictures.size()); ++i) {
            rowWidth += pictures.at(i).second.width() + gap;
            rowHeight = qMax(rowHeight, pictures.at(i).second.height());
        }
        width = qMax(width, rowWidth);
        height += rowHeight + caption + gap;
    }
    QImage page(qMax(1, width + gap), qMax(1, height + gap), QImage::Format_RGB32);
    page.fill(QColor(0x26, 0x26, 0x26));
    QPainter painter(&page);
    painter.setPen(Qt::white);
    int y = gap;
    for (int start = 0; start < pictures.size(); start += perRow) {
        int x = gap;
        int rowHeight = 0;
        for (int i = start; i < qMin(start + perRow, pictures.size()); ++i) {
            const QImage& image = pictures.at(i).second;
            painter.drawText(QRect(x, y, image.width(), caption), Qt::AlignLeft | Qt::AlignVCenter,
                             pictures.at(i).first);
            painter.drawImage(x, y + caption, image);
            x += image.width() + gap;
            rowHeight = qMax(rowHeight, image.height());
        }
        y += rowHeight + caption + gap;
    }
    return page;
}

// Writes the image as <name>.png into the test's working folder; false on failure.
inline bool saveGallery(const QImage& image, const QString& name)
{
    const QString path = QDir::current().absoluteFilePath(name + QStringLiteral(".png"));
    if (!image.save(path, "PNG"))
        return false;
    qInfo("gallery written to %s", qPrintable(path));
    return true;
}

} // namespace nvtest
