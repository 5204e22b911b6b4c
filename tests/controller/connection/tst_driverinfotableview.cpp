// The known-controller table of the search and send dialogs: its open editors, the Info
// copy menu, the logged-in user after the name and the slave rows it hands to a send.

#include "connection/drivercommunicationguimanager.h"
#include "connection/driverinfomodel.h"
#include "controller/connection/driverinfotableview.h"
#include "controller/connection/driversearchinfodelegate.h"
#include "controller/connection/driversearchnamedelegate.h"
#include "controller/connection/driverssearchconfigdelegate.h"
#include "controller/connection/driverssearchpassworddelegate.h"
#include "controller/connection/driverssearchrememberdelegate.h"
#include "controller/connection/driverssearchusernamedelegate.h"
#include "link/crypt.h"
#include "link/upgrader.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "services/metatyperegistry.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "widgets/editlinewithcheckbox.h"
#include "widgets/iconloader.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

DriverInfo device(const QString& name, device_type_e type, const QString& serial, const QString& ip,
                  const QList<int>& ports = {})
{
    DriverInfo info;
    info.setName(name);
    info.setDeviceType(type);
    info.setSerialNumber(Crypt::serialFromString(serial));
    info.setAddress(ip);
    info.setIp(QHostAddress(ip));
    info.setRemotePorts(ports);
    return info;
}

// The text the name cell shows.
class NameProbe : public DriverSearchNameDelegate
{
public:
    using DriverSearchNameDelegate::displayText;
};

} // namespace

class TestDriverInfoTableView : public QObject
{
    Q_OBJECT

    std::unique_ptr<DriverInfoModel> m_model;
    std::unique_ptr<DriverInfoTableView> m_view;

private slots:
    void initTestCase()
    {
        MetaTypeRegistry::registerAll();
        IconLoader::getInstance()->loadIcons();
        DriverInfoModel::initColumnNames();
    }

    void init()
    {
        m_model = std::make_unique<DriverInfoModel>();
        m_view = std::make_unique<DriverInfoTableView>();
        m_view->setItemDelegateForColumn(DriverInfoModel::InfoColumn, new DriverSearchInfoDelegate(m_view.get()));
        m_view->setItemDelegateForColumn(DriverInfoModel::ConfigColumn, new DriversSearchConfigDelegate(m_view.get()));
        m_view->setItemDelegateForColumn(DriverInfoModel::UsernameColumn, new DriversSearchUserNameDelegate(m_view.get()));
        m_view->setItemDelegateForColumn(DriverInfoModel::PasswordColumn, new DriversSearchPasswordDelegate(m_view.get()));
        m_view->setItemDelegateForColumn(DriverInfoModel::RememberColumn, new DriversSearchRememberDelegate(m_view.get()));
        m_view->setModel(m_model.get());
        m_view->resize(1200, 300);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        m_model->addDriver(device("Master", DEVICE_NV296_MASTER, "21140042", "10.0.0.2"), false);
        m_model->addDriver(device("Slave one", DEVICE_NV296_SLAVE, "21140043", "10.0.0.3"), false);
        m_model->addDriver(device("Master plus", DEVICE_NV296_MASTER_PLUS, "21140044", "10.0.0.4"), false);
    }

    void cleanup()
    {
        m_view.reset();
        m_model.reset();
    }

