// The remote controllers and the Modbus report as the user reaches them in the main
// window: "Manage remote" in the search dialog of "&Connect", and the controller menu's
// "Modbus report". The network search runs against an emulator on 127.0.0.1.

#include "app/commandline.h"
#include "app/nolvex_designer.h"
#include "connectionwindowtest.h"
#include "connection/driverinfomodel.h"
#include "controller/controllermenu.h"
#include "controller/connection/driverinfotableview.h"
#include "controller/connection/driverssearchdialog.h"
#include "controller/connection/remotedevicesmanagerdialog.h"
#include "link/crypt.h"
#include "link/driverdatabase.h"
#include "controller/monitoring/modbusraportdialog.h"
#include "controller/monitoring/modbusraporttablewidget.h"
#include "controller/connection/newremotedevicedialog.h"
#include "controlleremulator.h"
#include "core/preferences.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "services/metatyperegistry.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/widgets/modaldialogs.h"
#include "widgets/iconloader.h"
#include "widgets/nvbutton.h"
#include "support/testregistry.h"
#include "windowtest.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace {

// The names come back in the model's own row order, so comparing the list with an expected one
// checks the sorting as well as the content. An empty model gives an empty list.
QStringList names(QAbstractItemModel* model)
{
    QStringList result;
    for (int row = 0; row < model->rowCount(); ++row)
        result << model->index(row, DriverInfoModel::NameColumn).data().toString();
    return result;
}

// Selecting the old text first makes the typed digits replace it; without that they would be
// inserted into the number already shown. The value goes in as key presses, so it passes through
// the spin box's own validation as a user's typing does, which setValue would skip.
void setSpin(QSpinBox* spin, int value)
{
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(value));
}

} // namespace

