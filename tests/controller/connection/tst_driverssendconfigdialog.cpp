// The send dialog against emulated controllers found on 127.0.0.1: which targets the
// multi-device sender gets for the user's choices, and what a new search remembers.

#include "connection/driverinfomodel.h"
#include "controller/connection/driverinfotableview.h"
#include "controller/connection/driverselectionwidget.h"
#include "controller/connection/driverssendconfigdialog.h"
#include "controller/connection/paneldriverpairwidget.h"
#include "controller/connection/touchpanelsendconfigmodel.h"
#include "controller/connection/touchpanelsendconfigtableview.h"
#include "link/crypt.h"
#include "link/driverdatabase.h"
#include "link/driverssearcher515.h"
#include "link/loginkeychain.h"
#include "link/multiupgrader296.h"
#include "link/multiupgradertargets.h"
#include "link/upgrader_515_517_296.h"
#include "link/upgrader_nv268.h"
#include "controlleremulator.h"
#include "core/preferences.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "services/metatyperegistry.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "widgets/editlinewithcheckbox.h"
#include "widgets/iconloader.h"
#include "widgets/nvbutton.h"
#include "support/testregistry.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The serials differ so that a test can find a controller by serial, whatever row it lands in. The
// panel serials stay text because the panel replies are built from text; they are converted where
// a number is compared.
const quint32 MasterSerial = Crypt::serialFromString(QStringLiteral("21140042"));
const quint32 SlaveASerial = Crypt::serialFromString(QStringLiteral("21140043"));
const quint32 SlaveBSerial = Crypt::serialFromString(QStringLiteral("21140044"));
const QString PanelOneSerial = QStringLiteral("22010005");
const QString PanelTwoSerial = QStringLiteral("22010006");

// Finds only widgets set permanently on a cell, not the editors a delegate opens for a while. The
// result is null when the cell has no widget, or one of another type.
template <typename T>
T* editorAt(QAbstractItemView* view, int row, int column)
{
    QWidget* widget = view->indexWidget(view->model()->index(row, column));
    return widget ? qobject_cast<T*>(widget) : nullptr;
}

} // namespace

