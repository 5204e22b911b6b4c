/*
 * Runs the administration window of a touch panel, whose session object does the actual exchange.
 * A click handler for a change first asks whether the session refuses it, then emits a signal;
 * setPanelUpgrader connects those signals to the session and its reports to the slots that fill
 * the fields. A configuration download goes from the list to a choice and then a progress window;
 * an upgrade goes from a chosen or fetched archive to an upload. Connections to the session are
 * queued, so results arrive later through the event loop. Closing passes through done, which asks
 * the session to log off.
 */
#include "controller/monitoring/driveradmintoolsdialog268.h"

#include "controller/connection/drivernetconfigdialog.h"
#include "link/upgarchreader.h"
#include "controller/monitoring/panelconfigdownloaddialog.h"
#include "controller/monitoring/upgradetouchpanelfirmwarefiledialog.h"
#include "core/devicetypes.h"
#include "core/preferences.h"
#include "core/userprompts.h"
#include "services/nvsoftwareupdatechecker.h"
#include "services/restreplytimeout.h"
#include "services/softwareupdatemanager.h"
#include "services/softwareversionreply.h"
#include "widgets/passworddialog.h"
#include "widgets/updatedownload.h"

#include <utility>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHostAddress>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkReply>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTimer>

namespace {

// The account whose password the window changes.
const char* const kAdminUser = "ADMIN";
// The name the stored archive has in the update folder; the update check of the Help
// menu keeps it under the same name.
const char* const kArchiveName = "nv268.upg";
const int kQueryTimeoutMs = 3000;

QLineEdit* lineEdit(QWidget* parent, const char* name, bool readOnly)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(readOnly);
    return edit;
}

QPushButton* pushButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    // Buttons in a dialog are auto-default unless told otherwise, and Enter in a text field would
    // then press one of them; with this off, Enter in the name or address fields changes nothing
    // on the panel.
    button->setAutoDefault(false);
    return button;
}

QSlider* slider(QWidget* parent, const char* name)
{
    auto* result = new QSlider(Qt::Horizontal, parent);
    result->setObjectName(QLatin1String(name));
    return result;
}

QFrame* line(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

} // namespace

DriverAdminToolsDialog268::DriverAdminToolsDialog268(QWidget* parent) : QDialog(parent)
{
    // The widgets must exist before the ranges, items and connections below. The ranges come
    // before any report from the panel, because a slider or spin box silently clamps a value to
    // its range: an interval of 300 would become 99 under the default limit.
    buildForm();
    m_lcdBrightness->setRange(1, 254);
    m_activeSpinBox->setRange(10, 900);
    m_activeSpinBox->setSingleStep(10);
    m_screenSaverBrightness->setRange(0, 50);
    // The item data is the language code exchanged with the panel; updateScreenWidgets searches
    // for it and createScreenSettingsStruct sends it. The texts are for display only.
    m_languageComboBox->addItem(QIcon(), tr("English"), QStringLiteral("en"));
    m_languageComboBox->addItem(QIcon(), tr("Polski"), QStringLiteral("pl"));

    connect(m_changeNameButton, &QPushButton::clicked, this, &DriverAdminToolsDialog268::changeNameClicked);
    connect(m_changePasswordButton, &QPushButton::clicked, this, &DriverAdminToolsDialog268::changePasswordClicked);
    connect(m_saveScreenSettingsButton, &QPushButton::clicked, this,
            &DriverAdminToolsDialog268::saveScreenSettingsClicked);
    connect(m_saveNetworkButton, &QPushButton::clicked, this, &DriverAdminToolsDialog268::saveNetworkSettingsClicked);
    connect(m_upgradeSystemButton, &QPushButton::clicked, this, &DriverAdminToolsDialog268::upgradeClicked);
    connect(m_downloadConfigButton, &QPushButton::clicked, this,
            &DriverAdminToolsDialog268::downloadConfigurationClicked);
    connect(m_clearAllConfigsButton, &QPushButton::clicked, this,
            &DriverAdminToolsDialog268::clearAllConfigurationsClicked);
    connect(m_closeAndLogoutButton, &QPushButton::clicked, this, &QDialog::reject);
}

DriverAdminToolsDialog268::~DriverAdminToolsDialog268() = default;

