/*
 * Builds the plan editor: a tool bar, two rulers with a unit button, and the view with its
 * floating navigation pad. Tools, pad and shortcuts act on the scene by setting its mode, offset
 * or zoom; the rulers follow the scene's signals and the mouse events filtered from the viewport.
 * A selection travels from the scene through the widget's own signal into m_selectedElements and
 * the position dialog, and that stored list stands in while the widget is hidden. Project and undo
 * stack are passed on to scene and dialog together. Placing the pad and fitting the zoom need a
 * visible widget, so they wait for it.
 */
#include "plan/graphicprojectwidget.h"

#include "core/preferences.h"
#include "core/userprompts.h"
#include "editing/planelementcommands.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectelementgroup.h"
#include "model/project.h"
#include "plan/customgraphicsscene.h"
#include "plan/elementgrouping.h"
#include "plan/graphicprojectruler.h"
#include "plan/nvgraphicsview.h"
#include "plan/pointgraphicsellipseitem.h"
#include "plan/projectsettingsdialog.h"
#include "plan/projectzonegraphics.h"
#include "plan/setdevicexyangledialog.h"
#include "plan/unitbutton.h"
#include "plan/zonegraphicspolygonitem.h"
#include "widgets/iconloader.h"
#include "widgets/newnamedentitydialog.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSlider>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

// One view-pixel step of the pan buttons.
constexpr double kPanPixels = 60;

// The parent owns the action. Its texts are left to retranslateUi, which can then renew them when
// the language changes.
QAction* makeAction(QObject* parent, const char* name, const QString& icon, bool checkable)
{
    auto* action = new QAction(parent);
    action->setObjectName(QLatin1String(name));
    action->setIcon(IconLoader::getInstance()->getIcon(icon));
    action->setCheckable(checkable);
    return action;
}

void setTexts(QAction* action, const QString& text, const QString& toolTip, const QString& statusTip)
{
    action->setStatusTip(statusTip);
    action->setToolTip(toolTip);
    action->setText(text);
}

} // namespace

