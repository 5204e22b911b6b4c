// The JSON documents of the controller users: the zones each may operate from the
// smartphone app, with the record indexes of this very image.

#include "images/projectstruct.h"

#include "model/hardware/channelitem.h"
#include "model/hardware/fixture.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/smartphonezone.h"
#include "model/hardware/smartphonezoneconfigitem.h"
#include "model/hardware/systemsettings.h"
#include "model/hardware/user.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectstatus.h"

#include <QJsonArray>
#include <QJsonDocument>

// Each user's document is built from the outside in: getUsersJsons makes one per user,
// getUserJsonObject decides which zones go in it and which of them are masterable, and
// getZoneJsonObject fills in one zone. Nothing is stored along the way, as each step returns a
// value that the caller nests in its own. Scene, program, movie and event indexes come from the
// same lookups the image uses, so a document fits only the image built from the same project
// state. A missing zone, user or project gives an empty object instead of a failure.
QJsonObject ProjectStruct::getZoneJsonObject(QSharedPointer<ProjectZone> zone, bool masterable) const
{
    if (!zone || !m_project)
        return {};
    QJsonObject object;
    object.insert(QStringLiteral("index"), getZoneIndex(zone));
    // The label prefers the name of the smartphone page and falls back to the zone's own name when
    // there is no page or its name is empty.
    const SmartphoneZone* page = zone->smartphoneZone();
    const QString pageName = page ? page->getName() : QString();
    object.insert(QStringLiteral("label"), pageName.isEmpty() ? zone->getName() : pageName);
    object.insert(QStringLiteral("position"), m_project->getProjectZoneIndex(zone));
    object.insert(QStringLiteral("masterable"), masterable);

    QJsonArray scenes, programs, movies, statuses, events, eventsValue, devices;
    // A page item may refer to an element of another zone, or to none. The null test comes first
    // so that getProjectZone is not called on an empty pointer.
    const auto belongs = [&zone](const QSharedPointer<ProjectConfigElement>& element) {
        return element && element->getProjectZone() == zone;
    };
    // Without a page the item arrays stay empty but are still written, so the object has the same
    // keys for each zone.
    if (page) {
        for (const QSharedPointer<SmartphoneZoneConfigItem>& item : page->items()) {
            if (!item)
                continue;
            // The entry starts with the label only. It reaches the document when its case appends
            // it, so a break before the append drops the whole item.
            QJsonObject entry;
            entry.insert(QStringLiteral("label"), item->getName());
            switch (item->getType()) {
            case SmartphoneZoneConfigItem::Scene: {
                const QSharedPointer<ProjectScene> scene = item->getProjectScene();
                // The index is looked up before the checks, but is used only if the scene belongs
                // to this zone and has a record. A negative index means there is none to point the
                // app at.
                const int index = getSceneIndex(scene);
                if (!belongs(scene) || index < 0)
                    break;
                entry.insert(QStringLiteral("index"), index);
                entry.insert(QStringLiteral("isSceneEditable"), scene->isEditable());
                entry.insert(QStringLiteral("isMasterEditable"), item->isMasterAllowed());
                scenes.append(entry);
                break;
            }
            case SmartphoneZoneConfigItem::Program: {
                const QSharedPointer<ProjectProgram> program = item->getProjectProgram();
                const int index = getProgramIndex(program);
                if (!belongs(program) || index < 0)
                    break;
                entry.insert(QStringLiteral("index"), index);
                entry.insert(QStringLiteral("isMasterEditable"), item->isMasterAllowed());
                // Programs and movies carry a speed permission besides the master one. Scenes have
                // no such key and carry isSceneEditable instead.
                entry.insert(QStringLiteral("isSpeedEditable"), item->isAccelAllowed());
                programs.append(entry);
                break;
            }
            case SmartphoneZoneConfigItem::Movie: {
                const QSharedPointer<ProjectMovie> movie = item->getProjectMovie();
                const int index = getMovieIndex(movie);
                if (!belongs(movie) || index < 0)
                    break;
                entry.insert(QStringLiteral("index"), index);
                entry.insert(QStringLiteral("isMasterEditable"), item->isMasterAllowed());
                entry.insert(QStringLiteral("isSpeedEditable"), item->isAccelAllowed());
                movies.append(entry);
                break;
            }
            case SmartphoneZoneConfigItem::Status:
                // A status is identified by its own number, the same number that places its record
                // in the image. An item without a status is kept with index -1 rather than
                // dropped.
                entry.insert(QStringLiteral("index"), item->getProjectStatus() ? item->getProjectStatus()->getNumber() : -1);
                statuses.append(entry);
                break;
            case SmartphoneZoneConfigItem::Event: {
                entry.insert(QStringLiteral("index"), getEventNumber(item->getProjectEvent()));
                const QSharedPointer<ProjectConfigElement> state = item->getStateItem();
                // -1 stays when the event has no state item, or when the item is of a type the
                // switch does not handle.
                int elementIndex = -1;
                // The pair supplies the element type for the document and, for a status, the index
                // too. Scenes, programs and movies take their index from the image lookups
                // instead.
                const QPair<ProjectConfigElement::Type, int> typeAndIndex = m_project->getProjectConfigElementIndex(state);
                if (state) {
                    switch (state->type()) {
                    case ProjectConfigElement::Scene:
                        elementIndex = getSceneIndex(state.objectCast<ProjectScene>());
                        break;
                    case ProjectConfigElement::Program:
                        elementIndex = getProgramIndex(state.objectCast<ProjectProgram>());
                        break;
                    case ProjectConfigElement::Movie:
                        elementIndex = getMovieIndex(state.objectCast<ProjectMovie>());
                        break;
                    case ProjectConfigElement::Status:
                        elementIndex = typeAndIndex.second;
                        break;
                    default:
                        break;
                    }
                }
                entry.insert(QStringLiteral("elementIndex"), elementIndex);
                // The type is taken from the pair only if there is a state item. An event without
                // one is written with elementIndex -1 and elementType Unknown.
                entry.insert(QStringLiteral("elementType"), int(state ? typeAndIndex.first : ProjectConfigElement::Unknown));
                events.append(entry);
                break;
            }
            case SmartphoneZoneConfigItem::EventValue:
                entry.insert(QStringLiteral("index"), getEventNumber(item->getProjectEvent()));
                eventsValue.append(entry);
                break;
            default:
                break;
            }
        }
    }
    // Devices come from the project's element list, not from the page, so a zone without a page
    // still lists them.
    for (int i = 0; i < m_project->getProjectElementsCount(); ++i) {
        const QSharedPointer<ProjectElement> element = m_project->getProjectElementAt(i);
        if (!element || !zone->containsProjectElement(element))
            continue;
        QJsonObject device;
        // The index is the position in the whole project, not in the zone. If elements 0 and 2 are
        // in the zone and element 1 is not, the devices get the indexes 0 and 2.
        device.insert(QStringLiteral("index"), i);
        device.insert(QStringLiteral("label"), element->getName());
        // An element without a fixture is still listed, with the type NotDefined.
        device.insert(QStringLiteral("type"), element->getFixture() ? int(element->getFixture()->getType())
                                                                     : int(Fixture::NotDefined));
        QJsonArray channels;
        for (int c = 0; c < element->getChannelCount(); ++c) {
            const QSharedPointer<ChannelItem> channel = element->getChannelAt(c);
            // Missing channels are skipped, so a position in the array need not equal the
            // channel's number within the element.
            if (!channel)
                continue;
            QJsonObject entry;
            entry.insert(QStringLiteral("driver"), channel->getUniverseIndex());
            entry.insert(QStringLiteral("address"), channel->getAddress());
            entry.insert(QStringLiteral("isDouble"), channel->isDouble());
            entry.insert(QStringLiteral("channelType"), int(channel->getType()));
            channels.append(entry);
        }
        device.insert(QStringLiteral("channels"), channels);
        devices.append(device);
    }
    QJsonObject elements;
    elements.insert(QStringLiteral("scenes"), scenes);
    elements.insert(QStringLiteral("programs"), programs);
    elements.insert(QStringLiteral("movies"), movies);
    elements.insert(QStringLiteral("statuses"), statuses);
    elements.insert(QStringLiteral("events"), events);
    elements.insert(QStringLiteral("eventsValue"), eventsValue);
    elements.insert(QStringLiteral("devices"), devices);
    object.insert(QStringLiteral("elements"), elements);
    return object;
}

