// The life of the project in the main window: New, Open, Save, Close, the recent files,
// the title, autosave and recovery, and the hand-over of a new project to every view.

#include "app/dockwidgetparams.h"
#include "app/mainstatusbar.h"
#include "app/multipleprojectreader.h"
#include "app/nolvex_designer.h"

#include "addressing/addresstab.h"
#include "configuration/programs/projectdelayparamswidget.h"
#include "configuration/programs/projectsequenceparamswidget.h"
#include "configuration/programs/projectsequencewidget.h"
#include "configuration/configurationtoolbox.h"
#include "configuration/scenes/projectmaskparamswidget.h"
#include "configuration/scenes/projectsceneparamswidget.h"
#include "core/preferences.h"
#include "app/startscreentab.h"
#include "configuration/programs/programtimelinewidget.h"
#include "configuration/programs/projectprogramparamswidget.h"
#include "configuration/programs/projectprogramtable.h"
#include "configuration/configtab.h"
#include "effectpanels/effectswidget.h"
#include "configuration/events/eventactiontable.h"
#include "controller/settings/smartphonezoneconfigwidget.h"
#include "configuration/events/eventparamswidget.h"
#include "connection/communicationmanager.h"
#include "connection/drivercommunicationguimanager.h"
#include "controller/controllermenu.h"
#include "controller/connection/configsendwidget.h"
#include "controller/monitoring/driveradmintoolswidget515.h"
#include "controller/connection/driverconnectionstatuswidget.h"
#include "controller/rdm/rdmtab.h"
#include "controller/settings/settingstab.h"
#include "core/userprompts.h"
#include "core/windowjob.h"
#include "editing/projectautosaver.h"
#include "editing/projectcloner.h"
#include "editing/slicedprojectcloner.h"
#include "library/devicelibrarywidget.h"
#include "lists/projectzoneswidget.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "plan/graphicprojectwidget.h"
#include "lists/projectelementsgui.h"
#include "projectfile/projectreader.h"
#include "projectfile/projectsaver.h"
#include "shows/movieelementparamswidget.h"
#include "shows/projectmovieparamswidget.h"
#include "simulationviews/driversimulatorwidget.h"
#include "simulationviews/simulationtab.h"
#include "touchpanel/library/touchpanellibrarymodel.h"
#include "touchpanel/workspace/touchpaneltab.h"
#include "ui_nolvex_designer.h"
#include "widgets/committedfield.h"
#include "widgets/iconloader.h"
#include "widgets/separatetabwidget.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QSignalBlocker>
#include <QThread>
#include <QTimer>
#include <QUndoStack>

#include <utility>

QString Nolvex_Designer::getWindowTitleString() const
{
    if (!m_currentPath.isEmpty() && m_project)
        return tr("NvDesigner: %1").arg(m_currentPath);
    return tr("NvDesigner");
}

bool Nolvex_Designer::hasUnsavedChanges() const
{
    return m_project && (!m_undoStack->isClean() || m_project->isModified());
}

void Nolvex_Designer::refreshWindowTitle()
{
    setWindowTitle(getWindowTitleString() + (hasUnsavedChanges() ? QStringLiteral(" *") : QString()));
}

void Nolvex_Designer::slotUndoStackCleanChanged(bool clean)
{
    Q_UNUSED(clean)
    refreshWindowTitle();
}

QString Nolvex_Designer::getFileFilter() const { return ProjectManager::getInstance()->getOpenFileFilter(); }

void Nolvex_Designer::setCurrentPath(const QString& path)
{
    ensureViews();
    m_currentPath = path;
    // The program timeline and the simulator find audio and track files next to the project.
    m_configTab->getProgramTimeline()->setCurrentPath(path);
    m_driverSimulatorWidget->setCurrentPath(path);
}

void Nolvex_Designer::showErrorMessage(const QString& message)
{
    UserPrompts::instance()->critical(this, tr("Error"), message);
}

void Nolvex_Designer::slotNewProjectRequested()
{
    const quint64 request = nextRequest();
    if (!remindFor(request))
        return;
    chooseRequest(request, tr("a new project was made"));
    ProjectManager* manager = ProjectManager::getInstance();
    const QString driverType = ProjectManager::projectDriverString(manager->projectType(), BRAND_NOLVEX);
    manager->setProjectType(driverType);
    auto* project = new Project(driverType);
    if (!Preferences::getInstance()->startCoordsAtTopLeft()) {
        // The plan's origin lies at its bottom-left corner.
        QRectF rect = project->getProjectRect();
        rect.moveTop(rect.y() - rect.height());
        project->setProjectRect(rect);
    }
    setCurrentPath(QString());
    currentProjectChanged(project);
}

QString Nolvex_Designer::familyNotAllowedText(const QString& family)
{
    return tr("This installation does not allow projects of the %1 family: the families it allows are listed in "
              "%2.")
        .arg(family, QDir::toNativeSeparators(Preferences::getAllowedDriversFilePath()));
}

void Nolvex_Designer::slotOpenRequested()
{
    const quint64 request = nextRequest();
    if (!remindFor(request))
        return;
    // Cancelled, the Open never happens: its answer counts for nothing else.
    const QString file = UserPrompts::instance()->getOpenFileName(this, tr("Open project"), QString(), getFileFilter());
    if (!file.isEmpty())
        openFile(file, request);
}

void Nolvex_Designer::slotOpenPathRequested(QString path)
{
    const quint64 request = nextRequest();
    if (remindFor(request))
        openFile(path, request);
}

void Nolvex_Designer::openProjectFromPath(QString path)
{
    openFile(path, nextRequest());
}

