/*
 * Sets up the main window in two stages and routes signals between its parts. The constructor
 * makes what a window without a project needs: menus, empty tab pages, the project reader, the
 * autosaver and the controller connection. buildViews() makes the real pages, docks and editors,
 * gives them the shared undo stack and connects their selections; it runs at once or on the first
 * ensureViews(), so code that touches a view must go through that call first. The active
 * controller manager reaches window and views through activeConnectionManagerChanged(). The
 * destructor takes the autosaver, docks, waiting projects and open project down in a fixed order.
 */
#include "app/nolvex_designer.h"

#include "configuration/configurationtoolbox.h"
#include "configuration/scenes/devicecontrolwidget.h"
#include "configuration/scenes/projectmaskparamswidget.h"
#include "configuration/scenes/projectsceneparamswidget.h"

#include "addressing/addresstab.h"
#include "app/commandline.h"
#include "app/dockwidgetparams.h"
#include "services/driverdatetimeupdater.h"
#include "app/mainstatusbar.h"
#include "core/preferences.h"
#include "services/softwareupdatemanager.h"
#include "app/startscreentab.h"
#include "configuration/programs/programtimelinewidget.h"
#include "configuration/programs/projectprogramparamswidget.h"
#include "configuration/programs/projectdelayparamswidget.h"
#include "configuration/programs/projectprogramtable.h"
#include "configuration/programs/projectsequenceparamswidget.h"
#include "configuration/programs/projectsequencewidget.h"
#include "configuration/configtab.h"
#include "effectpanels/effectswidget.h"
#include "configuration/events/eventactiontable.h"
#include "controller/settings/smartphonezoneconfigwidget.h"
#include "configuration/events/eventparamswidget.h"
#include "connection/communicationmanager.h"
#include "connection/drivercommunicationguimanager.h"
#include "controller/controllermenu.h"
#include "controller/connection/driverconnectionstatuswidget.h"
#include "controller/rdm/rdmtab.h"
#include "controller/settings/settingstab.h"
#include "core/userprompts.h"
#include "editing/projectautosaver.h"
#include "library/devicelibrarywidget.h"
#include "lists/projectzoneswidget.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectelementgroup.h"
#include "model/hardware/projectzone.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectmanager.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/undostack.h"
#include "plan/customgraphicsscene.h"
#include "plan/graphicprojectwidget.h"
#include "lists/projectelementsgui.h"
#include "projectfile/projectreader.h"
#include "shows/movieelementparamswidget.h"
#include "shows/movietimelinewidget.h"
#include "shows/projectmovieparamswidget.h"
#include "simulation/driversimulator.h"
#include "simulationviews/driversimulatorwidget.h"
#include "simulationviews/simulationtab.h"
#include "ui_nolvex_designer.h"
#include "touchpanel/library/touchpanellibrarymodel.h"
#include "touchpanel/workspace/touchpaneltab.h"
#include "widgets/iconloader.h"
#include "widgets/maintabbar.h"
#include "widgets/nvbutton.h"
#include "widgets/separatetabwidget.h"
#include "widgets/undokeyfilter.h"
#include "widgets/widgetutils.h"
#include "widgets/windowfitter.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPair>
#include <QResizeEvent>
#include <QScrollArea>
#include <QShortcut>
#include <QTextEdit>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

// Whether the window was maximized when it went full screen, so leaving full screen
// returns to that state.
bool _maximized = false;

} // namespace

