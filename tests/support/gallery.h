#pragma once

#include <QImage>
#include <QList>
#include <QString>

class QWidget;

namespace nvtest {

// Gallery tests draw views as the program shows them: the default skin's style sheet
// and palette, and the skin's icons.
bool applySkin();
// Shows the widget as a window, waits until it is exposed, grabs it and hides it again.
QImage grabWindow(QWidget* widget);
// Puts the pictures in rows of at most `perRow`, on the skin's dark background, each
// under its caption.
QImage sheet(const QList<QPair<QString, QImage>>& pictures, int perRow);
// Writes the image as <name>.png into the test's working folder; false on failure.
bool saveGallery(const QImage& image, const QString& name);

} // namespace nvtest
