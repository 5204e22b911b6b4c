// Writes a picture of each progress, download and login window of the connection
// front-end, as the default skin shows it, into the test's working folder.

#include "connection/driverinfomodel.h"
#include "connection/drivercommunicationguimanager.h"
#include "controller/connection/configdownloadwidget.h"
#include "controller/connection/configsendwidget.h"
#include "controller/connection/downloadrecordedshowsdialog.h"
#include "controller/connection/driverlogindialog.h"
#include "controller/connection/driverloginwidget.h"
#include "controller/controllermenu.h"
#include "controller/connection/driverconnectionstatuswidget.h"
#include "controller/connection/driverinfotableview.h"
#include "controller/connection/driverselectionwidget.h"
#include "controller/connection/driverssearchdialog.h"
#include "controller/connection/driverssendconfigdialog.h"
#include "controller/connection/moviedownloadwidget.h"
#include "link/upgrader_nv296.h"
#include "core/clock.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "support/widgets/galleryskin.h"
#include "widgets/iconloader.h"
#include "support/testregistry.h"

#include <QDir>
#include <QMenu>
#include <QtTest>

#include <memory>

class TestConnectionGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(nvtest::applyGallerySkin());
        DriverInfoModel::setIconSource([](const QString& name) { return IconLoader::getInstance()->getIcon(name); });
        Clock::install(new ManualClock);
    }

    void cleanupTestCase() { Clock::install(nullptr); }

    void progressWindow()
    {
        ConfigSendWidget window;
        window.setAccountForRestart(true);
        window.slotBeginUpload();
        static_cast<ManualClock*>(Clock::instance())->advance(47000);
        window.slotSetPercentage(38.5f);
        nvtest::saveShown(&window, QStringLiteral("configsendwidget.png"));
        window.slotEndUpload(true);
    }

    void downloadWindows()
    {
        ConfigDownloadWidget download;
        download.slotBeginUpload();
        static_cast<ManualClock*>(Clock::instance())->advance(12000);
        download.slotSetPercentage(64.f);
        nvtest::saveShown(&download, QStringLiteral("configdownloadwidget.png"));
        download.slotEndDownload(true, {});

        MovieDownloadWidget shows(nullptr);
        shows.slotBeginUpload();
        static_cast<ManualClock*>(Clock::instance())->advance(5000);
        shows.slotSetPercentage(20.f);
        nvtest::saveShown(&shows, QStringLiteral("moviedownloadwidget.png"));
        shows.slotEndUpload(true);

        DownloadRecordedShowsDialog choice({{QStringLiteral("Morning show"), 0},
                                            {QStringLiteral("Evening show"), 1},
                                            {QStringLiteral("Recorded concert"), 4}});
        nvtest::saveShown(&choice, QStringLiteral("downloadrecordedshowsdialog.png"));
    }

    void loginWindows()
    {
        Upgrader_NV296 session;
        session.setPortNumber(0, 50000);
        session.setPortNumber(1, 50001);
        DriverLoginDialog remote(DriverLoginDialog::RemoteMode, &session);
        nvtest::saveShown(&remote, QStringLiteral("driverlogindialog.png"));

        DriverLoginWidget form;
        form.setLogin(QStringLiteral("ADMIN"));
        form.setPassword(QStringLiteral("hidden"));
        form.setAutoLogin(true);
        nvtest::saveShown(&form, QStringLiteral("driverloginwidget.png"));
    }

    void searchDialog()
    {
        DriverInfoModel::initColumnNames();
        DriverInfoModel* model = DriverInfoModel::getInstance();
        model->clear();
        auto device = [](const QString& name, device_type_e type, quint32 serial, const QString& address) {
            DriverInfo info;
            info.setName(name);
            info.setDeviceType(type);
            info.setBrandId(BRAND_NOLVEX);
            info.setSerialNumber(serial);
            info.setAddress(address);
            return info;
        };
        model->addDriver(device(QStringLiteral("Main hall"), DEVICE_NV515, (16u << 19) | (23u << 13) | 123u,
                                QStringLiteral("192.168.1.10")),
                         false);
        model->addDriver(device(QStringLiteral("Foyer"), DEVICE_NV515, (17u << 19) | (2u << 13) | 9u,
                                QStringLiteral("192.168.1.11")),
                         true);
        model->addDriver(device(QStringLiteral("Stage panel"), DEVICE_NV268, (18u << 19) | (5u << 13) | 77u,
                                QStringLiteral("192.168.1.20")),
                         false);
        DriversSearchDialog dialog;
        dialog.driversTable()->selectRow(0);
        nvtest::saveShown(&dialog, QStringLiteral("driverssearchdialog.png"));
        model->clear();
        // A search in which nothing answered.
        dialog.searchingFinished();
        nvtest::saveShown(&dialog, QStringLiteral("driverssearchdialog-nothingfound.png"));
    }

    void sendDialog()
    {
        DriverInfoModel::initColumnNames();
        ProjectManager::getInstance()->setProjectType(PROJECT_NV296);
        ProjectFixture::Options options;
        options.family = QStringLiteral("NV296");
        options.slaves = 2;
        std::unique_ptr<Project> project = ProjectFixture::build(options);
        ProjectFixture::addCrossReferences(*project);
        ProjectManager::getInstance()->setCurrentProject(project.get());
        DriverInfoModel* model = DriverInfoModel::getInstance();
        model->clear();
        auto device = [](const QString& name, device_type_e type, quint32 serial, const QString& address) {
            DriverInfo info;
            info.setName(name);
            info.setDeviceType(type);
            info.setBrandId(BRAND_NOLVEX);
            info.setSerialNumber(serial);
            info.setAddress(address);
            info.setIp(QHostAddress(address));
            return info;
        };
        model->addDriver(device(QStringLiteral("Main hall"), DEVICE_NV296_MASTER, (16u << 19) | (23u << 13) | 123u,
                                QStringLiteral("192.168.1.10")),
                         false);
        model->addDriver(device(QStringLiteral("Balcony"), DEVICE_NV296_SLAVE, (16u << 19) | (23u << 13) | 124u,
                                QStringLiteral("192.168.1.11")),
                         false);
        model->addDriver(device(QStringLiteral("Back stage"), DEVICE_NV296_SLAVE, (16u << 19) | (23u << 13) | 125u,
                                QStringLiteral("192.168.1.12")),
                         true);
        model->addDriver(device(QStringLiteral("Entrance panel"), DEVICE_NV268, (18u << 19) | (5u << 13) | 77u,
                                QStringLiteral("192.168.1.20")),
                         false);
        DriversSendConfigDialog dialog(DriversSendConfigDialog::MultipleDriversAndPanels, project.get());
        dialog.searchingFinished();
        dialog.selectionWidget()->setControllerComboToSerial((16u << 19) | (23u << 13) | 123u);
        dialog.driversTable()->setUsernameAt(0, QStringLiteral("ADMIN"));
        dialog.driversTable()->model()->setData(dialog.driversTable()->model()->index(0, DriverInfoModel::ConfigColumn), 1,
                                                DriverInfoModel::ConfigComboIndexRole);
        dialog.resize(1100, 560);
        nvtest::saveShown(&dialog, QStringLiteral("driverssendconfigdialog.png"));
        model->clear();
        ProjectManager::getInstance()->setCurrentProject(nullptr);
    }

    void controllerMenu()
    {
        QWidget window;
        QMenu menu(QStringLiteral("NV&X515"));
        auto* manager = new DriverCommunicationGUImanager(nullptr, QStringLiteral("NV515"), &window);
        new ControllerMenu(manager, &menu, &window);
        nvtest::saveShown(&menu, QStringLiteral("controllermenu.png"));
        delete manager;
    }

    void statusStrip()
    {
        QWidget window;
        auto* manager = new DriverCommunicationGUImanager(nullptr, QStringLiteral("NV515"), &window);
        DriverConnectionStatusWidget strip;
        strip.setCommunicationManager(manager);
        nvtest::saveShown(&strip, QStringLiteral("driverconnectionstatuswidget-disconnected.png"));
        QVERIFY(QMetaObject::invokeMethod(&strip, "slotLogin"));
        strip.adjustSize(); // the two-line name needs more room than the first state
        nvtest::saveShown(&strip, QStringLiteral("driverconnectionstatuswidget-connected.png"));
        strip.setCommunicationManager(nullptr);
        delete manager;
    }
};

NV_TEST_MAIN(TestConnectionGallery)
#include "tst_connectiongallery.moc"