// Later steps lean on earlier ones: setupUi() and createMenus() make the widgets and actions that
// the rest connects, the undo stack is fetched before its actions are wired, and the tabs are
// inserted before they are hidden or disabled by index. With ViewsAtOnce the views are built just
// before the window shows; otherwise they wait for ensureViews().
Nolvex_Designer::Nolvex_Designer(QWidget* parent, ViewBuilding building)
    : QMainWindow(parent)
    , m_ui(std::make_unique<Ui_Nolvex_DesignerClass>())
{
    Preferences* preferences = Preferences::getInstance();
    const QString userFiles = preferences->getUserFilesPath();
    // mkpath also creates missing parent folders, so the path may be several levels deep and not
    // exist at all.
    if (!QDir(userFiles).exists())
        QDir().mkpath(userFiles);

    m_ui->setupUi(this);
    // Makes the actions that the lines below connect, disable or use as insertion points; none of
    // them may be touched before this call.
    createMenus();
    // Dialogs are widened to show their whole title and kept on their screen.
    qApp->installEventFilter(new WindowFitter(this));
    // Ctrl+Z reaches the project's undo history from the value boxes and fields too.
    qApp->installEventFilter(new UndoKeyFilter(this));

    m_statusBar = new MainStatusBar(this);
    setStatusBar(m_statusBar);
    SoftwareUpdateManager::getInstance();
    connect(m_aboutQtAction, &QAction::triggered, this, &Nolvex_Designer::showAboutQt);
    connect(m_licenseAction, &QAction::triggered, this, &Nolvex_Designer::showLicense);
    connect(m_checkForUpdatesAction, &QAction::triggered, this, &Nolvex_Designer::checkForUpdates);

    // The console is shown only in developer mode; it belongs to the window either way.
    m_debugConsole = new QTextEdit(this);
    m_debugConsole->setReadOnly(true);
    m_debugConsole->hide();
    if (preferences->isDeveloper())
        createDeveloperCommands();
    connect(m_importCsvAction, &QAction::triggered, this, &Nolvex_Designer::slotScenesReadCSV);
    connect(m_exportCsvAction, &QAction::triggered, this, &Nolvex_Designer::slotScenesSaveCSV);
    if (preferences->gamesEnabled()) {
        m_snakeShortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Alt+S")), this);
        m_snakeShortcut->setContext(Qt::WindowShortcut);
        connect(m_snakeShortcut, &QShortcut::activated, this, &Nolvex_Designer::slotSnake);
        m_tetrisShortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Alt+T")), this);
        m_tetrisShortcut->setContext(Qt::WindowShortcut);
        connect(m_tetrisShortcut, &QShortcut::activated, this, &Nolvex_Designer::slotTetris);
    }
    connect(m_aboutAction, &QAction::triggered, this, &Nolvex_Designer::slotAboutInfo);
    connect(m_manualAction, &QAction::triggered, this, &Nolvex_Designer::slotManual);

    // The inner main window is a plain child, not a window of its own.
    m_ui->dockWindow->setWindowFlags(Qt::WindowFlags());

    qRegisterMetaType<QList<QString>>("QList<QString>");
    m_projectFileExtensions = ProjectManager::getInstance()->getFileExtensions();

    m_dateTimeUpdater = new DriverDateTimeUpdater(this);
    m_driverConnectionStatusWidget = new DriverConnectionStatusWidget(this);
    m_ui->horizontalLayout_2->addWidget(m_driverConnectionStatusWidget);
    // The connection status stands at the right end of the top row, the menu bar's: beside
    // the tab bar, the seven tabs and the strip need more than a 1280-pixel screen.
    m_menuBar->setCornerWidget(m_ui->Information, Qt::TopRightCorner);
    WidgetUtils::keepCornerWidgetsPlaced(m_menuBar);

    m_startScreenTab = new StartScreenTab(this);
    m_startScreenTab->setAllowedExtensions(m_projectFileExtensions);
    if (Preferences::getInstance()->isDeveloper())
        connect(m_importNv862Action, &QAction::triggered, this, &Nolvex_Designer::slotImportNv862Config,
                Qt::UniqueConnection);
    else
        m_importNv862Action->setVisible(false);
    m_ui->dockWindow->setDockNestingEnabled(true);

    m_undoStack = UndoStack::getUndoStack();
    // QUndoStack accepts a limit only while it is empty, so this has to be set before the first
    // command. At the 31st command the oldest is deleted, and if the saved state lay before it,
    // undoing can no longer make the stack clean.
    m_undoStack->setUndoLimit(30);
    connect(m_undoStack, &QUndoStack::cleanChanged, this, &Nolvex_Designer::slotUndoStackCleanChanged);
    setWindowTitle(getWindowTitleString());

    connect(m_undoAction, &QAction::triggered, m_undoStack, &QUndoStack::undo);
    connect(m_redoAction, &QAction::triggered, m_undoStack, &QUndoStack::redo);
    connect(m_undoStack, &QUndoStack::canUndoChanged, m_undoAction, &QAction::setEnabled);
    connect(m_undoStack, &QUndoStack::canRedoChanged, m_redoAction, &QAction::setEnabled);
    connect(m_undoStack, &QUndoStack::undoTextChanged, this, &Nolvex_Designer::updateUndoTexts);
    connect(m_undoStack, &QUndoStack::redoTextChanged, this, &Nolvex_Designer::updateUndoTexts);
    // canUndoChanged and canRedoChanged report changes only, and an empty stack sends none; new
    // actions start enabled, so both are switched off by hand.
    m_undoAction->setEnabled(false);
    m_redoAction->setEnabled(false);
    updateUndoTexts();

    // Both lower corners go to the side areas: docks at the left and right reach the full height
    // and the bottom docks lie between them.
    m_ui->dockWindow->setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    m_ui->dockWindow->setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);

    // Both objects report to eventFilter(): the View menu so that it stays open after a click, the
    // inner window so that its size reaches the touch-panel tab.
    m_viewMenu->installEventFilter(this);
    m_ui->dockWindow->installEventFilter(this);
    // The docks' entries come with the views.
    connect(m_viewMenu, &QMenu::aboutToShow, this, &Nolvex_Designer::ensureViews);
    setEditMenuEnabled(false);
    m_closeProjectAction->setEnabled(false);
    m_saveAction->setEnabled(false);
    m_saveAsAction->setEnabled(false);
    m_importCsvAction->setEnabled(false);
    m_exportCsvAction->setEnabled(false);

    // The tab bar sits in the top row, beside the connection status.
    auto* tabBarLayout = new QHBoxLayout(m_ui->tabBarHolder);
    tabBarLayout->setContentsMargins(0, 0, 0, 0);
    tabBarLayout->addWidget(m_ui->tabWidgetMain->getTabBar());
    // Every tab stays in sight: the row never scrolls, the window keeps room for all.
    m_ui->tabWidgetMain->getTabBar()->setUsesScrollButtons(false);

    connect(m_startScreenTab, &StartScreenTab::newProjectRequested, this, &Nolvex_Designer::slotNewProjectRequested);
    connect(m_startScreenTab, &StartScreenTab::openRequested, this, &Nolvex_Designer::slotOpenRequested);
    connect(m_startScreenTab, &StartScreenTab::openManualRequested, this, &Nolvex_Designer::slotManual);
    // Shown only while no project is open, so no reminder is needed.
    connect(m_startScreenTab, &StartScreenTab::openPathRequested, this, &Nolvex_Designer::openProjectFromPath);
    connect(m_startScreenTab, &StartScreenTab::retrieveProjectRequested, this, &Nolvex_Designer::retrieveProject);

    m_ui->tabWidgetMain->setIconSize(IconLoader::mainTabIconSize);
    insertTabs();

    const bool nv517 = ProjectManager::getInstance()->projectType() == PROJECT_NV517;
    // RDM needs developer mode and a project type other than NV517; the touch panel needs just the
    // latter. Of the seven tabs an NV517 window shows five, another type six, or all seven in
    // developer mode.
    if (nv517 || !preferences->isDeveloper())
        m_ui->tabWidgetMain->setTabVisible(Rdm, false);
    if (nv517)
        m_ui->tabWidgetMain->setTabVisible(Touchpanel, false);

    m_fullScreen = false;
    // Counts through the tab numbers, so the enum has to keep these values in one run; a tab
    // placed outside VisualProject to Touchpanel would stay enabled. Settings, which holds the
    // start screen, stays usable without a project.
    for (int tab = VisualProject; tab <= Touchpanel; ++tab)
        m_ui->tabWidgetMain->setTabEnabled(tab, false);
    m_ui->tabWidgetMain->setMinimumHeight(200);

    preferences->refreshRecentProjectPaths();
    refreshRecentFiles();

    m_projectReader = std::make_unique<ProjectReader>();
    // The reader answers before readProject returns: a file the window reads for a request
    // arrives with it.
    connect(m_projectReader.get(), &ProjectReader::projectReadOk, this, [this](Project* project, QString path) {
        // A read that this window did not start for a request leaves m_readingRequest at zero and
        // is given a new request number here, so takeProject() gets a number either way.
        takeProject(project, path, m_readingRequest ? m_readingRequest : nextRequest());
    });
    connect(m_projectReader.get(), &ProjectReader::projectReadFailed, this, &Nolvex_Designer::projectReadFailed);
    m_autosaver = std::make_unique<ProjectAutosaver>();
    // The offer needs both halves: a last run that did not end normally, and a copy that can be
    // read back. It is settled before start() sets the autosaver running.
    m_startScreenTab->setAllowAutosave(m_autosaver->hasCrashed() && m_autosaver->canRetrieveProject());
    // Written on the autosaver's thread, told on this one.
    connect(m_autosaver.get(), &ProjectAutosaver::autosaveFailed, this, &Nolvex_Designer::autosaveFailed);
    connect(m_autosaver.get(), &ProjectAutosaver::projectAutosaved, this, &Nolvex_Designer::autosaveSucceeded);

    m_waitingTimer = new QTimer(this);
    // Configured but not started here; while it runs, projects waiting to open are looked at ten
    // times a second.
    m_waitingTimer->setInterval(100);
    connect(m_waitingTimer, &QTimer::timeout, this, &Nolvex_Designer::takeWaitingProjects);

    m_autosaveTimer = new QTimer(this);
    m_autosaveTimer->setInterval(preferences->autosaveInterval());
    connect(m_autosaveTimer, &QTimer::timeout, this, &Nolvex_Designer::autosaveProject);
    // The copy travels to the autosaver's own thread, which writes and deletes it.
    connect(this, &Nolvex_Designer::signalAutosaveProject, this, [this](Project* copy) { m_autosaver->submit(copy); });
    // The controller sessions and the autosave start threads of their own, and a thread
    // cannot start while the OpenGL driver loads beside the start-up steps (the library
    // loader is held): they come last, so that the window's other parts are made meanwhile.
    createControllerMenu();
    m_autosaver->start();

    // Null means no choice: the method falls back to the one manager createControllerMenu() has
    // just registered, so this must follow that call. The literal picks the pointer overload, not
    // the one taking a type name. The views do not exist yet and get the manager in buildViews().
    activeConnectionManagerChanged(nullptr);

    m_preferencesMenu->addAction(m_preferencesAction);
    connect(m_preferencesAction, &QAction::triggered, this, &Nolvex_Designer::showApplicationSettingsDialog);
    // Marks where the dock entries end: addViewMenuToggle() inserts in front of it, which lets
    // docks built much later still appear above Fullscreen.
    m_viewMenuDocksEnd = m_viewMenu->addSeparator();
    m_fullscreenAction = new QAction(tr("Fullscreen"), this);
    m_fullscreenAction->setShortcut(QKeySequence(QStringLiteral("F12")));
    m_fullscreenAction->setCheckable(true);
    m_fullscreenAction->setChecked(false);
    m_viewMenu->addAction(m_fullscreenAction);
    connect(m_fullscreenAction, &QAction::triggered, this, &Nolvex_Designer::slotFullscreenToggled);
    connect(preferences, &Preferences::tabsSlimChanged, this,
            [this](bool) { m_ui->tabWidgetMain->setHideUpper(m_fullScreen); });
    m_ui->tabWidgetMain->setHideUpper(false);
    // The command exists just for an editable library. Its handler builds the views first, because
    // m_deviceLibraryWidget is made in createDocks().
    if (preferences->isLibraryEditable()) {
        m_saveDeviceLibraryAsAction = new QAction(tr("Save device library as..."), this);
        m_fileMenu->insertAction(m_importCsvAction, m_saveDeviceLibraryAsAction);
        connect(m_saveDeviceLibraryAsAction, &QAction::triggered, this, [this] {
            ensureViews();
            m_deviceLibraryWidget->saveDefaultLibraryAs();
        });
    }

    // Registered before the views are built, so that the window can already be found through its
    // instance while their constructors run.
    setInstance(this);
    if (building == ViewsAtOnce)
        buildViews();
    showMaximized();
}

// The entry for code that needs a page, dock or editor; calling it again costs nothing, since
// m_viewsBuilt lets the build run once.
void Nolvex_Designer::ensureViews()
{
    if (!m_viewsBuilt)
        buildViews();
}

