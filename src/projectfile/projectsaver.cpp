/*
 * Writes a project into a new SQLite file and renames it over the old one, so that the target
 * holds either the old content or the complete new one. saveProject() creates the temporary file
 * beside the target and has writeProject() create the tables and fill them in one transaction;
 * then it syncs, renames and tidies up. Rows go through insert(), which keeps its prepared
 * statements in m_rowStatements; these must be released before the connection closes. The first
 * failure is kept in m_error and turns later insert() calls into no-ops, so the row writers return
 * nothing. Objects refer to each other by their positions in the project's lists.
 */
#include "projectfile/projectsaver.h"

#include "model/hardware/analoginputconfig.h"
#include "model/hardware/analoginputzoneconfig.h"
#include "model/hardware/analogmodule.h"
#include "model/hardware/deviceslibraryreader.h"
#include "model/hardware/digitalinputconfig.h"
#include "model/hardware/digitalmodule.h"
#include "model/hardware/dmxchannelconfig.h"
#include "model/hardware/dmxmodbusmodule.h"
#include "model/hardware/dmxoutconfig.h"
#include "model/hardware/driver.h"
#include "model/hardware/drivertransitiontimes.h"
#include "model/hardware/pidcontroller.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/systemsettings.h"
#include "model/hardware/user.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsceneprogramgroup.h"
#include "model/projectsequence.h"
#include "model/projectstatus.h"
#include "projectfile/projectsaverformat.h"
#include "projectfile/tpwidgetitemrow.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QTemporaryFile>
#include <QVarLengthArray>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

using namespace ProjectSaverFormat;

