/*
 * Builds the table that dialogCases() returns, where a case joins a factory for a filled-in look,
 * a factory for the dialog that edits it and a list of named edits. An edit is a pair of
 * functions: the first works a widget of the open dialog by key, click or setter, the second reads
 * an item and tells whether the new value is in it, often along with a neighbouring value that had
 * to stay. The checks compare with literals that follow from the numbers in the look builders, so
 * a builder and its edit list must change together. Items and dialogs are downcast without a
 * check, so the parts of one case must not be mixed with those of another. Nothing here runs an
 * edit; that is left to whoever takes the table.
 */
#pragma once

// The look edit dialogs with a look of each kind whose every setting differs from the
// defaults, and one edit per editor made as a user makes it; shared by the dialog test and
// the gallery.

#include "touchpanel/editors/contoureditor.h"
#include "touchpanel/editors/filleditor.h"
#include "touchpanel/editors/fonttextedit.h"
#include "touchpanel/editors/marginseditor.h"
#include "touchpanel/editors/radiuseditor.h"
#include "touchpanel/editors/shadoweditor.h"
#include "touchpanel/editors/textandfonteditor.h"
#include "touchpanel/editors/clocktextedit.h"
#include "touchpanel/editors/colorpickerbuttoneditor.h"
#include "touchpanel/editors/colorwidgetradiuseditor.h"
#include "touchpanel/editors/dialogfilleditor.h"
#include "touchpanel/editors/fontcoloreditor.h"
#include "touchpanel/editors/fonteditor.h"
#include "touchpanel/editors/logbookmessagefonteditor.h"
#include "touchpanel/editors/logbookmessageseditor.h"
#include "touchpanel/editors/timeformateditor.h"
#include "touchpanel/editors/timerbuttoneditor.h"
#include "touchpanel/editors/timerdisplayformateditor.h"
#include "touchpanel/editors/timereditablesectionseditor.h"
#include "touchpanel/editors/timereditspacingwidget.h"
#include "touchpanel/editors/timestampeditor.h"
#include "touchpanel/editors/tpclockitemeditdialog.h"
#include "touchpanel/editors/tpcolorpickerdisplayeditdialog.h"
#include "touchpanel/editors/tpcolorpickereditoreditdialog.h"
#include "touchpanel/editors/tplogbookfulleditdialog.h"
#include "touchpanel/editors/tplogbookprevieweditdialog.h"
#include "touchpanel/editors/tptimerdisplayeditdialog.h"
#include "touchpanel/editors/tptimereditoreditdialog.h"
#include "touchpanel/editors/touchpanelimagepreview.h"
#include "model/touchpanel/tpimageresource.h"
#include "support/scriptedprompts.h"
#include "model/touchpanel/tpclockitem.h"
#include "model/touchpanel/tpcolorpickerdisplayitem.h"
#include "model/touchpanel/tpcolorpickeredititem.h"
#include "model/touchpanel/tpdialogbuttonitem.h"
#include "model/touchpanel/tplogbookfullitem.h"
#include "model/touchpanel/tplogbookpreviewitem.h"
#include "model/touchpanel/tptimerdata.h"
#include "model/touchpanel/tptimerdisplayitem.h"
#include "model/touchpanel/tptimeredititem.h"
#include "effectpanels/colorview.h"
#include "widgets/sliderspinbox.h"
#include "touchpanel/editors/circularindicatorparamseditor.h"
#include "touchpanel/editors/indicatorvalueeditor.h"
#include "touchpanel/editors/sliderlabeleditor.h"
#include "touchpanel/editors/tpindicatoritemeditdialog.h"
#include "touchpanel/editors/slidervalueeditor.h"
#include "touchpanel/editors/tpsliderbackgrounditemeditdialog.h"
#include "touchpanel/editors/tpsliderhandlegeometryeditor.h"
#include "touchpanel/editors/tpsliderhandleitemeditdialog.h"
#include "touchpanel/editors/tpwidgetitemeditdialog.h"
#include "widgets/nvbutton.h"
#include "widgets/nvcombobox.h"
#include "widgets/nvspinbox.h"
#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/tpindicatoritem.h"
#include "model/touchpanel/tpitemmargin.h"
#include "model/touchpanel/tpitemrectangle.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tppen.h"
#include "model/touchpanel/tpsliderbackgrounditem.h"
#include "model/touchpanel/tpsliderhandleitem.h"
#include "model/touchpanel/tpslidervalue.h"
#include "model/touchpanel/tpshadow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QAction>
#include <QDir>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLineEdit>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolBar>
#include <QtTest>

#include <functional>

