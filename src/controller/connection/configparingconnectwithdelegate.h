#pragma once

#include "controller/connection/persistenteditordelegate.h"

// The "Connect with" cell of the touch-panel pairing table: an editable chooser of the
// controller's serial number among the controllers a panel can work with.
class ConfigParingConnectWithDelegate : public PersistentEditorDelegate
{
    Q_OBJECT

public:
    explicit ConfigParingConnectWithDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    QWidget* createEditorInternal(QWidget* parent) const override;
};
