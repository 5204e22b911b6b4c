#pragma once

#include <QColor>
#include <QIcon>
#include <QVector>

class QPixmap;
class QSize;
class QStyleOptionViewItem;
class QGridLayout;
class QMenuBar;
class QScrollArea;
class QToolBar;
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
    // The colour a surface (a bar, a panel, a cell) that the program paints in one of the
    // dark skin's greys takes on the skin in use: the same grey on the default, dark skin; on
    // a light skin the grey that stands as far off its window, on the same side (a well darker than
    // the window stays darker, a raised cell lighter). A colour that is not grey tells a
    // state and keeps its hue.
    static QColor skinSurface(const QColor& darkSkinGrey);
    // Whether the skin in use is a light one (any but the default, dark skin, whose window
    // is light).
    static bool isLightSkin();
    // The colour a widget is drawn on: the first background up its parents that is not
    // see-through (a style sheet makes many transparent), else the skin's window colour.
    static QColor surroundingColor(const QWidget* widget);
    // The colour an item view draws its rows on (its viewport's background).
    static QColor viewBackground(const QWidget* view, const QColor& fallback);
    // The item's text colours, taken just far enough toward black or white to read on the
    // row (its own background, else the view's) and on the selection; a little above
    // 4.5:1, so that antialiased glyphs still reach it.
    static void makeItemTextReadable(QStyleOptionViewItem* option);
    // A tool bar laid out in a form, not in a window's tool bar area, keeps all its tools in
    // sight: its form is never made narrower than the tools need, so none folds behind
    // the extension button.
    static void keepToolsInSight(QToolBar* toolBar);
    // A widget in a corner of the menu bar (setCornerWidget) stays whole as its content
    // changes (a text set, a button shown or hidden in it): the bar places it again at the
    // size it asks.
    static void keepCornerWidgetsPlaced(QMenuBar* bar);
    // A scroll area holding a form scrolls it down only: the area is never made narrower
    // than its content asks (also when the content changes), so nothing is hidden sideways.
    static void keepContentWidth(QScrollArea* area);
    // A window is never made narrower than `least`, nor than its layout needs where that
    // is more (also when the content changes): a minimum set on a window overrides its
    // layout's, which then squeezes the content below what it shows.
    static void keepLeastWidth(QWidget* window, int least);
    // The gap a grid leaves between its cells in that direction: its own, or where it sets
    // none (styles such as Fusion give -1), the style's gap between two controls.
    static int gridGap(const QGridLayout* grid, Qt::Orientation orientation, const QWidget* widget);
    // A mark drawn on the background reads there: the pixmap as it is when its main colour
    // stands `ratio` off the background, else its shape in that colour taken toward black
    // or white just far enough. The icon likewise, at the size it is drawn.
    static QPixmap readablePixmap(const QPixmap& pixmap, const QColor& background, double ratio = 3.2);
    // `mode` is the mode the icon is drawn in (a selected item's icon is drawn selected).
    static QIcon readableIcon(const QIcon& icon, const QSize& size, const QColor& background, double ratio = 3.2,
                              QIcon::Mode mode = QIcon::Normal);
    // The style sheet of a label that reports an error: red, readable on the skin's window.
    static QString errorLabelStyleSheet();
};
