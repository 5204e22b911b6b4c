/*
 * Keeps an effect as a grid of channel values per step and cell, and turns it into a project
 * program. Setters check the memory a grid would need before they accept a new size or step count,
 * then call recalculate(). getValue() maps a relative place and a time to a cell and a step and
 * reads the grid there. createProgram() calls it for each element channel at the middle of each
 * step and stores the results in one scene per step, all within a single undo macro.
 */
#include "effects/matrixdynamiceffect.h"

#include "core/userprompts.h"
#include "editing/childlistcommands.h"
#include "effects/dynamiceffectplayer.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectelementgroup.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectlistcommands.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"

#include <QSignalBlocker>
#include <QTime>
#include <QUndoStack>

#include <algorithm>
#include <cmath>

MatrixDynamicEffect::MatrixDynamicEffect(QObject* parent)
    : AbstractDynamicEffect(parent)
{
    // A fixed brightness is full unless the user sets another.
    m_channelSettings.setChannelValue(ChannelItemSettings::BrightnessChannel, 255);
    m_loopProgram = true;
    connect(m_player, &DynamicEffectPlayer::generateProgram, this, &MatrixDynamicEffect::applyClicked,
            Qt::UniqueConnection);
}

MatrixDynamicEffect::~MatrixDynamicEffect() = default;

int MatrixDynamicEffect::getGridValue(int step, int x, int y, ChannelItem::channel_type_enum channel) const
{
    return m_grid.value(step, x, y, channel);
}

int MatrixDynamicEffect::getInterpolatedGridValue(int step, double x, double y,
                                                  ChannelItem::channel_type_enum channel) const
{
    // Blends the two cells left and right of x in row floor(y), each weighted by 1 minus its
    // distance. At x = 2.25, y = 3 with values 100 and 200 the weights are 0.75 and 0.25, giving
    // 125. For a whole x both cells are the same one, and dividing by the weight sum still returns
    // its value.
    const int x0 = int(std::floor(x));
    const int x1 = int(std::ceil(x));
    const int y0 = int(std::floor(y));
    const int a = getGridValue(step, x0, y0, channel);
    const int b = getGridValue(step, x1, y0, channel);
    const double da = std::hypot(x - x0, y - y0);
    const double db = std::hypot(x - x1, y - y0);
    const double wa = da < 1 ? 1 - da : 0;
    const double wb = db < 1 ? 1 - db : 0;
    // Both cells can lie a full cell or more away, as at x = 2.5, y = 3.9, where each distance is
    // about 1.03. Returning here also avoids dividing by zero.
    if (wa + wb <= 0)
        return 0;
    return int(std::floor((wa * a + wb * b) / (wa + wb) + 0.5));
}

int MatrixDynamicEffect::stepAt(float t) const
{
    const float length = getLength() > 0 ? getLength() : kMinimumLength;
    // With 10 steps over 2 seconds, t = 0.5 gives 2.5 and so step 2. At t = 2 the position is 10,
    // past the last index, and the check below returns step 9.
    const float position = float(m_stepsCount) * (t / length);
    // Written as a negation so that NaN ends up at step 0 as well as negative times.
    if (!(position > 0))
        return 0;
    if (position >= float(m_stepsCount))
        return m_stepsCount - 1;
    return int(position);
}

QPoint MatrixDynamicEffect::cellAt(float x, float y) const
{
    const int column = int(x * float(m_size.width()));
    const int row = int(y * float(m_size.height()));
    // The far edge belongs to the last cell: x = 1 on a width of 8 gives column 8, which is cut to
    // 7. Only this upper side is limited, so callers must pass coordinates that are not negative.
    return {std::min(column, m_size.width() - 1), std::min(row, m_size.height() - 1)};
}

int MatrixDynamicEffect::getValue(float x, float y, float t, ChannelItem::channel_type_enum type) const
{
    if (ChannelItem::isMedia(type))
        return 0;
    int fixed = 0;
    // A channel that is not enabled answers with its fixed value, whatever the place or time, and
    // the grid is not consulted.
    if (!m_channelSettings.isChannelEnabled(type, fixed))
        return fixed;
    const QPoint cell = cellAt(x, y);
    return getGridValue(stepAt(t), cell.x(), cell.y(), type);
}

