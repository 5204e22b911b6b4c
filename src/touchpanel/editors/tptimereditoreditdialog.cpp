/*
 * Builds the editors for the look of a timer's edit page and connects them by name to the QML view
 * that draws it. The base class checks the kind of a look and calls loadEditors(), which copies
 * background, title, buttons and shadow from the item into the editors. Changes reach the item
 * only through the view, when the base class accepts the dialog.
 */
#include "touchpanel/editors/tptimereditoreditdialog.h"

#include "touchpanel/editors/editorgroupbox.h"
#include "touchpanel/editors/filleditor.h"
#include "touchpanel/editors/fontcoloreditor.h"
#include "touchpanel/editors/shadoweditor.h"
#include "touchpanel/editors/timerbuttoneditor.h"
#include "touchpanel/editors/tpitemeditquickwidget.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tptimeredititem.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

TpTimerEditorEditDialog::TpTimerEditorEditDialog(QWidget* parent)
    : TpWidgetItemEditBaseDialog(parent)
{
    setWindowTitle(tr("Edit timer"));
    auto* columns = new QHBoxLayout(m_content);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    m_backgroundEditor = new FillEditor;
    m_nameEditor = new FontColorEditor;
    m_buttonsEditor = new TimerButtonEditor;
    m_shadowEditor = new ShadowEditor;
    left->addWidget(EditorGroupBox::create(tr("Background"), m_backgroundEditor, m_content));
    left->addWidget(EditorGroupBox::create(tr("Name text"), m_nameEditor, m_content));
    left->addStretch();
    right->addWidget(EditorGroupBox::create(tr("Buttons"), m_buttonsEditor, m_content));
    // Kept in a member because the check mark is set on each load and the view needs the box as
    // well as the editor.
    m_shadowGroupBox = EditorGroupBox::create(tr("Shadow"), m_shadowEditor, m_content, true);
    right->addWidget(m_shadowGroupBox);
    right->addStretch();
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    // The names are the ones visible to the QML source. Passing the dialog as timerDialog also
    // opens its target size and orientation to the view.
    TpItemEditQuickWidget* view = createQuickWidget({{QStringLiteral("backgroundEditor"), m_backgroundEditor},
                                                     {QStringLiteral("nameEditor"), m_nameEditor},
                                                     {QStringLiteral("buttonsEditor"), m_buttonsEditor},
                                                     {QStringLiteral("shadowEditor"), m_shadowEditor},
                                                     {QStringLiteral("shadowGroupBox"), m_shadowGroupBox},
                                                     {QStringLiteral("timerDialog"), this}},
                                                    QStringLiteral("qrc:/qml/touchpanel/editors/TpTimerEditEditor.qml"));
    view->setMinimumHeight(250);
    // Goes in last but at index 0, so the view stands above the background box.
    left->insertWidget(0, view);
    applyDefaultGeometry();
}

TpTimerEditorEditDialog::~TpTimerEditorEditDialog() = default;

void TpTimerEditorEditDialog::loadEditors(TpWidgetItem* widgetItem)
{
    // No check is made here; setWidgetItem() has already compared the item's type with itemKind().
    auto* item = static_cast<TpTimerEditItem*>(widgetItem);
    m_backgroundEditor->copyFromBrush(item->background());
    m_nameEditor->setCurrentFont(item->label()->font());
    m_nameEditor->setColor(item->label()->color());
    // One editor gathers values that the item stores in several places: the font comes from
    // buttonsLabel(), but the colour from the item's own buttonColor().
    m_buttonsEditor->setRadius(item->elementsRadius());
    m_buttonsEditor->setRadiusUnits(item->radiusUnits());
    m_buttonsEditor->setColor(item->buttonColor());
    m_buttonsEditor->setCurrentFont(item->buttonsLabel()->font());
    m_buttonsEditor->setTheme(item->theme());
    // The parameters are loaded whether or not the shadow is enabled, so turning it on starts from
    // the stored ones.
    m_shadowGroupBox->setChecked(item->shadow()->enabled());
    m_shadowEditor->setParameters(item->shadow());
}
