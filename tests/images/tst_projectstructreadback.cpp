/*
 * Builds a project image, changes the project or the bytes, and checks what updateFromBin takes
 * back into zones, scenes, masks, programs and time events. The usual path is to set known values,
 * build, copy the image, overwrite the objects with other values, read back and compare. Scene
 * channel values are in a second array beside the configuration, so scene reads take both. The
 * configuration ends in a CRC-32, and a test that edits it and expects it to be accepted must call
 * reseal first. A refused image must leave the objects as they were.
 */
#include "images/projectstruct.h"
#include "images/projectstructtesthelpers.h"
#include "images/projectstructfactory.h"
#include "model/eventaction.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QtEndian>
#include <QtTest>

#include <memory>
#include <zlib.h>

using namespace projectstructtest;

namespace {

// Writes a fresh checksum, as a controller does after changing its configuration.
void reseal(QByteArray& image)
{
    // The checksum covers the whole image, its own four bytes included, with those set to FF. So
    // the field has to be filled before the CRC is taken; the old checksum left in it would give
    // another result. The image must have at least four bytes.
    image.replace(image.size() - 4, 4, QByteArray(4, char(0xFF)));
    const quint32 crc = quint32(::crc32(0, reinterpret_cast<const Bytef*>(image.constData()), uInt(image.size())));
    qToLittleEndian<quint32>(crc, image.data() + image.size() - 4);
}

// A project whose scenes, masks, programs, zones and time events all get records.
std::unique_ptr<Project> readableProject(const QString& family)
{
    std::unique_ptr<Project> project = ProjectFixture::build(family);
    for (int i = 0; i < project->getProjectScenesCount(); ++i)
        project->getProjectSceneAt(i)->setEditable(true);
    for (int i = 0; i < project->getProjectProgramsCount(); ++i)
        project->getProjectProgramAt(i)->setForceSend(true);
    QSharedPointer<ProjectEvent> time(new ProjectEvent);
    // The first two arguments are hour and minute, the last two month and year, as the getters in
    // the first readback test show.
    time->setTimeEvent(7, 30, 2, -1, 5, 2030);
    time->setSunrise();
    project->addProjectEvent(time);
    return project;
}

} // namespace

class TestProjectStructReadback : public QObject
{
    Q_OBJECT

private slots:
    void restoresWhatTheControllerMayChange_data()
    {
        // The type is the numeric device_type_e value, cast in the test body; the driver is the
        // controller number within the project, 0 for the master.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("driver");
        QTest::newRow("NV515") << 0 << 0;
        QTest::newRow("NV517") << 1 << 0;
        QTest::newRow("NV296 master") << 2 << 0;
        QTest::newRow("NV296 slave 2") << 3 << 2;
    }