namespace tpedit {

// One change to a dialog and the test of its outcome. The edits of a list do not build on each
// other: "label size" expects 31 pixels, while "label underline off", which comes after it,
// expects 30 again. So each edit needs a dialog loaded with a fresh look, and a new edit must
// count from the builder's values, not from the edit above it.
struct Edit
{
    // Unique only within its list; "radius", for one, appears in several, so a report needs the
    // name of the case as well.
    QString name;
    // Takes the base class so that the lists of all dialogs share one type. The lambda casts back
    // to its own dialog class, so it must be given a dialog from the makeDialog of the same case.
    std::function<void(TpWidgetItemEditBaseDialog*)> act;
    // Gets the edited item as const and only reads it. True means the change arrived and the
    // neighbouring values named in the check were kept.
    std::function<bool(const TpWidgetItem&)> check;
};

// Holds factories instead of finished objects, so that any number of edits can each start from an
// untouched look and a new dialog.
struct DialogCase
{
    QString name;
    // Allocates a new item at each call and keeps no pointer to it, so the caller has to see to
    // its deletion.
    std::function<TpWidgetItem*()> makeLook;
    // Allocates a new dialog without a parent at each call; as with the look, no pointer is kept
    // here.
    std::function<TpWidgetItemEditBaseDialog*()> makeDialog;
    // Written for the dialog class that makeDialog creates and for the numbers that makeLook sets;
    // changing either means going through this list.
    QList<Edit> edits;
};

// Raises a spin box by one step through its key handling, as a user would, rather than with
// setValue(). How much that is depends on the box: a contour width goes from 7 to 8, the upper
// value from 99.25 to 100.25, and the indicator's span from -90.25 to -89.
inline void stepUp(QAbstractSpinBox* box)
{
    // keyClick() sends the key to the widget it is given, focused or not; taking the focus first
    // makes the box go through the same focus change as when a user enters it.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Up);
}

// Sets colour and type independently, so a fill can carry a colour while its type is 0. The edits
// show the numbers in use: 0 is the "none" button, 1 the solid fill and 2 the picture. The track's
// foreground relies on this: it starts as type 0 with a colour, and "foreground solid" expects
// that colour to be there once the type is 1.
inline void fillUnusual(TpBrush* brush, QColor color, int type)
{
    brush->setColor(color);
    brush->setBrushType(type);
}

// Fills the font, text, colour, both alignments and both offsets, but leaves the enabled flag
// alone; builders that want the label hidden call setEnabled(false) themselves. The offsets differ
// in size and sign, so swapping them would change the label.
inline void labelUnusual(TpLabel* label, const QString& text)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // The size edits count from here: one step up must give 31.
    font.setPixelSize(30);
    // Between normal and bold on purpose of the checks: an editor that knew only bold on or off
    // would lose this weight, and "label size" for the indicator tests that it is still DemiBold
    // after the step.
    font.setWeight(QFont::DemiBold);
    font.setItalic(true);
    font.setUnderline(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    label->setFont(font);
    label->setText(text);
    label->setColor(QColor(1, 2, 3, 200));
    label->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    label->setHorizontalOffset(3);
    label->setVerticalOffset(-4);
    label->setTextAlignment(Qt::AlignHCenter);
}

// Gives the two offsets and the blur different numbers, so that a value landing in the wrong field
// is noticed: "shadow x" expects 5 across with 6 down unchanged, "shadow y" expects 7, "shadow
// radius" expects 4.
inline void shadowUnusual(TpShadow* shadow)
{
    // The shadow group is switched by a key that flips it, so "shadow off" works only if the look
    // starts with the shadow on.
    shadow->setEnabled(true);
    shadow->setColor(QColor(9, 8, 7, 128));
    shadow->setHorizontalOffset(4);
    shadow->setVerticalOffset(6);
    shadow->setRadius(3);
}

// Gives the four sides different sizes and mixes their units, so that a side written to its
// neighbour does not go unnoticed.
inline void marginsUnusual(TpItemMargin* margins)
{
    // The order is left, top, right, bottom, as the checks confirm: a step on the left side gives
    // 16 and one on the top gives 6.
    margins->setMargins(15, 5, 20, 10);
    // Same order of sides. The top starts with unit 0, which lets "margins units" move it on to 1,
    // and the right side has unit 1, which "top margin" expects to find unchanged.
    margins->setMarginsUnits(0, 0, 1, 1);
    margins->setRelative(true);
}

// The look behind rectangleEdits(). Each number that an edit steps is one below the number its
// check names, such as radius 120 for 121 and contour width 7 for 8.
inline TpWidgetItem* unusualRectangle()
{
    auto* look = new TpItemRectangle;
    // Not a whole percentage, so rounding to whole percents on the way would change it.
    look->setOpacity(0.555);
    fillUnusual(look->background(), QColor(10, 20, 30, 128), 1);
    // After the colour come the pen type and the width: "contour none" expects type 0 in place of
    // this 1, and "contour width" expects 8 in place of this 7.
    look->border()->setParameters(QColor(200, 100, 50, 77), 1, 7);
    marginsUnusual(look->margins());
    look->setRadius(120);
    look->setRadiusUnits(1);
    labelUnusual(look->label(), QStringLiteral("Hello"));
    // An ellipse, so that the click on the rectangle button in "rectangle shape" has something to
    // change.
    look->setGeometryType(GeometryEnums::EllipseType);
    shadowUnusual(look->shadow());
    return look;
}

// The look behind handleEdits(). Width and height have different numbers and different units, so
// an edit to one dimension can be told from an edit to the other.
inline TpWidgetItem* unusualHandle()
{
    auto* look = new TpSliderHandleItem;
    look->setOpacity(0.555);
    look->setWidth(40);
    look->setWidthUnits(1);
    look->setHeight(20);
    look->setHeightUnits(0);
    look->setRadius(30);
    look->setRadiusUnits(1);
    fillUnusual(look->background(), QColor(40, 50, 60, 200), 1);
    look->border()->setParameters(QColor(7, 7, 7, 255), 1, 3);
    labelUnusual(look->label(), QStringLiteral("Grip"));
    // The item keeps a text, colour and alignment of its own beside those of label(). They get
    // other values than the label's, so a mix-up of the two sets would show.
    look->setText(QStringLiteral("H"));
    look->setTextColor(QColor(5, 6, 7, 8));
    look->setTextAlignment(Qt::AlignRight);
    shadowUnusual(look->shadow());
    return look;
}

// Fills the value text shared by the track and the indicator: font and placement, the shown range,
// the control range and the number format. It also enables the text, which "value hidden" needs
// because its key press flips the state.
inline void valueUnusual(TpSliderValue* value)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(21);
    font.setBold(true);
    font.setStrikeOut(true);
    value->setFont(font);
    value->setColor(QColor(90, 80, 70, 60));
    value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    value->setHorizontalOffset(-2);
    value->setVerticalOffset(9);
    value->setTextAlignment(Qt::AlignRight);
    value->setEnabled(true);
    value->setMode(TpSliderValue::AbsoluteMode);
    // Both limits have fractions that a double holds exactly, so the checks may compare with ==:
    // 99.25 plus one step is exactly 100.25, and -12.5 comes back as -12.5. A limit such as 0.1
    // would make such a comparison fragile.
    value->setMinValue(-12.5);
    value->setMaxValue(99.25);
    // Two letters, so that both edits of the units leave a result that can be told apart: adding V
    // gives "dBV", deleting the last letter gives "d".
    value->setTextUnits(QStringLiteral("dB"));
    value->setControlMin(10);
    value->setControlMax(200);
    value->setPrecision(2);
    value->setTrailingZeros(true);
}

// The look behind trackEdits(). It has two fills and two texts, and each pair starts in opposite
// states: background filled and foreground not, value shown and label hidden.
inline TpWidgetItem* unusualTrack()
{
    auto* look = new TpSliderBackgroundItem;
    look->setOpacity(0.555);
    fillUnusual(look->background(), QColor(11, 22, 33, 44), 1);
    // Type 0 with a colour set all the same; "foreground solid" later expects exactly this colour,
    // alpha 88 included.
    fillUnusual(look->foreground(), QColor(55, 66, 77, 88), 0);
    look->border()->setParameters(QColor(1, 1, 1, 1), 1, 5);
    labelUnusual(look->textLabel(), QStringLiteral("Volume"));
    // Hidden at the start because "label shown" flips the label's group box and expects it to end
    // up on.
    look->textLabel()->setEnabled(false);
    valueUnusual(look->valueLabel());
    marginsUnusual(look->margins());
    look->margins()->setTheSame(true);
    look->setThickness(33);
    look->setRadius(7);
    look->setRadiusUnits(1);
    look->setPadding(4);
    look->setLabelFontColor(QColor(3, 4, 5));
    look->setLabelAlignment(Qt::AlignRight);
    shadowUnusual(look->shadow());
    return look;
}

// The look behind indicatorEdits(). It starts as a circle, and its angles, rounding and background
// margins are the settings whose survival the edits test when the shape or a neighbouring value
// changes.
inline TpWidgetItem* unusualIndicator()
{
    auto* look = new TpIndicatorItem;
    look->setOpacity(0.555);
    fillUnusual(look->background(), QColor(12, 34, 56, 78), 1);
    fillUnusual(look->foreground(), QColor(87, 65, 43, 21), 1);
    look->border()->setParameters(QColor(9, 9, 9, 99), 1, 2);
    valueUnusual(look->valueText());
    labelUnusual(look->label(), QStringLiteral("Level"));
    marginsUnusual(look->margins());
    look->setRadius(6);
    look->setRadiusUnits(1);
    // A unit held by the item itself, apart from the units of each side set by marginsUnusual();
    // "left margin" checks that it is still 1.
    look->setMarginsUnits(1);
    look->setThickness(14);
    // Both angles have fractions that a double holds exactly, so 12.5 can be compared with ==
    // after an edit to another field.
    look->setStartAngle(12.5);
    look->setSpanAngle(-90.25);
    look->setRoundedCorners(true);
    look->setBackgroundMargins(7);
    look->setIndicatorType(TpIndicatorItem::CircleIndicator);
    look->setPadding(3);
    shadowUnusual(look->shadow());
    return look;
}

