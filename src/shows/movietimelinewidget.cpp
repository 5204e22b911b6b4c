#include "shows/movietimelinewidget.h"

#include "model/projectmovie.h"
#include "model/projectscene.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

MovieTimelineWidget::MovieTimelineWidget(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    m_label = new QLabel;
    m_label->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_label);
    updateText();
}

void MovieTimelineWidget::setMovie(QSharedPointer<ProjectMovie> movie)
{
    stop();
    if (m_movie)
        disconnect(m_movie.data(), nullptr, this, nullptr);
    m_movie = movie;
    if (m_movie)
        connect(m_movie.data(), &NamedEntity::nameChanged, this, &MovieTimelineWidget::updateText);
    updateText();
}

void MovieTimelineWidget::setPreviewScene(QSharedPointer<ProjectScene> scene) { m_previewScene = scene; }

void MovieTimelineWidget::setProject(Project* project)
{
    m_project = project;
    setMovie(nullptr);
}

void MovieTimelineWidget::setUndoStack(QUndoStack* undoStack) { m_undoStack = undoStack; }

void MovieTimelineWidget::stop() {}

void MovieTimelineWidget::updateText()
{
    m_label->setText(m_movie ? tr("Show: %1").arg(m_movie->getName()) : tr("No show"));
}

void MovieTimelineWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        updateText();
    QWidget::changeEvent(event);
}