void Nolvex_Designer::openFile(QString path, quint64 request)
{
    // A path given relative to the folder the program started in (the command line) is
    // kept whole: recent files, the autosave's list and the boxes name its folder.
    if (!path.isEmpty())
        path = QFileInfo(path).absoluteFilePath();
    if (path.isNull() || !QFileInfo::exists(path)) {
        QString text = tr("Couldn't open project. File doesn't exists.");
        // Named, as the file may come from outside the window (the command line, a recent file).
        if (!path.isEmpty())
            text += QLatin1Char('\n') + tr("\"%1\" was not found.").arg(QDir::toNativeSeparators(path));
        showErrorMessage(text);
        return;
    }
    chooseRequest(request, tr("\"%1\" was chosen").arg(QDir::toNativeSeparators(path)));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The wait cursor shows before the read blocks the event loop.
    QTimer::singleShot(0, this, [this, path, request]() {
        m_readingRequest = request;
        m_projectReader->readProject(path);
        m_readingRequest = 0;
    });
}

QString Nolvex_Designer::projectRefusal(const Project& project) const
{
    const QString driverType =
        ProjectManager::projectDriverString(ProjectManager::getInstance()->projectType(), BRAND_NOLVEX);
    const QString family = project.getDriverType();
    if (family == driverType)
        return QString();
    // The run's family is fixed at start: say why and where the other family opens.
    const QString why = Preferences::getInstance()->getPossibleDriverTypes().contains(family)
        ? tr("This window works on %1 projects; %2 projects open when NvDesigner is started for the %2 "
             "family.")
              .arg(driverType, family)
        : familyNotAllowedText(family);
    return tr("Couldn't open project. File type unsupported.") + QLatin1Char('\n') + why;
}

void Nolvex_Designer::projectReadOk(Project* project, QString path)
{
    if (!project)
        return;
    // A download comes for the request its question was asked for; anything else handed
    // over is asked for as it comes.
    quint64 request = 0;
    if (project->getReadOrigin() == Project::ReadOrigin::Download)
        request = std::exchange(m_downloadRequest, 0);
    takeProject(project, path, request ? request : nextRequest());
}

QString Nolvex_Designer::arrivalName(const Project& project, const QString& path)
{
    if (project.getReadOrigin() == Project::ReadOrigin::Download)
        return tr("The configuration downloaded from the controller");
    if (path.isEmpty())
        return tr("The project that came meanwhile");
    return tr("\"%1\"").arg(QDir::toNativeSeparators(path));
}