// Stores the target size and returns the dialog, so that a factory lambda can be a single
// expression. The return type is the base pointer, which is just what makeDialog returns.
inline TpWidgetItemEditBaseDialog* sized(TpWidgetItemEditBaseDialog* dialog, int width, int height)
{
    dialog->setTargetWidgetWidth(width);
    dialog->setTargetWidgetHeight(height);
    return dialog;
}

// Casts without a check: a dialog of another class gives undefined behaviour and not a null
// pointer, so use it only with the class of the case at hand.
template <class Dialog>
Dialog* as(TpWidgetItemEditBaseDialog* dialog)
{
    return static_cast<Dialog*>(dialog);
}

// Same unchecked cast for items, kept short because it is used in almost every check. Shadow
// checks do without it, as shadow() is reached through the base class.
inline const TpItemRectangle& rect(const TpWidgetItem& item)
{
    return static_cast<const TpItemRectangle&>(item);
}

// Edits for the plain item dialog. The number given to typeButton() is the type that the check
// then expects in the brush or pen, so button 0 must leave type 0.
inline QList<Edit> rectangleEdits()
{
    using D = TpWidgetItemEditDialog;
    return {
        {"fill none", [](TpWidgetItemEditBaseDialog* d) { QTest::mouseClick(as<D>(d)->fillEditor()->typeButton(0), Qt::LeftButton); },
         [](const TpWidgetItem& i) { return rect(i).background()->brushType() == 0; }},
        {"contour none", [](TpWidgetItemEditBaseDialog* d) { QTest::mouseClick(as<D>(d)->contourEditor()->typeButton(0), Qt::LeftButton); },
         [](const TpWidgetItem& i) { return rect(i).border()->penType() == 0; }},
        {"contour width", [](TpWidgetItemEditBaseDialog* d) { stepUp(as<D>(d)->contourEditor()->thicknessSpinBox()); },
         [](const TpWidgetItem& i) { return rect(i).border()->width() == 8; }},
        {"top margin", [](TpWidgetItemEditBaseDialog* d) { stepUp(as<D>(d)->marginsEditor()->spinBox(MarginsEditor::Top)); },
         [](const TpWidgetItem& i) { return rect(i).margins()->topMargin() == 6 && rect(i).margins()->rightMarginUnits() == 1; }},
        {"radius", [](TpWidgetItemEditBaseDialog* d) { stepUp(as<D>(d)->radiusEditor()->spinBox()); },
         [](const TpWidgetItem& i) { return rect(i).radius() == 121 && rect(i).radiusUnits() == 1; }},
        {"shadow x", [](TpWidgetItemEditBaseDialog* d) { stepUp(as<D>(d)->shadowEditor()->horizontalSpinBox()); },
         [](const TpWidgetItem& i) { return i.shadow()->horizontalOffset() == 5 && i.shadow()->verticalOffset() == 6; }},
        {"shadow off",
         [](TpWidgetItemEditBaseDialog* d) {
             // A checkable group box flips on Space, so the outcome depends on the state before:
             // on becomes off here because shadowUnusual() enabled it.
             QGroupBox* box = as<D>(d)->shadowGroupBox();
             box->setFocus();
             QTest::keyClick(box, Qt::Key_Space);
         },
         [](const TpWidgetItem& i) { return !i.shadow()->enabled(); }},
        {"label text",
         [](TpWidgetItemEditBaseDialog* d) {
             FontTextEdit* edit = as<D>(d)->textEditor()->textEdit();
             edit->setFocus();
             // Selects the old text so that the typing replaces it. Without this, "Bye" would be
             // inserted into "Hello" and the check for exactly "Bye" would fail.
             QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(edit, QStringLiteral("Bye"));
         },
         [](const TpWidgetItem& i) { return rect(i).label()->text() == QLatin1String("Bye"); }},
        {"label size", [](TpWidgetItemEditBaseDialog* d) { stepUp(as<D>(d)->textEditor()->sizeSpinBox()); },
         [](const TpWidgetItem& i) {
             // The size must change alone; family and slant are tested too, since an editor that
             // built a new font from the size would lose them.
             const QFont f = rect(i).label()->font();
             return f.pixelSize() == 31 && f.family() == QLatin1String("DejaVu Sans") && f.italic();
         }},
        {"label underline off",
         [](TpWidgetItemEditBaseDialog* d) {
             TextAndFontEditor* e = as<D>(d)->textEditor();
             // The button is found by its place in the tool bar, where index 3 is underline, so
             // adding or moving an action before it makes this click hit something else.
             // widgetForAction() gives the button that the tool bar made for the action.
             QTest::mouseClick(e->toolBar()->widgetForAction(e->toolBar()->actions().at(3)), Qt::LeftButton);
         },
         [](const TpWidgetItem& i) { return !rect(i).label()->font().underline() && rect(i).label()->font().pixelSize() == 30; }},
        {"rectangle shape", [](TpWidgetItemEditBaseDialog* d) { QTest::mouseClick(as<D>(d)->rectangleButton(), Qt::LeftButton); },
         [](const TpWidgetItem& i) { return rect(i).geometryType() == GeometryEnums::RectangleType; }},
    };
}

// Valid only for items made by unusualHandle() or edited from them.
inline const TpSliderHandleItem& handle(const TpWidgetItem& item)
{
    return static_cast<const TpSliderHandleItem&>(item);
}

// Edits for the slider handle dialog, counted from unusualHandle(): width 40 to 41, contour 3 to
// 4, shadow radius 3 to 4.
inline QList<Edit> handleEdits()
{
    using D = TpSliderHandleItemEditDialog;
    return {
        {"width", [](TpWidgetItemEditBaseDialog* d) { stepUp(as<D>(d)->geometryEditor()->widthSpinBox()); },
         [](const TpWidgetItem& i) { return handle(i).width() == 41 && handle(i).widthUnits() == 1; }},
        {"height units",
         [](TpWidgetItemEditBaseDialog* d) {
             // Down moves the closed combo box to its next entry, here from unit 0 to unit 1. The
             // height must stay 20: a change of unit does not convert the number.
             NvComboBox* box = as<D>(d)->geometryEditor()->heightUnitsComboBox();
             box->setFocus();
             QTest::keyClick(box, Qt::Key_Down);
         },
         [](const TpWidgetItem& i) { return handle(i).heightUnits() == 1 && handle(i).height() == 20; }},
        {"fill none", [](TpWidgetItemEditBaseDialog* d) { QTest::mouseClick(as<D>(d)->fillEditor()->typeButton(0), Qt::LeftButton); },
         [](const TpWidgetItem& i) { return handle(i).background()->brushType() == 0; }},
        {"contour width", [](TpWidgetItemEditBaseDialog* d) { stepUp(as<D>(d)->contourEditor()->thicknessSpinBox()); },
         [](const TpWidgetItem& i) { return handle(i).border()->width() == 4; }},
        {"shadow radius", [](TpWidgetItemEditBaseDialog* d) { stepUp(as<D>(d)->shadowEditor()->radiusSpinBox()); },
         [](const TpWidgetItem& i) { return i.shadow()->radius() == 4; }},
    };
}