GraphicProjectWidget::GraphicProjectWidget(QWidget* parent)
    : QFrame(parent)
{
    setAutoFillBackground(true);
    setObjectName(QStringLiteral("GraphicProjectWidget"));

    // Comes first because the connections and the tool group below use its actions. The scene does
    // not exist yet, so nothing in there may reach it while running.
    createToolBar();
    m_positionDialog = new SetDeviceXYAngleDialog(this);

    m_scene = new CustomGraphicsScene(this);
    m_view = new NvGraphicsView(m_scene, this);
    m_view->setFrameStyle(0);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A scroll area moves its contents on its scroll bars' signals. With these blocked the plan
    // moves only through the scene's offset and zoom; resizeEvent lifts the block for a moment.
    m_view->horizontalScrollBar()->blockSignals(true);
    m_view->verticalScrollBar()->blockSignals(true);
    m_view->setCacheMode(QGraphicsView::CacheNone);
    m_view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);

    connect(m_gridAction, &QAction::toggled, m_scene, &CustomGraphicsScene::setShowGrid);
    connect(m_snapToGridAction, &QAction::toggled, m_scene, &CustomGraphicsScene::setSnapToGrid);

    m_unitButton = new UnitButton(this);
    m_unitButton->setFixedSize(20, 20);
    // The unit's letters fill the small square: a text button's padding would leave them
    // no room.
    m_unitButton->setStyleSheet(QStringLiteral("padding: 0px;"));
    m_horizontalRuler = new GraphicProjectRuler(Qt::Horizontal);
    m_verticalRuler = new GraphicProjectRuler(Qt::Vertical);
    for (GraphicProjectRuler* ruler : {m_horizontalRuler, m_verticalRuler}) {
        ruler->setGraphicsScene(m_scene);
        ruler->setGraphicsView(m_view);
        connect(m_unitButton, &UnitButton::unitChanged, ruler, &GraphicProjectRuler::setNamedUnit);
        // Rulers also report when offset or zoom change, so the coordinates shown keep up with
        // panning under a mouse that stands still.
        connect(ruler, &GraphicProjectRuler::cursorPosChanged, this, &GraphicProjectWidget::createStatusString);
    }
    connect(m_unitButton, &UnitButton::unitChanged, this, [this] {
        const GraphicProjectUnits::Unit unit = m_unitButton->getUnit();
        // The dialog gets the unit now shown first and the other one of the primary and secondary
        // pair second.
        const GraphicProjectUnits::Unit other = unit == m_unitButton->getPrimaryUnit()
            ? m_unitButton->getSecondatyUnit()
            : m_unitButton->getPrimaryUnit();
        m_positionDialog->setUnits(unit, other);
    });
    // unitChanged tells of later changes only, so the dialog gets its starting units here.
    m_positionDialog->setUnits(m_unitButton->getPrimaryUnit(), m_unitButton->getSecondatyUnit());

    m_cursorInView = false;

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_toolBar);
    m_mainWidget = new QWidget;
    layout->addWidget(m_mainWidget);
    m_mainLayout = new QGridLayout(m_mainWidget);
    m_mainLayout->setSpacing(0);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->addWidget(m_unitButton, 0, 0);
    m_mainLayout->addWidget(m_horizontalRuler, 0, 1);
    m_mainLayout->addWidget(m_verticalRuler, 1, 0);
    m_mainLayout->addWidget(m_view, 1, 1);

    setAttribute(Qt::WA_MouseTracking);
    m_view->viewport()->setAttribute(Qt::WA_MouseTracking);
    // Enter, leave and mouse events over the plan go to the viewport rather than to this widget.
    // The filter uses the scene and both rulers, so they must exist by now.
    m_view->viewport()->installEventFilter(this);

    // The scene's selection is passed on as the widget's own signal, and the widget listens to
    // that signal itself. Selections emitted by slotSelectAll and the like are therefore stored
    // along the same path.
    connect(m_scene, &CustomGraphicsScene::selectionChanged, this, &GraphicProjectWidget::selectionChanged);
    connect(this, &GraphicProjectWidget::selectionChanged, this,
            [this](QList<QSharedPointer<ProjectElement>> selection) { storeSelection(selection); });

    // The group is exclusive: checking one tool unchecks the one before, so code that switches
    // tools has to check just the new action.
    m_toolGroup = new QActionGroup(this);
    for (QAction* tool : {m_selectMoveAction, m_moveProjectAction, m_rotateAction, m_zoomInAction, m_zoomOutAction})
        m_toolGroup->addAction(tool);
    m_selectMoveAction->setChecked(true);
    m_scene->setMode(m_readOnly ? CustomGraphicsScene::SelectMode : CustomGraphicsScene::SelectMoveMode,
                     CustomGraphicsScene::NoVariant);

    // Window context lets the keys work while another widget of the same window has the focus.
    m_zoomInShortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl++"), QKeySequence::NativeText), this);
    m_zoomInShortcut->setContext(Qt::WindowShortcut);
    m_zoomOutShortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+-"), QKeySequence::NativeText), this);
    m_zoomOutShortcut->setContext(Qt::WindowShortcut);
    connect(m_zoomInShortcut, &QShortcut::activated, this, &GraphicProjectWidget::slotShortcutZoomIn);
    connect(m_zoomOutShortcut, &QShortcut::activated, this, &GraphicProjectWidget::slotShortcutZoomOut);

    connect(m_scene, &CustomGraphicsScene::disableUpdates, this, &GraphicProjectWidget::disableUpdates);

    // Also arranges the grid for the preferred origin through redoCoordsOrigin, so the grid layout
    // has to exist. The pad does not yet, which is harmless because the widget is still invisible
    // and setNaviButtons is not reached.
    setUseCrosshair(m_scene->isCrosshairUsed());
    createNaviButtons();
    m_zoomFitPending = false;

    Preferences* preferences = Preferences::getInstance();
    connect(preferences, &Preferences::useCrosshairChanged, this, &GraphicProjectWidget::setUseCrosshair);
    connect(preferences, &Preferences::naviButtonsChanged, this, &GraphicProjectWidget::setNaviButtons);
    connect(preferences, &Preferences::coordsOriginChanged, this, &GraphicProjectWidget::redoCoordsOrigin);
}

GraphicProjectWidget::~GraphicProjectWidget()
{
    m_selectedElements.clear();
}

