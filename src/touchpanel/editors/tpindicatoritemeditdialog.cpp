/*
 * Builds the form for an indicator's look and fills it from a TpIndicatorItem. The editors are
 * also handed to a QML preview, which sits in the left column under the type buttons. The choice
 * between bar and arc runs through setIndicatorType(), whether it comes from a click, from loading
 * or from the property. That method keeps the radio buttons, the visible group boxes and the
 * options of the foreground editor in step and then sends indicatorTypeChanged().
 */
#include "touchpanel/editors/tpindicatoritemeditdialog.h"

#include "touchpanel/editors/circularindicatorparamseditor.h"
#include "touchpanel/editors/contoureditor.h"
#include "touchpanel/editors/editorgroupbox.h"
#include "touchpanel/editors/filleditor.h"
#include "touchpanel/editors/fonttextedit.h"
#include "touchpanel/editors/indicatorvalueeditor.h"
#include "touchpanel/editors/marginseditor.h"
#include "touchpanel/editors/radiuseditor.h"
#include "touchpanel/editors/shadoweditor.h"
#include "touchpanel/editors/textandfonteditor.h"
#include "touchpanel/editors/tpitemeditquickwidget.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tpslidervalue.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

TpIndicatorItemEditDialog::TpIndicatorItemEditDialog(QWidget* parent)
    : TpWidgetItemEditBaseDialog(parent)
{
    setWindowTitle(tr("Edit indicator"));
    auto* columns = new QHBoxLayout(m_content);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    auto* typeRow = new QHBoxLayout;
    m_rectangularButton = new QRadioButton(tr("Rectangular"), m_content);
    m_circularButton = new QRadioButton(tr("Circular"), m_content);
    typeRow->addWidget(m_rectangularButton);
    typeRow->addWidget(m_circularButton);
    typeRow->addStretch();

    m_marginsEditor = new MarginsEditor;
    m_circularEditor = new CircularIndicatorParamsEditor;
    m_radiusEditor = new RadiusEditor;
    m_radiusEditor->setRange(0, 1000);
    m_fillEditor = new FillEditor;
    m_contourEditor = new ContourEditor;
    m_foregroundEditor = new FillEditor;
    m_foregroundEditor->setImageButtonVisible(false);
    m_valueEditor = new IndicatorValueEditor;
    m_labelEditor = new TextAndFontEditor;
    m_labelEditor->textEdit()->setRows(3);
    m_shadowEditor = new ShadowEditor;

    // The group is exclusive, as is the default of QButtonGroup, so checking one button unchecks
    // the other. It has to exist with its connection before loadEditors() checks a button.
    m_typeGroup = new QButtonGroup(this);
    m_typeGroup->addButton(m_rectangularButton, TpIndicatorItem::RectangleIndicator);
    m_typeGroup->addButton(m_circularButton, TpIndicatorItem::CircleIndicator);
    connect(m_typeGroup, QOverload<int, bool>::of(&QButtonGroup::buttonToggled), this,
            &TpIndicatorItemEditDialog::typeButtonToggled);

    left->addLayout(typeRow);
    m_radiusGroupBox = EditorGroupBox::create(tr("Radius"), m_radiusEditor, m_content);
    m_circularGroupBox = EditorGroupBox::create(QString(), m_circularEditor, m_content);
    left->addWidget(EditorGroupBox::create(tr("Margins"), m_marginsEditor, m_content));
    left->addWidget(m_radiusGroupBox);
    left->addWidget(m_circularGroupBox);
    left->addWidget(EditorGroupBox::create(tr("Fill"), m_fillEditor, m_content));
    left->addWidget(EditorGroupBox::create(tr("Contour"), m_contourEditor, m_content));
    left->addWidget(EditorGroupBox::create(tr("Foreground"), m_foregroundEditor, m_content));
    left->addStretch();
    // The three boxes created with the extra true argument are those whose check state
    // loadEditors() takes from the item's enabled flags.
    m_valueGroupBox = EditorGroupBox::create(tr("Value"), m_valueEditor, m_content, true);
    m_labelGroupBox = EditorGroupBox::create(tr("Label"), m_labelEditor, m_content, true);
    m_shadowGroupBox = EditorGroupBox::create(tr("Shadow"), m_shadowEditor, m_content, true);
    right->addWidget(m_valueGroupBox);
    right->addWidget(m_labelGroupBox);
    right->addWidget(m_shadowGroupBox);
    right->addStretch();
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    // The keys are plain strings, so the compiler won't notice when one no longer matches the QML
    // file. The dialog passes itself as well, which makes its indicatorType property and change
    // signal reachable from there.
    TpItemEditQuickWidget* view = createQuickWidget({{QStringLiteral("fillEditor"), m_fillEditor},
                                                     {QStringLiteral("borderEditor"), m_contourEditor},
                                                     {QStringLiteral("foregroundEditor"), m_foregroundEditor},
                                                     {QStringLiteral("circularParamsEditor"), m_circularEditor},
                                                     {QStringLiteral("valueGroupBox"), m_valueGroupBox},
                                                     {QStringLiteral("valueWidget"), m_valueEditor},
                                                     {QStringLiteral("labelGroupBox"), m_labelGroupBox},
                                                     {QStringLiteral("labelWidget"), m_labelEditor},
                                                     {QStringLiteral("radiusEditor"), m_radiusEditor},
                                                     {QStringLiteral("marginsWidget"), m_marginsEditor},
                                                     {QStringLiteral("shadowGroupBox"), m_shadowGroupBox},
                                                     {QStringLiteral("shadowEditor"), m_shadowEditor},
                                                     {QStringLiteral("indicatorDialog"), this}},
                                                    QStringLiteral("qrc:/qml/touchpanel/editors/TpIndicatorItemEdit.qml"));
    view->setMinimumHeight(250);
    // The preview is created last because it needs all editors; index 1 still places it right
    // below the type row and above the margins box.
    left->insertWidget(1, view);
    applyDefaultGeometry();
}

