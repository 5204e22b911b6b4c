#include "controller/monitoring/driveradmintoolswidget.h"

#include "connection/drivercommunicationguimanager.h"
#include "controller/settings/setdrivertimedialog.h"
#include "core/userprompts.h"
#include "model/hardware/driverinfo.h"
#include "model/hardware/user.h"
#include "services/driverdatetimeupdater.h"
#include "widgets/passworddialog.h"

#include "ui_driveradmintoolswidget.h"

#include <QFontMetrics>
#include <QTimer>

DriverAdminToolsWidget::DriverAdminToolsWidget(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::DriverAdminToolsWidget)
{
    qRegisterMetaType<QList<QString>>("QList<QString>"); // the queued firmware answer
    m_ui->setupUi(this);
    setWindowTitle(tr("Administrative tools"));
    // The value column holds the longest date line whole, whatever the skin's font.
    m_ui->driverDate->ensurePolished();
    m_ui->gridLayout->setColumnMinimumWidth(
        1, m_ui->driverDate->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00, Wednesday")) + 16);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_ui->ntpServerLabel, m_ui->ntpServerIp, m_ui->ntpSetButton,
                                                           m_ui->rtcCalLabel, m_ui->rtcCalEdit, m_ui->rtcCalButton})
        widget->hide();
    connect(m_ui->nameSetButton, &QPushButton::clicked, this, [this] { slotPrepareName(); });
    connect(m_ui->changeAdminButton, &QPushButton::clicked, this, [this] { slotChangeAdminPassword(); });
    connect(m_ui->setTimeButton, &QPushButton::clicked, this, [this] { slotSetTime(); });
    connect(m_ui->resetButton, &QPushButton::clicked, this, [this] { slotReset(); });
}

DriverAdminToolsWidget::~DriverAdminToolsWidget()
{
    delete m_ui;
}

void DriverAdminToolsWidget::setUpgrader(Upgrader* upgrader)
{
    if (upgrader == m_upgrader)
        return;
    if (m_upgrader) {
        disconnect(m_upgrader, nullptr, this, nullptr);
        disconnect(this, nullptr, m_upgrader, nullptr);
    }
    slotLogout();
    // A command whose session went before its end: whether the controller got it is not known.
    while (!m_asked.isEmpty())
        tellCommandEnd(m_asked.first(), Upgrader::CommandUnknown,
                       tr("the session with the controller ended before its answer came"));
    m_upgrader = upgrader;
    if (!upgrader)
        return;
    connect(this, &DriverAdminToolsWidget::setDateTime, upgrader, &Upgrader::setDateTime);
    connect(this, &DriverAdminToolsWidget::reset, upgrader, qOverload<bool>(&Upgrader::resetRelogin));
    connect(this, &DriverAdminToolsWidget::changeAdminPassword, upgrader, &Upgrader::changeAdminPassword);
    connect(this, &DriverAdminToolsWidget::setDriverName, upgrader, &Upgrader::setDriverName);
    connect(upgrader, &Upgrader::driverDateTimeSet, this, &DriverAdminToolsWidget::slotDriverDateTimeSet);
    connect(upgrader, &Upgrader::commandResult, this, &DriverAdminToolsWidget::tellCommandEnd);
    connect(upgrader, &Upgrader::driverName, this, &DriverAdminToolsWidget::driverName);
    connect(upgrader, &Upgrader::driverNameSet, this, &DriverAdminToolsWidget::driverNameSet);
    connect(upgrader, &Upgrader::driverFirmwareInfo, this, &DriverAdminToolsWidget::slotFirmwareVersion);
    connect(upgrader, &Upgrader::serialNumberInfo, this, &DriverAdminToolsWidget::slotSerialNumberInfo);
    connect(upgrader, &Upgrader::logDownloadingResult, this, &DriverAdminToolsWidget::logDownloadingResult,
            Qt::QueuedConnection);
    if (upgrader->isLoggedIn())
        slotLogin(Upgrader::LOGIN_OK);
}

