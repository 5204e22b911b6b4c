/*
 * Pins down the binary layout of the device images. One test checks that each model's regions
 * follow each other without gaps; the others set up a small project, build its image and compare
 * chosen records with literal hex. Numbers wider than a byte are stored low byte first, and unused
 * space keeps an FF fill, so the expectations tell written zeros from bytes left alone. Scene
 * values and program steps are separate buffers beside the configuration. A change to a record
 * size or region offset has to be matched here.
 */
#include "images/projectstruct.h"
#include "images/projectstructtesthelpers.h"
#include "images/projectstruct515.h"
#include "images/projectstructfactory.h"
#include "model/eventaction.h"
#include "model/hardware/analoginputconfig.h"
#include "model/hardware/analoginputzoneconfig.h"
#include "model/hardware/channelitem.h"
#include "model/hardware/digitalinputconfig.h"
#include "model/hardware/driver.h"
#include "model/hardware/driverinfo.h"
#include "model/hardware/drivertransitiontimes.h"
#include "model/hardware/fixture.h"
#include "model/hardware/pidcontroller.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/systemsettings.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsceneprogramgroup.h"
#include "model/projectsequence.h"
#include "model/projectsequencestep.h"
#include "model/projectstatus.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QtTest>

#include <memory>

using namespace projectstructtest;

namespace {

// Region offsets of the NV515 image, as the controller expects them.
// NV296.
constexpr int k296ConfigId = 0xD349F;
// One byte right after the four-byte identifier (0xD349F + 4). The master image stores the number
// of slaves here, a slave image its own driver number less one.
constexpr int k296SlaveField = 0xD34A3;
// Only the master image has this region: seven serial numbers of four bytes each, ending at
// 0xD34C0 where the checksum starts.
constexpr int k296SlaveSerials = 0xD34A4;

// The scenes get no flags here; tests that want a scene record mark the scene editable or
// force-sent. List and project share the same objects, so later changes through the list reach the
// image. In a project without earlier scenes, the list position is also the project's scene index.
QList<QSharedPointer<ProjectScene>> addScenes(Project& project, int count)
{
    QList<QSharedPointer<ProjectScene>> scenes;
    for (int i = 0; i < count; ++i) {
        scenes.append(QSharedPointer<ProjectScene>(new ProjectScene));
        project.addProjectScene(scenes.last());
    }
    return scenes;
}

} // namespace

class TestProjectStructRecords : public QObject
{
    Q_OBJECT

private slots:
    void regionsTile_data()
    {
        QTest::addColumn<int>("type");
        // Every region offset of the model's map, in address order, then the checksum.
        QTest::addColumn<QList<int>>("offsets");
        // Region sizes follow from neighbouring offsets: 0x8916C to 0x8DD6C is 19456 bytes, or
        // 1024 scene records of 19 bytes.
        QTest::newRow("NV515") << 0
                               << QList<int>{0x0,     0x440,   0xE40,   0xF94,   0x1194,  0x1794,  0x1A14,
                                             0x3A74,  0x45924, 0x50EFC, 0x6477C, 0x8916C, 0x8DD6C, 0x9096C,
                                             0xAA524, 0xAAD24, 0xAB2F4, 0xAD574, 0xAD578, 0xAD960, 0xAD961,
                                             0xAE361, 0xAE367, 0xAE38B, 0xAEB8B, 0xAEB8C, 0xAEB8D, 0xAED6D,
                                             0xAF06D, 0xAF07B};
        QTest::newRow("NV517") << 1
                               << QList<int>{0x0,     0x40,    0x240,   0x840,   0xAC0,   0x1320,  0x431D0,
                                             0x4AB68, 0x5E3E8, 0x82DD8, 0x879D8, 0x8A5D8, 0x91590, 0x91790,
                                             0x91D60, 0x93FE0, 0x93FE4, 0x943CC, 0x943CD, 0x94DCD, 0x94DCE,
                                             0x94DCF, 0x94FAF, 0x952AF, 0x952BD};
        // Master and slave share this map up to 0xD34A4. The master then adds 28 bytes of slave
        // serials, which moves its checksum to 0xD34C0; in the slave image the checksum follows at
        // once.
        const QList<int> nv296 = {0x0,     0x1040,  0x1A40,  0x1F54,  0x2154,  0x2754,  0x29D4,  0xAA94,
                                  0x4C944, 0x5BB1C, 0x6F39C, 0x93D8C, 0x9898C, 0x9B58C, 0xCE144, 0xCF144,
                                  0xCF714, 0xD1994, 0xD199C, 0xD1D84, 0xD1D85, 0xD2785, 0xD278B, 0xD27AF,
                                  0xD2FAF, 0xD2FB0, 0xD2FB1, 0xD3191, 0xD3491, 0xD349F, 0xD34A3};
        QTest::newRow("NV296 master") << 2 << (QList<int>(nv296) << 0xD34A4 << 0xD34C0);
        QTest::newRow("NV296 slave") << 3 << (QList<int>(nv296) << 0xD34A4);
    }

