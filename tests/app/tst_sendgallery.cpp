// The dialogs a send goes through, opened from the main window on a 1280 x 800 screen as a
// user opens them: Upload without a logged-in controller opens "Devices" with the
// controllers and touch panels the network answers with (emulated on 127.0.0.1), "Manage
// remote" opens from there, and Connect opens the search and login. Each, filled as a user
// fills it and at the size it gets on that screen, must stay on the screen and read well
// there (support/widgets/lookcheck.h); each is written as a PNG.

#include "app/nolvex_designer.h"
#include "connection/driverinfomodel.h"
#include "connectionwindowtest.h"
#include "controller/connection/driverinfotableview.h"
#include "controller/connection/driverloginwidget.h"
#include "controller/connection/driverselectionwidget.h"
#include "controller/connection/driverssearchdialog.h"
#include "controller/connection/driverssendconfigdialog.h"
#include "controller/connection/paneldriverpairwidget.h"
#include "controller/connection/remotedevicesmanagerdialog.h"
#include "controller/connection/touchpanelsendconfigmodel.h"
#include "controller/connection/touchpanelsendconfigtableview.h"
#include "controller/controllermenu.h"
#include "controlleremulator.h"
#include "core/preferences.h"
#include "link/crypt.h"
#include "link/driverdatabase.h"
#include "link/loginkeychain.h"
#include "model/project.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testregistry.h"
#include "support/widgets/galleryskin.h"
#include "support/widgets/modaldialogs.h"
#include "widgets/editlinewithcheckbox.h"
#include "widgets/iconloader.h"
#include "widgets/nvbutton.h"
#include "windowtest.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSettings>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace {

// The emulated controllers and the remembered remote one are told apart by these serial numbers.
// Each is parsed from its text form, and searchAndLogin turns MasterSerial back into text to find
// its row in the table.
const quint32 MasterSerial = Crypt::serialFromString(QStringLiteral("21140042"));
const quint32 SlaveASerial = Crypt::serialFromString(QStringLiteral("21140043"));
const quint32 SlaveBSerial = Crypt::serialFromString(QStringLiteral("21140044"));
const quint32 RemoteSerial = Crypt::serialFromString(QStringLiteral("21150007"));

// Returns the widget set on a cell, or null when the cell has none or has one of another type, so
// callers check the result before using it. It finds only widgets placed with setIndexWidget, not
// editors a delegate opens for a moment.
template<typename T>
T* editorAt(QAbstractItemView* view, int row, int column)
{
    QWidget* widget = view->indexWidget(view->model()->index(row, column));
    return widget ? qobject_cast<T*>(widget) : nullptr;
}

// Selecting everything first makes the first typed key replace what the field held. Key clicks go
// through the line edit's own input handling and so count as user edits, which setText would not.
// An empty text would leave the old content in place.
void typeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

// The tests share one window and one set of emulators, built in initTestCase. A modal dialog
// blocks the code that opens it, so the modal tests register a handler before the click; it works
// on the open dialog, sets a flag and closes it. The flag is checked afterwards, because a handler
// that never ran would otherwise pass unnoticed. A test that changes the remembered controllers or
// the discovery replies must put them back, since later tests count rows.
class TestSendGallery : public QObject
{
    Q_OBJECT

    std::unique_ptr<Nolvex_Designer> m_window;
    std::unique_ptr<ControllerEmulator> m_master;
    // The slaves never start discovery themselves. They only supply the reply packets that the
    // master's emulator sends for them.
    std::unique_ptr<ControllerEmulator> m_slaveA;
    std::unique_ptr<ControllerEmulator> m_slaveB;

    ControllerMenu* menu() const { return m_window->controllerMenuView(); }

