#pragma once

#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

class Project;
class ProjectMovie;
class QButtonGroup;
namespace Ui {
class ProjectMovieParamsWidget;
}

// The content of the "New show" dialog: the parameters of a show to be made, editable or
// a stream, whose frames can come from a CSV file.
class NewProjectMovieParamsWidget : public QWidget
{
    Q_OBJECT

public:
    NewProjectMovieParamsWidget(Project* project, const QString& name, QWidget* parent = nullptr);
    ~NewProjectMovieParamsWidget() override;

    // The show the page describes; the caller takes it over.
    QSharedPointer<ProjectMovie> movie();
    bool isImportedFromFile() const { return m_imported; }
    Ui::ProjectMovieParamsWidget* form() const { return m_ui; }

public slots:
    // False, with the page unchanged, when no file was chosen or the file could not be read.
    bool importFromFile();
    void typeRadioChanged(int type);
    void durationChanged(int time);
    void loopChanged(bool loop);

private slots:
    void slotMasterChanged(int value);
    void slotAccelChanged(int value);

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::ProjectMovieParamsWidget* m_ui;
    QPointer<Project> m_project;
    QSharedPointer<ProjectMovie> m_imported_movie;
    QButtonGroup* m_types = nullptr;
    bool m_imported = false;
};
