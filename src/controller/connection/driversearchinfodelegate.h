#pragma once

#include <QStyledItemDelegate>

// The info cell of a device table: the info icon, centred; the description is the
// cell's tool tip.
class DriverSearchInfoDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit DriverSearchInfoDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

private slots:
    void onClicked() {}
};
