#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QSharedPointer>

class Project;
class ProjectConfigElement;
class ProjectEvent;
class ProjectMovie;
class ProjectProgram;
class ProjectScene;

// Which scenes, programs and shows of a project get a record in a controller image and
// under which number, and the numbers of its internal and time events. The image builder
// numbers by it; the project file keeps the same numbers without building an image.
class ProjectStructNumbering
{
public:
    // Without shows for a model that has no show records.
    ProjectStructNumbering(const Project* project, bool withShows);

    // In record order, those past a region's capacity included (the check reports them).
    const QList<QSharedPointer<ProjectScene>>& scenes() const { return m_scenes; }
    const QList<QSharedPointer<ProjectProgram>>& programs() const { return m_programs; }
    const QList<QSharedPointer<ProjectMovie>>& movies() const { return m_movies; }

    // Record numbers; -1 for an element without a record.
    int sceneIndex(const ProjectScene* scene) const { return m_sceneIndexes.value(scene, -1); }
    int programIndex(const ProjectProgram* program) const { return m_programIndexes.value(program, -1); }
    int movieIndex(const ProjectMovie* movie) const { return m_movieIndexes.value(movie, -1); }
    // The number of an internal or a time event among the events of its kind; -1 for
    // events of other kinds.
    int eventNumber(const ProjectEvent* event) const { return m_eventNumbers.value(event, -1); }

    // Elements that an action, a smartphone page or a touch-panel widget refers to.
    static QSet<const ProjectConfigElement*> referencedElements(const Project& project);

private:
    QList<QSharedPointer<ProjectScene>> m_scenes;
    QList<QSharedPointer<ProjectProgram>> m_programs;
    QList<QSharedPointer<ProjectMovie>> m_movies;
    QHash<const ProjectScene*, int> m_sceneIndexes;
    QHash<const ProjectProgram*, int> m_programIndexes;
    QHash<const ProjectMovie*, int> m_movieIndexes;
    QHash<const ProjectEvent*, int> m_eventNumbers;
};
