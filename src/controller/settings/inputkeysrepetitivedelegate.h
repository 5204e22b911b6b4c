#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

// The Repetitive cell: a box ticked while press repeat is on; a press inside the box
// toggles it.
class InputKeysRepetitiveDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit InputKeysRepetitiveDelegate(QWidget* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // The rectangle in which a press toggles the flag.
    static QRect hitRect(const QRect& cell);

private:
    QPixmap m_tick;
};