// Each step uses what the ones before made. createDocks() needs the Config, simulation and
// touch-panel pages, createElementEditors() needs the tool box from createDocks(), and
// connectViews() needs pages, docks and editors together. The pages replace their placeholders
// before the signals are connected, so swapping them sets off none of the tab-change slots.
void Nolvex_Designer::buildViews()
{
    // Set first, not last: handDriverManagerToViews() below stops early while the flag is false,
    // and an ensureViews() reached from inside the build must not begin a second one.
    m_viewsBuilt = true;
    createTabPages();
    m_configTab->setDockNestingEnabled(true);
    handUndoStackToTabs();
    connectPlanScenes();

    createDocks();
    // The index ties three lists together: this one, dockNames below and the titles in
    // changeEvent(). Entry 3, for example, is the configuration dock, named
    // configurationToolBoxWidget and titled Configuration. A dock added here needs its entry at
    // the same place in both others, or the index runs past their end.
    m_dockParams = {m_deviceLibraryDock, m_projectElementsDock, m_projectZonesDock, m_configurationDock,
                    m_effectsDock,       m_paramsDock,          m_controlDock,      m_simulationDock};
    const QStringList dockNames = {QStringLiteral("deviceLibraryDockWidget"),   QStringLiteral("projectElementsDockWidget"),
                                   QStringLiteral("projectZonesDockWidget"),    QStringLiteral("configurationToolBoxWidget"),
                                   QStringLiteral("effectsDockWidget"),         QStringLiteral("paramsDockWidget"),
                                   QStringLiteral("controlDockWidget"),         QStringLiteral("simulationDockWidget")};
    for (int i = 0; i < m_dockParams.size(); ++i) {
        DockWidgetParams* params = m_dockParams.at(i);
        // Qt's saveState() and restoreState() recognise a dock by its object name, so a renamed
        // dock would not find its place in a stored layout.
        params->dock()->setObjectName(dockNames.at(i));
        params->toggleViewAction()->setEnabled(false);
        params->setVisible(true);
        params->dock()->hide();
    }

    createElementEditors();
    putPagesIntoTabs();

    // Queued connections find argument types by the text of the signal's signature, and a type
    // unknown under that text makes Qt drop the call with a warning. Nested templates are written
    // there with a space between the closing brackets, hence the name of the element list.
    qRegisterMetaType<QSharedPointer<ProjectEvent>>("QSharedPointer<ProjectEvent>");
    qRegisterMetaType<QList<QSharedPointer<ProjectElement>>>("QList<QSharedPointer<ProjectElement> >");
    // Registered without its class: a signal that writes the type unqualified carries the short
    // name, which Upgrader::DriverStatusInfo would not match.
    qRegisterMetaType<Upgrader::DriverStatusInfo>("DriverStatusInfo");
    qRegisterMetaType<QSharedPointer<ProjectScene>>("QSharedPointer<ProjectScene>");
    qRegisterMetaType<QSharedPointer<ProjectProgram>>("QSharedPointer<ProjectProgram>");
    connectViews();
    handDriverManagerToViews(CommunicationManager::getInstance()->driverGuiManager());
    giveTouchpanelTabItsShownSize();
}

// Runs at the end of buildViews() and on a resize of the inner window, which can happen before the
// tab exists; hence the null check.
void Nolvex_Designer::giveTouchpanelTabItsShownSize()
{
    if (!m_touchpanelTab)
        return;
    // The touch-panel tab uses none of the docks: shown, its page fills the inner window,
    // less the tab widget's frame.
    SeparateTabWidget* tabs = m_ui->tabWidgetMain;
    // The difference of the two sizes is the border on both sides together. With a tab widget of
    // 1000 x 700 and contents of 996 x 696 the frame is 4 x 4, and an inner window of 1280 x 800
    // gives the page 1276 x 796.
    const QSize frame = tabs->size() - tabs->contentsRect().size();
    m_touchpanelTab->setShownSize(m_ui->dockWindow->size() - frame);
}

// Takes things down against the direction of their use: the timer and thread that could still ask
// for the project stop first, the project itself goes last, and Qt deletes the remaining child
// widgets after the body.
Nolvex_Designer::~Nolvex_Designer()
{
    // Messages during and after teardown no longer go through the console handler.
    qInstallMessageHandler(nullptr);
    setInstance(nullptr);
    // A quit that waited for a send and did not see its end leaves the application as it was.
    if (m_quitAfterSends)
        QApplication::setQuitOnLastWindowClosed(true);
    // No further autosaveProject() may come once the autosaver is gone.
    m_autosaveTimer->stop();
    // A normal end: the next start offers no recovery.
    m_autosaver->done();
    m_autosaver->stop();
    m_autosaver.reset();

    // The list holds the same pointers that are deleted below, so it is emptied first and nothing
    // can walk over dead entries. If the views were never built these pointers are null, which
    // delete ignores.
    m_dockParams.clear();
    for (DockWidgetParams* params : {m_simulationDock, m_controlDock, m_paramsDock, m_effectsDock, m_configurationDock,
                                     m_projectZonesDock, m_projectElementsDock, m_deviceLibraryDock})
        delete params;

    // What still waited to open never opens.
    for (const WaitingProject& waiting : qAsConst(m_waitingProjects))
        delete waiting.project;
    m_waitingProjects.clear();

    // The project goes before the views that still point at it.
    Project* project = m_project;
    // Both references are dropped before the deletion, so that code called while the project dies
    // finds no current project. The undo stack is emptied in between, so its commands are
    // destroyed while the project still exists.
    m_project = nullptr;
    ProjectManager::getInstance()->setCurrentProject(nullptr);
    if (m_undoStack)
        m_undoStack->clear();
    delete project;
}

// Makes menus and actions without most of their texts; updateMenuTexts() supplies those at the end
// and again after a language change. The controller menu does not come from here:
// createControllerMenu() inserts it before Preferences later.
void Nolvex_Designer::createMenus()
{
    m_menuBar = new QMenuBar(this);
    m_fileMenu = new QMenu(m_menuBar);
    m_editMenu = new QMenu(m_menuBar);
    m_viewMenu = new QMenu(m_menuBar);
    m_preferencesMenu = new QMenu(m_menuBar);
    m_helpMenu = new QMenu(m_menuBar);
    m_menuBar->addMenu(m_fileMenu);
    m_menuBar->addMenu(m_editMenu);
    m_menuBar->addMenu(m_viewMenu);
    m_menuBar->addMenu(m_preferencesMenu);
    if (CommandLine::getInstance()->isSet(QStringLiteral("tools"))) {
        m_toolsMenu = new QMenu(tr("Tools"), m_menuBar);
        m_menuBar->addMenu(m_toolsMenu);
    }
    m_menuBar->addMenu(m_helpMenu);

    m_newAction = new QAction(this);
    m_newAction->setShortcut(QKeySequence::New);
    connect(m_newAction, &QAction::triggered, this, &Nolvex_Designer::slotNewProjectRequested);
    m_openAction = new QAction(this);
    m_openAction->setShortcut(QKeySequence::Open);
    connect(m_openAction, &QAction::triggered, this, &Nolvex_Designer::slotOpenRequested);
    m_fileMenu->addAction(m_newAction);
    m_fileMenu->addAction(m_openAction);
    m_recentFilesMenu = new QMenu(this);
    m_fileMenu->addMenu(m_recentFilesMenu);
    m_fileMenu->addSeparator();
    m_saveAction = new QAction(this);
    m_saveAction->setShortcut(QKeySequence::Save);
    connect(m_saveAction, &QAction::triggered, this, &Nolvex_Designer::slotSaveActionTriggered);
    m_saveAsAction = new QAction(this);
    m_saveAsAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    connect(m_saveAsAction, &QAction::triggered, this, &Nolvex_Designer::slotSaveAsActionTriggered);
    m_fileMenu->addAction(m_saveAction);
    m_fileMenu->addAction(m_saveAsAction);
    m_fileMenu->addSeparator();
    m_importNv862Action = new QAction(this);
    m_importCsvAction = new QAction(this);
    m_exportCsvAction = new QAction(this);
    m_fileMenu->addAction(m_importNv862Action);
    m_fileMenu->addAction(m_importCsvAction);
    m_fileMenu->addAction(m_exportCsvAction);
    m_fileMenu->addSeparator();
    m_closeProjectAction = new QAction(this);
    m_closeProjectAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+W")));
    connect(m_closeProjectAction, &QAction::triggered, this, &Nolvex_Designer::slotCloseProject);
    m_fileMenu->addAction(m_closeProjectAction);
    m_fileMenu->addSeparator();
    m_exitAction = new QAction(this);
    m_exitAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    // Goes through close(), so leaving by the menu takes the same path as the window's close
    // button.
    connect(m_exitAction, &QAction::triggered, this, &QWidget::close);
    m_fileMenu->addAction(m_exitAction);

    // Undo above Redo, each naming the step it takes back or brings again.
    m_undoAction = new QAction(this);
    m_undoAction->setShortcut(QKeySequence::Undo);
    m_redoAction = new QAction(this);
    // The platform's redo keys, and Ctrl+Shift+Z wherever it is not one of them.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    const QKeySequence ctrlShiftZ(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    if (!redoKeys.contains(ctrlShiftZ))
        redoKeys << ctrlShiftZ;
    m_redoAction->setShortcuts(redoKeys);
    m_editMenu->addAction(m_undoAction);
    m_editMenu->addAction(m_redoAction);

    m_preferencesAction = new QAction(this);

    m_aboutAction = new QAction(this);
    m_manualAction = new QAction(this);
    m_aboutQtAction = new QAction(this);
    m_licenseAction = new QAction(this);
    m_checkForUpdatesAction = new QAction(this);
    for (QAction* action : {m_aboutAction, m_manualAction, m_aboutQtAction, m_licenseAction, m_checkForUpdatesAction})
        m_helpMenu->addAction(action);

    // Reaches updateUndoTexts() while m_undoStack is not yet fetched; that method's null check is
    // for this call.
    updateMenuTexts();
    setMenuBar(m_menuBar);
}