// Each test builds a project, opens the dialog, lets it search, fills in logins and presses send,
// then reads the targets from m_sender. No configuration is transferred. The members are set up
// anew for every test and every data row.
class TestDriversSendConfigDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<ControllerEmulator> m_master;
    std::unique_ptr<ControllerEmulator> m_slaveA;
    std::unique_ptr<ControllerEmulator> m_slaveB;
    // Owned here, while ProjectManager and the dialog get a bare pointer. It has to stay alive
    // until both have let go of it.
    std::unique_ptr<Project> m_project;
    // The dialog gets a bare pointer to it. The tests keep the dialog as a local, so it is gone
    // before cleanup() destroys the sender.
    std::unique_ptr<MultiUpgrader296> m_sender;

    // Comes before openDialog(), which passes m_project on to the dialog. With panels set, the
    // cross references are added before the project becomes the current one.
    void buildProject(bool panels)
    {
        ProjectFixture::Options options;
        options.family = QStringLiteral("NV296");
        options.slaves = 2;
        m_project = ProjectFixture::build(options);
        if (panels)
            ProjectFixture::addCrossReferences(*m_project);
        ProjectManager::getInstance()->setCurrentProject(m_project.get());
    }

    // Returns the dialog after its first search, so the tables can be read straight away. Each
    // caller owns the dialog and needs m_project to be built already.
    std::unique_ptr<DriversSendConfigDialog> openDialog(DriversSendConfigDialog::DialogMode mode)
    {
        auto dialog = std::make_unique<DriversSendConfigDialog>(mode, m_project.get(), nullptr);
        dialog->setMultiupgrader(m_sender.get());
        dialog->resize(1100, 600);
        dialog->show();
        // On failure QVERIFY executes a plain return, which doesn't compile in a function that
        // returns a pointer; the lambda gives it a void function to leave. A failure is still
        // recorded, but openDialog() goes on. The window must be active for the later typing to
        // get keyboard focus.
        [&] { QVERIFY(QTest::qWaitForWindowActive(dialog.get())); }();
        search(dialog.get());
        return dialog;
    }

    // A timeout fails the test but returns only from this helper, so the caller continues with
    // whatever the tables hold.
    void search(DriversSendConfigDialog* dialog)
    {
        QSignalSpy done(dialog->searcher(), &DriversSearcher::searchingDone);
        QTest::mouseClick(dialog->searchButton(), Qt::LeftButton);
        QVERIFY(done.wait(30000));
    }

    // Compares the serials as text, the form the table gives them in. Rows follow the results of a
    // search, so a row number should be looked up again after each new one.
    int slaveRow(DriverInfoTableView* table, quint32 serial)
    {
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->serialNumberAt(row) == Crypt::serialToString(serial))
                return row;
        return -1;
    }

    // The slave's configuration and login, typed into its row.
    void fillSlave(DriverInfoTableView* table, quint32 serial, int config, const QString& user)
    {
        const int row = slaveRow(table, serial);
        QVERIFY(row != -1);
        auto* combo = editorAt<QComboBox>(table, row, DriverInfoModel::ConfigColumn);
        QVERIFY(combo);
        // The index set here is what the test later expects, by way of configNumberAt(), as the
        // slaveNumber of the target.
        combo->setCurrentIndex(config);
        auto* name = editorAt<EditLineWithCheckBox>(table, row, DriverInfoModel::UsernameColumn);
        QVERIFY(name);
        // Typing, then leaving the field (Return would run the dialog's search again).
        name->lineEdit()->setFocus();
        QTest::keyClicks(name->lineEdit(), user);
        table->setFocus();
        // Reads the model and not the field: moving the focus to the table must have made the
        // field hand over its text.
        QCOMPARE(table->model()->index(row, DriverInfoModel::UsernameColumn).data().toString(), user);
    }

    void chooseMaster(DriverSelectionWidget* selection, const QString& user)
    {
        auto* combo = selection->findChild<QComboBox*>(QStringLiteral("controllerComboBox"));
        selection->setControllerComboToSerial(MasterSerial);
        // Index 0 doesn't count as a chosen controller, and -1 would mean no entry at all, so only
        // a positive index shows that the search found the master.
        QVERIFY(combo->currentIndex() > 0);
        auto* name = selection->findChild<EditLineWithCheckBox*>(QStringLiteral("userLineEdit"));
        // keyClicks() adds to the text already there, so a name filled in earlier would end up in
        // front of the new one.
        name->lineEdit()->clear();
        QTest::keyClicks(name->lineEdit(), user);
    }

    // Keeps the order of the sender's target list, so comparing the result checks the sequence as
    // well as the names.
    QStringList targetUsers() const
    {
        QStringList users;
        for (const auto& target : m_sender->driverTargets())
            users << target->session->getUsername();
        return users;
    }