void GraphicProjectWidget::createToolBar()
{
    m_toolBar = new QToolBar;
    m_toolBar->setObjectName(QStringLiteral("Graphics project widget tool bar"));

    m_selectMoveAction = makeAction(this, "selectMoveAction", QStringLiteral("tool_pointer"), true);
    m_moveProjectAction = makeAction(this, "moveProjectAction", QStringLiteral("tool_hand"), true);
    m_rotateAction = makeAction(this, "rotateAction", QStringLiteral("tool_rotate"), true);
    m_editPositionAction = makeAction(this, "editPositionAction", QStringLiteral("tool_edit"), false);
    m_undoAction = makeAction(this, "undoAction", QStringLiteral("tool_undo"), false);
    m_redoAction = makeAction(this, "redoAction", QStringLiteral("tool_redo"), false);
    m_zoomInAction = makeAction(this, "zoomInAction", QStringLiteral("tool_zoomin"), true);
    m_zoomOutAction = makeAction(this, "zoomOutAction", QStringLiteral("tool_zoomout"), true);
    m_gridAction = makeAction(this, "gridAction", QStringLiteral("tool_grid"), true);
    m_snapToGridAction = makeAction(this, "snapToGridAction", QStringLiteral("tool_snap"), true);
    m_groupFixturesAction = makeAction(this, "groupFixturesAction", QStringLiteral("create_group"), false);
    m_projectSettingsAction = makeAction(this, "projectSettingsAction", QStringLiteral("tool_settings"), false);
    m_showZonesAction = makeAction(this, "showZonesAction", QStringLiteral("tool_show_zones"), true);
    // Checked before slotShowZones is connected, and triggered does not fire on setChecked anyway,
    // so no scene is needed here.
    m_showZonesAction->setChecked(true);
    retranslateUi();

    m_toolBar->addAction(m_selectMoveAction);
    m_toolBar->addAction(m_moveProjectAction);
    m_toolBar->addAction(m_rotateAction);
    m_toolBar->addAction(m_editPositionAction);
    m_editSeparator = m_toolBar->addSeparator();
    m_toolBar->addAction(m_undoAction);
    m_toolBar->addAction(m_redoAction);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_zoomInAction);
    m_toolBar->addAction(m_zoomOutAction);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_gridAction);
    m_toolBar->addAction(m_snapToGridAction);
    m_snapSeparator = m_toolBar->addSeparator();
    m_toolBar->addAction(m_projectSettingsAction);
    m_toolBar->addAction(m_showZonesAction);
    m_backgroundAlphaSeparator = m_toolBar->addSeparator();

    // triggered fires on the user's click but not on setChecked. Code that checks a tool, such as
    // resetTool or setReadOnly, must therefore set the scene's mode itself.
    connect(m_selectMoveAction, &QAction::triggered, this, &GraphicProjectWidget::slotSelectMoveMode);
    connect(m_moveProjectAction, &QAction::triggered, this, &GraphicProjectWidget::slotProjectMove);
    connect(m_rotateAction, &QAction::triggered, this, &GraphicProjectWidget::slotRotateMode);
    connect(m_editPositionAction, &QAction::triggered, this, &GraphicProjectWidget::editElementPos);
    connect(m_zoomInAction, &QAction::triggered, this, &GraphicProjectWidget::slotZoomIn);
    connect(m_zoomOutAction, &QAction::triggered, this, &GraphicProjectWidget::slotZoomOut);
    connect(m_groupFixturesAction, &QAction::triggered, this, &GraphicProjectWidget::slotGroupSelected);
    connect(m_projectSettingsAction, &QAction::triggered, this, &GraphicProjectWidget::projectSettingsTriggered);
    connect(m_showZonesAction, &QAction::triggered, this, &GraphicProjectWidget::slotShowZones);

    m_backgroundAlphaSlider = new QSlider(Qt::Horizontal, this);
    m_backgroundAlphaSlider->setObjectName(QStringLiteral("backgroundAlphaSlider"));
    m_backgroundAlphaSlider->setRange(0, 100);
    // Set before valueChanged is connected: the slot uses the scene, which is created after the
    // tool bar.
    m_backgroundAlphaSlider->setValue(100);
    m_backgroundAlphaSlider->setMaximumWidth(200);
    connect(m_backgroundAlphaSlider, &QSlider::valueChanged, this, &GraphicProjectWidget::slotBackgroundAlphaSlider);
    // A widget in a tool bar is shown and hidden through the action returned here, not by its own
    // setVisible, so the action is kept for slotProjectBackgroundChanged.
    m_backgroundAlphaAction = m_toolBar->addWidget(m_backgroundAlphaSlider);
    QPalette palette = QApplication::palette();
    palette.setBrush(QPalette::Active, QPalette::Highlight,
                     QBrush(palette.color(palette.currentColorGroup(), QPalette::BrightText).darker(125)));
    m_backgroundAlphaSlider->setPalette(palette);
    retranslateUi();
}

void GraphicProjectWidget::createNaviButtons()
{
    auto make = [this](const char* name) {
        // A child of the view and in no layout, so the button floats above the plan and
        // setNaviButtons has to place it by hand.
        auto* button = new QPushButton(m_view);
        button->setObjectName(QLatin1String(name));
        // A small square of the pad showing only its icon: a text button's padding would
        // ask for more room than the square has.
        button->setStyleSheet(QStringLiteral("padding: 2px;"));
        return button;
    };
    m_naviUpButton = make("naviUpButton");
    m_naviDownButton = make("naviDownButton");
    m_naviLeftButton = make("naviLeftButton");
    m_naviRightButton = make("naviRightButton");
    m_naviZoomInButton = make("naviZoomInButton");
    m_naviZoomOutButton = make("naviZoomOutButton");
    m_naviCenterButton = make("naviCenterButton");
    // Children that were not hidden explicitly would appear together with the view when it is
    // first shown.
    if (!Preferences::getInstance()->showNaviButtons()) {
        for (QPushButton* button : getNaviButtons())
            button->hide();
    }
    // Holding one of these repeats its click and so keeps panning or zooming. The centre button is
    // left out, since fitting again changes nothing further.
    for (QPushButton* button :
         {m_naviZoomInButton, m_naviZoomOutButton, m_naviUpButton, m_naviDownButton, m_naviLeftButton, m_naviRightButton})
        button->setAutoRepeat(true);
    retranslateUi();
    const QList<QPair<QPushButton*, const char*>> icons = {
        {m_naviUpButton, "Icon-16/nav_dn.svg"},         {m_naviDownButton, "Icon-16/nav_up.svg"},
        {m_naviLeftButton, "Icon-16/nav_rt.svg"},       {m_naviRightButton, "Icon-16/nav_lt.svg"},
        {m_naviZoomInButton, "Icon-16/nav_zoomin.svg"}, {m_naviZoomOutButton, "Icon-16/nav_zoomout.svg"},
        {m_naviCenterButton, "Icon-16/nav_center.svg"}};
    for (const auto& icon : icons)
        icon.first->setIcon(IconLoader::getInstance()->getIcon(QLatin1String(icon.second)));
    // Does nothing while the widget is still invisible; showEvent then does the first real
    // placing.
    setNaviButtons();

    connect(m_naviUpButton, &QPushButton::clicked, this, [this] { panBy(0, -kPanPixels); });
    connect(m_naviDownButton, &QPushButton::clicked, this, [this] { panBy(0, kPanPixels); });
    connect(m_naviLeftButton, &QPushButton::clicked, this, [this] { panBy(-kPanPixels, 0); });
    connect(m_naviRightButton, &QPushButton::clicked, this, [this] { panBy(kPanPixels, 0); });
    connect(m_naviZoomInButton, &QPushButton::clicked, this, &GraphicProjectWidget::slotShortcutZoomIn);
    connect(m_naviZoomOutButton, &QPushButton::clicked, this, &GraphicProjectWidget::slotShortcutZoomOut);
    connect(m_naviCenterButton, &QPushButton::clicked, m_scene, &CustomGraphicsScene::recalculateZoom);
}

