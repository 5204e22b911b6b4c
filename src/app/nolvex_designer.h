#pragma once

#include "connection/designerwindow.h"
#include "connection/linktypes.h"
#include "services/softwareversionreply.h"

#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class ConfigTab;
class DeviceLibraryWidget;
class DockWidgetParams;
class ControllerMenu;
class DriverAdminToolsWidget515;
class TouchpanelTab;
class DriverCommunicationGUImanager;
class DriverConnectionStatusWidget;
class DriverDateTimeUpdater;
class DriverSimulatorWidget;
class EventActionTable;
class EventParamsWidget;
class QIODevice;
class QUrl;
class UpdateDownload;
class MainStatusBar;
class GraphicProjectWidget;
class Project;
class ProjectAutosaver;
class SlicedProjectCloner;
class ProjectConfigElement;
class ProjectDelay;
class ProjectDelayParamsWidget;
class ProjectElementsGUI;
class ProjectEvent;
class ProjectMask;
class ProjectMovie;
class ProjectMovieParamsWidget;
class ProjectMovieParamsWidgetScrollArea;
class MovieElementParamsWidget;
class ProjectProgram;
class ProjectReader;
class ProjectScene;
class ProjectSequence;
class ProjectSequenceParamsWidget;
class ProjectSequenceWidget;
class ProjectZone;
class ProjectZonesWidget;
class RdmTab;
class SeparateTabWidget;
class SettingsTab;
class SimulationTab;
class SmartphoneZoneConfigWidget;
class StartScreenTab;
class AbstractEffect;
class EffectsWidget;
class ConfigurationToolBox;
class DeviceControlWidget;
class ProjectMaskParamsWidget;
class ProjectProgramParamsWidget;
class ProjectProgramTable;
class ProjectSceneParamsWidget;
class AddressTab;
class QAction;
class QDialog;
class QDockWidget;
class QMenu;
class QMenuBar;
class QScrollArea;
class QShortcut;
class QTextEdit;
class QTimer;
class QUndoStack;
class Ui_Nolvex_DesignerClass;

// The program's main window: the tabs of one project with the docks around them, the
// menus, the status bar, and the life of the project from New to Close.
//
// The views sit in the window in place of the empty pages created for them (see the
// page and editor members below); each view's own setters and connections are made
// where the window hands over the project, the undo stack and the connection manager.
class Nolvex_Designer : public QMainWindow, public DesignerWindow
{
    Q_OBJECT

public:
    enum Tabs { Settings = 0, VisualProject = 1, Address = 2, Rdm = 3, Config = 4, Simulation = 5, Touchpanel = 6 };
    Q_ENUM(Tabs)

    // When the tabs' pages, the docks and the element editors are built: in the constructor,
    // or when something first needs them (what the program's start does: the start screen
    // shows and answers at once, and nothing is built that nobody sees yet). A project, New,
    // the View menu and every other path that needs them build them then (ensureViews()).
    enum ViewBuilding { ViewsAtOnce, ViewsWhenNeeded };

    explicit Nolvex_Designer(QWidget* parent = nullptr, ViewBuilding building = ViewsAtOnce);
    ~Nolvex_Designer() override;

    // Builds the views now when they are not built yet.
    void ensureViews();
    bool viewsBuilt() const { return m_viewsBuilt; }

    int currentTab() const;
    QDockWidget* addDockWidget(const QString& title, QWidget* widget, Qt::DockWidgetArea area,
                               Qt::DockWidgetAreas allowedAreas, Qt::Orientation orientation);

    Project* getProject() const { return m_project; }
    QString getCurrentPath() const { return m_currentPath; }
    QString getWindowTitleString() const;
    QString getFileFilter() const;
    void setCurrentPath(const QString& path);

    // DesignerWindow
    Upgrader* createUpgrader(const QString& driverType) const override;

