// The show content and the events of a project file: scenes, masks, events, programs,
// sequences, delays and statuses, the actions of events and delays, and the shows with
// their stored frames or layers, markers and elements.

#include "projectfile/projectreader.h"

#include "model/abstractmovieelement.h"
#include "model/eventaction.h"
#include "model/hardware/analoginputconfig.h"
#include "model/hardware/analoginputzoneconfig.h"
#include "model/movielayer.h"
#include "model/movielayerslist.h"
#include "model/moviemarker.h"
#include "model/movieprogram.h"
#include "model/moviescene.h"
#include "model/moviestream.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/universechannels.h"
#include "model/projectsequence.h"
#include "model/projectsequencestep.h"
#include "model/projectstatus.h"
#include "model/hardware/systemsettings.h"
#include "model/universechannelsvector.h"
#include "projectfile/blobcodec.h"
#include "projectfile/projectreaderrun.h"
#include "projectfile/sqliterows.h"
#include "projectfile/sqlrow.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/tpconfig.h"

#include <QDataStream>
#include <QSet>
#include <QSqlQuery>

#include <cmath>
#include <cstring>
#include <memory>

// ---- Scenes, masks ---------------------------------------------------------------------------

namespace {

// What one row of the scene table holds, however it was read.
struct ProjectReaderSceneRow
{
    // A value of -1 means the scene has no zone or group. Any other number that is no position,
    // such as 12 in a project with 5 zones, is noted in readScenes and turned into -1 there, and
    // the scene stays.
    int zoneIndex = -1;
    int groupIndex = -1;
    QString name;
    QString description;
    // The three times stay text until the shared step of readScenes parses them, because
    // SqlRow::timeProblem judges a time by both the stored text and the result of parsing it.
    QString risingTime;
    QString lastTime;
    QString fallingTime;
    bool infiniteTime = false;
    int masterValue = 0;
    bool editable = false;
    bool forceSend = false;
    // Tells a table without a valuesBlob column from a row whose blob is empty. The first leaves
    // the scene without values and without a note, the second is noted as missing channel values.
    bool hasValues = false;
    QByteArray values;
};

} // namespace

// Reads the scene table in the order of sceneIndex and appends one scene per row, so that a
// scene's position in the project is the number other tables use for it. There are two ways to
// fetch the rows, straight from SQLite or through Qt SQL, and both fill a ProjectReaderSceneRow
// and hand it to the same lambda. Zones and scene groups must be in the project before, since rows
// refer to them by position.
bool ProjectReader::readScenes(Run& run)
{
    const int universes = kMaxUniverses;
    // The values hold every universe of the project's lines, 512 bytes each, and may run on
    // to a later universe that holds a value: a shorter blob or a part of a universe is a
    // cut or damaged blob, whose missing channels would go out as 0.
    const int expectedBytes = run.project->getSystemSettings()->getDmxUniverseCount() * 512;
    // One arena serves all scenes of the read and is therefore declared outside the lambda.
    // Declared inside, it would be new for each scene and nothing would be shared between them.
    UniverseChannels::Arena arena;
    // `row` names the scene's row in the notes.
    const auto add = [this, &run, &arena, expectedBytes](const ProjectReaderSceneRow& stored, const SqlRow& row) {
        // From here on the index is either -1 or a valid position, so the test for 0 or more below
        // is all that is needed. The scene is kept even when the reference is dropped: leaving out
        // scene 4 would make a program step that names scene 5 play the one after it.
        const int zoneIndex = projectReaderKeptRef("projectScene", "zoneIndex", stored.zoneIndex,
                                                   run.project->getProjectZonesCount(), row);
        const int groupIndex = projectReaderKeptRef("projectScene", "groupIndex", stored.groupIndex,
                                                    run.project->getProjectSceneProgramGroupsCount(), row);
        const auto scene = QSharedPointer<ProjectScene>::create();
        if (zoneIndex >= 0)
            scene->setProjectZone(run.project->getProjectZoneAt(zoneIndex));
        if (groupIndex >= 0)
            scene->setProjectSceneProgramGroup(run.project->getProjectSceneProgramGroupAt(groupIndex));
        scene->setName(stored.name);
        scene->setDescription(stored.description);
        // Parses one time and notes what is wrong with it against the column it came from. The
        // note goes out by hand here, unlike in the other readers that use requiredTime, because
        // the text may come from either of the two row sources.
        const auto time = [&row, &run](const QString& text, const char* column) {
            const QTime read = SqlRow::timeOf(text, kProjectReaderTimeFormat);
            QString problem = SqlRow::timeProblem(text, read);
            // Every scene has its times: none is damage (older files may lack the column).
            if (text.isEmpty() && run.ownFormat)
                problem = QStringLiteral("no time where a time is stored, read as none");
            if (!problem.isEmpty())
                projectReaderNoteValue(QStringLiteral("projectScene"), QLatin1String(column), problem, row.rowId());
            return read;
        };
        scene->setRisingTime(time(stored.risingTime, "risingTime"));
        scene->setLastTime(time(stored.lastTime, "lastTime"));
        scene->setFallingTime(time(stored.fallingTime, "fallingTime"));
        scene->setInfiniteTime(stored.infiniteTime);
        scene->setMasterValue(stored.masterValue);
        scene->setEditable(stored.editable);
        scene->setForceSend(stored.forceSend);
        if (stored.hasValues) {
            // With 4 universes expectedBytes is 2048. A blob of 2048 bytes passes, and so does one
            // of 2560, which carries a fifth universe. One of 2000 bytes is too short and one of
            // 2100 ends inside a universe. Both of these are noted, but the bytes they do have are
            // still taken over below.
            const QByteArray& blob = stored.values;
            if (blob.size() < expectedBytes || blob.size() % 512 != 0)
                projectReaderNote(QStringLiteral("projectScene"),
                                  blob.isEmpty() ? QStringLiteral("the channel values of %1 are missing").arg(stored.name)
                                                 : QStringLiteral("the channel values of %1 have the wrong length: %2 bytes, "
                                                                  "its DMX lines take %3")
                                                       .arg(stored.name)
                                                       .arg(blob.size())
                                                       .arg(expectedBytes),
                                  row.rowId());
            // The copy must never run past the highest universe the program supports, so longer
            // blobs are cut to that many blocks of 512 bytes. The cut is noted, since the values
            // behind it are gone after the next save.
            const int count = qMin(blob.size(), universes * 512);
            if (count < blob.size())
                projectReaderNote(QStringLiteral("projectScene"),
                                  QStringLiteral("values past universe %1 left out of %2").arg(universes).arg(scene->getName()),
                                  row.rowId());
            // Taken at once into memory the scenes share: thousands of scenes then hold
            // their values in a few allocations, which a large project makes and frees faster.
            // Out of memory: failing beats opening the scene with its values silently lost.
            if (!scene->assignValues(reinterpret_cast<const unsigned char*>(blob.constData()), count, &arena))
                return fail(run, "Error reading scenes from database");
        }
        // The scene joins the project after it is complete. If the values could not be stored, the
        // lambda has already returned and the whole read ends.
        run.project->addProjectScene(scene);
        return true;
    };
    // Run::select and Run::exec set this themselves, but the rows below come from a SqliteRows of
    // this method's own. Without the line a failure here would be reported under the table of the
    // step before.
    run.table = QStringLiteral("projectScene");
    const QString select = run.orderedSelect(QStringLiteral("projectScene"), QStringLiteral("sceneIndex"));
    // Straight from SQLite: through Qt SQL every row's values would be copied once more.
    SqliteRows direct(run.db, select);
    // An invalid SqliteRows means the direct way is not open on this connection. That is no error:
    // the method goes on to the Qt SQL branch with the same statement.
    if (direct.isValid()) {
        // The column numbers are looked up once, before the loop, so that no row pays for a search
        // by name. A column the table lacks gives a negative number, which the loop tests for
        // forceSend and valuesBlob, the two that may be absent without harm.
        const int zone = direct.column("zoneIndex");
        const int group = direct.column("groupIndex");
        const int name = direct.column("name");
        const int description = direct.column("description");
        const int rising = direct.column("risingTime");
        const int last = direct.column("lastTime");
        const int falling = direct.column("fallingTime");
        const int infinite = direct.column("infiniteTime");
        const int master = direct.column("masterValue");
        const int editable = direct.column("editable");
        const int forceSend = direct.column("forceSend");
        const int values = direct.column("valuesBlob");
        // This one struct is reused for all rows. The loop must therefore assign each field on
        // each pass, including those of absent columns, or a scene would inherit the value of the
        // scene before it.
        ProjectReaderSceneRow stored;
        // A view of the same cursor, not a second query: it follows direct.next() and supplies the
        // key for the sequence check and the rowid for the notes.
        const SqlRow keys(direct);
        ProjectReaderSequence positions("projectScene", "sceneIndex");
        while (direct.next()) {
            positions.check(keys);
            stored.zoneIndex = direct.reference(zone);
            stored.groupIndex = direct.reference(group);
            stored.name = direct.text(name);
            stored.description = direct.text(description);
            stored.risingTime = direct.text(rising);
            stored.lastTime = direct.text(last);
            stored.fallingTime = direct.text(falling);
            stored.infiniteTime = direct.flag(infinite);
            stored.masterValue = direct.number(master, 0, 255);
            stored.editable = direct.flag(editable);
            // A file without the column reads as not forced. Programs and shows do the reverse and
            // take a missing forceSend column as true, so the defaults must not be unified.
            stored.forceSend = forceSend >= 0 && direct.flag(forceSend);
            stored.hasValues = values >= 0;
            stored.values = stored.hasValues ? direct.bytes(values) : QByteArray();
            if (!add(stored, keys))
                return false;
        }
        // A damaged table fails the read, as it does through Qt SQL.
        if (direct.failed())
            return fail(run, "Error reading scenes from database");
        return true;
    }
    // The fallback for connections without direct access. It has to stay in step with the branch
    // above: the same columns, the same ranges and the same defaults, or a scene would depend on
    // how its row was fetched.
    if (!run.exec(select))
        return fail(run, "Error reading scenes from database");
    SqlRow row(*run.query);
    // Tested once before the loop. As above, forceSend then reads as false, and a missing
    // valuesBlob leaves the scene without values.
    const bool forceSendColumn = row.has(QStringLiteral("forceSend"));
    const bool blobColumn = row.has(QStringLiteral("valuesBlob"));
    ProjectReaderSceneRow stored;
    ProjectReaderSequence positions("projectScene", "sceneIndex");
    while (row.next()) {
        positions.check(row);
        stored.zoneIndex = row.reference(QStringLiteral("zoneIndex"));
        stored.groupIndex = row.reference(QStringLiteral("groupIndex"));
        stored.name = row.text(QStringLiteral("name"));
        stored.description = row.text(QStringLiteral("description"));
        stored.risingTime = row.text(QStringLiteral("risingTime"));
        stored.lastTime = row.text(QStringLiteral("lastTime"));
        stored.fallingTime = row.text(QStringLiteral("fallingTime"));
        stored.infiniteTime = row.flag(QStringLiteral("infiniteTime"));
        stored.masterValue = row.number(QStringLiteral("masterValue"), 0, 255);
        stored.editable = row.flag(QStringLiteral("editable"));
        stored.forceSend = forceSendColumn && row.flag(QStringLiteral("forceSend"));
        stored.hasValues = blobColumn;
        stored.values = blobColumn ? row.bytes(QStringLiteral("valuesBlob")) : QByteArray();
        if (!add(stored, row))
            return false;
    }
    return true;
}

