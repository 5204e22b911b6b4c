#include "touchpanel/workspace/touchpaneltab.h"

#include "editing/touchpanelcommands.h"
#include "model/project.h"
#include "model/undostack.h"
#include "touchpanel/editors/touchpaneladdwidgetdialog.h"
#include "touchpanel/library/touchpanellibrarymodel.h"
#include "touchpanel/library/touchpanellibrarywidget.h"
#include "touchpanel/library/tpwidgetlibraryquickwidget.h"
#include "model/touchpanel/removetpwidgetscommand.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tpconfigfilterproxymodel.h"
#include "model/touchpanel/tpcurrentconfigmodel.h"
#include "model/touchpanel/tpcurrentpagemodel.h"
#include "model/touchpanel/tppagelistmodel.h"
#include "touchpanel/workspace/touchpanelgridsettingsdialog.h"
#include "touchpanel/workspace/touchpanelpagepermissionsdialog.h"
#include "touchpanel/workspace/touchpanelpagepropertiesdialog.h"
#include "touchpanel/workspace/tpconfigcombobox.h"
#include "touchpanel/workspace/tppagelistquickwidget.h"
#include "touchpanel/workspace/tpparameterswidget.h"
#include "touchpanel/workspace/tpworkspace.h"
#include "touchpanel/workspace/tpworkspacequickwidget.h"
#include "widgets/iconloader.h"
#include "widgets/nvcombobox.h"

#include <QAction>
#include <QDockWidget>
#include <QQuickItem>
#include <QQuickWindow>
#include <QEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLoggingCategory>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>
#include <QQmlContext>
#include <QStandardItemModel>
#include <QToolBar>
#include <QUndoStack>

Q_LOGGING_CATEGORY(lcTouchpanelTab, "nv.touchpanel.tab")

namespace {

struct ActionSpec
{
    const char* text;
    const char* icon;
};

const ActionSpec kActions[] = {
    { QT_TRANSLATE_NOOP("TouchpanelTab", "Add widget"), "Icon-24/lib_elem_ins.svg" },
    { QT_TRANSLATE_NOOP("TouchpanelTab", "Delete widget"), "Icon-24/lib_elem_rem.svg" },
    { QT_TRANSLATE_NOOP("TouchpanelTab", "Duplicate widget"), "tool_dupli" },
    { QT_TRANSLATE_NOOP("TouchpanelTab", "Copy"), "tool_copy" },
    { QT_TRANSLATE_NOOP("TouchpanelTab", "Paste"), "tool_paste" },
    { QT_TRANSLATE_NOOP("TouchpanelTab", "Show grid"), "tool_grid" },
    { QT_TRANSLATE_NOOP("TouchpanelTab", "Snap to grid"), "tool_snap" },
    { QT_TRANSLATE_NOOP("TouchpanelTab", "Grid settings"), "tool_settings" },
    { QT_TRANSLATE_NOOP("TouchpanelTab", "Set background"), "tool_bckg" },
    { QT_TRANSLATE_NOOP("TouchpanelTab", "Set permissions"), "usr_passwd" },
};

// The window has drawn the new project before the views render its pages ahead, one
// view at a time with a pause between.
constexpr int kRenderAheadDelayMs = 500;
constexpr int kRenderAheadGapMs = 50;
// The docks come after the page's pictures at the latest this long after the tab is shown.
constexpr int kWholePageWaitMs = 1000;
// The views are made in four pieces: the workspace, the page list, the library's widgets
// and the library's view. The first two are what the page needs to be shown.
constexpr int kViewPieces = 4;
constexpr int kPageViewPieces = 2;

// Comes after the window's pending repaint, which is posted at the same priority before it.
const QEvent::Type kShowHeldBackView = QEvent::Type(QEvent::registerEventType());

enum ActionIndex { AddWidget, DeleteWidget, DuplicateWidget, Copy, Paste, ShowGrid, SnapToGrid, GridSettings, SetBackground, SetPermissions };

} // namespace