void Nolvex_Designer::setEditMenuEnabled(bool enabled)
{
    // Its title in the menu bar shows it too.
    m_editMenu->setEnabled(enabled);
    m_editMenu->menuAction()->setEnabled(enabled);
}

// Called from the constructor after createMenus() and after the console is made, since it inserts
// before the CSV entry and puts the console in a dialog, whose layout makes the dialog its new
// parent.
void Nolvex_Designer::createDeveloperCommands()
{
    m_changeDriverAction = new QAction(tr("Change driver"), this);
    m_fileMenu->insertAction(m_importCsvAction, m_changeDriverAction);
    connect(m_changeDriverAction, &QAction::triggered, this, &Nolvex_Designer::translateProject);

    m_debugConsoleDialog = new QDialog(this);
    auto* layout = new QVBoxLayout(m_debugConsoleDialog);
    layout->addWidget(m_debugConsole);
    // The constructor hid the console explicitly, and such a widget stays hidden when its parent
    // appears; it has to be shown again by hand.
    m_debugConsole->show();
    auto* clear = new NvButton(tr("Clear console"), m_debugConsoleDialog);
    layout->addWidget(clear);
    connect(clear, &QPushButton::clicked, m_debugConsole, &QTextEdit::clear);
    m_showDebugConsoleAction = new QAction(tr("Show debug console"), this);
    m_fileMenu->addAction(m_showDebugConsoleAction);
    connect(m_showDebugConsoleAction, &QAction::triggered, m_debugConsoleDialog, &QWidget::show);
}

// Makes a connection manager and files it under the family's name, the key by which
// activeConnectionManagerChanged() finds it again. The manager is set as the current one before
// ControllerMenu is built on it.
void Nolvex_Designer::createControllerMenu()
{
    const QString driverString = ProjectManager::projectDriverString(ProjectManager::getInstance()->projectType(),
                                                                     BRAND_NOLVEX);
    QString title = driverString;
    // The ampersand makes X the menu's keyboard letter: a family called NVX would read NV&X and
    // open with Alt+X. A name without a capital X stays unchanged.
    title.replace(QLatin1Char('X'), QStringLiteral("&X"));
    m_controllerMenu = new QMenu(title, m_menuBar);
    m_menuBar->insertMenu(m_preferencesMenu->menuAction(), m_controllerMenu);
    // The connection front-end fills the menu with its commands.
    auto* manager = new DriverCommunicationGUImanager(this, driverString, this);
    m_communicationManagers.insert(driverString, manager);
    CommunicationManager::getInstance()->setDriverGuiManager(manager);
    m_controllerMenuView = new ControllerMenu(manager, m_controllerMenu, this);
}

void Nolvex_Designer::createTabPages()
{
    m_settingsTab = new SettingsTab(this);
    m_settingsTab->setTimeUpdater(m_dateTimeUpdater);
    m_graphicProjectWidget = new GraphicProjectWidget(this);
    m_graphicProjectWidget->setObjectName(QStringLiteral("Visual tab - graphics project widget"));
    m_addressTab = new AddressTab(this);
    m_rdmTab = new RdmTab(this);
    m_rdmTab->setObjectName(QStringLiteral("RdmTab"));
    m_configTab = new ConfigTab(this);
    m_configTab->setObjectName(QStringLiteral("ConfigTab"));
    m_simulationTab = new SimulationTab(this);
    m_simulationTab->setObjectName(QStringLiteral("SimulationTab"));
    m_simulationTab->setMainWindow(dockWindow());
    m_touchpanelTab = new TouchpanelTab(this);
    // The settings page gets no tab in putPagesIntoTabs(). As a direct child of the window it
    // would otherwise be drawn over the other widgets when the window shows.
    m_settingsTab->hide();
}

DockWidgetParams* Nolvex_Designer::createDock(const QString& title, QWidget* content, Qt::DockWidgetArea area,
                                              Qt::DockWidgetAreas allowedAreas, Qt::Orientation orientation)
{
    auto* params = new DockWidgetParams(this);
    params->setDock(addDockWidget(title, content, area, allowedAreas, orientation));
    return params;
}

// The order of the calls is the order of the View menu: eight docks made here, with the program
// timeline's entry between Control and Simulation, and the touch-panel tab's three entries at the
// end, twelve in all. The pages of createTabPages() have to exist, as several docks and entries
// come from them.
void Nolvex_Designer::createDocks()
{
    const Qt::DockWidgetAreas sides = Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea;
    const Qt::DockWidgetAreas sidesAndBottom = sides | Qt::BottomDockWidgetArea;

    m_deviceLibraryWidget = new DeviceLibraryWidget(this);
    m_deviceLibraryDock =
        createDock(tr("Device Library"), m_deviceLibraryWidget, Qt::LeftDockWidgetArea, sides, Qt::Vertical);

    m_projectElementsGUI = new ProjectElementsGUI(this);
    m_projectElementsGUI->setUndoStack(m_undoStack);
    m_projectElementsDock =
        createDock(tr("Devices"), m_projectElementsGUI, Qt::RightDockWidgetArea, sides, Qt::Vertical);

    m_projectZonesWidget = new ProjectZonesWidget(this);
    m_projectZonesDock = createDock(tr("Zones"), m_projectZonesWidget, Qt::RightDockWidgetArea, sides, Qt::Vertical);

    m_configurationScrollArea = new QScrollArea(this);
    m_configurationScrollArea->setWidgetResizable(true);
    m_configurationScrollArea->setMinimumWidth(260);
    m_configurationScrollArea->setFrameShape(QFrame::NoFrame);
    m_configurationToolBox = new ConfigurationToolBox;
    m_configurationToolBox->setObjectName(QStringLiteral("ConfigurationToolBox"));
    m_configurationToolBox->setUndoStack(m_undoStack);
    // The tool box was made without a parent because setWidget() hands it to the scroll area,
    // which from then on owns it.
    m_configurationScrollArea->setWidget(m_configurationToolBox);
    m_configurationDock = createDock(tr("Configuration", "toolBox"), m_configurationScrollArea,
                                     Qt::LeftDockWidgetArea, sides, Qt::Vertical);

    m_effectsWidget = new EffectsWidget(this);
    m_effectsWidget->setObjectName(QStringLiteral("EffectsWidget"));
    m_configTab->attachEffectsPanel(m_effectsWidget);
    m_effectsWidget->setUndoStack(m_undoStack);
    m_effectsDock = createDock(tr("Effects"), m_effectsWidget, Qt::RightDockWidgetArea, sides, Qt::Vertical);

    m_paramsDock =
        createDock(tr("Params"), new QWidget(this), Qt::BottomDockWidgetArea, sidesAndBottom, Qt::Horizontal);
    m_controlDock =
        createDock(tr("Control"), new QWidget(this), Qt::BottomDockWidgetArea, sidesAndBottom, Qt::Horizontal);

    // The dock comes from the Config tab, so just its menu entry is added here and it gets no
    // DockWidgetParams.
    addViewMenuToggle(m_configTab->getProgramTimelineDockWidget()->toggleViewAction());

    m_driverSimulatorWidget = new DriverSimulatorWidget(m_simulationTab, this);
    m_driverSimulatorWidget->setObjectName(QStringLiteral("DriverSimulatorWidget"));
    m_simulationDock = createDock(tr("Simulation"), m_driverSimulatorWidget, Qt::LeftDockWidgetArea, sidesAndBottom,
                                  Qt::Horizontal);

    // The touch-panel tab's parameters, page manager and library dock toggles follow here.
    addViewMenuToggle(m_touchpanelTab->getParametersDock()->toggleViewAction());
    addViewMenuToggle(m_touchpanelTab->getPageManagerDock()->toggleViewAction());
    addViewMenuToggle(m_touchpanelTab->getLibraryDock()->toggleViewAction());
}

