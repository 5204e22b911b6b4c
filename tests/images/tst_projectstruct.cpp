/*
 * Checks that the factory picks a builder by device type and that the builder turns a Project into
 * an image of fixed size with a checksum at its end. A typical test sets up a project, hands it to
 * makeStruct(), and then reads the image through configOf() or asks the builder for the numbers it
 * gives to scenes, programs, shows, events and zones. Slots ending in _data supply the rows on
 * which Qt Test runs the slot of the same name. The tests share helpers but no state.
 */
#include "images/projectstruct.h"
#include "images/projectstructfactory.h"
#include "model/eventaction.h"
#include "model/hardware/projectzone.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QtEndian>
#include <QtTest>

#include <memory>
#include <zlib.h>

namespace {

// Takes ownership of the raw pointer from the factory, which is null for a type without a builder,
// as the rows with deviceType -1 in factory_data() show.
std::unique_ptr<ProjectStruct> makeStruct(device_type_e type, const Project* project, int driver = 0)
{
    return std::unique_ptr<ProjectStruct>(ProjectStructFactory::createProjectStruct(type, project, driver, 0, {}));
}

// A deep copy, so it stays valid after a temporary builder is gone, which
// plusTypeBuildsTheSameImage() relies on.
QByteArray configOf(ProjectStruct& builder)
{
    return QByteArray(builder.getConfig(), builder.getConfigSize());
}

// Knows the plain types only. Plus types would fall into the default branch, so factory() folds
// them onto the plain value first. The panel and unknown types end up with NV515 as well, which
// gives those rows a project to pass in.
QString familyOf(device_type_e type)
{
    switch (type) {
    case DEVICE_NV517:
        return QStringLiteral("NV517");
    case DEVICE_NV296_MASTER:
    case DEVICE_NV296_SLAVE:
        return QStringLiteral("NV296");
    default:
        return QStringLiteral("NV515");
    }
}

QSharedPointer<EventAction> actionOn(const QSharedPointer<ProjectScene>& scene)
{
    QSharedPointer<EventAction> action(new EventAction);
    action->setAction(scene, EventAction::SCENE_ON);
    return action;
}

} // namespace

