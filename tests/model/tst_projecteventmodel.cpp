#include "model/hardware/analoginputconfig.h"
#include "model/hardware/analoginputzoneconfig.h"
#include "model/hardware/analogmodule.h"
#include "model/hardware/driver.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projecteventfiltermodel.h"
#include "model/projecteventfiltertypemodel.h"
#include "model/projecteventmodel.h"
#include "model/projectmanager.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

using EventSetup = std::function<void(ProjectEvent&)>;
Q_DECLARE_METATYPE(EventSetup)

class TestProjectEventModel : public QObject
{
    Q_OBJECT

private:
    static QSharedPointer<ProjectEvent> event(const QString& name, const EventSetup& setup)
    {
        QSharedPointer<ProjectEvent> e(new ProjectEvent);
        e->setName(name);
        setup(*e);
        return e;
    }

private slots:
    void label_data()
    {
        QTest::addColumn<EventSetup>("setup");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::newRow("digital on") << EventSetup([](ProjectEvent& e) { e.setDigitalInput(0, ProjectEvent::On); })
                                    << "Door" << "[DIG_01_ON] Door";
        QTest::newRow("digital off") << EventSetup([](ProjectEvent& e) { e.setDigitalInput(9, ProjectEvent::Off); })
                                     << "Door" << "[DIG_10_OFF] Door";
        QTest::newRow("width is a minimum")
            << EventSetup([](ProjectEvent& e) { e.setDigitalInput(123, ProjectEvent::On); }) << "Door"
            << "[DIG_124_ON] Door";
        QTest::newRow("dmx value change")
            << EventSetup([](ProjectEvent& e) { e.setDMXinput(41, ProjectEvent::ValueChange); }) << "Door"
            << "[DMX_042] Door";
        QTest::newRow("dmx off") << EventSetup([](ProjectEvent& e) { e.setDMXinput(11, ProjectEvent::Off); })
                                 << "Stage" << "[DMX_012_OFF] Stage";
        QTest::newRow("power on") << EventSetup([](ProjectEvent& e) { e.setPowerOn(); }) << "Start-up"
                                  << "[PWR] Start-up";
        QTest::newRow("controller") << EventSetup([](ProjectEvent& e) { e.setController(0); }) << "Loop"
                                    << "[PID_01] Loop";
        QTest::newRow("timer delay") << EventSetup([](ProjectEvent& e) { e.setEventType(ProjectEvent::TimerDelay); })
                                     << "Wait" << "[???] Wait";
        QTest::newRow("range without range")
            << EventSetup([](ProjectEvent& e) { e.setEventType(ProjectEvent::Multizone); }) << "Orphan"
            << "[RNG_ON] Orphan";
        // The name is appended after the code goes in: place markers in it stay.
        QTest::newRow("marker in name") << EventSetup([](ProjectEvent& e) { e.setPowerOn(); }) << "Level %1 %2"
                                        << "[PWR] Level %1 %2";
    }

    void label()
    {
        QFETCH(EventSetup, setup);
        QFETCH(QString, name);
        QFETCH(QString, label);
        Project project(QStringLiteral("NV515"));
        project.addProjectEvent(event(name, setup));
        ProjectEventModel* model = project.eventModel();
        QCOMPARE(model->data(model->index(0), Qt::DisplayRole).toString(), label);
        QCOMPARE(model->data(model->index(0), Qt::EditRole).toString(), name);
        QVERIFY(model->nameEventType({}).isEmpty());
    }

    // The label of a range event names its input and range; reading it must not add
    // input configurations to the controllers.
    void rangeLabel()
    {
        Project project(QStringLiteral("NV515"));
        ProjectManager::getInstance()->setCurrentProject(&project);
        const QSharedPointer<Driver> master = project.getSystemSettings()->getMasterDriver();
        QVERIFY(master);
        const QSharedPointer<AnalogModule> analog = master->getAnalogInputs();
        while (analog->inputsCount() < 3)
            analog->addInput();
        QSharedPointer<AnalogInputZoneConfig> first(new AnalogInputZoneConfig);
        QSharedPointer<AnalogInputZoneConfig> second(new AnalogInputZoneConfig);
        const QSharedPointer<AnalogInputConfig> input = analog->getInputAtAddress(2);
        QVERIFY(input);
        input->addMultizone(first);
        input->addMultizone(second);

        QSharedPointer<ProjectEvent> high(new ProjectEvent);
        high->setName(QStringLiteral("Level high"));
        high->setMultizoneIn(second, high);
        project.addProjectEvent(high);

        const QSharedPointer<DMXModbusModule> dmx = master->getDMXinputs();
        const int storedBefore = [&] {
            int stored = 0;
            for (int i = 0; i < dmx->getInputsCount(); ++i)
                stored += dmx->storedInputConfig(i) ? 1 : 0;
            return stored;
        }();
        ProjectEventModel* model = project.eventModel();
        QCOMPARE(model->data(model->index(0), Qt::DisplayRole).toString(),
                 QStringLiteral("[ANL_003_RNG_002_IN] Level high"));
        int storedAfter = 0;
        for (int i = 0; i < dmx->getInputsCount(); ++i)
            storedAfter += dmx->storedInputConfig(i) ? 1 : 0;
        QCOMPARE(storedAfter, storedBefore);

        // Without a current project the range is not searched.
        ProjectManager::getInstance()->setCurrentProject(nullptr);
        QCOMPARE(model->data(model->index(0), Qt::DisplayRole).toString(), QStringLiteral("[RNG_IN] Level high"));
        high->setMultizoneIn({}, high);
    }

