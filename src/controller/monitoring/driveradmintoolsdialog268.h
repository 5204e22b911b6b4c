#pragma once

#include "connection/linktypes.h"
#include "core/softwareversion.h"

#include <QDialog>
#include <QFileInfo>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QUrl>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QProgressDialog;
class QPushButton;
class QScrollArea;
class QSlider;
class QSpinBox;
class Upgrader_NV268;

// The administration window of one NV268 touch panel: what the panel reports about
// itself, its name, password, display and network settings, its stored configurations
// and its software. It never talks to the panel itself: requests are queued signals to
// the session on its thread, and the session's answers fill the fields.
class DriverAdminToolsDialog268 : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QSharedPointer<Upgrader_NV268> panelUpgrader READ panelUpgrader WRITE setPanelUpgrader NOTIFY
                   panelUpgraderChanged)

public:
    explicit DriverAdminToolsDialog268(QWidget* parent = nullptr);
    ~DriverAdminToolsDialog268() override;

    QSharedPointer<Upgrader_NV268> panelUpgrader() const { return m_panelUpgrader; }

    Nv268::msgDisplaySettings createScreenSettingsStruct() const;
    Nv268::msgNetwork createNetworkStruct() const;

    // The application version of the stored update archive; 0.0.0.0 without one.
    SoftwareVersion offlineVersion() const { return m_offlineVersion; }
    // Where the panel's update archive is kept.
    static QString updateFolder();
    static QString storedArchivePath();

public slots:
    void setPanelUpgrader(QSharedPointer<Upgrader_NV268> newPanelUpgrader);

    void updateSoftwareVersionWidget(QString softwareVersion);
    void updateSystemVersionWidget(QString systemVersion);
    void updateDeviceNameWidget(QString deviceName);
    void updateSerialNumberWidget(QString serialNumber);
    void updateScreenWidgets(Nv268::msgDisplaySettings settings);
    void updateNetworkWidgets(Nv268::msgNetwork networkSettings);
    void receivedConfigList(QList<Nv268::msgConfigInfo> configList);
    void configListFailed(QString reason);
    // The panel's login as the session holds it: a connection that has gone shows here.
    void panelLoggedChanged(bool logged);
    void uploadBegin();

    void changeNameClicked();
    void changePasswordClicked();
    void saveScreenSettingsClicked();
    void saveNetworkSettingsClicked();
    void upgradeClicked();
    void downloadConfigurationClicked();
    void clearAllConfigurationsClicked();

    void done(int result) override;

signals:
    void panelUpgraderChanged(QSharedPointer<Upgrader_NV268> panelUpgrader);
    void updateDeviceName(QString deviceName);
    void updatePassword(QString userName, QString password);
    void updateScreenSettings(Nv268::msgDisplaySettings screenSettings);
    void updateNetworkSettings(Nv268::msgNetwork networkSettings);
    void downloadConfigurationList();
    void clearAllConfigurations();
    void upgradePanel(QFileInfo fileInfo);

protected slots:
    void downloadPanelUpdate(QUrl url, QString appVersion, bool startUpgrade);
    void updateOfflineVersion();
    void uploadEnd(bool success);

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildForm();
    void retranslateUi();
    void automaticUpgrade();
    void uploadWindowEnd(bool success);
    // The panel takes one file transfer at a time: while one runs on the session, a box
    // titled `title` says which, and true is returned.
    bool refusedWhileTransferring(const QString& title);
    // While a send writes to the panel, a command that changes it is refused: a box titled
    // `title` says why, and true is returned.
    bool refusedDuringSend(const QString& title);
    // Sends the update unless a file transfer holds the session.
    void sendUpgrade(const QFileInfo& file);
    // With DHCP off the addresses must be IPv4 addresses; names the first field that is not.
    bool checkNetworkFields();

    QScrollArea* m_scrollArea = nullptr;
    QGridLayout* m_grid = nullptr;
    QList<QPair<QLabel*, const char*>> m_labels;
    QLineEdit* m_nameLineEdit = nullptr;
    QPushButton* m_changeNameButton = nullptr;
    QLineEdit* m_serialLineEdit = nullptr;
    QPushButton* m_changePasswordButton = nullptr;
    QSlider* m_lcdBrightness = nullptr;
    QCheckBox* m_screenSaverCheckBox = nullptr;
    QSpinBox* m_activeSpinBox = nullptr;
    QSlider* m_screenSaverBrightness = nullptr;
    QComboBox* m_languageComboBox = nullptr;
    QPushButton* m_saveScreenSettingsButton = nullptr;
    QLineEdit* m_macLineEdit = nullptr;
    QLineEdit* m_ipLineEdit = nullptr;
    QLineEdit* m_maskLineEdit = nullptr;
    QLineEdit* m_gatewayLineEdit = nullptr;
    QLineEdit* m_dnsLineEdit = nullptr;
    QCheckBox* m_dhcpCheckBox = nullptr;
    QPushButton* m_saveNetworkButton = nullptr;
    QLineEdit* m_systemLineEdit = nullptr;
    QPushButton* m_upgradeSystemButton = nullptr;
    QLineEdit* m_softwareLineEdit = nullptr;
    QPushButton* m_downloadConfigButton = nullptr;
    QPushButton* m_clearAllConfigsButton = nullptr;
    QPushButton* m_closeAndLogoutButton = nullptr;
    QLabel* m_connectionLostLabel = nullptr;

    QSharedPointer<Upgrader_NV268> m_panelUpgrader;
    QList<QMetaObject::Connection> m_sessionConnections;
    SoftwareVersion m_offlineVersion;
    QPointer<QProgressDialog> m_uploadProgress;
    // Why the update under way ended without the user, told at its end.
    QString m_uploadFailure;
};
