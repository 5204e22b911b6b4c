#pragma once

#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/tppage.h"

#include <QMainWindow>
#include <QPointer>
#include <QQuickWidget>
#include <QSharedPointer>
#include <QUndoStack>

class NvComboBox;
class Project;
class QAction;
class QDockWidget;
class QGridLayout;
class QToolBar;

class TouchpanelLibraryWidget;
class TpConfig;
class TpConfigComboBox;
class TpConfigFilterProxyModel;
class TpCurrentConfigModel;
class TpCurrentPageModel;
class TpPageListQuickWidget;
class TpParametersWidget;
class TpWorkspace;
class TpWorkspaceQuickWidget;

// The touch-panel tab: the configuration chooser and the widget and page commands above
// the workspace, and the "Library", "Page manager" and "Parameters" docks.
class TouchpanelTab : public QMainWindow
{
    Q_OBJECT
    Q_PROPERTY(Project* project READ project WRITE setProject NOTIFY projectChanged)
    Q_PROPERTY(TouchpanelConfigListModel* configModel READ configModel WRITE setConfigModel NOTIFY configModelChanged)
    Q_PROPERTY(TpConfigFilterProxyModel* configProxyModel READ configProxyModel WRITE setConfigProxyModel NOTIFY configProxyModelChanged)
    Q_PROPERTY(TpCurrentPageModel* currentPageModel READ currentPageModel WRITE setCurrentPageModel NOTIFY currentPageModelChanged)
    Q_PROPERTY(TpCurrentConfigModel* currentConfigModel READ currentConfigModel WRITE setCurrentConfigModel NOTIFY currentConfigModelChanged)
    Q_PROPERTY(int currentConfigIndex READ currentConfigIndex WRITE setCurrentConfigIndex NOTIFY currentConfigIndexChanged)

public:
    explicit TouchpanelTab(QWidget* parent = nullptr);
    ~TouchpanelTab() override;

    void setUndoStack(QUndoStack* undoStack) { m_undoStack = undoStack; }
    Project* project() const { return m_project; }

    QDockWidget* getLibraryDock() const { return m_libraryDock; }
    QDockWidget* getPageManagerDock() const { return m_pageManagerDock; }
    QDockWidget* getParametersDock() const { return m_parametersDock; }

    TouchpanelConfigListModel* configModel() const { return m_configModel; }
    TpConfigFilterProxyModel* configProxyModel() const { return m_configProxyModel; }
    TpCurrentPageModel* currentPageModel() const { return m_currentPageModel; }
    TpCurrentConfigModel* currentConfigModel() const { return m_currentConfigModel; }
    int currentConfigIndex() const;
    TpConfig* currentConfig() const;
    TpPage* currentPage() const;

    QToolBar* toolBar() const { return m_toolBar; }
    TpConfigComboBox* configCombo() const { return m_configCombo; }
    NvComboBox* modeCombo() const { return m_modeCombo; }
    QList<QAction*> toolActions() const { return m_actions; }
    // The QML views, made on first use.
    TpWorkspaceQuickWidget* workspaceView() const;
    TpWorkspace* workspace() const;
    TpPageListQuickWidget* pageListView() const;
    // Makes the QML views now (what is not made yet), so that the first showing of the tab
    // need not.
    void prepareViews() const;
    // Makes the QML views ahead, one a turn of the event loop, so that no turn holds the
    // window long; with a project, they then render ahead.
    void makeViewsAhead();
    // Renders the views once while the tab is hidden, with their OpenGL contexts made and
    // the renderer's programs compiled, so that the first switch to the tab need not.
    void renderViewsAhead();
    // The size of the tab's page once the tab is shown, which the window knows: a hidden
    // page keeps the size it last had. The views render ahead at that size, so that the
    // switch to the tab need not render them again at another.
    void setShownSize(const QSize& size) { m_shownSize = size; }
    TpParametersWidget* parametersWidget() const { return m_parametersWidget; }
    TouchpanelLibraryWidget* libraryWidget() const { return m_libraryWidget; }

    // The page dialogs for a page of the edited configuration (the page list's menu).
    void openPagePropertiesDialogFor(const QSharedPointer<TpPage>& page);
    void openPagePermissionsDialogFor(const QSharedPointer<TpPage>& page);

public slots:
    void setProject(Project* project);
    void setConfigModel(TouchpanelConfigListModel* model);
    void setConfigProxyModel(TpConfigFilterProxyModel* model);
    void setCurrentPageModel(TpCurrentPageModel* model);
    void setCurrentConfigModel(TpCurrentConfigModel* model);
    void setCurrentConfigIndex(int index);