namespace {

// The project tables in their order of creation. The declared types are part of the
// format, misspellings included.
const char* const kProjectSaverSchema[] = {
    "CREATE TABLE IF NOT EXISTS project_version (version TEXT, application TEXT, touchpanel TEXT, configBin TEXT);",
    "CREATE TABLE IF NOT EXISTS project (driverType TEXT, name TEXT, description TEXT, created TEXT, "
    "lastModofied TEXT, top REAL, left REAL, width REAL, height REAL, gridWidth REAL, gridHeight REAL, bgrR REAL, "
    "bgrG REAL, bgrB REAL, bgrImage BLOB, bgrImageAspectRatio INTEGER, bgrImageAlignment INTEGER, latitude REAL, "
    "longitude REAL, timezone TEXT, sunriseOffset INTEGER, sunsetOffset INTEGER, city TEXT);",
    "CREATE TABLE IF NOT EXISTS driverTransitionTimes (sceneMasterSmooth INTEGER, maskMasterSmooth INTEGER, "
    "programMasterSmooth INTEGER, showMasterSmooth INTEGER, zoneMasterSmooth INTEGER, programSpeedSmooth INTEGER, "
    "showSpeedSmooth INTEGER);",
    "CREATE TABLE IF NOT EXISTS sunTimes (day INTEGER, sunrise TEXT, sunset TEXT);",
    "CREATE TABLE IF NOT EXISTS users (id INTEGER, name TEXT, password TEXT, permissions INTEGER, zones TEXT, "
    "allZones BOOLEAN, zoneMasters TEXT);",
    "CREATE TABLE IF NOT EXISTS drivers (id INTEGER, name TEXT, description TEXT, address INTEGER, isMaster BOOLEAN, "
    "dmxInChanNo INTEGER, useDMXin BOOLEAN, analogOutputs INTEGER, modbusInChanNo INTEGER, useModbus BOOLEAN, "
    "timingSynchronisation INTEGER);",
    "CREATE TABLE IF NOT EXISTS DmxUniverse (id INTEGER, universeIndex INTEGER, driverId INTEGER, name TEXT, "
    "mtbf INTEGER, channelCount INTEGER);",
    "CREATE TABLE IF NOT EXISTS DmxChannel (channelIndex INTEGER, dmxUniverseId INTEGER, minValue INTEGER, "
    "maxValue INTEGER, mode INTEGER, masterable INTEGER, useMasterSmooth BOOLEAN);",
    "CREATE TABLE IF NOT EXISTS DMXoutChannel (driverId INTEGER, channelNo INTEGER, name TEXT, description TEXT, "
    "minValue INTEGER, maxValue INTEHER, hystLvlDn INTEGER, hystLvlUp INTEGER, mode TEXT, masterable TEXT, "
    "useMasterSmooth BOOLEAN);",
    "CREATE TABLE IF NOT EXISTS analogInputConfig (source INTEGER, sourceNo INTEGER, address INTEGER, name TEXT, "
    "description TEXT, function TEXT, onStartHigh BOOLEAN, directValue BOOLEAN, merging TEXT, outAddress INTEGER, "
    "outDmxLine INTEGER, minValue INTEGER, maxValue INTEGER, hystLvlDn INTEGER, hystLvlUp INTEGER, inverted BOOLEAN, "
    "linear BOOLEAN, filterSamplesCount INTEGER, filterSamplingPeriod TEXT, filterFunction TEXT);",
    "CREATE TABLE IF NOT EXISTS analogInputZoneConfig (source INTEGER, sourceNo INTEGER, address INTEGER, "
    "zoneNo INTEGER, name TEXT, description TEXT, _from INTEGER, _to INTEGER, inEvent INTEGER, outEvent INTEGER);",
    "CREATE TABLE IF NOT EXISTS keysConfig (source INTEGER, sourceNo INTEGER, keyNo INTEGER, name TEXT, "
    "description TEXT, keyConfig TEXT, pressRepeat BOOLEAN, pressRepeatTime INTEGER);",
    "CREATE TABLE IF NOT EXISTS digitalModules (id INTEGER, name TEXT, description TEXT, inputsCount INTEGER, "
    "address INTEGER);",
    "CREATE TABLE IF NOT EXISTS analogModules (id INTEGER, name TEXT, description TEXT, inputsCount INTEGER, "
    "address INTEGER);",
    "CREATE TABLE IF NOT EXISTS keyboards (id INTEGER, name TEXT, description TEXT, analogInputsCount INTEGER, "
    "digitalInputsCount INTEGER, diodesCount INTEGER, address INTEGER);",
    "CREATE TABLE IF NOT EXISTS driversAnalogOutputs (driverId INTEGER, outputNo INTEGER, used BOOLEAN, "
    "channel INTEGER);",
    "CREATE TABLE IF NOT EXISTS projectElement (elementIndex INTEGER, name TEXT, description TEXT, splitted BOOLEAN, "
    "fixture_id INTEGER, posX REAL, posY REAL, rotation REAL);",
    "CREATE TABLE IF NOT EXISTS elementChannel (elementIndex INTEGER, channelNo INTEGER, universe INTEGER, "
    "address INTEGER, _double BOOLEAN, channelType INTEGER, minValue INTEGER, maxValue INTEGER);",
    "CREATE TABLE IF NOT EXISTS projectElementGroup (groupIndex INTEGER, name TEXT, description TEXT, "
    "fixture_id INTEGER, shape TEXT, count1 INTEGER, count2 INTEGER, point1x REAL, point1y REAL, point2x REAL, "
    "point2y REAL, startAngle REAL, res1 INTEGER, res2 INTEGER, mirror1 INTEGER, mirror2 INTEGER, repeat1 INTEGER, "
    "repeat2 INTEGER, rev1 BOOLEAN, rev2 BOOLEAN, start INTEGER, outside BOOLEAN);",
    "CREATE TABLE IF NOT EXISTS projectElementToGroup (elementIndex INTEGER, groupIndex INTEGER, i INTEGER, "
    "j INTEGER);",
    "CREATE TABLE IF NOT EXISTS projectZone (zoneIndex INTEGER, name TEXT, description TEXT, colorR REAL, "
    "colorG REAL, colorB REAL, masterValue INTEGER);",
    "CREATE TABLE IF NOT EXISTS zoneVertex (zoneIndex INTEGER, polygonNo INTEGER, vertNo INTEGR, x REAL, y REAL);",
    "CREATE TABLE IF NOT EXISTS projectScene (sceneIndex INTEGER, zoneIndex INTEGER, groupIndex INTEGER, name TEXT, "
    "description TEXT, risingTime TEXT, lastTime TEXT, fallingTime TEXT, infiniteTime BOOLEAN, masterValue INTEGER, "
    "editable BOOLEAN, forceSend BOOLEAN, valuesBlob BLOB);",
    "CREATE TABLE IF NOT EXISTS sceneEntry (sceneIndex INTEGER, driver INTEGER, channel INTEGER, value INTEGER);",
    "CREATE TABLE IF NOT EXISTS projectMask (maskIndex INTEGER, zoneIndex INTEGER, maskType TEXT, name TEXT, "
    "description TEXT, risingTime TEXT, lastTime TEXT, fallingTime TEXT, infiniteTime BOOLEAN, masterValue INTEGER, "
    "groupIndex INTEGER);",
    "CREATE TABLE IF NOT EXISTS maskEntry (maskIndex INTEGER, driver INTEGER, channel INTEGER, value INTEGER);",
    "CREATE TABLE IF NOT EXISTS projectProgram (programIndex INTEGER, zoneIndex INTEGER, groupIndex INTEGER, "
    "name TEXT, description TEXT, brkTime TEXT, endTime TEXT, chain INTEGER, repeat INTEGER, loop BOOLEAN, "
    "accel INTEGER, masterValue INTEGER, audioFileName TEXT, forceSend BOOLEAN);",
    "CREATE TABLE IF NOT EXISTS programStep (programIndex INTEGER, stepNo INTEGER, name TEXT, description TEXT, "
    "sceneIndex INTEGER, stepEvent INTEGER, switchInTime TEXT, stepTime TEXT, infTime BOOLEAN);",
    "CREATE TABLE IF NOT EXISTS projectSequence (sequenceIndex INTEGER, name TEXT, description TEXT, accel REAL, "
    "looped BOOLEAN);",
    "CREATE TABLE IF NOT EXISTS sequenceDelay (sequenceIndex INTEGER, delayNo INTEGER, name TEXT, description TEXT, "
    "delayTime TEXT, allowAccel BOOLEAN);",
    "CREATE TABLE IF NOT EXISTS sequenceDelayAction (sequenceIndex INTEGER, delayNo INTEGER, eventNo INTEGER, "
    "elementIndex INTEGER, actionType TEXT, timeFrom TEXT, timeTo TEXT, stateCond TEXT, panelNumber INTEGER, "
    "panelSignalNumber INTEGER, allPanels BOOLEAN, configIndex INTEGER, pageIndex INTEGER, parameterEnabled BOOL, "
    "parameter INTEGER);",
    "CREATE TABLE IF NOT EXISTS sceneProgramGroup (groupIndex INTEGER, name TEXT, description TEXT);",
    "CREATE TABLE IF NOT EXISTS projectEvent (eventIndex INTEGER, name TEXT, description TEXT, sourceType TEXT, "
    "eventType TEXT, sourceNumber INTEGER, inputNumber INTEGER, inputState TEXT, delayTime TEXT, hour TEXT, "
    "minute TEXT, dayOfWeek TEXT, dayOfMonth TEXT, month TEXT, year TEXT, timeEventMode INTEGER);",
    "CREATE TABLE IF NOT EXISTS eventAction (eventIndex INTEGER, eventNo INTEGER, elementIndex INTEGER, "
    "actionType TEXT, timeFrom TEXT, timeTo TEXT, stateCond TEXT, panelNumber INTEGER, panelSignalNumber INTEGER, "
    "allPanels BOOLEAN, configIndex INTEGER, pageIndex INTEGER, parameterEnabled BOOL, parameter INTEGER);",
    "CREATE TABLE IF NOT EXISTS projectMovie (movieIndex INTEGER, zoneIndex INTEGER, name TEXT, description TEXT, "
    "chain INTEGER, frameLength TEXT, framesCount INTEGER, repeat INTEGER, loop BOOLEAN, channelData BLOB, "
    "audioFileName TEXT, accel INTEGER, groupIndex INTEGER, masterValue INTEGER, markers TEXT, layersCount INTEGER, "
    "movieType INTEGER, fade TEXT, forceSend BOOLEAN);",
    "CREATE TABLE IF NOT EXISTS movieEntry (movieIndex INTEGER, frame INTEGER, driver INTEGER, channel INTEGER, "
    "value INTEGER);",
    "CREATE TABLE IF NOT EXISTS smartphoneZone (number INTEGER, name TEXT, description TEXT, zoneIndex INTEGER);",
    "CREATE TABLE IF NOT EXISTS smartphoneZoneConfig (smartphoneZoneIndex INTEGER, number INTEGER, name TEXT, "
    "description TEXT, type TEXT, elementIndex INTEGER, allowMaster BOOLEAN, allowAccel BOOLEAN, stateType INTEGER, "
    "stateIndex INTEGER);",
    "CREATE TABLE IF NOT EXISTS projectStatus (number INTEGER, name TEXT, description TEXT, groupIndex INTEGER);",
    // What older files had no place for, in tables of its own so that their readers
    // open a new file unchanged.
    "CREATE TABLE IF NOT EXISTS inputControl (source INTEGER, sourceNo INTEGER, address INTEGER, controlMode TEXT, "
    "targetIndex INTEGER);",
    "CREATE TABLE IF NOT EXISTS globalZoneSmartphone (name TEXT, description TEXT);",
    "CREATE TABLE IF NOT EXISTS globalZoneSmartphoneItem (smartphoneZoneIndex INTEGER, number INTEGER, name TEXT, "
    "description TEXT, type TEXT, elementIndex INTEGER, allowMaster BOOLEAN, allowAccel BOOLEAN, stateType INTEGER, "
    "stateIndex INTEGER);",
    "CREATE TABLE IF NOT EXISTS userGlobalZone (userId INTEGER, zonePosition INTEGER, masterPosition INTEGER);",
    "CREATE TABLE IF NOT EXISTS elementGroupOutline (groupIndex INTEGER, point1x REAL, point1y REAL, point2x REAL, "
    "point2y REAL);",
    "CREATE TABLE IF NOT EXISTS movieElement (movieIndex INTEGER, layerNumber INTEGER, type INTEGER, "
    "elementIndex INTEGER, begin INTEGER, risingTime INTEGER, lastTime INTEGER, fallingTime INTEGER, merge INTEGER, "
    "loop BOOL, lockScale BOOL, scaleProportional BOOL);",
    "CREATE TABLE IF NOT EXISTS pidController (number INTEGER, active BOOLEAN, kp REAL, ki REAL, kd REAL, "
    "inputType INTEGER, setpointType INTEGER, outputType INTEGER, inputValue INTEGER, setpointValue INTEGER, "
    "outputValue INTEGER, directValue BOOLEAN, antiWindupHi REAL, antiWindupLow REAL);",
    "CREATE TABLE IF NOT EXISTS sceneIndexMap (sceneIndex INTEGER, controllerIndex INTEGER);",
    "CREATE TABLE IF NOT EXISTS programIndexMap (programIndex INTEGER, controllerIndex INTEGER);",
    "CREATE TABLE IF NOT EXISTS movieIndexMap (movieIndex INTEGER, controllerIndex INTEGER);",
    "CREATE TABLE IF NOT EXISTS eventIndexMap (eventIndex INTEGER, controllerIndex INTEGER);",
    TpWidgetItemRow::ImageTableSchema,
    "CREATE TABLE IF NOT EXISTS Tp_Config (configIndex INTEGER, name TEXT, startUpPage INTEGER, json BLOB);",
    "CREATE TABLE IF NOT EXISTS Tp_Page (id INTEGER, config_id INTEGER, name TEXT, image_id INTEGER, "
    "background_color TEXT, isPublic BOOLEAN, imageFillMode INTEGER);",
    "CREATE TABLE IF NOT EXISTS Tp_Widget (widget_id INTEGER, widget_type INTEGER, page_id INTEGER, pos_x INTEGER, "
    "pos_y INTEGER, width INTEGER, height INTEGER, orientation INTEGER, shadowEnabled BOOL, shadowColor TEXT, "
    "shadowHorizontalOffset INTEGER, shadowVerticalOffset INTEGER, shadowRadius INTEGER, action_id INTEGER DEFAULT -1, "
    "keepHandleInsideTrack BOOL DEFAULT 1, theSameTextInAllStates BOOL DEFAULT 0, json TEXT);",
    TpWidgetItemRow::BrushTableSchema,
    TpWidgetItemRow::PenTableSchema,
    TpWidgetItemRow::ItemTableSchema,
    TpWidgetItemRow::FontTableSchema,
    TpWidgetItemRow::FontDataTableSchema,
    "CREATE TABLE IF NOT EXISTS Tp_Action (id INTEGER, action_type INTEGER, element_id INTEGER, "
    "element_type INTEGER, element_2_id INTEGER, element_2_type INTEGER, page_id INTEGER, channel_index INTEGER);",
    "CREATE TABLE IF NOT EXISTS userPageMap (user INTEGER, page INTEGER);",
    // Inputs the tables above leave out, in the columns of theirs: source is the
    // controller's number, sourceNo 2 its DMX inputs or 3 the Modbus inputs. Held are the
    // inputs a module keeps above its count and every DMX input of a slave.
    "CREATE TABLE IF NOT EXISTS keptInputConfig (source INTEGER, sourceNo INTEGER, address INTEGER, name TEXT, "
    "description TEXT, function TEXT, onStartHigh BOOLEAN, directValue BOOLEAN, merging TEXT, outAddress INTEGER, "
    "outDmxLine INTEGER, minValue INTEGER, maxValue INTEGER, hystLvlDn INTEGER, hystLvlUp INTEGER, inverted BOOLEAN, "
    "linear BOOLEAN, filterSamplesCount INTEGER, filterSamplingPeriod TEXT, filterFunction TEXT);",
    "CREATE TABLE IF NOT EXISTS keptInputZoneConfig (source INTEGER, sourceNo INTEGER, address INTEGER, "
    "zoneNo INTEGER, name TEXT, description TEXT, _from INTEGER, _to INTEGER, inEvent INTEGER, outEvent INTEGER);",
    "CREATE TABLE IF NOT EXISTS keptInputControl (source INTEGER, sourceNo INTEGER, address INTEGER, "
    "controlMode TEXT, targetIndex INTEGER);",
    // The DMX input settings of the slaves (the drivers table has them for the master only).
    "CREATE TABLE IF NOT EXISTS slaveDmxInput (driverId INTEGER, dmxInChanNo INTEGER, useDMXin BOOLEAN);",
};

// Where the rows of an input go: the master's tables, or those of the kept inputs.
const ProjectSaver::InputTables kProjectSaverInputTables{"analogInputConfig", "analogInputZoneConfig", "inputControl"};
// The columns are the same as in the three tables above, which lets saveInputRows() serve both
// sets by changing nothing but the table names. A column added to one set has to be added to the
// other.
const ProjectSaver::InputTables kProjectSaverKeptInputTables{"keptInputConfig", "keptInputZoneConfig",
                                                             "keptInputControl"};

// Makes a name usable as an SQL identifier, even if it is a keyword such as the column left. A
// quote inside the name is doubled: a"b becomes "a""b".
QString projectSaverQuoted(const QString& identifier)
{
    QString quoted = identifier;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Gives a different name at each call within the process, starting with nv-projectsaver-0. Qt
// replaces an existing connection when a name is used again, so two savers must not share one. The
// counter orders no other data, so relaxed access is enough.
QString projectSaverConnectionName()
{
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("nv-projectsaver-%1").arg(counter.fetchAndAddRelaxed(1));
}

// Pushes a file's or folder's content to the disk.
bool projectSaverSync(const QString& path, bool directory, QString* error)
{
    const QByteArray native = QFile::encodeName(path);
    // A folder cannot be opened for writing, so it is opened read-only; O_DIRECTORY makes the call
    // fail if the path is something else.
    const int fd = ::open(native.constData(), directory ? (O_RDONLY | O_DIRECTORY) : O_RDWR);
    if (fd < 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    // errno is read before close(), which may overwrite it.
    if (!ok)
        *error = QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    return ok;
}

// The file a save replaces: the target of a symbolic link rather than the link.
QString projectSaverTarget(const QString& filename)
{
    const QFileInfo info(filename);
    // Renaming over the link itself would turn the link into a regular file and leave the file it
    // points to with the old content.
    if (info.isSymLink())
        return info.symLinkTarget();
    return info.absoluteFilePath();
}

// What a save killed midway leaves beside its target: the hidden new file
// (".<name>.XXXXXX", see saveProject) and SQLite's journal of it. Files touched in the
// last minutes stay: they may belong to a save of the same file in another process.
void projectSaverRemoveLeftovers(const QString& folder, const QString& fileName)
{
    // For demo.db this matches .demo.db.aB3xY9 and .demo.db.aB3xY9-journal, but not demo.db
    // itself. The name is escaped so that its dots match dots and nothing else.
    const QRegularExpression pattern(QStringLiteral("^\\.%1\\.[A-Za-z0-9]{6}(-journal)?$")
                                         .arg(QRegularExpression::escape(fileName)));
    // The limit is ten minutes, compared in UTC: a file changed nine minutes ago stays, one
    // changed eleven minutes ago goes.
    const QDateTime stale = QDateTime::currentDateTimeUtc().addSecs(-10 * 60);
    // Hidden is needed because the names begin with a dot. Symbolic links are left out of the list
    // and so are not removed.
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        if (pattern.match(entry.fileName()).hasMatch() && entry.lastModified().toUTC() < stale)
            QFile::remove(entry.absoluteFilePath());
    }
}

} // namespace

ProjectSaver::ProjectSaver(QObject* parent)
    : QObject(parent)
{
}

ProjectSaver::~ProjectSaver() = default;

// Goes into the version column of project_version. It is text, so the leading zero is kept.
QString ProjectSaver::getVersion()
{
    return QStringLiteral("08082025");
}

// Lists the tables with their column names, in the order of creation. The list is built at the
// first call and shared by later ones; C++ makes that first construction happen once even with
// several threads.
const QList<QPair<QString, QStringList>>& ProjectSaver::tables()
{
    // Taken from the statements themselves, so that the list cannot drift from them.
    static const QList<QPair<QString, QStringList>> tables = [] {
        QList<QPair<QString, QStringList>> list;
        const QString prefix = QStringLiteral("CREATE TABLE IF NOT EXISTS ");
        for (const char* statement : kProjectSaverSchema) {
            const QString sql = QString::fromLatin1(statement);
            const int open = sql.indexOf(QLatin1Char('('));
            const int close = sql.lastIndexOf(QLatin1Char(')'));
            // A statement that does not begin with exactly this prefix is missing from the list,
            // although initDB() still executes it. New entries in the schema have to keep the same
            // wording.
            if (!sql.startsWith(prefix) || open < 0 || close < open)
                continue;
            QStringList columns;
            // The split knows nothing of nested parentheses, so a column type must not contain a
            // comma: DECIMAL(10,2) would be cut in two and give a false column. With "minValue
            // INTEGER, maxValue INTEHER" the first words give minValue and maxValue, whatever the
            // type says.
            for (const QString& part : sql.mid(open + 1, close - open - 1).split(QLatin1Char(','))) {
                QString name = part.trimmed().section(QLatin1Char(' '), 0, 0);
                name.remove(QLatin1Char('`'));
                if (!name.isEmpty())
                    columns.append(name);
            }
            // The text between the prefix and the opening parenthesis is the table name: "CREATE
            // TABLE IF NOT EXISTS sunTimes (day ..." gives sunTimes with the columns day, sunrise
            // and sunset.
            list.append(qMakePair(sql.mid(prefix.size(), open - prefix.size()).trimmed(), columns));
        }
        return list;
    }();
    return tables;
}

// Unlike tables(), this set is written by hand: a table missing here is reported as not added. The
// comparison is case-sensitive.
bool ProjectSaver::isAddedTable(const QString& table)
{
    static const QSet<QString> added{
        QStringLiteral("inputControl"),        QStringLiteral("globalZoneSmartphone"),
        QStringLiteral("globalZoneSmartphoneItem"), QStringLiteral("userGlobalZone"),
        QStringLiteral("elementGroupOutline"), QStringLiteral("keptInputConfig"),
        QStringLiteral("keptInputZoneConfig"), QStringLiteral("keptInputControl"),
        QStringLiteral("slaveDmxInput"),
    };
    return added.contains(table);
}

// Keeps the first message, since later failures are often consequences of it. It returns false so
// that a caller can report and leave in one statement.
bool ProjectSaver::fail(const QString& message)
{
    if (m_error.isEmpty())
        m_error = message;
    return false;
}

// For a query that is already prepared and bound; what names the thing being written in the
// message.
bool ProjectSaver::exec(QSqlQuery& query, const QString& what)
{
    if (query.exec())
        return true;
    return fail(tr("Cannot write %1: %2").arg(what, query.lastError().text()));
}

bool ProjectSaver::execSql(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery query(db);
    if (query.exec(sql))
        return true;
    return fail(tr("The statement \"%1\" failed: %2").arg(sql, query.lastError().text()));
}

// Passes a pointer into the braced list on. That is valid because the list lives until the call in
// the caller's statement has ended.
void ProjectSaver::insert(QSqlDatabase& db, const char* table, std::initializer_list<Value> values)
{
    insert(db, table, values.begin(), int(values.size()));
}

void ProjectSaver::insert(QSqlDatabase& db, const char* table, const QVector<Value>& values)
{
    insert(db, table, values.constData(), values.size());
}

// Writes one row with a prepared statement that is reused for the same table and columns. The
// table and column names have to be string literals, or other memory that stays unchanged during
// the save: a buffer refilled with another name would have the same address and find the wrong
// statement.
void ProjectSaver::insert(QSqlDatabase& db, const char* table, const Value* values, int count)
{
    // After a failure further rows are dropped here, which is why the writers below can issue a
    // series of inserts without checking each one.
    if (failed())
        return;
    // A statement is found by the addresses of its table and column names: the same
    // literals give the same addresses, and a save writes hundreds of thousands of rows.
    // (Equal names at other addresses only prepare a second, equal statement.)
    QVarLengthArray<const char*, 32> names;
    // The key is the table's address followed by the column addresses in their order, so a row
    // with three columns has a key of four pointers. The widest row in the code below, that of
    // project with 23 columns, needs 24 and fits into the 32 places without an allocation.
    names.append(table);
    for (int i = 0; i < count; ++i)
        names.append(values[i].first);
    // fromRawData() copies nothing: this key is valid only as long as names exists.
    const QByteArray key = QByteArray::fromRawData(reinterpret_cast<const char*>(names.constData()),
                                                   int(names.size() * sizeof(const char*)));
    auto statement = m_rowStatements.find(key);
    if (statement == m_rowStatements.end()) {
        QStringList columns;
        QStringList placeholders;
        // For the columns day and sunrise this gives ("day", "sunrise") VALUES (?, ?). The
        // placeholders are positional, so values are later bound in the same order as the names.
        for (int i = 0; i < count; ++i) {
            columns.append(projectSaverQuoted(QLatin1String(values[i].first)));
            placeholders.append(QStringLiteral("?"));
        }
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);")
                                .arg(projectSaverQuoted(QLatin1String(table)), columns.join(QStringLiteral(", ")),
                                     placeholders.join(QStringLiteral(", ")));
        QSqlQuery query(db);
        if (!query.prepare(sql)) {
            fail(tr("Cannot prepare the rows of %1: %2").arg(QLatin1String(table), query.lastError().text()));
            return;
        }
        // The stored key owns its bytes; the lookup key only points at the stack.
        statement = m_rowStatements.insert(QByteArray(key.constData(), key.size()), query);
    }
    QSqlQuery& query = statement.value();
    // Every placeholder gets a new value, so nothing of the previous row is left in the reused
    // statement.
    for (int i = 0; i < count; ++i)
        query.bindValue(i, values[i].second);
    // The message is made only for a failure: building it for every row cost more than
    // writing the row.
    if (!query.exec())
        fail(tr("Cannot write %1: %2").arg(tr("a row of %1").arg(QLatin1String(table)), query.lastError().text()));
}

