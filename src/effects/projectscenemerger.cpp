#include "effects/projectscenemerger.h"

#include "core/userprompts.h"
#include "editing/duplicateprojectprogramcommamd.h"
#include "editing/setchannelsvaluesinscenes.h"
#include "effects/dynamiceffectplayer.h"
#include "model/hardware/projectelement.h"
#include "model/namedentity.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectlistcommands.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"

#include <QColor>
#include <QUndoStack>

#include <algorithm>

namespace {

const QList<ChannelItem::channel_type_enum> kLightTypes{ChannelItem::ColorRed, ChannelItem::ColorGreen,
                                                        ChannelItem::ColorBlue, ChannelItem::Dimmer};

// Copies the one present scene into the result; true when both are there to merge.
bool takePresent(const QSharedPointer<ProjectScene>& a, const QSharedPointer<ProjectScene>& b,
                 const QSharedPointer<ProjectScene>& result)
{
    if (a && !b)
        *result = *a;
    else if (!a && b)
        *result = *b;
    return a && b;
}

} // namespace

ProjectSceneMerger::ProjectSceneMerger(QObject* parent)
    : AbstractProgramDynamicEffect(parent)
{
    qRegisterMetaType<ProjectSceneMerger::MergeMode>("ProjectSceneMerger::MergeMode");
    setName(tr("Scene Program Merger"));
    m_iconName = QStringLiteral("ef_mer_n");
    setSources(SceneScene);
}

ProjectSceneMerger::~ProjectSceneMerger() = default;

int ProjectSceneMerger::simpleMergeValue(int a, int b, int ratio, MergeMode mode, int maximum)
{
    int result = a;
    switch (mode) {
    case Progressive:
    case Linear: {
        float wa = 1;
        float wb = 1;
        if (mode == Linear) {
            wa = float(100 - ratio) / 100.0f;
            wb = float(ratio) / 100.0f;
        } else if (ratio < 50) {
            wb = float(ratio) / 50.0f;
        } else {
            wa = float(100 - ratio) / 50.0f;
        }
        const float x = float(a) * wa;
        const float y = float(b) * wb;
        result = x > y ? int(x) : int(y);
        break;
    }
    case Bigger: result = std::max(a, b); break;
    case Smaller: result = std::min(a, b); break;
    case TakeA: result = a; break;
    case TakeB: result = b; break;
    default: break;
    }
    return std::min(result, maximum);
}

QSharedPointer<ProjectScene> ProjectSceneMerger::channelMerge(QSharedPointer<ProjectScene> sceneA,
                                                              QSharedPointer<ProjectScene> sceneB, Project* project,
                                                              int ratio, MergeMode mode,
                                                              QSharedPointer<ProjectScene> result,
                                                              QList<ChannelItem::channel_type_enum> includedTypes,
                                                              QList<ChannelItem::channel_type_enum> excludedTypes)
{
    if (!result)
        result = QSharedPointer<ProjectScene>(new ProjectScene);
    const bool both = takePresent(sceneA, sceneB, result);
    const bool blocked = result->blockSignals(true);
    if (both && project) {
        for (int e = 0; e < project->getProjectElementsCount(); ++e) {
            const auto element = project->getProjectElementAt(e);
            if (!element)
                continue;
            for (int c = 0; c < element->getChannelCount(); ++c) {
                const auto channel = element->getChannelAt(c);
                if (!channel || excludedTypes.contains(channel->getType()))
                    continue;
                if (!includedTypes.isEmpty() && !includedTypes.contains(channel->getType()))
                    continue;
                // A 16-bit channel keeps its whole range.
                channel->setValue(simpleMergeValue(channel->getValue(sceneA), channel->getValue(sceneB), ratio, mode,
                                                   channel->maxValue()),
                                  result);
            }
        }
    }
    result->blockSignals(blocked);
    result->notifyBigChange();
    return result;
}