QList<QPushButton*> GraphicProjectWidget::getNaviButtons() const
{
    return {m_naviUpButton,     m_naviDownButton,    m_naviLeftButton,  m_naviRightButton,
            m_naviZoomInButton, m_naviZoomOutButton, m_naviCenterButton};
}

void GraphicProjectWidget::panBy(double dx, double dy)
{
    // Offsets are in plan units, so pixels are divided by the zoom: 60 pixels at zoom 2 are 30
    // units. Normally Up adds 30 to the y offset, which slides the plan down and brings its upper
    // part into view; the inverted preference turns the sign round. The zoom must not be 0.
    const double zoom = m_scene->getZoom();
    const double k = Preferences::getInstance()->invertedNaviButtons() ? 1 : -1;
    m_scene->setOffset(m_scene->getOffset() + QPointF(dx / zoom * k, dy / zoom * k));
}

void GraphicProjectWidget::setNaviButtons()
{
    // Before the first show the view has no final size to place the pad by. showEvent, a viewport
    // resize and redoCoordsOrigin call this again once the widget is visible.
    if (!isVisible())
        return;
    Preferences* preferences = Preferences::getInstance();
    const int s = preferences->naviButtonsSize();
    const int q = s / 5;
    const int g = 2 * q;
    const int W = m_view->width();
    const int H = m_view->height();
    // A 3 x 3 pad with gaps of q and a margin of g at the right. Size 40 gives q 8 and g 16; in a
    // view 800 wide the columns start at 648, 696 and 744, and the last ends at 784.
    const int x0 = W - 3 * s - 2 * g;
    // The pad sits in the bottom right corner when the origin is at the top left, and in the top
    // right corner otherwise.
    const int y0 = preferences->startCoordsAtTopLeft() ? H - 3 * s - 2 * g : g;
    m_naviZoomInButton->setGeometry(x0, y0, s, s);
    m_naviUpButton->setGeometry(x0 + s + q, y0, s, s);
    m_naviZoomOutButton->setGeometry(x0 + 2 * s + g, y0, s, s);
    m_naviLeftButton->setGeometry(x0, y0 + s + q, s, s);
    m_naviCenterButton->setGeometry(x0 + s + q, y0 + s + q, s, s);
    m_naviRightButton->setGeometry(x0 + 2 * s + g, y0 + s + q, s, s);
    m_naviDownButton->setGeometry(x0 + s + q, y0 + 2 * s + g, s, s);
    const bool show = preferences->showNaviButtons();
    for (QPushButton* button : getNaviButtons())
        button->setVisible(show);
}

void GraphicProjectWidget::createStatusString()
{
    // Leaving the view clears the text; without this test a later zoom or offset change would
    // write coordinates again.
    if (!m_cursorInView)
        return;
    const QString unit = m_unitButton->text();
    emit coordinatesString(tr("X: %1%2, Y: %3%4")
                               .arg(QString::number(double(m_horizontalRuler->getCursorPos()), 'f', 3))
                               .arg(unit)
                               .arg(QString::number(double(m_verticalRuler->getCursorPos()), 'f', 3))
                               .arg(unit));
}

// Binding.

Project* GraphicProjectWidget::getProject() const
{
    return m_project.data();
}

