#include "projectfile/projectreader.h"

#include "core/preferences.h"
#include "model/eventaction.h"
#include "model/hardware/analoginputconfig.h"
#include "model/hardware/analoginputzoneconfig.h"
#include "model/hardware/devicelibrary.h"
#include "model/hardware/fixture.h"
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
#include "model/abstractmovieelement.h"
#include "model/moviemarkerslist.h"
#include "model/movielayer.h"
#include "model/movielayerslist.h"
#include "model/movieprogram.h"
#include "model/moviescene.h"
#include "model/moviestream.h"
#include "model/projectmovie.h"
#include "model/universechannels.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsceneprogramgroup.h"
#include "model/projectsequence.h"
#include "model/projectsequencestep.h"
#include "model/projectstatus.h"
#include "projectfile/projectdamage.h"
#include "projectfile/projectfiledb.h"
#include "projectfile/projectsaver.h"
#include "images/projectstruct.h"
#include "images/projectstructfactory.h"
#include "model/projectmanager.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/tpaction.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tpshadow.h"
#include "model/touchpanel/tpwidget.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// The relational touch-panel tables of files older than the JSON records.
QStringList legacyTouchpanelSchema()
{
    return {
        "UPDATE project_version SET touchpanel = '1.0.0'",
        "DROP TABLE Tp_Config",
        "CREATE TABLE Tp_Config (configIndex INTEGER, name TEXT)",
        "CREATE TABLE Tp_Page (id INTEGER, config_id INTEGER, name TEXT, image_id INTEGER, "
        "background_color TEXT, isPublic BOOLEAN, imageFillMode INTEGER)",
        "CREATE TABLE userPageMap (page INTEGER, user INTEGER)",
        "CREATE TABLE Tp_Widget (widget_id INTEGER, widget_type INTEGER, page_id INTEGER, pos_x INTEGER, "
        "pos_y INTEGER, width INTEGER, height INTEGER, orientation INTEGER, shadowColor TEXT, "
        "shadowHorizontalOffset INTEGER, shadowVerticalOffset INTEGER, shadowRadius INTEGER, "
        "action_id INTEGER, keepHandleInsideTrack BOOL)",
        "CREATE TABLE Tp_WidgetItem (id INTEGER PRIMARY KEY, widget_id INTEGER, itemIndex INTEGER, "
        "item_type INTEGER, radius INTEGER)",
        "CREATE TABLE Tp_Action (id INTEGER, action_type INTEGER, element_id INTEGER, element_type INTEGER, "
        "element_2_id INTEGER, element_2_type INTEGER, page_id INTEGER, channel_index INTEGER)",
        "CREATE TABLE Tp_Brush (id INTEGER, color TEXT, brushType INTEGER, imageId INTEGER)",
        "CREATE TABLE Tp_Font (id INTEGER, family TEXT, size INTEGER, bold BOOL, italic BOOL, "
        "strikeOut BOOL, overline BOOL, underline BOOL)",
    };
}

// The Row the problem list gives the cause of `table` whose reason starts with `reason`;
// "none" when no line has that cause.
QString listedRow(const QList<ProjectReader::Problem>& problems, const QString& table, const QString& reason)
{
    for (const QStringList& line : ProjectReader::problemTable(problems)) {
        if (line.at(0) == table && line.at(2).startsWith(reason))
            return line.at(1);
    }
    return QStringLiteral("none");
}

// Makes a file of the given statements and reads it.
struct ReadResult
{
    std::unique_ptr<Project> project;
    int okSignals = 0;
    int failSignals = 0;
    QList<ProjectReader::Problem> problems;
};

} // namespace

class TestProjectReader : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_files = 0;

    QString newPath() { return m_dir.filePath(QStringLiteral("project%1.nvp").arg(++m_files)); }

    ReadResult readStatements(const QStringList& statements)
    {
        const QString path = newPath();
        if (!projectfiledb::write(path, statements))
            return {};
        ProjectReader reader;
        QSignalSpy ok(&reader, &ProjectReader::projectReadOk);
        QSignalSpy failed(&reader, &ProjectReader::projectReadFailed);
        ReadResult result;
        result.project.reset(reader.readProject(path));
        result.okSignals = ok.count();
        result.failSignals = failed.count();
        result.problems = reader.getProblems();
        return result;
    }

    ReadResult readMinimal(const QStringList& extra = {})
    {
        return readStatements(projectfiledb::currentSchema() + projectfiledb::minimalRows() + extra);
    }

