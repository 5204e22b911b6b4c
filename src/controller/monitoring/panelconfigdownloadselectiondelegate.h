#pragma once

#include <QStyledItemDelegate>

// A check box in each row's first cell; the box itself is the cell's picture.
class PanelConfigDownloadSelectionDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit PanelConfigDownloadSelectionDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
};
