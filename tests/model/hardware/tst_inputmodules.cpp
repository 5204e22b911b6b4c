/*
 * Checks how inputs are stored and addressed, first in the plain address list and then in the DMX,
 * analog and digital modules. An input has both a position, given by the order of adding, and an
 * address that can be changed; many tests depend on telling the two apart. The address rules are
 * tested on the list with tables, then again through the modules, where signals and maximums are
 * checked too. Copies and assignments are tested for separate input objects and for what the
 * target keeps. The tests create their own lists and modules and share only a small helper for
 * building lists.
 */
#include "model/hardware/analogmodule.h"
#include "model/hardware/digitalmodule.h"
#include "model/hardware/dmxmodbusmodule.h"
#include "model/hardware/inputsconfiglist.h"
#include "support/testenv.h"
#include "hardwaretesthelpers.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QtTest>

using AnalogList = InputsConfigList<AnalogInputConfig>;

namespace {

// A list holding inputs at the given addresses, in that order.
AnalogList listAt(const QList<int>& addresses, int max)
{
    // The maximum does not limit adding at a given address. Rows below rely on this, such as
    // addresses 0, 1 and 2 in a list with a maximum of 2.
    AnalogList list(max);
    for (int address : addresses)
        list.addInput(QSharedPointer<AnalogInputConfig>::create(), address);
    return list;
}

} // namespace

class TestInputModules : public QObject
{
    Q_OBJECT

private slots:
    void addAtLowestFreeAddress_data()
    {
        QTest::addColumn<QList<int>>("addresses");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("address");
        QTest::newRow("empty") << QList<int>{} << 8 << 0 << 0;
        // The new input is appended at position 3 but gets address 2, the lowest one not in use.
        QTest::newRow("gap") << QList<int>{0, 1, 3} << 8 << 3 << 2;
        QTest::newRow("gap at 0") << QList<int>{2, 1} << 8 << 2 << 0;
        // Address 2 is free, but three inputs already reach the maximum of 3, so nothing is added.
        QTest::newRow("full") << QList<int>{0, 1, 3} << 3 << -1 << -1;
    }

    void addAtLowestFreeAddress()
    {
        QFETCH(QList<int>, addresses);
        QFETCH(int, max);
        QFETCH(int, position);
        QFETCH(int, address);
        AnalogList list = listAt(addresses, max);
        QCOMPARE(list.addInput(QSharedPointer<AnalogInputConfig>::create()), position);
        // After a failed add the position is -1, for which the address is expected to be -1 as
        // well, so one check serves all rows.
        QCOMPARE(list.addressAtIndex(position), address);
        QCOMPARE(list.count(), addresses.size() + (position >= 0 ? 1 : 0));
    }

    void setAddress_data()
    {
        QTest::addColumn<QList<int>>("addresses");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("result");
        // Address 3 is in use, so the search goes upwards and stops at 4, which is below the
        // maximum of 8.
        QTest::newRow("taken: next free above") << QList<int>{0, 1, 3} << 8 << 1 << 3 << 4;
        // With a maximum of 4 nothing is left above 3, so the search restarts at 0. That is in
        // use, and 1 belongs to the moving input itself, so it counts as free.
        QTest::newRow("taken: own address is free") << QList<int>{0, 1, 3} << 4 << 1 << 3 << 1;
        // The maximum bounds the search only: address 9 may exist, but from 3 the search wraps
        // round and finds 0.
        QTest::newRow("taken: wraps to lowest free") << QList<int>{1, 2, 3, 9} << 4 << 9 << 3 << 0;
        QTest::newRow("no such input") << QList<int>{0, 1} << 8 << 5 << 2 << -1;
        // A free address is accepted as requested, even 100 in a list with a maximum of 64.
        QTest::newRow("free, past the maximum") << QList<int>{0, 1} << 64 << 0 << 100 << 100;
        // Below the maximum of 2 both 0 and 1 are taken, so the request stands and two inputs now
        // share address 0.
        QTest::newRow("all taken: keeps the request") << QList<int>{0, 1, 2} << 2 << 2 << 0 << 0;
    }