    // Why projects of a family the installation does not allow are refused, and where it
    // is allowed.
    static QString familyNotAllowedText(const QString& family);
    // What the status bar says when an autosave works after failing.
    static QString autosaveWorksText();
    // Why this window does not take the project, empty when it does: the one rule a file
    // opened, a download and a recovered autosave meet alike.
    QString projectRefusal(const Project& project) const;
    // The program is asked to end from outside (a signal): the window closes as Exit answered
    // "log off" does, asking nothing, and its work not saved stays in its autosave.
    void closeForProgramEnd();
    // Writes the work not saved into the autosave now, on this thread, and keeps it for the
    // next start, which offers it as after a crash; without such work the autosave goes.
    // Whether work was kept.
    bool keepWorkForNextStart();

    // Set once at construction; tests and the views look at them.
    SeparateTabWidget* mainTabWidget() const;
    QMainWindow* dockWindow() const;
    MainStatusBar* mainStatusBar() const { return m_statusBar; }
    ProjectAutosaver* autosaver() const { return m_autosaver.get(); }
    QMenu* fileMenu() const { return m_fileMenu; }
    QMenu* editMenu() const { return m_editMenu; }
    QAction* undoAction() const { return m_undoAction; }
    QAction* redoAction() const { return m_redoAction; }
    QMenu* viewMenu() const { return m_viewMenu; }
    QMenu* controllerMenu() const { return m_controllerMenu; }
    ControllerMenu* controllerMenuView() const { return m_controllerMenuView; }
    QMenu* recentFilesMenu() const { return m_recentFilesMenu; }
    QList<DockWidgetParams*> dockParams() const { return m_dockParams; }
    StartScreenTab* startScreenTab() const { return m_startScreenTab; }
    SettingsTab* settingsTab() const { return m_settingsTab; }

public slots:
    // Project lifecycle.
    void slotNewProjectRequested();
    void slotOpenRequested();
    void slotOpenPathRequested(QString path);
    void openProjectFromPath(QString path);
    bool slotSaveActionTriggered();
    bool slotSaveAsActionTriggered();
    bool saveProjectToPath(QString path);
    // Asked by Download before it starts: the question of a request whose project, the
    // downloaded configuration, comes later.
    bool saveCurrentProjectReminder() override;
    quint64 downloadAsked() override { return nextRequest(); }
    bool remindForDownload(quint64 request) override;
    void whenFree(QObject* context, const QString& what, std::function<void()> job) override;
    void refreshRecentFiles();
    void recentActionTriggered();
    void slotCloseProject();
    void currentProjectChanged(Project* newProject);
    void projectReadFailed();
    // The "Damaged project" list of what reading the project left out or changed, in words
    // that fit where it came from.
    void showReadProblems(const Project& project);
    // A project handed over: a download comes for the request of its question, anything
    // else as asked for now.
    void projectReadOk(Project* project, QString path) override;
    void slotUndoStackCleanChanged(bool clean);
    void touchpanelCofigCountChanged();
    void openMultipleConfigsFromPath(QString path);

    // Tab switching and the routing of the active element and the selection.
    void slotCurrentTabChanged(int index);
    void slotSceneSelected();
    void slotMaskSelected();
    void slotProgramSelected(QSharedPointer<ProjectProgram> program);
    void onSequenceSelected(QSharedPointer<ProjectSequence> sequence);
    void onDelaySelected(QSharedPointer<ProjectDelay> delay);
    void slotMovieSelected();
    void onEventSelected(QSharedPointer<ProjectEvent> event);
    void onSmartphoneSelected(QSharedPointer<ProjectZone> zone);
    void onAbstractEffectSelected(AbstractEffect* effect);
    void showConfigWidget(QWidget* widget = nullptr);
    void onSelectedScenesChanged(QList<QSharedPointer<ProjectScene>> scenes);
    void selectedConfigElementsChanged(QVariant elements);
    void slotActiveProjectConfigElementChanged(QSharedPointer<ProjectConfigElement> element);
    void onActiveSceneChanged(QSharedPointer<ProjectConfigElement> element);
    void onSelectedMaskChanged(QList<QSharedPointer<ProjectMask>> masks);
    void onActiveMaskChanged(QSharedPointer<ProjectMask> mask);
    void onActiveProgramChanged(QSharedPointer<ProjectProgram> program);
    void onActiveMovieChanged(QSharedPointer<ProjectMovie> movie);

