/*
 * Stores what a widget triggers as a type plus targets, and changes it in two ways. The typed
 * setters wipe the old state and then store a matching type and targets silently. The property
 * setters replace one field, leave the others as they are and emit a signal if the value differs.
 * Whole-action copies share the page and elements by pointer but assign the log settings from
 * model to model.
 */
#include "model/touchpanel/tpaction.h"

#include "model/projectevent.h"
#include "model/projectstatus.h"
#include "model/touchpanel/tplogsettingsitem.h"
#include "model/touchpanel/tppage.h"

TpAction::TpAction(QObject* parent)
    : QObject(parent)
    , m_logSettingsModel(QSharedPointer<TpLogSettingsModel>::create())
{
}

TpAction::~TpAction() = default;

void TpAction::setNoneAction()
{
    clear();
}

void TpAction::setTargets(ActionType type, const QSharedPointer<ProjectConfigElement>& first,
                          const QSharedPointer<ProjectConfigElement>& second)
{
    // The page, channel and log settings are not touched here, so callers run clear() first to
    // lose those of an earlier action.
    m_type = type;
    m_configElement = first;
    m_configElement_2 = second;
}

void TpAction::setMoveToPage(QSharedPointer<TpPage> page)
{
    // The parameter holds its own reference, so the action's current page can be passed in and
    // survives the reset in clear().
    clear();
    if (!page)
        return;
    m_type = MoveToPageAction;
    m_page = page;
}

void TpAction::setReturnToMenu()
{
    clear();
    m_type = ReturnToMenuAction;
}

void TpAction::setEvent(QSharedPointer<ProjectEvent> event)
{
    clear();
    if (event)
        setTargets(SendEventAction, event);
}

void TpAction::setEventWithValue(QSharedPointer<ProjectEvent> event)
{
    clear();
    if (event)
        setTargets(SendEventWithValueAction, event);
}

void TpAction::setEventAndControlElement(QSharedPointer<ProjectEvent> event,
                                         QSharedPointer<ProjectConfigElement> element)
{
    clear();
    // Both targets are needed: an event without an element leaves NoneAction, not half an action.
    if (event && element)
        setTargets(SendEventAndControlElementAction, event, element);
}

void TpAction::setEventMaster(QSharedPointer<ProjectEvent> event, QSharedPointer<ProjectConfigElement> element)
{
    clear();
    if (event && element)
        setTargets(EventMasterAction, event, element);
}

void TpAction::setEventSpeed(QSharedPointer<ProjectEvent> event, QSharedPointer<ProjectConfigElement> element)
{
    clear();
    if (event && element)
        setTargets(EventSpeedAction, event, element);
}

void TpAction::setTimeEvent(QSharedPointer<ProjectEvent> event)
{
    clear();
    // clear() has already run, so an event of another type also costs the action its former
    // targets.
    if (event && event->getEventType() == ProjectEvent::TimeEvent)
        setTargets(TimeAction, event);
}

QSharedPointer<ProjectEvent> TpAction::actionEvent() const
{
    // Checked: a target of another kind gives no event rather than a wrongly cast one.
    return m_configElement.objectCast<ProjectEvent>();
}

void TpAction::setControlElement(QSharedPointer<ProjectConfigElement> element)
{
    clear();
    if (element)
        setTargets(ControlElementAction, element);
}

void TpAction::setStatus(QSharedPointer<ProjectStatus> status)
{
    clear();
    if (status)
        setTargets(StatusAction, status);
}

void TpAction::setMaster(QSharedPointer<ProjectConfigElement> element)
{
    clear();
    if (element)
        setTargets(MasterAction, element);
}

void TpAction::setSpeed(QSharedPointer<ProjectConfigElement> element)
{
    clear();
    if (element)
        setTargets(SpeedAction, element);
}

void TpAction::setDmxChannel(int channel)
{
    clear();
    m_type = ChannelAction;
    m_channel = channel;
}

void TpAction::setLogSettings(QList<QSharedPointer<TpLogSettingsItem>> settings)
{
    clear();
    m_type = LogBookAction;
    m_logSettingsModel->setItems(settings);
}

