/*
 * Declares the tree's personality editor on top of RdmItemDelegate, whose painting it keeps while
 * replacing the size hint and the editor's handling.
 */
#pragma once

#include "link/rdmdev.h"
#include "controller/rdm/rdmitemdelegate.h"

#include <QList>

// Picks a device's personality in the tree; asks for the descriptions still missing.
class RdmPersonalityDelegate : public RdmItemDelegate
{
    Q_OBJECT

public:
    explicit RdmPersonalityDelegate(QObject* parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

signals:
    // Const because createEditor, which emits it, is const; it carries the whole list of missing
    // indexes in one emission.
    void updatePersonalityList(RdmDev device, QList<int> indexes) const;
};