// Creates the tables in one transaction, so a failing statement leaves none of them behind. IF NOT
// EXISTS in the statements lets this run on a database that already has some of the tables.
bool ProjectSaver::initDB(QSqlDatabase& db)
{
    if (!db.transaction())
        return fail(tr("Cannot start creating the tables: %1").arg(db.lastError().text()));
    for (const char* create : kProjectSaverSchema) {
        if (!execSql(db, QLatin1String(create))) {
            db.rollback();
            return false;
        }
    }
    if (!db.commit())
        return fail(tr("Cannot create the tables: %1").arg(db.lastError().text()));
    return true;
}

// Drops the tables found in the database itself, not those of the schema list, so tables unknown
// to this class go as well. A failure rolls the whole step back.
bool ProjectSaver::dumpDB(QSqlDatabase& db)
{
    // The names are collected first, and the query ends with the inner block: SQLite refuses to
    // drop a table while a SELECT is still being read on the same connection.
    QStringList tables;
    {
        QSqlQuery names(db);
        // SQLite's internal tables, such as sqlite_sequence, cannot be dropped and are left out.
        // The underscore is escaped because LIKE takes a bare one as any character, which would
        // also exclude a table called sqliteXdata.
        if (!names.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\';")))
            return fail(tr("Cannot list the tables: %1").arg(names.lastError().text()));
        while (names.next())
            tables.append(names.value(0).toString());
    }
    if (!db.transaction())
        return fail(tr("Cannot start dropping the tables: %1").arg(db.lastError().text()));
    for (const QString& table : qAsConst(tables)) {
        if (!execSql(db, QStringLiteral("DROP TABLE IF EXISTS %1;").arg(projectSaverQuoted(table)))) {
            db.rollback();
            return false;
        }
    }
    if (!db.commit())
        return fail(tr("Cannot drop the tables: %1").arg(db.lastError().text()));
    return true;
}

// Writes the project to a temporary file and puts that in place of the target. Up to the rename a
// failure leaves the target as it was, and the temporary file is removed when the method ends. The
// steps must keep their order: write, close, sync the file, move the old journal away, rename,
// sync the folder.
bool ProjectSaver::saveProject(Project* project, QString filename)
{
    m_error.clear();
    m_statements.clear();
    m_rowStatements.clear();
    // The common way out: it logs the error if there is one, and emits savingDone once on each
    // path, so a return that goes round it would leave listeners waiting.
    const auto finish = [this](bool ok) {
        if (!ok)
            qCritical().noquote() << m_error;
        emit savingDone(ok);
        return ok;
    };
    if (!project) {
        fail(tr("There is no project to save."));
        return finish(false);
    }
    const QString target = m_followsLinks ? projectSaverTarget(filename) : QFileInfo(filename).absoluteFilePath();
    const QFileInfo targetInfo(target);
    const QString folder = targetInfo.absolutePath();
    // A link that is not followed is replaced, whatever it points to.
    const bool replacedLink = !m_followsLinks && targetInfo.isSymLink();
    // A folder or a device under the target name is refused before anything is created. A target
    // that does not exist yet is fine.
    if (!replacedLink && targetInfo.exists() && !targetInfo.isFile()) {
        fail(tr("Couldn't save the project: %1 is not a file.").arg(QDir::toNativeSeparators(filename)));
        return finish(false);
    }

    // The new file, next to the old one so that renaming it over the old one is atomic.
    QTemporaryFile file(folder + QLatin1Char('/') + QLatin1Char('.') + targetInfo.fileName() +
                        QStringLiteral(".XXXXXX"));
    // Opening creates the file and replaces the XXXXXX by a unique ending.
    if (!file.open()) {
        fail(tr("Couldn't save the project: cannot create a file in %1: %2")
                 .arg(QDir::toNativeSeparators(folder), file.errorString()));
        return finish(false);
    }
    const QString temporary = file.fileName();
    // The empty file stays on the disk and SQLite takes it as a new database. Until auto-removal
    // is switched off below, leaving the method deletes it.
    file.close();

    bool ok = false;
    // The inner block that follows makes the QSqlDatabase handle go out of scope before
    // removeDatabase(), which warns about a connection still in use if a handle or query is alive.
    const QString connection = projectSaverConnectionName();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(temporary);
        if (!db.open()) {
            qCritical() << "database not open";
            qCritical().noquote() << db.lastError().text();
            fail(tr("Couldn't save the project: cannot open a database: %1").arg(db.lastError().text()));
        } else {
            // The new file replaces the target only after it is pushed to the disk whole
            // (below): SQLite's own flushes at every commit would only repeat that.
            ok = execSql(db, QStringLiteral("PRAGMA synchronous = OFF;")) && writeProject(project, db);
            // The cached queries belong to this connection and have to go before it is closed.
            // writeProject() can return early, before its own clearing, so it is done here as
            // well.
            m_statements.clear();
            m_rowStatements.clear();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);

    QString error;
    // The content has to be on the disk before the rename. Otherwise a power failure could leave
    // the new name on a file whose data was never written.
    if (ok && !projectSaverSync(temporary, false, &error))
        ok = fail(tr("Couldn't save the project: cannot write it to the disk: %1").arg(error));
    if (ok) {
        // Keep the access rights of the file that is replaced.
        const QFile::Permissions permissions = targetInfo.exists() && !replacedLink
                                                   ? QFile::permissions(target)
                                                   : (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                                      QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther);
        // QTemporaryFile creates its file for the owner alone, so without this step others would
        // lose access with each save. A target that did not exist, or a replaced link, gets
        // reading and writing for the owner and reading for the rest.
        QFile::setPermissions(temporary, permissions);
        // The journal of an unfinished save of the old file would be rolled back into the
        // new one at its next opening and damage it: it goes before the new file comes. It
        // is kept aside until then: should the new file not take the old one's place, the
        // old file gets it back, with what it needs to roll back.
        const QString journal = target + QStringLiteral("-journal");
        // SQLite used this name for the new file's own journal; with the database closed it is
        // free again.
        const QString keptJournal = temporary + QStringLiteral("-journal");
        const QFileInfo journalInfo(journal);
        // exists() follows a link and is false for one that points nowhere, so links are asked
        // about separately.
        const bool hasJournal = journalInfo.exists() || journalInfo.isSymLink();
        // std::rename() replaces an existing file in one step on POSIX systems, whereas
        // QFile::rename() refuses if the new name exists. The second rename is tried only if there
        // was no journal or it was moved away.
        if (hasJournal && std::rename(QFile::encodeName(journal).constData(), QFile::encodeName(keptJournal).constData()) != 0) {
            ok = fail(tr("Couldn't save the project: cannot move aside the journal of an unfinished save, %1: %2")
                          .arg(QDir::toNativeSeparators(journal), QString::fromLocal8Bit(std::strerror(errno))));
        } else if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0) {
            ok = fail(tr("Couldn't save the project: cannot replace %1: %2")
                          .arg(QDir::toNativeSeparators(target), QString::fromLocal8Bit(std::strerror(errno))));
            // The old file is still in place, so its journal goes back to the name under which
            // SQLite looks for it.
            if (hasJournal)
                std::rename(QFile::encodeName(keptJournal).constData(), QFile::encodeName(journal).constData());
        } else {
            // The temporary name is gone since the rename, so the QTemporaryFile has nothing left
            // to delete. The old file was replaced, and with it the use of its journal ends.
            file.setAutoRemove(false);
            if (hasJournal)
                QFile::remove(keptJournal);
        }
    }
    // Tidying up waits for success. The file of this save already has its final name and does not
    // match the pattern.
    if (ok)
        projectSaverRemoveLeftovers(folder, targetInfo.fileName());
    // Syncing the file covers its content but not its name: the rename is an entry in the folder,
    // which has to be synced itself. A failure here returns false although the new file is already
    // in place, as the message says.
    if (ok && !projectSaverSync(folder, true, &error))
        ok = fail(tr("The project was saved, but the folder %1 could not be written to the disk: %2")
                      .arg(QDir::toNativeSeparators(folder), error));
    return finish(ok);
}

