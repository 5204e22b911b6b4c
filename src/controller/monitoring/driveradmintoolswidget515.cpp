/*
 * Adds firmware upgrade, memory format, log download, RTC calibration, NTP and network settings to
 * the base tools dialog and ties them to one family session. A click checks for a refusal, opens
 * its dialog, checks again, records the command as asked and emits a signal that the session
 * receives; results return as signals and become boxes or field texts. setUpgrader_515_517_296
 * makes and cuts these links, so whatever linkFamilySession connects has to be disconnected there.
 * Log files take another path: startDownload runs a downloader in the session's thread and hands
 * its result back to this window. The flags m_upgrading, m_keepUpgradeWindow and m_logFileAsked
 * decide which of the session's signals concern a request made here.
 */
#include "controller/monitoring/driveradmintoolswidget515.h"

#include "connection/drivercommunicationguimanager.h"
#include "controller/connection/configsendwidget.h"
#include "controller/connection/drivernetconfigdialog.h"
#include "controller/monitoring/logmapselectiondialog.h"
#include "controller/monitoring/serialnumberdialog.h"
#include "controller/monitoring/upgradefirmwarefiledialog.h"
#include "core/userprompts.h"
#include "widgets/emptydialog.h"
#include "widgets/nvbutton.h"

#include "ui_driveradmintoolswidget.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <utility>