// Builds a scroll area with the form and, outside it, the close button and the connection notice.
// That split matters to panelLoggedChanged, which disables the whole scroll area while the window
// can still be closed.
void DriverAdminToolsDialog268::buildForm()
{
    setObjectName(QStringLiteral("DriverAdminToolsDialog268"));
    resize(684, 669);
    auto* outer = new QGridLayout(this);
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setWidgetResizable(true);
    // Created without a parent because setWidget takes ownership. QScrollArea expects the layout
    // to be in place before setWidget is called.
    auto* contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    m_grid = new QGridLayout(contents);
    m_grid->setObjectName(QStringLiteral("gridLayout_2"));
    m_scrollArea->setWidget(contents);
    outer->addWidget(m_scrollArea, 0, 0, 1, 2);
    outer->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    m_closeAndLogoutButton = pushButton(this, "closeAndLogoutButton");
    outer->addWidget(m_closeAndLogoutButton, 1, 1);
    m_connectionLostLabel = new QLabel(this);
    m_connectionLostLabel->setObjectName(QStringLiteral("connectionLostLabel"));
    m_connectionLostLabel->setWordWrap(true);
    m_connectionLostLabel->hide();
    outer->addWidget(m_connectionLostLabel, 1, 0);

    QWidget* w = contents;
    // Adds a caption in column 0 and remembers it with its untranslated text. QT_TR_NOOP only
    // marks the text for the translation tools, and retranslateUi looks up the translation, so the
    // captions can change language while the window is open. The stored pointer is to a string
    // literal, which lives as long as the program.
    auto label = [this, w](int row, const char* text) {
        auto* result = new QLabel(w);
        result->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_grid->addWidget(result, row, 0);
        m_labels.append({result, text});
    };
    label(0, QT_TR_NOOP("Name:"));
    m_nameLineEdit = lineEdit(w, "nameLineEdit", false);
    m_changeNameButton = pushButton(w, "changeNameButton");
    m_grid->addWidget(m_nameLineEdit, 0, 1);
    m_grid->addWidget(m_changeNameButton, 0, 2);
    label(1, QT_TR_NOOP("Serial number:"));
    m_serialLineEdit = lineEdit(w, "serialLineEdit", true);
    m_grid->addWidget(m_serialLineEdit, 1, 1);
    label(2, QT_TR_NOOP("ADMIN password:"));
    m_changePasswordButton = pushButton(w, "changePasswordButton");
    m_grid->addWidget(m_changePasswordButton, 2, 1);

    label(4, QT_TR_NOOP("LCD Brightness:"));
    m_lcdBrightness = slider(w, "lcdBrightness");
    m_grid->addWidget(m_lcdBrightness, 4, 1, 1, 2);
    label(5, QT_TR_NOOP("Screensaver:"));
    m_screenSaverCheckBox = new QCheckBox(w);
    m_screenSaverCheckBox->setObjectName(QStringLiteral("screenSaverCheckBox"));
    m_grid->addWidget(m_screenSaverCheckBox, 5, 1);
    label(6, QT_TR_NOOP("After:"));
    m_activeSpinBox = new QSpinBox(w);
    m_activeSpinBox->setObjectName(QStringLiteral("activeSpinBox"));
    m_grid->addWidget(m_activeSpinBox, 6, 1);
    label(7, QT_TR_NOOP("Brightness:"));
    m_screenSaverBrightness = slider(w, "screenSaverBrightness");
    m_grid->addWidget(m_screenSaverBrightness, 7, 1, 1, 2);
    label(8, QT_TR_NOOP("Interface:"));
    m_languageComboBox = new QComboBox(w);
    m_languageComboBox->setObjectName(QStringLiteral("languageComboBox"));
    m_saveScreenSettingsButton = pushButton(w, "saveScreenSettingsButton");
    m_grid->addWidget(m_languageComboBox, 8, 1);
    m_grid->addWidget(m_saveScreenSettingsButton, 8, 2);

    label(10, QT_TR_NOOP("MAC:"));
    m_macLineEdit = lineEdit(w, "macLineEdit", true);
    m_grid->addWidget(m_macLineEdit, 10, 1);
    label(11, QT_TR_NOOP("IP:"));
    m_ipLineEdit = lineEdit(w, "ipLineEdit", false);
    m_grid->addWidget(m_ipLineEdit, 11, 1);
    label(12, QT_TR_NOOP("Mask:"));
    m_maskLineEdit = lineEdit(w, "maskLineEdit", false);
    m_grid->addWidget(m_maskLineEdit, 12, 1);
    label(13, QT_TR_NOOP("Gateway:"));
    m_gatewayLineEdit = lineEdit(w, "gatewayLineEdit", false);
    m_grid->addWidget(m_gatewayLineEdit, 13, 1);
    label(14, QT_TR_NOOP("DNS:"));
    m_dnsLineEdit = lineEdit(w, "dnsLineEdit", false);
    m_grid->addWidget(m_dnsLineEdit, 14, 1);
    label(15, QT_TR_NOOP("DHCP:"));
    m_dhcpCheckBox = new QCheckBox(w);
    m_dhcpCheckBox->setObjectName(QStringLiteral("dhcpCheckBox"));
    m_saveNetworkButton = pushButton(w, "saveNetworkButton");
    m_grid->addWidget(m_dhcpCheckBox, 15, 1);
    m_grid->addWidget(m_saveNetworkButton, 15, 2);

    label(17, QT_TR_NOOP("System version:"));
    m_systemLineEdit = lineEdit(w, "systemLineEdit", true);
    m_upgradeSystemButton = pushButton(w, "upgradeSystemButton");
    m_grid->addWidget(m_systemLineEdit, 17, 1);
    m_grid->addWidget(m_upgradeSystemButton, 17, 2);
    label(18, QT_TR_NOOP("Software version:"));
    m_softwareLineEdit = lineEdit(w, "softwareLineEdit", true);
    m_grid->addWidget(m_softwareLineEdit, 18, 1);

    label(20, QT_TR_NOOP("Configuration:"));
    m_downloadConfigButton = pushButton(w, "downloadConfigButton");
    m_clearAllConfigsButton = pushButton(w, "clearAllConfigsButton");
    m_grid->addWidget(m_downloadConfigButton, 20, 1);
    m_grid->addWidget(m_clearAllConfigsButton, 20, 2);
    m_grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 21, 1);

    // These rows were left free above to separate the groups: name and password, screen, network,
    // versions, configuration. A new field has to keep clear of them, and of the stretching spacer
    // in row 21.
    for (int row : {3, 9, 16, 19})
        m_grid->addWidget(line(w), row, 0, 1, 3);
    m_grid->setColumnStretch(1, 1);
    m_grid->setColumnStretch(2, 1);
    retranslateUi();
}