// Fills scene channels from a table with one row per channel value. The table is optional, and a
// file without it passes as a success. The rows name scenes by position, so readScenes must have
// run first.
bool ProjectReader::readSceneEntries(Run& run)
{
    if (!run.tables.contains(QStringLiteral("sceneEntry")))
        return true;
    if (!run.select(QStringLiteral("SELECT * FROM sceneEntry;")))
        return fail(run, "Error reading scene entries from database");
    SqlRow row = run.row();
    const int universes = kMaxUniverses;
    while (row.next()) {
        // The index is not checked against the number of scenes here. The method relies on
        // getProjectSceneAt giving null for a position that does not exist, which the test below
        // turns into a skipped row.
        const QSharedPointer<ProjectScene> scene = run.project->getProjectSceneAt(row.reference(QStringLiteral("sceneIndex")));
        const int universe = row.integer(QStringLiteral("driver"));
        const int channel = row.integer(QStringLiteral("channel"));
        // Despite its column name, driver is used here as the universe itself, with channels 0 to
        // 511. In maskEntry the same column counts controllers of two universes each, so the two
        // readers cannot share this check.
        if (!scene || universe < 0 || universe >= universes || channel < 0 || channel > 511) {
            projectReaderSkip("sceneEntry", QStringLiteral("no scene, universe %1 or channel %2").arg(universe).arg(channel));
            continue;
        }
        // The row notes a value outside 0 to 255, and the bound then makes it fit a channel: a
        // result of 300 is set as 255 and -5 as 0.
        scene->initValue(universe, channel, qBound(0, row.number(QStringLiteral("value"), 0, 255), 255));
    }
    // A damaged table fails the read.
    if (row.failed())
        return fail(run, "Error reading scene entries from database");
    return true;
}

// Reads the masks in the order of maskIndex, so that maskEntry rows and actions find them by
// position. A bad zone, group or type costs a mask that property but never its place in the list.
// Zones and scene groups have to be loaded before.
bool ProjectReader::readMasks(Run& run)
{
    if (!run.select(QStringLiteral("SELECT * FROM projectMask ORDER BY maskIndex")))
        return fail(run, "Error reading masks from database");
    SqlRow row = run.row();
    const bool groupColumn = row.has(QStringLiteral("groupIndex"));
    ProjectReaderSequence positions("projectMask", "maskIndex");
    while (row.next()) {
        positions.check(row);
        const int zoneIndex = projectReaderKeptRef("projectMask", "zoneIndex", row.reference(QStringLiteral("zoneIndex")),
                                                   run.project->getProjectZonesCount(), row);
        // With -1 for a missing column and for a dropped reference alike, the code after
        // addProjectMask has to ask groupColumn again to tell the two apart.
        const int groupIndex =
            groupColumn ? projectReaderKeptRef("projectMask", "groupIndex", row.reference(QStringLiteral("groupIndex")),
                                               run.project->getProjectSceneProgramGroupsCount(), row)
                        : -1;
        const auto mask = QSharedPointer<ProjectMask>::create();
        if (zoneIndex >= 0)
            mask->setProjectZone(run.project->getProjectZoneAt(zoneIndex));
        // The type is stored as text and compared exactly, including case. An unknown text is
        // noted and leaves the type a new mask starts with. A table without the column leaves it
        // too, but silently, since such a file never had a type to lose.
        const QString type = row.text(QStringLiteral("maskType"));
        if (type == QLatin1String("Proportional"))
            mask->setMaskType(ProjectMask::Proportional);
        else if (type == QLatin1String("Minimal"))
            mask->setMaskType(ProjectMask::Minimal);
        else if (type == QLatin1String("Maximal"))
            mask->setMaskType(ProjectMask::Maximal);
        else if (row.has(QStringLiteral("maskType")))
            projectReaderNote(QStringLiteral("projectMask"),
                              QStringLiteral("mask type \"%1\" of %2 unknown, the default kept")
                                  .arg(type, row.text(QStringLiteral("name"))));
        mask->setName(row.text(QStringLiteral("name")));
        mask->setDescription(row.text(QStringLiteral("description")));
        mask->setRisingTime(row.requiredTime(QStringLiteral("risingTime"), kProjectReaderTimeFormat));
        mask->setLastTime(row.requiredTime(QStringLiteral("lastTime"), kProjectReaderTimeFormat));
        mask->setFallingTime(row.requiredTime(QStringLiteral("fallingTime"), kProjectReaderTimeFormat));
        mask->setInfiniteTime(row.flag(QStringLiteral("infiniteTime")));
        mask->setMasterValue(row.number(QStringLiteral("masterValue"), 0, 255));
        run.project->addProjectMask(mask);
        // The group is set after the mask has joined the project. A file without the column clears
        // it explicitly, while a stored -1 leaves whatever the mask has by then. Moving these
        // lines above addProjectMask could change which group a mask ends up in.
        if (groupIndex >= 0)
            mask->setProjectSceneProgramGroup(run.project->getProjectSceneProgramGroupAt(groupIndex));
        else if (!groupColumn)
            mask->setProjectSceneProgramGroup({});
    }
    // A damaged table fails the read.
    if (row.failed())
        return fail(run, "Error reading masks from database");
    return true;
}

