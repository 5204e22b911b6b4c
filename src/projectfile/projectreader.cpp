#include "projectfile/projectreader.h"

#include "controller/images/projectstruct.h"
#include "controller/images/projectstructfactory.h"
#include "core/softwareversion.h"
#include "model/eventaction.h"
#include "model/hardware/analoginputconfig.h"
#include "model/hardware/analoginputzoneconfig.h"
#include "model/hardware/analogmodule.h"
#include "model/hardware/devicelibrary.h"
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
#include "model/hardware/projectelementgroup.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/smartphonezone.h"
#include "model/hardware/smartphonezoneconfigitem.h"
#include "model/hardware/systemsettings.h"
#include "model/hardware/user.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsceneprogramgroup.h"
#include "model/projectsequence.h"
#include "model/projectsequencestep.h"
#include "model/projectstatus.h"
#include "projectfile/blobcodec.h"
#include "projectfile/fontmanager.h"
#include "projectfile/projectreaderrun.h"
#include "projectfile/sqliteutils.h"
#include "projectfile/sqlrow.h"
#include "touchpanel/model/touchpanelconfiglistmodel.h"
#include "touchpanel/model/touchpanelimageresources.h"
#include "touchpanel/model/tpaction.h"
#include "touchpanel/model/tpbrush.h"
#include "touchpanel/model/tpconfig.h"
#include "touchpanel/model/tpconfigjsonreader.h"
#include "touchpanel/model/tpimageresource.h"
#include "touchpanel/model/tppage.h"
#include "touchpanel/model/tppagelistmodel.h"
#include "touchpanel/model/tpshadow.h"
#include "touchpanel/model/tpwidget.h"
#include "touchpanel/model/tpwidgetitemtablereader.h"

#include <QAtomicInteger>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMap>
#include <QMutexLocker>
#include <QMetaEnum>
#include <QPolygonF>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>

Q_LOGGING_CATEGORY(projectReaderLog, "projectReader")

namespace {

QAtomicInteger<quint32> projectReaderConnectionCounter;

} // namespace

ProjectReader::ProjectReader(QObject* parent)
    : QObject(parent)
{
    // The project travels in a signal, also across threads.
    qRegisterMetaType<Project*>();
}

QString ProjectReader::getVersion() { return QStringLiteral("04102022"); }

Project* ProjectReader::readProject(QFile* file)
{
    if (!file || !file->exists())
        return nullptr;
    return readFile(file->fileName(), {}, DEVICE_NV515);
}

Project* ProjectReader::readProject(QSharedPointer<QFile> projectCfg) { return readProject(projectCfg.data()); }

Project* ProjectReader::readProject(QString filename, QList<QSharedPointer<QIODevice>> binFiles,
                                   device_type_e deviceType)
{
    return readFile(filename, binFiles, deviceType);
}

Project* ProjectReader::readProject(QString filename) { return readFile(filename, {}, DEVICE_NV515); }

Project* ProjectReader::readProject(QSharedPointer<QFile> projectCfg, QList<QSharedPointer<QIODevice>> binFiles,
                                   device_type_e deviceType)
{
    return readFile(projectCfg ? projectCfg->fileName() : QString(), binFiles, deviceType);
}

Project* ProjectReader::readFile(const QString& filename, const QList<QSharedPointer<QIODevice>>& binFiles,
                                 device_type_e deviceType)
{
    m_path = filename;
    Run run;
    run.binFiles = binFiles;
    run.deviceType = deviceType;

    // A connection of its own, so reads on other threads and the device-library file
    // code never share one; read-only, so a missing path is not created and nothing
    // the reader does can change the file.
    const QString connection =
        QStringLiteral("projectReader-%1").arg(projectReaderConnectionCounter.fetchAndAddRelaxed(1));
    bool ok = false;
    {
        run.db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        run.db.setDatabaseName(filename);
        run.db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!filename.isEmpty() && QFileInfo(filename).isFile() && run.db.open()) {
            run.db.transaction();
            run.tables = SqliteUtils::tableList(run.db);
            run.query.reset(new QSqlQuery(run.db));
            ok = readAll(run);
        } else {
            ok = fail(run, "Error reading project from database");
        }
        run.query.reset();
        if (run.db.isOpen()) {
            run.db.rollback();
            run.db.close();
        }
        run.db = QSqlDatabase();
    }
    QSqlDatabase::removeDatabase(connection);

    if (!ok)
        return nullptr;
    emit projectReadOk(run.project, filename);
    return run.project;
}

bool ProjectReader::fail(Run& run, const char* message)
{
    if (message)
        qCCritical(projectReaderLog, "%s", message);
    emit projectReadFailed();
    delete run.project;
    run.project = nullptr;
    return false;
}

bool ProjectReader::readAll(Run& run)
{
    readVersion(run);
    if (!readProjectRecord(run))
        return false;
    readSunTimes(run);
    readTransitionTimes(run);
    DevicesLibraryReader().readDeviceLibrary(run.project->getProjectDeviceLibrary(), run.db);
    // The controller step logs nothing of its own.
    if (!readDrivers(run.db, run.project))
        return fail(run, nullptr);
    readAnalogOutputs(run);
    if (!readDigitalInputs(run) || !readAnalogInputs(run) || !readAnalogInputRanges(run) || !readElements(run)
        || !readElementChannels(run) || !readElementGroups(run) || !readElementGroupMembers(run) || !readZones(run)
        || !readZonePolygons(run) || !readUsers(run) || !readSceneProgramGroups(run) || !readScenes(run)
        || !readSceneEntries(run) || !readMasks(run) || !readMaskEntries(run) || !readEvents(run)
        || !readAnalogRangeEvents(run) || !readPrograms(run) || !readProgramSteps(run) || !readSequences(run)
        || !readSequenceDelays(run))
        return false;
    readShows(run);
    readShowElements(run);
    readStatuses(run);
    readTouchpanels(run);
    if (!readDelayActions(run) || !readEventActions(run) || !readSmartphones(run))
        return false;
    readPidControllers(run);
    applyImages(run);
    return true;
}

// ---- Stamps -------------------------------------------------------------------------

namespace {

QString projectReaderStamp(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery query(db);
    if (query.exec(sql) && query.next())
        return query.value(0).toString();
    return QStringLiteral("0.0.0");
}

} // namespace

QString ProjectReader::touchpanelVersion(QSqlDatabase& db) const
{
    return projectReaderStamp(db, QStringLiteral("SELECT touchpanel FROM project_version"));
}

QString ProjectReader::configBinVersion(QSqlDatabase& db) const
{
    return projectReaderStamp(db, QStringLiteral("SELECT configBin FROM project_version"));
}

// ---- Project record, sun times, transition times, analog outputs ----------------------

bool ProjectReader::readVersion(Run& run)
{
    const bool executed = run.exec(QStringLiteral("SELECT * FROM project_version;"));
    run.version = QObject::tr("unknown");
    if (executed && run.query->first())
        run.version = run.query->value(0).toString();
    return executed;
}

bool ProjectReader::readProjectRecord(Run& run)
{
    if (!run.exec(QStringLiteral("SELECT * FROM project;")))
        return fail(run, "Error reading project from database");
    SqlRow row(*run.query);
    // A project table without its row is no project.
    if (!row.first())
        return fail(run, "Error reading project from database");

    const QString dateFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz");
    Project* project = new Project(row.text(QStringLiteral("driverType")));
    run.project = project;
    project->setVersion(run.version);
    project->setName(row.text(QStringLiteral("name")));
    project->setDescription(row.text(QStringLiteral("description")));
    project->setDateCreated(QDateTime::fromString(row.text(QStringLiteral("created")), dateFormat));
    project->setDateLastModified(QDateTime::fromString(row.text(QStringLiteral("lastModofied")), dateFormat));
    const bool corner = row.has(QStringLiteral("left")) && row.has(QStringLiteral("top"));
    project->setProjectRect(QRectF(corner ? row.real(QStringLiteral("left")) : 0.0,
                                   corner ? row.real(QStringLiteral("top")) : 0.0, row.real(QStringLiteral("width")),
                                   row.real(QStringLiteral("height"))));
    project->setGridSize(QSizeF(row.real(QStringLiteral("gridWidth")), row.real(QStringLiteral("gridHeight"))));
    const auto fraction = [&row](const char* column) {
        return qBound(0.0, row.real(QLatin1String(column)), 1.0);
    };
    project->setBackground(row.bytes(QStringLiteral("bgrImage")),
                           Qt::AspectRatioMode(qBound(0, row.integer(QStringLiteral("bgrImageAspectRatio")), 2)),
                           Qt::Alignment(row.integer(QStringLiteral("bgrImageAlignment")) & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)),
                           QColor::fromRgbF(fraction("bgrR"), fraction("bgrG"), fraction("bgrB"), 1.0));

    const QSharedPointer<SystemSettings> settings = project->getSystemSettings();
    settings->setCoordinates(row.real(QStringLiteral("latitude")), row.real(QStringLiteral("longitude")));
    settings->setTimezone(row.bytes(QStringLiteral("timezone")));
    if (row.has(QStringLiteral("city")))
        settings->setCity(row.text(QStringLiteral("city")));
    if (row.has(QStringLiteral("sunriseOffset")))
        settings->setSunriseOffset(row.integer(QStringLiteral("sunriseOffset")));
    if (row.has(QStringLiteral("sunsetOffset")))
        settings->setSunsetOffset(row.integer(QStringLiteral("sunsetOffset")));
    return true;
}

void ProjectReader::readSunTimes(Run& run)
{
    if (!run.exec(QStringLiteral("SELECT * FROM sunTimes ORDER BY day;")))
        return;
    SqlRow row(*run.query);
    SystemSettings::SunTimesTable table;
    const QString format = QStringLiteral("hh:mm:ss");
    // One row per day of a leap year; more are damage.
    while (row.next() && table.size() < 366)
        table.append(qMakePair(row.time(QStringLiteral("sunrise"), format), row.time(QStringLiteral("sunset"), format)));
    run.project->getSystemSettings()->setSunTimes(table);
}

void ProjectReader::readTransitionTimes(Run& run)
{
    const QSharedPointer<DriverTransitionTimes> times = run.project->getSystemSettings()->driverTransitionTimes();
    if (!times || !run.exec(QStringLiteral("SELECT * FROM driverTransitionTimes")))
        return;
    SqlRow row(*run.query);
    // A duration is a time of day: 0 to 24 hours.
    const auto ms = [&row](const char* column) {
        return qBound(0, row.integer(QLatin1String(column)), 24 * 3600 * 1000 - 1);
    };
    while (row.next()) {
        times->setSceneMasterSmoothMs(ms("sceneMasterSmooth"));
        times->setMaskMasterSmoothMs(ms("maskMasterSmooth"));
        times->setProgramMasterSmoothMs(ms("programMasterSmooth"));
        times->setShowMasterSmoothMs(ms("showMasterSmooth"));
        times->setZoneMasterSmoothMs(ms("zoneMasterSmooth"));
        times->setProgramSpeedSmoothMs(ms("programSpeedSmooth"));
        times->setShowSpeedSmoothMs(ms("showSpeedSmooth"));
    }
}

