/*
 * Narrows the generic element combo box to project events of chosen types. The base class keeps
 * the rows and calls back into the overrides here to count and fetch events, to ask whether one is
 * listed, to connect signals and to announce a choice. The public slots mostly translate event
 * terms into calls of the base class.
 */
#include "lists/projecteventcombobox.h"

#include "model/project.h"

namespace {
// Every type but delays, controller outputs and None.
QList<ProjectEvent::EventType> defaultEventTypes()
{
    return {ProjectEvent::PowerOn,          ProjectEvent::Internal,      ProjectEvent::Sunrise,
            ProjectEvent::Sunset,           ProjectEvent::TimeEvent,     ProjectEvent::KeyboardKey,
            ProjectEvent::KeyboardSlider,   ProjectEvent::DigitalInput,  ProjectEvent::ExternalDigitalInput,
            ProjectEvent::AnalogInput,      ProjectEvent::ExternalAnalogInput, ProjectEvent::DMXinput,
            ProjectEvent::RemoteKey,        ProjectEvent::Multizone,     ProjectEvent::ModbusInput};
}
} // namespace

void ProjectEventComboBox::setEventTypes(QList<ProjectEvent::EventType> eventTypes)
{
    // The types must be stored before the rebuild, since isListed() reads them to decide which
    // events get a row.
    m_eventTypes = eventTypes;
    // Rebuilt with the signals blocked: only the final choice is announced.
    rebuild();
}

// An element that is null or no ProjectEvent fails the cast and is not listed. An empty type list
// therefore leaves out every event.
bool ProjectEventComboBox::isListed(const Element& element) const
{
    const auto event = element.objectCast<ProjectEvent>();
    return event && m_eventTypes.contains(event->getEventType());
}

ProjectEventComboBox::ProjectEventComboBox(QWidget* parent)
    : ProjectEventComboBox(false, parent)
{
}

// The default types are in place before setNoneEvent() calls into the base class, so a listing
// triggered by it already finds its filter.
ProjectEventComboBox::ProjectEventComboBox(bool noneEvent, QWidget* parent)
    : ProjectConfigElementComboBox(parent)
    , m_eventTypes(defaultEventTypes())
{
    setNoneEvent(noneEvent);
}

// The cast yields a null pointer if the current element is null or not an event, so callers have
// to test the result.
QSharedPointer<ProjectEvent> ProjectEventComboBox::getCurrentProjectEvent() const
{
    return currentElement().objectCast<ProjectEvent>();
}

void ProjectEventComboBox::setCurrentProjectEvent(QSharedPointer<ProjectEvent> event)
{
    selectElement(event);
}

void ProjectEventComboBox::setNoneEvent(bool noneEvent)
{
    setNoneRow(noneEvent);
}

void ProjectEventComboBox::slotEventAdded(int index)
{
    elementAdded(index);
}

void ProjectEventComboBox::slotEventRemoved(int index)
{
    elementRemoved(index);
}

void ProjectEventComboBox::insertEventItem(int index, QSharedPointer<ProjectEvent> event)
{
    insertElementRow(index, event);
}

// Relies on sender() and so makes sense only as a slot called by a signal; after a direct call
// from ordinary code the sender is null.
void ProjectEventComboBox::redoEvent()
{
    refresh(sender());
}

// The project is dereferenced unchecked here and in projectAt(), so both need a valid one.
int ProjectEventComboBox::projectCount(Project* project) const
{
    return project->getProjectEventsCount();
}

ProjectConfigElementComboBox::Element ProjectEventComboBox::projectAt(Project* project, int index) const
{
    return project->getProjectEventAt(index);
}

void ProjectEventComboBox::connectProject(Project* project)
{
    connect(project, &Project::ProjectEventAdded, this, &ProjectEventComboBox::slotEventAdded);
    connect(project, &Project::ProjectEventRemoved, this, &ProjectEventComboBox::slotEventRemoved);
}

// A changed type can move an event into or out of the listed types, so its row has to be looked at
// again. Elements that are no events are passed over.
void ProjectEventComboBox::connectElement(ProjectConfigElement* element)
{
    if (auto* event = qobject_cast<ProjectEvent*>(element))
        connect(event, &ProjectEvent::eventTypeChanged, this, &ProjectEventComboBox::refreshSender);
}

// Goes through the virtual slot, so a subclass overriding slotEventAdded() also covers additions
// arriving this way.
void ProjectEventComboBox::addOperation(int index)
{
    slotEventAdded(index);
}

// A null element is passed on as a null event, so receivers must be ready for one.
void ProjectEventComboBox::announce(const Element& element)
{
    emit ProjectEventChanged(element.objectCast<ProjectEvent>());
}
