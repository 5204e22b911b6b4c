#pragma once

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>
#include <QVariant>

class QPainter;
class QPalette;
class QStyleOptionViewItem;

// The look every list of project items shares: a band behind selected rows (darker than a
// dark list, the highlight's tint on a light one), the text indented past the room where
// other lists draw a mark, rows of one height.
class ListRowPainter
{
public:
    static constexpr int RowHeight = 22;
    static constexpr int TextIndent = 16;

    // The text colour of a row without a colour of its own.
    static QColor plainTextColor(const QStyleOptionViewItem& option);
    // The band behind a selected row of the active window: `dark` on a dark list.
    static QColor selectedActiveFill(const QPalette& palette, const QColor& dark);
    // The colour a foreground role holds (a colour or a brush); invalid otherwise.
    static QColor colorOf(const QVariant& foreground);
    // The font a font role holds, else the default font.
    static QFont fontOf(const QVariant& font);
    // Fills the row and draws its text; the painter's state is kept.
    static void paint(QPainter* painter, const QStyleOptionViewItem& option, const QString& text, const QFont& font,
                      const QColor& textColor);
    static QSize sizeHint() { return QSize(-1, RowHeight); }
};