    void restoresWhatTheControllerMayChange()
    {
        QFETCH(int, type);
        QFETCH(int, driver);
        const QString family = type == 1 ? QStringLiteral("NV517") : (type >= 2 ? QStringLiteral("NV296") : QStringLiteral("NV515"));
        ProjectFixture::Options options;
        options.family = family;
        // The master and two slaves make three controllers. At two universes each they need six,
        // which gives driver 2 the pair 4 and 5.
        options.slaves = type >= 2 ? 2 : 0;
        options.universes = type >= 2 ? 6 : 1;
        std::unique_ptr<Project> project = ProjectFixture::build(options);
        for (int i = 0; i < project->getProjectScenesCount(); ++i)
            project->getProjectSceneAt(i)->setEditable(true);
        for (int i = 0; i < project->getProjectProgramsCount(); ++i)
            project->getProjectProgramAt(i)->setForceSend(true);
        QSharedPointer<ProjectEvent> time(new ProjectEvent);
        time->setTimeEvent(7, 30, 2, -1, 5, 2030);
        time->setSunrise();
        project->addProjectEvent(time);

        const QSharedPointer<ProjectZone> zone = project->getProjectZoneAt(1);
        const QSharedPointer<ProjectScene> scene = project->getProjectSceneAt(2);
        const QSharedPointer<ProjectMask> mask = project->getProjectMaskAt(1);
        const QSharedPointer<ProjectProgram> program = project->getProjectProgramAt(1);
        // Picks a universe that the tested controller itself sends. NV515 and NV517 use universe 0
        // (2 * 0 + 1 - 1), the NV296 master its second universe, 1, and slave 2 its second one, 2
        // * 2 + 1 = 5. The second of a pair also shows that the offset within the pair is right.
        const int universe = 2 * driver + 1 - (type < 2 ? 1 : 0);
        zone->setMasterValue(90);
        scene->setMasterValue(91);
        scene->setValue(universe, 100, 201, true);
        mask->setMasterValue(92);
        mask->setValue(universe, 7, 33, true);
        program->setMasterValue(128);
        program->setAccel(50);

        const auto builder = build(*project, device_type_e(type), driver);
        // QByteArray copies the bytes here, so the saved image does not depend on the builder's
        // buffers.
        const QByteArray config(builder->getConfig(), builder->getConfigSize());
        const QByteArray scenes(builder->getScenesValues(), builder->getScenesValuesSize());

        // These values differ from the ones in the image, so an old number returned below can only
        // have come from the read.
        zone->setMasterValue(1);
        scene->setMasterValue(2);
        scene->setValue(universe, 100, 3, true);
        mask->setMasterValue(4);
        mask->setValue(universe, 7, 5, true);
        program->setMasterValue(6);
        program->setAccel(7);
        time->setTimeEvent(1, 1, 1, 1, 1, 1999);
        time->setTimeEventMode(ProjectEvent::TimeMode);

        QString error;
        QVERIFY2(builder->updateFromBin(zone, config, &error), qPrintable(error));
        QVERIFY(builder->updateFromBin(scene, config, scenes, &error));
        QVERIFY(builder->updateFromBin(mask, config, &error));
        QVERIFY(builder->updateFromBin(program, config, &error));
        QVERIFY(builder->updateFromBin(time, config, &error));
        QCOMPARE(zone->getMasterValue(), 90);
        QCOMPARE(scene->getMasterValue(), 91);
        QCOMPARE(scene->getValue(universe, 100, true), 201);
        QCOMPARE(mask->getMasterValue(), 92);
        QCOMPARE(mask->getValue(universe, 7, true), 33);
        // Read back as sent: a channel the mask leaves unset stays unset, at its type's value.
        const int unset = 300 % (type == 1 ? 128 : 512);
        // The channel is 300 % 128 = 44 for NV517 and 300 for the others, which stays inside the
        // shorter line and apart from channel 7 set above.
        QVERIFY(!mask->isChannelModified(universe, unset));
        QCOMPARE(mask->getValue(universe, unset, true), ProjectMask::defaultValueOf(mask->getMaskType()));
        QCOMPARE(program->getMasterValue(), 128);
        QCOMPARE(program->getSpeed(), 50);
        // The lists must hold exactly one entry: the read replaces the time written after the
        // build instead of adding to it.
        QCOMPARE(time->getTimeEventHours(), QList<int>{7});
        QCOMPARE(time->getTimeEventMinutes(), QList<int>{30});
        QCOMPARE(time->getTimeEventMonths(), QList<int>{5});
        QCOMPARE(time->getTimeEventYears(), QList<int>{2030});
        QCOMPARE(time->timeEventMode(), ProjectEvent::SunriseMode);
    }

