#include "controller/connection/configsendwidget.h"
#include "controller/connection/downloadrecordedshowsdialog.h"
#include "controller/connection/drivernetconfigdialogform.h"
#include "controller/connection/driverlogindialog.h"
#include "controller/connection/driverloginwidget.h"
#include "controller/connection/driverselectionwidgetform.h"
#include "link/crypt.h"
#include "link/linksecrets.h"
#include "link/upgrader_nv515.h"
#include "core/preferences.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// The five forms, each on the window it is made for.
std::unique_ptr<QWidget> makeForm(const QString& form)
{
    if (form == QLatin1String("ConfigSendWidget"))
        return std::make_unique<ConfigSendWidget>();
    if (form == QLatin1String("DriverLoginDialog"))
        return std::make_unique<DriverLoginDialog>(DriverLoginDialog::RemoteMode, nullptr);
    if (form == QLatin1String("DownloadRecordedShowsDialog"))
        return std::make_unique<DownloadRecordedShowsDialog>(QList<QPair<QString, int>>{});
    if (form == QLatin1String("DriverNetConfigDialog")) {
        auto dialog = std::make_unique<QDialog>();
        static Ui::DriverNetConfigDialog ui;
        ui.setupUi(dialog.get());
        return dialog;
    }
    auto widget = std::make_unique<QWidget>();
    static Ui::DriverSelectionWidget ui;
    ui.setupUi(widget.get());
    return widget;
}

} // namespace

class TestConnectionForms : public QObject
{
    Q_OBJECT

private slots:
    void init() { QSettings().clear(); }