TouchpanelTab::TouchpanelTab(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Touchpanel tab"));
    // The QML views render a frame at every size they pass through: on the tab's first
    // showing, its page and docks take their places at once instead of gliding there.
    setAnimated(false);
    m_configProxyModel = new TpConfigFilterProxyModel(this);
    m_currentPageModel = new TpCurrentPageModel(this);
    m_currentConfigModel = new TpCurrentConfigModel(this);

    auto* central = new QWidget(this);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);

    m_toolBar = new QToolBar(central);
    m_toolBar->setObjectName(QStringLiteral("Touch panel workspace tool bar"));
    m_configCombo = new TpConfigComboBox(m_toolBar);
    connect(m_configCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TouchpanelTab::setCurrentConfigIndex);
    m_toolBar->addWidget(m_configCombo);

    for (const ActionSpec& spec : kActions) {
        auto* action = new QAction(IconLoader::getInstance()->getIcon(QLatin1String(spec.icon)), QString(), m_toolBar);
        m_actions.append(action);
    }
    m_actions.at(ShowGrid)->setCheckable(true);
    m_actions.at(SnapToGrid)->setCheckable(true);
    m_toolBar->addActions(m_actions);

    m_modeCombo = new NvComboBox(m_toolBar);
    m_modeCombo->addItem(QIcon(), QString(), int(TpWorkspace::EditMode));
    m_modeCombo->addItem(QIcon(), QString(), int(TpWorkspace::PreviewMode));
    m_toolBar->addWidget(m_modeCombo);
    grid->addWidget(m_toolBar, 0, 0);

    central->setLayout(grid);
    setCentralWidget(central);
    m_centralGrid = grid;

    m_libraryDock = new QDockWidget;
    m_libraryDock->setObjectName(QStringLiteral("touchpanelLibraryDock"));
    m_pageManagerDock = new QDockWidget;
    m_pageManagerDock->setObjectName(QStringLiteral("touchpanelPageManagerDock"));
    m_parametersDock = new QDockWidget;
    m_parametersDock->setObjectName(QStringLiteral("touchpanelParametersDock"));
    addDockWidget(Qt::LeftDockWidgetArea, m_libraryDock);
    addDockWidget(Qt::BottomDockWidgetArea, m_pageManagerDock);
    addDockWidget(Qt::RightDockWidgetArea, m_parametersDock);

    m_libraryWidget = new TouchpanelLibraryWidget(this);
    m_libraryDock->setWidget(m_libraryWidget);
    m_parametersWidget = new TpParametersWidget;
    m_parametersDock->setWidget(m_parametersWidget);

    retranslateUi();

    connect(m_actions.at(AddWidget), &QAction::triggered, this, &TouchpanelTab::addNewWidget);
    connect(m_actions.at(DeleteWidget), &QAction::triggered, this, &TouchpanelTab::removeSelectedWidgets);
    connect(m_actions.at(DuplicateWidget), &QAction::triggered, this, &TouchpanelTab::duplicateSelectedWidgets);
    connect(m_actions.at(Copy), &QAction::triggered, this, &TouchpanelTab::copySelectedWidgets);
    connect(m_actions.at(Paste), &QAction::triggered, this, &TouchpanelTab::pasteWidgets);
    connect(m_actions.at(GridSettings), &QAction::triggered, this, &TouchpanelTab::openGridSettingsDialog);
    connect(m_actions.at(SetBackground), &QAction::triggered, this, &TouchpanelTab::openPagePropertiesDialog);
    connect(m_actions.at(SetPermissions), &QAction::triggered, this, &TouchpanelTab::openPagePermissionsDialog);

    connect(m_currentPageModel, &TpCurrentPageModel::currentPageChanged, m_parametersWidget, &TpParametersWidget::setPage);
    connect(m_modeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TouchpanelTab::onModeComboIndexChanged);
    connect(m_parametersWidget, &TpParametersWidget::alignLeft, this, &TouchpanelTab::alignLeft);
    connect(m_parametersWidget, &TpParametersWidget::alignHCenter, this, &TouchpanelTab::alignHCenter);
    connect(m_parametersWidget, &TpParametersWidget::alignRight, this, &TouchpanelTab::alignRight);
    connect(m_parametersWidget, &TpParametersWidget::alignTop, this, &TouchpanelTab::alignTop);
    connect(m_parametersWidget, &TpParametersWidget::alignVCenter, this, &TouchpanelTab::alignVCenter);
    connect(m_parametersWidget, &TpParametersWidget::alignBottom, this, &TouchpanelTab::alignBottom);
    connect(m_parametersWidget, &TpParametersWidget::distributeTop, this, &TouchpanelTab::distributeTop);
    connect(m_parametersWidget, &TpParametersWidget::distributeVCenter, this, &TouchpanelTab::distributeVCenter);
    connect(m_parametersWidget, &TpParametersWidget::distributeBottom, this, &TouchpanelTab::distributeBottom);
    connect(m_parametersWidget, &TpParametersWidget::distributeVSpace, this, &TouchpanelTab::distributeVSpace);
    connect(m_parametersWidget, &TpParametersWidget::distributeLeft, this, &TouchpanelTab::distributeLeft);
    connect(m_parametersWidget, &TpParametersWidget::distributeHCenter, this, &TouchpanelTab::distributeHCenter);
    connect(m_parametersWidget, &TpParametersWidget::distributeRight, this, &TouchpanelTab::distributeRight);
    connect(m_parametersWidget, &TpParametersWidget::distributeHSpace, this, &TouchpanelTab::distributeHSpace);
}

