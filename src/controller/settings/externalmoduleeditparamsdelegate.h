#pragma once

#include <QStyledItemDelegate>

// The settings cell: a persistent `ExternalModuleEdit` button.
class ExternalModuleEditParamsDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ExternalModuleEditParamsDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget*, const QModelIndex&) const override {}
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return QSize(); }
};
