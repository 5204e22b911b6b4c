/*
 * Checks that the bytes handed out for a project form a real SQLite database, and that a panel
 * session sends the prepared upload source, not the project it was given. The first test writes
 * the bytes to a temporary file and opens it through Qt's driver, then compares their size with
 * what a session returns for the same project. The second takes one panel session through three
 * states in order: no project, project only, upload source set. Only the last yields a database
 * and names.
 */
#include "editing/projectcloner.h"
#include "link/upgrader_nv268.h"
#include "link/upgrader_nv515.h"
#include "model/project.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/tpconfig.h"
#include "support/testregistry.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The panel session's project hooks are protected; reached through member pointers.
struct PanelHooks : Upgrader_NV268
{
    static QSharedPointer<QByteArray> database(const Upgrader_NV268& s)
    {
        // Protected access is checked against the class named after the ampersand, so the pointer
        // is formed through PanelHooks. Its type still belongs to Upgrader_NV268, which lets it be
        // called on a plain session.
        QSharedPointer<QByteArray> (Upgrader_NV268::*call)() const = &PanelHooks::projectDatabase;
        return (s.*call)();
    }
    static QStringList names(const Upgrader_NV268& s)
    {
        QStringList (Upgrader_NV268::*call)() const = &PanelHooks::projectConfigurationNames;
        return (s.*call)();
    }
};

} // namespace

// The project database that travels to controllers and panels: the project file's bytes.
class TestProjectDatabase : public QObject
{
    Q_OBJECT

private slots:
    void databaseOfAProject()
    {
        QVERIFY(!Upgrader::getProjectFileDb(nullptr));
        const std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        const QSharedPointer<QByteArray> database = Upgrader::getProjectFileDb(project.get());
        QVERIFY(database);
        QVERIFY(database->startsWith("SQLite format 3"));

        // A database the sqlite driver opens, with the project's users in it.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("copy.db"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(*database), qint64(database->size()));
        file.close();
        {
            // The handle lives in its own block because Qt wants no QSqlDatabase object left for a
            // connection when removeDatabase drops it by name.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("projectdatabase"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QVERIFY(!db.tables().isEmpty());
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("projectdatabase"));

        // The session's own project, as an array the caller releases.
        Upgrader_NV515 session;
        // Both outputs start with values a failed call must overwrite: the pointer has to come
        // back null and the size 0, not merely untouched.
        char* data = reinterpret_cast<char*>(1);
        int size = -1;
        QVERIFY(!session.getProjectFile(&data, &size));
        QVERIFY(!data);
        QCOMPARE(size, 0);
        session.setProject(project.get());
        QVERIFY(session.getProjectFile(&data, &size));
        QVERIFY(data);
        QCOMPARE(size, database->size());
        // The array carries no promise of a terminator, so the length is given: 15 characters, the
        // header text without its closing zero byte.
        QVERIFY(QByteArray(data, 15) == "SQLite format 3");
        delete[] data;
        const QPair<QSharedPointer<char>, int> generated = session.genProjectFile();
        QVERIFY(generated.first);
        QCOMPARE(generated.second, database->size());
    }

    void panelPackageTakesTheUploadSource()
    {
        const std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV296"));
        // The order of adding matters: the names are expected back as Lobby, then Hall.
        for (const char* name : {"Lobby", "Hall"}) {
            auto config = QSharedPointer<TpConfig>::create();
            config->setName(QLatin1String(name));
            project->getTpConfigModel()->addConfig(config);
        }
        Upgrader_NV268 session;
        QVERIFY(!PanelHooks::database(session));
        QVERIFY(PanelHooks::names(session).isEmpty());
        session.setProject(project.get());
        // The window's project is not what goes out: the copy and database of the send are.
        QVERIFY(!PanelHooks::database(session));
        QVERIFY(PanelHooks::names(session).isEmpty());
        // The snapshot and the database bytes are handed over together; the names are then
        // expected from the one and the bytes from the other.
        session.setUploadSource(ProjectCloner::snapshot(project.get()), Upgrader::getProjectFileDb(project.get()));
        const QSharedPointer<QByteArray> database = PanelHooks::database(session);
        QVERIFY(database && database->startsWith("SQLite format 3"));
        QCOMPARE(PanelHooks::names(session), QStringList({QStringLiteral("Lobby"), QStringLiteral("Hall")}));
        QByteArray hash;
        QVERIFY(!session.createConfigPackage(&hash).isEmpty());
        QCOMPARE(hash.size(), 16);
    }
};

NV_TEST_MAIN(TestProjectDatabase)
#include "tst_projectdatabase.moc"
