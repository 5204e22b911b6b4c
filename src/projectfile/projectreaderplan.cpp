// The plan of a project file: plan elements with their channels, element groups, zones
// with their outlines, and smartphone pages.

#include "projectfile/projectreader.h"

#include "model/hardware/devicelibrary.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectelementgroup.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/smartphonezone.h"
#include "model/hardware/smartphonezoneconfigitem.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "projectfile/projectreaderrun.h"
#include "projectfile/sqliterows.h"
#include "projectfile/sqlrow.h"

#include <QMap>
#include <QPolygonF>
#include <QSet>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

// ---- Plan ----------------------------------------------------------------------------------

bool ProjectReader::readElements(Run& run)
{
    if (!run.select(QStringLiteral("SELECT * FROM projectElement ORDER BY elementIndex;")))
        return fail(run, "Error reading elements from database");
    SqlRow row = run.row();
    // The fixtures must be in the library by now: fixture_id is resolved against its list, and the
    // shared copies below are sized by its count.
    DeviceLibrary* library = run.project->getProjectDeviceLibrary();
    // Elements of one library fixture share one copy of its definition; an edit of one
    // element's definition takes it out of the sharing.
    std::vector<std::shared_ptr<Fixture>> definitions(library->getFixturesCount());
    // Without the library's table every element is lost for that one cause: said once.
    const bool libraryTable = run.tables.contains(QStringLiteral("DL_device"));
    // Counts the elements dropped while DL_device is missing. With the table there each bad
    // fixture_id is reported on its own row instead, so this stays 0.
    int lost = 0;
    // Added at once: made from the library's own fixtures, they need no library check.
    QList<QSharedPointer<ProjectElement>> elements;
    ProjectReaderSequence positions("projectElement", "elementIndex");
    while (row.next()) {
        // Checked ahead of the fixture test, so a row that is left out below still takes part in
        // the check of the numbering.
        positions.check(row);
        const int fixture = row.reference(QStringLiteral("fixture_id"));
        if (fixture < 0 || fixture >= library->getFixturesCount()) {
            if (libraryTable)
                projectReaderSkip("projectElement", QStringLiteral("no fixture %1 in the library")
                                                        .arg(projectReaderStoredRef(fixture, row, "fixture_id")));
            else
                ++lost;
            continue;
        }
        const auto element = QSharedPointer<ProjectElement>::create();
        element->setName(row.text(QStringLiteral("name")));
        element->setDescription(row.text(QStringLiteral("description")));
        element->setSplitted(row.flag(QStringLiteral("splitted")));
        // A reference into the vector, so that the assignment below fills the slot for the
        // elements still to come. With three elements of fixture 4, the first makes the copy and
        // the other two find it there. The range test above is what makes the index valid.
        std::shared_ptr<Fixture>& definition = definitions[fixture];
        if (!definition)
            definition = std::make_shared<Fixture>(*library->getFixtureAt(fixture));
        // The element holds a copy, not the library's own fixture, so the library object itself is
        // not shared with the plan.
        element->setFixture(definition);
        element->setPosition(QPointF(row.real(QStringLiteral("posX"), -kProjectReaderPlane, kProjectReaderPlane),
                                     row.real(QStringLiteral("posY"), -kProjectReaderPlane, kProjectReaderPlane)));
        element->setRotation(float(row.real(QStringLiteral("rotation"), -kProjectReaderPlane, kProjectReaderPlane)));
        elements.append(element);
    }
    // Handed over in one call after the loop. This comes before the check for damage, so when the
    // read fails below, the elements read up to that point are already in the project.
    run.project->addCopiedProjectElements(elements);
    if (lost > 0)
        projectReaderNoteMissingTable(run, QStringLiteral("DL_device"),
                                      QStringLiteral("table missing, the %1 plan elements of its fixtures are left out")
                                          .arg(lost));
    // A damaged table fails the read.
    if (row.failed())
        return fail(run, "Error reading elements from database");
    return true;
}

namespace {

// Which channels of the plan's elements a row of elementChannel has addressed: the file
// holds one for each, and a channel without one would silently lose its DMX address.
class ProjectReaderChannelRows
{
public:
    // Lays the channels of all elements end to end and notes where each element begins. Elements
    // with 3, 0 and 5 channels give m_first = 0, 3, 3, 8 and eight flags in m_read. The elements
    // must be read before this is built, and their channel counts must stay as they are while it
    // is in use.
    explicit ProjectReaderChannelRows(Project* project)
        : m_project(project)
    {
        // One more than the elements, for the closing entry.
        m_first.reserve(size_t(project->getProjectElementsCount()) + 1);
        int total = 0;
        for (int i = 0; i < project->getProjectElementsCount(); ++i) {
            m_first.push_back(total);
            total += project->getProjectElementAt(i)->getChannelCount();
        }
        // The closing entry: the end of the last element, so that element i spans m_first[i] up to
        // m_first[i + 1] without a special case.
        m_first.push_back(total);
        m_read.assign(size_t(total), false);
    }

