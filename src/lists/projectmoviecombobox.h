#pragma once

#include "lists/projectconfigelementcombobox.h"
#include "model/projectmovie.h"

// Picks one show of the project, optionally with a leading "none" row.
class ProjectMovieComboBox : public ProjectConfigElementComboBox
{
    Q_OBJECT

public:
    explicit ProjectMovieComboBox(QWidget* parent = nullptr);
    ProjectMovieComboBox(bool noneMovie, QWidget* parent = nullptr);

    QSharedPointer<ProjectMovie> getCurrentProjectMovie() const;

public slots:
    void setCurrentProjectMovie(QSharedPointer<ProjectMovie> movie);
    void setNoneMovie(bool noneMovie);
    // With useZone set, only the items of the zone are listed (for a null zone those
    // without one, or none at all with disallowGlobalZone).
    void setProjectZone(QSharedPointer<ProjectZone> zone, bool useZone = true, bool disallowGlobalZone = false);

signals:
    void ProjectMovieChanged(QSharedPointer<ProjectMovie> movie);

public slots:
    virtual void slotMovieAdded(int index);
    void slotMovieRemoved(int index);
    void insertMovieItem(int index, QSharedPointer<ProjectMovie> movie);
    void redoMovie();

protected:
    int projectCount(Project* project) const override;
    Element projectAt(Project* project, int index) const override;
    void connectProject(Project* project) override;
    void connectElement(ProjectConfigElement* element) override;
    void addOperation(int index) override;
    void announce(const Element& element) override;

};