// Sets the texts afresh in the current language, first from buildForm and again on each language
// change. It touches no values, so what the panel reported or the user typed stays.
void DriverAdminToolsDialog268::retranslateUi()
{
    setWindowTitle(tr("NV268 - Admin Tools"));
    for (const auto& entry : qAsConst(m_labels))
        entry.first->setText(tr(entry.second));
    m_changeNameButton->setText(tr("Change"));
    m_changePasswordButton->setText(tr("Change"));
    m_screenSaverCheckBox->setText(tr("active"));
    m_activeSpinBox->setSuffix(tr(" s"));
    m_saveScreenSettingsButton->setText(tr("Save changes"));
    m_dhcpCheckBox->setText(tr("ON"));
    m_saveNetworkButton->setText(tr("Save changes"));
    m_upgradeSystemButton->setText(tr("Upgrade"));
    m_downloadConfigButton->setText(tr("Download"));
    m_clearAllConfigsButton->setText(tr("Clear all"));
    m_closeAndLogoutButton->setText(tr("Close and logout"));
    m_connectionLostLabel->setText(tr("The connection to the touch panel is lost. Close this window and log in again."));
    // False on the first call, since buildForm runs before the constructor adds the two languages.
    // Item texts change in place, which keeps the selection and the language codes.
    if (m_languageComboBox->count() == 2) {
        m_languageComboBox->setItemText(0, tr("English"));
        m_languageComboBox->setItemText(1, tr("Polski"));
    }
}

void DriverAdminToolsDialog268::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

// --- the session ---