// Creates the tables, writes the project in a second transaction and then checks the result. The
// saving methods report through m_error, so failed() is asked before the commit. On false the
// caller throws the whole file away, which is why the empty tables from initDB() need no clearing.
bool ProjectSaver::writeProject(Project* project, QSqlDatabase& db)
{
    // Journalling stays on: the new file is only ever whole or absent.
    if (!initDB(db))
        return false;
    if (!db.transaction())
        return fail(tr("Cannot start writing the project: %1").arg(db.lastError().text()));

    saveProjectDb(project, db);
    // The position i is handed on as the number of the object, and other rows refer to it by that
    // number, so a list must not change its order while the save runs. The same holds for the
    // loops below. Each of them stops at the first failure.
    for (int i = 0; i < project->getProjectElementsCount() && !failed(); ++i)
        saveElement(i, project->getProjectElementAt(i), project->getProjectDeviceLibrary(), db);
    for (int i = 0; i < project->getProjectElementGroupsCount() && !failed(); ++i)
        saveGroup(project, i, project->getProjectElementGroupAt(i), db);
    for (int i = 0; i < project->getProjectZonesCount() && !failed(); ++i)
        saveZone(i, project->getProjectZoneAt(i), db);
    for (int i = 0; i < project->getProjectScenesCount() && !failed(); ++i)
        saveScene(i, project->getProjectSceneAt(i), project, db);
    for (int i = 0; i < project->getProjectMasksCount() && !failed(); ++i)
        saveMask(i, project->getProjectMaskAt(i), project, db);
    for (int i = 0; i < project->getProjectProgramsCount() && !failed(); ++i)
        saveProgram(i, project->getProjectProgramAt(i), project, db);
    for (int i = 0; i < project->getProjectDelaysCount() && !failed(); ++i)
        saveDelay(i, project->getProjectDelayAt(i), project, db);
    for (int i = 0; i < project->getProjectSequencesCount() && !failed(); ++i)
        saveSequence(i, project->getProjectSequenceAt(i), project, db);
    for (int i = 0; i < project->getProjectEventsCount() && !failed(); ++i)
        saveEvent(i, project->getProjectEventAt(i), project, db);
    for (int i = 0; i < project->getProjectMoviesCount() && !failed(); ++i)
        saveMovie(i, project->getProjectMovieAt(i), project, db);
    for (int i = 0; i < project->getPIDControllerCount() && !failed(); ++i)
        savePidController(i, project->getPIDControllerAt(i), project, db);
    writeElementsMap(project, db);
    saveTouchpanelConfigs(project, db);
    saveSmartphone(project, db);
    saveSceneProgramGroups(project, db);

    // The library creates and fills its tables on the same connection inside the open transaction,
    // so a rollback takes them back too. It keeps its own error text, which is copied into m_error
    // here.
    if (!failed()) {
        DevicesLibraryReader library;
        if (!library.initDb(db) || !library.saveDeviceLibrary(project->getProjectDeviceLibrary(), db))
            fail(tr("Cannot write the device library: %1").arg(library.errorString()));
    }
    // The prepared statements are released before the transaction ends: SQLite refuses VACUUM, and
    // can refuse COMMIT, while a statement is still in progress.
    m_statements.clear();
    m_rowStatements.clear();
    if (failed()) {
        db.rollback();
        return false;
    }
    if (!db.commit())
        return fail(tr("Cannot finish writing the project: %1").arg(db.lastError().text()));

    // A fresh file has free pages only when something was dropped on the way.
    {
        // The count is that of unused pages in the file; with 0 the rewriting by VACUUM is left
        // out. This comes after the commit because VACUUM cannot run inside a transaction.
        QSqlQuery freePages(db);
        if (freePages.exec(QStringLiteral("PRAGMA freelist_count;")) && freePages.next() &&
            freePages.value(0).toLongLong() > 0) {
            freePages.finish();
            if (!execSql(db, QStringLiteral("VACUUM;")))
                return false;
        }
    }
    // quick_check returns the single row "ok" for a sound file and otherwise rows that describe
    // what it found.
    QSqlQuery check(db);
    if (!check.exec(QStringLiteral("SELECT * FROM pragma_quick_check();")))
        return fail(tr("Cannot check the written file: %1").arg(check.lastError().text()));
    QStringList verdict;
    while (check.next())
        verdict.append(check.value(0).toString());
    // The whole list is compared, so no row at all counts as damage just like a list of problems.
    if (verdict != QStringList{QStringLiteral("ok")})
        return fail(tr("The written file is damaged: %1").arg(verdict.join(QStringLiteral("; "))));
    return true;
}

