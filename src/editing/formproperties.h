#pragma once

#include "editing/setpropertycommand.h"
#include "model/abstractmovieelement.h"
#include "model/namedentity.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/projectdelay.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsceneprogramgroup.h"
#include "model/projectsequence.h"
#include "model/undostack.h"

#include <QCoreApplication>
#include <QString>
#include <QTime>
#include <QUndoStack>

// The properties that the parameter forms edit, each read and written through the
// element's own getter and setter, for SetPropertyCommand and pushPropertyEdit. `label`
// names the undo step (translated in the context "FormProperty").
#define NV_FORM_PROPERTY(Name, ObjectType, ValueType, getter, setter, label)                                          \
    struct Name                                                                                                        \
    {                                                                                                                  \
        using Object = ObjectType;                                                                                     \
        using Value = ValueType;                                                                                       \
        static QString text() { return QCoreApplication::translate("FormProperty", label); }                           \
        static Value get(const Object& object) { return object.getter(); }                                             \
        static void set(Object& object, const Value& value) { object.setter(value); }                                  \
    };

namespace FormProperty {

NV_FORM_PROPERTY(Name, NamedEntity, QString, getName, setName, QT_TRANSLATE_NOOP("FormProperty", "Rename"))
NV_FORM_PROPERTY(Description, NamedEntity, QString, getDescription, setDescription,
                 QT_TRANSLATE_NOOP("FormProperty", "Set description"))

using Group = QSharedPointer<ProjectSceneProgramGroup>;
NV_FORM_PROPERTY(SceneGroup, ProjectScene, Group, getProjectSceneProgramGroup, setProjectSceneProgramGroup,
                 QT_TRANSLATE_NOOP("FormProperty", "Set group"))
NV_FORM_PROPERTY(ProgramGroup, ProjectProgram, Group, getProjectSceneProgramGroup, setProjectSceneProgramGroup,
                 QT_TRANSLATE_NOOP("FormProperty", "Set group"))
NV_FORM_PROPERTY(MovieGroup, ProjectMovie, Group, getProjectSceneProgramGroup, setProjectSceneProgramGroup,
                 QT_TRANSLATE_NOOP("FormProperty", "Set group"))

NV_FORM_PROPERTY(SceneRisingTime, ProjectScene, QTime, getRisingTime, setRisingTime,
                 QT_TRANSLATE_NOOP("FormProperty", "Set fade in"))
NV_FORM_PROPERTY(SceneLastTime, ProjectScene, QTime, getLastTime, setLastTime,
                 QT_TRANSLATE_NOOP("FormProperty", "Set duration"))
NV_FORM_PROPERTY(SceneFallingTime, ProjectScene, QTime, getFallingTime, setFallingTime,
                 QT_TRANSLATE_NOOP("FormProperty", "Set fade out"))
NV_FORM_PROPERTY(SceneInfiniteTime, ProjectScene, bool, getInfiniteTime, setInfiniteTime,
                 QT_TRANSLATE_NOOP("FormProperty", "Set infinite duration"))

NV_FORM_PROPERTY(SceneForceSend, ProjectScene, bool, getForceSend, setForceSend,
                 QT_TRANSLATE_NOOP("FormProperty", "Set send to driver"))
NV_FORM_PROPERTY(MaskType, ProjectMask, ProjectMask::ProjectMaskType, getMaskType, setMaskType,
                 QT_TRANSLATE_NOOP("FormProperty", "Set mask type"))

NV_FORM_PROPERTY(ProgramRepeat, ProjectProgram, int, getRepeat, setRepeat,
                 QT_TRANSLATE_NOOP("FormProperty", "Set repeat"))
NV_FORM_PROPERTY(ProgramLoop, ProjectProgram, bool, isLooped, setLoopProgram,
                 QT_TRANSLATE_NOOP("FormProperty", "Set loop"))
NV_FORM_PROPERTY(ProgramEndTime, ProjectProgram, QTime, getEndTime, setEndTime,
                 QT_TRANSLATE_NOOP("FormProperty", "Set end time"))
NV_FORM_PROPERTY(ProgramBreakTime, ProjectProgram, QTime, getBrkTime, setBrkTime,
                 QT_TRANSLATE_NOOP("FormProperty", "Set break time"))
NV_FORM_PROPERTY(ProgramForceSend, ProjectProgram, bool, getForceSend, setForceSend,
                 QT_TRANSLATE_NOOP("FormProperty", "Set send to driver"))

NV_FORM_PROPERTY(MovieRepeat, ProjectMovie, int, getRepeat, setRepeat, QT_TRANSLATE_NOOP("FormProperty", "Set repeat"))
NV_FORM_PROPERTY(MovieLoop, ProjectMovie, bool, getLoopMovie, setLoopMovie,
                 QT_TRANSLATE_NOOP("FormProperty", "Set loop"))
NV_FORM_PROPERTY(MovieLength, ProjectMovie, int, getLengthMs, setLengthMs,
                 QT_TRANSLATE_NOOP("FormProperty", "Set duration"))
NV_FORM_PROPERTY(MovieFade, ProjectMovie, QTime, fade, setFade, QT_TRANSLATE_NOOP("FormProperty", "Set fade time"))
NV_FORM_PROPERTY(MovieForceSend, ProjectMovie, bool, forceSend, setForceSend,
                 QT_TRANSLATE_NOOP("FormProperty", "Set send to driver"))

NV_FORM_PROPERTY(SequenceLoop, ProjectSequence, bool, isLooped, setLooped,
                 QT_TRANSLATE_NOOP("FormProperty", "Set loop"))
NV_FORM_PROPERTY(DelayTime, ProjectDelay, QTime, getDelayTime, setDelayTime,
                 QT_TRANSLATE_NOOP("FormProperty", "Set delay time"))
NV_FORM_PROPERTY(DelayAcceleration, ProjectDelay, bool, getAllowAccel, setAllowAccel,
                 QT_TRANSLATE_NOOP("FormProperty", "Set acceleration"))

NV_FORM_PROPERTY(ElementMerge, AbstractMovieElement, AbstractMovieElement::MergeType, merge, setMerge,
                 QT_TRANSLATE_NOOP("FormProperty", "Set blend mode"))
NV_FORM_PROPERTY(ElementLoop, AbstractMovieElement, bool, loop, setLoop, QT_TRANSLATE_NOOP("FormProperty", "Set loop"))
NV_FORM_PROPERTY(ElementLockScale, AbstractMovieElement, bool, lockScale, setLockScale,
                 QT_TRANSLATE_NOOP("FormProperty", "Set lock scale"))
NV_FORM_PROPERTY(ElementProportionalScale, AbstractMovieElement, bool, proportionalScale, setProportionalScale,
                 QT_TRANSLATE_NOOP("FormProperty", "Set proportional scale"))

// The stack for the edits of an element shown in a form: none while the project does
// not hold it (a new element in its dialog takes its values directly, with no step).
inline QUndoStack* stackFor(Project* project, const QSharedPointer<ProjectConfigElement>& element, QUndoStack* stack)
{
    return project && element && project->getProjectConfigElementIndex(element).second >= 0 ? stack : nullptr;
}

// The same for a form that knows neither: the project the window edits and its stack.
inline QUndoStack* stackFor(const QSharedPointer<ProjectConfigElement>& element)
{
    return stackFor(ProjectManager::getInstance()->currentProject(), element, UndoStack::getUndoStack());
}

} // namespace FormProperty

#undef NV_FORM_PROPERTY