void DriverAdminToolsDialog268::setPanelUpgrader(QSharedPointer<Upgrader_NV268> newPanelUpgrader)
{
    // The same session again must not be connected twice, or each click would send its change
    // twice.
    if (newPanelUpgrader == m_panelUpgrader)
        return;
    // The old session may live on through other shared pointers, so its connections are cut by
    // hand; otherwise it would still receive this window's changes and fill its fields. A null
    // session is allowed and leaves the signals with no session to reach.
    for (const QMetaObject::Connection& connection : qAsConst(m_sessionConnections))
        disconnect(connection);
    m_sessionConnections.clear();
    m_panelUpgrader = newPanelUpgrader;
    if (Upgrader_NV268* session = m_panelUpgrader.data()) {
        // A queued signal stores copies of its arguments in an event, which needs the type known
        // to the meta-object system; upgradePanel carries a QFileInfo.
        qRegisterMetaType<QFileInfo>("QFileInfo");
        const auto queued = Qt::QueuedConnection;
        // Each handle is kept for the disconnect above on the next change of session. Requests
        // from the window to the session come first, then the reports the other way. A new lasting
        // connection to the session belongs in this list, or it would outlive the change.
        m_sessionConnections = {
            connect(this, &DriverAdminToolsDialog268::updateDeviceName, session, &Upgrader_NV268::setDeviceName, queued),
            connect(this, &DriverAdminToolsDialog268::updatePassword, session,
                    qOverload<QString, QString>(&Upgrader_NV268::changeUserPassword), queued),
            connect(this, &DriverAdminToolsDialog268::updateScreenSettings, session,
                    &Upgrader_NV268::setScreenSettings, queued),
            connect(this, &DriverAdminToolsDialog268::updateNetworkSettings, session,
                    &Upgrader_NV268::setNetworkSettings, queued),
            connect(this, &DriverAdminToolsDialog268::downloadConfigurationList, session,
                    &Upgrader_NV268::requestConfigFileList, queued),
            connect(this, &DriverAdminToolsDialog268::clearAllConfigurations, session,
                    &Upgrader_NV268::clearAllConfiguraions, queued),
            connect(this, &DriverAdminToolsDialog268::upgradePanel, session,
                    qOverload<QFileInfo>(&Upgrader_NV268::sendUpdate), queued),
            connect(session, &Upgrader_NV268::softwareVersionRead, this,
                    &DriverAdminToolsDialog268::updateSoftwareVersionWidget, queued),
            connect(session, &Upgrader_NV268::systemVersion, this,
                    &DriverAdminToolsDialog268::updateSystemVersionWidget, queued),
            connect(session, &Upgrader_NV268::deviceName, this, &DriverAdminToolsDialog268::updateDeviceNameWidget,
                    queued),
            connect(session, &Upgrader::serialNumberInfo, this, &DriverAdminToolsDialog268::updateSerialNumberWidget,
                    queued),
            connect(session, &Upgrader_NV268::screenSettings, this, &DriverAdminToolsDialog268::updateScreenWidgets,
                    queued),
            connect(session, &Upgrader_NV268::networkSettings, this, &DriverAdminToolsDialog268::updateNetworkWidgets,
                    queued),
            connect(session, &Upgrader_NV268::configList, this, &DriverAdminToolsDialog268::receivedConfigList, queued),
            connect(session, &Upgrader_NV268::configListFailed, this, &DriverAdminToolsDialog268::configListFailed,
                    queued),
            connect(session, &Upgrader::loggedChanged, this, &DriverAdminToolsDialog268::panelLoggedChanged, queued),
            connect(session, &Upgrader::uploadBegin, this, &DriverAdminToolsDialog268::uploadBegin, queued),
            // Connected for good, not when the upload window opens: a short upload may be
            // over before its beginning is handled here, and the end must not be missed.
            connect(session, &Upgrader_NV268::uploadProgressPercentage, this,
                    [this](int percent) {
                        // Null outside an upload window, so percentages that arrive early or late
                        // are dropped.
                        if (m_uploadProgress)
                            m_uploadProgress->setValue(percent);
                    },
                    queued),
            // Before the end, in the same queue: the end finds it.
            connect(session, &Upgrader_NV268::updateFailed, this,
                    [this](const QString& reason) { m_uploadFailure = reason; }, queued),
            connect(session, &Upgrader::uploadEnd, this, &DriverAdminToolsDialog268::uploadWindowEnd, queued),
        };
    }
    emit panelUpgraderChanged(m_panelUpgrader);
}

// --- what the panel reports ---

void DriverAdminToolsDialog268::updateSoftwareVersionWidget(QString softwareVersion)
{
    m_softwareLineEdit->setText(softwareVersion);
}

void DriverAdminToolsDialog268::updateSystemVersionWidget(QString systemVersion)
{
    m_systemLineEdit->setText(systemVersion);
}

void DriverAdminToolsDialog268::updateDeviceNameWidget(QString deviceName)
{
    m_nameLineEdit->setText(deviceName);
}

void DriverAdminToolsDialog268::updateSerialNumberWidget(QString serialNumber)
{
    m_serialLineEdit->setText(serialNumber);
}

