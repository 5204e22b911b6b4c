/*
 * Reduces the choice to two buttons by giving the base delegate's drawing and hit testing shorter
 * texts and a later first condition. The editor is the two-button form of the same widget, so the
 * base class loads and stores its status as before.
 */
#include "configuration/events/statecondlimitsimulationdelegate.h"

#include "configuration/events/statecondlimitwidget.h"
#include "model/eventaction.h"

namespace {

// The second text stands for WhenSet + 1, which must be WhenUnset; swapping the texts would invert
// what a click stores.
QStringList valueTexts()
{
    return {StateCondLimitSimulationDelegate::tr("set"), StateCondLimitSimulationDelegate::tr("unset")};
}

} // namespace

StateCondLimitSimulationDelegate::StateCondLimitSimulationDelegate(QObject* parent)
    : StateCondLimitDelegate(parent)
{
}

void StateCondLimitSimulationDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    paintButtons(painter, option, index, valueTexts(), EventAction::WhenSet);
}

QWidget* StateCondLimitSimulationDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                        const QModelIndex&) const
{
    auto* editor = new StateCondLimitWidget(false, parent);
    connect(editor, &StateCondLimitWidget::statusChanged, this, &StateCondLimitDelegate::editorUpdated);
    return editor;
}

bool StateCondLimitSimulationDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                                   const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // The same texts and first condition as in paint, so that the circle clicked is the one drawn.
    releaseOnButtons(event, model, option, index, valueTexts(), EventAction::WhenSet);
    return false;
}