class TestWindowRemote : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        nvtest::prepareWindowRun();
        DriverInfoModel::initColumnNames();
    }

    void init()
    {
        ScriptedPrompts::install();
        // Settings outlive a test, so they are emptied before each one, and the login preferences
        // are then set explicitly instead of being left at whatever an earlier test stored.
        QSettings().clear();
        Preferences::getInstance()->setAutoLogin(false);
        Preferences::getInstance()->setPasswordRemember(false);
    }

    void cleanup()
    {
        // A handler whose dialog never opened would otherwise still be waiting and could take a
        // dialog of the next test.
        nvtest::clearModalHandlers();
        UserPrompts::install(nullptr);
    }

    void manageRemoteFromTheSearchDialog()
    {
        ControllerEmulator controller(ControllerEmulator::NV515);
        QVERIFY(controller.start());
        // A controller on the network answers the search on the loopback interface.
        ControllerEmulator neighbour(ControllerEmulator::NV515);
        // The serial packs three numbers: 16 from bit 19 up, 40 in bits 13 to 18 and 7 in the low
        // 13 bits, which makes 8388608 + 327680 + 7 = 8716295. It has to differ from the stored
        // serial below, so that the controller found and the remote one make two rows.
        neighbour.setSerial((16u << 19) | (40u << 13) | 7u);
        QVERIFY(neighbour.startDiscovery());
        nvtest::searchOnLoopback(neighbour.discoveryPort());
        // Stored before the window exists, so the remote controller is already known when the
        // search dialog first fills its table. Its address and ports are those of the first
        // emulator, not of the neighbour.
        DriverDatabase::getInstance()->setRemoteDriver(Crypt::serialFromString(QStringLiteral("21140050")),
                                                       QStringLiteral("Hall"), controller.address(),
                                                       {controller.loginPort(), controller.commandPort()},
                                                       DEVICE_NV515);

        Nolvex_Designer window;
        window.resize(1200, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ControllerMenu* view = window.controllerMenuView();
        nvtest::clickMenuEntry(window.controllerMenu(), view->connectAction());
        DriversSearchDialog* search = view->searchDialog();
        QTRY_VERIFY(search->isVisible());
        // One row is the stored "Hall", the other the neighbour. The neighbour's row depends on a
        // network answer, so the count is polled instead of read once.
        QTRY_COMPARE(search->driversTable()->rowCount(), 2);
        QVERIFY(search->manageRemoteButton()->isVisible());

        QStringList listedAtOpening;
        QStringList listedAfterAdd;
        // The handler has to be in place before the click that opens the dialog, because a modal
        // dialog keeps that click from returning until it closes. The inner handler is registered
        // inside the outer one for the same reason: it must be waiting when "addButton" is
        // clicked. The lists are captured by reference and compared after everything has closed.
        nvtest::onNextModal<RemoteDevicesManagerDialog>([&](RemoteDevicesManagerDialog* manager) {
            listedAtOpening = names(manager->tableView()->model());
            nvtest::onNextModal<NewRemoteDeviceDialog>([&](NewRemoteDeviceDialog* add) {
                QTest::keyClicks(add->findChild<QLineEdit*>(QStringLiteral("nameEdit")), QStringLiteral("Annex"));
                QTest::keyClicks(add->findChild<QLineEdit*>(QStringLiteral("ipEdit")), controller.address());
                setSpin(add->findChild<QSpinBox*>(QStringLiteral("portSpinBox1")), controller.loginPort());
                setSpin(add->findChild<QSpinBox*>(QStringLiteral("portSpinBox2")), controller.commandPort());
                auto* serial = add->findChild<QLineEdit*>(QStringLiteral("serialNumberEdit"));
                // The typed serial must replace what the field holds, not join it.
                serial->selectAll();
                QTest::keyClicks(serial, QStringLiteral("21140042"));
                QTest::mouseClick(add->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
            });
            QTest::mouseClick(manager->findChild<QPushButton*>(QStringLiteral("addButton")), Qt::LeftButton);
            listedAfterAdd = names(manager->tableView()->model());
            QTest::mouseClick(manager->findChild<QPushButton*>(QStringLiteral("closeButton")), Qt::LeftButton);
        });
        QTest::mouseClick(search->manageRemoteButton(), Qt::LeftButton);
        // Only the remote controllers, in name order; the one found stays out.
        QCOMPARE(listedAtOpening, QStringList{QStringLiteral("Hall")});
        // "Annex" was added last but is listed first, so the table sorts by name and not by the
        // order of adding. It has the address and ports of "Hall" and still gets an entry of its
        // own, because the serials differ.
        QCOMPARE(listedAfterAdd, (QStringList{QStringLiteral("Annex"), QStringLiteral("Hall")}));
        // The search dialog shows the new controller at once, and it is stored with its ports.
        QCOMPARE(search->driversTable()->rowCount(), 3);
        const DatabaseRemoteDriver stored =
            DriverDatabase::getInstance()->remoteDriver(Crypt::serialFromString(QStringLiteral("21140042")));
        QCOMPARE(stored.name, QStringLiteral("Annex"));
        QCOMPARE(stored.ports, (QList<int>{controller.loginPort(), controller.commandPort()}));
        search->reject();
    }

    void modbusReportFromTheControllerMenu()
    {
        Nolvex_Designer window;
        window.resize(1200, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ControllerMenu* view = window.controllerMenuView();
        // release() gives up the fixture's ownership and the raw pointer goes to the window. The
        // test never deletes the project, and it still reads the scene count from it after the
        // report has closed.
        Project* project = ProjectFixture::build(QStringLiteral("NV515")).release();
        window.projectReadOk(project, QString());

        // No project has -1 scenes, so a handler that never ran cannot pass for a report with an
        // empty table.
        int scenes = -1;
        bool shown = false;
        nvtest::onNextModal<ModbusRaportDialog>([&](ModbusRaportDialog* report) {
            // Visibility and row count are read while the dialog is open; the click on "okButton"
            // comes last because it ends the dialog.
            shown = report->isVisible();
            scenes = report->table(ModbusRaportDialog::Scenes)->rowCount();
            QTest::mouseClick(report->findChild<NvButton*>(QStringLiteral("okButton")), Qt::LeftButton);
        });
        nvtest::clickMenuEntry(window.controllerMenu(), view->modbusReportAction());
        QTRY_VERIFY(shown);
        QCOMPARE(scenes, project->getProjectScenesCount());
        // The click on "okButton" must have closed the report, leaving no modal window that blocks
        // the main one.
        QVERIFY(!QApplication::activeModalWidget());
    }
};

NV_TEST_MAIN(TestWindowRemote)
#include "tst_windowremote.moc"