void MatrixDynamicEffect::setGridValue(int step, int x, int y, ChannelItem::channel_type_enum channel, int value)
{
    // Written without a reserved grid: the cells and steps of the current size.
    if (m_grid.isEmpty() && !reserveGrid(QRect(QPoint(0, 0), m_size), 0, m_stepsCount, {channel}))
        return;
    m_grid.setValue(step, x, y, channel, value);
}

void MatrixDynamicEffect::clearValues() { m_grid.clear(); }

qint64 MatrixDynamicEffect::gridBytes(QSize size, int steps) const
{
    // The 4 matches the number of channel types reservePaintedGrid() asks for. Change both
    // together, or the setters will accept sizes by a wrong estimate.
    return MatrixGrid::bytesFor(QRect(QPoint(0, 0), size), steps, 4);
}

void MatrixDynamicEffect::reportGridTooLarge(QSize size, int steps, qint64 bytes)
{
    // The need is rounded up to whole MiB, so 5 MiB and one byte shows as 6. Rounded down, a grid
    // just over the limit would appear to fit.
    UserPrompts::instance()->warning(
        nullptr, tr("Effect too large"),
        tr("A grid of %1 x %2 cells over %3 steps needs %4 MiB; an effect may use at most %5 MiB. "
           "Choose fewer cells or steps.")
            .arg(size.width())
            .arg(size.height())
            .arg(steps)
            .arg((bytes + 1024 * 1024 - 1) / (1024 * 1024))
            .arg(kMaxGridBytes / (1024 * 1024)));
}

bool MatrixDynamicEffect::acceptGrid(QSize size, int steps)
{
    const qint64 bytes = gridBytes(size, steps);
    if (bytes <= kMaxGridBytes)
        return true;
    reportGridTooLarge(size, steps, bytes);
    return false;
}

bool MatrixDynamicEffect::reserveGrid(const QRect& cells, int firstStep, int steps,
                                      const QVector<ChannelItem::channel_type_enum>& types)
{
    // Counts the types really requested, unlike gridBytes(), so a grid with a single channel may
    // have more cells or steps within the same limit.
    const qint64 bytes = MatrixGrid::bytesFor(cells, steps, types.size());
    if (bytes > kMaxGridBytes) {
        reportGridTooLarge(cells.size(), steps, bytes);
        return false;
    }
    return m_grid.reserve(cells, firstStep, steps, types);
}

bool MatrixDynamicEffect::reservePaintedGrid()
{
    return reserveGrid(QRect(QPoint(0, 0), m_size), 0, m_stepsCount,
                       {ChannelItem::ColorRed, ChannelItem::ColorGreen, ChannelItem::ColorBlue,
                        ChannelItem::NotDefined});
}

void MatrixDynamicEffect::setStepsCount(int stepsCount)
{
    // At least one step must remain: createProgram() divides by the count, and stepAt() would
    // otherwise return -1 as the last step.
    stepsCount = std::max(1, stepsCount);
    if (!acceptGrid(m_size, stepsCount)) {
        // Emitted although nothing changed, so that a listener showing the refused number can go
        // back to the current one.
        emit settingsChanged();
        return;
    }
    m_stepsCount = stepsCount;
    recalculate();
    emit settingsChanged();
}

void MatrixDynamicEffect::setSize(QSize size)
{
    // Each side is bounded on its own first; the product with the steps may still be too large,
    // which acceptGrid() decides. A refused size leaves m_size and the grid as they were.
    size = QSize(qBound(m_minimumSide, size.width(), kMaxSide), qBound(m_minimumSide, size.height(), kMaxSide));
    if (!acceptGrid(size, m_stepsCount)) {
        emit settingsChanged();
        return;
    }
    m_size = size;
    recalculate();
    emit settingsChanged();
}

