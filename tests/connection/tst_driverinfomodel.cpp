/*
 * Checks the table of found and stored controllers, the sorting and filtering proxies laid over
 * it, and the config index that tells a master from its numbered slaves. Each test fills a fresh
 * table through addDriver(), changes it through setData() or the row's item, and reads the result
 * from the table's roles or a proxy's rows. Settings, login keychain, prompts and project type
 * live outside the table and are shared, so init() sets them again before each test. The driver
 * database is shared too, and the test that stores a record there also removes it.
 */
#include "connection/currentdriverinfomodel.h"
#include "connection/driverinfomodel.h"
#include "connection/driverinfoslavetablemodel.h"
#include "connection/driverinfosortmodel.h"
#include "connection/panelcapabledriverinfomodel.h"
#include "connection/remotedriverinfomodel.h"
#include "connection/touchpanelinfomodel.h"
#include "link/crypt.h"
#include "link/driverdatabase.h"
#include "link/loginkeychain.h"
#include "model/projectmanager.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QAbstractItemModelTester>
#include <QCryptographicHash>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Rows are told apart by serial number, not by address, so many devices can share the default
// address. The same text serves as the host address and as the address string.
DriverInfo device(quint32 serial, device_type_e type, const QString& name, const QString& ip = QStringLiteral("10.0.0.1"))
{
    DriverInfo info;
    info.setSerialNumber(serial);
    info.setDeviceType(type);
    info.setName(name);
    info.setIp(QHostAddress(ip));
    info.setAddress(ip);
    return info;
}

// Goes through the model's own indexes, so for a proxy the list has the proxy's order and leaves
// out the rows it filters away.
QStringList names(const QAbstractItemModel& model)
{
    QStringList list;
    for (int row = 0; row < model.rowCount(); ++row)
        list << model.index(row, DriverInfoModel::NameColumn).data().toString();
    return list;
}

// Reads the stored index, not the combo box entry. The two differ: a master with index 0 shows
// entry 1.
QList<int> configIndexes(const DriverInfoSortModel& model)
{
    QList<int> list;
    for (DriverInfoTableItem* item : model.drivers())
        list << item->getConfigIndex();
    return list;
}

} // namespace

// Proxies made on the stack inside a test are gone before cleanup() frees the table they read
// from.
class TestDriverInfoModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<DriverInfoModel> m_model;