void Nolvex_Designer::takeProject(Project* project, const QString& path, quint64 request)
{
    if (!project)
        return;
    // What the user asked for last wins.
    if (superseded(request)) {
        dropSuperseded(project, path);
        return;
    }
    if (!projectHolder().isEmpty()) {
        keepWaiting(project, path, request);
        return;
    }
    const QString refusal = projectRefusal(*project);
    if (!refusal.isEmpty()) {
        QApplication::restoreOverrideCursor();
        delete project;
        showErrorMessage(refusal);
        return;
    }
    // A download runs for a while after its question: what was edited meanwhile, or
    // answered for another request since, is asked about again before it is replaced.
    if (!changesAnswered(request)) {
        QApplication::restoreOverrideCursor();
        const bool download = project->getReadOrigin() == Project::ReadOrigin::Download;
        const QString why = m_answeredRequest != request
            ? tr("%1 now replaces it, and the last answer about its changes was given for something else.")
                  .arg(arrivalName(*project, path))
            : download ? tr("It changed while the configuration was downloaded from the controller, which now "
                            "replaces it.")
            : path.isEmpty() ? tr("It changed since it was last asked about, and another project now replaces it.")
                             : tr("It changed while \"%1\" was read, which now replaces it.")
                                   .arg(QDir::toNativeSeparators(path));
        const QString keeps = download ? tr("Return keeps it and leaves the download unopened.")
            : path.isEmpty()           ? tr("Return keeps it.")
                                       : tr("Return keeps it and leaves the file unopened.");
        if (!askToSaveChanges(why + QLatin1Char(' ') + keeps, request)) {
            delete project;
            return;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    // What the reader left out or changed is said before the project shows, so that nobody
    // works on, saves or sends a damaged project unaware: a file's, a download's alike.
    const bool damaged = !project->getReadProblems().isEmpty();
    if (damaged) {
        QApplication::restoreOverrideCursor();
        showReadProblems(*project);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    chooseRequest(request, project->getReadOrigin() == Project::ReadOrigin::Download
                               ? tr("the configuration downloaded from the controller was opened")
                               : path.isEmpty() ? tr("another project was opened")
                                                : tr("\"%1\" was opened").arg(QDir::toNativeSeparators(path)));
    setCurrentPath(path);
    currentProjectChanged(project);
    if (damaged && !path.isEmpty() && project->getReadOrigin() == Project::ReadOrigin::File)
        m_damagedPath = path;
    if (!path.isEmpty()) {
        Preferences::getInstance()->appendRecentProjectPath(path);
        refreshRecentFiles();
    }
    QApplication::restoreOverrideCursor();
}

void Nolvex_Designer::showReadProblems(const Project& project)
{
    QString text;
    const QString file = QDir::toNativeSeparators(project.getReadFile());
    switch (project.getReadOrigin()) {
    case Project::ReadOrigin::File:
        text = tr("\"%1\" is damaged. The project opens with what could be read; reading it left out or changed:")
                   .arg(file);
        break;
    case Project::ReadOrigin::Download:
        text = tr("The configuration downloaded from the controller is damaged. The project opens with what could be "
                  "read, and goes to no controller until it is saved (File > Save as); reading it left out or "
                  "changed:");
        break;
    case Project::ReadOrigin::Recovery:
    case Project::ReadOrigin::RecoveredDownload:
        if (project.getReadOrigin() == Project::ReadOrigin::RecoveredDownload)
            text = tr("The recovered project was downloaded from a controller, and the configuration downloaded was "
                      "damaged: it holds only what could be read from it.");
        else if (file.isEmpty())
            text = tr("The recovered project was read with problems.");
        else
            text = tr("The recovered project came from the damaged file \"%1\" and holds only what could be read "
                      "from it.")
                       .arg(file);
        text += QLatin1Char(' ')
            + tr("It goes to no controller until it is saved (File > Save as); reading it left out or changed:");
        break;
    }
    UserPrompts::instance()->tableMessage(this, UserPrompts::Icon::Warning, tr("Damaged project"), text,
                                          ProjectReader::problemColumns(),
                                          ProjectReader::problemTable(project.getReadProblems()), UserPrompts::Ok,
                                          UserPrompts::Ok);
}

void Nolvex_Designer::projectReadFailed()
{
    QApplication::restoreOverrideCursor();
    // Why: an unreadable file, a damaged database and a missing table need different help.
    QString text = tr("Couldn't open project. File contains errors.");
    if (sender() == m_projectReader.get() && !m_projectReader->getProblems().isEmpty())
        text += QLatin1Char('\n') + ProjectReader::problemsText(m_projectReader->getProblems());
    showErrorMessage(text);
}

bool Nolvex_Designer::slotSaveActionTriggered()
{
    if (m_currentPath.isNull())
        return slotSaveAsActionTriggered();
    return saveProjectToPath(m_currentPath);
}

bool Nolvex_Designer::slotSaveAsActionTriggered()
{
    QString suffix = QFileInfo(m_currentPath).completeSuffix();
    if (suffix.isEmpty())
        suffix = ProjectManager::getInstance()->getDefaultFileExtension();
    QString file = UserPrompts::instance()->getSaveFileName(this, tr("Save project as..."), m_currentPath,
                                                            getFileFilter());
    if (file.isEmpty())
        return false;
    if (QFileInfo(file).suffix().isEmpty())
        file += QLatin1Char('.') + suffix;
    return saveProjectToPath(file);
}

bool Nolvex_Designer::saveProjectToPath(QString path)
{
    // A value typed and not yet committed is saved too.
    CommittedField::commitFocused(this);
    if (path.isNull() || !m_project) {
        showErrorMessage(tr("Error! Couldn't save project."));
        return false;
    }
    if (!m_damagedPath.isNull() && path == m_damagedPath) {
        const QStringList buttons = {tr("&Save"), tr("Save &as..."), tr("&Cancel")};
        const int answer = UserPrompts::instance()->choose(
            this, UserPrompts::Icon::Warning, tr("Save damaged project?"),
            tr("\"%1\" was damaged when it was opened, and the project holds only what could be read from it. "
               "Saving writes over the file: what reading it left out or changed is then lost from it for good, "
               "while a number it kept as stored, outside its range, is written as it was.")
                .arg(QDir::toNativeSeparators(path)),
            buttons, 1, 2);
        if (answer == 1)
            return slotSaveAsActionTriggered();
        if (answer != 0)
            return false;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ProjectSaver saver;
    const bool saved = saver.saveProject(m_project, path);
    if (saved) {
        // The user chose to keep what could be read: the file on disk now holds the project
        // whole, and it may go to a controller.
        if (path == m_damagedPath)
            m_damagedPath.clear();
        m_project->setReadProblems({});
        m_undoStack->setClean();
        m_project->setModified(false);
        // The work is in its file: a crash from now on offers none of it, and the rounds
        // go on for the edits to come.
        discardAutosave();
        m_autosaveTimer->start();
        setCurrentPath(path);
        refreshWindowTitle();
        Preferences::getInstance()->appendRecentProjectPath(path);
        refreshRecentFiles();
        QApplication::restoreOverrideCursor();
    } else {
        QApplication::restoreOverrideCursor();
        QString text = tr("Error! Couldn't save project.");
        if (!saver.errorString().isEmpty())
            text += QLatin1Char('\n') + saver.errorString();
        showErrorMessage(text);
    }
    // The user's touch-panel widget library is saved with the project.
    if (saved && TouchpanelLibraryModel::getInstance()->modified())
        TouchpanelLibraryModel::getInstance()->saveUserLibrary();
    return saved;
}

bool Nolvex_Designer::saveCurrentProjectReminder()
{
    return remindForDownload(0);
}

bool Nolvex_Designer::remindForDownload(quint64 request)
{
    // Asked by Download before it starts: the configuration it brings comes for the request
    // of its click, and what the user chooses after it wins over it. One that waited for an
    // upload while the user chose another project does not start.
    if (!request)
        request = nextRequest();
    if (superseded(request)) {
        m_statusBar->showMessage(tr("The download is not started: %1 after it was asked for.").arg(m_chosenWhat));
        return false;
    }
    if (!remindFor(request))
        return false;
    m_downloadRequest = request;
    chooseRequest(request, tr("another download was asked for"));
    return true;
}

bool Nolvex_Designer::remindFor(quint64 request)
{
    // Every road that replaces or closes the project comes here first.
    if (refusedWhileHeld())
        return false;
    return askToSaveChanges(QString(), request);
}

void Nolvex_Designer::chooseRequest(quint64 request, const QString& what)
{
    m_chosenRequest = qMax(m_chosenRequest, request);
    m_chosenWhat = what;
    QList<WaitingProject> kept;
    for (const WaitingProject& waiting : std::exchange(m_waitingProjects, {})) {
        if (superseded(waiting.request))
            dropSuperseded(waiting.project, waiting.path);
        else
            kept.append(waiting);
    }
    m_waitingProjects = kept;
}

void Nolvex_Designer::dropSuperseded(Project* project, const QString& path)
{
    // The wait cursor of a file read.
    if (project->getReadOrigin() == Project::ReadOrigin::File)
        QApplication::restoreOverrideCursor();
    m_statusBar->showMessage(
        tr("%1 is not opened: %2 after it was asked for.").arg(arrivalName(*project, path), m_chosenWhat));
    delete project;
}

bool Nolvex_Designer::askToSaveChanges(const QString& why, quint64 request)
{
    CommittedField::commitFocused(this);
    bool goOn = true;
    if (hasUnsavedChanges()) {
        QString text = tr("Current project has been modified. Save?");
        if (!why.isEmpty())
            text += QLatin1Char('\n') + why;
        const QStringList buttons = {tr("&Save"), tr("S&ave as"), tr("&Discard changes"), tr("&Return")};
        const int answer = UserPrompts::instance()->choose(this, UserPrompts::Icon::Question,
                                                           tr("Save current project?"), text, buttons, 1, 3);
        switch (answer) {
        case 0:
            goOn = slotSaveActionTriggered();
            break;
        case 1:
            goOn = slotSaveAsActionTriggered();
            break;
        case 2:
            break;
        default:
            goOn = false;
            break;
        }
    }
    // Turned back, the changes stay the user's: nothing may drop them unasked later. An
    // answer is for the request it was asked for, and for no other.
    m_answeredRequest = goOn ? request : 0;
    m_answeredChanges = m_project ? m_project->getChangeCount() : 0;
    return goOn;
}

bool Nolvex_Designer::changesAnswered(quint64 request) const
{
    if (!hasUnsavedChanges())
        return true;
    return m_answeredRequest == request && m_project->getChangeCount() == m_answeredChanges;
}

QString Nolvex_Designer::projectHolder() const
{
    const QString job = WindowJob::runningName();
    if (!job.isEmpty())
        return tr("\"%1\" is still running.").arg(job);
    // A modal dialog: its caller waits for the answer with what it read before it asked.
    if (const QWidget* dialog = QApplication::activeModalWidget()) {
        if (dialog->windowTitle().isEmpty())
            return tr("A dialog is still open.");
        return tr("The window \"%1\" is still open.").arg(dialog->windowTitle());
    }
    if (WindowJob::inNestedLoop())
        return tr("A menu or a dialog is still open.");
    return QString();
}

bool Nolvex_Designer::refusedWhileHeld()
{
    const QString holder = projectHolder();
    if (holder.isEmpty())
        return false;
    UserPrompts::instance()->warning(
        this, tr("Project in use"),
        holder + QLatin1Char(' ')
            + tr("Until it ends, the project can be neither replaced nor closed: let it end or cancel it, then try "
                 "again."));
    return true;
}

void Nolvex_Designer::keepWaiting(Project* project, const QString& path, quint64 request)
{
    const bool file = project->getReadOrigin() == Project::ReadOrigin::File;
    // The wait cursor of a file read: the wait may be long.
    if (file)
        QApplication::restoreOverrideCursor();
    m_waitingProjects.append({project, path, request});
    const QString what = tr("%1 opens when it ends.").arg(arrivalName(*project, path));
    m_waitingMessage = projectHolder() + QLatin1Char(' ') + what;
    m_statusBar->showMessage(m_waitingMessage);
    m_waitingTimer->start();
}

void Nolvex_Designer::whenFree(QObject* context, const QString& what, std::function<void()> job)
{
    m_waitingJobs.append({context, what, std::move(job)});
    // Looked at from the event loop, so that a box its caller opens next holds it too.
    m_waitingTimer->start();
}

void Nolvex_Designer::takeWaitingProjects()
{
    const QString holder = projectHolder();
    if (!holder.isEmpty()) {
        // A waiting request says what it waits for, as a waiting project does.
        if (m_waitingProjects.isEmpty() && !m_waitingJobs.isEmpty()) {
            const QString message = holder + QLatin1Char(' ') + m_waitingJobs.first().what;
            if (message != m_waitingMessage || m_statusBar->currentMessage().isEmpty()) {
                m_waitingMessage = message;
                m_statusBar->showMessage(message);
            }
        }
        return;
    }
    m_waitingTimer->stop();
    if (m_statusBar->currentMessage() == m_waitingMessage)
        m_statusBar->clearMessage();
    m_waitingMessage.clear();
    // What comes while these are taken waits for the next round.
    const QList<WaitingProject> waiting = std::exchange(m_waitingProjects, {});
    for (const WaitingProject& entry : waiting) {
        // As it came: the road restores the cursor of a file read.
        if (entry.project->getReadOrigin() == Project::ReadOrigin::File)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        takeProject(entry.project, entry.path, entry.request);
    }
    const QList<WaitingJob> jobs = std::exchange(m_waitingJobs, {});
    for (const WaitingJob& entry : jobs) {
        if (entry.context)
            entry.job();
    }
}

void Nolvex_Designer::slotCloseProject()
{
    const quint64 request = nextRequest();
    if (!remindFor(request))
        return;
    chooseRequest(request, tr("the project was closed"));
    currentProjectChanged(nullptr);
}

void Nolvex_Designer::closeForProgramEnd()
{
    if (m_programEnding)
        return;
    m_programEnding = true;
    // A window of no parent still open does not keep the program on.
    if (close() && !m_quitAfterSends)
        QCoreApplication::quit();
}

bool Nolvex_Designer::keepWorkForNextStart()
{
    m_autosaveTimer->stop();
    if (m_autosaveCopier)
        m_autosaveCopier->cancel();
    if (!m_autosaver)
        return false;
    // An autosave holds only work that is not saved.
    if (!m_project || !hasUnsavedChanges()) {
        m_autosaver->discardAutosave();
        return false;
    }
    return m_autosaver->keepAtEnd(ProjectCloner::cloned(m_project));
}

void Nolvex_Designer::closeEvent(QCloseEvent* event)
{
    const quint64 request = nextRequest();
    // Ended from outside, nobody answers: the work not saved stays in the autosave instead.
    if (m_programEnding)
        CommittedField::commitFocused(this);
    else if (!remindFor(request)) {
        event->ignore();
        return;
    }
    const QList<DriverCommunicationGUImanager*> loggedIn = loggedInManagers();
    bool logOff = true;
    if (!m_programEnding && !loggedIn.isEmpty() && Preferences::getInstance()->askForLogoutOnQuit()) {
        const UserPrompts::Button answer = UserPrompts::instance()->question(
            this, tr("Close application?"), tr("You are logged in. Do you want to logout?"),
            UserPrompts::Yes | UserPrompts::Cancel, UserPrompts::Cancel);
        if (answer == UserPrompts::Cancel) {
            event->ignore();
            return;
        }
        logOff = answer == UserPrompts::Yes;
    }
    // A send keeps its controllers until its end: the program ends after it, once its result
    // has been shown, and its progress window stays on the screen until then. So does a
    // firmware upgrade (a controller cut off in the middle of one may not start again), an SD
    // command and a format on the window's session: each is told at its end.
    const QList<DriverCommunicationGUImanager*> sending = sendingManagers();
    DriverAdminToolsWidget515* upgrading = upgradingAdminWindow();
    const QString command = m_controllerMenuView ? m_controllerMenuView->commandUnderWay() : QString();
    DriverAdminToolsWidget515* admin = m_controllerMenuView ? m_controllerMenuView->adminWindow() : nullptr;
    DriverAdminToolsWidget515* formatting = admin && admin->isFormatting() ? admin : nullptr;
    // So does every other command that changes a controller (Reset and relogin, the hub's
    // upgrade and Send changes, ...): one cut off leaves the controller or its hub half changed.
    const QList<DriverCommunicationGUImanager*> commanding = commandingManagers();
    const bool waits = quitWaitsForJobs();
    // Every end is heard from before the first box below opens: one that comes while a box is
    // open is shown, and the program ends after it.
    const auto ended = [this] {
        whenFree(this, tr("NvDesigner closes once it has closed."), [this] { quitWhenSendsEnd(); });
    };
    // What the sessions say from now on (a login after an upgrade's restart) asks nothing.
    for (DriverCommunicationGUImanager* manager : sending)
        manager->setQuitting(true);
    if (DriverCommunicationGUImanager* manager = upgrading ? upgrading->driverManager() : nullptr)
        manager->setQuitting(true);
    if ((!command.isEmpty() || formatting) && m_controllerMenuView)
        m_controllerMenuView->manager()->setQuitting(true);
    for (DriverCommunicationGUImanager* manager : commanding)
        manager->setQuitting(true);
    const bool firstQuit = waits && !m_quitAfterSends;
    if (firstQuit) {
        m_quitAfterSends = true;
        // Closing the progress window meanwhile must not end the program under the job.
        QApplication::setQuitOnLastWindowClosed(false);
        if (upgrading)
            connect(upgrading, &DriverAdminToolsWidget515::upgradeEnded, this, ended);
        if (formatting)
            connect(formatting, &DriverAdminToolsWidget515::formatEnded, this, ended);
        if (!command.isEmpty())
            connect(m_controllerMenuView, &ControllerMenu::commandEnded, this, ended);
        for (DriverCommunicationGUImanager* manager : commanding)
            connect(manager, &DriverCommunicationGUImanager::controllerCommandEnded, this, ended);
        for (DriverCommunicationGUImanager* manager : sending) {
            connect(manager, &DriverCommunicationGUImanager::sendEnded, this, ended);
            connect(manager, &DriverCommunicationGUImanager::sendEndMessage, this, ended);
            connect(manager, &DriverCommunicationGUImanager::sendReleased, this, ended, Qt::QueuedConnection);
        }
    }
    if (!sending.isEmpty())
        UserPrompts::instance()->information(
            this, tr("Upload status"),
            tr("An upload is under way. NvDesigner closes when it has ended: its progress window stays open until "
               "then, and its result is shown when it ends."));
    QList<QWidget*> keep;
    for (DriverCommunicationGUImanager* manager : sending) {
        if (m_controllerMenuView && m_controllerMenuView->manager() == manager)
            keep << m_controllerMenuView->sendWindow();
    }
    if (upgrading) {
        UserPrompts::instance()->information(
            this, tr("Upgrade firmware"),
            tr("A firmware upgrade is under way. NvDesigner closes when it has ended: its progress window stays open "
               "until then, and its result is shown when it ends."));
        keep << upgrading->upgradeWindow();
    }
    if (!command.isEmpty())
        UserPrompts::instance()->information(
            this, command,
            tr("\"%1\" is under way on the controller. NvDesigner closes when it has ended, and its result is shown "
               "then.")
                .arg(command));
    if (formatting)
        UserPrompts::instance()->information(
            this, tr("Format memory"),
            tr("The controller's memory is being formatted. NvDesigner closes when the format has ended, and its "
               "result is shown then."));
    // One the boxes above have not named yet.
    if (!commanding.isEmpty() && !upgrading && !formatting && command.isEmpty()) {
        const QString what = commanding.first()->controllerCommandUnderWay();
        if (!what.isEmpty())
            UserPrompts::instance()->information(
                this, what, tr("%1 is under way on the controller. NvDesigner closes when it has ended.").arg(what));
    }
    // Every other job's window goes with this one; what it showed ends as its own end says.
    closeJobWindows(keep);
    if (logOff)
        logOffForQuit(loggedIn);
    // The user's device and touch-panel widget libraries are saved here (a device library
    // is read with its view).
    if (m_deviceLibraryWidget)
        m_deviceLibraryWidget->saveUserDeviceLibrary();
    TouchpanelLibraryModel::getInstance()->saveUserLibrary();
    chooseRequest(request, tr("the window was closed"));
    // The work was answered for: a crash before the end offers none of it. Ended from
    // outside, the next start offers it as after a crash.
    if (m_programEnding)
        keepWorkForNextStart();
    else
        discardAutosave();
    if (firstQuit) {
        if (upgrading)
            upgrading->keepUpgradeWindowUntilItsEnd();
        for (DriverCommunicationGUImanager* manager : sending)
            emit manager->sendWindowShowRequested();
        // An end that came under the boxes above was heard; one still to come is heard then.
        ended();
    }
    event->accept();
}

QList<DriverCommunicationGUImanager*> Nolvex_Designer::managersThat(bool (DriverCommunicationGUImanager::*state)() const) const
{
    QList<DriverCommunicationGUImanager*> found;
    for (DriverCommunicationGUImanager* manager : qAsConst(m_communicationManagers))
        if (manager && (manager->*state)())
            found << manager;
    return found;
}

QList<DriverCommunicationGUImanager*> Nolvex_Designer::loggedInManagers() const
{
    return managersThat(&DriverCommunicationGUImanager::isLoggedIn);
}

QList<DriverCommunicationGUImanager*> Nolvex_Designer::sendingManagers() const
{
    return managersThat(&DriverCommunicationGUImanager::isSending);
}

void Nolvex_Designer::logOffForQuit(const QList<DriverCommunicationGUImanager*>& managers)
{
    for (DriverCommunicationGUImanager* manager : managers) {
        manager->setQuitting(true);
        manager->slotLogoffRequested();
    }
    // The sessions log off on their own threads; give them up to two seconds.
    for (int i = 0; i < 40; ++i) {
        bool anyLoggedIn = false;
        for (DriverCommunicationGUImanager* manager : managers)
            anyLoggedIn |= manager->isLoggedIn();
        if (!anyLoggedIn)
            break;
        QThread::msleep(50);
    }
}

void Nolvex_Designer::closeJobWindows(const QList<QWidget*>& keep)
{
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget == this || keep.contains(widget))
            continue;
        for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
            if (parent == this) {
                windows << widget;
                break;
            }
        }
    }
    for (const QPointer<QWidget>& window : qAsConst(windows))
        if (window && window->isVisible())
            window->close();
}

DriverAdminToolsWidget515* Nolvex_Designer::upgradingAdminWindow() const
{
    DriverAdminToolsWidget515* admin = m_controllerMenuView ? m_controllerMenuView->adminWindow() : nullptr;
    return admin && admin->isUpgrading() ? admin : nullptr;
}

QList<DriverCommunicationGUImanager*> Nolvex_Designer::commandingManagers() const
{
    return managersThat(&DriverCommunicationGUImanager::hasControllerCommandUnderWay);
}

bool Nolvex_Designer::quitWaitsForJobs() const
{
    if (!sendingManagers().isEmpty() || upgradingAdminWindow() || !commandingManagers().isEmpty())
        return true;
    if (!m_controllerMenuView)
        return false;
    DriverAdminToolsWidget515* admin = m_controllerMenuView->adminWindow();
    return !m_controllerMenuView->commandUnderWay().isEmpty() || (admin && admin->isFormatting());
}

void Nolvex_Designer::quitWhenSendsEnd()
{
    if (!m_quitAfterSends || quitWaitsForJobs())
        return;
    m_quitAfterSends = false;
    // The sessions were asked to log off at the quit; the send's end let the logoff go out.
    logOffForQuit(loggedInManagers());
    closeJobWindows({});
    QApplication::setQuitOnLastWindowClosed(true);
    QCoreApplication::quit();
}

void Nolvex_Designer::refreshRecentFiles()
{
    m_recentFilesMenu->clear();
    const QList<QString> paths = Preferences::getInstance()->getRecentProjects(m_projectFileExtensions);
    for (const QString& path : paths) {
        auto* action = new QAction(QFileInfo(path).baseName(), m_recentFilesMenu);
        action->setToolTip(path);
        action->setStatusTip(path);
        action->setData(path);
        connect(action, &QAction::triggered, this, &Nolvex_Designer::recentActionTriggered);
        m_recentFilesMenu->addAction(action);
    }
    m_startScreenTab->reloadRecentProjects();
}

void Nolvex_Designer::recentActionTriggered()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    slotOpenPathRequested(action->data().toString());
}