    // Checks no range: the caller must have found the channel first. With the offsets 0, 3, 3, 8,
    // channel 1 of element 2 is flag 3 + 1 = 4. Marking a channel twice does no harm.
    void mark(int element, int channel) { m_read[size_t(m_first[size_t(element)] + channel)] = true; }

    // One problem per element with unaddressed channels, or one for them all when the
    // table is not there.
    void noteUnread(bool tableMissing) const
    {
        int elements = 0;
        // Stops one short of the closing entry. A plan without elements has just that entry, 0,
        // and the loop does not run.
        for (size_t i = 0; i + 1 < m_first.size(); ++i) {
            const auto begin = m_read.begin() + m_first[i];
            const auto end = m_read.begin() + m_first[i + 1];
            // An element without channels has an empty span, counts 0 here and is passed over.
            const int unread = int(std::count(begin, end, false));
            if (unread == 0)
                continue;
            // Counted in both cases, but used only for the single note about the missing table.
            ++elements;
            if (!tableMissing)
                projectReaderNote(QStringLiteral("elementChannel"),
                                  QStringLiteral("no row for %1 of the %2 channels of element %3 (%4), "
                                                 "they keep no DMX address")
                                      .arg(unread)
                                      .arg(int(end - begin))
                                      .arg(i)
                                      .arg(m_project->getProjectElementAt(int(i))->getName()),
                                  kProjectReaderNoRow);
        }
        if (tableMissing && elements > 0)
            projectReaderNote(QStringLiteral("elementChannel"),
                              QStringLiteral("table missing, the channels of %1 plan elements keep no DMX address")
                                  .arg(elements),
                              kProjectReaderNoRow);
    }

private:
    // Not owned; needed for the element names in the notes.
    Project* m_project;
    // The offset of each element's first channel in m_read, with the total as the last entry.
    std::vector<int> m_first;
    // One flag per channel of the plan, set once a row has addressed it.
    std::vector<bool> m_read;
};

} // namespace

