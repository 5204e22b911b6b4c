#pragma once

#include <QProxyStyle>

class QComboBox;

// The program's style: Fusion, with the texts of item views kept readable on their row.
// Models colour some texts (an active item's green, a missing label's red, a greyed
// "none"); those colours were chosen for one skin, so each is taken toward black or white
// just far enough to stand 4.5:1 off what the row is drawn on.
//
// It also draws the indicators of check boxes and radio buttons in the skin's colours: an
// edge that stands 3:1 off the window, the skin's highlight behind the tick or dot when
// checked, greyed when disabled. Fusion's own stand barely off a dark window. A disabled
// slider is washed with the window's colour: under a style sheet Fusion draws it as if
// enabled. An icon without a disabled image fades. A tree's branch arrows are solid, in a
// colour that reads on their row.
//
// A combo box's list opens as wide as its widest entry needs (within the screen), not
// only as wide as the closed box: the list draws its entries in more room than the box
// does (a check column, the icon's), and elides whatever finds too little.
class ReadableTextStyle : public QProxyStyle
{
    Q_OBJECT

public:
    ReadableTextStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget = nullptr) const override;

    // The width the combo box's opened list needs to show each entry whole: 0 before the
    // box has made its list.
    static int dropDownWidth(const QComboBox* combo);

private:
    static int widenedByBox(const QComboBox* combo, const QStyleOptionComplex* option);
    void drawIndicator(bool round, const QStyleOption* option, QPainter* painter) const;
};
