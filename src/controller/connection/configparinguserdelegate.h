/*
 * Serves as the base for text cells of the table: a derived class changes the two protected hooks
 * and inherits the editing.
 */
#pragma once

#include "controller/connection/persistenteditordelegate.h"

// The user cell of the touch-panel pairing table; every keystroke reaches the model.
class ConfigParingUserDelegate : public PersistentEditorDelegate
{
    Q_OBJECT

public:
    explicit ConfigParingUserDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    QWidget* createEditorInternal(QWidget* parent) const override;

protected:
    // Both data methods compare the index with this column and skip the text of others.
    virtual int column() const;
    // Read once, when the editor is created.
    virtual bool isPassword() const { return false; }
};
