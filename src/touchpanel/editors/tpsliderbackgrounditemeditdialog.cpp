/*
 * Builds a two-column dialog of editors with a QML view at the top left, and fills the editors
 * from a slider background item. The constructor wraps each editor in a titled group and then
 * passes editors and groups to the view under fixed names. loadEditors only reads the item: its
 * values go to the matching editors, and the enabled flags of label, value and shadow go to the
 * check marks of their groups.
 */
#include "touchpanel/editors/tpsliderbackgrounditemeditdialog.h"

#include "touchpanel/editors/contoureditor.h"
#include "touchpanel/editors/editorgroupbox.h"
#include "touchpanel/editors/filleditor.h"
#include "touchpanel/editors/fonttextedit.h"
#include "touchpanel/editors/marginseditor.h"
#include "touchpanel/editors/radiuseditor.h"
#include "touchpanel/editors/shadoweditor.h"
#include "touchpanel/editors/sliderlabeleditor.h"
#include "touchpanel/editors/slidervalueeditor.h"
#include "touchpanel/editors/tpitemeditquickwidget.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tpsliderbackgrounditem.h"
#include "model/touchpanel/tpslidervalue.h"
#include "widgets/sliderspinbox.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

TpSliderBackgroundItemEditDialog::TpSliderBackgroundItemEditDialog(QWidget* parent)
    : TpWidgetItemEditBaseDialog(parent)
{
    setWindowTitle(tr("Edit background"));
    // Installs itself as the layout of m_content, which must therefore exist and have no layout
    // yet when the base constructor returns.
    auto* columns = new QHBoxLayout(m_content);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    m_marginsEditor = new MarginsEditor;
    m_radiusEditor = new RadiusEditor;
    m_radiusEditor->setRange(0, 1000);
    m_fillEditor = new FillEditor;
    m_contourEditor = new ContourEditor;
    m_foregroundEditor = new FillEditor;
    left->addWidget(EditorGroupBox::create(tr("Margins"), m_marginsEditor, m_content));
    left->addWidget(EditorGroupBox::create(tr("Radius"), m_radiusEditor, m_content));
    left->addWidget(EditorGroupBox::create(tr("Fill"), m_fillEditor, m_content));
    left->addWidget(EditorGroupBox::create(tr("Contour"), m_contourEditor, m_content));
    left->addWidget(EditorGroupBox::create(tr("Foreground"), m_foregroundEditor, m_content));
    left->addStretch();

    m_valueEditor = new SliderValueEditor;
    m_labelEditor = new SliderLabelEditor;
    m_opacityEditor = new SliderSpinBox;
    m_opacityEditor->setRange(0, 100);
    m_opacityEditor->setSuffix(tr(" %"));
    m_shadowEditor = new ShadowEditor;
    // The groups made with the extra true argument are the ones whose check mark loadEditors sets;
    // the others have no enabled flag in the item.
    m_valueGroupBox = EditorGroupBox::create(tr("Value"), m_valueEditor, m_content, true);
    m_labelGroupBox = EditorGroupBox::create(tr("Label"), m_labelEditor, m_content, true);
    QGroupBox* opacityGroupBox = EditorGroupBox::create(tr("Opacity"), m_opacityEditor, m_content);
    m_shadowGroupBox = EditorGroupBox::create(tr("Shadow"), m_shadowEditor, m_content, true);
    for (QGroupBox* box : {m_valueGroupBox, m_labelGroupBox, opacityGroupBox, m_shadowGroupBox})
        right->addWidget(box);
    right->addStretch();
    // Only the group is hidden. The opacity editor still gets its value in loadEditors and is
    // still passed to the view.
    opacityGroupBox->hide();
    m_foregroundEditor->setPaddingAvailable(true);
    m_labelEditor->textEdit()->setRows(3);
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    // Comes after all the editors because their pointers are copied into this list at once; a
    // member that was still null would be passed as null. The dialog itself goes in as
    // backgroundEditor.
    TpItemEditQuickWidget* view = createQuickWidget(
        {{QStringLiteral("backgroundEditor"), this},
         {QStringLiteral("fillEditor"), m_fillEditor},
         {QStringLiteral("foregroundEditor"), m_foregroundEditor},
         {QStringLiteral("borderEditor"), m_contourEditor},
         {QStringLiteral("radiusEditor"), m_radiusEditor},
         {QStringLiteral("opacityEditor"), m_opacityEditor},
         {QStringLiteral("textLabelGroupBox"), m_labelGroupBox},
         {QStringLiteral("textLabelEditor"), m_labelEditor},
         {QStringLiteral("showValueEditor"), m_valueGroupBox},
         {QStringLiteral("valueFontEditor"), m_valueEditor},
         {QStringLiteral("shadowGroupBox"), m_shadowGroupBox},
         {QStringLiteral("shadowEditor"), m_shadowEditor},
         {QStringLiteral("marginsEditor"), m_marginsEditor}},
        QStringLiteral("qrc:/qml/touchpanel/editors/TpSliderBackgroundItemEdit.qml"));
    view->setMinimumHeight(250);
    // Built last but put at index 0, which places it above the Margins group.
    left->insertWidget(0, view);
    view->setEditedWidgetSize(targetWidgetWidth(), targetWidgetHeight());
    applyDefaultGeometry();
}

TpSliderBackgroundItemEditDialog::~TpSliderBackgroundItemEditDialog() = default;

void TpSliderBackgroundItemEditDialog::loadEditors(TpWidgetItem* widgetItem)
{
    // No check is made at run time: the item must be a TpSliderBackgroundItem, the kind that
    // itemKind() names. A null item is not handled either.
    auto* item = static_cast<TpSliderBackgroundItem*>(widgetItem);
    m_marginsEditor->copyFromMarginItem(item->margins());
    m_fillEditor->copyFromBrush(item->background());
    m_foregroundEditor->copyFromBrush(item->foreground());
    // Padding is not part of the brush, so it is set separately, on the one fill editor that had
    // setPaddingAvailable(true).
    m_foregroundEditor->setPadding(item->padding());
    m_contourEditor->copyFromPen(item->border());
    m_radiusEditor->setRadius(item->radius());
    m_radiusEditor->setRadiusUnits(item->radiusUnits());
    // Turns a fraction into whole percent. Rounding matters because 0.29 * 100 comes out just
    // under 29 in doubles and a plain cast would give 28. The bound keeps the result in the
    // editor's range, so 1.2 becomes 120 and then 100.
    m_opacityEditor->setValue(qBound(0, static_cast<int>(std::lround(item->opacity() * 100)), 100));
    // The enabled flag lives in the group's check mark, while the editor inside takes the rest, so
    // both have to be filled. Value and shadow work the same way.
    m_labelGroupBox->setChecked(item->textLabel()->enabled());
    m_labelEditor->updateFromLabel(item->textLabel());
    m_valueGroupBox->setChecked(item->valueLabel()->enabled());
    m_valueEditor->updateFromSliderValue(item->valueLabel());
    m_shadowGroupBox->setChecked(item->shadow()->enabled());
    m_shadowEditor->setParameters(item->shadow());
}
