// The pixel-grid effects' panels: template groups and the grid bound in the size editors,
// the flame ball, the circles with their intro, and the running text; each chosen in the
// effects panel plays onto the plan and makes its program as one undoable edit.

#include "core/clock.h"
#include "effectpanels/effectpanelfactory.h"
#include "effectpanels/dropseffectpanel.h"
#include "effectpanels/matrixdynamiceffectpanel.h"
#include "effectpanels/matrixmatrixeffectpanel.h"
#include "effectpanels/runningtexteffectpanel.h"
#include "core/randomsource.h"
#include "effects/dropseffect.h"
#include "effects/dynamiceffectplayer.h"
#include "effectpanels/effectplayerwidget.h"
#include "effectpanels/flameeffectwidget.h"
#include "effects/flamematrixeffect.h"
#include "effectpanels/gradienteditwidget.h"
#include "effectpanels/labelwithspinbox.h"
#include "effects/matrixdynamiceffect.h"
#include "effects/matrixmatrixdynamiceffect.h"
#include "effects/metaballseffect.h"
#include "effectpanels/neweffectprogramdialog.h"
#include "effects/runningtexteffect.h"
#include "effects/effecttesthelpers.h"
#include "effects/matrixtesthelpers.h"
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

using namespace effecttest;

// Builds pixel-grid effects, drives them through setters and panels, and reads back cells, step
// counts and new programs. Every test but the last makes a bare effect and asks EffectPanelFactory
// for a panel where it needs one; the last goes through the Panel fixture with its project, plan
// and undo stack. Grid checks read one flat list in which each step's cells follow the previous
// step's. Tests that add programs take a project snapshot first and compare it again after undo.
// Clock, prompts and random seed are set anew before each data row, and answers must be queued
// before the click that asks for them.
class TestMatrixEffects : public QObject
{
    Q_OBJECT

    ManualClock* m_clock = nullptr;
    // Tests queue name answers in texts before a click and read from asked which questions came
    // up.
    ScriptedPrompts* m_prompts = nullptr;

private slots:
    // Runs once, before the first test, so the icons are there when the first panel is built.
    void initTestCase() { IconLoader::getInstance()->loadIcons(); }
    // QtTest calls this before each data row too, so rows of one test do not share a clock or a
    // random sequence.
    void init()
    {
        // Kept in a member because the playing test moves this clock forward by hand.
        m_clock = new ManualClock;
        Clock::install(m_clock);
        m_prompts = ScriptedPrompts::install();
        // A fixed seed, set again for each row, makes draws from RandomSource repeat whichever
        // tests ran before.
        RandomSource::instance()->seed(61);
    }
    // Runs after a failed test as well, so the manual clock does not outlive the test that
    // installed it.
    void cleanup() { Clock::install(nullptr); }