    void setAddress()
    {
        QFETCH(QList<int>, addresses);
        QFETCH(int, max);
        QFETCH(int, address);
        QFETCH(int, requested);
        QFETCH(int, result);
        AnalogList list = listAt(addresses, max);
        // Fetched before the move, because afterwards the old address may no longer lead to this
        // input.
        const auto moving = list.atAddress(address);
        QCOMPARE(list.setAddress(address, requested), result);
        // Moving changes the address, not the position: the same object must still be where its
        // old address stood in the original order.
        if (result >= 0)
            QCOMPARE(list.atIndex(addresses.indexOf(address)), moving);
        if (result >= 0)
            QCOMPARE(list.addressAtIndex(addresses.indexOf(address)), result);
        else
            QCOMPARE(list.addresses(), addresses);
    }

    void lowerMaximumDropsAddressesAboveIt()
    {
        AnalogList list = listAt({0, 3, 1, 2}, 8);
        // A negative maximum is ignored and removes nothing.
        list.setMaxInputsCount(-1);
        QCOMPARE(list.count(), 4);
        // Addresses decide, not positions: address 3 at position 1 is dropped, address 1 at
        // position 2 stays, and the order of the rest is kept.
        list.setMaxInputsCount(2);
        QCOMPARE(list.addresses(), (QList<int>{0, 1}));
        QCOMPARE(list.maxInputsCount(), 2);
    }

    void copyFromIsDeep()
    {
        AnalogList source = listAt({4, 2}, 16);
        source.addInput(QSharedPointer<AnalogInputConfig>(), 9); // no configuration: skipped
        AnalogList copy;
        copy.copyFrom(source);
        QCOMPARE(copy.addresses(), (QList<int>{4, 2}));
        QCOMPARE(copy.maxInputsCount(), 16);
        QVERIFY(copy.atAddress(4) != source.atAddress(4));
        copy.atAddress(4)->setHystHi(1);
        // 170 is the upper threshold a new input starts with; changing the copy must not touch it
        // in the source.
        QCOMPARE(source.atAddress(4)->hystLvlHi(), 170);
    }

    void dmxModbusModuleCreatesOnDemand()
    {
        DMXModbusModule module(512);
        QCOMPARE(module.type(), DMXModbusModule::DMX_ModbusInputType);
        // An index past the 512 inputs still yields an object, set to Ignore. Asking again returns
        // the same one, and even a negative index does not give null.
        const auto input = module.getInputConfig(600);
        QVERIFY(input);
        QCOMPARE(input->getMode(), AnalogInputConfig::Ignore);
        QCOMPARE(module.getInputConfig(600), input);
        QCOMPARE(module.getInputConfig(-3).isNull(), false);

        QSignalSpy count(&module, &DMXModbusModule::inputsCountChanged);
        // Silent, since the count is still 512: creating input 600 on demand did not raise it.
        module.setInputsCount(512);
        module.setInputsCount(10);
        QCOMPARE(hardwaretest::signalInts(count), (QList<int>{10}));
    }

    void dmxModbusModuleCopyIsDeep()
    {
        DMXModbusModule module(4);
        module.setAddress(3);
        module.getInputConfig(1)->setOutAddress(77);
        DMXModbusModule copy(module);
        QCOMPARE(copy.getAddress(), 3);
        QCOMPARE(copy.getInputsCount(), 4);
        QVERIFY(copy.getInputConfig(1) != module.getInputConfig(1));
        QCOMPARE(copy.getInputConfig(1)->getOutAddress(), 77);

        DMXModbusModule assigned(0);
        assigned.setName("kept");
        // Assignment replaces the count and the inputs with separate copies, but the name stays.
        assigned = module;
        QCOMPARE(assigned.getName(), QString("kept"));
        QCOMPARE(assigned.getInputConfig(1)->getOutAddress(), 77);
        QVERIFY(assigned.getInputConfig(1) != module.getInputConfig(1));
    }