    void forms_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("children"); // "class:name:text"
        QTest::newRow("progress") << "ConfigSendWidget" << QSize(400, 300)
                                  << QStringList{"QLabel:label:Upload progress:", "QProgressBar:progressBar:",
                                                 "QLabel:elapsedTimeLabel:", "QLabel:remainingTimeLabel:",
                                                 "QLabel:debugLabel:Debug console:", "QTextBrowser:textBrowser:"};
        QTest::newRow("login") << "DriverLoginDialog" << QSize(257, 293)
                               << QStringList{"QLabel:ipLabel:IP:", "QLineEdit:ipEdit:", "QLabel:loginLabel:Login:",
                                              "QLineEdit:usernameEdit:", "QLabel:passwordLabel:Password:",
                                              "QLineEdit:passwordEdit:", "QLabel:numberLabel:Master/Slave number:",
                                              "QSpinBox:driverNumberSpinBox:", "QCheckBox:rememberCheckBox:remember",
                                              "QCheckBox:autoLoginCheckBox:auto login", "QCheckBox:forceCheckBox:force login",
                                              "QPushButton:defaultLoginButton:Default", "QDialogButtonBox:buttonBox:"};
        QTest::newRow("network") << "DriverNetConfigDialog" << QSize(236, 210)
                                 << QStringList{"QLabel:label:MAC:", "QLineEdit:macEdit:", "QLabel:label_2:IP:",
                                                "QLineEdit:ipEdit:", "QLabel:label_4:Mask:", "QLineEdit:maskEdit:",
                                                "QLabel:label_3:Gateway:", "QLineEdit:gatewayEdit:", "QLabel:label_5:DNS:",
                                                "QLineEdit:dnsEdit:", "QCheckBox:dhcpCheckBox:DHCP", "QDialogButtonBox:buttonBox:"};
        QTest::newRow("selection") << "DriverSelectionWidget" << QSize(661, 67)
                                   << QStringList{"QLabel:controllerLabel:Controller:", "QComboBox:controllerComboBox:",
                                                  "QPushButton:infoButton:Info", "QLabel:userLabel:User:",
                                                  "EditLineWithCheckBox:userLineEdit:", "QLabel:passwordLabel:Password:",
                                                  "EditLineWithCheckBox:passwordLineEdit:",
                                                  "QCheckBox:rememberCheckBox:remember", "QPushButton:defaultButton:Default",
                                                  "QLabel:loginLabel:", "QPushButton:logoutButton:logout"};
        QTest::newRow("recorded shows") << "DownloadRecordedShowsDialog" << QSize(616, 200)
                                        << QStringList{"QFrame:textFrame:", "QLabel:textLabel:", "QFrame:frame:",
                                                       "QPushButton:selectButton:Select All",
                                                       "QPushButton:deselectButton:Deselect All", "QDialogButtonBox:buttonBox:"};
    }

    void forms()
    {
        QFETCH(QString, form);
        QFETCH(QSize, size);
        QFETCH(QStringList, children);
        const std::unique_ptr<QWidget> window = makeForm(form);
        QCOMPARE(window->objectName(), form);
        if (form != QLatin1String("ConfigSendWidget")) // the progress window fixes its height
            QCOMPARE(window->size(), size);
        for (const QString& child : children) {
            const QStringList parts = child.split(QLatin1Char(':'));
            QWidget* widget = window->findChild<QWidget*>(parts.at(1));
            QVERIFY2(widget, qPrintable(child));
            QVERIFY2(widget->inherits(parts.at(0).toLatin1().constData()), qPrintable(child));
            QString text;
            if (auto* label = qobject_cast<QLabel*>(widget))
                text = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                text = button->text();
            if (parts.at(1) != QLatin1String("textLabel"))
                QCOMPARE(text, parts.mid(2).join(QLatin1Char(':')));
        }
    }

    void formSettings()
    {
        DriverLoginDialog login(DriverLoginDialog::NormalMode, nullptr);
        auto* spin = login.findChild<QSpinBox*>(QStringLiteral("driverNumberSpinBox"));
        QCOMPARE(spin->minimum(), 0);
        QCOMPARE(spin->maximum(), 7);
        QCOMPARE(login.findChild<QLineEdit*>(QStringLiteral("passwordEdit"))->echoMode(), QLineEdit::Password);
        QCOMPARE(login.findChild<QVBoxLayout*>(QStringLiteral("portsLabelsLayout"))->count(), 0);
        QCOMPARE(login.findChild<QVBoxLayout*>(QStringLiteral("portsValuesLayout"))->count(), 0);

        QDialog named;
        named.setObjectName(QStringLiteral("Mine"));
        Ui::DriverNetConfigDialog net;
        net.setupUi(&named);
        QCOMPARE(named.objectName(), QStringLiteral("Mine"));
        QVERIFY(net.macEdit->isReadOnly());
        QVERIFY(net.macEdit->isEnabled());

        ConfigSendWidget progress;
        QCOMPARE(progress.findChild<QProgressBar*>(QStringLiteral("progressBar"))->value(), 0);
        DownloadRecordedShowsDialog shows({});
        const QString text = shows.findChild<QLabel*>(QStringLiteral("textLabel"))->text();
        QVERIFY(text.contains(QStringLiteral("#ff0000")));
        QVERIFY(text.contains(QStringLiteral("Warning!: Unchecking any item may cause incomplete configuration")));
        QVERIFY(text.contains(QStringLiteral("Downloading shows may take a while.")));
    }

    void autoLoginLocksRemember()
    {
        DriverLoginWidget form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* remember = form.findChild<QCheckBox*>(QStringLiteral("rememberCheckBox"));
        auto* autoLogin = form.findChild<QCheckBox*>(QStringLiteral("autoLoginCheckBox"));
        QVERIFY(remember->isEnabled());
        QTest::mouseClick(autoLogin, Qt::LeftButton);
        QVERIFY(form.autoLogin());
        QVERIFY(form.remember());
        QVERIFY(!remember->isEnabled());
        QTest::mouseClick(autoLogin, Qt::LeftButton);
        QVERIFY(remember->isEnabled());
        QVERIFY(form.remember()); // unlocked, still checked
        QTest::mouseClick(remember, Qt::LeftButton);
        QVERIFY(!form.remember());

        QSignalSpy defaults(&form, &DriverLoginWidget::defaultButtonClicked);
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("defaultButton")), Qt::LeftButton);
        QCOMPARE(defaults.count(), 1);
        QTest::keyClicks(form.findChild<QLineEdit*>(QStringLiteral("loginEdit")), QStringLiteral("ADMIN"));
        QTest::keyClicks(form.findChild<QLineEdit*>(QStringLiteral("passwordEdit")), QStringLiteral("secret"));
        QCOMPARE(form.login(), QStringLiteral("ADMIN"));
        QCOMPARE(form.password(), QStringLiteral("secret"));
        QCOMPARE(form.findChild<QLineEdit*>(QStringLiteral("passwordEdit"))->echoMode(), QLineEdit::Password);
        form.setAutoLoginVisible(false);
        QVERIFY(autoLogin->isHidden());
    }

    void loginDialogWritesTheSession()
    {
        Preferences::getInstance()->setPasswordRemember(true);
        Upgrader_NV515 session;
        session.setPortNumber(0, 50000);
        session.setPortNumber(1, 50001);
        DriverLoginDialog dialog(DriverLoginDialog::RemoteMode, &session);
        QVERIFY(dialog.findChild<QCheckBox*>(QStringLiteral("rememberCheckBox"))->isChecked());
        QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("defaultLoginButton"))->isHidden());
        QCOMPARE(dialog.portBoxes().size(), 2);
        QCOMPARE(dialog.portBoxes().at(0)->minimum(), 1024);
        QCOMPARE(dialog.portBoxes().at(1)->value(), 50001);
        dialog.show();
        auto* ip = dialog.findChild<QLineEdit*>(QStringLiteral("ipEdit"));
        QTest::keyClicks(ip, QStringLiteral("10.1.2.300x")); // the validator stops at the letter
        QCOMPARE(ip->text(), QStringLiteral("10.1.2.300"));
        ip->setText(QStringLiteral("127.0.0.1"));
        QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("usernameEdit")), QStringLiteral("op"));
        QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("passwordEdit")), QStringLiteral("pw"));
        dialog.portBoxes().at(0)->setValue(6000);
        QCOMPARE(dialog.getIp(), QHostAddress(QStringLiteral("127.0.0.1")));
        Upgrader_NV515 target;
        dialog.updateUpgrader(&target);
        QCOMPARE(target.getDriverAddress(), QStringLiteral("127.0.0.1"));
        QCOMPARE(target.getUsername(), QStringLiteral("op"));
        QCOMPARE(target.getPassword(), QStringLiteral("pw"));
        QCOMPARE(target.ports(), (QList<int>{6000, 50001}));
        QCheckBox* remember = dialog.findChild<QCheckBox*>(QStringLiteral("rememberCheckBox"));
        QTest::mouseClick(remember, Qt::LeftButton);
        dialog.accept();
        QVERIFY(!Preferences::getInstance()->isPasswordRemembered());

        DriverLoginDialog normal(DriverLoginDialog::NormalMode, &session);
        QVERIFY(normal.findChild<QLineEdit*>(QStringLiteral("ipEdit"))->isHidden());
        QVERIFY(normal.portBoxes().isEmpty());
        QSignalSpy serials(&normal, &DriverLoginDialog::serialNumberChanged);
        normal.slotDefaultLogin(); // no serial yet: the user name only
        QCOMPARE(normal.username(), QStringLiteral("ADMIN"));
        QCOMPARE(normal.password(), QString());
        DriverInfo info;
        info.setSerialNumber(Crypt::serialFromString(QStringLiteral("21140042")));
        normal.updateFromDriverInfo(info);
        normal.updateFromDriverInfo(info);
        QCOMPARE(serials.count(), 1);
        normal.show();
        QTest::mouseClick(normal.findChild<QPushButton*>(QStringLiteral("defaultLoginButton")), Qt::LeftButton);
        QCOMPARE(normal.password(), LinkSecrets::defaultPassword(info.getSerialNumber()));
    }
};

NV_TEST_MAIN(TestConnectionForms)
#include "tst_connectionforms.moc"
