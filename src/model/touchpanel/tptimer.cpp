/*
 * Implements a timer widget with a display item and an edit item, and keeps the display's text in
 * line with the event its action refers to. A change of action arrives through a queued connection
 * at onActionChanged, which drops the old name connection, reads the current action and subscribes
 * to the new event's name. Later renames then reach the label through onEventNameChanged.
 */
#include "model/touchpanel/tptimer.h"

#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tptimerdisplayitem.h"
#include "model/touchpanel/tptimeredititem.h"

TpTimer::TpTimer(QObject* parent)
    : TpWidget(parent)
    , m_displayItem(new TpTimerDisplayItem(this))
    , m_editItem(new TpTimerEditItem(this))
{
    // Queued delivery has to store copies of the signal's arguments, which needs their types
    // registered with Qt, so this comes before the connect.
    qRegisterMetaType<QSharedPointer<TpAction>>();
    // Queued: the display follows the new action on the next turn of the event loop.
    connect(this, &TpWidget::actionChanged, this, &TpTimer::onActionChanged, Qt::QueuedConnection);
}

TpTimer::~TpTimer()
{
    dropConnections();
}

int TpTimer::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant TpTimer::data(const QModelIndex& index, int role) const
{
    // Past this check the role alone picks the item: either row answers TimerDisplayRole with the
    // display item and TimerEditRole with the editor.
    if (!validIndex(index))
        return {};
    if (role == TimerDisplayRole)
        return QVariant::fromValue(m_displayItem);
    if (role == TimerEditRole)
        return QVariant::fromValue(m_editItem);
    return {};
}

QHash<int, QByteArray> TpTimer::roleNames() const
{
    return { { TimerDisplayRole, "timerDisplay" }, { TimerEditRole, "timerEdit" } };
}

TpWidget* TpTimer::create() const
{
    return new TpTimer;
}

QList<TpWidgetItem*> TpTimer::widgetItems() const
{
    return { m_displayItem, m_editItem };
}

TpWidget::WidgetType TpTimer::widgetType() const
{
    return Timer;
}

void TpTimer::setDisplayItem(TpTimerDisplayItem* look)
{
    replaceLook(m_displayItem, look, &TpTimer::displayItemChanged);
}

void TpTimer::setEditItem(TpTimerEditItem* look)
{
    replaceLook(m_editItem, look, &TpTimer::editItemChanged);
}

// Run before each new subscription and on destruction. Clearing the list keeps handles already
// disconnected from being used again.
void TpTimer::dropConnections()
{
    for (const QMetaObject::Connection& connection : qAsConst(m_connections))
        disconnect(connection);
    m_connections.clear();
}

// Reads action() when it runs instead of taking it from the signal, so after several quick changes
// each queued call works with the action that is current by then.
void TpTimer::onActionChanged()
{
    // Has to come before the early return and the new connect, or renaming the former event would
    // still change this timer's label.
    dropConnections();
    if (!m_displayItem)
        return;
    const QSharedPointer<TpAction> current = action();
    // Stays null when there is no action, so the test below covers a missing action, a missing
    // element and an element that is not an event.
    const QSharedPointer<ProjectConfigElement> element = current ? current->configElement() : nullptr;
    if (element && element->type() == ProjectConfigElement::Event) {
        m_connections.append(connect(element.data(), &NamedEntity::nameChanged, this,
                                     &TpTimer::onEventNameChanged, Qt::UniqueConnection));
        m_displayItem->setName(element->getName());
        if (m_displayItem->label())
            m_displayItem->label()->setText(element->getName());
    } else {
        // Without an event there is no name to show, so the earlier one is cleared.
        m_displayItem->setName(QString());
    }
}

void TpTimer::onEventNameChanged(const QString& name)
{
    if (m_displayItem && m_displayItem->label())
        m_displayItem->label()->setText(name);
}

#include "moc_tptimer.cpp"
