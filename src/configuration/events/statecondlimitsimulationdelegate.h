/*
 * Overrides only what depends on the number of buttons: painting, creating the editor and handling
 * clicks. Size hints, loading and storing the editor's status, and committing its changes are
 * inherited from StateCondLimitDelegate.
 */
#pragma once

#include "configuration/events/statecondlimitdelegate.h"

// The condition column in the simulation: "set" and "unset" only.
class StateCondLimitSimulationDelegate : public StateCondLimitDelegate
{
    Q_OBJECT

public:
    explicit StateCondLimitSimulationDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
};
