#include "configuration/programs/programtimelinewidget.h"

#include "model/projectprogram.h"
#include "model/projectscene.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

ProgramTimelineWidget::ProgramTimelineWidget(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    m_label = new QLabel;
    m_label->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_label);
    updateText();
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
    if (m_program)
        disconnect(m_program.data(), nullptr, this, nullptr);
    m_program = program;
    if (m_program)
        connect(m_program.data(), &NamedEntity::nameChanged, this, &ProgramTimelineWidget::updateText);
    m_selectedSteps.clear();
    updateText();
}

void ProgramTimelineWidget::setProject(Project* project)
{
    m_project = project;
    setProjectProgram(nullptr);
}

void ProgramTimelineWidget::setUndoStack(QUndoStack* undoStack) { m_undoStack = undoStack; }

void ProgramTimelineWidget::setSelectedSteps(QList<QSharedPointer<ProgramStep>> steps) { m_selectedSteps = steps; }

void ProgramTimelineWidget::stop() {}

void ProgramTimelineWidget::updateText()
{
    m_label->setText(m_program ? tr("Program: %1").arg(m_program->getName()) : tr("No program"));
}

void ProgramTimelineWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        updateText();
    QWidget::changeEvent(event);
}