// Gives the channels of the elements already in the project their universe and address, so
// readElements must have run. The rows come either from SqliteRows or, where that is not valid,
// from the query of the run; both loops hand them to the same lambda, so a rule changed there
// holds for both.
bool ProjectReader::readElementChannels(Run& run)
{
    run.table = QStringLiteral("elementChannel");
    ProjectReaderChannelRows read(run.project);
    // Qt gives an empty record for a table that does not exist. That tells a missing table from
    // one with other columns in noteUnread below.
    const QSqlRecord columns = run.db.record(QStringLiteral("elementChannel"));
    const bool hasAddress = columns.contains(QStringLiteral("address"));
    // A table with both a driver and a universe column is read by driver.
    const bool controllerNumbering = hasAddress && columns.contains(QStringLiteral("driver"));
    if (!controllerNumbering && !(hasAddress && columns.contains(QStringLiteral("universe")))) {
        // Older files have no such table or another layout of it: their channels keep no
        // address, as they did. In a file of today's format the table is lost.
        if (run.ownFormat)
            read.noteUnread(columns.isEmpty());
        // Not a failure: the project loads on with its channels unaddressed.
        return true;
    }
    // One row per channel of every element: the largest table after the scene values. The
    // rows of an element run channel by channel from 0.
    ProjectReaderSequence numbers("elementChannel", "channelNo");
    // Read through once, without a counted reference per row; the list is not changed here.
    const QList<QSharedPointer<ProjectElement>> elements = run.project->getElementList();
    // The elements whose patch the rows changed, told once each at the end rather than
    // twice per channel.
    std::vector<bool> changed(size_t(elements.size()), false);
    // Checks one row and patches its channel. driverOrUniverse is a controller number or a
    // universe, depending on the layout found above. Controller 1 with address 600 becomes
    // universe 2 * 1 + 1 = 3 and address 600 & 0x1ff = 88; with address 20 it is universe 2,
    // address 20.
    const auto apply = [&elements, &changed, &read, controllerNumbering](int address, int driverOrUniverse,
                                                                         int elementIndex, int channelNo, const SqlRow& row) {
        int universe = driverOrUniverse;
        if (controllerNumbering) {
            const int driver = driverOrUniverse;
            // A controller out of range becomes -2, which the test below refuses; -1 would pass
            // there as an unaddressed channel. Testing the controller first also keeps 2 * driver
            // from overflowing on a wild number.
            universe = driver < 0 || driver >= kMaxUniverses ? -2 : 2 * driver + (address > 511 ? 1 : 0);
            if (address > 511)
                address &= 0x1ff;
        }
        // Plain pointers are enough here: the list copied above holds the elements for as long as
        // the lambda is used.
        const ProjectElement* element =
            elementIndex >= 0 && elementIndex < elements.size() ? elements.at(elementIndex).data() : nullptr;
        // Null for an unknown element as well as for a channel number the fixture does not have,
        // so one test below covers both.
        ChannelItem* const channel = element && channelNo >= 0 && channelNo < element->channels().size()
                                         ? element->channels().at(channelNo).data()
                                         : nullptr;
        // -1 is an unaddressed channel.
        if (!channel || universe < -1 || universe >= kMaxUniverses || address < -1 || address > 511) {
            // The channel of a refused row is not marked. If no other row addresses it, noteUnread
            // reports it as well.
            projectReaderSkip("elementChannel", QStringLiteral("no such channel or address"), row.rowId());
            return;
        }
        // loadPatch tells whether it changed anything. A row that leaves the patch as it was
        // causes no announcement for its element.
        if (channel->loadPatch(universe, address))
            changed[size_t(elementIndex)] = true;
        // Marked whether or not the patch changed: a row that stores -1 is still a row for this
        // channel, and must not be reported as missing.
        read.mark(elementIndex, channelNo);
    };
    // Run once after the last row. An element with 20 changed channels is told once, when all of
    // them are in place, and not with half of its patch read.
    const auto announce = [&elements, &changed]() {
        for (int i = 0; i < elements.size(); ++i) {
            if (changed[size_t(i)])
                elements.at(i)->slotChannelAddr();
        }
    };
    // Element by element, each channel by channel: the order a save stores them in, read as
    // stored when they are (no sort), and then each element's channels are near each other.
    const QString select = run.orderedSelect(QStringLiteral("elementChannel"), QStringLiteral("elementIndex, channelNo"));
    SqliteRows direct(run.db, select);
    if (direct.isValid()) {
        // The columns are looked up by name once, before the loop, and read by their position for
        // each row.
        const int address = direct.column("address");
        const int universe = direct.column(controllerNumbering ? "driver" : "universe");
        const int element = direct.column("elementIndex");
        // Made once over the same rows, so it follows direct.next() and gives the checks and
        // messages the current row.
        const SqlRow keys(direct);
        while (direct.next()) {
            // Kept in a variable because it is used twice in the next call: as the element, and as
            // the key under which the channel numbers are checked. The result of that check is the
            // channel number itself.
            const int elementIndex = direct.reference(element);
            apply(direct.integer(address), direct.integer(universe), elementIndex, numbers.check(keys, elementIndex), keys);
        }
        // A damaged table fails the read, as it does through Qt SQL.
        if (direct.failed())
            return fail(run, "Error reading channels from database");
        // Reached only after a complete read. After a broken one, the marks would report channels
        // whose rows were just not reached.
        announce();
        read.noteUnread(false);
        return true;
    }
    // The slower way, with the same statement and so the same row order.
    if (!run.exec(select))
        return fail(run, "Error reading channels from database");
    SqlRow row(*run.query);
    // The two layouts differ in the name of this column; what its value means is settled in the
    // lambda.
    const QString universeColumn = controllerNumbering ? QStringLiteral("driver") : QStringLiteral("universe");
    while (row.next()) {
        const int elementIndex = row.reference(QStringLiteral("elementIndex"));
        apply(row.integer(QStringLiteral("address")), row.integer(universeColumn), elementIndex,
              numbers.check(row, elementIndex), row);
    }
    announce();
    read.noteUnread(false);
    return true;
}