    void regionsTile()
    {
        QFETCH(int, type);
        QFETCH(QList<int>, offsets);
        const std::unique_ptr<ProjectStruct> builder(
            ProjectStructFactory::createProjectStruct(device_type_e(type), nullptr, 0, 0, {}));
        const ProjectStructLayout& layout = builder->layout();
        const QList<ProjectStructLayout::Region> regions = layout.regions();
        // The list has one entry more than there are regions, the position of the checksum.
        // Checking the count first also keeps the index into the offsets in range in the loop.
        QCOMPARE(regions.size() + 1, offsets.size());
        int end = 0;
        for (int i = 0; i < regions.size(); ++i) {
            QVERIFY2(regions[i].offset == offsets[i], qPrintable(regions[i].name));
            // The variable end is where the previous region stopped, so an overlap fails here as
            // well as a gap.
            QVERIFY2(regions[i].offset == end, qPrintable(QStringLiteral("gap before ") + regions[i].name));
            end = regions[i].offset + regions[i].size;
        }
        QCOMPARE(end, offsets.last());
        QCOMPARE(layout.bodySize(), offsets.last());
        QCOMPARE(layout.configSize, offsets.last() + 4);
    }

    // An empty project still fills every settings region.
    void emptyProjectRecords()
    {
        Project project(QStringLiteral("NV515"));
        const auto b = build(project);
        // Global zone: number 0, master 255, channels 0..511, all members.
        QCOMPARE(bytesAt(*b, kZones, 6), hex("00 FF 0000 FF01"));
        // A zone record is 518 bytes: a header of six and one member byte for each of 512
        // channels.
        QCOMPARE(bytesAt(*b, kZones + 6, 512), QByteArray(512, char(1)));
        // A record without a zone: 0, 255, first 1, last 0, no member.
        QCOMPARE(bytesAt(*b, kZones + 518, 6), hex("00 FF 0100 0000"));
        // Record 15 is the last: the 8288 bytes from 0x1A14 to 0x3A74 hold 16 zone records. The
        // member bytes of an unused record are written as 0 and do not keep the FF fill.
        QCOMPARE(bytesAt(*b, kZones + 518 * 15 + 6, 512), QByteArray(512, char(0)));
        // Status records all 0, 0.
        QCOMPARE(bytesAt(*b, kStatuses, 768), QByteArray(768, char(0)));
        // Every channel of the line has a setting; with nothing patched it is not masterable.
        QCOMPARE(bytesAt(*b, kDmxOutputs + 4 * 511, 4), hex("00 FF 01 00"));
        // Transition times: 2000 ms five times, then 1000 ms twice.
        QCOMPARE(bytesAt(*b, kTransitions, 14), hex("D007 D007 D007 D007 D007 E803 E803"));
        // No scene records, no scene values.
        QCOMPARE(bytesAt(*b, kScenes, 19), QByteArray(19, char(0xFF)));
        // The region for scene records has a fixed size, but the value buffer grows with the
        // scenes that get a record.
        QCOMPARE(b->getScenesValuesSize(), 0);
        // Unused time-event records get flags 0 and keep the rest of the fill.
        QCOMPARE(bytesAt(*b, kTimeEvents, 23), hex("FFFFFFFFFFFFFFFF FFFFFFFF FFFFFFFF FFFF FFFF FF 0000"));
        // DMX input unused: mode 0 and the rest of each record untouched.
        QCOMPARE(bytesAt(*b, kDmxInputs + 5 * 7, 5), hex("00 FFFFFFFF"));
    }

