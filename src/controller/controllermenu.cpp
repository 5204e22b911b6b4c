/*
 * Joins the connection manager to the menu entries and to the windows that show what it does. Menu
 * clicks go to the manager's slots; its signals come back to show windows, move progress and
 * enable entries. Modal choices the manager needs are supplied as hooks it can call. Commands on
 * the controller's SD files are remembered by title from the click until the session answers, so
 * that an answer is shown under the right name and unrelated answers are ignored. The constructor
 * wires everything before it starts the automatic login.
 */
#include "controller/controllermenu.h"

#include "connection/commandendmessage.h"
#include "connection/drivercommunicationguimanager.h"
#include "controller/connection/configdownloadwidget.h"
#include "controller/connection/configsendwidget.h"
#include "controller/connection/downloadrecordedshowsdialog.h"
#include "controller/connection/driverssearchdialog.h"
#include "controller/connection/driverssendconfigdialog.h"
#include "controller/connection/moviedownloadwidget.h"
#include "connection/linktypes.h"
#include "controller/monitoring/driveradmintoolsdialog268.h"
#include "controller/monitoring/driveradmintoolswidget515.h"
#include "controller/monitoring/drivermonitoringwidget.h"
#include "controller/monitoring/modbusraportdialog.h"
#include "controller/monitoring/upgradeoutdatedfirmwarefiledialog.h"
#include "core/preferences.h"
#include "core/userprompts.h"
#include "services/driverdatetimeupdater.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QScopeGuard>
#include <QWidget>

#include <utility>