void TouchpanelTab::prepareViews() const
{
    // The QML views are made when the tab is first shown or asked for, or ahead of that
    // once the window is on screen: compiling their QML need not hold up the start.
    auto* self = const_cast<TouchpanelTab*>(this);
    while (!viewsMade())
        self->makeNextView();
}

void TouchpanelTab::makeViewsAhead()
{
    if (viewsMade() || m_viewsAheadScheduled)
        return;
    m_viewsAheadStarted = true;
    m_viewsAheadScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_viewsAheadScheduled = false;
        // Shown meanwhile, the tab makes what is left after its page, with the docks.
        if (viewsMade() || !m_heldBack.isEmpty())
            return;
        makeNextView();
        makeViewsAhead();
    });
}

void TouchpanelTab::makeNextView()
{
    QElapsedTimer clock;
    clock.start();
    switch (m_viewPieces) {
    case 0: {
        m_workspaceQuickWidget = new TpWorkspaceQuickWidget(centralWidget());
        QQmlContext* workspaceContext = m_workspaceQuickWidget->rootContext();
        workspaceContext->setContextProperty(QStringLiteral("touchpanelTab"), this);
        workspaceContext->setContextProperty(QStringLiteral("configProxyModel"), m_configProxyModel);
        workspaceContext->setContextProperty(QStringLiteral("currentPageModel"), m_currentPageModel);
        workspaceContext->setContextProperty(QStringLiteral("configCombo"), m_configCombo);
        m_workspaceQuickWidget->setSource(QUrl(QStringLiteral("qrc:/qml/main.qml")));
        m_centralGrid->addWidget(m_workspaceQuickWidget, 1, 0);
        break;
    }
    case 1: {
        m_pageListQuickWidget = new TpPageListQuickWidget;
        QQmlContext* pageListContext = m_pageListQuickWidget->rootContext();
        pageListContext->setContextProperty(QStringLiteral("touchpanelTab"), this);
        pageListContext->setContextProperty(QStringLiteral("configProxyModel"), m_configProxyModel);
        pageListContext->setContextProperty(QStringLiteral("currentPageModel"), m_currentPageModel);
        m_pageListQuickWidget->setSource(QUrl(QStringLiteral("qrc:/qml/TpPageListView.qml")));
        m_pageManagerDock->setWidget(m_pageListQuickWidget);
        break;
    }
    case 2:
        // The library's widgets, which its view shows: a piece of their own.
        TouchpanelLibraryModel::getInstance()->loadStartLibraries();
        break;
    default:
        m_libraryWidget->libraryView();
        break;
    }
    qCDebug(lcTouchpanelTab) << "view piece" << m_viewPieces << "made in" << clock.elapsed() << "ms";
    ++m_viewPieces;
    if (m_viewPieces == kPageViewPieces)
        joinPageViews();
    else if (m_viewPieces == kViewPieces)
        finishViews();
}

