/*
 * Runs the editing tab as a small state machine over m_editMode: an activated element, a program
 * or show, or an effect sets the mode, and with it whether the bottom dock is shown, which
 * timeline is in use and whether the sliders may be edited. Selected scenes, steps and effects
 * feed one shared preview, while the plan shows effects and the zone of the open item. The dock's
 * visibility is remembered when a program or show is left or the tab is hidden, and is restored on
 * return, so it must be read before the dock is hidden.
 */
#include "configuration/configtab.h"

#include "configuration/programs/programtimelinewidget.h"
#include "configuration/scenes/sliderconfigurationwidget.h"
#include "connection/drivercommunicationguimanager.h"
#include "effectpanels/effectswidget.h"
#include "effectpanels/gifeffectwidget.h"
#include "effects/abstracteffect.h"
#include "effects/effectpreview.h"
#include "model/hardware/projectelement.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "plan/customgraphicsscene.h"
#include "plan/graphicprojectwidget.h"
#include "shows/movietimelinewidget.h"

#include <QAction>
#include <QDockWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QToolBar>

ConfigTab::ConfigTab(QWidget* parent) : ConfigTabBase(parent)
{
    m_programTimeline = new ProgramTimelineWidget(this);
    m_programTimeline->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_programTimeline->hide();

    // The one preview scene of the tab: content is copied into it, it is never replaced.
    m_preview = new EffectPreview(this);
    m_previewScene = m_preview->scene();
    m_sliders->setPreview(m_preview);
    m_programTimeline->setPreviewScene(m_previewScene);
    m_plan->setObjectName(QStringLiteral("Config tab graphics widget"));
    getGraphicsScene()->setPreview(m_preview);

    m_movieTimeline = new MovieTimelineWidget(this);
    m_movieTimeline->setPreviewScene(m_previewScene);
    // The dock holds one widget at a time and starts with the program timeline; this one waits as
    // a hidden child of the tab until slotActiveMovie swaps it in.
    m_movieTimeline->hide();

    connect(m_programTimeline, &ProgramTimelineWidget::stepsToEdit, this, &ConfigTab::slotEditSteps);
    connect(m_programTimeline, &ProgramTimelineWidget::activeProjectSceneChanged, this,
            &ConfigTab::slotProgramSceneChanged);

    m_timelineDock = new QDockWidget(this);
    // QMainWindow::saveState identifies a dock by its object name, so this stays fixed and
    // untranslated while the window title follows the language.
    m_timelineDock->setObjectName(QStringLiteral("Timeline"));
    m_timelineDock->setWidget(m_programTimeline);
    m_timelineDock->hide();
    m_timelineDock->setAllowedAreas(Qt::BottomDockWidgetArea);
    addDockWidget(Qt::BottomDockWidgetArea, m_timelineDock);
    // No program or show is open yet, so the user must not be able to bring up an empty timeline.
    m_timelineDock->toggleViewAction()->setEnabled(false);
    m_rememberedDockVisible = true;
    retranslate();

    m_sliders->setReadOnly(true);

    // Between the "Sliders" action and the plan's own separator.
    QToolBar* toolBar = m_plan->getToolBar();
    const QList<QAction*> actions = toolBar->actions();
    const int at = actions.indexOf(m_slidersAction);
    // With the actions [A, Sliders, S] the index is 1 and the separator goes before S. If Sliders
    // is last, value() returns null and the separator is appended at the end.
    toolBar->insertSeparator(actions.value(at + 1));

    connect(m_plan, &GraphicProjectWidget::selectionChanged, this, &ConfigTab::selectionChanged);
    m_plan->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_editMode = EditNone;
}

ConfigTab::~ConfigTab()
{
    m_preview->follow(nullptr);
}

void ConfigTab::retranslate() { m_timelineDock->setWindowTitle(tr("Timeline")); }

void ConfigTab::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    ConfigTabBase::changeEvent(event);
}

void ConfigTab::setProject(Project* project)
{
    // Setting the current project again changes nothing, so an open dock and its remembered
    // visibility survive.
    if (project == m_project)
        return;
    m_project = project;
    m_plan->setProject(project);
    m_sliders->setProject(project);
    m_programTimeline->setProject(project);
    m_movieTimeline->setProject(project);
    m_timelineDock->hide();
    m_timelineDock->toggleViewAction()->setEnabled(false);
    m_rememberedDockVisible = true;
}

