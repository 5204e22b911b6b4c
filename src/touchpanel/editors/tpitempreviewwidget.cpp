/*
 * Shows one look in a live QML view and moves looks through the touch panel clipboard.
 * setWidgetItem keeps a plain pointer to a look that this code never deletes, and
 * updateFromWidgetItem pushes it into the QML root object. Copying puts a separate object on the
 * clipboard; pasting writes the clipboard's values into the shown look, whose pointer stays the
 * same, and then refreshes the view.
 */
#include "touchpanel/editors/tpitempreviewwidget.h"

#include "touchpanel/editors/tpitempreviewquickwidget.h"
#include "model/touchpanel/touchpanelclipboard.h"
#include "model/touchpanel/tpwidgetitem.h"
#include "widgets/nvbutton.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QQuickItem>
#include <QVBoxLayout>

TpItemPreviewWidget::TpItemPreviewWidget(QWidget* parent)
    : QWidget(parent)
{
    m_title = new QLabel(this);
    m_title->setAlignment(Qt::AlignCenter);
    m_preview = new TpItemPreviewQuickWidget(this);
    m_preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_preview->setResizeMode(QQuickWidget::SizeRootObjectToView);
    m_editButton = new NvButton(this);
    m_editButton->setText(tr("Edit"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_title, 0, Qt::AlignCenter);
    layout->addWidget(m_preview);
    layout->addWidget(m_editButton, 0, Qt::AlignCenter);
    connect(m_editButton, &QAbstractButton::clicked, this, &TpItemPreviewWidget::editClicked);
    connect(this, &TpItemPreviewWidget::targetWidgetWidthChanged, m_preview,
            &TpItemPreviewQuickWidget::targetWidgetWidthChanged);
    connect(this, &TpItemPreviewWidget::targetWidgetHeightChanged, m_preview,
            &TpItemPreviewQuickWidget::targetWidgetHeightChanged);
}

QString TpItemPreviewWidget::name() const
{
    return m_title->text();
}

void TpItemPreviewWidget::setName(const QString& name)
{
    m_title->setText(name);
}

QQuickWidget* TpItemPreviewWidget::quickPreview() const
{
    return m_preview;
}

// A null look skips the refresh but is still announced; setting the same look again refreshes and
// announces it once more.
void TpItemPreviewWidget::setWidgetItem(TpWidgetItem* widgetItem)
{
    m_widgetItem = widgetItem;
    if (widgetItem)
        updateFromWidgetItem();
    emit widgetItemChanged(widgetItem);
}

void TpItemPreviewWidget::updateFromWidgetItem()
{
    // rootObject() is null until the QML has loaded, and the call below needs a target.
    if (!m_widgetItem || !m_preview->rootObject())
        return;
    QMetaObject::invokeMethod(m_preview->rootObject(), "updateFromItem", Qt::AutoConnection,
                              QGenericArgument("TpWidgetItem*", &m_widgetItem));
}

bool TpItemPreviewWidget::canPaste() const
{
    // Held in a local so the clipboard's look stays alive during the comparison.
    const QSharedPointer<TpWidgetItem> held = TouchpanelClipboard::getInstance()->widgetItem();
    return m_widgetItem && held && held->itemType() == m_widgetItem->itemType();
}

void TpItemPreviewWidget::copyItem()
{
    if (!m_widgetItem)
        return;
    // If copy() gives null, the clipboard keeps what it held.
    if (TpWidgetItem* copy = m_widgetItem->copy())
        TouchpanelClipboard::getInstance()->setWidgetItem(QSharedPointer<TpWidgetItem>(copy));
}

void TpItemPreviewWidget::pasteItem()
{
    // Checked here too because this method is public and can be called without the menu; past this
    // point both looks exist and have the same type.
    if (!canPaste())
        return;
    m_widgetItem->copyFromOtherNotify(*TouchpanelClipboard::getInstance()->widgetItem());
    updateFromWidgetItem();
}

void TpItemPreviewWidget::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* copy = menu.addAction(tr("&Copy"));
    QAction* paste = menu.addAction(tr("&Paste"));
    paste->setEnabled(canPaste());
    // Blocks until the menu closes and returns null when it is dismissed, which matches neither
    // branch.
    QAction* chosen = menu.exec(event->globalPos());
    if (chosen == copy)
        copyItem();
    else if (chosen == paste)
        pasteItem();
    event->accept();
}