// Writes the rows that exist once per project, then those taken from the system settings: users,
// sun times, drivers with their DMX lines, inputs, statuses and transition times. It returns
// nothing; writeProject() learns of a failure through failed().
void ProjectSaver::saveProjectDb(Project* project, QSqlDatabase& db)
{
    const QSharedPointer<SystemSettings> settings = project->getSystemSettings();

    insert(db, "project_version",
           {{"version", getVersion()},
            {"application", text(QCoreApplication::applicationVersion())},
            {"touchpanel", QStringLiteral("1.0.1")},
            {"configBin", QStringLiteral("1.1.0")}});

    const QString dateFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz");
    const QRectF rect = project->getProjectRect();
    const QColor background = project->getBackgroundColor();
    // The names have to match the schema letter by letter, lastModofied included, or preparing the
    // row fails. Without settings the coordinates and offsets become 0, and the time zone and city
    // become NULL.
    insert(db, "project",
           {{"driverType", text(project->getDriverType())},
            {"name", text(project->getName())},
            {"description", text(project->getDescription())},
            {"created", project->getDateCreated().toString(dateFormat)},
            {"lastModofied", project->getDateLastModified().toString(dateFormat)},
            {"top", rect.y()},
            {"left", rect.x()},
            {"width", rect.width()},
            {"height", rect.height()},
            {"gridWidth", project->getGridSize().width()},
            {"gridHeight", project->getGridSize().height()},
            {"bgrR", background.redF()},
            {"bgrG", background.greenF()},
            {"bgrB", background.blueF()},
            {"bgrImage", project->getImageData()},
            {"bgrImageAspectRatio", int(project->getBackgroundImageAcpectRatioMode())},
            {"bgrImageAlignment", int(project->getBackgroundImageAlignment())},
            {"latitude", settings ? settings->getLatitude() : 0.0},
            {"longitude", settings ? settings->getLongitude() : 0.0},
            {"timezone", settings ? QVariant(settings->getTimeZone()) : null()},
            {"sunriseOffset", settings ? settings->getSunriseOffset() : 0},
            {"sunsetOffset", settings ? settings->getSunsetOffset() : 0},
            {"city", settings ? text(settings->getCity()) : null()}});
    // What follows is reached through the settings, so a project without them ends here with its
    // two rows.
    if (!settings)
        return;

    // Turns a list of zones into their positions in the project's zone list, the numbers under
    // which writeProject() saves the zones.
    const auto zonePositions = [project](const QList<QSharedPointer<ProjectZone>>& zones) {
        QList<int> positions;
        for (const QSharedPointer<ProjectZone>& zone : zones)
            positions.append(project->getProjectZoneIndex(zone));
        return numbers(positions, false);
    };
    for (int i = 0; i < settings->getUsersCount(); ++i) {
        const QSharedPointer<User> user = settings->getUserAt(i);
        // A missing user leaves a gap in the ids: the id remains the position in the settings, and
        // the users after it are not renumbered.
        if (!user)
            continue;
        // The password column receives the bytes of getPasswordHash() as hexadecimal text, two
        // characters a byte. Both zone columns hold positions, made by the helper above.
        insert(db, "users",
               {{"id", i},
                {"name", text(user->getUsername())},
                {"password", QString::fromLatin1(user->getPasswordHash().toHex())},
                {"permissions", int(user->getPermissions())},
                {"zones", zonePositions(user->getAllowedZones())},
                {"allZones", flag(user->hasAllZones())},
                {"zoneMasters", zonePositions(user->getAllowedMasterZones())}});
        // The global zone is no position of the zone list: its place in the user's lists.
        const int zonePosition = user->getAllowedZones().indexOf(project->globalZone());
        const int masterPosition = user->getAllowedMasterZones().indexOf(project->globalZone());
        // -1 marks the list that does not contain the global zone. A user with it in second place
        // among the zones and not among the masters gets zonePosition 1 and masterPosition -1; a
        // user with it in neither list gets no row.
        if (zonePosition >= 0 || masterPosition >= 0)
            insert(db, "userGlobalZone", {{"userId", i}, {"zonePosition", zonePosition}, {"masterPosition", masterPosition}});
    }

    const SystemSettings::SunTimesTable sunTimes = settings->getSunTimes();
    for (int day = 0; day < sunTimes.size(); ++day) {
        // Days are counted from 1 in the table and from 0 in the list, so the first entry is
        // stored as day 1.
        insert(db, "sunTimes",
               {{"day", day + 1},
                {"sunrise", sunTimes.at(day).first.toString(QStringLiteral("hh:mm:ss"))},
                {"sunset", sunTimes.at(day).second.toString(QStringLiteral("hh:mm:ss"))}});
    }

    // Numbers the DMX lines across all drivers. If the first driver has two lines they get 0 and
    // 1, and the first line of the next driver gets 2, while its universeIndex starts again at 0.
    int lineNumber = 0;
    for (int n = 0; n < settings->getDriverCount(); ++n) {
        const QSharedPointer<Driver> driver = settings->getDriverByNumber(n);
        if (!driver)
            continue;
        for (int i = 0; i < driver->getDmxLineCount(); ++i) {
            const QSharedPointer<DMXoutConfig> line = driver->getDmxLine(i);
            if (!line)
                continue;
            // The smaller count limits the loop, so that no channel without output settings is
            // asked for: 512 channels with 500 configurations give 500 rows. channelCount below
            // still records 512.
            const int channels = qMin(line->dmxChannelCount(), line->outputConfigCount());
            for (int j = 0; j < channels; ++j) {
                const DMXchannelConfig::Settings channel = line->outputSettings(j);
                // dmxUniverseId ties the channel to the DmxUniverse row written after this loop.
                // The mode and masterable columns hold the enumerators' numbers, so renumbering
                // those enumerations would change the meaning of existing files.
                insert(db, "DmxChannel",
                       {{"channelIndex", j},
                        {"dmxUniverseId", lineNumber},
                        {"minValue", channel.minValue},
                        {"maxValue", channel.maxValue},
                        {"mode", int(channel.mode)},
                        {"masterable", int(channel.masterable)},
                        {"useMasterSmooth", flag(channel.useMasterSmooth)}});
            }
            insert(db, "DmxUniverse",
                   {{"id", lineNumber},
                    {"universeIndex", i},
                    {"driverId", n},
                    {"name", text(line->getName())},
                    {"mtbf", line->mtbf()},
                    {"channelCount", line->dmxChannelCount()}});
            // Raised only after the channels and the universe have used the same number. A missing
            // line does not use one up.
            ++lineNumber;
        }
        const bool master = driver->isMasterDriver();
        const QSharedPointer<DMXModbusModule> modbus = settings->getModbusConfig();
        // The DMX and Modbus input columns are filled for the master and NULL for a slave, whose
        // DMX input settings go to slaveDmxInput in saveKeptInputs(). A value that may be NULL is
        // wrapped in QVariant so that both branches have one type.
        insert(db, "drivers",
               {{"id", n},
                {"name", text(driver->getName())},
                {"description", text(driver->getDescription())},
                {"address", driver->getAddress()},
                {"isMaster", flag(master)},
                {"dmxInChanNo", master ? QVariant(driver->getDMXinputsCount()) : null()},
                {"useDMXin", master ? flag(driver->isDMXinputUsed()) : null()},
                {"analogOutputs", driver->getAnalogOutputsCount()},
                {"modbusInChanNo", master && modbus ? QVariant(modbus->getInputsCount()) : null()},
                {"useModbus", master ? flag(settings->isModbusUsed()) : null()},
                {"timingSynchronisation", int(driver->getTimingSynchronisation())}});
        for (int j = 0; j < driver->getAnalogOutputsCount(); ++j) {
            insert(db, "driversAnalogOutputs",
                   {{"driverId", n},
                    {"outputNo", j},
                    {"used", flag(driver->isAnalogOutputUsed(j))},
                    {"channel", driver->getAnalogOutput(j)}});
        }
    }

    // Mind the order of the numbers: saveDigitalKeys() takes source before sourceNo,
    // saveAnalogModule() takes sourceNo first. The master's analog inputs are thus stored with
    // source 0 and sourceNo 0, its DMX inputs with 2, the Modbus inputs with 3 and the external
    // analog inputs with 4.
    if (const QSharedPointer<Driver> master = settings->getMasterDriver()) {
        saveDigitalKeys(0, 1, master->getDigitalInputs(), db);
        saveDigitalKeys(5, 1, master->getExternalDigitalInputs(), db);
        saveAnalogModule(0, 0, master->getAnalogInputs(), project, db);
        saveAnalogModule(2, 0, master->getDMXinputs(), project, db);
        saveAnalogModule(3, 0, settings->getModbusConfig(), project, db);
        saveAnalogModule(4, 0, master->getExternalAnalogInputs(), project, db);
    }
    // Called outside the test for a master, because it also stores the inputs of the slaves.
    saveKeptInputs(project, db);

    // The status is passed on by its own number and not by its position in the list, and the two
    // may differ.
    for (const QSharedPointer<ProjectStatus>& status : project->getStatusList()) {
        if (status)
            saveStatus(status->getNumber(), project, db);
    }

    if (const QSharedPointer<DriverTransitionTimes> times = settings->driverTransitionTimes()) {
        insert(db, "driverTransitionTimes",
               {{"sceneMasterSmooth", times->sceneMasterSmoothMs()},
                {"maskMasterSmooth", times->maskMasterSmoothMs()},
                {"programMasterSmooth", times->programMasterSmoothMs()},
                {"showMasterSmooth", times->showMasterSmoothMs()},
                {"zoneMasterSmooth", times->zoneMasterSmoothMs()},
                {"programSpeedSmooth", times->programSpeedSmoothMs()},
                {"showSpeedSmooth", times->showSpeedSmoothMs()}});
    }
}