namespace {

// Translates the widget-free prompt icon to the message box's own; NoIcon and a value outside the
// cases both end at the last return.
QMessageBox::Icon boxIcon(UserPrompts::Icon icon)
{
    switch (icon) {
    case UserPrompts::Icon::Information:
        return QMessageBox::Information;
    case UserPrompts::Icon::Warning:
        return QMessageBox::Warning;
    case UserPrompts::Icon::Critical:
        return QMessageBox::Critical;
    case UserPrompts::Icon::Question:
        return QMessageBox::Question;
    case UserPrompts::Icon::NoIcon:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

// The menu is a child of the manager and dies with it, while the actions and windows belong to
// parentWidget. The order matters: the windows exist before wireSessionWindows() connects them,
// and createMonitoringWindow() makes the clock that createAdminWindow() hands on.
ControllerMenu::ControllerMenu(DriverCommunicationGUImanager* manager, QMenu* menu, QWidget* parentWidget)
    : QObject(manager), m_manager(manager), m_menu(menu), m_parentWidget(parentWidget)
{
    m_connectAction = new QAction(parentWidget);
    m_disconnectAction = new QAction(parentWidget);
    m_uploadAction = new QAction(parentWidget);
    m_downloadAction = new QAction(parentWidget);
    m_monitoringAction = new QAction(parentWidget);
    m_monitoringAction->setShortcut(QKeySequence(Qt::Key_F10));
    m_adminToolsAction = new QAction(parentWidget);
    m_modbusReportAction = new QAction(parentWidget);
    m_exportIndexesAction = new QAction(parentWidget);
    m_checkConfigurationAction = new QAction(parentWidget);
    updateMenuTexts();

    const bool developer = Preferences::getInstance()->isDeveloper();
    if (menu) {
        menu->addAction(m_connectAction);
        menu->addAction(m_disconnectAction);
        menu->addSeparator();
        menu->addAction(m_uploadAction);
        menu->addAction(m_downloadAction);
        menu->addSeparator();
        menu->addAction(m_monitoringAction);
        menu->addAction(m_adminToolsAction);
        menu->addAction(m_modbusReportAction);
        // The two developer actions are created and connected for everyone, since the accessors
        // return them, but are listed in the menu just for developers.
        if (developer) {
            menu->addAction(m_exportIndexesAction);
            menu->addAction(m_checkConfigurationAction);
        }
    }

    m_sendWindow = new ConfigSendWidget(parentWidget);
    m_sendWindow->setAccountForRestart(DriverCommunicationGUImanager::isDriverSupported(manager->driverString()));
    m_downloadWindow = new ConfigDownloadWidget(parentWidget);
    m_searchDialog = new DriversSearchDialog(parentWidget);
    // Without a session there is nothing to carry the SD commands, so fileActions() then stays an
    // empty list.
    if (developer && manager->getUpgrader())
        createFileActions();

    connect(m_connectAction, &QAction::triggered, manager, &DriverCommunicationGUImanager::slotConnect);
    connect(m_disconnectAction, &QAction::triggered, manager, &DriverCommunicationGUImanager::slotLogoffRequested);
    connect(m_uploadAction, &QAction::triggered, manager, &DriverCommunicationGUImanager::slotSendConfig);
    connect(m_downloadAction, &QAction::triggered, manager, &DriverCommunicationGUImanager::slotReadConfig);
    connect(m_checkConfigurationAction, &QAction::triggered, manager,
            &DriverCommunicationGUImanager::slotCheckConfiguration);
    connect(m_exportIndexesAction, &QAction::triggered, manager, &DriverCommunicationGUImanager::slotExportIndexes);
    connect(m_modbusReportAction, &QAction::triggered, manager, &DriverCommunicationGUImanager::slotShowModbusRaport);
    connect(manager, &DriverCommunicationGUImanager::modbusReportRequested, this, [](Project* project) {
        // Built afresh each time, from the project as it stands.
        ModbusRaportDialog dialog(nullptr);
        dialog.setProject(project);
        dialog.exec();
    });
    connect(manager, &DriverCommunicationGUImanager::actionsStateChanged, this,
            &ControllerMenu::slotEnableDisableDriverActions);
    connect(manager, &DriverCommunicationGUImanager::menuTextsChanged, this, &ControllerMenu::updateMenuTexts);

    createPanelAdminDialog();
    wireSessionWindows();
    createMonitoringWindow();
    createAdminWindow();
    // Sets the starting state by hand; later changes arrive through actionsStateChanged.
    slotEnableDisableDriverActions();

    connect(m_searchDialog, &DriversSearchDialog::autologinRequested, manager,
            [manager] { manager->setAutologin(true); });
    // The windows let go of the session before the front-end ends it.
    connect(manager, &DriverCommunicationGUImanager::shuttingDown, this, [this] {
        m_searchDialog->setUpgrader({});
        m_panelAdminDialog->setPanelUpgrader({});
        m_sendWindow->setUpgrader(nullptr);
        m_downloadWindow->setUpgrader(nullptr);
        m_monitoringWindow->setUpgrader(nullptr);
        m_adminWindow->setDriverManager(nullptr);
    });
    m_searchDialog->setUpgrader(manager->upgrader());
    // Comes last so that whatever the automatic login sets off finds the session set and the
    // signals above connected.
    m_searchDialog->initAutoLogin();
}

ControllerMenu::~ControllerMenu()
{
    // With a null parent the dialog has no Qt owner and must be deleted here; otherwise the parent
    // widget deletes it.
    if (!m_parentWidget)
        delete m_panelAdminDialog;
    // Without a window to own it, the monitoring window goes with the menu.
    if (!m_parentWidget) {
        delete m_monitoringWindow;
        delete m_adminWindow;
    }
}

// Connects the send and download windows to the manager and its session, then installs the two
// hooks. The manager, session and sender are looked up once here, so these connections belong to
// the objects that exist at construction.
void ControllerMenu::wireSessionWindows()
{
    DriverCommunicationGUImanager* manager = m_manager;
    // The dialog is shown before the search starts, so its results appear in a visible window.
    connect(manager, &DriverCommunicationGUImanager::connectRequested, m_searchDialog, [this] {
        m_searchDialog->show();
        m_searchDialog->search();
    });

    // Sending.
    connect(manager, &DriverCommunicationGUImanager::sendWindowShowRequested, m_sendWindow, &QWidget::show);
    // Closing the progress window is reported to the manager, which decides what becomes of the
    // send.
    connect(m_sendWindow, &QDialog::rejected, manager, &DriverCommunicationGUImanager::sendingRejected);
    connect(manager, &DriverCommunicationGUImanager::sendEnded, m_sendWindow, &ConfigSendWidget::slotEndUpload);
    // The lambda is there to convert the icon type; naming m_sendWindow as context drops the
    // connection when the window is destroyed.
    connect(manager, &DriverCommunicationGUImanager::sendEndMessage, m_sendWindow,
            [this](UserPrompts::Icon icon, QString message) { m_sendWindow->uploadEndMessage(boxIcon(icon), message); });
    // The sender is optional: without it the send window gets no progress, but the manager's own
    // signals above still reach it.
    if (MultiUpgrader* sender = manager->multiUpgrader()) {
        connect(sender, &MultiUpgrader::uploadingProgressChanged, m_sendWindow,
                [this](double progress) { m_sendWindow->slotSetPercentage(float(progress)); });
        connect(sender, &MultiUpgrader::sendProgressText, m_sendWindow, &ConfigSendWidget::slotDebugString);
        connect(sender, &MultiUpgrader::configUploadBegin, m_sendWindow, &ConfigSendWidget::slotBeginUpload);
    }

    // Downloading.
    if (Upgrader* session = manager->getUpgrader()) {
        // The download window derives from the send window, so its text, percentage and begin
        // slots are the inherited ones; the end has a slot of its own.
        connect(session, &Upgrader::sendProgressText, m_downloadWindow, &ConfigSendWidget::slotDebugString);
        connect(session, &Upgrader::percentageDownloadChanged, m_downloadWindow, &ConfigSendWidget::slotSetPercentage);
        connect(session, &Upgrader::downloadBegin, m_downloadWindow, &ConfigSendWidget::slotBeginUpload);
        connect(session, &Upgrader::downloadFinished, m_downloadWindow, &ConfigDownloadWidget::slotEndDownload);
    }
    // The manager takes the finish from the window rather than straight from the session, and
    // answers with downloadFailed or downloadSucceeded, which the window shows.
    connect(m_downloadWindow, &ConfigDownloadWidget::downloadFinished, manager,
            &DriverCommunicationGUImanager::slotDownloadCompleted);
    connect(m_downloadWindow, &QDialog::rejected, manager, &DriverCommunicationGUImanager::downloadRejected);
    connect(manager, &DriverCommunicationGUImanager::downloadWindowShowRequested, m_downloadWindow, &QWidget::show);
    connect(manager, &DriverCommunicationGUImanager::downloadWindowHideRequested, m_downloadWindow, &QWidget::hide);
    connect(manager, &DriverCommunicationGUImanager::downloadFailed, m_downloadWindow,
            [this](QString reason) { m_downloadWindow->failedDialog(reason); });
    connect(manager, &DriverCommunicationGUImanager::downloadSucceeded, m_downloadWindow,
            [this] { m_downloadWindow->successDiaolg(); });
    m_sendWindow->setUpgrader(manager->getUpgrader());
    m_downloadWindow->setUpgrader(manager->getUpgrader());

    // Each call builds a new dialog for the requested mode and blocks the manager's caller in
    // exec() until it closes. Both upgraders are set before search(), and search() comes before
    // exec() because nothing after exec() runs while the dialog is open.
    manager->setSendDialogHook([this, manager](DriverCommunicationGUImanager::DialogMode mode) {
        DriversSendConfigDialog dialog(mode, manager->project(), m_parentWidget);
        dialog.setUpgrader(manager->upgrader());
        dialog.setMultiupgrader(manager->multiUpgrader());
        dialog.search();
        dialog.exec();
    });
    // Returns false just when the download window itself is rejected. Declining the choice or
    // ticking no show counts as done: with three shows offered and none chosen the answer is true
    // and no download starts.
    manager->setRecordedShowsHook([manager](Project* project, const QList<QPair<QString, int>>& shows) {
        DownloadRecordedShowsDialog choice(shows, nullptr);
        if (choice.exec() == QDialog::Rejected)
            return true;
        const QList<int> indexes = choice.movieIndexes();
        if (indexes.isEmpty())
            return true;
        MovieDownloadWidget download(project, nullptr);
        // Queued, so the percentage is applied from the event loop that exec() runs and not inside
        // the manager's emit. The connection ends with the local window.
        connect(manager, &DriverCommunicationGUImanager::percentageDownloadChanged, &download,
                &ConfigSendWidget::slotSetPercentage, Qt::QueuedConnection);
        download.setUpgrader(manager->getUpgrader());
        download.setMovieIndexes(indexes);
        return download.exec() != QDialog::Rejected;
    });
}

void ControllerMenu::createPanelAdminDialog()
{
    m_panelAdminDialog = new DriverAdminToolsDialog268(m_parentWidget);
    m_panelAdminDialog->setPanelUpgrader(m_manager->panelUpgrader());
    m_panelAdminDialog->setModal(true);
    // open() returns at once, unlike exec(), so the manager's emit is not held up while the dialog
    // is on screen.
    connect(m_manager, &DriverCommunicationGUImanager::panelLoggedIn, m_panelAdminDialog, &QDialog::open);
}

// Makes the monitoring window and the clock updater it shares with the administration window, so
// this must run before createAdminWindow(). The project is passed once here and again at each
// projectChanged.
void ControllerMenu::createMonitoringWindow()
{
    m_monitoringWindow = new DriverMonitoringWidget(m_parentWidget);
    m_monitoringWindow->setUpgrader(m_manager->getUpgrader());
    m_monitoringClock = new DriverDateTimeUpdater(this);
    m_monitoringClock->setDriverManager(m_manager);
    m_monitoringWindow->setTimeUpdater(m_monitoringClock);
    m_monitoringWindow->setProject(m_manager->project());
    connect(m_monitoringAction, &QAction::triggered, m_monitoringWindow, &DriverMonitoringWidget::showWidget);
    connect(m_manager, &DriverCommunicationGUImanager::projectChanged, m_monitoringWindow,
            &DriverMonitoringWidget::setProject);
    connect(m_manager, &DriverCommunicationGUImanager::monitoringHideRequested, m_monitoringWindow, &QWidget::hide);
    // A signal relayed to a signal: the manager passes the request on to the administration
    // window, which is connected to it in createAdminWindow().
    connect(m_monitoringWindow, &DriverMonitoringWidget::upgradeFirmware, m_manager,
            &DriverCommunicationGUImanager::upgradeFirmware);
}

void ControllerMenu::createAdminWindow()
{
    m_adminWindow = new DriverAdminToolsWidget515(m_parentWidget);
    m_adminWindow->setDriverManager(m_manager);
    m_adminWindow->setTimeUpdater(m_monitoringClock);
    connect(m_adminToolsAction, &QAction::triggered, m_adminWindow, &QWidget::show);
    // The slot is overloaded, so the version taking a path and a flag has to be picked explicitly.
    connect(m_manager, &DriverCommunicationGUImanager::upgradeFirmware, m_adminWindow,
            qOverload<QString, bool>(&DriverAdminToolsWidget515::upgradeFirmware));
    connect(m_manager, &DriverCommunicationGUImanager::firmwareUpdateOffered, this, &ControllerMenu::offerFirmwareUpdate);
}

// Asks whether to update, then for a file, and passes the path on through the manager's
// upgradeFirmware signal, which the administration window handles. Nothing is emitted if the login
// is gone, the firmware is not outdated, or either dialog is declined.
void ControllerMenu::offerFirmwareUpdate(device_type_e deviceType)
{
    // Only a version this login read, and found outdated, asks for new firmware: asked again
    // after the dialog, since another login may have come meanwhile.
    const auto outdated = [this] {
        // The session is fetched anew at each call, so the second check after the dialogs sees the
        // state of that moment.
        Upgrader* session = m_manager->getUpgrader();
        return session && session->isLoggedIn() && session->isUpgradeRequired() == Upgrader::OutdatedFirmware;
    };
    if (!outdated())
        return;
    UpgradeOutdatedFirmwareFileDialog dialog;
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString path = dialog.updateFilePathDialog(deviceType);
    // A null path means no file was chosen; the outdated() test runs again because the dialogs may
    // have stood open for long.
    if (!path.isNull() && outdated())
        emit m_manager->upgradeFirmware(path, false);
}

// Builds the four SD commands. Transfers keep their title, source and direction in the
// m_fileCommand fields, deletes keep their title in m_deleteAsked. Each title is set just before
// the request is emitted and taken back by the handler of the answer, so an empty title means that
// this menu is waiting for nothing.
void ControllerMenu::createFileActions()
{
    auto* send = new QAction(tr("Send file to SD"), this);
    auto* download = new QAction(tr("Download file from SD"), this);
    download->setToolTip(
        tr("config.bin, scenes.bin, programs.bin, user_X.cfg, project.cfg, upgrade.upg, ADMIN.ui"));
    auto* remove = new QAction(tr("Delete file from SD"), this);
    auto* removeConfig = new QAction(tr("Delete configuration"), this);
    m_fileActions = {send, download, remove, removeConfig};
    // The controller takes one file transfer per connection: one under way goes first. One
    // asked that has not been told yet (it waits behind a restart, say) keeps its place too,
    // so that each end is told under its own name.
    const auto refused = [this](const QString& title) {
        // This menu's own unanswered command is given as the reason first; the manager is asked
        // for one just when none waits.
        const QString waiting = waitingRefusal(m_fileCommandAsked);
        return UserPrompts::instance()->refused(m_parentWidget, title,
                                                waiting.isEmpty() ? m_manager->fileTransferRefusal() : waiting);
    };
    // One the session refuses after the click (a send took it meanwhile) says why under its command's title.
    connect(m_manager, &DriverCommunicationGUImanager::transferRefused, this, [this](const QString&, const QString& reason) {
        // Taking the title clears it before the message is shown, so a further signal that arrives
        // while the message is open finds nothing to report. An empty title means the refusal is
        // not for this menu's command.
        const QString title = std::exchange(m_fileCommandAsked, QString());
        if (title.isEmpty())
            return;
        UserPrompts::instance()->information(m_parentWidget, title, reason);
        emit commandEnded();
    });
    connect(m_manager, &DriverCommunicationGUImanager::fileTransferEnded, this, &ControllerMenu::fileCommandEnded);
    connect(send, &QAction::triggered, this, [this, refused, send] {
        if (refused(send->text()))
            return;
        const QString path = UserPrompts::instance()->getOpenFileName(m_parentWidget, QString(), QString(), QString());
        if (path.isEmpty())
            return;
        // The fields are filled before the emit because a directly connected session could answer
        // before the emit returns, and fileCommandEnded() compares against them.
        m_fileCommandAsked = send->text();
        m_fileCommandSource = path;
        m_fileCommandSends = true;
        // The full path is the source and its bare name the target: /tmp/scenes.bin goes to the
        // controller as scenes.bin.
        emit m_manager->uploadFile(path, QFileInfo(path).fileName());
    });
    connect(download, &QAction::triggered, this, [this, refused, download] {
        if (refused(download->text()))
            return;
        const QString path = UserPrompts::instance()->getSaveFileName(
            m_parentWidget, QString(),
            QStringLiteral("config.bin scenes.bin programs.bin user_X.cfg project.cfg upgrade.upg ADMIN.ui"),
            QString());
        if (path.isEmpty())
            return;
        m_fileCommandAsked = download->text();
        // The name picked in the save dialog also says which controller file to read: saving to
        // /tmp/scenes.bin requests scenes.bin. So renaming the local copy in the dialog would
        // request another file.
        m_fileCommandSource = QFileInfo(path).fileName();
        m_fileCommandSends = false;
        emit m_manager->downloadFile(m_fileCommandSource, path);
    });
    // A file deleted while a send writes to the controller would take what it wrote.
    const auto changeRefused = [this](const QString& title) {
        // Deletes wait on their own title, apart from transfers, and ask the manager about changes
        // to the controller rather than about file transfers.
        const QString waiting = waitingRefusal(m_deleteAsked);
        return UserPrompts::instance()->refused(m_parentWidget, title,
                                                waiting.isEmpty() ? m_manager->controllerChangeRefusal() : waiting);
    };
    connect(remove, &QAction::triggered, this, [this, changeRefused, remove] {
        if (changeRefused(remove->text()))
            return;
        bool ok = false;
        const QString name = UserPrompts::instance()->getText(m_parentWidget, QString(), tr("File name"), QString(), &ok);
        // Tested a second time because a send may have started while the name prompt was open. A
        // cancelled prompt leaves ok false, and an empty name is dropped as well.
        if (ok && !name.isEmpty() && !changeRefused(remove->text())) {
            m_deleteAsked = remove->text();
            emit m_manager->deleteFile(name);
        }
    });
    connect(removeConfig, &QAction::triggered, this, [this, changeRefused, removeConfig] {
        if (changeRefused(removeConfig->text()))
            return;
        // The file name is fixed, so there is no prompt and the one check just before is enough.
        m_deleteAsked = removeConfig->text();
        emit m_manager->deleteFile(QStringLiteral("config.bin"));
    });
    connect(m_manager, &DriverCommunicationGUImanager::fileDeleted, this,
            [this](Upgrader::CommandEnd end, const QString& name, const QString& reason) {
                // Serves both delete commands; the stored title tells which was asked, and an
                // empty one means the deletion came from elsewhere.
                const QString title = std::exchange(m_deleteAsked, QString());
                if (title.isEmpty())
                    return;
                // The texts number the reason %1 and the file name %2, so a translation has to
                // keep those numbers.
                CommandEndMessage(title, tr("\"%2\" was deleted from the controller."),
                                  tr("\"%2\" could not be deleted from the controller: %1."), tr("\"%2\" was deleted"))
                    .setSubject(name)
                    .tell(m_parentWidget, end, reason);
                emit commandEnded();
            });
    // Without a menu the actions still work and are reached through fileActions().
    if (m_menu)
        m_menu->addActions(m_fileActions);
}

// Reports the end of a send or download under the title of the command that asked for it. The
// source identifies the transfer: the local path for a send, the controller's file name for a
// download. An end with another source leaves the waiting command untouched.
void ControllerMenu::fileCommandEnded(bool result, const QString& source, const QString& destination,
                                      const QString& reason)
{
    // Another transfer's end (a log file the administration window reads) is not the command's.
    if (m_fileCommandAsked.isEmpty() || source != m_fileCommandSource)
        return;
    // Title and source are cleared before the message, so a repeated end signal is ignored by the
    // check above.
    const QString title = std::exchange(m_fileCommandAsked, QString());
    m_fileCommandSource.clear();
    // The guard emits commandEnded() on leaving the function, thus after the message call on both
    // the send and the download path.
    const auto told = qScopeGuard([this] { emit commandEnded(); });
    UserPrompts* prompts = UserPrompts::instance();
    if (m_fileCommandSends) {
        const QString local = QDir::toNativeSeparators(source);
        // Both values go into a single arg() call, which replaces them in one pass; chained calls
        // could mistake a "%2" inside a file name for a placeholder.
        if (result)
            prompts->information(m_parentWidget, title, tr("%1 was sent to the controller as \"%2\".").arg(local, destination));
        else
            prompts->critical(m_parentWidget, title, tr("%1 could not be sent to the controller: %2.").arg(local, reason));
        return;
    }
    // For a download the local path is the destination, the reverse of the send branch.
    const QString local = QDir::toNativeSeparators(destination);
    if (result)
        prompts->information(m_parentWidget, title, tr("\"%1\" was downloaded from the controller to %2.").arg(source, local));
    else
        prompts->critical(m_parentWidget, title,
                          tr("\"%1\" could not be downloaded from the controller: %2. Nothing was written to %3.")
                              .arg(source, reason, local));
}

QString ControllerMenu::waitingRefusal(const QString& waiting) const
{
    if (waiting.isEmpty())
        return QString();
    return tr("\"%1\" waits for its end on the controller: ask again once it has been told.").arg(waiting);
}

// A waiting transfer is named ahead of a waiting delete; the result is empty when neither title is
// set.
QString ControllerMenu::commandUnderWay() const
{
    return !m_fileCommandAsked.isEmpty() ? m_fileCommandAsked : m_deleteAsked;
}

void ControllerMenu::slotEnableDisableDriverActions()
{
    const bool session = m_manager->getUpgrader() != nullptr;
    const bool logged = m_manager->isLoggedIn();
    const bool project = m_manager->project() != nullptr;
    const bool sender = m_manager->multiUpgrader() != nullptr;
    m_connectAction->setEnabled(session && !logged);
    m_disconnectAction->setEnabled(session && logged);
    // A sender can stand in for a login: with a project and a sender but nobody logged in, upload
    // is enabled while download stays disabled. Without a project it is disabled whatever the
    // login.
    m_uploadAction->setEnabled(project && ((session && logged) || sender));
    m_downloadAction->setEnabled(session && logged);
    m_monitoringAction->setEnabled(session && logged);
    m_adminToolsAction->setEnabled(session && logged);
    m_modbusReportAction->setEnabled(session);
}

// Looks the texts up through tr() on each call, so running it again after a language change
// replaces them.
void ControllerMenu::updateMenuTexts()
{
    m_connectAction->setText(tr("&Connect"));
    m_disconnectAction->setText(tr("Disconnect"));
    m_uploadAction->setText(tr("Upload configuration"));
    m_downloadAction->setText(tr("Download configuration"));
    m_monitoringAction->setText(tr("Monitoring"));
    m_adminToolsAction->setText(tr("&Admin tools"));
    m_modbusReportAction->setText(tr("Modbus report"));
    m_exportIndexesAction->setText(tr("Export indexes"));
    m_checkConfigurationAction->setText(tr("Check configuration"));
}