void GraphicProjectWidget::setProject(Project* project)
{
    // Cuts the links in both directions, so the former project no longer reaches this widget, nor
    // the widget that project.
    if (m_project) {
        disconnect(m_project.data(), nullptr, this, nullptr);
        disconnect(this, nullptr, m_project.data(), nullptr);
    }
    // The stored elements belong to the former project, so list and dialog are emptied before the
    // new one is set.
    m_selectedElements.clear();
    m_positionDialog->setProjectElements(m_selectedElements);
    m_gridAction->setChecked(false);
    m_snapToGridAction->setChecked(false);
    // Unchecking sends toggled only if the action was checked, so the scene is told directly as
    // well.
    m_scene->setShowGrid(false);
    m_scene->setSnapToGrid(false);
    resetTool();
    m_project = project;
    m_scene->setProject(project);
    m_positionDialog->setProject(project);
    if (m_project) {
        connect(m_project.data(), &Project::backgroundChanged, this,
                &GraphicProjectWidget::slotProjectBackgroundChanged);
        // backgroundChanged reports later changes only; this call sets the opacity slider's
        // visibility for the background the project already has.
        slotProjectBackgroundChanged();
    }
    // The viewport may not have its real size while hidden, so zoomFitCheck does the fitting once
    // it is shown.
    if (!isVisible())
        m_zoomFitPending = true;
}

void GraphicProjectWidget::resetTool()
{
    // Editable gives select and move, read-only gives select, and show-only gives just moving the
    // plan. setShowOnly(true) also sets m_readOnly, which is why m_showOnly is tested inside the
    // read-only case.
    if (!m_readOnly) {
        m_selectMoveAction->setChecked(true);
        m_scene->setMode(CustomGraphicsScene::SelectMoveMode, CustomGraphicsScene::NoVariant);
    } else if (m_showOnly) {
        m_moveProjectAction->setChecked(true);
        m_scene->setMode(CustomGraphicsScene::ProjectMoveMode, CustomGraphicsScene::NoVariant);
    } else {
        m_selectMoveAction->setChecked(true);
        m_scene->setMode(CustomGraphicsScene::SelectMode, CustomGraphicsScene::NoVariant);
    }
}

void GraphicProjectWidget::setUndoStack(QUndoStack* undoStack)
{
    // A second call replaces the first: one click on Undo undoes once, on the stack given last.
    for (const QMetaObject::Connection& connection : qAsConst(m_undoConnections))
        disconnect(connection);
    m_undoConnections.clear();
    m_undoStack = undoStack;
    m_scene->setUndoStack(undoStack);
    m_positionDialog->setUndoStack(undoStack);
    // Without a stack both actions stay unconnected, and clicking them does nothing here.
    if (undoStack) {
        m_undoConnections.append(connect(m_undoAction, &QAction::triggered, undoStack, &QUndoStack::undo));
        m_undoConnections.append(connect(m_redoAction, &QAction::triggered, undoStack, &QUndoStack::redo));
    }
}

// Modes.

void GraphicProjectWidget::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    // Separators are actions too, so they are hidden in the same loop and leave no stray lines in
    // the tool bar.
    for (QAction* action : {m_rotateAction, m_snapToGridAction, m_groupFixturesAction, m_projectSettingsAction,
                            m_undoAction, m_redoAction, m_snapSeparator, m_editSeparator, m_editPositionAction})
        action->setVisible(!readOnly);
    m_selectMoveAction->setChecked(true);
    // Needed besides setChecked, which does not trigger the tool's slot: a rotation tool in use
    // would otherwise stay active in a read-only plan.
    m_scene->setMode(readOnly ? CustomGraphicsScene::SelectMode : CustomGraphicsScene::SelectMoveMode,
                     CustomGraphicsScene::NoVariant);
}

void GraphicProjectWidget::setShowOnly(bool showOnly)
{
    m_showOnly = showOnly;
    if (showOnly) {
        // Has to come first: setReadOnly picks the select tool and its mode, which the lines below
        // replace by moving the plan.
        setReadOnly(true);
        m_selectMoveAction->setVisible(false);
        m_scene->setMode(CustomGraphicsScene::ProjectMoveMode, CustomGraphicsScene::NoVariant);
        m_moveProjectAction->setChecked(true);
    } else {
        // Entering show-only has set m_readOnly, so leaving it ends in the read-only state, and
        // editing needs setReadOnly(false).
        setReadOnly(m_readOnly);
        m_selectMoveAction->setVisible(true);
    }
}

// Selection.

void GraphicProjectWidget::storeSelection(const QList<QSharedPointer<ProjectElement>>& selection)
{
    // List and dialog change together, so the dialog works on the selection stored here. Nothing
    // is emitted and the scene is not told, which lets the selectionChanged connection call this
    // without a loop.
    m_selectedElements = selection;
    m_positionDialog->setProjectElements(m_selectedElements);
}

void GraphicProjectWidget::slotSelectionChanged(QList<QSharedPointer<ProjectElement>> selection)
{
    // While hidden the selection is merely stored; showEvent calls this slot again and the scene
    // receives it then.
    storeSelection(selection);
    if (isVisible())
        m_scene->slotSelectionChanged(selection);
}