bool ProjectReader::readElementGroups(Run& run)
{
    if (!run.exec(QStringLiteral("SELECT * FROM projectElementGroup ORDER BY groupIndex;")))
        return fail(run, "Error reading groups from database");
    SqlRow row(*run.query);
    DeviceLibrary* library = run.project->getProjectDeviceLibrary();
    // A grid is count1 × count2 slots; a plan holds a few thousand elements at most.
    const int maxSlots = 65536;
    ProjectReaderSequence positions("projectElementGroup", "groupIndex");
    while (row.next()) {
        positions.check(row);
        const auto group = QSharedPointer<ProjectElementGroup>::create();
        group->setName(row.text(QStringLiteral("name")));
        group->setDescription(row.text(QStringLiteral("description")));
        // An empty text is a plain group and causes no note. An unknown one is noted and falls
        // back to a plain group too, so the group keeps its place in the list.
        const QString shapeText = row.text(QStringLiteral("shape"));
        ProjectElementGroup::Shape shape = ProjectElementGroup::NoTemplate;
        if (shapeText == QLatin1String("Line"))
            shape = ProjectElementGroup::Line;
        else if (shapeText == QLatin1String("Rectangle"))
            shape = ProjectElementGroup::Rectangle;
        else if (shapeText == QLatin1String("Ellipse"))
            shape = ProjectElementGroup::Ellipse;
        else if (!shapeText.isEmpty())
            projectReaderNote(QStringLiteral("projectElementGroup"),
                              QStringLiteral("shape \"%1\" of %2 unknown, the group is a plain list")
                                  .arg(shapeText, group->getName()));
        if (shape != ProjectElementGroup::NoTemplate) {
            const int fixture = row.reference(QStringLiteral("fixture_id"));
            // qMax turns a negative result into 0. These counts become vector sizes below, which
            // must not be negative.
            const int count1 = qMax(0, row.number(QStringLiteral("count1"), 0, maxSlots));
            const int count2 = qMax(0, row.number(QStringLiteral("count2"), 0, maxSlots));
            // Multiplied in 64 bits: each count may be 65536 by itself, and 65536 * 65536 does not
            // fit an int. A grid of 300 by 200 has 60000 slots and passes; 300 by 300 has 90000
            // and is refused.
            if (fixture < 0 || fixture >= library->getFixturesCount() || qint64(count1) * count2 > maxSlots) {
                // A template group that fails here is left out whole; unlike one with an unknown
                // shape, it does not become a plain list.
                projectReaderSkip("projectElementGroup", QStringLiteral("no fixture %1 or grid too large")
                                                             .arg(projectReaderStoredRef(fixture, row, "fixture_id")));
                continue;
            }
            group->setTemplateData(
                *library->getFixtureAt(fixture), shape, count1, count2,
                QPointF(row.real(QStringLiteral("point1x"), -kProjectReaderPlane, kProjectReaderPlane),
                        row.real(QStringLiteral("point1y"), -kProjectReaderPlane, kProjectReaderPlane)),
                QPointF(row.real(QStringLiteral("point2x"), -kProjectReaderPlane, kProjectReaderPlane),
                        row.real(QStringLiteral("point2y"), -kProjectReaderPlane, kProjectReaderPlane)));
            // The grid gets its full size here, with null pointers in the slots.
            // readElementGroupMembers checks its i and j against this size and does not enlarge
            // it: with counts of 4 and 3 the last slot is grid[3][2].
            group->setGrid(ProjectElementGroup::ElementGrid(
                count1, QVector<QSharedPointer<ProjectElement>>(count2)));
        }
        run.project->addProjectElementGroup(group);
    }
    return true;
}

// Fills the groups with their elements, so both readElements and readElementGroups must have run.
// A template group takes an element into its slot and as a member; a plain group has no slots, and
// i and j do no more than order its rows.
bool ProjectReader::readElementGroupMembers(Run& run)
{
    if (!run.exec(QStringLiteral("SELECT * FROM projectElementToGroup ORDER BY i,j;")))
        return fail(run, "Error reading elements to groups from database");
    SqlRow row(*run.query);
    while (row.next()) {
        const QSharedPointer<ProjectElementGroup> group =
            run.project->getProjectElementGroupAt(row.reference(QStringLiteral("groupIndex")));
        const int elementIndex = row.reference(QStringLiteral("elementIndex"));
        const QSharedPointer<ProjectElement> element = run.project->getProjectElementAt(elementIndex);
        // An elementIndex of -1 gets past this test with a null element. What it means depends on
        // the kind of group, so it is sorted out below.
        if (!group || !projectReaderRefOk(elementIndex, run.project->getProjectElementsCount())) {
            projectReaderSkip("projectElementToGroup", QStringLiteral("no such group or element"));
            continue;
        }
        // A template's slot may be empty (-1); a plain group's row is a member, and one
        // naming no element is a member lost.
        if (!group->hasTemplate() && !element) {
            projectReaderSkip("projectElementToGroup", QStringLiteral("elementIndex %1 names no member").arg(elementIndex));
            continue;
        }
        if (group->hasTemplate()) {
            // A copy of the grid: the slot is set in the copy, and nothing reaches the group until
            // setGrid hands it back.
            ProjectElementGroup::ElementGrid grid = group->getGrid();
            const int i = row.integer(QStringLiteral("i"));
            const int j = row.integer(QStringLiteral("j"));
            // The order of the tests matters: grid.at(i) may be asked for its size only once i is
            // known to be in range.
            if (i < 0 || i >= grid.size() || j < 0 || j >= grid.at(i).size()) {
                projectReaderSkip("projectElementToGroup", QStringLiteral("slot (%1, %2) outside the grid").arg(i).arg(j));
                continue;
            }
            // A null element is stored as well and leaves the slot empty.
            grid[i][j] = element;
            group->setGrid(grid);
        }
        // An empty slot of a template ends here: it has its place in the grid but adds no member.
        if (element)
            run.project->addProjectElementToGroup(element, group);
    }
    return true;
}