    // A module announces a change of every input it holds, held before or after the
    // listener came, and a copy announces its own inputs only.
    void inputChangesAnnounced()
    {
        DMXModbusModule dmx(8);
        const QSharedPointer<AnalogInputConfig> before = dmx.getInputConfig(3);
        QSignalSpy dmxSpy(&dmx, &DMXModbusModule::inputChanged);
        before->setOutAddress(40);
        // This input is requested only after the spy was attached, while the one at 3 was already
        // held; both must be reported with their index.
        dmx.getInputConfig(5)->setOutAddress(41);
        QCOMPARE(dmxSpy.size(), 2);
        QCOMPARE(dmxSpy.at(0).at(0).toInt(), 3);
        QCOMPARE(dmxSpy.at(1).at(0).toInt(), 5);

        DMXModbusModule copy(dmx);
        QSignalSpy copySpy(&copy, &DMXModbusModule::inputChanged);
        copy.getInputConfig(3)->setOutAddress(42);
        QCOMPARE(copySpy.size(), 1);
        QCOMPARE(copySpy.at(0).at(0).toInt(), 3);
        // Still 2: the change made in the copy must not be reported by the source.
        QCOMPARE(dmxSpy.size(), 2);

        AnalogModule analog(2, 8);
        // The signal of an analog module is checked against the address of the input, which is why
        // it is looked up here.
        const int address = analog.getAddressAtIndex(1);
        QSignalSpy analogSpy(&analog, &DMXModbusModule::inputChanged);
        analog.getInputAtIndex(1)->setOutAddress(43);
        QCOMPARE(analogSpy.size(), 1);
        QCOMPARE(analogSpy.at(0).at(0).toInt(), address);
    }

    void analogModuleBuiltIn()
    {
        AnalogModule module(4, 256);
        QCOMPARE(module.type(), DMXModbusModule::AnalogInputType);
        QCOMPARE(module.addresses(), (QList<int>{0, 1, 2, 3}));
        QCOMPARE(module.getInputsCount(), 4);
        // Unlike the DMX module, this one does not create inputs on demand: an address not in use
        // gives null.
        QVERIFY(!module.getInputConfig(4));
        QCOMPARE(module.getInputAddress(module.getInputAtIndex(2)), 2);

        QSignalSpy removed(&module, &AnalogModule::inputRemoved);
        QSignalSpy count(&module, &DMXModbusModule::inputsCountChanged);
        // The two signals carry different things: inputRemoved names the input that went, number
        // 3, and inputsCountChanged gives the 3 inputs left.
        module.removeInput();
        QCOMPARE(hardwaretest::signalInts(removed), (QList<int>{3}));
        QCOMPARE(hardwaretest::signalInts(count), (QList<int>{3}));
    }

    void analogModuleExternal()
    {
        AnalogModule module(0, 3);
        QSignalSpy inserted(&module, &AnalogModule::inputInserted);
        QSignalSpy moved(&module, &AnalogModule::inputAddressChanged);
        module.addInput();
        module.addInput();
        module.addInput();
        module.addInput(); // at the maximum
        QCOMPARE(hardwaretest::signalInts(inserted), (QList<int>{0, 1, 2}));
        const auto second = module.getInputAtAddress(1);
        // Address 7 lies above the maximum of 3 but is free, so it is accepted. The input keeps
        // its position between 0 and 2.
        QCOMPARE(module.setInputAddress(second, 7), 7);
        QCOMPARE(module.addresses(), (QList<int>{0, 7, 2}));

        // The input added last goes, not the highest address.
        module.removeInput();
        QCOMPARE(module.addresses(), (QList<int>{0, 7}));

        const auto stranger = QSharedPointer<AnalogInputConfig>::create();
        QCOMPARE(module.setInputAddress(stranger, 0), -1);
        // The failed move of an unknown input is announced too, which makes two signals for one
        // real move.
        QCOMPARE(moved.count(), 2);
        QCOMPARE(module.addresses(), (QList<int>{0, 7}));

        // setInput moves an input already there and adds nothing.
        module.setInput(5, second);
        module.setInput(1, stranger);
        QCOMPARE(module.addresses(), (QList<int>{0, 5}));
    }

