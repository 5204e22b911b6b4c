#pragma once

#include <QPointer>
#include <QScrollArea>
#include <QSharedPointer>
#include <QTime>
#include <QWidget>

class Project;
class ProjectMovie;
class ProjectZone;
class QMimeData;
class QUndoStack;
namespace Ui {
class ProjectMovieParamsWidget;
}

// The parameters of one show. A value typed, ticked or chosen is one undo step once
// committed (the speed and master sliders write straight into the show). A zone or a
// scene/program group can be dropped on it.
class ProjectMovieParamsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ProjectMovieParamsWidget(QWidget* parent = nullptr);
    ~ProjectMovieParamsWidget() override;

    void setProject(Project* project);
    void setUndoStack(QUndoStack* undoStack);
    QSharedPointer<ProjectMovie> getProjectMovie() const { return m_movie; }
    Ui::ProjectMovieParamsWidget* form() const { return m_ui; }
    bool checkForDragMimeData(const QMimeData* data) const;

public slots:
    void setProjectMovie(QSharedPointer<ProjectMovie> movie);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void slotNameChanged(QString text);
    void slotDescriptionChanged(QString text);
    void slotFramesCountChanged();
    void frameTimeMovieChanged(QTime time);
    void slotMasterChanged(int value);
    void slotAccelChanged(int value);
    void slotGenerateStream();
    void slotChangeZone(QSharedPointer<ProjectZone> zone);
    void exportCSV();

private:
    void unbind();

    Ui::ProjectMovieParamsWidget* m_ui;
    QSharedPointer<ProjectMovie> m_movie;
    QPointer<Project> m_project;
    QUndoStack* m_undoStack = nullptr;
};

// The dock's frame around the show parameters: scrolls, and keeps the panel to the left.
class ProjectMovieParamsWidgetScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    ProjectMovieParamsWidgetScrollArea(ProjectMovieParamsWidget* params, QWidget* parent = nullptr);
    ProjectMovieParamsWidget* params() const { return m_params; }

public slots:
    void setParams(ProjectMovieParamsWidget* params) { m_params = params; }

private:
    ProjectMovieParamsWidget* m_params;
};
