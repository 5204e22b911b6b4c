#include "model/hardware/modbusconfig.h"
#include "model/projectevent.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QtTest>

class TestModbusConfig : public QObject
{
    Q_OBJECT

private slots:
    void undefinedRegisterReadsAsDefault()
    {
        ModbusConfig map;
        const ModbusConfigItem item = map.getConfig(7);
        QCOMPARE(item.getType(), ModbusConfigItem::None);
        QCOMPARE(item.getProjectStatus(), -1);
        QVERIFY(!item.getProjectScene() && !item.getProjectProgram() && !item.getProjectEvent());
        QVERIFY(map.definedRegisters().isEmpty());
    }

    void addChangeRemove()
    {
        const auto scene = QSharedPointer<ProjectScene>::create();
        const auto event = QSharedPointer<ProjectEvent>::create();
        ModbusConfig map;
        QSignalSpy added(&map, &ModbusConfig::configAdded);
        QSignalSpy changed(&map, &ModbusConfig::configChanged);
        QSignalSpy removed(&map, &ModbusConfig::configRemoved);

        ModbusConfigItem first;
        first.setConfig(scene, ModbusConfigItem::SceneMaster);
        map.setConfig(5, first);
        ModbusConfigItem second;
        second.setName("Door event");
        second.setConfig(event, ModbusConfigItem::Event);
        map.setConfig(2, second);
        QCOMPARE(added.count(), 2);
        QCOMPARE(map.definedRegisters(), (QList<int>{2, 5}));
        QVERIFY(map.containsRegister(5));

        map.setConfig(5, second);
        QCOMPARE(changed.count(), 1);
        const ModbusConfigItem read = map.getConfig(5);
        QCOMPARE(read.getType(), ModbusConfigItem::Event);
        QCOMPARE(read.getProjectEvent(), event);
        QVERIFY(!read.getProjectScene());
        QCOMPARE(read.getName(), QString("Door event"));

        // The map keeps its own item: changing the given one afterwards changes nothing.
        second.setConfig(9, ModbusConfigItem::Status);
        QCOMPARE(map.getConfig(2).getType(), ModbusConfigItem::Event);

        map.removeConfig(9);
        QCOMPARE(removed.count(), 0);
        map.removeConfig(5);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(map.definedRegisters(), (QList<int>{2}));
    }

    void oneTargetAtATime()
    {
        ModbusConfigItem item;
        item.setConfig(QSharedPointer<ProjectScene>::create(), ModbusConfigItem::Scene);
        item.setConfig(3, ModbusConfigItem::Status);
        QVERIFY(!item.getProjectScene());
        QCOMPARE(item.getProjectStatus(), 3);
        const auto program = QSharedPointer<ProjectProgram>::create();
        item.setConfig(program, ModbusConfigItem::Program);
        QCOMPARE(item.getProjectStatus(), -1);
        QCOMPARE(item.getProjectProgram(), program);
        ModbusConfigItem copy(item);
        QCOMPARE(copy.getProjectProgram(), program);
        QCOMPARE(copy.getType(), ModbusConfigItem::Program);
    }
};

NV_TEST_MAIN(TestModbusConfig)
#include "tst_modbusconfig.moc"