    // Other commands and the controller connection.
    void slotAboutInfo();
    void slotManual();
    DriverCommunicationGUImanager* getActiveCommunicationManager();
    void showApplicationSettingsDialog();
    void slotCoordinatesString(QString text);
    void slotSnake();
    void slotTetris();
    void activeConnectionManagerChanged(DriverCommunicationGUImanager* manager);
    void activeConnectionManagerChanged(const QString& driverType);
    void translateProject();
    void slotImportNv862Config();
    void showAboutQt();
    void showLicense();
    void loggedIn(Upgrader::LOGIN_RESULT result);
    void loggedOff();
    void driverNameChanged(QString name);
    void liveModeChanged(bool state);
    void checkForUpdates();
    void softwareVersions(QHash<SoftwareVersion::SoftwareId, SoftwareVersionReply::FileInfo> versions);
    void slotHideUpper(bool hideUpper);
    void updateMenuTexts();
    void updateUndoTexts();

signals:
    void signalAutosaveProject(Project* project);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void slotScenesSaveCSV();
    void slotScenesReadCSV();
    void autosaveProject();
    void retrieveProject();
    // The autosaver's outcomes: a failure is said once, and so is the next success.
    void autosaveFailed(const QString& reason);
    void autosaveSucceeded(bool ok);
    void slotFullscreenToggled(bool fullScreen);
    void refreshWindowTitle();

private:
    // The update check's downloads (nolvex_designer_updates.cpp).
    void downloadApplicationUpdate(const SoftwareVersionReply::FileInfo& entry);
    void checkNv268Update(const SoftwareVersionReply::FileInfo& entry);
    void startUpdateDownload(UpdateDownload* download, const QUrl& url,
                             const std::function<bool(QIODevice*)>& validator);
    void createMenus();
    void createDeveloperCommands();
    void createControllerMenu();
    void setEditMenuEnabled(bool enabled);
    // The tabs' pages, the docks and the element editors, with what joins them.
    void buildViews();
    void createTabPages();
    void createDocks();
    DockWidgetParams* createDock(const QString& title, QWidget* content, Qt::DockWidgetArea area,
                                 Qt::DockWidgetAreas allowedAreas, Qt::Orientation orientation);
    void addViewMenuToggle(QAction* toggle);
    void giveTouchpanelTabItsShownSize();
    // Has the touch-panel tab make its views ahead, once the window is drawn.
    void prepareTouchpanelViews();
    void createElementEditors();
    // The seven tabs, the start screen on the first; until the views are built, the other
    // tabs hold empty pages of their own.
    void insertTabs();
    void putPagesIntoTabs();
    // The steps where each view, once it sits in the window, gets what it needs. A view's
    // lines go into these in the order the comments give.
    void handUndoStackToTabs();
    void connectPlanScenes();
    void connectViews();
    void handProjectToViews(Project* project);
    void emptyEditors();
    void handDriverManagerToViews(DriverCommunicationGUImanager* manager);
    void setFullScreenMode(bool fullScreen);
    // The docks a tab uses, in the order they come back.
    QList<DockWidgetParams*> docksOfTab(int index) const;
    // Releases the active docks the tab does not use; the kept ones remember their state.
    void releaseDocksNotUsedBy(int index, const QList<DockWidgetParams*>& used);
    // The release as the tab bar is about to show another tab's page.
    void releaseDocksBeforeSwitch(int index);
    // What the Config tab shows the Params and Control docks for.
    bool isValidForParams() const;
    bool isValidForControl() const;
    // Shows the widget in the dock; the widget it replaces goes back to the window.
    void setDockContent(DockWidgetParams* params, QWidget* widget);
    // The editors of a scene, mask, program or show in the Params and Control docks.
    void showElementEditors(QWidget* params, QWidget* control, const QString& controlTitle);
    // The first scene, mask, program or show routed splits Params and Control 40:60.
    void splitParamsAndControlOnce();
    // Unsaved edits, in the undo history or marked on the project.
    bool hasUnsavedChanges() const;
    // "Save current project?", with `why` it is asked added when given. True when the
    // caller may go on; the answer covers the changes made up to now, for `request` alone.
    bool askToSaveChanges(const QString& why, quint64 request);
    // Whether the user has answered for every unsaved change made up to now, for `request`
    // (the last question was asked for it and not turned back, and nothing changed since).
    bool changesAnswered(quint64 request) const;
    // What the user asks for that replaces or closes the project (New, Open, a recent file,
    // Close, Exit, recovery, Download) is a request, numbered in the order asked; a project
    // read or downloaded arrives with the number of the request that asked for it.
    quint64 nextRequest() { return ++m_lastRequest; }
    // Whether a later request than this one has been chosen: what it brings, or the job it
    // would start, no longer replaces the project.
    bool superseded(quint64 request) const { return request < m_chosenRequest; }
    // The question a request asks before it goes on: refused while the project is held,
    // then "Save current project?" for it. False when it may not go on.
    bool remindFor(quint64 request);
    // The request has been chosen: it goes ahead, and nothing asked for before it replaces
    // the project any more; what of that waits is dropped. `what` says it after a
    // dropped result's name ("a new project was made").
    void chooseRequest(quint64 request, const QString& what);
    // The one road of a project read or downloaded into the window, with the request that
    // asked for it: dropped when a later request was chosen meanwhile, kept waiting while
    // the project is held, otherwise asked about and shown.
    void takeProject(Project* project, const QString& path, quint64 request);
    // Drops a project that arrived for a request chosen before the last one, and says so in
    // the status bar.
    void dropSuperseded(Project* project, const QString& path);
    // What a project that arrived is called in the window's messages: the download, its file.
    static QString arrivalName(const Project& project, const QString& path);
    // A file chosen for request: it is read at the next turn of the event loop.
    void openFile(QString path, quint64 request);
    // The project has left the window, its changes answered for: its autosave goes.
    void discardAutosave();
    // Quit: the windows that stand on this one close with it, but for those in `keep`.
    void closeJobWindows(const QList<QWidget*>& keep);
    // The managers whose `state` holds now.
    QList<DriverCommunicationGUImanager*> managersThat(bool (DriverCommunicationGUImanager::*state)() const) const;
    // The managers logged in to a device now.
    QList<DriverCommunicationGUImanager*> loggedInManagers() const;
    // The managers that send now, from the click of a send to its end.
    QList<DriverCommunicationGUImanager*> sendingManagers() const;
    // Those whose session runs a command that changes its controller.
    QList<DriverCommunicationGUImanager*> commandingManagers() const;
    // Logs the managers off and gives their sessions up to two seconds for it.
    static void logOffForQuit(const QList<DriverCommunicationGUImanager*>& managers);
    // A quit asked during a job the program waits for (a send, a firmware upgrade, an SD
    // command, a format) ends the program once every such job has ended and its result has
    // been shown.
    void quitWhenSendsEnd();
    // Whether such a job is under way.
    bool quitWaitsForJobs() const;
    // The administration window whose firmware upgrade is under way; null when none is.
    DriverAdminToolsWidget515* upgradingAdminWindow() const;
    // What holds the project now, as a sentence for the user: a job the window waits for,
    // a dialog whose caller waits for its answer, another nested event loop; empty when
    // nothing does. While anything holds it, nothing replaces or closes the project: the
    // one rule every road to a new project asks.
    QString projectHolder() const;
    // Says why the project can be neither replaced nor closed now; false when it can.
    bool refusedWhileHeld();
    // A project that came while the project was held waits until nothing holds it.
    void keepWaiting(Project* project, const QString& path, quint64 request);
    void takeWaitingProjects();
    // Failures of opening and saving, each in a message of its own.
    void showErrorMessage(const QString& message);

