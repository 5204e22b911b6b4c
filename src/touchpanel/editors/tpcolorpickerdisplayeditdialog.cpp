/*
 * Builds the dialog for a colour picker's tile: radius and background editors on the left under a
 * QML view, contour and label on the right. loadEditors copies an item's look into these editors,
 * and the view receives the same editors by name. The constructor sets a target size first and
 * hands it to the view later, so the order of its steps matters.
 */
#include "touchpanel/editors/tpcolorpickerdisplayeditdialog.h"

#include "touchpanel/editors/colorwidgetradiuseditor.h"
#include "touchpanel/editors/contoureditor.h"
#include "touchpanel/editors/editorgroupbox.h"
#include "touchpanel/editors/filleditor.h"
#include "touchpanel/editors/fonttextedit.h"
#include "touchpanel/editors/textandfonteditor.h"
#include "touchpanel/editors/tpitemeditquickwidget.h"
#include "model/touchpanel/tpcolorpickerdisplayitem.h"
#include "model/touchpanel/tplabel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

TpColorPickerDisplayEditDialog::TpColorPickerDisplayEditDialog(QWidget* parent)
    : TpWidgetItemEditBaseDialog(parent)
{
    // These values are read back below for setEditedWidgetSize, so they must be set before the
    // view is configured: 100 wide and 40 high.
    setTargetWidgetWidth(100);
    setTargetWidgetHeight(40);
    setWindowTitle(tr("Edit color picker"));
    auto* columns = new QHBoxLayout(m_content);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    m_radiusEditor = new ColorWidgetRadiusEditor;
    m_backgroundEditor = new FillEditor;
    m_contourEditor = new ContourEditor;
    m_labelEditor = new TextAndFontEditor;
    m_labelEditor->textEdit()->setRows(2);
    left->addWidget(EditorGroupBox::create(tr("Radius"), m_radiusEditor, m_content));
    left->addWidget(EditorGroupBox::create(tr("Background"), m_backgroundEditor, m_content));
    left->addStretch();
    right->addWidget(EditorGroupBox::create(tr("Background Contour"), m_contourEditor, m_content));
    // Kept in a member, since its check mark holds the label's enabled flag and the view is given
    // the box beside the label editor.
    m_labelGroupBox = EditorGroupBox::create(tr("Label"), m_labelEditor, m_content, true);
    right->addWidget(m_labelGroupBox);
    right->addStretch();
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    // The names must match those used in the QML file, as nothing checks them at compile time.
    TpItemEditQuickWidget* view = createQuickWidget({{QStringLiteral("editor"), this},
                                                     {QStringLiteral("radiusEditor"), m_radiusEditor},
                                                     {QStringLiteral("backgroundEditor"), m_backgroundEditor},
                                                     {QStringLiteral("backgroundBorderEditor"), m_contourEditor},
                                                     {QStringLiteral("labelGroupBox"), m_labelGroupBox},
                                                     {QStringLiteral("labelEditor"), m_labelEditor}},
                                                    QStringLiteral("qrc:/qml/touchpanel/editors/TpColorPickerDisplayEdit.qml"));
    view->setMinimumHeight(250);
    view->setEditedWidgetSize(targetWidgetWidth(), targetWidgetHeight());
    left->insertWidget(0, view);
    applyDefaultGeometry();
}

TpColorPickerDisplayEditDialog::~TpColorPickerDisplayEditDialog() = default;

void TpColorPickerDisplayEditDialog::loadEditors(TpWidgetItem* widgetItem)
{
    // The cast is unchecked: the item must be a TpColorPickerDisplayItem with a label.
    auto* item = static_cast<TpColorPickerDisplayItem*>(widgetItem);
    m_radiusEditor->setBackgroundRadius(item->radius());
    m_radiusEditor->setBackgroundRadiusUnits(item->radiusUnits());
    // The preview has its own radius and units, loaded separately from those of the background.
    m_radiusEditor->setPreviewRadius(item->previewRadius());
    m_radiusEditor->setPreviewRadiusUnits(item->previewRadiusUnits());
    m_backgroundEditor->copyFromBrush(item->background());
    m_contourEditor->copyFromPen(item->border());
    m_labelGroupBox->setChecked(item->label()->enabled());
    m_labelEditor->updateFromLabel(item->label());
}
