// Writes a picture of each progress, download and login window of the connection
// front-end, as the default skin shows it, into the test's working folder.

#include "controller/connection/views/configdownloadwidget.h"
#include "controller/connection/views/configsendwidget.h"
#include "controller/connection/views/downloadrecordedshowsdialog.h"
#include "controller/connection/views/driverlogindialog.h"
#include "controller/connection/views/driverloginwidget.h"
#include "controller/connection/views/moviedownloadwidget.h"
#include "controller/link/upgrader_nv296.h"
#include "core/clock.h"
#include "support/testenv.h"
#include "support/widgets/galleryskin.h"

#include <QDir>
#include <QtTest>

namespace {

void save(QWidget* widget, const QString& fileName)
{
    const QImage image = nvtest::grabShown(widget);
    QVERIFY(!image.isNull());
    const QString path = QDir::current().absoluteFilePath(fileName);
    QVERIFY2(image.save(path, "PNG"), qPrintable(path));
}

} // namespace

class TestConnectionGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(nvtest::applyDefaultSkin());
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
        save(&window, QStringLiteral("configsendwidget.png"));
        window.slotEndUpload(true);
    }

    void downloadWindows()
    {
        ConfigDownloadWidget download;
        download.slotBeginUpload();
        static_cast<ManualClock*>(Clock::instance())->advance(12000);
        download.slotSetPercentage(64.f);
        save(&download, QStringLiteral("configdownloadwidget.png"));
        download.slotEndDownload(true, {});

        MovieDownloadWidget shows(nullptr);
        shows.slotBeginUpload();
        static_cast<ManualClock*>(Clock::instance())->advance(5000);
        shows.slotSetPercentage(20.f);
        save(&shows, QStringLiteral("moviedownloadwidget.png"));
        shows.slotEndUpload(true);

        DownloadRecordedShowsDialog choice({{QStringLiteral("Morning show"), 0},
                                            {QStringLiteral("Evening show"), 1},
                                            {QStringLiteral("Recorded concert"), 4}});
        save(&choice, QStringLiteral("downloadrecordedshowsdialog.png"));
    }

    void loginWindows()
    {
        Upgrader_NV296 session;
        session.setPortNumber(0, 50000);
        session.setPortNumber(1, 50001);
        DriverLoginDialog remote(DriverLoginDialog::RemoteMode, &session);
        save(&remote, QStringLiteral("driverlogindialog.png"));

        DriverLoginWidget form;
        form.setLogin(QStringLiteral("ADMIN"));
        form.setPassword(QStringLiteral("hidden"));
        form.setAutoLogin(true);
        save(&form, QStringLiteral("driverloginwidget.png"));
    }
};

QTEST_MAIN(TestConnectionGallery)
#include "tst_connectiongallery.moc"