void ConfigTab::setUndoStack(QUndoStack* undoStack)
{
    m_plan->setUndoStack(undoStack);
    m_movieTimeline->setUndoStack(undoStack);
    m_programTimeline->setUndoStack(undoStack);
}

void ConfigTab::setActiveScene(QSharedPointer<ProjectScene> scene)
{
    // The preview scene is fed by the selection slots.
    Q_UNUSED(scene)
}

void ConfigTab::slotScenesSelectionChanged(QList<QSharedPointer<ProjectScene>> scenes)
{
    // The old scene is dropped first, so the early returns below, for an empty list or a null last
    // entry, leave the preview following nothing.
    m_preview->follow(nullptr);
    if (scenes.isEmpty()) {
        m_followedScene.clear();
        m_sliders->setReadOnly(true);
        return;
    }
    const QSharedPointer<ProjectScene> last = scenes.last();
    // Only the last scene counts: the list [A, B] makes B the followed scene, and the preview
    // never follows A.
    m_followedScene = last;
    if (!last) {
        // Nothing to copy: the preview keeps what it shows.
        return;
    }
    m_preview->follow(last.data());
    m_sliders->setReadOnly(false);
}

void ConfigTab::setDockShown(bool shown)
{
    m_timelineDock->setVisible(shown);
}

void ConfigTab::setActiveConfigElement(QSharedPointer<ProjectConfigElement> element)
{
    if (!element) {
        setAbstractEffect(nullptr, true);
        m_programTimeline->stop();
        m_movieTimeline->stop();
        m_editMode = EditNone;
        return;
    }
    const ProjectConfigElement::Type type = element->type();
    // This branch returns without calling setAbstractEffect, since passing null would take the
    // effect off the plan again. The dock is hidden without touching the remembered flag.
    if (type == ProjectConfigElement::Effect) {
        setDockShown(false);
        m_programTimeline->stop();
        m_movieTimeline->stop();
        m_editMode = EditEffect;
        return;
    }
    // The effect goes first, so a program or show left here remembers its dock.
    setAbstractEffect(nullptr, true);
    switch (type) {
    case ProjectConfigElement::Program:
        // On a visible tab, setAbstractEffect has just stored the dock's state if a program or
        // show was left. Example: the user closed the dock over program A and now opens program B;
        // the flag became false, so the dock stays closed.
        setDockShown(m_rememberedDockVisible);
        m_movieTimeline->stop();
        m_programTimeline->setProjectProgram(element.dynamicCast<ProjectProgram>());
        m_editMode = EditProgram;
        break;
    case ProjectConfigElement::Movie:
        setDockShown(m_rememberedDockVisible);
        m_programTimeline->stop();
        m_movieTimeline->setMovie(element.dynamicCast<ProjectMovie>());
        m_editMode = EditMovie;
        break;
    case ProjectConfigElement::Scene:
        setDockShown(false);
        m_programTimeline->stop();
        m_movieTimeline->stop();
        m_editMode = EditScene;
        break;
    case ProjectConfigElement::Mask:
        setDockShown(false);
        m_programTimeline->stop();
        m_movieTimeline->stop();
        m_editMode = EditMask;
        break;
    default:
        setDockShown(false);
        m_programTimeline->stop();
        m_movieTimeline->stop();
        m_editMode = EditNone;
        break;
    }
}

// Puts the program into its timeline and makes that timeline the dock's content if the show
// timeline was there. A null program hides the dock, disables its toggle and clears the zone.
void ConfigTab::slotActiveProgram(QSharedPointer<ProjectProgram> program)
{
    m_editMode = EditProgram;
    m_programTimeline->setProjectProgram(program);
    setDockShown(m_rememberedDockVisible && program);
    m_timelineDock->toggleViewAction()->setEnabled(!program.isNull());
    m_sliders->setReadOnly(true);
    if (program) {
        if (m_timelineDock->widget() != m_programTimeline) {
            // The outgoing timeline is hidden and handed back to the tab as its child, so it lives
            // on outside the dock and can be swapped in again later.
            m_movieTimeline->hide();
            m_movieTimeline->setParent(this);
            m_timelineDock->setWidget(m_programTimeline);
        }
        slotProgramSceneChanged(m_programTimeline->getProgramScene());
        setConfigItemZone(program->getProjectZone());
        // The zone on the plan follows later changes of the program's zone. UniqueConnection keeps
        // reopening the same program from adding a second call per change.
        connect(program.data(), &ProjectProgram::projectZoneChanged, this, &ConfigTab::setConfigItemZone,
                Qt::UniqueConnection);
    } else {
        setConfigItemZone();
    }
}