void ProjectReader::readAnalogOutputs(Run& run)
{
    if (!run.exec(QStringLiteral("SELECT * FROM driversAnalogOutputs;")))
        return;
    SqlRow row(*run.query);
    const QSharedPointer<SystemSettings> settings = run.project->getSystemSettings();
    while (row.next()) {
        const QSharedPointer<Driver> driver = settings->getDriverByNumber(row.integer(QStringLiteral("driverId")));
        const int output = row.integer(QStringLiteral("outputNo"));
        if (!driver || output < 0 || output >= driver->getAnalogOutputsCount()) {
            projectReaderSkip("driversAnalogOutputs", QStringLiteral("no such controller output"));
            continue;
        }
        driver->setUseAnalogOutput(output, row.flag(QStringLiteral("used")));
        driver->setAnalogOutput(output, row.integer(QStringLiteral("channel")));
    }
}

// ---- Inputs -----------------------------------------------------------------------------

QSharedPointer<AnalogInputConfig> ProjectReader::findInputConfig(Project* project, int source, int sourceNo,
                                                                 int address)
{
    const QSharedPointer<SystemSettings> settings = project->getSystemSettings();
    const QSharedPointer<Driver> master = settings->getMasterDriver();
    if (!master || address < 0)
        return {};
    if (source == 0 && sourceNo == 2)
        return address < master->getDMXinputsCount() ? master->getDMXinput(address) : nullptr;
    if (source == 0 && sourceNo == 0)
        return master->getAnalogInputs()->getInputAtAddress(address);
    if ((source == 0 && sourceNo == 4) || (source == 5 && sourceNo == 0))
        return master->getExternalAnalogInputs()->getInputAtAddress(address);
    if (source == 0 && sourceNo == 3) {
        const QSharedPointer<DMXModbusModule> modbus = settings->getModbusConfig();
        return modbus && address < modbus->getInputsCount() ? modbus->getInputConfig(address) : nullptr;
    }
    return {};
}

bool ProjectReader::readDigitalInputs(Run& run)
{
    if (!run.exec(QStringLiteral("SELECT * FROM keysConfig;")))
        return fail(run, "Error reading digital inputs from database");
    SqlRow row(*run.query);
    const QSharedPointer<Driver> master = run.project->getSystemSettings()->getMasterDriver();
    while (row.next()) {
        const int source = row.integer(QStringLiteral("source"));
        const int keyNo = row.integer(QStringLiteral("keyNo"));
        QSharedPointer<DigitalInputConfig> input;
        if (source == 0) {
            input = master->getDigitalInputs()->getInputAtAddress(keyNo);
        } else if (source == 5) {
            const QSharedPointer<DigitalModule> external = master->getExternalDigitalInputs();
            if (keyNo >= 0 && !external->getInputAtAddress(keyNo)
                && external->inputsCount() < master->getMaxExternalDigitalInputsCount())
                input = QSharedPointer<DigitalInputConfig>::create();
        }
        if (!input) {
            projectReaderSkip("keysConfig", QStringLiteral("no digital input %1 of source %2").arg(keyNo).arg(source));
            continue;
        }
        input->setName(row.text(QStringLiteral("name")));
        input->setDescription(row.text(QStringLiteral("description")));
        const QString wiring = row.text(QStringLiteral("keyConfig"));
        if (wiring == QLatin1String("Ignore"))
            input->setConfig(DigitalInputConfig::Ignore);
        else if (wiring == QLatin1String("NormalOpen"))
            input->setConfig(DigitalInputConfig::NormalOpen);
        else if (wiring == QLatin1String("NormalClose"))
            input->setConfig(DigitalInputConfig::NormalClose);
        input->setPressRepeat(row.flag(QStringLiteral("pressRepeat")));
        input->setPressRepeatTime(row.integer(QStringLiteral("pressRepeatTime")));
        if (source == 5)
            master->getExternalDigitalInputs()->addInput(keyNo, input);
    }
    return true;
}

bool ProjectReader::readAnalogInputs(Run& run)
{
    if (!run.exec(QStringLiteral("SELECT * FROM analogInputConfig;")))
        return fail(run, "Error reading analog inputs from database");
    SqlRow row(*run.query);
    const QSharedPointer<Driver> master = run.project->getSystemSettings()->getMasterDriver();
    const bool filter = row.has(QStringLiteral("filterSamplesCount")) && row.has(QStringLiteral("filterSamplingPeriod"))
                        && row.has(QStringLiteral("filterFunction"));
    while (row.next()) {
        const int sourceNo = row.integer(QStringLiteral("sourceNo"));
        const int address = row.integer(QStringLiteral("address"));
        QSharedPointer<AnalogInputConfig> input;
        const bool external = sourceNo == 4;
        if (external) {
            const QSharedPointer<AnalogModule> module = master->getExternalAnalogInputs();
            if (address >= 0 && !module->getInputAtAddress(address)
                && module->inputsCount() < master->getMaxExternalAnalogInputsCount())
                input = QSharedPointer<AnalogInputConfig>::create();
        } else {
            input = findInputConfig(run.project, row.integer(QStringLiteral("source")), sourceNo, address);
        }
        if (!input) {
            projectReaderSkip("analogInputConfig", QStringLiteral("no analog input %1 of source %2/%3")
                                                       .arg(address)
                                                       .arg(row.integer(QStringLiteral("source")))
                                                       .arg(sourceNo));
            continue;
        }
        input->setName(row.text(QStringLiteral("name")));
        input->setDescription(row.text(QStringLiteral("description")));
        const int mode = projectReaderKeyValue<AnalogInputConfig::Mode>(row.value(QStringLiteral("function")));
        if (mode >= 0)
            input->setMode(AnalogInputConfig::Mode(mode));
        else
            qCWarning(projectReaderLog) << "analogInputConfig: unknown function, kept" << input->getMode();
        input->setStartValue(row.flag(QStringLiteral("onStartHigh")));
        input->setDirectValue(row.flag(QStringLiteral("directValue")));
        input->setOutAddress(row.integer(QStringLiteral("outAddress")));
        input->setOutDmxLine(row.has(QStringLiteral("outDmxLine")) ? row.integer(QStringLiteral("outDmxLine")) : 0);
        const int merge = projectReaderKeyValue<AnalogInputConfig::MergeMode>(row.value(QStringLiteral("merging")));
        input->setMergeMode(AnalogInputConfig::MergeMode(merge >= 0 ? merge : AnalogInputConfig::BigWins));
        input->setRange(row.integer(QStringLiteral("minValue")), row.integer(QStringLiteral("maxValue")));
        input->setHysteresis(row.integer(QStringLiteral("hystLvlDn")), row.integer(QStringLiteral("hystLvlUp")));
        input->setInverted(row.flag(QStringLiteral("inverted")));
        input->setLinear(row.flag(QStringLiteral("linear")));
        if (filter) {
            input->setFilterSamplesCount(row.integer(QStringLiteral("filterSamplesCount")));
            input->setFilterSamplingPeriod(row.time(QStringLiteral("filterSamplingPeriod"), kProjectReaderTimeFormat));
            const int function =
                projectReaderKeyValue<AnalogInputConfig::FilterFunction>(row.value(QStringLiteral("filterFunction")));
            if (function >= 0)
                input->setFilterFunction(AnalogInputConfig::FilterFunction(function));
            else
                qCWarning(projectReaderLog) << "analogInputConfig: unknown filter function, kept"
                                            << input->getFilterFunction();
        }
        if (external)
            master->getExternalAnalogInputs()->addInput(address, input);
    }
    return true;
}

namespace {

QString projectReaderRangeKey(const SqlRow& row)
{
    return QStringLiteral("%1/%2/%3/%4")
        .arg(row.integer(QStringLiteral("source")))
        .arg(row.integer(QStringLiteral("sourceNo")))
        .arg(row.integer(QStringLiteral("address")))
        .arg(row.integer(QStringLiteral("zoneNo")));
}

} // namespace

bool ProjectReader::readAnalogInputRanges(Run& run)
{
    if (!run.exec(QStringLiteral("SELECT * FROM analogInputZoneConfig ORDER BY zoneNo;")))
        return fail(run, "Error reading analog input zones from database");
    SqlRow row(*run.query);
    while (row.next()) {
        const QSharedPointer<AnalogInputConfig> input =
            findInputConfig(run.project, row.integer(QStringLiteral("source")), row.integer(QStringLiteral("sourceNo")),
                            row.integer(QStringLiteral("address")));
        const int zoneNo = row.integer(QStringLiteral("zoneNo"));
        if (!input || zoneNo < 0) {
            projectReaderSkip("analogInputZoneConfig", QStringLiteral("no such analog input or range"));
            continue;
        }
        const auto range = QSharedPointer<AnalogInputZoneConfig>::create();
        range->setName(row.text(QStringLiteral("name")));
        range->setDescription(row.text(QStringLiteral("description")));
        range->setFrom(row.integer(QStringLiteral("_from")));
        range->setTo(row.integer(QStringLiteral("_to")));
        input->insertMultizone(qMin(zoneNo, input->getMultizonesCount()), range);
        run.ranges.insert(projectReaderRangeKey(row), range);
    }
    return true;
}

// ---- Plan ----------------------------------------------------------------------------------

bool ProjectReader::readElements(Run& run)
{
    if (!run.exec(QStringLiteral("SELECT * FROM projectElement ORDER BY elementIndex;")))
        return fail(run, "Error reading elements from database");
    SqlRow row(*run.query);
    DeviceLibrary* library = run.project->getProjectDeviceLibrary();
    while (row.next()) {
        const int fixture = row.integer(QStringLiteral("fixture_id"));
        if (fixture < 0 || fixture >= library->getFixturesCount()) {
            projectReaderSkip("projectElement", QStringLiteral("no fixture %1 in the library").arg(fixture));
            continue;
        }
        const auto element = QSharedPointer<ProjectElement>::create();
        element->setName(row.text(QStringLiteral("name")));
        element->setDescription(row.text(QStringLiteral("description")));
        element->setSplitted(row.flag(QStringLiteral("splitted")));
        element->setFixture(*library->getFixtureAt(fixture));
        element->setPosition(QPointF(row.real(QStringLiteral("posX")), row.real(QStringLiteral("posY"))));
        element->setRotation(row.value(QStringLiteral("rotation")).toFloat());
        run.project->addProjectElement(element);
    }
    return true;
}