// Valid only for the slider track's items.
inline const TpSliderBackgroundItem& track(const TpWidgetItem& item)
{
    return static_cast<const TpSliderBackgroundItem&>(item);
}

// Edits for the slider track dialog. Because two fills sit side by side, "background none" also
// looks at the foreground's type, which was 0 from the start and must still be 0.
inline QList<Edit> trackEdits()
{
    using D = TpSliderBackgroundItemEditDialog;
    return {
        {"margins units",
         [](TpWidgetItemEditBaseDialog* d) {
             // Only the top side's unit is tested, going from 0 to 1, along with the relative
             // flag, which must stay set.
             QComboBox* box = as<D>(d)->marginsEditor()->comboBox(MarginsEditor::Top);
             box->setFocus();
             QTest::keyClick(box, Qt::Key_Down);
         },
         [](const TpWidgetItem& i) { return track(i).margins()->topMarginUnits() == 1 && track(i).margins()->relative(); }},
        {"radius", [](TpWidgetItemEditBaseDialog* d) { stepUp(as<D>(d)->radiusEditor()->spinBox()); },
         [](const TpWidgetItem& i) { return track(i).radius() == 8; }},
        {"background none", [](TpWidgetItemEditBaseDialog* d) { QTest::mouseClick(as<D>(d)->fillEditor()->typeButton(0), Qt::LeftButton); },
         [](const TpWidgetItem& i) { return track(i).background()->brushType() == 0 && track(i).foreground()->brushType() == 0; }},
        {"foreground solid", [](TpWidgetItemEditBaseDialog* d) { QTest::mouseClick(as<D>(d)->foregroundEditor()->typeButton(1), Qt::LeftButton); },
         [](const TpWidgetItem& i) { return track(i).foreground()->brushType() == 1 && track(i).foreground()->color() == QColor(55, 66, 77, 88); }},
        {"padding", [](TpWidgetItemEditBaseDialog* d) {
             // The look's foreground has type 0, so a solid fill is chosen before its padding is
             // stepped. The check covers the padding alone, 4 to 5.
             as<D>(d)->foregroundEditor()->setFillType(1);
             stepUp(as<D>(d)->foregroundEditor()->paddingSpinBox()); },
         [](const TpWidgetItem& i) { return track(i).padding() == 5; }},
        {"contour width", [](TpWidgetItemEditBaseDialog* d) { stepUp(as<D>(d)->contourEditor()->thicknessSpinBox()); },
         [](const TpWidgetItem& i) { return track(i).border()->width() == 6; }},
        {"value to", [](TpWidgetItemEditBaseDialog* d) { stepUp(as<D>(d)->valueEditor()->toSpinBox()); },
         [](const TpWidgetItem& i) { return track(i).valueLabel()->maxValue() == 100.25 && track(i).valueLabel()->minValue() == -12.5; }},
        {"value units",
         [](TpWidgetItemEditBaseDialog* d) {
             // setText() leaves a line edit's cursor at the end, and setFocus() without a reason
             // does not select the text as tabbing in would, so V is added after "dB" instead of
             // replacing it.
             QLineEdit* edit = as<D>(d)->valueEditor()->unitsEdit();
             edit->setFocus();
             QTest::keyClicks(edit, QStringLiteral("V"));
         },
         [](const TpWidgetItem& i) { return track(i).valueLabel()->textUnits() == QLatin1String("dBV"); }},
        {"value hidden",
         [](TpWidgetItemEditBaseDialog* d) {
             // Flips the value off. The check also wants precision 2, since hiding the value must
             // not reset its other settings.
             QGroupBox* box = as<D>(d)->valueGroupBox();
             box->setFocus();
             QTest::keyClick(box, Qt::Key_Space);
         },
         [](const TpWidgetItem& i) { return !track(i).valueLabel()->enabled() && track(i).valueLabel()->precision() == 2; }},
        {"label shown",
         [](TpWidgetItemEditBaseDialog* d) {
             // The same key as for "value hidden" but the other way round, as the look starts with
             // its label off. The text "Volume" must have survived being hidden.
             QGroupBox* box = as<D>(d)->labelGroupBox();
             box->setFocus();
             QTest::keyClick(box, Qt::Key_Space);
         },
         [](const TpWidgetItem& i) { return track(i).textLabel()->enabled() && track(i).textLabel()->text() == QLatin1String("Volume"); }},
        {"shadow y", [](TpWidgetItemEditBaseDialog* d) { stepUp(as<D>(d)->shadowEditor()->verticalSpinBox()); },
         [](const TpWidgetItem& i) { return i.shadow()->verticalOffset() == 7 && i.shadow()->color().alpha() == 128; }},
    };
}

inline const TpIndicatorItem& indicator(const TpWidgetItem& item)
{
    return static_cast<const TpIndicatorItem&>(item);
}

// Edits for the indicator dialog. The span check shows that the step also drops the fraction:
// -90.25 becomes -89 and not -89.25, while the start angle keeps its 12.5.
inline QList<Edit> indicatorEdits()
{
    using D = TpIndicatorItemEditDialog;
    return {
        {"rectangular", [](TpWidgetItemEditBaseDialog* d) { QTest::mouseClick(as<D>(d)->rectangularButton(), Qt::LeftButton); },
         [](const TpWidgetItem& i) {
             // Turning the circle into a rectangle must not clear the start angle, even though it
             // belongs to the circular settings.
             return indicator(i).indicatorType() == TpIndicatorItem::RectangleIndicator && indicator(i).startAngle() == 12.5;
         }},
        {"span", [](TpWidgetItemEditBaseDialog* d) { stepUp(as<D>(d)->circularEditor()->spanSpinBox()); },
         [](const TpWidgetItem& i) { return indicator(i).spanAngle() == -89 && indicator(i).startAngle() == 12.5; }},
        {"rounded off",
         [](TpWidgetItemEditBaseDialog* d) {
             QCheckBox* box = as<D>(d)->circularEditor()->roundedCheckBox();
             // Clicks near the left edge at half height. A check box reacts only over its mark and
             // text, so the default click in the middle of a widely stretched one could miss.
             QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
         },
         [](const TpWidgetItem& i) { return !indicator(i).roundedCorners() && indicator(i).backgroundMargins() == 7; }},
        {"thickness", [](TpWidgetItemEditBaseDialog* d) { stepUp(as<D>(d)->foregroundEditor()->thicknessSpinBox()); },
         [](const TpWidgetItem& i) { return indicator(i).thickness() == 15 && indicator(i).padding() == 3; }},
        {"background none", [](TpWidgetItemEditBaseDialog* d) { QTest::mouseClick(as<D>(d)->fillEditor()->typeButton(0), Qt::LeftButton); },
         [](const TpWidgetItem& i) { return indicator(i).background()->brushType() == 0; }},
        {"contour none", [](TpWidgetItemEditBaseDialog* d) { QTest::mouseClick(as<D>(d)->contourEditor()->typeButton(0), Qt::LeftButton); },
         [](const TpWidgetItem& i) { return indicator(i).border()->penType() == 0; }},
        {"left margin", [](TpWidgetItemEditBaseDialog* d) { stepUp(as<D>(d)->marginsEditor()->spinBox(MarginsEditor::Left)); },
         [](const TpWidgetItem& i) { return indicator(i).margins()->leftMargin() == 16 && indicator(i).marginsUnits() == 1; }},
        {"value units",
         [](TpWidgetItemEditBaseDialog* d) {
             // With the cursor at the end of the text, Backspace takes the last letter, so "dB"
             // becomes "d". The upper control limit of 200 must not move.
             QLineEdit* edit = as<D>(d)->valueEditor()->unitsEdit();
             edit->setFocus();
             QTest::keyClick(edit, Qt::Key_Backspace);
         },
         [](const TpWidgetItem& i) { return indicator(i).valueText()->textUnits() == QLatin1String("d") && indicator(i).valueText()->controlMax() == 200; }},
        {"label size", [](TpWidgetItemEditBaseDialog* d) { stepUp(as<D>(d)->labelEditor()->sizeSpinBox()); },
         [](const TpWidgetItem& i) { return indicator(i).label()->font().pixelSize() == 31 && indicator(i).label()->font().weight() == QFont::DemiBold; }},
        {"shadow radius", [](TpWidgetItemEditBaseDialog* d) { stepUp(as<D>(d)->shadowEditor()->radiusSpinBox()); },
         [](const TpWidgetItem& i) { return i.shadow()->radius() == 4; }},
    };
}

