#pragma once

#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

class Project;
class ProjectMovie;
class ProjectScene;
class QLabel;
class QUndoStack;

// The show of the "Timeline" dock. For now it names the loaded show; layers, playback
// and audio come with the show editor.
class MovieTimelineWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MovieTimelineWidget(QWidget* parent = nullptr);

    QSharedPointer<ProjectMovie> getMovie() const { return m_movie; }
    QSharedPointer<ProjectScene> getPreviewScene() const { return m_previewScene; }
    Project* project() const { return m_project; }
    QUndoStack* undoStack() const { return m_undoStack; }

public slots:
    void setMovie(QSharedPointer<ProjectMovie> movie);
    void setPreviewScene(QSharedPointer<ProjectScene> scene);
    void setProject(Project* project);
    void setUndoStack(QUndoStack* undoStack);
    void stop();

signals:
    void statusString(QString text);

protected:
    void changeEvent(QEvent* event) override;

private:
    void updateText();

    QLabel* m_label = nullptr;
    QPointer<Project> m_project;
    QUndoStack* m_undoStack = nullptr;
    QSharedPointer<ProjectScene> m_previewScene;
    QSharedPointer<ProjectMovie> m_movie;
};
