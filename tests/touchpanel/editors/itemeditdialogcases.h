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
#include "touchpanel/model/tpbrush.h"
#include "touchpanel/model/tpindicatoritem.h"
#include "touchpanel/model/tpitemmargin.h"
#include "touchpanel/model/tpitemrectangle.h"
#include "touchpanel/model/tplabel.h"
#include "touchpanel/model/tppen.h"
#include "touchpanel/model/tpsliderbackgrounditem.h"
#include "touchpanel/model/tpsliderhandleitem.h"
#include "touchpanel/model/tpslidervalue.h"
#include "touchpanel/model/tpshadow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QAction>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolBar>
#include <QtTest>

#include <functional>

namespace tpedit {

struct Edit
{
    QString name;
    std::function<void(TpWidgetItemEditBaseDialog*)> act;
    std::function<bool(const TpWidgetItem&)> check;
};

struct DialogCase
{
    QString name;
    std::function<TpWidgetItem*()> makeLook;
    std::function<TpWidgetItemEditBaseDialog*()> makeDialog;
    QList<Edit> edits;
};

inline void stepUp(QAbstractSpinBox* box)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Up);
}

inline void fillUnusual(TpBrush* brush, QColor color, int type)
{
    brush->setColor(color);
    brush->setBrushType(type);
}

inline void labelUnusual(TpLabel* label, const QString& text)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(30);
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

inline void shadowUnusual(TpShadow* shadow)
{
    shadow->setEnabled(true);
    shadow->setColor(QColor(9, 8, 7, 128));
    shadow->setHorizontalOffset(4);
    shadow->setVerticalOffset(6);
    shadow->setRadius(3);
}

inline void marginsUnusual(TpItemMargin* margins)
{
    margins->setMargins(15, 5, 20, 10);
    margins->setMarginsUnits(0, 0, 1, 1);
    margins->setRelative(true);
}

inline TpWidgetItem* unusualRectangle()
{
    auto* look = new TpItemRectangle;
    look->setOpacity(0.555);
    fillUnusual(look->background(), QColor(10, 20, 30, 128), 1);
    look->border()->setParameters(QColor(200, 100, 50, 77), 1, 7);
    marginsUnusual(look->margins());
    look->setRadius(120);
    look->setRadiusUnits(1);
    labelUnusual(look->label(), QStringLiteral("Hello"));
    look->setGeometryType(GeometryEnums::EllipseType);
    shadowUnusual(look->shadow());
    return look;
}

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
    look->setText(QStringLiteral("H"));
    look->setTextColor(QColor(5, 6, 7, 8));
    look->setTextAlignment(Qt::AlignRight);
    shadowUnusual(look->shadow());
    return look;
}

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
    value->setMinValue(-12.5);
    value->setMaxValue(99.25);
    value->setTextUnits(QStringLiteral("dB"));
    value->setControlMin(10);
    value->setControlMax(200);
    value->setPrecision(2);
    value->setTrailingZeros(true);
}

inline TpWidgetItem* unusualTrack()
{
    auto* look = new TpSliderBackgroundItem;
    look->setOpacity(0.555);
    fillUnusual(look->background(), QColor(11, 22, 33, 44), 1);
    fillUnusual(look->foreground(), QColor(55, 66, 77, 88), 0);
    look->border()->setParameters(QColor(1, 1, 1, 1), 1, 5);
    labelUnusual(look->textLabel(), QStringLiteral("Volume"));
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
    look->setMarginsUnits(1);
    look->setThickness(14);
    look->setStartAngle(12.5);
    look->setSpanAngle(-90.25);
    look->setRoundedCorners(true);
    look->setBackgroundMargins(7);
    look->setIndicatorType(TpIndicatorItem::CircleIndicator);
    look->setPadding(3);
    shadowUnusual(look->shadow());
    return look;
}

template <class Dialog>
Dialog* as(TpWidgetItemEditBaseDialog* dialog)
{
    return static_cast<Dialog*>(dialog);
}

inline const TpItemRectangle& rect(const TpWidgetItem& item)
{
    return static_cast<const TpItemRectangle&>(item);
}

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
             QGroupBox* box = as<D>(d)->shadowGroupBox();
             box->setFocus();
             QTest::keyClick(box, Qt::Key_Space);
         },
         [](const TpWidgetItem& i) { return !i.shadow()->enabled(); }},
        {"label text",
         [](TpWidgetItemEditBaseDialog* d) {
             FontTextEdit* edit = as<D>(d)->textEditor()->textEdit();
             edit->setFocus();
             QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(edit, QStringLiteral("Bye"));
         },
         [](const TpWidgetItem& i) { return rect(i).label()->text() == QLatin1String("Bye"); }},
        {"label size", [](TpWidgetItemEditBaseDialog* d) { stepUp(as<D>(d)->textEditor()->sizeSpinBox()); },
         [](const TpWidgetItem& i) {
             const QFont f = rect(i).label()->font();
             return f.pixelSize() == 31 && f.family() == QLatin1String("DejaVu Sans") && f.italic();
         }},
        {"label underline off",
         [](TpWidgetItemEditBaseDialog* d) {
             TextAndFontEditor* e = as<D>(d)->textEditor();
             QTest::mouseClick(e->toolBar()->widgetForAction(e->toolBar()->actions().at(3)), Qt::LeftButton);
         },
         [](const TpWidgetItem& i) { return !rect(i).label()->font().underline() && rect(i).label()->font().pixelSize() == 30; }},
        {"rectangle shape", [](TpWidgetItemEditBaseDialog* d) { QTest::mouseClick(as<D>(d)->rectangleButton(), Qt::LeftButton); },
         [](const TpWidgetItem& i) { return rect(i).geometryType() == GeometryEnums::RectangleType; }},
    };
}

