/*
 * Stacks a read-only plan and a slider panel in one grid cell and lets the user switch between
 * them. The way to the sliders is an action placed on the plan's tool bar; the way back is a
 * request signal from the slider panel. The project and the preview scene are only stored here:
 * neither setter passes them to the plan or the sliders, which is left to subclasses and to
 * listeners of activeSceneChanged.
 */
#include "configuration/scenes/configtabbase.h"

#include "configuration/scenes/sliderconfigurationwidget.h"
#include "model/projectscene.h"
#include "plan/customgraphicsscene.h"
#include "plan/graphicprojectwidget.h"
#include "widgets/iconloader.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QToolBar>

namespace {

// The plan's own separator ahead of its background-transparency slider.
QAction* transparencySeparator(QToolBar* toolBar)
{
    // Searches from the end, so the last separator wins when the bar holds several.
    const QList<QAction*> actions = toolBar->actions();
    for (int i = actions.size() - 1; i >= 0; --i) {
        if (actions[i]->isSeparator())
            return actions[i];
    }
    // Inserting before a null action appends, so the button still lands on the bar.
    return nullptr;
}

} // namespace

ConfigTabBase::ConfigTabBase(QWidget* parent) : QMainWindow(parent)
{
    m_plan = new GraphicProjectWidget;
    m_plan->setReadOnly(true);
    m_sliders = new SliderConfigurationWidget;
    m_sliders->hide();

    auto* container = new QWidget(this);
    // The plan or the sliders keep room to work in: the docks around them give way first
    // (the show and program editors scroll).
    container->setMinimumHeight(120);
    m_layout = new QGridLayout(container);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_plan, 0, 0);
    m_layout->addWidget(m_sliders, 0, 0);

    m_slidersAction = new QAction(IconLoader::getInstance()->getIcon(QStringLiteral("tool_sliders")), QString(), this);
    // Sets the texts of m_slidersAction, so the action must exist by now.
    retranslate();
    QToolBar* toolBar = m_plan->getToolBar();
    toolBar->insertAction(transparencySeparator(toolBar), m_slidersAction);

    connect(m_sliders, &SliderConfigurationWidget::graphicProjectRequest, this,
            &ConfigTabBase::graphicsProjectActionTriggered);
    connect(m_slidersAction, &QAction::triggered, this, &ConfigTabBase::slidersActionTriggered);
    setCentralWidget(container);
}

ConfigTabBase::~ConfigTabBase() = default;

CustomGraphicsScene* ConfigTabBase::getGraphicsScene() const { return m_plan->getScene(); }

void ConfigTabBase::setProject(Project* project)
{
    if (m_project != project)
        m_project = project;
}

void ConfigTabBase::setUndoStack(QUndoStack* undoStack) { Q_UNUSED(undoStack) }

void ConfigTabBase::setActiveScene(QSharedPointer<ProjectScene> scene)
{
    if (m_previewScene == scene)
        return;
    // Stored before the signal, so a slot that calls previewScene() already gets the new scene.
    m_previewScene = scene;
    emit activeSceneChanged(scene);
}

void ConfigTabBase::slidersActionTriggered()
{
    m_plan->hide();
    m_sliders->show();
}

void ConfigTabBase::graphicsProjectActionTriggered()
{
    m_sliders->hide();
    m_plan->show();
}

void ConfigTabBase::retranslate()
{
    const QString text = tr("Sliders");
    m_slidersAction->setText(text);
    m_slidersAction->setToolTip(text);
    m_slidersAction->setStatusTip(text);
}

void ConfigTabBase::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}