void TpAction::updateLogSettingsModel(QSharedPointer<TpLogSettingsModel> model)
{
    clear();
    m_type = LogBookAction;
    // A null model still leaves a log-book action, with the settings that clear() emptied.
    if (model)
        *m_logSettingsModel = *model;
}

// Returns the fields to their initial values without emitting this class's change signals. The log
// model object is emptied but kept, so pointers handed out by logSettingsModel() still refer to
// the one in use.
void TpAction::clear()
{
    m_type = NoneAction;
    m_page.reset();
    m_configElement.reset();
    m_configElement_2.reset();
    m_channel = -1;
    if (m_logSettingsModel)
        m_logSettingsModel->clear();
}

QList<QSharedPointer<ProjectConfigElement>> TpAction::configElements() const
{
    // The result has two entries in fixed order, null where a target is unset, so callers must
    // test them. The page is not among them.
    return { m_configElement, m_configElement_2 };
}

bool TpAction::containsElement(ProjectConfigElement* element) const
{
    // Without the null test, a null argument would match any unset target.
    return element && (m_configElement.data() == element || m_configElement_2.data() == element);
}

TpAction& TpAction::operator=(const TpAction& other)
{
    if (this == &other)
        return *this;
    // A QObject cannot be copied as a whole, so only the action's own fields are transferred; the
    // parent and signal connections of this object stay.
    m_type = other.m_type;
    m_page = other.m_page;
    m_configElement = other.m_configElement;
    m_configElement_2 = other.m_configElement_2;
    m_channel = other.m_channel;
    if (!m_logSettingsModel)
        m_logSettingsModel = QSharedPointer<TpLogSettingsModel>::create();
    if (other.m_logSettingsModel)
        *m_logSettingsModel = *other.m_logSettingsModel;
    else
        m_logSettingsModel->clear();
    return *this;
}

TpAction* TpAction::copy() const
{
    // Created without a parent, so the caller owns the result.
    auto* action = new TpAction;
    *action = *this;
    return action;
}

bool TpAction::operator==(const TpAction& other) const
{
    // None actions are equal whatever fields are left over: after setMoveToPage(page) and
    // setType(NoneAction), m_page is still set, yet the action equals a new one.
    if (m_type == NoneAction || other.m_type == NoneAction)
        return m_type == other.m_type;
    if (m_type != other.m_type || m_page != other.m_page || m_configElement != other.m_configElement
        || m_configElement_2 != other.m_configElement_2 || m_channel != other.m_channel)
        return false;
    // With a model missing on either side, the actions are equal only if both lack one; this also
    // protects the dereference below.
    if (!m_logSettingsModel || !other.m_logSettingsModel)
        return m_logSettingsModel == other.m_logSettingsModel;
    return *m_logSettingsModel == *other.m_logSettingsModel;
}

void TpAction::setType(ActionType type)
{
    if (m_type == type)
        return;
    // The targets stay. Going from EventMasterAction to SendEventAction this way keeps
    // m_configElement_2, which operator== and containsElement() still take into account.
    m_type = type;
    emit typeChanged();
}

void TpAction::setPage(QSharedPointer<TpPage> page)
{
    if (m_page == page)
        return;
    m_page = page;
    emit pageChanged();
}

void TpAction::setConfigElement(QSharedPointer<ProjectConfigElement> element)
{
    if (m_configElement == element)
        return;
    m_configElement = element;
    emit configElementChanged();
}

void TpAction::setConfigElement_2(QSharedPointer<ProjectConfigElement> element)
{
    if (m_configElement_2 == element)
        return;
    m_configElement_2 = element;
    emit configElement_2Changed();
}

void TpAction::setChannel(int channel)
{
    if (m_channel == channel)
        return;
    m_channel = channel;
    emit channelChanged();
}

void TpAction::setLogSettingsModel(QSharedPointer<TpLogSettingsModel> model)
{
    if (m_logSettingsModel == model)
        return;
    // Swaps the model object itself, so holders of the former one no longer see this action's
    // settings. Null is accepted.
    m_logSettingsModel = model;
    emit logSettingsModelChanged(model);
}

#include "moc_tpaction.cpp"