bool ProjectReader::readZones(Run& run)
{
    if (!run.select(QStringLiteral("SELECT * FROM projectZone ORDER BY zoneIndex;")))
        return fail(run, "Error reading zones from database");
    SqlRow row = run.row();
    ProjectReaderSequence positions("projectZone", "zoneIndex");
    while (row.next()) {
        positions.check(row);
        const auto zone = QSharedPointer<ProjectZone>::create();
        zone->setName(row.text(QStringLiteral("name")));
        zone->setDescription(row.text(QStringLiteral("description")));
        const int r = row.number(QStringLiteral("colorR"), 0, 255);
        const int g = row.number(QStringLiteral("colorG"), 0, 255);
        const int b = row.number(QStringLiteral("colorB"), 0, 255);
        // Tested again here because the colour is taken whole or not at all: red 255 and green 10
        // with an unusable blue give the invalid QColor(), not a colour mixed from the two good
        // parts.
        const auto component = [](int value) { return value >= 0 && value <= 255; };
        zone->setColor(component(r) && component(g) && component(b) ? QColor(r, g, b) : QColor());
        zone->setMasterValue(row.number(QStringLiteral("masterValue"), 0, 255));
        run.project->addProjectZone(zone);
    }
    // A damaged table fails the read.
    if (row.failed())
        return fail(run, "Error reading zones from database");
    return true;
}