private slots:
    void minimalProject()
    {
        const QString path = newPath();
        QVERIFY(projectfiledb::writeMinimal(path));
        const QStringList connections = QSqlDatabase::connectionNames();
        ProjectReader reader;
        QSignalSpy ok(&reader, &ProjectReader::projectReadOk);
        std::unique_ptr<Project> project(reader.readProject(path));
        QVERIFY(project);
        QCOMPARE(ok.count(), 1);
        QCOMPARE(ok.at(0).at(0).value<Project*>(), project.get());
        QCOMPARE(ok.at(0).at(1).toString(), path);
        QCOMPARE(reader.getPath(), path);
        QVERIFY(reader.getProblems().isEmpty());
        // The read's own connection is gone again.
        QCOMPARE(QSqlDatabase::connectionNames(), connections);

        QCOMPARE(project->getDriverType(), QString("NV515"));
        QCOMPARE(project->getVersion(), QString("08082025"));
        QCOMPARE(project->getName(), QString("Hall"));
        QCOMPARE(project->getDescription(), QString("Main hall"));
        QCOMPARE(project->getDateCreated(), QDateTime(QDate(2023, 5, 1), QTime(10, 20, 30, 40)));
        QCOMPARE(project->getDateLastModified(), QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 6)));
        QCOMPARE(project->getProjectRect(), QRectF(7, 5, 100, 50));
        QCOMPARE(project->getGridSize(), QSizeF(2, 3));
        QCOMPARE(project->getBackgroundImageAcpectRatioMode(), Qt::KeepAspectRatio);
        QCOMPARE(project->getBackgroundImageAlignment(), Qt::AlignHCenter | Qt::AlignVCenter);
        const QSharedPointer<SystemSettings> settings = project->getSystemSettings();
        QCOMPARE(settings->getLatitude(), 52.25);
        QCOMPARE(settings->getLongitude(), 21.0);
        QCOMPARE(settings->getTimeZone(), QByteArray("Europe/Warsaw"));
        QCOMPARE(settings->getCity(), QString("Warsaw"));
        QCOMPARE(settings->getSunriseOffset(), 15);
        QCOMPARE(settings->getSunsetOffset(), -20);
        QCOMPARE(settings->getDriverCount(), 1);
        QCOMPARE(settings->getMasterDriver()->getName(), QString("Master"));
        QCOMPARE(settings->getMasterDriver()->getAddress(), 0);
        QVERIFY(settings->isModbusUsed());
    }

    void readOnlyAndUnchanged()
    {
        const QString path = newPath();
        QVERIFY(projectfiledb::writeMinimal(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        ProjectReader reader;
        std::unique_ptr<Project> project(reader.readProject(path));
        QVERIFY(project);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    // A file in WAL mode keeps its latest changes beside it, in its "-wal" file, until
    // they are taken into the file: those changes are read too.
    void walModeChangesRead()
    {
        const QString path = newPath();
        QVERIFY(projectfiledb::writeMinimal(path));
        {
            QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("walWriter"));
            writer.setDatabaseName(path);
            QVERIFY(writer.open());
            QSqlQuery query(writer);
            QVERIFY(query.exec(QStringLiteral("PRAGMA journal_mode = WAL;")) && query.next());
            QCOMPARE(query.value(0).toString(), QStringLiteral("wal"));
            QVERIFY(query.exec(QStringLiteral("PRAGMA wal_autocheckpoint = 0;")));
            QVERIFY(query.exec(QStringLiteral("UPDATE project SET name = 'Changed';")));
            QVERIFY(QFileInfo(path + QStringLiteral("-wal")).size() > 0);

            ProjectReader reader;
            const std::unique_ptr<Project> project(reader.readProject(path));
            QVERIFY2(project, qPrintable(ProjectReader::problemsText(reader.getProblems())));
            QCOMPARE(project->getName(), QStringLiteral("Changed"));
            query.finish();
            writer.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("walWriter"));
    }

    void missingPathCreatesNothing()
    {
        const QString path = m_dir.filePath("absent.nvp");
        ProjectReader reader;
        QSignalSpy ok(&reader, &ProjectReader::projectReadOk);
        QSignalSpy failed(&reader, &ProjectReader::projectReadFailed);
        QTest::ignoreMessage(QtCriticalMsg, "Error reading project from database");
        QVERIFY(!reader.readProject(path));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(ok.count(), 0);
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(reader.getPath(), path);

        // The file forms give null at once, without a signal or a new path.
        QFile absent(m_dir.filePath("other.nvp"));
        QVERIFY(!reader.readProject(&absent));
        QVERIFY(!reader.readProject(QSharedPointer<QFile>::create(absent.fileName())));
        QVERIFY(!reader.readProject(static_cast<QFile*>(nullptr)));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(reader.getPath(), path);
        QVERIFY(!QFileInfo::exists(absent.fileName()));
    }

    void notADatabase()
    {
        const QString path = newPath();
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("this is no SQLite file, only text that looks nothing like one");
        file.close();
        ProjectReader reader;
        QSignalSpy failed(&reader, &ProjectReader::projectReadFailed);
        QTest::ignoreMessage(QtCriticalMsg, "Error reading project from database");
        QVERIFY(!reader.readProject(path));
        QCOMPARE(failed.count(), 1);
    }

    void failedReadThenGoodRead()
    {
        ProjectReader reader;
        const QString bad = newPath();
        QVERIFY(projectfiledb::write(bad, projectfiledb::currentSchema()));
        QTest::ignoreMessage(QtCriticalMsg, "Error reading project from database");
        QVERIFY(!reader.readProject(bad));
        QCOMPARE(reader.getPath(), bad);
        const QString good = newPath();
        QVERIFY(projectfiledb::writeMinimal(good));
        std::unique_ptr<Project> project(reader.readProject(good));
        QVERIFY(project);
        QCOMPARE(reader.getPath(), good);
    }

    // A table the read cannot do without fails it with the step's message.
    void requiredTable_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("message");
        QTest::newRow("project") << "project" << "Error reading project from database";
        QTest::newRow("keysConfig") << "keysConfig" << "Error reading digital inputs from database";
        QTest::newRow("analogInputConfig") << "analogInputConfig" << "Error reading analog inputs from database";
        QTest::newRow("analogInputZoneConfig") << "analogInputZoneConfig"
                                               << "Error reading analog input zones from database";
        QTest::newRow("projectElement") << "projectElement" << "Error reading elements from database";
        QTest::newRow("projectElementGroup") << "projectElementGroup" << "Error reading groups from database";
        QTest::newRow("projectElementToGroup") << "projectElementToGroup"
                                               << "Error reading elements to groups from database";
        QTest::newRow("projectZone") << "projectZone" << "Error reading zones from database";
        QTest::newRow("zoneVertex") << "zoneVertex" << "Error reading zone polygons from database";
        QTest::newRow("users") << "users" << "Error reading users from database";
        QTest::newRow("sceneProgramGroup") << "sceneProgramGroup" << "Error reading scene program groups from database";
        QTest::newRow("projectScene") << "projectScene" << "Error reading scenes from database";
        QTest::newRow("projectMask") << "projectMask" << "Error reading masks from database";
        QTest::newRow("maskEntry") << "maskEntry" << "Error reading mask entries from database";
        QTest::newRow("projectEvent") << "projectEvent" << "Error reading events from database";
        QTest::newRow("projectProgram") << "projectProgram" << "Error reading programs from database";
        QTest::newRow("programStep") << "programStep" << "Error reading program steps from database";
        QTest::newRow("projectSequence") << "projectSequence" << "Error reading sequences from database";
        QTest::newRow("sequenceDelay") << "sequenceDelay" << "Error reading delays from database";
        QTest::newRow("sequenceDelayAction") << "sequenceDelayAction" << "Error reading delays from database";
        QTest::newRow("eventAction") << "eventAction" << "Error reading event actions from database";
        QTest::newRow("smartphoneZoneConfig") << "smartphoneZoneConfig"
                                              << "Error reading smartphone zone item from database";
    }

    void requiredTable()
    {
        QFETCH(QString, table);
        QFETCH(QString, message);
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(message));
        const ReadResult result = readMinimal({"DROP TABLE " + table});
        QVERIFY(!result.project);
        QCOMPARE(result.failSignals, 1);
        QCOMPARE(result.okSignals, 0);
    }

    void missingDriversTableFailsSilently()
    {
        const ReadResult result = readMinimal({"DROP TABLE drivers"});
        QVERIFY(!result.project);
        QCOMPARE(result.failSignals, 1);
    }

    void emptyProjectTableFails()
    {
        QTest::ignoreMessage(QtCriticalMsg, "Error reading project from database");
        const ReadResult result = readMinimal({"DELETE FROM project"});
        QVERIFY(!result.project);
        QCOMPARE(result.failSignals, 1);
    }

    // A table whose pages are damaged fails the read instead of opening the project
    // without the table's rows: SQLite's check of the pages finds it before any step.
    void damagedTableFailsTheRead_data()
    {
        QTest::addColumn<QString>("table");
        for (const char* table : {"elementChannel", "projectScene", "projectElement", "programStep",
                                  "sequenceDelayAction", "eventAction", "projectZone", "zoneVertex", "projectMask",
                                  "projectEvent", "projectProgram", "projectSequence", "sequenceDelay",
                                  "analogInputConfig"})
            QTest::newRow(table) << QString::fromLatin1(table);
    }

    void damagedTableFailsTheRead()
    {
        QFETCH(QString, table);
        const QString path = newPath();
        QVERIFY(projectfiledb::write(path, projectfiledb::currentSchema() + projectfiledb::minimalRows()));
        int page = 0;
        int pageSize = 0;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damage"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            query.prepare(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?"));
            query.addBindValue(table);
            QVERIFY(query.exec());
            QVERIFY(query.next());
            page = query.value(0).toInt();
            QVERIFY(query.exec(QStringLiteral("PRAGMA page_size")));
            QVERIFY(query.next());
            pageSize = query.value(0).toInt();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("damage"));
        QVERIFY(page > 1 && pageSize > 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(qint64(page - 1) * pageSize));
        QCOMPARE(file.write(QByteArray(pageSize, char(0x5A))), qint64(pageSize));
        file.close();

        QTest::ignoreMessage(QtCriticalMsg, "Error reading project from database");
        ProjectReader reader;
        QVERIFY(!std::unique_ptr<Project>(reader.readProject(path)));
        const QList<ProjectReader::Problem> problems = reader.getProblems();
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.first().table.isEmpty()
                     && problems.first().reason.startsWith(QStringLiteral("damaged database: Page %1").arg(page)),
                 qPrintable(ProjectReader::problemText(problems.first())));
    }

    // Tables a file may lack: the read goes on without them.
    void optionalTable_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("older");
        for (const char* table : {"project_version", "sunTimes", "driverTransitionTimes", "driversAnalogOutputs",
                                  "projectMovie", "movieElement", "projectStatus", "smartphoneZone", "pidController",
                                  "sceneEntry", "elementChannel", "Tp_Config", "Tp_Image", "Tp_FontData"}) {
            QTest::newRow(table) << table << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, older file").arg(QLatin1String(table)))) << table << true;
        }
    }

    // The read goes on. In a file of today's format a table every save writes is reported
    // to the caller as missing; a file without its stamp or with an older one may lack it.
    // (Without plan elements, no channel patch is lost.)
    void optionalTable()
    {
        QFETCH(QString, table);
        QFETCH(bool, older);
        const bool reported = !older && !QStringList{"project_version", "elementChannel"}.contains(table);
        if (reported)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(table + ": table missing, its part of the project is not read"));
        QStringList damage;
        if (older && table != QLatin1String("project_version"))
            damage << QStringLiteral("UPDATE project_version SET version = '01012020'");
        damage << "DROP TABLE " + table;
        const ReadResult result = readMinimal(damage);
        QVERIFY(result.project);
        QCOMPARE(result.okSignals, 1);
        if (table == "project_version")
            QCOMPARE(result.project->getVersion(), QObject::tr("unknown"));
        if (reported) {
            QCOMPARE(result.problems.size(), 1);
            QCOMPARE(result.problems.at(0).table, table);
            QCOMPARE(result.problems.at(0).row, -1);
        } else {
            QVERIFY(result.problems.isEmpty());
        }
    }

    void missingOptionalColumns()
    {
        // A project table of an older file: no corner, city or offsets.
        const ReadResult result = readStatements(
            projectfiledb::currentSchema()
            + QStringList{"DROP TABLE project",
                          "CREATE TABLE project (driverType TEXT, name TEXT, width REAL, height REAL)",
                          "INSERT INTO project VALUES ('NV296', 'Old', 40, 30)",
                          "INSERT INTO drivers VALUES (0, 'Master', '', 0, 1, 24, 1, 2, 16, 0, 0)"});
        QVERIFY(result.project);
        QCOMPARE(result.project->getDriverType(), QString("NV296"));
        QCOMPARE(result.project->getProjectRect(), QRectF(0, 0, 40, 30));
        QCOMPARE(result.project->getVersion(), QObject::tr("unknown"));
        QVERIFY(result.project->getSystemSettings()->getTimeZone().isEmpty());
    }

    void sunAndTransitionTimes()
    {
        const ReadResult result = readMinimal({
            "DELETE FROM sunTimes",
            "DELETE FROM driverTransitionTimes",
            "INSERT INTO sunTimes VALUES (2, '07:01:00', '16:02:00')",
            "INSERT INTO sunTimes VALUES (1, '07:00:00', '16:00:00')",
            "INSERT INTO driverTransitionTimes VALUES (1, 2, 3, 4, 5, 6, 7)",
            "INSERT INTO driverTransitionTimes VALUES (10, 20, 30, 40, 50, 60, 70)",
        });
        QVERIFY(result.project);
        const QSharedPointer<SystemSettings> settings = result.project->getSystemSettings();
        const SystemSettings::SunTimesTable sun = settings->getSunTimes();
        QCOMPARE(sun.size(), 2);
        QCOMPARE(sun.at(0), qMakePair(QTime(7, 0), QTime(16, 0)));
        QCOMPARE(sun.at(1), qMakePair(QTime(7, 1), QTime(16, 2)));
        const QSharedPointer<DriverTransitionTimes> times = settings->driverTransitionTimes();
        QCOMPARE(times->sceneMasterSmoothMs(), 10);
        QCOMPARE(times->showSpeedSmoothMs(), 70);
        // Two days of a year and a second row of times are read, and said.
        QCOMPARE(result.problems.size(), 2);
        QVERIFY(result.problems.at(0).table == QLatin1String("sunTimes")
                && result.problems.at(0).reason.contains(QLatin1String("2 of the 366 days")));
        QVERIFY(result.problems.at(1).table == QLatin1String("driverTransitionTimes")
                && result.problems.at(1).row == 2);
    }

    // A day the sun does not rise or set is saved without a time: it reads back as none,
    // and the file is whole. Text that is no time is still damage.
    void sunTimeWithoutTime_data()
    {
        QTest::addColumn<QString>("stored"); // SQL of the sunset of day 2
        QTest::addColumn<QTime>("read");
        QTest::addColumn<QString>("problem"); // empty: none
        QTest::newRow("NULL, as saved") << "NULL" << QTime() << QString();
        QTest::newRow("empty text") << "''" << QTime() << QString();
        QTest::newRow("a time") << "'16:02:03'" << QTime(16, 2, 3) << QString();
        QTest::newRow("a word") << "'dusk'" << QTime() << "sunset: \"dusk\" is no time, read as none";
        QTest::newRow("past midnight") << "'25:00:00'" << QTime() << "sunset: \"25:00:00\" is no time";
    }

    void sunTimeWithoutTime()
    {
        QFETCH(QString, stored);
        QFETCH(QTime, read);
        QFETCH(QString, problem);
        const ReadResult result = readMinimal({"UPDATE sunTimes SET sunset = " + stored + " WHERE day = 2",
                                               "UPDATE sunTimes SET sunrise = NULL WHERE day = 3"});
        QVERIFY(result.project);
        const SystemSettings::SunTimesTable sun = result.project->getSystemSettings()->getSunTimes();
        QCOMPARE(sun.size(), 366);
        QCOMPARE(sun.at(1), qMakePair(QTime(6, 0), read));
        QCOMPARE(sun.at(2), qMakePair(QTime(), QTime(18, 0)));
        QStringList reasons;
        for (const ProjectReader::Problem& noted : result.problems)
            reasons << noted.table + QStringLiteral(": ") + noted.reason;
        if (problem.isEmpty()) {
            QVERIFY2(reasons.isEmpty(), qPrintable(reasons.join(QLatin1Char('\n'))));
        } else {
            QCOMPARE(reasons.size(), 1);
            QVERIFY2(reasons.first().startsWith(QStringLiteral("sunTimes: ") + problem), qPrintable(reasons.first()));
            QCOMPARE(result.problems.first().row, 2);
        }
    }

    // A project that never had a place has no sun times: an empty table replaces the
    // default one. A place without its times has lost them.
    void emptySunTableReplaces()
    {
        const ReadResult result = readMinimal({"DELETE FROM sunTimes", "UPDATE project SET city = ''"});
        QVERIFY(result.project);
        QVERIFY(result.project->getSystemSettings()->getSunTimes().isEmpty());
        QVERIFY(result.problems.isEmpty());

        const ReadResult placed = readMinimal({"DELETE FROM sunTimes"});
        QVERIFY(placed.project);
        QCOMPARE(placed.problems.size(), 1);
        QCOMPARE(placed.problems.first().table, QStringLiteral("sunTimes"));
    }

    void usersAndZones()
    {
        const ReadResult result = readMinimal({
            "INSERT INTO projectZone VALUES (0, 'Z0', '', 255, 0, 0, 200)",
            "INSERT INTO projectZone VALUES (1, 'Z1', '', 0, 128, 255, 100)",
            "INSERT INTO projectZone VALUES (2, 'Z2', '', 256, 0, 0, 100)",
            "INSERT INTO users VALUES (0, 'anna', '0a0bff', 1, '0;2;;x;-1', 1, '1')",
            "INSERT INTO users VALUES (1, 'ben', '', 65, '', 0, '')",
        });
        QVERIFY(result.project);
        Project* project = result.project.get();
        QCOMPARE(project->getProjectZonesCount(), 3);
        QCOMPARE(project->getProjectZoneAt(0)->getColor(), QColor(255, 0, 0));
        QCOMPARE(project->getProjectZoneAt(1)->getColor(), QColor(0, 128, 255));
        QVERIFY(!project->getProjectZoneAt(2)->getColor().isValid());
        QCOMPARE(project->getProjectZoneAt(0)->getMasterValue(), 200);
        const QSharedPointer<SystemSettings> settings = project->getSystemSettings();
        QCOMPARE(settings->getUsersCount(), 2);
        const QSharedPointer<User> anna = settings->getUserAt(0);
        QCOMPARE(anna->getUsername(), QString("anna"));
        QCOMPARE(anna->getPasswordHash(), QByteArray("\x0a\x0b\xff", 3));
        QCOMPARE(int(anna->getPermissions()), 0x41);
        QCOMPARE(anna->getAllowedZones(),
                 (QList<QSharedPointer<ProjectZone>>{project->getProjectZoneAt(0), project->getProjectZoneAt(2)}));
        QCOMPARE(anna->getAllowedMasterZones(), QList<QSharedPointer<ProjectZone>>{project->getProjectZoneAt(1)});
        QCOMPARE(int(settings->getUserAt(1)->getPermissions()), 0x01);
        QVERIFY(settings->getUserAt(1)->getAllowedZones().isEmpty());
    }

    void zonePolygonsAndElementsInside()
    {
        const ReadResult result = readMinimal({
            "INSERT INTO projectZone VALUES (0, 'Z0', '', 0, 0, 0, 255)",
            "INSERT INTO projectZone VALUES (1, 'Z1', '', 0, 0, 0, 255)",
            "INSERT INTO zoneVertex VALUES (0, 0, 0, 0, 0)",
            "INSERT INTO zoneVertex VALUES (0, 0, 1, 10, 0)",
            "INSERT INTO zoneVertex VALUES (0, 0, 2, 0, 10)",
            "INSERT INTO zoneVertex VALUES (0, 1, 0, 20, 20)",
            "INSERT INTO zoneVertex VALUES (0, 1, 1, 30, 20)",
            "INSERT INTO zoneVertex VALUES (0, 1, 2, 20, 30)",
            "INSERT INTO zoneVertex VALUES (1, 0, 0, 0, 0)",
            "INSERT INTO zoneVertex VALUES (1, 0, 1, 5, 0)",
            "INSERT INTO zoneVertex VALUES (1, 0, 2, 5, 5)",
            "INSERT INTO zoneVertex VALUES (1, 0, 3, 0, 5)",
        });
        QVERIFY(result.project);
        const QList<QPolygonF> zone0 = result.project->getProjectZoneAt(0)->getPolygons();
        QCOMPARE(zone0.size(), 2);
        QCOMPARE(zone0.at(1), QPolygonF({QPointF(20, 20), QPointF(30, 20), QPointF(20, 30)}));
        QCOMPARE(result.project->getProjectZoneAt(1)->getPolygons().value(0).size(), 4);
    }

    void scenesAndEntries()
    {
        const QByteArray blob = [] {
            QByteArray values(600, '\0');
            values[0] = char(11);
            values[599] = char(200);
            return values.toHex();
        }();
        const ReadResult result = readMinimal({
            "INSERT INTO projectZone VALUES (0, 'Z0', '', 0, 0, 0, 255)",
            "INSERT INTO sceneProgramGroup VALUES (0, 'G', 'group')",
            "INSERT INTO projectScene VALUES (0, 0, 0, 'S0', 'd', '00:00:01.500', '00:01:00.000', 'bad', 1, 128, 1, 1, "
            "x'" + blob + "')",
            "INSERT INTO projectScene VALUES (1, -1, -1, 'S1', '', '', '', '', 0, 255, 0, 0, NULL)",
            "INSERT INTO sceneEntry VALUES (0, 0, 0, 99)",
        });
        QVERIFY(result.project);
        Project* project = result.project.get();
        QCOMPARE(project->getProjectScenesCount(), 2);
        const QSharedPointer<ProjectScene> scene = project->getProjectSceneAt(0);
        QCOMPARE(scene->getName(), QString("S0"));
        QCOMPARE(scene->getProjectZone(), project->getProjectZoneAt(0));
        QCOMPARE(scene->getProjectSceneProgramGroup(), project->getProjectSceneProgramGroupAt(0));
        QCOMPARE(scene->getRisingTime(), QTime(0, 0, 1, 500));
        QCOMPARE(scene->getLastTime(), QTime(0, 1));
        QVERIFY(!scene->getFallingTime().isValid());
        QVERIFY(scene->getInfiniteTime());
        QCOMPARE(scene->getMasterValue(), 128);
        QVERIFY(scene->isEditable());
        QVERIFY(scene->getForceSend());
        // sceneEntry rows come after the blob and win.
        QCOMPARE(scene->getValue(0, 0, true), 99);
        QCOMPARE(scene->getValue(1, 87, true), 200);
        QVERIFY(!project->getProjectSceneAt(1)->getProjectSceneProgramGroup());
    }

    void scenesReadInIndexOrder_data()
    {
        QTest::addColumn<QList<int>>("stored"); // sceneIndex of the rows, in the order they are stored
        QTest::addColumn<QStringList>("names"); // the scenes read, in order
        QTest::newRow("in order") << QList<int>{0, 1, 2, 3} << QStringList{"S0", "S1", "S2", "S3"};
        QTest::newRow("reversed") << QList<int>{3, 2, 1, 0} << QStringList{"S0", "S1", "S2", "S3"};
        QTest::newRow("one out of place") << QList<int>{0, 2, 1, 3} << QStringList{"S0", "S1", "S2", "S3"};
        QTest::newRow("gaps") << QList<int>{5, 9, 7} << QStringList{"S5", "S7", "S9"};
        // -1 stands for a NULL index, which sorts first.
        QTest::newRow("NULL after numbers") << QList<int>{1, -1, 0} << QStringList{"S-1", "S0", "S1"};
    }

    void scenesReadInIndexOrder()
    {
        QFETCH(QList<int>, stored);
        QFETCH(QStringList, names);
        QStringList rows;
        for (int index : stored)
            rows << QStringLiteral("INSERT INTO projectScene VALUES (%1, -1, -1, 'S%2', '', '', '', '', 0, 255, 0, 0, "
                                   "x'%3')")
                        .arg(index < 0 ? QStringLiteral("NULL") : QString::number(index))
                        .arg(index)
                        .arg(QString::fromLatin1(QByteArray(4, char(index)).toHex()));
        const ReadResult result = readMinimal(rows);
        QVERIFY(result.project);
        QStringList read;
        for (int i = 0; i < result.project->getProjectScenesCount(); ++i) {
            const QSharedPointer<ProjectScene> scene = result.project->getProjectSceneAt(i);
            read << scene->getName();
            // The values stay with their row.
            QCOMPARE(scene->getValue(0, 3, true), scene->getName().mid(1).toInt() & 0xff);
        }
        QCOMPARE(read, names);
    }

    // Rows that share a show index are each one show, read once, in index then stored order.
    void showsSharingAnIndexReadOnce()
    {
        const ReadResult result = readMinimal({
            "INSERT INTO projectMovie (movieIndex, chain, name) VALUES (1, -1, 'B')",
            "INSERT INTO projectMovie (movieIndex, chain, name) VALUES (0, -1, 'A1')",
            "INSERT INTO projectMovie (movieIndex, chain, name) VALUES (0, -1, 'A2')",
            "INSERT INTO projectMovie (movieIndex, chain, name) VALUES (0, -1, 'A3')",
        });
        QVERIFY(result.project);
        QStringList read;
        for (int i = 0; i < result.project->getProjectMoviesCount(); ++i)
            read << result.project->getProjectMovieAt(i)->getName();
        QCOMPARE(read, (QStringList{"A1", "A2", "A3", "B"}));
    }

    void masksAndEntries()
    {
        const ReadResult result = readMinimal({
            "INSERT INTO projectZone VALUES (0, 'Z0', '', 0, 0, 0, 255)",
            "INSERT INTO sceneProgramGroup VALUES (0, 'G', '')",
            "INSERT INTO projectMask VALUES (0, 0, 'Minimal', 'M0', '', '', '', '', 0, 255, 0)",
            "INSERT INTO projectMask VALUES (1, -1, 'minimal', 'M1', '', '', '', '', 0, 255, -1)",
            "INSERT INTO maskEntry VALUES (0, 0, 700, 42)",
            "INSERT INTO maskEntry VALUES (0, 0, 5, 7)",
        });
        QVERIFY(result.project);
        Project* project = result.project.get();
        const QSharedPointer<ProjectMask> mask = project->getProjectMaskAt(0);
        QCOMPARE(mask->getMaskType(), ProjectMask::Minimal);
        QCOMPARE(mask->getProjectZone(), project->getProjectZoneAt(0));
        QCOMPARE(mask->getProjectSceneProgramGroup(), project->getProjectSceneProgramGroupAt(0));
        QVERIFY(mask->isChannelModified(1, 188));
        QCOMPARE(mask->getValue(1, 188, true), 42);
        QCOMPARE(mask->getValue(0, 5, true), 7);
        QCOMPARE(project->getProjectMaskAt(1)->getMaskType(), ProjectMask::Proportional);
        QVERIFY(!project->getProjectMaskAt(1)->getProjectSceneProgramGroup());
    }

    void eventsProgramsSequencesDelays()
    {
        const ReadResult result = readMinimal({
            "INSERT INTO projectEvent (eventIndex, name, sourceType, eventType, inputState, sourceNumber, inputNumber, "
            "hour, minute, timeEventMode) VALUES (0, 'E0', 'Driver', 'TimeEvent', 'On', 0, 0, '8;;20', 'x', 0)",
            "INSERT INTO projectEvent (eventIndex, name, sourceType, eventType, inputState, sourceNumber, inputNumber, "
            "timeEventMode) VALUES (1, 'E1', 'Driver', 'Internal', 'On', 0, 0, 0)",
            "INSERT INTO projectProgram VALUES (0, -1, -1, 'P0', '', '00:00:02.000', '00:00:00.000', 1, 3, 1, 100, "
            "200, 'a.wav', 0)",
            "INSERT INTO projectProgram VALUES (1, -1, -1, 'P1', '', '00:00:00.000', '00:00:00.000', -1, 0, 0, 100, "
            "255, NULL, 1)",
            "INSERT INTO projectScene (sceneIndex, name) VALUES (0, 'S0')",
            "INSERT INTO programStep VALUES (1, 1, 'b', '', 0, -1, NULL, '00:00:00.000', 0)",
            "INSERT INTO programStep VALUES (0, 0, 'a', '', 0, 1, '00:00:01.000', '00:00:02.000', 1)",
            "INSERT INTO programStep VALUES (1, 0, 'c', '', -1, -1, NULL, '00:00:00.000', 0)",
            "INSERT INTO programStep VALUES (0, 1, 'd', '', 0, -1, NULL, '00:00:00.000', 0)",
            "INSERT INTO projectSequence VALUES (0, 'Q', '', 1.5, 1)",
            "INSERT INTO sequenceDelay VALUES (-1, 1, 'D1', '', '00:00:05.000', 1)",
            "INSERT INTO sequenceDelay VALUES (-1, 0, 'D0', '', '00:00:03.000', 0)",
            "INSERT INTO sequenceDelay VALUES (0, 0, 'step', '', '00:00:01.000', 1)",
        });
        QVERIFY(result.project);
        Project* project = result.project.get();
        const QSharedPointer<ProjectEvent> timeEvent = project->getProjectEventAt(0);
        QCOMPARE(timeEvent->getEventType(), ProjectEvent::TimeEvent);
        QCOMPARE(timeEvent->getTimeEventHours(), (QList<int>{8, 20}));
        // A part that is no number is left out and noted, never read as minute 0.
        QVERIFY(timeEvent->getTimeEventMinutes().isEmpty());
        QVERIFY2(std::any_of(result.problems.begin(), result.problems.end(),
                             [](const ProjectReader::Problem& problem) {
                                 return problem.table == QLatin1String("projectEvent") && problem.row == 1
                                        && problem.name == QLatin1String("E0")
                                        && problem.reason.startsWith(QLatin1String("time values"));
                             }),
                 qPrintable(ProjectReader::problemsText(result.problems)));
        QCOMPARE(project->getProjectEventAt(1)->getEventType(), ProjectEvent::Internal);

        const QSharedPointer<ProjectProgram> program = project->getProjectProgramAt(0);
        QCOMPARE(program->getSpeed(), 100);
        QCOMPARE(program->getChainEvent(), project->getProjectEventAt(1));
        QCOMPARE(program->getRepeat(), 3);
        QVERIFY(program->isLooped());
        QCOMPARE(program->getAudioFileName(), QString("a.wav"));
        QVERIFY(!program->getForceSend());
        QCOMPARE(program->getStepCount(), 2);
        QCOMPARE(program->getStep(0)->getName(), QString("a"));
        QCOMPARE(program->getStep(0)->getProjectEvent(), project->getProjectEventAt(1));
        QCOMPARE(program->getStep(0)->getStepTime(), QTime(0, 0, 2));
        QCOMPARE(program->getStep(1)->getName(), QString("d"));
        QCOMPARE(project->getProjectProgramAt(1)->getStep(0)->getName(), QString("c"));
        QVERIFY(!project->getProjectProgramAt(1)->getStep(0)->getProjectScene());

        QCOMPARE(project->getProjectSequenceAt(0)->getAccel(), 1.5f);
        QVERIFY(project->getProjectSequenceAt(0)->isLooped());
        QCOMPARE(project->getProjectSequenceAt(0)->getSequenceStepsCount(), 1);
        QCOMPARE(project->getProjectDelaysCount(), 2);
        QCOMPARE(project->getProjectDelayAt(0)->getName(), QString("D0"));
        QCOMPARE(project->getProjectDelayAt(1)->getDelayTime(), QTime(0, 0, 5));
    }

    void sunriseEventWithoutModeColumn()
    {
        const ReadResult result = readMinimal({
            "ALTER TABLE projectEvent DROP COLUMN timeEventMode",
            "INSERT INTO projectEvent (eventIndex, name, sourceType, eventType, inputState) "
            "VALUES (0, 'E', 'Driver', 'Sunrise', 'On')",
        });
        QVERIFY(result.project);
        const QSharedPointer<ProjectEvent> event = result.project->getProjectEventAt(0);
        QCOMPARE(event->getEventType(), ProjectEvent::TimeEvent);
        QCOMPARE(event->timeEventMode(), ProjectEvent::SunriseMode);
    }

    void actions()
    {
        const ReadResult result = readMinimal({
            "INSERT INTO projectScene (sceneIndex, name) VALUES (0, 'S0')",
            "INSERT INTO projectScene (sceneIndex, name) VALUES (1, 'S1')",
            "INSERT INTO projectStatus VALUES (3, 'three', '', -1)",
            "INSERT INTO projectStatus VALUES (5, 'five', '', -1)",
            "INSERT INTO projectEvent (eventIndex, name, sourceType, eventType, inputState) "
            "VALUES (0, 'E', 'Driver', 'Internal', 'On')",
            "INSERT INTO eventAction (eventIndex, eventNo, elementIndex, actionType, timeFrom, timeTo, stateCond, "
            "parameterEnabled, parameter) VALUES (0, 2, 5, 'STATUS_ON', 'Dawn', '12:30:00.000', "
            "'3 WhenSet;5 WhenUnset;7 WhenSet;nospace;', 1, 40)",
            "INSERT INTO eventAction (eventIndex, eventNo, elementIndex, actionType, timeFrom, timeTo, "
            "panelSignalNumber) VALUES (0, 0, 1, 'SCENE_ON', 'None', 'dusk', NULL)",
            "INSERT INTO eventAction (eventIndex, eventNo, elementIndex, actionType, timeFrom, timeTo, "
            "panelSignalNumber) VALUES (0, 1, -1, 'KEYBOARD_DIODE_BLINK_SHORT', 'None', 'None', 4)",
            "INSERT INTO eventAction (eventIndex, eventNo, elementIndex, actionType, timeFrom, timeTo) "
            "VALUES (0, 3, -1, 'NO_SUCH_ACTION', 'None', 'None')",
        });
        QVERIFY(result.project);
        Project* project = result.project.get();
        const QSharedPointer<ProjectEvent> event = project->getProjectEventAt(0);
        QCOMPARE(event->getEventActionsCount(), 4);
        const QSharedPointer<EventAction> scene = event->getEventActionAt(0);
        QCOMPARE(scene->getAction(), EventAction::SCENE_ON);
        QCOMPARE(scene->getProjectScene(), project->getProjectSceneAt(1));
        // A limit, a condition or a type the reader does not know is noted, never silently
        // taken for another.
        QCOMPARE(scene->getTimeToRestr(), EventAction::None);
        QCOMPARE(event->getEventActionAt(1)->getKeyboardDiodeNumber(), 4);
        const QSharedPointer<EventAction> status = event->getEventActionAt(2);
        QCOMPARE(status->getProjectStatus(), project->getProjectStatusByNumber(5));
        QCOMPARE(status->getTimeFromRestr(), EventAction::Sunrise);
        QCOMPARE(status->getTimeTo(), QTime(12, 30));
        QVERIFY(status->parameterEnabled());
        QCOMPARE(status->parameter(), 40);
        const EventAction::StatusMap conditions = status->getStatuses();
        QCOMPARE(conditions.size(), 2);
        QCOMPARE(conditions.value(project->getProjectStatusByNumber(3)), EventAction::WhenSet);
        QCOMPARE(conditions.value(project->getProjectStatusByNumber(5)), EventAction::WhenUnset);
        QCOMPARE(event->getEventActionAt(3)->getAction(), EventAction::NoAction);
        QStringList noted;
        for (const ProjectReader::Problem& problem : result.problems) {
            // The columns the rows written here leave NULL are noted apart.
            if (problem.table == QLatin1String("eventAction") && problem.column.isEmpty())
                noted << ProjectReader::problemText(problem);
        }
        // Each row by its place as stored, not as read in the order of eventNo.
        QCOMPARE(noted, QStringList({"eventAction: time limit \"dusk\" of timeTo unknown, no limit kept (row 2)",
                                     "eventAction: status condition \"7 WhenSet\" names no status or state, left out (row 1)",
                                     "eventAction: status condition \"nospace\" names no status or state, left out (row 1)",
                                     "eventAction: action type \"NO_SUCH_ACTION\" unknown, the action does nothing (row 4)"}));
    }

    void actionsWithoutParameterColumns()
    {
        const ReadResult result = readMinimal({
            "ALTER TABLE eventAction DROP COLUMN parameter",
            "INSERT INTO projectEvent (eventIndex, name, sourceType, eventType, inputState) "
            "VALUES (0, 'E', 'Driver', 'Internal', 'On')",
            "INSERT INTO eventAction (eventIndex, eventNo, elementIndex, actionType, timeFrom, timeTo, "
            "parameterEnabled) VALUES (0, 0, -1, 'DMX_TRANSMIT_ON', 'None', 'None', 1)",
        });
        QVERIFY(result.project);
        const QSharedPointer<EventAction> action = result.project->getProjectEventAt(0)->getEventActionAt(0);
        QVERIFY(!action->parameterEnabled());
        QCOMPARE(action->parameter(), 100);
    }

    void inputs()
    {
        const ReadResult result = readMinimal({
            "DELETE FROM keysConfig WHERE keyNo = 2",
            "DELETE FROM analogInputConfig WHERE sourceNo = 2 AND address = 1",
            "INSERT INTO keysConfig VALUES (0, 1, 2, 'key', 'k', 'NormalClose', 1, 300)",
            "INSERT INTO keysConfig VALUES (5, 1, 3, 'ext', '', 'Bogus', 0, 0)",
            "INSERT INTO keysConfig VALUES (4, 1, 3, 'none', '', 'Ignore', 0, 0)",
            "INSERT INTO analogInputConfig (source, sourceNo, address, name, function, merging, minValue, maxValue, "
            "filterSamplesCount, filterSamplingPeriod, filterFunction) VALUES "
            "(0, 2, 1, 'dmx', 'Multirange', '', 10, 200, 4, '00:00:00.010', 'Median')",
            "INSERT INTO analogInputZoneConfig VALUES (0, 2, 1, 5, 'r5', '', 100, 200, -1, 0)",
            "INSERT INTO analogInputZoneConfig VALUES (0, 2, 1, 0, 'r0', '', 0, 50, -1, -1)",
            "INSERT INTO analogInputZoneConfig VALUES (0, 2, 1, 2, 'r2', '', 51, 99, -1, -1)",
            "INSERT INTO projectEvent (eventIndex, name, sourceType, eventType, inputState) "
            "VALUES (0, 'E', 'Driver', 'Internal', 'On')",
        });
        QVERIFY(result.project);
        const QSharedPointer<Driver> master = result.project->getSystemSettings()->getMasterDriver();
        const QSharedPointer<DigitalInputConfig> key = master->getDigitalInputs()->getInputAtAddress(2);
        QVERIFY(key);
        QCOMPARE(key->getName(), QString("key"));
        QCOMPARE(key->getConfig(), DigitalInputConfig::NormalClose);
        QVERIFY(key->isPressRepeat());
        QCOMPARE(key->getPressRepeatTime(), 300);
        const QSharedPointer<DigitalInputConfig> external = master->getExternalDigitalInputs()->getInputAtAddress(3);
        QVERIFY(external);
        QCOMPARE(external->getConfig(), DigitalInputConfig::NormalOpen);

        const QSharedPointer<AnalogInputConfig> dmx = master->getDMXinput(1);
        QCOMPARE(dmx->getName(), QString("dmx"));
        QCOMPARE(dmx->getMode(), AnalogInputConfig::Multirange);
        QCOMPARE(dmx->getMergeMode(), AnalogInputConfig::BigWins);
        QCOMPARE(dmx->getFilterSamplingPeriod(), QTime(0, 0, 0, 10));
        QCOMPARE(dmx->getFilterFunction(), AnalogInputConfig::Median);
        QCOMPARE(dmx->getMultizonesCount(), 3);
        QCOMPARE(dmx->getMultizone(0)->getName(), QString("r0"));
        QCOMPARE(dmx->getMultizone(2)->getName(), QString("r5"));
        const QSharedPointer<ProjectEvent> out = result.project->getProjectEventAt(0);
        QCOMPARE(dmx->getMultizone(2)->getOutEvent(), out);
        QCOMPARE(out->getEventType(), ProjectEvent::Multizone);
        QCOMPARE(out->getInputState(), ProjectEvent::MultizoneOut);
    }

    void smartphoneAndPid()
    {
        const ReadResult result = readMinimal({
            "INSERT INTO projectZone VALUES (0, 'Z0', '', 0, 0, 0, 255)",
            "INSERT INTO projectStatus VALUES (6, 'six', '', -1)",
            "INSERT INTO projectEvent (eventIndex, name, sourceType, eventType, inputState) "
            "VALUES (0, 'E', 'Driver', 'Internal', 'On')",
            "INSERT INTO smartphoneZone VALUES (0, 'Phone', 'page', 0)",
            "INSERT INTO smartphoneZoneConfig VALUES (0, 1, 'b', '', 'Event', 0, 1, 0, 6, 6)",
            "INSERT INTO smartphoneZoneConfig VALUES (0, 0, 'a', '', 'Status', 6, 0, 1, 0, -1)",
            "INSERT INTO pidController VALUES (1, 1, 0.5, 0.25, 0.125, 2, 5, 1, 10, 20, 30, 2, 90.5, -3)",
            "INSERT INTO pidController VALUES (99, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0)",
        });
        QVERIFY(result.project);
        Project* project = result.project.get();
        SmartphoneZone* page = project->getProjectZoneAt(0)->smartphoneZone();
        QCOMPARE(page->getName(), QString("Phone"));
        QCOMPARE(page->getItemsCount(), 2);
        QCOMPARE(page->getItemAt(0)->getType(), SmartphoneZoneConfigItem::Status);
        QCOMPARE(page->getItemAt(1)->getType(), SmartphoneZoneConfigItem::Event);
        QCOMPARE(page->getItemAt(1)->getStateItem(), project->getProjectStatusByNumber(6));
        const QSharedPointer<PIDController> pid = project->getPIDControllerAt(1);
        QVERIFY(pid->active());
        QCOMPARE(pid->kd(), 0.125);
        QCOMPARE(pid->inputType(), PIDController::Analog_Input);
        QCOMPARE(pid->setpointType(), PIDController::Constant);
        QCOMPARE(pid->outputType(), PIDController::Control_Output);
        QVERIFY(pid->directValue());
        QCOMPARE(pid->antiWindupHi(), 90.5);
    }

    void currentControllerLayout()
    {
        const ReadResult result = readStatements(
            projectfiledb::currentSchema()
            + QStringList{
                "INSERT INTO project (driverType, name) VALUES ('NV296', 'P')",
                "INSERT INTO drivers VALUES (0, 'Master', '', 0, 1, 24, 1, 2, 16, 1, 1)",
                "INSERT INTO drivers VALUES (1, 'Slave', '', 2, 0, NULL, NULL, 2, 99, NULL, 2)",
                "INSERT INTO DmxUniverse VALUES (0, 0, 0, 'L', 30, 100)",
                "INSERT INTO DmxUniverse VALUES (1, 0, 1, 'L', 40, 64)",
                "INSERT INTO DmxChannel VALUES (3, 0, 10, 200, 1, 2, 1)",
                "INSERT INTO DmxChannel VALUES (600, 0, 10, 200, 1, 2, 1)",
                "INSERT INTO driversAnalogOutputs VALUES (1, 1, 1, 77)",
                "INSERT INTO driversAnalogOutputs VALUES (9, 0, 1, 77)",
            });
        QVERIFY(result.project);
        const QSharedPointer<SystemSettings> settings = result.project->getSystemSettings();
        QCOMPARE(settings->getDriverCount(), 2);
        const QSharedPointer<Driver> master = settings->getMasterDriver();
        QCOMPARE(master->getTimingSynchronisation(), Driver::SynchroMaster);
        QCOMPARE(master->getDmxLine(0)->mtbf(), 30);
        QCOMPARE(master->getDmxLine(0)->dmxChannelCount(), 100);
        const QSharedPointer<DMXchannelConfig> channel = master->getDmxLine(0)->getOutputConfig(3);
        QCOMPARE(channel->getMinValue(), 10);
        QCOMPARE(channel->getMode(), DMXchannelConfig::NonLinear);
        QCOMPARE(channel->getMasterable(), DMXchannelConfig::NeverMasterable);
        QVERIFY(channel->useMasterSmooth());
        const QSharedPointer<Driver> slave = settings->getDriverByNumber(1);
        QCOMPARE(slave->getName(), QString("Slave"));
        QVERIFY(!slave->isMasterDriver());
        QCOMPARE(slave->getTimingSynchronisation(), Driver::SynchroSlave);
        QCOMPARE(slave->getDmxLine(0)->dmxChannelCount(), 64);
        QVERIFY(slave->isAnalogOutputUsed(1));
        QCOMPARE(slave->getAnalogOutput(1), 77);
    }

    // A channel row belongs to the line whose id its key equals as SQLite compares them,
    // under the key column's declared type; of two rows for one channel the later wins.
    void channelRowsFollowTheirLine_data()
    {
        QTest::addColumn<QString>("keyType");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("minValue");
        QTest::newRow("integer") << "INTEGER" << QStringList{"0"} << 10;
        QTest::newRow("text of a number") << "INTEGER" << QStringList{"'0'"} << 10;
        QTest::newRow("real equal to the id") << "INTEGER" << QStringList{"0.0"} << 10;
        QTest::newRow("real between ids") << "INTEGER" << QStringList{"0.5"} << 0;
        QTest::newRow("text") << "INTEGER" << QStringList{"'x'"} << 0;
        QTest::newRow("null") << "INTEGER" << QStringList{"NULL"} << 0;
        QTest::newRow("other line") << "INTEGER" << QStringList{"1"} << 0;
        QTest::newRow("later row wins") << "INTEGER" << QStringList{"0", "1", "'0'"} << 12;
        QTest::newRow("declared text, integer") << "TEXT" << QStringList{"0"} << 10;
        QTest::newRow("declared text, real") << "TEXT" << QStringList{"0.0"} << 0;
        QTest::newRow("declared text, later row wins") << "TEXT" << QStringList{"0", "'0'"} << 11;
    }

    void channelRowsFollowTheirLine()
    {
        QFETCH(QString, keyType);
        QFETCH(QStringList, keys);
        QFETCH(int, minValue);
        QStringList statements = projectfiledb::currentSchema();
        for (QString& statement : statements)
            statement.replace(QStringLiteral("dmxUniverseId INTEGER"), QStringLiteral("dmxUniverseId ") + keyType);
        statements << QStringLiteral("INSERT INTO project (driverType, name) VALUES ('NV296', 'P')")
                   << QStringLiteral("INSERT INTO drivers VALUES (0, 'Master', '', 0, 1, 24, 1, 2, 16, 1, 1)")
                   << QStringLiteral("INSERT INTO DmxUniverse VALUES (0, 0, 0, 'L', 30, 100)")
                   << QStringLiteral("INSERT INTO DmxUniverse VALUES (1, 1, 0, 'L', 30, 100)");
        for (int i = 0; i < keys.size(); ++i)
            statements << QStringLiteral("INSERT INTO DmxChannel VALUES (3, %1, %2, 200, 1, 2, 1)").arg(keys.at(i)).arg(10 + i);
        const ReadResult result = readStatements(statements);
        QVERIFY(result.project);
        const QSharedPointer<Driver> master = result.project->getSystemSettings()->getMasterDriver();
        QCOMPARE(master->getDmxLine(0)->getOutputConfig(3)->getMinValue(), minValue);
    }

    void legacyControllerLayout()
    {
        QStringList statements = projectfiledb::currentSchema();
        statements << "DROP TABLE drivers"
                   << "CREATE TABLE drivers (id INTEGER, name TEXT, description TEXT, channelsNo INTEGER, "
                      "address INTEGER, isMaster BOOLEAN, dmxInChanNo INTEGER, useDMXin BOOLEAN, mtbf INTEGER)"
                   << "INSERT INTO project (driverType, name) VALUES ('NV296', 'P')"
                   << "INSERT INTO drivers VALUES (0, 'M', '', 1024, 0, 1, 24, 1, 20)"
                   << "INSERT INTO drivers VALUES (1, 'S', '', 512, 4, 0, 24, 0, 20)"
                   << "INSERT INTO DMXoutChannel VALUES (0, 600, 'ch', 'd', 5, 250, 40, 210, 'NonLinear', "
                      "'AlwaysMasterable', 1)"
                   << "INSERT INTO DMXoutChannel VALUES (1, 5000, 'far', '', 0, 255, 0, 0, 'Linear', "
                      "'DeviceDependant', 0)";
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("DMXoutChannel: row skipped"));
        const ReadResult result = readStatements(statements);
        QVERIFY(result.project);
        const QSharedPointer<SystemSettings> settings = result.project->getSystemSettings();
        QCOMPARE(settings->getDriverCount(), 2);
        const QSharedPointer<Driver> master = settings->getMasterDriver();
        QCOMPARE(master->getAddress(), 0);
        QCOMPARE(master->getDMXoutputsCount(), 1024);
        const QSharedPointer<DMXchannelConfig> channel = master->getDmxLine(1)->getOutputConfig(88);
        QCOMPARE(channel->getName(), QString("ch"));
        QCOMPARE(channel->getMode(), DMXchannelConfig::NonLinear);
        QCOMPARE(channel->getHystDown(), 40);
        QCOMPARE(channel->getHystUp(), 210);
        QCOMPARE(channel->getMasterable(), DMXchannelConfig::AlwaysMasterable);
        QCOMPARE(settings->getDriverByNumber(1)->getAddress(), 4);
    }

    void legacyLayoutWithCurrentColumnsToo()
    {
        // channelsNo and mtbf beside every current column: the older layout wins.
        QStringList statements = projectfiledb::currentSchema();
        statements << "ALTER TABLE drivers ADD COLUMN channelsNo INTEGER"
                   << "ALTER TABLE drivers ADD COLUMN mtbf INTEGER"
                   << "INSERT INTO project (driverType, name) VALUES ('NV515', 'P')"
                   << "INSERT INTO drivers (id, name, isMaster, channelsNo, address) VALUES (0, 'M', 1, 100, 0)"
                   << "INSERT INTO DmxUniverse VALUES (0, 0, 0, 'L', 30, 300)"
                   << "INSERT INTO DMXoutChannel (driverId, channelNo, name, mode, masterable) "
                      "VALUES (0, 1, 'old', 'Linear', 'DeviceDependant')";
        const ReadResult result = readStatements(statements);
        QVERIFY(result.project);
        const QSharedPointer<Driver> master = result.project->getSystemSettings()->getMasterDriver();
        QCOMPARE(master->getDMXoutputsCount(), 100);
        QCOMPARE(master->getDmxLine(0)->getOutputConfig(1)->getName(), QString("old"));
    }

    void currentLayoutLackingColumnFails()
    {
        QStringList statements = projectfiledb::currentSchema();
        statements << "ALTER TABLE drivers DROP COLUMN useModbus"
                   << "INSERT INTO project (driverType, name) VALUES ('NV515', 'P')";
        const ReadResult result = readStatements(statements);
        QVERIFY(!result.project);
        QCOMPARE(result.failSignals, 1);
    }

    // One damaged row per table: the row is left out with a warning, the rest is read.
    // Shows in the current layout: a stream with compressed frames, an edited show with
    // more layers than a show may have, markers, fade and elements of every kind.
    void shows()
    {
        // qCompress framing (length 1038, then zlib) of two frames holding universe 0
        // with channel 3 at 7 and 8, made with Python's zlib.
        const QString frames = "X'0000040E789C63606060628060067686513092013811700CB42B46C1C00100442C0016'";
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^movieElement: row skipped"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^movieElement: row skipped"));
        const ReadResult result = readMinimal({
            "INSERT INTO projectZone VALUES (0, 'Z', '', 0, 0, 0, 255)",
            "INSERT INTO sceneProgramGroup VALUES (0, 'G', '')",
            "INSERT INTO projectScene (sceneIndex, zoneIndex, groupIndex, name) VALUES (0, -1, -1, 'S')",
            "INSERT INTO projectEvent (eventIndex, name, sourceType, eventType, inputState) "
            "VALUES (0, 'E', 'Driver', 'Internal', 'On')",
            "INSERT INTO projectProgram (programIndex, zoneIndex, groupIndex, chain, name) VALUES (0, -1, -1, -1, 'P')",
            "INSERT INTO projectMovie VALUES (1, 0, 'Show', 'edited', 0, '00:00:00.020', 500, 2, 1, X'00000000', "
            "'a.wav', 120, 0, 99, '100;;250', 12, 0, '00:00:01:500', 0)",
            "INSERT INTO projectMovie VALUES (0, -1, 'Stream', '', -1, '00:00:00.020', 2, 1, 0, " + frames
                + ", '', 100, -1, 255, NULL, 1, 1, '00:00:00:000', 1)",
            "INSERT INTO movieElement VALUES (1, 0, 0, 0, 10, 20, 30, 40, 4, 1, 0, 1)",
            "INSERT INTO movieElement VALUES (1, 9, 1, 0, 50, 0, 100, 0, 12, 0, 1, 0)",
            "INSERT INTO movieElement VALUES (1, 10, 0, 0, 0, 0, 100, 0, 1, 0, 0, 0)",
            "INSERT INTO movieElement VALUES (1, 2, 2, 0, 0, 0, 40, 0, 2, 0, 0, 0)",
            "INSERT INTO movieElement VALUES (1, 3, 3, 0, 0, 0, 100, 0, 1, 0, 0, 0)",
        });
        QVERIFY(result.project);
        Project& project = *result.project;
        QCOMPARE(project.getProjectMoviesCount(), 2);

        // Read in index order, not row order.
        const QSharedPointer<ProjectMovie> stream = project.getProjectMovieAt(0);
        QCOMPARE(stream->getName(), QStringLiteral("Stream"));
        QVERIFY(stream->isStream());
        QCOMPARE(stream->layerCount(), 1);
        QCOMPARE(stream->streamFramesCount(), 2);
        QCOMPARE(int(stream->streamFrame(0)->getArray(0)[3]), 7);
        QCOMPARE(int(stream->streamFrame(1)->getArray(0)[3]), 8);
        QVERIFY(stream->forceSend());

        const QSharedPointer<ProjectMovie> show = project.getProjectMovieAt(1);
        QVERIFY(!show->isStream());
        QCOMPARE(show->getDescription(), QStringLiteral("edited"));
        QCOMPARE(show->getProjectZone(), project.getProjectZoneAt(0));
        QCOMPARE(show->getProjectSceneProgramGroup(), project.getProjectSceneProgramGroupAt(0));
        QCOMPARE(show->getChainEvent(), project.getProjectEventAt(0));
        QCOMPARE(show->getFramesCount(), 500);
        QCOMPARE(show->getRepeat(), 2);
        QVERIFY(show->getLoopMovie());
        QCOMPARE(show->getAudioFileName(), QStringLiteral("a.wav"));
        QCOMPARE(show->getAccel(), 120);
        QCOMPARE(show->getMasterValue(), 99);
        QCOMPARE(show->fade(), QTime(0, 0, 1, 500));
        QVERIFY(!show->forceSend());
        // An empty part between two markers is no marker.
        QCOMPARE(show->markers()->positions(), (QList<MovieTime>{MovieTime(100), MovieTime(250)}));
        QCOMPARE(show->layerCount(), ProjectMovie::maxLayersCount);

        const QSharedPointer<AbstractMovieElement> scene = show->layer(0)->elementAtIndex(0);
        QCOMPARE(show->layer(0)->elementsCount(), 1);
        QCOMPARE(scene.dynamicCast<MovieScene>()->scene(), project.getProjectSceneAt(0));
        QCOMPARE(scene->timeParams(), MovieElementTimeParams(10, 20, 30, 40));
        QCOMPARE(scene->merge(), AbstractMovieElement::Light);
        QVERIFY(scene->loop());
        QVERIFY(!scene->lockScale());
        QVERIFY(scene->proportionalScale());
        const QSharedPointer<AbstractMovieElement> program = show->layer(9)->elementAtIndex(0);
        QCOMPARE(program.dynamicCast<MovieProgram>()->program(), project.getProjectProgramAt(0));
        QCOMPARE(program->merge(), AbstractMovieElement::Mask);
        QVERIFY(program->lockScale());
        QCOMPARE(show->layer(2)->elementAtIndex(0).dynamicCast<MovieStream>()->movie(), stream);
        QCOMPARE(show->layer(3)->elementsCount(), 0);
    }

    // Older files: no type column (edited shows, three layers, force send on), and
    // streams whose frames are raw bytes, channel by channel, named by a channel list.
    void olderShowLayouts()
    {
        const ReadResult plain = readMinimal({
            "DROP TABLE projectMovie",
            "CREATE TABLE projectMovie (movieIndex INTEGER, name TEXT, description TEXT, chain INTEGER, "
            "frameLength TEXT, framesCount INTEGER, repeat INTEGER)",
            "INSERT INTO projectMovie VALUES (0, 'Old', '', -1, '00:00:00.020', 50, 1)",
        });
        QVERIFY(plain.project);
        QCOMPARE(plain.project->getProjectMoviesCount(), 1);
        QVERIFY(!plain.project->getProjectMovieAt(0)->isStream());
        QCOMPARE(plain.project->getProjectMovieAt(0)->layerCount(), 3);
        QVERIFY(plain.project->getProjectMovieAt(0)->forceSend());

        // Pairs (0, 5) and (1, 600): channel 5 of universe 0 and channel 88 of universe 3;
        // the block of four bytes leaves the last two frames of the second at 0.
        // "7" pairs with channel 0; "-1;4" names no channel.
        const ReadResult legacy = readMinimal({
            "ALTER TABLE projectMovie ADD COLUMN driversChannels TEXT",
            "INSERT INTO projectMovie (movieIndex, name, chain, framesCount, movieType, driversChannels, channelData) "
            "VALUES (0, 'Legacy', -1, 3, 1, '0;5;1;600', X'0A0B0C0D')",
            "INSERT INTO projectMovie (movieIndex, name, chain, framesCount, movieType, driversChannels, channelData) "
            "VALUES (1, 'Odd', -1, 2, 1, '-1;4;7', X'01020304')",
        });
        QVERIFY(legacy.project);
        const QSharedPointer<ProjectMovie> movie = legacy.project->getProjectMovieAt(0);
        QCOMPARE(movie->streamFramesCount(), 3);
        const QList<int> universe0 = {movie->streamFrame(0)->getArray(0)[5], movie->streamFrame(1)->getArray(0)[5],
                                      movie->streamFrame(2)->getArray(0)[5]};
        QCOMPARE(universe0, (QList<int>{0x0A, 0x0B, 0x0C}));
        const QList<int> universe3 = {movie->streamFrame(0)->getArray(3)[88], movie->streamFrame(1)->getArray(3)[88],
                                      movie->streamFrame(2)->getArray(3)[88]};
        QCOMPARE(universe3, (QList<int>{0x0D, 0, 0}));
        QCOMPARE(movie->streamFrame(0)->keys(), (QList<unsigned char>{0, 3}));
        const QSharedPointer<ProjectMovie> odd = legacy.project->getProjectMovieAt(1);
        QCOMPARE(odd->streamFrame(0)->keys(), (QList<unsigned char>{14}));
        QCOMPARE(int(odd->streamFrame(0)->getArray(14)[0]), 0x03);
        QCOMPARE(int(odd->streamFrame(1)->getArray(14)[0]), 0x04);
    }

    // Damaged frames leave the stream without frames, never the read.
    void damagedStreamFrames_data()
    {
        QTest::addColumn<QString>("blob");
        QTest::newRow("not zlib") << "X'0000040E0102030405'";
        QTest::newRow("length beyond the limit") << "X'7FFFFFFF789C030000000001'";
        QTest::newRow("too short") << "X'0000'";
        // Frame count 1, then two frames' worth of universe blocks (0, then 0 again).
        QTest::newRow("more frames than announced")
            << "X'00000010789C636060606460801240120000270004'";
    }

    void damagedStreamFrames()
    {
        QFETCH(QString, blob);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^projectMovie: the frames of"));
        const ReadResult result = readMinimal({
            "INSERT INTO projectMovie (movieIndex, name, chain, framesCount, movieType, channelData) "
            "VALUES (0, 'Broken', -1, 1, 1, " + blob + ")",
        });
        QVERIFY(result.project);
        QCOMPARE(result.project->getProjectMoviesCount(), 1);
        QCOMPARE(result.project->getProjectMovieAt(0)->streamFramesCount(), 0);
    }

    // A stream plays the frames it stores: its frame count is theirs. One that stores none
    // yet is a length to record into, no longer than the longest show.
    void streamFrameCount_data()
    {
        // qCompress framing of two frames holding universe 0 (made with Python's zlib), and
        // of no frame at all.
        const QString two = "X'0000040E789C63606060628060067686513092013811700CB42B46C1C00100442C0016'";
        const QString none = "X'00000004789C63606060000000040001'";
        QTest::addColumn<QString>("frames");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("whole");
        QTest::newRow("the frames stored") << two << 2 << true;
        QTest::newRow("more than stored") << two << 100000 << false;
        QTest::newRow("fewer than stored") << two << 1 << false;
        QTest::newRow("none stored, a length to record") << none << 3000 << true;
        QTest::newRow("none stored, longer than a show") << none << 200000 << false;
    }

    void streamFrameCount()
    {
        QFETCH(QString, frames);
        QFETCH(int, count);
        QFETCH(bool, whole);
        const ReadResult result = readMinimal({
            QStringLiteral("INSERT INTO projectMovie VALUES (0, -1, 'Stream', '', -1, '00:00:00.020', %1, 1, 0, %2, "
                           "'', 100, -1, 255, NULL, 1, 1, '00:00:00:000', 1)")
                .arg(count)
                .arg(frames),
        });
        QVERIFY(result.project);
        QVERIFY2(result.problems.isEmpty() == whole, qPrintable(ProjectReader::problemsText(result.problems)));
        for (const ProjectReader::Problem& problem : result.problems)
            QVERIFY(problem.table == QLatin1String("projectMovie") && problem.row == 1
                    && problem.name == QLatin1String("Stream") && problem.reason.startsWith(QLatin1String("framesCount:")));
    }

    // Images downloaded from a controller overwrite the values they hold, but only as a
    // pair of exactly the sizes this model and project give them, with a sound checksum.
    void downloadedImages_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("applied");
        QTest::newRow("both whole") << "" << true;
        QTest::newRow("configuration alone") << "no values" << false;
        QTest::newRow("configuration one byte short") << "short config" << false;
        QTest::newRow("values one byte long") << "long values" << false;
        QTest::newRow("configuration checksum wrong") << "flipped config" << false;
        QTest::newRow("device handed over open") << "open values" << false;
        QTest::newRow("another stamp") << "stamp" << false;
    }

    void downloadedImages()
    {
        QFETCH(QString, damage);
        QFETCH(bool, applied);
        const std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        const QString path = newPath();
        ProjectSaver saver;
        QVERIFY2(saver.saveProject(project.get(), path), qPrintable(saver.errorString()));
        if (damage == QLatin1String("stamp")) {
            QVERIFY(projectfiledb::write(path, {"UPDATE project_version SET configBin = '1.1.0.0'"}));
        }

        const device_type_e type = ProjectManager::deviceTypeFromProjectType(PROJECT_NV515);
        const std::unique_ptr<ProjectStruct> image(
            ProjectStructFactory::createProjectStruct(type, project.get(), 0, 0, {}));
        QVERIFY(image);
        QByteArray config(image->getConfig(), image->getConfigSize());
        QByteArray values(image->getScenesValues(), image->getScenesValuesSize());
        const int record = image->getSceneIndex(project->getProjectSceneAt(1));
        QVERIFY(record >= 0);
        // The controller's scene 1 has channel 7 of universe 0 at 0x5A.
        values[record * image->layout().channels() + 7] = char(0x5A);
        QVERIFY(project->getProjectSceneAt(1)->getValue(0, 7, true) != 0x5A);

        if (damage == QLatin1String("short config"))
            config.chop(1);
        if (damage == QLatin1String("long values"))
            values.append('\0');
        if (damage == QLatin1String("flipped config"))
            config[config.size() / 2] = char(config.at(config.size() / 2) ^ 0x01);
        QList<QSharedPointer<QIODevice>> devices{QSharedPointer<QBuffer>::create(&config)};
        if (damage != QLatin1String("no values"))
            devices << QSharedPointer<QBuffer>::create(&values);
        if (damage == QLatin1String("open values"))
            devices.last()->open(QIODevice::ReadOnly);

        if (!applied && damage != QLatin1String("stamp"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^downloaded images: they do not fit"));
        ProjectReader reader;
        const std::unique_ptr<Project> read(reader.readProject(path, devices, type));
        QVERIFY(read);
        QCOMPARE(read->getProjectSceneAt(1)->getValue(0, 7, true) == 0x5A, applied);
        QCOMPARE(read->getProjectSceneAt(1)->getValue(0, 8, true), project->getProjectSceneAt(1)->getValue(0, 8, true));
    }

    // Inputs kept above a module's count and a slave's DMX inputs have tables of their
    // own; rows that name no slave, no module or an impossible input are left out, noted.
    void keptInputs()
    {
        for (const char* warning : {"^slaveDmxInput: row skipped", "^keptInputConfig: row skipped, no input 70000",
                                    "^keptInputConfig: row skipped, no input 1 of source 0/9",
                                    "^keptInputZoneConfig: row skipped"})
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QLatin1String(warning)));
        const QString input = QStringLiteral("'', 'Multirange', 0, 0, 'BigWins', 0, 0, 0, 255, 10, 20, 0, 1, 1, "
                                             "'00:00:00.010', 'NoFilter')");
        const ReadResult result = readMinimal({
            "INSERT INTO drivers VALUES (1, 'Slave', '', 2, 0, NULL, NULL, 2, NULL, NULL, 0)",
            "INSERT INTO projectScene (sceneIndex, zoneIndex, groupIndex, name) VALUES (0, -1, -1, 'A')",
            "INSERT INTO projectEvent (eventIndex, name, sourceType, eventType, inputState) "
            "VALUES (0, 'Entered', 'Driver', 'Internal', 'On')",
            "INSERT INTO slaveDmxInput VALUES (1, 32, 1)",
            "INSERT INTO slaveDmxInput VALUES (0, 8, 0)", // the master has its row in drivers
            "INSERT INTO keptInputConfig VALUES (1, 2, 40, 'On the slave', " + input,
            "INSERT INTO keptInputConfig VALUES (0, 3, 100, 'Above the count', " + QString(input).replace(QStringLiteral("Multirange"), QStringLiteral("Control")),
            "INSERT INTO keptInputConfig VALUES (0, 2, 70000, 'Impossible', " + input,
            "INSERT INTO keptInputConfig VALUES (0, 9, 1, 'No module', " + input,
            "INSERT INTO keptInputZoneConfig VALUES (1, 2, 40, 0, 'Upper', '', 128, 255, 0, -1)",
            "INSERT INTO keptInputZoneConfig VALUES (1, 2, 41, 0, 'Not stored', '', 0, 1, -1, -1)",
            "INSERT INTO keptInputControl VALUES (0, 3, 100, 'SceneValue', 0)",
        });
        QVERIFY(result.project);
        const QSharedPointer<SystemSettings> settings = result.project->getSystemSettings();
        const QSharedPointer<Driver> slave = settings->getSlaveDriverAt(0);
        QVERIFY(slave);
        QCOMPARE(slave->getDMXinputsCount(), 32);
        QVERIFY(slave->isDMXinputUsed());
        QCOMPARE(settings->getMasterDriver()->getDMXinputsCount(), 24);
        QCOMPARE(slave->getDMXinputs()->storedInputNumbers(), QList<int>{40});
        const QSharedPointer<AnalogInputConfig> onSlave = slave->getDMXinputs()->storedInputConfig(40);
        QCOMPARE(onSlave->getName(), QStringLiteral("On the slave"));
        QCOMPARE(onSlave->getMode(), AnalogInputConfig::Multirange);
        QCOMPARE(onSlave->getFilterSamplingPeriod(), QTime(0, 0, 0, 10));
        QCOMPARE(onSlave->getMultizonesCount(), 1);
        QCOMPARE(onSlave->getMultizone(0)->getName(), QStringLiteral("Upper"));
        QCOMPARE(onSlave->getMultizone(0)->getInEvent(), result.project->getProjectEventAt(0));
        QCOMPARE(result.project->getProjectEventAt(0)->getMultizone(), onSlave->getMultizone(0));
        const QSharedPointer<DMXModbusModule> modbus = settings->getModbusConfig();
        QCOMPARE(modbus->getInputsCount(), 16);
        QCOMPARE(modbus->storedInputConfig(100)->getName(), QStringLiteral("Above the count"));
        QCOMPARE(modbus->storedInputConfig(100)->getSceneControl(), result.project->getProjectSceneAt(0));
        QVERIFY(!settings->getMasterDriver()->getDMXinputs()->storedInputConfig(70000));
        // The four damaged rows of the kept tables; the minimal project's own gaps (a slave
        // without its line, a scene without values) are noted apart.
        QStringList kept;
        for (const ProjectReader::Problem& problem : result.problems) {
            if (problem.table.startsWith(QLatin1String("kept")) || problem.table == QLatin1String("slaveDmxInput"))
                kept << problem.table;
        }
        QCOMPARE(kept.size(), 4);
    }

    // A row naming a zone, group or chain event the file does not hold keeps its place,
    // without that reference: the rows after it are named by position elsewhere.
    void damagedReferenceKeepsTheRow()
    {
        for (const char* warning : {"^projectScene: zoneIndex 9", "^projectMask: groupIndex 4",
                                    "^projectProgram: chain 3", "^projectMovie: zoneIndex 5",
                                    "^projectMovie: framesCount: 999999 outside"})
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        const ReadResult result = readMinimal({
            "INSERT INTO projectScene (sceneIndex, zoneIndex, groupIndex, name) VALUES (0, 9, -1, 'A')",
            "INSERT INTO projectScene (sceneIndex, zoneIndex, groupIndex, name) VALUES (1, -1, -1, 'B')",
            "INSERT INTO projectMask (maskIndex, zoneIndex, groupIndex, name) VALUES (0, -1, 4, 'M')",
            "INSERT INTO projectProgram (programIndex, zoneIndex, groupIndex, chain, name) VALUES (0, -1, -1, 3, 'P')",
            "INSERT INTO programStep (programIndex, stepNo, sceneIndex, stepEvent) VALUES (0, 0, 1, -1)",
            "INSERT INTO projectMovie (movieIndex, zoneIndex, chain, name) VALUES (0, 5, -1, 'First')",
            "INSERT INTO projectMovie (movieIndex, chain, framesCount, name) VALUES (1, -1, 999999, 'Second')",
            "INSERT INTO projectMovie (movieIndex, chain, name) VALUES (2, -1, 'Third')",
            "INSERT INTO movieElement VALUES (2, 0, 0, 1, 0, 0, 10, 0, 1, 0, 0, 0)",
        });
        QVERIFY(result.project);
        Project& project = *result.project;
        QCOMPARE(project.getProjectScenesCount(), 2);
        QVERIFY(!project.getProjectSceneAt(0)->getProjectZone() || project.getProjectSceneAt(0)->getProjectZone() == project.globalZone());
        QCOMPARE(project.getProjectProgramAt(0)->getStep(0)->getProjectScene()->getName(), QStringLiteral("B"));
        QVERIFY(!project.getProjectProgramAt(0)->getChainEvent());
        QCOMPARE(project.getProjectMasksCount(), 1);
        QVERIFY(!project.getProjectMaskAt(0)->getProjectSceneProgramGroup());
        QCOMPARE(project.getProjectMoviesCount(), 3);
        QCOMPARE(project.getProjectMovieAt(1)->getFramesCount(), 0);
        const QSharedPointer<AbstractMovieElement> element = project.getProjectMovieAt(2)->layer(0)->elementAtIndex(0);
        QVERIFY(element);
        QCOMPARE(element.dynamicCast<MovieScene>()->scene(), project.getProjectSceneAt(1));
    }

    void badRowSkipped_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("warning");
        const QString event = "INSERT INTO projectEvent (eventIndex, name, sourceType, eventType, inputState) "
                              "VALUES (0, 'E', 'Driver', 'Internal', 'On')";
        QTest::newRow("driversAnalogOutputs")
            << QStringList{"INSERT INTO driversAnalogOutputs VALUES (0, 1000000, 1, 1)"} << "driversAnalogOutputs";
        QTest::newRow("keysConfig") << QStringList{"INSERT INTO keysConfig VALUES (0, 1, -5, 'k', '', 'Ignore', 0, 0)"}
                                    << "keysConfig";
        QTest::newRow("analogInputConfig")
            << QStringList{"INSERT INTO analogInputConfig (source, sourceNo, address) VALUES (0, 2, 100000)"}
            << "analogInputConfig";
        QTest::newRow("analogInputZoneConfig")
            << QStringList{"INSERT INTO analogInputZoneConfig VALUES (0, 3, 9999, 0, '', '', 0, 1, -1, -1)"}
            << "analogInputZoneConfig";
        QTest::newRow("range event")
            << QStringList{event,
                           "DELETE FROM analogInputConfig WHERE sourceNo = 2 AND address = 0",
                           "INSERT INTO analogInputConfig (source, sourceNo, address, function, filterFunction, merging) "
                           "VALUES (0, 2, 0, 'Value', 'NoFilter', 'BigWins')",
                           "INSERT INTO analogInputZoneConfig VALUES (0, 2, 0, 0, '', '', 0, 1, 7, -1)"}
            << "analogInputZoneConfig";
        QTest::newRow("projectElement")
            << QStringList{"CREATE TABLE DL_device (id INTEGER)",
                           "INSERT INTO projectElement VALUES (0, 'e', '', 0, 123456, 0, 0, 0)"}
            << "projectElement";
        QTest::newRow("elementChannel")
            << QStringList{"INSERT INTO elementChannel VALUES (5, 0, 0, 0, 0, 0, 0, 255)"} << "elementChannel";
        QTest::newRow("projectElementGroup")
            << QStringList{"INSERT INTO projectElementGroup (groupIndex, name, shape, fixture_id, count1, count2) "
                           "VALUES (0, 'g', 'Line', -3, 1, 1)"}
            << "projectElementGroup";
        QTest::newRow("zoneVertex") << QStringList{"INSERT INTO zoneVertex VALUES (4, 0, 0, 1, 1)"} << "zoneVertex";
        QTest::newRow("projectScene")
            << QStringList{"INSERT INTO projectScene (sceneIndex, zoneIndex, groupIndex) VALUES (0, 3, -1)"}
            << "projectScene";
        QTest::newRow("sceneEntry")
            << QStringList{"INSERT INTO projectScene (sceneIndex, zoneIndex, groupIndex, valuesBlob) "
                           "VALUES (0, -1, -1, zeroblob(512))",
                           "INSERT INTO sceneEntry VALUES (0, 0, 512, 1)"}
            << "sceneEntry";
        QTest::newRow("projectMask")
            << QStringList{"INSERT INTO projectMask (maskIndex, zoneIndex, groupIndex) VALUES (0, -1, 9)"}
            << "projectMask";
        QTest::newRow("maskEntry") << QStringList{"INSERT INTO maskEntry VALUES (0, 0, 0, 1)"} << "maskEntry";
        QTest::newRow("projectProgram")
            << QStringList{"INSERT INTO projectProgram (programIndex, zoneIndex, groupIndex, chain) VALUES (0, -1, -1, 4)"}
            << "projectProgram";
        QTest::newRow("programStep")
            << QStringList{"INSERT INTO programStep (programIndex, stepNo, sceneIndex, stepEvent) VALUES (3, 0, -1, -1)"}
            << "programStep";
        QTest::newRow("sequenceDelay")
            << QStringList{"INSERT INTO sequenceDelay VALUES (2, 0, 'd', '', '00:00:01.000', 0)"} << "sequenceDelay";
        QTest::newRow("projectStatus")
            << QStringList{"INSERT INTO projectStatus VALUES (1, 's', '', 5)"} << "projectStatus";
        QTest::newRow("sequenceDelayAction")
            << QStringList{"INSERT INTO sequenceDelayAction (sequenceIndex, delayNo, eventNo, elementIndex, actionType) "
                           "VALUES (-1, 0, 0, -1, 'DMX_TRANSMIT_ON')"}
            << "sequenceDelayAction";
        QTest::newRow("eventAction")
            << QStringList{event, "INSERT INTO eventAction (eventIndex, eventNo, elementIndex, actionType) "
                                  "VALUES (0, 0, 12, 'SCENE_ON')"}
            << "eventAction";
        QTest::newRow("smartphoneZone")
            << QStringList{"INSERT INTO smartphoneZone VALUES (0, 'p', '', 3)"} << "smartphoneZone";
        QTest::newRow("smartphoneZoneConfig")
            << QStringList{"INSERT INTO projectZone VALUES (0, 'Z', '', 0, 0, 0, 255)",
                           "INSERT INTO smartphoneZone VALUES (0, 'p', '', 0)",
                           "INSERT INTO smartphoneZoneConfig VALUES (0, 0, 'i', '', 'Scene', 8, 0, 0, 0, -1)"}
            << "smartphoneZoneConfig";
        QTest::newRow("pidController")
            << QStringList{"INSERT INTO pidController VALUES (0, 1, 1, 1, 1, 9, 0, 0, 0, 0, 0, 0, 0, 0)"}
            << "pidController";
        QTest::newRow("DmxUniverse") << QStringList{"INSERT INTO DmxUniverse VALUES (0, 7, 0, 'L', 30, 100)"}
                                     << "DmxUniverse";
        QTest::newRow("DmxChannel") << QStringList{"INSERT INTO DmxChannel VALUES (-1, 0, 0, 255, 0, 0, 0)"}
                                    << "DmxChannel";
        QTest::newRow("drivers") << QStringList{"INSERT INTO drivers VALUES (1, 'S', '', 1, 0, 24, 0, 0, 0, 0, 9)",
                                                "INSERT INTO DmxUniverse VALUES (1, 0, 1, NULL, 20, 0)"}
                                 << "drivers";
        const QString show = "INSERT INTO projectMovie (movieIndex, name, chain, framesCount, movieType) "
                             "VALUES (0, 'M', -1, 10, 0)";
        const QString scene = "INSERT INTO projectScene (sceneIndex, zoneIndex, groupIndex, valuesBlob) "
                              "VALUES (0, -1, -1, zeroblob(512))";
        QTest::newRow("projectMovie zone")
            << QStringList{"INSERT INTO projectMovie (movieIndex, zoneIndex, chain) VALUES (0, 2, -1)"} << "projectMovie";
        QTest::newRow("projectMovie chain")
            << QStringList{"INSERT INTO projectMovie (movieIndex, chain) VALUES (0, 3)"} << "projectMovie";
        QTest::newRow("projectMovie frame count")
            << QStringList{"INSERT INTO projectMovie (movieIndex, chain, framesCount) VALUES (0, -1, 400000)"}
            << "projectMovie";
        QTest::newRow("movieElement show")
            << QStringList{scene, "INSERT INTO movieElement VALUES (1, 0, 0, 0, 0, 0, 10, 0, 1, 0, 0, 0)"}
            << "movieElement";
        QTest::newRow("movieElement scene")
            << QStringList{show, "INSERT INTO movieElement VALUES (0, 0, 0, 4, 0, 0, 10, 0, 1, 0, 0, 0)"}
            << "movieElement";
        QTest::newRow("movieElement merge")
            << QStringList{show, scene, "INSERT INTO movieElement VALUES (0, 0, 0, 0, 0, 0, 10, 0, 13, 0, 0, 0)"}
            << "movieElement";
        QTest::newRow("movieElement time")
            << QStringList{show, scene, "INSERT INTO movieElement VALUES (0, 0, 0, 0, -5, 0, 10, 0, 1, 0, 0, 0)"}
            << "movieElement";
        QTest::newRow("stream element in its own show")
            << QStringList{show, "INSERT INTO movieElement VALUES (0, 0, 2, 0, 0, 0, 10, 0, 1, 0, 0, 0)"}
            << "movieElement";
        QTest::newRow("stream element naming an edited show")
            << QStringList{show, "INSERT INTO projectMovie (movieIndex, name, chain, movieType) VALUES (1, 'N', -1, 0)",
                           "INSERT INTO movieElement VALUES (0, 0, 2, 1, 0, 0, 10, 0, 1, 0, 0, 0)"}
            << "movieElement";
        // The tables of what older files had no place for: rows naming nothing are left out.
        QTest::newRow("inputControl")
            << QStringList{scene, "INSERT INTO inputControl VALUES (0, 2, 0, 'SceneValue', 5)"} << "inputControl";
        QTest::newRow("userGlobalZone") << QStringList{"INSERT INTO userGlobalZone VALUES (3, 0, -1)"}
                                        << "userGlobalZone";
        QTest::newRow("globalZoneSmartphoneItem")
            << QStringList{"INSERT INTO globalZoneSmartphoneItem VALUES (-1, 0, 'i', '', 'Scene', 8, 0, 0, 0, -1)"}
            << "globalZoneSmartphoneItem";
        QTest::newRow("elementGroupOutline") << QStringList{"INSERT INTO elementGroupOutline VALUES (4, 0, 0, 1, 1)"}
                                             << "elementGroupOutline";
        QTest::newRow("element on a stream")
            << QStringList{scene, "INSERT INTO projectMovie (movieIndex, name, chain, movieType) VALUES (0, 'S', -1, 1)",
                           "INSERT INTO movieElement VALUES (0, 0, 0, 0, 0, 0, 10, 0, 1, 0, 0, 0)"}
            << "movieElement";
    }

    void badRowSkipped()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, warning);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^" + warning + ":"));
        const ReadResult result = readMinimal(rows);
        QVERIFY(result.project);
        QCOMPARE(result.okSignals, 1);
        // The caller learns it too, with the table and the row (a range row is met by
        // both passes over its table).
        QVERIFY(!result.problems.isEmpty());
        for (const ProjectReader::Problem& problem : result.problems) {
            // The columns the rows written here leave NULL are noted apart.
            if (!problem.column.isEmpty())
                continue;
            QCOMPARE(problem.table, warning);
            QVERIFY2(problem.row >= 0 || warning.startsWith("Dmx") || warning == "drivers",
                     qPrintable(ProjectReader::problemText(problem)));
        }
    }

    void slaveCountCapped()
    {
        QStringList rows{"UPDATE project SET driverType = 'NV296'"};
        for (int i = 1; i <= ProjectReader::kMaxSlaveDrivers + 2; ++i)
            rows << QString("INSERT INTO drivers VALUES (%1, 'S', '', 1, 0, 24, 0, 0, 0, 0, 0)").arg(i);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^drivers: row skipped"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^drivers: row skipped"));
        const ReadResult result = readMinimal(rows);
        QVERIFY(result.project);
        QCOMPARE(result.project->getSystemSettings()->getSlaveDriverCount(), int(ProjectReader::kMaxSlaveDrivers));
    }

    void legacyTouchpanelTables()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Tp_Widget: row skipped"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^userPageMap: row skipped"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Tp_Action: action 2: page_id 6 names no page"));
        const ReadResult result = readMinimal(legacyTouchpanelSchema() + QStringList{
            "INSERT INTO users VALUES (0, 'anna', '', 1, '', 1, '')",
            "INSERT INTO projectStatus VALUES (4, 'four', '', -1)",
            "INSERT INTO Tp_Config VALUES (2, 'second')",
            "INSERT INTO Tp_Config VALUES (1, 'first')",
            "INSERT INTO Tp_Page VALUES (3, 1, 'p3', -1, '#ff102030', 1, 1)",
            "INSERT INTO Tp_Page VALUES (2, 1, 'old p2', 5, '#ff000000', 0, 0)",
            "INSERT INTO Tp_Page VALUES (2, 1, 'p2', 0, '#ff000000', 0, 0)",
            "INSERT INTO userPageMap VALUES (2, 0)",
            "INSERT INTO userPageMap VALUES (2, 7)",
            // Text is no user: the page is not granted to user 0 by it.
            "INSERT INTO userPageMap VALUES (2, 'x')",
            "INSERT INTO Tp_Widget VALUES (1, 0, 2, 10, 20, 100, 50, 2, '#80ff0000', 1, 2, 3, 0, 1)",
            "INSERT INTO Tp_Widget VALUES (2, 10, 2, 0, 0, 10, 10, 1, '', 0, 0, 0, -1, 0)",
            "INSERT INTO Tp_Widget VALUES (3, 0, 2, 0, 0, 10, 10, 1, '', 0, 0, 0, 1, 0)",
            // A jump to page 7, which the configuration lacks; and one to no page at all.
            "INSERT INTO Tp_Widget VALUES (4, 0, 3, 0, 0, 10, 10, 1, '', 0, 0, 0, 2, 0)",
            "INSERT INTO Tp_Widget VALUES (5, 0, 3, 0, 0, 10, 10, 1, '', 0, 0, 0, 3, 0)",
            "INSERT INTO Tp_Action VALUES (0, 1, -1, 0, -1, 0, 2, -1)",
            "INSERT INTO Tp_Action VALUES (1, 7, 4, 6, -1, 0, -1, -1)",
            "INSERT INTO Tp_Action VALUES (2, 1, -1, 0, -1, 0, 6, -1)",
            "INSERT INTO Tp_Action VALUES (3, 1, -1, 0, -1, 0, -1, -1)",
        });
        QVERIFY(result.project);
        TouchpanelConfigListModel* configs = result.project->getTpConfigModel();
        QCOMPARE(configs->rowCount(), 2);
        const QSharedPointer<TpConfig> first = configs->configAt(0);
        QCOMPARE(first->getName(), QString("first"));
        QCOMPARE(configs->configAt(1)->pageCount(), 0);
        QCOMPARE(first->pageCount(), 2);
        const QSharedPointer<TpPage> p2 = first->pageAt(0);
        const QSharedPointer<TpPage> p3 = first->pageAt(1);
        QCOMPARE(p2->name(), QString("p2"));
        QCOMPARE(p3->name(), QString("p3"));
        QCOMPARE(p3->backgroundColor(), QColor(0x10, 0x20, 0x30));
        QVERIFY(p3->isPublic());
        QCOMPARE(p3->imageFillMode(), Qt::KeepAspectRatio);
        QCOMPARE(p2->users(), QList<QSharedPointer<User>>{result.project->getSystemSettings()->getUserAt(0)});
        QCOMPARE(p2->widgets().size(), 2);
        const QSharedPointer<TpWidget> button = p2->widgets().at(0);
        QCOMPARE(button->x(), 10);
        QCOMPARE(button->height(), 50);
        QVERIFY(!button->shadow()->enabled());
        QCOMPARE(button->shadow()->radius(), 3);
        QCOMPARE(button->action()->type(), TpAction::MoveToPageAction);
        QCOMPARE(button->action()->page(), p3);
        QCOMPARE(p2->widgets().at(1)->action()->type(), TpAction::StatusAction);
        // The dangling jump is damage, noted as the JSON format notes it; -1 is none.
        QCOMPARE(p3->widgets().size(), 2);
        QVERIFY(!p3->widgets().at(0)->action()->page());
        QVERIFY(!p3->widgets().at(1)->action()->page());
        QStringList tpActionProblems;
        for (const ProjectReader::Problem& problem : result.problems)
            if (problem.table == QLatin1String("Tp_Action"))
                tpActionProblems << problem.reason;
        QCOMPARE(tpActionProblems, QStringList{"action 2: page_id 6 names no page, dropped"});
        // The project carries what its read noted, so that no send takes it unseen.
        QCOMPARE(result.project->getReadProblems().size(), result.problems.size());
    }

    // A page jump whose page_id is NULL names no page: dropped and noted, never read as 0,
    // which would aim it at the first page. Noted with the row as the table stores it.
    void legacyJumpWithoutPage()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Tp_Action: action 4: page_id is empty, dropped"));
        const ReadResult result = readMinimal(legacyTouchpanelSchema() + QStringList{
            "INSERT INTO Tp_Config VALUES (1, 'first')",
            "INSERT INTO Tp_Page VALUES (1, 1, 'p1', -1, '#ff000000', 0, 0)",
            "INSERT INTO Tp_Page VALUES (2, 1, 'p2', -1, '#ff000000', 0, 0)",
            "INSERT INTO Tp_Widget VALUES (1, 0, 2, 0, 0, 10, 10, 1, '', 0, 0, 0, 4, 0)",
            "INSERT INTO Tp_Widget VALUES (2, 0, 2, 0, 0, 10, 10, 1, '', 0, 0, 0, 0, 0)",
            // Stored before the action whose key comes first.
            "INSERT INTO Tp_Action VALUES (4, 1, -1, 0, -1, 0, NULL, -1)",
            "INSERT INTO Tp_Action VALUES (0, 1, -1, 0, -1, 0, 0, -1)",
        });
        QVERIFY(result.project);
        const QSharedPointer<TpConfig> config = result.project->getTpConfigModel()->configAt(0);
        QVERIFY(config);
        const QSharedPointer<TpPage> p1 = config->pageAt(0);
        const QSharedPointer<TpPage> p2 = config->pageAt(1);
        QCOMPARE(p2->widgets().size(), 2);
        // Dropped as a dangling page is: the button does nothing.
        const QSharedPointer<TpAction> empty = p2->widgets().at(0)->action();
        QCOMPARE(empty->type(), TpAction::NoneAction);
        QVERIFY(!empty->page());
        QCOMPARE(p2->widgets().at(1)->action()->page(), p1);
        QStringList noted;
        for (const ProjectReader::Problem& problem : result.problems)
            if (problem.table == QLatin1String("Tp_Action"))
                noted << ProjectReader::problemText(problem);
        QCOMPARE(noted, QStringList{"Tp_Action: action 4: page_id is empty, dropped (row 1)"});
    }

    // A damaged row is listed by its place in its table as stored (rowid order, from 1, as an
    // SQLite browser numbers the rows), whatever order the reader asks for the rows in, and
    // with its name where it has one: in the list's Row column and in the text form.
    void damagedRowsNamedAsStored_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("reason"); // how the reason begins
        QTest::addColumn<QString>("listed"); // the Row column

        const QString scene = QStringLiteral("INSERT INTO projectScene VALUES (%1, -1, -1, '%2', '', '00:00:00.000', "
                                             "'00:00:01.000', '00:00:00.000', 0, 255, 1, 1, zeroblob(512))");
        // Read in the order of sceneIndex, where text comes after every number: the first row
        // as stored is the last read.
        QTest::newRow("scene index of text, named")
            << QStringList{scene.arg("'lots'", "Intro"), scene.arg("1", "Finale"), scene.arg("0", "Opening")}
            << "projectScene" << "sceneIndex: text \"lots\" where a number is stored" << "1 \"Intro\"";
        const QString action = QStringLiteral("INSERT INTO eventAction (eventIndex, eventNo, elementIndex, actionType, "
                                              "timeFrom, timeTo, stateCond, parameterEnabled, parameter, panelNumber, "
                                              "panelSignalNumber, allPanels, configIndex, pageIndex) VALUES (0, %1, -1, "
                                              "'%2', 'None', 'None', '', 0, 0, 0, 0, 0, -1, -1)");
        const QString event = QStringLiteral("INSERT INTO projectEvent VALUES (0, 'E', '', 'Driver', 'Internal', 0, 0, "
                                             "'On', '00:00:00.000', '', '', '', '', '', '', 0)");
        // eventAction has no name: its rows are named by their place alone. Read in the order
        // of eventNo, the damaged row is read first and stored third.
        QTest::newRow("action type unknown, unnamed")
            << QStringList{event, action.arg("2", "SCENE_ON"), action.arg("1", "SCENE_OFF"),
                           action.arg("0", "SCENE_EXPLODE")}
            << "eventAction" << "action type \"SCENE_EXPLODE\" unknown" << "3";
        // A step skipped for the scene it names, read in the order of stepNo.
        const QString step = QStringLiteral("INSERT INTO programStep VALUES (0, %1, '%2', '', %3, -1, "
                                            "'00:00:00.000', '00:00:01.000', 0)");
        QTest::newRow("step skipped, named")
            << QStringList{scene.arg("0", "Opening"),
                           "INSERT INTO projectProgram VALUES (0, -1, -1, 'P', '', '00:00:00.000', '00:00:00.000', -1, "
                           "0, 0, 100, 255, '', 1)",
                           step.arg("1", "Second", "0"), step.arg("2", "Third", "99"), step.arg("0", "First", "0")}
            << "programStep" << "row skipped, no such program, scene or event" << "2 \"Third\"";
        // Channel settings read line by line from a pass over the whole table; runs of
        // neighbours without a name are folded.
        QTest::newRow("channel modes, unnamed, folded")
            << QStringList{"UPDATE DmxChannel SET mode = 9 WHERE channelIndex IN (5, 6, 7, 9)"} << "DmxChannel"
            << "mode 9 unknown" << "6-8, 10";
        // Named neighbours are folded to the ends of their run.
        QTest::newRow("key repeat times, named, folded")
            << QStringList{"UPDATE keysConfig SET name = 'Door ' || keyNo, pressRepeatTime = 70000 WHERE keyNo IN (2, 3, 4, 5, 9)"}
            << "keysConfig" << "pressRepeatTime: 70000 outside 0 to 65535" << "3 \"Door 2\" - 6 \"Door 5\", 10 \"Door 9\"";
        // Places count the rows the table holds, not their rowids: a deleted row before the
        // damaged one moves it up.
        QTest::newRow("channel mode after a deleted row")
            << QStringList{"DELETE FROM DmxChannel WHERE channelIndex = 2",
                           "UPDATE DmxChannel SET mode = 9 WHERE channelIndex = 5"}
            << "DmxChannel" << "mode 9 unknown" << "5";
        // A controller read through a query of its own.
        QTest::newRow("controller, named") << QStringList{"UPDATE drivers SET timingSynchronisation = 7"} << "drivers"
                                           << "timing synchronisation 7 unknown" << "1 \"Master\"";
    }

    void damagedRowsNamedAsStored()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, table);
        QFETCH(QString, reason);
        QFETCH(QString, listed);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^%1: %2").arg(table, QRegularExpression::escape(reason))));
        const ReadResult result = readMinimal(rows);
        QVERIFY(result.project);
        QCOMPARE(listedRow(result.problems, table, reason), listed);
        // The text form names the first of them the same way.
        for (const ProjectReader::Problem& problem : result.problems) {
            if (problem.table != table || !problem.reason.startsWith(reason))
                continue;
            const QString run = listed.section(QStringLiteral(", "), 0, 0);
            const QString first = run.contains(QLatin1Char('"')) ? run.section(QStringLiteral(" - "), 0, 0)
                                                                 : run.section(QLatin1Char('-'), 0, 0);
            QCOMPARE(ProjectReader::problemText(problem), QStringLiteral("%1: %2 (row %3)").arg(table, problem.reason, first));
            break;
        }
    }

    // A controller's address is one some mode of the program writes: the master 0, a slave
    // 1 up to the most slaves developer mode offers, read as it stands with or without that
    // mode. Any other is noted with its row and what the file holds, in either layout of
    // the controllers' table, and the controller takes the address a new one gets.
    void controllerAddressOutOfRange_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("controller");
        QTest::addColumn<QString>("reason"); // the whole reason; empty: no note
        QTest::addColumn<QString>("listed");
        QTest::addColumn<int>("address");    // the controller's after the read
        const QString nv296 = QStringLiteral("UPDATE project SET driverType = 'NV296'");
        const QString slave = QStringLiteral("INSERT INTO drivers VALUES (1, 'Pool', '', %1, 0, NULL, NULL, 2, NULL, NULL, 0)");
        QTest::newRow("master at the int's limit") << QStringList{"UPDATE drivers SET address = 2147483647"} << 0
                                                   << "address: 2147483647 outside 0 to 0, 0 taken" << "1 \"Master\"" << 0;
        QTest::newRow("master at -1") << QStringList{"UPDATE drivers SET address = -1"} << 0
                                      << "address: -1 outside 0 to 0, 0 taken" << "1 \"Master\"" << 0;
        QTest::newRow("master at a slave's address") << QStringList{"UPDATE drivers SET address = 1"} << 0
                                                     << "address: 1 outside 0 to 0, 0 taken" << "1 \"Master\"" << 0;
        QTest::newRow("master past an int") << QStringList{"UPDATE drivers SET address = 4294967296"} << 0
                                            << "address: 4294967296 is too large a number, 0 taken" << "1 \"Master\"" << 0;
        for (int address : {1, 7, 8, 63})
            QTest::addRow("NV296 slave at %d", address) << QStringList{nv296, slave.arg(address)} << 1 << "" << "" << address;
        QTest::newRow("NV296 slave at 64") << QStringList{nv296, slave.arg(64)} << 1 << "address: 64 outside 1 to 63, 1 taken"
                                           << "2 \"Pool\"" << 1;
        QTest::newRow("NV296 slave at the master's") << QStringList{nv296, slave.arg(0)} << 1
                                                     << "address: 0 outside 1 to 63, 1 taken" << "2 \"Pool\"" << 1;
        QTest::newRow("NV296 slave at the int's least") << QStringList{nv296, slave.arg(-2147483647 - 1)} << 1
                                                        << "address: -2147483648 outside 1 to 63, 1 taken" << "2 \"Pool\"" << 1;
        QTest::newRow("NV296 slave at the int's limit") << QStringList{nv296, slave.arg(2147483647)} << 1
                                                        << "address: 2147483647 outside 1 to 63, 1 taken" << "2 \"Pool\"" << 1;
        QTest::newRow("NV296 slave at the unsigned int's limit")
            << QStringList{nv296, slave.arg(4294967295LL)} << 1 << "address: 4294967295 is too large a number, 1 taken"
            << "2 \"Pool\"" << 1;
        QTest::newRow("NV296 slave at the long's limit")
            << QStringList{nv296, slave.arg(9223372036854775807LL)} << 1
            << "address: 9223372036854775807 is too large a number, 1 taken" << "2 \"Pool\"" << 1;
        QTest::newRow("NV296 slave without an address") << QStringList{nv296, slave.arg("NULL")} << 1
                                                        << "address: NULL where a number is stored, 1 taken"
                                                        << "2 \"Pool\"" << 1;
        QTest::newRow("slave of a family without slaves")
            << QStringList{slave.arg(1)} << 1 << "address: 1 of a slave controller, which the NV515 family does not have, 1 taken"
            << "2 \"Pool\"" << 1;
        // The controllers' table of older files, with a master and a slave at these addresses.
        const auto older = [&nv296](const QString& master, const QString& slave) {
            return QStringList{nv296, "DROP TABLE drivers",
                               "CREATE TABLE drivers (id INTEGER, name TEXT, description TEXT, channelsNo INTEGER, "
                               "address INTEGER, isMaster BOOLEAN, dmxInChanNo INTEGER, useDMXin BOOLEAN, mtbf INTEGER)",
                               "INSERT INTO drivers VALUES (0, 'M', '', 1024, " + master + ", 1, 24, 1, 20)",
                               "INSERT INTO drivers VALUES (1, 'S', '', 1024, " + slave + ", 0, 24, 0, 20)"};
        };
        QTest::newRow("older layout, master at -1") << older("-1", "2") << 0 << "address: -1 outside 0 to 0, 0 taken"
                                                    << "1 \"M\"" << 0;
        QTest::newRow("older layout, slave at 63") << older("0", "63") << 1 << "" << "" << 63;
        QTest::newRow("older layout, slave at the int's limit")
            << older("0", "2147483647") << 1 << "address: 2147483647 outside 1 to 63, 1 taken" << "2 \"S\"" << 1;
        QTest::newRow("older layout, slave at the unsigned int's limit")
            << older("0", "4294967295") << 1 << "address: 4294967295 is too large a number, 1 taken" << "2 \"S\"" << 1;
    }

    void controllerAddressOutOfRange()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, controller);
        QFETCH(QString, reason);
        QFETCH(QString, listed);
        QFETCH(int, address);
        Preferences* preferences = Preferences::getInstance();
        const bool developer = preferences->isDeveloper();
        // Read alike with and without developer mode.
        for (const bool mode : {false, true}) {
            preferences->setDeveloper(mode);
            const ReadResult result = readMinimal(rows);
            preferences->setDeveloper(developer);
            QVERIFY(result.project);
            const QSharedPointer<Driver> driver = result.project->getSystemSettings()->getDriverByNumber(controller);
            QVERIFY(driver);
            QCOMPARE(driver->getAddress(), address);
            QStringList addressNotes;
            for (const ProjectReader::Problem& problem : result.problems) {
                if (problem.table == QLatin1String("drivers") && problem.reason.contains(QLatin1String("address")))
                    addressNotes << problem.reason;
            }
            if (reason.isEmpty()) {
                QCOMPARE(addressNotes, QStringList());
                continue;
            }
            QCOMPARE(addressNotes, QStringList{reason});
            QCOMPARE(listedRow(result.problems, QStringLiteral("drivers"), reason), listed);
        }
    }

    // A plain group's row names a member: one naming no element is noted with its place,
    // and the group keeps the members it has. A template's empty slot is no damage.
    void groupMemberNamingNoElement()
    {
        ProjectFixture::Options options;
        options.fixtures = 6;
        const std::unique_ptr<Project> built = ProjectFixture::build(options);
        ProjectFixture::addElementGroups(*built);
        const QString path = newPath();
        QVERIFY(ProjectSaver().saveProject(built.get(), path));
        ProjectFixture::releaseReferences(*built);
        QVERIFY(projectdamage::runSql(path, {"UPDATE projectElementToGroup SET elementIndex = -1 WHERE groupIndex = 0 AND i = 1",
                                             "UPDATE projectElementToGroup SET elementIndex = -1 WHERE groupIndex = 1 AND i = 1"}));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^projectElementToGroup: row skipped, elementIndex -1"));
        ProjectReader reader;
        const std::unique_ptr<Project> project(reader.readProject(path));
        QVERIFY(project);
        QStringList notes;
        for (const ProjectReader::Problem& problem : reader.getProblems()) {
            if (problem.table == QLatin1String("projectElementToGroup"))
                notes << ProjectReader::problemText(problem);
        }
        QCOMPARE(notes, QStringList{"projectElementToGroup: row skipped, elementIndex -1 names no member (row 2)"});
        QCOMPARE(project->getProjectElementGroupAt(0)->getProjectElements(),
                 QList<QSharedPointer<ProjectElement>>{project->getProjectElementAt(0)});
        const ProjectElementGroup::ElementGrid grid = project->getProjectElementGroupAt(1)->getGrid();
        QCOMPARE(grid.value(0).value(0), project->getProjectElementAt(2));
        QVERIFY(!grid.value(1).value(0));
        ProjectFixture::releaseReferences(*project);
    }

    // A fixture of the embedded library numbered below zero, with channels and ranges:
    // read without a shift of a negative number, its channels its own, the number noted.
    void libraryFixtureNumberedBelowZero_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("minus one") << "-1";
        QTest::newRow("the int's least") << "-2147483648";
    }

    void libraryFixtureNumberedBelowZero()
    {
        QFETCH(QString, id);
        ProjectFixture::Options options;
        options.fixtures = 3;
        const std::unique_ptr<Project> built = ProjectFixture::build(options);
        const int channels = built->getProjectDeviceLibrary()->getFixtureAt(0)->getChannels().size();
        QVERIFY(channels > 0);
        const QString path = newPath();
        QVERIFY(ProjectSaver().saveProject(built.get(), path));
        ProjectFixture::releaseReferences(*built);
        QVERIFY(projectdamage::runSql(path, {"UPDATE DL_device SET id = " + id + " WHERE id = 0",
                                             "UPDATE DL_channel SET device_id = " + id + " WHERE device_id = 0",
                                             "UPDATE DL_zone SET device_id = " + id + " WHERE device_id = 0",
                                             "UPDATE DL_device2category SET device_id = " + id + " WHERE device_id = 0"}));
        ProjectReader reader;
        const std::unique_ptr<Project> project(reader.readProject(path));
        QVERIFY(project);
        QCOMPARE(project->getProjectDeviceLibrary()->getFixtureAt(0)->getChannels().size(), channels);
        QStringList notes;
        for (const ProjectReader::Problem& problem : reader.getProblems()) {
            if (problem.table.startsWith(QLatin1String("DL_")))
                notes << ProjectReader::problemText(problem);
        }
        QCOMPARE(notes, QStringList{"DL_device: id: " + id + " where 0 follows, the rows are out of step (row 1 \"Dimmer\")"});
        ProjectFixture::releaseReferences(*project);
    }

    // A step number at an int's limit, or beside zero, is read as out of step, and the
    // number the next step should hold is counted past it without overflowing.
    void stepNumberAtItsLimits_data()
    {
        QTest::addColumn<QString>("stepNo");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("notes"); // of the table; below the first step, the first step is out of step too
        QTest::newRow("int max") << "2147483647" << "stepNo: 2147483647 where 1 follows" << 1;
        QTest::newRow("int min") << "-2147483648" << "stepNo: -2147483648 where 0 follows" << 2;
        QTest::newRow("minus one") << "-1" << "stepNo: -1 where 0 follows" << 2;
        QTest::newRow("zero twice") << "0" << "stepNo: 0 where 1 follows" << 1;
    }

    void stepNumberAtItsLimits()
    {
        QFETCH(QString, stepNo);
        QFETCH(QString, reason);
        QFETCH(int, notes);
        const QString step = QStringLiteral("INSERT INTO programStep VALUES (0, %1, '%2', '', 0, -1, "
                                            "'00:00:00.000', '00:00:01.000', 0)");
        const QString scene = QStringLiteral("INSERT INTO projectScene VALUES (0, -1, -1, 'S', '', '00:00:00.000', "
                                             "'00:00:01.000', '00:00:00.000', 0, 255, 1, 1, zeroblob(512))");
        for (int i = 0; i < notes; ++i)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^programStep: ")));
        const ReadResult result = readMinimal(
            {scene,
             "INSERT INTO projectProgram VALUES (0, -1, -1, 'P', '', '00:00:00.000', '00:00:00.000', -1, 0, 0, 100, "
             "255, '', 1)",
             step.arg(QStringLiteral("0"), QStringLiteral("First")), step.arg(stepNo, QStringLiteral("Limit"))});
        QVERIFY(result.project);
        QStringList reasons;
        for (const ProjectReader::Problem& problem : result.problems)
            reasons << problem.table + QStringLiteral(": ") + problem.reason;
        QVERIFY2(reasons.contains(QStringLiteral("programStep: ") + reason + QStringLiteral(", the rows are out of step")),
                 qPrintable(reasons.join(QLatin1Char('\n'))));
    }

    void touchpanelJsonRecords()
    {
        const QByteArray config = R"({"name": "inner", "pages": []})";
        const QByteArray record = qCompress(config).toHex();
        // A length field that claims far more than the limit: refused before inflating.
        const QByteArray bomb = QByteArray::fromHex("7fffffff") + qCompress(config).mid(4);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Tp_Config: row skipped"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Tp_Config: row skipped"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Tp_Config: row skipped"));
        const ReadResult result = readMinimal({
            "INSERT INTO Tp_Config VALUES (2, 'second', 0, x'" + record + "')",
            "INSERT INTO Tp_Config VALUES (1, 'first', 0, x'" + record + "')",
            "INSERT INTO Tp_Config VALUES (3, 'damaged', 0, x'00000010deadbeef')",
            "INSERT INTO Tp_Config VALUES (4, 'bomb', 0, x'" + bomb.toHex() + "')",
            "INSERT INTO Tp_Config VALUES (5, 'not json', 0, x'" + qCompress("[1, 2]").toHex() + "')",
        });
        QVERIFY(result.project);
        TouchpanelConfigListModel* configs = result.project->getTpConfigModel();
        QCOMPARE(configs->rowCount(), 2);
        QCOMPARE(configs->configAt(0)->getName(), QString("first"));
        QCOMPARE(configs->configAt(1)->getName(), QString("second"));
    }
};

NV_TEST_MAIN(TestProjectReader)
#include "tst_projectreader.moc"