namespace {

// The number of the right asked of the session before an upgrade; an answer of zero refuses it.
constexpr int kUpgradeRight = 5;

// Makes a caption that sits against the field on its right; the parent owns it.
QLabel* rowLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

DriverAdminToolsWidget515::DriverAdminToolsWidget515(QWidget* parent)
    : DriverAdminToolsWidget(parent)
{
    // Registers the alias under its own name, so that the meta-object system can resolve a signal
    // argument spelled uint8_t when it has to look the type up by name.
    qRegisterMetaType<uint8_t>("uint8_t");
    connect(m_ui->netconfigSetButton, &QPushButton::clicked, this, &DriverAdminToolsWidget515::slotPrepareNetconfig);
    // These rows belong to the shared form; their buttons are handled by this class, so it makes
    // them visible itself.
    for (QWidget* widget : std::initializer_list<QWidget*>{m_ui->ntpServerLabel, m_ui->ntpServerIp, m_ui->ntpSetButton,
                                                           m_ui->rtcCalLabel, m_ui->rtcCalEdit, m_ui->rtcCalButton})
        widget->show();

    QGridLayout* grid = m_ui->gridLayout;
    // Read once, before anything is added, because each added row raises the count. With 10 rows
    // in the form the new ones land at 10, 11 and 12.
    const int row = grid->rowCount();
    m_firmwareEdit = new QLineEdit(this);
    m_firmwareEdit->setReadOnly(true);
    m_bootloaderEdit = new QLineEdit(this);
    m_bootloaderEdit->setReadOnly(true);
    m_upgradeButton = new NvButton(tr("Upgrade firmware"), this);
    m_formatButton = new NvButton(tr("Format memory"), this);
    m_logButton = new NvButton(tr("Download log file"), this);
    grid->addWidget(rowLabel(tr("Firmware:"), this), row, 0);
    grid->addWidget(m_firmwareEdit, row, 1);
    grid->addWidget(m_upgradeButton, row, 2);
    grid->addWidget(rowLabel(tr("Bootloader:"), this), row + 1, 0);
    grid->addWidget(m_bootloaderEdit, row + 1, 1);
    grid->addWidget(m_formatButton, row + 2, 1);
    grid->addWidget(m_logButton, row + 2, 2);

    m_upgradeWindow = new ConfigSendWidget(this);
    m_upgradeWindow->setLabel(tr("Upgrade firmware"));
    m_upgradeWindow->setAccountForRestart(false);
    // Closing the progress window only hides it; the upgrade goes on. Once
    // keepUpgradeWindowUntilItsEnd has been called the window comes straight back, and it is shown
    // before the box because the box stands on it.
    connect(m_upgradeWindow, &QDialog::rejected, this, [this] {
        if (!m_upgrading || !m_keepUpgradeWindow)
            return;
        m_upgradeWindow->show();
        UserPrompts::instance()->information(m_upgradeWindow, tr("Upgrade firmware"),
                                             tr("NvDesigner closes when the firmware upgrade has ended: its progress "
                                                "window stays open until then, and its result is shown when it ends."));
    });

    // The empty qOverload picks the version without arguments, which asks for the file; the other
    // one takes a path and a flag.
    connect(m_upgradeButton, &QPushButton::clicked, this, qOverload<>(&DriverAdminToolsWidget515::upgradeFirmware));
    connect(m_formatButton, &QPushButton::clicked, this, &DriverAdminToolsWidget515::slotFormatSD);
    connect(m_logButton, &QPushButton::clicked, this, &DriverAdminToolsWidget515::downloadLogMapFile);
    connect(m_ui->rtcCalButton, &QPushButton::clicked, this, &DriverAdminToolsWidget515::rtcCalRequested);
    connect(m_ui->ntpSetButton, &QPushButton::clicked, this, &DriverAdminToolsWidget515::slotNTPserverSet);
}

// The base switches first, then the family session is taken from the same manager, so that both
// session pointers follow one front-end.
void DriverAdminToolsWidget515::setDriverManager(DriverCommunicationGUImanager* manager)
{
    DriverAdminToolsWidget::setDriverManager(manager);
    // Without a front-end the window lets go of its family session too: the front-end
    // detaches it before the session ends.
    setUpgrader_515_517_296(manager ? manager->upgrader_515_517_296() : nullptr);
}

// Moves the window from one family session to another, or to none with null. The same pointer
// again changes nothing, which keeps the links from being made twice. The order matters: cut the
// old links, change the pointer, end a pending upgrade, then link the new session.
void DriverAdminToolsWidget515::setUpgrader_515_517_296(Upgrader_515_517_296* upgrader)
{
    if (upgrader == m_upgrader515)
        return;
    // Only one family session reaches the window at a time.
    if (m_upgrader515) {
        // Outgoing signals are cut towards the old session alone, so other receivers keep theirs.
        // A link left behind would send one click to two controllers.
        disconnect(this, &DriverAdminToolsWidget515::setNetconfig, m_upgrader515, nullptr);
        disconnect(this, &DriverAdminToolsWidget515::startUpgradeFirmware, m_upgrader515, nullptr);
        disconnect(this, &DriverAdminToolsWidget515::setRTCcal, m_upgrader515, nullptr);
        disconnect(this, &DriverAdminToolsWidget515::setNTP, m_upgrader515, nullptr);
        disconnect(this, &DriverAdminToolsWidget515::formatSD, m_upgrader515, nullptr);
        // Has to run while m_upgrader515 still points to the old session, since it disconnects
        // from that member. The new session then starts unlinked until its firmware version is
        // known.
        setNtpStatusLinked(false);
        // Some of these links end in the progress window and some here, and several are lambdas,
        // which cannot be named in a disconnect. Giving the context object with a null slot
        // removes them, and a pair that was never linked does no harm.
        for (QObject* receiver : std::initializer_list<QObject*>{m_upgradeWindow, this}) {
            disconnect(m_upgrader515, &Upgrader_515_517_296::showUpgradeWidget, receiver, nullptr);
            disconnect(m_upgrader515, &Upgrader_515_517_296::firmwareUpgraded515, receiver, nullptr);
            disconnect(m_upgrader515, &Upgrader::percentageUploadChanged, receiver, nullptr);
            disconnect(m_upgrader515, &Upgrader::sendText, receiver, nullptr);
        }
        disconnect(m_upgrader515, &Upgrader_515_517_296::rtcCal, this, nullptr);
        disconnect(m_upgrader515, &Upgrader_515_517_296::rtcCalSet, this, nullptr);
        disconnect(m_upgrader515, &Upgrader_515_517_296::NTPserverInfo, this, nullptr);
        disconnect(m_upgrader515, &Upgrader_515_517_296::NTPset, this, nullptr);
        disconnect(m_upgrader515, &Upgrader_515_517_296::netConfig, this, nullptr);
        disconnect(m_upgrader515, &Upgrader_515_517_296::staticNetConfig, this, nullptr);
        disconnect(m_upgrader515, &Upgrader::transferRefused, this, nullptr);
        // Cuts the progress window's link only; a link between this window and the same signal is
        // left as it is.
        disconnect(m_upgrader515, &Upgrader::commandResult, m_upgradeWindow, nullptr);
    }
    m_upgrader515 = upgrader;
    // An upgrade whose session went says no more: what waits for its end hears it here.
    if (std::exchange(m_upgrading, false)) {
        // Both flags are down before the signal goes out, so a receiver that closes the progress
        // window does not make it reopen.
        m_keepUpgradeWindow = false;
        emit upgradeEnded();
    }
    m_upgradeWindow->setUpgrader(upgrader);
    if (upgrader)
        linkFamilySession(upgrader);
}

// Expects the old session's links to be gone already. These are plain connections, so a second
// call for the same session would deliver each signal twice. A signal added here needs its
// disconnect in setUpgrader_515_517_296.
void DriverAdminToolsWidget515::linkFamilySession(Upgrader_515_517_296* session)
{
    connect(this, &DriverAdminToolsWidget515::setNetconfig, session, &Upgrader_515_517_296::setNetConfig);
    connect(this, &DriverAdminToolsWidget515::startUpgradeFirmware, session,
            qOverload<Firmware>(&Upgrader_515_517_296::upgradeFirmware));
    connect(this, &DriverAdminToolsWidget515::setRTCcal, session, &Upgrader_515_517_296::setRTCcal);
    connect(this, &DriverAdminToolsWidget515::setNTP, session, &Upgrader_515_517_296::setNTPserver);
    connect(this, &DriverAdminToolsWidget515::formatSD, session, &Upgrader_515_517_296::formatSD);

    connect(session, &Upgrader_515_517_296::showUpgradeWidget, this, &DriverAdminToolsWidget515::slotShowUpgradeWindow);
    // The upgrade's progress window tells its end, before the window's job hears of it.
    ConfigSendWidget* progress = m_upgradeWindow;
    // commandResult carries the ends of other commands too, so the lambda lets through only a
    // firmware upgrade, and only while one started from this window is running.
    connect(session, &Upgrader::commandResult, progress,
            [this, progress](Upgrader::ControllerCommand command, Upgrader::CommandEnd end, const QString& reason) {
                if (command == Upgrader::ControllerCommand::FirmwareUpgrade && m_upgrading)
                    progress->slotEndFirmwareUpgrade(end, reason);
            });
    // After the progress window has shown the result.
    connect(session, &Upgrader_515_517_296::firmwareUpgraded515, this, [this] {
        if (!std::exchange(m_upgrading, false))
            return;
        m_keepUpgradeWindow = false;
        emit upgradeEnded();
    });
    connect(session, &Upgrader::percentageUploadChanged, progress, &ConfigSendWidget::slotSetPercentage);
    connect(session, &Upgrader::sendText, progress, &ConfigSendWidget::slotDebugString);
    connect(session, &Upgrader_515_517_296::rtcCal, this, &DriverAdminToolsWidget515::rtcCal);
    connect(session, &Upgrader_515_517_296::rtcCalSet, this, &DriverAdminToolsWidget515::rtcCalSet);
    connect(session, &Upgrader_515_517_296::NTPserverInfo, this, &DriverAdminToolsWidget515::NTPinfo);
    connect(session, &Upgrader_515_517_296::NTPset, this, &DriverAdminToolsWidget515::NTPset);
    // Both network signals feed one slot, and the one that arrives last sets the addresses. Queued
    // delivery runs the slot from this window's event loop and not inside the session's emit.
    connect(session, &Upgrader_515_517_296::netConfig, this, &DriverAdminToolsWidget515::slotStaticNetConfigInfo,
            Qt::QueuedConnection);
    connect(session, &Upgrader_515_517_296::staticNetConfig, this, &DriverAdminToolsWidget515::slotStaticNetConfigInfo,
            Qt::QueuedConnection);
    // A log.txt download the session refused after the click (a send took it meanwhile)
    // says why where it was asked; one that started ends with its own result.
    connect(session, &Upgrader::transferRefused, this, [this](const QString&, const QString& reason) {
        if (std::exchange(m_logFileAsked, false))
            UserPrompts::instance()->information(this, tr("Download log"), reason);
    });
}

// Links the NTP status question and its answer together. getNTPStatus is emitted without a look at
// this state, so on an unlinked session the question simply goes nowhere. Without a session the
// call does nothing, and m_ntpStatusLinked keeps its value.
void DriverAdminToolsWidget515::setNtpStatusLinked(bool linked)
{
    if (!m_upgrader515)
        return;
    if (linked) {
        // The firmware version may be reported more than once for a session; the unique connection
        // keeps a repeat from doubling the questions and answers.
        connect(this, &DriverAdminToolsWidget515::getNTPStatus, m_upgrader515,
                &Upgrader_515_517_296::getNTPServerStatus, Qt::UniqueConnection);
        connect(m_upgrader515, &Upgrader_515_517_296::NTPServerStatus, this, &DriverAdminToolsWidget515::NTPStatus,
                Qt::UniqueConnection);
    } else {
        disconnect(this, &DriverAdminToolsWidget515::getNTPStatus, m_upgrader515,
                   &Upgrader_515_517_296::getNTPServerStatus);
        disconnect(m_upgrader515, &Upgrader_515_517_296::NTPServerStatus, this, &DriverAdminToolsWidget515::NTPStatus);
    }
    m_ntpStatusLinked = linked;
}

// Forgets the addresses whatever the result, because slotPrepareNetconfig prefers them to the
// form's fields and would otherwise offer those of the controller before. After a good login it
// asks the session for the NTP server, the RTC calibration and the network settings.
void DriverAdminToolsWidget515::slotLogin(Upgrader::LOGIN_RESULT result)
{
    DriverAdminToolsWidget::slotLogin(result);
    m_ip = QHostAddress();
    m_mask = QHostAddress();
    m_gateway = QHostAddress();
    Upgrader_515_517_296* session = m_upgrader515;
    if (result != Upgrader::LOGIN_OK || !session)
        return;
    // The zero timer with the session as context runs the call in the session's thread, so the
    // login slot does not wait, and a call still pending is dropped if the session is destroyed.
    // The lambdas hold the local copy because the member may have changed by then.
    QTimer::singleShot(0, session, [session] { session->getNTPserver(); });
    QTimer::singleShot(0, session, [session] { session->getRTCcal(); });
    QTimer::singleShot(0, session, [session] { session->requestNetConfig(); });
}

// Asks for a fresh status at each show, since the text in the field may date from before the
// window was hidden.
void DriverAdminToolsWidget515::showEvent(QShowEvent* event)
{
    if (m_ntpUsed)
        emit getNTPStatus();
    DriverAdminToolsWidget::showEvent(event);
}

// value() gives an empty text for a missing entry, so a short list clears the fields. A version
// text that does not match the pattern leaves the NTP status link as it was.
void DriverAdminToolsWidget515::slotFirmwareVersion(QList<QString> versions)
{
    m_firmwareEdit->setText(versions.value(0));
    m_bootloaderEdit->setText(versions.value(1));
    static const QRegularExpression pattern(QStringLiteral("(\\d+)\\.(\\d+)\\.(\\d+)\\.(\\d+)\\s+(\\w+)\\s+(\\d+)\\s+(\\d+)"));
    const QRegularExpressionMatch match = pattern.match(versions.value(0));
    if (!match.hasMatch())
        return;
    FirmwareVersion version(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                                  match.captured(4).toInt());
    setNtpStatusLinked(!(version < FirmwareVersion(0, 0, 0, 82)));
}

// Tells the user the reason itself, so a caller just returns on true. A false answer also means
// that a family session is present at that moment, which the caller needs when it goes on to read
// the version.
bool DriverAdminToolsWidget515::refusedUpgrade()
{
    // A send writing to the controller refuses first; the rights are those the session
    // read at its login, so the click never waits for the session's thread.
    if (refusedRestart(tr("Upgrade firmware")))
        return true;
    // No session counts as no right.
    if (m_upgrader515 && m_upgrader515->lastUserRight(kUpgradeRight) != 0)
        return false;
    UserPrompts::instance()->critical(this, tr("Error"), tr("Current user has no permissions to upgrade the firmware."));
    return true;
}

// The button's way in: it checks before opening a dialog, then asks for the method and the file.
// The overload it ends in repeats the check, because a send can begin while the dialogs are open.
void DriverAdminToolsWidget515::upgradeFirmware()
{
    if (refusedUpgrade())
        return;
    UpgradeFirmwareFileDialog dialog;
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString path = dialog.updateFilePathDialog(m_upgrader515->getDeviceType());
    if (path.isEmpty())
        return;
    // Only the automatic method asks for the version comparison; the other one installs the file
    // even when the controller already runs that version.
    upgradeFirmware(path, dialog.updateMethod() == UpgradeFirmwareFileDialogBase::UpdateAutomaically);
}

// Checks the right, the file and, if wanted, the version, and starts nothing unless all of them
// pass. The signal carries the firmware already opened here, not its path.
void DriverAdminToolsWidget515::upgradeFirmware(QString filename, bool checkCurrentVersion)
{
    if (filename.isEmpty())
        return;
    // Every road to an upgrade (the button, after login, the monitoring window) asks the same.
    if (refusedUpgrade())
        return;
    Firmware firmware;
    switch (firmware.open(filename)) {
    case Firmware::Opened:
        break;
    case Firmware::IncorrectSize:
        UserPrompts::instance()->critical(this, tr("Error"), tr("Wrong file. Improper file size."));
        return;
    case Firmware::IncorrectChecksum:
        UserPrompts::instance()->critical(this, tr("Error"), tr("File is corrupted."));
        return;
    // Any result not named above counts as a file that could not be opened, so a new result code
    // stops the upgrade too.
    case Firmware::NoFile:
    case Firmware::CouldntOpenFile:
    default:
        UserPrompts::instance()->critical(this, tr("Error"), tr("Couldn't open file."));
        return;
    }
    if (checkCurrentVersion) {
        // The version the session read at its login.
        if (m_upgrader515->firmwareVersion() == firmware.firmwareVersion()) {
            UserPrompts::instance()->information(nullptr, tr("Info"), tr("Firmware version is up to date."));
            return;
        }
    }
    // Raised before the emit: the handlers of the upgrade's end ignore what they hear while this
    // flag is down, and the start may be delivered directly.
    m_upgrading = true;
    emit startUpgradeFirmware(firmware);
}

// From here until the upgrade ends, the rejected handler reopens the progress window each time it
// is closed. Without a running upgrade, or on a second call, nothing happens.
void DriverAdminToolsWidget515::keepUpgradeWindowUntilItsEnd()
{
    if (!m_upgrading || m_keepUpgradeWindow)
        return;
    m_keepUpgradeWindow = true;
    m_upgradeWindow->show();
}

void DriverAdminToolsWidget515::slotShowUpgradeWindow()
{
    m_upgradeWindow->slotBeginUpload();
    m_upgradeWindow->show();
}

// Formatting has to pass a warning and then the typed serial number, with the refusal checked
// before the first dialog and after the last. Leaving either dialog ends quietly; only a wrong
// number gives an error box.
void DriverAdminToolsWidget515::slotFormatSD()
{
    if (refusedRestart(tr("Format memory")))
        return;
    const UserPrompts::Button answer = UserPrompts::instance()->warning(
        this, tr("Format memory"),
        tr("The driver's memory will be formatted. That will cause all data to be lost. This might take a few "
           "minutes. Formatting process is signaled by \"INPUTS\", \"DMX\" and \"POWER\" LEDs. Please don't turn off "
           "the device until the end of the process."),
        UserPrompts::Ok | UserPrompts::Cancel, UserPrompts::Ok);
    if (answer != UserPrompts::Ok)
        return;
    SerialNumberDialog dialog;
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Without a serial number read from the controller nothing typed can confirm it.
    const QString serial = m_ui->serialNoInfo->text();
    // Without the empty test, an empty field and an empty entry would be equal and confirm the
    // format. The texts must be identical, so "0123" does not confirm "123".
    if (!serial.isEmpty() && dialog.serialNumberString() == serial) {
        if (!refusedRestart(tr("Format memory"))) {
            // The command is marked before the signal goes out, so that an end arriving during the
            // emit is already recognised as asked here. The other commands of this window keep the
            // same order.
            ask(Upgrader::ControllerCommand::MemoryFormat);
            emit formatSD();
        }
        return;
    }
    UserPrompts::instance()->critical(this, tr("Error"), tr("Incorrect serial number."), UserPrompts::Ok,
                                      UserPrompts::Ok);
}

// Builds the box from a title, a success text, a failure text whose %1 stands for the reason, and
// a short clause saying what was done. Commands not listed here get the base window's message.
CommandEndMessage DriverAdminToolsWidget515::endMessage(Upgrader::ControllerCommand command) const
{
    using Command = Upgrader::ControllerCommand;
    switch (command) {
    case Command::MemoryFormat:
        return {tr("Format memory"), tr("The memory was formatted. The controller restarts: log in again."),
                tr("The memory was not formatted: %1."), tr("the memory was formatted")};
    case Command::RtcCalibration:
        return {tr("RTC calibration"), tr("RTC calibration set OK."), tr("RTC calibration NOT SET: %1."),
                tr("the RTC calibration was set")};
    case Command::TimeServer:
        return {tr("NTP"), tr("NTP server set OK."), tr("NTP server NOT SET: %1."), tr("the NTP server was set")};
    // Relies on m_netAsked and m_netAskedFrom, which slotPrepareNetconfig fills just before it
    // asks the command. Under DHCP the new address is not known here, so words stand in for it.
    case Command::Network: {
        // Where to look for the controller: the address it takes, and the one it had.
        const QString address = m_netAsked.getUseDHCP()
            ? tr("the address the network's DHCP server gives it (Search finds it)")
            : m_netAsked.getIp().toString();
        // The advice names the new address first and then the old one, or the words "its old
        // address" when the field was empty at the time of asking. The two-argument arg() fills
        // both places in one pass, so a percent sign inside an address is not expanded again.
        return CommandEndMessage(tr("Network settings"),
                                 tr("The network settings were changed. The controller restarts its network: look "
                                    "for it at %2 and log in again."),
                                 tr("The network settings were not changed: %1."), tr("the network settings were changed"))
            .setSubject(address)
            .setAdvice(tr("Look for the controller at %1 (its new address) or at %2, and log in again.")
                           .arg(address, m_netAskedFrom.isEmpty() ? tr("its old address") : m_netAskedFrom));
    }
    default:
        return DriverAdminToolsWidget::endMessage(command);
    }
}

void DriverAdminToolsWidget515::tellCommandEnd(Upgrader::ControllerCommand command, Upgrader::CommandEnd end,
                                               const QString& reason)
{
    // Read before the base call, because telling the end takes the command off the asked list and
    // isAsked could answer false afterwards. formatEnded then follows the box, after a failure as
    // well as a success.
    const bool format = command == Upgrader::ControllerCommand::MemoryFormat && isAsked(command);
    DriverAdminToolsWidget::tellCommandEnd(command, end, reason);
    if (format)
        emit formatEnded();
}

// Keeps the number beside the text, so that the next calibration dialog starts from the value last
// read.
void DriverAdminToolsWidget515::rtcCal(int cal)
{
    m_ui->rtcCalEdit->setText(QString::number(cal));
    m_rtcCal = cal;
}

void DriverAdminToolsWidget515::rtcCalRequested()
{
    if (refusedDuringSend(tr("RTC calibration")))
        return;
    bool ok = false;
    // Accepts -31 to 31 in steps of 1. On cancel ok stays false and the returned value is not
    // used.
    const int value = UserPrompts::instance()->getInt(this, tr("Calibration"), tr("value:"), m_rtcCal, -31, 31, 1, &ok);
    if (ok && !refusedDuringSend(tr("RTC calibration"))) {
        ask(Upgrader::ControllerCommand::RtcCalibration);
        emit setRTCcal(value);
    }
}

// Reads the calibration again after a failure too, so the field returns to what the controller
// really holds.
void DriverAdminToolsWidget515::rtcCalSet(bool ok)
{
    Q_UNUSED(ok)
    // The field shows the value read back; the end is told by its result.
    if (Upgrader_515_517_296* session = m_upgrader515)
        QTimer::singleShot(0, session, [session] { session->getRTCcal(); });
}

// Sets the text colour for all three palette groups, so the status looks the same when the window
// loses focus or the field is disabled. When nothing would change it returns early and spares the
// widget a palette change.
void DriverAdminToolsWidget515::setNtpColour(const QColor& colour)
{
    QPalette palette = m_ui->ntpServerIp->palette();
    if (palette.color(QPalette::Active, QPalette::Text) == colour
        && palette.color(QPalette::Inactive, QPalette::Text) == colour
        && palette.color(QPalette::Disabled, QPalette::Text) == colour)
        return;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Text, colour);
    m_ui->ntpServerIp->setPalette(palette);
}

