// The pixel-grid effects: the grid base (sampling by place and time, the program of one
// scene per step, lengths and counts), the falling points, the flame, the metaballs and
// the circles.

#include "core/clock.h"
#include "core/randomsource.h"
#include "effects/dropseffect.h"
#include "effects/dynamiceffectplayer.h"
#include "effects/effecttesthelpers.h"
#include "effects/flamematrixeffect.h"
#include "effects/matrixdynamiceffect.h"
#include "effects/matrixmatrixdynamiceffect.h"
#include "effects/matrixtesthelpers.h"
#include "effects/metaballseffect.h"
#include "effects/runningtexteffect.h"
#include "model/eventaction.h"
#include "model/hardware/projectelementgroup.h"
#include "model/programstep.h"
#include "model/projectevent.h"
#include "model/projectprogram.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

using namespace effecttest;

// Checks effects that hold a value per step and grid cell, and how such a grid is read by place
// and time and turned into a program. A helper effect whose red, green and blue are the step,
// column and row makes a sampling error visible as a wrong number. Effects with random content are
// checked by their rules instead, such as a streak moving down one row per step or a flame cell
// being a mean of its neighbours.
class TestMatrixEffects : public QObject
{
    Q_OBJECT

    ManualClock* m_clock = nullptr;
    ScriptedPrompts* m_prompts = nullptr;

private slots:
    void init()
    {
        m_clock = new ManualClock;
        Clock::install(m_clock);
        m_prompts = ScriptedPrompts::install();
        // A fixed seed makes a failing case fail again. Metaballs have their places right after
        // construction, so the seed must come before a test builds an effect.
        RandomSource::instance()->seed(61);
    }
    void cleanup() { Clock::install(nullptr); }

