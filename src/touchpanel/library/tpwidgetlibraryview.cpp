/*
 * Keeps the library view's selection and does copy and paste for its tiles. QML passes entries as
 * variants, which libWidgetFrom() unwraps to shared pointers, null if the variant holds something
 * else. Copy places deep copies on the shared clipboard; paste takes them from there and converts
 * between the two button types where the category needs it.
 */
#include "touchpanel/library/tpwidgetlibraryview.h"

#include "touchpanel/library/touchpanellibrarycategorymodel.h"
#include "model/touchpanel/touchpanelclipboard.h"
#include "model/touchpanel/tpbistablebutton.h"
#include "model/touchpanel/tpbutton.h"

#include <QMenu>

TpWidgetLibraryView::TpWidgetLibraryView(QQuickItem* parent)
    : QQuickItem(parent)
{
    // isWidgetSelected is derived from the selection, so its bindings are notified along with it.
    connect(this, &TpWidgetLibraryView::selectedWidgetChanged, this, &TpWidgetLibraryView::isWidgetSelectedChanged);
}

void TpWidgetLibraryView::setSelectedWidget(QWeakPointer<TpLibWidget> widget)
{
    if (m_selectedWidget == widget)
        return;
    // An entry that is already gone gives null here and needs no disconnecting. A living one must
    // be cut off, or its later destruction would still report a selection change.
    if (const QSharedPointer<TpLibWidget> old = m_selectedWidget.toStrongRef()) {
        disconnect(old.data(), nullptr, this, nullptr);
        disconnect(this, nullptr, old.data(), nullptr);
    }
    m_selectedWidget = widget;
    if (const QSharedPointer<TpLibWidget> current = m_selectedWidget.toStrongRef())
        connect(current.data(), &QObject::destroyed, this, &TpWidgetLibraryView::onWidgetDestroyed);
    emit selectedWidgetChanged();
}

void TpWidgetLibraryView::selectLibWidget(const QVariant& libWidget)
{
    setSelectedWidget(libWidgetFrom(libWidget).toWeakRef());
}

bool TpWidgetLibraryView::isSelected(const QVariant& libWidget) const
{
    const QSharedPointer<TpLibWidget> entry = libWidgetFrom(libWidget);
    // The null test comes first because an empty variant and an empty selection would otherwise
    // compare equal.
    return entry && entry == m_selectedWidget.toStrongRef();
}

void TpWidgetLibraryView::onWidgetDestroyed()
{
    // The last strong reference has gone by now, so the weak pointer already reads as null and
    // listeners see no selection.
    emit selectedWidgetChanged();
}

QSharedPointer<TpLibWidget> TpWidgetLibraryView::libWidgetFrom(const QVariant& value)
{
    if (value.canConvert<QSharedPointer<TpLibWidget>>())
        return value.value<QSharedPointer<TpLibWidget>>();
    return {};
}

bool TpWidgetLibraryView::canPaste(const TouchpanelLibraryCategoryModel* category)
{
    const QSharedPointer<TpLibWidget> held = TouchpanelClipboard::getInstance()->libWidget();
    if (!category || !held || !held->widget())
        return false;
    const int from = int(held->widget()->widgetType());
    const int to = category->widgetType();
    // Besides equal types, only the two button kinds pass, in either direction; paste() has a
    // conversion for each.
    return from == to || (from == TpWidget::BistableButton && to == TpWidget::Button) ||
           (from == TpWidget::Button && to == TpWidget::BistableButton);
}

void TpWidgetLibraryView::copy(const QSharedPointer<TpLibWidget>& libWidget)
{
    if (!libWidget)
        return;
    TouchpanelClipboard* clipboard = TouchpanelClipboard::getInstance();
    // The clipboard gets its own copy, so later edits of the library entry do not alter what is
    // pasted.
    clipboard->setLibWidget(libWidget->copySharedPtr());
    if (libWidget->widget())
        clipboard->addWidget(QSharedPointer<TpWidget>(libWidget->widget()->clone(true)));
}

void TpWidgetLibraryView::paste(TouchpanelLibraryCategoryModel* category)
{
    if (!canPaste(category))
        return;
    const QSharedPointer<TpLibWidget> held = TouchpanelClipboard::getInstance()->libWidget();
    const int from = int(held->widget()->widgetType());
    if (from == category->widgetType()) {
        // Copied once more, so that several pastes from one clipboard entry give independent
        // library entries.
        category->addWidget(held->copySharedPtr());
    } else if (auto* bistable = qobject_cast<TpBistableButton*>(held->widget().data())) {
        category->addWidget(QSharedPointer<TpWidget>(bistable->toButton()), true, held->name());
    } else if (auto* button = qobject_cast<TpButton*>(held->widget().data())) {
        category->addWidget(QSharedPointer<TpWidget>(button->toBistableButton()), true, held->name());
    }
}

void TpWidgetLibraryView::openMenu(QPointF pos, TouchpanelLibraryCategoryModel* category, QVariant libWidget)
{
    const QSharedPointer<TpLibWidget> entry = libWidgetFrom(libWidget);
    QMenu menu;
    QAction* copyAction = menu.addAction(tr("Copy"));
    copyAction->setEnabled(!entry.isNull());
    QAction* pasteAction = menu.addAction(tr("Paste"));
    pasteAction->setEnabled(canPaste(category));
    // Blocks until the menu closes and gives null when it is dismissed, which matches neither
    // action.
    QAction* chosen = menu.exec(pos.toPoint());
    if (chosen == copyAction)
        copy(entry);
    else if (chosen == pasteAction)
        paste(category);
}