bool ProjectReader::readElementChannels(Run& run)
{
    const QSqlRecord columns = run.db.record(QStringLiteral("elementChannel"));
    const bool hasAddress = columns.contains(QStringLiteral("address"));
    const bool controllerNumbering = hasAddress && columns.contains(QStringLiteral("driver"));
    if (!controllerNumbering && !(hasAddress && columns.contains(QStringLiteral("universe"))))
        return true;
    if (!run.exec(QStringLiteral("SELECT * FROM elementChannel ORDER BY channelNo;")))
        return fail(run, "Error reading channels from database");
    SqlRow row(*run.query);
    while (row.next()) {
        int address = row.integer(QStringLiteral("address"));
        int universe;
        if (controllerNumbering) {
            const int driver = row.integer(QStringLiteral("driver"));
            universe = driver < 0 || driver >= kMaxUniverses ? -2 : 2 * driver + (address > 511 ? 1 : 0);
            if (address > 511)
                address &= 0x1ff;
        } else {
            universe = row.integer(QStringLiteral("universe"));
        }
        const QSharedPointer<ProjectElement> element =
            run.project->getProjectElementAt(row.reference(QStringLiteral("elementIndex")));
        const QSharedPointer<ChannelItem> channel =
            element ? element->getChannelAt(row.integer(QStringLiteral("channelNo"))) : nullptr;
        // -1 is an unaddressed channel.
        if (!channel || universe < -1 || universe >= kMaxUniverses || address < -1 || address > 511) {
            projectReaderSkip("elementChannel", QStringLiteral("no such channel or address"));
            continue;
        }
        channel->setUniverseIndex(universe);
        channel->setAddress(address);
    }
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
    while (row.next()) {
        const auto group = QSharedPointer<ProjectElementGroup>::create();
        group->setName(row.text(QStringLiteral("name")));
        group->setDescription(row.text(QStringLiteral("description")));
        const QString shapeText = row.text(QStringLiteral("shape"));
        ProjectElementGroup::Shape shape = ProjectElementGroup::NoTemplate;
        if (shapeText == QLatin1String("Line"))
            shape = ProjectElementGroup::Line;
        else if (shapeText == QLatin1String("Rectangle"))
            shape = ProjectElementGroup::Rectangle;
        else if (shapeText == QLatin1String("Ellipse"))
            shape = ProjectElementGroup::Ellipse;
        if (shape != ProjectElementGroup::NoTemplate) {
            const int fixture = row.integer(QStringLiteral("fixture_id"));
            const int count1 = qMax(0, row.integer(QStringLiteral("count1")));
            const int count2 = qMax(0, row.integer(QStringLiteral("count2")));
            if (fixture < 0 || fixture >= library->getFixturesCount() || qint64(count1) * count2 > maxSlots) {
                projectReaderSkip("projectElementGroup", QStringLiteral("no fixture %1 or grid too large").arg(fixture));
                continue;
            }
            group->setTemplateData(
                *library->getFixtureAt(fixture), shape, count1, count2,
                QPointF(row.real(QStringLiteral("point1x")), row.real(QStringLiteral("point1y"))),
                QPointF(row.real(QStringLiteral("point2x")), row.real(QStringLiteral("point2y"))));
            group->setGrid(ProjectElementGroup::ElementGrid(
                count1, QVector<QSharedPointer<ProjectElement>>(count2)));
        }
        run.project->addProjectElementGroup(group);
    }
    return true;
}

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
        if (!group || !projectReaderRefOk(elementIndex, run.project->getProjectElementsCount())) {
            projectReaderSkip("projectElementToGroup", QStringLiteral("no such group or element"));
            continue;
        }
        if (group->hasTemplate()) {
            ProjectElementGroup::ElementGrid grid = group->getGrid();
            const int i = row.integer(QStringLiteral("i"));
            const int j = row.integer(QStringLiteral("j"));
            if (i < 0 || i >= grid.size() || j < 0 || j >= grid.at(i).size()) {
                projectReaderSkip("projectElementToGroup", QStringLiteral("slot (%1, %2) outside the grid").arg(i).arg(j));
                continue;
            }
            grid[i][j] = element;
            group->setGrid(grid);
        }
        if (element)
            run.project->addProjectElementToGroup(element, group);
    }
    return true;
}

bool ProjectReader::readZones(Run& run)
{
    if (!run.exec(QStringLiteral("SELECT * FROM projectZone ORDER BY zoneIndex;")))
        return fail(run, "Error reading zones from database");
    SqlRow row(*run.query);
    while (row.next()) {
        const auto zone = QSharedPointer<ProjectZone>::create();
        zone->setName(row.text(QStringLiteral("name")));
        zone->setDescription(row.text(QStringLiteral("description")));
        const int r = row.integer(QStringLiteral("colorR"));
        const int g = row.integer(QStringLiteral("colorG"));
        const int b = row.integer(QStringLiteral("colorB"));
        const auto component = [](int value) { return value >= 0 && value <= 255; };
        zone->setColor(component(r) && component(g) && component(b) ? QColor(r, g, b) : QColor());
        zone->setMasterValue(row.integer(QStringLiteral("masterValue")));
        run.project->addProjectZone(zone);
    }
    return true;
}

bool ProjectReader::readZonePolygons(Run& run)
{
    if (!run.exec(QStringLiteral("SELECT * FROM zoneVertex ORDER BY zoneIndex, polygonNo, vertNo;")))
        return fail(run, "Error reading zone polygons from database");
    SqlRow row(*run.query);
    QMap<int, QList<QPolygonF>> polygons;
    int currentZone = -1;
    int currentPolygon = 0;
    while (row.next()) {
        const int zone = row.reference(QStringLiteral("zoneIndex"));
        const int polygon = row.integer(QStringLiteral("polygonNo"));
        if (zone < 0 || zone >= run.project->getProjectZonesCount()) {
            projectReaderSkip("zoneVertex", QStringLiteral("no zone %1").arg(zone));
            continue;
        }
        QList<QPolygonF>& list = polygons[zone];
        if (zone != currentZone || list.isEmpty() || polygon != currentPolygon)
            list.append(QPolygonF());
        list.last().append(QPointF(row.real(QStringLiteral("x")), row.real(QStringLiteral("y"))));
        currentZone = zone;
        currentPolygon = polygon;
    }
    for (auto it = polygons.constBegin(); it != polygons.constEnd(); ++it)
        run.project->getProjectZoneAt(it.key())->setPolygons(it.value(), false);

    // Which elements stand in a zone is not stored: it follows from the polygons.
    const QList<QSharedPointer<ProjectElement>> elements = run.project->getElementList();
    for (const QSharedPointer<ProjectZone>& zone : run.project->getProjectZoneList()) {
        const QList<QPolygonF> shapes = zone->getPolygons();
        QList<QSharedPointer<ProjectElement>> inside;
        for (const QSharedPointer<ProjectElement>& element : elements) {
            for (const QPolygonF& shape : shapes) {
                if (shape.containsPoint(element->getPosition(), Qt::OddEvenFill)) {
                    inside.append(element);
                    break;
                }
            }
        }
        zone->setProjectElements(inside);
    }
    return true;
}

// ---- Users, groups, scenes, masks ------------------------------------------------------

namespace {

// "0;2;5": zones by position; parts that are no position are left out.
QList<QSharedPointer<ProjectZone>> projectReaderZoneList(Project* project, const QString& text, bool* damaged)
{
    QList<QSharedPointer<ProjectZone>> zones;
    for (const QString& part : text.split(QLatin1Char(';'))) {
        bool ok = false;
        const int position = part.toInt(&ok, 10);
        if (!ok || position < 0)
            continue;
        const QSharedPointer<ProjectZone> zone = project->getProjectZoneAt(position);
        if (zone)
            zones.append(zone);
        else
            *damaged = true;
    }
    return zones;
}

} // namespace

bool ProjectReader::readUsers(Run& run)
{
    if (!run.exec(QStringLiteral("SELECT * FROM users ORDER BY id;")))
        return fail(run, "Error reading users from database");
    SqlRow row(*run.query);
    const bool masterColumn = row.has(QStringLiteral("zoneMasters"));
    while (row.next()) {
        bool damaged = false;
        const auto user = QSharedPointer<User>::create();
        user->setUsername(row.text(QStringLiteral("name")));
        user->setPasswordHash(QByteArray::fromHex(row.text(QStringLiteral("password")).toUtf8()));
        user->setPermissions(User::UserPermissions(QFlag(row.integer(QStringLiteral("permissions")) & 0x7f)));
        user->setAllowedZones(projectReaderZoneList(run.project, row.text(QStringLiteral("zones")), &damaged));
        user->setAllZones(row.flag(QStringLiteral("allZones")));
        user->setAllowedMasterZones(masterColumn ? projectReaderZoneList(run.project,
                                                                          row.text(QStringLiteral("zoneMasters")), &damaged)
                                                 : run.project->getProjectZoneList());
        if (damaged)
            qCWarning(projectReaderLog) << "users: zones that do not exist left out of" << user->getUsername();
        run.project->getSystemSettings()->addUser(user);
    }
    return true;
}

bool ProjectReader::readSceneProgramGroups(Run& run)
{
    if (!run.exec(QStringLiteral("SELECT * FROM sceneProgramGroup ORDER BY groupIndex;")))
        return fail(run, "Error reading scene program groups from database");
    SqlRow row(*run.query);
    while (row.next()) {
        const auto group = QSharedPointer<ProjectSceneProgramGroup>::create();
        group->setName(row.text(QStringLiteral("name")));
        group->setDescription(row.text(QStringLiteral("description")));
        run.project->addProjectSceneProgramGroup(group);
    }
    return true;
}

bool ProjectReader::readScenes(Run& run)
{
    if (!run.exec(QStringLiteral("SELECT * FROM projectScene ORDER BY sceneIndex;")))
        return fail(run, "Error reading scenes from database");
    SqlRow row(*run.query);
    const bool forceSendColumn = row.has(QStringLiteral("forceSend"));
    const bool blobColumn = row.has(QStringLiteral("valuesBlob"));
    const int universes = kMaxUniverses;
    while (row.next()) {
        const int zoneIndex = projectReaderKeptRef("projectScene", "zoneIndex", row.reference(QStringLiteral("zoneIndex")),
                                                   run.project->getProjectZonesCount());
        const int groupIndex =
            projectReaderKeptRef("projectScene", "groupIndex", row.reference(QStringLiteral("groupIndex")),
                                 run.project->getProjectSceneProgramGroupsCount());
        const auto scene = QSharedPointer<ProjectScene>::create();
        if (zoneIndex >= 0)
            scene->setProjectZone(run.project->getProjectZoneAt(zoneIndex));
        if (groupIndex >= 0)
            scene->setProjectSceneProgramGroup(run.project->getProjectSceneProgramGroupAt(groupIndex));
        scene->setName(row.text(QStringLiteral("name")));
        scene->setDescription(row.text(QStringLiteral("description")));
        scene->setRisingTime(row.time(QStringLiteral("risingTime"), kProjectReaderTimeFormat));
        scene->setLastTime(row.time(QStringLiteral("lastTime"), kProjectReaderTimeFormat));
        scene->setFallingTime(row.time(QStringLiteral("fallingTime"), kProjectReaderTimeFormat));
        scene->setInfiniteTime(row.flag(QStringLiteral("infiniteTime")));
        scene->setMasterValue(row.integer(QStringLiteral("masterValue")));
        scene->setEditable(row.flag(QStringLiteral("editable")));
        scene->setForceSend(forceSendColumn && row.flag(QStringLiteral("forceSend")));
        if (blobColumn) {
            const QByteArray blob = row.bytes(QStringLiteral("valuesBlob"));
            const int count = qMin(blob.size(), universes * 512);
            if (count < blob.size())
                qCWarning(projectReaderLog) << "projectScene: values past universe" << universes << "left out of"
                                            << scene->getName();
            // A block at a time: a largest project holds millions of values.
            QMutexLocker lock(&scene->getLock());
            for (int at = 0; at < count; at += 512) {
                unsigned char* block = scene->getDriverChannelsArray(at / 512);
                if (block)
                    std::memcpy(block, blob.constData() + at, size_t(qMin(512, count - at)));
            }
        }
        run.project->addProjectScene(scene);
    }
    return true;
}