// Fills the channels of masks that readMasks has created. Rows that name no mask, controller or
// channel are skipped with a note and the read goes on, because no other table refers to these
// rows by position.
bool ProjectReader::readMaskEntries(Run& run)
{
    if (!run.select(QStringLiteral("SELECT * FROM maskEntry;")))
        return fail(run, "Error reading mask entries from database");
    SqlRow row = run.row();
    const int universes = kMaxUniverses;
    while (row.next()) {
        const int maskIndex = row.reference(QStringLiteral("maskIndex"));
        const int driver = row.integer(QStringLiteral("driver"));
        const int channel = row.integer(QStringLiteral("channel"));
        // A driver covers two universes, so channels run from 0 to 1023 and the upper half belongs
        // to the second one. Driver 3 with channel 700 gives universe 7, and channel 188 in it.
        // The driver is checked before it is doubled, so a huge stored number cannot overflow, and
        // -1 marks a driver that is out of range.
        const int universe = driver < 0 || driver >= kMaxUniverses ? -1 : 2 * driver + (channel > 511 ? 1 : 0);
        // The universe is compared with the limit once more because doubling can pass it: a driver
        // in the upper half of the accepted range still gives a universe that does not exist.
        if (maskIndex < 0 || maskIndex >= run.project->getProjectMasksCount() || universe < 0 || universe >= universes
            || channel < 0 || channel > 1023) {
            projectReaderSkip("maskEntry", QStringLiteral("no mask %1, controller %2 or channel %3")
                                               .arg(projectReaderStoredRef(maskIndex, row, "maskIndex"))
                                               .arg(driver)
                                               .arg(channel));
            continue;
        }
        run.project->getProjectMaskAt(maskIndex)->initValue(universe, channel % 512,
                                                            qBound(0, row.number(QStringLiteral("value"), 0, 255), 255));
    }
    // A damaged table fails the read.
    if (row.failed())
        return fail(run, "Error reading mask entries from database");
    return true;
}

// ---- Events, programs, sequences, delays ------------------------------------------------

bool ProjectReader::readEvents(Run& run)
{
    // Events come in the order of eventIndex, and no row is skipped, because programs, shows,
    // input ranges and actions all name events by position. Whatever cannot be read is replaced by
    // a default and noted.
    if (!run.select(QStringLiteral("SELECT * FROM projectEvent ORDER BY eventIndex;")))
        return fail(run, "Error reading events from database");
    SqlRow row = run.row();
    const bool modeColumn = row.has(QStringLiteral("timeEventMode"));
    const QString family = run.project->getDriverType();
    ProjectReaderSequence positions("projectEvent", "eventIndex");
    while (row.next()) {
        positions.check(row);
        const auto event = QSharedPointer<ProjectEvent>::create();
        event->setName(row.text(QStringLiteral("name")));
        event->setDescription(row.text(QStringLiteral("description")));
        // The three trigger keys are stored as text, and -1 stands for a text that is no key of
        // its enumeration. For those the values of the newly created event are used further down.
        const int sourceType = projectReaderKeyValue<ProjectEvent::SourceType>(row.keyText(QStringLiteral("sourceType")));
        int eventType = projectReaderKeyValue<ProjectEvent::EventType>(row.keyText(QStringLiteral("eventType")));
        const int inputState = projectReaderKeyValue<ProjectEvent::InputState>(row.keyText(QStringLiteral("inputState")));
        if (sourceType < 0 || eventType < 0 || inputState < 0)
            projectReaderNote(QStringLiteral("projectEvent"),
                              QStringLiteral("unknown trigger keys of %1 replaced by the defaults").arg(event->getName()));
        // Files may hold sunrise and sunset as event types of their own. Here they become time
        // events whose mode says which of the two is meant, so an event stored as Sunrise ends as
        // TimeEvent with SunriseMode.
        ProjectEvent::TimeEventMode mode = ProjectEvent::TimeMode;
        if (eventType == ProjectEvent::Sunrise || eventType == ProjectEvent::Sunset) {
            mode = eventType == ProjectEvent::Sunrise ? ProjectEvent::SunriseMode : ProjectEvent::SunsetMode;
            eventType = ProjectEvent::TimeEvent;
        }
        // The type has to be settled before the two numbers are read, because their allowed ranges
        // depend on the controller family and on this type.
        const ProjectEvent::EventType type = eventType >= 0 ? ProjectEvent::EventType(eventType) : event->getEventType();
        // An input or keyboard the family lacks would fire the event on another input.
        const int sourceNumber = projectReaderFamilyNumber(row, "projectEvent", "sourceNumber",
                                                           ProjectEvent::sourceNumberRange(family, type), family);
        const int inputNumber = projectReaderFamilyNumber(row, "projectEvent", "inputNumber",
                                                          ProjectEvent::inputNumberRange(family, type), family);
        // The trigger is handed over in one call with both numbers already checked. A key that was
        // unknown passes the event's own current value back to it, which leaves that part as it
        // was.
        event->restoreTrigger(sourceType >= 0 ? ProjectEvent::SourceType(sourceType) : event->getSourceType(), type,
                              inputState >= 0 ? ProjectEvent::InputState(inputState) : event->getInputState(),
                              sourceNumber, inputNumber);
        event->restoreDelayTime(row.time(QStringLiteral("delayTime"), kProjectReaderTimeFormat));
        bool outside = false;
        // Reads one list column and drops the entries outside its range. For hour, a text of
        // "5;24;x" gives the list 5: 24 is too large and x is no number, and either one sets the
        // outside flag.
        const auto list = [&row, &outside](const char* column, int min, int max) {
            bool numbers = true;
            QList<int> values = projectReaderNumberList(row.text(QLatin1String(column)), &numbers);
            outside = outside || !numbers;
            // The length before the removal is compared with the length after it, which shows that
            // something was dropped without looking at the entries again.
            const int before = values.size();
            values.erase(std::remove_if(values.begin(), values.end(),
                                        [min, max](int value) { return value < min || value > max; }),
                         values.end());
            outside = outside || values.size() != before;
            return values;
        };
        // The compiler may evaluate the six calls in any order. That does no harm, because each
        // one returns its own list and the flag they share is only ever raised, then tested after
        // the call.
        event->restoreTimeLists(list("hour", 0, 23), list("minute", 0, 59), list("dayOfWeek", 1, 7),
                                list("dayOfMonth", 1, 31), list("month", 1, 12), list("year", 0, 65535));
        if (outside)
            projectReaderNote(QStringLiteral("projectEvent"),
                              QStringLiteral("time values out of range left out of %1").arg(event->getName()));
        // Where the column exists its value wins over the mode derived from the event type above.
        // The derived mode thus counts for files that have no timeEventMode column.
        if (modeColumn) {
            const int stored = row.integer(QStringLiteral("timeEventMode"));
            const bool known = projectReaderIsEnumValue<ProjectEvent::TimeEventMode>(stored);
            mode = known ? ProjectEvent::TimeEventMode(stored) : ProjectEvent::TimeMode;
            if (!known)
                projectReaderNote(QStringLiteral("projectEvent"),
                                  QStringLiteral("time mode %1 of %2 unknown, a time of day kept").arg(stored).arg(event->getName()));
        }
        event->setTimeEventMode(mode);
        run.project->addProjectEvent(event);
    }
    // A damaged table fails the read.
    if (row.failed())
        return fail(run, "Error reading events from database");
    return true;
}

// Connects a range with its in and out events, for the normal input table and for the kept inputs.
// All events must be loaded before it is called.
bool projectReaderRangeEvents(const SqlRow& row, const QSharedPointer<AnalogInputZoneConfig>& range, Project* project)
{
    const int events = project->getProjectEventsCount();
    const int in = row.reference(QStringLiteral("inEvent"));
    const int out = row.reference(QStringLiteral("outEvent"));
    // Both references are tested before anything is set, so a row with one bad event leaves the
    // range untouched instead of half connected. An index of -1 is accepted and means no event on
    // that side.
    if (!range || !projectReaderRefOk(in, events) || !projectReaderRefOk(out, events))
        return false;
    range->setInEvent(project->getProjectEventAt(in));
    range->setOutEvent(project->getProjectEventAt(out));
    // The link goes both ways: the range knows its events, and each event is told which range
    // fires it. The events are read back from the range, so a side without an event is passed
    // over.
    if (const QSharedPointer<ProjectEvent> event = range->getInEvent())
        event->setMultizoneIn(range, event);
    if (const QSharedPointer<ProjectEvent> event = range->getOutEvent())
        event->setMultizoneOut(range, event);
    return true;
}

// A second pass over the range table. The ranges were made earlier and put into Run::ranges, but
// their events could not be connected until readEvents had filled the project.
bool ProjectReader::readAnalogRangeEvents(Run& run)
{
    if (!run.select(QStringLiteral("SELECT * FROM analogInputZoneConfig;")))
        return fail(run, "Error reading analog input zones from database");
    SqlRow row = run.row();
    while (row.next()) {
        // The key is built from the numbers in the row, so source 0, sourceNo 1, address 2 and
        // zoneNo 3 look up "0/1/2/3". A range that was not taken over in the first pass gives a
        // null pointer, which projectReaderRangeEvents answers with false.
        if (!projectReaderRangeEvents(row, run.ranges.value(projectReaderRangeKey(row)), run.project))
            projectReaderSkip("analogInputZoneConfig", QStringLiteral("no such range or event"));
    }
    // A damaged table fails the read.
    if (row.failed())
        return fail(run, "Error reading analog input zones from database");
    return true;
}

