/*
 * Edits the action column in place, choosing the widget by the kind of target the action has. The
 * view calls createEditor, then setEditorData to fill the widget, and setModelData to write the
 * result back; each step looks the action up again from the index instead of keeping it. A signal
 * number goes to the model's setData, while a chosen type is pushed as an undo command.
 */
#include "configuration/events/eventactiontabledelegate.h"

#include "configuration/events/eventactioneditdialog.h"
#include "configuration/events/eventactiontablemodel.h"
#include "editing/elementpropertycommands.h"
#include "model/projectevent.h"
#include "model/undostack.h"

#include <QComboBox>
#include <QIcon>
#include <QSpinBox>
#include <QUndoStack>

namespace {

// Works only on indexes that belong directly to an EventActionTableModel. With another model, such
// as a proxy, or with no event set, the result is null and the callers give up.
QSharedPointer<EventAction> actionOf(const QModelIndex& index)
{
    const auto* model = qobject_cast<const EventActionTableModel*>(index.model());
    const QSharedPointer<ProjectEvent> event = model ? model->getProjectEvent() : QSharedPointer<ProjectEvent>();
    return event ? event->getEventActionAt(index.row()) : QSharedPointer<EventAction>();
}

} // namespace

EventActionTableDelegate::EventActionTableDelegate(QObject* parent)
    : ReadableItemDelegate(parent)
{
}

QWidget* EventActionTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                const QModelIndex& index) const
{
    const QSharedPointer<EventAction> action = actionOf(index);
    if (!action)
        return nullptr;
    if (index.column() == EventActionTableModel::ActionColumn) {
        switch (action->getElementType()) {
        case EventAction::PanelSignalElement: {
            auto* spin = new QSpinBox(parent);
            spin->setRange(0, 255);
            return spin;
        }
        // The cell shows a fixed text for this kind, so there is nothing to choose; a null editor
        // keeps the view from opening one.
        case EventAction::PanelElement:
            return nullptr;
        default:
            return new QComboBox(parent);
        }
    }
    if (index.column() == EventActionTableModel::ParameterColumn && EventActionEditDialog::takesParameter(action->getAction())) {
        auto* spin = new QSpinBox(parent);
        spin->setRange(0, 255);
        return spin;
    }
    return nullptr;
}

void EventActionTableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QSharedPointer<EventAction> action = actionOf(index);
    if (!action || index.column() != EventActionTableModel::ActionColumn)
        return;
    if (action->getElementType() == EventAction::PanelSignalElement) {
        if (auto* spin = qobject_cast<QSpinBox*>(editor))
            spin->setValue(action->getPanelSignalNumber());
        return;
    }
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo)
        return;
    // The view can call this again while the editor is open, when the cell's data changes. Without
    // the clear, the types would be listed twice.
    combo->clear();
    for (EventAction::ActionType type : action->getAvailableActions())
        combo->addItem(QIcon(), EventAction::getActionString(type), QVariant::fromValue(type));
    // If the current type is not in the list, findData gives -1 and the combo stays blank;
    // setModelData then finds no valid data and writes nothing.
    combo->setCurrentIndex(combo->findData(QVariant::fromValue(action->getAction()), Qt::UserRole,
                                           Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void EventActionTableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const QSharedPointer<EventAction> action = actionOf(index);
    if (!action || index.column() != EventActionTableModel::ActionColumn)
        return;
    if (action->getElementType() == EventAction::PanelSignalElement) {
        if (auto* spin = qobject_cast<QSpinBox*>(editor))
            model->setData(index, spin->value(), Qt::EditRole);
        return;
    }
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo)
        return;
    const QVariant data = combo->currentData(Qt::UserRole);
    // No type chosen (a kind without types) writes nothing rather than a scene type.
    if (!data.isValid())
        return;
    const auto type = data.canConvert<EventAction::ActionType>() ? data.value<EventAction::ActionType>()
                                                                 : EventAction::ActionType(0);
    // Closing the editor without a new choice must not leave an empty step in the undo history.
    if (type == action->getAction())
        return;
    if (QUndoStack* stack = UndoStack::getUndoStack())
        stack->push(new SetEventActionCommand(action, type));
}
