/*
 * Joins the stages of one cell edit that the view runs in turn: createEditor builds a widget for
 * the column, setEditorData fills it, and setModelData passes the result on.
 */
#pragma once

#include "widgets/readableitemdelegate.h"

// Edits a sequence step's name and wait time in place.
class ProjectSequenceStepTableDelegate : public ReadableItemDelegate
{
    Q_OBJECT

public:
    explicit ProjectSequenceStepTableDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};