// Reads the program heads, without their steps, in the order of programIndex. Zones, scene groups
// and events must be loaded. Rows are never skipped, since programStep, actions and show elements
// name programs by position.
bool ProjectReader::readPrograms(Run& run)
{
    if (!run.select(QStringLiteral("SELECT * FROM projectProgram ORDER BY programIndex;")))
        return fail(run, "Error reading programs from database");
    SqlRow row = run.row();
    const bool zoneColumn = row.has(QStringLiteral("zoneIndex"));
    const bool forceSendColumn = row.has(QStringLiteral("forceSend"));
    const bool audioColumn = row.has(QStringLiteral("audioFileName"));
    ProjectReaderSequence positions("projectProgram", "programIndex");
    while (row.next()) {
        positions.check(row);
        const int zoneIndex =
            zoneColumn ? projectReaderKeptRef("projectProgram", "zoneIndex", row.reference(QStringLiteral("zoneIndex")),
                                              run.project->getProjectZonesCount(), row)
                       : -1;
        const int groupIndex =
            projectReaderKeptRef("projectProgram", "groupIndex", row.reference(QStringLiteral("groupIndex")),
                                 run.project->getProjectSceneProgramGroupsCount(), row);
        // The event that follows the program, by position. A reference that leads nowhere is
        // dropped, and the program then ends without a chain.
        const int chain = projectReaderKeptRef("projectProgram", "chain", row.reference(QStringLiteral("chain")),
                                               run.project->getProjectEventsCount(), row);
        const auto program = QSharedPointer<ProjectProgram>::create(run.project->getDriverType());
        // With the column present the zone is set even for -1, so that "no zone" replaces whatever
        // a new program starts with. Without the column the program keeps that starting value.
        if (zoneColumn)
            program->setProjectZone(run.project->getProjectZoneAt(zoneIndex));
        if (groupIndex >= 0)
            program->setProjectSceneProgramGroup(run.project->getProjectSceneProgramGroupAt(groupIndex));
        program->setName(row.text(QStringLiteral("name")));
        program->setDescription(row.text(QStringLiteral("description")));
        program->setBrkTime(row.requiredTime(QStringLiteral("brkTime"), kProjectReaderTimeFormat));
        program->setEndTime(row.requiredTime(QStringLiteral("endTime"), kProjectReaderTimeFormat));
        if (chain >= 0)
            program->setChainEvent(run.project->getProjectEventAt(chain));
        // The controller's 16-bit repeat count, whose last value means a loop.
        program->setRepeat(row.number(QStringLiteral("repeat"), 0, 0xFFFE));
        program->setLoopProgram(row.flag(QStringLiteral("loop")));
        // The speed in percent, one byte on the controller.
        program->setAccel(row.number(QStringLiteral("accel"), 0, 255));
        program->setMasterValue(row.number(QStringLiteral("masterValue"), 0, 255));
        // Older files without the column are read as forced. The flag only counts as false where
        // the file says so.
        program->setForceSend(!forceSendColumn || row.flag(QStringLiteral("forceSend")));
        if (audioColumn)
            program->setAudioFileName(row.text(QStringLiteral("audioFileName")));
        run.project->addProjectProgram(program);
    }
    // A damaged table fails the read.
    if (row.failed())
        return fail(run, "Error reading programs from database");
    return true;
}

bool ProjectReader::readProgramSteps(Run& run)
{
    // The rows are sorted by stepNo alone, so the steps of different programs come mixed: step 0
    // of all programs, then step 1 of all. Within one program they still arrive in order, which is
    // all that addStep needs.
    if (!run.select(QStringLiteral("SELECT * FROM programStep ORDER BY stepNo;")))
        return fail(run, "Error reading program steps from database");
    SqlRow row = run.row();
    ProjectReaderSequence numbers("programStep", "stepNo");
    while (row.next()) {
        const int programIndex = row.reference(QStringLiteral("programIndex"));
        // The count is kept per program and is checked before the row can be skipped. A skipped
        // step 2 has then already moved the count to 3, and the good step 3 after it is not
        // reported as out of step as well.
        numbers.check(row, programIndex);
        const QSharedPointer<ProjectProgram> program = run.project->getProjectProgramAt(programIndex);
        const int sceneIndex = row.reference(QStringLiteral("sceneIndex"));
        const int eventIndex = row.reference(QStringLiteral("stepEvent"));
        // A scene or event of -1 passes and gives a step without one. A position past the end
        // skips the step, which is possible here, unlike for scenes or programs, because the
        // readers below refer to no step of a program by number.
        if (!program || !projectReaderRefOk(sceneIndex, run.project->getProjectScenesCount())
            || !projectReaderRefOk(eventIndex, run.project->getProjectEventsCount())) {
            projectReaderSkip("programStep", QStringLiteral("no such program, scene or event"));
            continue;
        }
        const auto step = QSharedPointer<ProgramStep>::create();
        step->setName(row.text(QStringLiteral("name")));
        step->setDescription(row.text(QStringLiteral("description")));
        step->setProjectScene(run.project->getProjectSceneAt(sceneIndex));
        if (eventIndex >= 0)
            step->setProjectEvent(run.project->getProjectEventAt(eventIndex));
        // A step may have no crossfade time: it is stored as none.
        step->setSwitchInTime(row.time(QStringLiteral("switchInTime"), kProjectReaderTimeFormat));
        step->setStepTime(row.requiredTime(QStringLiteral("stepTime"), kProjectReaderTimeFormat));
        step->setInfiniteTime(row.flag(QStringLiteral("infTime")));
        program->addStep(step);
    }
    // A damaged table fails the read.
    if (row.failed())
        return fail(run, "Error reading program steps from database");
    return true;
}

// Reads the sequence heads in the order of sequenceIndex. Their steps follow in
// readSequenceDelays, and both that table and the actions name a sequence by its position, so no
// row may be left out.
bool ProjectReader::readSequences(Run& run)
{
    if (!run.select(QStringLiteral("SELECT * FROM projectSequence ORDER BY sequenceIndex;")))
        return fail(run, "Error reading sequences from database");
    SqlRow row = run.row();
    const bool loopedColumn = row.has(QStringLiteral("looped"));
    ProjectReaderSequence positions("projectSequence", "sequenceIndex");
    while (row.next()) {
        positions.check(row);
        const auto sequence = QSharedPointer<ProjectSequence>::create();
        sequence->setName(row.text(QStringLiteral("name")));
        sequence->setDescription(row.text(QStringLiteral("description")));
        // A speed factor, kept as a float.
        sequence->setAccel(float(row.real(QStringLiteral("accel"), 0.0, 1e6)));
        // Without the column the sequence keeps the looping state it was created with.
        if (loopedColumn)
            sequence->setLooped(row.flag(QStringLiteral("looped")));
        run.project->addProjectSequence(sequence);
    }
    // A damaged table fails the read.
    if (row.failed())
        return fail(run, "Error reading sequences from database");
    return true;
}

// One table holds two kinds of rows. Those with sequenceIndex -1 are the project's own delays, the
// others are steps of the sequence they name. Needs readSequences before it, and readDelayActions
// after it to add the actions.
bool ProjectReader::readSequenceDelays(Run& run)
{
    if (!run.select(QStringLiteral("SELECT * FROM sequenceDelay ORDER BY sequenceIndex, delayNo;")))
        return fail(run, "Error reading delays from database");
    SqlRow row = run.row();
    ProjectReaderSequence numbers("sequenceDelay", "delayNo");
    while (row.next()) {
        const int sequenceIndex = row.reference(QStringLiteral("sequenceIndex"));
        // The project's own delays share the owner -1, so their delayNo is counted as one run of
        // its own beside those of the sequences.
        numbers.check(row, sequenceIndex);
        const QSharedPointer<ProjectSequence> sequence = run.project->getProjectSequenceAt(sequenceIndex);
        // No sequence is correct for -1 and damage for anything else. The test must therefore look
        // at the index as well as the pointer, or a step of a lost sequence would turn up as a
        // delay of the project.
        if (sequenceIndex != -1 && !sequence) {
            projectReaderSkip("sequenceDelay", QStringLiteral("no sequence %1")
                                                   .arg(projectReaderStoredRef(sequenceIndex, row, "sequenceIndex")));
            continue;
        }
        // Both pointers lead to the same object when the row is a step. The common fields are set
        // through delay, while addSequenceStep needs the step type. For a delay of the project
        // step stays null.
        QSharedPointer<ProjectDelay> delay;
        QSharedPointer<ProjectSequenceStep> step;
        if (sequence)
            delay = step = QSharedPointer<ProjectSequenceStep>::create();
        else
            delay = QSharedPointer<ProjectDelay>::create();
        delay->setName(row.text(QStringLiteral("name")));
        delay->setDescription(row.text(QStringLiteral("description")));
        delay->setDelayTime(row.requiredTime(QStringLiteral("delayTime"), kProjectReaderTimeFormat));
        delay->setAllowAccel(row.flag(QStringLiteral("allowAccel")));
        if (sequence)
            sequence->addSequenceStep(step);
        else
            run.project->addProjectDelay(delay);
    }
    // A damaged table fails the read.
    if (row.failed())
        return fail(run, "Error reading delays from database");
    return true;
}