void TouchpanelTab::preparePageViews()
{
    while (m_viewPieces < kPageViewPieces)
        makeNextView();
}

void TouchpanelTab::keepRendered(QQuickWidget* view)
{
    // Switching tabs hides the views: they keep what they have rendered with until the
    // next showing instead of building it anew.
    view->quickWindow()->setPersistentOpenGLContext(true);
    view->quickWindow()->setPersistentSceneGraph(true);
}

void TouchpanelTab::joinPageViews()
{
    keepRendered(m_workspaceQuickWidget);
    keepRendered(m_pageListQuickWidget);
    if (TpWorkspace* controller = m_workspaceQuickWidget->workspaceItem()) {
        connect(m_actions.at(ShowGrid), &QAction::toggled, controller, &TpWorkspace::setShowGrid);
        connect(m_actions.at(SnapToGrid), &QAction::toggled, controller, &TpWorkspace::setSnapToGrid);
        // What was chosen before the views were made.
        if (m_actions.at(ShowGrid)->isChecked())
            controller->setShowGrid(true);
        if (m_actions.at(SnapToGrid)->isChecked())
            controller->setSnapToGrid(true);
        if (m_modeCombo->currentIndex() > 0)
            controller->setMode(TpWorkspace::WorkspaceMode(m_modeCombo->currentData().toInt()));
    }
    if (m_project) {
        m_workspaceQuickWidget->setProject(m_project);
        m_pageListQuickWidget->setProject(m_project);
    }
}

bool TouchpanelTab::viewsMade() const { return m_viewPieces == kViewPieces; }

void TouchpanelTab::finishViews()
{
    keepRendered(m_libraryWidget->libraryView());
    // Made ahead, the views were made once the window had drawn the project.
    if (m_project)
        QTimer::singleShot(m_viewsAheadStarted ? kRenderAheadGapMs : kRenderAheadDelayMs, this,
                           &TouchpanelTab::renderViewsAhead);
}

void TouchpanelTab::renderViewsAhead()
{
    if (!viewsMade() || m_viewsRendered || isVisible() || !m_project)
        return;
    const QList<QQuickWidget*> views = {m_workspaceQuickWidget, m_pageListQuickWidget, m_libraryWidget->libraryView()};
    if (m_viewsRenderedAhead == 0) {
        // The workspace keeps its page hidden for a moment after it is made. The tab is
        // hidden: nobody sees the page drawn now, and rendered ahead, the page has its
        // programs compiled before the switch rather than on it.
        if (TpWorkspace* controller = workspace())
            controller->setVisible(true);
        if (!TpBaseQuickWidget::openGLAvailable()) {
            m_viewsRendered = true;
            return;
        }
        takeShownPlace();
    }
    QElapsedTimer clock;
    clock.start();
    QQuickWidget* view = views.at(m_viewsRenderedAhead);
    if (!view->size().isEmpty()) {
        // An empty size stops a quick widget; the next size restarts it with its context
        // made and a full sync and render, as its first showing would.
        QResizeEvent stop(QSize(), view->size());
        QCoreApplication::sendEvent(view, &stop);
        QResizeEvent restart(view->size(), QSize());
        QCoreApplication::sendEvent(view, &restart);
        // That was the resize its layout gave it while hidden: showing it need not deliver
        // it again, which would render the view once more.
        view->setAttribute(Qt::WA_PendingResizeEvent, false);
    }
    qCDebug(lcTouchpanelTab) << "view" << m_viewsRenderedAhead << "rendered ahead in" << clock.elapsed() << "ms";
    // One view a turn: what the window has to draw meanwhile is not held up by all three.
    if (++m_viewsRenderedAhead < views.size())
        QTimer::singleShot(kRenderAheadGapMs, this, &TouchpanelTab::renderViewsAhead);
    else
        m_viewsRendered = true;
}

void TouchpanelTab::takeShownPlace()
{
    // A hidden page of the tab widget has neither the page's size nor its docks and page
    // laid out: the views render at the size they will be shown at. Where the docks
    // settle otherwise once shown, a view renders again, its programs already compiled.
    if (!isWindow() && parentWidget()) {
        QRect shown = parentWidget()->contentsRect();
        if (m_shownSize.isValid())
            shown.setSize(m_shownSize);
        setGeometry(shown);
    }
    layOutViews();
}

