// The search dialog's login: the ports a controller is reached through.

#include "controller/connection/driverinfomodel.h"
#include "controller/connection/views/driverinfotableview.h"
#include "controller/connection/views/driverssearchdialog.h"
#include "controller/link/crypt.h"
#include "controller/link/upgraderfactory.h"
#include "model/projectmanager.h"
#include "services/metatyperegistry.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "widgets/nvbutton.h"

#include <QtTest>

class TestDriversSearchDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        MetaTypeRegistry::registerAll();
        DriverInfoModel::initColumnNames();
        ProjectManager::getInstance()->setProjectType(QStringLiteral("NV515"));
        ScriptedPrompts::install();
    }

    void loginPorts_data()
    {
        QTest::addColumn<QList<int>>("remotePorts");
        QTest::addColumn<QList<int>>("sessionPorts");
        QTest::newRow("found on the network") << QList<int>{} << QList<int>{50000, 50001};
        QTest::newRow("remote, two ports") << QList<int>{51000, 51001} << QList<int>{51000, 51001};
        QTest::newRow("remote, one port") << QList<int>{52000} << QList<int>{52000, 50001};
    }

    void loginPorts()
    {
        QFETCH(QList<int>, remotePorts);
        QFETCH(QList<int>, sessionPorts);
        DriverInfoModel::getInstance()->clear();
        DriverInfo info;
        info.setName(QStringLiteral("Hall"));
        info.setAddress(QStringLiteral("127.0.0.1"));
        info.setSerialNumber(Crypt::serialFromString(QStringLiteral("21140042")));
        info.setRemotePorts(remotePorts);
        info.setDeviceType(DEVICE_NV515);
        DriverInfoModel::getInstance()->addDriver(info, !remotePorts.isEmpty());

        QSharedPointer<Upgrader> session(UpgraderFactory::createUpgrader(QStringLiteral("NV515"), nullptr));
        QVERIFY(session);
        session->setPortNumber(0, 1);
        session->setPortNumber(1, 2);
        DriversSearchDialog dialog;
        dialog.setUpgrader(session);
        // Only the ports are looked at here: the login itself is not started.
        QObject::disconnect(&dialog, &DriversSearchDialogBase::setUpgraderLogin, nullptr, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        DriverInfoTableView* table = dialog.driversTable();
        QTRY_COMPARE(table->rowCount(), 1);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 1)).center());
        QCOMPARE(table->currentRow(), 0);
        QTest::mouseClick(dialog.loginButton(), Qt::LeftButton);
        QCOMPARE(session->ports(), sessionPorts);
        QCOMPARE(session->getDriverAddress(), QStringLiteral("127.0.0.1"));
        dialog.setUpgrader({});
        DriverInfoModel::getInstance()->clear();
    }
};

QTEST_MAIN(TestDriversSearchDialog)
#include "tst_driverssearchdialog.moc"