// Works like slotActiveProgram with the roles of the two timelines exchanged, so a change to the
// dock handling in one belongs in the other too.
void ConfigTab::slotActiveMovie(QSharedPointer<ProjectMovie> movie)
{
    m_editMode = EditMovie;
    m_movieTimeline->setMovie(movie);
    setDockShown(m_rememberedDockVisible && movie);
    m_timelineDock->toggleViewAction()->setEnabled(!movie.isNull());
    m_sliders->setReadOnly(true);
    if (movie) {
        if (m_timelineDock->widget() != m_movieTimeline) {
            m_programTimeline->hide();
            m_programTimeline->setParent(this);
            m_timelineDock->setWidget(m_movieTimeline);
        }
        setConfigItemZone(movie->getProjectZone());
        connect(movie.data(), &ProjectMovie::projectZoneChanged, this, &ConfigTab::setConfigItemZone,
                Qt::UniqueConnection);
    } else {
        setConfigItemZone();
    }
}

// The sliders receive the whole list, but the preview shows one scene only and takes it from the
// last step.
void ConfigTab::setSelectedSteps(QList<QSharedPointer<ProgramStep>> steps)
{
    if (!steps.isEmpty() && steps.last()) {
        // A step without a scene leaves the preview as it is.
        if (const QSharedPointer<ProjectScene> scene = steps.last()->getProjectScene()) {
            m_preview->show(*scene);
        }
    }
    m_sliders->setSelectedSteps(steps);
}

// The scene itself is not used: a change of the timeline's current scene just locks the sliders
// again until something is chosen for editing.
void ConfigTab::slotProgramSceneChanged(QSharedPointer<ProjectScene> scene)
{
    Q_UNUSED(scene)
    if (isTimelineMode())
        m_sliders->setReadOnly(true);
}

void ConfigTab::slotEditSteps(QList<QSharedPointer<ProgramStep>> steps)
{
    // Outside program mode the timeline's signal is ignored, so it cannot unlock the sliders for
    // another kind of element.
    if (m_editMode != EditProgram)
        return;
    if (steps.isEmpty()) {
        m_plan->slotSelectionChanged({});
        return;
    }
    m_sliders->setReadOnly(false);
}

void ConfigTab::slotEditStep(QSharedPointer<ProgramStep> step)
{
    if (m_editMode != EditProgram)
        return;
    if (step)
        m_sliders->setReadOnly(true);
    else
        m_plan->slotSelectionChanged({});
}

void ConfigTab::setAbstractEffect(AbstractEffect* abstractEffect, bool resetSize)
{
    setConfigItemZone();
    // The old mode is read before it is replaced, as the dock handling below depends on what is
    // being left.
    const EditMode previous = m_editMode;
    m_editMode = abstractEffect ? EditEffect : EditNone;
    // On a hidden tab, hideEvent has already stored the flag and hidden the dock. Reading
    // isHidden() again would turn a remembered true into false, so the visibility check skips it.
    if ((previous == EditProgram || previous == EditMovie) && isVisible()) {
        m_rememberedDockVisible = !m_timelineDock->isHidden();
        m_programTimeline->setProjectProgram(nullptr);
        m_timelineDock->hide();
        m_timelineDock->toggleViewAction()->setEnabled(false);
    }
    if (abstractEffect) {
        // The effect's first frame reaches the preview; until then it shows what it showed.
        if (const QSharedPointer<ProjectScene> scene = abstractEffect->getEffectScene())
            m_preview->follow(scene.data(), false);
    }
    getGraphicsScene()->setAbstractEffect(abstractEffect, resetSize);
    // Sent last, so receivers that query editMode() see the new mode.
    emit abstractEffectSet(abstractEffect);
}

// Links both directions: the panel's effect requests arrive at setAbstractEffect, and the tab's
// plan selection goes to the panel. Attaching the same panel twice adds no duplicate connections.
void ConfigTab::attachEffectsPanel(EffectsWidget* panel)
{
    if (!panel)
        return;
    panel->setGraphicsScene(getGraphicsScene());
    connect(panel, &EffectsWidget::effectShowRequested, this, &ConfigTab::setAbstractEffect, Qt::UniqueConnection);
    connect(this, &ConfigTab::selectionChanged, panel, &EffectsWidget::slotPlanSelectionChanged,
            Qt::UniqueConnection);
}

