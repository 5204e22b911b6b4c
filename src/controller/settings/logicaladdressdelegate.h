#pragma once

#include <QStyledItemDelegate>

// The address cell: a persistent `KeyboardLogicalInputsWidget`, bounded by the family's
// external inputs.
class LogicalAddressDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit LogicalAddressDelegate(QObject* parent = nullptr);

    // The highest addresses shown (counted from 1); 0 offers only 1.
    void setBounds(int digitalMaximum, int analogMaximum);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_digitalMaximum = 1024;
    int m_analogMaximum = 256;
};
