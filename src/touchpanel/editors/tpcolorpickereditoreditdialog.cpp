/*
 * Builds a dialog that edits a colour picker's label, background, cancel button and send button,
 * with a QML view above the label editor. Both buttons use the same kind of editor and are filled
 * by one helper, loadButton, which reads only colours. loadEditors runs one way, from the item to
 * the editors, and the view is given those same editors by name.
 */
#include "touchpanel/editors/tpcolorpickereditoreditdialog.h"

#include "touchpanel/editors/colorpickerbuttoneditor.h"
#include "touchpanel/editors/editorgroupbox.h"
#include "touchpanel/editors/filleditor.h"
#include "touchpanel/editors/fonttextedit.h"
#include "touchpanel/editors/textandfonteditor.h"
#include "touchpanel/editors/tpitemeditquickwidget.h"
#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/tpcolorpickeredititem.h"
#include "model/touchpanel/tpdialogbuttonitem.h"
#include "model/touchpanel/tpitemrectangle.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tppen.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Takes the three colours from the button's pressed state, the only state read here. A null
// button, or one without a pressed state, leaves the editor's colours as they were.
void loadButton(ColorPickerButtonEditor* editor, TpDialogButtonItem* button)
{
    TpItemRectangle* pressed = button ? button->pressedState() : nullptr;
    if (!pressed)
        return;
    editor->setFillColor(pressed->background()->color());
    editor->setContourColor(pressed->border()->color());
    editor->setTextColor(pressed->label()->color());
}

} // namespace

TpColorPickerEditorEditDialog::TpColorPickerEditorEditDialog(QWidget* parent)
    : TpWidgetItemEditBaseDialog(parent)
{
    setWindowTitle(tr("Edit color picker"));
    auto* columns = new QHBoxLayout(m_content);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    m_labelEditor = new TextAndFontEditor;
    m_labelEditor->textEdit()->setRows(2);
    m_backgroundEditor = new FillEditor;
    m_cancelEditor = new ColorPickerButtonEditor;
    m_sendEditor = new ColorPickerButtonEditor;
    left->addWidget(EditorGroupBox::create(tr("Label"), m_labelEditor, m_content));
    left->addStretch();
    right->addWidget(EditorGroupBox::create(tr("Background"), m_backgroundEditor, m_content));
    right->addWidget(EditorGroupBox::create(tr("Cancel button"), m_cancelEditor, m_content));
    right->addWidget(EditorGroupBox::create(tr("Send button"), m_sendEditor, m_content));
    right->addStretch();
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    // The view gets the editor pointers, so it is created after them. The cancel and send editors
    // have the same type, so the compiler would not notice if their names were swapped.
    TpItemEditQuickWidget* view = createQuickWidget({{QStringLiteral("backgroundEditor"), m_backgroundEditor},
                                                     {QStringLiteral("labelEditor"), m_labelEditor},
                                                     {QStringLiteral("cancelButtonEditor"), m_cancelEditor},
                                                     {QStringLiteral("sendButtonEditor"), m_sendEditor}},
                                                    QStringLiteral("qrc:/qml/touchpanel/editors/TpColorPickerEditEditor.qml"));
    view->setMinimumHeight(250);
    // The view goes in at index 0, above the label group that was added first.
    left->insertWidget(0, view);
    applyDefaultGeometry();
}

TpColorPickerEditorEditDialog::~TpColorPickerEditorEditDialog() = default;

void TpColorPickerEditorEditDialog::loadEditors(TpWidgetItem* widgetItem)
{
    // The cast is unchecked and requires a TpColorPickerEditItem. Its buttons may be null, as
    // loadButton tests for that, while the background and label are passed on as they are.
    auto* item = static_cast<TpColorPickerEditItem*>(widgetItem);
    loadButton(m_cancelEditor, item->cancelButton());
    loadButton(m_sendEditor, item->sendButton());
    m_backgroundEditor->copyFromBrush(item->background());
    m_labelEditor->updateFromLabel(item->label());
}