QList<QSharedPointer<ProjectElement>> GraphicProjectWidget::selectedProjectElements() const
{
    // The scene answers while visible. Hidden, it may lag behind the stored list, which is used
    // instead, less the elements that have left the project since.
    if (isVisible())
        return m_scene->selectedProjectElements();
    QList<QSharedPointer<ProjectElement>> elements;
    if (!m_project)
        return elements;
    for (const QSharedPointer<ProjectElement>& element : m_selectedElements) {
        if (m_project->getProjectElementIndex(element) != -1)
            elements.append(element);
    }
    return elements;
}

QList<QSharedPointer<ProjectElement>> GraphicProjectWidget::allElements() const
{
    QList<QSharedPointer<ProjectElement>> elements;
    // The project is tested in the loop condition, so without one the result is an empty list.
    for (int i = 0; m_project && i < m_project->getProjectElementsCount(); ++i)
        elements.append(m_project->getProjectElementAt(i));
    return elements;
}

void GraphicProjectWidget::slotSelectAll()
{
    if (!m_project)
        return;
    const QList<QSharedPointer<ProjectElement>> elements = allElements();
    // The scene is told directly, and the signal then stores the list here and informs listeners
    // outside.
    m_scene->slotSelectionChanged(elements);
    emit selectionChanged(elements);
}

void GraphicProjectWidget::slotDeselectAll()
{
    if (!m_project)
        return;
    m_scene->slotSelectionChanged({});
    emit selectionChanged({});
}

void GraphicProjectWidget::slotSelectDeselectAll()
{
    if (!m_project)
        return;
    // Compares counts: 5 of 8 selected selects all, 8 of 8 deselects all. An empty project counts
    // as fully selected.
    if (m_scene->selectedProjectElements().size() == m_project->getProjectElementsCount())
        slotDeselectAll();
    else
        slotSelectAll();
}

void GraphicProjectWidget::slotInvertSelection()
{
    if (!m_project)
        return;
    const QList<QSharedPointer<ProjectElement>> selected = m_scene->selectedProjectElements();
    QList<QSharedPointer<ProjectElement>> inverted;
    for (const QSharedPointer<ProjectElement>& element : allElements()) {
        // Shared pointers are compared by the object they point to, so two elements with equal
        // contents stay distinct. The result follows the project's order, not the order of
        // selection.
        if (!selected.contains(element))
            inverted.append(element);
    }
    m_scene->slotSelectionChanged(inverted);
    emit selectionChanged(inverted);
}

void GraphicProjectWidget::slotActiveProjectElementGroupChanged(QSharedPointer<ProjectElementGroup> group)
{
    m_scene->setProjectElementGroup(group);
}

// Crosshair and origin.

void GraphicProjectWidget::setUseCrosshair(bool useCrosshair)
{
    m_scene->setUseCrosshair(useCrosshair);
    if (useCrosshair)
        m_view->setCursor(Qt::BlankCursor);
    else
        m_view->unsetCursor();
    // The constructor relies on this call to arrange rulers and view for the preferred origin.
    redoCoordsOrigin();
}

void GraphicProjectWidget::redoCoordsOrigin()
{
    // All four leave the grid before any is added again, so none is listed in two cells.
    // removeWidget neither deletes nor hides them.
    for (QWidget* widget : {static_cast<QWidget*>(m_unitButton), static_cast<QWidget*>(m_horizontalRuler),
                            static_cast<QWidget*>(m_verticalRuler), static_cast<QWidget*>(m_view)})
        m_mainLayout->removeWidget(widget);
    // The horizontal ruler lies above the view for a top left origin and below it otherwise.
    // GraphicProjectRuler::flipped tests the same preference, so a changed arrangement here must
    // be matched there.
    if (Preferences::getInstance()->startCoordsAtTopLeft()) {
        m_mainLayout->addWidget(m_unitButton, 0, 0);
        m_mainLayout->addWidget(m_horizontalRuler, 0, 1);
        m_mainLayout->addWidget(m_verticalRuler, 1, 0);
        m_mainLayout->addWidget(m_view, 1, 1);
    } else {
        m_mainLayout->addWidget(m_verticalRuler, 0, 0);
        m_mainLayout->addWidget(m_view, 0, 1);
        m_mainLayout->addWidget(m_unitButton, 1, 0);
        m_mainLayout->addWidget(m_horizontalRuler, 1, 1);
    }
    // The pad changes corners with the same preference.
    if (isVisible())
        setNaviButtons();
}

// Tool bar.

void GraphicProjectWidget::slotSelectMoveMode(bool checked)
{
    Q_UNUSED(checked)
    m_scene->setMode(m_readOnly ? CustomGraphicsScene::SelectMode : CustomGraphicsScene::SelectMoveMode,
                     CustomGraphicsScene::NoVariant);
}

void GraphicProjectWidget::slotProjectMove(bool checked)
{
    Q_UNUSED(checked)
    m_scene->setMode(CustomGraphicsScene::ProjectMoveMode, CustomGraphicsScene::NoVariant);
}