// ---- Input control targets -------------------------------------------------------------------

void projectReaderInputControls(ProjectReader::Run& run)
{
    if (!run.tables.contains(QStringLiteral("inputControl")) || !run.exec(QStringLiteral("SELECT * FROM inputControl;")))
        return;
    Project* project = run.project;
    SqlRow row(*run.query);
    while (row.next()) {
        // The input is looked up by the three numbers that identify it, not by position. A lookup
        // that finds nothing is passed on as it is, and projectReaderInputControl notes the row.
        const QSharedPointer<AnalogInputConfig> input =
            ProjectReader::findInputConfig(project, row.integer(QStringLiteral("source")),
                                           row.integer(QStringLiteral("sourceNo")), row.integer(QStringLiteral("address")));
        projectReaderInputControl(row, input, project, "inputControl");
    }
}

// Gives a controlling input its target, a scene, mask, program or sequence. It must run after
// those four have been read, and after the input has received its mode.
void projectReaderInputControl(const SqlRow& row, const QSharedPointer<AnalogInputConfig>& input, Project* project,
                               const char* table)
{
    const int mode = projectReaderKeyValue<AnalogInputConfig::ControlMode>(row.keyText(QStringLiteral("controlMode")));
    const int target = row.reference(QStringLiteral("targetIndex"));
    // The same number is looked up in all four lists, and the control mode then decides which
    // result counts. With target 3 and ProgramValue, program 3 is used and the existence of a
    // scene 3 means nothing.
    const QSharedPointer<ProjectScene> scene = project->getProjectSceneAt(target);
    const QSharedPointer<ProjectMask> mask = project->getProjectMaskAt(target);
    const QSharedPointer<ProjectProgram> program = project->getProjectProgramAt(target);
    const QSharedPointer<ProjectSequence> sequence = project->getProjectSequenceAt(target);
    // An input that is not in Control mode gets no target, even when the row names a valid one.
    // The flag falls back to false if no branch below finds a mode with an existing target, so all
    // these cases end in the same note.
    bool applied = input && input->getMode() == AnalogInputConfig::Control;
    if (applied) {
        if (mode == AnalogInputConfig::SceneValue && scene)
            input->setSceneControl(scene);
        else if (mode == AnalogInputConfig::MaskValue && mask)
            input->setMaskControl(mask);
        else if (mode == AnalogInputConfig::ProgramValue && program)
            input->setProgramControl(program);
        else if (mode == AnalogInputConfig::SequenceValue && sequence)
            input->setSequenceControl(sequence);
        else if (mode == AnalogInputConfig::ProgramSpeed && program)
            input->setProgramSpeedControl(program);
        else
            applied = false;
    }
    if (!applied)
        projectReaderSkip(table, QStringLiteral("no controlling input or no target %1").arg(target));
}

// ---- Statuses --------------------------------------------------------------------------------

void ProjectReader::readStatuses(Run& run)
{
    // Fills Run::statuses and the project's status list together. The step has no failure result:
    // if the query cannot run, the method just ends. It must come before the action readers, which
    // look up status conditions in that map.
    if (!run.exec(QStringLiteral("SELECT * FROM projectStatus;")))
        return;
    SqlRow row(*run.query);
    const bool groupColumn = row.has(QStringLiteral("groupIndex"));
    // Statuses are named by their number: each number once, among the family's.
    const int numbers = run.project->getProjectStatusesCount();
    // The limit above is taken before the loop, so the calls of addProjectStatus below cannot move
    // it while rows are still being tested against it.
    while (row.next()) {
        const int groupIndex = groupColumn ? row.reference(QStringLiteral("groupIndex")) : -1;
        const int number = row.number(QStringLiteral("number"), 0, numbers - 1);
        // The range of the number is tested again here, because the row may hand back a number it
        // has noted as out of range. When two rows carry the same number, the first one read keeps
        // it and the second is skipped.
        if (!projectReaderRefOk(groupIndex, run.project->getProjectSceneProgramGroupsCount()) || number < 0
            || number >= numbers || run.statuses.contains(number)) {
            projectReaderSkip("projectStatus", QStringLiteral("no group %1, or status number %2 not free")
                                                   .arg(projectReaderStoredRef(groupIndex, row, "groupIndex"))
                                                   .arg(number));
            continue;
        }
        const auto status = QSharedPointer<ProjectStatus>::create(number);
        // The map is keyed by the status number, since the conditions in stateCond name statuses
        // that way and not by their position in the table.
        run.statuses.insert(status->getNumber(), status);
        run.project->addProjectStatus(status);
        status->setName(row.text(QStringLiteral("name")));
        status->setDescription(row.text(QStringLiteral("description")));
        if (groupColumn)
            status->setProjectSceneProgramGroup(run.project->getProjectSceneProgramGroupAt(groupIndex));
    }
}

// ---- Actions ---------------------------------------------------------------------------------

namespace {

// False for a text that is no time limit, which leaves none.
bool projectReaderTimeLimit(const QString& text, EventAction::TimeRestr* restriction, QTime* time)
{
    *time = QTime(0, 0);
    *restriction = EventAction::None;
    // The outputs were set to "no limit" above, so this case and the failing one both leave a
    // valid result. The caller can use the two values without looking at the return value, which
    // only decides whether a note is made.
    if (text == QLatin1String("None"))
        return true;
    if (text == QLatin1String("Dawn")) {
        *restriction = EventAction::Sunrise;
        return true;
    }
    if (text == QLatin1String("Dusk")) {
        *restriction = EventAction::Sunset;
        return true;
    }
    // Whatever is no keyword must be a time. A text of "18:30:00.000" gives the kind Time with
    // 18:30, while "Dusk" gives Sunset and a time of 00:00 that carries no meaning.
    const QTime limit = QTime::fromString(text, kProjectReaderTimeFormat);
    if (!limit.isValid())
        return false;
    *restriction = EventAction::Time;
    *time = limit;
    return true;
}

} // namespace