    void analogModuleRestoresAddresses()
    {
        AnalogModule module(0, 2);
        const auto input = QSharedPointer<AnalogInputConfig>::create();
        // A given address is taken as it is, even 40 with a maximum of 2, so saved addresses can
        // be put back.
        module.addInput(40, input);
        QCOMPARE(module.getInputConfig(40), input);
        module.addInput(40, QSharedPointer<AnalogInputConfig>::create());
        module.addInput(41, QSharedPointer<AnalogInputConfig>::create()); // at the maximum
        // A repeated address is accepted, but the number of inputs is limited, so 41 is refused.
        // Looking up 40 finds the input added first.
        QCOMPARE(module.addresses(), (QList<int>{40, 40}));
        QCOMPARE(module.getInputConfig(40), input);
    }

    void analogModuleCopyKeepsMaximum()
    {
        AnalogModule full(2, 2);
        full.getInputAtIndex(0)->setRange(3, 4);
        AnalogModule copy(full);
        QCOMPARE(copy.getMaxInputsCount(), 2);
        QVERIFY(copy.getInputAtIndex(0) != full.getInputAtIndex(0));
        QCOMPARE(copy.getInputAtIndex(0)->minValue(), 3);
        // The copy took over the maximum of 2 and is already full, so this adds nothing.
        copy.addInput();
        QCOMPARE(copy.inputsCount(), 2);

        AnalogModule assigned(0, 10);
        QSignalSpy name(&assigned, &NamedEntity::nameChanged);
        full.setName("Analog");
        assigned = full;
        // Unlike assignment of a DMX module, this one announces a name change on the target.
        QCOMPARE(name.count(), 1);
        QCOMPARE(assigned.addresses(), (QList<int>{0, 1}));
        // The maximum follows the source, down from 10 to 2.
        QCOMPARE(assigned.getMaxInputsCount(), 2);
    }

    void digitalModuleFresh()
    {
        DigitalModule module(16, 16);
        QCOMPARE(module.inputsCount(), 16);
        // Two separate counts: inputsCount covers the inputs with addresses, getInputsCount the
        // table filled by getInput, which is still empty.
        QCOMPARE(module.getInputsCount(), 0);
        QCOMPARE(module.addresses().first(), 0);
        QCOMPARE(module.addresses().last(), 15);
        const auto input = module.getInputAtIndex(5);
        QCOMPARE(input->getConfig(), DigitalInputConfig::NormalOpen);
        QVERIFY(!input->isPressRepeat());
        QCOMPARE(input->getPressRepeatTime(), 250);
        QCOMPARE(input->getName(), QString());

        QSignalSpy inserted(&module, &DigitalModule::inputInserted);
        // The module already holds its maximum of 16, so no input is added and no signal sent.
        module.addInput();
        QCOMPARE(inserted.count(), 0);
    }

    void digitalModuleAddFillsGap()
    {
        DigitalModule module(0, 8);
        for (int address : {0, 1, 2, 4, 5})
            module.addInput(address, QSharedPointer<DigitalInputConfig>::create());
        // The default input is the pattern for new ones: the added input takes over its settings
        // but is an object of its own.
        module.getDefaultInput()->setPressRepeat(true);
        module.addInput();
        // The gap at 3 is filled, yet the input is appended at position 5; the list is not sorted
        // by address.
        QCOMPARE(module.addresses(), (QList<int>{0, 1, 2, 4, 5, 3}));
        QVERIFY(module.getInputAtIndex(5)->isPressRepeat());
        QVERIFY(module.getInputAtIndex(5) != module.getDefaultInput());
    }

    void digitalModuleMoves()
    {
        DigitalModule module(4, 4);
        QSignalSpy moved(&module, &DigitalModule::inputAddressChanged);
        const auto first = module.getInputAtIndex(0);
        // Address 2 is taken, 3 as well, and 4 would reach the maximum, so the search wraps round
        // to the input's own address 0.
        module.setInputAddress(first, 2);
        QCOMPARE(module.addresses(), (QList<int>{0, 1, 2, 3}));  // every other address held
        // Removing the last input frees address 3, so the same request now moves the input there.
        module.removeInput();
        module.setInputAddress(first, 2);
        QCOMPARE(module.addresses(), (QList<int>{3, 1, 2}));     // next free above 2
        module.setInputAddress(QSharedPointer<DigitalInputConfig>::create(), 0);
        // One signal for each of the three calls, including the first, which changed nothing, and
        // the last, where the unknown input is reported as -1.
        QCOMPARE(hardwaretest::signalInts(moved), (QList<int>{0, 0, -1}));
        QCOMPARE(module.addresses(), (QList<int>{3, 1, 2}));
    }