    std::unique_ptr<Ui_Nolvex_DesignerClass> m_ui;

    // Menus and commands.
    QMenuBar* m_menuBar = nullptr;
    QMenu* m_fileMenu = nullptr;
    QMenu* m_editMenu = nullptr;
    QMenu* m_viewMenu = nullptr;
    QMenu* m_controllerMenu = nullptr;
    // The controller menu's entries and the connection windows.
    ControllerMenu* m_controllerMenuView = nullptr;
    QMenu* m_preferencesMenu = nullptr;
    QMenu* m_toolsMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    QMenu* m_recentFilesMenu = nullptr;
    QAction* m_newAction = nullptr;
    QAction* m_openAction = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_saveAsAction = nullptr;
    QAction* m_importNv862Action = nullptr;
    QAction* m_changeDriverAction = nullptr;
    QAction* m_saveDeviceLibraryAsAction = nullptr;
    QAction* m_importCsvAction = nullptr;
    QAction* m_exportCsvAction = nullptr;
    QAction* m_closeProjectAction = nullptr;
    QAction* m_exitAction = nullptr;
    QAction* m_showDebugConsoleAction = nullptr;
    QAction* m_redoAction = nullptr;
    QAction* m_undoAction = nullptr;
    QAction* m_preferencesAction = nullptr;
    QAction* m_aboutAction = nullptr;
    QAction* m_manualAction = nullptr;
    QAction* m_aboutQtAction = nullptr;
    QAction* m_licenseAction = nullptr;
    QAction* m_checkForUpdatesAction = nullptr;
    QAction* m_fullscreenAction = nullptr;
    // The separator after the docks' entries of the View menu.
    QAction* m_viewMenuDocksEnd = nullptr;
    QShortcut* m_snakeShortcut = nullptr;
    QShortcut* m_tetrisShortcut = nullptr;
    QTextEdit* m_debugConsole = nullptr;
    QDialog* m_debugConsoleDialog = nullptr;