    // A driver number without a controller: every channel gets the default record.
    void missingControllerGetsDefaultOutputs()
    {
        Project project(QStringLiteral("NV296"));
        const auto b = build(project, DEVICE_NV296_SLAVE, 5);
        // First and last channel of both 512-channel lines. The last byte is 1 here, whereas an
        // existing controller with nothing patched gives 0 in emptyProjectRecords.
        for (int ch : {0, 511, 512, 1023})
            QCOMPARE(bytesAt(*b, 0xCE144 + 4 * ch, 4), hex("00 FF 01 01"));
    }

    void nv296Trailer()
    {
        Project project(QStringLiteral("NV296"));
        for (int i = 0; i < 3; ++i)
            project.getSystemSettings()->addSlaveDriver(QSharedPointer<Driver>(new Driver(QStringLiteral("NV296"), false)));
        // Only driver 2 is changed, so the byte checked at 0xD2FAF shows that the slave image uses
        // that driver's own setting.
        project.getSystemSettings()->getDriverByNumber(2)->setTimingSynchronisation(Driver::SynchroSlave);
        QList<MultiDriverInfo> targets;
        // Index 0 is the master itself and gets no slot among the slave serials. Index 2 is left
        // out to show that its slot stays empty and 3 does not move up.
        for (int index : {0, 1, 3}) {
            DriverInfo info;
            info.setSerialNumber(0x00010000u + quint32(index));
            targets.append(MultiDriverInfo(info, QString(), QString(), index, false));
        }
        const auto master = build(project, DEVICE_NV296_MASTER, 0, 0x1234, targets);
        QCOMPARE(bytesAt(*master, k296ConfigId, 5), hex("34120000" // configuration identifier
                                                          "03"));    // three slaves
        // The serial of slave n is at offset 4 * (n - 1), so index 3 is at 8. Slots without a
        // target keep FF.
        QCOMPARE(bytesAt(*master, k296SlaveSerials, 28), hex("01000100"   // index 1
                                                               "FFFFFFFF"   // no index 2
                                                               "03000100"   // index 3
                                                               "FFFFFFFF FFFFFFFF FFFFFFFF FFFFFFFF"));
        // The slave image for driver 2: second slave, its own time synchronisation.
        const auto slave = build(project, DEVICE_NV296_SLAVE, 2, int(0x80000000u));
        // An identifier with just the top bit set is expected as zero. The byte after it is driver
        // number 2 less one.
        QCOMPARE(bytesAt(*slave, k296ConfigId, 5), hex("00000000 01"));
        QCOMPARE(bytesAt(*slave, 0xD2FAF, 1), hex("02"));
        QCOMPARE(slave->getConfigSize(), 865448);
        // Master and slave images of one driver number agree up to the identifier.
        const auto slaveZero = [&] {
            // The expected message has to be registered before the build that logs it, and QtTest
            // fails the test if it does not come.
            QTest::ignoreMessage(QtCriticalMsg, "NV296 slave with driver number 0!");
            return build(project, DEVICE_NV296_SLAVE, 0, 0x1234);
        }();
        QCOMPARE(bytesAt(*slaveZero, 0, k296ConfigId), bytesAt(*master, 0, k296ConfigId));
        QCOMPARE(bytesAt(*slaveZero, k296SlaveField, 1), hex("FF"));
        QTest::ignoreMessage(QtCriticalMsg, "NV296 master with slave driver number!");
        const auto wrongMaster = build(project, DEVICE_NV296_MASTER, 1, 0, targets);
        // The 29 bytes are the slave count and the seven serials. A master image for a slave's
        // driver number gets neither, although targets were passed.
        QCOMPARE(bytesAt(*wrongMaster, k296SlaveField, 29), QByteArray(29, char(0xFF)));
    }