void ProjectSaver::saveSceneProgramGroups(Project* project, QSqlDatabase& db)
{
    for (int i = 0; i < project->getProjectSceneProgramGroupsCount(); ++i) {
        const QSharedPointer<ProjectSceneProgramGroup> group = project->getProjectSceneProgramGroupAt(i);
        // A missing group is skipped but keeps its position, so the groupIndex values of the later
        // groups stay as other rows name them.
        if (!group)
            continue;
        insert(db, "sceneProgramGroup",
               {{"groupIndex", i}, {"name", text(group->getName())}, {"description", text(group->getDescription())}});
    }
}

// Writes the inputs of one module, in two ways by its type. A DMX or Modbus module is walked by
// number from 0 to its count; an AnalogModule is walked by the addresses it holds, which need not
// be consecutive. A module that is neither writes nothing.
void ProjectSaver::saveAnalogModule(int sourceNo, int source, QSharedPointer<DMXModbusModule> module, Project* project,
                                    QSqlDatabase& db)
{
    if (!module)
        return;
    if (module->type() == DMXModbusModule::DMX_ModbusInputType) {
        // Asking for a number creates its configuration from the default: every number gets a row.
        for (int i = 0; i < module->getInputsCount(); ++i)
            saveAnalogConfig(source, sourceNo, i, module->getInputConfig(i), project, db);
        return;
    }
    const QSharedPointer<AnalogModule> analog = module.dynamicCast<AnalogModule>();
    if (!analog)
        return;
    for (int address : analog->addresses()) {
        const QSharedPointer<AnalogInputConfig> config = analog->getInputAtAddress(address);
        if (config)
            saveAnalogConfig(source, sourceNo, address, config, project, db);
    }
}

