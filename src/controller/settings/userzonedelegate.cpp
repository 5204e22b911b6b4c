#include "controller/settings/userzonedelegate.h"

#include "controller/settings/centeralignedcheckbox.h"

#include <QCheckBox>
#include <QSignalBlocker>

QWidget* UserZoneDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new CenterAlignedCheckBox(parent);
    connect(editor->checkBox(), &QCheckBox::toggled, this, &UserZoneDelegate::editorToggled, Qt::UniqueConnection);
    return editor;
}

void UserZoneDelegate::editorToggled(bool)
{
    auto* box = qobject_cast<QCheckBox*>(sender());
    if (auto* editor = box ? qobject_cast<CenterAlignedCheckBox*>(box->parentWidget()) : nullptr)
        emit commitData(editor);
}

void UserZoneDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* holder = qobject_cast<CenterAlignedCheckBox*>(editor);
    if (!holder)
        return;
    const QSignalBlocker blocker(holder->checkBox());
    holder->checkBox()->setChecked(index.data(Qt::DisplayRole).toBool());
    holder->setEnabled(index.flags().testFlag(Qt::ItemIsEnabled));
}

void UserZoneDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* holder = qobject_cast<CenterAlignedCheckBox*>(editor))
        model->setData(index, holder->checkBox()->isChecked(), Qt::DisplayRole);
}
