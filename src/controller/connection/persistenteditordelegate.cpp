#include "controller/connection/persistenteditordelegate.h"

#include <QWidget>

PersistentEditorDelegate::PersistentEditorDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void PersistentEditorDelegate::paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const {}

void PersistentEditorDelegate::destroyEditor(QWidget* editor, const QModelIndex&) const
{
    if (editor)
        editor->deleteLater();
}

void PersistentEditorDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                    const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

void PersistentEditorDelegate::commitSender()
{
    if (auto* editor = qobject_cast<QWidget*>(sender()))
        emit commitData(editor);
}