void GraphicProjectWidget::slotRotateMode(bool checked)
{
    Q_UNUSED(checked)
    m_scene->setMode(CustomGraphicsScene::RotateMode, CustomGraphicsScene::RotateAroundCenter);
}

void GraphicProjectWidget::slotZoomIn()
{
    m_scene->setMode(CustomGraphicsScene::ZoomInMode, CustomGraphicsScene::NoVariant);
}

void GraphicProjectWidget::slotZoomOut()
{
    m_scene->setMode(CustomGraphicsScene::ZoomOutMode, CustomGraphicsScene::NoVariant);
}

void GraphicProjectWidget::slotShortcutZoomIn()
{
    // Zooms at once, whereas slotZoomIn only switches the scene's mode. Multiplying here and
    // dividing in slotShortcutZoomOut undo each other: 2 goes to 2.2 and back to 2.
    m_scene->setZoom(m_scene->getZoom() * 1.1);
}

void GraphicProjectWidget::slotShortcutZoomOut()
{
    m_scene->setZoom(m_scene->getZoom() / 1.1);
}

void GraphicProjectWidget::editElementPos()
{
    // The action is hidden in read-only mode, but the slot can be reached in other ways, so it
    // tests again.
    if (!m_readOnly)
        m_positionDialog->show();
}

void GraphicProjectWidget::disableUpdates(bool disable)
{
    Q_UNUSED(disable)
}

void GraphicProjectWidget::slotBackgroundAlphaSlider(int value)
{
    // The slider's 0 to 100 becomes 0 to 1: 45 gives 0.45.
    m_scene->setBackgroundImageAlpha(value / 100.0);
}

void GraphicProjectWidget::slotProjectBackgroundChanged()
{
    if (!m_project)
        return;
    m_backgroundAlphaAction->setVisible(!m_project->getBackgroundPixmap().isNull());
    // A QAction's visibility is its own flag, so the separator follows correctly even while the
    // tool bar itself is hidden.
    m_backgroundAlphaSeparator->setVisible(m_backgroundAlphaAction->isVisible());
}

void GraphicProjectWidget::slotShowZones(bool show)
{
    for (ProjectZoneGraphics* drawing : m_scene->getZoneGraphics()) {
        for (ZoneGraphicsPolygonItem* item : drawing->getPolygonItems())
            item->setVisible(show);
        // Point handles belong to editing: showing the zones brings them back only for drawings in
        // edit mode, while hiding the zones hides them all.
        for (PointGraphicsEllipseItem* handle : drawing->getPointItems())
            handle->setVisible(show && drawing->isEditMode());
    }
}

void GraphicProjectWidget::slotGroupSelected()
{
    // Project or stack may be null here; groupElementsAskingName returns early then.
    groupElementsAskingName(this, m_project.data(), m_undoStack.data(), m_scene->selectedProjectElements());
}

void GraphicProjectWidget::projectSettingsTriggered()
{
    ProjectSettingsDialog dialog(this);
    dialog.setUnit(m_unitButton->getUnit());
    // Without a project the dialog still opens with its own defaults, and its result is dropped
    // below.
    if (m_project) {
        dialog.setProjectRect(m_project->getProjectRect());
        dialog.setGridSize(m_project->getGridSize());
        dialog.setBackground(m_project->getImageData(), m_project->getBackgroundImageAcpectRatioMode(),
                             m_project->getBackgroundImageAlignment(), m_project->getBackgroundColor());
    }
    // The project is tested again because it can be deleted while exec() runs its event loop.
    if (dialog.exec() != QDialog::Accepted || !m_project)
        return;
    // Applied to the project directly rather than as a command on m_undoStack.
    m_project->setProjectRect(dialog.getProjectRect());
    m_project->setGridSize(dialog.getGridSize());
    // The project announces every background it is given; the one the dialog hands back
    // unchanged is no edit.
    if (dialog.getImageData() != m_project->getImageData()
        || dialog.getBackgroundImageAcpectRatioMode() != m_project->getBackgroundImageAcpectRatioMode()
        || dialog.getBackgroundImageAlignment() != m_project->getBackgroundImageAlignment()
        || dialog.getBackgroundColor() != m_project->getBackgroundColor())
        m_project->setBackground(dialog.getImageData(), dialog.getBackgroundImageAcpectRatioMode(),
                                 dialog.getBackgroundImageAlignment(), dialog.getBackgroundColor());
}