// The look behind clockEdits(). The analog type is there to be kept: "fill none" checks that
// editing the fill does not turn it into another clock type.
inline TpWidgetItem* unusualClock()
{
    auto* look = new TpClockItem;
    look->setOpacity(0.555);
    fillUnusual(look->background(), QColor(21, 22, 23, 240), 1);
    look->border()->setParameters(QColor(31, 32, 33, 34), 1, 4);
    marginsUnusual(look->margins());
    look->setRadius(9);
    look->setRadiusUnits(1);
    labelUnusual(look->label(), QStringLiteral("Clock"));
    // Has to be the text found in the custom format field, since "custom format" types ":ss" after
    // it and expects "h:mm AP:ss".
    look->setTimeFormat(QStringLiteral("h:mm AP"));
    look->setClockType(TpClockItem::AnalogClockType);
    shadowUnusual(look->shadow());
    return look;
}

// The look behind timerDisplayEdits(). The item has a background, border, label, shadow and radius
// for itself and a second set for its sections, so both sets are filled and the edits test that
// they stay apart.
inline TpWidgetItem* unusualTimerDisplay()
{
    auto* look = new TpTimerDisplayItem;
    look->setOpacity(0.555);
    look->setName(QStringLiteral("Garden"));
    fillUnusual(look->background(), QColor(41, 42, 43, 44), 1);
    look->border()->setParameters(QColor(51, 52, 53, 54), 1, 3);
    labelUnusual(look->label(), QStringLiteral("Garden lights"));
    fillUnusual(look->sectionBackground(), QColor(61, 62, 63, 64), 1);
    look->sectionBorder()->setParameters(QColor(71, 72, 73, 74), 1, 2);
    labelUnusual(look->sectionLabel(), QStringLiteral("Section"));
    // Both shadows start on with the same values; "section shadow off" must switch off this one
    // and leave the item's own on.
    shadowUnusual(look->sectionShadow());
    look->setActiveSections(TpTimerDisplayItem::HoursAndMinutesSection | TpTimerDisplayItem::YearSection);
    look->setDisplayNextDate(true);
    // Left and right differ in number and unit, so stepping the right margin to 21 can be checked
    // against a left margin still at 10 with unit 1.
    look->setLeftMargin(10);
    look->setLeftMarginUnits(1);
    look->setRightMargin(20);
    look->setRightMarginUnits(0);
    look->setGap(7);
    look->setGapUnits(1);
    look->setRadius(11);
    look->setRadiusUnits(1);
    look->setSectionRadius(12);
    look->setSectionRadiusUnits(0);
    look->setHourFormat(TpTimerDisplayItem::HourFormat12);
    look->setWeekDayFormat(TpTimerDisplayItem::WeekDayShortName);
    look->setMonthFormat(TpTimerDisplayItem::MonthShortName);
    shadowUnusual(look->shadow());
    return look;
}

// The look behind timerEditEdits(). Besides appearance it carries timer data, which a change of
// appearance must not touch.
inline TpWidgetItem* unusualTimerEdit()
{
    auto* look = new TpTimerEditItem;
    look->setOpacity(0.555);
    fillUnusual(look->background(), QColor(81, 82, 83, 84), 1);
    labelUnusual(look->label(), QStringLiteral("Edit"));
    labelUnusual(look->buttonsLabel(), QStringLiteral("Buttons"));
    look->setTheme(TpTimerEditItem::DarkTheme);
    look->setElementsRadius(6);
    look->setRadiusUnits(1);
    look->setButtonColor(QColor()); // unset: the panel's theme colour
    // Given two hours and one minute so that the data is not empty; "light theme" checks that the
    // hours are still 6 and 18 afterwards.
    TpTimerData data;
    data.setHourList(QList<int>{6, 18});
    data.setMinuteList(QList<int>{15});
    look->setTimerData(data);
    shadowUnusual(look->shadow());
    return look;
}

// The look behind colorPickerDisplayEdits(). The radius and the preview's radius get different
// numbers and units, so "preview radius" can expect 5 for one and an unchanged 8 for the other.
inline TpWidgetItem* unusualColorPickerDisplay()
{
    auto* look = new TpColorPickerDisplayItem;
    look->setOpacity(0.555);
    look->setColor(QColor(12, 200, 90));
    fillUnusual(look->background(), QColor(91, 92, 93, 94), 1);
    look->border()->setParameters(QColor(95, 96, 97, 98), 1, 3);
    labelUnusual(look->label(), QStringLiteral("Mood"));
    // Off at the start, so that the flip in "label shown" ends with the label on.
    look->label()->setEnabled(false);
    look->setRadius(8);
    look->setRadiusUnits(1);
    look->setPreviewRadius(4);
    look->setPreviewRadiusUnits(0);
    shadowUnusual(look->shadow());
    return look;
}

// The look behind colorPickerEditEdits(). Its two buttons hold settings for each state, and only a
// few are changed here, namely those that the "send fill" check reads.
inline TpWidgetItem* unusualColorPickerEdit()
{
    auto* look = new TpColorPickerEditItem;
    look->setOpacity(0.555);
    fillUnusual(look->background(), QColor(101, 102, 103, 104), 1);
    labelUnusual(look->label(), QStringLiteral("Pick a colour"));
    // The two states get different colours, so the check can tell an edit that reaches both from
    // one that reaches a single state.
    look->sendButton()->pressedState()->background()->setColor(QColor(1, 100, 1));
    look->sendButton()->inactiveState()->background()->setColor(QColor(2, 200, 2));
    look->cancelButton()->pressedState()->label()->setColor(QColor(150, 3, 3));
    look->cancelButton()->setBorderWidth(5);
    shadowUnusual(look->shadow());
    return look;
}

