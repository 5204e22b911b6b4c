// The show content and the events of a project file: scenes, masks, programs, statuses,
// shows, events with their actions, sequences and delays.

#include "projectfile/projectsaver.h"

#include "model/abstractmovieelement.h"
#include "model/eventaction.h"
#include "model/hardware/systemsettings.h"
#include "model/movielayer.h"
#include "model/movielayerslist.h"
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
#include "model/projectsequence.h"
#include "model/projectsequencestep.h"
#include "model/projectstatus.h"
#include "projectfile/projectsaverformat.h"
#include "model/touchpanel/tpconfig.h"

#include <QDataStream>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSqlError>

#include <algorithm>
#include <cstring>

using namespace ProjectSaverFormat;

namespace {

// Without system settings the count is 0, and saveScene then sizes its blob only by the universes
// the scene itself holds values for.
int projectSaverUniverseCount(Project* project)
{
    const QSharedPointer<SystemSettings> settings = project->getSystemSettings();
    return settings ? settings->getDmxUniverseCount() : 0;
}

// An action's time limit: "None", "Dawn", "Dusk" or the time.
QVariant projectSaverTimeLimit(EventAction::TimeRestr restriction, const QTime& value)
{
    // Each restriction maps to one text or a clock time; a value outside these four cases falls
    // through to the NULL variant at the end.
    switch (restriction) {
    case EventAction::None:
        return QStringLiteral("None");
    case EventAction::Sunrise:
        return QStringLiteral("Dawn");
    case EventAction::Sunset:
        return QStringLiteral("Dusk");
    case EventAction::Time:
        // An invalid time under the Time restriction is written as midnight, so the column still
        // holds a clock time and can't be taken for a missing limit.
        return time(value.isValid() ? value : QTime(0, 0));
    }
    return QVariant();
}

// "3 WhenSet;12 WhenUnset": the conditions in ascending status number; NULL for none.
QVariant projectSaverStateConditions(const EventAction::StatusMap& statuses)
{
    // The map is keyed by status object, so its iteration order says nothing about status numbers.
    // The pairs are copied out with their numbers and sorted, which keeps the text the same from
    // save to save.
    QList<QPair<int, EventAction::StateCond>> conditions;
    for (auto it = statuses.cbegin(); it != statuses.cend(); ++it)
        conditions.append({Project::getProjectStatusNumber(it.key()), it.value()});
    // Being stable, the sort leaves entries with equal numbers in the order the map gave them.
    std::stable_sort(conditions.begin(), conditions.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QString result;
    for (const auto& condition : qAsConst(conditions)) {
        // A condition that is neither WhenSet nor WhenUnset adds no text, so a map can have
        // entries and still give an empty result.
        if (condition.second == EventAction::WhenSet)
            result += QString::number(condition.first) + QStringLiteral(" WhenSet;");
        else if (condition.second == EventAction::WhenUnset)
            result += QString::number(condition.first) + QStringLiteral(" WhenUnset;");
    }
    // Tests the text and not the map, so a map holding only conditions that were left out also
    // becomes NULL.
    if (result.isEmpty())
        return QVariant();
    // Each entry ends in a semicolon, so the last one is cut: "3 WhenSet;12 WhenUnset;" becomes "3
    // WhenSet;12 WhenUnset".
    result.chop(1);
    return result;
}

} // namespace

// Writes one projectScene row with the channel values as a single blob of 512 bytes per universe,
// universe 0 first. The blob is built under the scene's lock, and the row is inserted after the
// lock is released, so the database write doesn't hold up other users of the scene. A null scene
// writes no row.
void ProjectSaver::saveScene(int index, QSharedPointer<ProjectScene> scene, Project* project, QSqlDatabase& db)
{
    if (!scene)
        return;
    QByteArray values;
    {
        // The lock covers the sizing as well as the copying, so that both see the same set of
        // universes. Its scope ends before the insert.
        QMutexLocker lock(&scene->getLock());
        // The controllers' universes, and past them every universe the scene holds a
        // value for (as a file of another family brought it): readers take the blob's
        // length as it comes.
        int universes = projectSaverUniverseCount(project);
        const QList<int> held = scene->heldUniverses();
        // Walks the held universes from the back and stops at the first one below the controllers'
        // count, which relies on the list being in ascending order. With 2 controller universes
        // and 0, 3 and 5 held, where 5 has no defined channel, 5 is passed over, 3 raises the
        // count to 4, and the blob becomes 2048 bytes.
        for (int i = held.size() - 1; i >= 0 && held.at(i) >= universes; --i) {
            if (!scene->definedChannels(held.at(i)).isEmpty()) {
                universes = held.at(i) + 1;
                break;
            }
        }
        // Filled with zeros first, because a universe without a channel array is not copied below
        // and must still take up its 512 bytes. Otherwise the universes after it would shift.
        values = QByteArray(universes * 512, char(0));
        for (int u = 0; u < universes; ++u) {
            const unsigned char* channels = scene->getDriverChannelsArray(u);
            // The copy takes 512 bytes whatever the scene defines, so the array behind the pointer
            // must be at least that long.
            if (channels)
                std::memcpy(values.data() + u * 512, channels, 512);
        }
    }
    // Zone and group are stored as the numbers the project gives for them, not as names, so the
    // project's lists must not change order while a save is running.
    insert(db, "projectScene",
           {{"sceneIndex", index},
            {"zoneIndex", project->getProjectZoneIndex(scene->getProjectZone())},
            {"groupIndex", project->getProjectSceneProgramGroupIndex(scene->getProjectSceneProgramGroup())},
            {"name", text(scene->getName())},
            {"description", text(scene->getDescription())},
            {"risingTime", time(scene->getRisingTime())},
            {"lastTime", time(scene->getLastTime())},
            {"fallingTime", time(scene->getFallingTime())},
            {"infiniteTime", flag(scene->getInfiniteTime())},
            {"masterValue", scene->getMasterValue()},
            {"editable", flag(scene->isEditable())},
            {"forceSend", flag(scene->getForceSend())},
            {"valuesBlob", values}});
}

// Writes the projectMask row and then one maskEntry row per defined channel. Unlike a scene, which
// stores a full block of values, a mask has to keep the difference between a channel set to 0 and
// a channel it doesn't define, and here an undefined channel simply has no row.
void ProjectSaver::saveMask(int index, QSharedPointer<ProjectMask> mask, Project* project, QSqlDatabase& db)
{
    if (!mask)
        return;
    insert(db, "projectMask",
           {{"maskIndex", index},
            {"zoneIndex", project->getProjectZoneIndex(mask->getProjectZone())},
            {"maskType", key(mask->getMaskType())},
            {"name", text(mask->getName())},
            {"description", text(mask->getDescription())},
            {"risingTime", time(mask->getRisingTime())},
            {"lastTime", time(mask->getLastTime())},
            {"fallingTime", time(mask->getFallingTime())},
            {"infiniteTime", flag(mask->getInfiniteTime())},
            {"masterValue", mask->getMasterValue()},
            {"groupIndex", project->getProjectSceneProgramGroupIndex(mask->getProjectSceneProgramGroup())}});
    // Every universe the mask defines channels in, also past the controllers' universes.
    for (const int u : mask->definedDrivers()) {
        // Checked once per universe, so after an error no further universe is started.
        if (failed())
            break;
        // Only the channels the mask defines, ascending; asking each of 512 took a lock apiece.
        for (const short c : mask->definedChannels(u)) {
            // Two universes share one driver number, and the odd one takes the upper 512 channels.
            // Universe 5, channel 10 is stored as driver 5 / 2 = 2 and channel 1 * 512 + 10 = 522.
            // A reader gets the universe back as driver * 2 + channel / 512.
            insert(db, "maskEntry",
                   {{"maskIndex", index},
                    {"driver", u / 2},
                    {"channel", (u % 2) * 512 + c},
                    {"value", mask->getValue(u, c, true)}});
        }
    }
}

// Writes the program's own row and then its steps, which refer back to it through programIndex. A
// null program writes nothing.
void ProjectSaver::saveProgram(int index, QSharedPointer<ProjectProgram> program, Project* project,
                               QSqlDatabase& db)
{
    if (!program)
        return;
    // The chained event is stored by its project index. Of the audio file only the name is kept,
    // without its folder, so the row doesn't depend on where the file lay on the saving machine.
    insert(db, "projectProgram",
           {{"programIndex", index},
            {"zoneIndex", project->getProjectZoneIndex(program->getProjectZone())},
            {"groupIndex", project->getProjectSceneProgramGroupIndex(program->getProjectSceneProgramGroup())},
            {"name", text(program->getName())},
            {"description", text(program->getDescription())},
            {"brkTime", time(program->getBrkTime())},
            {"endTime", time(program->getEndTime())},
            {"chain", project->getProjectEventIndex(program->getChainEvent())},
            {"repeat", program->getRepeat()},
            {"loop", flag(program->isLooped())},
            {"accel", program->getSpeed()},
            {"masterValue", program->getMasterValue()},
            {"audioFileName", text(QFileInfo(program->getAudioFileName()).fileName())},
            {"forceSend", flag(program->getForceSend())}});
    for (int k = 0; k < program->getStepCount(); ++k) {
        const QSharedPointer<ProgramStep> step = program->getStep(k);
        // A missing step is skipped but its number is not reused: with step 1 missing out of
        // three, the rows carry stepNo 0 and 2.
        if (!step)
            continue;
        // A step holds no channel values of its own. It points to a scene and an event by index,
        // so these indexes have to agree with the ones under which saveScene and saveEvent write
        // their rows.
        insert(db, "programStep",
               {{"programIndex", index},
                {"stepNo", k},
                {"name", text(step->getName())},
                {"description", text(step->getDescription())},
                {"sceneIndex", project->getProjectSceneIndex(step->getProjectScene())},
                {"stepEvent", project->getProjectEventIndex(step->getProjectEvent())},
                {"switchInTime", time(step->getSwitchInTime())},
                {"stepTime", time(step->getStepTime())},
                {"infTime", flag(step->getInfiniteTime())}});
    }
}

// Takes a status number instead of a list position and looks the status up itself. A number with
// no status behind it writes no row, so a caller may run through a range with gaps. Actions refer
// to statuses by this same number.
void ProjectSaver::saveStatus(int number, Project* project, QSqlDatabase& db)
{
    const QSharedPointer<ProjectStatus> status = project->getProjectStatusByNumber(number);
    if (!status)
        return;
    insert(db, "projectStatus",
           {{"number", status->getNumber()},
            {"name", text(status->getName())},
            {"description", text(status->getDescription())},
            {"groupIndex", project->getProjectSceneProgramGroupIndex(status->getProjectSceneProgramGroup())}});
}

void ProjectSaver::saveMovie(int index, QSharedPointer<ProjectMovie> movie, Project* project, QSqlDatabase& db)
{
    if (!movie)
        return;
    // Stays empty for a movie that isn't a stream. The channelData column then holds what
    // qCompress makes of no bytes, not NULL, so movieType is what tells the two kinds apart.
    QByteArray frames;
    if (movie->isStream()) {
        // No stream version is set, so the byte layout follows the default of the Qt version in
        // use, and a reader has to decode with a matching one.
        QDataStream out(&frames, QIODevice::WriteOnly);
        out << movie->streamFrames();
    }
    const QSharedPointer<MovieLayersList> layers = movie->layers();
    const QString markers = movie->markersToString();
    // Empty markers and an invalid fade are stored as NULL. The fade is written with milliseconds
    // in its own format, hh:mm:ss:zzz, with a colon before the milliseconds as well, so a reader
    // must parse it with that same pattern.
    insert(db, "projectMovie",
           {{"movieIndex", index},
            {"zoneIndex", project->getProjectZoneIndex(movie->getProjectZone())},
            {"name", text(movie->getName())},
            {"description", text(movie->getDescription())},
            {"chain", project->getProjectEventIndex(movie->getChainEvent())},
            {"frameLength", time(movie->getFrameLength())},
            {"framesCount", movie->getFramesCount()},
            {"repeat", movie->getRepeat()},
            {"loop", flag(movie->getLoopMovie())},
            {"channelData", qCompress(frames, -1)},
            {"audioFileName", text(QFileInfo(movie->getAudioFileName()).fileName())},
            {"accel", movie->getAccel()},
            {"groupIndex", project->getProjectSceneProgramGroupIndex(movie->getProjectSceneProgramGroup())},
            {"masterValue", movie->getMasterValue()},
            {"markers", markers.isEmpty() ? null() : QVariant(markers)},
            {"layersCount", layers ? layers->count() : 0},
            {"movieType", movie->isStream() ? 1 : 0},
            {"fade", movie->fade().isValid() ? QVariant(movie->fade().toString(QStringLiteral("hh:mm:ss:zzz"))) : null()},
            {"forceSend", flag(movie->forceSend())}});
    // The movie row is already written at this point, with layersCount 0, so a movie without a
    // layer list is still saved.
    if (!layers)
        return;
    // Both loops test for failure before each round, so the first error ends the element rows.
    for (int l = 0; l < layers->count() && !failed(); ++l) {
        const QSharedPointer<MovieLayer> layer = layers->at(l);
        // A null layer ends the inner loop at once but keeps its number: the layers after it are
        // still saved under their own positions.
        for (int k = 0; layer && k < layer->elementsCount() && !failed(); ++k) {
            const QSharedPointer<AbstractMovieElement> element = layer->elementAtIndex(k);
            if (!element)
                continue;
            // Remains -1 for an element type that has no case below; the row is written all the
            // same.
            int elementIndex = -1;
            // The type decides both the cast and the list the index is taken from. staticCast
            // makes no check of its own, so type() has to match the object's real class.
            switch (element->type()) {
            case AbstractMovieElement::MovieSceneType:
                elementIndex = project->getProjectSceneIndex(element.staticCast<MovieScene>()->scene());
                break;
            case AbstractMovieElement::MovieProgramType:
                elementIndex = project->getProjectProgramIndex(element.staticCast<MovieProgram>()->program());
                break;
            case AbstractMovieElement::MovieStreamType:
                elementIndex = project->getProjectMovieIndex(element.staticCast<MovieStream>()->movie());
                break;
            default:
                break;
            }
            // elementIndex can be a scene, program or movie index, so it can be read only together
            // with the type column. The times are plain millisecond numbers here, unlike the
            // formatted times of the movie row. No column holds the element's position in its
            // layer.
            insert(db, "movieElement",
                   {{"movieIndex", index},
                    {"layerNumber", l},
                    {"type", int(element->type())},
                    {"elementIndex", elementIndex},
                    {"begin", element->begin().ms()},
                    {"risingTime", element->risingTime().ms()},
                    {"lastTime", element->lastTime().ms()},
                    {"fallingTime", element->fallingTime().ms()},
                    {"merge", int(element->merge())},
                    {"loop", flag(element->loop())},
                    {"lockScale", flag(element->lockScale())},
                    {"scaleProportional", flag(element->proportionalScale())}});
        }
    }
}

// Writes the projectEvent row and hands each action to saveAction with the event's index and the
// action's position as its key.
void ProjectSaver::saveEvent(int index, QSharedPointer<ProjectEvent> event, Project* project, QSqlDatabase& db)
{
    if (!event)
        return;
    // Source, event type and input state go through key(), while timeEventMode is stored as its
    // integer value. Renumbering that enum would therefore change the meaning of files already
    // saved.
    insert(db, "projectEvent",
           {{"eventIndex", index},
            {"name", text(event->getName())},
            {"description", text(event->getDescription())},
            {"sourceType", key(event->getSourceType())},
            {"eventType", key(event->getEventType())},
            {"sourceNumber", event->getSourceNumber()},
            {"inputNumber", event->getInputNumber()},
            {"inputState", key(event->getInputState())},
            // The time the event was read with, kept (NULL for none).
            {"delayTime", time(event->storedDelayTime())},
            {"hour", numbers(event->getTimeEventHours(), true)},
            {"minute", numbers(event->getTimeEventMinutes(), true)},
            {"dayOfWeek", numbers(event->getTimeEventDaysOfWeek(), true)},
            {"dayOfMonth", numbers(event->getTimeEventDaysOfMonth(), true)},
            {"month", numbers(event->getTimeEventMonths(), true)},
            {"year", numbers(event->getTimeEventYears(), true)},
            {"timeEventMode", int(event->timeEventMode())}});
    // This text is also the key under which saveAction caches the prepared query, so it has to be
    // identical for every event. Each placeholder in it must be bound either from the keys passed
    // below or by saveAction.
    const QString statement = QStringLiteral(
        "INSERT INTO eventAction (eventIndex, eventNo, elementIndex, actionType, timeFrom, timeTo, stateCond, "
        "panelNumber, panelSignalNumber, allPanels, configIndex, pageIndex, parameterEnabled, parameter) VALUES "
        "(:eventIndex, :eventNo, :elementIndex, :actionType, :timeFrom, :timeTo, :stateCond, :panelNumber, "
        ":panelSignalNumber, :allPanels, :configIndex, :pageIndex, :parameterEnabled, :parameter);");
    // The position is used as eventNo even when saveAction skips a null action, so the numbers can
    // have gaps but keep the order.
    for (int k = 0; k < event->getEventActionsCount() && !failed(); ++k) {
        saveAction(event->getEventActionAt(k), statement,
                   {{QStringLiteral(":eventIndex"), index}, {QStringLiteral(":eventNo"), k}}, project, db);
    }
}

// Writes the sequence row, then each step as a delay row under this sequence's index. The steps go
// through the same method as the project's free delays.
void ProjectSaver::saveSequence(int index, QSharedPointer<ProjectSequence> sequence, Project* project,
                                QSqlDatabase& db)
{
    if (!sequence)
        return;
    insert(db, "projectSequence",
           {{"sequenceIndex", index},
            {"name", text(sequence->getName())},
            {"description", text(sequence->getDescription())},
            {"accel", double(sequence->getAccel())},
            {"looped", flag(sequence->isLooped())}});
    // The step's position becomes delayNo, and a null step leaves a gap in the numbering.
    for (int k = 0; k < sequence->getSequenceStepsCount() && !failed(); ++k)
        saveSequenceDelay(index, k, sequence->getSequenceStepAt(k), project, db);
}

// Free delays share the sequenceDelay table with sequence steps, and a sequenceIndex of -1 marks
// them. Delay 4 of the project is stored as (-1, 4), step 4 of sequence 2 as (2, 4), so the two
// can't collide.
void ProjectSaver::saveDelay(int index, QSharedPointer<ProjectDelay> delay, Project* project, QSqlDatabase& db)
{
    saveSequenceDelay(-1, index, delay, project, db);
}

// Writes one delay and its actions for both callers. The pair of sequenceIndex and delayNo
// identifies the delay, and the action rows repeat it to find their parent.
void ProjectSaver::saveSequenceDelay(int sequenceIndex, int delayNo, QSharedPointer<ProjectDelay> delay,
                                     Project* project, QSqlDatabase& db)
{
    if (!delay)
        return;
    insert(db, "sequenceDelay",
           {{"sequenceIndex", sequenceIndex},
            {"delayNo", delayNo},
            {"name", text(delay->getName())},
            {"description", text(delay->getDescription())},
            {"delayTime", time(delay->getDelayTime())},
            {"allowAccel", flag(delay->getAllowAccel())}});
    // Differs from the event statement in its table and its key columns, so it gets a prepared
    // query of its own in the cache. The remaining placeholders must keep the same names, because
    // saveAction binds them for both tables.
    const QString statement = QStringLiteral(
        "INSERT INTO sequenceDelayAction (sequenceIndex, delayNo, eventNo, elementIndex, actionType, timeFrom, "
        "timeTo, stateCond, panelNumber, panelSignalNumber, allPanels, configIndex, pageIndex, parameterEnabled, "
        "parameter) VALUES (:sequenceIndex, :delayNo, :eventNo, :elementIndex, :actionType, :timeFrom, :timeTo, "
        ":stateCond, :panelNumber, :panelSignalNumber, :allPanels, :configIndex, :pageIndex, :parameterEnabled, "
        ":parameter);");
    for (int k = 0; k < delay->getEventActionsCount() && !failed(); ++k) {
        saveAction(delay->getEventActionAt(k), statement,
                   {{QStringLiteral(":sequenceIndex"), sequenceIndex},
                    {QStringLiteral(":delayNo"), delayNo},
                    {QStringLiteral(":eventNo"), k}},
                   project, db);
    }
}

// Binds one action to the given statement and runs it. The caller supplies the columns that name
// the parent; everything taken from the action itself is bound here, so event actions and delay
// actions are stored alike.
void ProjectSaver::saveAction(QSharedPointer<EventAction> action, const QString& statement,
                              const QList<QPair<QString, QVariant>>& keys, Project* project, QSqlDatabase& db)
{
    if (!action || failed())
        return;
    // Each statement is prepared once and then reused for all its rows. The cache looks only at
    // the text, so db matters just for the first call: a cached query stays tied to the connection
    // it was prepared on.
    auto query = m_statements.find(statement);
    if (query == m_statements.end()) {
        QSqlQuery prepared(db);
        if (!prepared.prepare(statement)) {
            // A failed prepare is recorded and nothing is cached. The check at the top then turns
            // later calls away.
            fail(tr("Cannot prepare the action rows: %1").arg(prepared.lastError().text()));
            return;
        }
        query = m_statements.insert(statement, prepared);
    }
    // A reference, so that the values are bound to the cached query itself.
    QSqlQuery& q = query.value();
    for (const auto& keyValue : keys)
        q.bindValue(keyValue.first, keyValue.second);

    // Kept for element types that belong to no project list, such as a keyboard diode.
    int elementIndex = -1;
    // The row has no column for the element type, so this number has to be read together with
    // actionType. The same 3 can mean a scene in one row and a mask in another.
    switch (action->getElementType()) {
    case EventAction::ProjectSceneElement:
        elementIndex = project->getProjectSceneIndex(action->getProjectScene());
        break;
    case EventAction::ProjectMaskElement:
        elementIndex = project->getProjectMaskIndex(action->getProjectMask());
        break;
    case EventAction::ProjectProgramElement:
        elementIndex = project->getProjectProgramIndex(action->getProjectProgram());
        break;
    case EventAction::ProjectSequenceElement:
        elementIndex = project->getProjectSequenceIndex(action->getProjectSequence());
        break;
    case EventAction::ProjectDelayElement:
        elementIndex = project->getProjectDelayIndex(action->getProjectDelay());
        break;
    case EventAction::ProjectMovieElement:
        elementIndex = project->getProjectMovieIndex(action->getProjectMovie());
        break;
    case EventAction::ProjectStatusElement:
        // Statuses are the exception: they are stored by their number, the one saveStatus writes,
        // and not by a list index.
        elementIndex = Project::getProjectStatusNumber(action->getProjectStatus());
        break;
    case EventAction::ProjectZoneElement:
        elementIndex = project->getProjectZoneIndex(action->getProjectZone());
        break;
    default:
        break;
    }
    q.bindValue(QStringLiteral(":elementIndex"), elementIndex);
    q.bindValue(QStringLiteral(":actionType"), key(action->getAction()));

    // Whatever the branches below don't set stays an invalid variant and is bound as NULL. All
    // five are bound on every call because the query is reused and would otherwise carry over the
    // panel values of the previous action.
    QVariant panelNumber, panelSignalNumber, allPanels, configIndex, pageIndex;
    // The action is tested before the element type, so a panel signal or panel page action never
    // reaches the diode branch.
    if (action->getAction() == EventAction::PANEL_SIGNAL) {
        panelNumber = action->getPanelNumber();
        panelSignalNumber = action->getPanelSignalNumber();
        allPanels = flag(action->isAllPanels());
    } else if (action->getAction() == EventAction::PANEL_PAGE) {
        const QSharedPointer<TpConfig> config = action->getTpConfig();
        configIndex = project->getTpConfigIndex(config);
        // Without a configuration there is no page to look up, and -1 is stored, which differs
        // from the NULL of actions that have nothing to do with pages.
        pageIndex = config ? config->pageIndex(action->getPage()) : -1;
    } else if (action->getElementType() == EventAction::KeyboardDiodeElement) {
        // The diode number shares the column of the panel signals. panelNumber stays NULL in this
        // case, which tells the two uses apart.
        panelSignalNumber = action->getKeyboardDiodeNumber();
    }
    q.bindValue(QStringLiteral(":panelNumber"), panelNumber);
    q.bindValue(QStringLiteral(":panelSignalNumber"), panelSignalNumber);
    q.bindValue(QStringLiteral(":allPanels"), allPanels);
    q.bindValue(QStringLiteral(":configIndex"), configIndex);
    q.bindValue(QStringLiteral(":pageIndex"), pageIndex);
    // Both limits take the same path, so one action can mix the forms, for example from "Dusk"
    // until a fixed time.
    q.bindValue(QStringLiteral(":timeFrom"), projectSaverTimeLimit(action->getTimeFromRestr(), action->getTimeFrom()));
    q.bindValue(QStringLiteral(":timeTo"), projectSaverTimeLimit(action->getTimeToRestr(), action->getTimeTo()));
    q.bindValue(QStringLiteral(":stateCond"), projectSaverStateConditions(action->getStatuses()));
    q.bindValue(QStringLiteral(":parameterEnabled"), flag(action->parameterEnabled()));
    q.bindValue(QStringLiteral(":parameter"), action->parameter());
    exec(q, tr("an action row"));
}