private slots:
    // Settings are emptied and the keychain and prompts replaced before the table is made, so it
    // starts without anything an earlier test left there. PROJECT_NV296 is the starting type;
    // tests about another family set their own.
    void init()
    {
        QSettings().clear();
        LoginKeychain::install(new MemoryLoginKeychain);
        ScriptedPrompts::install();
        m_model = std::make_unique<DriverInfoModel>();
        ProjectManager::getInstance()->setProjectType(PROJECT_NV296);
    }

    // The table goes first, while the keychain and prompts installed for it are still in place.
    void cleanup()
    {
        m_model.reset();
        LoginKeychain::install(nullptr);
        UserPrompts::install(nullptr);
    }

    // The testers check the model's contract at each signal, so the body only has to make every
    // kind of change happen: insert, merge, edit, remove and clear. A broken rule is reported as a
    // failure of this test.
    void modelsPassTheTester()
    {
        // The table is also the tester's parent, so the tester watches until cleanup() frees the
        // table.
        new QAbstractItemModelTester(m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest, m_model.get());
        QList<DriverInfoSortModel*> proxies{new DriverInfoSortModel(m_model.get()), new CurrentDriverInfoModel(m_model.get()),
                                            new PanelCapableDriverInfoModel(m_model.get()), new TouchpanelInfoModel(m_model.get()),
                                            new DriverInfoSlaveTableModel(m_model.get()), new RemoteDriverInfoModel(m_model.get())};
        // Proxies and their testers are attached while the table is empty, so the inserts below
        // are checked through each proxy as well.
        for (DriverInfoSortModel* proxy : proxies) {
            proxy->setSourceModel(m_model.get());
            new QAbstractItemModelTester(proxy, QAbstractItemModelTester::FailureReportingMode::QtTest, proxy);
        }
        m_model->addDriver(device(1, DEVICE_NV296_MASTER, "m"), false);
        m_model->addDriver(device(2, DEVICE_NV296_SLAVE, "s"), false);
        m_model->addDriver(device(3, DEVICE_NV268, "p"), false);
        m_model->addDriver(device(4, DEVICE_NV296_MASTER, "r"), true);
        // Serial 1 is already in row 0, so this updates that row and adds none. The table stays at
        // four rows, with the remote one at row 3.
        m_model->addDriver(device(1, DEVICE_NV296_MASTER, "renamed"), false);
        const QModelIndex master = m_model->index(0, 0);
        // A new master already shows entry 1, and setting an equal value returns false. Entry 0
        // therefore comes first, which makes both calls real changes.
        QVERIFY(m_model->setData(master, 0, DriverInfoModel::ConfigComboIndexRole));
        QVERIFY(m_model->setData(master, 1, DriverInfoModel::ConfigComboIndexRole));
        QVERIFY(m_model->setData(m_model->index(1, DriverInfoModel::UsernameColumn), "user", Qt::DisplayRole));
        for (DriverInfoSortModel* proxy : proxies) {
            proxy->updateUniqueConfigIndex();
            proxy->updateConfigIndex(0);
        }
        // Three ways to lose rows: the remote row 3, then row 0 by the plain model call, then the
        // two rows left by clear().
        m_model->removeRemoteDriverAt(3);
        m_model->removeRows(0, 1);
        m_model->clear();
        QCOMPARE(m_model->columnCount(), 12);
    }

    // A device found again is matched by its serial. What the device reports, its name and
    // address, is replaced; what the user entered, the login, config index and remember flag,
    // stays.
    void foundDeviceMergesInPlace()
    {
        m_model->addDriver(device(7, DEVICE_NV296_MASTER, "old", "10.0.0.7"), false);
        DriverInfoTableItem* item = m_model->driverAt(0);
        item->setUsername("op");
        item->setPassword("pw");
        item->setConfigIndex(3);
        item->setRemember(true);
        // The spies start after the first insert, so they count only what the second addDriver()
        // does.
        QSignalSpy inserted(m_model.get(), &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);

        m_model->addDriver(device(7, DEVICE_NV296_MASTER, "new", "10.0.0.8"), false);
        QCOMPARE(m_model->rowCount(), 1);
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(changed.count(), 1);
        // Argument 1 is the bottom right index. Column 11 is the last of the 12, so the
        // announcement reaches the end of the row.
        QCOMPARE(changed.at(0).at(1).toModelIndex().column(), 11);
        // The item is the same object, so pointers to it held elsewhere stay valid across a new
        // search.
        QCOMPARE(m_model->driverAt(0), item);
        QCOMPARE(item->getInfo().getName(), QStringLiteral("new"));
        QCOMPARE(m_model->index(0, DriverInfoModel::IpColumn).data().toString(), QStringLiteral("10.0.0.8"));
        QCOMPARE(item->getUsername(), QStringLiteral("op"));
        QCOMPARE(item->getPassword(), QStringLiteral("pw"));
        QCOMPARE(item->getConfigIndex(), 3);
        QVERIFY(item->getRemember());

        // The same serial stored as a remote controller is a row of its own.
        m_model->addDriver(device(7, DEVICE_NV296_MASTER, "remote"), true);
        QCOMPARE(m_model->rowCount(), 2);
        QVERIFY(m_model->index(1, 0).data(DriverInfoModel::RemoteRole).toBool());
        // The remote row starts at index 0 and does not take over the 3 of the found row with the
        // same serial.
        QCOMPARE(m_model->driverAt(1)->getConfigIndex(), 0);
    }

    // Two numberings meet here. For a master, entry 0 is stored as -1 and entry 1 as index 0; for
    // a slave, entry 2 is stored as index 2. A stored -1 means that the row has no index.
    void configChoiceRules()
    {
        m_model->addDriver(device(1, DEVICE_NV296_MASTER, "m1"), false);
        m_model->addDriver(device(2, DEVICE_NV296_MASTER_PLUS, "m2"), false);
        m_model->addDriver(device(3, DEVICE_NV296_SLAVE, "s1"), false);
        m_model->addDriver(device(4, DEVICE_NV296_SLAVE_PLUS, "s2"), false);
        m_model->addDriver(device(5, DEVICE_NV515, "other"), false);
        auto combo = [&](int row) { return m_model->index(row, DriverInfoModel::ConfigColumn).data(DriverInfoModel::ConfigComboIndexRole).toInt(); };
        auto config = [&](int row) { return m_model->driverAt(row)->getConfigIndex(); };
        // Found rows start at index 0: "Master" for a master, "-------" for a slave.
        QCOMPARE(combo(0), 1);
        QCOMPARE(combo(2), 0);
        // A master's combo box has just the two entries, and a device of another family gets no
        // list at all.
        QCOMPARE(qobject_cast<QAbstractItemModel*>(m_model->index(0, 0).data(DriverInfoModel::ConfigModelRole).value<QObject*>())->rowCount(), 2);
        QVERIFY(!m_model->index(4, 0).data(DriverInfoModel::ConfigModelRole).isValid());

        QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
        // Choosing Master on the plus master clears every other row, slaves too.
        m_model->driverAt(2)->setConfigIndex(2);
        // A new row has index 0, which already shows as Master, so choosing Master would be no
        // change. With -1 the choice below has an effect.
        m_model->driverAt(1)->setConfigIndex(-1);
        QVERIFY(m_model->setData(m_model->index(1, 8), 1, DriverInfoModel::ConfigComboIndexRole));
        QCOMPARE((QList<int>{config(0), config(1), config(2), config(3), config(4)}), (QList<int>{-1, 0, -1, -1, -1}));
        // One announcement spans the column from row 0 to row 4, because the choice in row 1 also
        // changed the others. A view told only about row 1 would keep showing their old entries.
        QCOMPARE(changed.last().at(0).toModelIndex(), m_model->index(0, 8));
        QCOMPARE(changed.last().at(1).toModelIndex(), m_model->index(4, 8));
        QCOMPARE(changed.last().at(2).value<QVector<int>>(), (QVector<int>{Qt::DisplayRole, DriverInfoModel::ConfigComboIndexRole}));
        // "-------" clears only that row.
        m_model->driverAt(0)->setConfigIndex(0);
        // Rows 0 and 1 both hold index 0 at this point, so a clear that reached beyond row 1 would
        // show in row 0.
        QVERIFY(m_model->setData(m_model->index(1, 8), 0, DriverInfoModel::ConfigComboIndexRole));
        QCOMPARE(config(1), -1);
        QCOMPARE(config(0), 0);

        // A slave takes its number from the slave row that had it.
        QVERIFY(m_model->setData(m_model->index(2, 8), 2, DriverInfoModel::ConfigComboIndexRole));
        QCOMPARE(config(2), 2);
        QCOMPARE(combo(2), 2);
        // Slave numbers are unique: row 3 takes 2 and row 2 falls back to -1. The master's index 0
        // is not part of that exchange.
        QVERIFY(m_model->setData(m_model->index(3, 8), 2, DriverInfoModel::ConfigComboIndexRole));
        QCOMPARE(config(3), 2);
        QCOMPARE(config(2), -1);
        QCOMPARE(config(0), 0);

        // Another device type stores nothing but still announces the column.
        const int before = changed.count();
        QVERIFY(m_model->setData(m_model->index(4, 8), 3, DriverInfoModel::ConfigComboIndexRole));
        QCOMPARE(config(4), -1);
        QCOMPARE(changed.count(), before + 1);
        // An equal value changes nothing.
        QVERIFY(!m_model->setData(m_model->index(3, 8), 2, DriverInfoModel::ConfigComboIndexRole));
    }

    // The row with config index 0 is the source of copied logins. Copying happens when
    // MultiDriverInfoRole is read, so the slave's own password stays stored and comes back once
    // there is no such row.
    void textsFlagsAndCopyFromMaster()
    {
        m_model->addDriver(device(1, DEVICE_NV296_SLAVE, "slave"), false);
        m_model->addDriver(device(2, DEVICE_NV296_MASTER, "master"), false);
        // New rows start at index 0. Moving the slave to 1 leaves the master as the only row to
        // copy from.
        m_model->driverAt(0)->setConfigIndex(1);
        QVERIFY(m_model->setData(m_model->index(1, 9), "admin", Qt::DisplayRole));
        QVERIFY(m_model->setData(m_model->index(1, 10), "masterpw", Qt::DisplayRole));
        QVERIFY(m_model->setData(m_model->index(0, 10), "own", Qt::DisplayRole));
        // Column 10 carries two values: the password under the display role and the copy flag
        // under the check state role. In column 11 the check state is the remember flag.
        QVERIFY(m_model->setData(m_model->index(0, 10), true, Qt::CheckStateRole));
        QVERIFY(m_model->setData(m_model->index(0, 11), true, Qt::CheckStateRole));
        QCOMPARE(m_model->index(0, 10).data(Qt::CheckStateRole), QVariant(true));
        QCOMPARE(m_model->index(0, 11).data(), QVariant(true));
        // The edit role stores nothing.
        QVERIFY(m_model->setData(m_model->index(0, 9), "typed", Qt::EditRole));
        QCOMPARE(m_model->driverAt(0)->getUsername(), QString());

        MultiDriverInfo target = m_model->index(0, 0).data(DriverInfoModel::MultiDriverInfoRole).value<MultiDriverInfo>();
        QCOMPARE(target.getPassword(), QStringLiteral("masterpw"));
        // The master has the username "admin", but only the password's copy flag was set, so the
        // slave's empty username is kept.
        QCOMPARE(target.getUsername(), QString());
        QVERIFY(target.getRemember());
        // Without a row of index 0 the row keeps its own password.
        m_model->driverAt(1)->setConfigIndex(-1);
        target = m_model->index(0, 0).data(DriverInfoModel::MultiDriverInfoRole).value<MultiDriverInfo>();
        QCOMPARE(target.getPassword(), QStringLiteral("own"));
        // The master row itself may be the row of index 0.
        m_model->driverAt(1)->setConfigIndex(0);
        m_model->driverAt(1)->setCopyPassword(true);
        // The row then copies from itself and ends up with its own password.
        QCOMPARE(m_model->index(1, 0).data(DriverInfoModel::MultiDriverInfoRole).value<MultiDriverInfo>().getPassword(),
                 QStringLiteral("masterpw"));

        QCOMPARE(m_model->index(0, DriverInfoModel::SerialNumberColumn).data().toString(), Crypt::serialToString(1));
        QVERIFY(!m_model->index(0, DriverInfoModel::InfoColumn).data().isValid());
        QCOMPARE(m_model->index(0, DriverInfoModel::InfoColumn).data(Qt::ToolTipRole).toString(),
                 m_model->driverAt(0)->getInfo().toolTipText());
        QCOMPARE(m_model->headerData(11, Qt::Horizontal, Qt::SizeHintRole).toSize(), QSize(100, -1));
        // Column 12 is one past the end. The qualified call runs the base class version, so this
        // checks that unknown sections fall through to it.
        QCOMPARE(m_model->headerData(12, Qt::Horizontal), m_model->QAbstractTableModel::headerData(12, Qt::Horizontal));
        QCOMPARE(DriverInfoModel::columnName(12), QString());
        QCOMPARE(DriverInfoModel::columnName(0), QStringLiteral("Name"));
    }

    // The table hands out passwords as the MD5 digest of their UTF-8 bytes in hex, while the sort
    // proxy hands them out as typed. The password has accented letters so that the encoding
    // matters: it is five bytes in UTF-8 but three in Latin-1, which would give another digest.
    void multiDriversGiveTheDigestAsHex()
    {
        m_model->addDriver(device(1, DEVICE_NV296_MASTER, "master"), false);
        m_model->addDriver(device(2, DEVICE_NV296_SLAVE, "slave"), false);
        m_model->addDriver(device(3, DEVICE_NV296_MASTER_PLUS, "plus"), false);
        m_model->driverAt(0)->setPassword(QStringLiteral("\u00e9t\u00e9"));
        m_model->driverAt(0)->setUsername("boss");
        m_model->driverAt(1)->setConfigIndex(1);
        m_model->driverAt(1)->setCopyUsername(true);
        m_model->driverAt(1)->setCopyPassword(true);
        // The plus master is left out although it also has index 0, as each new row does.
        const QList<MultiDriverInfo> targets = m_model->getMultiDrivers();
        QCOMPARE(targets.size(), 2); // the plus master takes no part
        const QString digest = QString::fromLatin1(
            QCryptographicHash::hash(QStringLiteral("\u00e9t\u00e9").toUtf8(), QCryptographicHash::Md5).toHex());
        QCOMPARE(digest.size(), 32);
        QCOMPARE(targets.at(0).getPassword(), digest);
        // The slave has no password of its own. It gets the master's, digested once and not a
        // digest of the digest.
        QCOMPARE(targets.at(1).getPassword(), digest);
        QCOMPARE(targets.at(1).getUsername(), QStringLiteral("boss"));
        QVERIFY(!targets.at(1).getRemember());
    }

    void removeRemoteRowAlsoForgetsIt()
    {
        DriverDatabase::getInstance()->setRemoteDriver(9, "far", "192.0.2.1", {6000, 6001}, DEVICE_NV296_MASTER);
        m_model->addDriver(device(8, DEVICE_NV296_MASTER, "near"), false);
        // The row is built from the database's own record, so both carry serial 9. first() is that
        // record as long as the database holds no other remote controller.
        m_model->addDriver(DriverDatabase::getInstance()->remoteDriverInfo().first(), true);
        m_model->removeRemoteDriverAt(0); // not remote: nothing
        // Row 5 is past the end of a table of two rows, and the call has to leave both the table
        // and the database alone.
        m_model->removeRemoteDriverAt(5);
        QCOMPARE(m_model->rowCount(), 2);
        QVERIFY(DriverDatabase::getInstance()->containsRemote(9));
        m_model->removeRemoteDriverAt(1);
        QCOMPARE(m_model->rowCount(), 1);
        QVERIFY(!DriverDatabase::getInstance()->containsRemote(9));
    }

    // "current" is listed in the order the proxy must show, while "panelCapable" is sorted before
    // it is compared. For NV296 the slaves belong to the project's devices but cannot be paired
    // with a panel.
    void filtersPerFamily_data()
    {
        QTest::addColumn<int>("projectType");
        QTest::addColumn<QStringList>("current");
        QTest::addColumn<QStringList>("panelCapable");
        QTest::newRow("NV515") << int(PROJECT_NV515) << QStringList{"515", "515+"} << QStringList{"515", "515+"};
        QTest::newRow("NV517") << int(PROJECT_NV517) << QStringList{"517", "517+"} << QStringList{"517", "517+"};
        QTest::newRow("NV296") << int(PROJECT_NV296) << QStringList{"296m", "296s", "296m+", "296s+"}
                               << QStringList{"296m", "296m+"};
    }

    void filtersPerFamily()
    {
        QFETCH(int, projectType);
        QFETCH(QStringList, current);
        QFETCH(QStringList, panelCapable);
        // The type is set before the proxies get their source, so their first filtering already
        // goes by it.
        ProjectManager::getInstance()->setProjectType(ProjectType(projectType));
        // The order is mixed on purpose for the checks below: in each family the plus models come
        // before the plain ones, so a proxy that kept the table's order would fail.
        const QList<QPair<device_type_e, QString>> devices{
            {DEVICE_NV296_SLAVE_PLUS, "296s+"}, {DEVICE_NV515_PLUS, "515+"}, {DEVICE_NV268, "panel"},
            {DEVICE_NV296_MASTER_PLUS, "296m+"}, {DEVICE_NV517_PLUS, "517+"}, {DEVICE_NV296_SLAVE, "296s"},
            {DEVICE_NV517, "517"}, {DEVICE_NV296_MASTER, "296m"}, {DEVICE_NV515, "515"}};
        quint32 serial = 1;
        for (const auto& d : devices)
            m_model->addDriver(device(serial++, d.first, d.second), false);

        CurrentDriverInfoModel currentModel;
        PanelCapableDriverInfoModel panelModel;
        TouchpanelInfoModel panels;
        DriverInfoSlaveTableModel slaves;
        DriverInfoSortModel all;
        for (DriverInfoSortModel* proxy : QList<DriverInfoSortModel*>{&currentModel, &panelModel, &panels, &slaves, &all})
            proxy->setSourceModel(m_model.get());
        QCOMPARE(names(currentModel), current);
        // Without dynamic sorting the pairing list keeps the table's order.
        QStringList pairing = names(panelModel);
        pairing.sort();
        panelCapable.sort();
        QCOMPARE(pairing, panelCapable);
        QCOMPARE(names(panels), QStringList{"panel"});
        QCOMPARE(names(slaves), (QStringList{"296s", "296s+"}));
        // Ordered by device type: panels (4) come before the plus models.
        QCOMPARE(names(all), (QStringList{"515", "517", "296m", "296s", "panel", "515+", "517+", "296m+", "296s+"}));
        // The top row, "515", was added last and is row 8 of the table. A header of 1 there shows
        // that the numbers count the proxy's rows, not the table's.
        QCOMPARE(all.headerData(0, Qt::Vertical).toUInt(), 1u);
        QCOMPARE(all.headerData(8, Qt::Vertical).toUInt(), 9u);
        QCOMPARE(all.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Serial number"));
        // In this list the username can be typed in place, but the password column does not offer
        // editing.
        QCOMPARE(currentModel.flags(currentModel.index(0, 9)) & Qt::ItemIsEditable, Qt::ItemIsEditable);
        QCOMPARE(currentModel.flags(currentModel.index(0, 10)) & Qt::ItemIsEditable, Qt::ItemFlags());
    }

    // Capitals sort before small letters, so "Beta" comes before "alpha". The first data row comes
    // out the same with or without regard to case; the second is the one that tells them apart.
    void namesOrderCaseSensitively_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("Alpha, beta") << "beta" << "Alpha" << QStringList{"Alpha", "beta"};
        QTest::newRow("alpha, Beta") << "alpha" << "Beta" << QStringList{"Beta", "alpha"};
    }

    void namesOrderCaseSensitively()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QStringList, order);
        // Both devices have the same type, so the name decides. They are added in the reverse of
        // the expected order, so keeping the table's order would fail.
        m_model->addDriver(device(1, DEVICE_NV515, first), false);
        m_model->addDriver(device(2, DEVICE_NV515, second), false);
        DriverInfoSortModel proxy;
        proxy.setSourceModel(m_model.get());
        QCOMPARE(names(proxy), order);
    }

    // A stored controller that is also found on the network shows once in the current list, as the
    // found row. The remote list goes on showing the stored one.
    void remoteRowsHideWhileFound()
    {
        ProjectManager::getInstance()->setProjectType(PROJECT_NV515);
        CurrentDriverInfoModel currentModel;
        RemoteDriverInfoModel remotes;
        QCOMPARE(remotes.rowCount(), 0); // no source: nothing
        currentModel.setSourceModel(m_model.get());
        remotes.setSourceModel(m_model.get());
        m_model->addDriver(device(5, DEVICE_NV515, "stored"), true);
        QCOMPARE(names(currentModel), QStringList{"stored"});
        m_model->addDriver(device(5, DEVICE_NV515, "found"), false);
        // Finding serial 5 adds a row but does not change the stored one, so the proxy has no
        // reason to filter that row again until it is asked to.
        currentModel.updateFilter();
        QCOMPARE(names(currentModel), QStringList{"found"});
        QCOMPARE(names(remotes), QStringList{"stored"});
        // A new search: the found row is gone, the remote one shows again.
        m_model->clear();
        m_model->addDriver(device(5, DEVICE_NV515, "stored"), true);
        currentModel.updateFilter();
        QCOMPARE(names(currentModel), QStringList{"stored"});
    }

    // The uniqueness pass compares each row with its neighbour only. In 1,1,2 the second 1 becomes
    // -1.
    void configIndexOperations_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<int>("limit"); // -2: only the uniqueness pass
        QTest::addColumn<QList<int>>("after");
        QTest::newRow("1,1,2 unique") << QList<int>{1, 1, 2} << -2 << QList<int>{1, -1, 2};
        // The two 1s are not next to each other, so both stay.
        QTest::newRow("1,2,1 unchanged") << QList<int>{1, 2, 1} << -2 << QList<int>{1, 2, 1};
        // 3 is above the limit and becomes -1; 1 is within it, and a row without an index stays as
        // it is.
        QTest::newRow("3,1,-1 limit 2") << QList<int>{3, 1, -1} << 2 << QList<int>{-1, 1, -1};
    }

    void configIndexOperations()
    {
        QFETCH(QList<int>, before);
        QFETCH(int, limit);
        QFETCH(QList<int>, after);
        // All rows have the same type and the names s0, s1, s2, so the proxy keeps this order and
        // the lists can be compared position by position.
        for (int i = 0; i < before.size(); ++i) {
            m_model->addDriver(device(quint32(i + 1), DEVICE_NV296_SLAVE, QStringLiteral("s%1").arg(i)), false);
            m_model->driverAt(i)->setConfigIndex(before.at(i));
        }
        DriverInfoSortModel proxy;
        proxy.setSourceModel(m_model.get());
        QSignalSpy changed(&proxy, &QAbstractItemModel::dataChanged);
        // -2 can stand for "no limit" because -1 is already taken as the value for no index.
        if (limit == -2)
            proxy.updateUniqueConfigIndex();
        else
            proxy.updateConfigIndex(limit);
        QCOMPARE(configIndexes(proxy), after);
        // The column is announced even when no index changed, as in the 1,2,1 row.
        QVERIFY(!changed.isEmpty());
        QCOMPARE(changed.last().at(1).toModelIndex().column(), int(DriverInfoModel::ConfigColumn));
    }

    void sortModelOperations()
    {
        // Serials are made from text here because configMap() uses that text as its key.
        m_model->addDriver(device(Crypt::serialFromString("20100007"), DEVICE_NV296_SLAVE, "b"), false);
        m_model->addDriver(device(Crypt::serialFromString("20100003"), DEVICE_NV296_MASTER, "a"), false);
        m_model->driverAt(0)->setConfigIndex(1);
        m_model->driverAt(0)->setCopyUsername(true);
        m_model->driverAt(1)->setUsername("boss");
        m_model->driverAt(1)->setPassword("plain");
        DriverInfoSortModel proxy;
        // Without a source there are no rows, and the answer is false.
        QVERIFY(!proxy.hasEmptyUsernameOrPassword());
        proxy.setSourceModel(m_model.get());
        // indexes() gives the table row behind each proxy row. The master sorts before the slave,
        // so proxy row 0 is table row 1.
        QCOMPARE(proxy.indexes(), (QList<int>{1, 0}));
        QVERIFY(proxy.hasEmptyUsernameOrPassword());
        // The slave's username is to be copied, but its password is neither typed nor copied, so
        // it is the only row reported.
        QCOMPARE(proxy.emptyFieldDrivers(), QList<DriverInfoTableItem*>{m_model->driverAt(0)});
        const QList<MultiDriverInfo> targets = proxy.getMultiDrivers();
        QCOMPARE(targets.size(), 2);
        QCOMPARE(targets.at(0).getPassword(), QStringLiteral("plain")); // as typed
        QCOMPARE(targets.at(1).getUsername(), QStringLiteral("boss"));
        const QMap<QString, int> map = proxy.configMap();
        QCOMPARE(map.value("20100007"), 1);
        QCOMPARE(map.value("20100003"), 0);
        // The map names only the slave, so the master keeps its 0. Both rows then hold 0 side by
        // side, and the first one in the proxy's order, the master, keeps it.
        proxy.updateConfigIndexFromConfigMap({{"20100007", 0}});
        QCOMPARE(configIndexes(proxy), (QList<int>{0, -1})); // repeated neighbours lose it
    }
};

NV_TEST_GUILESS_MAIN(TestDriverInfoModel)
#include "tst_driverinfomodel.moc"
