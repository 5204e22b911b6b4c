#pragma once

#include <QStyledItemDelegate>

// A delegate whose editor stays open over its cell for the life of the row: the cell
// paints nothing of its own and the editor covers it.
class PersistentEditorDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit PersistentEditorDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    // The widget `createEditor` builds, with neither settings nor connections.
    virtual QWidget* createEditorInternal(QWidget* parent) const = 0;
    QWidget* getEditor(QWidget* editor) const { return editor; }

protected slots:
    // The editor's own change signal: the model gets the value at once.
    void commitSender();
};