// Each entry goes directly before the separator, so entries added as A, B, C read in that order
// from the top.
void Nolvex_Designer::addViewMenuToggle(QAction* toggle)
{
    // Before the separator and Fullscreen, which may be there already.
    m_viewMenu->insertAction(m_viewMenuDocksEnd, toggle);
}

// Makes the editors for the single kinds of element, all hidden at first. They are children of the
// window without a place in any layout, so one that is not hidden would appear on top of the
// window's contents.
void Nolvex_Designer::createElementEditors()
{
    m_projectSceneParamsWidget = new ProjectSceneParamsWidget(this);
    m_projectSceneParamsWidget->setObjectName(QStringLiteral("ProjectSceneParamsWidget"));
    m_projectSceneParamsWidget->setUndoStack(m_undoStack);
    m_projectSceneParamsWidget->setParams(true);
    m_projectSceneParamsWidget->hide();
    m_projectMaskParamsWidget = new ProjectMaskParamsWidget(this);
    m_projectMaskParamsWidget->setObjectName(QStringLiteral("ProjectMaskParamsWidget"));
    m_projectMaskParamsWidget->setUndoStack(m_undoStack);
    m_projectMaskParamsWidget->setParams(true);
    m_projectMaskParamsWidget->hide();
    m_projectProgramParamsWidget = new ProjectProgramParamsWidget(this);
    m_projectProgramParamsWidget->setObjectName(QStringLiteral("ProjectProgramParamsWidget"));
    m_projectProgramParamsWidget->setUndoStack(m_undoStack);
    m_projectProgramParamsWidget->setParams(true);
    m_projectProgramParamsWidget->hide();
    m_deviceControlWidget = new DeviceControlWidget(this);
    m_deviceControlWidget->setObjectName(QStringLiteral("DeviceControlWidget"));
    m_deviceControlWidget->setUndoStack(m_undoStack);
    m_deviceControlWidget->hide();
    m_projectProgramTable = new ProjectProgramTable(this);
    m_projectProgramTable->setObjectName(QStringLiteral("ProjectProgramTable"));
    m_projectProgramTable->setUndoStack(m_undoStack);
    m_projectProgramTable->hide();
    m_projectSequenceParamsWidget = new ProjectSequenceParamsWidget(true, this);
    m_projectSequenceParamsWidget->setObjectName(QStringLiteral("ProjectSequenceParamsWidget"));
    m_projectSequenceParamsWidget->hide();
    m_projectSequenceWidget = new ProjectSequenceWidget(this);
    m_projectSequenceWidget->setObjectName(QStringLiteral("ProjectSequenceWidget"));
    m_projectSequenceWidget->setUndoStack(m_undoStack);
    m_projectSequenceWidget->hide();
    m_projectDelayParamsWidget = new ProjectDelayParamsWidget(this);
    m_projectDelayParamsWidget->setObjectName(QStringLiteral("ProjectDelayParamsWidget"));
    m_projectDelayParamsWidget->hide();
    // Made without a parent, since it goes into the scroll area made next; the scroll area is what
    // gets named and hidden.
    m_projectMovieParamsWidget = new ProjectMovieParamsWidget;
    m_projectMovieParamsWidget->setUndoStack(m_undoStack);
    m_projectMovieParamsWidgetScrollArea = new ProjectMovieParamsWidgetScrollArea(m_projectMovieParamsWidget, this);
    m_projectMovieParamsWidgetScrollArea->setObjectName(QStringLiteral("ProjectMovieParamsWidgetScrollArea"));
    m_projectMovieParamsWidgetScrollArea->hide();
    m_eventParamsWidget = new EventParamsWidget(this);
    m_eventParamsWidget->setObjectName(QStringLiteral("EventParamsWidget"));
    m_eventParamsWidget->hide();
    m_eventActionTable = new EventActionTable(this);
    m_eventActionTable->setObjectName(QStringLiteral("EventActionTable"));
    m_eventActionTable->setUndoStack(m_undoStack);
    m_eventActionTable->hide();
    m_smartphoneZoneConfigWidget = new SmartphoneZoneConfigWidget(this);
    m_smartphoneZoneConfigWidget->setObjectName(QStringLiteral("SmartphoneZoneConfigWidget"));
    m_smartphoneZoneConfigWidget->setUndoStack(m_undoStack);
    m_smartphoneZoneConfigWidget->hide();
    m_movieElementParamsWidget = new MovieElementParamsWidget(this);
    m_movieElementParamsWidget->setObjectName(QStringLiteral("MovieElementParamsWidget"));
    m_movieElementParamsWidget->setUndoStack(m_undoStack);
    m_movieElementParamsWidget->hide();
    m_configurationToolBox->setConfigTab(m_configTab);
}

// Fills each place with its icon and title, but gives just the Settings place its real page, the
// start screen. The others get empty widgets, which keep the numbering, so that tabs can be hidden
// or disabled by enum value long before buildViews() makes their pages. The enum order has to
// match the order of insertion.
void Nolvex_Designer::insertTabs()
{
    IconLoader* icons = IconLoader::getInstance();
    SeparateTabWidget* tabs = m_ui->tabWidgetMain;
    const auto page = [this]() -> QWidget* { return new QWidget(this); };
    tabs->insertTab(Settings, m_startScreenTab, icons->getIcon(QStringLiteral("menu_settings")), tr("Settings"));
    tabs->insertTab(VisualProject, page(), icons->getIcon(QStringLiteral("menu_project")), tr("Project"));
    tabs->insertTab(Address, page(), icons->getIcon(QStringLiteral("menu_address")), tr("Addressing"));
    tabs->insertTab(Rdm, page(), icons->getIcon(QStringLiteral("Icon-32/RDM.svg")), tr("RDM"));
    tabs->insertTab(Config, page(), icons->getIcon(QStringLiteral("menu_config")), tr("Configuration"));
    tabs->insertTab(Simulation, page(), icons->getIcon(QStringLiteral("menu_simulation")), tr("Simulation"));
    tabs->insertTab(Touchpanel, page(), icons->getIcon(QStringLiteral("menu_touch")), tr("Touch Panel"));
}

// Hands each place its real page without inserting a tab again. replacePage() gives back the page
// that was there, the empty widget of insertTabs(), which is of no more use and is deleted.
// Settings keeps the start screen and is therefore not in the list.
void Nolvex_Designer::putPagesIntoTabs()
{
    SeparateTabWidget* tabs = m_ui->tabWidgetMain;
    const QList<QPair<int, QWidget*>> pages = {{VisualProject, m_graphicProjectWidget}, {Address, m_addressTab},
                                               {Rdm, m_rdmTab},           {Config, m_configTab},
                                               {Simulation, m_simulationTab},  {Touchpanel, m_touchpanelTab}};
    for (const auto& page : pages)
        delete tabs->replacePage(page.first, page.second);
}

