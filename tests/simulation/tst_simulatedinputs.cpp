#include "model/hardware/analoginputconfig.h"
#include "model/hardware/analoginputzoneconfig.h"
#include "model/hardware/analogmodule.h"
#include "model/hardware/digitalinputconfig.h"
#include "model/hardware/dmxmodbusmodule.h"
#include "model/hardware/driver.h"
#include "simulation/driversimulator.h"
#include "simulationeventlog.h"
#include "simulationtesthelpers.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QtTest>

using namespace simtest;

namespace {

QSharedPointer<AnalogInputConfig> masterAnalog(Project& project, int address)
{
    return project.getSystemSettings()->getMasterDriver()->getAnalogInputs()->getInputAtAddress(address);
}

QSharedPointer<AnalogInputConfig> dmxInputConfig(Project& project, int number)
{
    return project.getSystemSettings()->getMasterDriver()->getDMXinputs()->getInputConfig(number);
}

QSharedPointer<ProjectEvent> analogEvent(EventLog& log, const QString& name, int input, ProjectEvent::InputState state,
                                         int sourceNumber = 0)
{
    const auto event = log.add(name);
    event->setAnalogInput(input, state, ProjectEvent::Driver, sourceNumber);
    return event;
}

} // namespace

class TestSimulatedInputs : public QObject
{
    Q_OBJECT

private slots:
    void buttons_data();
    void buttons();
    void onlyTheFirstMatchingEventRuns();
    void keyWithoutConfigurationIsIgnored();
    void onOffInput();
    void onOffStartValue();
    void valueInputOfASlaveReportsEveryValue();
    void filters_data();
    void filters();
    void averageRisesSampleBySample();
    void shortSamplingPeriodsCountAsTenMilliseconds_data();
    void shortSamplingPeriodsCountAsTenMilliseconds();
    void multirangeLeavesThenEnters();
    void dmxInputs();
};

void TestSimulatedInputs::buttons_data()
{
    QTest::addColumn<int>("wiring");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("normally open") << int(DigitalInputConfig::NormalOpen) << QStringList{"on", "off"};
    QTest::newRow("normally closed") << int(DigitalInputConfig::NormalClose) << QStringList{"off", "on"};
    QTest::newRow("ignored") << int(DigitalInputConfig::Ignore) << QStringList{};
}

void TestSimulatedInputs::buttons()
{
    QFETCH(int, wiring);
    QFETCH(QStringList, expected);
    auto project = smallProject();
    project->getSystemSettings()->getMasterDriver()->getDigitalInput(3)->setConfig(
        DigitalInputConfig::InputConfig(wiring));
    DriverSimulator simulator;
    EventLog log(*project, simulator);
    log.add(QStringLiteral("on"))->setDigitalInput(3, ProjectEvent::On);
    log.add(QStringLiteral("off"))->setDigitalInput(3, ProjectEvent::Off);
    simulator.setProject(project.get());
    simulator.keyPress(3);
    simulator.keyRelease(3);
    QCOMPARE(log.entries, expected);
}

void TestSimulatedInputs::onlyTheFirstMatchingEventRuns()
{
    auto project = smallProject();
    DriverSimulator simulator;
    EventLog log(*project, simulator);
    log.add(QStringLiteral("first"))->setDigitalInput(2, ProjectEvent::On);
    log.add(QStringLiteral("second"))->setDigitalInput(2, ProjectEvent::On);
    log.add(QStringLiteral("external"))->setExternalDigitalInput(2, ProjectEvent::On, ProjectEvent::Driver, 1);
    simulator.setProject(project.get());
    simulator.digitalInput(2, ProjectEvent::On, ProjectEvent::Driver, 0);
    simulator.digitalInput(2, ProjectEvent::On, ProjectEvent::Driver, 5);
    QCOMPARE(log.entries, (QStringList{"first", "external"}));
}

void TestSimulatedInputs::keyWithoutConfigurationIsIgnored()
{
    auto project = smallProject();
    DriverSimulator simulator;
    EventLog log(*project, simulator);
    log.add(QStringLiteral("on"))->setDigitalInput(99, ProjectEvent::On);
    simulator.setProject(project.get());
    QVERIFY(!project->getSystemSettings()->getMasterDriver()->getDigitalInput(99));
    simulator.keyPress(99);
    simulator.keyRelease(99);
    QVERIFY(log.entries.isEmpty());
}