// Fills one action from its row, for eventAction and sequenceDelayAction, whose columns share
// their names. The table name serves the notes. Both callers test the row with
// projectReaderActionTargetOk first, so a null target here normally means that the file names
// none.
void ProjectReader::readEventActionRow(const char* table, const SqlRow& row, Project* project,
                                       const StatusMap& statuses, EventAction& action)
{
    const int typeValue = projectReaderKeyValue<EventAction::ActionType>(row.keyText(QStringLiteral("actionType")));
    const auto type = EventAction::ActionType(typeValue >= 0 ? typeValue : EventAction::NoAction);
    // An unknown type becomes NoAction and the action is kept, so the action list keeps its
    // length. The note quotes the stored text, since the number that replaced it would tell
    // nothing.
    if (typeValue < 0)
        projectReaderNote(QLatin1String(table), QStringLiteral("action type \"%1\" unknown, the action does nothing")
                                                    .arg(row.text(QStringLiteral("actionType"))));
    // The parameter counts when both columns exist. Otherwise it is switched off and set to 100,
    // so that files from before the columns get a defined value. The allowed range depends on the
    // action type, which is why the type is worked out first.
    if (row.has(QStringLiteral("parameter")) && row.has(QStringLiteral("parameterEnabled"))) {
        action.setParameterEnabled(row.flag(QStringLiteral("parameterEnabled")));
        const QPair<int, int> range = EventAction::parameterRange(type);
        action.setParameter(row.number(QStringLiteral("parameter"), range.first, range.second));
    } else {
        action.setParameterEnabled(false);
        action.setParameter(100);
    }
    const int n = row.reference(QStringLiteral("elementIndex"));
    // The action type decides which list the number in elementIndex belongs to. The same 2 can
    // mean the third scene, the third delay or the status with number 2. These lists must be
    // loaded before actions are read.
    switch (EventAction::elementFromAction(type)) {
    case EventAction::ProjectSceneElement:
        action.setAction(project->getProjectSceneAt(n), type);
        break;
    case EventAction::ProjectMaskElement:
        // The index is tested here, so an elementIndex of -1 or one past the end gives the action
        // its type and no mask.
        action.setAction(n >= 0 && n < project->getProjectMasksCount() ? project->getProjectMaskAt(n) : nullptr, type);
        break;
    case EventAction::ProjectProgramElement:
        action.setAction(project->getProjectProgramAt(n), type);
        break;
    case EventAction::ProjectSequenceElement:
        action.setAction(project->getProjectSequenceAt(n), type);
        break;
    case EventAction::ProjectDelayElement:
        action.setAction(project->getProjectDelayAt(n), type);
        break;
    case EventAction::ProjectMovieElement:
        action.setAction(project->getProjectMovieAt(n), type);
        break;
    case EventAction::ProjectStatusElement:
        // The lookup is by status number and not by position, so a gap in the stored statuses does
        // not shift the target.
        action.setAction(project->getProjectStatusByNumber(n), type);
        break;
    case EventAction::ProjectZoneElement:
        action.setAction(project->getProjectZoneAt(n), type);
        break;
    case EventAction::DMXoutputElement:
    case EventAction::SelfProgrammingElement:
        action.setAction(type);
        break;
    case EventAction::KeyboardDiodeElement: {
        // A diode the family lacks would light another one, or none.
        const QString family = project->getDriverType();
        // The diode is stored in panelSignalNumber, a column the panel signal below uses too, with
        // another meaning and range.
        action.setKeyboardAction(projectReaderFamilyNumber(row, table, "panelSignalNumber",
                                                           EventAction::keyboardDiodeRange(family, type), family),
                                 type);
        break;
    }
    case EventAction::PanelElement: {
        // The page is looked up inside the configuration, so without one there can be no page
        // either. Both are then passed as null.
        const QSharedPointer<TpConfig> config = project->getTpConfigModel()->configAt(row.reference(QStringLiteral("configIndex")));
        action.setAction(config, config ? config->pageAt(row.reference(QStringLiteral("pageIndex"))) : nullptr);
        break;
    }
    default:
        break;
    }
    // Panel signals are handled apart from the switch because they have no target in elementIndex.
    // All three columns are required, as a number without its panel could not be sent anywhere.
    // Older files that lack one leave the action without panel data.
    if (type == EventAction::PANEL_SIGNAL && row.has(QStringLiteral("panelNumber"))
        && row.has(QStringLiteral("panelSignalNumber")) && row.has(QStringLiteral("allPanels")))
        action.setPanelAction(row.number(QStringLiteral("panelNumber"), 0, 0xFFFF),
                              row.number(QStringLiteral("panelSignalNumber"), 0, 0xFFFF), row.flag(QStringLiteral("allPanels")));
    EventAction::TimeRestr restriction = EventAction::None;
    QTime time;
    // Both limits run through the same code. The two variables above the loop may carry over from
    // the first pass, because projectReaderTimeLimit resets them at its start.
    for (const char* column : {"timeFrom", "timeTo"}) {
        const QString name = QLatin1String(column);
        // Older files have no limits at all.
        const QString text = row.has(name) ? row.text(name) : QStringLiteral("None");
        if (!projectReaderTimeLimit(text, &restriction, &time))
            projectReaderNote(QLatin1String(table),
                              QStringLiteral("time limit \"%1\" of %2 unknown, no limit kept").arg(text, name));
        if (name == QLatin1String("timeFrom"))
            action.setTimeFrom(restriction, time);
        else
            action.setTimeTo(restriction, time);
    }
    // The conditions are pairs of status number and state, parted by semicolons. "3 WhenSet;7
    // WhenUnset" makes the action depend on status 3 being set and status 7 not being set.
    for (const QString& item : row.text(QStringLiteral("stateCond")).split(QLatin1Char(';'))) {
        if (item.isEmpty())
            continue;
        const QStringList pieces = item.split(QLatin1Char(' '));
        bool numbered = false;
        // An item must split into exactly two pieces. Two blanks between number and state give
        // three pieces, and the item is noted and left out.
        const int number = pieces.size() == 2 ? pieces.at(0).toInt(&numbered, 10) : 0;
        const QSharedPointer<ProjectStatus> status = numbered ? statuses.value(number) : nullptr;
        // Reading the second piece is allowed here because a status can only have been found when
        // there were two pieces. Testing the text before the status would read past the end of a
        // one-piece item.
        if (status && pieces.at(1) == QLatin1String("WhenSet"))
            action.setStatus(status, EventAction::WhenSet);
        else if (status && pieces.at(1) == QLatin1String("WhenUnset"))
            action.setStatus(status, EventAction::WhenUnset);
        else
            projectReaderNote(QLatin1String(table),
                              QStringLiteral("status condition \"%1\" names no status or state, left out").arg(item));
    }
}

namespace {

// Whether the target an action row names exists: -1 is "none", a status is named by
// its number, and kinds without a target ignore the column.
bool projectReaderActionTargetOk(const SqlRow& row, Project* project)
{
    // The type is worked out in the same way as in readEventActionRow. The two must agree, or a
    // row would be tested against one list and then take its target from another.
    const int typeValue = projectReaderKeyValue<EventAction::ActionType>(row.keyText(QStringLiteral("actionType")));
    const auto type = EventAction::ActionType(typeValue >= 0 ? typeValue : EventAction::NoAction);
    const int n = row.reference(QStringLiteral("elementIndex"));
    switch (EventAction::elementFromAction(type)) {
    case EventAction::ProjectSceneElement:
        // Like the other index cases, this lets -1 through as "no target" and rejects -2 and
        // positions from the count upwards. With 10 scenes, 9 is the last valid number.
        return projectReaderRefOk(n, project->getProjectScenesCount());
    case EventAction::ProjectMaskElement:
        return projectReaderRefOk(n, project->getProjectMasksCount());
    case EventAction::ProjectProgramElement:
        return projectReaderRefOk(n, project->getProjectProgramsCount());
    case EventAction::ProjectSequenceElement:
        return projectReaderRefOk(n, project->getProjectSequencesCount());
    case EventAction::ProjectDelayElement:
        return projectReaderRefOk(n, project->getProjectDelaysCount());
    case EventAction::ProjectMovieElement:
        return projectReaderRefOk(n, project->getProjectMoviesCount());
    case EventAction::ProjectStatusElement:
        // Statuses are asked for by number, so there is no range to test: either the status exists
        // or the row is refused.
        return n == -1 || project->getProjectStatusByNumber(n);
    case EventAction::ProjectZoneElement:
        return projectReaderRefOk(n, project->getProjectZonesCount());
    case EventAction::PanelElement: {
        const int config = row.reference(QStringLiteral("configIndex"));
        const int page = row.reference(QStringLiteral("pageIndex"));
        if (!projectReaderRefOk(config, project->getTpConfigModel()->rowCount()))
            return false;
        const QSharedPointer<TpConfig> tp = project->getTpConfigModel()->configAt(config);
        // Page -1 is accepted with or without a configuration. Any other page needs one that has
        // it: configuration -1 with page 2 is refused, and so is page 4 of a configuration with 4
        // pages.
        return page == -1 || (tp && page >= 0 && page < tp->pageCount());
    }
    default:
        return true;
    }
}

} // namespace

// Adds the actions to the project's delays and to the steps of sequences. It needs
// readSequenceDelays for the owners, readStatuses for the conditions, and each kind of target
// loaded, shows included, since the target check compares with the current counts.
bool ProjectReader::readDelayActions(Run& run)
{
    if (!run.select(QStringLiteral("SELECT * FROM sequenceDelayAction ORDER BY eventNo;")))
        return fail(run, "Error reading delays from database");
    SqlRow row = run.row();
    ProjectReaderSequence numbers("sequenceDelayAction", "eventNo");
    while (row.next()) {
        const int sequenceIndex = row.reference(QStringLiteral("sequenceIndex"));
        const int delayNo = row.reference(QStringLiteral("delayNo"));
        // An owner is named by two numbers here, so they are packed into one key. Sequence 2 and
        // delay 5 give 2 times 2^32 plus 5, which is 8589934597. As in readProgramSteps, the check
        // comes before the row can be skipped.
        numbers.check(row, projectReaderPair(sequenceIndex, delayNo));
        // Project delays and sequence steps are both held as ProjectEvent, which is the type that
        // carries actions. This lets one variable serve both kinds.
        QSharedPointer<ProjectEvent> owner;
        // The index -1 stands for the project's own delays, as in readSequenceDelays. Any other
        // index that names no sequence leaves the owner null, and the row is skipped below.
        if (sequenceIndex == -1) {
            owner = run.project->getProjectDelayAt(delayNo);
        } else if (const QSharedPointer<ProjectSequence> sequence = run.project->getProjectSequenceAt(sequenceIndex)) {
            owner = sequence->getSequenceStepAt(delayNo);
        }
        if (!owner || !projectReaderActionTargetOk(row, run.project)) {
            projectReaderSkip("sequenceDelayAction", QStringLiteral("no such delay or target"));
            continue;
        }
        const auto action = QSharedPointer<EventAction>::create();
        readEventActionRow("sequenceDelayAction", row, run.project, run.statuses, *action);
        owner->addEventAction(action);
    }
    // A damaged table fails the read.
    if (row.failed())
        return fail(run, "Error reading delays from database");
    return true;
}

