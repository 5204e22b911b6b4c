/*
 * Builds the editors for a slider handle's look, arranges them in two columns and hands them to a
 * QML view bound to them. Loading goes through the base class: setWidgetItem() checks the kind of
 * the look and then calls loadEditors(), which copies the stored values into the editors. Nothing
 * here writes a look back; the base class does that through the view when the dialog is accepted.
 * The keep-inside flag travels apart from the look, with its own getter and setter, and is held by
 * the geometry editor.
 */
#include "touchpanel/editors/tpsliderhandleitemeditdialog.h"

#include "touchpanel/editors/contoureditor.h"
#include "touchpanel/editors/editorgroupbox.h"
#include "touchpanel/editors/filleditor.h"
#include "touchpanel/editors/shadoweditor.h"
#include "touchpanel/editors/tpitemeditquickwidget.h"
#include "touchpanel/editors/tpsliderhandlegeometryeditor.h"
#include "model/touchpanel/tpsliderhandleitem.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

TpSliderHandleItemEditDialog::TpSliderHandleItemEditDialog(QWidget* parent)
    : TpWidgetItemEditBaseDialog(parent)
{
    setWindowTitle(tr("Edit handle"));
    m_geometryEditor = new TpSliderHandleGeometryEditor;
    m_fillEditor = new FillEditor;
    m_contourEditor = new ContourEditor;
    m_shadowEditor = new ShadowEditor;
    auto* left = new QVBoxLayout;
    left->addWidget(EditorGroupBox::create(QString(), m_geometryEditor, m_content));
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(EditorGroupBox::create(tr("Fill"), m_fillEditor, m_content));
    right->addWidget(EditorGroupBox::create(tr("Contour"), m_contourEditor, m_content));
    m_shadowGroupBox = EditorGroupBox::create(tr("Shadow"), m_shadowEditor, m_content, true);
    right->addWidget(m_shadowGroupBox);
    right->addStretch();
    auto* columns = new QHBoxLayout(m_content);
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    // The QML source reaches the editors by these names, so a name changed here has to change
    // there too. The shadow group box goes in beside the shadow editor because its check mark
    // holds the on/off state.
    TpItemEditQuickWidget* view = createQuickWidget({{QStringLiteral("fillEditor"), m_fillEditor},
                                                     {QStringLiteral("borderEditor"), m_contourEditor},
                                                     {QStringLiteral("shadowGroupBox"), m_shadowGroupBox},
                                                     {QStringLiteral("shadowEditor"), m_shadowEditor},
                                                     {QStringLiteral("handleGeometry"), m_geometryEditor}},
                                                    QStringLiteral("qrc:/qml/touchpanel/editors/TpSliderHandleItemEdit.qml"));
    view->setMinimumHeight(250);
    // Index 0 puts the view above the geometry box that was added earlier.
    left->insertWidget(0, view);
    applyDefaultGeometry();
}

TpSliderHandleItemEditDialog::~TpSliderHandleItemEditDialog() = default;

bool TpSliderHandleItemEditDialog::keepHandleInsideTrack() const
{
    return m_geometryEditor->keepHandleInsideTrack();
}

void TpSliderHandleItemEditDialog::setKeepHanleInsideTrack(bool keep)
{
    // loadEditors() does not touch this flag, so the caller sets it separately from the look.
    m_geometryEditor->setKeepHandleInsideTrack(keep);
}

void TpSliderHandleItemEditDialog::loadEditors(TpWidgetItem* widgetItem)
{
    // The cast is unchecked and relies on setWidgetItem() having compared itemType() with
    // itemKind().
    auto* item = static_cast<TpSliderHandleItem*>(widgetItem);
    m_geometryEditor->setHandleWidth(item->width());
    m_geometryEditor->setHandleHeight(item->height());
    m_geometryEditor->setHandleWidthUnits(item->widthUnits());
    m_geometryEditor->setHandleHeightUnits(item->heightUnits());
    m_geometryEditor->setHandleRadius(item->radius());
    m_geometryEditor->setHandleRadiusUnits(item->radiusUnits());
    m_fillEditor->copyFromBrush(item->background());
    m_contourEditor->copyFromPen(item->border());
    m_shadowGroupBox->setChecked(item->shadow()->enabled());
    m_shadowEditor->setParameters(item->shadow());
}
