#pragma once

#include "link/driverfiledownloader.h"
#include "link/drivermultiplefilesdownloader.h"
#include "controller/monitoring/driveradmintoolswidget.h"
#include "model/hardware/driverinfo.h"

#include <QHostAddress>

class ConfigSendWidget;
class NvButton;
class QLineEdit;
class Upgrader_515_517_296;

// The administration window of the NV515 / NV517 / NV296 controllers: adds the firmware
// and bootloader versions and the firmware upgrade, the memory format, the log download,
// the RTC calibration, the NTP server and the static network settings.
class DriverAdminToolsWidget515 : public DriverAdminToolsWidget
{
    Q_OBJECT

public:
    explicit DriverAdminToolsWidget515(QWidget* parent = nullptr);

    Upgrader_515_517_296* familyUpgrader() const { return m_upgrader515; }
    ConfigSendWidget* upgradeWindow() const { return m_upgradeWindow; }
    QLineEdit* firmwareEdit() const { return m_firmwareEdit; }
    QLineEdit* bootloaderEdit() const { return m_bootloaderEdit; }
    NvButton* upgradeButton() const { return m_upgradeButton; }
    NvButton* formatButton() const { return m_formatButton; }
    NvButton* logButton() const { return m_logButton; }
    bool isNtpStatusLinked() const { return m_ntpStatusLinked; }
    // From the upgrade's start on the session to its result.
    bool isUpgrading() const { return m_upgrading; }
    // A format asked here, from its click until its end has been told.
    bool isFormatting() const { return isAsked(Upgrader::ControllerCommand::MemoryFormat); }
    // At quit: the upgrade's progress window stays on the screen until its result, coming
    // back with a word if closed meanwhile, since it is all that is left of the program.
    void keepUpgradeWindowUntilItsEnd();
    // How long a log download waits for a silent controller before it fails.
    int downloadIdleTimeoutMs() const { return m_downloadIdleTimeoutMs; }
    void setDownloadIdleTimeoutMs(int ms) { m_downloadIdleTimeoutMs = ms; }

public slots:
    void setDriverManager(DriverCommunicationGUImanager* manager) override;
    void setUpgrader_515_517_296(Upgrader_515_517_296* upgrader);
    void slotShowUpgradeWindow();
    void slotFormatSD();
    void downloadLogFile();
    void logDownloadingResult(bool result) override;
    void downloadLogMapFile();
    void upgradeFirmware(QString filename, bool checkCurrentVersion = false);

protected slots:
    void slotStaticNetConfigInfo(DriverInfo info);
    void slotPrepareNetconfig();
    void upgradeFirmware();
    void slotFirmwareVersion(QList<QString> versions) override;
    void rtcCalRequested();
    void rtcCal(int cal);
    void rtcCalSet(bool ok);
    void NTPinfo(QHostAddress ip, bool use);
    void NTPset(bool ok);
    void NTPStatus(uint8_t status);
    void slotNTPserverSet();
    void slotLogin(Upgrader::LOGIN_RESULT result) override;
    void slotPrepareName() override;
    void logMapFileDownloaded(bool result, QList<DriverMultipleFilesDownloader::FileData> files);
    void logFilesDownloaded(bool result, QList<DriverMultipleFilesDownloader::FileData> files);

signals:
    // A firmware upgrade has ended, its result shown.
    void upgradeEnded();
    // The format asked here has ended and its end has been told.
    void formatEnded();
    void setNetconfig(DriverInfo info);
    void startUpgradeFirmware(Firmware firmware);
    void setRTCcal(int cal);
    void setNTP(QHostAddress address, bool use);
    void formatSD();
    void getNTPStatus();

protected:
    void showEvent(QShowEvent* event) override;
    CommandEndMessage endMessage(Upgrader::ControllerCommand command) const override;
    void tellCommandEnd(Upgrader::ControllerCommand command, Upgrader::CommandEnd end, const QString& reason) override;

private:
    // Says why when a file transfer holds the session; true then.
    bool refusedWhileTransferring(const QString& title);
    // Says why when a firmware upgrade may not start now (a send, a transfer, the rights); true then.
    bool refusedUpgrade();
    // `text`, with the reason the last download here failed when one was given; takes the reason.
    QString withReason(const QString& text);
    void linkFamilySession(Upgrader_515_517_296* upgrader);
    void setNtpStatusLinked(bool linked);
    void setNtpColour(const QColor& colour);
    // A downloader of the listed files on the session's thread, reporting to `done`.
    void startDownload(const QList<QPair<QString, QSharedPointer<QIODevice>>>& files,
                       void (DriverAdminToolsWidget515::*done)(bool, QList<DriverMultipleFilesDownloader::FileData>),
                       bool withProgress);

    Upgrader_515_517_296* m_upgrader515 = nullptr;
    // A log.txt download was asked and has not yet answered.
    bool m_logFileAsked = false;
    // The network settings asked for last, and the address the controller had then.
    DriverInfo m_netAsked;
    QString m_netAskedFrom;
    bool m_upgrading = false;
    bool m_keepUpgradeWindow = false;
    int m_downloadIdleTimeoutMs = DriverFileDownloader::DefaultIdleTimeoutMs;
    // Why the download that just ended failed, for its box.
    QString m_downloadFailure;
    ConfigSendWidget* m_upgradeWindow = nullptr;
    QLineEdit* m_firmwareEdit = nullptr;
    QLineEdit* m_bootloaderEdit = nullptr;
    NvButton* m_upgradeButton = nullptr;
    NvButton* m_formatButton = nullptr;
    NvButton* m_logButton = nullptr;
    int m_rtcCal = 0;
    QHostAddress m_ntpAddress;
    bool m_ntpUsed = false;
    QHostAddress m_ip;
    QHostAddress m_mask;
    QHostAddress m_gateway;
    bool m_ntpStatusLinked = false;
};