void Nolvex_Designer::touchpanelCofigCountChanged()
{
    m_ui->tabWidgetMain->setTabEnabled(Touchpanel, m_project && m_project->hasTouchPanelConfig());
}

void Nolvex_Designer::handProjectToViews(Project* project)
{
    // setProject(project), in this order: the connection manager published by
    // CommunicationManager, every manager of m_communicationManagers, the connection
    // status, the settings tab, the plan tab, the addressing tab, the Config tab, the
    // simulation tab, the touch-panel tab, the device library, the element list, the zone
    // list, the tool box, the scene, mask and program parameters, the step table, the event
    // parameters, the action table, the sequence list, the smartphone zone editor, the
    // sequence parameters, the show parameters, the simulator, the effects and the show
    // element parameters.
    if (DriverCommunicationGUImanager* published = CommunicationManager::getInstance()->driverGuiManager())
        published->setProject(project);
    for (DriverCommunicationGUImanager* manager : qAsConst(m_communicationManagers))
        if (manager)
            manager->setProject(project);
    m_driverConnectionStatusWidget->setProject(project);
    m_settingsTab->setProject(project);
    m_graphicProjectWidget->setProject(project);
    m_addressTab->setProject(project);
    m_configTab->setProject(project);
    m_simulationTab->setProject(project);
    m_deviceLibraryWidget->setProject(project);
    m_projectElementsGUI->setProject(project);
    m_projectZonesWidget->setProject(project);
    m_configurationToolBox->setProject(project);
    m_projectSceneParamsWidget->setProject(project);
    m_projectMaskParamsWidget->setProject(project);
    m_projectProgramParamsWidget->setProject(project);
    m_projectProgramTable->setProject(project);
    m_eventParamsWidget->setProject(project);
    m_eventActionTable->setProject(project);
    m_projectSequenceWidget->setProject(project);
    m_projectSequenceParamsWidget->setProject(project);
    m_smartphoneZoneConfigWidget->setProject(project);
    m_projectMovieParamsWidget->setProject(project);
    m_driverSimulatorWidget->setProject(project);
    m_effectsWidget->setProject(project);
    m_movieElementParamsWidget->setProject(project);
    m_touchpanelTab->setProject(project);
}

