/*
 * Lets the user edit a log book action on a private model. updateFromAction copies the action's
 * settings in, and updateAction copies them back only after an edit, so an action that was merely
 * shown is left alone.
 */
#include "touchpanel/editors/tplogbookactionwidget.h"

#include "touchpanel/editors/logbookactionlistview.h"
#include "model/touchpanel/tpaction.h"
#include "model/touchpanel/tplogsettingsmodel.h"

#include <QPushButton>
#include <QVBoxLayout>

TpLogBookActionWidget::TpLogBookActionWidget(QWidget* parent)
    : TpAbstractActionWidget(parent)
{
    m_model = new TpLogSettingsModel(this);
    m_listView = new LogBookActionListView(this);
    m_listView->setModel(m_model);
    m_addButton = new QPushButton(tr("Add element"), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addWidget(m_listView);
    layout->addWidget(m_addButton, 0, Qt::AlignLeft | Qt::AlignVCenter);

    // Slots run in the order they were connected: the row must be added before the list scrolls,
    // or the list would stop above the new row.
    connect(m_addButton, &QPushButton::clicked, m_model, &TpLogSettingsModel::addItem);
    connect(m_addButton, &QPushButton::clicked, m_listView, &QListView::scrollToBottom);
    // Adding, removing, choosing an element or configuring a row are the user's edits.
    connect(m_addButton, &QPushButton::clicked, this, &TpLogBookActionWidget::markEdited);
    connect(m_listView, &LogBookActionListView::edited, this, &TpLogBookActionWidget::markEdited);
}

void TpLogBookActionWidget::updateFromAction(QSharedPointer<TpAction> action)
{
    if (!action || !action->logSettingsModel())
        return;
    // Lives to the end of the function, so the whole model copy below runs under the loading
    // guard.
    const Loading loading(this);
    *m_model = *action->logSettingsModel();
}

void TpLogBookActionWidget::updateAction(QSharedPointer<TpAction> action)
{
    if (!action || !action->logSettingsModel() || !isEdited())
        return;
    *action->logSettingsModel() = *m_model;
}