    // A cell is the coordinate times the count, cut to a whole number: 0.26 * 20 = 5.2 gives
    // column 5, 0.51 * 20 = 10.2 row 10, and 1.0 s * 40 / 2 s step 20.
    void gridSampling_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<float>("t");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("expected");
        // 20 x 20 cells, 40 steps over 2 s.
        QTest::newRow("step of a time") << 0.26f << 0.51f << 1.0f << int(ChannelItem::ColorRed) << 20;
        QTest::newRow("column") << 0.26f << 0.51f << 1.0f << int(ChannelItem::ColorGreen) << 5;
        QTest::newRow("row") << 0.26f << 0.51f << 1.0f << int(ChannelItem::ColorBlue) << 10;
        QTest::newRow("unfilled type takes the generic value") << 0.5f << 0.5f << 0.0f << int(ChannelItem::Dimmer)
                                                               << 200;
        QTest::newRow("media channel") << 0.5f << 0.5f << 0.0f << int(ChannelItem::MediaVolume) << 0;
        // 2.0 * 40 / 2 is step 40, one past the last. It is held at 39 instead of wrapping to 0,
        // so the end does not show the first step.
        QTest::newRow("time at the length holds the last step") << 0.5f << 0.5f << 2.0f
                                                                 << int(ChannelItem::ColorRed) << 39;
        QTest::newRow("right edge takes the last column") << 1.0f << 0.5f << 0.0f << int(ChannelItem::ColorGreen)
                                                          << 19;
        QTest::newRow("bottom edge takes the last row") << 0.5f << 1.0f << 0.0f << int(ChannelItem::ColorBlue)
                                                        << 19;
        QTest::newRow("just left of the rectangle") << -0.01f << 0.5f << 0.0f << int(ChannelItem::ColorGreen) << 0;
    }

    void gridSampling()
    {
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(float, t);
        QFETCH(int, type);
        QFETCH(int, expected);
        PatternEffect effect;
        QCOMPARE(effect.getValue(x, y, t, ChannelItem::channel_type_enum(type)), expected);
    }

    // A disabled channel ignores the grid, which would give step 20 here, and sends the value set
    // for it. Blue still reads row 10, so it is not affected.
    void disabledChannelGivesItsFixedValue()
    {
        PatternEffect effect;
        effect.channelSettings().setChannelEnabled(ChannelItemSettings::RedChannel, false);
        effect.channelSettings().setChannelValue(ChannelItemSettings::RedChannel, 77);
        QCOMPARE(effect.getValue(0.5f, 0.5f, 1.0f, ChannelItem::ColorRed), 77);
        QCOMPARE(effect.getValue(0.5f, 0.5f, 1.0f, ChannelItem::ColorBlue), 10);
    }

    void programOfOneScenePerStep()
    {
        auto project = effecttest::emptyProject();
        // A cell is one unit wide in the 20 x 20 rectangle, so (5.5, 12.5) is the middle of column
        // 5, row 12.
        const auto element = effecttest::addElement(*project, QPointF(5.5, 12.5), effecttest::kRgbDimmer, 0, 1);
        QUndoStack stack;
        PatternEffect effect;
        effect.setProject(project.get());
        effect.setUndoStack(&stack);
        effect.setRect(QRectF(0, 0, 20, 20));
        const QStringList before = ProjectSnapshot::take(*project);
        const int programs = project->getProjectProgramsCount();
        const int scenes = project->getProjectScenesCount();

        // A null name makes nothing.
        const auto detached = effect.createProgram(QString(), nullptr);
        QVERIFY(detached);
        QCOMPARE(stack.count(), 0);
        QCOMPARE(project->getProjectProgramsCount(), programs);

        m_prompts->texts.enqueue(QStringLiteral("Grid"));
        effect.applyClicked();
        QCOMPARE(m_prompts->offeredTexts.value(0), effect.getName());
        QCOMPARE(stack.count(), 1);
        QCOMPARE(project->getProjectProgramsCount(), programs + 1);
        const auto program = project->getProjectProgramAt(programs);
        QCOMPARE(program->getName(), QStringLiteral("Grid"));
        QVERIFY(program->isLooped());
        QCOMPARE(program->getStepCount(), 40);
        QCOMPARE(project->getProjectScenesCount(), scenes + 40);
        // 2 s over 40 steps make 50 ms each. Sampling at i * 50 + 25 ms keeps clear of the step
        // borders, where float rounding could fall into step i - 1. Scene names count from 1,
        // steps from 0.
        for (int i = 0; i < 40; ++i) {
            const auto step = program->getStep(i);
            QCOMPARE(step->getStepTime(), QTime(0, 0).addMSecs(50));
            QCOMPARE(step->getProjectScene()->getName(), QStringLiteral("Grid - step %1").arg(i + 1));
            // Sampled in the middle of its step: step i, at the element's cell.
            QCOMPARE(effecttest::values(element, step->getProjectScene()), (QList<int>{i, 5, 12, 200}));
        }
        stack.undo();
        const QStringList after = ProjectSnapshot::take(*project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
    }

    // The length is the divisor when a time is turned into a step, and the count minus one is the
    // last index, so settings of zero or less are raised to a smallest valid value.
    void lengthsAndCountsStayPositive()
    {
        PatternEffect effect;
        effect.setLength(0);
        QCOMPARE(effect.getLength(), MatrixDynamicEffect::kMinimumLength);
        effect.setLength(-3);
        QCOMPARE(effect.getLength(), MatrixDynamicEffect::kMinimumLength);
        QCOMPARE(effect.getValue(0.5f, 0.5f, 5.0f, ChannelItem::ColorRed), 39);
        effect.setStepsCount(0);
        QCOMPARE(effect.getStepsCount(), 1);
        QCOMPARE(effect.getValue(0.5f, 0.5f, 0.05f, ChannelItem::ColorRed), 0);

        DropsEffect circles;
        circles.setFade(0);
        QCOMPARE(circles.fade(), 1);
        // ringAlpha() is static and takes the fade as an argument, so the lower bound in setFade()
        // does not cover it; it has to cope with 0 itself.
        QCOMPARE(DropsEffect::ringAlpha(0, 1), 0);
    }

    // Follows a single point with a one-cell trail. Its column is random, so the checks are
    // relative: two cells one above the other, moving down a row per step.
    void fallingPointsMoveDownAsStreaks()
    {
        MatrixMatrixDynamicEffect effect;
        effect.setPointsNum(1);
        effect.setFade(1);
        const QColor head = effect.foregroundColor();
        int previousHead = -1;
        int previousStep = -2;
        int steps = 0;
        for (int step = 0; step < effect.getStepsCount(); ++step) {
            QList<QPoint> lit;
            for (int x = 0; x < 20; ++x)
                for (int y = 0; y < 20; ++y)
                    if (effect.getGridValue(step, x, y, ChannelItem::NotDefined) > 0)
                        lit.append(QPoint(x, y));
            QVERIFY(lit.size() <= 2);
            // Steps with fewer lit cells have no complete streak to compare. They also leave
            // previousStep behind, so the next streak is not measured against a head from before
            // the gap.
            if (lit.size() != 2)
                continue;
            // A head in the foreground colour with a half-faded cell right above it.
            const QPoint top = lit.at(0).y() < lit.at(1).y() ? lit.at(0) : lit.at(1);
            const QPoint bottom = top == lit.at(0) ? lit.at(1) : lit.at(0);
            QCOMPARE(bottom - top, QPoint(0, 1));
            QCOMPARE(effect.getGridValue(step, bottom.x(), bottom.y(), ChannelItem::ColorGreen), head.green());
            QCOMPARE(effect.getGridValue(step, bottom.x(), bottom.y(), ChannelItem::ColorRed), head.red());
            const int faded = effect.getGridValue(step, top.x(), top.y(), ChannelItem::ColorGreen);
            QVERIFY2(faded > 90 && faded < 170, qPrintable(QString::number(faded)));
            if (previousStep == step - 1)
                QCOMPARE(bottom.y(), previousHead + 1);
            previousHead = bottom.y();
            previousStep = step;
            ++steps;
        }
        // Without this the loop could skip its steps and pass without comparing anything.
        QVERIFY(steps >= 10);

        // Only the length changed: the same points.
        const QVector<int> grid = gridOf(effect, ChannelItem::NotDefined);
        // The length changes how long a step lasts, not what is in it. Recalculating would draw
        // new random numbers and move the points.
        effect.setLength(4);
        QCOMPARE(gridOf(effect, ChannelItem::NotDefined), grid);
    }

    // With fade 1 no heat is lost on the way up: the weights 1 + 4 * 0.5 add up to the divisor 3,
    // so equal neighbours of 100 give 100 + 50 + 50 + 50 + 50 = 300 and again 100.
    void flameAtFadeOneOnlyAverages()
    {
        FlameMatrixEffect effect;
        effect.setFade(1.0f);
        // Inner cells: the weighted mean of the cells below in the step before, each sum truncated.
        for (int step = 1; step < 40; step += 7) {
            // For (10, 18) the cell two below is in row 20, past the last row 19, so intensity()
            // is also asked about a row outside the grid.
            for (const QPoint cell : {QPoint(5, 12), QPoint(10, 18), QPoint(14, 3)}) {
                const int x = cell.x(), y = cell.y();
                // The cut after each addend is part of the result: 10 below and 5 beside it make
                // 12, not 12.5, before the next addend comes in.
                int sum = int(effect.intensity(step - 1, x, y + 1) + 0.5f * effect.intensity(step - 1, x - 1, y + 1));
                sum = int(sum + 0.5f * effect.intensity(step - 1, x + 1, y + 1));
                sum = int(sum + 0.5f * effect.intensity(step - 1, x, y + 2));
                sum = int(sum + 0.5f * effect.intensity(step - 1, x, y));
                QCOMPARE(effect.intensity(step, x, y), int(sum / 3.0f));
            }
        }
    }

    // The grid keeps the heat, and the gradient colours it when a value is read. So the grid's red
    // is unchanged under an all-blue gradient, while getValue() gives full blue whatever the heat.
    void flameGradientAndTimes()
    {
        FlameMatrixEffect effect;
        const QVector<int> heat = gridOf(effect, ChannelItem::ColorRed);
        effect.setGradient({{0.0f, QColor(0, 0, 255)}, {1.0f, QColor(0, 0, 255)}});
        QCOMPARE(gridOf(effect, ChannelItem::ColorRed), heat);
        QCOMPARE(effect.getValue(0.5f, 0.5f, 1.0f, ChannelItem::ColorBlue), 255);
        // The last step at the very end, and a bottom-edge element on the last row: a ball's
        // centre there is at full heat.
        int hottest = 0;
        for (int x = 1; x < 20; ++x)
            if (effect.intensity(39, x, 19) > effect.intensity(39, hottest, 19))
                hottest = x;
        QCOMPARE(effect.intensity(39, hottest, 19), 255);
        // Half a column is added so that the product with 20 lies in the middle of the cell and
        // cannot be cut to the column before. y = 1.0 and 2 s are held at row 19 and step 39.
        QCOMPARE(effect.getValue((hottest + 0.5f) / 20, 1.0f, 2.0f, ChannelItem::Dimmer), 252);
    }

    // Movement goes in whole cells: 0.6 and 0.8 both become 1, while 0.4 becomes 0 and leaves that
    // coordinate where it was. The direction keeps its fractions.
    void metaballMoves_data()
    {
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<QVector2D>("direction");
        QTest::addColumn<double>("speed");
        QTest::addColumn<QPointF>("moved");
        QTest::addColumn<QVector2D>("turned");
        QTest::newRow("diagonal") << QPointF(5, 5) << QVector2D(0.6f, 0.8f) << 1.0 << QPointF(6, 6)
                                  << QVector2D(0.6f, 0.8f);
        QTest::newRow("small component stays") << QPointF(5, 5) << QVector2D(0.4f, 0.9165f) << 1.0 << QPointF(5, 6)
                                               << QVector2D(0.4f, 0.9165f);
        // 20 is still inside, although QRect(0, 0, 20, 20).right() is 19; the limit is left plus
        // width.
        QTest::newRow("onto the right bound") << QPointF(19, 5) << QVector2D(1, 0) << 1.0 << QPointF(20, 5)
                                              << QVector2D(1, 0);
        QTest::newRow("bounce right") << QPointF(20, 5) << QVector2D(1, 0) << 1.0 << QPointF(19, 5)
                                      << QVector2D(-1, 0);
        QTest::newRow("bounce in a corner") << QPointF(0, 0) << QVector2D(-0.6f, -0.8f) << 1.0 << QPointF(1, 1)
                                            << QVector2D(0.6f, 0.8f);
        // 1 + 30 = 31 and, turned round, 1 - 30 = -29 are both outside. The ball keeps its place
        // and direction, so a large speed cannot throw it off the grid.
        QTest::newRow("outside both ways stays") << QPointF(1, 5) << QVector2D(1, 0) << 30.0 << QPointF(1, 5)
                                                 << QVector2D(1, 0);
    }

    void metaballMoves()
    {
        QFETCH(QPointF, position);
        QFETCH(QVector2D, direction);
        QFETCH(double, speed);
        QFETCH(QPointF, moved);
        QFETCH(QVector2D, turned);
        Metaball ball(QRect(0, 0, 20, 20));
        ball.setPosition(position);
        ball.setDirection(direction);
        ball.setSpeed(speed);
        ball.calcPosition();
        QCOMPARE(ball.position(), moved);
        QCOMPARE(ball.direction(), turned);
    }

    void metaballsRendering()
    {
        MetaballsEffect effect;
        for (const Metaball& ball : effect.metaballs()) {
            QVERIFY(ball.position().x() >= 1 && ball.position().y() >= 1);
            QVERIFY(ball.direction().x() >= 0 && ball.direction().y() >= 0);
        }
        // Sizes 2 and 3 both give blobs of radius 1.
        effect.setPointSize(2);
        const QVector<int> two = gridOf(effect, ChannelItem::NotDefined);
        // Halving in whole numbers takes 2 and 3 to the same radius, so the picture stays equal.
        // That also needs the balls to stay where they are when the size changes.
        effect.setPointSize(3);
        QCOMPARE(gridOf(effect, ChannelItem::NotDefined), two);
        effect.setPointSize(1);
        QVERIFY(gridOf(effect, ChannelItem::NotDefined) != two);

        QSignalSpy changed(&effect, &MetaballsEffect::foregroundColorChanged);
        effect.setForegroundColor(QColor(255, 0, 0));
        QCOMPARE(changed.count(), 0);
        const QList<Metaball> balls = effect.metaballs();
        effect.setForegroundColor(QColor(0, 255, 0));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(effect.metaballs().size(), balls.size());
        QCOMPARE(effect.metaballs().first().position(), balls.first().position());
        QVERIFY(gridOf(effect, ChannelItem::ColorRed) == QVector<int>(gridOf(effect, ChannelItem::ColorRed).size(), 0));
    }

    void shrinkingClearsTheFormerGrid()
    {
        MetaballsEffect metaballs;
        DropsEffect circles;
        for (MatrixDynamicEffect* effect : {static_cast<MatrixDynamicEffect*>(&metaballs),
                                            static_cast<MatrixDynamicEffect*>(&circles)}) {
            // At 30 x 30 with 60 steps, step 50 and cell (25, 25) are inside; at 20 x 20 with 40
            // steps both are outside.
            effect->setSize(QSize(30, 30));
            effect->setStepsCount(60);
            // Left from the former size, a cell that now lies outside would still read its value.
            effect->setGridValue(50, 25, 25, ChannelItem::NotDefined, 99);
            effect->setSize(QSize(20, 20));
            effect->setStepsCount(40);
            QCOMPARE(effect->getGridValue(50, 25, 25, ChannelItem::NotDefined), 0);
            QCOMPARE(effect->getGridValue(0, 25, 25, ChannelItem::ColorRed), 0);
        }
    }

    // Age is the step minus the start, counted round the loop, and -1 once it exceeds the fade.
    // From start 30, step 0 has age 0 - 30 + 40 = 10, step 10 has 20 and is still lit, and step 11
    // would have 21.
    void circleAges_data()
    {
        QTest::addColumn<int>("fade");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("intro");
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<QList<int>>("ages");
        // 40 steps in the loop.
        QTest::newRow("wrapping") << 20 << 30 << false << QList<int>{29, 30, 39, 0, 10, 11}
                                  << QList<int>{-1, 0, 9, 10, 20, -1};
        // In the intro a circle that starts at step 30 has not appeared yet at step 0, so nothing
        // carries over the loop's end.
        QTest::newRow("wrapping, intro") << 20 << 30 << true << QList<int>{30, 39, 0, 10}
                                         << QList<int>{0, 9, -1, -1};
        QTest::newRow("fade 39 from 0") << 39 << 0 << false << QList<int>{0, 20, 39} << QList<int>{0, 20, 39};
        QTest::newRow("fade 39 from 1") << 39 << 1 << false << QList<int>{1, 39, 0} << QList<int>{0, 38, 39};
    }

    void circleAges()
    {
        QFETCH(int, fade);
        QFETCH(int, start);
        QFETCH(bool, intro);
        QFETCH(QList<int>, steps);
        QFETCH(QList<int>, ages);
        IntroCircles effect;
        effect.setFade(fade);
        effect.setIntro(intro);
        for (int k = 0; k < steps.size(); ++k)
            QCOMPARE(effect.ageAt(start, steps.at(k)), ages.at(k));
    }

    // With a fade of 20 the alphas fit 350 times the share of life left, capped at 255: age 5
    // gives 262 and is capped, age 6 gives 350 * 14 / 20 = 245, and age 19 gives 17.5, cut to 17.
    void ringRadiusAndAlpha_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<int>("radius");
        QTest::addColumn<int>("alpha");
        QTest::newRow("0") << 0 << 0 << 255;
        QTest::newRow("5") << 5 << 5 << 255;
        QTest::newRow("6") << 6 << 6 << 245;
        QTest::newRow("19") << 19 << 19 << 17;
        QTest::newRow("20") << 20 << 20 << 0;
    }

    void ringRadiusAndAlpha()
    {
        QFETCH(int, age);
        QFETCH(int, radius);
        QFETCH(int, alpha);
        QCOMPARE(DropsEffect::ringRadius(1.0, age), radius);
        QCOMPARE(DropsEffect::ringAlpha(20, age), alpha);
    }
};

NV_TEST_GUI_MAIN(TestMatrixEffects)
#include "tst_matrixeffects.moc"