void Nolvex_Designer::handUndoStackToTabs()
{
    // In this order: the settings, plan, addressing, Config, simulation and touch-panel tabs
    // (setUndoStack(m_undoStack)).
    m_settingsTab->setUndoStack(m_undoStack);
    m_graphicProjectWidget->setUndoStack(m_undoStack);
    m_addressTab->setUndoStack(m_undoStack);
    m_configTab->setUndoStack(m_undoStack);
    m_simulationTab->setUndoStack(m_undoStack);
    m_touchpanelTab->setUndoStack(m_undoStack);
}

void Nolvex_Designer::connectPlanScenes()
{
    // The plan scenes follow the size of these widgets (CustomGraphicsScene::setWidgetsForSize):
    // the plan, Config and simulation tabs' scenes {start screen, main tab widget, window};
    // the addressing tab's scene {addressing tab, start screen, main tab widget, window}.
    // Then the plan tab's scene becomes the master scene (setMasterGraphicsScene(true)).
    CustomGraphicsScene* planScene = m_graphicProjectWidget->getScene();
    planScene->setWidgetsForSize({m_startScreenTab, m_ui->tabWidgetMain, this});
    m_addressTab->getScene()->setWidgetsForSize({m_addressTab, m_startScreenTab, m_ui->tabWidgetMain, this});
    m_configTab->getGraphicsScene()->setWidgetsForSize({m_startScreenTab, m_ui->tabWidgetMain, this});
    m_simulationTab->getGraphicsScene()->setWidgetsForSize({m_startScreenTab, m_ui->tabWidgetMain, this});
    planScene->setMasterGraphicsScene(true);
}

// Four views share one selection of plan elements: the element list and the plan, addressing and
// Config tabs. Each sends its selection to the other three, twelve connections in all, and also to
// the device control and effects panels. A further view needs connections in both directions with
// each of the four, or its selection drifts from theirs. This must run once per window, as a
// repeated connect would call the slots twice.
void Nolvex_Designer::connectViews()
{
    // The device library and the zone list work on the plan tab's scene (setProjectScene,
    // setScene); then the connections between the views, queued for the selections of plan
    // elements and channels.
    CustomGraphicsScene* planScene = m_graphicProjectWidget->getScene();
    m_deviceLibraryWidget->setProjectScene(planScene);
    m_projectZonesWidget->setScene(planScene);

    // Queued, so the receiver runs after the sender has finished its own change and returned to
    // the event loop; called directly, views that answer each other would nest inside one
    // another's signals.
    connect(m_projectElementsGUI, &ProjectElementsGUI::selectionChanged, m_graphicProjectWidget,
            &GraphicProjectWidget::slotSelectionChanged, Qt::QueuedConnection);
    connect(m_graphicProjectWidget, &GraphicProjectWidget::selectionChanged, m_projectElementsGUI,
            &ProjectElementsGUI::slotSelectionChanged, Qt::QueuedConnection);
    // Not queued, unlike the selections: the plan switches its active group before the element
    // list's signal returns.
    connect(m_projectElementsGUI, &ProjectElementsGUI::ActiveProjectElementGroupChanged, m_graphicProjectWidget,
            &GraphicProjectWidget::slotActiveProjectElementGroupChanged);
    connect(m_projectZonesWidget, &AbstractProjectZoneWidget::ProjectZonesSelectionChanged, planScene,
            &CustomGraphicsScene::setActiveProjectZones);
    connect(m_graphicProjectWidget, &GraphicProjectWidget::coordinatesString, this,
            &Nolvex_Designer::slotCoordinatesString);
    connect(m_addressTab->getGraphicProject(), &GraphicProjectWidget::coordinatesString, this,
            &Nolvex_Designer::slotCoordinatesString);

    // The addressing tab shares the selection of fixtures with the plan tab and the element
    // list, and the selection of channels with the element list.
    connect(m_projectElementsGUI, &ProjectElementsGUI::selectionChanged, m_addressTab,
            &AddressTab::slotSelectionChanged, Qt::QueuedConnection);
    connect(m_graphicProjectWidget, &GraphicProjectWidget::selectionChanged, m_addressTab,
            &AddressTab::slotSelectionChanged, Qt::QueuedConnection);
    connect(m_addressTab, &AddressTab::selectionChanged, m_projectElementsGUI,
            &ProjectElementsGUI::slotSelectionChanged, Qt::QueuedConnection);
    connect(m_addressTab, &AddressTab::selectionChanged, m_graphicProjectWidget,
            &GraphicProjectWidget::slotSelectionChanged, Qt::QueuedConnection);
    qRegisterMetaType<QList<QSharedPointer<ChannelItem>>>("QList<QSharedPointer<ChannelItem> >");
    connect(m_projectElementsGUI, &ProjectElementsGUI::channelSelectionChanged, m_addressTab,
            &AddressTab::slotChannelSelectionChanged, Qt::QueuedConnection);
    connect(m_addressTab, &AddressTab::channelSelectionChanged, m_projectElementsGUI,
            &ProjectElementsGUI::slotChannelSelectionChanged, Qt::QueuedConnection);
    connect(m_projectElementsGUI, &ProjectElementsGUI::ActiveProjectElementGroupChanged, m_addressTab->getScene(),
            &CustomGraphicsScene::setProjectElementGroup);
    connect(m_projectZonesWidget, &AbstractProjectZoneWidget::ProjectZonesSelectionChanged, m_addressTab->getScene(),
            &CustomGraphicsScene::setActiveProjectZones);
    // A tab switch comes in two steps: the docks are released while the old tab is still current,
    // and slotCurrentTabChanged() follows once the new one is. Until the views are built neither
    // slot is connected.
    connect(m_ui->tabWidgetMain, &SeparateTabWidget::currentAboutToChange, this,
            &Nolvex_Designer::releaseDocksBeforeSwitch);
    connect(m_ui->tabWidgetMain, &QStackedWidget::currentChanged, this, &Nolvex_Designer::slotCurrentTabChanged);
    connect(m_configTab->getGraphicProject(), &GraphicProjectWidget::coordinatesString, this,
            &Nolvex_Designer::slotCoordinatesString);
    // The show editor: its status texts, its show to the element parameters, and their
    // request to repaint the layer rows.
    MovieTimelineWidget* showEditor = m_configTab->getMovieTimelineWidget();
    connect(showEditor, &MovieTimelineWidget::statusString, this, &Nolvex_Designer::slotCoordinatesString);
    connect(showEditor, &MovieTimelineWidget::movieChanged, m_movieElementParamsWidget,
            &MovieElementParamsWidget::setMovie);
    connect(m_movieElementParamsWidget, &MovieElementParamsWidget::updateLayersWidget, showEditor,
            &MovieTimelineWidget::slotUpdateLayers);
    connect(m_simulationTab->getGraphicProject(), &GraphicProjectWidget::coordinatesString, this,
            &Nolvex_Designer::slotCoordinatesString);
    connect(m_driverSimulatorWidget->driverSimulator(), &DriverSimulator::simulationStatusChanged, m_statusBar,
            &MainStatusBar::setSimulationStatus);

    // The Config tab's plan shares the selection of plan elements with the other views.
    connect(m_projectElementsGUI, &ProjectElementsGUI::selectionChanged, m_configTab, &ConfigTab::slotSelectionChanged,
            Qt::QueuedConnection);
    connect(m_graphicProjectWidget, &GraphicProjectWidget::selectionChanged, m_configTab,
            &ConfigTab::slotSelectionChanged, Qt::QueuedConnection);
    connect(m_addressTab, &AddressTab::selectionChanged, m_configTab, &ConfigTab::slotSelectionChanged,
            Qt::QueuedConnection);
    connect(m_configTab, &ConfigTab::selectionChanged, m_projectElementsGUI, &ProjectElementsGUI::slotSelectionChanged,
            Qt::QueuedConnection);
    connect(m_configTab, &ConfigTab::selectionChanged, m_graphicProjectWidget,
            &GraphicProjectWidget::slotSelectionChanged, Qt::QueuedConnection);
    connect(m_configTab, &ConfigTab::selectionChanged, m_addressTab, &AddressTab::slotSelectionChanged,
            Qt::QueuedConnection);
    connect(m_driverConnectionStatusWidget, &DriverConnectionStatusWidget::liveModeChanged, this,
            &Nolvex_Designer::liveModeChanged);
    connect(m_configurationToolBox, &ConfigurationToolBox::importScenesFromCSV, this,
            &Nolvex_Designer::slotScenesReadCSV);
    // Every view that selects plan elements tells the device control panel.
    connect(m_projectElementsGUI, &ProjectElementsGUI::selectionChanged, m_deviceControlWidget,
            &DeviceControlWidget::setProjectElements, Qt::QueuedConnection);
    connect(m_graphicProjectWidget, &GraphicProjectWidget::selectionChanged, m_deviceControlWidget,
            &DeviceControlWidget::setProjectElements, Qt::QueuedConnection);
    connect(m_addressTab, &AddressTab::selectionChanged, m_deviceControlWidget,
            &DeviceControlWidget::setProjectElements, Qt::QueuedConnection);
    connect(m_configTab, &ConfigTab::selectionChanged, m_deviceControlWidget, &DeviceControlWidget::setProjectElements,
            Qt::QueuedConnection);
    // The effects work on the selection of plan elements, and select the scenes they name.
    connect(m_projectElementsGUI, &ProjectElementsGUI::selectionChanged, m_effectsWidget,
            &EffectsWidget::setProjectElements, Qt::QueuedConnection);
    connect(m_graphicProjectWidget, &GraphicProjectWidget::selectionChanged, m_effectsWidget,
            &EffectsWidget::setProjectElements, Qt::QueuedConnection);
    connect(m_addressTab, &AddressTab::selectionChanged, m_effectsWidget, &EffectsWidget::setProjectElements,
            Qt::QueuedConnection);
    connect(m_configTab, &ConfigTab::selectionChanged, m_effectsWidget, &EffectsWidget::setProjectElements,
            Qt::QueuedConnection);
    connect(m_effectsWidget, &EffectsWidget::activeScene, this, [this](QSharedPointer<ProjectScene> scene) {
        if (m_project && scene)
            m_project->setActiveConfigElement(scene);
    });
    connect(m_effectsWidget, &EffectsWidget::activeListScene, this,
            [this](QList<QSharedPointer<ProjectScene>> scenes) {
                if (!m_project)
                    return;
                // A QVariant keeps the exact type of its list, and a list of scene pointers is a
                // different type from a list of element pointers. The scenes are therefore copied
                // into a list of the base type, which shares them and does not duplicate them.
                QList<QSharedPointer<ProjectConfigElement>> selection;
                for (const auto& scene : scenes)
                    selection.append(scene);
                m_project->setSelectedConfigElements(QVariant::fromValue(selection));
            });
    // The step table and the program timeline keep one step selection; the table's steps
    // show on the Config tab.
    connect(m_projectProgramTable, &ProjectProgramTable::selectedStepsChanged, m_configTab->getProgramTimeline(),
            &ProgramTimelineWidget::setSelectedSteps);
    connect(m_projectProgramTable, &ProjectProgramTable::selectedStepsChanged, m_configTab,
            &ConfigTab::setSelectedSteps);
    connect(m_configTab->getProgramTimeline(), &ProgramTimelineWidget::selectedStepsChanged, m_projectProgramTable,
            &ProjectProgramTable::setSelectedSteps);
    connect(m_projectProgramTable, &ProjectProgramTable::ActiveProjectSceneChanged, m_configTab,
            &ConfigTab::slotProgramSceneChanged);
}

