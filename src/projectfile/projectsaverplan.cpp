// The plan of a project file: plan elements with their channels, element groups, zones,
// smartphone pages, and the numbers the controller image gives the show content.

#include "projectfile/projectsaver.h"

#include "model/hardware/channelitem.h"
#include "model/hardware/devicelibrary.h"
#include "model/hardware/fixture.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectelementgroup.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/smartphonezone.h"
#include "model/hardware/smartphonezoneconfigitem.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectmanager.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectstatus.h"
#include "projectfile/projectsaverformat.h"

#include "images/projectstructfactory.h"
#include "images/projectstructlayout.h"
#include "images/projectstructnumbering.h"

using namespace ProjectSaverFormat;

// Stores an element as one projectElement row plus its elementChannel rows, tied together by
// elementIndex. The caller's index must be the element's position in project->getElementList(),
// because saveGroup() looks elements up there and writes that position into its own elementIndex
// column.
void ProjectSaver::saveElement(int index, QSharedPointer<ProjectElement> element, DeviceLibrary* library,
                               QSqlDatabase& db)
{
    if (!element)
        return;
    const Fixture* fixture = element->getFixture();
    // The fixture is stored as its index in the device library, so the number has meaning only
    // together with that library. Without a library or without a fixture the column gets -1 rather
    // than NULL.
    insert(db, "projectElement",
           {{"elementIndex", index},
            {"name", text(element->getName())},
            {"description", text(element->getDescription())},
            {"splitted", flag(element->isSplitted())},
            {"fixture_id", library && fixture ? library->getFixtureIndex(*fixture) : -1},
            {"posX", element->getPosition().x()},
            {"posY", element->getPosition().y()},
            {"rotation", double(element->getRotation())}});
    for (int k = 0; k < element->getChannelCount(); ++k) {
        const QSharedPointer<ChannelItem> channel = element->getChannelAt(k);
        // A missing channel is skipped but keeps its number: with channels 0 and 2 set and 1 null,
        // the rows carry channelNo 0 and 2. Renumbering here would shift the later channels.
        if (!channel)
            continue;
        insert(db, "elementChannel",
               {{"elementIndex", index},
                {"channelNo", k},
                {"universe", channel->getUniverseIndex()},
                {"address", channel->getAddress()},
                {"_double", flag(channel->isDouble())},
                {"channelType", int(channel->getType())},
                {"minValue", channel->minValue()},
                {"maxValue", channel->maxValue()}});
    }
}

// Groups come in two forms. A free group is a name, an outline and an ordered list of elements; a
// template group also has a fixture, a shape and a grid of count1 by count2 cells. Both put their
// members into projectElementToGroup, where column j tells the forms apart.
void ProjectSaver::saveGroup(Project* project, int index, QSharedPointer<ProjectElementGroup> group,
                             QSqlDatabase& db)
{
    if (!group)
        return;
    // For a free group the fixture, shape and count columns are left out of the insert, and the
    // two corner points go to elementGroupOutline instead of the point columns of
    // projectElementGroup.
    if (group->getShape() == ProjectElementGroup::NoTemplate) {
        insert(db, "projectElementGroup",
               {{"groupIndex", index},
                {"name", text(group->getName())},
                {"description", text(group->getDescription())}});
        insert(db, "elementGroupOutline",
               {{"groupIndex", index},
                {"point1x", group->getPoint1().x()},
                {"point1y", group->getPoint1().y()},
                {"point2x", group->getPoint2().x()},
                {"point2y", group->getPoint2().y()}});
        const QList<QSharedPointer<ProjectElement>> elements = group->getProjectElements();
        for (int k = 0; k < elements.size(); ++k) {
            // Here i is the place in the group's list and j is fixed at -1, which no grid cell
            // uses. The third member, at position 7 of the project's element list, becomes
            // elementIndex 7, i 2, j -1.
            insert(db, "projectElementToGroup",
                   {{"elementIndex", project->getElementList().indexOf(elements.at(k))},
                    {"groupIndex", index},
                    {"i", k},
                    {"j", -1}});
        }
        // Without this return the group would get a second projectElementGroup row under the same
        // groupIndex.
        return;
    }
    // The enumeration's integer value is the position in this array, so the order of the names
    // must follow the enumeration: 0 writes "Line", 2 writes "Ellipse". A value outside 0 to 2 is
    // written as NULL instead of reading past the array.
    static const char* const shapes[] = {"Line", "Rectangle", "Ellipse"};
    const int shape = int(group->getShape());
    DeviceLibrary* library = project->getProjectDeviceLibrary();
    // The columns from startAngle to outside are constants, the same for any template group; what
    // the group itself supplies ends with point2y.
    insert(db, "projectElementGroup",
           {{"groupIndex", index},
            {"name", text(group->getName())},
            {"description", text(group->getDescription())},
            {"fixture_id", library ? library->getFixtureIndex(group->getFixture()) : -1},
            {"shape", shape >= 0 && shape < 3 ? QVariant(QString::fromLatin1(shapes[shape])) : null()},
            {"count1", group->getCount1()},
            {"count2", group->getCount2()},
            {"point1x", group->getPoint1().x()},
            {"point1y", group->getPoint1().y()},
            {"point2x", group->getPoint2().x()},
            {"point2y", group->getPoint2().y()},
            {"startAngle", 90.0},
            {"res1", 1},
            {"res2", 1},
            {"mirror1", 1},
            {"mirror2", 1},
            {"repeat1", 1},
            {"repeat2", 1},
            {"rev1", 0},
            {"rev2", 0},
            {"start", 1},
            {"outside", 1}});
    const ProjectElementGroup::ElementGrid grid = group->getGrid();
    // The counts, not the size of the grid, decide how many rows are written: 2 by 3 gives six,
    // from (0,0) to (1,2). value() yields a null element for a cell the grid lacks, where at()
    // would be out of range.
    for (int i = 0; i < group->getCount1(); ++i) {
        for (int j = 0; j < group->getCount2(); ++j) {
            insert(db, "projectElementToGroup",
                   {{"elementIndex", project->getElementList().indexOf(grid.value(i).value(j))},
                    {"groupIndex", index},
                    {"i", i},
                    {"j", j}});
        }
    }
}