// The counterpart of readDelayActions for the events of the project, with the same needs: events,
// statuses and all possible targets must be loaded. Sorting by eventNo mixes the events but keeps
// the actions of each one in their order.
bool ProjectReader::readEventActions(Run& run)
{
    if (!run.select(QStringLiteral("SELECT * FROM eventAction ORDER BY eventNo;")))
        return fail(run, "Error reading event actions from database");
    SqlRow row = run.row();
    ProjectReaderSequence numbers("eventAction", "eventNo");
    while (row.next()) {
        const int eventIndex = row.reference(QStringLiteral("eventIndex"));
        numbers.check(row, eventIndex);
        const QSharedPointer<ProjectEvent> event = run.project->getProjectEventAt(eventIndex);
        // A row whose target is lost is skipped whole. Kept without its target, the action would
        // look like one that was stored with none.
        if (!event || !projectReaderActionTargetOk(row, run.project)) {
            projectReaderSkip("eventAction", QStringLiteral("no such event or target"));
            continue;
        }
        const auto action = QSharedPointer<EventAction>::create();
        readEventActionRow("eventAction", row, run.project, run.statuses, *action);
        event->addEventAction(action);
    }
    // A damaged table fails the read.
    if (row.failed())
        return fail(run, "Error reading event actions from database");
    return true;
}

// ---- Shows -----------------------------------------------------------------------------------

namespace {

// Element times lie within one day on either side of nothing: a show lasts an hour at most.
constexpr int kProjectReaderShowsMaxElementMs = 24 * 3600 * 1000 - 1;

// Tests a single time in milliseconds, from 0 to 86399999. It is applied to begin, rising, last
// and falling one by one. The limit is small enough that even the four added together still fit an
// int.
bool projectReaderShowsTimeOk(int ms) { return ms >= 0 && ms <= kProjectReaderShowsMaxElementMs; }

} // namespace

// Reads the shows with their settings, stored frames or empty layers, and markers. The elements on
// the layers follow in readShowElements, since a stream element may name a show that comes later
// in this table. Zones, groups and events must be loaded before.
void ProjectReader::readShows(Run& run)
{
    if (!run.select(run.orderedSelect(QStringLiteral("projectMovie"), QStringLiteral("movieIndex"))))
        return;
    SqlRow row = run.row();
    const bool zoneColumn = row.has(QStringLiteral("zoneIndex"));
    const bool groupColumn = row.has(QStringLiteral("groupIndex"));
    ProjectReaderSequence positions("projectMovie", "movieIndex");
    while (row.next()) {
        positions.check(row);
        // 1 a stream, 0 an edited show; another number is noted and read as an edited show.
        const bool stream = row.has(QStringLiteral("movieType")) && row.number(QStringLiteral("movieType"), 0, 1) == 1;
        const int zoneIndex = zoneColumn ? projectReaderKeptRef("projectMovie", "zoneIndex", row.reference(QStringLiteral("zoneIndex")),
                                                                run.project->getProjectZonesCount(), row)
                                         : -1;
        const int chain = projectReaderKeptRef("projectMovie", "chain", row.reference(QStringLiteral("chain")),
                                               run.project->getProjectEventsCount(), row);
        const int groupIndex =
            groupColumn ? projectReaderKeptRef("projectMovie", "groupIndex", row.reference(QStringLiteral("groupIndex")),
                                               run.project->getProjectSceneProgramGroupsCount(), row)
                        : -1;
        // The row notes a count outside the range but may still hand it back, so it is set to 0
        // afterwards. The count is used below to size memory and to split the stored block, and
        // must not get there unchecked.
        int frames = row.number(QStringLiteral("framesCount"), 0, UniverseChannelsVector::maxStoredFrames);
        if (frames < 0 || frames > UniverseChannelsVector::maxStoredFrames)
            frames = 0;
        // The kind of show is fixed when it is created, so movieType has to be read before
        // anything else is set.
        const auto movie = QSharedPointer<ProjectMovie>::create(run.project->getDriverType(), stream);
        movie->setName(row.text(QStringLiteral("name")));
        movie->setDescription(row.text(QStringLiteral("description")));
        if (zoneColumn)
            movie->setProjectZone(run.project->getProjectZoneAt(zoneIndex));
        if (chain >= 0)
            movie->setChainEvent(run.project->getProjectEventAt(chain));
        // The controller's 16-bit repeat count, whose last value means a loop.
        movie->setRepeat(row.number(QStringLiteral("repeat"), 0, 0xFFFE));
        if (row.has(QStringLiteral("loop")))
            movie->setLoopMovie(row.flag(QStringLiteral("loop")));
        movie->setFrameLength(row.requiredTime(QStringLiteral("frameLength"), kProjectReaderTimeFormat));
        movie->setFramesCount(frames);
        // The speed in percent, one byte on the controller.
        if (row.has(QStringLiteral("accel")))
            movie->setAccel(row.number(QStringLiteral("accel"), 0, 255));
        if (groupIndex >= 0)
            movie->setProjectSceneProgramGroup(run.project->getProjectSceneProgramGroupAt(groupIndex));
        if (row.has(QStringLiteral("masterValue")))
            movie->setMasterValue(row.number(QStringLiteral("masterValue"), 0, 255));
        // The presence of driversChannels tells the two storage forms apart. With it, channelData
        // is a plain block described by that column. Without it, channelData holds a compressed
        // frame vector that describes itself.
        if (stream && row.has(QStringLiteral("channelData"))) {
            if (row.has(QStringLiteral("driversChannels")))
                readLegacyStream(row, frames, *movie);
            else
                readStream(row, *movie);
        }
        // A stream plays the frames it stores: a count that differs would send frames it
        // does not have, or leave some out. One that stores none yet is a length to record.
        if (stream && movie->streamFramesCount() > 0 && movie->streamFramesCount() != frames)
            projectReaderNote(QStringLiteral("projectMovie"), QStringLiteral("framesCount: %1 where the show %2 stores %3 frames")
                                                              .arg(frames)
                                                              .arg(movie->getName())
                                                              .arg(movie->streamFramesCount()),
                              row.rowId());
        // A show's frames last at most the longest show (an edited show, or a stream to record).
        const qint64 length = qint64(frames) * movie->getFrameLengthMs();
        // The product is formed in 64 bits, because 5000000 frames of 1000 ms already pass the
        // range of an int. One frame more than the longest show is tolerated, so a length that was
        // rounded up to a whole frame gives no note. The count itself is left as stored.
        if ((!stream || movie->streamFramesCount() == 0)
            && length > qint64(ProjectMovie::maxMovieLengthMs()) + movie->getFrameLengthMs())
            projectReaderNote(QStringLiteral("projectMovie"),
                              QStringLiteral("framesCount: %1 frames of %2 ms make %3 longer than a show may last")
                                  .arg(frames)
                                  .arg(movie->getFrameLengthMs())
                                  .arg(movie->getName()),
                              row.rowId());
        movie->setForceSend(!row.has(QStringLiteral("forceSend")) || row.flag(QStringLiteral("forceSend")));
        if (row.has(QStringLiteral("audioFileName")))
            movie->setAudioFileName(row.text(QStringLiteral("audioFileName")));
        const QString markers = row.text(QStringLiteral("markers"));
        if (!markers.isEmpty()) {
            bool numbers = true;
            // Markers are stored as milliseconds in one text, such as "1500;4000". Parts that are
            // no number are dropped by the list reader and reported once for the show.
            const QList<int> times = projectReaderNumberList(markers, &numbers);
            if (!numbers)
                projectReaderNote(QStringLiteral("projectMovie"),
                                  QStringLiteral("markers of %1 that are no time left out").arg(movie->getName()), row.rowId());
            if (times.size() > kMaxMarkers)
                projectReaderNote(QStringLiteral("projectMovie"), QStringLiteral("markers past %1 left out of %2")
                                                                      .arg(kMaxMarkers)
                                                                      .arg(movie->getName()),
                                  row.rowId());
            // The limit is applied before negative times are sorted out, so a negative entry among
            // the first ones uses up a place and the show ends with fewer markers than the limit.
            for (int time : times.mid(0, kMaxMarkers)) {
                if (time < 0) {
                    projectReaderNote(QStringLiteral("projectMovie"),
                                      QStringLiteral("marker at %1 ms of %2 left out").arg(time).arg(movie->getName()), row.rowId());
                    continue;
                }
                movie->markers()->addMarker(QSharedPointer<MovieMarker>::create(MovieTime(time)));
            }
        }
        // Layers exist for edited shows only. A count of 0 or less keeps the layers a new show
        // starts with, and one above the maximum is noted by the row and cut to it.
        if (!stream && row.has(QStringLiteral("layersCount"))) {
            const int layers = row.number(QStringLiteral("layersCount"), 1, ProjectMovie::maxLayersCount);
            if (layers > 0)
                movie->setLayers(QSharedPointer<MovieLayersList>::create(qMin(layers, ProjectMovie::maxLayersCount)));
        }
        // The fade is written with a colon before the milliseconds, "00:00:01:500", where the
        // other times use a point, "00:00:01.500". Read with the common format it would be no
        // valid time.
        if (row.has(QStringLiteral("fade")))
            movie->setFade(row.requiredTime(QStringLiteral("fade"), QStringLiteral("hh:mm:ss:zzz")));
        // Every row that was read adds a show, damaged or not, so that its position stays equal to
        // movieIndex for elements and actions.
        run.project->addProjectMovie(movie);
    }
}