bool ProjectReader::readSceneEntries(Run& run)
{
    if (!run.tables.contains(QStringLiteral("sceneEntry")))
        return true;
    if (!run.exec(QStringLiteral("SELECT * FROM sceneEntry;")))
        return fail(run, "Error reading scene entries from database");
    SqlRow row(*run.query);
    const int universes = kMaxUniverses;
    while (row.next()) {
        const QSharedPointer<ProjectScene> scene = run.project->getProjectSceneAt(row.reference(QStringLiteral("sceneIndex")));
        const int universe = row.integer(QStringLiteral("driver"));
        const int channel = row.integer(QStringLiteral("channel"));
        if (!scene || universe < 0 || universe >= universes || channel < 0 || channel > 511) {
            projectReaderSkip("sceneEntry", QStringLiteral("no scene, universe %1 or channel %2").arg(universe).arg(channel));
            continue;
        }
        scene->initValue(universe, channel, qBound(0, row.integer(QStringLiteral("value")), 255));
    }
    return true;
}

bool ProjectReader::readMasks(Run& run)
{
    if (!run.exec(QStringLiteral("SELECT * FROM projectMask ORDER BY maskIndex")))
        return fail(run, "Error reading masks from database");
    SqlRow row(*run.query);
    const bool groupColumn = row.has(QStringLiteral("groupIndex"));
    while (row.next()) {
        const int zoneIndex = projectReaderKeptRef("projectMask", "zoneIndex", row.reference(QStringLiteral("zoneIndex")),
                                                   run.project->getProjectZonesCount());
        const int groupIndex =
            groupColumn ? projectReaderKeptRef("projectMask", "groupIndex", row.reference(QStringLiteral("groupIndex")),
                                               run.project->getProjectSceneProgramGroupsCount())
                        : -1;
        const auto mask = QSharedPointer<ProjectMask>::create();
        if (zoneIndex >= 0)
            mask->setProjectZone(run.project->getProjectZoneAt(zoneIndex));
        const QString type = row.text(QStringLiteral("maskType"));
        if (type == QLatin1String("Proportional"))
            mask->setMaskType(ProjectMask::Proportional);
        else if (type == QLatin1String("Minimal"))
            mask->setMaskType(ProjectMask::Minimal);
        else if (type == QLatin1String("Maximal"))
            mask->setMaskType(ProjectMask::Maximal);
        mask->setName(row.text(QStringLiteral("name")));
        mask->setDescription(row.text(QStringLiteral("description")));
        mask->setRisingTime(row.time(QStringLiteral("risingTime"), kProjectReaderTimeFormat));
        mask->setLastTime(row.time(QStringLiteral("lastTime"), kProjectReaderTimeFormat));
        mask->setFallingTime(row.time(QStringLiteral("fallingTime"), kProjectReaderTimeFormat));
        mask->setInfiniteTime(row.flag(QStringLiteral("infiniteTime")));
        mask->setMasterValue(row.integer(QStringLiteral("masterValue")));
        run.project->addProjectMask(mask);
        if (groupIndex >= 0)
            mask->setProjectSceneProgramGroup(run.project->getProjectSceneProgramGroupAt(groupIndex));
        else if (!groupColumn)
            mask->setProjectSceneProgramGroup({});
    }
    return true;
}

bool ProjectReader::readMaskEntries(Run& run)
{
    if (!run.exec(QStringLiteral("SELECT * FROM maskEntry;")))
        return fail(run, "Error reading mask entries from database");
    SqlRow row(*run.query);
    const int universes = kMaxUniverses;
    while (row.next()) {
        const int maskIndex = row.reference(QStringLiteral("maskIndex"));
        const int driver = row.integer(QStringLiteral("driver"));
        const int channel = row.integer(QStringLiteral("channel"));
        const int universe = driver < 0 || driver >= kMaxUniverses ? -1 : 2 * driver + (channel > 511 ? 1 : 0);
        if (maskIndex < 0 || maskIndex >= run.project->getProjectMasksCount() || universe < 0 || universe >= universes
            || channel < 0 || channel > 1023) {
            projectReaderSkip("maskEntry", QStringLiteral("no mask %1, controller %2 or channel %3")
                                               .arg(maskIndex)
                                               .arg(driver)
                                               .arg(channel));
            continue;
        }
        run.project->getProjectMaskAt(maskIndex)->initValue(universe, channel % 512,
                                                            qBound(0, row.integer(QStringLiteral("value")), 255));
    }
    return true;
}

// ---- Events, programs, sequences, delays ------------------------------------------------

bool ProjectReader::readEvents(Run& run)
{
    if (!run.exec(QStringLiteral("SELECT * FROM projectEvent ORDER BY eventIndex;")))
        return fail(run, "Error reading events from database");
    SqlRow row(*run.query);
    const bool modeColumn = row.has(QStringLiteral("timeEventMode"));
    while (row.next()) {
        const auto event = QSharedPointer<ProjectEvent>::create();
        event->setName(row.text(QStringLiteral("name")));
        event->setDescription(row.text(QStringLiteral("description")));
        const int sourceType = projectReaderKeyValue<ProjectEvent::SourceType>(row.value(QStringLiteral("sourceType")));
        int eventType = projectReaderKeyValue<ProjectEvent::EventType>(row.value(QStringLiteral("eventType")));
        const int inputState = projectReaderKeyValue<ProjectEvent::InputState>(row.value(QStringLiteral("inputState")));
        if (sourceType < 0 || eventType < 0 || inputState < 0)
            qCWarning(projectReaderLog) << "projectEvent: unknown trigger keys of" << event->getName()
                                        << "replaced by the defaults";
        ProjectEvent::TimeEventMode mode = ProjectEvent::TimeMode;
        if (eventType == ProjectEvent::Sunrise || eventType == ProjectEvent::Sunset) {
            mode = eventType == ProjectEvent::Sunrise ? ProjectEvent::SunriseMode : ProjectEvent::SunsetMode;
            eventType = ProjectEvent::TimeEvent;
        }
        event->restoreTrigger(sourceType >= 0 ? ProjectEvent::SourceType(sourceType) : event->getSourceType(),
                              eventType >= 0 ? ProjectEvent::EventType(eventType) : event->getEventType(),
                              inputState >= 0 ? ProjectEvent::InputState(inputState) : event->getInputState(),
                              row.integer(QStringLiteral("sourceNumber")), row.integer(QStringLiteral("inputNumber")));
        event->restoreDelayTime(row.time(QStringLiteral("delayTime"), kProjectReaderTimeFormat));
        bool outside = false;
        const auto list = [&row, &outside](const char* column, int min, int max) {
            QList<int> values = projectReaderNumberList(row.text(QLatin1String(column)));
            const int before = values.size();
            values.erase(std::remove_if(values.begin(), values.end(),
                                        [min, max](int value) { return value < min || value > max; }),
                         values.end());
            outside = outside || values.size() != before;
            return values;
        };
        event->restoreTimeLists(list("hour", 0, 23), list("minute", 0, 59), list("dayOfWeek", 1, 7),
                                list("dayOfMonth", 1, 31), list("month", 1, 12), list("year", 0, 65535));
        if (outside)
            qCWarning(projectReaderLog) << "projectEvent: time values out of range left out of" << event->getName();
        if (modeColumn) {
            const int stored = row.integer(QStringLiteral("timeEventMode"));
            mode = projectReaderIsEnumValue<ProjectEvent::TimeEventMode>(stored) ? ProjectEvent::TimeEventMode(stored)
                                                                                 : ProjectEvent::TimeMode;
        }
        event->setTimeEventMode(mode);
        run.project->addProjectEvent(event);
    }
    return true;
}

bool ProjectReader::readAnalogRangeEvents(Run& run)
{
    if (!run.exec(QStringLiteral("SELECT * FROM analogInputZoneConfig;")))
        return fail(run, "Error reading analog input zones from database");
    SqlRow row(*run.query);
    const int events = run.project->getProjectEventsCount();
    while (row.next()) {
        const QSharedPointer<AnalogInputZoneConfig> range = run.ranges.value(projectReaderRangeKey(row));
        const int in = row.reference(QStringLiteral("inEvent"));
        const int out = row.reference(QStringLiteral("outEvent"));
        if (!range || !projectReaderRefOk(in, events) || !projectReaderRefOk(out, events)) {
            projectReaderSkip("analogInputZoneConfig", QStringLiteral("no such range or event"));
            continue;
        }
        range->setInEvent(run.project->getProjectEventAt(in));
        range->setOutEvent(run.project->getProjectEventAt(out));
        if (const QSharedPointer<ProjectEvent> event = range->getInEvent())
            event->setMultizoneIn(range, event);
        if (const QSharedPointer<ProjectEvent> event = range->getOutEvent())
            event->setMultizoneOut(range, event);
    }
    return true;
}

bool ProjectReader::readPrograms(Run& run)
{
    if (!run.exec(QStringLiteral("SELECT * FROM projectProgram ORDER BY programIndex;")))
        return fail(run, "Error reading programs from database");
    SqlRow row(*run.query);
    const bool zoneColumn = row.has(QStringLiteral("zoneIndex"));
    const bool forceSendColumn = row.has(QStringLiteral("forceSend"));
    const bool audioColumn = row.has(QStringLiteral("audioFileName"));
    while (row.next()) {
        const int zoneIndex =
            zoneColumn ? projectReaderKeptRef("projectProgram", "zoneIndex", row.reference(QStringLiteral("zoneIndex")),
                                              run.project->getProjectZonesCount())
                       : -1;
        const int groupIndex =
            projectReaderKeptRef("projectProgram", "groupIndex", row.reference(QStringLiteral("groupIndex")),
                                 run.project->getProjectSceneProgramGroupsCount());
        const int chain = projectReaderKeptRef("projectProgram", "chain", row.reference(QStringLiteral("chain")),
                                               run.project->getProjectEventsCount());
        const auto program = QSharedPointer<ProjectProgram>::create(run.project->getDriverType());
        if (zoneColumn)
            program->setProjectZone(run.project->getProjectZoneAt(zoneIndex));
        if (groupIndex >= 0)
            program->setProjectSceneProgramGroup(run.project->getProjectSceneProgramGroupAt(groupIndex));
        program->setName(row.text(QStringLiteral("name")));
        program->setDescription(row.text(QStringLiteral("description")));
        program->setBrkTime(row.time(QStringLiteral("brkTime"), kProjectReaderTimeFormat));
        program->setEndTime(row.time(QStringLiteral("endTime"), kProjectReaderTimeFormat));
        if (chain >= 0)
            program->setChainEvent(run.project->getProjectEventAt(chain));
        program->setRepeat(row.integer(QStringLiteral("repeat")));
        program->setLoopProgram(row.flag(QStringLiteral("loop")));
        const float accel = row.value(QStringLiteral("accel")).toFloat();
        program->setAccel(std::isfinite(accel) ? int(std::floor(qBound(-1e6f, accel, 1e6f) + 0.5f)) : 0);
        program->setMasterValue(row.integer(QStringLiteral("masterValue")));
        program->setForceSend(!forceSendColumn || row.flag(QStringLiteral("forceSend")));
        if (audioColumn)
            program->setAudioFileName(row.text(QStringLiteral("audioFileName")));
        run.project->addProjectProgram(program);
    }
    return true;
}