// Stores the inputs that saveAnalogModule() does not reach. For the master's DMX inputs and the
// Modbus inputs these are the numbers from the count upwards; for a slave they are all of its
// stored DMX inputs, together with a row for its input settings.
void ProjectSaver::saveKeptInputs(Project* project, QSqlDatabase& db)
{
    const QSharedPointer<SystemSettings> settings = project->getSystemSettings();
    if (!settings)
        return;
    // from is the first number to keep. If a master uses 4 inputs and has 0 to 5 stored, 4 and 5
    // are written here, and 0 to 3 went to the ordinary tables.
    const auto keep = [&](int source, int sourceNo, const QSharedPointer<DMXModbusModule>& module, int from) {
        if (!module)
            return;
        // Goes through the stored numbers and storedInputConfig(), not getInputConfig(), which
        // would create configurations while saving.
        for (int number : module->storedInputNumbers()) {
            if (number >= from)
                saveInputRows(kProjectSaverKeptInputTables, source, sourceNo, number,
                              module->storedInputConfig(number), project, db);
        }
    };
    for (int n = 0; n < settings->getDriverCount(); ++n) {
        const QSharedPointer<Driver> driver = settings->getDriverByNumber(n);
        if (!driver)
            continue;
        const QSharedPointer<DMXModbusModule> inputs = driver->getDMXinputs();
        if (driver->isMasterDriver()) {
            // n becomes the source column, so the inputs of different controllers stay apart
            // although sourceNo is 2 for all of them.
            keep(n, 2, inputs, driver->getDMXinputsCount());
            continue;
        }
        insert(db, "slaveDmxInput",
               {{"driverId", n}, {"dmxInChanNo", driver->getDMXinputsCount()}, {"useDMXin", flag(driver->isDMXinputUsed())}});
        keep(n, 2, inputs, 0);
    }
    // The Modbus inputs belong to the settings and not to a driver, so they are written once,
    // after the loop, with source 0.
    if (const QSharedPointer<DMXModbusModule> modbus = settings->getModbusConfig())
        keep(0, 3, modbus, modbus->getInputsCount());
}

