/*
 * Offers the current project's time events in a combo box and maps the selected row to a timer
 * action and back. The list is built once, in the constructor, so events added to the project
 * later do not appear in an existing widget. updateFromAction() selects the row of an action's
 * element, and updateAction() writes the selection back only after an edit.
 */
#include "touchpanel/editors/tptimeractionwidget.h"

#include "model/project.h"
#include "model/projectevent.h"
#include "model/projecteventmodel.h"
#include "model/projectmanager.h"
#include "model/touchpanel/tpaction.h"

#include <QComboBox>
#include <QStandardItemModel>
#include <QVBoxLayout>

TpTimerActionWidget::TpTimerActionWidget(QWidget* parent)
    : TpAbstractActionWidget(parent)
{
    // Only time events: a timer cannot be bound to a sunrise or sunset event.
    m_model = new QStandardItemModel(this);
    // This row has no event data, so updateAction() reads a null pointer from it and sets no
    // action.
    m_model->appendRow(new QStandardItem(tr("none")));
    if (Project* project = ProjectManager::getInstance()->currentProject()) {
        for (const QSharedPointer<ProjectEvent>& event : project->eventModel()->events()) {
            if (!event || event->getEventType() != ProjectEvent::TimeEvent)
                continue;
            auto* item = new QStandardItem(event->getName());
            item->setData(QVariant::fromValue(event), Qt::UserRole + 1);
            m_model->appendRow(item);
        }
    }
    m_comboBox = new QComboBox(this);
    m_comboBox->setObjectName(QStringLiteral("comboBox"));
    m_comboBox->setModel(m_model);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_comboBox);
    watch(m_comboBox);
}

void TpTimerActionWidget::updateFromAction(QSharedPointer<TpAction> action)
{
    if (!action)
        return;
    const Loading loading(this);
    const int row = findObjectRow(m_comboBox, Qt::UserRole + 1, action->configElement().data());
    // An element that is not in the list gives a negative row and is shown as row 0.
    m_comboBox->setCurrentIndex(row < 0 ? 0 : row);
}

void TpTimerActionWidget::updateAction(QSharedPointer<TpAction> action)
{
    // Without an edit the action keeps its element, even one that could only be shown as row 0.
    if (!action || !isEdited())
        return;
    const auto event = m_comboBox->currentData(Qt::UserRole + 1).value<QSharedPointer<ProjectEvent>>();
    if (event)
        action->setTimeEvent(event);
    else
        action->setNoneAction();
}