void MatrixDynamicEffect::setLength(float length)
{
    // The comparison is false for NaN, which therefore becomes the minimum length too.
    m_length = length >= kMinimumLength ? length : kMinimumLength;
}

void MatrixDynamicEffect::setProjectElementGroup(QSharedPointer<ProjectElementGroup> group)
{
    if (!group || !group->hasTemplate())
        return;
    // Groups of other shapes leave the size alone. A line asks for a height of 1, which setSize()
    // still raises to the minimum side if that is larger.
    if (group->getShape() == ProjectElementGroup::Rectangle)
        setSize(QSize(group->getCount1(), group->getCount2()));
    else if (group->getShape() == ProjectElementGroup::Line)
        setSize(QSize(group->getCount1(), 1));
}

QSharedPointer<ProjectProgram> MatrixDynamicEffect::createProgram(QString name, QSharedPointer<ProjectEvent> event)
{
    // The result is never null. Without a name, project or undo stack the caller gets an empty
    // program that was not added to the project. Only a null name counts as missing here; an empty
    // string goes on.
    QSharedPointer<ProjectProgram> program(
        new ProjectProgram(m_project ? m_project->getDriverType() : QString()));
    if (name.isNull() || !m_project || !m_undoStack)
        return program;
    // Everything pushed up to endMacro() becomes one undo entry. A return in between would leave
    // the macro open, so the checks come before it.
    m_undoStack->beginMacro(tr("matrix effect program"));
    if (event) {
        m_undoStack->push(new AddProjectEventCommand(m_project, event, false));
        event->setInternal();
        program->setChainEvent(event);
    }
    program->setName(name);
    program->setLoopProgram(m_loopProgram);
    m_undoStack->push(new AddProjectProgramCommand(m_project, program, true));

    const QList<QSharedPointer<ProjectElement>> elements = getEffectElements();
    for (int i = 0; i < m_stepsCount; ++i) {
        const float stepDuration = getLength() / float(m_stepsCount);
        // Samples the middle of the step, far from the borders where rounding could pick a
        // neighbour. With 4 steps over 2 seconds, step 0 is read at 0.25 and step 3 at 1.75, which
        // stepAt() maps back to 0 and 3.
        const float t = float((double(i) + 0.5) * double(stepDuration));
        QSharedPointer<ProjectScene> scene(new ProjectScene);
        scene->setName(program->getName() + tr(" - step %1").arg(i + 1));
        m_undoStack->push(new AddProjectSceneCommand(m_project, scene, true));
        {
            // Silences the scene while its channel values are filled in, so listeners don't react
            // to each one. The inner braces end the blocking before notifyBigChange(), whose
            // signals would otherwise be lost.
            const QSignalBlocker blocker(scene.data());
            for (const auto& element : elements) {
                const QPointF p = mapPointToRect(element->getPosition());
                for (int c = 0; c < element->getChannelCount(); ++c) {
                    const QSharedPointer<ChannelItem> channel = element->getChannelAt(c);
                    if (channel)
                        channel->setValue(getValue(float(p.x()), float(p.y()), t, channel->getType()), scene);
                }
            }
        }
        scene->notifyBigChange();
        QSharedPointer<ProgramStep> step(new ProgramStep(nullptr));
        step->setProjectScene(scene);
        // Fractions of a millisecond are cut off: 1 second over 3 steps gives 333 ms each, 999 ms
        // in total.
        step->setStepTime(QTime(0, 0).addMSecs(int(double(stepDuration) * 1000)));
        m_undoStack->push(new InsertProjectProgramStep(program, step, i));
    }
    m_undoStack->endMacro();
    return program;
}

void MatrixDynamicEffect::applyClicked()
{
    bool ok = false;
    const QString name = UserPrompts::instance()->getText(nullptr, tr("Program name"),
                                                          tr("Program name:"), getName(), &ok);
    // Cancelling the prompt creates nothing. The null event means the program gets no chain event.
    if (ok)
        createProgram(name, nullptr);
}
