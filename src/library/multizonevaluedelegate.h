#pragma once

#include <QStyledItemDelegate>

// Edits what a value range means, by the channel's type: a colour, a media command or
// mode from a list, a label, a number, or (double-click) a gobo picture.
class MultizoneValueDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // The rectangle a gobo picture of that size takes in a cell: its own size when it fits,
    // else scaled to the cell keeping its proportions; centred. Empty for an empty cell.
    static QRect goboRect(const QSize& picture, const QRect& cell);
};