    void digitalModuleSortAndLookup()
    {
        DigitalModule module(0, 8);
        const auto a = QSharedPointer<DigitalInputConfig>::create();
        const auto b = QSharedPointer<DigitalInputConfig>::create();
        module.addInput(0, a);
        module.addInput(5, QSharedPointer<DigitalInputConfig>::create());
        module.addInput(2, b);
        module.addInput(2, QSharedPointer<DigitalInputConfig>::create());
        // Two inputs share address 2; the one added first is found.
        QCOMPARE(module.getInputAtAddress(2), b);
        QCOMPARE(module.getAddressAtIndex(-1), -1);
        // Four inputs fill the positions 0 to 3, so 4 is just past the end.
        QCOMPARE(module.getAddressAtIndex(4), -1);
        // Takes out the duplicate at address 2, which was added last, so the sorted order below is
        // unambiguous.
        module.removeInput();
        module.sortByAddress(Qt::DescendingOrder);
        QCOMPARE(module.addresses(), (QList<int>{5, 2, 0}));
        module.sortByAddress(Qt::AscendingOrder);
        QCOMPARE(module.addresses(), (QList<int>{0, 2, 5}));
    }

    void digitalModuleByNumberTable()
    {
        DigitalModule module(0, 8);
        // The first request for a number creates the input and the next returns the same object.
        // One entry is counted, not six.
        const auto created = module.getInput(5);
        QCOMPARE(module.getInputsCount(), 1);
        QCOMPARE(module.getInput(5), created);
        module.getDefaultInput()->setConfig(DigitalInputConfig::NormalClose);
        // The default is applied only on creation; changing it later leaves existing inputs alone.
        QCOMPARE(created->getConfig(), DigitalInputConfig::NormalOpen);

        // An empty default must not leave the module without one, since adding inputs takes
        // settings from it.
        module.setDefaultConfig({});
        QVERIFY(module.getDefaultInput());
    }

    void digitalModuleCopy()
    {
        DigitalModule module(3, 8);
        module.getInput(1);
        module.getInputAtIndex(1)->setPressRepeatTime(900);
        DigitalModule copy(module);
        QCOMPARE(copy.addresses(), module.addresses());
        // The table filled by getInput is not copied, although the source has one entry; the
        // inputs with addresses are.
        QCOMPARE(copy.getInputsCount(), 0);
        QVERIFY(copy.getInputAtIndex(1) != module.getInputAtIndex(1));
        QCOMPARE(copy.getInputAtIndex(1)->getPressRepeatTime(), 900);
        QVERIFY(copy.getDefaultInput() != module.getDefaultInput());

        DigitalModule assigned(0, 1);
        const auto defaultObject = assigned.getDefaultInput();
        module.getDefaultInput()->setPressRepeatTime(100);
        assigned = module;
        // Assignment writes the new settings into the existing default object, so a pointer taken
        // earlier stays valid and sees the 100. A copied module gets a default object of its own
        // instead.
        QCOMPARE(assigned.getDefaultInput(), defaultObject);
        QCOMPARE(defaultObject->getPressRepeatTime(), 100);
        QCOMPARE(assigned.getMaxInputsCount(), 8);
        QCOMPARE(assigned.addresses(), (QList<int>{0, 1, 2}));
    }

    void digitalInputAssignmentIsSilent()
    {
        DigitalInputConfig a, b;
        b.setName("Door");
        b.setConfig(DigitalInputConfig::Ignore);
        QSignalSpy name(&a, &NamedEntity::nameChanged);
        a = b;
        // The name is taken over without a signal, so listeners of the target are not told. This
        // differs from a DMX channel, which keeps its own name on assignment.
        QCOMPARE(name.count(), 0);
        QCOMPARE(a.getName(), QString("Door"));
        QCOMPARE(a.getConfig(), DigitalInputConfig::Ignore);
    }
};

NV_TEST_MAIN(TestInputModules)
#include "tst_inputmodules.moc"
