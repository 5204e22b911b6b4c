// The network settings dialog and the master and slave choice, driven as a user does.

#include "controller/connection/drivernetconfigdialog.h"
#include "controller/connection/masterslaveconfigdialog.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

namespace {

// Valid addresses throughout, so a refusal in a test comes from what that test typed. No serial
// number is set, and recordComesBackEdited relies on that.
DriverInfo network(bool dhcp)
{
    DriverInfo info;
    info.setMac(QStringLiteral("0A:1B:2C:3D:4E:5F"));
    info.setIp(QHostAddress(QStringLiteral("192.168.1.10")));
    info.setMask(QHostAddress(QStringLiteral("255.255.255.0")));
    info.setGateway(QHostAddress(QStringLiteral("192.168.1.1")));
    info.setDNS(QHostAddress(QStringLiteral("8.8.8.8")));
    info.setUseDHCP(dhcp);
    return info;
}

void clickOk(QDialog& dialog)
{
    auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

} // namespace

// Each test builds its dialogs as locals and reads them back through the widgets' object names, so
// those names are part of what the tests depend on. The prompts are replaced for each test, which
// keeps the count of messages exact.
class TestSmallConnectionDialogs : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;

    QLineEdit* edit(QDialog& dialog, const char* name) { return dialog.findChild<QLineEdit*>(QLatin1String(name)); }

private slots:
    void init() { m_prompts = ScriptedPrompts::install(); }
    void cleanup() { UserPrompts::install(nullptr); }

    void dhcpLocksTheFourFields()
    {
        DriverNetConfigDialog dialog;
        dialog.setDriverInfo(network(true));
        // The MAC field is left out of this list: it is checked apart, and the DHCP box is not
        // expected to unlock it.
        const char* fields[] = {"ipEdit", "maskEdit", "gatewayEdit", "dnsEdit"};
        for (const char* name : fields)
            QVERIFY2(edit(dialog, name)->isReadOnly(), name);
        QVERIFY(edit(dialog, "macEdit")->isReadOnly());
        dialog.show();
        // The box starts checked, so one click turns DHCP off and must unlock all four fields.
        QTest::mouseClick(dialog.findChild<QCheckBox*>(QStringLiteral("dhcpCheckBox")), Qt::LeftButton);
        for (const char* name : fields)
            QVERIFY2(!edit(dialog, name)->isReadOnly(), name);

        // A second dialog, opened without DHCP, shows that the fields follow the record given to
        // it and not just a click on the box.
        DriverNetConfigDialog manual;
        manual.setDriverInfo(network(false));
        for (const char* name : fields)
            QVERIFY2(!edit(manual, name)->isReadOnly(), name);
    }

    void invalidAddressesAreRefused_data()
    {
        QTest::addColumn<bool>("dhcp");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("valid") << false << "192.168.0.30" << "255.255.0.0" << true;
        QTest::newRow("octet too large") << false << "192.168.0.300" << "255.255.0.0" << false;
        QTest::newRow("empty ip") << false << "" << "255.255.0.0" << false;
        QTest::newRow("short form mask") << false << "192.168.0.30" << "255.255" << false;
        QTest::newRow("short form ip") << false << "10.1" << "255.0.0.0" << false;
        QTest::newRow("ipv6") << false << "fe80::1" << "255.255.0.0" << false;
        // The same bad address as above and an empty mask, yet accepted: with DHCP on, the fields
        // are not checked.
        QTest::newRow("dhcp leaves them to the network") << true << "192.168.0.300" << "" << true;
    }

