#pragma once

#include <QStyledItemDelegate>

// The identify cell: a persistent `ExternalModuleIdentifyWidget` of the row's module.
class IdentifyDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit IdentifyDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget*, const QModelIndex&) const override {}
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
