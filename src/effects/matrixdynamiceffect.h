#pragma once

#include "effects/abstractdynamiceffect.h"
#include "effects/matrixgrid.h"

#include <QSize>

class ProjectEvent;

// Base of the pixel-grid effects: a grid of width x height cells laid over the effect
// rectangle, computed once per step by the subclass in recalculate(), sampled by the
// player and turned into a looping program of one scene per step.
class MatrixDynamicEffect : public AbstractDynamicEffect
{
    Q_OBJECT

public:
    explicit MatrixDynamicEffect(QObject* parent = nullptr);
    ~MatrixDynamicEffect() override;

    // The largest grid an effect may hold, in bytes.
    static constexpr qint64 kMaxGridBytes = MatrixGrid::kMaxBytes;
    // Lengths below this would make steps of no time.
    static constexpr float kMinimumLength = 0.1f;

    int getValue(float x, float y, float t, ChannelItem::channel_type_enum type) const override;
    using AbstractDynamicEffect::getValue;
    float getLength() const override { return m_length; }
    int recommendedSteps() const override { return m_stepsCount; }

    QSize getSize() const { return m_size; }
    int getStepsCount() const { return m_stepsCount; }
    bool isIntro() const { return m_intro; }
    const MatrixGrid& grid() const { return m_grid; }
    // The grid's sides lie in getMinimumSide()..kMaxSide.
    static constexpr int kMaxSide = 512;
    int getMinimumSide() const { return m_minimumSide; }

    int getGridValue(int step, int x, int y, ChannelItem::channel_type_enum channel) const;
    int getInterpolatedGridValue(int step, double x, double y, ChannelItem::channel_type_enum channel) const;
    // The step shown at a time: truncated, and held to the last step at the very end.
    int stepAt(float t) const;
    // The cell under a normalised point: truncated, the right and bottom edges in the last column and row.
    QPoint cellAt(float x, float y) const;

    // Builds the looping program of one scene per step inside one undo macro; a null name
    // builds nothing and gives a program of no project.
    virtual QSharedPointer<ProjectProgram> createProgram(QString name, QSharedPointer<ProjectEvent> event);

signals:
    // Settings were set, or refused and kept: editors show the effect's values anew.
    void settingsChanged();

public slots:
    // Sides outside their range are brought inside; a grid too large is refused.
    void setSize(QSize size);
    void setStepsCount(int stepsCount);
    void setGridValue(int step, int x, int y, ChannelItem::channel_type_enum channel, int value);
    void clearValues();
    // Asks for a program name and builds the program.
    virtual void applyClicked();
    void setLength(float length);
    void setProjectElementGroup(QSharedPointer<ProjectElementGroup> group) override;

protected slots:
    virtual void recalculate() {}

protected:
    // Bytes the grid of a size and step count takes; the painting effects hold four
    // channel types per cell.
    virtual qint64 gridBytes(QSize size, int steps) const;
    // Whether a grid of that size and step count may be built; else says so to the user.
    bool acceptGrid(QSize size, int steps);
    // Empties the grid and makes room for a box of cells and steps; when it is too large
    // the user is told, the former grid stays and the answer is false.
    bool reserveGrid(const QRect& cells, int firstStep, int steps,
                     const QVector<ChannelItem::channel_type_enum>& types);
    // Room for the painted steps of the current size: red, green, blue and the generic value.
    bool reservePaintedGrid();
    void reportGridTooLarge(QSize size, int steps, qint64 bytes);

    bool m_intro = false;
    float m_length = 2.0f;
    MatrixGrid m_grid;
    QSize m_size{20, 20};
    int m_stepsCount = 40;
    bool m_loopProgram = true;
    int m_minimumSide = 1;
};