    // The send dialog filled as a user fills it: the master chosen with its login, each
    // slave given a configuration and a login, each panel a configuration and its
    // controller.
    static void fillSendDialog(DriversSendConfigDialog* dialog)
    {
        // A failed check in here returns from this helper alone: the test is marked as failed, but
        // the calling handler carries on with the dialog as far as it was filled.
        DriverInfoTableView* slaves = dialog->driversTable();
        TouchpanelSendConfigModel* pairing = dialog->pairWidget()->panelConfigParingModel();

        DriverSelectionWidget* selection = dialog->selectionWidget();
        selection->setControllerComboToSerial(MasterSerial);
        QCOMPARE(selection->currentSerialNumber(), MasterSerial);
        typeInto(selection->findChild<EditLineWithCheckBox*>(QStringLiteral("userLineEdit"))->lineEdit(),
                 QStringLiteral("ADMIN"));
        typeInto(selection->findChild<EditLineWithCheckBox*>(QStringLiteral("passwordLineEdit"))->lineEdit(),
                 QStringLiteral("hall-2024"));

        // Row 0 takes entry 1 and row 1 takes entry 2, so the two slaves get different
        // configurations and entry 0 is never picked. The second row therefore needs a list of at
        // least three entries, which the count check ensures.
        for (int row = 0; row < slaves->rowCount(); ++row) {
            auto* config = editorAt<QComboBox>(slaves, row, DriverInfoModel::ConfigColumn);
            QVERIFY(config && config->count() > row + 1);
            config->setCurrentIndex(row + 1);
            auto* user = editorAt<EditLineWithCheckBox>(slaves, row, DriverInfoModel::UsernameColumn);
            QVERIFY(user);
            typeInto(user->lineEdit(), QStringLiteral("TECHNICIAN"));
            auto* password = editorAt<EditLineWithCheckBox>(slaves, row, DriverInfoModel::PasswordColumn);
            QVERIFY(password);
            typeInto(password->lineEdit(), QStringLiteral("balcony"));
        }
        // Takes the focus out of the last password field, so that its editing ends as it does when
        // a user moves on.
        slaves->setFocus();

        QTableView* panels = dialog->pairWidget()->tableView();
        // Unlike the slaves, every panel takes entry 1 in both lists, so the panels may share a
        // configuration and a controller.
        for (int row = 0; row < pairing->rowCount(); ++row) {
            auto* config = editorAt<QComboBox>(panels, row, TouchpanelSendConfigModel::ConfigurationColumn);
            QVERIFY(config && config->count() > 1);
            config->setCurrentIndex(1);
            auto* partner = editorAt<QComboBox>(panels, row, TouchpanelSendConfigModel::ConnectWithColumn);
            QVERIFY(partner && partner->count() > 1);
            partner->setCurrentIndex(1);
        }
    }

private slots:
    void initTestCase()
    {
        nvtest::prepareWindowRun(QStringLiteral("NV296"));
        DriverInfoModel::initColumnNames();
        QVERIFY(nvtest::applyGallerySkin());
        // As the program's start-up sets it.
        DriverInfoModel::setIconSource([](const QString& name) { return IconLoader::getInstance()->getIcon(name); });
        ScriptedPrompts::install();
        QSettings().clear();
        LoginKeychain::install(new MemoryLoginKeychain);
        Preferences::getInstance()->setDeveloper(false);
        Preferences::getInstance()->setAutoLogin(false);

        // A master with two slaves and two touch panels answer the search on the loopback
        // interface; one more controller is remembered as a remote one.
        m_master = std::make_unique<ControllerEmulator>(ControllerEmulator::NV296);
        m_master->setSerial(MasterSerial);
        m_master->setName("Main hall master");
        m_slaveA = std::make_unique<ControllerEmulator>(ControllerEmulator::NV296);
        m_slaveA->setDeviceType(DEVICE_NV296_SLAVE);
        m_slaveA->setSerial(SlaveASerial);
        m_slaveA->setName("Balcony left");
        m_slaveB = std::make_unique<ControllerEmulator>(ControllerEmulator::NV296);
        m_slaveB->setDeviceType(DEVICE_NV296_SLAVE);
        m_slaveB->setSerial(SlaveBSerial);
        m_slaveB->setName("Balcony right");
        QVERIFY(m_master->startDiscovery());
        // One emulator answers for all three controllers. The list replaces what the master would
        // send, so its own reply has to be in it. The replies are built at this call, which is why
        // type, serial and name are set beforehand.
        m_master->setDiscoveryReplies({m_master->discoveryReply(), m_slaveA->discoveryReply(), m_slaveB->discoveryReply()});
        m_master->setPanelDiscoveryReplies(
            {ControllerEmulator::panelDiscoveryReply("Entrance", "22010005", 5),
             ControllerEmulator::panelDiscoveryReply("Bar", "22010006", 6)});
        // The search is pointed at the port the master listens on, so discovery has to be started
        // before this.
        nvtest::searchOnLoopback(m_master->discoveryPort());
        // Nothing is emulated for this controller: it gets into the lists from the database, not
        // by answering the search.
        DriverDatabase::getInstance()->setRemoteDriver(RemoteSerial, QStringLiteral("Summer stage"),
                                                       QStringLiteral("127.0.0.1"), {50000, 50001},
                                                       DEVICE_NV296_MASTER);

        m_window = std::make_unique<Nolvex_Designer>();
        m_window->showNormal();
        m_window->resize(nvtest::smallScreen());
        ProjectFixture::Options options;
        options.family = QStringLiteral("NV296");
        options.slaves = 2;
        std::unique_ptr<Project> built = ProjectFixture::build(options);
        ProjectFixture::addCrossReferences(*built);
        // fillSendDialog picks a configuration for each panel, so the project must bring
        // touch-panel configurations.
        QVERIFY(built->getTpConfigModel()->rowCount() > 0);
        // The window takes over the project here; the unique_ptr is empty afterwards.
        m_window->projectReadOk(built.release(), QStringLiteral("/projects/hall.cfg296"));
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Upload must be in the mode that offers controllers and panels together, or the dialog
        // the tests wait for would not be the one that opens.
        QCOMPARE(menu()->manager()->dialogModeSelector(), DriverCommunicationGUImanager::MultipleDriversAndPanels);
    }