// Sends the rows of an input to the ordinary tables; saveKeptInputs() calls saveInputRows()
// directly with the other set.
void ProjectSaver::saveAnalogConfig(int source, int sourceNo, int address, QSharedPointer<AnalogInputConfig> config,
                                    Project* project, QSqlDatabase& db)
{
    saveInputRows(kProjectSaverInputTables, source, sourceNo, address, config, project, db);
}

// Writes an input as up to three kinds of rows: its settings, the object it controls, and its
// value ranges. The three are tied together by source, sourceNo and address, so this triple must
// be unique within a set of tables. No configuration means no row.
void ProjectSaver::saveInputRows(const InputTables& tables, int source, int sourceNo, int address,
                                 const QSharedPointer<AnalogInputConfig>& config, Project* project, QSqlDatabase& db)
{
    if (!config)
        return;
    insert(db, tables.inputs,
           {{"source", source},
            {"sourceNo", sourceNo},
            {"address", address},
            {"name", text(config->getName())},
            {"description", text(config->getDescription())},
            {"function", key(config->getMode())},
            {"onStartHigh", flag(config->getStartValue())},
            {"directValue", flag(config->getDirectValue())},
            {"merging", key(config->getMergeMode())},
            {"outAddress", config->getOutAddress()},
            {"outDmxLine", config->outDmxLine()},
            {"minValue", config->minValue()},
            {"maxValue", config->maxValue()},
            {"hystLvlDn", config->hystLvlLo()},
            {"hystLvlUp", config->hystLvlHi()},
            {"inverted", flag(config->isInverted())},
            {"linear", flag(config->isLinear())},
            {"filterSamplesCount", config->getFilterSamplesCount()},
            {"filterSamplingPeriod", time(config->getFilterSamplingPeriod())},
            {"filterFunction", key(config->getFilterFunction())}});
    // Stays -1 for a control mode without a target. ProgramSpeed and ProgramValue both give a
    // position in the program list; the controlMode column tells them apart.
    int target = -1;
    switch (config->getControlMode()) {
    case AnalogInputConfig::SceneValue:
        target = project->getProjectSceneIndex(config->getSceneControl());
        break;
    case AnalogInputConfig::MaskValue:
        target = project->getProjectMaskIndex(config->getMaskControl());
        break;
    case AnalogInputConfig::ProgramValue:
        target = project->getProjectProgramIndex(config->getProgramControl());
        break;
    case AnalogInputConfig::SequenceValue:
        target = project->getProjectSequenceIndex(config->getSequenceControl());
        break;
    case AnalogInputConfig::ProgramSpeed:
        target = project->getProjectProgramIndex(config->getProgramSpeedControl());
        break;
    default:
        break;
    }
    // A target chosen earlier may still be set while the input works in another mode, so the mode
    // is tested too. An input in Control mode whose object is not found in the project gets no
    // row.
    if (config->getMode() == AnalogInputConfig::Control && target >= 0)
        insert(db, tables.controls,
               {{"source", source},
                {"sourceNo", sourceNo},
                {"address", address},
                {"controlMode", key(config->getControlMode())},
                {"targetIndex", target}});
    // The ranges are written whatever the mode of the input is. A missing range leaves a gap in
    // zoneNo and does not renumber those after it.
    for (int i = 0; i < config->getMultizonesCount(); ++i) {
        const QSharedPointer<AnalogInputZoneConfig> range = config->getMultizone(i);
        if (!range)
            continue;
        // The events are stored as positions in the project's event list, the numbers under which
        // writeProject() saves them.
        insert(db, tables.ranges,
               {{"source", source},
                {"sourceNo", sourceNo},
                {"address", address},
                {"zoneNo", i},
                {"name", text(range->getName())},
                {"description", text(range->getDescription())},
                {"_from", range->getFrom()},
                {"_to", range->getTo()},
                {"inEvent", project->getProjectEventIndex(range->getInEvent())},
                {"outEvent", project->getProjectEventIndex(range->getOutEvent())}});
    }
}

// Writes one row for each input the module holds. The module's address becomes keyNo, so gaps
// between the addresses are kept; source and sourceNo tell the master's own keys from the external
// ones.
void ProjectSaver::saveDigitalKeys(int source, int sourceNo, QSharedPointer<DigitalModule> module, QSqlDatabase& db)
{
    if (!module)
        return;
    for (int address : module->addresses()) {
        const QSharedPointer<DigitalInputConfig> input = module->getInputAtAddress(address);
        if (!input)
            continue;
        insert(db, "keysConfig",
               {{"source", source},
                {"sourceNo", sourceNo},
                {"keyNo", address},
                {"name", text(input->getName())},
                {"description", text(input->getDescription())},
                {"keyConfig", key(input->getConfig())},
                {"pressRepeat", flag(input->isPressRepeat())},
                {"pressRepeatTime", input->getPressRepeatTime()}});
    }
}

// Nothing in the row refers to another object of the project, so the project parameter has no
// name. The three type columns hold enumerator numbers, which are therefore part of the file
// format.
void ProjectSaver::savePidController(int number, QSharedPointer<PIDController> controller, Project*,
                                     QSqlDatabase& db)
{
    // A missing controller writes no row, and the number of the next one is not moved down.
    if (!controller)
        return;
    insert(db, "pidController",
           {{"number", number},
            {"active", flag(controller->active())},
            {"kp", controller->kp()},
            {"ki", controller->ki()},
            {"kd", controller->kd()},
            {"inputType", int(controller->inputType())},
            {"setpointType", int(controller->setpointType())},
            {"outputType", int(controller->outputType())},
            {"inputValue", controller->inputValue()},
            {"setpointValue", controller->setpointValue()},
            {"outputValue", controller->outputValue()},
            {"directValue", flag(controller->directValue())},
            {"antiWindupHi", controller->antiWindupHi()},
            {"antiWindupLow", controller->antiWindupLow()}});
}