// Collects the vertices into polygons by zone, sets them, and then works out which elements stand
// in which zone. Zones and elements must therefore be read before, the elements with their
// positions.
bool ProjectReader::readZonePolygons(Run& run)
{
    if (!run.select(QStringLiteral("SELECT * FROM zoneVertex ORDER BY zoneIndex, polygonNo, vertNo;")))
        return fail(run, "Error reading zone polygons from database");
    SqlRow row = run.row();
    // Filled completely before any zone is touched, so each zone gets its polygons in one call. A
    // zone without a usable row has no entry here.
    QMap<int, QList<QPolygonF>> polygons;
    // No zone that passes the range test is -1, so the first usable row opens a polygon whatever
    // its polygonNo is.
    int currentZone = -1;
    int currentPolygon = 0;
    ProjectReaderSequence vertices("zoneVertex", "vertNo");
    while (row.next()) {
        const int zone = row.reference(QStringLiteral("zoneIndex"));
        const int polygon = row.integer(QStringLiteral("polygonNo"));
        if (zone < 0 || zone >= run.project->getProjectZonesCount()) {
            projectReaderSkip("zoneVertex",
                              QStringLiteral("no zone %1").arg(projectReaderStoredRef(zone, row, "zoneIndex")));
            continue;
        }
        QList<QPolygonF>& list = polygons[zone];
        // Relies on the sort order of the select: the vertices of a polygon follow each other, and
        // a change of zone or polygonNo means that a new polygon begins.
        const bool next = zone != currentZone || list.isEmpty() || polygon != currentPolygon;
        // A zone's polygons are numbered from 0, each vertex of a polygon from 0.
        const qint64 expected = zone != currentZone || list.isEmpty() ? 0 : qint64(currentPolygon) + 1;
        // A gap is noted but loses nothing. With the polygon numbers 0, 0, 0, 2 the last row is
        // reported as 2 where 1 follows, and still opens the second polygon of the list. The sum
        // is made in 64 bits so that the largest int as a polygonNo does not overflow.
        if (next && polygon != expected)
            projectReaderNote(QStringLiteral("zoneVertex"), QStringLiteral("polygonNo: %1 where %2 follows, the rows are out "
                                                                           "of step")
                                                                .arg(polygon)
                                                                .arg(expected));
        // The key is the zone with the position its polygon has in the list, so vertex numbers
        // start over with each polygon. A new polygon is not appended yet and its position is the
        // present size; otherwise it is the last one, size - 1. Moving this below the append would
        // shift the key.
        vertices.check(row, projectReaderPair(zone, list.size() - (next ? 0 : 1)));
        if (next)
            list.append(QPolygonF());
        list.last().append(QPointF(row.real(QStringLiteral("x"), -kProjectReaderPlane, kProjectReaderPlane),
                                   row.real(QStringLiteral("y"), -kProjectReaderPlane, kProjectReaderPlane)));
        currentZone = zone;
        currentPolygon = polygon;
    }
    // The keys passed the range test above, so the zone exists.
    for (auto it = polygons.constBegin(); it != polygons.constEnd(); ++it)
        run.project->getProjectZoneAt(it.key())->setPolygons(it.value(), false);

    // Which elements stand in a zone is not stored: it follows from the polygons.
    const QList<QSharedPointer<ProjectElement>> elements = run.project->getElementList();
    // Runs over all zones, also those without polygons, which get an empty list.
    for (const QSharedPointer<ProjectZone>& zone : run.project->getProjectZoneList()) {
        const QList<QPolygonF> shapes = zone->getPolygons();
        QList<QSharedPointer<ProjectElement>> inside;
        for (const QSharedPointer<ProjectElement>& element : elements) {
            for (const QPolygonF& shape : shapes) {
                // Just the element's position counts, not its extent. Each polygon is tested by
                // itself, so an element where two polygons of a zone overlap is inside; the
                // odd-even rule cuts holes only where one polygon crosses itself.
                if (shape.containsPoint(element->getPosition(), Qt::OddEvenFill)) {
                    inside.append(element);
                    // One hit is enough, and going on could list the element twice.
                    break;
                }
            }
        }
        zone->setProjectElements(inside);
    }
    // A damaged table fails the read.
    if (row.failed())
        return fail(run, "Error reading zone polygons from database");
    return true;
}

// ---- Smartphone pages ----------------------------------------------------------------------