// Shows whether a server is in use in neutral grey, since its state is not known yet. The address
// and the flag are kept for NTPStatus, showEvent and the settings dialog.
void DriverAdminToolsWidget515::NTPinfo(QHostAddress ip, bool use)
{
    setNtpColour(QColor(200, 200, 200));
    if (use) {
        m_ui->ntpServerIp->setText(QHostAddress(ip.toIPv4Address()).toString() + QStringLiteral("  ") + tr("ON"));
        // The status is asked once, five seconds later. If the server has been switched off by
        // then, NTPStatus drops the answer.
        QTimer::singleShot(5000, Qt::CoarseTimer, this, &DriverAdminToolsWidget515::getNTPStatus);
    } else {
        m_ui->ntpServerIp->setText(tr("OFF"));
    }
    m_ntpAddress = ip;
    m_ntpUsed = use;
}

// An answer that comes after the server was switched off is ignored, or it would overwrite the OFF
// text. Status 0 shows green and OK, 2 red and ERROR; any other value, 1 for example, stays grey
// and just says ON.
void DriverAdminToolsWidget515::NTPStatus(uint8_t status)
{
    if (!m_ntpUsed)
        return;
    const QString address = m_ntpAddress.toString();
    switch (status) {
    case 0:
        setNtpColour(QColor(0, 255, 0));
        m_ui->ntpServerIp->setText(tr("%1  OK").arg(address));
        break;
    case 2:
        setNtpColour(QColor(255, 0, 0));
        m_ui->ntpServerIp->setText(tr("%1  ERROR").arg(address));
        break;
    default:
        setNtpColour(QColor(200, 200, 200));
        m_ui->ntpServerIp->setText(tr("%1  ON").arg(address));
        break;
    }
}

