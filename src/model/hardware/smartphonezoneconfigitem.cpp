/*
 * Holds what one smartphone control refers to: a type, the matching element and, for events, an
 * element whose state is shown. The setType() overloads are the common path: constructors and
 * setData() end in them, and they drop the old elements before storing the new one and emitting
 * Changed(). Readers pick the element by type through getProjectConfigElement(). Elements are held
 * by shared pointer, so copies of a control point to the same objects.
 */
#include "model/hardware/smartphonezoneconfigitem.h"

#include "model/projectevent.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectstatus.h"

// Events have no entry, so an event used as state item gives the type None in stateItemType().
const QHash<ProjectConfigElement::Type, SmartphoneZoneConfigItem::Type> SmartphoneZoneConfigItem::typeMap = {
    {ProjectConfigElement::Scene, SmartphoneZoneConfigItem::Scene},
    {ProjectConfigElement::Program, SmartphoneZoneConfigItem::Program},
    {ProjectConfigElement::Movie, SmartphoneZoneConfigItem::Movie},
    {ProjectConfigElement::Status, SmartphoneZoneConfigItem::Status},
};

namespace {

// The control of an element takes the element's name.
template<typename T>
void smartphoneItemTakeName(SmartphoneZoneConfigItem* item, const QSharedPointer<T>& element)
{
    // A null element leaves the name as it was.
    if (element)
        item->setName(element->getName());
}

} // namespace

SmartphoneZoneConfigItem::SmartphoneZoneConfigItem()
    : NamedEntity(nullptr)
{
}

// The name is taken once, here. A later setType() or a renamed scene does not update it.
SmartphoneZoneConfigItem::SmartphoneZoneConfigItem(QSharedPointer<ProjectScene> scene)
    : NamedEntity(nullptr)
{
    setType(Scene, scene);
    smartphoneItemTakeName(this, scene);
}

SmartphoneZoneConfigItem::SmartphoneZoneConfigItem(QSharedPointer<ProjectProgram> program)
    : NamedEntity(nullptr)
{
    setType(Program, program);
    smartphoneItemTakeName(this, program);
}

SmartphoneZoneConfigItem::SmartphoneZoneConfigItem(QSharedPointer<ProjectMovie> movie)
    : NamedEntity(nullptr)
{
    setType(Movie, movie);
    smartphoneItemTakeName(this, movie);
}

SmartphoneZoneConfigItem::SmartphoneZoneConfigItem(QSharedPointer<ProjectStatus> status)
    : NamedEntity(nullptr)
{
    setType(Status, status);
    smartphoneItemTakeName(this, status);
}

// Makes a plain Event control without a state item. A control with a value needs setType() with
// EventValue afterwards.
SmartphoneZoneConfigItem::SmartphoneZoneConfigItem(QSharedPointer<ProjectEvent> event)
    : NamedEntity(nullptr)
{
    setType(Event, event);
    smartphoneItemTakeName(this, event);
}

// The body hands over to the assignment operator, so the list of copied fields exists in one
// place.
SmartphoneZoneConfigItem::SmartphoneZoneConfigItem(const SmartphoneZoneConfigItem& other)
    : NamedEntity(other)
{
    *this = other;
}

// A new field must be added here by hand, or both assignment and copy construction lose it.
SmartphoneZoneConfigItem& SmartphoneZoneConfigItem::operator=(const SmartphoneZoneConfigItem& other)
{
    if (this == &other)
        return *this;
    m_type = other.m_type;
    m_scene = other.m_scene;
    m_program = other.m_program;
    m_movie = other.m_movie;
    m_event = other.m_event;
    m_status = other.m_status;
    m_allowMaster = other.m_allowMaster;
    m_allowAccel = other.m_allowAccel;
    setName(other.getName());
    setDescription(other.getDescription());
    m_stateItem = other.m_stateItem;
    return *this;
}

SmartphoneZoneConfigItem::~SmartphoneZoneConfigItem() = default;

// The type is compared first, so an Event and an EventValue control of the same event are
// different. Elements compare by address, not by content.
bool SmartphoneZoneConfigItem::operator==(const SmartphoneZoneConfigItem& other) const
{
    if (m_type != other.m_type)
        return false;
    switch (m_type) {
    // Two empty controls are equal, whatever their names.
    case None: return true;
    case Scene: return m_scene == other.m_scene;
    case Program: return m_program == other.m_program;
    case Movie: return m_movie == other.m_movie;
    case Status: return m_status == other.m_status;
    case Event:
    case EventValue: return m_event == other.m_event && m_stateItem == other.m_stateItem;
    }
    return false;
}

