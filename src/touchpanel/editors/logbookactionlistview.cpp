/*
 * Keeps an editor open on the rows of a log settings model, so their buttons and boxes can be used
 * without starting an edit first. Requests from a row arrive through the delegate and are handled
 * here, by a dialog or by removal from the model. The edited signal follows a user's choice, an
 * accepted dialog or a removal, but not the mere filling of rows.
 */
#include "touchpanel/editors/logbookactionlistview.h"

#include "touchpanel/editors/logbookactiondelegate.h"
#include "touchpanel/editors/tplogbooksettingsitemdialog.h"
#include "model/touchpanel/tplogsettingsitem.h"
#include "model/touchpanel/tplogsettingsmodel.h"

LogBookActionListView::LogBookActionListView(QWidget* parent)
    : QListView(parent)
{
    m_delegate = new LogBookActionDelegate(this);
    setItemDelegate(m_delegate);
    connect(m_delegate, &LogBookActionDelegate::configItem, this, &LogBookActionListView::configureClicked);
    connect(m_delegate, &LogBookActionDelegate::removeItem, this, &LogBookActionListView::removeClicked);
    // Connected to the user's choice and not to commitData, which is also emitted when a row shows
    // another setting.
    connect(m_delegate, &LogBookActionDelegate::elementChosen, this, &LogBookActionListView::edited);
    setSelectionMode(QAbstractItemView::NoSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setSpacing(0);
    // The same numbers as in the delegate's sizeHint; change both together.
    setGridSize(QSize(222, 69));
    setContentsMargins(0, 0, 0, 0);
    setViewportMargins(0, 0, 0, 0);
}

void LogBookActionListView::reset()
{
    // The base class drops the open editors, so it must run before new ones are opened. Without a
    // model the loop does not run.
    QListView::reset();
    for (int row = 0; model() && row < model()->rowCount(); ++row)
        openPersistentEditor(model()->index(row, 0));
}

// Rows added after a reset have no editor yet; start and end are both included.
void LogBookActionListView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QListView::rowsInserted(parent, start, end);
    for (int row = start; row <= end; ++row)
        openPersistentEditor(model()->index(row, 0, parent));
}

void LogBookActionListView::configureClicked(QSharedPointer<TpLogSettingsItem> item)
{
    if (!item)
        return;
    TpLogBookSettingsItemDialog dialog(nullptr);
    dialog.updateFromLogSettingsItem(item);
    // The dialog works on its own fields, and the setting is written only after it was accepted.
    // Cancelling emits nothing.
    if (dialog.exec() == QDialog::Accepted) {
        dialog.updateLogSettingsItem(item);
        emit edited();
    }
}

void LogBookActionListView::removeClicked(QSharedPointer<TpLogSettingsItem> item)
{
    if (auto* settings = qobject_cast<TpLogSettingsModel*>(model())) {
        settings->removeItem(item);
        emit edited();
    }
}