void DriverAdminToolsWidget::setDriverManager(DriverCommunicationGUImanager* manager)
{
    if (manager == m_driverManager)
        return;
    if (m_driverManager) {
        disconnect(m_driverManager, nullptr, this, nullptr);
        disconnect(this, nullptr, m_driverManager, nullptr);
    }
    m_driverManager = manager;
    if (manager) {
        setUpgrader(manager->getUpgrader());
        connect(manager, &DriverCommunicationGUImanager::loginResult, this, &DriverAdminToolsWidget::slotLogin);
        connect(manager, &DriverCommunicationGUImanager::loggedOff, this, [this] { slotLogout(); });
        connect(manager, &DriverCommunicationGUImanager::driverDateTime, this, &DriverAdminToolsWidget::driverDateTime);
    } else {
        setUpgrader(nullptr);
    }
    emit driverManagerChanged(manager);
}

void DriverAdminToolsWidget::setTimeUpdater(DriverDateTimeUpdater* updater)
{
    if (m_timeUpdater)
        disconnect(m_timeUpdater, nullptr, this, nullptr);
    m_timeUpdater = updater;
    if (!updater)
        return;
    connect(updater, &DriverDateTimeUpdater::driverDateTime, this, &DriverAdminToolsWidget::driverDateTime);
    connect(updater, &DriverDateTimeUpdater::notConnected, this, &DriverAdminToolsWidget::notConnected);
}

void DriverAdminToolsWidget::driverLoginInfo(const DriverInfo& info)
{
    m_ui->macEdit->setText(info.getMac());
    m_ui->ipEdit->setText(info.getIp().toString());
    m_ui->maskEdit->setText(info.getMask().toString());
    m_ui->gatewayEdit->setText(info.getGateway().toString());
    m_ui->dnsEdit->setText(info.getDNS().toString());
    m_ui->dhcpLabel->setText(info.getUseDHCP() ? tr("ON") : tr("OFF"));
}

void DriverAdminToolsWidget::slotLogin(Upgrader::LOGIN_RESULT result)
{
    if (result != Upgrader::LOGIN_OK) {
        slotLogout();
        return;
    }
    Upgrader* session = m_upgrader;
    if (!session)
        return;
    QTimer::singleShot(0, session, [session] { session->requestDriverName(); });
    QTimer::singleShot(0, session, [session] { session->requestFirmwareVersion(); });
    QTimer::singleShot(0, session, [session] { session->requestSerialNumber(); });
}

void DriverAdminToolsWidget::slotLogout()
{
    hide();
    for (QLineEdit* edit : {m_ui->macEdit, m_ui->ipEdit, m_ui->maskEdit, m_ui->gatewayEdit})
        edit->clear();
    m_ui->dhcpLabel->clear();
    m_ui->dnsEdit->clear();
    m_ui->nameEdit->clear();
    m_ui->serialNoInfo->clear();
    m_ui->setTimeButton->setEnabled(false);
    m_ui->driverTime->clear();
    m_ui->driverDate->clear();
}

void DriverAdminToolsWidget::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_upgrader && m_upgrader->isLoggedIn())
        m_ui->setTimeButton->setEnabled(true);
}

void DriverAdminToolsWidget::driverDateTime(QDateTime dateTime)
{
    // The controller's reply held no date a clock can show.
    if (!dateTime.isValid()) {
        m_ui->driverDate->setText(tr("unknown"));
        m_ui->driverTime->setText(tr("unknown"));
        return;
    }
    m_ui->driverDate->setText(dateTime.toString(QStringLiteral("yyyy-MM-dd, "))
                              + Upgrader::dayOfWeekToText(uchar(dateTime.date().dayOfWeek())));
    m_ui->driverTime->setText(dateTime.time().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("  ")
                              + dateTime.timeZoneAbbreviation());
}

void DriverAdminToolsWidget::notConnected()
{
    m_ui->driverTime->clear();
    m_ui->driverDate->clear();
}

void DriverAdminToolsWidget::slotSetTime()
{
    if (refusedDuringSend(tr("Set time")))
        return;
    SetDriverTimeDialog dialog(this);
    dialog.setDateTime(QDateTime::currentDateTime());
    dialog.adjustSize();
    if (dialog.exec() != QDialog::Accepted || refusedDuringSend(tr("Set time")))
        return;
    ask(Upgrader::ControllerCommand::DateTime);
    if (dialog.currentTime)
        emit setDateTime(QDateTime::currentDateTime());
    else
        emit setDateTime(dialog.getDateTime());
}

void DriverAdminToolsWidget::slotDriverDateTimeSet(bool ok)
{
    // The end is told by its result; a clock set is read again.
    if (ok && m_timeUpdater)
        m_timeUpdater->requestDateTime();
}