    void invalidAddressesAreRefused()
    {
        QFETCH(bool, dhcp);
        QFETCH(QString, ip);
        QFETCH(QString, mask);
        QFETCH(bool, accepted);
        DriverNetConfigDialog dialog;
        dialog.setDriverInfo(network(false));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The fields open with the addresses of the record, and typed text would be added to them.
        for (QLineEdit* field : {edit(dialog, "ipEdit"), edit(dialog, "maskEdit")})
            field->clear();
        QTest::keyClicks(edit(dialog, "ipEdit"), ip);
        QTest::keyClicks(edit(dialog, "maskEdit"), mask);
        // DHCP comes after the typing because it makes the fields read-only, and the keys would
        // then have no effect.
        if (dhcp)
            QTest::mouseClick(dialog.findChild<QCheckBox*>(QStringLiteral("dhcpCheckBox")), Qt::LeftButton);
        clickOk(dialog);
        QCOMPARE(dialog.isVisible(), !accepted);
        // A dialog not yet closed also reports Rejected, so this tells a refusal from a cancel
        // only together with the visibility checked above.
        QCOMPARE(dialog.result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(m_prompts->asked.size(), accepted ? 0 : 1);
        if (!accepted)
            QCOMPARE(m_prompts->asked.first().title, QStringLiteral("Network settings"));
    }

    void recordComesBackEdited()
    {
        DriverNetConfigDialog dialog;
        dialog.setDriverInfo(network(false));
        edit(dialog, "gatewayEdit")->setText(QStringLiteral("192.168.1.254"));
        const DriverInfo info = dialog.getDriverInfo();
        QCOMPARE(info.getMac(), QStringLiteral("0A:1B:2C:3D:4E:5F"));
        // Only setIp() was given a value, so address() has to follow the IP address.
        QCOMPARE(info.address(), QStringLiteral("192.168.1.10"));
        QCOMPARE(info.getIp(), QHostAddress(QStringLiteral("192.168.1.10")));
        QCOMPARE(info.getMask(), QHostAddress(QStringLiteral("255.255.255.0")));
        QCOMPARE(info.getGateway(), QHostAddress(QStringLiteral("192.168.1.254")));
        QCOMPARE(info.getDNS(), QHostAddress(QStringLiteral("8.8.8.8")));
        QVERIFY(!info.getUseDHCP());
        // The record came in without a serial number, and the form must not make one up.
        QCOMPARE(info.getSerialNumber(), 0u);
    }

    void masterOrSlave()
    {
        MasterSlaveConfigDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("System driver"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Number 0 stands for the master, which is the choice the dialog opens with.
        QCOMPARE(dialog.getDriverNo(), 0);
        QCOMPARE(dialog.getSlavesCount(), 0);

        auto* slaves = dialog.findChild<QSpinBox*>(QStringLiteral("slavesCount"));
        auto* number = dialog.findChild<QSpinBox*>(QStringLiteral("slaveNumber"));
        auto* numberLabel = dialog.findChild<QLabel*>(QStringLiteral("slaveNumberLabel"));
        QVERIFY(!number->isEnabled() && !numberLabel->isEnabled());
        slaves->setValue(4);
        QCOMPARE(dialog.getSlavesCount(), 4);

        QTest::mouseClick(dialog.findChild<QRadioButton*>(QStringLiteral("slaveRadio")), Qt::LeftButton);
        QVERIFY(number->isEnabled() && numberLabel->isEnabled());
        QVERIFY(!slaves->isEnabled());
        number->setValue(3);
        QCOMPARE(dialog.getDriverNo(), 3);
        // As a slave it reports no slaves, although the disabled spin box still holds the 4 set
        // before.
        QCOMPARE(dialog.getSlavesCount(), 0);

        QTest::mouseClick(dialog.findChild<QRadioButton*>(QStringLiteral("masteRadio")), Qt::LeftButton);
        QVERIFY(!number->isEnabled() && !numberLabel->isEnabled());
        QVERIFY(slaves->isEnabled());
        QCOMPARE(dialog.getDriverNo(), 0);
        // Back as master, the 4 counts again: changing the role disables the field but does not
        // reset it.
        QCOMPARE(dialog.getSlavesCount(), 4);
    }
};

NV_TEST_MAIN(TestSmallConnectionDialogs)
#include "tst_smallconnectiondialogs.moc"