// Offers the last server read from the controller and sends the address together with the use
// flag, so switching NTP off goes the same way as setting a server.
void DriverAdminToolsWidget515::slotNTPserverSet()
{
    if (refusedDuringSend(tr("NTP server")))
        return;
    EmptyDialog dialog(this);
    dialog.setWindowTitle(tr("NTP server"));
    auto* content = new QWidget(&dialog);
    auto* grid = new QGridLayout(content);
    grid->addWidget(new QLabel(tr("Ip:"), content), 0, 0);
    auto* address = new QLineEdit(content);
    address->setObjectName(QStringLiteral("ntpAddressEdit"));
    // A null address leaves the field empty; converted to IPv4 it would appear as an address of
    // all zeros.
    if (!m_ntpAddress.isNull())
        address->setText(QHostAddress(m_ntpAddress.toIPv4Address()).toString());
    grid->addWidget(address, 0, 1);
    auto* use = new QCheckBox(tr("Use NTP server"), content);
    use->setObjectName(QStringLiteral("ntpUseCheckBox"));
    use->setChecked(m_ntpUsed);
    grid->addWidget(use, 1, 1);
    dialog.setWidget(content);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QHostAddress parsed(address->text().trimmed());
    // A server in use must be a real IPv4 address; 0.0.0.0 would be sent otherwise.
    if (use->isChecked() && !DriverNetConfigDialog::isIpv4(address->text())) {
        UserPrompts::instance()->warning(this, tr("NTP server"),
                                         tr("The NTP server address \"%1\" is not a valid IPv4 address.")
                                             .arg(address->text()));
        return;
    }
    if (!refusedDuringSend(tr("NTP server"))) {
        ask(Upgrader::ControllerCommand::TimeServer);
        emit setNTP(parsed, use->isChecked());
    }
}