    void refreshes()
    {
        Project project(QStringLiteral("NV515"));
        for (int i = 0; i < 3; ++i)
            project.addProjectEvent(event(QStringLiteral("e%1").arg(i), [](ProjectEvent& e) { e.setPowerOn(); }));
        ProjectEventModel* model = project.eventModel();
        QSignalSpy spy(model, &QAbstractItemModel::dataChanged);
        project.getProjectEventAt(1)->setName(QStringLiteral("renamed"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).toModelIndex().row(), 0);
        QCOMPARE(spy.first().at(1).toModelIndex().row(), 2);
        QCOMPARE(spy.first().at(2).value<QVector<int>>(), (QVector<int>{Qt::DisplayRole, Qt::EditRole}));
        project.getProjectEventAt(1)->setInternal();
        QCOMPARE(spy.last().at(2).value<QVector<int>>(), QVector<int>{ProjectConfigElementListModel::SubTypeRole});
        QCOMPARE(model->data(model->index(1), ProjectConfigElementListModel::SubTypeRole).toInt(),
                 int(ProjectEvent::Internal));
        QCOMPARE(model->supportedDragActions(), Qt::CopyAction);
    }

    void filterTypeModel()
    {
        ProjectEventFilterTypeModel model;
        QCOMPARE(model.rowCount(), 11);
        QCOMPARE(model.data(model.index(6), Qt::DisplayRole).toString(), QStringLiteral("Time events"));
        QCOMPARE(model.data(model.index(6), ProjectEventFilterTypeModel::TypeRole).toInt(), 6);
        QCOMPARE(model.data(model.index(11), Qt::DisplayRole).toString(), QStringLiteral("All"));
        QCOMPARE(model.data(model.index(11), ProjectEventFilterTypeModel::TypeRole).toInt(), 0);
    }

    void filter_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("all") << int(ProjectEventFilterTypeModel::All) << "" << QStringList{"pwr", "int", "rise", "set", "time", "dig"};
        QTest::newRow("time") << int(ProjectEventFilterTypeModel::Time) << "" << QStringList{"rise", "set", "time"};
        QTest::newRow("internal") << int(ProjectEventFilterTypeModel::Internal) << "" << QStringList{"pwr", "int"};
        QTest::newRow("by code") << int(ProjectEventFilterTypeModel::All) << "DIG_" << QStringList{"dig"};
        QTest::newRow("code and group") << int(ProjectEventFilterTypeModel::Time) << "DIG_" << QStringList{};
    }

    void filter()
    {
        QFETCH(int, group);
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        Project project(QStringLiteral("NV515"));
        project.addProjectEvent(event("pwr", [](ProjectEvent& e) { e.setPowerOn(); }));
        project.addProjectEvent(event("int", [](ProjectEvent& e) { e.setInternal(); }));
        project.addProjectEvent(event("rise", [](ProjectEvent& e) { e.setSunrise(); }));
        project.addProjectEvent(event("set", [](ProjectEvent& e) { e.setSunset(); }));
        project.addProjectEvent(event("time", [](ProjectEvent& e) { e.setTimeEvent(1, 2, 0, 0, 0, 0); }));
        project.addProjectEvent(event("dig", [](ProjectEvent& e) { e.setDigitalInput(2, ProjectEvent::On); }));
        ProjectEventFilterModel proxy;
        proxy.setSourceModel(project.eventModel());
        QSignalSpy changed(&proxy, &ProjectEventFilterModel::eventFilterChanged);
        proxy.setEventFilter(ProjectEventFilterTypeModel::Type(group));
        proxy.setEventFilter(ProjectEventFilterTypeModel::Type(group));
        QCOMPARE(changed.count(), group == 0 ? 0 : 1);
        proxy.setFilterText(text);
        QStringList names;
        for (int row = 0; row < proxy.rowCount(); ++row)
            names << proxy.index(row, 0).data(Qt::EditRole).toString();
        QCOMPARE(names, shown);
    }
};

NV_TEST_MAIN(TestProjectEventModel)
#include "tst_projecteventmodel.moc"