void Nolvex_Designer::emptyEditors()
{
    // The scene parameters get no active scene and no scenes; the program parameters and the
    // step table no program; the event parameters and the action table no event; the
    // sequence parameters and the sequence list no sequence; the delay parameters no delay;
    // the Config tab no active scene.
    m_projectSceneParamsWidget->setActiveProjectScene({});
    m_projectSceneParamsWidget->setProjectScenes({});
    m_projectProgramParamsWidget->setProjectProgram(nullptr);
    m_projectProgramTable->setProjectProgram(nullptr);
    m_eventParamsWidget->setProjectEvent(nullptr);
    m_eventActionTable->setProjectEvent(nullptr);
    m_projectSequenceParamsWidget->setProjectSequence(nullptr);
    m_projectSequenceWidget->setProjectSequence(nullptr);
    m_projectDelayParamsWidget->setProjectDelay(nullptr);
    m_configTab->setActiveScene(nullptr);
    m_projectMovieParamsWidget->setProjectMovie({});
}

void Nolvex_Designer::currentProjectChanged(Project* newProject)
{
    ensureViews();
    Project* oldProject = m_project;
    if (oldProject) {
        oldProject->setSelectedConfigElements(QVariant());
        disconnect(oldProject, nullptr, this, nullptr);
        disconnect(this, nullptr, oldProject, nullptr);
        // Its changes were answered for before it goes: no autosave of it stays to be offered.
        discardAutosave();
    }
    if (newProject) {
        connect(newProject, &Project::touchpanelConfigCountChanged, this, &Nolvex_Designer::touchpanelCofigCountChanged,
                Qt::UniqueConnection);
        connect(newProject, qOverload<QSharedPointer<ProjectConfigElement>>(&Project::activeConfigElementChanged), this,
                &Nolvex_Designer::slotActiveProjectConfigElementChanged, Qt::UniqueConnection);
        connect(newProject, &Project::selectedConfigElementsChanged, this,
                &Nolvex_Designer::selectedConfigElementsChanged, Qt::UniqueConnection);
        connect(newProject, &Project::modifiedChanged, this, &Nolvex_Designer::refreshWindowTitle,
                Qt::UniqueConnection);
        m_autosaveTimer->start();
    }
    // The editors let go of the elements of the project that leaves before their lists
    // fill from the new one: a list that refills must write nothing into an element still
    // shown, nor into the new project's history.
    emptyEditors();
    m_undoStack->clear();
    m_project = newProject;
    m_damagedPath.clear();
    ProjectManager::getInstance()->setCurrentProject(newProject);
    m_closeProjectAction->setEnabled(newProject);
    // Without a project there is nothing to save: Ctrl+S does nothing.
    m_saveAction->setEnabled(newProject);
    m_saveAsAction->setEnabled(newProject);

    handProjectToViews(newProject);
    emptyEditors();

    for (DockWidgetParams* params : qAsConst(m_dockParams)) {
        params->setVisible(true);
        params->dock()->hide();
        params->toggleViewAction()->setEnabled(false);
    }
    m_rdmTab->setProject(newProject);

    SeparateTabWidget* tabs = m_ui->tabWidgetMain;
    const QIcon settingsIcon = IconLoader::getInstance()->getIcon(QStringLiteral("menu_settings"));
    if (newProject) {
        {
            // The docks follow the tab once, when the tabs are set.
            const QSignalBlocker blocker(tabs);
            m_settingsTab->show();
            tabs->replaceTab(Settings, m_settingsTab, settingsIcon, tr("Settings"));
            m_startScreenTab->hide();
            tabs->setTabEnabled(Settings, true);
            tabs->setTabEnabled(VisualProject, true);
            tabs->setTabEnabled(Address, true);
            DriverCommunicationGUImanager* published = CommunicationManager::getInstance()->driverGuiManager();
            tabs->setTabEnabled(Rdm, newProject->hasRdm() && published && published->isLoggedIn());
            tabs->setTabEnabled(Config, true);
            tabs->setTabEnabled(Simulation, true);
            tabs->setTabEnabled(Touchpanel, newProject->hasTouchPanelConfig());
            tabs->setCurrentIndex(VisualProject);
        }
        slotCurrentTabChanged(VisualProject);
        setEditMenuEnabled(true);
        m_viewMenu->setEnabled(true);
        m_closeProjectAction->setEnabled(true);
        m_importCsvAction->setEnabled(true);
        m_exportCsvAction->setEnabled(true);
        activeConnectionManagerChanged(newProject->getDriverType());
    } else {
        if (oldProject)
            m_startScreenTab->setAllowAutosave(false);
        {
            const QSignalBlocker blocker(tabs);
            m_startScreenTab->show();
            tabs->replaceTab(Settings, m_startScreenTab, settingsIcon, tr("Settings"));
            m_settingsTab->hide();
            tabs->setTabEnabled(Settings, true);
            // First, or the tab bar would step through each tab being disabled and show it.
            tabs->setCurrentIndex(Settings);
            // The RDM tab keeps what the controller login gave it.
            for (int tab : {VisualProject, Address, Config, Simulation, Touchpanel})
                tabs->setTabEnabled(tab, false);
        }
        slotCurrentTabChanged(Settings);
        setEditMenuEnabled(false);
        m_closeProjectAction->setEnabled(false);
        m_importCsvAction->setEnabled(false);
        m_exportCsvAction->setEnabled(false);
        activeConnectionManagerChanged(static_cast<DriverCommunicationGUImanager*>(nullptr));
    }
    delete oldProject;
    prepareTouchpanelViews();
    // Edits made from here on, in a form or slider as much as through the undo stack, are
    // the user's and are asked about before they could be lost.
    if (newProject)
        newProject->listenForChanges();
    // Nothing of the new project is answered for yet.
    m_answeredRequest = 0;
    m_answeredChanges = newProject ? newProject->getChangeCount() : 0;
    refreshWindowTitle();
}

