#include "configuration/programs/programtimelinewidget.h"

#include "configuration/programs/programtimeline.h"
#include "model/programstep.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"

#include <QVBoxLayout>

ProgramTimelineWidget::ProgramTimelineWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_timeline = new ProgramTimeline(this);
    m_timeline->setObjectName(QStringLiteral("programTimeline"));
    m_overview = new ProgramTimeline(this);
    m_overview->setObjectName(QStringLiteral("programTimelineOverview"));
    m_overview->setMaximumHeight(50);
    m_overview->setZoomMode(true);
    m_overview->setMinimumHeight(50);
    layout->addWidget(m_timeline, 1);
    layout->addWidget(m_overview);

    connect(m_overview, &ProgramTimeline::rangeChanged, m_timeline, &ProgramTimeline::setRange);
    connect(m_timeline, &ProgramTimeline::secCursorChanged, m_overview, &ProgramTimeline::setSecCursor);
    connect(m_overview, &ProgramTimeline::secCursorChanged, m_timeline, &ProgramTimeline::setSecCursor);
    connect(m_timeline, &ProgramTimeline::secCursorMouse, this, &ProgramTimelineWidget::slotCursorMouse);
    connect(m_overview, &ProgramTimeline::secCursorMouse, this, &ProgramTimelineWidget::slotCursorMouse);
    connect(m_overview, &ProgramTimeline::editStepChanged, m_timeline, &ProgramTimeline::setEditStep);
    connect(m_timeline, &ProgramTimeline::selectedStepsChanged, this, &ProgramTimelineWidget::slotTimelineSelection);
    connect(m_timeline, &ProgramTimeline::editStepChanged, this, &ProgramTimelineWidget::slotEditStepChanged);
    connect(m_timeline, &ProgramTimeline::stepsToEdit, this, &ProgramTimelineWidget::stepsToEdit);
    connect(m_timeline, &ProgramTimeline::ActiveProjectSceneChanged, this,
            &ProgramTimelineWidget::activeProjectSceneChanged);
}

void ProgramTimelineWidget::setPreviewScene(QSharedPointer<ProjectScene> scene)
{
    if (m_previewScene == scene)
        return;
    m_previewScene = scene;
    emit previewSceneChanged(scene);
}

void ProgramTimelineWidget::setProjectProgram(QSharedPointer<ProjectProgram> program)
{
    stop();
    m_program = program;
    m_selectedSteps.clear();
    m_timeline->setProjectProgram(program);
    m_overview->setProjectProgram(program);
}

void ProgramTimelineWidget::setProject(Project* project)
{
    m_project = project;
    m_timeline->setProject(project);
    m_overview->setProject(project);
    setProjectProgram(nullptr);
}

void ProgramTimelineWidget::setUndoStack(QUndoStack* undoStack)
{
    m_undoStack = undoStack;
    m_timeline->setUndoStack(undoStack);
}

void ProgramTimelineWidget::setSelectedSteps(QList<QSharedPointer<ProgramStep>> steps)
{
    m_selectedSteps = steps;
    // Coming from outside: shown, not sent back.
    m_applyingSelection = true;
    m_timeline->setSelectedSteps(steps);
    m_applyingSelection = false;
}

void ProgramTimelineWidget::slotTimelineSelection(QList<QSharedPointer<ProgramStep>> steps)
{
    m_selectedSteps = steps;
    if (!m_applyingSelection)
        emit selectedStepsChanged(steps);
}

void ProgramTimelineWidget::slotEditStepChanged(QSharedPointer<ProgramStep> step)
{
    m_overview->setEditStep(step);
}

void ProgramTimelineWidget::slotCursorMouse(float sec)
{
    if (m_program && m_previewScene)
        m_program->fillProgramScene(qMax(0.0f, sec), m_previewScene, m_project, m_program->isLooped());
}

void ProgramTimelineWidget::stop()
{
    m_timeline->setSecCursor(0.0f);
    m_overview->setSecCursor(0.0f);
}
