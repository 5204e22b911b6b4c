#pragma once

#include "model/hardware/digitalmodule.h"

#include <QAbstractTableModel>
#include <QSharedPointer>

// The digital inputs of one module as a table: address, wiring, press repeat, repeat
// time and label. With `addressEditing` (the external inputs) addresses can be changed
// and sorted.
class InputKeysModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Columns { AddressColumn = 0, TypeColumn, RepetitiveColumn, RepeatTimeColumn, LabelColumn, ColumnCount };
    enum Roles { SetAddressRole = Qt::UserRole + 4, AddressRangeRole = Qt::UserRole + 5 };

    explicit InputKeysModel(bool addressEditing, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    void setDigitalModule(QSharedPointer<DigitalModule> module);
    QSharedPointer<DigitalModule> digitalModule() const { return m_module; }
    bool isAddressEditing() const { return m_addressEditing; }

public slots:
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    void slotInsertRow(int index);
    void slotRemoveRow(int index);

signals:
    void sorted();

private:
    QSharedPointer<DigitalInputConfig> inputAt(const QModelIndex& index) const;
    void announceAll();

    const bool m_addressEditing;
    QSharedPointer<DigitalModule> m_module;
    // The rows announced so far: the module has already changed when it tells us.
    int m_rows = 0;
};