void Nolvex_Designer::openMultipleConfigsFromPath(QString path)
{
    QStringList filters;
    for (const QString& extension : qAsConst(m_projectFileExtensions))
        filters << QStringLiteral("*.") + extension;
    QStringList files;
    for (const QFileInfo& entry : QDir(path).entryInfoList(filters, QDir::Files, QDir::Name))
        files << entry.absoluteFilePath();
    new MultipleProjectReader(m_projectReader.get(), files, this);
}

void Nolvex_Designer::autosaveProject()
{
    if (!m_project || m_autosaver->isBusy() || (m_autosaveCopier && m_autosaveCopier->isRunning()))
        return;
    // An autosave holds only work that is not saved: a crash offers nothing the file has.
    if (!hasUnsavedChanges()) {
        if (QFileInfo::exists(m_autosaver->autosavePath()))
            m_autosaver->discardAutosave();
        return;
    }
    if (!Preferences::getInstance()->testAutosave()) {
        // The whole copy at once would hold the window for several frames on a large
        // project; in slices it holds it for a fraction of one.
        if (!m_autosaveCopier) {
            m_autosaveCopier = new SlicedProjectCloner(this);
            // Made on the autosaver's thread, which writes and frees it there.
            m_autosaveCopier->setRunner(m_autosaver->runner());
            connect(m_autosaveCopier, &SlicedProjectCloner::copied, this, [this](Project* copy) {
                if (m_autosaver)
                    emit signalAutosaveProject(copy);
                else
                    delete copy;
            });
        }
        m_autosaveCopier->start(m_project);
        return;
    }
    // The copy and the project it was made from, side by side, to compare them.
    const QString name = UserPrompts::instance()->getSaveFileName(this, tr("Save as"),
                                                                  QStringLiteral("/mnt/tmp"), QString());
    if (!name.isEmpty())
        ProjectSaver().saveProject(m_project, name + QStringLiteral("_origin"));
    Project* copy = ProjectCloner::cloned(m_project);
    if (!name.isEmpty())
        ProjectSaver().saveProject(copy, name + QStringLiteral("_cloned"));
    emit signalAutosaveProject(copy);
}

