#pragma once

#include "controller/connection/persistenteditordelegate.h"

// The configuration cell of the touch-panel pairing table: a chooser over the project's
// touch-panel configurations, "none" first.
class ConfigParingPanelConfigDelegate : public PersistentEditorDelegate
{
    Q_OBJECT

public:
    explicit ConfigParingPanelConfigDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    QWidget* createEditorInternal(QWidget* parent) const override;
};