// As with the calibration, the server is read back after a failure as well.
void DriverAdminToolsWidget515::NTPset(bool ok)
{
    Q_UNUSED(ok)
    // The field shows the server read back; the end is told by its result.
    if (Upgrader_515_517_296* session = m_upgrader515)
        QTimer::singleShot(0, session, [session] { session->getNTPserver(); });
}

// Keeps the three addresses for the settings dialog before the base shows the record in the form.
void DriverAdminToolsWidget515::slotStaticNetConfigInfo(DriverInfo info)
{
    m_ip = info.getIp();
    m_mask = info.getMask();
    m_gateway = info.getGateway();
    driverLoginInfo(info);
}

// Fills the dialog from what is known of the controller. An address received since the login wins
// over the text in the form: with m_mask null the mask comes from maskEdit, otherwise from m_mask.
void DriverAdminToolsWidget515::slotPrepareNetconfig()
{
    if (refusedDuringSend(tr("Network settings")))
        return;
    DriverInfo record;
    record.setName(m_ui->nameEdit->text());
    record.setMac(m_ui->macEdit->text());
    const QHostAddress ip = m_ip.isNull() ? QHostAddress(m_ui->ipEdit->text()) : m_ip;
    record.setAddress(ip);
    record.setIp(ip);
    record.setMask(m_mask.isNull() ? QHostAddress(m_ui->maskEdit->text()) : m_mask);
    record.setGateway(m_gateway.isNull() ? QHostAddress(m_ui->gatewayEdit->text()) : m_gateway);
    record.setDNS(QHostAddress(m_ui->dnsEdit->text()));
    // The DHCP state is taken from the label's text; anything but the translated "ON" counts as
    // off.
    record.setUseDHCP(m_ui->dhcpLabel->text() == tr("ON"));
    DriverNetConfigDialog dialog(this);
    dialog.setDriverInfo(record);
    // The second refusal check runs only after the dialog was accepted, so a cancelled dialog
    // shows no further box.
    if (dialog.exec() != QDialog::Accepted || refusedDuringSend(tr("Network settings")))
        return;
    // Both values are stored before the command is asked, because endMessage builds its text from
    // them. The old address is copied now, as the form may show the new one when the end arrives.
    m_netAsked = dialog.getDriverInfo();
    m_netAskedFrom = m_ui->ipEdit->text();
    ask(Upgrader::ControllerCommand::Network);
    emit setNetconfig(m_netAsked);
}