// Sets only font and colour, for the labels that style new and old log messages; no text is given.
// The size steps for messages are checked on the item's own size field, not on this 19.
inline void messageLabelUnusual(TpLabel* label, QColor color)
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(19);
    font.setItalic(true);
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    label->setColor(color);
}

// The look behind logBookPreviewEdits(). New and old messages differ only in colour and alpha,
// which is how an edit to one is told from an edit to the other.
inline TpWidgetItem* unusualLogBookPreview()
{
    auto* look = new TpLogBookPreviewItem;
    look->setOpacity(0.555);
    look->setBackgroundRadius(150);
    look->setBackgroundRadiusUnits(1);
    look->setLeftMargin(5);
    look->setLeftMarginUnits(1);
    look->setRightMargin(6);
    look->setRightMarginUnits(0);
    look->setGap(8);
    look->setGapUnits(1);
    fillUnusual(look->background(), QColor(111, 112, 113, 114), 1);
    look->border()->setParameters(QColor(115, 116, 117, 118), 1, 2);
    labelUnusual(look->label(), QStringLiteral("Events"));
    // A listed format and a custom one are both stored, with a flag that picks the custom one. The
    // edits rely on the three being independent: "listed pattern" changes the first and leaves the
    // flag on, "custom off" clears the flag and leaves the first as it is.
    look->setFormat(QStringLiteral("dd.MM. hh:mm"));
    look->setUseCustomFormat(true);
    look->setCustomFormat(QStringLiteral("hh:mm:ss"));
    look->setFontFamily(QStringLiteral("DejaVu Serif"));
    look->setMessageFontSize(120);
    messageLabelUnusual(look->newMessageLabel(), QColor(200, 10, 10, 200));
    messageLabelUnusual(look->oldMessageLabel(), QColor(10, 200, 10, 77));
    labelUnusual(look->messageCounterLabel(), QStringLiteral("New"));
    look->messageCounterLabel()->setEnabled(false);
    shadowUnusual(look->shadow());
    return look;
}

// The look behind logBookFullEdits(). Its title is nameLabel(), and the messages' family and size
// sit on the item itself.
inline TpWidgetItem* unusualLogBookFull()
{
    auto* look = new TpLogBookFullItem;
    look->setOpacity(0.555);
    fillUnusual(look->background(), QColor(121, 122, 123, 124), 0);
    labelUnusual(look->nameLabel(), QStringLiteral("All events"));
    look->setFontFamily(QStringLiteral("DejaVu Serif"));
    look->setFontSize(23);
    messageLabelUnusual(look->newMessageLabel(), QColor(1, 2, 3, 200));
    messageLabelUnusual(look->oldMessageLabel(), QColor(4, 5, 6, 128));
    shadowUnusual(look->shadow());
    return look;
}

// The general form of the casts above, used by the edit lists that follow with L for their item
// class. It is just as unchecked, so L must be the class that the case's makeLook creates.
template <class Item>
const Item& look(const TpWidgetItem& item)
{
    return static_cast<const Item&>(item);
}

// Flips a checkable group box with Space. It does not set a given state, so whether the result is
// on or off follows from the look.
inline void toggle(QGroupBox* box)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
}

// Presses near the left edge at half height, where a check box has its mark, so the click counts
// even if a layout has stretched the box far beyond its text. Like toggle(), it flips a check box.
inline void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
}

// Adds text after what a field already holds: End moves the cursor behind the last character
// first, so the result does not depend on where the cursor was.
inline void typeInto(QWidget* edit, const QString& text)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, text);
}

// Edits for the clock dialog, counted from unusualClock(): radius 9 to 10, text size 30 to 31.
inline QList<Edit> clockEdits()
{
    using D = TpClockItemEditDialog;
    using L = TpClockItem;
    return {
        {"fill none", [](TpWidgetItemEditBaseDialog* d) { QTest::mouseClick(as<D>(d)->fillEditor()->typeButton(0), Qt::LeftButton); },
         [](const TpWidgetItem& i) { return look<L>(i).background()->brushType() == 0 && look<L>(i).clockType() == TpClockItem::AnalogClockType; }},
        {"custom format",
         [](TpWidgetItemEditBaseDialog* d) { typeInto(as<D>(d)->timeFormatEditor()->customEdit(), QStringLiteral(":ss")); },
         [](const TpWidgetItem& i) { return look<L>(i).timeFormat() == QLatin1String("h:mm AP:ss"); }},
        {"preset",
         [](TpWidgetItemEditBaseDialog* d) {
             // Turns the custom format off before the preset list is used. The check then expects
             // the pattern one entry further down, so it depends on the order of the presets.
             click(as<D>(d)->timeFormatEditor()->customCheckBox());
             QComboBox* box = as<D>(d)->timeFormatEditor()->presetComboBox();
             box->setFocus();
             QTest::keyClick(box, Qt::Key_Down);
         },
         [](const TpWidgetItem& i) { return look<L>(i).timeFormat() == QLatin1String("hh:mm:ss"); }},
        {"text size", [](TpWidgetItemEditBaseDialog* d) { stepUp(as<D>(d)->fontEditor()->sizeSpinBox()); },
         [](const TpWidgetItem& i) {
             // The label's text is tested along with the size, as this dialog's font editor must
             // leave "Clock" alone.
             return look<L>(i).label()->font().pixelSize() == 31 && look<L>(i).label()->text() == QLatin1String("Clock");
         }},
        {"radius", [](TpWidgetItemEditBaseDialog* d) { stepUp(as<D>(d)->radiusEditor()->spinBox()); },
         [](const TpWidgetItem& i) { return look<L>(i).radius() == 10; }},
    };
}

