// The pixel-grid effects: the grid base (sampling by place and time, the program of one
// scene per step, template groups, the grid bound), the falling points, the flame, the
// metaballs, the circles with their intro, and the running text; each chosen in the
// effects panel plays onto the plan and makes its program as one undoable edit.

#include "core/clock.h"
#include "core/randomsource.h"
#include "effectpanels/dropseffect.h"
#include "effectpanels/dynamiceffectplayer.h"
#include "effectpanels/effectplayerwidget.h"
#include "effectpanels/flameeffectwidget.h"
#include "effectpanels/flamematrixeffect.h"
#include "effectpanels/gradienteditwidget.h"
#include "effectpanels/labelwithspinbox.h"
#include "effectpanels/matrixdynamiceffect.h"
#include "effectpanels/matrixmatrixdynamiceffect.h"
#include "effectpanels/metaballseffect.h"
#include "effectpanels/neweffectprogramdialog.h"
#include "effectpanels/runningtexteffect.h"
#include "effecttesthelpers.h"
#include "effectspanelfixture.h"
#include "model/eventaction.h"
#include "model/hardware/projectelementgroup.h"
#include "model/programstep.h"
#include "model/projectevent.h"
#include "model/projectprogram.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "widgets/iconloader.h"
#include "widgets/nvbutton.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

namespace {

// A grid whose cells tell where they are: red = step, green = column, blue = row, and
// the generic value 200.
class PatternEffect : public MatrixDynamicEffect
{
public:
    PatternEffect() { recalculate(); }

protected:
    void recalculate() override
    {
        clearValues();
        for (int step = 0; step < getStepsCount(); ++step)
            for (int x = 0; x < getSize().width(); ++x)
                for (int y = 0; y < getSize().height(); ++y) {
                    setGridValue(step, x, y, ChannelItem::ColorRed, step);
                    setGridValue(step, x, y, ChannelItem::ColorGreen, x);
                    setGridValue(step, x, y, ChannelItem::ColorBlue, y);
                    setGridValue(step, x, y, ChannelItem::NotDefined, 200);
                }
    }
};

// Every value of a grid effect over its steps and cells, for comparing renderings.
QVector<int> gridOf(const MatrixDynamicEffect& effect, ChannelItem::channel_type_enum type)
{
    QVector<int> values;
    for (int step = 0; step < effect.getStepsCount(); ++step)
        for (int x = 0; x < effect.getSize().width(); ++x)
            for (int y = 0; y < effect.getSize().height(); ++y)
                values.append(effect.getGridValue(step, x, y, type));
    return values;
}

// Circles whose intro flag a test sets, as the intro program does while it is built.
class IntroCircles : public DropsEffect
{
public:
    void setIntro(bool on) { m_intro = on; }
};

} // namespace

class TestMatrixEffects : public QObject
{
    Q_OBJECT

    ManualClock* m_clock = nullptr;
    ScriptedPrompts* m_prompts = nullptr;

private slots:
    void initTestCase() { IconLoader::getInstance()->loadIcons(); }
    void init()
    {
        m_clock = new ManualClock;
        Clock::install(m_clock);
        m_prompts = ScriptedPrompts::install();
        RandomSource::instance()->seed(61);
    }
    void cleanup() { Clock::install(nullptr); }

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

