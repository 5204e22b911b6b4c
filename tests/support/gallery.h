#pragma once

#include <QImage>
#include <QList>
#include <QString>

class QWidget;

// Helpers of the gallery programs; nvtest::applyDefaultSkin() (support/galleryskin.h)
// gives them the program's look.
namespace nvtest {

// Shows the widget as a window, waits until it is exposed, grabs it and hides it again.
QImage grabWindow(QWidget* widget);
// Puts the pictures in rows of at most `perRow`, on the skin's dark background, each
// under its caption.
QImage sheet(const QList<QPair<QString, QImage>>& pictures, int perRow);
// Writes the image as <name>.png into the test's working folder; false on failure.
bool saveGallery(const QImage& image, const QString& name);

} // namespace nvtest