bool ProjectReader::readProgramSteps(Run& run)
{
    if (!run.exec(QStringLiteral("SELECT * FROM programStep ORDER BY stepNo;")))
        return fail(run, "Error reading program steps from database");
    SqlRow row(*run.query);
    while (row.next()) {
        const QSharedPointer<ProjectProgram> program =
            run.project->getProjectProgramAt(row.reference(QStringLiteral("programIndex")));
        const int sceneIndex = row.reference(QStringLiteral("sceneIndex"));
        const int eventIndex = row.reference(QStringLiteral("stepEvent"));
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
        step->setSwitchInTime(row.time(QStringLiteral("switchInTime"), kProjectReaderTimeFormat));
        step->setStepTime(row.time(QStringLiteral("stepTime"), kProjectReaderTimeFormat));
        step->setInfiniteTime(row.flag(QStringLiteral("infTime")));
        program->addStep(step);
    }
    return true;
}

bool ProjectReader::readSequences(Run& run)
{
    if (!run.exec(QStringLiteral("SELECT * FROM projectSequence ORDER BY sequenceIndex;")))
        return fail(run, "Error reading sequences from database");
    SqlRow row(*run.query);
    const bool loopedColumn = row.has(QStringLiteral("looped"));
    while (row.next()) {
        const auto sequence = QSharedPointer<ProjectSequence>::create();
        sequence->setName(row.text(QStringLiteral("name")));
        sequence->setDescription(row.text(QStringLiteral("description")));
        sequence->setAccel(row.value(QStringLiteral("accel")).toFloat());
        if (loopedColumn)
            sequence->setLooped(row.flag(QStringLiteral("looped")));
        run.project->addProjectSequence(sequence);
    }
    return true;
}

bool ProjectReader::readSequenceDelays(Run& run)
{
    if (!run.exec(QStringLiteral("SELECT * FROM sequenceDelay ORDER BY sequenceIndex, delayNo;")))
        return fail(run, "Error reading delays from database");
    SqlRow row(*run.query);
    while (row.next()) {
        const int sequenceIndex = row.reference(QStringLiteral("sequenceIndex"));
        const QSharedPointer<ProjectSequence> sequence = run.project->getProjectSequenceAt(sequenceIndex);
        if (sequenceIndex != -1 && !sequence) {
            projectReaderSkip("sequenceDelay", QStringLiteral("no sequence %1").arg(sequenceIndex));
            continue;
        }
        QSharedPointer<ProjectDelay> delay;
        QSharedPointer<ProjectSequenceStep> step;
        if (sequence)
            delay = step = QSharedPointer<ProjectSequenceStep>::create();
        else
            delay = QSharedPointer<ProjectDelay>::create();
        delay->setName(row.text(QStringLiteral("name")));
        delay->setDescription(row.text(QStringLiteral("description")));
        delay->setDelayTime(row.time(QStringLiteral("delayTime"), kProjectReaderTimeFormat));
        delay->setAllowAccel(row.flag(QStringLiteral("allowAccel")));
        if (sequence)
            sequence->addSequenceStep(step);
        else
            run.project->addProjectDelay(delay);
    }
    return true;
}

// ---- Shows and statuses ------------------------------------------------------------------

void ProjectReader::readStatuses(Run& run)
{
    if (!run.exec(QStringLiteral("SELECT * FROM projectStatus;")))
        return;
    SqlRow row(*run.query);
    const bool groupColumn = row.has(QStringLiteral("groupIndex"));
    while (row.next()) {
        const int groupIndex = groupColumn ? row.reference(QStringLiteral("groupIndex")) : -1;
        if (!projectReaderRefOk(groupIndex, run.project->getProjectSceneProgramGroupsCount())) {
            projectReaderSkip("projectStatus", QStringLiteral("no group %1").arg(groupIndex));
            continue;
        }
        const auto status = QSharedPointer<ProjectStatus>::create(row.integer(QStringLiteral("number")));
        run.statuses.insert(status->getNumber(), status);
        run.project->addProjectStatus(status);
        status->setName(row.text(QStringLiteral("name")));
        status->setDescription(row.text(QStringLiteral("description")));
        if (groupColumn)
            status->setProjectSceneProgramGroup(run.project->getProjectSceneProgramGroupAt(groupIndex));
    }
}

// ---- Actions, smartphone pages, PID controllers -----------------------------------------

namespace {

void projectReaderTimeLimit(const QString& text, EventAction::TimeRestr* restriction, QTime* time)
{
    *time = QTime(0, 0);
    if (text == QLatin1String("None")) {
        *restriction = EventAction::None;
    } else if (text == QLatin1String("Dawn")) {
        *restriction = EventAction::Sunrise;
    } else if (text == QLatin1String("Dusk")) {
        *restriction = EventAction::Sunset;
    } else {
        *restriction = EventAction::Time;
        *time = QTime::fromString(text, kProjectReaderTimeFormat);
    }
}

} // namespace

void ProjectReader::readEventActionRow(const SqlRow& row, Project* project, const StatusMap& statuses,
                                       EventAction& action)
{
    const int typeValue = projectReaderKeyValue<EventAction::ActionType>(row.value(QStringLiteral("actionType")));
    const auto type = EventAction::ActionType(typeValue >= 0 ? typeValue : EventAction::NoAction);
    if (row.has(QStringLiteral("parameter")) && row.has(QStringLiteral("parameterEnabled"))) {
        action.setParameterEnabled(row.flag(QStringLiteral("parameterEnabled")));
        action.setParameter(row.integer(QStringLiteral("parameter")));
    } else {
        action.setParameterEnabled(false);
        action.setParameter(100);
    }
    const int n = row.reference(QStringLiteral("elementIndex"));
    switch (EventAction::elementFromAction(type)) {
    case EventAction::ProjectSceneElement:
        action.setAction(project->getProjectSceneAt(n), type);
        break;
    case EventAction::ProjectMaskElement:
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
        action.setAction(project->getProjectStatusByNumber(n), type);
        break;
    case EventAction::ProjectZoneElement:
        action.setAction(project->getProjectZoneAt(n), type);
        break;
    case EventAction::DMXoutputElement:
    case EventAction::SelfProgrammingElement:
        action.setAction(type);
        break;
    case EventAction::KeyboardDiodeElement:
        action.setKeyboardAction(row.integer(QStringLiteral("panelSignalNumber")), type);
        break;
    case EventAction::PanelElement: {
        const QSharedPointer<TpConfig> config = project->getTpConfigModel()->configAt(row.reference(QStringLiteral("configIndex")));
        action.setAction(config, config ? config->pageAt(row.reference(QStringLiteral("pageIndex"))) : nullptr);
        break;
    }
    default:
        break;
    }
    if (type == EventAction::PANEL_SIGNAL && row.has(QStringLiteral("panelNumber"))
        && row.has(QStringLiteral("panelSignalNumber")) && row.has(QStringLiteral("allPanels")))
        action.setPanelAction(row.integer(QStringLiteral("panelNumber")), row.integer(QStringLiteral("panelSignalNumber")),
                              row.flag(QStringLiteral("allPanels")));
    EventAction::TimeRestr restriction = EventAction::None;
    QTime time;
    projectReaderTimeLimit(row.text(QStringLiteral("timeFrom")), &restriction, &time);
    action.setTimeFrom(restriction, time);
    projectReaderTimeLimit(row.text(QStringLiteral("timeTo")), &restriction, &time);
    action.setTimeTo(restriction, time);
    for (const QString& item : row.text(QStringLiteral("stateCond")).split(QLatin1Char(';'))) {
        if (item.isEmpty())
            continue;
        const QStringList pieces = item.split(QLatin1Char(' '));
        if (pieces.size() < 2)
            continue;
        const QSharedPointer<ProjectStatus> status = statuses.value(pieces.at(0).toInt(nullptr, 10));
        if (pieces.at(1) == QLatin1String("WhenSet"))
            action.setStatus(status, EventAction::WhenSet);
        else if (pieces.at(1) == QLatin1String("WhenUnset"))
            action.setStatus(status, EventAction::WhenUnset);
    }
}

namespace {

// Whether the target an action row names exists: -1 is "none", a status is named by
// its number, and kinds without a target ignore the column.
bool projectReaderActionTargetOk(const SqlRow& row, Project* project)
{
    const int typeValue = projectReaderKeyValue<EventAction::ActionType>(row.value(QStringLiteral("actionType")));
    const auto type = EventAction::ActionType(typeValue >= 0 ? typeValue : EventAction::NoAction);
    const int n = row.reference(QStringLiteral("elementIndex"));
    switch (EventAction::elementFromAction(type)) {
    case EventAction::ProjectSceneElement:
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
        return n == -1 || project->getProjectStatusByNumber(n);
    case EventAction::ProjectZoneElement:
        return projectReaderRefOk(n, project->getProjectZonesCount());
    case EventAction::PanelElement: {
        const int config = row.reference(QStringLiteral("configIndex"));
        const int page = row.reference(QStringLiteral("pageIndex"));
        if (!projectReaderRefOk(config, project->getTpConfigModel()->rowCount()))
            return false;
        const QSharedPointer<TpConfig> tp = project->getTpConfigModel()->configAt(config);
        return page == -1 || (tp && page >= 0 && page < tp->pageCount());
    }
    default:
        return true;
    }
}

} // namespace

bool ProjectReader::readDelayActions(Run& run)
{
    if (!run.exec(QStringLiteral("SELECT * FROM sequenceDelayAction ORDER BY eventNo;")))
        return fail(run, "Error reading delays from database");
    SqlRow row(*run.query);
    while (row.next()) {
        const int sequenceIndex = row.reference(QStringLiteral("sequenceIndex"));
        const int delayNo = row.reference(QStringLiteral("delayNo"));
        QSharedPointer<ProjectEvent> owner;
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
        readEventActionRow(row, run.project, run.statuses, *action);
        owner->addEventAction(action);
    }
    return true;
}

bool ProjectReader::readEventActions(Run& run)
{
    if (!run.exec(QStringLiteral("SELECT * FROM eventAction ORDER BY eventNo;")))
        return fail(run, "Error reading event actions from database");
    SqlRow row(*run.query);
    while (row.next()) {
        const QSharedPointer<ProjectEvent> event = run.project->getProjectEventAt(row.reference(QStringLiteral("eventIndex")));
        if (!event || !projectReaderActionTargetOk(row, run.project)) {
            projectReaderSkip("eventAction", QStringLiteral("no such event or target"));
            continue;
        }
        const auto action = QSharedPointer<EventAction>::create();
        readEventActionRow(row, run.project, run.statuses, *action);
        event->addEventAction(action);
    }
    return true;
}