void TouchpanelTab::layOutViews()
{
    // Styled as when shown, the docks ask for the widths they will have.
    ensurePolished();
    for (QWidget* widget : {static_cast<QWidget*>(this), centralWidget(), static_cast<QWidget*>(m_pageManagerDock),
                            static_cast<QWidget*>(m_libraryDock), static_cast<QWidget*>(m_libraryWidget)})
        if (widget->layout())
            widget->layout()->activate();
}

void TouchpanelTab::readyViewsForShowing()
{
    const bool madeBefore = m_viewPieces >= kPageViewPieces;
    preparePageViews();
    // Views made just now take their places before they first render, rather than render
    // at one size and again at the next.
    if (!madeBefore)
        layOutViews();
    // Shown, the views render now and keep what they compiled.
    m_viewsRendered = true;
    // The workspace keeps its page hidden for a moment after it is made; shown within
    // that moment (the tab clicked early), the page shows with the tab.
    if (TpWorkspace* controller = m_workspaceQuickWidget->workspaceItem())
        controller->setVisible(true);
}

void TouchpanelTab::setVisible(bool visible)
{
    // The views render as they are shown, before the tab's own show event: the page has to
    // be visible by then, or it first renders without its page and once more with it.
    const bool showing = visible && !isVisible();
    if (showing) {
        readyViewsForShowing();
        holdBackDockViews();
        if (!m_heldBack.isEmpty())
            waitForWholePage();
    }
    QMainWindow::setVisible(visible);
}

void TouchpanelTab::waitForWholePage()
{
    if (!TpBaseQuickWidget::openGLAvailable()) {
        pageWhole();
        return;
    }
    m_waitingForWholePage = true;
    if (!m_pageRenderedConnection)
        m_pageRenderedConnection = connect(m_workspaceQuickWidget->quickWindow(), &QQuickWindow::afterRendering, this,
                                           &TouchpanelTab::pageRendered, Qt::DirectConnection);
    // A page whose pictures never come, or that does not render again, does not keep the
    // docks away.
    QTimer::singleShot(kWholePageWaitMs, this, [this] {
        if (m_waitingForWholePage)
            pageWhole();
    });
}

void TouchpanelTab::pageRendered()
{
    if (m_waitingForWholePage && !pagePicturesLoading())
        pageWhole();
}

void TouchpanelTab::pageWhole()
{
    m_waitingForWholePage = false;
    // Below the window's repaint of the frame just rendered, so that frame reaches the
    // screen before the first dock is made.
    QCoreApplication::postEvent(this, new QEvent(kShowHeldBackView), Qt::LowEventPriority - 1);
}

bool TouchpanelTab::pagePicturesLoading() const
{
    QQuickItem* root = m_workspaceQuickWidget->rootObject();
    if (!root)
        return false;
    QList<QQuickItem*> items = {root};
    while (!items.isEmpty()) {
        QQuickItem* item = items.takeLast();
        // Image, AnimatedImage, BorderImage: status 2 is Loading.
        if (item->inherits("QQuickImageBase") && item->property("status").toInt() == 2)
            return true;
        items.append(item->childItems());
    }
    return false;
}

void TouchpanelTab::holdBackDockViews()
{
    // A view's first render takes the software renderer a long moment: the page, which is
    // what the tab is shown for, reaches the screen first. The library, whose view may not
    // be made yet, waits as a whole.
    QList<QWidget*> waiting;
    if (!m_pageListQuickWidget->quickWindow()->openglContext() && !m_pageListQuickWidget->isHidden())
        waiting.append(m_pageListQuickWidget);
    if (!viewsMade() || !m_libraryWidget->libraryView()->quickWindow()->openglContext())
        if (!m_libraryWidget->isHidden())
            waiting.append(m_libraryWidget);
    if (waiting.isEmpty())
        return;
    // The docks take the sizes they are shown at and keep them meanwhile, so the page is
    // not laid out anew when they come.
    takeShownPlace();
    for (QWidget* widget : waiting) {
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
        widget->hide();
        m_heldBack.append(widget);
    }
}