    void sceneRecords()
    {
        Project project(QStringLiteral("NV515"));
        QSharedPointer<ProjectSceneProgramGroup> group(new ProjectSceneProgramGroup);
        project.addProjectSceneProgramGroup(group);
        const auto scenes = addScenes(project, 8);
        // Only scenes 3 and 7 are marked, so they take records 0 and 1 in project order. The index
        // stored in each record leads back to the project scene.
        scenes[3]->setEditable(true);
        scenes[3]->setInfiniteTime(true);
        // A null QTime is written as 0 ms; the fill must not show through.
        scenes[3]->setRisingTime(QTime());
        scenes[7]->setForceSend(true);
        scenes[7]->setInfiniteTime(false);
        scenes[7]->setLastTime(QTime(0, 0, 2, 500));
        scenes[7]->setRisingTime(QTime(0, 0, 1));
        scenes[7]->setFallingTime(QTime(0, 0, 0, 250));
        scenes[7]->setMasterValue(200);
        scenes[7]->setProjectSceneProgramGroup(group);
        scenes[7]->setValue(0, 4, 99);
        const auto b = build(project);
        QCOMPARE(bytesAt(*b, kScenes, 19), hex("0300"        // project scene index 3
                                                 "FFFFFFFF"    // infinite last time
                                                 "00000000"    // rising time not set
                                                 "00000000"    // falling time
                                                 "00"          // no zone
                                                 "FF"          // master 255
                                                 "00"          // no group
                                                 "FFFF"));     // group index untouched
        QCOMPARE(bytesAt(*b, kScenes + 19, 19), hex("0700"     // project scene index 7
                                                      "C4090000" // last 2500 ms
                                                      "E8030000" // rising 1000 ms
                                                      "FA000000" // falling 250 ms
                                                      "00"       // no zone
                                                      "C8"       // master 200
                                                      "01"       // grouped
                                                      "0000"));  // group row 0
        QCOMPARE(b->getScenesValuesSize(), 2 * 512);
        // Value records follow the order of the scene records, so channel 4 of the second one is
        // at 512 + 4.
        QCOMPARE(quint8(b->getScenesValues()[512 + 4]), quint8(99));
    }

    void zoneRecordsAndZonedValues()
    {
        Project project(QStringLiteral("NV515"));
        Fixture fixture;
        for (int i = 0; i < 3; ++i)
            fixture.addChannel(QSharedPointer<ChannelItem>(new ChannelItem));
        QSharedPointer<ProjectElement> element(new ProjectElement);
        // The element gets its channels from the fixture, so the fixture has to be set before the
        // channels are addressed below.
        element->setFixture(fixture);
        // The gap between 11 and 300 puts channels inside the zone's range that are not members of
        // it.
        const int addresses[3] = {10, 11, 300};
        for (int i = 0; i < 3; ++i) {
            element->getChannelAt(i)->setUniverseIndex(0);
            element->getChannelAt(i)->setAddress(addresses[i]);
        }
        project.addProjectElement(element);
        QSharedPointer<ProjectZone> zone(new ProjectZone);
        zone->setMasterValue(77);
        zone->setProjectElements({element});
        project.addProjectZone(zone);
        const auto scenes = addScenes(project, 1);
        scenes[0]->setEditable(true);
        scenes[0]->setValue(0, 10, 50, true);
        // Channel 12 is between the zone's first and last channel but belongs to no element. A
        // check of the range alone would send its 60.
        scenes[0]->setValue(0, 12, 60, true);
        scenes[0]->setProjectZone(zone);

        const auto b = build(project);
        // Record 0 is the global zone, so the zone added here is record 1. Its last channel, 300,
        // is 0x012C and is stored as 2C 01.
        const int at = kZones + 518;
        QCOMPARE(bytesAt(*b, at, 6), hex("01"      // zone number 1
                                           "4D"      // master 77
                                           "0A00"    // first channel 10
                                           "2C01")); // last channel 300
        QByteArray members(512, char(0));
        members[10] = members[11] = members[300] = 1;
        QCOMPARE(bytesAt(*b, at + 6, 512), members);
        // Offset 14 is the zone byte: two bytes of scene index and three four-byte times come
        // before it.
        QCOMPARE(bytesAt(*b, kScenes + 14, 1), hex("01"));
        // Inside the zone the value, outside 0 although the scene stores one.
        QCOMPARE(quint8(b->getScenesValues()[10]), quint8(50));
        QCOMPARE(quint8(b->getScenesValues()[12]), quint8(0));
    }

