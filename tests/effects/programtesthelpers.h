#pragma once

// Small projects for the program effects' tests: a row of dimmer elements, a project
// without programs of its own, and programs of named steps.

#include "effects/effecttesthelpers.h"
#include "model/programstep.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "support/projectfixture.h"

#include <QStringList>

namespace effecttest {

using Elements = QList<QSharedPointer<ProjectElement>>;

// A project of plan elements of one fixture with one dimmer channel each.
struct DimmerRow
{
    std::unique_ptr<Project> project = effecttest::emptyProject();
    Elements elements;

    explicit DimmerRow(int count)
    {
        for (int i = 0; i < count; ++i)
            elements.append(effecttest::addElement(*project, QPointF(i, 0), {ChannelItem::Dimmer}, 0, 1 + i));
    }
    // The dimmer value of every element in a scene.
    QList<int> values(const QSharedPointer<ProjectScene>& scene) const
    {
        QList<int> result;
        for (const auto& element : elements)
            result.append(element->getChannelAt(0)->getValue(scene));
        return result;
    }
    QSharedPointer<ProjectScene> scene(const QList<int>& values) const
    {
        QSharedPointer<ProjectScene> scene(new ProjectScene);
        for (int i = 0; i < values.size(); ++i)
            elements.at(i)->getChannelAt(0)->setValue(values.at(i), scene);
        return scene;
    }
};

// A project whose lists hold no programs of their own.
inline std::unique_ptr<Project> projectWithoutPrograms()
{
    ProjectFixture::Options options;
    options.fixtures = 0;
    options.programs = 0;
    return ProjectFixture::build(options);
}

inline QSharedPointer<ProjectProgram> programOf(Project& project, const QString& name, const QList<int>& switchInSeconds)
{
    QSharedPointer<ProjectProgram> program(new ProjectProgram(project.getDriverType()));
    program->setName(name);
    for (int i = 0; i < switchInSeconds.size(); ++i) {
        QSharedPointer<ProjectScene> scene(new ProjectScene);
        scene->setName(QStringLiteral("%1 scene %2").arg(name).arg(i + 1));
        project.addProjectScene(scene);
        QSharedPointer<ProgramStep> step(new ProgramStep(nullptr));
        step->setName(QStringLiteral("S%1").arg(i + 1));
        step->setProjectScene(scene);
        step->setSwitchInTime(QTime(0, 0).addSecs(switchInSeconds.at(i)));
        program->addStep(step);
    }
    project.addProjectProgram(program);
    return program;
}

inline QStringList stepNames(const QSharedPointer<ProjectProgram>& program)
{
    QStringList names;
    for (int i = 0; i < program->getStepCount(); ++i)
        names << program->getStep(i)->getName();
    return names;
}

inline QStringList names(const Elements& elements)
{
    QStringList result;
    for (const auto& element : elements)
        result << element->getName();
    return result;
}

} // namespace effecttest
