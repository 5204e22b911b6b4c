/*
 * Places a live editor widget on a list row and ties it to the setting behind that row. The editor
 * gets the shared pointer read from the model, so both work on one setting object. Signals from
 * the editor arrive in slots here and go on to the view as the delegate's own signals.
 */
#include "touchpanel/editors/logbookactiondelegate.h"

#include "touchpanel/editors/logbookactiondelegatewidget.h"
#include "model/touchpanel/tplogsettingsitem.h"

namespace {
// The model must give the setting under this role. If it does not, value() yields a null pointer
// and the row shows neither kind nor element.
constexpr int SettingRole = Qt::UserRole + 8;
}

LogBookActionDelegate::LogBookActionDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QSize LogBookActionDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    Q_UNUSED(option)
    Q_UNUSED(index)
    return QSize(222, 69);
}

QWidget* LogBookActionDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    Q_UNUSED(option)
    auto* editor = new LogBookActionDelegateWidget(parent);
    // Set before the connections below: filling the combo boxes already emits edited, which would
    // ask the view to commit an editor it is still creating.
    editor->setLogSettingsItem(index.data(SettingRole).value<QSharedPointer<TpLogSettingsItem>>());
    connect(editor, &LogBookActionDelegateWidget::configureItem, this, &LogBookActionDelegate::configClicked);
    connect(editor, &LogBookActionDelegateWidget::removeItem, this, &LogBookActionDelegate::removeClicked);
    connect(editor, &LogBookActionDelegateWidget::edited, this, &LogBookActionDelegate::onEdited);
    connect(editor, &LogBookActionDelegateWidget::userChoseElement, this, &LogBookActionDelegate::elementChosen);
    return editor;
}

// The row editor returns early when it already holds this setting, so a refresh after a commit
// does not start another round of edited signals.
void LogBookActionDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* row = qobject_cast<LogBookActionDelegateWidget*>(editor))
        row->setLogSettingsItem(index.data(SettingRole).value<QSharedPointer<TpLogSettingsItem>>());
}

void LogBookActionDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                 const QModelIndex& index) const
{
    Q_UNUSED(index)
    editor->setGeometry(option.rect);
}

void LogBookActionDelegate::configClicked(QSharedPointer<TpLogSettingsItem> item)
{
    emit configItem(item);
}

void LogBookActionDelegate::removeClicked(QSharedPointer<TpLogSettingsItem> item)
{
    emit removeItem(item);
}

void LogBookActionDelegate::onEdited()
{
    // sender() is the row editor that emitted edited. In a direct call it is null, and nothing is
    // committed.
    if (auto* editor = qobject_cast<QWidget*>(sender()))
        emit commitData(editor);
}
