/*
 * The constructor registers the addresses of five member lists with the base model, fills them
 * from the project, and then strikes out what the other items of the zone's page hold. Changes
 * made to the project or the page afterwards do not reach these lists, so a fresh choice needs a
 * new model. getFirstElement and keepsRows read the outcome: the first from the shortened lists,
 * the second from the fact that both event types were registered with the same list.
 */
#include "lists/smartphoneelementmodel.h"

#include "model/hardware/projectzone.h"
#include "model/hardware/smartphonezone.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectstatus.h"

namespace {

// An item may have no element set. The null pointer is skipped here, so callers can pass on
// whatever the getter returns.
void removeAll(SmartphoneElementListModel::ElementList& list, const QSharedPointer<ProjectConfigElement>& element)
{
    if (element)
        list.removeAll(element);
}

bool isEventType(SmartphoneZoneConfigItem::Type type)
{
    return type == SmartphoneZoneConfigItem::Event || type == SmartphoneZoneConfigItem::EventValue;
}

} // namespace

SmartphoneElementModel::SmartphoneElementModel(Project* project, QSharedPointer<ProjectZone> zone,
                                               QSharedPointer<SmartphoneZoneConfigItem> item, QObject* parent)
    : SmartphoneElementListModel(project, zone, SmartphoneZoneConfigItem::Scene, parent)
{
    // None keeps the list shown before.
    setLists({{SmartphoneZoneConfigItem::Scene, &m_scenes},
              {SmartphoneZoneConfigItem::Program, &m_programs},
              {SmartphoneZoneConfigItem::Movie, &m_movies},
              {SmartphoneZoneConfigItem::Event, &m_events},
              {SmartphoneZoneConfigItem::EventValue, &m_events},
              {SmartphoneZoneConfigItem::Status, &m_statuses}});
    // The lists are registered before this return, so a model without a project still has an empty
    // list behind each registered type.
    if (!project) {
        qCritical("SmartphoneElementModel::SmartphoneElementModel(Project*, QSharedPointer<ProjectZone>, "
                  "QSharedPointer<SmartphoneZoneConfigItem>, QObject*) project == nullptr");
        return;
    }
    m_scenes = elements(project->getSceneListInZone(zone));
    m_programs = elements(project->getProgramListInZone(zone));
    m_movies = elements(project->getMovieListInZone(zone));
    // Events and statuses are asked for without the zone, unlike the three lists above.
    m_events = elements(project->getInternalEventList());
    m_statuses = elements(project->getStatusList());
    if (!zone || !item || !zone->smartphoneZone())
        return;
    // A page operates each element once: what another item has is not offered.
    for (const QSharedPointer<SmartphoneZoneConfigItem>& other : zone->smartphoneZone()->items()) {
        // The edited item is skipped so that its own element stays on offer; otherwise the current
        // choice would be missing from its own list.
        if (!other || other == item)
            continue;
        switch (other->getType()) {
        case SmartphoneZoneConfigItem::Scene:
            removeAll(m_scenes, other->getProjectScene());
            break;
        case SmartphoneZoneConfigItem::Program:
            removeAll(m_programs, other->getProjectProgram());
            break;
        case SmartphoneZoneConfigItem::Movie:
            removeAll(m_movies, other->getProjectMovie());
            break;
        // An event held by an item of either event type is withdrawn for both, since they share
        // m_events.
        case SmartphoneZoneConfigItem::Event:
        case SmartphoneZoneConfigItem::EventValue:
            removeAll(m_events, other->getProjectEvent());
            break;
        case SmartphoneZoneConfigItem::Status:
            removeAll(m_statuses, other->getProjectStatus());
            break;
        case SmartphoneZoneConfigItem::None:
            break;
        }
    }
}

QSharedPointer<ProjectConfigElement> SmartphoneElementModel::getFirstElement() const
{
    for (const ElementList* list : {&m_scenes, &m_programs, &m_movies, &m_events, &m_statuses}) {
        if (!list->isEmpty())
            return list->first();
    }
    return {};
}

// Event to EventValue gives true, as both point to m_events; Event to Scene gives false, as the
// list behind the rows is another one.
bool SmartphoneElementModel::keepsRows(SmartphoneZoneConfigItem::Type from, SmartphoneZoneConfigItem::Type to) const
{
    return isEventType(from) && isEventType(to);
}