void ConfigTab::attachEffectsPanel(GifEffectWidget* panel)
{
    if (!panel)
        return;
    panel->setGraphicsScene(getGraphicsScene());
    connect(panel, &GifEffectWidget::effectShowRequested, this, &ConfigTab::setAbstractEffect, Qt::UniqueConnection);
}

void ConfigTab::setConfigItemZone(QSharedPointer<ProjectZone> zone)
{
    getGraphicsScene()->setActiveProjectZones({zone});
}

void ConfigTab::slotSelectionChanged(QList<QSharedPointer<ProjectElement>> elements)
{
    m_plan->slotSelectionChanged(elements);
}

void ConfigTab::keyPressEvent(QKeyEvent* event)
{
    // Escape ends effect editing and returns to EditNone; in other modes the key goes on to the
    // base class.
    if (m_editMode == EditEffect && event->key() == Qt::Key_Escape) {
        setAbstractEffect(nullptr, true);
        event->accept();
        return;
    }
    ConfigTabBase::keyPressEvent(event);
}

void ConfigTab::showEvent(QShowEvent* event)
{
    ConfigTabBase::showEvent(event);
    if (isTimelineMode()) {
        m_timelineDock->setVisible(m_rememberedDockVisible);
        m_timelineDock->toggleViewAction()->setEnabled(true);
    }
}

void ConfigTab::hideEvent(QHideEvent* event)
{
    // isHidden() tells whether the dock itself was closed, while isVisible() would be false here
    // because the tab is no longer visible. It must be read before the hide() below.
    if (isTimelineMode())
        m_rememberedDockVisible = !m_timelineDock->isHidden();
    m_timelineDock->hide();
    m_timelineDock->toggleViewAction()->setEnabled(false);
    ConfigTabBase::hideEvent(event);
}

bool ConfigTab::isValidForParams() const
{
    if (!m_project)
        return false;
    switch (m_project->selectedElementsType()) {
    case ProjectConfigElement::Scene:
    case ProjectConfigElement::Mask:
    case ProjectConfigElement::Program:
    case ProjectConfigElement::Movie:
        return true;
    default:
        return false;
    }
}

bool ConfigTab::isValidForControl() const
{
    if (!m_project)
        return false;
    if (m_project->selectedElementsType() == ProjectConfigElement::Effect) {
        // The cast gives null for a missing element or one that is no effect, and the answer is
        // then false.
        auto* effect = qobject_cast<AbstractEffect*>(m_project->activeConfigElement().data());
        return effect && effect->requiresControl();
    }
    return isValidForParams();
}

void ConfigTab::setDriverManager(DriverCommunicationGUImanager* manager)
{
    if (m_driverManager == manager)
        return;
    if (m_driverManager) {
        // Both directions are cut, including connections made elsewhere between the two objects,
        // so the old manager neither reaches this tab nor hears from it.
        disconnect(m_driverManager.data(), nullptr, this, nullptr);
        disconnect(this, nullptr, m_driverManager.data(), nullptr);
    }
    m_driverManager = manager;
    if (m_driverManager) {
        connect(m_driverManager.data(), &DriverCommunicationGUImanager::loginResult, this, &ConfigTab::slotLogin);
        connect(m_driverManager.data(), &DriverCommunicationGUImanager::loggedOff, this, &ConfigTab::slotLogoff);
        connect(m_driverManager.data(), &DriverCommunicationGUImanager::liveModeEnded, this, &ConfigTab::endLiveMode,
                Qt::UniqueConnection);
        m_driverManager->isLoggedIn();
    }
    emit driverManagerChanged();
}

void ConfigTab::slotLogin(Upgrader::LOGIN_RESULT result) { Q_UNUSED(result) }

void ConfigTab::slotLogoff() {}

void ConfigTab::endLiveMode()
{
    // Only scene changes stop reaching the driver; its login, logoff and live-mode signals stay
    // connected.
    if (m_driverManager)
        disconnect(this, &ConfigTabBase::activeSceneChanged, m_driverManager.data(), nullptr);
}
