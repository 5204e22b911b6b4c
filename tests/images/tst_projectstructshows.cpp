/*
 * Builds projects with a few movies, packs them into a controller image and checks the show
 * records, chain rows, movie sizes and reading back. Movies marked for sending get consecutive
 * show indexes; the others get none. The tests address the image by those indexes, 8 bytes to a
 * show record and 8 to a chain row. A project is filled before build() is called, since the image
 * is made from what it holds then.
 */
#include "images/projectstruct.h"
#include "images/projectstructtesthelpers.h"
#include "images/projectstructfactory.h"
#include "model/eventaction.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectmovie.h"
#include "model/projectsceneprogramgroup.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QtTest>

#include <memory>

using namespace projectstructtest;

namespace {

// NV515 offsets.

QList<QSharedPointer<ProjectMovie>> addMovies(Project& project, int count)
{
    // The list keeps creation order, so movies[i] below is the i-th movie added to the project.
    QList<QSharedPointer<ProjectMovie>> movies;
    for (int i = 0; i < count; ++i) {
        movies.append(QSharedPointer<ProjectMovie>(new ProjectMovie(project.getDriverType(), false)));
        project.addProjectMovie(movies.last());
    }
    return movies;
}

} // namespace

class TestProjectStructShows : public QObject
{
    Q_OBJECT

private slots:
    void recordsAndNumbering()
    {
        Project project(QStringLiteral("NV515"));
        QSharedPointer<ProjectSceneProgramGroup> group(new ProjectSceneProgramGroup);
        project.addProjectSceneProgramGroup(group);
        const auto movies = addMovies(project, 3);
        movies[0]->setForceSend(true);
        movies[0]->setLoopMovie(true);
        movies[0]->setRepeat(4);
        movies[2]->setForceSend(true);
        movies[2]->setLoopMovie(false);
        movies[2]->setRepeat(3);
        movies[2]->setMasterValue(100);
        movies[2]->setAccel(12);
        movies[2]->setProjectSceneProgramGroup(group);
        QSharedPointer<ProjectEvent> chain(new ProjectEvent);
        chain->addEventAction(QSharedPointer<EventAction>(new EventAction));
        movies[2]->setChainEvent(chain);
        const auto b = build(project);
        // The index counts sent movies, not project positions: movie 2 becomes show 1 because
        // movie 1 is skipped.
        QCOMPARE(b->getMovieIndex(movies[0]), 0);
        QCOMPARE(b->getMovieIndex(movies[1]), -1);
        QCOMPARE(b->getMovieIndex(movies[2]), 1);
        // Numbers are stored low byte first, so repeat 3 reads 0300. Looping wins over the repeat
        // count: movie 0 has repeat 4, yet its record starts with FFFF.
        QCOMPARE(bytesAt(*b, kShowRecords, 16), hex("FFFF"   // looped
                                                      "00"     // no zone
                                                      "FF"     // master
                                                      "64"     // speed setting 100
                                                      "00"     // no group
                                                      "FFFF"   // group index untouched
                                                      "0300"   // repeat 3
                                                      "00"     // no zone
                                                      "64"     // master 100
                                                      "0C"     // speed setting 12
                                                      "01"     // grouped
                                                      "0000")); // group row 0
        // A show without a chain event leaves its row at FF. Show 1 has its row at 1 * 8.
        QCOMPARE(bytesAt(*b, kShowChains, 8), QByteArray(8, char(0xFF)));
        QCOMPARE(bytesAt(*b, kShowChains + 8, 8), hex("0000 0100 00000000"));
        // The slot after the last sent show stays FF, which proves that the unsent movie took no
        // record.
        QCOMPARE(bytesAt(*b, kShowRecords + 16, 8), QByteArray(8, char(0xFF)));
    }

    void fileSizes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<qint64>("size");
        // 250 frames at 512 bytes make 128000; the NV296 master takes 1024 bytes a frame, hence
        // 256000. For the NV517 the size is 0.
        QTest::newRow("NV515") << 0 << qint64(128000);
        QTest::newRow("NV296 master") << 2 << qint64(256000);
        QTest::newRow("NV517") << 1 << qint64(0);
    }

    void fileSizes()
    {
        QFETCH(int, type);
        QFETCH(qint64, size);
        Project project(type == 1 ? QStringLiteral("NV517") : (type == 2 ? QStringLiteral("NV296") : QStringLiteral("NV515")));
        const auto movies = addMovies(project, 2);
        movies[0]->setForceSend(true);
        movies[0]->setFramesCount(250);
        movies[1]->setForceSend(true);
        movies[1]->setFramesCount(10);
        const auto b = build(project, device_type_e(type));
        QCOMPARE(b->calculateMovieSize(0), size);
        // An index past the last show gives 0 rather than an error.
        QCOMPARE(b->calculateMovieSize(5), qint64(0));
        // The second movie has 10 frames, a 25th of 250: for the NV515, 128000 + 5120 = 133120.
        QCOMPARE(b->calculateAllMovieSize(), size + size / 25);
        QCOMPARE(qint64(b->getMovieFile(0).size()), size);
    }

    // Show sizes are counted in 64 bits: many long shows pass 2 GiB together.
    void largeTotalSize()
    {
        Project project(QStringLiteral("NV296"));
        const auto movies = addMovies(project, 3);
        for (const auto& movie : movies) {
            movie->setForceSend(true);
            movie->setFramesCount(1000000);
        }
        const auto b = build(project, DEVICE_NV296_MASTER);
        QCOMPARE(b->calculateMovieSize(2), qint64(1024) * 1000000);
        // One show is 1024000000 bytes and still fits an int; three make 3072000000, past
        // 2147483647. The leading qint64 keeps the test's own product in 64 bits too.
        QCOMPARE(b->calculateAllMovieSize(), qint64(3) * 1024 * 1000000);
    }

    void readBack()
    {
        Project project(QStringLiteral("NV515"));
        const auto movies = addMovies(project, 2);
        movies[1]->setForceSend(true);
        movies[1]->setMasterValue(80);
        movies[1]->setAccel(9);
        const auto b = build(project);
        // The bytes are copied out before the movies change, so the values read back can come only
        // from the image.
        const QByteArray config(b->getConfig(), b->getConfigSize());
        movies[1]->setMasterValue(1);
        movies[1]->setAccel(2);
        movies[0]->setMasterValue(3);
        QVERIFY(b->updateFromBin(movies[1], config));
        // A movie that was not sent has no record: the call still succeeds and leaves its master
        // value at 3.
        QVERIFY(b->updateFromBin(movies[0], config));
        QCOMPARE(movies[1]->getMasterValue(), 80);
        QCOMPARE(movies[1]->getAccel(), 9);
        QCOMPARE(movies[0]->getMasterValue(), 3);
        QString error;
        // An image cut to 100 bytes is refused, and the reason goes to the optional error
        // argument.
        QVERIFY(!b->updateFromBin(movies[1], config.left(100), &error));
        QVERIFY(!error.isEmpty());
    }
};

NV_TEST_MAIN(TestProjectStructShows)
#include "tst_projectstructshows.moc"
