#include "support/testenv.h"

#include "editing/projectcloner.h"
#include "images/projectstruct.h"
#include "images/projectstructfactory.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectmovie.h"
#include "support/projectfixture.h"
#include "support/testregistry.h"

#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

// One controller an upload builds an image for.
struct ImageTarget
{
    device_type_e type;
    int configuration; // 0 the master or a lone controller, n the n-th slave
};

// Every file an upload builds for one controller, in one list, with what the checks said:
// two lists are equal exactly when the controller would receive the same bytes.
QList<QByteArray> snapshotImageFiles(const Project* project, const ImageTarget& target)
{
    const std::unique_ptr<ProjectStruct> image(
        ProjectStructFactory::createProjectStruct(target.type, project, target.configuration, 0x5EED, {}));
    if (!image)
        return {QByteArrayLiteral("<no image>")};
    QList<QByteArray> files;
    files << image->fieldProblems().join(QLatin1Char('\n')).toUtf8();
    for (const QPair<ProjectStruct::StructCheck, int>& check : image->checkConfiguration(nullptr))
        files << QByteArray::number(check.first) + ':' + QByteArray::number(check.second);
    files << QByteArray(image->getConfig(), image->getConfigSize());
    files << QByteArray(image->getScenesValues(), image->getScenesValuesSize());
    files << QByteArray(image->getProgramSteps(), image->getProgramStepsSize());
    for (int i = 0; i < image->getMovieCount(); ++i)
        files << image->getMovieFile(i);
    const QMap<int, QByteArray> documents = image->getUsersJsons();
    for (auto it = documents.constBegin(); it != documents.constEnd(); ++it)
        files << QByteArray::number(it.key()) + ':' + it.value();
    return files;
}

// Controller numbers (0 the master) whose universes hold a channel that follows the master
// only because a fixture channel patched there is masterable.
QSet<int> controllersWithMasterableFixtures(const Project& project)
{
    QSet<int> controllers;
    const int universes = project.getSystemSettings()->getDmxUniverseCount();
    for (int universe = 0; universe < universes; ++universe) {
        for (int channel = 0; channel < 512; ++channel) {
            if (project.isChannelMasterable(universe, channel)) {
                controllers.insert(universe / 2);
                break;
            }
        }
    }
    return controllers;
}

} // namespace

// An upload builds the image of every controller at once, each on its own session's thread,
// from one copy of the project: each must get the image it would get if it were built alone.
class TestSnapshotImages : public QObject
{
    Q_OBJECT

private slots:
    void imagesBuiltSideBySideFromOneCopy_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("slaves");
        QTest::addColumn<QList<int>>("targets"); // device type, configuration, ...
        QTest::newRow("NV296 master and two slaves")
            << QStringLiteral("NV296") << 2
            << QList<int>{DEVICE_NV296_MASTER, 0, DEVICE_NV296_SLAVE, 1, DEVICE_NV296_SLAVE, 2};
        QTest::newRow("NV296 master and slave, twice each")
            << QStringLiteral("NV296") << 1
            << QList<int>{DEVICE_NV296_MASTER, 0, DEVICE_NV296_SLAVE, 1, DEVICE_NV296_MASTER, 0, DEVICE_NV296_SLAVE, 1};
        QTest::newRow("three NV515") << QStringLiteral("NV515") << 0
                                     << QList<int>{DEVICE_NV515, 0, DEVICE_NV515, 0, DEVICE_NV515, 0};
        QTest::newRow("two NV517") << QStringLiteral("NV517") << 0 << QList<int>{DEVICE_NV517, 0, DEVICE_NV517, 0};
    }

    void imagesBuiltSideBySideFromOneCopy()
    {
        QFETCH(QString, family);
        QFETCH(int, slaves);
        QFETCH(QList<int>, targets);
        ProjectFixture::Options options;
        options.family = family;
        options.slaves = slaves;
        options.universes = 2 * (slaves + 1);
        // Enough fixtures to reach every controller's lines; their channels keep the
        // default output settings, so whether they follow the master comes from the patch.
        options.fixtures = 300 * (slaves + 1);
        const std::unique_ptr<Project> source = ProjectFixture::build(options);
        // Phone pages, users' zones, shows of every kind: what the users' files and show
        // files are made of.
        ProjectFixture::addCrossReferences(*source);
        ProjectFixture::addShowsAndGroups(*source);
        ProjectFixture::addShow(*source, QStringLiteral("Side by side"), 2000);
        QCOMPARE(controllersWithMasterableFixtures(*source).size(), family == QLatin1String("NV296") ? slaves + 1 : 1);

        QList<ImageTarget> controllers;
        for (int i = 0; i + 1 < targets.size(); i += 2)
            controllers.append({device_type_e(targets.at(i)), targets.at(i + 1)});
        // Each alone, from a copy of its own.
        QList<QList<QByteArray>> alone;
        for (const ImageTarget& target : qAsConst(controllers)) {
            const QSharedPointer<Project> copy = ProjectCloner::snapshot(source.get());
            alone.append(snapshotImageFiles(copy.data(), target));
            QVERIFY(alone.last().size() > 3);
        }

        // Side by side, each round from a new copy, all threads let go at once.
        const int rounds = 40;
        for (int round = 0; round < rounds; ++round) {
            const QSharedPointer<Project> copy = ProjectCloner::snapshot(source.get());
            std::vector<QList<QByteArray>> built(size_t(controllers.size()));
            std::atomic<int> ready{0};
            std::atomic<bool> go{false};
            std::vector<std::thread> threads;
            for (int i = 0; i < controllers.size(); ++i) {
                threads.emplace_back([&, i] {
                    ++ready;
                    while (!go.load())
                        std::this_thread::yield();
                    built[size_t(i)] = snapshotImageFiles(copy.data(), controllers.at(i));
                });
            }
            while (ready.load() < controllers.size())
                std::this_thread::yield();
            go = true;
            for (std::thread& thread : threads)
                thread.join();
            for (int i = 0; i < controllers.size(); ++i) {
                const QList<QByteArray>& files = built[size_t(i)];
                QCOMPARE(files.size(), alone.at(i).size());
                for (int f = 0; f < files.size(); ++f)
                    QVERIFY2(files.at(f) == alone.at(i).at(f),
                             qPrintable(QStringLiteral("round %1, controller %2 (configuration %3): file %4 differs")
                                            .arg(round)
                                            .arg(i)
                                            .arg(controllers.at(i).configuration)
                                            .arg(f)));
            }
        }
    }
};

NV_TEST_MAIN(TestSnapshotImages)
#include "tst_snapshotimages.moc"