bool ProjectReader::readSmartphones(Run& run)
{
    if (!run.exec(QStringLiteral("SELECT * FROM smartphoneZone ORDER BY number;")))
        return true;
    {
        SqlRow row(*run.query);
        while (row.next()) {
            const QSharedPointer<ProjectZone> zone = run.project->getProjectZoneAt(row.reference(QStringLiteral("zoneIndex")));
            if (!zone) {
                projectReaderSkip("smartphoneZone", QStringLiteral("no such zone"));
                continue;
            }
            zone->smartphoneZone()->setName(row.text(QStringLiteral("name")));
            zone->smartphoneZone()->setDescription(row.text(QStringLiteral("description")));
        }
    }
    if (!run.exec(QStringLiteral("SELECT * FROM smartphoneZoneConfig ORDER BY smartphoneZoneIndex, number;")))
        return fail(run, "Error reading smartphone zone item from database");
    SqlRow row(*run.query);
    Project* project = run.project;
    while (row.next()) {
        const QSharedPointer<ProjectZone> zone =
            project->getProjectZoneAt(row.reference(QStringLiteral("smartphoneZoneIndex")));
        const int typeValue = projectReaderKeyValue<SmartphoneZoneConfigItem::Type>(row.value(QStringLiteral("type")));
        const int n = row.reference(QStringLiteral("elementIndex"));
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
            targetOk = n == -1 || run.statuses.contains(n);
            break;
        default:
            break;
        }
        const int stateTypeValue = row.integer(QStringLiteral("stateType"));
        const int stateIndex = row.reference(QStringLiteral("stateIndex"));
        QSharedPointer<ProjectConfigElement> state;
        bool stateOk = stateTypeValue == 0;
        if (stateTypeValue >= ProjectConfigElement::Scene && stateTypeValue <= ProjectConfigElement::Zone) {
            const auto stateType = ProjectConfigElement::Type(stateTypeValue);
            const bool maskOutside =
                stateType == ProjectConfigElement::Mask && (stateIndex < 0 || stateIndex >= project->getProjectMasksCount());
            state = maskOutside ? nullptr : project->getProjectConfigElementAt(stateIndex, stateType);
            // -1 names the global zone, or nothing.
            stateOk = state || stateIndex == -1;
        }
        if (!zone || !targetOk || !stateOk) {
            projectReaderSkip("smartphoneZoneConfig", QStringLiteral("no such zone, target or state item"));
            continue;
        }
        const auto item = QSharedPointer<SmartphoneZoneConfigItem>::create();
        item->setName(row.text(QStringLiteral("name")));
        item->setDescription(row.text(QStringLiteral("description")));
        const auto type = SmartphoneZoneConfigItem::Type(typeValue);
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
        if (stateTypeValue != 0
            && (typeValue == SmartphoneZoneConfigItem::Event || typeValue == SmartphoneZoneConfigItem::EventValue))
            item->setType(type, event, state);
        zone->smartphoneZone()->addItem(item);
    }
    return true;
}

void ProjectReader::readPidControllers(Run& run)
{
    if (!run.exec(QStringLiteral("SELECT * FROM pidController ORDER BY number")))
        return;
    SqlRow row(*run.query);
    while (row.next()) {
        const QSharedPointer<PIDController> pid = run.project->getPIDControllerAt(row.integer(QStringLiteral("number")));
        const int inputType = row.integer(QStringLiteral("inputType"));
        const int setpointType = row.integer(QStringLiteral("setpointType"));
        const int outputType = row.integer(QStringLiteral("outputType"));
        if (!pid || !projectReaderIsEnumValue<PIDController::InputType>(inputType)
            || !projectReaderIsEnumValue<PIDController::InputType>(setpointType)
            || !projectReaderIsEnumValue<PIDController::OutputType>(outputType)) {
            projectReaderSkip("pidController", QStringLiteral("no such controller or type"));
            continue;
        }
        pid->setActive(row.flag(QStringLiteral("active")));
        pid->setKp(row.real(QStringLiteral("kp")));
        pid->setKi(row.real(QStringLiteral("ki")));
        pid->setKd(row.real(QStringLiteral("kd")));
        pid->setInputType(PIDController::InputType(inputType));
        pid->setSetpointType(PIDController::InputType(setpointType));
        pid->setOutputType(PIDController::OutputType(outputType));
        pid->setInputValue(row.integer(QStringLiteral("inputValue")));
        pid->setSetpointValue(row.integer(QStringLiteral("setpointValue")));
        pid->setOutputValue(row.integer(QStringLiteral("outputValue")));
        pid->setDirectValue(row.integer(QStringLiteral("directValue")) != 0);
        pid->setAntiWindupHi(row.real(QStringLiteral("antiWindupHi")));
        pid->setAntiWindupLow(row.real(QStringLiteral("antiWindupLow")));
    }
}

namespace {

// A downloaded image, read whole when the device is handed over closed; at most one byte
// more than `expected`, so an oversized device is told apart without reading all of it.
QByteArray projectReaderImage(const QSharedPointer<QIODevice>& device, int expected)
{
    if (!device || device->isOpen() || !device->open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = device->read(qint64(expected) + 1);
    device->close();
    return bytes;
}

} // namespace

void ProjectReader::applyImages(Run& run)
{
    // Read on every file, as the stamp decides whether downloaded images fit it.
    const QString stamp = configBinVersion(run.db);
    if (run.binFiles.isEmpty() || stamp != QLatin1String("1.1.0"))
        return;
    Project* project = run.project;
    const std::unique_ptr<ProjectStruct> image(
        ProjectStructFactory::createProjectStruct(run.deviceType, project, 0, 0, {}));
    if (!image)
        return;
    const QByteArray config = projectReaderImage(run.binFiles.value(0), image->getConfigSize());
    const QByteArray values = projectReaderImage(run.binFiles.value(1), image->getScenesValuesSize());
    // Both images, each of exactly the size this model and project give it, or none:
    // half a download or another model's image would scramble the values.
    QString error;
    if (run.binFiles.size() < 2 || config.size() != image->getConfigSize()
        || values.size() != image->getScenesValuesSize() || !image->checkConfigImage(config, &error)) {
        qCWarning(projectReaderLog).noquote()
            << QStringLiteral("The downloaded images do not fit the project and were not applied: "
                              "configuration %1 bytes (expected %2), scene values %3 bytes (expected %4). %5")
                   .arg(config.size())
                   .arg(image->getConfigSize())
                   .arg(values.size())
                   .arg(image->getScenesValuesSize())
                   .arg(error);
        return;
    }
    for (int i = 0; i < project->getProjectScenesCount(); ++i)
        image->updateFromBin(project->getProjectSceneAt(i), config, values);
    for (int i = 0; i < project->getProjectMasksCount(); ++i)
        image->updateFromBin(project->getProjectMaskAt(i), config);
    for (int i = 0; i < project->getProjectProgramsCount(); ++i)
        image->updateFromBin(project->getProjectProgramAt(i), config);
    for (int i = 0; i < project->getProjectMoviesCount(); ++i)
        image->updateFromBin(project->getProjectMovieAt(i), config);
    for (int i = 0; i < project->getProjectZonesCount(); ++i)
        image->updateFromBin(project->getProjectZoneAt(i), config);
    for (int i = 0; i < project->getProjectEventsCount(); ++i) {
        const QSharedPointer<ProjectEvent> event = project->getProjectEventAt(i);
        if (event && event->getEventType() == ProjectEvent::TimeEvent)
            image->updateFromBin(event, config);
    }
}

// ---- Controllers ------------------------------------------------------------------------

namespace {

const QList<SqliteUtils::Column>& projectReaderLegacyDriverColumns()
{
    static const QList<SqliteUtils::Column> columns{
        {QStringLiteral("id"), QStringLiteral("INTEGER")},
        {QStringLiteral("name"), QStringLiteral("TEXT")},
        {QStringLiteral("description"), QStringLiteral("TEXT")},
        {QStringLiteral("channelsNo"), QStringLiteral("INTEGER")},
        {QStringLiteral("address"), QStringLiteral("INTEGER")},
        {QStringLiteral("isMaster"), QStringLiteral("BOOLEAN")},
        {QStringLiteral("dmxInChanNo"), QStringLiteral("INTEGER")},
        {QStringLiteral("useDMXin"), QStringLiteral("BOOLEAN")},
        {QStringLiteral("mtbf"), QStringLiteral("INTEGER")},
        {QStringLiteral("analogOutputs"), QStringLiteral("INTEGER")},
        {QStringLiteral("modbusInChanNo"), QStringLiteral("INTEGER")},
        {QStringLiteral("useModbus"), QStringLiteral("BOOLEAN")},
        {QStringLiteral("timingSynchronisation"), QStringLiteral("TEXT")},
    };
    return columns;
}

const QList<SqliteUtils::Column>& projectReaderCurrentDriverColumns()
{
    static const QList<SqliteUtils::Column> columns{
        {QStringLiteral("id"), QStringLiteral("INTEGER")},
        {QStringLiteral("name"), QStringLiteral("TEXT")},
        {QStringLiteral("description"), QStringLiteral("TEXT")},
        {QStringLiteral("address"), QStringLiteral("INTEGER")},
        {QStringLiteral("isMaster"), QStringLiteral("BOOLEAN")},
        {QStringLiteral("dmxInChanNo"), QStringLiteral("INTEGER")},
        {QStringLiteral("useDMXin"), QStringLiteral("BOOLEAN")},
        {QStringLiteral("analogOutputs"), QStringLiteral("INTEGER")},
        {QStringLiteral("modbusInChanNo"), QStringLiteral("INTEGER")},
        {QStringLiteral("useModbus"), QStringLiteral("BOOLEAN")},
        {QStringLiteral("timingSynchronisation"), QStringLiteral("INTEGER")},
    };
    return columns;
}

// The controller a drivers row configures: the master, or a new slave (at most the
// limit; further slave rows give none).
QSharedPointer<Driver> projectReaderDriverFor(const SqlRow& row, Project* project)
{
    const QSharedPointer<SystemSettings> settings = project->getSystemSettings();
    if (row.flag(QStringLiteral("isMaster")))
        return settings->getMasterDriver();
    if (settings->getSlaveDriverCount() >= ProjectReader::kMaxSlaveDrivers) {
        projectReaderSkip("drivers", QStringLiteral("more than %1 slave controllers").arg(ProjectReader::kMaxSlaveDrivers));
        return {};
    }
    const auto slave = QSharedPointer<Driver>::create(project->getDriverType(), false);
    settings->addSlaveDriver(slave);
    return slave;
}

// The settings both layouts share, in their order.
void projectReaderDriverCounts(const SqlRow& row, Project* project, Driver* driver, bool master)
{
    bool ok = false;
    const int dmxInputs = row.integer(QStringLiteral("dmxInChanNo"), 0, ProjectReader::kMaxDmxInputs, &ok);
    if (ok)
        driver->setDMXinputsCount(dmxInputs);
    // Slaves are written without a count: they keep theirs, without a word.
    else if (!row.value(QStringLiteral("dmxInChanNo")).isNull())
        qCWarning(projectReaderLog) << "drivers: DMX input count out of range, kept" << driver->getDMXinputsCount();
    if (row.has(QStringLiteral("useDMXin")))
        driver->setUseDMXinput(row.flag(QStringLiteral("useDMXin")));
    if (master && row.has(QStringLiteral("modbusInChanNo"))) {
        const int modbus = row.integer(QStringLiteral("modbusInChanNo"), 0, ProjectReader::kMaxModbusInputs, &ok);
        if (ok && project->getSystemSettings()->getModbusConfig())
            project->getSystemSettings()->getModbusConfig()->setInputsCount(modbus);
        else if (!ok)
            qCWarning(projectReaderLog) << "drivers: Modbus input count out of range";
    }
    if (row.has(QStringLiteral("analogOutputs"))) {
        const int outputs = row.integer(QStringLiteral("analogOutputs"), 0, ProjectReader::kMaxAnalogOutputs, &ok);
        if (ok)
            driver->setAnalogOutputsCount(qMax(outputs, driver->getAnalogOutputsCount()));
        else
            qCWarning(projectReaderLog) << "drivers: analog output count out of range";
    }
}

template <typename Enum, typename Setter>
void projectReaderSetEnum(int value, const char* what, Setter setter)
{
    if (projectReaderIsEnumValue<Enum>(value))
        setter(Enum(value));
    else
        qCWarning(projectReaderLog) << what << "unknown value" << value << "kept";
}

} // namespace

bool ProjectReader::readDrivers(QSqlDatabase& db, Project* project)
{
    const QList<SqliteUtils::Column>& legacy = projectReaderLegacyDriverColumns();
    const QList<SqliteUtils::Column> missingLegacy =
        SqliteUtils::missingTableColumns(db, QStringLiteral("drivers"), legacy);
    bool legacyLayout = true;
    for (const SqliteUtils::Column& column : missingLegacy) {
        if (legacy.indexOf(column) < legacy.size() - 4)
            legacyLayout = false;
    }
    if (legacyLayout)
        return readLegacyDrivers(db, project);
    if (!SqliteUtils::missingTableColumns(db, QStringLiteral("drivers"), projectReaderCurrentDriverColumns()).isEmpty())
        return false;
    return readCurrentDrivers(db, project);
}

bool ProjectReader::readLegacyDrivers(QSqlDatabase& db, Project* project)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT * FROM drivers ORDER BY id;")))
        return false;
    SqlRow row(query);
    const QSharedPointer<SystemSettings> settings = project->getSystemSettings();
    while (row.next()) {
        const bool master = row.flag(QStringLiteral("isMaster"));
        const QSharedPointer<Driver> driver = projectReaderDriverFor(row, project);
        if (!driver)
            continue;
        if (master && row.has(QStringLiteral("useModbus")))
            settings->setUseModbus(row.flag(QStringLiteral("useModbus")));
        driver->setName(row.text(QStringLiteral("name")));
        driver->setDescription(row.text(QStringLiteral("description")));
        driver->setDMXoutputsCount(qMax(0, row.integer(QStringLiteral("channelsNo"))));
        driver->setMasterDriver(master);
        driver->setAddress(row.integer(QStringLiteral("address")));
        if (row.has(QStringLiteral("timingSynchronisation"))) {
            const int synchro =
                projectReaderKeyValue<Driver::TimingSynchronisation>(row.value(QStringLiteral("timingSynchronisation")));
            projectReaderSetEnum<Driver::TimingSynchronisation>(
                synchro, "drivers: timing synchronisation",
                [&driver](Driver::TimingSynchronisation value) { driver->setTimingSynchronisation(value); });
        }
        projectReaderDriverCounts(row, project, driver.data(), master);
    }

