#pragma once

#include <QColor>
#include <QVector>

class QStyleOptionViewItem;
class QWidget;

class WidgetUtils
{
public:
    // Chains the keyboard focus along the widgets, in vector order. The first argument is
    // not used; it keeps the call shape of the forms that pass themselves.
    static void setTabOrder(QWidget* widget, const QVector<QWidget*>& widgets);

    // The contrast ratio of two colours (1 to 21), by their relative luminance.
    static double contrastRatio(const QColor& a, const QColor& b);
    // The wanted colour when it stands out from the background by at least the ratio
    // (3:1, what marks and bold text need); otherwise that colour taken toward black or
    // white, whichever reads better on the background, just far enough.
    static QColor readableOn(const QColor& wanted, const QColor& background, double ratio = 3.0);
    // The colour a widget is drawn on: the first background up its parents that is not
    // see-through (a style sheet makes many transparent), else the skin's window colour.
    static QColor surroundingColor(const QWidget* widget);
    // The colour an item view draws its rows on (its viewport's background).
    static QColor viewBackground(const QWidget* view, const QColor& fallback);
    // The item's text colours, taken just far enough toward black or white to read on the
    // row (its own background, else the view's) and on the selection; a little above
    // 4.5:1, so that antialiased glyphs still reach it.
    static void makeItemTextReadable(QStyleOptionViewItem* option);
    // The style sheet of a label that reports an error: red, readable on the skin's window.
    static QString errorLabelStyleSheet();
};