void GraphicProjectWidget::retranslateUi()
{
    auto same = [](QAction* action, const QString& text) { setTexts(action, text, text, text); };
    same(m_selectMoveAction, tr("Select/Move"));
    same(m_moveProjectAction, tr("Move project"));
    same(m_rotateAction, tr("Rotate"));
    same(m_editPositionAction, tr("Edit position"));
    same(m_undoAction, tr("Undo"));
    same(m_redoAction, tr("Redo"));
    same(m_zoomInAction, tr("Zoom in"));
    same(m_zoomOutAction, tr("Zoom out"));
    setTexts(m_gridAction, tr("Grid"), tr("Show grid"), tr("Show Grid"));
    same(m_snapToGridAction, tr("Snap to grid"));
    same(m_groupFixturesAction, tr("Group fixtures"));
    setTexts(m_projectSettingsAction, tr("Project settings"), tr("Open project settings"),
             tr("Open project settings"));
    same(m_showZonesAction, tr("Show zones"));
    // createToolBar calls this once before the slider exists and again after, so the second pass
    // supplies its texts.
    if (m_backgroundAlphaSlider) {
        m_backgroundAlphaSlider->setToolTip(tr("Background opacity"));
        m_backgroundAlphaSlider->setStatusTip(tr("Background opacity"));
    }
    const QList<QPair<QPushButton*, QString>> tips = {
        {m_naviUpButton, tr("Up")},           {m_naviDownButton, tr("Down")},
        {m_naviLeftButton, tr("Left")},       {m_naviRightButton, tr("Right")},
        {m_naviZoomInButton, tr("Zoom in")},  {m_naviZoomOutButton, tr("Zoom out")},
        {m_naviCenterButton, tr("Center")}};
    for (const auto& tip : tips) {
        // The pad is created after the tool bar, so the earlier passes meet null buttons here. The
        // members must therefore start out null.
        if (!tip.first)
            continue;
        tip.first->setToolTip(tip.second);
        tip.first->setStatusTip(tip.second);
    }
}

// Events.

void GraphicProjectWidget::zoomFitCheck()
{
    QWidget* viewport = m_view->viewport();
    // Called on the viewport's show and resize events: whichever first finds it visible with a
    // real size does the fitting.
    if (viewport->isVisible() && m_zoomFitPending && viewport->width() >= 1 && viewport->height() >= 1) {
        // Cleared before fitting, so an event raised by the fitting cannot start it again, and
        // later resizes keep the user's zoom.
        m_zoomFitPending = false;
        m_scene->recalculateZoom();
    }
}

bool GraphicProjectWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Each path returns false, so the view still handles the events that are observed here.
    if (watched != m_view->viewport())
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        m_scene->mouseEntered();
        m_cursorInView = true;
        break;
    case QEvent::Leave:
        m_scene->mouseLeaved();
        // Cleared before the empty text is sent, so that ruler signals after it write no
        // coordinates.
        m_cursorInView = false;
        emit coordinatesString(QString());
        break;
    case QEvent::MouseMove: {
        const QPointF position(static_cast<QMouseEvent*>(event)->pos());
        // Each setMousePos already leads to createStatusString through cursorPosChanged; the call
        // after both rulers are set reports X and Y of the same position.
        m_horizontalRuler->setMousePos(position);
        m_verticalRuler->setMousePos(position);
        createStatusString();
        break;
    }
    case QEvent::Resize:
        if (isVisible())
            setNaviButtons();
        zoomFitCheck();
        break;
    case QEvent::Show:
        zoomFitCheck();
        break;
    default:
        break;
    }
    return false;
}

void GraphicProjectWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF position(event->pos());
    m_horizontalRuler->setMousePos(position);
    m_verticalRuler->setMousePos(position);
}

void GraphicProjectWidget::keyPressEvent(QKeyEvent* event)
{
    // An exact comparison: Ctrl+Shift+A, for example, goes on to the base class.
    if (event->modifiers() == Qt::ControlModifier) {
        if (event->key() == Qt::Key_A) {
            event->accept();
            slotSelectDeselectAll();
            return;
        }
        if (event->key() == Qt::Key_I) {
            event->accept();
            slotInvertSelection();
            return;
        }
    }
    QFrame::keyPressEvent(event);
}

void GraphicProjectWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // centerOn moves the contents through the scroll bars, so their signals must pass for this one
    // call. Blocking them again right after keeps other scrolling away from the plan.
    m_view->horizontalScrollBar()->blockSignals(false);
    m_view->verticalScrollBar()->blockSignals(false);
    m_view->centerOn(0, 0);
    m_view->horizontalScrollBar()->blockSignals(true);
    m_view->verticalScrollBar()->blockSignals(true);
    // Comes after the centring, so the items are worked out for the view's new position.
    m_scene->calculateItems();
}

void GraphicProjectWidget::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // Elements can have left the project while the widget was hidden; they are dropped before the
    // selection reaches the scene.
    QList<QSharedPointer<ProjectElement>> kept;
    if (m_project) {
        for (const QSharedPointer<ProjectElement>& element : qAsConst(m_selectedElements)) {
            if (m_project->getProjectElementIndex(element) != -1)
                kept.append(element);
        }
    }
    m_selectedElements = kept;
    // The widget counts as visible by now, so this also hands the scene a selection made while it
    // was hidden.
    slotSelectionChanged(m_selectedElements);
    m_scene->calculateItems();
    if (isVisible())
        setNaviButtons();
}

void GraphicProjectWidget::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    // Showing the plan again does not reopen the dialog; that takes editElementPos.
    m_positionDialog->hide();
}

void GraphicProjectWidget::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    // Texts are set nowhere else for these actions and buttons, so this one call renews them in
    // the new language.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}