    if (!query.exec(QStringLiteral("SELECT * FROM DMXoutChannel;")))
        return false;
    SqlRow channelRow(query);
    while (channelRow.next()) {
        const QSharedPointer<Driver> driver = settings->getDriverByNumber(channelRow.integer(QStringLiteral("driverId")));
        const int number = channelRow.integer(QStringLiteral("channelNo"));
        const QSharedPointer<DMXchannelConfig> channel =
            driver && number >= 0 && number < driver->getDmxLineCount() * DMXoutConfig::kChannelsPerLine
                ? driver->getDMXoutput(number)
                : nullptr;
        if (!channel) {
            projectReaderSkip("DMXoutChannel", QStringLiteral("no channel %1").arg(number));
            continue;
        }
        channel->setName(channelRow.text(QStringLiteral("name")));
        channel->setDescription(channelRow.text(QStringLiteral("description")));
        channel->setRange(channelRow.integer(QStringLiteral("minValue")), channelRow.integer(QStringLiteral("maxValue")));
        channel->setHysteresis(channelRow.integer(QStringLiteral("hystLvlDn")), channelRow.integer(QStringLiteral("hystLvlUp")));
        projectReaderSetEnum<DMXchannelConfig::Mode>(
            projectReaderKeyValue<DMXchannelConfig::Mode>(channelRow.value(QStringLiteral("mode"))), "DMXoutChannel: mode",
            [&channel](DMXchannelConfig::Mode value) { channel->setMode(value); });
        projectReaderSetEnum<DMXchannelConfig::Masterable>(
            projectReaderKeyValue<DMXchannelConfig::Masterable>(channelRow.value(QStringLiteral("masterable"))),
            "DMXoutChannel: masterable",
            [&channel](DMXchannelConfig::Masterable value) { channel->setMasterable(value); });
        if (channelRow.has(QStringLiteral("useMasterSmooth")))
            channel->setUseMasterSmooth(channelRow.flag(QStringLiteral("useMasterSmooth")));
    }
    return true;
}

bool ProjectReader::readCurrentDrivers(QSqlDatabase& db, Project* project)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT * FROM drivers ORDER BY id;")))
        return false;
    SqlRow row(query);
    const QSharedPointer<SystemSettings> settings = project->getSystemSettings();
    QSqlQuery lines(db);
    QSqlQuery channels(db);
    while (row.next()) {
        const bool master = row.flag(QStringLiteral("isMaster"));
        const QSharedPointer<Driver> driver = projectReaderDriverFor(row, project);
        if (!driver)
            continue;
        if (master)
            settings->setUseModbus(row.flag(QStringLiteral("useModbus")));
        driver->setName(row.text(QStringLiteral("name")));
        driver->setDescription(row.text(QStringLiteral("description")));
        driver->setMasterDriver(master);
        driver->setAddress(row.integer(QStringLiteral("address")));
        projectReaderSetEnum<Driver::TimingSynchronisation>(
            row.integer(QStringLiteral("timingSynchronisation")), "drivers: timing synchronisation",
            [&driver](Driver::TimingSynchronisation value) { driver->setTimingSynchronisation(value); });
        projectReaderDriverCounts(row, project, driver.data(), master);

        if (!lines.prepare(QStringLiteral("SELECT * FROM DmxUniverse WHERE driverId = :driverId ORDER BY id;")))
            continue;
        lines.bindValue(QStringLiteral(":driverId"), row.integer(QStringLiteral("id")));
        if (!lines.exec())
            continue;
        SqlRow lineRow(lines);
        while (lineRow.next()) {
            const int index = lineRow.integer(QStringLiteral("universeIndex"));
            const QSharedPointer<DMXoutConfig> line =
                index >= 0 && index < driver->getDmxLineCount() ? driver->getDmxLine(index) : nullptr;
            if (!line) {
                projectReaderSkip("DmxUniverse", QStringLiteral("no line %1").arg(index));
                continue;
            }
            line->setMtbf(lineRow.integer(QStringLiteral("mtbf")));
            line->setDmxChannelCount(qBound(0, lineRow.integer(QStringLiteral("channelCount")),
                                            int(DMXoutConfig::kChannelsPerLine)));
            if (!channels.prepare(QStringLiteral("SELECT * FROM DmxChannel WHERE dmxUniverseId = :dmxUniverseId;")))
                continue;
            channels.bindValue(QStringLiteral(":dmxUniverseId"), lineRow.integer(QStringLiteral("id")));
            if (!channels.exec())
                continue;
            SqlRow channelRow(channels);
            while (channelRow.next()) {
                const int channelIndex = channelRow.integer(QStringLiteral("channelIndex"));
                const QSharedPointer<DMXchannelConfig> channel =
                    channelIndex >= 0 && channelIndex < DMXoutConfig::kChannelsPerLine
                        ? line->getOutputConfig(channelIndex)
                        : nullptr;
                if (!channel) {
                    projectReaderSkip("DmxChannel", QStringLiteral("no channel %1").arg(channelIndex));
                    continue;
                }
                channel->setRange(channelRow.integer(QStringLiteral("minValue")),
                                  channelRow.integer(QStringLiteral("maxValue")));
                projectReaderSetEnum<DMXchannelConfig::Mode>(
                    channelRow.integer(QStringLiteral("mode")), "DmxChannel: mode",
                    [&channel](DMXchannelConfig::Mode value) { channel->setMode(value); });
                projectReaderSetEnum<DMXchannelConfig::Masterable>(
                    channelRow.integer(QStringLiteral("masterable")), "DmxChannel: masterable",
                    [&channel](DMXchannelConfig::Masterable value) { channel->setMasterable(value); });
                channel->setUseMasterSmooth(channelRow.flag(QStringLiteral("useMasterSmooth")));
            }
        }
    }
    return true;
}

// ---- Touch panels ------------------------------------------------------------------------

void ProjectReader::readTouchpanels(Run& run)
{
    const SoftwareVersion version(touchpanelVersion(run.db));
    if (version.cmp(SoftwareVersion(1, 0, 1, 0)) < 0)
        readTouchpanelTables(run.db, run.project, run.statuses);
    else
        readTouchpanelJson(run.db, run.project);
}

QList<QSharedPointer<TpImageResource>> ProjectReader::readTouchpanelImages(QSqlDatabase& db)
{
    QList<QSharedPointer<TpImageResource>> images;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT * FROM Tp_Image")))
        return images;
    SqlRow row(query);
    while (row.next())
        images.append(TouchpanelImageResources::getInstance()->addImageIfNotExists(row.bytes(QStringLiteral("data"))));
    return images;
}

bool ProjectReader::readTouchpanelFonts(QSqlDatabase& db, Project* project)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT data FROM Tp_FontData")))
        return false;
    while (query.next()) {
        const QByteArray data = query.value(0).toByteArray();
        if (data.isEmpty())
            continue;
        const int id = FontManager::getInstance()->addApplicationFont(data);
        if (id != -1) {
            project->addFontId(id);
            project->addEmbeddedFont(data);
        }
    }
    return true;
}

void ProjectReader::readTouchpanelJson(QSqlDatabase& db, Project* project)
{
    // Held until the end: the registry keeps images weakly, and the JSON names them.
    const QList<QSharedPointer<TpImageResource>> images = readTouchpanelImages(db);
    readTouchpanelFonts(db, project);
    QList<QSharedPointer<TpConfig>> configs;
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("SELECT * FROM Tp_Config ORDER BY configIndex;"))) {
        SqlRow row(query);
        const bool jsonColumn = row.has(QStringLiteral("json"));
        const bool startColumn = row.has(QStringLiteral("startUpPage"));
        while (jsonColumn && row.next()) {
            QByteArray json;
            const BlobCodec::Result result = BlobCodec::uncompress(row.bytes(QStringLiteral("json")), kMaxJsonBytes, &json);
            if (result != BlobCodec::Ok || json.isEmpty()) {
                projectReaderSkip("Tp_Config", QStringLiteral("configuration %1 cannot be uncompressed")
                                                   .arg(row.text(QStringLiteral("name"))));
                continue;
            }
            const QJsonDocument document = QJsonDocument::fromJson(json);
            if (!document.isObject()) {
                projectReaderSkip("Tp_Config", QStringLiteral("configuration %1 is no JSON object")
                                                   .arg(row.text(QStringLiteral("name"))));
                continue;
            }
            TpConfigJsonReader reader(project);
            const QSharedPointer<TpConfig> config = reader.readConfig(document);
            if (!config)
                continue;
            config->setName(row.text(QStringLiteral("name")));
            config->pageListModel()->setStartUpPage(startColumn ? row.integer(QStringLiteral("startUpPage")) : 0);
            if (config->pageCount() > 0)
                config->setCurrentPage(config->pageAt(0));
            configs.append(config);
        }
    }
    project->getTpConfigModel()->setConfigList(configs);
}