QJsonObject ProjectStruct::getUserJsonObject(QSharedPointer<User> user) const
{
    if (!user || !m_project)
        return {};
    QJsonObject object;
    object.insert(QStringLiteral("label"), user->getUsername());
    object.insert(QStringLiteral("editableScenes"), user->getPermissions().testFlag(User::EditableScenes));
    QList<QSharedPointer<ProjectZone>> zones;
    QList<QSharedPointer<ProjectZone>> masters;
    // A user with all zones may also master each of them. For others the two lists are separate,
    // and a master zone counts only if it is also among the allowed zones, because the loop below
    // walks only those.
    if (user->hasAllZones()) {
        zones = masters = m_project->getProjectZoneList();
    } else {
        zones = user->getAllowedZones();
        masters = user->getAllowedMasterZones();
    }
    QJsonArray array;
    for (const QSharedPointer<ProjectZone>& zone : qAsConst(zones)) {
        // Masterability is decided by finding the same zone pointer in the master list.
        if (zone)
            array.append(getZoneJsonObject(zone, masters.contains(zone)));
    }
    object.insert(QStringLiteral("zones"), array);
    return object;
}

QMap<int, QByteArray> ProjectStruct::getUsersJsons() const
{
    QMap<int, QByteArray> documents;
    if (!m_project)
        return documents;
    // The administrator is a temporary user that lives only for this call and is not added to the
    // project. It goes through the same path as the stored users.
    QSharedPointer<User> admin(new User);
    admin->setUsername(QStringLiteral("ADMIN"));
    admin->setPermissions(User::UserPermissions(User::EditableScenes | User::AllZones));
    admin->setAllowedMasterZones(m_project->getProjectZoneList());
    // Key -1 cannot clash with a stored user, whose key is its list position from 0 upwards. As
    // the map is ordered by key, the administrator's document comes first.
    documents.insert(-1, QJsonDocument(getUserJsonObject(admin)).toJson(QJsonDocument::Indented));
    const QSharedPointer<SystemSettings> settings = m_project->getSystemSettings();
    // Without system settings the loop does not run and only the administrator's document is
    // returned. An empty user slot still gets its key, with an empty JSON object, so later users
    // keep their positions.
    for (int i = 0; settings && i < settings->getUsersCount(); ++i)
        documents.insert(i, QJsonDocument(getUserJsonObject(settings->getUserAt(i))).toJson(QJsonDocument::Indented));
    return documents;
}