void TestSimulatedInputs::onOffInput()
{
    auto project = smallProject(QStringLiteral("NV296"));
    auto slave = QSharedPointer<Driver>::create(QStringLiteral("NV296"), false);
    project->getSystemSettings()->addSlaveDriver(slave);
    slave->getAnalogInputs()->addInput();
    const auto config = slave->getAnalogInputs()->getInputAtAddress(0);
    config->setMode(AnalogInputConfig::OnOff);
    config->setHysteresis(85, 170);
    DriverSimulator simulator;
    EventLog log(*project, simulator);
    analogEvent(log, QStringLiteral("on"), 0, ProjectEvent::On, 1);
    analogEvent(log, QStringLiteral("off"), 0, ProjectEvent::Off, 1);
    simulator.setProject(project.get());
    QStringList seen;
    for (int value : {100, 170, 120, 85, 86}) {
        log.entries.clear();
        simulator.analogInput(0, ProjectEvent::Driver, 1, value);
        seen.append(QStringLiteral("%1:%2").arg(value).arg(log.entries.join(QLatin1Char(','))));
    }
    QCOMPARE(seen, (QStringList{"100:", "170:on", "120:", "85:off", "86:"}));
}

void TestSimulatedInputs::onOffStartValue()
{
    SteppedRun run;
    auto project = smallProject();
    const auto config = masterAnalog(*project, 0);
    config->setMode(AnalogInputConfig::OnOff);
    config->setHysteresis(85, 170);
    config->setStartValue(true);
    DriverSimulator simulator;
    EventLog log(*project, simulator);
    analogEvent(log, QStringLiteral("on"), 0, ProjectEvent::On);
    analogEvent(log, QStringLiteral("off"), 0, ProjectEvent::Off);
    simulator.setProject(project.get());
    simulator.start();
    QVERIFY(simulator.analogState(0, ProjectEvent::Driver, 0));
    simulator.masterAnalogInput(0, 200);
    run.advance(30);
    QVERIFY(log.entries.isEmpty());
    simulator.masterAnalogInput(0, 85);
    run.advance(30);
    QCOMPARE(log.entries, QStringList{"off"});
}

void TestSimulatedInputs::valueInputOfASlaveReportsEveryValue()
{
    auto project = smallProject(QStringLiteral("NV296"));
    auto slave = QSharedPointer<Driver>::create(QStringLiteral("NV296"), false);
    project->getSystemSettings()->addSlaveDriver(slave);
    slave->getAnalogInputs()->addInput();
    slave->getAnalogInputs()->getInputAtAddress(0)->setMode(AnalogInputConfig::Value);
    DriverSimulator simulator;
    EventLog log(*project, simulator);
    analogEvent(log, QStringLiteral("value"), 0, ProjectEvent::ValueChange, 1);
    simulator.setProject(project.get());
    simulator.analogInput(0, ProjectEvent::Driver, 1, 40);
    simulator.analogInput(0, ProjectEvent::Driver, 1, 40);
    QCOMPARE(log.entries, (QStringList{"value", "value"}));
    QCOMPARE(simulator.analogValue(0, ProjectEvent::Driver, 1), 40);
    // An input without configuration keeps nothing.
    simulator.analogInput(5, ProjectEvent::Driver, 1, 40);
    QCOMPARE(simulator.analogValue(5, ProjectEvent::Driver, 1), 0);
}

void TestSimulatedInputs::filters_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<QList<int>>("samples");
    QTest::addColumn<int>("expected");
    QTest::newRow("median") << int(AnalogInputConfig::Median) << QList<int>{10, 30, 20, 40} << 25;
    QTest::newRow("median, odd") << int(AnalogInputConfig::Median) << QList<int>{10, 30, 20} << 20;
    QTest::newRow("dominant") << int(AnalogInputConfig::Dominant) << QList<int>{5, 7, 7, 5} << 5;
    QTest::newRow("average without extremes") << int(AnalogInputConfig::Average_No_Extremes)
                                              << QList<int>{0, 100, 100, 255} << 100;
    QTest::newRow("average") << int(AnalogInputConfig::Average) << QList<int>{0, 100, 100, 255} << 113;
    QTest::newRow("minimum") << int(AnalogInputConfig::Minimum) << QList<int>{40, 10, 30} << 10;
    QTest::newRow("maximum") << int(AnalogInputConfig::Maximum) << QList<int>{40, 10, 30} << 40;
    QTest::newRow("no filter") << int(AnalogInputConfig::NoFilter) << QList<int>{40, 10, 30} << 30;
}

void TestSimulatedInputs::filters()
{
    QFETCH(int, function);
    QFETCH(QList<int>, samples);
    QFETCH(int, expected);
    SteppedRun run;
    auto project = smallProject();
    const auto config = masterAnalog(*project, 1);
    config->setMode(AnalogInputConfig::Value);
    config->setFilterFunction(AnalogInputConfig::FilterFunction(function));
    config->setFilterSamplesCount(samples.size());
    // One sample per 30 ms tick from the second tick on.
    config->setFilterSamplingPeriod(QTime(0, 0, 0, 30));
    DriverSimulator simulator;
    simulator.setProject(project.get());
    simulator.start();
    run.advance(30);
    for (int sample : qAsConst(samples)) {
        simulator.masterAnalogInput(1, sample);
        run.advance(30);
    }
    QCOMPARE(simulator.analogValue(1, ProjectEvent::Driver, 0), expected);
}