void ProjectSaver::saveZone(int index, QSharedPointer<ProjectZone> zone, QSqlDatabase& db)
{
    if (!zone)
        return;
    const QColor color = zone->getColor();
    // The colour is split into its 0 to 255 parts, so #ff8000 is stored as 255, 128, 0. Its alpha
    // is not written.
    insert(db, "projectZone",
           {{"zoneIndex", index},
            {"name", text(zone->getName())},
            {"description", text(zone->getDescription())},
            {"colorR", color.red()},
            {"colorG", color.green()},
            {"colorB", color.blue()},
            {"masterValue", zone->getMasterValue()}});
    const QList<QPolygonF> polygons = zone->getPolygons();
    // Polygon and vertex numbers carry the order of the outline, so both start at 0 and follow the
    // lists. Two triangles give six rows, (0,0) to (1,2). An empty polygon writes no row, yet its
    // number stays taken.
    for (int p = 0; p < polygons.size(); ++p) {
        const QPolygonF& polygon = polygons.at(p);
        for (int v = 0; v < polygon.size(); ++v) {
            insert(db, "zoneVertex",
                   {{"zoneIndex", index},
                    {"polygonNo", p},
                    {"vertNo", v},
                    {"x", polygon.at(v).x()},
                    {"y", polygon.at(v).y()}});
        }
    }
}

void ProjectSaver::writeElementsMap(Project* project, QSqlDatabase& db)
{
    if (failed())
        return;
    // The numbering of the saved project's own family: the autosave and the upload save
    // projects whatever family the open one has.
    const device_type_e type =
        ProjectManager::deviceTypeFromProjectType(ProjectManager::projectTypeFromString(project->getDriverType()));
    const ProjectStructLayout* layout = ProjectStructFactory::layoutOf(type);
    // A device type without a layout has no controller numbers. The map rows are still written,
    // with -1 as controllerIndex.
    if (!layout) {
        saveElementsMap(project, nullptr, db);
        return;
    }
    // The numbering lives on the stack, and saveElementsMap() uses the pointer only during the
    // call.
    const ProjectStructNumbering numbering(project, layout->hasShows);
    saveElementsMap(project, &numbering, db);
}

