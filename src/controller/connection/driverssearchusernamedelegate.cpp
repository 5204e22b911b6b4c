#include "controller/connection/driverssearchusernamedelegate.h"

#include "connection/driverinfomodel.h"
#include "widgets/editlinewithcheckbox.h"

#include <QAbstractItemModel>
#include <QSignalBlocker>

DriversSearchUserNameDelegate::DriversSearchUserNameDelegate(QObject* parent) : PersistentEditorDelegate(parent) {}

QWidget* DriversSearchUserNameDelegate::createEditorInternal(QWidget* parent) const
{
    return new EditLineWithCheckBox(true, parent);
}

QWidget* DriversSearchUserNameDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                     const QModelIndex& index) const
{
    auto* edit = static_cast<EditLineWithCheckBox*>(createEditorInternal(parent));
    edit->setCheckToolTip(tr("Copy from master"));
    edit->setCheckFocusPolicy(Qt::ClickFocus);
    if (index.data(DriverInfoModel::DeviceTypeRole).toInt() == DEVICE_NV296_MASTER)
        edit->setCheckEnabled(false);
    if (isPassword()) {
        edit->setEchoMode(QLineEdit::Password);
        edit->setModeVisible(true);
    }
    connect(edit, &EditLineWithCheckBox::editingFinished, this, &DriversSearchUserNameDelegate::commitSender);
    connect(edit, &EditLineWithCheckBox::toggled, this, &DriversSearchUserNameDelegate::commitSender);
    return edit;
}

void DriversSearchUserNameDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* edit = static_cast<EditLineWithCheckBox*>(editor);
    const QSignalBlocker blocker(edit);
    const QString text = index.data(Qt::DisplayRole).toString();
    // Rewriting the same text would move the cursor under the user's fingers.
    if (edit->text() != text)
        edit->setText(text);
    edit->setChecked(index.data(Qt::CheckStateRole).toBool());
}

void DriversSearchUserNameDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                                 const QModelIndex& index) const
{
    auto* edit = static_cast<EditLineWithCheckBox*>(editor);
    model->setData(index, edit->text(), Qt::DisplayRole);
    model->setData(index, edit->isChecked(), Qt::CheckStateRole);
}