class TestProjectStruct : public QObject
{
    Q_OBJECT

private slots:
    // A deviceType of -1 marks a type for which the factory returns nothing; the size of such a
    // row is never read. Plus rows expect the same deviceType and size as their plain type.
    void factory_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<int>("size");
        QTest::newRow("NV515") << 0 << 0 << 716927;
        QTest::newRow("NV517") << 1 << 1 << 611009;
        QTest::newRow("NV296 master") << 2 << 2 << 865476;
        QTest::newRow("NV296 slave") << 3 << 3 << 865448;
        QTest::newRow("NV268 panel") << 4 << -1 << 0;
        QTest::newRow("NV515 plus") << 5 << 0 << 716927;
        QTest::newRow("NV517 plus") << 6 << 1 << 611009;
        QTest::newRow("NV296 plus master") << 7 << 2 << 865476;
        QTest::newRow("NV296 plus slave") << 8 << 3 << 865448;
        QTest::newRow("unknown") << 9 << -1 << 0;
    }

    void factory()
    {
        QFETCH(int, type);
        QFETCH(int, deviceType);
        QFETCH(int, size);
        // type % 5 folds rows 5 to 8 onto 0 to 3, so row 7, the NV296 plus master, gets an NV296
        // project. Row 9 becomes 4 and takes the default family. The type passed to makeStruct()
        // is not folded.
        const std::unique_ptr<Project> project = ProjectFixture::build(familyOf(device_type_e(qMax(0, type % 5))));
        const auto builder = makeStruct(device_type_e(type), project.get(), 1);
        if (deviceType < 0) {
            QVERIFY(!builder);
            return;
        }
        QVERIFY(builder);
        QCOMPARE(builder->deviceType(), deviceType);
        QCOMPARE(builder->getConfigSize(), size);
        QCOMPARE(configOf(*builder).size(), size);
        QCOMPARE(builder->getDriverNumber(), 1);
    }

    // The trailer is the CRC-32 of the whole image with its last four bytes set to 0xFF.
    void checksumTrailer_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("NV515") << 0;
        QTest::newRow("NV517") << 1;
        QTest::newRow("NV296 master") << 2;
        QTest::newRow("NV296 slave") << 3;
    }

    void checksumTrailer()
    {
        QFETCH(int, type);
        const std::unique_ptr<Project> project = ProjectFixture::build(familyOf(device_type_e(type)));
        const auto builder = makeStruct(device_type_e(type), project.get(), type == 3 ? 1 : 0);
        QByteArray image = configOf(*builder);
        const quint32 stored = qFromLittleEndian<quint32>(image.constData() + image.size() - 4);
        // Alters the local copy alone, which is why checkConfigImage() below gets a fresh one with
        // the trailer still in place.
        image.replace(image.size() - 4, 4, QByteArray(4, char(0xFF)));
        const quint32 expected = quint32(::crc32(0, reinterpret_cast<const Bytef*>(image.constData()), uInt(image.size())));
        QCOMPARE(stored, expected);
        QString error;
        QVERIFY2(builder->checkConfigImage(configOf(*builder), &error), qPrintable(error));
    }

    void crcCheckValue()
    {
        // The standard check value of CRC-32 (ISO-HDLC).
        const QByteArray digits("123456789");
        const auto* data = reinterpret_cast<const unsigned char*>(digits.constData());
        // Despite the name crc32c this is the CRC-32 that zlib uses. CRC-32C, the Castagnoli
        // variant, would give 0xE3069283 for these digits.
        QCOMPARE(ProjectStruct::crc32c(0, data, 9), 0xCBF43926u);
        // Continued over a split, and unchanged by an empty piece.
        QCOMPARE(ProjectStruct::crc32c(ProjectStruct::crc32c(0, data, 4), data + 4, 5), 0xCBF43926u);
        QCOMPARE(ProjectStruct::crc32c(0x1234u, data, 0), 0x1234u);
    }

    void sameProjectSameBytes_data() { checksumTrailer_data(); }

    // Builds twice from one project, with both builders alive at once, and compares the image, the
    // scene values and the program steps. Output that depended on addresses or hash order could
    // differ between the two.
    void sameProjectSameBytes()
    {
        QFETCH(int, type);
        const std::unique_ptr<Project> project = ProjectFixture::build(familyOf(device_type_e(type)));
        // Program chain events take action records in record order, whatever the map order.
        for (int i = 0; i < project->getProjectProgramsCount(); ++i) {
            QSharedPointer<ProjectEvent> chain(new ProjectEvent);
            chain->setInternal();
            chain->addEventAction(actionOn(project->getProjectSceneAt(i)));
            project->getProjectProgramAt(i)->setChainEvent(chain);
            project->getProjectProgramAt(i)->setForceSend(true);
        }
        const int driver = type == 3 ? 1 : 0;
        const auto first = makeStruct(device_type_e(type), project.get(), driver);
        const auto second = makeStruct(device_type_e(type), project.get(), driver);
        QCOMPARE(configOf(*first), configOf(*second));
        QCOMPARE(QByteArray(first->getScenesValues(), first->getScenesValuesSize()),
                 QByteArray(second->getScenesValues(), second->getScenesValuesSize()));
        QCOMPARE(QByteArray(first->getProgramSteps(), first->getProgramStepsSize()),
                 QByteArray(second->getProgramSteps(), second->getProgramStepsSize()));
    }

    void plusTypeBuildsTheSameImage()
    {
        const std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        QCOMPARE(configOf(*makeStruct(DEVICE_NV515_PLUS, project.get())), configOf(*makeStruct(DEVICE_NV515, project.get())));
        // NV515 and NV517 builders work as driver 0 whatever number they are given.
        const auto three = makeStruct(DEVICE_NV515, project.get(), 3);
        // The number is reported as given, although it has no effect on the bytes.
        QCOMPARE(three->getDriverNumber(), 3);
        QCOMPARE(configOf(*three), configOf(*makeStruct(DEVICE_NV515, project.get(), 0)));
    }

    // Without a project no image is made, yet getConfigSize() still gives the size that belongs to
    // the type. A caller must therefore test getConfig() for null and not judge by the size.
    void withoutProject()
    {
        const auto builder = makeStruct(DEVICE_NV296_MASTER, nullptr);
        QVERIFY(!builder->getConfig());
        QCOMPARE(builder->getConfigSize(), 865476);
        QCOMPARE(builder->getScenesValuesSize(), 0);
        QCOMPARE(builder->getProgramStepsSize(), 0);
        // The answer here is 0, which zoneNumbers() shows to be the number of the global zone as
        // well, and not -1 as for an unknown scene.
        QCOMPARE(builder->getZoneIndex(QSharedPointer<ProjectZone>(new ProjectZone)), 0);
        QVERIFY(builder->checkConfiguration(nullptr).isEmpty());
        QVERIFY(!builder->getMaskFromIndex(0));
    }

    // Scenes are numbered among the selected ones in project order.
    void sceneNumbering()
    {
        Project project(QStringLiteral("NV515"));
        QList<QSharedPointer<ProjectScene>> scenes;
        for (int i = 0; i < 9; ++i) {
            scenes.append(QSharedPointer<ProjectScene>(new ProjectScene));
            project.addProjectScene(scenes.last());
        }
        // Three reasons to be selected, one scene for each: editable, forced, and target of an
        // event action. Scenes 3, 5 and 7 thus become records 0, 1 and 2, and the other six get
        // none.
        scenes[3]->setEditable(true);
        scenes[5]->setForceSend(true);
        QSharedPointer<ProjectEvent> event(new ProjectEvent);
        event->setPowerOn();
        event->addEventAction(actionOn(scenes[7]));
        project.addProjectEvent(event);
        // Used only by a program step: no record.
        QSharedPointer<ProjectProgram> program(new ProjectProgram);
        QSharedPointer<ProgramStep> step(new ProgramStep);
        step->setProjectScene(scenes[1]);
        program->addStep(step);
        project.addProjectProgram(program);

        const auto builder = makeStruct(DEVICE_NV515, &project);
        QCOMPARE(builder->getSceneIndex(scenes[3]), 0);
        QCOMPARE(builder->getSceneIndex(scenes[5]), 1);
        QCOMPARE(builder->getSceneIndex(scenes[7]), 2);
        QCOMPARE(builder->getSceneIndex(scenes[1]), -1);
        QCOMPARE(builder->getSceneIndex(scenes[0]), -1);
        QCOMPARE(builder->getSceneIndex(QSharedPointer<ProjectScene>()), -1);
        QCOMPARE(builder->getSceneIndex(QSharedPointer<ProjectScene>(new ProjectScene)), -1);
        QCOMPARE(builder->getSceneFromIndex(2), scenes[7]);
        // Three scenes are selected, so the valid indexes are 0 to 2. Just outside that range, on
        // both sides, the result is null.
        QVERIFY(!builder->getSceneFromIndex(-1));
        QVERIFY(!builder->getSceneFromIndex(3));
        QCOMPARE(builder->getScenesValuesSize(), 3 * 512);
        // The program is in the project, but no event starts it and it is not forced, so it has no
        // number.
        QCOMPARE(builder->getProgramIndex(program), -1);
    }

    void programAndShowNumbering()
    {
        Project project(QStringLiteral("NV296"));
        QList<QSharedPointer<ProjectProgram>> programs;
        for (int i = 0; i < 4; ++i) {
            programs.append(QSharedPointer<ProjectProgram>(new ProjectProgram(QStringLiteral("NV296"))));
            project.addProjectProgram(programs.last());
        }
        QList<QSharedPointer<ProjectMovie>> movies;
        for (int i = 0; i < 3; ++i) {
            movies.append(QSharedPointer<ProjectMovie>(new ProjectMovie(QStringLiteral("NV296"), false)));
            project.addProjectMovie(movies.last());
        }
        QSharedPointer<ProjectEvent> event(new ProjectEvent);
        event->setInternal();
        // The actions come in the order 2, 0, while the numbers must follow the project's lists:
        // program 0 stays 0 and program 2 becomes 1, not the other way round. Programs and movies
        // are counted separately.
        for (int i : {2, 0}) {
            QSharedPointer<EventAction> start(new EventAction);
            start->setAction(programs[i], EventAction::PROGRAM_ON);
            event->addEventAction(start);
            QSharedPointer<EventAction> play(new EventAction);
            play->setAction(movies[i], EventAction::MOVIE_PLAY);
            event->addEventAction(play);
        }
        project.addProjectEvent(event);

        const auto builder = makeStruct(DEVICE_NV296_MASTER, &project);
        QCOMPARE(builder->getProgramIndex(programs[0]), 0);
        QCOMPARE(builder->getProgramIndex(programs[1]), -1);
        QCOMPARE(builder->getProgramIndex(programs[2]), 1);
        QCOMPARE(builder->getProgramFromIndex(1), programs[2]);
        QCOMPARE(builder->getMovieIndex(movies[0]), 0);
        QCOMPARE(builder->getMovieIndex(movies[1]), -1);
        QCOMPARE(builder->getMovieIndex(movies[2]), 1);
        QCOMPARE(builder->getMovieCount(), 2);
        QCOMPARE(builder->getMovieFromIndex(1), movies[2]);
        QCOMPARE(builder->getMapMoviesToIndexes().size(), 2);

        // The NV517 has no shows at all.
        project.setDriverType(QStringLiteral("NV517"));
        // The event still plays movies 0 and 2, so the count of zero comes from the device type
        // and not from an empty selection.
        const auto nv517 = makeStruct(DEVICE_NV517, &project);
        QCOMPARE(nv517->getMovieCount(), 0);
        QCOMPARE(nv517->getMovieIndex(movies[0]), -1);
        QCOMPARE(nv517->calculateAllMovieSize(), qint64(0));
    }

    // Internal events and time events are each counted from 0 on their own, in list order. The
    // internal ones at positions 1, 3 and 6 become 0, 1 and 2; the time events at positions 2 and
    // 5 become 0 and 1. The other kinds used here, and null, give -1.
    void eventNumbers()
    {
        Project project(QStringLiteral("NV515"));
        QList<QSharedPointer<ProjectEvent>> events;
        const QList<int> kinds = {0, 1, 4, 1, 7, 4, 1, 17};
        for (int kind : kinds) {
            QSharedPointer<ProjectEvent> event(new ProjectEvent);
            switch (kind) {
            case 0:
                event->setPowerOn();
                break;
            case 1:
                event->setInternal();
                break;
            case 4:
                event->setTimeEvent(12, 0, -1, -1, -1, -1);
                break;
            case 7:
                event->setDigitalInput(2, ProjectEvent::On);
                break;
            default:
                break;
            }
            events.append(event);
            project.addProjectEvent(event);
        }
        const auto builder = makeStruct(DEVICE_NV515, &project);
        QCOMPARE(builder->getEventNumber(events[0]), -1); // power-on
        QCOMPARE(builder->getEventNumber(events[1]), 0);  // first internal
        QCOMPARE(builder->getEventNumber(events[2]), 0);  // first time event
        QCOMPARE(builder->getEventNumber(events[3]), 1);
        QCOMPARE(builder->getEventNumber(events[4]), -1); // input
        QCOMPARE(builder->getEventNumber(events[5]), 1);
        QCOMPARE(builder->getEventNumber(events[6]), 2);  // third internal
        QCOMPARE(builder->getEventNumber(events[7]), -1);
        QCOMPARE(builder->getEventNumber(QSharedPointer<ProjectEvent>()), -1);
        // By list position, not by number.
        QCOMPARE(builder->getEventFromNumber(4), events[4]);
        // The lookup is thus not the reverse of getEventNumber(): position 4 holds the input
        // event, whose own number is -1. Past the end of the list the result is null.
        QVERIFY(!builder->getEventFromNumber(99));
    }

    // Project zones count from 1, because 0 stands for the global zone and is also the answer for
    // null. Masks, sequences and delays have no such reserved number and are looked up by their
    // plain position from 0.
    void zoneNumbers()
    {
        const std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        const auto builder = makeStruct(DEVICE_NV515, project.get());
        QCOMPARE(builder->getZoneIndex(QSharedPointer<ProjectZone>()), 0);
        QCOMPARE(builder->getZoneIndex(project->globalZone()), 0);
        QCOMPARE(builder->getZoneIndex(project->getProjectZoneAt(0)), 1);
        QCOMPARE(builder->getZoneIndex(project->getProjectZoneAt(1)), 2);
        QCOMPARE(builder->getMaskFromIndex(1), project->getProjectMaskAt(1));
        QCOMPARE(builder->getSequenceFromIndex(0), project->getProjectSequenceAt(0));
        QCOMPARE(builder->getDelayFromIndex(1), project->getProjectDelayAt(1));
        QVERIFY(!builder->getDelayFromIndex(-1));
    }

    // Each row holds an offset and a size for six regions. On the NV515 some of them adjoin:
    // scenes end at 561516 + 19456 = 580972, where programs start, and those end at 580972 + 11264
    // = 592236, where masks start. The mask size 105400 is 200 slots of 527 bytes. A changed
    // record size therefore moves what lies behind it.
    void offsetsAndSizes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<qint64>>("expected"); // scene, mask, program, show, zone, event: offset, size
        const auto pairs = [](std::initializer_list<qint64> values) { return QList<qint64>(values); };
        QTest::newRow("NV515") << 0
                               << pairs({561516, 19456, 592236, 105400, 580972, 11264, 713611, 2048, 6676, 8288,
                                         284964, 46552});
        QTest::newRow("NV517") << 1
                               << pairs({536024, 19456, 566744, 28600, 555480, 11264, 609741, 0, 2752, 2144,
                                         274896, 31128});
        QTest::newRow("NV296 master") << 2
                                      << pairs({605580, 19456, 636300, 207800, 625036, 11264, 862127, 2048, 10708,
                                                32960, 313668, 61912});
        // None of the six regions moves or changes size against the master, although the slave's
        // image is 28 bytes shorter.
        QTest::newRow("NV296 slave") << 3
                                     << pairs({605580, 19456, 636300, 207800, 625036, 11264, 862127, 2048, 10708,
                                               32960, 313668, 61912});
    }

    void offsetsAndSizes()
    {
        QFETCH(int, type);
        QFETCH(QList<qint64>, expected);
        const auto builder = makeStruct(device_type_e(type), nullptr);
        const QList<qint64> values = {builder->sceneOffsetAndSize(), builder->maskOffsetAndSize(),
                                      builder->programOffsetAndSize(), builder->movieOffsetAndSize(),
                                      builder->zoneOffsetAndSize(), builder->eventOffsetAndSize()};
        for (int i = 0; i < values.size(); ++i) {
            // One qint64 carries both numbers, the offset in the low 32 bits and the size in the
            // high 32. For the scenes of the NV515 that is 19456 * 2^32 + 561516.
            QCOMPARE(values[i] & 0xFFFFFFFF, expected[2 * i]);
            QCOMPARE(values[i] >> 32, expected[2 * i + 1]);
        }
    }
};

NV_TEST_MAIN(TestProjectStruct)
#include "tst_projectstruct.moc"
