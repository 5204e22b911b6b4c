#include "projectfile/projectreader.h"

#include "model/project.h"
#include "model/projectscene.h"
#include "projectfile/projectdamage.h"
#include "projectfile/projectsaver.h"
#include "support/projectfixture.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <QtEndian>

#include <memory>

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

    void folderIsNoFile()
    {
        ProjectReader reader;
        QVERIFY(!std::unique_ptr<Project>(reader.readProject(m_dir.path())));
        QCOMPARE(damagedProblemList(reader.getProblems()), QStringLiteral("not a file"));
    }
};

NV_TEST_MAIN(TestDamagedProjectFiles)
#include "tst_damagedprojectfiles.moc"
