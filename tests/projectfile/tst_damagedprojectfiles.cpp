#include "projectfile/projectreader.h"

#include "model/project.h"
#include "model/projectscene.h"
#include "projectfile/projectdamage.h"
#include "projectfile/projectsaver.h"
#include "projectfile/projectwalk.h"
#include "support/projectfixture.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <QtEndian>

#include <memory>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace {

QString damagedProblemList(const QList<ProjectReader::Problem>& problems)
{
    return ProjectReader::problemsText(problems);
}

// The problem of the table whose text holds the reason, if any.
bool damagedHasProblem(const QList<ProjectReader::Problem>& problems, const QString& table, const QString& reason)
{
    for (const ProjectReader::Problem& problem : problems) {
        if (problem.table == table && ProjectReader::problemText(problem).contains(reason))
            return true;
    }
    return false;
}

} // namespace

// A damaged project file is never read as if it were whole: each kind of damage gives a
// problem that names its table and reason, or fails the read with one.
namespace {

// Makes a file one that no rename may replace, or replaceable again; false where the file
// system or the user's rights do not allow it.
bool setImmutable(const QString& path, bool immutable)
{
#ifdef Q_OS_LINUX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
#else
    Q_UNUSED(path)
    Q_UNUSED(immutable)
    return false;
#endif
}

} // namespace

class TestDamagedProjectFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void damageIsNamed_data() { projectdamage::addRows(); }

    void damageIsNamed()
    {
        QFETCH(int, kind);
        const projectdamage::Kind damage = projectdamage::kinds().at(kind);
        const QString path = m_dir.filePath(QStringLiteral("damaged%1.cfg515").arg(kind));
        QVERIFY(projectdamage::write(damage, path));

        ProjectReader reader;
        const std::unique_ptr<Project> project(reader.readProject(path));
        const QList<ProjectReader::Problem> problems = reader.getProblems();
        QVERIFY2(damagedHasProblem(problems, damage.table, damage.reason), qPrintable(damagedProblemList(problems)));
        QCOMPARE(bool(project), damage.opens);

        // Read in memory, the same bytes give the same answer.
        ProjectReader memoryReader;
        const std::unique_ptr<Project> fromMemory(memoryReader.readProjectData(projectdamage::bytesOf(path), path));
        QCOMPARE(bool(fromMemory), damage.opens);
        QCOMPARE(damagedProblemList(memoryReader.getProblems()), damagedProblemList(problems));
    }

    // The checks see nothing in a whole file of any family, with every kind of item in it.
    void undamagedFileHasNoProblem_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("NV515") << "NV515" << "cfg515";
        QTest::newRow("NV517") << "NV517" << "cfg517";
        QTest::newRow("NV296") << "NV296" << "cfg296";
    }

    void undamagedFileHasNoProblem()
    {
        QFETCH(QString, family);
        QFETCH(QString, suffix);
        ProjectFixture::Options options;
        options.family = family;
        options.slaves = family == QLatin1String("NV296") ? 1 : 0;
        options.fixtures = 6;
        const std::unique_ptr<Project> saved = ProjectFixture::build(options);
        ProjectFixture::addCrossReferences(*saved);
        ProjectFixture::addShowsAndGroups(*saved);
        const QString path = m_dir.filePath(QStringLiteral("whole.") + suffix);
        QVERIFY(ProjectSaver().saveProject(saved.get(), path));
        ProjectReader reader;
        const std::unique_ptr<Project> read(reader.readProject(path));
        QVERIFY(read);
        QVERIFY2(reader.getProblems().isEmpty(), qPrintable(damagedProblemList(reader.getProblems())));
        QCOMPARE(read->getProjectScenesCount(), saved->getProjectScenesCount());
        ProjectFixture::releaseReferences(*saved);
    }

    // A file as another writer of the format writes it holds the format's tables alone,
    // none of those this program keeps beside them: it is whole, in every family. A table or
    // column of the format that a file of today's stamp lacks is damage all the same.
    void fileOfTheFormatAloneIsWhole_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("NV515") << "NV515";
        QTest::newRow("NV517") << "NV517";
        QTest::newRow("NV296") << "NV296";
    }

    void fileOfTheFormatAloneIsWhole()
    {
        QFETCH(QString, family);
        const std::unique_ptr<Project> saved = projectwalk::richProject(family);
        const QString path = m_dir.filePath(QStringLiteral("format-%1.cfg").arg(family));
        QVERIFY(ProjectSaver().saveProject(saved.get(), path));
        ProjectFixture::releaseReferences(*saved);
        const QStringList dropped = projectwalk::dropAddedTables();
        QCOMPARE(dropped.size(), 9);
        QVERIFY(projectdamage::runSql(path, dropped));
        ProjectReader reader;
        const std::unique_ptr<Project> read(reader.readProject(path));
        QVERIFY(read);
        QVERIFY2(reader.getProblems().isEmpty(), qPrintable(damagedProblemList(reader.getProblems())));
        QCOMPARE(read->getProjectScenesCount(), saved->getProjectScenesCount());
        QCOMPARE(read->getProjectMoviesCount(), saved->getProjectMoviesCount());

        for (const QString& damage : {QStringLiteral("DROP TABLE keysConfig"),
                                      QStringLiteral("ALTER TABLE projectMovie DROP COLUMN fade")}) {
            const QString copy = m_dir.filePath(QStringLiteral("format-damaged-%1.cfg").arg(family));
            QFile::remove(copy);
            QVERIFY(QFile::copy(path, copy));
            QVERIFY(projectdamage::runSql(copy, {damage}));
            ProjectReader damaged;
            const std::unique_ptr<Project> project(damaged.readProject(copy));
            const QString table = damage.section(QLatin1Char(' '), 2, 2);
            QVERIFY2(damagedHasProblem(damaged.getProblems(), table, QStringLiteral("missing")),
                     qPrintable(damagedProblemList(damaged.getProblems())));
        }
    }

    // Column names are told apart without case, as SQLite itself does: a file that writes
    // one in another case lacks nothing, one without the column does.
    void columnNamesWithoutCase_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<bool>("lacking");
        QTest::newRow("column in capitals") << QStringList{"ALTER TABLE projectMovie RENAME COLUMN fade TO FADE"}
                                            << false;
        QTest::newRow("column dropped") << QStringList{"ALTER TABLE projectMovie DROP COLUMN fade"} << true;
    }

    void columnNamesWithoutCase()
    {
        QFETCH(QStringList, statements);
        QFETCH(bool, lacking);
        const std::unique_ptr<Project> saved = projectdamage::project();
        ProjectFixture::addShows(*saved);
        const QString path = m_dir.filePath(QStringLiteral("case.cfg515"));
        QFile::remove(path);
        QVERIFY(ProjectSaver().saveProject(saved.get(), path));
        QVERIFY(projectdamage::runSql(path, statements));
        ProjectReader reader;
        const std::unique_ptr<Project> read(reader.readProject(path));
        QVERIFY(read);
        QCOMPARE(damagedHasProblem(reader.getProblems(), QStringLiteral("projectMovie"), QStringLiteral("fade missing")),
                 lacking);
        if (!lacking) {
            QVERIFY2(reader.getProblems().isEmpty(), qPrintable(damagedProblemList(reader.getProblems())));
            QCOMPARE(read->getProjectMoviesCount(), saved->getProjectMoviesCount());
        }
    }

    // What the header of a database file says against its length, as SQLite itself reads
    // a cut file without a word.
    void fileLength_data()
    {
        QTest::addColumn<int>("pageSizeField"); // bytes 16-17 of the header
        QTest::addColumn<int>("pagesField");    // bytes 28-31
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("reason");    // empty: the length fits, SQLite's check comes next
        QTest::newRow("whole") << 1024 << 4 << 4096 << "";
        QTest::newRow("a page more than counted") << 1024 << 4 << 5120 << "";
        QTest::newRow("last page missing") << 1024 << 4 << 3072 << "the file holds 3 of its 4 pages";
        QTest::newRow("ends within a page") << 1024 << 4 << 4095 << "ends 1023 bytes into a page of 1024 bytes";
        QTest::newRow("65536 written as 1") << 1 << 1 << 65536 << "";
        QTest::newRow("page size no power of two") << 1000 << 4 << 4000 << "no valid page size";
        QTest::newRow("header only") << 1024 << 4 << 99 << "not an SQLite file";
    }

    void fileLength()
    {
        QFETCH(int, pageSizeField);
        QFETCH(int, pagesField);
        QFETCH(int, size);
        QFETCH(QString, reason);
        QByteArray bytes(size, '\0');
        bytes.replace(0, 16, QByteArray("SQLite format 3\0", 16));
        auto* data = reinterpret_cast<uchar*>(bytes.data());
        if (size >= 100) {
            qToBigEndian<quint16>(quint16(pageSizeField), data + 16);
            qToBigEndian<quint32>(7, data + 24);  // change counter
            qToBigEndian<quint32>(quint32(pagesField), data + 28);
            qToBigEndian<quint32>(7, data + 92);  // the count is valid for that change
        }
        ProjectReader reader;
        QVERIFY(!std::unique_ptr<Project>(reader.readProjectData(bytes)));
        const QString problems = damagedProblemList(reader.getProblems());
        if (reason.isEmpty())
            QVERIFY2(!problems.contains(QLatin1String("cut short")) && !problems.contains(QLatin1String("page size")),
                     qPrintable(problems));
        else
            QVERIFY2(problems.contains(reason), qPrintable(problems));
    }

    // A file as an older version wrote it opens whole: its stamp says what it may lack,
    // and what it lacks is no problem. Each family, and each thing older files lack.
    void olderFileOpensWhole_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QStringList>("more");
        QTest::newRow("NV515") << "NV515" << QStringList();
        QTest::newRow("NV517") << "NV517" << QStringList();
        QTest::newRow("NV296") << "NV296" << QStringList();
        QTest::newRow("no scene entries, channel patch or panels")
            << "NV515" << QStringList{"DROP TABLE sceneEntry", "DROP TABLE elementChannel", "DROP TABLE Tp_Config"};
        QTest::newRow("channel patch of an older layout")
            << "NV515" << QStringList{"ALTER TABLE elementChannel DROP COLUMN address"};
        QTest::newRow("columns missing")
            << "NV515" << QStringList{"ALTER TABLE projectScene DROP COLUMN forceSend",
                                      "ALTER TABLE users DROP COLUMN zoneMasters",
                                      "ALTER TABLE project DROP COLUMN city"};
        QTest::newRow("no phone pages") << "NV517" << QStringList{"DROP TABLE smartphoneZone"};
        QTest::newRow("no stamp at all") << "NV515" << QStringList{"DROP TABLE project_version"};
    }

    void olderFileOpensWhole()
    {
        QFETCH(QString, family);
        QFETCH(QStringList, more);
        const QString path = m_dir.filePath(QStringLiteral("older-%1.cfg").arg(QTest::currentDataTag()));
        const std::unique_ptr<Project> saved = projectdamage::project(family);
        QVERIFY(ProjectSaver().saveProject(saved.get(), path));
        QVERIFY(projectdamage::runSql(path, projectdamage::olderFormat() + more));
        ProjectReader reader;
        const std::unique_ptr<Project> read(reader.readProject(path));
        QVERIFY(read);
        QVERIFY2(reader.getProblems().isEmpty(), qPrintable(damagedProblemList(reader.getProblems())));
        QCOMPARE(read->getProjectScenesCount(), saved->getProjectScenesCount());
        QCOMPARE(read->getProjectElementsCount(), saved->getProjectElementsCount());
    }

    // What is damaged in an older file is damage all the same.
    void olderFileDamageIsNamed_data()
    {
        QTest::addColumn<QStringList>("damage");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("opens");
        QTest::newRow("input table dropped") << QStringList{"DROP TABLE keysConfig"} << "keysConfig" << "table missing"
                                             << false;
        QTest::newRow("scene values NULL") << QStringList{"UPDATE projectScene SET valuesBlob = NULL WHERE sceneIndex = 1"}
                                           << "projectScene" << "are missing (row 2 \"Scene 2\")" << true;
        QTest::newRow("unknown action type") << QStringList{"UPDATE eventAction SET actionType = 'SCENE_EXPLODE'"}
                                             << "eventAction" << "action type \"SCENE_EXPLODE\" unknown" << true;
        QTest::newRow("text for a number") << QStringList{"UPDATE DmxChannel SET maxValue = 'lots'"} << "DmxChannel"
                                           << "maxValue: text \"lots\"" << true;
        QTest::newRow("row naming nothing") << QStringList{"UPDATE programStep SET sceneIndex = 99"} << "programStep"
                                            << "no such program, scene or event" << true;
    }

    void olderFileDamageIsNamed()
    {
        QFETCH(QStringList, damage);
        QFETCH(QString, table);
        QFETCH(QString, reason);
        QFETCH(bool, opens);
        const QString path = m_dir.filePath(QStringLiteral("older-damaged-%1.cfg515").arg(QTest::currentDataTag()));
        const std::unique_ptr<Project> saved = projectdamage::project();
        QVERIFY(ProjectSaver().saveProject(saved.get(), path));
        QVERIFY(projectdamage::runSql(path, projectdamage::olderFormat() + damage));
        ProjectReader reader;
        const std::unique_ptr<Project> read(reader.readProject(path));
        QVERIFY2(damagedHasProblem(reader.getProblems(), table, reason), qPrintable(damagedProblemList(reader.getProblems())));
        QCOMPARE(bool(read), opens);
    }

    // One cause, one line: a table that is gone is named once, not again for every row
    // that then has nothing to read.
    void missingTableIsOneProblem_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("channel settings") << "DmxChannel";
        QTest::newRow("lines") << "DmxUniverse";
        QTest::newRow("channel patch") << "elementChannel";
        QTest::newRow("shows") << "projectMovie";
    }

    void missingTableIsOneProblem()
    {
        QFETCH(QString, table);
        const QString path = m_dir.filePath(QStringLiteral("one-cause-%1.cfg296").arg(table));
        ProjectFixture::Options options;
        options.family = QStringLiteral("NV296");
        options.slaves = 1;
        options.fixtures = 3;
        const std::unique_ptr<Project> saved = ProjectFixture::build(options);
        QVERIFY(ProjectSaver().saveProject(saved.get(), path));
        QVERIFY(projectdamage::runSql(path, {QStringLiteral("DROP TABLE ") + table}));
        ProjectReader reader;
        const std::unique_ptr<Project> read(reader.readProject(path));
        QVERIFY(read);
        const QList<ProjectReader::Problem> problems = reader.getProblems();
        QVERIFY2(problems.size() == 1 && problems.first().table == table
                     && problems.first().reason.startsWith(QLatin1String("table missing")),
                 qPrintable(damagedProblemList(problems)));
    }

    // A save that did not finish left its journal beside the file: the file is read as it
    // was before that save, from a copy, and the file and the journal stay as they are.
    void unfinishedSaveIsRolledBack()
    {
        const QString path = m_dir.filePath(QStringLiteral("unfinished.cfg515"));
        const QString journal = path + QStringLiteral("-journal");
        const std::unique_ptr<Project> saved = projectdamage::project();
        const QString whole = m_dir.filePath(QStringLiteral("whole-before.cfg515"));
        QVERIFY(ProjectSaver().saveProject(saved.get(), whole));
        {
            // A save stopped midway: its changes reached the file, the old pages the journal.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("unfinished"));
            db.setDatabaseName(whole);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("PRAGMA cache_size = 1")));
            QVERIFY(query.exec(QStringLiteral("BEGIN")));
            QVERIFY(query.exec(QStringLiteral("UPDATE project SET name = 'Half saved'")));
            QVERIFY(query.exec(QStringLiteral("UPDATE DmxChannel SET maxValue = 7")));
            QVERIFY(query.exec(QStringLiteral("UPDATE projectScene SET name = 'half ' || name")));
            QVERIFY(QFile::copy(whole, path));
            QVERIFY(QFile::copy(whole + QStringLiteral("-journal"), journal));
            QVERIFY(query.exec(QStringLiteral("ROLLBACK")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("unfinished"));
        const QByteArray fileBefore = projectdamage::bytesOf(path);
        const QByteArray journalBefore = projectdamage::bytesOf(journal);
        QVERIFY(!journalBefore.isEmpty());

        ProjectReader reader;
        const std::unique_ptr<Project> read(reader.readProject(path));
        QVERIFY2(read, qPrintable(damagedProblemList(reader.getProblems())));
        QCOMPARE(read->getName(), saved->getName());
        QCOMPARE(read->getProjectSceneAt(0)->getName(), saved->getProjectSceneAt(0)->getName());
        const QList<ProjectReader::Problem> problems = reader.getProblems();
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.first().reason.contains(QLatin1String("a save of this file did not finish")),
                 qPrintable(damagedProblemList(problems)));
        QCOMPARE(projectdamage::bytesOf(path), fileBefore);
        QCOMPARE(projectdamage::bytesOf(journal), journalBefore);

        // A save whose new file cannot take the old one's place leaves the journal with the
        // file it rolls back.
        if (setImmutable(path, true)) {
            ProjectSaver refused;
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("cannot replace")));
            const bool replaced = refused.saveProject(read.get(), path);
            QVERIFY(setImmutable(path, false));
            QVERIFY(!replaced);
            QCOMPARE(projectdamage::bytesOf(path), fileBefore);
            QCOMPARE(projectdamage::bytesOf(journal), journalBefore);
        } else {
            qInfo("the file system cannot refuse a rename over a file: the refused replacement is not tried");
        }

        // Saved over, the file no longer has the old save's journal beside it, which would
        // otherwise be rolled back into the new file at its next opening.
        QVERIFY(ProjectSaver().saveProject(read.get(), path));
        QVERIFY(!QFile::exists(journal));
        ProjectReader again;
        const std::unique_ptr<Project> reread(again.readProject(path));
        QVERIFY(reread);
        QVERIFY2(again.getProblems().isEmpty(), qPrintable(damagedProblemList(again.getProblems())));
    }

    void folderIsNoFile()
    {
        ProjectReader reader;
        QVERIFY(!std::unique_ptr<Project>(reader.readProject(m_dir.path())));
        QCOMPARE(damagedProblemList(reader.getProblems()), QStringLiteral("not a file"));
    }
};

NV_TEST_MAIN(TestDamagedProjectFiles)
#include "tst_damagedprojectfiles.moc"