inline const TpSliderHandleItem& handle(const TpWidgetItem& item)
{
    return static_cast<const TpSliderHandleItem&>(item);
}

inline QList<Edit> handleEdits()
{
    using D = TpSliderHandleItemEditDialog;
    return {
        {"width", [](TpWidgetItemEditBaseDialog* d) { stepUp(as<D>(d)->geometryEditor()->widthSpinBox()); },
         [](const TpWidgetItem& i) { return handle(i).width() == 41 && handle(i).widthUnits() == 1; }},
        {"height units",
         [](TpWidgetItemEditBaseDialog* d) {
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

inline const TpSliderBackgroundItem& track(const TpWidgetItem& item)
{
    return static_cast<const TpSliderBackgroundItem&>(item);
}

inline QList<Edit> trackEdits()
{
    using D = TpSliderBackgroundItemEditDialog;
    return {
        {"margins units",
         [](TpWidgetItemEditBaseDialog* d) {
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
             as<D>(d)->foregroundEditor()->setFillType(1);
             stepUp(as<D>(d)->foregroundEditor()->paddingSpinBox()); },
         [](const TpWidgetItem& i) { return track(i).padding() == 5; }},
        {"contour width", [](TpWidgetItemEditBaseDialog* d) { stepUp(as<D>(d)->contourEditor()->thicknessSpinBox()); },
         [](const TpWidgetItem& i) { return track(i).border()->width() == 6; }},
        {"value to", [](TpWidgetItemEditBaseDialog* d) { stepUp(as<D>(d)->valueEditor()->toSpinBox()); },
         [](const TpWidgetItem& i) { return track(i).valueLabel()->maxValue() == 100.25 && track(i).valueLabel()->minValue() == -12.5; }},
        {"value units",
         [](TpWidgetItemEditBaseDialog* d) {
             QLineEdit* edit = as<D>(d)->valueEditor()->unitsEdit();
             edit->setFocus();
             QTest::keyClicks(edit, QStringLiteral("V"));
         },
         [](const TpWidgetItem& i) { return track(i).valueLabel()->textUnits() == QLatin1String("dBV"); }},
        {"value hidden",
         [](TpWidgetItemEditBaseDialog* d) {
             QGroupBox* box = as<D>(d)->valueGroupBox();
             box->setFocus();
             QTest::keyClick(box, Qt::Key_Space);
         },
         [](const TpWidgetItem& i) { return !track(i).valueLabel()->enabled() && track(i).valueLabel()->precision() == 2; }},
        {"label shown",
         [](TpWidgetItemEditBaseDialog* d) {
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

inline QList<Edit> indicatorEdits()
{
    using D = TpIndicatorItemEditDialog;
    return {
        {"rectangular", [](TpWidgetItemEditBaseDialog* d) { QTest::mouseClick(as<D>(d)->rectangularButton(), Qt::LeftButton); },
         [](const TpWidgetItem& i) {
             return indicator(i).indicatorType() == TpIndicatorItem::RectangleIndicator && indicator(i).startAngle() == 12.5;
         }},
        {"span", [](TpWidgetItemEditBaseDialog* d) { stepUp(as<D>(d)->circularEditor()->spanSpinBox()); },
         [](const TpWidgetItem& i) { return indicator(i).spanAngle() == -89 && indicator(i).startAngle() == 12.5; }},
        {"rounded off",
         [](TpWidgetItemEditBaseDialog* d) {
             QCheckBox* box = as<D>(d)->circularEditor()->roundedCheckBox();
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

inline QList<DialogCase> dialogCases()
{
    return {
        {QStringLiteral("rectangle"), unusualRectangle, [] { return new TpWidgetItemEditDialog(QSize(250, 80)); },
         rectangleEdits()},
        {QStringLiteral("indicator"), unusualIndicator,
         [] {
             auto* dialog = new TpIndicatorItemEditDialog;
             dialog->setTargetWidgetWidth(600);
             dialog->setTargetWidgetHeight(60);
             return dialog;
         },
         indicatorEdits()},
        {QStringLiteral("slider track"), unusualTrack,
         [] {
             auto* dialog = new TpSliderBackgroundItemEditDialog;
             dialog->setTargetWidgetWidth(600);
             dialog->setTargetWidgetHeight(60);
             return dialog;
         },
         trackEdits()},
        {QStringLiteral("slider handle"), unusualHandle, [] { return new TpSliderHandleItemEditDialog; }, handleEdits()},
    };
}

} // namespace tpedit
