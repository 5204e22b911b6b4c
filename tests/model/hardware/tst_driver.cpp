/*
 * Checks what a driver offers for each type and role, and how it spreads its outputs over DMX
 * lines. A table of types, each as master and as slave, is compared with a newly built driver.
 * Other tests follow output numbers across lines, the limits of analog outputs and DMX inputs, and
 * the signals sent on changes. The last two separate copying, which builds new parts that refer to
 * the new driver, from assignment, which fills the parts the target already has. Each test creates
 * its own drivers.
 */
#include "model/hardware/driver.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QtTest>

class TestDriver : public QObject
{
    Q_OBJECT

private slots:
    // Each row holds the expected state right after construction. Masters and slaves of one type
    // have the same lines, outputs and external limits; the built-in inputs, analog outputs, DMX
    // input use, synchronisation and names depend on the role.
    void capabilities_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("master");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("outputs");
        QTest::addColumn<int>("analog");
        QTest::addColumn<int>("digital");
        QTest::addColumn<int>("dmxInputs");
        QTest::addColumn<int>("analogOutputs");
        QTest::addColumn<int>("maxExternalDigital");
        QTest::addColumn<int>("maxExternalAnalog");
        QTest::addColumn<bool>("usesDmxInput");
        QTest::addColumn<int>("synchro");
        QTest::addColumn<QString>("analogName");
        QTest::addColumn<QString>("digitalName");