void DriverAdminToolsWidget515::slotPrepareName()
{
    if (refusedDuringSend(tr("Driver name")))
        return;
    const QString name = askName();
    // The limit counts UTF-8 bytes: nine letters of two bytes each make 18 and bring up the
    // warning, sixteen plain ASCII letters do not. The name is passed on whole, without being
    // clipped here.
    if (name.toUtf8().size() > 16) {
        const UserPrompts::Button answer = UserPrompts::instance()->warning(
            this, tr("Name length"),
            tr("Maximum name length is 16 characters. Do you want to continue (name will be clipped)?"),
            UserPrompts::Yes | UserPrompts::Cancel, UserPrompts::Yes);
        if (answer != UserPrompts::Yes)
            return;
    }
    // Null means cancelled. An empty name that was confirmed is not null and is sent.
    if (!name.isNull() && !refusedDuringSend(tr("Driver name"))) {
        ask(Upgrader::ControllerCommand::Name);
        emit setDriverName(name);
    }
}

// Needs a family session, whose thread does the reading. The downloader writes into the given
// devices, and `done` runs in this window's thread with the files, or with false and an empty list
// after a failure.
void DriverAdminToolsWidget515::startDownload(
    const QList<QPair<QString, QSharedPointer<QIODevice>>>& files,
    void (DriverAdminToolsWidget515::*done)(bool, QList<DriverMultipleFilesDownloader::FileData>), bool withProgress)
{
    Upgrader_515_517_296* session = m_upgrader515;
    // Has no parent, because Qt does not move an object with a parent to another thread; the
    // deleteLater connected below ends its life.
    auto* downloader = new DriverMultipleFilesDownloader;
    downloader->setTransferName(done == &DriverAdminToolsWidget515::logMapFileDownloaded ? tr("A log map read")
                                                                                       : tr("A log file download"));
    downloader->setIODevices(files);
    downloader->setUpgrader(session);
    downloader->fileDownloader()->setIdleTimeoutMs(m_downloadIdleTimeoutMs);
    // The settings come before the move: afterwards the downloader belongs to the session's thread
    // and should not be changed from here.
    downloader->moveToThread(session->thread());
    // Why it failed, read on the downloader's thread as it ends, before it goes and before
    // the window hears of the end.
    const auto failure = QSharedPointer<QString>::create();
    connect(
        downloader, &DriverMultipleFilesDownloader::allFilesDownloaded, downloader,
        [downloader, failure](bool result) {
            if (!result)
                *failure = downloader->errorString();
        },
        Qt::DirectConnection);
    connect(downloader, &DriverMultipleFilesDownloader::downloadingFinished2, this, done);
    // Acts on failure only, as a success arrives through downloadingFinished2 with the files. The
    // reason is stored before `done` is called, since `done` fetches it through withReason.
    connect(downloader, &DriverMultipleFilesDownloader::allFilesDownloaded, this, [this, done, failure](bool result) {
        if (result)
            return;
        m_downloadFailure = *failure;
        (this->*done)(false, {});
    });
    connect(downloader, &DriverMultipleFilesDownloader::allFilesDownloaded, downloader, &QObject::deleteLater);
    if (withProgress) {
        // Over this window: the progress window deletes itself at the end, so no box stands on it.
        auto* progress = new QProgressDialog(this);
        progress->setAttribute(Qt::WA_DeleteOnClose);
        progress->setWindowTitle(tr("Download log files"));
        progress->setLabelText(tr("Progress:"));
        if (auto* label = progress->findChild<QLabel*>())
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        auto* cancel = new QPushButton(tr("Cancel"), progress);
        progress->setCancelButton(cancel);
        // Hidden because no connection takes a cancel to the downloader; pressing it would stop
        // nothing.
        cancel->hide();
        progress->setRange(0, 100);
        progress->setAutoClose(true);
        // A download expected to end within two seconds shows no progress window.
        progress->setMinimumDuration(2000);
        progress->setValue(0);
        connect(downloader, &DriverMultipleFilesDownloader::progressPercentage, progress, &QProgressDialog::setValue,
                Qt::QueuedConnection);
        connect(downloader, &DriverMultipleFilesDownloader::allFilesDownloaded, progress, &QProgressDialog::close);
    }
    // Started last and through the downloader's own event loop, so it runs in the session's thread
    // with all connections in place, and an early end is not missed.
    QTimer::singleShot(0, downloader, &DriverMultipleFilesDownloader::startDownload);
}