void DriverAdminToolsWidget::slotChangeAdminPassword()
{
    if (refusedDuringSend(tr("Admin password")))
        return;
    // Typed twice and never empty: a password anyone could read off the window, or none,
    // is no protection.
    PasswordDialog dialog(this);
    dialog.setWindowTitle(tr("Change password"));
    if (dialog.exec() != QDialog::Accepted || dialog.password().isEmpty() || refusedDuringSend(tr("Admin password")))
        return;
    ask(Upgrader::ControllerCommand::Password);
    emit changeAdminPassword(User::passwordToHash(dialog.password()));
}

QString DriverAdminToolsWidget::askName() const
{
    bool ok = false;
    const QString name = UserPrompts::instance()->getText(const_cast<DriverAdminToolsWidget*>(this), tr("Driver name"),
                                                          tr("name:"), m_ui->nameEdit->text(), &ok);
    return ok ? name : QString();
}

void DriverAdminToolsWidget::slotPrepareName()
{
    if (refusedDuringSend(tr("Driver name")))
        return;
    const QString name = askName();
    if (!name.isNull() && !refusedDuringSend(tr("Driver name"))) {
        ask(Upgrader::ControllerCommand::Name);
        emit setDriverName(name);
    }
}

void DriverAdminToolsWidget::driverName(QString name)
{
    m_ui->nameEdit->setText(name);
}

void DriverAdminToolsWidget::driverNameSet(bool ok)
{
    Q_UNUSED(ok)
    // The name shown is read again, whatever the end its result tells.
    if (Upgrader* session = m_upgrader)
        QTimer::singleShot(0, session, [session] { session->requestDriverName(); });
}

void DriverAdminToolsWidget::slotReset()
{
    if (refusedRestart(tr("Reset")))
        return;
    ask(Upgrader::ControllerCommand::Reset);
    emit reset(m_ui->forceResetCheckBox->isChecked());
}

CommandEndMessage DriverAdminToolsWidget::endMessage(Upgrader::ControllerCommand command) const
{
    using Command = Upgrader::ControllerCommand;
    switch (command) {
    case Command::Name:
        return {tr("Driver name"), tr("Driver name set"), tr("Driver name not set: %1."),
                tr("the controller's name was changed")};
    case Command::DateTime:
        return {tr("Set time"), tr("Time set OK."), tr("Time not set: %1."), tr("the controller's clock was set")};
    case Command::Password:
        return {tr("Admin password"), tr("Admin password set OK."), tr("Admin password not set: %1."),
                tr("the ADMIN password was changed")};
    case Command::Reset:
        return CommandEndMessage(tr("Reset"), tr("Reset OK."), tr("The controller was not reset: %1."),
                                 tr("the controller was reset"))
            .setDoneBut(tr("The controller was reset, but NvDesigner could not log in to it again:\n%1"));
    default:
        break;
    }
    const QString what = Upgrader::commandText(command);
    return {what, tr("%1 is done.").arg(what), tr("%1 was not done: %2.").arg(what, QStringLiteral("%1")),
            tr("%1 was done").arg(what.toLower())};
}

void DriverAdminToolsWidget::tellCommandEnd(Upgrader::ControllerCommand command, Upgrader::CommandEnd end,
                                            const QString& reason)
{
    if (!m_asked.removeOne(command))
        return;
    endMessage(command).tell(boxParent(), end, reason);
    emit commandTold(command);
}

QWidget* DriverAdminToolsWidget::boxParent()
{
    return isVisible() || !parentWidget() ? this : parentWidget();
}

bool DriverAdminToolsWidget::refusedDuringSend(const QString& title)
{
    return UserPrompts::instance()->refused(this, title, m_upgrader ? m_upgrader->controllerChangeRefusal() : QString());
}

bool DriverAdminToolsWidget::refusedRestart(const QString& title)
{
    return UserPrompts::instance()->refused(this, title, m_upgrader ? m_upgrader->restartRefusal() : QString());
}

void DriverAdminToolsWidget::slotSerialNumberInfo(QString sn)
{
    m_ui->serialNoInfo->setText(sn);
}

void DriverAdminToolsWidget::slotFirmwareVersion(QList<QString> versions)
{
    Q_UNUSED(versions)
}

void DriverAdminToolsWidget::logDownloadingResult(bool result)
{
    if (result)
        UserPrompts::instance()->information(this, tr("Info"), tr("Log file downloaded successfully."));
    else
        UserPrompts::instance()->critical(this, tr("Error"), tr("Download log file filed."));
}