void Nolvex_Designer::retrieveProject()
{
    // A recovery replaces the project as File > Open does.
    const quint64 request = nextRequest();
    if (!remindFor(request))
        return;
    QString problem;
    Project* project = m_autosaver->retrieveProject(&problem);
    QString refusal = project ? projectRefusal(*project) : problem;
    if (project && !refusal.isEmpty()) {
        // Kept for a window of its family, which offers it at its start.
        m_autosaver->answerRetrieved(false);
        refusal += QLatin1Char('\n')
            + tr("The autosaved project is kept for a window of the %1 family.").arg(project->getDriverType());
        delete project;
        project = nullptr;
    }
    if (!project) {
        // Another crashed session's autosave may still be offered.
        m_startScreenTab->setAllowAutosave(m_autosaver->canRetrieveProject());
        showErrorMessage(refusal);
        return;
    }
    // Recovered work is not in any file yet.
    project->setModified(true);
    // The recovered project keeps what reading its source left out or changed: said again.
    if (!project->getReadProblems().isEmpty())
        showReadProblems(*project);
    chooseRequest(request, tr("the autosaved project was recovered"));
    setCurrentPath(QString());
    currentProjectChanged(project);
    // Answered only now: the autosave of the project that left goes, this one stays until
    // the recovered work is answered for in turn.
    m_autosaver->answerRetrieved(true);
}