// Adds the stored reason on a line of its own and clears it, so that a later failure without a
// reason does not repeat an old one.
QString DriverAdminToolsWidget515::withReason(const QString& text)
{
    const QString failure = std::exchange(m_downloadFailure, QString());
    return failure.isEmpty() ? text : text + QLatin1Char('\n') + failure;
}

// With no session the reason is empty, so this check does not replace the callers' own test of
// m_upgrader515.
bool DriverAdminToolsWidget515::refusedWhileTransferring(const QString& title)
{
    return UserPrompts::instance()->refused(this, title, m_upgrader515 ? m_upgrader515->fileChannelRefusal() : QString());
}

// First of two downloads: the log map is read into memory, and logMapFileDownloaded lets the user
// choose from it and starts the second one for the chosen files.
void DriverAdminToolsWidget515::downloadLogMapFile()
{
    if (!m_upgrader515 || refusedWhileTransferring(tr("Download log")))
        return;
    QSharedPointer<QIODevice> buffer(new QBuffer);
    startDownload({{QStringLiteral("LOGMAP.TXT"), buffer}}, &DriverAdminToolsWidget515::logMapFileDownloaded, false);
}

void DriverAdminToolsWidget515::logMapFileDownloaded(bool result, QList<DriverMultipleFilesDownloader::FileData> files)
{
    if (!result || files.isEmpty()) {
        UserPrompts::instance()->critical(this, tr("Error"), withReason(tr("Couldn't download log file")));
        return;
    }
    LogMapSelectionDialog selection;
    // The dialog gets a bare pointer; the `files` argument keeps the device alive while the dialog
    // is open.
    selection.setLogMapFile(files.first().device.data());
    if (selection.exec() != QDialog::Accepted)
        return;
    const QStringList names = selection.selectedFileNames();
    // The session is tested again because it may have gone while the selection dialog was open.
    if (names.isEmpty() || !m_upgrader515)
        return;
    const QString folder = UserPrompts::instance()->getExistingDirectory(this, QString(), QString());
    if (folder.isNull())
        return;
    QDir dir(folder);
    if (!dir.exists() && !dir.mkpath(QStringLiteral(".")))
        return;

    // Names come from the controller: only their file-name part, never "." or "..", each
    // file once, and a file already there is replaced only when the user agrees.
    QList<QPair<QString, QSharedPointer<QIODevice>>> list;
    QSet<QString> taken;
    for (const QString& name : names) {
        // Backslashes become slashes so that fileName() cuts at either kind: "LOGS\A.TXT" gives
        // "A.TXT".
        const QString base = QFileInfo(QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
        if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String(".."))
            continue;
        QString target = base;
        // Names are compared in lower case, because "A.TXT" and "a.txt" are one file on a file
        // system that ignores case. The second becomes "a (2).txt" and a third "a (3).txt". Only
        // the last suffix is split off, so "a.b.txt" turns into "a.b (2).txt".
        for (int n = 2; taken.contains(target.toLower()); ++n) {
            const QFileInfo info(base);
            target = info.suffix().isEmpty() ? QStringLiteral("%1 (%2)").arg(base).arg(n)
                                             : QStringLiteral("%1 (%2).%3").arg(info.completeBaseName()).arg(n).arg(info.suffix());
        }
        // Taken even if the user then declines to replace the file, so a later duplicate gets the
        // next number and does not ask about the same path again.
        taken.insert(target.toLower());
        const QString path = dir.filePath(target);
        if (QFileInfo::exists(path)) {
            const UserPrompts::Button answer = UserPrompts::instance()->question(
                this, tr("Download log"),
                tr("The file \"%1\" already exists. Do you want to replace it?").arg(path),
                UserPrompts::Yes | UserPrompts::No, UserPrompts::No);
            if (answer != UserPrompts::Yes)
                continue;
        }
        // Replaces the file there only when whole.
        list.append({name, QSharedPointer<QIODevice>(new QSaveFile(path))});
    }
    // Asked again because another transfer may have begun during the dialogs; the list is also
    // empty when the user declined every replacement.
    if (list.isEmpty() || refusedWhileTransferring(tr("Download log")))
        return;
    startDownload(list, &DriverAdminToolsWidget515::logFilesDownloaded, true);
}