// Reads frames stored as a compressed QDataStream of a UniverseChannelsVector. Either all frames
// are taken over or none, and on damage the show stays in the project without them.
void ProjectReader::readStream(const SqlRow& row, ProjectMovie& movie)
{
    QByteArray raw;
    // The limit is passed to the decompression itself, so a small blob cannot unpack into more
    // memory than a stream may take.
    const BlobCodec::Result result =
        BlobCodec::uncompress(row.bytes(QStringLiteral("channelData")), kMaxStreamBytes, &raw);
    // An empty column is a stream that has not been recorded yet. This is a normal state, so it is
    // left without a note.
    if (result == BlobCodec::Empty)
        return;
    UniverseChannelsVector frames;
    if (result == BlobCodec::Ok) {
        QDataStream in(raw);
        in >> frames;
        // The stream status shows whether the data ended early or did not fit. The frames are read
        // into a local vector first, so a partial result never reaches the show and falls through
        // to the note below.
        if (in.status() == QDataStream::Ok) {
            movie.setStreamFrames(frames);
            return;
        }
    }
    projectReaderNote(QStringLiteral("projectMovie"),
                      QStringLiteral("the frames of %1 are damaged or too large, left out").arg(movie.getName()));
}

// Reads the older form: driversChannels lists pairs of driver and channel, and channelData holds
// all frames of the first pair, then all of the second, one byte each. With "0;5;1;600" and 3
// frames, bytes 0 to 2 belong to universe 0, channel 5, and bytes 3 to 5 to universe 3, channel
// 88.
void ProjectReader::readLegacyStream(const SqlRow& row, int frameCount, ProjectMovie& movie)
{
    const QStringList numbers = row.text(QStringLiteral("driversChannels")).split(QLatin1Char(';'));
    QList<QPair<int, int>> channels; // universe, channel
    QSet<unsigned char> universes;
    // A part that is no number names no channel, and the pair keeps its place.
    bool read = true;
    // Gives the number at a place in the list, or -1 for a text that is no number, which also
    // clears the flag. A place past the end gives 0 and no complaint, so a last driver without its
    // channel is taken as channel 0.
    const auto number = [&numbers, &read](int i) {
        bool ok = false;
        const int value = i < numbers.size() ? numbers.at(i).toInt(&ok, 10) : 0;
        read = read && (ok || i >= numbers.size());
        return ok || i >= numbers.size() ? value : -1;
    };
    for (int i = 0; i < numbers.size(); i += 2) {
        const int driver = number(i);
        const int channel = number(i + 1);
        // A negative number names no channel; the pair keeps its place in the block.
        const int universe = driver < 0 || channel < 0 ? -1 : int((2 * qint64(driver) + channel / 512) % 256);
        // Pairs without a valid channel are appended too. The place in this list is the place in
        // the block, so leaving one out would give all later channels the bytes of their
        // neighbour.
        channels.append(qMakePair(universe, channel < 0 ? 0 : channel % 512));
        if (universe >= 0)
            universes.insert(static_cast<unsigned char>(universe));
    }
    if (!read)
        projectReaderNote(QStringLiteral("projectMovie"),
                          QStringLiteral("driversChannels: channels of %1 that are no number left out").arg(movie.getName()));
    // The size is worked out before any memory is asked for. Each universe used counts once with
    // its full 512 bytes per frame, so 1000 frames in 2 universes take 1024000 bytes, however few
    // channels are stored.
    if (qint64(frameCount) * universes.size() * 512 > kMaxStreamBytes) {
        projectReaderNote(QStringLiteral("projectMovie"),
                          QStringLiteral("the frames of %1 are too large, left out").arg(movie.getName()));
        return;
    }
    UniverseChannelsVector frames;
    if (!frames.allocate(frameCount, universes)) {
        projectReaderNote(QStringLiteral("projectMovie"),
                          QStringLiteral("no memory for the frames of %1, left out").arg(movie.getName()));
        return;
    }
    const QByteArray block = row.bytes(QStringLiteral("channelData"));
    // Bytes past the block are 0, which the frames already hold: the work ends with the block.
    for (int k = 0; k < channels.size() && qint64(k) * frameCount < block.size(); ++k) {
        // Universes set here are the ones the frames were allocated for, since both come from the
        // same pairs. A pair marked -1 has no memory behind it and must be passed over, while its
        // bytes still count in the offset below.
        const int universe = channels.at(k).first;
        if (universe < 0)
            continue;
        const qint64 first = qint64(k) * frameCount;
        // The block may end within a channel. With 3 frames and a block of 5 bytes, the second
        // channel starts at byte 3 and gets 2 frames, and its third frame stays 0.
        const int last = int(qMin<qint64>(frameCount, block.size() - first));
        for (int f = 0; f < last; ++f)
            frames.channels(f)->getArray(static_cast<unsigned char>(universe))[channels.at(k).second] =
                static_cast<unsigned char>(block.at(int(first + f)));
    }
    movie.setStreamFrames(frames);
}

// Puts scenes, programs and streams on the layers that readShows has created. It needs all shows,
// scenes and programs loaded. Rows are independent of each other, so a bad one is skipped and the
// rest still count.
void ProjectReader::readShowElements(Run& run)
{
    if (!run.exec(QStringLiteral("SELECT * FROM movieElement")))
        return;
    SqlRow row(*run.query);
    Project* project = run.project;
    while (row.next()) {
        const QSharedPointer<ProjectMovie> movie =
            project->getProjectMovieAt(row.reference(QStringLiteral("movieIndex")));
        const int layerNumber = row.integer(QStringLiteral("layerNumber"));
        // Streams play stored frames: elements on them would never be seen and could make
        // shows play each other.
        const QSharedPointer<MovieLayer> layer = movie && !movie->isStream() && layerNumber >= 0
                                                         && layerNumber < movie->layerCount()
                                                     ? movie->layer(layerNumber)
                                                     : nullptr;
        const int index = row.integer(QStringLiteral("elementIndex"));
        // The merge type and the times are read as plain numbers here and tested together below.
        // Nothing is converted to an enumeration or a MovieTime before it has passed.
        const int merge = row.integer(QStringLiteral("merge"));
        const int begin = row.integer(QStringLiteral("begin"));
        const int rising = row.integer(QStringLiteral("risingTime"));
        const int last = row.integer(QStringLiteral("lastTime"));
        const int falling = row.integer(QStringLiteral("fallingTime"));
        // Stays null until every test has passed and the target was found. It is thus the one sign
        // of failure, and a missing layer, a bad time and an unknown type all end in the same
        // skip.
        QSharedPointer<AbstractMovieElement> element;
        if (layer && index >= 0 && projectReaderIsEnumValue<AbstractMovieElement::MergeType>(merge)
            && projectReaderShowsTimeOk(begin) && projectReaderShowsTimeOk(rising)
            && projectReaderShowsTimeOk(last) && projectReaderShowsTimeOk(falling)) {
            switch (row.integer(QStringLiteral("type"))) {
            case AbstractMovieElement::MovieSceneType:
                // The index was only tested for being negative, so whether the scene exists is
                // decided by the lookup. No element is ever created without a target.
                if (const QSharedPointer<ProjectScene> scene = project->getProjectSceneAt(index))
                    element = QSharedPointer<MovieScene>::create(scene);
                break;
            case AbstractMovieElement::MovieProgramType:
                if (const QSharedPointer<ProjectProgram> program = project->getProjectProgramAt(index))
                    element = QSharedPointer<MovieProgram>::create(program);
                break;
            case AbstractMovieElement::MovieStreamType: {
                // Only another show, and only a stream: a show never plays itself.
                const QSharedPointer<ProjectMovie> stream = project->getProjectMovieAt(index);
                // As streams take no elements themselves, an edited show can contain a stream but
                // nothing can contain an edited show. This is what rules out loops through several
                // shows, and not just the direct one.
                if (stream && stream != movie && stream->isStream())
                    element = QSharedPointer<MovieStream>::create(stream);
                break;
            }
            default:
                break;
            }
        }
        if (!element) {
            projectReaderSkip("movieElement", QStringLiteral("no such show, layer, element, time or merge type"));
            continue;
        }
        element->setTimeParams(MovieTime(begin), MovieTime(rising), MovieTime(last), MovieTime(falling));
        element->setMerge(AbstractMovieElement::MergeType(merge));
        element->setLoop(row.flag(QStringLiteral("loop")));
        element->setLockScale(row.flag(QStringLiteral("lockScale")));
        element->setProportionalScale(row.flag(QStringLiteral("scaleProportional")));
        // The element is added after its times and flags are set, so the layer receives it
        // complete. The layer cannot be null at this point, because no element is made without
        // one.
        layer->addElement(element);
    }
}