void ProjectSaver::saveElementsMap(Project* project, const ProjectStructNumbering* numbering, QSqlDatabase& db)
{
    // The maps get a row per list position even when there is no numbering: three scenes then give
    // (0,-1), (1,-1) and (2,-1).
    for (int i = 0; i < project->getProjectScenesCount(); ++i)
        insert(db, "sceneIndexMap",
               {{"sceneIndex", i},
                {"controllerIndex", numbering ? numbering->sceneIndex(project->getProjectSceneAt(i).data()) : -1}});
    for (int i = 0; i < project->getProjectProgramsCount(); ++i)
        insert(db, "programIndexMap",
               {{"programIndex", i},
                {"controllerIndex", numbering ? numbering->programIndex(project->getProjectProgramAt(i).data()) : -1}});
    for (int i = 0; i < project->getProjectMoviesCount(); ++i)
        insert(db, "movieIndexMap",
               {{"movieIndex", i},
                {"controllerIndex", numbering ? numbering->movieIndex(project->getProjectMovieAt(i).data()) : -1}});
    for (int i = 0; i < project->getProjectEventsCount(); ++i) {
        // An empty event slot keeps its row with -1; the test also keeps a null pointer from
        // reaching eventNumber().
        const QSharedPointer<ProjectEvent> event = project->getProjectEventAt(i);
        insert(db, "eventIndexMap",
               {{"eventIndex", i}, {"controllerIndex", numbering && event ? numbering->eventNumber(event.data()) : -1}});
    }
}

void ProjectSaver::saveSmartphone(Project* project, QSqlDatabase& db)
{
    // The items of a page; the global zone's page (zone -1) has a table of its own.
    const auto saveItems = [this, project, &db](const char* table, int z, const SmartphoneZone* page) {
        // Stops at the first failed insert, since failed() stays true once an error is recorded. A
        // null item leaves a gap in the numbers.
        for (int k = 0; k < page->getItemsCount() && !failed(); ++k) {
            const QSharedPointer<SmartphoneZoneConfigItem> item = page->getItemAt(k);
            if (!item)
                continue;
            int elementIndex = -1;
            // The item's type decides which list elementIndex counts in, so the stored index can
            // be read only together with the type column. Types not handled here keep -1.
            switch (item->getType()) {
            case SmartphoneZoneConfigItem::Scene:
                elementIndex = project->getProjectSceneIndex(item->getProjectScene());
                break;
            case SmartphoneZoneConfigItem::Program:
                elementIndex = project->getProjectProgramIndex(item->getProjectProgram());
                break;
            case SmartphoneZoneConfigItem::Movie:
                elementIndex = project->getProjectMovieIndex(item->getProjectMovie());
                break;
            case SmartphoneZoneConfigItem::Event:
            case SmartphoneZoneConfigItem::EventValue:
                elementIndex = project->getProjectEventIndex(item->getProjectEvent());
                break;
            case SmartphoneZoneConfigItem::Status:
                elementIndex = Project::getProjectStatusNumber(item->getProjectStatus());
                break;
            default:
                break;
            }
            // The state item may be of several kinds, so its kind and its index within that kind
            // are stored side by side.
            const QPair<ProjectConfigElement::Type, int> state =
                project->getProjectConfigElementIndex(item->getStateItem());
            // The table name is passed on as the pointer it came as, because insert() finds its
            // prepared statement by the address of the name. Callers of this lambda must therefore
            // pass string literals. The item type is stored as its key name, stateType as an
            // integer.
            insert(db, table,
                   {{"smartphoneZoneIndex", z},
                    {"number", k},
                    {"name", text(item->getName())},
                    {"description", text(item->getDescription())},
                    {"type", key(item->getType())},
                    {"elementIndex", elementIndex},
                    {"allowMaster", flag(item->isMasterAllowed())},
                    {"allowAccel", flag(item->isAccelAllowed())},
                    {"stateType", int(state.first)},
                    {"stateIndex", state.second}});
        }
    };
    for (int z = 0; z < project->getProjectZonesCount() && !failed(); ++z) {
        const QSharedPointer<ProjectZone> zone = project->getProjectZoneAt(z);
        const SmartphoneZone* page = zone ? zone->smartphoneZone() : nullptr;
        if (!page)
            continue;
        // A page has no number of its own: it takes its zone's, which saveItems() repeats as
        // smartphoneZoneIndex. Zones without a page leave gaps.
        insert(db, "smartphoneZone",
               {{"number", z},
                {"name", text(page->getName())},
                {"description", text(page->getDescription())},
                {"zoneIndex", z}});
        saveItems("smartphoneZoneConfig", z, page);
    }
    const SmartphoneZone* global = project->globalZone() ? project->globalZone()->smartphoneZone() : nullptr;
    if (global && !failed()) {
        insert(db, "globalZoneSmartphone",
               {{"name", text(global->getName())}, {"description", text(global->getDescription())}});
        saveItems("globalZoneSmartphoneItem", -1, global);
    }
}