// The result is null for None, and also for a typed control that was given a null element.
QSharedPointer<ProjectConfigElement> SmartphoneZoneConfigItem::getProjectConfigElement() const
{
    switch (m_type) {
    case Scene: return m_scene;
    case Program: return m_program;
    case Movie: return m_movie;
    case Event:
    case EventValue: return m_event;
    case Status: return m_status;
    case None: break;
    }
    return nullptr;
}

// None stands both for a missing state item and for one whose kind is not in typeMap.
SmartphoneZoneConfigItem::Type SmartphoneZoneConfigItem::stateItemType() const
{
    if (!m_stateItem)
        return None;
    return typeMap.value(m_stateItem->type(), None);
}

// Leaves m_type alone and emits nothing. Callers set the type and the new element straight after,
// so listeners never see the state in between.
void SmartphoneZoneConfigItem::clearElements()
{
    m_scene.clear();
    m_program.clear();
    m_movie.clear();
    m_event.clear();
    m_status.clear();
    m_stateItem.clear();
}

// The scene is passed by value, so it stays alive through clearElements() even when it is the one
// this control already holds. Name and flags are kept across a change of type.
void SmartphoneZoneConfigItem::setType(Type type, QSharedPointer<ProjectScene> scene)
{
    if (type != Scene)
        return;
    clearElements();
    m_type = type;
    m_scene = scene;
    // Comes last, so that a listener reading the control finds type and element in step.
    emit Changed();
}

void SmartphoneZoneConfigItem::setType(Type type, QSharedPointer<ProjectProgram> program)
{
    if (type != Program)
        return;
    clearElements();
    m_type = type;
    m_program = program;
    emit Changed();
}

void SmartphoneZoneConfigItem::setType(Type type, QSharedPointer<ProjectMovie> movie)
{
    if (type != Movie)
        return;
    clearElements();
    m_type = type;
    m_movie = movie;
    emit Changed();
}

void SmartphoneZoneConfigItem::setType(Type type, QSharedPointer<ProjectStatus> status)
{
    if (type != Status)
        return;
    clearElements();
    m_type = type;
    m_status = status;
    emit Changed();
}

// The one overload that accepts two types, as Event and EventValue both keep their element in
// m_event.
void SmartphoneZoneConfigItem::setType(Type type, QSharedPointer<ProjectEvent> event,
                                       QSharedPointer<ProjectConfigElement> configElement)
{
    if (type != Event && type != EventValue)
        return;
    clearElements();
    m_type = type;
    m_event = event;
    // Has to follow clearElements(), which empties the state item as well.
    m_stateItem = configElement;
    emit Changed();
}

// Passes a null state item, so setting the event this way drops the one held before.
void SmartphoneZoneConfigItem::setType(Type type, QSharedPointer<ProjectEvent> event)
{
    setType(type, event, QSharedPointer<ProjectConfigElement>());
}

// Chooses the setType() overload from a type known only at run time. Movie with a scene element
// changes nothing and emits nothing; Movie with a null element gives a Movie control without a
// movie. The state element is used for the two event types and ignored otherwise.
void SmartphoneZoneConfigItem::setData(Type type, QSharedPointer<ProjectConfigElement> mainElement,
                                       QSharedPointer<ProjectConfigElement> stateElement)
{
    // The element must be of the kind the type names; a null element clears the control.
    const auto fits = [&mainElement](ProjectConfigElement::Type kind) {
        // staticCast checks nothing at run time, so this test is what makes the casts below valid.
        return !mainElement || mainElement->type() == kind;
    };
    switch (type) {
    case Scene:
        if (fits(ProjectConfigElement::Scene))
            setType(type, mainElement.staticCast<ProjectScene>());
        break;
    case Program:
        if (fits(ProjectConfigElement::Program))
            setType(type, mainElement.staticCast<ProjectProgram>());
        break;
    case Movie:
        if (fits(ProjectConfigElement::Movie))
            setType(type, mainElement.staticCast<ProjectMovie>());
        break;
    case Status:
        if (fits(ProjectConfigElement::Status))
            setType(type, mainElement.staticCast<ProjectStatus>());
        break;
    case Event:
    case EventValue:
        if (fits(ProjectConfigElement::Event))
            setType(type, mainElement.staticCast<ProjectEvent>(), stateElement);
        break;
    // Does not reset the control: type and elements stay as they are.
    case None:
        break;
    }
}

// Emits Changed() even when the flag already had this value.
void SmartphoneZoneConfigItem::setAllowMaster(bool allow)
{
    m_allowMaster = allow;
    emit Changed();
}

void SmartphoneZoneConfigItem::setAllowAccel(bool allow)
{
    m_allowAccel = allow;
    emit Changed();
}

// Slot argument types name classes only declared in the header.
#include "moc_smartphonezoneconfigitem.cpp"
