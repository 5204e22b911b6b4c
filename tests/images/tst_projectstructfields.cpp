/*
 * Damages a project one number at a time and checks that building its configuration image reports
 * the number in words. The first test runs a table of such damages, building an image before and
 * after each one, so the expected report can be put down to the damage alone. The second steps a
 * DMX output channel across the ends of two families' ranges and compares both the reports and the
 * stored bytes. The last reads the bytes of two overflowing fields to show that they were not cut
 * down. Qt Test feeds a slot from the slot of the same name ending in _data.
 */
#include "images/projectstruct.h"
#include "images/projectstructtesthelpers.h"
#include "model/eventaction.h"
#include "model/hardware/analoginputconfig.h"
#include "model/hardware/analoginputzoneconfig.h"
#include "model/hardware/digitalinputconfig.h"
#include "model/hardware/digitalmodule.h"
#include "model/hardware/dmxoutconfig.h"
#include "model/hardware/driver.h"
#include "model/hardware/drivertransitiontimes.h"
#include "model/hardware/pidcontroller.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "support/projectfixture.h"
#include "support/testregistry.h"

#include <QtTest>

#include <functional>
#include <memory>

using namespace projectstructtest;

namespace {

using Damage = std::function<void(Project&)>;

// A project with a record of each kind: scenes, programs and shows in use, an input, a
// PID loop, events with actions.
std::unique_ptr<Project> fieldsProject(const QString& family)
{
    ProjectFixture::Options options;
    options.family = family;
    std::unique_ptr<Project> project = ProjectFixture::build(options);
    ProjectFixture::addCrossReferences(*project);
    // An NV517 project gets no show, so a row that calls getProjectMovieAt(0), as "show speed"
    // does, has to use another family.
    if (family != QLatin1String("NV517"))
        ProjectFixture::addShow(*project, QStringLiteral("Show"), 400);
    return project;
}

// The driver stays shared with the project, so a setter called through this pointer changes what
// the next build reads.
QSharedPointer<Driver> master(Project& project)
{
    return project.getSystemSettings()->getMasterDriver();
}

} // namespace

// The data table stores its cells by metatype, so Damage has to be declared as one for addColumn
// and QFETCH to carry it. The macro specialises a Qt template and must stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Damage)