void Nolvex_Designer::discardAutosave()
{
    m_autosaveTimer->stop();
    if (m_autosaveCopier)
        m_autosaveCopier->cancel();
    if (m_autosaver)
        m_autosaver->discardAutosave();
}

void Nolvex_Designer::autosaveFailed(const QString& reason)
{
    if (m_autosaveFailing)
        return;
    m_autosaveFailing = true;
    // News of an earlier success no longer holds.
    if (m_statusBar->currentMessage() == autosaveWorksText())
        m_statusBar->clearMessage();
    const QString folder = QDir::toNativeSeparators(m_autosaver ? m_autosaver->folder() : QString());
    const QString text = tr("The project could not be autosaved into the folder \"%1\": %2").arg(folder, reason);
    m_statusBar->setAutosaveFailure(text);
    UserPrompts::instance()->warning(
        this, tr("Autosave failing"),
        text + QLatin1Char('\n')
            + tr("Until autosave works again, a crash loses every change not saved. The window says when it works "
                 "again."));
}

void Nolvex_Designer::autosaveSucceeded(bool ok)
{
    if (!ok || !m_autosaveFailing)
        return;
    m_autosaveFailing = false;
    m_statusBar->setAutosaveFailure(QString());
    // For a minute, as news rather than a state.
    m_statusBar->showMessage(autosaveWorksText(), 60000);
}

QString Nolvex_Designer::autosaveWorksText()
{
    return tr("Autosave works again.");
}