    void templateGroupsSetTheGrid_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("count1");
        QTest::addColumn<int>("count2");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("line of 12") << int(ProjectElementGroup::Line) << 12 << 3 << QSize(12, 1);
        QTest::newRow("rectangle 8 x 4") << int(ProjectElementGroup::Rectangle) << 8 << 4 << QSize(8, 4);
        QTest::newRow("ellipse") << int(ProjectElementGroup::Ellipse) << 8 << 4 << QSize(20, 20);
        QTest::newRow("no template") << int(ProjectElementGroup::NoTemplate) << 8 << 4 << QSize(20, 20);
    }
    void templateGroupsSetTheGrid()
    {
        QFETCH(int, shape);
        QFETCH(int, count1);
        QFETCH(int, count2);
        QFETCH(QSize, expected);
        PatternEffect effect;
        auto group = QSharedPointer<ProjectElementGroup>::create();
        group->setTemplateData(Fixture(), ProjectElementGroup::Shape(shape), count1, count2, QPointF(), QPointF());
        effect.setProjectElementGroup(group);
        QCOMPARE(effect.getSize(), expected);
        QCOMPARE(effect.widthSpinBox()->value(), expected.width());
        QCOMPARE(effect.getValue(1.0f, 1.0f, 0.0f, ChannelItem::ColorGreen), expected.width() - 1);
    }

    void gridOverTheBoundIsRefused()
    {
        MatrixMatrixDynamicEffect effect;
        effect.stepsSpinBox()->setValue(512);
        QCOMPARE(effect.getStepsCount(), 512);
        const QVector<int> grid = gridOf(effect, ChannelItem::ColorGreen);
        QVERIFY(m_prompts->asked.isEmpty());

        // 512 x 512 cells over 512 steps would take 512 MiB.
        effect.setSize(QSize(512, 512));
        QCOMPARE(m_prompts->asked.size(), 1);
        QCOMPARE(m_prompts->asked.first().icon, UserPrompts::Icon::Warning);
        QVERIFY(m_prompts->asked.first().text.contains(QLatin1String("512 x 512")));
        QCOMPARE(effect.getSize(), QSize(20, 20));
        QCOMPARE(effect.widthSpinBox()->value(), 20);
        QCOMPARE(effect.heightSpinBox()->value(), 20);
        QCOMPARE(gridOf(effect, ChannelItem::ColorGreen), grid);

        // The same through the steps: 400 x 400 cells fit at 40 steps, not at 512.
        effect.stepsSpinBox()->setValue(40);
        effect.setSize(QSize(400, 400));
        QCOMPARE(effect.getSize(), QSize(400, 400));
        QCOMPARE(m_prompts->asked.size(), 1);
        effect.stepsSpinBox()->setValue(512);
        QCOMPARE(m_prompts->asked.size(), 2);
        QCOMPARE(effect.getStepsCount(), 40);
        QCOMPARE(effect.stepsSpinBox()->value(), 40);
    }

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
        QCOMPARE(DropsEffect::ringAlpha(0, 1), 0);
    }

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
        QVERIFY(steps >= 10);

        // Only the length changed: the same points.
        const QVector<int> grid = gridOf(effect, ChannelItem::NotDefined);
        effect.setLength(4);
        QCOMPARE(gridOf(effect, ChannelItem::NotDefined), grid);
    }

    void flameballOfSizeOneHeatsOnlyItsCell()
    {
        FlameMatrixEffect effect;
        effect.setSize(QSize(1, 20));
        effect.setFlameballsCount(1);
        effect.setFlameballSize(1);
        for (int step = 0; step < effect.getStepsCount(); ++step) {
            QCOMPARE(effect.intensity(step, 0, 19), 255);
            QCOMPARE(effect.intensity(step, 0, 20), 0);
            QCOMPARE(effect.intensity(step, -1, 20), 0);
            QCOMPARE(effect.intensity(step, 1, 20), 0);
            // Full heat: a single-intensity channel gets 252, colours the gradient at 0.99.
            QCOMPARE(effect.getGradientValue(step, 0, 19, ChannelItem::Dimmer), 252);
            const QColor top = GradientEditWidget::getGradientColorAt(0.99f, effect.gradient(), false);
            QCOMPARE(effect.getGradientValue(step, 0, 19, ChannelItem::ColorGreen), top.green());
        }
        // No heat stored: black, 0.
        QCOMPARE(effect.getGradientValue(0, 0, -5, ChannelItem::ColorRed), 0);
        QCOMPARE(effect.getGradientValue(0, 0, -5, ChannelItem::Dimmer), 0);
        QCOMPARE(effect.getGradientValue(0, 0, 19, ChannelItem::Switch), 0);
    }

    void flameAtFadeOneOnlyAverages()
    {
        FlameMatrixEffect effect;
        effect.setFade(1.0f);
        // Inner cells: the weighted mean of the cells below in the step before, each sum truncated.
        for (int step = 1; step < 40; step += 7) {
            for (const QPoint cell : {QPoint(5, 12), QPoint(10, 18), QPoint(14, 3)}) {
                const int x = cell.x(), y = cell.y();
                int sum = int(effect.intensity(step - 1, x, y + 1) + 0.5f * effect.intensity(step - 1, x - 1, y + 1));
                sum = int(sum + 0.5f * effect.intensity(step - 1, x + 1, y + 1));
                sum = int(sum + 0.5f * effect.intensity(step - 1, x, y + 2));
                sum = int(sum + 0.5f * effect.intensity(step - 1, x, y));
                QCOMPARE(effect.intensity(step, x, y), int(sum / 3.0f));
            }
        }
    }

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
        QCOMPARE(effect.getValue((hottest + 0.5f) / 20, 1.0f, 2.0f, ChannelItem::Dimmer), 252);
    }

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
        QTest::newRow("onto the right bound") << QPointF(19, 5) << QVector2D(1, 0) << 1.0 << QPointF(20, 5)
                                              << QVector2D(1, 0);
        QTest::newRow("bounce right") << QPointF(20, 5) << QVector2D(1, 0) << 1.0 << QPointF(19, 5)
                                      << QVector2D(-1, 0);
        QTest::newRow("bounce in a corner") << QPointF(0, 0) << QVector2D(-0.6f, -0.8f) << 1.0 << QPointF(1, 1)
                                            << QVector2D(0.6f, 0.8f);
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

    void circlesDrawTheirRings()
    {
        DropsEffect effect;
        effect.setPoints({{QPoint(10, 10), 0}});
        effect.recalculate();
        // Age 5: a ring of radius 5 in full blue around the centre, nothing in it.
        QCOMPARE(effect.getGridValue(5, 15, 10, ChannelItem::ColorBlue), 255);
        QCOMPARE(effect.getGridValue(5, 10, 5, ChannelItem::ColorBlue), 255);
        QCOMPARE(effect.getGridValue(5, 10, 10, ChannelItem::ColorBlue), 0);
        QCOMPARE(effect.getGridValue(5, 15, 10, ChannelItem::ColorRed), 0);
        // Age 19 is faint, age 21 is gone.
        QVERIFY(effect.getGridValue(19, 10, 29, ChannelItem::ColorBlue) < 20);
        QVERIFY(gridOf(effect, ChannelItem::ColorBlue).mid(21 * 400, 400) == QVector<int>(400, 0));

        // Fewer steps than the fade needs lower the fade.
        effect.stepsEditor()->spinBox()->setValue(10);
        QCOMPARE(effect.fade(), 9);
        QCOMPARE(effect.fadeEditor()->spinBox()->maximum(), 9);
    }

    void circlesIntro_data()
    {
        QTest::addColumn<bool>("withEvent");
        QTest::newRow("without event") << false;
        QTest::newRow("with event") << true;
    }
    void circlesIntro()
    {
        QFETCH(bool, withEvent);
        auto project = effecttest::emptyProject();
        effecttest::addElement(*project, QPointF(10.5, 10.5), effecttest::kRgbDimmer, 0, 1);
        QUndoStack stack;
        DropsEffect effect;
        effect.setProject(project.get());
        effect.setUndoStack(&stack);
        effect.setRect(QRectF(0, 0, 20, 20));
        const int events = project->getProjectEventsCount();
        const int programs = project->getProjectProgramsCount();
        const QStringList before = ProjectSnapshot::take(*project);
        effect.getParamsWidget()->show();
        QTest::mouseClick(effect.generateIntroCheckBox(), Qt::LeftButton, {},
                          QPoint(5, effect.generateIntroCheckBox()->height() / 2));
        QVERIFY(effect.generateIntroCheckBox()->isChecked());

        QStringList offered;
        QTimer::singleShot(0, this, [&offered, withEvent] {
            auto* dialog = qobject_cast<NewEffectProgramDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            offered << dialog->windowTitle() << dialog->m_programNameEdit->text() << dialog->m_introNameEdit->text()
                    << dialog->m_eventNameEdit->text();
            QVERIFY(!dialog->m_eventNameEdit->isEnabled());
            if (withEvent) {
                QTest::mouseClick(dialog->m_generateIntroEventCheckBox, Qt::LeftButton, {},
                                  QPoint(5, dialog->m_generateIntroEventCheckBox->height() / 2));
                QVERIFY(dialog->m_eventNameEdit->isEnabled());
            }
            QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QTest::mouseClick(effect.getPlayer()->getPlayerWidget()->programButton(), Qt::LeftButton);
        QCOMPARE(offered, (QStringList{QStringLiteral("Program name:"), QStringLiteral("Circles"),
                                       QStringLiteral("Circles - intro"), QStringLiteral("Circles end event")}));

        QCOMPARE(stack.count(), 1);
        QCOMPARE(stack.text(0), QStringLiteral("Circles effect"));
        QCOMPARE(project->getProjectProgramsCount(), programs + 2);
        const auto loop = project->getProjectProgramAt(programs);
        const auto intro = project->getProjectProgramAt(programs + 1);
        QCOMPARE(loop->getName(), QStringLiteral("Circles"));
        QCOMPARE(intro->getName(), QStringLiteral("Circles - intro"));
        QVERIFY(loop->isLooped());
        QVERIFY(!intro->isLooped());
        QCOMPARE(intro->getStepCount(), 40);
        QVERIFY(!effect.isIntro());
        if (withEvent) {
            QCOMPARE(project->getProjectEventsCount(), events + 1);
            const auto event = intro->getChainEvent();
            QVERIFY(event);
            QCOMPARE(event->getName(), QStringLiteral("Circles end event"));
            QVERIFY(event->isInternal());
            QCOMPARE(event->getEventActionsCount(), 1);
            QCOMPARE(event->getEventActionAt(0)->getAction(), EventAction::PROGRAM_ON);
            QCOMPARE(event->getEventActionAt(0)->getProjectProgram(), loop);
        } else {
            QCOMPARE(project->getProjectEventsCount(), events);
            QVERIFY(!intro->getChainEvent());
        }
        stack.undo();
        const QStringList after = ProjectSnapshot::take(*project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
    }

    void cancelledIntroLeavesNothing()
    {
        auto project = effecttest::emptyProject();
        QUndoStack stack;
        DropsEffect effect;
        effect.setProject(project.get());
        effect.setUndoStack(&stack);
        effect.generateIntroCheckBox()->setChecked(true);
        const int programs = project->getProjectProgramsCount();
        QTimer::singleShot(0, this, [] {
            auto* dialog = qobject_cast<NewEffectProgramDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel),
                              Qt::LeftButton);
        });
        effect.applyClicked();
        QCOMPARE(stack.count(), 0);
        QCOMPARE(project->getProjectProgramsCount(), programs);
    }

    void runningTextSteps()
    {
        RunningTextEffect effect;
        QCOMPARE(effect.text(), QStringLiteral("TEXT"));
        const int steps = effect.getStepsCount();
        const int textWidth = steps - 20;
        QVERIFY(textWidth > 10);
        QCOMPARE(effect.getLength(), float(steps * 0.1));
        // The text starts beyond the right edge and has moved in by the middle.
        QCOMPARE(gridOf(effect, ChannelItem::ColorRed).mid(0, 400), QVector<int>(400, 0));
        const QVector<int> middle = gridOf(effect, ChannelItem::ColorRed).mid(steps / 2 * 400, 400);
        QVERIFY(middle.contains(255));
        QVERIFY(!gridOf(effect, ChannelItem::ColorBlue).contains(255));

        // Repeating with an interval of 5: the text's width plus 5 steps sideways.
        effect.setInterval(5);
        QCOMPARE(effect.getStepsCount(), textWidth + 5);
        effect.setInterval(0);
        QCOMPARE(effect.getStepsCount(), steps);

        // Moving up: the grid height plus the text's height.
        effect.movingCombo()->setFocus();
        QTest::keyClick(effect.movingCombo(), Qt::Key_Down);
        QTest::keyClick(effect.movingCombo(), Qt::Key_Down);
        QCOMPARE(effect.movingDirection(), RunningTextEffect::Up);
        const int textHeight = effect.getStepsCount() - 20;
        QVERIFY(textHeight > 5);
        effect.setInterval(5);
        QCOMPARE(effect.getStepsCount(), textHeight);
    }

    void runningTextControls()
    {
        RunningTextEffect effect;
        QWidget* params = effect.getParamsWidget();
        params->show();
        // Vertical: the spacing goes between the characters, the font keeps 100 %.
        auto* spacing = params->findChild<QSpinBox*>(QStringLiteral("spacingSpinBox"));
        spacing->setValue(200);
        QCOMPARE(effect.font().letterSpacing(), 200.0);
        auto* vertical = params->findChild<QRadioButton*>(QStringLiteral("verticalRadio"));
        QTest::mouseClick(vertical, Qt::LeftButton, {}, QPoint(5, vertical->height() / 2));
        QCOMPARE(effect.textOrientation(), Qt::Vertical);
        QCOMPARE(effect.font().letterSpacing(), 100.0);
        // Toggling a button off changes nothing.
        effect.setTextOrientation(Qt::Horizontal, false);
        QCOMPARE(effect.textOrientation(), Qt::Vertical);
        auto* horizontal = params->findChild<QRadioButton*>(QStringLiteral("horizontalRadio"));
        QTest::mouseClick(horizontal, Qt::LeftButton, {}, QPoint(5, horizontal->height() / 2));
        QCOMPARE(effect.font().letterSpacing(), 200.0);

        // The margin never goes below the grid height.
        effect.heightSpinBox()->setValue(12);
        QCOMPARE(effect.marginSpinBox()->maximum(), 12);
        QCOMPARE(effect.marginSpinBox()->minimum(), -20);

        // Typing changes the text and the steps.
        const int before = effect.getStepsCount();
        effect.textEdit()->setFocus();
        QTest::keyClicks(effect.textEdit(), QStringLiteral(" LONGER"));
        QCOMPARE(effect.text(), QStringLiteral("TEXT LONGER"));
        QVERIFY(effect.getStepsCount() > before);
    }

    void panelPlaysAndProgramsEachEffect_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("flame") << QStringLiteral("Flame");
        QTest::newRow("running text") << QStringLiteral("Running text");
        QTest::newRow("matrix") << QStringLiteral("Matrix");
        QTest::newRow("circles") << QStringLiteral("Circles");
        QTest::newRow("metaballs") << QStringLiteral("Metaballs");
    }
    void panelPlaysAndProgramsEachEffect()
    {
        QFETCH(QString, name);
        effecttest::Panel p;
        const int row = p.row(name);
        QVERIFY(row >= 0);
        p.choose(row);
        auto* effect = qobject_cast<MatrixDynamicEffect*>(p.effect(row));
        QVERIFY(effect);
        QCOMPARE(p.project->activeConfigElement().data(), static_cast<ProjectConfigElement*>(effect));
        QCOMPARE(p.tab.getGraphicsScene()->getAbstractEffect(), static_cast<AbstractEffect*>(effect));
        QVERIFY(effect->getPlayer()->isPlaying());
        QCOMPARE(p.panel.paramsWidget(), effect->getParamsWidget());
        QVERIFY(effect->getParamsWidget()->isVisible());

        // What the plan shows is the effect's grid at each element's place.
        m_clock->advance(650);
        effect->getPlayer()->timeout();
        const float t = effect->getPlayer()->getTime();
        const QSharedPointer<ProjectScene> shown = p.tab.getGraphicsScene()->getActiveScene();
        int checked = 0;
        for (const auto& element : effect->getEffectElements()) {
            if (!element->isAddressed())
                continue;
            const QPointF u = effect->mapPointToRect(element->getPosition());
            for (int c = 0; c < element->getChannelCount(); ++c) {
                const auto channel = element->getChannelAt(c);
                const int expected = effect->getValue(float(u.x()), float(u.y()), t, channel->getType());
                QCOMPARE(channel->getValue(shown), qBound(channel->minValue(), expected, channel->maxValue()));
                ++checked;
            }
        }
        QVERIFY(checked > 20);

        // "Program" with a name: one undo entry, which undo takes back whole.
        const QStringList before = ProjectSnapshot::take(*p.project);
        const int programs = p.project->getProjectProgramsCount();
        m_prompts->texts.enqueue(name + QStringLiteral(" run"));
        QTest::mouseClick(effect->getPlayer()->getPlayerWidget()->programButton(), Qt::LeftButton);
        QCOMPARE(p.project->getProjectProgramsCount(), programs + 1);
        const auto program = p.project->getProjectProgramAt(programs);
        QCOMPARE(program->getName(), name + QStringLiteral(" run"));
        QCOMPARE(program->getStepCount(), effect->getStepsCount());
        QCOMPARE(p.stack.count(), 1);
        p.stack.undo();
        const QStringList after = ProjectSnapshot::take(*p.project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
    }
};

NV_TEST_MAIN(TestMatrixEffects)
#include "tst_matrixeffects.moc"