namespace {

// The items of the phone pages in `table`, each on the page of the zone `zoneAt` gives
// for its smartphoneZoneIndex; an item naming what the file does not hold is left out.
void projectReaderSmartphoneItems(ProjectReader::Run& run, const char* table,
                                  const std::function<QSharedPointer<ProjectZone>(int)>& zoneAt)
{
    // The caller has already run the select for `table`; this reads its result from the run's
    // query. Nothing below may execute another statement there before the loop ends.
    SqlRow row(*run.query);
    Project* project = run.project;
    ProjectReaderSequence numbers(table, "number", 0, true);
    while (row.next()) {
        const int zoneIndex = row.reference(QStringLiteral("smartphoneZoneIndex"));
        // Checked by page, as the item numbers belong to the page they are on.
        numbers.check(row, zoneIndex);
        const QSharedPointer<ProjectZone> zone = zoneAt(zoneIndex);
        const int typeValue = projectReaderKeyValue<SmartphoneZoneConfigItem::Type>(row.keyText(QStringLiteral("type")));
        // What this number counts depends on the type: a position among the scenes, programs,
        // movies or events, or a key of run.statuses.
        const int n = row.reference(QStringLiteral("elementIndex"));
        // Stays true for the types without a case below and for an unknown type: they have no
        // target that could be missing.
        bool targetOk = true;
        switch (typeValue) {
        case SmartphoneZoneConfigItem::Scene:
            targetOk = projectReaderRefOk(n, project->getProjectScenesCount());
            break;
        case SmartphoneZoneConfigItem::Program:
            targetOk = projectReaderRefOk(n, project->getProjectProgramsCount());
            break;
        case SmartphoneZoneConfigItem::Movie:
            targetOk = projectReaderRefOk(n, project->getProjectMoviesCount());
            break;
        case SmartphoneZoneConfigItem::Event:
        case SmartphoneZoneConfigItem::EventValue:
            targetOk = projectReaderRefOk(n, project->getProjectEventsCount());
            break;
        case SmartphoneZoneConfigItem::Status:
            // The statuses are looked up by key, so a comparison with a count would not do here.
            targetOk = n == -1 || run.statuses.contains(n);
            break;
        default:
            break;
        }
        const int stateTypeValue = row.number(QStringLiteral("stateType"), 0, ProjectConfigElement::Zone);
        const int stateIndex = row.reference(QStringLiteral("stateIndex"));
        QSharedPointer<ProjectConfigElement> state;
        // Type 0 is an item without a state. A type that is neither 0 nor between Scene and Zone
        // leaves this false, and the item is dropped.
        bool stateOk = stateTypeValue == 0;
        if (stateTypeValue >= ProjectConfigElement::Scene && stateTypeValue <= ProjectConfigElement::Zone) {
            const auto stateType = ProjectConfigElement::Type(stateTypeValue);
            // A mask index is checked here before any lookup. With 5 masks, index 7 gives no state
            // and drops the item; index -1 gives no state either but is accepted below.
            const bool maskOutside =
                stateType == ProjectConfigElement::Mask && (stateIndex < 0 || stateIndex >= project->getProjectMasksCount());
            state = maskOutside ? nullptr : project->getProjectConfigElementAt(stateIndex, stateType);
            // -1 names the global zone, or nothing.
            stateOk = state || stateIndex == -1;
        }
        // Decided before the item is made, so no half-filled item reaches a page.
        if (!zone || !targetOk || !stateOk) {
            projectReaderSkip(table, QStringLiteral("no such zone, target or state item"));
            continue;
        }
        if (typeValue < 0)
            projectReaderNote(QLatin1String(table), QStringLiteral("item type \"%1\" unknown, the item does nothing")
                                                        .arg(row.text(QStringLiteral("type"))));
        const auto item = QSharedPointer<SmartphoneZoneConfigItem>::create();
        item->setName(row.text(QStringLiteral("name")));
        item->setDescription(row.text(QStringLiteral("description")));
        // Taken only where typeValue is a type: an unknown one (-1) is no value of the enum.
        const auto type = SmartphoneZoneConfigItem::Type(qMax(0, typeValue));
        // Fetched for all types but used for the two event types alone; for the others n is a
        // position in a different list and this result means nothing.
        const QSharedPointer<ProjectEvent> event = project->getProjectEventAt(n);
        switch (typeValue) {
        case SmartphoneZoneConfigItem::Scene:
            item->setType(type, project->getProjectSceneAt(n));
            break;
        case SmartphoneZoneConfigItem::Program:
            item->setType(type, project->getProjectProgramAt(n));
            break;
        case SmartphoneZoneConfigItem::Movie:
            item->setType(type, project->getProjectMovieAt(n));
            break;
        case SmartphoneZoneConfigItem::Event:
        case SmartphoneZoneConfigItem::EventValue:
            item->setType(type, event);
            break;
        case SmartphoneZoneConfigItem::Status:
            item->setType(type, run.statuses.value(n));
            break;
        default:
            break;
        }
        item->setAllowMaster(row.flag(QStringLiteral("allowMaster")));
        item->setAllowAccel(row.flag(QStringLiteral("allowAccel")));
        // Replaces the setting made in the switch with one that carries the state too. A state
        // stored with another type of item has been checked above but is not taken over.
        if (stateTypeValue != 0
            && (typeValue == SmartphoneZoneConfigItem::Event || typeValue == SmartphoneZoneConfigItem::EventValue))
            item->setType(type, event, state);
        zone->smartphoneZone()->addItem(item);
    }
}

} // namespace

