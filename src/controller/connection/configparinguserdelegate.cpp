/*
 * Edits one text column of the pairing table, the one that column() names. Typing goes through
 * commitSender() to setModelData(), and setEditorData() carries the model's text back.
 */
#include "controller/connection/configparinguserdelegate.h"

#include "controller/connection/touchpanelsendconfigmodel.h"
#include "widgets/editlinewithcheckbox.h"

#include <QAbstractItemModel>
#include <QSignalBlocker>

ConfigParingUserDelegate::ConfigParingUserDelegate(QObject* parent) : PersistentEditorDelegate(parent) {}

int ConfigParingUserDelegate::column() const { return TouchpanelSendConfigModel::UserColumn; }

QWidget* ConfigParingUserDelegate::createEditorInternal(QWidget* parent) const
{
    return new EditLineWithCheckBox(true, parent);
}

QWidget* ConfigParingUserDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* edit = static_cast<EditLineWithCheckBox*>(createEditorInternal(parent));
    edit->setCheckVisible(false);
    edit->setCheckFocusPolicy(Qt::ClickFocus);
    // A derived class turns this on through isPassword(); the base shows plain text.
    if (isPassword()) {
        edit->setEchoMode(QLineEdit::Password);
        edit->setModeVisible(true);
    }
    connect(edit, &EditLineWithCheckBox::textChanged, this, &ConfigParingUserDelegate::commitSender);
    return edit;
}

void ConfigParingUserDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* edit = static_cast<EditLineWithCheckBox*>(editor);
    if (index.column() == column()) {
        const QString text = index.data(Qt::DisplayRole).toString();
        // Setting the same text again would move the cursor to the end while the user is typing in
        // the middle.
        if (edit->text() != text) {
            // The model's own value must not be committed as an edit.
            const QSignalBlocker blocker(edit);
            edit->setText(text);
        }
    }
    edit->setEnabled(index.model() && index.flags().testFlag(Qt::ItemIsEnabled));
}

void ConfigParingUserDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // An index of another column is ignored, so a text cannot land in the wrong field.
    if (index.column() == column())
        model->setData(index, static_cast<EditLineWithCheckBox*>(editor)->text(), Qt::EditRole);
}