void TouchpanelTab::showNextHeldBackView()
{
    if (m_heldBack.isEmpty())
        return;
    QWidget* next = m_heldBack.first();
    // The library's view, if it is not made yet, is made in its pieces first, a turn each.
    if (next == m_libraryWidget && !viewsMade()) {
        makeNextView();
    } else {
        m_heldBack.removeFirst();
        if (next)
            next->show();
    }
    if (!m_heldBack.isEmpty())
        QCoreApplication::postEvent(this, new QEvent(kShowHeldBackView), Qt::LowEventPriority);
}

void TouchpanelTab::customEvent(QEvent* event)
{
    if (event->type() == kShowHeldBackView)
        showNextHeldBackView();
    QMainWindow::customEvent(event);
}

void TouchpanelTab::showEvent(QShowEvent* event)
{
    // Shown with its window, the tab's setVisible() was not called.
    readyViewsForShowing();
    QMainWindow::showEvent(event);
}

TpWorkspaceQuickWidget* TouchpanelTab::workspaceView() const
{
    prepareViews();
    return m_workspaceQuickWidget;
}

TpPageListQuickWidget* TouchpanelTab::pageListView() const
{
    prepareViews();
    return m_pageListQuickWidget;
}

TouchpanelTab::~TouchpanelTab()
{
    // The views' QML holds the models; the views go first.
    delete m_workspaceQuickWidget;
    m_workspaceQuickWidget = nullptr;
    delete m_pageManagerDock;
    m_pageManagerDock = nullptr;
}

TpWorkspace* TouchpanelTab::workspace() const
{
    prepareViews();
    return m_workspaceQuickWidget ? m_workspaceQuickWidget->workspaceItem() : nullptr;
}

int TouchpanelTab::currentConfigIndex() const { return m_configCombo->currentIndex(); }

TpConfig* TouchpanelTab::currentConfig() const { return m_configCombo->currentConfig().data(); }

TpPage* TouchpanelTab::currentPage() const
{
    TpWorkspace* controller = workspace();
    return controller ? controller->currentPage() : nullptr;
}

void TouchpanelTab::setProject(Project* project)
{
    if (m_project == project)
        return;
    m_project = project;
    if (project) {
        TouchpanelConfigListModel* list = project->getTpConfigModel();
        m_configCombo->setModel(list);
        setConfigModel(list);
        if (m_viewPieces >= kPageViewPieces) {
            m_workspaceQuickWidget->setProject(project);
            m_pageListQuickWidget->setProject(project);
        }
        if (project->hasTouchPanelConfig()) {
            const QSharedPointer<TpConfig> first = list->configAt(0);
            m_currentConfigModel->setCurrentConfig(first);
            m_currentPageModel->setCurrentPage(first->pageAt(0));
        } else {
            m_currentConfigModel->setCurrentConfig({});
            m_currentPageModel->setCurrentPage({});
        }
    } else {
        m_configCombo->setModel(new QStandardItemModel(m_configCombo));
        if (m_configModel) {
            m_configModel = nullptr;
            m_configProxyModel->setSourceModel(nullptr);
            emit configModelChanged(nullptr);
        }
        if (m_viewPieces >= kPageViewPieces) {
            m_workspaceQuickWidget->setProject(nullptr);
            m_pageListQuickWidget->setProject(nullptr);
        }
        m_currentConfigModel->setCurrentConfig({});
        m_currentPageModel->setCurrentPage({});
    }
    emit projectChanged(project);
    // The first showing of the tab renders the views for the first time, which takes the
    // software renderer a long moment: they render once ahead, while the tab is hidden.
    if (project && viewsMade() && !m_viewsRendered)
        QTimer::singleShot(kRenderAheadDelayMs, this, &TouchpanelTab::renderViewsAhead);
}

void TouchpanelTab::setConfigModel(TouchpanelConfigListModel* model)
{
    if (m_configModel == model)
        return;
    m_configModel = model;
    m_configProxyModel->setSourceModel(model);
    if (model && model->rowCount() > 0) {
        const QSharedPointer<TpConfig> config = model->configAt(0);
        if (config && config->pageCount() > 0)
            m_currentPageModel->setCurrentPage(config->pageAt(0));
    }
    emit configModelChanged(model);
}