QSharedPointer<ProjectScene> ProjectSceneMerger::colorMerge(QSharedPointer<ProjectScene> sceneA,
                                                            QSharedPointer<ProjectScene> sceneB, Project* project,
                                                            int ratio, MergeMode mode,
                                                            QSharedPointer<ProjectScene> result)
{
    if (!result)
        result = QSharedPointer<ProjectScene>(new ProjectScene);
    const bool both = takePresent(sceneA, sceneB, result);
    const bool blocked = result->blockSignals(true);
    if (both && project) {
        for (int e = 0; e < project->getProjectElementsCount(); ++e) {
            const auto element = project->getProjectElementAt(e);
            if (!element)
                continue;
            QColor colourA(0, 0, 0);
            QColor colourB(0, 0, 0);
            int dimmerA = 255;
            int dimmerB = 255;
            for (int c = 0; c < element->getChannelCount(); ++c) {
                const auto channel = element->getChannelAt(c);
                if (!channel)
                    continue;
                const int a = std::clamp(channel->getValue(sceneA), 0, 255);
                const int b = std::clamp(channel->getValue(sceneB), 0, 255);
                switch (channel->getType()) {
                case ChannelItem::ColorRed: colourA.setRed(a); colourB.setRed(b); break;
                case ChannelItem::ColorGreen: colourA.setGreen(a); colourB.setGreen(b); break;
                case ChannelItem::ColorBlue: colourA.setBlue(a); colourB.setBlue(b); break;
                case ChannelItem::Dimmer: dimmerA = a; dimmerB = b; break;
                default: break;
                }
            }
            const QColor& hueSide = mode == ALightnessBColor ? colourB : colourA;
            const QColor& valueSide = mode == ALightnessBColor ? colourA : colourB;
            QColor merged;
            merged.setHsv(hueSide.hue(), hueSide.saturation(), valueSide.value(), 255);
            const int dimmer = mode == ALightnessBColor ? dimmerA : dimmerB;
            for (int c = 0; c < element->getChannelCount(); ++c) {
                const auto channel = element->getChannelAt(c);
                if (!channel)
                    continue;
                switch (channel->getType()) {
                case ChannelItem::ColorRed: channel->setValue(merged.red(), result); break;
                case ChannelItem::ColorGreen: channel->setValue(merged.green(), result); break;
                case ChannelItem::ColorBlue: channel->setValue(merged.blue(), result); break;
                case ChannelItem::Dimmer: channel->setValue(dimmer, result); break;
                default:
                    channel->setValue(simpleMergeValue(channel->getValue(sceneA), channel->getValue(sceneB), ratio,
                                                       Progressive, channel->maxValue()),
                                      result);
                    break;
                }
            }
        }
    }
    result->blockSignals(blocked);
    result->notifyBigChange();
    return result;
}

QSharedPointer<ProjectScene> ProjectSceneMerger::waterMerge(QSharedPointer<ProjectScene> sceneA,
                                                            QSharedPointer<ProjectScene> sceneB, Project* project,
                                                            int ratio, MergeMode mode,
                                                            QSharedPointer<ProjectScene> result)
{
    return channelMerge(sceneA, sceneB, project, ratio, mode, result, {ChannelItem::Water}, {});
}

QSharedPointer<ProjectScene> ProjectSceneMerger::switchMerge(QSharedPointer<ProjectScene> sceneA,
                                                             QSharedPointer<ProjectScene> sceneB, Project* project,
                                                             int ratio, MergeMode mode,
                                                             QSharedPointer<ProjectScene> result)
{
    return channelMerge(sceneA, sceneB, project, ratio, mode, result, {ChannelItem::Switch}, {});
}

QSharedPointer<ProjectScene> ProjectSceneMerger::simpleMerge(QSharedPointer<ProjectScene> sceneA,
                                                             QSharedPointer<ProjectScene> sceneB, int ratio,
                                                             MergeMode mode, QSharedPointer<ProjectScene> result)
{
    if (!result)
        result = QSharedPointer<ProjectScene>(new ProjectScene);
    const bool both = takePresent(sceneA, sceneB, result);
    const bool blocked = result->blockSignals(true);
    if (both) {
        QList<QPair<int, short>> channels = sceneA->definedDriversChannels() + sceneB->definedDriversChannels();
        std::stable_sort(channels.begin(), channels.end());
        channels.erase(std::unique(channels.begin(), channels.end()), channels.end());
        for (const auto& address : qAsConst(channels)) {
            const int a = sceneA->getValue(address.first, address.second, false);
            const int b = sceneB->getValue(address.first, address.second, false);
            result->setValue(address.first, address.second, simpleMergeValue(a, b, ratio, mode), false);
        }
    }
    result->blockSignals(blocked);
    result->notifyBigChange();
    return result;
}

