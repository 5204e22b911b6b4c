#pragma once

#include <QItemDelegate>

// Edits a sequence step's name and wait time in place.
class ProjectSequenceStepTableDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit ProjectSequenceStepTableDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};
