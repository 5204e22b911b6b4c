#pragma once

// Shared by the program editor tests: programs of exact step times, and snapshots that
// check undo gives back the project and leaves no step on a scene outside it.

#include "audio/audiotesthelpers.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/testenv.h"

#include <QTime>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace programtest {

struct StepTimes
{
    int riseMs = 0;
    int lastMs = 0;
    bool infinite = false;
};

inline QTime ms(int value)
{
    return QTime::fromMSecsSinceStartOfDay(value);
}

// The named child of a panel; a missing one ends the test run at once.
template <typename T>
T* field(QWidget& panel, const char* name)
{
    T* found = panel.findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no field %s", name);
    return found;
}

// The checked-in WAVE samples.
using audiotest::dataFile;

// A program whose steps have the given times, each on its own scene of the project.
inline QSharedPointer<ProjectProgram> timedProgram(Project* project, const QList<StepTimes>& times,
                                                   const QString& name = QStringLiteral("Timed"))
{
    QSharedPointer<ProjectProgram> program(new ProjectProgram);
    program->setName(name);
    for (int i = 0; i < times.size(); ++i) {
        QSharedPointer<ProgramStep> step(new ProgramStep);
        if (project && project->getProjectScenesCount() > 0)
            step->setProjectScene(project->getProjectSceneAt(i % project->getProjectScenesCount()));
        step->setSwitchInTime(ms(times.at(i).riseMs));
        step->setStepTime(ms(times.at(i).lastMs));
        step->setInfiniteTime(times.at(i).infinite);
        program->addStep(step);
    }
    if (project)
        project->addProjectProgram(program);
    return program;
}

inline std::unique_ptr<Project> fixtureProject()
{
    ProjectFixture::Options options;
    options.scenes = 6;
    options.programs = 3;
    options.stepsPerProgram = 4;
    std::unique_ptr<Project> project = ProjectFixture::build(options);
    ProjectFixture::addCrossReferences(*project);
    return project;
}

// Every step of every program shows a scene of the project (or none).
inline bool stepsOnProjectScenes(const Project& project)
{
    const QList<QSharedPointer<ProjectScene>> scenes = project.getProjectSceneList();
    for (const QSharedPointer<ProjectProgram>& program : project.getProjectProgramList()) {
        for (int i = 0; i < program->getStepCount(); ++i) {
            const QSharedPointer<ProjectScene> scene = program->getStep(i)->getProjectScene();
            if (scene && !scenes.contains(scene))
                return false;
        }
    }
    return true;
}

} // namespace programtest

#define PROGRAM_COMPARE_SNAPSHOT(before, project)                                                                     \
    do {                                                                                                               \
        const QStringList after_ = ProjectSnapshot::take(project);                                                     \
        QVERIFY2(after_ == (before), qPrintable(ProjectSnapshot::firstDifference((before), after_)));                 \
        QVERIFY(programtest::stepsOnProjectScenes(project));                                                          \
    } while (false)

Q_DECLARE_METATYPE(programtest::StepTimes)
Q_DECLARE_METATYPE(QList<programtest::StepTimes>)
