// The controller chooser of the send dialog: which row shows the login fields and which
// shows the session's "Logged as", and what the typed login becomes.

#include "connection/drivercommunicationguimanager.h"
#include "connection/driverinfomodel.h"
#include "controller/connection/driverselectionwidget.h"
#include "link/crypt.h"
#include "link/driverdatabase.h"
#include "link/linksecrets.h"
#include "link/loginkeychain.h"
#include "link/upgrader.h"
#include "core/preferences.h"
#include "services/metatyperegistry.h"
#include "support/testenv.h"
#include "widgets/editlinewithcheckbox.h"
#include "widgets/iconloader.h"
#include "widgets/identityproxymodel.h"
#include "support/testregistry.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

DriverInfo controller(const QString& name, const QString& serial, const QString& ip, const QList<int>& ports = {})
{
    DriverInfo info;
    info.setName(name);
    info.setDeviceType(DEVICE_NV515);
    info.setSerialNumber(Crypt::serialFromString(serial));
    info.setAddress(ip);
    info.setIp(QHostAddress(ip));
    info.setRemotePorts(ports);
    return info;
}

} // namespace

class TestDriverSelectionWidget : public QObject
{
    Q_OBJECT

    std::unique_ptr<DriverInfoModel> m_model;
    std::unique_ptr<IdentityProxyModel> m_list;
    std::unique_ptr<Upgrader> m_session;
    std::unique_ptr<DriverSelectionWidget> m_widget;

    QComboBox* combo() const { return m_widget->findChild<QComboBox*>(QStringLiteral("controllerComboBox")); }
    EditLineWithCheckBox* field(const char* name) const
    {
        return m_widget->findChild<EditLineWithCheckBox*>(QLatin1String(name));
    }
    QWidget* child(const char* name) const { return m_widget->findChild<QWidget*>(QLatin1String(name)); }

    // Picks a row from the list, as the user does (no row passed on the way).
    void choose(int row)
    {
        QComboBox* box = combo();
        box->showPopup();
        QAbstractItemView* list = box->view();
        QTRY_VERIFY(list->isVisible());
        const QRect rect = list->visualRect(list->model()->index(row, box->modelColumn()));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(box->currentIndex(), row);
    }

private slots:
    void initTestCase()
    {
        MetaTypeRegistry::registerAll();
        IconLoader::getInstance()->loadIcons();
        DriverInfoModel::initColumnNames();
    }