    // What a record holds for channels the project does not send (outside a scene's or
    // mask's zone, or left unset in a mask) changes nothing when read back; a value the
    // controller changed is taken.
    void channelsNotSentKeepTheirState()
    {
        std::unique_ptr<Project> project = readableProject(QStringLiteral("NV515"));
        const QSharedPointer<ProjectZone> zone = project->getProjectZoneAt(0);
        QVERIFY(!zone->containsChannel(0, 40)); // the zone holds no element: no channel
        const QSharedPointer<ProjectScene> scene = project->getProjectSceneAt(0);
        const QSharedPointer<ProjectMask> mask = project->getProjectMaskAt(0);
        scene->setProjectZone(zone);
        // Stored although the empty zone excludes the channel; the image sends 0 for it and the
        // scene must still keep 77.
        scene->setValue(0, 40, 77, true);
        mask->setValue(0, 41, 12, true);
        const auto builder = build(*project, DEVICE_NV515);
        const QByteArray config(builder->getConfig(), builder->getConfigSize());
        QByteArray values(builder->getScenesValues(), builder->getScenesValuesSize());
        const int record = builder->getSceneIndex(scene);
        QVERIFY(record >= 0);
        QCOMPARE(int(uchar(values.at(record * 512 + 40))), 0); // sent as 0: outside the zone
        // Scene values are outside the checksummed configuration, so this edit needs no reseal.
        // Channel 41 was sent as 0 too; being different from what was sent makes the read take 99,
        // while the unchanged 0 on channel 40 leaves 77 alone.
        values[record * 512 + 41] = char(99);                     // changed by the controller
        QString error;
        QVERIFY2(builder->updateFromBin(scene, config, values, &error), qPrintable(error));
        QVERIFY2(builder->updateFromBin(mask, config, &error), qPrintable(error));
        QCOMPARE(scene->getValue(0, 40, true), 77);
        QCOMPARE(scene->getValue(0, 41, true), 99);
        // The read must not define further channels: 42, for instance, still counts as unset and
        // gives 255.
        QCOMPARE(mask->definedChannels(0), (QList<short>{0, 41}));
        QCOMPARE(mask->getValue(0, 41, true), 12);
        QCOMPARE(mask->getValue(0, 42, true), 255);
    }

    void calendarFlags()
    {
        std::unique_ptr<Project> project = readableProject(QStringLiteral("NV515"));
        const QSharedPointer<ProjectEvent> time = project->getProjectEventAt(project->getProjectEventsCount() - 1);
        const auto builder = build(*project, DEVICE_NV515);
        QByteArray config(builder->getConfig(), builder->getConfigSize());
        // A record with flags 0x00C2: in use, sunrise, hours listed; no year.
        const int record = 0xAB2F4 + 23 * builder->getEventNumber(time);
        // Time-event records are 23 bytes long and the flags are the last two, at offset 21. The
        // hours are a 32-bit mask at offset 8 with one bit for each hour: 0x300 sets bits 8 and 9,
        // read back as hours 8 and 9.
        qToLittleEndian<quint16>(0x00C2, config.data() + record + 21);
        qToLittleEndian<quint32>(0x00000300, config.data() + record + 8);
        // Without a fresh checksum the read would refuse the edited image.
        reseal(config);
        // Set to the opposite mode first, so that the sunrise expected below must come from the
        // flags.
        time->setSunset();
        QVERIFY(builder->updateFromBin(time, config));
        QCOMPARE(time->getTimeEventHours(), (QList<int>{8, 9}));
        QCOMPARE(time->getTimeEventMinutes(), QList<int>{30});
        // With no year in the flags, the event keeps the year it has.
        QCOMPARE(time->getTimeEventYears(), QList<int>{2030});
        QCOMPARE(time->timeEventMode(), ProjectEvent::SunriseMode);
        // An internal event has no calendar: reading leaves it an internal event.
        QSharedPointer<ProjectEvent> internal;
        for (int i = 0; i < project->getProjectEventsCount(); ++i) {
            if (project->getProjectEventAt(i)->getEventType() == ProjectEvent::Internal)
                internal = project->getProjectEventAt(i);
        }
        QVERIFY(internal);
        QVERIFY(builder->updateFromBin(internal, config));
        QCOMPARE(internal->getEventType(), ProjectEvent::Internal);
    }