void TouchpanelTab::setConfigProxyModel(TpConfigFilterProxyModel* model)
{
    if (m_configProxyModel == model)
        return;
    m_configProxyModel = model;
    emit configProxyModelChanged(model);
}

void TouchpanelTab::setCurrentPageModel(TpCurrentPageModel* model)
{
    if (m_currentPageModel == model)
        return;
    m_currentPageModel = model;
    emit currentPageModelChanged(model);
}

void TouchpanelTab::setCurrentConfigModel(TpCurrentConfigModel* model)
{
    if (m_currentConfigModel == model)
        return;
    m_currentConfigModel = model;
    emit currentConfigModelChanged(model);
}

void TouchpanelTab::setCurrentConfigIndex(int index)
{
    m_configCombo->setCurrentIndex(index);
    m_configProxyModel->setCurrentIndex(index);
    QSharedPointer<TpConfig> config = m_configProxyModel->currentConfig();
    if (!config && m_configModel && m_configModel->rowCount() > 0)
        config = m_configModel->configAt(0);
    // A configuration without pages shows no page, not the previous configuration's.
    if (config && config->pageCount() > 0) {
        if (!config->currentPage())
            config->setCurrentPage(config->pageAt(0));
        m_currentPageModel->setCurrentPage(config->currentPage());
    } else {
        m_currentPageModel->clearCurrentPage();
    }
    emit currentConfigIndexChanged(m_configCombo->currentIndex());
}

void TouchpanelTab::onModeComboIndexChanged(int)
{
    bool ok = false;
    const int value = m_modeCombo->currentData(Qt::UserRole).toInt(&ok);
    if (TpWorkspace* controller = workspace())
        controller->setMode(ok ? TpWorkspace::WorkspaceMode(value) : TpWorkspace::EditMode);
}

void TouchpanelTab::addNewWidget()
{
    if (!m_configModel)
        return;
    const QSharedPointer<TpConfig> config = m_configModel->configAt(m_configCombo->currentIndex());
    if (!config || !config->currentPage())
        return;
    TouchpanelAddWidgetDialog dialog(config.data());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QSharedPointer<TpWidget> widget = dialog.createWidget();
    TpWorkspace* controller = workspace();
    if (!widget || !controller)
        return;
    // The widget follows the pointer on the virtual page until a click places it.
    controller->interactiveAddWidget(widget);
    workspaceView()->setFocus(Qt::OtherFocusReason);
}

void TouchpanelTab::removeSelectedWidgets()
{
    TpWorkspace* controller = workspace();
    TpConfig* config = controller ? controller->currentConfig() : nullptr;
    const QSharedPointer<TpPage> page = config ? config->currentPage() : QSharedPointer<TpPage>();
    if (!page)
        return;
    UndoStack::getUndoStack()->push(new RemoveTpWidgetsCommand(page, page->selectedWidgets()));
}

void TouchpanelTab::duplicateSelectedWidgets()
{
    if (TpWorkspace* controller = workspace())
        controller->interactiveDuplicateWidgets();
}

void TouchpanelTab::copySelectedWidgets()
{
    TpWorkspace* controller = workspace();
    if (controller && controller->currentPage())
        controller->copySelectedWidgets();
}

void TouchpanelTab::pasteWidgets()
{
    if (TpWorkspace* controller = workspace())
        controller->interactivePasteFromClipboard();
    workspaceView()->setFocus(Qt::OtherFocusReason);
}

void TouchpanelTab::openGridSettingsDialog()
{
    TouchpanelGridSettingsDialog dialog;
    dialog.setWorkspace(workspace());
    dialog.exec();
}

void TouchpanelTab::openPagePropertiesDialog()
{
    TpWorkspace* controller = workspace();
    if (controller)
        openPagePropertiesDialogFor(controller->currentPageSharedPtr());
}

void TouchpanelTab::openPagePermissionsDialog()
{
    TpWorkspace* controller = workspace();
    if (controller)
        openPagePermissionsDialogFor(controller->currentPageSharedPtr());
}