    void templateGroupsSetTheGrid_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("count1");
        QTest::addColumn<int>("count2");
        QTest::addColumn<QSize>("expected");
        // The second count is 3 to show that a line ignores it: the grid becomes 12 x 1, not 12 x
        // 3.
        QTest::newRow("line of 12") << int(ProjectElementGroup::Line) << 12 << 3 << QSize(12, 1);
        QTest::newRow("rectangle 8 x 4") << int(ProjectElementGroup::Rectangle) << 8 << 4 << QSize(8, 4);
        // Here 8 and 4 must not reach the grid: an ellipse leaves it at 20 x 20, just as a group
        // without a template does.
        QTest::newRow("ellipse") << int(ProjectElementGroup::Ellipse) << 8 << 4 << QSize(20, 20);
        QTest::newRow("no template") << int(ProjectElementGroup::NoTemplate) << 8 << 4 << QSize(20, 20);
    }

    // Checks the size in three places that could disagree: the effect, the width editor and the
    // cell that a position maps to.
    void templateGroupsSetTheGrid()
    {
        QFETCH(int, shape);
        QFETCH(int, count1);
        QFETCH(int, count2);
        QFETCH(QSize, expected);
        PatternEffect effect;
        auto group = QSharedPointer<ProjectElementGroup>::create();
        // The shape travels through the data table as an int, which needs no registered metatype,
        // and is cast back here.
        group->setTemplateData(Fixture(), ProjectElementGroup::Shape(shape), count1, count2, QPointF(), QPointF());
        effect.setProjectElementGroup(group);
        QCOMPARE(effect.getSize(), expected);
        QCOMPARE(EffectPanelFactory::panelFor<MatrixDynamicEffectPanel>(&effect)->widthSpinBox()->value(),
                 expected.width());
        // Position 1.0 is the far edge and must fall into the last column, not one past it: green
        // reads 11 on a grid 12 wide, 7 on one 8 wide and 19 on one 20 wide.
        QCOMPARE(effect.getValue(1.0f, 1.0f, 0.0f, ChannelItem::ColorGreen), expected.width() - 1);
    }

    // A change that would make the grid too big must be refused whole: one warning, the old size
    // or step count kept, the editors set back and the cells unchanged.
    void gridOverTheBoundIsRefused()
    {
        MatrixMatrixDynamicEffect effect;
        auto* matrixPanel = EffectPanelFactory::panelFor<MatrixMatrixEffectPanel>(&effect);
        // 512 steps alone are accepted: on the 20 x 20 grid they make 204,800 cells.
        matrixPanel->stepsSpinBox()->setValue(512);
        QCOMPARE(effect.getStepsCount(), 512);
        // Copied before the refused change, so that a grid cleared or half rebuilt on the way
        // would show up below.
        const QVector<int> grid = gridOf(effect, ChannelItem::ColorGreen);
        // Nothing asked so far, so the single question counted next belongs to setSize.
        QVERIFY(m_prompts->asked.isEmpty());

        // 512 x 512 cells over 512 steps would take 512 MiB.
        effect.setSize(QSize(512, 512));
        QCOMPARE(m_prompts->asked.size(), 1);
        QCOMPARE(m_prompts->asked.first().icon, UserPrompts::Icon::Warning);
        QVERIFY(m_prompts->asked.first().text.contains(QLatin1String("512 x 512")));
        QCOMPARE(effect.getSize(), QSize(20, 20));
        auto* gridPanel = EffectPanelFactory::panelFor<MatrixDynamicEffectPanel>(&effect);
        // The size was set on the effect, not typed, so the editors have to follow the effect and
        // show the size it kept.
        QCOMPARE(gridPanel->widthSpinBox()->value(), 20);
        QCOMPARE(gridPanel->heightSpinBox()->value(), 20);
        QCOMPARE(gridOf(effect, ChannelItem::ColorGreen), grid);

        // The same through the steps: 400 x 400 cells fit at 40 steps, not at 512.
        matrixPanel->stepsSpinBox()->setValue(40);
        // The steps had to come down first. At 4 bytes a cell, 400 x 400 x 40 is 6,400,000 cells
        // or about 24 MiB, while 512 steps would make 81,920,000 cells or about 312 MiB.
        effect.setSize(QSize(400, 400));
        QCOMPARE(effect.getSize(), QSize(400, 400));
        // Still one question: the accepted size raised no second warning.
        QCOMPARE(m_prompts->asked.size(), 1);
        matrixPanel->stepsSpinBox()->setValue(512);
        QCOMPARE(m_prompts->asked.size(), 2);
        QCOMPARE(effect.getStepsCount(), 40);
        // The editor itself held the refused 512, so it has to be written back to the 40 the
        // effect kept.
        QCOMPARE(matrixPanel->stepsSpinBox()->value(), 40);
    }

    // One column and one ball of size 1 pin the heat to the bottom cell at each step, so the
    // expected values do not depend on the random draws.
    void flameballOfSizeOneHeatsOnlyItsCell()
    {
        FlameMatrixEffect effect;
        effect.setSize(QSize(1, 20));
        effect.setFlameballsCount(1);
        effect.setFlameballSize(1);
        for (int step = 0; step < effect.getStepsCount(); ++step) {
            QCOMPARE(effect.intensity(step, 0, 19), 255);
            // Rows run from 0 to 19, so row 20 is just below the grid, and columns -1 and 1 lie
            // beside its single column. Heat must not spill there, and asking outside the grid
            // yields 0.
            QCOMPARE(effect.intensity(step, 0, 20), 0);
            QCOMPARE(effect.intensity(step, -1, 20), 0);
            QCOMPARE(effect.intensity(step, 1, 20), 0);
            // Full heat: a single-intensity channel gets 252, colours the gradient at 0.99.
            QCOMPARE(effect.getGradientValue(step, 0, 19, ChannelItem::Dimmer), 252);
            // 0.99 of 255 is 252.45, which agrees with the 252 above. Taking the colour from the
            // effect's own gradient keeps the check valid if the default colours change.
            const QColor top = GradientEditWidget::getGradientColorAt(0.99f, effect.gradient(), false);
            QCOMPARE(effect.getGradientValue(step, 0, 19, ChannelItem::ColorGreen), top.green());
        }
        // No heat stored: black, 0.
        QCOMPARE(effect.getGradientValue(0, 0, -5, ChannelItem::ColorRed), 0);
        QCOMPARE(effect.getGradientValue(0, 0, -5, ChannelItem::Dimmer), 0);
        // Cell (0, 19) is at full heat, yet a switch channel gets nothing from it.
        QCOMPARE(effect.getGradientValue(0, 0, 19, ChannelItem::Switch), 0);
    }

    void circlesDrawTheirRings()
    {
        DropsEffect effect;
        // The circle starts at step 0 in the middle of the grid, so the step passed to
        // getGridValue below is also the circle's age.
        effect.setPoints({{QPoint(10, 10), 0}});
        effect.recalculate();
        // Age 5: a ring of radius 5 in full blue around the centre, nothing in it.
        QCOMPARE(effect.getGridValue(5, 15, 10, ChannelItem::ColorBlue), 255);
        // The first point lies 5 to the right of the centre and this one 5 above it, so the ring
        // is checked along both axes.
        QCOMPARE(effect.getGridValue(5, 10, 5, ChannelItem::ColorBlue), 255);
        QCOMPARE(effect.getGridValue(5, 10, 10, ChannelItem::ColorBlue), 0);
        QCOMPARE(effect.getGridValue(5, 15, 10, ChannelItem::ColorRed), 0);
        // Age 19 is faint, age 21 is gone.
        QVERIFY(effect.getGridValue(19, 10, 29, ChannelItem::ColorBlue) < 20);
        // One step takes 20 x 20 = 400 cells in the flat list, so step 21 starts at cell 8400.
        QVERIFY(gridOf(effect, ChannelItem::ColorBlue).mid(21 * 400, 400) == QVector<int>(400, 0));

        // Fewer steps than the fade needs lower the fade.
        auto* circlesPanel = EffectPanelFactory::panelFor<DropsEffectPanel>(&effect);
        circlesPanel->stepsEditor()->spinBox()->setValue(10);
        // The fade can be at most one less than the steps: 10 steps give 9, both in the effect and
        // as the upper limit of its editor.
        QCOMPARE(effect.fade(), 9);
        QCOMPARE(circlesPanel->fadeEditor()->spinBox()->maximum(), 9);
    }

    void circlesIntro_data()
    {
        QTest::addColumn<bool>("withEvent");
        QTest::newRow("without event") << false;
        QTest::newRow("with event") << true;
    }

    // Follows the intro from its check box through the naming dialog to the two programs. The rows
    // differ in whether the dialog's event box gets ticked.
    void circlesIntro()
    {
        QFETCH(bool, withEvent);
        auto project = effecttest::emptyProject();
        // With the rectangle set below, one unit of the plan is one cell of the 20 x 20 grid, so
        // 10.5 puts the element in the middle of a cell.
        effecttest::addElement(*project, QPointF(10.5, 10.5), effecttest::kRgbDimmer, 0, 1);
        QUndoStack stack;
        DropsEffect effect;
        effect.setProject(project.get());
        effect.setUndoStack(&stack);
        effect.setRect(QRectF(0, 0, 20, 20));
        const int events = project->getProjectEventsCount();
        // Besides giving the count to compare with, this is the index at which the first new
        // program will appear.
        const int programs = project->getProjectProgramsCount();
        const QStringList before = ProjectSnapshot::take(*project);
        EffectPanelFactory::panelFor(&effect)->show();
        auto* circlesPanel = EffectPanelFactory::panelFor<DropsEffectPanel>(&effect);
        // The click goes 5 pixels from the left, onto the box itself; the middle of a wide check
        // box can lie beyond its label, where a click does not toggle it.
        QTest::mouseClick(circlesPanel->generateIntroCheckBox(), Qt::LeftButton, {},
                          QPoint(5, circlesPanel->generateIntroCheckBox()->height() / 2));
        QVERIFY(circlesPanel->generateIntroCheckBox()->isChecked());

        QStringList offered;
        // Has to be armed before the click on the program button: that click returns only when the
        // modal dialog closes, and this timer fires inside the dialog's own event loop.
        QTimer::singleShot(0, this, [&offered, withEvent] {
            auto* dialog = qobject_cast<NewEffectProgramDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // The texts are collected here and compared after the dialog has closed, because a
            // failing check inside the lambda would leave only the lambda.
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
        QTest::mouseClick(EffectPanelFactory::playerWidgetFor(&effect)->programButton(), Qt::LeftButton);
        QCOMPARE(offered, (QStringList{QStringLiteral("Program name:"), QStringLiteral("Circles"),
                                       QStringLiteral("Circles - intro"), QStringLiteral("Circles end event")}));

        // Both programs, and the event if there is one, have to share a single undo entry.
        QCOMPARE(stack.count(), 1);
        QCOMPARE(stack.text(0), QStringLiteral("Circles effect"));
        QCOMPARE(project->getProjectProgramsCount(), programs + 2);
        const auto loop = project->getProjectProgramAt(programs);
        // The order matters: the loop is added first and the intro right after it.
        const auto intro = project->getProjectProgramAt(programs + 1);
        QCOMPARE(loop->getName(), QStringLiteral("Circles"));
        QCOMPARE(intro->getName(), QStringLiteral("Circles - intro"));
        QVERIFY(loop->isLooped());
        QVERIFY(!intro->isLooped());
        QCOMPARE(intro->getStepCount(), 40);
        // Making the intro must not leave the effect itself switched to it.
        QVERIFY(!effect.isIntro());
        // With the event, the intro runs through its 40 steps once, and its chain event then has
        // one action, which turns the looped program on. Without it the intro chains to nothing.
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

    // Cancelling the dialog must leave neither a program nor an undo entry, not even an empty one.
    void cancelledIntroLeavesNothing()
    {
        auto project = effecttest::emptyProject();
        QUndoStack stack;
        DropsEffect effect;
        effect.setProject(project.get());
        effect.setUndoStack(&stack);
        EffectPanelFactory::panelFor<DropsEffectPanel>(&effect)->generateIntroCheckBox()->setChecked(true);
        const int programs = project->getProjectProgramsCount();
        QTimer::singleShot(0, this, [] {
            auto* dialog = qobject_cast<NewEffectProgramDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel),
                              Qt::LeftButton);
        });
        // Returns only after the timer above has pressed Cancel in the dialog this call opens.
        effect.applyClicked();
        QCOMPARE(stack.count(), 0);
        QCOMPARE(project->getProjectProgramsCount(), programs);
    }

    void runningTextSteps()
    {
        RunningTextEffect effect;
        QCOMPARE(effect.text(), QStringLiteral("TEXT"));
        const int steps = effect.getStepsCount();
        // One full pass takes the 20 grid columns plus the text's width. That width depends on the
        // font at hand, so it is worked out from the steps instead of being fixed.
        const int textWidth = steps - 20;
        QVERIFY(textWidth > 10);
        QCOMPARE(effect.getLength(), float(steps * 0.1));
        // The text starts beyond the right edge and has moved in by the middle.
        QCOMPARE(gridOf(effect, ChannelItem::ColorRed).mid(0, 400), QVector<int>(400, 0));
        // The division comes first so that the slice starts on a whole step: 51 steps give 25 *
        // 400 = 10000, while 51 * 400 / 2 = 10200 would start halfway through one.
        const QVector<int> middle = gridOf(effect, ChannelItem::ColorRed).mid(steps / 2 * 400, 400);
        QVERIFY(middle.contains(255));
        QVERIFY(!gridOf(effect, ChannelItem::ColorBlue).contains(255));

        // Repeating with an interval of 5: the text's width plus 5 steps sideways.
        effect.setInterval(5);
        // When repeating, the grid width drops out: a text 40 wide takes 45 steps instead of 60.
        QCOMPARE(effect.getStepsCount(), textWidth + 5);
        effect.setInterval(0);
        QCOMPARE(effect.getStepsCount(), steps);

        // Moving up: the grid height plus the text's height.
        auto* textPanel = EffectPanelFactory::panelFor<RunningTextEffectPanel>(&effect);
        textPanel->movingCombo()->setFocus();
        // Two Down keys lead from the starting entry to Up, so this relies on the order of the
        // combo's entries.
        QTest::keyClick(textPanel->movingCombo(), Qt::Key_Down);
        QTest::keyClick(textPanel->movingCombo(), Qt::Key_Down);
        QCOMPARE(effect.movingDirection(), RunningTextEffect::Up);
        const int textHeight = effect.getStepsCount() - 20;
        QVERIFY(textHeight > 5);
        effect.setInterval(5);
        // Moving up, the interval switches to repeating, but its 5 steps are not added: a text 8
        // high takes 8 steps instead of 28.
        QCOMPARE(effect.getStepsCount(), textHeight);
    }

    void runningTextControls()
    {
        RunningTextEffect effect;
        // The controls are looked up by object name below; renaming one in the panel makes
        // findChild return null.
        QWidget* params = EffectPanelFactory::panelFor(&effect);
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
        // Choosing one radio button toggles the other off, so the setter must act on the checked
        // call alone.
        QCOMPARE(effect.textOrientation(), Qt::Vertical);
        auto* horizontal = params->findChild<QRadioButton*>(QStringLiteral("horizontalRadio"));
        QTest::mouseClick(horizontal, Qt::LeftButton, {}, QPoint(5, horizontal->height() / 2));
        // The 200 chosen earlier outlives the vertical layout and returns with the horizontal one.
        QCOMPARE(effect.font().letterSpacing(), 200.0);

        // The margin never goes below the grid height.
        EffectPanelFactory::panelFor<MatrixDynamicEffectPanel>(&effect)->heightSpinBox()->setValue(12);
        auto* textPanel = EffectPanelFactory::panelFor<RunningTextEffectPanel>(&effect);
        QCOMPARE(textPanel->marginSpinBox()->maximum(), 12);
        // Only the upper end follows the height: 12 rows allow margins from -20 to 12.
        QCOMPARE(textPanel->marginSpinBox()->minimum(), -20);

        // Typing changes the text and the steps.
        const int before = effect.getStepsCount();
        textPanel->textEdit()->setFocus();
        QTest::keyClicks(textPanel->textEdit(), QStringLiteral(" LONGER"));
        QCOMPARE(effect.text(), QStringLiteral("TEXT LONGER"));
        // Compared with the count just before typing, since the width of the added characters
        // depends on the font.
        QVERIFY(effect.getStepsCount() > before);
    }

    // Each name is used twice: to find the effect's row in the panel and to build the program's
    // name.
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
        // The same effect object must be the project's active element, the plan's effect and the
        // owner of the parameters shown.
        QCOMPARE(p.project->activeConfigElement().data(), static_cast<ProjectConfigElement*>(effect));
        QCOMPARE(p.tab.getGraphicsScene()->getAbstractEffect(), static_cast<AbstractEffect*>(effect));
        QVERIFY(effect->getPlayer()->isPlaying());
        QCOMPARE(p.panel.paramsWidget(), EffectPanelFactory::panelFor(effect));
        QVERIFY(EffectPanelFactory::panelFor(effect)->isVisible());

        // What the plan shows is the effect's grid at each element's place.
        m_clock->advance(650);
        // No real time passes: the clock is moved first, then the player's tick is called by hand
        // so that it picks up the new time.
        effect->getPlayer()->timeout();
        // Read after the tick, so the expected values are worked out for the moment the plan
        // shows.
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
                // The effect's value is held within the channel's own limits: 255 on a channel
                // that ends at 200 has to show as 200.
                QCOMPARE(channel->getValue(shown), qBound(channel->minValue(), expected, channel->maxValue()));
                ++checked;
            }
        }
        // Guards against a loop that passes because it compared next to nothing.
        QVERIFY(checked > 20);

        // "Program" with a name: one undo entry, which undo takes back whole.
        const QStringList before = ProjectSnapshot::take(*p.project);
        const int programs = p.project->getProjectProgramsCount();
        // The suffix makes the answer differ from the effect's own name, so the check below proves
        // that the answer was used.
        m_prompts->texts.enqueue(name + QStringLiteral(" run"));
        QTest::mouseClick(EffectPanelFactory::playerWidgetFor(effect)->programButton(), Qt::LeftButton);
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

// The Q_OBJECT class is declared in this source file, so its moc output has to be included after
// it for the program to link.
NV_TEST_MAIN(TestMatrixEffects)
#include "tst_matrixeffects.moc"