    void insertedRowsKeepFourEditorsOpen()
    {
        int open = 0;
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < DriverInfoModel::ColumnCount; ++column)
                if (m_view->isPersistentEditorOpen(m_model->index(row, column)))
                    ++open;
        QCOMPARE(open, 12);
        for (int column : {8, 9, 10, 11})
            QVERIFY(m_view->isPersistentEditorOpen(m_model->index(2, column)));
    }

    void copyFromMasterOnlyBesideAMaster_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("plain master (type 2)") << 0 << false;
        QTest::newRow("master plus (type 7)") << 2 << true;
    }

    void copyFromMasterOnlyBesideAMaster()
    {
        QFETCH(int, row);
        QFETCH(bool, enabled);
        for (int column : {DriverInfoModel::UsernameColumn, DriverInfoModel::PasswordColumn}) {
            auto* edit = qobject_cast<EditLineWithCheckBox*>(m_view->indexWidget(m_model->index(row, column)));
            QVERIFY(edit);
            auto* box = edit->findChild<QCheckBox*>();
            QVERIFY(box);
            QCOMPARE(box->isEnabled(), enabled);
            QCOMPARE(box->toolTip(), QStringLiteral("Copy from master"));
        }
        if (!enabled)
            return;
        // Ticking it locks the line and reaches the model at once.
        auto* user = qobject_cast<EditLineWithCheckBox*>(m_view->indexWidget(m_model->index(row, DriverInfoModel::UsernameColumn)));
        QTest::mouseClick(user->findChild<QCheckBox*>(), Qt::LeftButton);
        QVERIFY(!user->lineEdit()->isEnabled());
        QVERIFY(m_model->index(row, DriverInfoModel::UsernameColumn).data(Qt::CheckStateRole).toBool());
    }

    void slaveRowsAreTheSendTargets()
    {
        ProjectFixture::Options options;
        options.family = QStringLiteral("NV296");
        options.slaves = 1;
        std::unique_ptr<Project> project = ProjectFixture::build(options);
        ProjectManager::getInstance()->setCurrentProject(project.get());
        const auto noProject = qScopeGuard([] { ProjectManager::getInstance()->setCurrentProject(nullptr); });
        // The slave is assigned to slave configuration 1 through its chooser.
        auto* config = qobject_cast<QComboBox*>(m_view->indexWidget(m_model->index(1, DriverInfoModel::ConfigColumn)));
        QVERIFY(config);
        QVERIFY(config->count() > 1);
        config->setCurrentIndex(1);
        QCOMPARE(m_view->configNumberAt(1), 1);
        QVERIFY(m_view->configNumberAt(0) <= 0); // a master row is never a slave target
        const QList<MultiDriverInfo> targets = m_view->selectedDrivers();
        QCOMPARE(targets.size(), 1);
        QCOMPARE(targets.first().getName(), QStringLiteral("Slave one"));
        QCOMPARE(targets.first().getConfigIndex(), 1);
        QCOMPARE(m_view->drivers().size(), 3);
    }

    void infoMenuCopies_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("copied");
        QTest::newRow("Copy") << 0 << QString();
        QTest::newRow("Copy serial number") << 1 << QStringLiteral("21140043");
        QTest::newRow("Copy IP address") << 2 << QStringLiteral("10.0.0.3");
    }

    void infoMenuCopies()
    {
        QFETCH(int, entry);
        QFETCH(QString, copied);
        if (copied.isNull())
            copied = m_model->index(1, DriverInfoModel::InfoColumn).data(Qt::ToolTipRole).toString();
        QVERIFY(!copied.isEmpty());
        const auto rightClick = [this](int column) {
            const QRect cell = m_view->visualRect(m_model->index(1, column));
            QContextMenuEvent event(QContextMenuEvent::Mouse, cell.center(), m_view->viewport()->mapToGlobal(cell.center()));
            QApplication::sendEvent(m_view->viewport(), &event);
        };
        QTimer::singleShot(0, this, [entry] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QCOMPARE(menu->actions().size(), 3);
            menu->setActiveAction(menu->actions().at(entry));
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QApplication::clipboard()->clear();
        rightClick(DriverInfoModel::InfoColumn);
        QCOMPARE(QApplication::clipboard()->text(), copied);
        QApplication::clipboard()->clear();
        rightClick(DriverInfoModel::NameColumn);
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(QApplication::clipboard()->text().isEmpty());
    }

    // " (user)" follows the name of the controller the session is logged in to: the one at
    // its address and ports, as the send uses the session there and nowhere else. In a
    // table of slaves beside the send's master row, a master row of the session's
    // controller takes the session: no slave row shows it then.
    void nameShowsTheLoggedInUser_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("sessionLoginPort");
        QTest::addColumn<QString>("master"); // none, at the session's controller, elsewhere
        QTest::addColumn<bool>("shown");
        QTest::newRow("same address, default ports") << 1 << 50000 << "none" << true;
        QTest::newRow("same address, session on other ports") << 1 << 6000 << "none" << false;
        QTest::newRow("remote row, its ports") << 3 << 6000 << "none" << true;
        QTest::newRow("remote row, default ports") << 3 << 50000 << "none" << false;
        QTest::newRow("other address") << 0 << 50000 << "none" << false;
        QTest::newRow("same address, the master's row there too") << 1 << 50000 << "session's" << false;
        QTest::newRow("remote row, the master's row there too") << 3 << 6000 << "session's" << false;
        QTest::newRow("remote row, the master elsewhere") << 3 << 6000 << "elsewhere" << true;
    }

    void nameShowsTheLoggedInUser()
    {
        QFETCH(int, row);
        QFETCH(int, sessionLoginPort);
        QFETCH(QString, master);
        QFETCH(bool, shown);
        // A second slave at the same address, behind a router's ports.
        m_model->addDriver(device("Slave two", DEVICE_NV296_SLAVE, "21140045", "10.0.0.3", {6000, 6001}), true);
        std::unique_ptr<Upgrader> session(DriverCommunicationGUImanager::createUpgrader(QStringLiteral("NV296")));
        session->setDriver(QStringLiteral("10.0.0.3"), QStringLiteral("OPERATOR"), QStringLiteral("pw"));
        session->setPortNumber(0, sessionLoginPort);
        session->setPortNumber(1, sessionLoginPort + 1);
        NameProbe name;
        if (master != QLatin1String("none")) {
            const bool there = master == QLatin1String("session's");
            const DriverInfo row = device("Master", DEVICE_NV296_MASTER, "21140042", there ? "10.0.0.3" : "10.0.0.9",
                                          {sessionLoginPort, sessionLoginPort + 1});
            name.setMasterRow([row] { return MultiDriverInfo(row, QString(), QString(), 0, false); });
        }
        QSignalSpy changed(&name, &DriverSearchNameDelegate::upgraderChanged);
        name.setUpgrader(session.get());
        name.setUpgrader(session.get());
        QCOMPARE(changed.count(), 1);
        const QString plain = m_model->index(row, 0).data().toString();
        QCOMPARE(name.displayText(m_model->index(row, 0)), plain);
        session->setLogged(true);
        QCOMPARE(name.displayText(m_model->index(row, 0)), shown ? plain + QStringLiteral(" (OPERATOR)") : plain);
    }
};

NV_TEST_MAIN(TestDriverInfoTableView)
#include "tst_driverinfotableview.moc"