void DriverAdminToolsDialog268::updateScreenWidgets(Nv268::msgDisplaySettings settings)
{
    // Values outside the ranges set in the constructor are clamped by the widgets, so a reported
    // brightness of 0 shows as 1, and saving would send that 1 back.
    m_lcdBrightness->setValue(settings.brightness);
    m_screenSaverCheckBox->setChecked(settings.screenSaverEnabled);
    m_activeSpinBox->setValue(settings.interval);
    m_screenSaverBrightness->setValue(settings.screenSaverBrightness);
    // An unknown language code gives -1 and falls back to the first entry, English; saving the
    // screen settings then sends "en".
    const int index = m_languageComboBox->findData(settings.language, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_languageComboBox->setCurrentIndex(index < 0 ? 0 : index);
}

void DriverAdminToolsDialog268::updateNetworkWidgets(Nv268::msgNetwork networkSettings)
{
    // The address comes as bytes that may be padded with zeros. The text stops at the first zero,
    // or takes all bytes when there is none: "AB" followed by two zero bytes shows as "AB".
    const int end = networkSettings.mac.indexOf('\0');
    m_macLineEdit->setText(QString::fromUtf8(end < 0 ? networkSettings.mac : networkSettings.mac.left(end)));
    m_ipLineEdit->setText(networkSettings.ip.toString());
    m_maskLineEdit->setText(networkSettings.mask.toString());
    m_gatewayLineEdit->setText(networkSettings.gateway.toString());
    m_dnsLineEdit->setText(networkSettings.dns.toString());
    m_dhcpCheckBox->setChecked(networkSettings.dhcp);
}

// --- changes ---

Nv268::msgDisplaySettings DriverAdminToolsDialog268::createScreenSettingsStruct() const
{
    Nv268::msgDisplaySettings settings;
    settings.brightness = m_lcdBrightness->value();
    settings.screenSaverEnabled = m_screenSaverCheckBox->isChecked();
    settings.interval = m_activeSpinBox->value();
    settings.screenSaverBrightness = m_screenSaverBrightness->value();
    settings.language = m_languageComboBox->currentData().toString();
    return settings;
}

Nv268::msgNetwork DriverAdminToolsDialog268::createNetworkStruct() const
{
    Nv268::msgNetwork settings;
    // The read-only MAC field goes back into the message as it was shown. QHostAddress turns text
    // it can't parse, including an empty field, into a null address, which is why
    // saveNetworkSettingsClicked runs checkNetworkFields first.
    settings.mac = m_macLineEdit->text().toUtf8();
    settings.ip = QHostAddress(m_ipLineEdit->text());
    settings.mask = QHostAddress(m_maskLineEdit->text());
    settings.gateway = QHostAddress(m_gatewayLineEdit->text());
    settings.dns = QHostAddress(m_dnsLineEdit->text());
    settings.dhcp = m_dhcpCheckBox->isChecked();
    return settings;
}

void DriverAdminToolsDialog268::changeNameClicked()
{
    if (!refusedDuringSend(tr("Change name")))
        emit updateDeviceName(m_nameLineEdit->text());
}

void DriverAdminToolsDialog268::changePasswordClicked()
{
    if (refusedDuringSend(tr("Change password")))
        return;
    // exec runs its own event loop, so a transfer can begin while the dialog is open. Hence the
    // refusal is asked for twice: before, to spare the user the typing, and again before the
    // signal is sent.
    PasswordDialog dialog(nullptr);
    if (dialog.exec() == QDialog::Accepted && !refusedDuringSend(tr("Change password")))
        emit updatePassword(QLatin1String(kAdminUser), dialog.password());
}

void DriverAdminToolsDialog268::saveScreenSettingsClicked()
{
    if (!refusedDuringSend(tr("Screen settings")))
        emit updateScreenSettings(createScreenSettingsStruct());
}

bool DriverAdminToolsDialog268::checkNetworkFields()
{
    // With DHCP ticked the typed addresses are not required, so unfinished ones do not block
    // saving.
    if (m_dhcpCheckBox->isChecked())
        return true;
    struct Field
    {
        QLineEdit* edit;
        const char* name;
        bool optional;
    };
    const Field fields[] = {{m_ipLineEdit, QT_TR_NOOP("IP"), false},
                            {m_maskLineEdit, QT_TR_NOOP("Mask"), false},
                            {m_gatewayLineEdit, QT_TR_NOOP("Gateway"), false},
                            {m_dnsLineEdit, QT_TR_NOOP("DNS"), true}};
    // Stops at the first wrong field and puts the cursor there, so errors come one at a time in
    // the order of the form. Only DNS may be left empty; spaces around a text are ignored for the
    // check.
    for (const Field& field : fields) {
        const QString text = field.edit->text().trimmed();
        if (field.optional && text.isEmpty())
            continue;
        // A null address would send the panel, and the session after it, to nowhere.
        if (!DriverNetConfigDialog::isIpv4(text)) {
            UserPrompts::instance()->critical(this, tr("Error"),
                                              tr("%1: \"%2\" is not an IPv4 address.").arg(tr(field.name), text));
            field.edit->setFocus();
            return false;
        }
    }
    return true;
}

void DriverAdminToolsDialog268::saveNetworkSettingsClicked()
{
    if (refusedDuringSend(tr("Network settings")) || !checkNetworkFields())
        return;
    emit updateNetworkSettings(createNetworkStruct());
}

void DriverAdminToolsDialog268::clearAllConfigurationsClicked()
{
    if (refusedDuringSend(tr("Clear all")))
        return;
    // Anything but Yes leaves the configurations alone. The session is asked once more after the
    // answer, since a send may have started while the question was open.
    if (UserPrompts::instance()->question(nullptr, tr("Clear all"),
                                          tr("Are you sure you want to clear all configurations?"),
                                          UserPrompts::Yes | UserPrompts::No)
            == UserPrompts::Yes
        && !refusedDuringSend(tr("Clear all")))
        emit clearAllConfigurations();
}

// accept and reject both end here, so closing by button, by Escape or after an upload takes the
// same way. The session is asked before QDialog::done hides the window and emits its finished
// signals.
void DriverAdminToolsDialog268::done(int result)
{
    // An upload to this panel on a session of its own logs in and off by itself: ours waits for it.
    if (Upgrader_NV268* session = m_panelUpgrader.data())
        session->logoffAfterSends();
    QDialog::done(result);
}

// --- configuration download ---

void DriverAdminToolsDialog268::downloadConfigurationClicked()
{
    // Only the list is requested here. The answer arrives as configList or configListFailed on the
    // session, and receivedConfigList takes the download from there.
    if (refusedWhileTransferring(tr("Download configuration")))
        return;
    emit downloadConfigurationList();
}

bool DriverAdminToolsDialog268::refusedWhileTransferring(const QString& title)
{
    // Asks about the file channel, used by configuration downloads and upgrades, while
    // refusedDuringSend asks about changes to the panel. In both, no session means an empty
    // reason.
    return UserPrompts::instance()->refused(this, title, m_panelUpgrader ? m_panelUpgrader->fileChannelRefusal() : QString());
}

bool DriverAdminToolsDialog268::refusedDuringSend(const QString& title)
{
    return UserPrompts::instance()->refused(this, title,
                                            m_panelUpgrader ? m_panelUpgrader->controllerChangeRefusal() : QString());
}

void DriverAdminToolsDialog268::sendUpgrade(const QFileInfo& file)
{
    // Common end of the paths to an upgrade: a picked file, the stored archive or a fresh
    // download. Choosing or downloading takes time, so the channel is checked again here. The
    // upload then reports back through uploadBegin, the percentage and uploadWindowEnd.
    if (!refusedWhileTransferring(tr("Upgrade")))
        emit upgradePanel(file);
}

void DriverAdminToolsDialog268::receivedConfigList(QList<Nv268::msgConfigInfo> configList)
{
    QStringList serials;
    QString fileName;
    {
        // The choice lives in its own block so that the dialog is gone before the progress window
        // appears; what is needed later is copied out into serials and fileName. Cancelling ends
        // the whole download here, before any file was asked for.
        PanelConfigDownloadDialog dialog(this);
        dialog.setConfigInfo(configList);
        if (dialog.exec() != QDialog::Accepted)
            return;
        for (const PanelConfigSelectionModel::Item& item : dialog.selectedConfigs())
            serials.append(item.serialNumber);
        fileName = dialog.fileName();
    }
    Upgrader_NV268* session = m_panelUpgrader.data();
    // Another transfer may have started while the list was open.
    if (serials.isEmpty() || fileName.isEmpty() || !session || refusedWhileTransferring(tr("Download configuration")))
        return;

    auto* progress = new QProgressDialog(this);
    progress->setWindowTitle(tr("Download configuration"));
    progress->setLabelText(tr("Downloading configuration files, please wait..."));
    progress->setRange(0, 100);
    // At 100 the window would otherwise close by itself, before downloadEnd has told whether the
    // download succeeded.
    progress->setAutoClose(false);
    // Opened when the session begins, not by the dialog's own timer.
    progress->reset();
    const auto queued = Qt::QueuedConnection;
    connect(progress, &QProgressDialog::canceled, session, &Upgrader_NV268::abortDownloading, queued);
    // Remembered on the dialog itself, so the end handler can tell a cancelled download from a
    // failed one. This runs directly, ahead of the queued abort, so the mark is there when the
    // resulting end arrives.
    connect(progress, &QProgressDialog::canceled, progress, [progress] { progress->setProperty("cancelled", true); });
    connect(session, &Upgrader_NV268::downloadProgressPercentage, progress, &QProgressDialog::setValue, queued);
    connect(session, &Upgrader::downloadBegin, progress, qOverload<>(&QProgressDialog::open), queued);
    // The dialog is the context of this handler: when it is destroyed, with this window or by
    // deleteLater, the connection goes with it and the captured pointers are not used again.
    connect(session, &Upgrader::downloadEnd, progress, [this, progress, fileName](bool ok) {
        // deleteLater leaves the dialog alive until the event loop returns, and a second end could
        // still arrive before that; the mark makes it do nothing.
        if (progress->property("ended").toBool())
            return;
        progress->setProperty("ended", true);
        const bool cancelled = progress->property("cancelled").toBool();
        progress->hide();
        progress->deleteLater();
        if (ok) {
            UserPrompts::instance()->information(
                this, tr("Download configuration"),
                tr("The configurations were downloaded from the touch panel to %1.").arg(QDir::toNativeSeparators(fileName)));
            return;
        }
        // The user who cancelled knows; anything else that ends it is an error to report, with its reason.
        if (cancelled)
            return;
        const QString reason = m_panelUpgrader ? m_panelUpgrader->lastDownloadError() : QString();
        UserPrompts::instance()->critical(this, tr("Error"),
                                          tr("The configurations could not be downloaded from the touch panel.")
                                              + (reason.isEmpty() ? QString() : QLatin1Char('\n') + reason));
    }, queued);
    // Called last, when the connections are in place, so neither the beginning nor the end is
    // missed. The method is found by name at run time: renaming it or changing its parameter types
    // still compiles here, but the call would fail.
    QMetaObject::invokeMethod(session, "downloadConfigurations", queued, Q_ARG(QString, fileName),
                              Q_ARG(QStringList, serials));
}

void DriverAdminToolsDialog268::configListFailed(QString reason)
{
    UserPrompts::instance()->critical(this, tr("Download configuration"),
                                      tr("The list of configurations could not be read from the touch panel.")
                                          + QLatin1Char('\n') + reason);
}

void DriverAdminToolsDialog268::panelLoggedChanged(bool logged)
{
    m_connectionLostLabel->setVisible(!logged);
    // What the window showed of the panel is no longer the panel's, and nothing reaches it.
    m_scrollArea->setEnabled(logged);
    // On a new login the form is only enabled again; the fields cleared below fill up when the
    // session reports their values.
    if (logged)
        return;
    for (QLineEdit* edit : {m_nameLineEdit, m_serialLineEdit, m_systemLineEdit, m_softwareLineEdit})
        edit->clear();
}

// --- software update ---

QString DriverAdminToolsDialog268::updateFolder()
{
    return Preferences::getInstance()->getUpdateFilePath(DEVICE_NV268);
}

QString DriverAdminToolsDialog268::storedArchivePath()
{
    return QDir(updateFolder()).absoluteFilePath(QLatin1String(kArchiveName));
}

void DriverAdminToolsDialog268::updateOfflineVersion()
{
    QDir().mkpath(updateFolder());
    // Reset first, so a missing, unreadable or invalid archive leaves the default version and not
    // the one read on an earlier call.
    m_offlineVersion = SoftwareVersion();
    QFile file(storedArchivePath());
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    UpgArchReader reader;
    reader.setInput(&file);
    if (reader.isHeaderValid())
        m_offlineVersion = SoftwareVersion(reader.applicationVersion().toString());
}

void DriverAdminToolsDialog268::upgradeClicked()
{
    // An upgrade is both a change to the panel and a file transfer, so both refusals apply; when
    // the first holds, the second is not asked.
    if (refusedDuringSend(tr("Upgrade")) || refusedWhileTransferring(tr("Upgrade")))
        return;
    UpgradeTouchPanelFirmwareFileDialog method(nullptr);
    if (method.exec() != QDialog::Accepted)
        return;
    // From a file: an empty path means no file was picked, and a path that is not a file is
    // ignored as well. The other method goes through automaticUpgrade, which finishes after this
    // function has returned.
    if (method.updateMethod() == UpgradeFirmwareFileDialogBase::UpdateFromFile) {
        const QString path = method.updateFilePathDialog(DEVICE_NV268);
        if (!path.isEmpty() && QFileInfo(path).isFile())
            sendUpgrade(QFileInfo(path));
        return;
    }
    automaticUpgrade();
}

void DriverAdminToolsDialog268::automaticUpgrade()
{
    const QString folder = updateFolder();
    QDir().mkpath(folder);
    // The stored version has to be known before the query is sent, because the reply is compared
    // with it.
    updateOfflineVersion();
    SoftwareVersionReply* query = SoftwareUpdateManager::getInstance()->softwareChecker()->checkForUpdates();
    RestReplyTimeout::setReplyTimeout(query->reply(), kQueryTimeoutMs);
    // The context of the handler is the query, not the window, so it runs and frees the query even
    // when the window is gone by then. The guarded pointer tells the two cases apart, and nothing
    // of the window is touched before it is tested.
    QPointer<DriverAdminToolsDialog268> self(this);
    connect(query, &SoftwareVersionReply::finished, query, [self, query] {
        query->deleteLater();
        if (!self)
            return;
        QWidget* over = self.data();
        if (query->reply()->error() != QNetworkReply::NoError) {
            UserPrompts::instance()->critical(over, tr("Connection error"), tr("Check your network connection."));
            return;
        }
        const SoftwareVersionReply::VersionTable table = query->fileInfo();
        const SoftwareVersionReply::FileInfo entry = table.value(SoftwareVersion::Nv268Software);
        // value() gives a default entry when the table has no such software, so contains() must
        // hold too. Only a result of 1, a newer version on the server, starts a download;
        // otherwise the stored archive stays in use.
        if (table.contains(SoftwareVersion::Nv268Software) && entry.version.cmp(self->m_offlineVersion) == 1) {
            QUrl url = SoftwareUpdateChecker::nolvexUrl();
            // The leading slash is needed for a path after a host. In decoded mode a percent sign
            // in the path counts as itself and is not read as the start of an escape.
            url.setPath(QStringLiteral("/") + entry.path, QUrl::DecodedMode);
            self->downloadPanelUpdate(url, entry.version.toString(), true);
            return;
        }
        // Nothing newer: the stored archive is sent when there is one.
        if (!QFileInfo(storedArchivePath()).isFile()) {
            UserPrompts::instance()->critical(over, tr("Error"), tr("No update file available."));
            return;
        }
        self->sendUpgrade(QFileInfo(storedArchivePath()));
    });
    if (!QFileInfo(folder).isDir())
        UserPrompts::instance()->critical(this, tr("Error"), tr("No update file available."));
}

void DriverAdminToolsDialog268::downloadPanelUpdate(QUrl url, QString appVersion, bool startUpgrade)
{
    Q_UNUSED(appVersion)
    QDir().mkpath(updateFolder());
    QWidget* over = this;
    // Into a temporary file first: the stored archive is replaced only by a complete one.
    auto* download = new UpdateDownload(storedArchivePath(), this);
    // open comes before the finished connection, so a failure here is reported once, and the
    // object can be deleted directly because no transfer has been started.
    if (!download->open()) {
        delete download;
        UserPrompts::instance()->critical(over, tr("Error"),
                                          tr("Download file error - please check your network connection."));
        return;
    }
    download->setProgressTexts(tr("Download upgrade"), tr("Downloading upgrade file, please wait..."));
    download->setProgressParent(over);
    connect(download, &UpdateDownload::finished, this, [this, download, startUpgrade](UpdateDownload::Result result) {
        download->deleteLater();
        // Not over the download's progress window, which goes with the download.
        QWidget* parent = this;
        switch (result) {
        case UpdateDownload::Completed:
            // Without startUpgrade the job ends with storing the archive; with it, sendUpgrade
            // still refuses when another transfer began during the download.
            if (startUpgrade)
                sendUpgrade(QFileInfo(storedArchivePath()));
            break;
        case UpdateDownload::Refused:
            UserPrompts::instance()->critical(
                parent, tr("Error"), tr("The downloaded file is not a valid update archive; the previous one is kept."));
            break;
        case UpdateDownload::Cancelled:
        case UpdateDownload::Failed:
            UserPrompts::instance()->critical(parent, tr("Error"),
                                              tr("Download file error - please check your network connection."));
            break;
        }
    });
    // The last argument is the test for the downloaded content: its header must be valid, the same
    // condition updateOfflineVersion sets for the stored archive. The start comes after finished
    // is connected, so even an immediate end is handled.
    download->start(SoftwareUpdateManager::getInstance()->softwareChecker(), url, [](QIODevice* content) {
        UpgArchReader reader;
        reader.setInput(content);
        return reader.isHeaderValid();
    });
}

void DriverAdminToolsDialog268::uploadBegin()
{
    Upgrader_NV268* session = m_panelUpgrader.data();
    // Without a session there is nothing to cancel, and a second begin during an open window keeps
    // that window.
    if (!session || m_uploadProgress)
        return;
    auto* progress = new QProgressDialog(this);
    progress->setWindowTitle(tr("Uploading"));
    progress->setLabelText(tr("Upgrading the touch panel, please wait..."));
    progress->setRange(0, 100);
    progress->setAutoClose(false);
    m_uploadProgress = progress;
    // A reason left from an earlier upload would otherwise be reported for this one.
    m_uploadFailure.clear();
    connect(progress, &QProgressDialog::canceled, session, &Upgrader_NV268::abortUpdate, Qt::QueuedConnection);
    progress->open();
}

void DriverAdminToolsDialog268::uploadWindowEnd(bool success)
{
    // Only an upload this window saw begin ends here.
    QProgressDialog* progress = m_uploadProgress;
    if (!progress)
        return;
    // Cleared before the window goes: later percentages find null, and a second end returns above
    // without closing the dialog twice.
    m_uploadProgress.clear();
    progress->hide();
    progress->deleteLater();
    uploadEnd(success);
}

// Three outcomes after the window closes: success tells the user to wait for the installation, a
// failure with a reason shows it, and a failure without one closes in silence.
void DriverAdminToolsDialog268::uploadEnd(bool success)
{
    if (Upgrader_NV268* session = m_panelUpgrader.data())
        session->logoffAfterSends();
    accept();
    // This window has closed: the box goes over the one it stood on. One the user ended needs none.
    const QString failure = std::exchange(m_uploadFailure, QString());
    if (success)
        UserPrompts::instance()->information(
            parentWidget(), tr("Info"),
            tr("The update has been sent to the device.\nThe update installation will begin, which may take a few "
               "minutes.\nAfter the update is complete, the device will restart."));
    else if (!failure.isEmpty())
        UserPrompts::instance()->critical(parentWidget(), tr("Upgrade"),
                                          tr("The update was not sent to the touch panel: %1.").arg(failure));
}