    MainStatusBar* m_statusBar = nullptr;
    DriverDateTimeUpdater* m_dateTimeUpdater = nullptr;
    QMap<QString, DriverCommunicationGUImanager*> m_communicationManagers;
    bool m_quitAfterSends = false;
    // Closed for the program's end (closeForProgramEnd()): nothing is asked.
    bool m_programEnding = false;
    QStringList m_projectFileExtensions;

    // The connection status strip at the right of the tab row.
    DriverConnectionStatusWidget* m_driverConnectionStatusWidget = nullptr;

    // Tab pages, children of the window.
    StartScreenTab* m_startScreenTab = nullptr;
    SettingsTab* m_settingsTab = nullptr;
    GraphicProjectWidget* m_graphicProjectWidget = nullptr;
    AddressTab* m_addressTab = nullptr;
    RdmTab* m_rdmTab = nullptr;
    ConfigTab* m_configTab = nullptr;
    SimulationTab* m_simulationTab = nullptr;
    TouchpanelTab* m_touchpanelTab = nullptr;

    // Dock contents.
    DeviceLibraryWidget* m_deviceLibraryWidget = nullptr;
    ProjectElementsGUI* m_projectElementsGUI = nullptr;
    ProjectZonesWidget* m_projectZonesWidget = nullptr;
    QScrollArea* m_configurationScrollArea = nullptr;
    ConfigurationToolBox* m_configurationToolBox = nullptr;
    EffectsWidget* m_effectsWidget = nullptr;
    DriverSimulatorWidget* m_driverSimulatorWidget = nullptr;