// Called when the active manager changes and once more at the end of buildViews(), for views that
// were not there at the first call; the connection status and clock updater then receive the same
// manager again. The manager may be null, when none is active.
void Nolvex_Designer::handDriverManagerToViews(DriverCommunicationGUImanager* manager)
{
    // In this order: the connection status (setCommunicationManager), the clock updater, the
    // Config tab, the tool box, the settings tab, the scene parameters and the RDM tab
    // (setDriverManager).
    m_driverConnectionStatusWidget->setCommunicationManager(manager);
    m_dateTimeUpdater->setDriverManager(manager);
    // The others get it when they are built.
    if (!m_viewsBuilt)
        return;
    m_configTab->setDriverManager(manager);
    m_configurationToolBox->setDriverManager(manager);
    m_settingsTab->setDriverManager(manager);
    m_projectSceneParamsWidget->setDriverManager(manager);
    m_rdmTab->setDriverManager(manager);
}

// The dock's parent is the inner window, not this one, and its entry in the View menu is made here
// too, so callers need not add it.
QDockWidget* Nolvex_Designer::addDockWidget(const QString& title, QWidget* widget, Qt::DockWidgetArea area,
                                            Qt::DockWidgetAreas allowedAreas, Qt::Orientation orientation)
{
    auto* dock = new QDockWidget(title, m_ui->dockWindow, Qt::WindowFlags());
    dock->setWidget(widget);
    dock->setAllowedAreas(allowedAreas);
    m_ui->dockWindow->addDockWidget(area, dock, orientation);
    addViewMenuToggle(dock->toggleViewAction());
    return dock;
}

int Nolvex_Designer::currentTab() const { return m_ui->tabWidgetMain->currentIndex(); }

SeparateTabWidget* Nolvex_Designer::mainTabWidget() const { return m_ui->tabWidgetMain; }

QMainWindow* Nolvex_Designer::dockWindow() const { return m_ui->dockWindow; }

// Called by createMenus() and again after a language change, so a text set here follows the
// language; an action added to createMenus() needs its line here too.
void Nolvex_Designer::updateMenuTexts()
{
    m_fileMenu->setTitle(tr("&File"));
    m_editMenu->setTitle(tr("&Edit"));
    m_viewMenu->setTitle(tr("&View"));
    m_preferencesMenu->setTitle(tr("&Preferences"));
    m_helpMenu->setTitle(tr("&Help"));
    m_recentFilesMenu->setTitle(tr("Recent files"));
    m_newAction->setText(tr("New"));
    m_openAction->setText(tr("Open"));
    m_saveAction->setText(tr("Save"));
    m_saveAsAction->setText(tr("Save as..."));
    m_importNv862Action->setText(tr("Import NV862"));
    m_importCsvAction->setText(tr("Import CSV"));
    m_exportCsvAction->setText(tr("Export CSV"));
    m_closeProjectAction->setText(tr("Close project"));
    m_exitAction->setText(tr("Exit"));
    updateUndoTexts();
    m_preferencesAction->setText(tr("Preferences"));
    m_aboutAction->setText(tr("About"));
    m_manualAction->setText(tr("Manual"));
    m_aboutQtAction->setText(tr("About Qt"));
    m_licenseAction->setText(tr("License"));
    m_checkForUpdatesAction->setText(tr("Check for updates"));
}

// Called on a change of either text and when the language changes. With "Move element" to undo and
// nothing to redo, the entries read "Undo Move element" and "Redo". The %1 lets a translation put
// the step's name elsewhere in the sentence.
void Nolvex_Designer::updateUndoTexts()
{
    // As QUndoStack::createUndoAction names them: "Undo Move element", or "Undo" alone.
    const QString undo = m_undoStack ? m_undoStack->undoText() : QString();
    const QString redo = m_undoStack ? m_undoStack->redoText() : QString();
    m_undoAction->setText(undo.isEmpty() ? tr("Undo") : tr("Undo %1").arg(undo));
    m_redoAction->setText(redo.isEmpty() ? tr("Redo") : tr("Redo %1").arg(redo));
}

// The base class sees each event first; everything after the test is for a language change alone,
// where the tab, dock and menu texts have to be set again because they were fixed when the widgets
// were made.
void Nolvex_Designer::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The path and the unsaved mark come back with the next title update.
    setWindowTitle(QCoreApplication::translate("Nolvex_DesignerClass", "NvDesigner"));
    SeparateTabWidget* tabs = m_ui->tabWidgetMain;
    tabs->setTabText(Settings, tr("Settings"));
    tabs->setTabText(VisualProject, tr("Project"));
    tabs->setTabText(Address, tr("Addressing"));
    tabs->setTabText(Rdm, tr("RDM"));
    tabs->setTabText(Config, tr("Configuration"));
    tabs->setTabText(Simulation, tr("Simulation"));
    tabs->setTabText(Touchpanel, tr("Touch Panel"));
    const QStringList titles = {tr("Device Library"), tr("Devices"), tr("Zones"),   tr("Configuration"),
                                tr("Effects"),        tr("Params"),  tr("Control"), tr("Simulation")};
    // Before the views are built m_dockParams is empty and nothing is renamed.
    for (int i = 0; i < m_dockParams.size(); ++i)
        m_dockParams.at(i)->dock()->setWindowTitle(titles.at(i));
    updateMenuTexts();
    CommunicationManager::getInstance()->retranslateUi();
    TouchpanelLibraryModel::getInstance()->retranslateModel();
}