// Reads the names of the zones' phone pages and then their items. The items refer to zones,
// scenes, programs, movies, events, masks and run.statuses, so all of these must be read before;
// an item whose target comes later would be dropped.
bool ProjectReader::readSmartphones(Run& run)
{
    // When this select fails, the project loads on without page names and without items. A failure
    // of the items' select further down fails the read.
    if (!run.exec(QStringLiteral("SELECT * FROM smartphoneZone ORDER BY number;")))
        return true;
    {
        // The block ends this row and its numbering before the run's query is used for the next
        // statement.
        SqlRow row(*run.query);
        ProjectReaderSequence numbers("smartphoneZone", "number");
        // Every zone has its page: a save writes a row for each.
        QSet<int> pages;
        while (row.next()) {
            numbers.check(row);
            const int zoneIndex = row.reference(QStringLiteral("zoneIndex"));
            const QSharedPointer<ProjectZone> zone = run.project->getProjectZoneAt(zoneIndex);
            // The first row of a zone counts; a second one for the same zone is skipped and does
            // not overwrite the name.
            if (!zone || pages.contains(zoneIndex)) {
                projectReaderSkip("smartphoneZone", QStringLiteral("no such zone"));
                continue;
            }
            pages.insert(zoneIndex);
            zone->smartphoneZone()->setName(row.text(QStringLiteral("name")));
            zone->smartphoneZone()->setDescription(row.text(QStringLiteral("description")));
        }
        // Goes through the zones, not the rows, since a missing row can only be found from this
        // side.
        for (int z = 0; z < run.project->getProjectZonesCount(); ++z) {
            if (!pages.contains(z))
                projectReaderNote(QStringLiteral("smartphoneZone"),
                                  QStringLiteral("no row for the phone page of zone %1 (%2), its name and description "
                                                 "are not read")
                                      .arg(z)
                                      .arg(run.project->getProjectZoneAt(z)->getName()),
                                  kProjectReaderNoRow);
        }
    }
    if (!run.exec(QStringLiteral("SELECT * FROM smartphoneZoneConfig ORDER BY smartphoneZoneIndex, number;")))
        return fail(run, "Error reading smartphone zone item from database");
    Project* project = run.project;
    // An index without a zone comes back null, and the item is then skipped with a message.
    projectReaderSmartphoneItems(run, "smartphoneZoneConfig", [project](int z) { return project->getProjectZoneAt(z); });
    return true;
}

// Does for the global zone what readSmartphones does for the zones in the list, from two tables of
// its own. Either table may be missing without effect on the other. The targets of the items must
// be read before, as there.
void projectReaderGlobalSmartphone(ProjectReader::Run& run)
{
    // Without a global zone or its page there is nowhere to put the rows, and neither table is
    // read.
    SmartphoneZone* page = run.project->globalZone() ? run.project->globalZone()->smartphoneZone() : nullptr;
    if (!page)
        return;
    if (run.tables.contains(QStringLiteral("globalZoneSmartphone"))
        && run.exec(QStringLiteral("SELECT * FROM globalZoneSmartphone;"))) {
        SqlRow row(*run.query);
        // One page, so one row: further rows are not looked at.
        if (row.next()) {
            page->setName(row.text(QStringLiteral("name")));
            page->setDescription(row.text(QStringLiteral("description")));
        }
    }
    if (!run.tables.contains(QStringLiteral("globalZoneSmartphoneItem"))
        || !run.exec(QStringLiteral("SELECT * FROM globalZoneSmartphoneItem ORDER BY number;")))
        return;
    // Items of this table belong to the global zone under index -1. For another index, 0 included,
    // the lambda gives null, so the item is skipped and does not land on the page of a listed
    // zone.
    const QSharedPointer<ProjectZone> global = run.project->globalZone();
    projectReaderSmartphoneItems(run, "globalZoneSmartphoneItem",
                                 [global](int z) { return z == -1 ? global : QSharedPointer<ProjectZone>(); });
}

// Sets the outlines of plain groups, which readElementGroups does not read. It must run after that
// method, since the groups are looked up by their index and asked whether they have a template.
void projectReaderGroupOutlines(ProjectReader::Run& run)
{
    if (!run.tables.contains(QStringLiteral("elementGroupOutline"))
        || !run.exec(QStringLiteral("SELECT * FROM elementGroupOutline;")))
        return;
    SqlRow row(*run.query);
    while (row.next()) {
        const int index = row.reference(QStringLiteral("groupIndex"));
        const QSharedPointer<ProjectElementGroup> group = run.project->getProjectElementGroupAt(index);
        // Both corners are read before anything is decided; one coordinate that is not finite
        // drops the whole outline, so a group does not get one good corner and one bad.
        const QPointF point1(row.real(QStringLiteral("point1x"), -kProjectReaderPlane, kProjectReaderPlane),
                             row.real(QStringLiteral("point1y"), -kProjectReaderPlane, kProjectReaderPlane));
        const QPointF point2(row.real(QStringLiteral("point2x"), -kProjectReaderPlane, kProjectReaderPlane),
                             row.real(QStringLiteral("point2y"), -kProjectReaderPlane, kProjectReaderPlane));
        // A template keeps its outline in its own row.
        if (!group || group->hasTemplate() || !std::isfinite(point1.x()) || !std::isfinite(point1.y())
            || !std::isfinite(point2.x()) || !std::isfinite(point2.y())) {
            projectReaderSkip("elementGroupOutline",
                              QStringLiteral("no plain group %1").arg(projectReaderStoredRef(index, row, "groupIndex")));
            continue;
        }
        group->setPos(point1, point2);
    }
}