TpIndicatorItemEditDialog::~TpIndicatorItemEditDialog() = default;

// The radio buttons are the only store of the type. While neither is checked, the answer is
// CircleIndicator.
TpIndicatorItem::IndicatorType TpIndicatorItemEditDialog::indicatorType() const
{
    return m_rectangularButton->isChecked() ? TpIndicatorItem::RectangleIndicator : TpIndicatorItem::CircleIndicator;
}

// Checking a button leads through typeButtonToggled() back into this method. The nested call finds
// the button already checked, so no further toggle follows and the recursion ends there.
void TpIndicatorItemEditDialog::setIndicatorType(TpIndicatorItem::IndicatorType type)
{
    // Any other value leaves buttons and editors alone, and the signal then reports the type still
    // in force.
    if (type == TpIndicatorItem::RectangleIndicator || type == TpIndicatorItem::CircleIndicator) {
        const bool circle = type == TpIndicatorItem::CircleIndicator;
        (circle ? m_circularButton : m_rectangularButton)->setChecked(true);
        // A bar has a corner radius and padding, an arc has angles and thickness. For a circle the
        // radius box is hidden, the circular box shown, thickness offered and padding not.
        m_radiusGroupBox->setVisible(!circle);
        m_circularGroupBox->setVisible(circle);
        m_foregroundEditor->setThicknessAvailable(circle);
        m_foregroundEditor->setPaddingAvailable(!circle);
    }
    emit indicatorTypeChanged(indicatorType());
}

// A switch toggles two buttons, one off and one on. Only the one switched on is handled, so the
// type is set once per click.
void TpIndicatorItemEditDialog::typeButtonToggled(int buttonId, bool checked)
{
    Q_UNUSED(buttonId)
    if (!checked)
        return;
    if (m_rectangularButton->isChecked())
        setIndicatorType(TpIndicatorItem::RectangleIndicator);
    else if (m_circularButton->isChecked())
        setIndicatorType(TpIndicatorItem::CircleIndicator);
}

void TpIndicatorItemEditDialog::loadEditors(TpWidgetItem* widgetItem)
{
    // The cast is not checked at run time: the item must be a TpIndicatorItem, which matches the
    // IndicatorBackground type given by itemKind().
    auto* item = static_cast<TpIndicatorItem*>(widgetItem);
    m_marginsEditor->copyFromMarginItem(item->margins());
    m_fillEditor->copyFromBrush(item->background());
    m_contourEditor->copyFromPen(item->border());
    m_foregroundEditor->copyFromBrush(item->foreground());
    // Padding and thickness are both loaded whatever the type, so the right value is there when
    // the user switches between bar and arc.
    m_foregroundEditor->setPadding(item->padding());
    m_foregroundEditor->setThickness(item->thickness());
    m_radiusEditor->setRadius(item->radius());
    m_radiusEditor->setRadiusUnits(item->radiusUnits());
    // The editor takes whole degrees; a fraction is cut toward zero, so 45.9 becomes 45.
    m_circularEditor->setStartAngle(static_cast<int>(item->startAngle()));
    m_circularEditor->setSpanAngle(static_cast<int>(item->spanAngle()));
    m_circularEditor->setRoundedCorners(item->roundedCorners());
    m_valueGroupBox->setChecked(item->valueText()->enabled());
    m_valueEditor->updateFromSliderValue(item->valueText());
    m_labelGroupBox->setChecked(item->label()->enabled());
    m_labelEditor->updateFromLabel(item->label());
    m_shadowGroupBox->setChecked(item->shadow()->enabled());
    m_shadowEditor->setParameters(item->shadow());
    // Runs even if the right button is already checked, so the group boxes and foreground options
    // are set for this item too.
    setIndicatorType(item->indicatorType());
}
