#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>

class QPainter;
class QWidget;

// What the field cells of the input keys table share: colours, the dark field with its
// arrow strip, and images centred in a rectangle.
namespace InputKeysCell {

inline QColor fill() { return QColor(55, 55, 55); }
inline QColor border() { return QColor(38, 38, 38); }
inline QColor text() { return QColor(210, 210, 210); }
inline QColor disabled() { return QColor(80, 80, 80); }
inline QColor selectedBorder() { return QColor(75, 147, 232); }
constexpr int kStripWidth = 18;

QPixmap upArrow();
QPixmap downArrow();
QPixmap tick();

// Draws the field (rounded rectangle and separator) and returns the arrow strip.
QRect paintField(QPainter* painter, const QRect& rect, const QColor& borderColour);
// Draws the image at its own size, centred in the rectangle.
void paintCentred(QPainter* painter, const QPixmap& image, const QRect& rect);

} // namespace InputKeysCell