QSharedPointer<ProjectScene> ProjectSceneMerger::recalculateScene(QSharedPointer<ProjectScene> scene1,
                                                                  QSharedPointer<ProjectScene> scene2,
                                                                  QSharedPointer<ProjectScene> resultScene) const
{
    if (!resultScene)
        resultScene = QSharedPointer<ProjectScene>(new ProjectScene);
    if (m_lightMode == ALightnessBColor || m_lightMode == AColorBLightness)
        colorMerge(scene1, scene2, m_project, m_lightRatio, m_lightMode, resultScene);
    else
        channelMerge(scene1, scene2, m_project, m_lightRatio, m_lightMode, resultScene, kLightTypes, {});
    channelMerge(scene1, scene2, m_project, m_waterRatio, m_waterMode, resultScene, {ChannelItem::Water}, kLightTypes);
    channelMerge(scene1, scene2, m_project, 50, m_switchMode, resultScene, {ChannelItem::Switch},
                 kLightTypes + QList<ChannelItem::channel_type_enum>{ChannelItem::Water});
    channelMerge(scene1, scene2, m_project, m_otherRatio, m_otherMode, resultScene, {},
                 kLightTypes + QList<ChannelItem::channel_type_enum>{ChannelItem::Water, ChannelItem::Switch});
    return resultScene;
}

QSharedPointer<ProjectScene> ProjectSceneMerger::recalculateScene(QSharedPointer<ProjectScene> scene1,
                                                                  QSharedPointer<ProjectScene> scene2) const
{
    return recalculateScene(scene1, scene2, nullptr);
}

QSharedPointer<ProjectScene> ProjectSceneMerger::stepPartner(const QSharedPointer<ProjectProgram>& programB, int step,
                                                             int offset, bool wrap)
{
    if (!programB)
        return nullptr;
    const int m = programB->getStepCount();
    int j = step + offset;
    if (wrap && m > 0) {
        while (j < 0)
            j += m;
        while (j >= m)
            j -= m;
    }
    if (j < 0 || j >= m)
        return nullptr;
    const auto partner = programB->getStep(j);
    return partner ? partner->getProjectScene() : nullptr;
}

void ProjectSceneMerger::fillProgram(QSharedPointer<ProjectProgram> program, bool useUndoStack) const
{
    const bool macro = useUndoStack && m_undoStack;
    if (macro)
        m_undoStack->beginMacro(tr("filling merge program"));
    const QSharedPointer<ProjectProgram> programA = m_programA;
    const QSharedPointer<ProjectProgram> programB = m_programB;
    const QSharedPointer<ProjectScene> sceneB = m_sources == ProgramScene ? m_sceneB : nullptr;
    if (program) {
        for (int i = 0; i < program->getStepCount(); ++i) {
            const auto target = program->getStep(i);
            if (!target || !target->getProjectScene())
                continue;
            const auto stepA = programA ? programA->getStep(i) : nullptr;
            const QSharedPointer<ProjectScene> a = stepA ? stepA->getProjectScene() : nullptr;
            QSharedPointer<ProjectScene> b;
            if (m_sources == ProgramScene)
                b = sceneB;
            else if (m_sources == ProgramProgram)
                b = stepPartner(programB, i, m_stepOffset, m_wrapSteps);
            if (macro)
                m_undoStack->push(new CopyProjectSceneValues(target->getProjectScene(), recalculateScene(a, b)));
            else
                recalculateScene(a, b, target->getProjectScene());
        }
    }
    if (macro)
        m_undoStack->endMacro();
}

QSharedPointer<ProjectProgram> ProjectSceneMerger::createProgram() const
{
    const QSharedPointer<ProjectProgram> programA = m_programA;
    if (!programA)
        return nullptr;
    QSharedPointer<ProjectProgram> copy(new ProjectProgram(*programA, true, nullptr, nullptr));
    fillProgram(copy, false);
    return copy;
}

void ProjectSceneMerger::setProject(Project* project)
{
    AbstractDynamicEffect::setProject(project);
    // The first scene and program of the project are offered on both sides.
    const bool scenes = project && project->getProjectScenesCount() > 0;
    const bool programs = project && project->getProjectProgramsCount() > 0;
    m_sceneA = m_sceneB = scenes ? project->getProjectSceneAt(0) : nullptr;
    m_programA = m_programB = programs ? project->getProjectProgramAt(0) : nullptr;
    recalculate();
    emit projectReset(project);
}

int ProjectSceneMerger::getValue(float x, float y, float t, ChannelItem::channel_type_enum type) const
{
    if (m_sources == SceneScene)
        return 0;
    return AbstractProgramDynamicEffect::getValue(x, y, t, type);
}

void ProjectSceneMerger::show(bool resetSize)
{
    AbstractDynamicEffect::show(resetSize);
    if (m_sources == SceneScene) {
        m_player->stop();
        recalculate();
    }
}

void ProjectSceneMerger::hide() { AbstractDynamicEffect::hide(); }

void ProjectSceneMerger::setSources(ProjectSceneMerger::Sources sources)
{
    m_sources = sources;
    if (sources == SceneScene) {
        recalculate();
        m_player->stop();
    } else {
        m_programDirty = true;
        m_player->play();
    }
}