// A number of the project that its field of the image cannot hold is refused, naming the
// element and the field: the builder never writes it wrapped or clamped, and such an
// image is not to be sent.
class TestProjectStructFields : public QObject
{
    Q_OBJECT

private slots:
    void numberThatDoesNotFitIsNamed_data()
    {
        // Cells must match their column's type exactly. Each lambda is therefore wrapped in
        // Damage(...), since a bare lambda has a type of its own. The last column is matched as a
        // substring, so a row may give only the part of the report it cares about.
        QTest::addColumn<QString>("family");
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<QString>("named");
        const QString nv515 = QStringLiteral("NV515");
        QTest::newRow("scene master") << nv515 << Damage([](Project& p) { p.getProjectSceneAt(0)->setMasterValue(300); })
                                      << "scene \"Scene 1\": master value 300 does not fit its field of the "
                                         "configuration image (0 to 255)";
        // 65535 would still fit in 16 bits, but the reported range ends at 65534, so this row
        // tests a limit tighter than the integer's own.
        QTest::newRow("program repeat") << nv515 << Damage([](Project& p) {
            p.getProjectProgramAt(0)->setLoopProgram(false);
            p.getProjectProgramAt(0)->setRepeat(65535);
        }) << "program \"Program 1\": repeat count 65535 does not fit its field of the configuration image (0 to 65534)";
        QTest::newRow("program speed") << nv515 << Damage([](Project& p) { p.getProjectProgramAt(0)->setAccel(-7); })
                                       << "program \"Program 1\": speed -7";
        QTest::newRow("show speed") << nv515 << Damage([](Project& p) { p.getProjectMovieAt(0)->setAccel(300); })
                                    << "show \"Show\": speed 300";
        // 256 is the first number past one byte, and its low byte is 0: cut down, it would look
        // like a valid master value of 0.
        QTest::newRow("zone master") << nv515 << Damage([](Project& p) { p.getProjectZoneAt(0)->setMasterValue(256); })
                                     << "zone \"Zone 1\": master value 256";
        QTest::newRow("key repeat time") << nv515 << Damage([](Project& p) {
            master(p)->getDigitalInputs()->getInputAtAddress(0)->setPressRepeatTime(100000);
        }) << "digital input 1: press-repeat time 100000";
        QTest::newRow("channel limit") << nv515 << Damage([](Project& p) {
            // The settings are held in a local copy, so the changed minimum reaches the line only
            // through setOutputSettings; the other settings go back as they were read. Index 2 is
            // reported as channel 3.
            const QSharedPointer<DMXoutConfig> line = master(p)->getDmxLine(0);
            DMXchannelConfig::Settings channel = line->outputSettings(2);
            channel.minValue = 300;
            line->setOutputSettings(2, channel);
        }) << "DMX output channel 3: minimum 300";
        QTest::newRow("transition time") << nv515 << Damage([](Project& p) {
            p.getSystemSettings()->driverTransitionTimes()->setZoneMasterSmoothMs(70000);
        }) << "the transition times: zone master smoothing 70000";
        QTest::newRow("line timing") << nv515 << Damage([](Project& p) { master(p)->getDmxLine(0)->setMtbf(-7); })
                                     << "DMX line 1: mtbf -7";
        // The limit here depends on the family: 512 channels are refused because the NV517 range
        // ends at 128.
        QTest::newRow("line longer than its block")
            << "NV517" << Damage([](Project& p) { master(p)->getDmxLine(0)->setDmxChannelCount(512); })
            << "DMX line 1: channel count 512 does not fit its field of the configuration image (0 to 128)";
        // Both levels are past 255, but the row asks only for the report on the lower one.
        QTest::newRow("input hysteresis") << nv515 << Damage([](Project& p) {
            const QSharedPointer<AnalogInputConfig> input = master(p)->getAnalogInput(0);
            input->setMode(AnalogInputConfig::OnOff);
            input->setHysteresis(300, 400);
        }) << "lower hysteresis level 300";
        // The report finds the range by its name, "High". Its upper bound of -7 is out of order
        // too, yet only the lower bound is looked for.
        QTest::newRow("range bound") << nv515 << Damage([](Project& p) {
            const QSharedPointer<AnalogInputConfig> input = master(p)->getAnalogInput(1);
            input->setMode(AnalogInputConfig::Multirange);
            const auto range = QSharedPointer<AnalogInputZoneConfig>::create();
            range->setName(QStringLiteral("High"));
            range->setFrom(100000);
            range->setTo(-7);
            input->insertMultizone(0, range);
        }) << "value range \"High\": lower bound 100000";
        // Channels are stored from 0 and reported from 1, so the text gives both: 100001 for the
        // user, 100000 as stored.
        QTest::newRow("analog output channel")
            << nv515 << Damage([](Project& p) { master(p)->setAnalogOutput(0, 100000); })
            << "analog output 1: channel 100001 (stored 100000)";
        QTest::newRow("PID input") << nv515 << Damage([](Project& p) { p.getPIDControllerAt(0)->setInputValue(70000); })
                                   << "PID controller 1: input number 70000 names no DMX input channel of an NV515 (1 to 512)";
        // The setpoint is made a constant first, so that 300 is judged as a plain value against 0
        // to 255.
        QTest::newRow("PID constant setpoint") << nv515 << Damage([](Project& p) {
            p.getPIDControllerAt(1)->setSetpointType(PIDController::Constant);
            p.getPIDControllerAt(1)->setSetpointValue(300);
        }) << "PID controller 2: setpoint 300 does not fit its field of the configuration image (0 to 255)";
        // A single-precision float ends near 3.4e38, so 1e39 is beyond it although a double holds
        // it. The expected text stops at the gain's name and leaves the number's formatting open.
        QTest::newRow("PID gain") << nv515 << Damage([](Project& p) { p.getPIDControllerAt(2)->setKp(1e39); })
                                  << "PID controller 3: kp";
        // The parameter is switched on as well as set, so that the action really carries the 300.
        // The expected text starts at "action's" and leaves open how the event is introduced.
        QTest::newRow("action parameter") << nv515 << Damage([](Project& p) {
            const auto action = QSharedPointer<EventAction>::create();
            action->setAction(p.getProjectSceneAt(0), EventAction::SCENE_SET_V);
            action->setParameterEnabled(true);
            action->setParameter(300);
            p.getProjectEventAt(0)->addEventAction(action);
        }) << "action's parameter 300";
        QTest::newRow("panel signal") << nv515 << Damage([](Project& p) {
            const auto action = QSharedPointer<EventAction>::create();
            action->setPanelAction(2, 70000, false);
            p.getProjectEventAt(0)->addEventAction(action);
        }) << "action's panel signal number 70000";
        QTest::newRow("sunrise offset")
            << nv515 << Damage([](Project& p) { p.getSystemSettings()->setSunriseOffset(2000); })
            << "the location: sunrise offset 2000";
    }

