#include "controller/connection/driverssearchconfigdelegate.h"

#include "connection/driverinfomodel.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QSignalBlocker>

DriversSearchConfigDelegate::DriversSearchConfigDelegate(QObject* parent) : PersistentEditorDelegate(parent) {}

QWidget* DriversSearchConfigDelegate::createEditorInternal(QWidget* parent) const { return new QComboBox(parent); }

QWidget* DriversSearchConfigDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                   const QModelIndex& index) const
{
    auto* combo = static_cast<QComboBox*>(createEditorInternal(parent));
    if (auto* choices = qobject_cast<QAbstractItemModel*>(index.data(DriverInfoModel::ConfigModelRole).value<QObject*>()))
        combo->setModel(choices);
    connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, &DriversSearchConfigDelegate::commitSender);
    return combo;
}

void DriversSearchConfigDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = static_cast<QComboBox*>(editor);
    // Loading the model's value is no edit of the user's.
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(index.data(DriverInfoModel::ConfigComboIndexRole).toInt());
}

void DriversSearchConfigDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                               const QModelIndex& index) const
{
    model->setData(index, static_cast<QComboBox*>(editor)->currentIndex(), DriverInfoModel::ConfigComboIndexRole);
}