namespace {

QColor projectReaderNamedColor(const QString& text)
{
    QColor color;
    color.setNamedColor(text);
    return color;
}

// element(i, t) of the relational touch-panel tables: none for a position outside its
// list.
QSharedPointer<ProjectConfigElement> projectReaderTpElement(Project* project, int index, int type)
{
    if (type < ProjectConfigElement::Unknown || type > ProjectConfigElement::Effect)
        return {};
    const auto kind = ProjectConfigElement::Type(type);
    if (kind == ProjectConfigElement::Mask && (index < 0 || index >= project->getProjectMasksCount()))
        return {};
    return project->getProjectConfigElementAt(index, kind);
}

void projectReaderTpAction(const SqlRow& row, Project* project, const ProjectReader::StatusMap& statuses,
                           const QHash<int, QSharedPointer<TpPage>>& pages, TpAction* action)
{
    const int first = row.integer(QStringLiteral("element_id"));
    const int firstType = row.integer(QStringLiteral("element_type"));
    const int second = row.integer(QStringLiteral("element_2_id"));
    const int secondType = row.integer(QStringLiteral("element_2_type"));
    const auto event = [&]() {
        return projectReaderTpElement(project, first, ProjectConfigElement::Event).objectCast<ProjectEvent>();
    };
    switch (row.integer(QStringLiteral("action_type"))) {
    case TpAction::MoveToPageAction: {
        const qint64 pageId = qint64(row.integer(QStringLiteral("page_id"))) + 1;
        action->setMoveToPage(pageId <= INT_MAX ? pages.value(int(pageId)) : nullptr);
        break;
    }
    case TpAction::ReturnToMenuAction:
        action->setReturnToMenu();
        break;
    case TpAction::SendEventAction:
        action->setEvent(event());
        break;
    case TpAction::SendEventWithValueAction:
        action->setEventWithValue(event());
        break;
    case TpAction::ControlElementAction:
        action->setControlElement(projectReaderTpElement(project, first, firstType));
        break;
    case TpAction::SendEventAndControlElementAction:
        action->setEventAndControlElement(event(), projectReaderTpElement(project, second, secondType));
        break;
    case TpAction::StatusAction:
        action->setStatus(statuses.value(first));
        break;
    case TpAction::MasterAction:
        action->setMaster(projectReaderTpElement(project, first, firstType));
        break;
    case TpAction::SpeedAction:
        action->setSpeed(projectReaderTpElement(project, first, firstType));
        break;
    case TpAction::ChannelAction:
        action->setDmxChannel(row.integer(QStringLiteral("channel_index")));
        break;
    case TpAction::EventMasterAction:
        action->setEventMaster(event(), projectReaderTpElement(project, second, secondType));
        break;
    case TpAction::EventSpeedAction:
        action->setEventSpeed(event(), projectReaderTpElement(project, second, secondType));
        break;
    default:
        break;
    }
}

} // namespace

void ProjectReader::readTouchpanelTables(QSqlDatabase& db, Project* project, const StatusMap& statuses)
{
    const QList<QSharedPointer<TpImageResource>> images = readTouchpanelImages(db);
    readTouchpanelFonts(db, project);

    QList<QFont> fonts;
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("SELECT * FROM Tp_Font"))) {
        SqlRow row(query);
        while (row.next()) {
            QFont font;
            font.setFamily(row.text(QStringLiteral("family")));
            const int size = row.integer(QStringLiteral("size"));
            if (size > 0 && size <= 1000)
                font.setPixelSize(size);
            font.setWeight(row.flag(QStringLiteral("bold")) ? 75 : 50);
            font.setStyle(row.flag(QStringLiteral("italic")) ? QFont::StyleItalic : QFont::StyleNormal);
            font.setStrikeOut(row.flag(QStringLiteral("strikeOut")));
            font.setOverline(row.flag(QStringLiteral("overline")));
            font.setUnderline(row.flag(QStringLiteral("underline")));
            fonts.append(font);
        }
    }

    std::vector<std::unique_ptr<TpBrush>> brushStore;
    QList<TpBrush*> brushes;
    if (query.exec(QStringLiteral("SELECT color, brushType, url, imageId FROM Tp_Brush LEFT JOIN Tp_Image ON imageId = image_id"))) {
        SqlRow row(query);
        while (row.next()) {
            brushStore.emplace_back(new TpBrush);
            TpBrush* brush = brushStore.back().get();
            brush->setColor(projectReaderNamedColor(row.text(QStringLiteral("color"))));
            brush->setBrushType(row.integer(QStringLiteral("brushType")));
            const QString url = row.text(QStringLiteral("url"));
            if (!url.isEmpty())
                brush->setImage(TouchpanelImageResources::getInstance()->imageResourceFromUrl(url));
            brushes.append(brush);
        }
    }

    QList<QSharedPointer<TpConfig>> configs;
    if (query.exec(QStringLiteral("SELECT * FROM Tp_Config ORDER BY configIndex;"))) {
        SqlRow configRow(query);
        const bool startColumn = configRow.has(QStringLiteral("startUpPage"));
        const QList<QSharedPointer<User>> users = project->getSystemSettings()->getUsers();
        QSqlQuery pageQuery(db);
        QSqlQuery detailQuery(db);
        while (configRow.next()) {
            const auto config = QSharedPointer<TpConfig>::create();
            configs.append(config);
            config->setName(configRow.text(QStringLiteral("name")));
            const int startUpPage = startColumn ? configRow.integer(QStringLiteral("startUpPage")) : 0;

            QMap<int, QSharedPointer<TpPage>> pages;
            pageQuery.prepare(QStringLiteral("SELECT * FROM Tp_Page WHERE config_id = :configIndex"));
            pageQuery.bindValue(QStringLiteral(":configIndex"), configRow.integer(QStringLiteral("configIndex")));
            if (pageQuery.exec()) {
                SqlRow pageRow(pageQuery);
                while (pageRow.next()) {
                    const auto page = QSharedPointer<TpPage>::create();
                    page->setBackgroundColor(projectReaderNamedColor(pageRow.text(QStringLiteral("background_color"))));
                    const int image = pageRow.integer(QStringLiteral("image_id"));
                    if (image >= 0 && image < images.size())
                        page->setImage(images.at(image));
                    page->setIsPublic(pageRow.flag(QStringLiteral("isPublic")));
                    page->setImageFillMode(
                        Qt::AspectRatioMode(qBound(0, pageRow.integer(QStringLiteral("imageFillMode")), 2)));
                    page->setName(pageRow.text(QStringLiteral("name")));
                    const int id = pageRow.integer(QStringLiteral("id"));
                    QList<QSharedPointer<User>> allowed;
                    detailQuery.prepare(QStringLiteral("SELECT * FROM userPageMap WHERE page = :pageId;"));
                    detailQuery.bindValue(QStringLiteral(":pageId"), id);
                    if (detailQuery.exec()) {
                        while (detailQuery.next()) {
                            const int user = detailQuery.record().indexOf(QStringLiteral("user")) >= 0
                                                 ? detailQuery.value(QStringLiteral("user")).toInt()
                                                 : -1;
                            if (user >= 0 && user < users.size())
                                allowed.append(users.at(user));
                            else
                                projectReaderSkip("userPageMap", QStringLiteral("no user %1").arg(user));
                        }
                    }
                    page->setUsers(allowed);
                    pages.insert(id, page);
                }
            }
            const QHash<int, QSharedPointer<TpPage>> pagesById(pages.constBegin(), pages.constEnd());

            for (auto it = pages.constBegin(); it != pages.constEnd(); ++it) {
                QList<QSharedPointer<TpWidget>> widgets;
                QSqlQuery widgetQuery(db);
                widgetQuery.prepare(QStringLiteral("SELECT * FROM Tp_Widget WHERE page_id = :pageId"));
                widgetQuery.bindValue(QStringLiteral(":pageId"), it.key());
                if (widgetQuery.exec()) {
                    SqlRow widgetRow(widgetQuery);
                    const bool sameTextColumn = widgetRow.has(QStringLiteral("theSameTextInAllStates"));
                    while (widgetRow.next()) {
                        const int type = widgetRow.integer(QStringLiteral("widget_type"));
                        const QSharedPointer<TpWidget> widget =
                            projectReaderIsEnumValue<TpWidget::WidgetType>(type)
                                ? TpWidget::createShared(TpWidget::WidgetType(type))
                                : nullptr;
                        if (!widget) {
                            projectReaderSkip("Tp_Widget", QStringLiteral("unknown widget type %1").arg(type));
                            continue;
                        }
                        widget->setX(widgetRow.integer(QStringLiteral("pos_x")));
                        widget->setY(widgetRow.integer(QStringLiteral("pos_y")));
                        widget->setWidth(widgetRow.integer(QStringLiteral("width")));
                        widget->setHeight(widgetRow.integer(QStringLiteral("height")));
                        widget->setOrientation(widgetRow.integer(QStringLiteral("orientation")) == Qt::Vertical
                                                   ? Qt::Vertical
                                                   : Qt::Horizontal);
                        widget->setKeepHandleInsideTrack(widgetRow.flag(QStringLiteral("keepHandleInsideTrack")));
                        widget->setTheSameTextInAllStates(sameTextColumn
                                                          && widgetRow.flag(QStringLiteral("theSameTextInAllStates")));
                        if (TpShadow* shadow = widget->shadow()) {
                            shadow->setEnabled(false);
                            shadow->setColor(projectReaderNamedColor(widgetRow.text(QStringLiteral("shadowColor"))));
                            shadow->setHorizontalOffset(widgetRow.integer(QStringLiteral("shadowHorizontalOffset")));
                            shadow->setVerticalOffset(widgetRow.integer(QStringLiteral("shadowVerticalOffset")));
                            shadow->setRadius(widgetRow.integer(QStringLiteral("shadowRadius")));
                        }
                        widgets.append(widget);

                        detailQuery.prepare(QStringLiteral("SELECT * FROM Tp_WidgetItem WHERE widget_id = :widget_id"));
                        detailQuery.bindValue(QStringLiteral(":widget_id"), widgetRow.integer(QStringLiteral("widget_id")));
                        TpWidgetItemTableReader::read(detailQuery, widget.data(), TouchpanelImageResources::getInstance(),
                                                      fonts, brushes);

                        const int actionId = widgetRow.integer(QStringLiteral("action_id"));
                        if (actionId != -1 && widget->action()) {
                            detailQuery.prepare(QStringLiteral("SELECT * FROM Tp_Action WHERE id = :actionId LIMIT 1;"));
                            detailQuery.bindValue(QStringLiteral(":actionId"), actionId);
                            if (detailQuery.exec()) {
                                SqlRow actionRow(detailQuery);
                                if (actionRow.next())
                                    projectReaderTpAction(actionRow, project, statuses, pagesById, widget->action().data());
                            }
                        }
                    }
                }
                it.value()->setWidgets(widgets);
            }
            config->setPages(pages.values());
            config->pageListModel()->setStartUpPage(startUpPage);
        }
    }
    project->getTpConfigModel()->setConfigList(configs);
}