    void cleanupTestCase()
    {
        // Drops a handler left waiting by a test whose dialog never opened, then takes the window
        // down before the model and emulators its dialogs work with. The scripted prompts are
        // removed last, so a question raised during the teardown still reaches them.
        nvtest::clearModalHandlers();
        m_window.reset();
        DriverInfoModel::getInstance()->clear();
        m_slaveB.reset();
        m_slaveA.reset();
        m_master.reset();
        UserPrompts::install(nullptr);
    }

    // Upload with no controller logged in: "Devices", then "Manage remote" from it.
    void sendDialogs()
    {
        bool sendShown = false;
        bool remoteShown = false;
        nvtest::onNextModal<DriversSendConfigDialog>([&](DriversSendConfigDialog* dialog) {
            // Closes the dialog on every way out of the handler, a failed check included. Left
            // open, the modal dialog would hold up the rest of the run.
            const auto close = qScopeGuard([dialog] { dialog->reject(); });
            sendShown = true;
            nvtest::sizeAsOnSmallScreen(dialog);
            // The panels are listed once the search has ended.
            QTRY_COMPARE_WITH_TIMEOUT(dialog->pairWidget()->panelConfigParingModel()->rowCount(), 2, 30000);
            // Three controllers answer but the table has two rows: the slaves. The master is
            // chosen in the selection widget instead.
            QCOMPARE(dialog->driversTable()->rowCount(), 2);
            nvtest::verifyDialogOnSmallScreen(dialog, QStringLiteral("Devices, as it opens"),
                                              QStringLiteral("send-devices-opened.png"));
            fillSendDialog(dialog);
            nvtest::verifyDialogOnSmallScreen(dialog, QStringLiteral("Devices"), QStringLiteral("send-devices.png"));

            // Registered only now, from inside the first handler, because the second dialog opens
            // on top of the first while that one is still running.
            nvtest::onNextModal<RemoteDevicesManagerDialog>([&](RemoteDevicesManagerDialog* remote) {
                const auto closeRemote = qScopeGuard([remote] { remote->reject(); });
                remoteShown = true;
                nvtest::sizeAsOnSmallScreen(remote);
                auto* table = remote->findChild<QTableView*>(QStringLiteral("tableView"));
                QVERIFY(table);
                // Only the remembered controller is expected here; those found by the search do
                // not count as remote.
                QCOMPARE(table->model()->rowCount(), 1);
                // Item views take mouse events on their viewport, and visualRect is in viewport
                // coordinates, so the click goes there and not to the table itself.
                QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                                  table->visualRect(table->model()->index(0, 0)).center());
                QVERIFY(table->selectionModel()->isRowSelected(0, QModelIndex()));
                nvtest::verifyDialogOnSmallScreen(remote, QStringLiteral("Manage Remote"),
                                                  QStringLiteral("send-manage-remote.png"));
            });
            QTest::mouseClick(dialog->manageRemoteButton(), Qt::LeftButton);
        });
        nvtest::clickMenuEntry(m_window->controllerMenu(), menu()->uploadAction());
        QTRY_VERIFY(sendShown);
        // No waiting is needed: the first handler runs to its end before control returns to this
        // function, and the second dialog is opened within it.
        QVERIFY(remoteShown);
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    // The Controller drop-down, with only remote controllers to offer, opens wide enough
    // for each name whole: a long one beside a short one, and the short one alone (the
    // closed box then as narrow as it).
    void controllerListShowsWholeNames_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::newRow("two remote") << QStringList{QStringLiteral("Main stage NV515"), QStringLiteral("emu1")};
        QTest::newRow("emu1 alone") << QStringList{QStringLiteral("emu1")};
    }

    void controllerListShowsWholeNames()
    {
        QFETCH(QStringList, names);
        DriverDatabase* remembered = DriverDatabase::getInstance();
        // Set up before anything is changed, so that the state comes back even when a check fails.
        // searchAndLogin relies on it: it expects the three answering controllers and exactly one
        // remembered one.
        const auto restore = qScopeGuard([this, remembered] {
            remembered->clearRemoteDrivers();
            remembered->setRemoteDriver(RemoteSerial, QStringLiteral("Summer stage"), QStringLiteral("127.0.0.1"),
                                        {50000, 50001}, DEVICE_NV296_MASTER);
            m_master->setDiscoveryReplies(
                {m_master->discoveryReply(), m_slaveA->discoveryReply(), m_slaveB->discoveryReply()});
        });
        // No controller answers the search (the panels still do): the remote ones are all
        // the box offers.
        m_master->setDiscoveryReplies({});
        // Controllers found by an earlier search would otherwise still be in the model and show up
        // in the box.
        DriverInfoModel::getInstance()->clear();
        remembered->clearRemoteDrivers();
        // The index becomes the last digit of the serial, 21150020 and 21150021 for two names, so
        // each name is remembered under a serial of its own.
        for (int i = 0; i < names.size(); ++i)
            remembered->setRemoteDriver(Crypt::serialFromString(QStringLiteral("2115002%1").arg(i)), names.at(i),
                                        QStringLiteral("127.0.0.1"), {50000, 50001}, DEVICE_NV296_MASTER);

        // The row name becomes part of the file names: "two remote" gives
        // send-remote-two-remote.png.
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        bool shown = false;
        nvtest::onNextModal<DriversSendConfigDialog>([&](DriversSendConfigDialog* dialog) {
            const auto close = qScopeGuard([dialog] { dialog->reject(); });
            shown = true;
            nvtest::sizeAsOnSmallScreen(dialog);
            QTRY_COMPARE_WITH_TIMEOUT(dialog->pairWidget()->panelConfigParingModel()->rowCount(), 2, 30000);
            auto* combo = dialog->selectionWidget()->findChild<QComboBox*>(QStringLiteral("controllerComboBox"));
            QVERIFY(combo);
            // The names, beside the line that parts the found controllers from the remote.
            QStringList listed;
            for (int row = 0; row < combo->count(); ++row)
                if (!combo->itemText(row).startsWith(QLatin1String("---")))
                    listed << combo->itemText(row);
            // Both lists are sorted, so the order in the box does not matter, while a missing,
            // extra or doubled name still fails.
            listed.sort();
            QStringList wanted = names;
            wanted.sort();
            QVERIFY2(listed == wanted, qPrintable(listed.join(QLatin1Char('|'))));
            // The look check opens the drop-down and reads each entry as drawn.
            nvtest::verifyDialogOnSmallScreen(dialog, QStringLiteral("Devices, remote controllers, ") + tag,
                                              QStringLiteral("send-remote-%1.png").arg(tag));
            // The drop-down is a top-level window of its own and is not part of a picture of the
            // dialog, so it is opened again and grabbed separately.
            combo->showPopup();
            QWidget* list = combo->view()->window();
            QTRY_VERIFY(list->isVisible());
            QVERIFY(list->grab().toImage().save(
                QDir::current().absoluteFilePath(QStringLiteral("send-remote-%1-list.png").arg(tag)), "PNG"));
            combo->hidePopup();
        });
        nvtest::clickMenuEntry(m_window->controllerMenu(), menu()->uploadAction());
        QTRY_VERIFY(shown);
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    // Connect: the search lists what answered; the user picks a controller and types the
    // login.
    void searchAndLogin()
    {
        // No modal handler is used here: the menu hands out its search dialog, and the test drives
        // it directly while it is visible.
        nvtest::clickMenuEntry(m_window->controllerMenu(), menu()->connectAction());
        DriversSearchDialog* dialog = menu()->searchDialog();
        QTRY_VERIFY(dialog->isVisible());
        const auto close = qScopeGuard([dialog] { dialog->reject(); });
        nvtest::sizeAsOnSmallScreen(dialog);
        DriverInfoTableView* table = dialog->driversTable();
        // The three found and the remembered remote one.
        QTRY_COMPARE_WITH_TIMEOUT(table->rowCount(), 4, 30000);
        // The row is looked up only after the search has ended, when late answers can no longer
        // move it.
        QTRY_VERIFY(dialog->searchButton()->isEnabled());
        // The table gives serials as text, so the master's is converted for the comparison; -1
        // stands for not found.
        int master = -1;
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->serialNumberAt(row) == Crypt::serialToString(MasterSerial))
                master = row;
        QVERIFY(master != -1);
        const QRect rect = table->visualRect(table->model()->index(master, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(table->currentRow(), master);
        DriverLoginWidget* login = dialog->loginWidget();
        // The login fields must be usable once a row is selected. The test fills them for the
        // picture and never sends the login.
        QVERIFY(login->isEnabled());
        login->setLogin(QStringLiteral("ADMIN"));
        login->setPassword(QStringLiteral("hall-2024"));
        nvtest::verifyDialogOnSmallScreen(dialog, QStringLiteral("Devices, search and login"),
                                          QStringLiteral("search-login.png"));
    }
};

NV_TEST_MAIN(TestSendGallery)
#include "tst_sendgallery.moc"