    void init()
    {
        QSettings().clear();
        LoginKeychain::install(new MemoryLoginKeychain);
        m_model = std::make_unique<DriverInfoModel>();
        // Row 1 plain ports, row 2 behind a router, row 3 another address.
        m_model->addDriver(controller("Hall", "21140042", "192.168.1.20"), false);
        m_model->addDriver(controller("Hall remote", "21140043", "192.168.1.20", {6000, 6001}), true);
        m_model->addDriver(controller("Stage", "21140044", "192.168.1.30"), false);
        m_list = std::make_unique<IdentityProxyModel>();
        m_list->setSourceModel(m_model.get());
        m_session.reset(DriverCommunicationGUImanager::createUpgrader(QStringLiteral("NV515")));
        m_widget = std::make_unique<DriverSelectionWidget>();
        m_widget->setModel(m_list.get());
        m_widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_widget.get()));
    }

    void cleanup()
    {
        m_widget.reset();
        m_session.reset();
        m_list.reset();
        m_model.reset();
    }

    void loggedAsOnlyForTheSessionsController_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("sessionLoginPort");
        QTest::addColumn<bool>("loggedAs");
        QTest::newRow("same address, default ports") << 1 << 50000 << true;
        QTest::newRow("same address, session on other ports") << 1 << 6000 << false;
        QTest::newRow("remote row, its ports") << 2 << 6000 << true;
        QTest::newRow("remote row, default ports") << 2 << 50000 << false;
        QTest::newRow("other address") << 3 << 50000 << false;
    }

    void loggedAsOnlyForTheSessionsController()
    {
        QFETCH(int, row);
        QFETCH(int, sessionLoginPort);
        QFETCH(bool, loggedAs);
        m_session->setDriver(QStringLiteral("192.168.1.20"), QStringLiteral("OPERATOR"), QStringLiteral("pw"));
        m_session->setPortNumber(0, sessionLoginPort);
        m_session->setPortNumber(1, sessionLoginPort + 1);
        m_session->setLogged(true);
        m_widget->setUpgrader(m_session.get());
        choose(row);
        QCOMPARE(m_widget->driverState(), loggedAs ? DriverSelectionWidget::LoggedInState
                                                   : DriverSelectionWidget::LoggedOutState);
        QCOMPARE(child("logoutButton")->isVisible(), loggedAs);
        QCOMPARE(field("userLineEdit")->isVisible(), !loggedAs);
        QCOMPARE(field("passwordLineEdit")->isVisible(), !loggedAs);
        if (loggedAs)
            QCOMPARE(m_widget->findChild<QLabel*>(QStringLiteral("loginLabel"))->text(),
                     QStringLiteral("Logged as OPERATOR"));
    }

    void logoutBringsTheFieldsBack()
    {
        m_session->setDriver(QStringLiteral("192.168.1.20"), QStringLiteral("OPERATOR"), QStringLiteral("pw"));
        m_session->setLogged(true);
        m_widget->setUpgrader(m_session.get());
        choose(1);
        QCOMPARE(m_widget->driverState(), DriverSelectionWidget::LoggedInState);
        QSignalSpy state(m_widget.get(), &DriverSelectionWidget::driverStateChanged);
        m_session->setLogged(false);
        QCOMPARE(state.count(), 1);
        QCOMPARE(m_widget->driverState(), DriverSelectionWidget::LoggedOutState);
        QVERIFY(field("userLineEdit")->isVisible());
        QVERIFY(!child("logoutButton")->isVisible());
    }

    void rowsFillTheRememberedLogin()
    {
        QVERIFY(DriverDatabase::getInstance()->setDriver(Crypt::serialFromString("21140044"), QStringLiteral("stage"),
                                                         QStringLiteral("secret")));
        choose(3);
        QCOMPARE(field("userLineEdit")->text(), QStringLiteral("stage"));
        QCOMPARE(field("passwordLineEdit")->text(), QStringLiteral("secret"));
        // The leading empty row keeps what was typed.
        QTest::keyClicks(field("userLineEdit")->lineEdit(), QStringLiteral("X"));
        choose(0);
        QCOMPARE(field("userLineEdit")->text(), QStringLiteral("stageX"));
        QCOMPARE(field("passwordLineEdit")->text(), QStringLiteral("secret"));
        QCOMPARE(m_widget->deviceType(), -1);
        QVERIFY(!field("userLineEdit")->isEnabled());
        // A controller with nothing remembered empties both.
        choose(1);
        QVERIFY(field("userLineEdit")->isEnabled());
        QCOMPARE(field("userLineEdit")->text(), QString());
        QCOMPARE(field("passwordLineEdit")->text(), QString());

        // The target is the row with what is typed.
        QTest::keyClicks(field("userLineEdit")->lineEdit(), QStringLiteral("ADMIN"));
        QTest::keyClicks(field("passwordLineEdit")->lineEdit(), QStringLiteral("pw"));
        const MultiDriverInfo target = m_widget->currentDriver();
        QCOMPARE(target.getSerialNumber(), Crypt::serialFromString("21140042"));
        QCOMPARE(target.getUsername(), QStringLiteral("ADMIN"));
        QCOMPARE(target.getPassword(), QStringLiteral("pw"));
        QCOMPARE(target.address(), QStringLiteral("192.168.1.20"));
    }

    void serialNoLongerListedEndsOnTheEmptyRow()
    {
        m_widget->setControllerComboToSerial(Crypt::serialFromString("21140044"));
        QCOMPARE(combo()->currentIndex(), 3);
        QCOMPARE(m_widget->currentSerialNumber(), Crypt::serialFromString("21140044"));
        m_widget->setControllerComboToSerial(Crypt::serialFromString("21149999"));
        QCOMPARE(combo()->currentIndex(), 0);
        QCOMPARE(m_widget->currentSerialNumber(), 0u);
        QVERIFY(m_widget->currentDriver().address().isEmpty());
    }

    void defaultFillsTheFactoryLogin()
    {
        choose(3);
        auto* button = m_widget->findChild<QPushButton*>(QStringLiteral("defaultButton"));
        // Shown in the logged-out state to every user.
        QVERIFY(!Preferences::getInstance()->isDeveloper());
        QVERIFY(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(field("userLineEdit")->text(), QStringLiteral("ADMIN"));
        QCOMPARE(field("passwordLineEdit")->text(), LinkSecrets::defaultPassword(QStringLiteral("21140044")));
    }
};

NV_TEST_MAIN(TestDriverSelectionWidget)
#include "tst_driverselectionwidget.moc"
