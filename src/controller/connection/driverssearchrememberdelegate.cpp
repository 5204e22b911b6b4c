#include "controller/connection/driverssearchrememberdelegate.h"

#include "widgets/alignedcheckbox.h"

#include <QAbstractItemModel>
#include <QSignalBlocker>

DriversSearchRememberDelegate::DriversSearchRememberDelegate(QObject* parent) : PersistentEditorDelegate(parent) {}

QWidget* DriversSearchRememberDelegate::createEditorInternal(QWidget* parent) const
{
    return new AlignedCheckBox(Qt::AlignCenter, parent);
}

QWidget* DriversSearchRememberDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                     const QModelIndex&) const
{
    auto* box = static_cast<AlignedCheckBox*>(createEditorInternal(parent));
    connect(box, &AlignedCheckBox::toggled, this, &DriversSearchRememberDelegate::commitSender);
    return box;
}

void DriversSearchRememberDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* box = static_cast<AlignedCheckBox*>(editor);
    const QSignalBlocker blocker(box);
    box->setChecked(index.data(Qt::CheckStateRole).toBool());
}

void DriversSearchRememberDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                                 const QModelIndex& index) const
{
    model->setData(index, static_cast<AlignedCheckBox*>(editor)->isChecked(), Qt::CheckStateRole);
}