    void numberThatDoesNotFitIsNamed()
    {
        QFETCH(QString, family);
        QFETCH(Damage, damage);
        QFETCH(QString, named);
        // Any family other than NV517 is built as an NV515, so a row for a third family needs a
        // case here as well.
        const device_type_e type = family == QLatin1String("NV517") ? DEVICE_NV517 : DEVICE_NV515;
        const std::unique_ptr<Project> project = fieldsProject(family);
        const std::unique_ptr<ProjectStruct> clean = build(*project, type);
        QVERIFY(clean);
        // The untouched project must give no report at all; otherwise a match after the damage
        // would prove nothing.
        QVERIFY2(clean->fieldProblems().isEmpty(), qPrintable(clean->fieldProblems().join(QLatin1Char('\n'))));

        damage(*project);
        const std::unique_ptr<ProjectStruct> image = build(*project, type);
        QVERIFY(image);
        const QStringList problems = image->fieldProblems();
        // One matching report is enough and others may stand beside it, which rows that damage two
        // values, such as "input hysteresis", rely on. On failure the whole list is printed.
        QVERIFY2(!problems.filter(named).isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        // The check the senders run names it under its heading.
        const QString message = ProjectStruct::checkConfigurationMessage(image->checkConfiguration(nullptr), problems);
        QVERIFY2(message.startsWith(QLatin1String("Configuration verification failed.")) && message.contains(named),
                 qPrintable(message));
        // Pairs with the addCrossReferences call in fieldsProject and comes after the last use of
        // the project, while it still exists.
        ProjectFixture::releaseReferences(*project);
    }

    // An analog output copies one of the family's DMX output channels, counted from 0: the
    // last is written, one past it is named and the field keeps the image's fill.
    void analogOutputChannelsOfTheFamily_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("named");
        // -1 stands for no channel: it leaves FFFF and is not reported, whereas a refused channel
        // leaves the same bytes with a report.
        QTest::newRow("none") << "NV515" << -1 << hex("FFFF") << "";
        QTest::newRow("first") << "NV515" << 0 << hex("0000") << "";
        // Bytes are stored low first: 511 is 0x01FF and reads FF 01.
        QTest::newRow("last") << "NV515" << 511 << hex("FF01") << "";
        QTest::newRow("past the family's")
            << "NV515" << 512 << hex("FFFF")
            << "analog output 1: channel 513 (stored 512) names no DMX output channel of an NV515 (1 to 512)";
        // Cut to 16 bits, -2 would be stored as FE FF, so the expected FFFF tells the kept fill
        // from a wrapped number.
        QTest::newRow("-2") << "NV515" << -2 << hex("FFFF")
                            << "analog output 1: channel -1 (stored -2)"
                               " names no DMX output channel of an NV515 (1 to 512)";
        // The same step at this family's higher end: 1023 is 0x03FF, stored as FF 03, and 1024 is
        // the first one refused.
        QTest::newRow("NV296 last") << "NV296" << 1023 << hex("FF03") << "";
        QTest::newRow("NV296 past the family's")
            << "NV296" << 1024 << hex("FFFF")
            << "analog output 1: channel 1025 (stored 1024) names no DMX output channel of an NV296 (1 to 1024)";
    }

    void analogOutputChannelsOfTheFamily()
    {
        QFETCH(QString, family);
        QFETCH(int, channel);
        QFETCH(QByteArray, written);
        QFETCH(QString, named);
        Project project(family);
        master(project)->setUseAnalogOutput(0, true);
        master(project)->setAnalogOutput(0, channel);
        const std::unique_ptr<ProjectStruct> image =
            build(project, family == QLatin1String("NV296") ? DEVICE_NV296_MASTER : DEVICE_NV515);
        QVERIFY(image);
        // Here the whole list is compared, so the text must match in full and no further report
        // may appear; an empty cell means no reports.
        QCOMPARE(image->fieldProblems(), named.isEmpty() ? QStringList() : QStringList{named});
        // The added 1 steps over the output's use flag to the two bytes of its channel.
        QCOMPARE(bytesAt(*image, image->layout().analogOutputs + 1, 2), written);
    }

    // The bytes of a field whose number does not fit are neither the number's low bits nor
    // the field's largest value: a repeat count of 65536 is no repeat of 0, a channel of
    // 65536 no channel 0.
    void numberThatDoesNotFitIsNotWrapped()
    {
        const std::unique_ptr<Project> project = fieldsProject(QStringLiteral("NV515"));
        // Both numbers are chosen for their low 16 bits: 0x10000 would wrap to 0, a real channel,
        // and 0x10000 + 250 to 250, a believable time.
        master(*project)->setAnalogOutput(1, 0x10000);
        master(*project)->getDigitalInputs()->getInputAtAddress(1)->setPressRepeatTime(0x10000 + 250);
        const std::unique_ptr<ProjectStruct> image = build(*project);
        // One report for each of the two damaged fields and none besides.
        QCOMPARE(image->fieldProblems().size(), 2);
        // Analog output 2 at 3 bytes after the first, its channel after its use flag.
        const int analogOutputs = image->layout().analogOutputs;
        QVERIFY(bytesAt(*image, analogOutputs + 3 + 1, 2) != hex("0000"));
        // The second input's record starts 4 bytes after the first and its repeat time 2 bytes
        // into it. A wrapped 250 is 0x00FA, which would read FA 00 there.
        QVERIFY(bytesAt(*image, kDigitalInputs + 4 + 2, 2) != hex("FA00"));
        ProjectFixture::releaseReferences(*project);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included after
// it, as the closing line does.
NV_TEST_MAIN(TestProjectStructFields)
#include "tst_projectstructfields.moc"
