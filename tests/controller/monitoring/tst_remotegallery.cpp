// Pictures of the remote controller dialogs, the touch-panel configuration choice and the
// Modbus report in the program's skin, for a person to look at.

#include "connection/driverinfomodel.h"
#include "controller/connection/remotedevicesmanagerdialog.h"
#include "link/crypt.h"
#include "controller/monitoring/driveradmintoolsdialog268.h"
#include "controller/connection/editremotedevicedialog.h"
#include "controller/monitoring/modbusraportdialog.h"
#include "controller/monitoring/panelconfigdownloaddialog.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "services/metatyperegistry.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "support/widgets/galleryskin.h"
#include "widgets/iconloader.h"
#include "support/testregistry.h"

#include <QDir>
#include <QtTest>

#include <memory>

namespace {

// Builds an entry from texts alone, with no connection made. The address may be a host name or a
// dotted address, and both kinds are used below. The serial number is converted from its text form
// first, while ports and device type are the same for each entry.
DriverInfo remote(const QString& name, const QString& serial, const QString& address)
{
    DriverInfo info;
    info.setName(name);
    info.setAddress(address);
    info.setSerialNumber(Crypt::serialFromString(serial));
    info.setRemotePorts({50100, 50101});
    info.setDeviceType(DEVICE_NV515);
    return info;
}

} // namespace

// Each slot fills a dialog with fixed values and passes it to saveShown with the name of the
// picture. The slots don't depend on each other, only on the program-wide state that initTestCase
// sets.
class TestRemoteGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The skin has to be in place before a dialog is built. If this check fails, QtTest runs
        // none of the slots below, so no pictures are written in another look.
        QVERIFY(nvtest::applyGallerySkin());
        MetaTypeRegistry::registerAll();
        DriverInfoModel::initColumnNames();
        // The model gets its icons through this function. The loader is looked up on each call, so
        // nothing is captured that could go out of date.
        DriverInfoModel::setIconSource([](const QString& name) { return IconLoader::getInstance()->getIcon(name); });
        ProjectManager::getInstance()->setProjectType(QStringLiteral("NV515"));
    }

    void remoteControllers()
    {
        // Both dialogs below receive a pointer to this model. It is declared before them and
        // therefore destroyed after them.
        DriverInfoModel model;
        model.addDriver(remote(QStringLiteral("Warehouse"), QStringLiteral("21140042"), QStringLiteral("hall.example")),
                        true);
        model.addDriver(remote(QStringLiteral("Annex"), QStringLiteral("21140043"), QStringLiteral("203.0.113.7")),
                        true);
        RemoteDevicesManagerDialog manager(&model);
        nvtest::saveShown(&manager, QStringLiteral("remotedevicesmanagerdialog.png"));

        // Edits row 0, the Warehouse entry, whose address is a host name and not a number.
        EditRemoteDeviceDialog edit(model.driverAt(0), &model);
        nvtest::saveShown(&edit, QStringLiteral("editremotedevicedialog.png"));
    }

    void configurationSelection()
    {
        PanelConfigDownloadDialog dialog;
        dialog.setConfigInfo({{QStringLiteral("Lobby"), QStringLiteral("22010001")},
                              {QStringLiteral("Hall"), QStringLiteral("22010002")},
                              {QStringLiteral("Bar"), QStringLiteral("22010003")}});
        // Rows start ticked, so unticking row 1 leaves Lobby and Bar chosen and Hall not. The
        // picture then shows both states of the box.
        dialog.configModel()->setData(dialog.configModel()->index(1, 0), false);
        nvtest::saveShown(&dialog, QStringLiteral("panelconfigdownloaddialog.png"));
    }

    void panelAdministration()
    {
        // The update calls stand in for the answers of a panel, so each part of the window is
        // filled without a connection.
        DriverAdminToolsDialog268 dialog;
        dialog.updateSoftwareVersionWidget(QStringLiteral("1.6.4"));
        Nv268::msgDisplaySettings display;
        display.brightness = 180;
        display.screenSaverEnabled = true;
        display.interval = 120;
        display.screenSaverBrightness = 15;
        display.language = QStringLiteral("en");
        dialog.updateScreenWidgets(display);
        Nv268::msgNetwork network;
        // The hardware address is passed as readable text with colons, not as six raw bytes, while
        // the four addresses below are QHostAddress values.
        network.mac = QByteArray("00:1A:2B:3C:4D:5E");
        network.ip = QHostAddress(QStringLiteral("192.168.1.40"));
        network.mask = QHostAddress(QStringLiteral("255.255.255.0"));
        network.gateway = QHostAddress(QStringLiteral("192.168.1.1"));
        network.dns = QHostAddress(QStringLiteral("192.168.1.1"));
        dialog.updateNetworkWidgets(network);
        dialog.updateDeviceNameWidget(QStringLiteral("Foyer panel"));
        dialog.updateSerialNumberWidget(QStringLiteral("17450012"));
        dialog.updateSystemVersionWidget(QStringLiteral("3.2.1"));
        // Tall enough to show every row without the scroll bar.
        dialog.resize(684, 760);
        // This picture must be taken before the connection is reported lost. The same filled
        // dialog is then used again, so the second picture shows that the earlier values disappear
        // and not merely that an unused window is blank.
        nvtest::saveShown(&dialog, QStringLiteral("driveradmintoolsdialog268.png"));
        // The panel's connection gone: nothing of it is shown, and the window says so.
        dialog.panelLoggedChanged(false);
        nvtest::saveShown(&dialog, QStringLiteral("driveradmintoolsdialog268_lost.png"));
    }

    void modbusReport()
    {
        // The report works on a plain pointer while this variable keeps ownership. Declared first,
        // the project outlives the report.
        std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        // The shows are added before the report reads the project, so they can appear in its
        // lists.
        ProjectFixture::addShows(*project);
        ModbusRaportDialog report;
        // The order matters: the lists are made from the project that was set, and the tables are
        // then made from those lists.
        report.setProject(project.get());
        report.createLists();
        report.createTablesFromLists();
        report.resize(520, 700);
        nvtest::saveShown(&report, QStringLiteral("modbusraportdialog.png"));
    }
};

NV_TEST_MAIN(TestRemoteGallery)
#include "tst_remotegallery.moc"
