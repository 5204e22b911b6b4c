/*
 * Turns a reference scene and an ordered element list into a program. The setters store their
 * input and mark the program dirty; createProgram then works out an offset for each step,
 * sceneForStep applies it to a new scene made from the reference, and copyElementChannels carries
 * one element's look to another. A generateProgram signal from the player leads to
 * createSaveProgram, which asks for a name, builds the program and passes it to saveProgram.
 */
#include "effects/chasergenerator.h"

#include "core/userprompts.h"
#include "effects/dynamiceffectplayer.h"
#include "model/hardware/projectelement.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectlistcommands.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"

#include <QUndoStack>

ChaserGenerator::ChaserGenerator(QObject* parent)
    : AbstractProgramDynamicEffect(parent)
    , m_refScene(new ProjectScene)
{
    setName(tr("Chaser generator"));
    connect(m_player, &DynamicEffectPlayer::generateProgram, this, &ChaserGenerator::createSaveProgram,
            Qt::UniqueConnection);
    connect(m_player, &DynamicEffectPlayer::played, this, &ChaserGenerator::playerPlayed);
    m_iconName = QStringLiteral("ef_chas_n");
}

ChaserGenerator::~ChaserGenerator() = default;

void ChaserGenerator::setProject(Project* project)
{
    AbstractDynamicEffect::setProject(project);
    setChaserElements({});
    m_refScene->clearScene();
    // Sent last, so listeners reading the generator back find it already reset.
    emit projectReset(project);
}

// A null argument empties the existing scene instead of dropping it, so m_refScene is never null
// and createProgram can use the result of sceneForStep unchecked.
void ChaserGenerator::setRefScene(QSharedPointer<ProjectScene> refScene)
{
    if (refScene) {
        m_refScene = QSharedPointer<ProjectScene>(new ProjectScene(*refScene));
        m_refScene->setProjectZone(nullptr);
    } else {
        m_refScene->clearScene();
    }
    m_programDirty = true;
}

void ChaserGenerator::setSwitchInTime(QTime switchInTime)
{
    m_switchInTime = switchInTime;
    m_programDirty = true;
}

void ChaserGenerator::setStepTime(QTime stepTime)
{
    m_stepTime = stepTime;
    m_programDirty = true;
}

void ChaserGenerator::setIncremental(bool incremental)
{
    m_incremental = incremental;
    m_programDirty = true;
}

void ChaserGenerator::setPushValues(bool pushValues)
{
    m_pushValues = pushValues;
    m_programDirty = true;
}

void ChaserGenerator::setChaserElements(QList<QSharedPointer<ProjectElement>> elements)
{
    m_chaserElements = elements;
    m_programDirty = true;
}

void ChaserGenerator::slotBegin()
{
    emit activeScene(m_refScene);
    emit activeListScene({m_refScene});
}

void ChaserGenerator::playerPlayed()
{
    m_programDirty = true;
    AbstractEffect::show(false);
}

void ChaserGenerator::copyElementChannels(QSharedPointer<ProjectElement> destination,
                                          QSharedPointer<ProjectElement> source,
                                          QSharedPointer<ProjectScene> destinationScene,
                                          QSharedPointer<ProjectScene> sourceScene)
{
    if (!destination || !source || !destinationScene || !sourceScene)
        return;
    // Equal fixtures are matched by channel index; a pair with a missing channel is left alone.
    // Both elements need a fixture here, as it is dereferenced.
    if (*destination->getFixture() == *source->getFixture()) {
        for (int i = 0; i < destination->getChannelCount(); ++i) {
            const auto to = destination->getChannelAt(i);
            const auto from = source->getChannelAt(i);
            if (to && from)
                to->setValue(from->getValue(sourceScene), destinationScene);
        }
        return;
    }
    for (int i = 0; i < destination->getChannelCount(); ++i) {
        const auto to = destination->getChannelAt(i);
        if (!to)
            continue;
        // Several source channels of one type are averaged in whole numbers, so 255 and 100 give
        // 177. A type the source lacks becomes 0.
        int sum = 0;
        int count = 0;
        for (int k = 0; k < source->getChannelCount(); ++k) {
            const auto from = source->getChannelAt(k);
            if (from && from->getType() == to->getType()) {
                sum += from->getValue(sourceScene);
                ++count;
            }
        }
        to->setValue(count > 0 ? sum / count : 0, destinationScene);
    }
}

