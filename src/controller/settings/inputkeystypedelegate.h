#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

// The Type cell: a dark field with the wiring's name and a down arrow; its editor is a
// combo box that writes every choice at once.
class InputKeysTypeDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit InputKeysTypeDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

public slots:
    void currentIndexChanged(int index);

private:
    QPixmap m_down;
};