void TouchpanelTab::openPagePropertiesDialogFor(const QSharedPointer<TpPage>& page)
{
    if (!page)
        return;
    TouchpanelPagePropertiesDialog dialog(page, m_project);
    if (TpConfig* config = m_configProxyModel->currentConfigPtr())
        dialog.setPages(config->pageListModel()->pages());
    dialog.exec();
}

// Recorded as one undo step, so Close asks before the change is lost.
void TouchpanelTab::openPagePermissionsDialogFor(const QSharedPointer<TpPage>& page)
{
    if (!page)
        return;
    TouchpanelPagePermissionsDialog dialog(page.data(), m_project);
    if (dialog.exec() != QDialog::Accepted)
        return;
    UndoStack::getUndoStack()->push(new SetTpPagePermissionsCommand(page, dialog.selectedUsers(), dialog.isPublic()));
}

void TouchpanelTab::moveWithUndo(void (TpPage::*operation)())
{
    const QSharedPointer<TpPage> page = m_configProxyModel->currentPageSharedPtr();
    TpWorkspace::moveSelectionWithUndo(page, [operation](TpPage* target) { (target->*operation)(); });
}

void TouchpanelTab::alignWithUndo(void (TpPage::*operation)(TpPage::AlignType), TpPage::AlignType type)
{
    const QSharedPointer<TpPage> page = m_configProxyModel->currentPageSharedPtr();
    TpWorkspace::moveSelectionWithUndo(page, [operation, type](TpPage* target) { (target->*operation)(type); });
}

void TouchpanelTab::alignLeft(TpPage::AlignType type) { alignWithUndo(&TpPage::alignLeft, type); }
void TouchpanelTab::alignRight(TpPage::AlignType type) { alignWithUndo(&TpPage::alignRight, type); }
void TouchpanelTab::alignTop(TpPage::AlignType type) { alignWithUndo(&TpPage::alignTop, type); }
void TouchpanelTab::alignBottom(TpPage::AlignType type) { alignWithUndo(&TpPage::alignBottom, type); }
void TouchpanelTab::alignHCenter(TpPage::AlignType type) { alignWithUndo(&TpPage::alignHorizontalCenter, type); }
void TouchpanelTab::alignVCenter(TpPage::AlignType type) { alignWithUndo(&TpPage::alignVerticalCenter, type); }
void TouchpanelTab::distributeTop() { moveWithUndo(&TpPage::distributeTop); }
void TouchpanelTab::distributeVCenter() { moveWithUndo(&TpPage::distributeVertivalCenter); }
void TouchpanelTab::distributeBottom() { moveWithUndo(&TpPage::distributeBottom); }
void TouchpanelTab::distributeVSpace() { moveWithUndo(&TpPage::distributeVSpace); }
void TouchpanelTab::distributeLeft() { moveWithUndo(&TpPage::distributeLeft); }
void TouchpanelTab::distributeHCenter() { moveWithUndo(&TpPage::distributeHorizontalCenter); }
void TouchpanelTab::distributeRight() { moveWithUndo(&TpPage::distributeRight); }
void TouchpanelTab::distributeHSpace() { moveWithUndo(&TpPage::distributeHSpace); }

void TouchpanelTab::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void TouchpanelTab::retranslateUi()
{
    for (int i = 0; i < m_actions.size(); ++i) {
        const QString text = tr(kActions[i].text);
        QAction* action = m_actions.at(i);
        action->setText(text);
        action->setToolTip(text);
        action->setStatusTip(text);
    }
    m_actions.at(ShowGrid)->setCheckable(true);
    m_actions.at(SnapToGrid)->setCheckable(true);
    m_modeCombo->setItemText(m_modeCombo->findData(int(TpWorkspace::EditMode)), tr("Edit"));
    m_modeCombo->setItemText(m_modeCombo->findData(int(TpWorkspace::PreviewMode)), tr("Preview"));
    m_libraryDock->setWindowTitle(tr("Library"));
    m_pageManagerDock->setWindowTitle(tr("Page manager"));
    m_parametersDock->setWindowTitle(tr("Parameters"));
}