    // Element editors, shown in the Params and Control docks and on the Config tab for
    // the active element. Children of the window while they are not shown.
    ProjectSceneParamsWidget* m_projectSceneParamsWidget = nullptr;
    ProjectMaskParamsWidget* m_projectMaskParamsWidget = nullptr;
    ProjectProgramParamsWidget* m_projectProgramParamsWidget = nullptr;
    DeviceControlWidget* m_deviceControlWidget = nullptr;
    ProjectProgramTable* m_projectProgramTable = nullptr;
    ProjectSequenceParamsWidget* m_projectSequenceParamsWidget = nullptr;
    ProjectSequenceWidget* m_projectSequenceWidget = nullptr;
    ProjectDelayParamsWidget* m_projectDelayParamsWidget = nullptr;
    ProjectMovieParamsWidget* m_projectMovieParamsWidget = nullptr;
    ProjectMovieParamsWidgetScrollArea* m_projectMovieParamsWidgetScrollArea = nullptr;
    EventParamsWidget* m_eventParamsWidget = nullptr;
    EventActionTable* m_eventActionTable = nullptr;
    SmartphoneZoneConfigWidget* m_smartphoneZoneConfigWidget = nullptr;
    MovieElementParamsWidget* m_movieElementParamsWidget = nullptr;

    // Docks, in creation order.
    DockWidgetParams* m_deviceLibraryDock = nullptr;
    DockWidgetParams* m_projectElementsDock = nullptr;
    DockWidgetParams* m_projectZonesDock = nullptr;
    DockWidgetParams* m_configurationDock = nullptr;
    DockWidgetParams* m_effectsDock = nullptr;
    DockWidgetParams* m_paramsDock = nullptr;
    DockWidgetParams* m_controlDock = nullptr;
    DockWidgetParams* m_simulationDock = nullptr;
    QList<DockWidgetParams*> m_dockParams;

    // The project and its file.
    Project* m_project = nullptr;
    QString m_currentPath;
    // The file the current project was read from with problems, until it is saved over
    // once after a question; null otherwise.
    QString m_damagedPath;
    QUndoStack* m_undoStack = nullptr;
    // The project's change count when the user last answered for its unsaved changes, and
    // the request the answer was given for; 0 when the last question was turned back.
    quint64 m_answeredChanges = 0;
    quint64 m_answeredRequest = 0;
    // The last request numbered, and the last one chosen with its words.
    quint64 m_lastRequest = 0;
    quint64 m_chosenRequest = 0;
    QString m_chosenWhat;
    // The request of the download asked for last, until its project arrives; 0 when none.
    quint64 m_downloadRequest = 0;
    // The request of the file the reader reads now; 0 when it reads for no request.
    quint64 m_readingRequest = 0;
    // Projects read or downloaded while the project was held, in the order they came,
    // with their files and requests; owned here until they are taken. The timer looks
    // whether they may be taken: a nested event loop says nothing when it returns.
    struct WaitingProject
    {
        Project* project = nullptr;
        QString path;
        quint64 request = 0;
    };
    QList<WaitingProject> m_waitingProjects;
    // Requests that wait for the same (whenFree), run after the projects in their order.
    struct WaitingJob
    {
        QPointer<QObject> context;
        QString what;
        std::function<void()> job;
    };
    QList<WaitingJob> m_waitingJobs;
    QTimer* m_waitingTimer = nullptr;
    // What the status bar says while they wait.
    QString m_waitingMessage;
    std::unique_ptr<ProjectReader> m_projectReader;
    std::unique_ptr<ProjectAutosaver> m_autosaver;
    // Autosaves fail since the last one that worked: said once, until one works again.
    bool m_autosaveFailing = false;
    QTimer* m_autosaveTimer = nullptr;
    // Makes the autosave's copy a slice per event-loop turn; made at the first autosave.
    SlicedProjectCloner* m_autosaveCopier = nullptr;

    bool m_viewsBuilt = false;
    // The tab whose switch has released the docks already, until the switch is done.
    int m_docksReleasedFor = -1;
    bool m_fullScreen = false;
    // The touch-panel tab's views are made ahead once the window has been drawn.
    bool m_firstFrameDrawn = false;
    bool m_slidersShown = false;
    bool m_dockSizeSet = false;
};