    void refusesBadImages_data()
    {
        QTest::addColumn<int>("damage");
        QTest::newRow("empty") << 0;
        QTest::newRow("truncated") << 1;
        QTest::newRow("too long") << 2;
        QTest::newRow("flipped byte") << 3;
        QTest::newRow("wrong checksum") << 4;
        QTest::newRow("image of another model") << 5;
    }

    void refusesBadImages()
    {
        QFETCH(int, damage);
        std::unique_ptr<Project> project = readableProject(QStringLiteral("NV515"));
        const auto builder = build(*project, DEVICE_NV515);
        QByteArray config(builder->getConfig(), builder->getConfigSize());
        const QByteArray scenes(builder->getScenesValues(), builder->getScenesValuesSize());
        switch (damage) {
        case 0:
            config.clear();
            break;
        case 1:
            config.chop(1);
            break;
        case 2:
            config.append('\0');
            break;
        case 3:
            // Scene records are 19 bytes and byte 15 is the master value, so this changes the
            // first scene's master. The length stays right and the value is a possible one, so the
            // checksum has to reveal it.
            config[0x8916C + 15] = char(3);
            break;
        case 4:
            config[config.size() - 1] = char(config.at(config.size() - 1) ^ 0x01);
            break;
        default: {
            // This image is consistent in itself, with its own checksum, but it is 865476 bytes
            // long where an NV515 image has 716927.
            const auto other = build(*project, DEVICE_NV296_MASTER);
            config = QByteArray(other->getConfig(), other->getConfigSize());
            break;
        }
        }
        const QSharedPointer<ProjectScene> scene = project->getProjectSceneAt(0);
        const QSharedPointer<ProjectZone> zone = project->getProjectZoneAt(0);
        // Set after the build, so the checks at the end show that a refused read writes nothing
        // into the objects.
        scene->setMasterValue(44);
        zone->setMasterValue(45);
        QString error;
        QVERIFY(!builder->updateFromBin(scene, config, scenes, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!builder->updateFromBin(zone, config, &error));
        QVERIFY(!builder->updateFromBin(project->getProjectMaskAt(0), config, &error));
        QVERIFY(!builder->updateFromBin(project->getProjectProgramAt(0), config, &error));
        QCOMPARE(scene->getMasterValue(), 44);
        QCOMPARE(zone->getMasterValue(), 45);
    }

    void refusesShortSceneValues()
    {
        std::unique_ptr<Project> project = readableProject(QStringLiteral("NV515"));
        const auto builder = build(*project, DEVICE_NV515);
        const QByteArray config(builder->getConfig(), builder->getConfigSize());
        const QByteArray scenes(builder->getScenesValues(), builder->getScenesValuesSize());
        // Each scene takes 512 bytes, so the size divided by 512, less one, is the last index.
        // That scene is chosen because cutting one byte off the end shortens its record alone.
        const QSharedPointer<ProjectScene> last = builder->getSceneFromIndex(builder->getScenesValuesSize() / 512 - 1);
        QString error;
        QVERIFY(!builder->updateFromBin(last, config, scenes.left(scenes.size() - 1), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(builder->updateFromBin(last, config, scenes, &error));
    }

    // A zone outside the list reads the global zone's record.
    void foreignZoneReadsGlobalRecord()
    {
        std::unique_ptr<Project> project = readableProject(QStringLiteral("NV515"));
        const auto builder = build(*project, DEVICE_NV515);
        const QByteArray config(builder->getConfig(), builder->getConfigSize());
        QSharedPointer<ProjectZone> stranger(new ProjectZone);
        stranger->setMasterValue(12);
        QVERIFY(builder->updateFromBin(stranger, config));
        // 12 is replaced by 255, the master value in the global zone's record.
        QCOMPARE(stranger->getMasterValue(), 255);
    }
};

NV_TEST_MAIN(TestProjectStructReadback)
#include "tst_projectstructreadback.moc"