void DriverAdminToolsWidget515::logFilesDownloaded(bool result, QList<DriverMultipleFilesDownloader::FileData> files)
{
    Q_UNUSED(files)
    if (result)
        UserPrompts::instance()->information(this, tr("Info"), tr("Log files downloaded successfully"));
    else
        UserPrompts::instance()->critical(this, tr("Error"), withReason(tr("Log file downloading failed.")));
}

void DriverAdminToolsWidget515::logDownloadingResult(bool result)
{
    // Only the log download asked here is told here: a file named log.txt that Download
    // file from SD reads is told by that command.
    if (std::exchange(m_logFileAsked, false))
        DriverAdminToolsWidget::logDownloadingResult(result);
}

// Fetches log.txt through the session's own downloadFile and not through startDownload. Its end
// arrives in logDownloadingResult, or as transferRefused if the session could not take it.
void DriverAdminToolsWidget515::downloadLogFile()
{
    if (!m_upgrader515 || refusedWhileTransferring(tr("Download log")))
        return;
    const QString target = UserPrompts::instance()->getSaveFileName(nullptr, QString(), QString(), QString());
    if (target.isEmpty())
        return;
    Upgrader_515_517_296* session = m_upgrader515;
    // Raised before the call is queued, so that whichever answer comes first finds the request
    // marked as this window's.
    m_logFileAsked = true;
    QTimer::singleShot(0, session, [session, target] { session->downloadFile(QStringLiteral("log.txt"), target); });
}
