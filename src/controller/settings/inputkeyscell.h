#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>

class QPainter;
class QWidget;

// What the field cells of the input keys table share: colours, the field with its arrow
// strip, and images centred in a rectangle. The field is the dark skin's; another skin
// shows it in its own tones, its text, arrows and tick readable on it.
namespace InputKeysCell {

QColor fill();
QColor border();
QColor text();
// A disabled field's text and edge: greyed, still legible.
QColor disabled();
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