    void addNewWidget();
    void removeSelectedWidgets();
    void duplicateSelectedWidgets();
    void copySelectedWidgets();
    void pasteWidgets();
    void openGridSettingsDialog();
    void openPagePropertiesDialog();
    void openPagePermissionsDialog();
    void onModeComboIndexChanged(int index);

signals:
    void projectChanged(Project* project);
    void configModelChanged(TouchpanelConfigListModel* model);
    void configProxyModelChanged(TpConfigFilterProxyModel* model);
    void currentPageModelChanged(TpCurrentPageModel* model);
    void currentConfigModelChanged(TpCurrentConfigModel* model);
    void currentConfigIndexChanged(int index);

protected slots:
    void alignLeft(TpPage::AlignType type = TpPage::AlignToLastSelected);
    void alignRight(TpPage::AlignType type = TpPage::AlignToLastSelected);
    void alignTop(TpPage::AlignType type = TpPage::AlignToLastSelected);
    void alignBottom(TpPage::AlignType type = TpPage::AlignToLastSelected);
    void alignHCenter(TpPage::AlignType type = TpPage::AlignToLastSelected);
    void alignVCenter(TpPage::AlignType type = TpPage::AlignToLastSelected);
    void distributeTop();
    void distributeVCenter();
    void distributeBottom();
    void distributeVSpace();
    void distributeLeft();
    void distributeHCenter();
    void distributeRight();
    void distributeHSpace();

    void setVisible(bool visible) override;

protected:
    void changeEvent(QEvent* event) override;
    void customEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void retranslateUi();
    // Makes the next piece of the views; the last one also joins them to the tab.
    void makeNextView();
    // Makes the pieces the page needs to be shown: the workspace and the page list.
    void preparePageViews();
    void joinPageViews();
    void finishViews();
    bool viewsMade() const;
    static void keepRendered(QQuickWidget* view);
    // Lays the docks and the page out as shown, so that the views have their sizes.
    void layOutViews();
    // The tab's geometry as shown, and its views laid out in it.
    void takeShownPlace();
    // Before the views first render on the screen: made, laid out, the page visible.
    void readyViewsForShowing();
    // The docks' views that have never rendered wait while the page first renders, and
    // come a turn at a time after it, each once the window has shown the frame before.
    void holdBackDockViews();
    // The held-back docks wait until the page is whole on the screen: its pictures, which
    // come from the texture provider's pool a moment after its first render, drawn too.
    void waitForWholePage();
    void pageRendered();
    void pageWhole();
    bool pagePicturesLoading() const;
    void showNextHeldBackView();
    void moveWithUndo(void (TpPage::*operation)());
    void alignWithUndo(void (TpPage::*operation)(TpPage::AlignType), TpPage::AlignType type);

    Project* m_project = nullptr;
    QPointer<QUndoStack> m_undoStack;
    QToolBar* m_toolBar = nullptr;
    TpConfigComboBox* m_configCombo = nullptr;
    NvComboBox* m_modeCombo = nullptr;
    QList<QAction*> m_actions;
    TpWorkspaceQuickWidget* m_workspaceQuickWidget = nullptr;
    TpPageListQuickWidget* m_pageListQuickWidget = nullptr;
    QGridLayout* m_centralGrid = nullptr;
    // The pieces of the views made so far; all: made.
    int m_viewPieces = 0;
    bool m_viewsAheadStarted = false;
    bool m_viewsAheadScheduled = false;
    bool m_viewsRendered = false;
    int m_viewsRenderedAhead = 0;
    // Held back while the page first renders, in the order they come.
    QList<QPointer<QWidget>> m_heldBack;
    bool m_waitingForWholePage = false;
    QMetaObject::Connection m_pageRenderedConnection;
    QSize m_shownSize;
    TpParametersWidget* m_parametersWidget = nullptr;
    TouchpanelLibraryWidget* m_libraryWidget = nullptr;
    QDockWidget* m_libraryDock = nullptr;
    QDockWidget* m_pageManagerDock = nullptr;
    QDockWidget* m_parametersDock = nullptr;
    QPointer<TouchpanelConfigListModel> m_configModel;
    TpConfigFilterProxyModel* m_configProxyModel = nullptr;
    TpCurrentPageModel* m_currentPageModel = nullptr;
    TpCurrentConfigModel* m_currentConfigModel = nullptr;
};