void TestSimulatedInputs::averageRisesSampleBySample()
{
    SteppedRun run;
    auto project = smallProject();
    const auto config = masterAnalog(*project, 1);
    config->setMode(AnalogInputConfig::Value);
    config->setFilterFunction(AnalogInputConfig::Average);
    config->setFilterSamplesCount(4);
    DriverSimulator simulator;
    simulator.setProject(project.get());
    simulator.start();
    // Two samples of the raw value 0 in the first 30 ms, three in each tick after.
    run.advance(30);
    simulator.masterAnalogInput(1, 200);
    run.advance(30);
    QCOMPARE(simulator.analogValue(1, ProjectEvent::Driver, 0), 150);
    run.advance(30);
    QCOMPARE(simulator.analogValue(1, ProjectEvent::Driver, 0), 200);
}

void TestSimulatedInputs::shortSamplingPeriodsCountAsTenMilliseconds_data()
{
    QTest::addColumn<QTime>("period");
    QTest::newRow("0 ms") << QTime(0, 0);
    QTest::newRow("3 ms") << QTime(0, 0, 0, 3);
    QTest::newRow("not a time") << QTime();
}

void TestSimulatedInputs::shortSamplingPeriodsCountAsTenMilliseconds()
{
    QFETCH(QTime, period);
    SteppedRun run;
    auto project = smallProject();
    const auto config = masterAnalog(*project, 1);
    config->setMode(AnalogInputConfig::Value);
    config->setFilterFunction(AnalogInputConfig::Average);
    config->setFilterSamplesCount(4);
    config->setFilterSamplingPeriod(period);
    DriverSimulator simulator;
    simulator.setProject(project.get());
    simulator.start();
    run.advance(30);
    simulator.masterAnalogInput(1, 200);
    run.advance(30);
    QCOMPARE(simulator.analogValue(1, ProjectEvent::Driver, 0), 150);
}

void TestSimulatedInputs::multirangeLeavesThenEnters()
{
    auto project = smallProject();
    project->getSystemSettings()->getMasterDriver()->setUseDMXinput(true);
    const auto config = dmxInputConfig(*project, 2);
    config->setMode(AnalogInputConfig::Multirange);
    DriverSimulator simulator;
    EventLog log(*project, simulator);
    auto low = QSharedPointer<AnalogInputZoneConfig>::create();
    low->setRange(0, 100);
    low->setInEvent(log.add(QStringLiteral("enter low")));
    low->setOutEvent(log.add(QStringLiteral("leave low")));
    config->addMultizone(low);
    auto high = QSharedPointer<AnalogInputZoneConfig>::create();
    high->setRange(50, 150);
    high->setInEvent(log.add(QStringLiteral("enter high")));
    high->setOutEvent(log.add(QStringLiteral("leave high")));
    config->addMultizone(high);
    simulator.setProject(project.get());
    simulator.dmxInput(2, 20);
    log.entries.clear();
    simulator.dmxInput(2, 120);
    QCOMPARE(log.entries, (QStringList{"leave low", "enter high"}));
}

void TestSimulatedInputs::dmxInputs()
{
    auto project = smallProject();
    const QSharedPointer<Driver> master = project->getSystemSettings()->getMasterDriver();
    master->setUseDMXinput(true);
    const auto config = dmxInputConfig(*project, 4);
    config->setMode(AnalogInputConfig::OnOff);
    DriverSimulator simulator;
    EventLog log(*project, simulator);
    log.add(QStringLiteral("on"))->setDMXinput(4, ProjectEvent::On);
    simulator.setProject(project.get());
    simulator.dmxInput(4, 200);
    QCOMPARE(log.entries, QStringList{"on"});
    // An input of mode Ignore keeps its value and raises nothing.
    simulator.dmxInput(6, 99);
    QCOMPARE(simulator.dmxInputValue(6), 99);
    QCOMPARE(log.entries.size(), 1);
    // Beyond the inputs, or with the DMX input unused, nothing is kept.
    simulator.dmxInput(master->getDMXinputsCount(), 10);
    QCOMPARE(simulator.dmxInputValue(master->getDMXinputsCount()), 0);
    master->setUseDMXinput(false);
    simulator.dmxInput(4, 0);
    QCOMPARE(simulator.dmxInputValue(4), 200);
}

NV_TEST_MAIN(TestSimulatedInputs)
#include "tst_simulatedinputs.moc"
