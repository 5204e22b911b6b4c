#pragma once

#include <QModelIndex>
#include <QVariant>

// The base of the device records' models: their rows change only through their own
// operations, so an edit from a view is announced but not stored, and row insertions and
// removals are only announced.
template <typename Base>
class RdmAnnouncingModel : public Base
{
public:
    using Base::Base;

    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override
    {
        if (this->data(index, role) == value)
            return false;
        emit this->dataChanged(index, index, {role});
        return true;
    }

    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override
    {
        this->beginInsertRows(parent, row, row + count - 1);
        this->endInsertRows();
        return true;
    }

    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override
    {
        this->beginRemoveRows(parent, row, row + count - 1);
        this->endRemoveRows();
        return true;
    }
};