// Edits for the timer display dialog. Several checks pair a section setting with the matching one
// of the whole item, or with the name or date flag, to catch writes to the wrong place.
inline QList<Edit> timerDisplayEdits()
{
    using D = TpTimerDisplayEditDialog;
    using L = TpTimerDisplayItem;
    return {
        {"hour format",
         [](TpWidgetItemEditBaseDialog* d) {
             // Up goes one entry back, from the 12-hour format of the look to the 24-hour one, so
             // the 24-hour entry has to stand right before it in the list.
             QComboBox* box = as<D>(d)->formatEditor()->hourComboBox();
             box->setFocus();
             QTest::keyClick(box, Qt::Key_Up);
         },
         [](const TpWidgetItem& i) {
             return look<L>(i).hourFormat() == TpTimerDisplayItem::HourFormat24 && look<L>(i).name() == QLatin1String("Garden");
         }},
        {"next timer shown", [](TpWidgetItemEditBaseDialog* d) { click(as<D>(d)->sectionsEditor()->checkBoxes().last()); },
         [](const TpWidgetItem& i) { return look<L>(i).activeSections() == TpTimerDisplayItem::Sections(1 | 16 | 32); }},
        {"right margin", [](TpWidgetItemEditBaseDialog* d) { stepUp(as<D>(d)->spacingEditor()->rightSpinBox()); },
         [](const TpWidgetItem& i) {
             return look<L>(i).rightMargin() == 21 && look<L>(i).leftMargin() == 10 && look<L>(i).leftMarginUnits() == 1;
         }},
        {"section shadow off", [](TpWidgetItemEditBaseDialog* d) { toggle(as<D>(d)->sectionShadowGroupBox()); },
         [](const TpWidgetItem& i) { return !look<L>(i).sectionShadow()->enabled() && i.shadow()->enabled(); }},
        {"section fill none",
         [](TpWidgetItemEditBaseDialog* d) { QTest::mouseClick(as<D>(d)->sectionBackgroundEditor()->typeButton(0), Qt::LeftButton); },
         [](const TpWidgetItem& i) { return look<L>(i).sectionBackground()->brushType() == 0; }},
        {"name size", [](TpWidgetItemEditBaseDialog* d) { stepUp(as<D>(d)->nameFontEditor()->sizeSpinBox()); },
         [](const TpWidgetItem& i) { return look<L>(i).label()->font().pixelSize() == 31 && look<L>(i).displayNextDate(); }},
        // A picture chosen for the sections' fill is the look's, as the background's is.
        {"section fill picture",
         [](TpWidgetItemEditBaseDialog* d) {
             // Choosing the picture type comes first, then the picture itself through the preview.
             // If any step fails to deliver an image, image() stays null and the check returns
             // false.
             FillEditor* fill = as<D>(d)->sectionBackgroundEditor();
             QTest::mouseClick(fill->typeButton(2), Qt::LeftButton);
             // An absolute path in the current directory. The file is written before the click
             // that leads to its being read, a later run overwrites it, and it is not removed
             // here.
             const QString path = QDir::current().absoluteFilePath(QStringLiteral("section fill.png"));
             // Width and height differ, so the size of 24 by 16 in the check also notices swapped
             // sides.
             QImage picture(24, 16, QImage::Format_RGB32);
             picture.fill(QColor(200, 120, 40));
             picture.save(path, "PNG");
             // The name is queued before the click, because the scripted prompts answer at once
             // from what is waiting. If another kind of prompts is installed, the cast gives null
             // and nothing is queued.
             auto* prompts = dynamic_cast<ScriptedPrompts*>(UserPrompts::instance());
             if (prompts)
                 prompts->fileNames.enqueue(path);
             // Found by class and object name, so renaming the preview makes this null; the click
             // is then skipped and the check reports the missing image.
             auto* preview = fill->findChild<TouchpanelImagePreview*>(QStringLiteral("imageView"));
             if (preview)
                 QTest::mouseClick(preview, Qt::LeftButton);
         },
         [](const TpWidgetItem& i) {
             // Type and size show that the right picture arrived. The item's images() must also
             // list it, and the item's background must still have no image, which proves that it
             // went to the sections alone.
             const TpBrush* fill = look<L>(i).sectionBackground();
             return fill->brushType() == 2 && fill->image() && fill->image()->image().size() == QSize(24, 16)
                 && look<L>(i).images().contains(fill->image()) && !look<L>(i).background()->image();
         }},
    };
}

// Edits for the timer editor dialog, counted from unusualTimerEdit(): the elements' radius goes
// from 6 to 7 with its unit still 1.
inline QList<Edit> timerEditEdits()
{
    using D = TpTimerEditorEditDialog;
    using L = TpTimerEditItem;
    return {
        {"light theme", [](TpWidgetItemEditBaseDialog* d) { QTest::mouseClick(as<D>(d)->buttonsEditor()->themeButton(TpTimerEditItem::LightTheme), Qt::LeftButton); },
         [](const TpWidgetItem& i) {
             // The button colour was left invalid, meaning unset, and must still be so: a dialog
             // that wrote back the colour it displays would fix it to one theme.
             return look<L>(i).theme() == TpTimerEditItem::LightTheme && !look<L>(i).buttonColor().isValid()
                 && look<L>(i).timerData().hourList() == QList<int>({6, 18});
         }},
        {"radius", [](TpWidgetItemEditBaseDialog* d) { stepUp(as<D>(d)->buttonsEditor()->radiusSpinBox()); },
         [](const TpWidgetItem& i) { return look<L>(i).elementsRadius() == 7 && look<L>(i).radiusUnits() == 1; }},
        {"shadow off", [](TpWidgetItemEditBaseDialog* d) { toggle(as<D>(d)->shadowGroupBox()); },
         [](const TpWidgetItem& i) { return !i.shadow()->enabled() && look<L>(i).label()->text() == QLatin1String("Edit"); }},
        {"background none", [](TpWidgetItemEditBaseDialog* d) { QTest::mouseClick(as<D>(d)->backgroundEditor()->typeButton(0), Qt::LeftButton); },
         [](const TpWidgetItem& i) { return look<L>(i).background()->brushType() == 0; }},
    };
}

// Edits for the colour display dialog. "label shown" also checks the picked colour, which is
// content and not something the label's switch may change.
inline QList<Edit> colorPickerDisplayEdits()
{
    using D = TpColorPickerDisplayEditDialog;
    using L = TpColorPickerDisplayItem;
    return {
        {"label shown", [](TpWidgetItemEditBaseDialog* d) { toggle(as<D>(d)->labelGroupBox()); },
         [](const TpWidgetItem& i) { return look<L>(i).label()->enabled() && look<L>(i).color() == QColor(12, 200, 90); }},
        {"preview radius", [](TpWidgetItemEditBaseDialog* d) { stepUp(as<D>(d)->radiusEditor()->previewSpinBox()); },
         [](const TpWidgetItem& i) { return look<L>(i).previewRadius() == 5 && look<L>(i).radius() == 8; }},
        {"contour none", [](TpWidgetItemEditBaseDialog* d) { QTest::mouseClick(as<D>(d)->contourEditor()->typeButton(0), Qt::LeftButton); },
         [](const TpWidgetItem& i) { return look<L>(i).border()->penType() == 0; }},
    };
}

// Edits for the colour editor dialog. The send fill is set straight on the colour view, without
// going through a colour chooser.
inline QList<Edit> colorPickerEditEdits()
{
    using D = TpColorPickerEditorEditDialog;
    using L = TpColorPickerEditItem;
    return {
        {"send fill",
         [](TpWidgetItemEditBaseDialog* d) { as<D>(d)->sendButtonEditor()->fillView()->setColor(QColor(9, 9, 90)); },
         [](const TpWidgetItem& i) {
             // One fill view serves both states of the send button, so both end at the new colour
             // though they began with different ones. The cancel button's label colour and border
             // width of 5 must be untouched.
             return look<L>(i).sendButton()->pressedState()->background()->color() == QColor(9, 9, 90)
                 && look<L>(i).sendButton()->inactiveState()->background()->color() == QColor(9, 9, 90)
                 && look<L>(i).cancelButton()->pressedState()->label()->color() == QColor(150, 3, 3)
                 && look<L>(i).cancelButton()->borderWidth() == 5;
         }},
        {"title size", [](TpWidgetItemEditBaseDialog* d) { stepUp(as<D>(d)->labelEditor()->sizeSpinBox()); },
         [](const TpWidgetItem& i) { return look<L>(i).label()->font().pixelSize() == 31; }},
    };
}