        // The name a plain entity starts with. Slaves have no built-in inputs, and their modules
        // are expected to keep this name; reading it here avoids fixing its text in the table.
        const QString unnamed = NamedEntity().getName();
        //                           type    master lines outs an dig dmxIn aOut exD   exA  dmx   synchro
        QTest::newRow("NV515 master") << "NV515" << true << 1 << 512 << 4 << 16 << 512 << 2 << 256 << 64 << true
                                      << int(Driver::SynchroNone) << "Driver built-in analog inputs"
                                      << "Driver built-in digital inputs";
        QTest::newRow("NV515 slave") << "NV515" << false << 1 << 512 << 0 << 0 << 0 << 0 << 256 << 64 << false
                                     << int(Driver::SynchroSlave) << unnamed << unnamed;
        // DMX input use is on for this master although it has no DMX inputs, so the flag cannot be
        // derived from the count.
        QTest::newRow("NV517 master") << "NV517" << true << 1 << 128 << 0 << 16 << 0 << 0 << 0 << 0 << true
                                      << int(Driver::SynchroNone) << "Driver built-in analog inputs"
                                      << "Driver built-in digital inputs";
        QTest::newRow("NV517 slave") << "NV517" << false << 1 << 128 << 0 << 0 << 0 << 0 << 0 << 0 << false
                                     << int(Driver::SynchroSlave) << unnamed << unnamed;
        // Two lines of 512 channels give the 1024 outputs.
        QTest::newRow("NV296 master") << "NV296" << true << 2 << 1024 << 4 << 16 << 512 << 2 << 1024 << 256 << true
                                      << int(Driver::SynchroNone) << "Master built-in analog inputs"
                                      << "Master built-in digital inputs";
        QTest::newRow("NV296 slave") << "NV296" << false << 2 << 1024 << 0 << 0 << 0 << 0 << 1024 << 256 << false
                                     << int(Driver::SynchroSlave) << unnamed << unnamed;
    }

    void capabilities()
    {
        // QFETCH finds a column by the variable's name and type, so both must match the addColumn
        // calls.
        QFETCH(QString, type);
        QFETCH(bool, master);
        QFETCH(int, lines);
        QFETCH(int, outputs);
        QFETCH(int, analog);
        QFETCH(int, digital);
        QFETCH(int, dmxInputs);
        QFETCH(int, analogOutputs);
        QFETCH(int, maxExternalDigital);
        QFETCH(int, maxExternalAnalog);
        QFETCH(bool, usesDmxInput);
        QFETCH(int, synchro);
        QFETCH(QString, analogName);
        QFETCH(QString, digitalName);

        Driver driver(type, master);
        QCOMPARE(driver.getDriverType(), type);
        QCOMPARE(driver.isMasterDriver(), master);
        QCOMPARE(driver.getAddress(), 0);
        QCOMPARE(driver.getDmxLineCount(), lines);
        QCOMPARE(driver.getDMXoutputsCount(), outputs);
        // Each line must point back to the driver that holds it.
        for (const auto& line : driver.getDmxLines())
            QCOMPARE(line->driver().data(), &driver);
        QCOMPARE(driver.getAnalogInputsCount(), analog);
        QCOMPARE(driver.getDigitalInputs()->inputsCount(), digital);
        // Built-in addresses run from 0 without gaps, so 16 inputs end at 15. The guard is needed
        // because last() must not be called on an empty list.
        if (digital > 0)
            QCOMPARE(driver.getDigitalInputs()->addresses().last(), digital - 1);
        QCOMPARE(driver.getDMXinputsCount(), dmxInputs);
        // A sample is enough: for 512 inputs the step visits 0, 97, 194, 291, 388 and 485. Each
        // input starts with its own index as output address.
        for (int k = 0; k < dmxInputs; k += 97)
            QCOMPARE(driver.getDMXinput(k)->getOutAddress(), k);
        QCOMPARE(driver.getAnalogOutputsCount(), analogOutputs);
        for (int i = 0; i < analogOutputs; ++i) {
            // Analog outputs start unused and unassigned, which is reported as -1.
            QVERIFY(!driver.isAnalogOutputUsed(i));
            QCOMPARE(driver.getAnalogOutput(i), -1);
        }
        QCOMPARE(driver.getMaxExternalDigitalInputsCount(), maxExternalDigital);
        QCOMPARE(driver.getExternalDigitalInputs()->getMaxInputsCount(), maxExternalDigital);
        QCOMPARE(driver.getMaxExternalAnalogInputsCount(), maxExternalAnalog);
        QCOMPARE(driver.getExternalAnalogInputs()->getMaxInputsCount(), maxExternalAnalog);
        QCOMPARE(driver.getExternalAnalogInputCount(), 0);
        QCOMPARE(driver.isDMXinputUsed(), usesDmxInput);
        QCOMPARE(int(driver.getTimingSynchronisation()), synchro);
        QCOMPARE(driver.getAnalogInputs()->getName(), analogName);
        QCOMPARE(driver.getDigitalInputs()->getName(), digitalName);
        QCOMPARE(driver.getExternalDigitalInputs()->getName(), QString("External digital inputs"));
        QCOMPARE(driver.getExternalAnalogInputs()->getName(), QString("External analog inputs"));
        // The name of the DMX input module is checked for masters only.
        if (master)
            QCOMPARE(driver.getDMXinputs()->getName(), QString("DMX input"));
    }

    void setDMXoutputsCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("lineCounts");
        QTest::addColumn<QList<int>>("emitted");
        // Lines are filled in order: 600 puts 512 on the first and the remaining 88 on the second.
        QTest::newRow("600") << 600 << QList<int>{512, 88} << QList<int>{600};
        QTest::newRow("512") << 512 << QList<int>{512, 0} << QList<int>{512};
        // The lines stop at 512 each, but the signal carries the requested 1500, not the 1024 that
        // fit.
        QTest::newRow("1500 is capped") << 1500 << QList<int>{512, 512} << QList<int>{1500};
        QTest::newRow("100 empties the second line") << 100 << QList<int>{100, 0} << QList<int>{100};
        // A negative count is ignored: both lines keep their initial 512 and nothing is emitted.
        QTest::newRow("negative") << -1 << QList<int>{512, 512} << QList<int>{};
    }

    void setDMXoutputsCount()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, lineCounts);
        QFETCH(QList<int>, emitted);
        // This type starts with 1024 outputs, so each non-negative row is a real change.
        Driver driver("NV296", true);
        QSignalSpy spy(&driver, &Driver::DMXoutputsCountChanged);
        driver.setDMXoutputsCount(count);
        QList<int> counts;
        for (const auto& line : driver.getDmxLines())
            counts.append(line->dmxChannelCount());
        QCOMPARE(counts, lineCounts);
        // Comparing the whole list of arguments checks both the values and the number of
        // emissions.
        QList<int> signalled;
        for (const auto& args : spy)
            signalled.append(args.at(0).toInt());
        QCOMPARE(signalled, emitted);
    }

    void outputAddressing()
    {
        Driver driver("NV296", true);
        QCOMPARE(driver.getDMXoutput(1023), driver.getDmxLine(1)->getOutputConfig(511));
        QVERIFY(!driver.getDMXoutput(1024));
        QVERIFY(!driver.getDMXoutput(-1));
        QCOMPARE(driver.getDmxLine(5), driver.getDmxLine(0));
        QCOMPARE(driver.getDmxLineIndex(driver.getDmxLine(1)), 1);
        QCOMPARE(driver.getDmxLineIndex(QSharedPointer<DMXoutConfig>::create(512)), -1);

        // Channel counts do not limit output numbers.
        driver.setDMXoutputsCount(100);
        const auto shared = QSharedPointer<DMXchannelConfig>::create();
        // Output 600 is index 600 - 512 = 88 of the second line. It stays reachable although the
        // driver is now set to 100 outputs.
        driver.setDMXoutput(600, shared);
        QCOMPARE(driver.getDMXoutput(600), shared);
        QCOMPARE(driver.getDmxLine(1)->getOutputConfig(88), shared);
        // 1024 is one past the last output. Neither this call nor the one with -1 may end up in
        // output 0.
        driver.setDMXoutput(1024, shared);
        driver.setDMXoutput(-1, shared);
        QVERIFY(driver.getDMXoutput(0) != shared);
    }

    void analogOutputsAndDmxInput()
    {
        Driver driver("NV515", true);
        driver.setAnalogOutput(1, 10);
        driver.setUseAnalogOutput(1, true);
        // This driver has analog outputs 0 and 1, so index 2 is ignored, reads back as -1 and does
        // not enlarge the list.
        driver.setAnalogOutput(2, 10);
        driver.setUseAnalogOutput(-1, true);
        QCOMPARE(driver.getAnalogOutput(1), 10);
        QVERIFY(driver.isAnalogOutputUsed(1));
        QCOMPARE(driver.getAnalogOutput(2), -1);
        QCOMPARE(driver.getAnalogOutputsCount(), 2);

        QSignalSpy use(&driver, &Driver::useDMXinputChanged);
        // A master of this type already uses its DMX input, so only switching it off is a change.
        driver.setUseDMXinput(true);
        QCOMPARE(use.count(), 0);
        driver.setUseDMXinput(false);
        QCOMPARE(use.count(), 1);

        QSignalSpy count(&driver, &Driver::DmxInputCountChanged);
        driver.setDMXinputsCount(100);
        QCOMPARE(count.count(), 1);
        QCOMPARE(driver.getDMXinputsCount(), 100);

        // Giving a slave number also ends the master role; no separate call is made for it.
        driver.setSlaveDriverNo(3);
        QVERIFY(!driver.isMasterDriver());
        QCOMPARE(driver.getSlaveDriverNo(), 3);
    }

    void copyIsDeepAndRepointed()
    {
        Driver source("NV296", true);
        // Each part gets a value that differs from its default, so that a part left out of the
        // copy would show up below.
        source.setName("Main");
        source.setAddress(4);
        source.setAnalogOutput(0, 33);
        source.getDmxLine(1)->setMtbf(50);
        source.getDMXoutput(5)->setRange(1, 9);
        source.getExternalAnalogInputs()->addInput();
        source.getExternalDigitalInputs()->addInput();
        source.getDMXinput(3)->setHystHi(99);

        Driver copy(source);
        QCOMPARE(copy.getName(), QString("Main"));
        QCOMPARE(copy.getAddress(), 4);
        QCOMPARE(copy.getAnalogOutput(0), 33);
        QCOMPARE(copy.getDmxLineCount(), 2);
        QCOMPARE(copy.getDmxLine(1)->mtbf(), 50);
        QCOMPARE(copy.getDMXoutput(5)->getRange(), std::make_pair(1, 9));
        // The copied lines must be new objects that refer to the copy. A line still pointing to
        // the source would report the wrong driver and lose it once the source is destroyed.
        for (int i = 0; i < 2; ++i) {
            QVERIFY(copy.getDmxLine(i) != source.getDmxLine(i));
            QCOMPARE(copy.getDmxLine(i)->driver().data(), &copy);
        }
        // Equal values do not prove a deep copy, so the pointers are compared as well.
        QVERIFY(copy.getDMXoutput(5) != source.getDMXoutput(5));
        QVERIFY(copy.getDMXinputs() != source.getDMXinputs());
        QCOMPARE(copy.getDMXinput(3)->hystLvlHi(), 99);
        QVERIFY(copy.getDMXinput(3) != source.getDMXinput(3));
        QCOMPARE(copy.getExternalAnalogInputCount(), 1);
        QVERIFY(copy.getExternalAnalogInputs() != source.getExternalAnalogInputs());
        QCOMPARE(copy.getExternalDigitalInputs()->inputsCount(), 1);
        QVERIFY(copy.getDigitalInputs() != source.getDigitalInputs());

        // The copy must announce changes of its own DMX input count, here from 512 to 7, exactly
        // once.
        QSignalSpy count(&copy, &Driver::DmxInputCountChanged);
        copy.setDMXinputsCount(7);
        QCOMPARE(count.count(), 1);
    }

    void assignmentKeepsModulesAndName()
    {
        Driver source("NV296", true);
        // Output 700 lies on the second line, at index 188, so the check below proves that
        // assignment goes beyond the first line.
        source.getDMXoutput(700)->setMasterable(DMXchannelConfig::NeverMasterable);
        source.setTimingSynchronisation(Driver::SynchroMaster);
        Driver target("NV296", false);
        target.setName("Slave");
        target.setAnalogOutputsCount(0);
        // Kept to show that assignment fills the existing module: the pointer stays the same while
        // its input count goes from 0 to the 4 of the source.
        const auto modules = target.getAnalogInputs();
        target = source;
        QCOMPARE(target.getName(), QString("Slave"));
        QCOMPARE(target.getAnalogInputs(), modules);
        QCOMPARE(target.getAnalogInputsCount(), 4);
        // The number of analog outputs is not taken over: the target keeps its 0 although the
        // source has 2.
        QCOMPARE(target.getAnalogOutputsCount(), 0);
        // Role and synchronisation follow the source, so the former slave is now a master.
        QVERIFY(target.isMasterDriver());
        QCOMPARE(target.getTimingSynchronisation(), Driver::SynchroMaster);
        QCOMPARE(target.getDMXoutput(700)->getMasterable(), DMXchannelConfig::NeverMasterable);
        // The lines of the target must still refer to the target, not to the source.
        QCOMPARE(target.getDmxLine(1)->driver().data(), &target);
    }
};

NV_TEST_MAIN(TestDriver)
#include "tst_driver.moc"