QSharedPointer<ProjectScene> ChaserGenerator::sceneForStep(int offset, QList<QSharedPointer<ProjectElement>> elements,
                                                           QSharedPointer<ProjectScene> refScene, bool incremental,
                                                           bool pushValues)
{
    if (!refScene)
        return nullptr;
    // Values are read from refScene and written to this copy, so an element already changed is not
    // the source for a later one.
    QSharedPointer<ProjectScene> result(new ProjectScene(*refScene));
    const int n = elements.size();
    if (pushValues || !incremental) {
        for (int i = 0; i < n; ++i) {
            // Element i takes the look found offset places before it, wrapping round: with four
            // elements and offset 1, element 0 reads from 3 and element 1 from 0.
            int j = i - offset;
            while (j < 0)
                j += n;
            while (j >= n)
                j -= n;
            // Up to the offset the first look fills in while the rest still moves: four elements
            // at offset 2 read from 0, 0, 0 and 1.
            if (incremental && pushValues && i <= offset)
                j = 0;
            copyElementChannels(elements.at(i), elements.at(j), result, refScene);
        }
    } else if (offset > 0) {
        // Without pushing, elements past the offset keep their reference values.
        if (n >= offset)
            for (int i = 0; i < offset; ++i)
                copyElementChannels(elements.at(i), elements.at(0), result, refScene);
    } else if (offset == 0) {
        // The step before the fill: the first element borrows the last one's look, and a lone
        // element, having none to borrow, goes to 0.
        if (n == 1) {
            const auto element = elements.at(0);
            for (int c = 0; c < element->getChannelCount(); ++c)
                if (const auto channel = element->getChannelAt(c))
                    channel->setValue(0, result);
        } else if (n > 1) {
            copyElementChannels(elements.at(0), elements.at(n - 1), result, refScene);
        }
    }
    return result;
}

QSharedPointer<ProjectProgram> ChaserGenerator::createProgram() const
{
    QSharedPointer<ProjectProgram> program(new ProjectProgram(m_project ? m_project->getDriverType() : QString()));
    program->setName(m_programName);
    // A repeated element keeps one position, so the list A, B, A shifts over two elements but
    // still makes three steps, at offsets 0, 1, 0.
    QList<QSharedPointer<ProjectElement>> distinct;
    QList<int> idx;
    for (const auto& element : m_chaserElements) {
        int position = distinct.indexOf(element);
        if (position < 0) {
            distinct.append(element);
            position = distinct.size() - 1;
        }
        idx.append(position);
    }
    // The extra incremental step is the state before the fill: A, B, A gives offsets 0, 1, 2, 1.
    // An empty list still makes that one step, which is why idx.value is used with a default.
    const int steps = m_chaserElements.size() + (m_incremental ? 1 : 0);
    for (int s = 0; s < steps; ++s) {
        int offset = 0;
        if (!m_incremental)
            offset = idx.at(s);
        else
            offset = s == 0 ? idx.value(0, 0) : idx.at(s - 1) + 1;
        const auto scene = sceneForStep(offset, distinct, m_refScene, m_incremental, m_pushValues);
        scene->setName(program->getName() + tr(" - step %1").arg(s + 1));
        QSharedPointer<ProgramStep> step(new ProgramStep(nullptr));
        step->setProjectScene(scene);
        step->setSwitchInTime(m_switchInTime);
        step->setStepTime(m_stepTime);
        step->setInfiniteTime(m_infiniteTime);
        program->addStep(step);
    }
    return program;
}

float ChaserGenerator::getLength() const
{
    const int steps = m_chaserElements.size() + (m_incremental ? 1 : 0);
    const int stepMs = m_stepTime.isValid() ? m_stepTime.msecsSinceStartOfDay() : 0;
    const QTime end = m_switchInTime.addMSecs(stepMs);
    const int duration = end.isValid() ? end.msecsSinceStartOfDay() : 0;
    return float(duration) * float(steps) / 1000.0f;
}

void ChaserGenerator::saveProgram(QSharedPointer<ProjectProgram> program, Project* project, QUndoStack* undoStack)
{
    if (!project || !program)
        return;
    if (!undoStack) {
        saveProgram(program, project);
        return;
    }
    // One macro, so a single undo takes back the scenes and the program together. What the project
    // already holds is skipped.
    undoStack->beginMacro(tr("chaser program"));
    for (int i = 0; i < program->getStepCount(); ++i) {
        const auto scene = program->getStep(i)->getProjectScene();
        if (scene && project->getProjectSceneIndex(scene) == -1)
            undoStack->push(new AddProjectSceneCommand(project, scene, false));
    }
    if (project->getProjectProgramIndex(program) == -1)
        undoStack->push(new AddProjectProgramCommand(project, program, false));
    undoStack->endMacro();
}

void ChaserGenerator::saveProgram(QSharedPointer<ProjectProgram> program, Project* project)
{
    if (!project || !program)
        return;
    for (int i = 0; i < program->getStepCount(); ++i) {
        const auto scene = program->getStep(i)->getProjectScene();
        if (scene && project->getProjectSceneIndex(scene) == -1)
            project->addProjectScene(scene);
    }
    if (project->getProjectProgramIndex(program) == -1)
        project->addProjectProgram(program);
}

void ChaserGenerator::createSaveProgram()
{
    bool ok = false;
    const QString name =
        UserPrompts::instance()->getText(nullptr, tr("Program name"), tr("Program name:"), getName(), &ok);
    if (!ok)
        return;
    // Set before createProgram, which builds the step scene names from it.
    m_programName = name;
    const auto program = createProgram();
    program->setName(name);
    saveProgram(program, m_project, m_undoStack);
}
