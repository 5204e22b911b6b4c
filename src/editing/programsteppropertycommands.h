/*
 * Describes a program step's time and scene as structs of static functions, through which
 * SetPropertyCommand reads, writes and names the property; the command classes add only the
 * inherited constructors.
 */
#pragma once

#include "editing/setpropertycommand.h"
#include "model/programstep.h"

#include <QCoreApplication>
#include <QTime>

namespace ElementProperty {

struct StepTime
{
    using Object = ProgramStep;
    using Value = QTime;
    // The first string is the translation context; changing either string loses existing
    // translations.
    static QString text() { return QCoreApplication::translate("ElementProperty", "Set step time"); }
    static Value get(const Object& step) { return step.getStepTime(); }
    static void set(Object& step, const Value& time) { step.setStepTime(time); }
};

// The value is a shared pointer, so whoever stores one keeps that scene alive.
struct StepScene
{
    using Object = ProgramStep;
    using Value = QSharedPointer<ProjectScene>;
    static QString text() { return QCoreApplication::translate("ElementProperty", "Set step scene"); }
    static Value get(const Object& step) { return step.getProjectScene(); }
    static void set(Object& step, const Value& scene) { step.setProjectScene(scene); }
};

} // namespace ElementProperty

class SetProgramStepTimeCommand : public SetPropertyCommand<ElementProperty::StepTime>
{
public:
    using SetPropertyCommand::SetPropertyCommand;
};

class SetProgramStepSceneCommand : public SetPropertyCommand<ElementProperty::StepScene>
{
public:
    using SetPropertyCommand::SetPropertyCommand;
};