// Edits for the log book preview dialog, counted from unusualLogBookPreview(): radius 150 to 151,
// gap 8 to 9, message size 120 to 121.
inline QList<Edit> logBookPreviewEdits()
{
    using D = TpLogBookPreviewEditDialog;
    using L = TpLogBookPreviewItem;
    return {
        {"radius", [](TpWidgetItemEditBaseDialog* d) { stepUp(as<D>(d)->radiusSpinBox()); },
         [](const TpWidgetItem& i) { return look<L>(i).backgroundRadius() == 151 && look<L>(i).messageFontSize() == 120; }},
        {"gap", [](TpWidgetItemEditBaseDialog* d) { stepUp(as<D>(d)->gapSpinBox()); },
         [](const TpWidgetItem& i) { return look<L>(i).gap() == 9 && look<L>(i).gapUnits() == 1; }},
        {"listed pattern",
         [](TpWidgetItemEditBaseDialog* d) {
             // Home jumps to the first entry wherever the list stood, so the check depends only on
             // which pattern is listed first.
             QComboBox* box = as<D>(d)->timestampEditor()->patternComboBox();
             box->setFocus();
             QTest::keyClick(box, Qt::Key_Home);
         },
         [](const TpWidgetItem& i) { return look<L>(i).format() == QLatin1String("yyyy-MM-dd hh:mm:ss") && look<L>(i).useCustomFormat(); }},
        {"custom off", [](TpWidgetItemEditBaseDialog* d) { click(as<D>(d)->timestampEditor()->customCheckBox()); },
         [](const TpWidgetItem& i) { return !look<L>(i).useCustomFormat() && look<L>(i).format() == QLatin1String("dd.MM. hh:mm"); }},
        {"counter shown", [](TpWidgetItemEditBaseDialog* d) { toggle(as<D>(d)->counterGroupBox()); },
         [](const TpWidgetItem& i) { return look<L>(i).messageCounterLabel()->enabled(); }},
        {"new messages opacity",
         [](TpWidgetItemEditBaseDialog* d) { as<D>(d)->messagesEditor()->newMessagesEditor()->opacityWidget()->setValue(50); },
         [](const TpWidgetItem& i) {
             // 50 percent of 255 is 127.5, and the expected alpha is the truncated 127. The red,
             // green and blue parts stay, and the old messages keep their alpha of 77.
             return look<L>(i).newMessageLabel()->color() == QColor(200, 10, 10, 127)
                 && look<L>(i).oldMessageLabel()->color() == QColor(10, 200, 10, 77);
         }},
        {"message size", [](TpWidgetItemEditBaseDialog* d) { stepUp(as<D>(d)->messagesEditor()->sizeSpinBox()); },
         [](const TpWidgetItem& i) { return look<L>(i).messageFontSize() == 121; }},
    };
}

// Edits for the full log book dialog, counted from unusualLogBookFull(); "image fill" changes only
// the type and gives no picture.
inline QList<Edit> logBookFullEdits()
{
    using D = TpLogBookFullEditDialog;
    using L = TpLogBookFullItem;
    return {
        {"image fill", [](TpWidgetItemEditBaseDialog* d) { QTest::mouseClick(as<D>(d)->fillEditor()->imageButton(), Qt::LeftButton); },
         [](const TpWidgetItem& i) { return look<L>(i).background()->brushType() == 2; }},
        {"name colour",
         [](TpWidgetItemEditBaseDialog* d) { as<D>(d)->nameEditor()->colorView()->setColor(QColor(250, 250, 0)); },
         [](const TpWidgetItem& i) {
             // The colour goes to a label whose font is far from the default, so size, weight and
             // slant show whether the editor changed more than the colour.
             const QFont font = look<L>(i).nameLabel()->font();
             return look<L>(i).nameLabel()->color() == QColor(250, 250, 0) && font.pixelSize() == 30
                 && font.weight() == QFont::DemiBold && font.italic();
         }},
        {"message size", [](TpWidgetItemEditBaseDialog* d) { stepUp(as<D>(d)->messagesEditor()->sizeSpinBox()); },
         [](const TpWidgetItem& i) { return look<L>(i).fontSize() == 24 && look<L>(i).fontFamily() == QLatin1String("DejaVu Serif"); }},
        {"old messages bold",
         [](TpWidgetItemEditBaseDialog* d) {
             // Action 0 of this tool bar is bold. QFont::bold() is true for any weight above
             // Medium, so the DemiBold of the look counts as bold and one click turns it off. The
             // new messages must keep their DemiBold.
             QToolBar* bar = as<D>(d)->messagesEditor()->oldMessagesEditor()->toolBar();
             QTest::mouseClick(bar->widgetForAction(bar->actions().at(0)), Qt::LeftButton);
         },
         [](const TpWidgetItem& i) {
             return !look<L>(i).oldMessageLabel()->font().bold() && look<L>(i).newMessageLabel()->font().weight() == QFont::DemiBold;
         }},
    };
}

// Puts the builders, dialogs and edit lists together, one case for each kind of item. The list is
// built anew at each call, but no look or dialog exists until its factory is called. A new kind
// needs all four parts here, with matching classes.
inline QList<DialogCase> dialogCases()
{
    return {
        {QStringLiteral("rectangle"), unusualRectangle, [] { return new TpWidgetItemEditDialog(QSize(250, 80)); },
         rectangleEdits()},
        {QStringLiteral("indicator"), unusualIndicator,
         [] {
             // The lambda returns the derived pointer, which std::function converts to the base.
             // The size is wide and low, 600 by 60, the same as for the slider track.
             auto* dialog = new TpIndicatorItemEditDialog;
             dialog->setTargetWidgetWidth(600);
             dialog->setTargetWidgetHeight(60);
             return dialog;
         },
         indicatorEdits()},
        {QStringLiteral("slider track"), unusualTrack,
         [] {
             // Sets the size on the concrete class; sized() would do the same through the base
             // class.
             auto* dialog = new TpSliderBackgroundItemEditDialog;
             dialog->setTargetWidgetWidth(600);
             dialog->setTargetWidgetHeight(60);
             return dialog;
         },
         trackEdits()},
        {QStringLiteral("slider handle"), unusualHandle, [] { return new TpSliderHandleItemEditDialog; }, handleEdits()},
        {QStringLiteral("clock"), unusualClock, [] { return sized(new TpClockItemEditDialog, 250, 80); }, clockEdits()},
        {QStringLiteral("timer display"), unusualTimerDisplay, [] { return sized(new TpTimerDisplayEditDialog, 400, 200); },
         timerDisplayEdits()},
        {QStringLiteral("timer edit"), unusualTimerEdit, [] { return sized(new TpTimerEditorEditDialog, 400, 200); },
         timerEditEdits()},
        {QStringLiteral("colour picker display"), unusualColorPickerDisplay,
         [] { return sized(new TpColorPickerDisplayEditDialog, 250, 250); }, colorPickerDisplayEdits()},
        {QStringLiteral("colour picker edit"), unusualColorPickerEdit,
         [] { return sized(new TpColorPickerEditorEditDialog, 250, 250); }, colorPickerEditEdits()},
        {QStringLiteral("log book preview"), unusualLogBookPreview, [] { return new TpLogBookPreviewEditDialog; },
         logBookPreviewEdits()},
        {QStringLiteral("log book full"), unusualLogBookFull, [] { return new TpLogBookFullEditDialog; }, logBookFullEdits()},
    };
}

} // namespace tpedit