void ProjectSceneMerger::setSceneA(QSharedPointer<ProjectScene> scene) { setAndRecalculate(m_sceneA, scene); }

void ProjectSceneMerger::setSceneB(QSharedPointer<ProjectScene> scene) { setAndRecalculate(m_sceneB, scene); }

void ProjectSceneMerger::setProgramA(QSharedPointer<ProjectProgram> program) { setAndRecalculate(m_programA, program); }

void ProjectSceneMerger::setProgramB(QSharedPointer<ProjectProgram> program) { setAndRecalculate(m_programB, program); }

void ProjectSceneMerger::setStepOffset(int offset) { setAndRecalculate(m_stepOffset, offset); }

void ProjectSceneMerger::setWrapSteps(bool wrap) { setAndRecalculate(m_wrapSteps, wrap); }

void ProjectSceneMerger::setLightMode(ProjectSceneMerger::MergeMode mode) { setAndRecalculate(m_lightMode, mode); }

void ProjectSceneMerger::setWaterMode(ProjectSceneMerger::MergeMode mode) { setAndRecalculate(m_waterMode, mode); }

void ProjectSceneMerger::setSwitchMode(ProjectSceneMerger::MergeMode mode) { setAndRecalculate(m_switchMode, mode); }

void ProjectSceneMerger::setOtherMode(ProjectSceneMerger::MergeMode mode) { setAndRecalculate(m_otherMode, mode); }

void ProjectSceneMerger::setLightRatio(int ratio) { setAndRecalculate(m_lightRatio, ratio); }

void ProjectSceneMerger::setWaterRatio(int ratio) { setAndRecalculate(m_waterRatio, ratio); }

void ProjectSceneMerger::setOtherRatio(int ratio) { setAndRecalculate(m_otherRatio, ratio); }

void ProjectSceneMerger::recalculate()
{
    if (m_sources == SceneScene)
        recalculateScene(m_sceneA, m_sceneB, getEffectScene());
    m_programDirty = true;
}

void ProjectSceneMerger::saveScene()
{
    if (!m_project || !m_undoStack)
        return;
    UserPrompts* prompts = UserPrompts::instance();
    const auto sceneA = m_sceneA;
    const auto sceneB = m_sceneB;
    const auto programA = m_programA;
    const auto programB = m_programB;
    const UserPrompts::Buttons buttons = UserPrompts::Yes | UserPrompts::No | UserPrompts::Cancel;

    if (m_sources == SceneScene && sceneA && sceneB) {
        const auto answer = prompts->question(nullptr, tr("Copy scene"), tr("Do you want to create new scene?"),
                                              buttons, UserPrompts::Yes);
        if (answer == UserPrompts::Yes) {
            bool ok = false;
            const QString name =
                prompts->getText(nullptr, tr("New name"), tr("New scene name:"),
                                 tr("merge %1 with %2").arg(sceneA->getName(), sceneB->getName()), &ok);
            if (!ok)
                return;
            QSharedPointer<ProjectScene> scene(new ProjectScene(*getEffectScene()));
            scene->setName(name);
            m_undoStack->push(new AddProjectSceneCommand(m_project, scene, true));
        } else if (answer == UserPrompts::No) {
            m_undoStack->push(
                new CopyProjectSceneValues(sceneA, QSharedPointer<ProjectScene>(new ProjectScene(*getEffectScene()))));
        }
        return;
    }

    const bool withScene = m_sources == ProgramScene && sceneB;
    const bool withProgram = m_sources == ProgramProgram && programB;
    if (!programA || (!withScene && !withProgram))
        return;
    const auto answer =
        prompts->question(nullptr, tr("Copy program"), tr("Do you want to create new program with new scenes?"),
                          buttons, UserPrompts::Yes);
    if (answer == UserPrompts::Yes) {
        bool ok = false;
        QString name = prompts->getText(
            nullptr, tr("New name"), tr("New program name:"),
            tr("merge %1 with %2").arg(programA->getName(), withScene ? sceneB->getName() : programB->getName()), &ok);
        if (!ok)
            return;
        while (m_project->containsProjectProgram(name))
            name = suggestName(name);
        auto* duplicate = new DuplicateProjectProgramCommamd2(m_project, programA, true);
        m_undoStack->push(duplicate);
        const auto copy = duplicate->getDupProgram();
        if (!copy)
            return;
        copy->setName(name);
        copy->setProjectZone(nullptr);
        fillProgram(copy, false);
    } else if (answer == UserPrompts::No) {
        fillProgram(programA, true);
    }
}
