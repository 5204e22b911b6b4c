/*
 * Builds the editors for a log book's full-screen look in two columns, hands them by name to a QML
 * view, and fills them from the look in loadEditors. The view is created after the editors because
 * it is given their pointers, which are null until then.
 */
#include "touchpanel/editors/tplogbookfulleditdialog.h"

#include "touchpanel/editors/dialogfilleditor.h"
#include "touchpanel/editors/editorgroupbox.h"
#include "touchpanel/editors/fontcoloreditor.h"
#include "touchpanel/editors/logbookmessagefonteditor.h"
#include "touchpanel/editors/logbookmessageseditor.h"
#include "touchpanel/editors/tpitemeditquickwidget.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tplogbookfullitem.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

TpLogBookFullEditDialog::TpLogBookFullEditDialog(QWidget* parent)
    : TpWidgetItemEditBaseDialog(parent)
{
    setWindowTitle(tr("Edit log book"));
    auto* columns = new QHBoxLayout(m_content);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    m_fillEditor = new DialogFillEditor;
    m_nameEditor = new FontColorEditor;
    m_messagesEditor = new LogBookMessagesEditor;
    left->addWidget(EditorGroupBox::create(tr("Background"), m_fillEditor, m_content));
    left->addWidget(EditorGroupBox::create(tr("Name and icons"), m_nameEditor, m_content));
    left->addStretch();
    right->addWidget(EditorGroupBox::create(tr("Messages"), m_messagesEditor, m_content));
    right->addStretch();
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    // The names are plain strings that the compiler does not check against the QML file, so a
    // rename has to be made with care.
    TpItemEditQuickWidget* view = createQuickWidget({{QStringLiteral("fillEditor"), m_fillEditor},
                                                     {QStringLiteral("nameEditor"), m_nameEditor},
                                                     {QStringLiteral("messagesEditor"), m_messagesEditor}},
                                                    QStringLiteral("qrc:/qml/touchpanel/editors/TpLogBookFullEdit.qml"));
    view->setMinimumHeight(250);
    // Index 0 puts the view above the boxes already in the left column.
    left->insertWidget(0, view);
    resize(790, 660);
}

TpLogBookFullEditDialog::~TpLogBookFullEditDialog() = default;

void TpLogBookFullEditDialog::loadEditors(TpWidgetItem* widgetItem)
{
    // Unchecked cast: the look must be a non-null TpLogBookFullItem, the kind itemKind() names.
    auto* item = static_cast<TpLogBookFullItem*>(widgetItem);
    m_fillEditor->copyFromBrush(item->background());
    // The whole font, so size and weight survive an edit of the colour.
    m_nameEditor->setCurrentFont(item->nameLabel()->font());
    m_nameEditor->setColor(item->nameLabel()->color());
    // Family and size are set once for both message groups; new and old messages then each load
    // from their own label.
    m_messagesEditor->setFontFamily(item->fontFamily());
    m_messagesEditor->setFontSize(item->fontSize());
    m_messagesEditor->newMessagesEditor()->updateFromLabel(item->newMessageLabel());
    m_messagesEditor->oldMessagesEditor()->updateFromLabel(item->oldMessageLabel());
}