    // Statuses are placed by number; duplicates and missing numbers do not shift the rest.
    void statusRecords()
    {
        Project project(QStringLiteral("NV515"));
        // The groups take rows 0 to 2. A status with a group stores 1 and that row; one without
        // stores 0 and row 0.
        for (int i = 0; i < 3; ++i)
            project.addProjectSceneProgramGroup(QSharedPointer<ProjectSceneProgramGroup>(new ProjectSceneProgramGroup));
        QSharedPointer<ProjectStatus> seven(new ProjectStatus(7));
        seven->setProjectSceneProgramGroup(project.getProjectSceneProgramGroupAt(2));
        QSharedPointer<ProjectStatus> nine(new ProjectStatus(9));
        nine->setProjectSceneProgramGroup(project.getProjectSceneProgramGroupAt(1));
        // Numbers -1 and, further down, 300 are outside the 256 records and must be left out.
        project.addProjectStatus(QSharedPointer<ProjectStatus>(new ProjectStatus(-1)));
        project.addProjectStatus(seven);
        project.addProjectStatus(QSharedPointer<ProjectStatus>(new ProjectStatus(3)));
        project.addProjectStatus(QSharedPointer<ProjectStatus>(new ProjectStatus(3)));
        project.addProjectStatus(nine);
        project.addProjectStatus(QSharedPointer<ProjectStatus>(new ProjectStatus(300)));
        const auto b = build(project);
        QCOMPARE(bytesAt(*b, kStatuses + 3 * 3, 3), hex("00 0000"));
        // The place depends on the status number alone, not on the order of adding: 3 * 7 = 21
        // bytes into the region. The row is 2, the group given to this status.
        QCOMPARE(bytesAt(*b, kStatuses + 3 * 7, 3), hex("01 0200"));
        QCOMPARE(bytesAt(*b, kStatuses + 3 * 9, 3), hex("01 0100"));
        // The last record stays empty, so 300 is not cut down to 255.
        QCOMPARE(bytesAt(*b, kStatuses + 3 * 255, 3), hex("00 0000"));
    }

    void programAndStepRecords()
    {
        Project project(QStringLiteral("NV515"));
        const auto scenes = addScenes(project, 2);
        scenes[0]->setValue(0, 0, 17);
        QList<QSharedPointer<ProjectProgram>> programs;
        for (int p = 0; p < 2; ++p) {
            QSharedPointer<ProjectProgram> program(new ProjectProgram);
            program->setForceSend(true);
            for (int s = 0; s < 3 - p; ++s) {
                QSharedPointer<ProgramStep> step(new ProgramStep);
                step->setProjectScene(scenes[0]);
                step->setSwitchInTime(QTime(0, 0, 1));
                program->addStep(step);
            }
            programs.append(program);
            project.addProjectProgram(program);
        }
        programs[0]->setLoopProgram(true);
        // Has no effect while the program loops: the record then holds FFFF, whereas the second
        // program, which does not loop, stores its 5.
        programs[0]->setRepeat(5);
        programs[1]->setLoopProgram(false);
        programs[1]->setRepeat(5);
        programs[1]->setAccel(50);
        // Step 1 of the second program is step record 3 + 1 = 4, as the first program has three
        // steps.
        programs[1]->getStep(1)->setInfiniteTime(true);
        const auto b = build(project);
        QCOMPARE(bytesAt(*b, kPrograms, 22), hex("00000000" // first step 0
                                                   "00000000" // break time
                                                   "00"       // no zone
                                                   "FF"       // master
                                                   "0300"     // 3 steps
                                                   "00000000" // end time
                                                   "64"       // speed 100
                                                   "FFFF"     // looped
                                                   "00"       // no group
                                                   "FFFF"));
        // The first step is 3 because the steps of both programs are in one list and the first
        // program took 0 to 2. The speed byte 32 is hex for the 50 set above.
        QCOMPARE(bytesAt(*b, kPrograms + 22, 22), hex("03000000 00000000 00 FF 0200 00000000 32 0500 00 FFFF"));
        // A step record is 530 bytes: 512 channel values taken from the step's scene, then 18
        // bytes of times and event data.
        QCOMPARE(b->getProgramStepsSize(), 5 * 530);
        const QByteArray steps(b->getProgramSteps(), b->getProgramStepsSize());
        QCOMPARE(quint8(steps.at(0)), quint8(17));
        // No step time was set, so the default of 60000 ms, 0xEA60, is expected.
        QCOMPARE(steps.mid(512, 18), hex("E8030000"         // switch-in 1000 ms
                                         "60EA0000"         // step time 60000 ms
                                         "0000"             // 0
                                         "FFFF 0000 00000000")); // no event
        // The fifth record is the second step of the second program: infinite.
        QCOMPARE(steps.mid(4 * 530 + 512 + 4, 4), hex("FFFFFFFF"));
        // No chain event: the reference keeps the fill.
        QCOMPARE(bytesAt(*b, kProgramChains, 8), QByteArray(8, char(0xFF)));
    }
};

NV_TEST_MAIN(TestProjectStructRecords)
#include "tst_projectstructrecords.moc"