bool Nolvex_Designer::event(QEvent* event)
{
    // The base class goes first, since it does the drawing that the test below relies on.
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::UpdateRequest && !m_firstFrameDrawn) {
        // The window's first frame is on the screen: a project opened before it (from the
        // command line) has its touch-panel views made now, while the user looks at it.
        m_firstFrameDrawn = true;
        prepareTouchpanelViews();
    }
    return handled;
}

// Does nothing unless all four hold: the first frame is drawn, a project is open, the views exist
// and the touch-panel tab is not hidden, as it is for NV517.
void Nolvex_Designer::prepareTouchpanelViews()
{
    // The touch-panel tab's QML views are made a piece at a time while the user looks at
    // the project, so that the first switch to that tab does not wait for them. Not
    // before the window's first frame, which would wait for them instead.
    if (m_firstFrameDrawn && m_project && m_touchpanelTab && m_ui->tabWidgetMain->isTabVisible(Touchpanel))
        m_touchpanelTab->makeViewsAhead();
}

// Serves two objects. A resize of the inner window passes on the new size and goes on to the base
// class, unconsumed; events of the View menu go through the lines below.
bool Nolvex_Designer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->dockWindow && event->type() == QEvent::Resize)
        giveTouchpanelTabItsShownSize();
    if (watched != m_viewMenu)
        return QMainWindow::eventFilter(watched, event);
    QAction* active = m_viewMenu->activeAction();
    // With the pointer on no entry or on a disabled one the menu handles the event itself.
    if (!active || !active->isEnabled())
        return false;
    // A release of the mouse or Return and Enter switch the entry; other keys, such as the arrows,
    // go through to the menu.
    bool trigger = event->type() == QEvent::MouseButtonRelease;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        trigger = key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    if (!trigger)
        return false;
    // The menu stays open, so several docks can be switched in one visit.
    active->activate(QAction::Trigger);
    // Swallowing the event is what keeps the menu open: QMenu would close itself on seeing it.
    return true;
}

// Fullscreen stands in the View menu too, which eventFilter() keeps open after a click, so it is
// closed here by hand.
void Nolvex_Designer::slotFullscreenToggled(bool fullScreen)
{
    setFullScreenMode(fullScreen);
    m_viewMenu->hide();
}

void Nolvex_Designer::slotHideUpper(bool hideUpper) { setFullScreenMode(hideUpper); }

// One way in and out of full screen, shared by the F12 action and slotHideUpper(). m_fullScreen is
// kept for the handler of tabsSlimChanged, which repeats the mode to the tab widget.
void Nolvex_Designer::setFullScreenMode(bool fullScreen)
{
    m_fullScreen = fullScreen;
    m_ui->tabWidgetMain->setHideUpper(fullScreen);
    if (fullScreen) {
        // Has to be read before showFullScreen(), which ends the maximized state. A window that
        // was maximized comes back through showMaximized(), another one through showNormal().
        _maximized = isMaximized();
        showFullScreen();
    } else if (_maximized) {
        showMaximized();
    } else {
        showNormal();
    }
}

// Catches undo and redo keys that no shortcut or focused widget has taken. Ctrl+Z undoes; Ctrl+Y
// and Ctrl+Shift+Z redo. The shift test keeps Ctrl+Shift+Z from counting as undo. On an empty
// stack undo() and redo() do nothing, yet the key is still used up.
void Nolvex_Designer::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        const bool shift = event->modifiers() & Qt::ShiftModifier;
        if (event->key() == Qt::Key_Z && !shift) {
            m_undoStack->undo();
            return;
        }
        if (event->key() == Qt::Key_Y || (event->key() == Qt::Key_Z && shift)) {
            m_undoStack->redo();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

Upgrader* Nolvex_Designer::createUpgrader(const QString& driverType) const
{
    return DriverCommunicationGUImanager::createUpgrader(driverType);
}

DriverCommunicationGUImanager* Nolvex_Designer::getActiveCommunicationManager()
{
    return CommunicationManager::getInstance()->driverGuiManager();
}

// Makes one manager the active one: releases the previous, connects the new, hands it to the
// views, and then deals with other managers that are still logged in. Passing the manager that is
// already active does not double its connections, as they are cut and made anew.
void Nolvex_Designer::activeConnectionManagerChanged(DriverCommunicationGUImanager* manager)
{
    // Null with a single registered manager means that one. With none or several it stays null:
    // nothing is connected and the views are given null.
    if (!manager && m_communicationManagers.size() == 1)
        manager = m_communicationManagers.first();
    CommunicationManager* communication = CommunicationManager::getInstance();
    if (DriverCommunicationGUImanager* previous = communication->driverGuiManager()) {
        // Both directions are cut, signals from the old manager and to it, so a later logoff there
        // no longer disables the RDM tab or changes the status bar.
        disconnect(previous, nullptr, this, nullptr);
        disconnect(this, nullptr, previous, nullptr);
    }
    if (manager) {
        connect(manager, &DriverCommunicationGUImanager::loginResult, this, &Nolvex_Designer::loggedIn);
        connect(manager, &DriverCommunicationGUImanager::loggedOff, this, &Nolvex_Designer::loggedOff);
        connect(manager, &DriverCommunicationGUImanager::driverName, this, &Nolvex_Designer::driverNameChanged);
    }
    communication->setDriverGuiManager(manager);
    handDriverManagerToViews(manager);

    bool logoutOthers = false;
    if (manager) {
        // Null entries and the manager being activated do not count. The flag collects over all
        // managers so that the user is asked once, however many are logged in.
        bool otherLoggedIn = false;
        for (DriverCommunicationGUImanager* other : qAsConst(m_communicationManagers))
            otherLoggedIn |= other && other != manager && other->isLoggedIn();
        if (otherLoggedIn)
            logoutOthers = UserPrompts::instance()->question(
                               this, tr("Logout?"), tr("You are logged in another driver. Do you want to logout?"),
                               UserPrompts::Yes | UserPrompts::No, UserPrompts::Yes)
                           == UserPrompts::Yes;
    }
    for (auto it = m_communicationManagers.cbegin(); it != m_communicationManagers.cend(); ++it) {
        // One controller menu per family; only the active family's is shown.
        if (it.key() == ProjectManager::projectDriverString(ProjectManager::getInstance()->projectType(), BRAND_NOLVEX))
            m_controllerMenu->menuAction()->setVisible(!manager || it.value() == manager);
        // Needs the user's consent, which stays false when the manager is null or nobody else was
        // logged in. With A active and B logged in, a Yes asks B to log off and leaves A alone.
        if (logoutOthers && it.value() && it.value() != manager && it.value()->isLoggedIn())
            it.value()->slotLogoffRequested();
    }
}

// An unknown type gives null, and the pointer overload then falls back to the single manager if
// there is just one.
void Nolvex_Designer::activeConnectionManagerChanged(const QString& driverType)
{
    activeConnectionManagerChanged(m_communicationManagers.value(driverType, nullptr));
}

// Reacts to success alone; a failed login leaves tab and status bar as they were. The RDM tab
// opens just for a project with RDM, and without a project its state is not touched.
void Nolvex_Designer::loggedIn(Upgrader::LOGIN_RESULT result)
{
    if (result != Upgrader::LOGIN_OK)
        return;
    if (m_project)
        m_ui->tabWidgetMain->setTabEnabled(Rdm, m_project->hasRdm());
    m_statusBar->setConnectedToDriver(true);
}

// The RDM tab needs a connection, so it closes whether or not a project is open.
void Nolvex_Designer::loggedOff()
{
    m_ui->tabWidgetMain->setTabEnabled(Rdm, false);
    m_statusBar->setConnectedToDriver(false);
}

void Nolvex_Designer::driverNameChanged(QString name) { m_statusBar->setDriverName(name); }

void Nolvex_Designer::liveModeChanged(bool state) { m_statusBar->setLiveMode(state); }

// The 0 means no timeout: the text stays until the next message replaces it or the bar is cleared.
void Nolvex_Designer::slotCoordinatesString(QString text) { m_statusBar->showMessage(text, 0); }