private slots:
    void initTestCase()
    {
        MetaTypeRegistry::registerAll();
        IconLoader::getInstance()->loadIcons();
        DriverInfoModel::initColumnNames();
    }

    // Runs before every test and every data row. The prompts are installed again each time because
    // cleanup() removes them.
    void init()
    {
        ScriptedPrompts::install();
        QSettings().clear();
        LoginKeychain::install(new MemoryLoginKeychain);
        // A test that turns developer mode on may leave early through a failed check, so the mode
        // is put back here as well.
        Preferences::getInstance()->setDeveloper(false);
        ProjectManager::getInstance()->setProjectType(PROJECT_NV296);
        m_master = std::make_unique<ControllerEmulator>(ControllerEmulator::NV296);
        m_master->setSerial(MasterSerial);
        m_slaveA = std::make_unique<ControllerEmulator>(ControllerEmulator::NV296);
        m_slaveA->setDeviceType(DEVICE_NV296_SLAVE);
        m_slaveA->setSerial(SlaveASerial);
        m_slaveB = std::make_unique<ControllerEmulator>(ControllerEmulator::NV296);
        m_slaveB->setDeviceType(DEVICE_NV296_SLAVE);
        m_slaveB->setSerial(SlaveBSerial);
        // Network settings told apart by the search: mac, ip, mask, gateway, dns, dhcp.
        m_slaveA->setNetConfig(QByteArray::fromHex("0a1b2c3d4e60c0a8010bffffff00c0a801010808080800"), QByteArray());
        m_slaveB->setNetConfig(QByteArray::fromHex("0a1b2c3d4e61c0a8010cffffff00c0a801010808080800"), QByteArray());
        // The master's discovery answers for all three and for two touch panels.
        QVERIFY(m_master->startDiscovery());
        // The replies are built at this point, so device types, serials and network settings must
        // be set before it. The slaves never start discovery themselves; the master hands out
        // their replies, A ahead of B.
        m_master->setDiscoveryReplies({m_master->discoveryReply(), m_slaveA->discoveryReply(), m_slaveB->discoveryReply()});
        m_master->setPanelDiscoveryReplies(
            {ControllerEmulator::panelDiscoveryReply("Entrance", PanelOneSerial.toLatin1(), 5),
             ControllerEmulator::panelDiscoveryReply("Bar", PanelTwoSerial.toLatin1(), 6)});
        QSettings settings;
        settings.setValue(QStringLiteral("Discovery/targets"), QStringList{QStringLiteral("127.0.0.1")});
        // Read only after startDiscovery() has succeeded, and stored before any dialog searches.
        settings.setValue(QStringLiteral("Discovery/port"), m_master->discoveryPort());
        settings.setValue(QStringLiteral("Discovery/localPort"), 0);
        // A new sender for each test, so no targets of an earlier one are counted.
        m_sender = std::make_unique<MultiUpgrader296>();
    }

    void cleanup()
    {
        // The sender goes before its send starts: these tests look only at the targets.
        m_sender.reset();
        // ProjectManager holds only a bare pointer, so it has to let go of the project before the
        // next line deletes it.
        ProjectManager::getInstance()->setCurrentProject(nullptr);
        m_project.reset();
        m_slaveB.reset();
        m_slaveA.reset();
        m_master.reset();
        // The model is a singleton and would otherwise carry the controllers found here into the
        // next test.
        DriverInfoModel::getInstance()->clear();
        UserPrompts::install(nullptr);
    }

    // The users are listed in the expected sending order: first the slaves, with A above B, then
    // the master if there is one.
    void slavesThenTheChosenMaster_data()
    {
        QTest::addColumn<bool>("masterChosen");
        QTest::addColumn<QStringList>("users");
        QTest::newRow("master chosen") << true << QStringList{"a", "b", "m"};
        QTest::newRow("no master") << false << QStringList{"a", "b"};
    }

    void slavesThenTheChosenMaster()
    {
        QFETCH(bool, masterChosen);
        QFETCH(QStringList, users);
        buildProject(false);
        auto dialog = openDialog(DriversSendConfigDialog::MultipleDrivers);
        DriverInfoTableView* table = dialog->driversTable();
        QVERIFY(table->isVisible());
        QVERIFY(!dialog->pairWidget()->isVisible());
        QVERIFY(!dialog->loginButton()->isVisible());
        QCOMPARE(table->rowCount(), 2); // the slaves only
        // B is filled in before A on purpose of the check: if targets followed the order of
        // typing, the list would begin with "b" and the comparison below would fail.
        fillSlave(table, SlaveBSerial, 2, QStringLiteral("b"));
        fillSlave(table, SlaveASerial, 1, QStringLiteral("a"));
        if (masterChosen)
            chooseMaster(dialog->selectionWidget(), QStringLiteral("m"));

        // Sending closes the dialog, but the unique_ptr keeps it alive, so its table can still be
        // read for the expected values.
        QTest::mouseClick(dialog->sendButton(), Qt::LeftButton);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        // Slaves in row order (A was found before B), the master last.
        QStringList sent = targetUsers();
        // Discovery replies may arrive in another order. With B above A, the expected {"a", "b",
        // "m"} becomes {"b", "a", "m"}; the master's place at the end doesn't change.
        if (slaveRow(table, SlaveASerial) > slaveRow(table, SlaveBSerial))
            std::swap(users[0], users[1]);
        QCOMPARE(sent, users);
        QVERIFY(m_sender->panelTargets().isEmpty());
        // The chosen master goes as the master (configuration 0) and alone receives the
        // order to send, holding both slaves; without it every slave is sent on its own.
        QList<int> numbers;
        for (const auto& target : m_sender->driverTargets())
            numbers << target->session->configData().slaveNumber;
        QList<int> expected;
        // Taken from the table row by row, so the expected numbers follow the same order as the
        // slave targets without a second swap.
        for (int row = 0; row < table->rowCount(); ++row)
            expected << table->configNumberAt(row);
        if (masterChosen)
            expected << 0;
        QCOMPARE(numbers, expected);
        if (masterChosen) {
            QCOMPARE(m_sender->sendList().size(), 1);
            QCOMPARE(m_sender->sendList().first()->getUsername(), QStringLiteral("m"));
            QCOMPARE(m_sender->sendList().first()->slaveUpgraders().size(), 2);
        } else {
            QCOMPARE(m_sender->sendList().size(), 2);
        }
    }

    void panelsWithAConfigurationOnly()
    {
        buildProject(true);
        auto dialog = openDialog(DriversSendConfigDialog::MultipleDriversAndPanels);
        QVERIFY(dialog->pairWidget()->isVisible());
        TouchPanelSendConfigTableView* panels = dialog->pairWidget()->tableView();
        QCOMPARE(panels->model()->rowCount(), 2);
        // The first panel gets the project's configuration; the second stays on "none".
        auto* config = editorAt<QComboBox>(panels, 0, TouchpanelSendConfigModel::ConfigurationColumn);
        QVERIFY(config);
        // The extra entry is "none" at index 0, which shifts the project's configurations by one:
        // index 1 in the box is configuration 0, the value getConfigIndex() must give after
        // sending.
        QCOMPARE(config->count(), m_project->getTpConfigModel()->rowCount() + 1);
        config->setCurrentIndex(1);
        // Either panel may have landed in the first row, so its address is noted before sending
        // and compared afterwards, instead of a fixed one.
        const QString firstAddress = panels->model()->index(0, 0).data(TouchpanelSendConfigModel::IpAddressRole).toString();
        chooseMaster(dialog->selectionWidget(), QStringLiteral("m"));

        QTest::mouseClick(dialog->sendButton(), Qt::LeftButton);
        QCOMPARE(m_sender->panelTargets().size(), 1);
        QCOMPARE(m_sender->panelTargets().first()->address, firstAddress);
        QCOMPARE(m_sender->panelTargets().first()->session->getConfigIndex(), 0);
        // The slaves were found too, but nothing was entered in their rows, so the master is the
        // only controller among the targets.
        QCOMPARE(targetUsers(), QStringList{"m"});
    }

    void newSearchBringsBackRememberedLoginsAndPairs()
    {
        buildProject(true);
        DriverDatabase* database = DriverDatabase::getInstance();
        // Stored before the dialog opens, so that its very first search can bring the login back.
        // Only slave B gets one; slave A serves as the counter-check and must stay empty.
        QVERIFY(database->setDriver(SlaveBSerial, QStringLiteral("remembered"), QStringLiteral("pw")));
        database->setPanelDriverPair(Crypt::serialFromString(PanelTwoSerial), MasterSerial);
        auto dialog = openDialog(DriversSendConfigDialog::MultipleDriversAndPanels);
        DriverInfoTableView* table = dialog->driversTable();
        chooseMaster(dialog->selectionWidget(), QStringLiteral("m"));
        // The first pass checks the search made by openDialog(), the second one a repeated search.
        // Rows and editors are fetched anew in each pass because the search may have replaced
        // them.
        for (int pass = 0; pass < 2; ++pass) {
            const int row = slaveRow(table, SlaveBSerial);
            QVERIFY(row != -1);
            QCOMPARE(table->model()->index(row, DriverInfoModel::UsernameColumn).data().toString(),
                     QStringLiteral("remembered"));
            // The cell's widget is checked besides the model, since the two hold the name
            // separately and a new search has to fill both.
            QCOMPARE(editorAt<EditLineWithCheckBox>(table, row, DriverInfoModel::UsernameColumn)->text(),
                     QStringLiteral("remembered"));
            QCOMPARE(table->model()->index(slaveRow(table, SlaveASerial), DriverInfoModel::UsernameColumn).data().toString(),
                     QString());
            TouchpanelSendConfigModel* pairing = dialog->pairWidget()->panelConfigParingModel();
            const int bar = pairing->panelSerialNumbers().indexOf(Crypt::serialFromString(PanelTwoSerial));
            QVERIFY(bar != -1);
            QCOMPARE(pairing->index(bar, TouchpanelSendConfigModel::ConnectWithColumn).data().toString(),
                     Crypt::serialToString(MasterSerial));
            // There are just two panels, so 1 - bar is the other row: 0 for 1 and 1 for 0. That
            // panel has no stored pair and shows this fixed serial instead of the master's.
            QCOMPARE(pairing->index(1 - bar, TouchpanelSendConfigModel::ConnectWithColumn).data().toString(),
                     QStringLiteral("11000000"));
            // The controller chosen before the search is chosen again after it.
            QCOMPARE(dialog->selectionWidget()->currentSerialNumber(), MasterSerial);
            if (pass == 0)
                search(dialog.get());
        }
    }

    // The button is expected only when both conditions hold. Each of the other two rows drops one
    // of them, so neither can be enough alone.
    void defaultOnlyForDevelopersWithSlaves_data()
    {
        QTest::addColumn<bool>("developer");
        QTest::addColumn<int>("slaves");
        QTest::addColumn<bool>("offered");
        QTest::newRow("developer, slaves") << true << 2 << true;
        QTest::newRow("developer, no slaves") << true << 0 << false;
        QTest::newRow("user, slaves") << false << 2 << false;
    }

    void defaultOnlyForDevelopersWithSlaves()
    {
        QFETCH(bool, developer);
        QFETCH(int, slaves);
        QFETCH(bool, offered);
        Preferences::getInstance()->setDeveloper(developer);
        ProjectFixture::Options options;
        options.family = QStringLiteral("NV296");
        options.slaves = slaves;
        m_project = ProjectFixture::build(options);
        ProjectManager::getInstance()->setCurrentProject(m_project.get());
        // The mode goes with the project: two slaves open the dialog for several controllers, none
        // opens it for a single one. No sender is set, as this test never sends.
        DriversSendConfigDialog dialog(slaves ? DriversSendConfigDialog::MultipleDrivers
                                              : DriversSendConfigDialog::SingleDriver,
                                       m_project.get(), nullptr);
        QCOMPARE(dialog.defaultButton() != nullptr, offered);
        // The dialog hasn't been shown yet, so isVisible() would be false in every row.
        // isVisibleTo() tells whether the table would appear along with the dialog.
        QCOMPARE(dialog.driversTable()->isVisibleTo(&dialog), slaves > 0);
        // Put back before the early return below. The button was already decided on when the
        // dialog was constructed, so the rest of the test isn't affected.
        Preferences::getInstance()->setDeveloper(false);
        if (!offered)
            return;
        // It writes the factory login into every slave row.
        dialog.show();
        // Being exposed is enough here, since the test only clicks and never types.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        search(&dialog);
        QTest::mouseClick(dialog.defaultButton(), Qt::LeftButton);
        QCOMPARE(dialog.driversTable()->model()->index(0, DriverInfoModel::UsernameColumn).data().toString(),
                 QStringLiteral("ADMIN"));
    }

    // Return in a login field, as a user ends typing there: the dialog stays as it is.
    void returnInALoginFieldKeepsWhatWasTyped()
    {
        buildProject(false);
        auto dialog = openDialog(DriversSendConfigDialog::MultipleDrivers);
        DriverInfoTableView* table = dialog->driversTable();
        const int row = slaveRow(table, SlaveASerial);
        QVERIFY(row != -1);
        auto* slaveUser = editorAt<EditLineWithCheckBox>(table, row, DriverInfoModel::UsernameColumn);
        auto* masterUser = dialog->selectionWidget()->findChild<EditLineWithCheckBox*>(QStringLiteral("userLineEdit"));
        QVERIFY(slaveUser && masterUser);
        dialog->selectionWidget()->setControllerComboToSerial(MasterSerial);
        // Created after openDialog() has finished its own search, so the count starts at zero and
        // any further search comes from the Return key.
        QSignalSpy searches(dialog->searcher(), &DriversSearcher::searchingStarted);
        for (EditLineWithCheckBox* field : {masterUser, slaveUser}) {
            QTest::mouseClick(field->lineEdit(), Qt::LeftButton);
            // The click may take effect only after some events, and the typing should start in a
            // field that really has the focus.
            QTRY_VERIFY(field->lineEdit()->hasFocus());
            QTest::keyClicks(field->lineEdit(), QStringLiteral("op"));
            QTest::keyClick(field->lineEdit(), Qt::Key_Return);
            QVERIFY(dialog->isVisible());
        }
        // In a QDialog, a Return the field doesn't keep to itself presses the default button. A
        // count above zero would mean that the key had got through and started a search.
        QCOMPARE(searches.count(), 0);
        QCOMPARE(masterUser->text(), QStringLiteral("op"));
        QCOMPARE(table->model()->index(row, DriverInfoModel::UsernameColumn).data().toString(), QStringLiteral("op"));
        // Return must not have triggered sending either; a send would have left targets in the
        // sender.
        QVERIFY(m_sender->driverTargets().isEmpty());
    }
};

NV_TEST_MAIN(TestDriversSendConfigDialog)
#include "tst_driverssendconfigdialog.moc"
