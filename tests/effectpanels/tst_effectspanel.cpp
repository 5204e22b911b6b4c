// The effects panel over the fixture project with the configuration tab's plan: the
// effects it offers, each chosen one playing onto the plan while the others stay stopped,
// its parameters changing what the plan shows, reset, closing the panel, and a program
// made through the panel as one undoable edit.

#include "configuration/configtab.h"
#include "effectpanels/effectpanelfactory.h"
#include "effectspanelfixture.h"
#include "core/clock.h"
#include "effects/abstractdynamiceffect.h"
#include "effects/dynamiceffectplayer.h"
#include "effectpanels/effectplayerwidget.h"
#include "widgets/nvbutton.h"
#include "effectpanels/effectswidget.h"
#include "effectpanels/plasmaeffectpanel.h"
#include "effects/plasmaeffect.h"
#include "effects/risingfallingdynamiceffect.h"
#include "effectpanels/simpleeffectparamswidget.h"
#include "effects/sineeffect.h"
#include "model/hardware/projectelement.h"
#include "model/project.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "plan/customgraphicsscene.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "widgets/iconloader.h"
#include "widgets/nvcombobox.h"
#include "support/testregistry.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QUndoStack>
#include <QtTest>

using effecttest::Panel;

// Runs the panel, the tab's plan and the project together through the Panel fixture, on a clock
// moved by hand. Choosing a row makes that effect the project's active element and the scene's
// effect, starts its player and shows its parameters. Tests then advance the clock and call
// timeout() to compute a frame, and compare channel values before and after a change. The last
// test follows a program from the player's button into the project and back out through a single
// undo.
class TestEffectsPanel : public QObject
{
    Q_OBJECT

    ManualClock* m_clock = nullptr;

private slots:
    void initTestCase() { IconLoader::getInstance()->loadIcons(); }
    void init()
    {
        // Installed before a Panel exists, so that the players run on this clock from the start.
        m_clock = new ManualClock;
        Clock::install(m_clock);
        ScriptedPrompts::install();
    }
    void cleanup() { Clock::install(nullptr); }

    void startsWithTheGradientEffectStopped()
    {
        Panel p;
        QComboBox* combo = p.panel.effectsCombo();
        QStringList names;
        for (int i = 0; i < combo->count(); ++i)
            names << combo->itemText(i);
        // The order matters as well as the names, because a row number in the combo is also the
        // index into the panel's effects.
        QCOMPARE(names, (QStringList{QStringLiteral("Gradient effect"), QStringLiteral("Image"),
                                     QStringLiteral("Reverse program"), QStringLiteral("Scene Program Merger"),
                                     QStringLiteral("Rising falling effect"), QStringLiteral("Chaser generator"),
                                     QStringLiteral("Flame"), QStringLiteral("Running text"),
                                     QStringLiteral("Plasma"), QStringLiteral("Matrix"), QStringLiteral("Circles"),
                                     QStringLiteral("Metaballs")}));
        QCOMPARE(combo->currentIndex(), 0);
        // The factory returns the same widget for an effect each time it is asked, which is why
        // plain pointers can be compared here and below.
        QCOMPARE(p.panel.paramsWidget(), EffectPanelFactory::panelFor(p.effect(0)));
        QVERIFY(p.panel.paramsWidget()->isVisible());
        // The first effect is selected at the start but must not play until the user picks a row.
        for (int row = 0; row < combo->count(); ++row)
            QVERIFY(!p.effect(row)->getPlayer()->isPlaying());
    }

    void chosenEffectPlaysOntoThePlan_data()
    {
        // The names double as a switch in the test body, where the last branch takes anything but
        // the first two and expects the plasma panel.
        QTest::addColumn<QString>("name");
        QTest::newRow("gradient") << QStringLiteral("Gradient effect");
        QTest::newRow("rising and falling") << QStringLiteral("Rising falling effect");
        QTest::newRow("plasma") << QStringLiteral("Plasma");
    }
    void chosenEffectPlaysOntoThePlan()
    {
        QFETCH(QString, name);
        Panel p;
        const int row = p.row(name);
        QVERIFY(row >= 0);
        // Moves to another row first so that the next call is a real change. The gradient effect
        // is already at row 0, and choosing it directly would send no key and start nothing.
        p.choose(row == 0 ? 1 : 0);
        p.choose(row);
        AbstractDynamicEffect* effect = p.effect(row);
        // The casts bring both sides to the same pointer type, which QCOMPARE needs, and convert
        // to the right base part of the effect.
        QCOMPARE(p.project->activeConfigElement().data(), static_cast<ProjectConfigElement*>(effect));
        QCOMPARE(p.tab.getGraphicsScene()->getAbstractEffect(), static_cast<AbstractEffect*>(effect));
        QCOMPARE(effect->getRect(), p.project->getProjectRect());
        // Key presses step through the rows in between, so effects started on the way (rows 1 to 7
        // on the way to Plasma at 8) must have been stopped again.
        for (int other = 0; other < p.panel.effects().size(); ++other)
            QCOMPARE(p.effect(other)->getPlayer()->isPlaying(), other == row);
        QCOMPARE(p.panel.paramsWidget(), EffectPanelFactory::panelFor(effect));
        QVERIFY(EffectPanelFactory::panelFor(effect)->isVisible());

        DynamicEffectPlayer* player = effect->getPlayer();
        m_clock->advance(600);
        player->timeout();
        // Pausing holds the effect at this moment, and the clock is not advanced again, so a later
        // difference comes from the parameter and not from passing time.
        player->pause();
        const QList<int> before = p.shown();
        // Rules out a dark plan, where the comparison at the end would say little about the
        // effect's output.
        QVERIFY(std::any_of(before.cbegin(), before.cend(), [](int v) { return v != 0; }));

        // A parameter changed in the panel changes what the plan shows at the same time.
        QWidget* params = EffectPanelFactory::panelFor(effect);
        if (name == QLatin1String("Gradient effect")) {
            auto* orientation = params->findChild<NvComboBox*>(QStringLiteral("orientationCombo"));
            orientation->setFocus();
            QTest::keyClick(orientation, Qt::Key_Down);
            QCOMPARE(orientation->currentText(), QStringLiteral("Vertical"));
        } else if (name == QLatin1String("Rising falling effect")) {
            auto* falling = params->findChild<QRadioButton*>(QStringLiteral("fallingRadio"));
            // Aims near the left edge at mid height, on the button's indicator, because a radio
            // button ignores clicks on the empty space beside its text.
            QTest::mouseClick(falling, Qt::LeftButton, {}, QPoint(5, falling->height() / 2));
            QVERIFY(falling->isChecked());
        } else {
            auto* plasma = EffectPanelFactory::panelFor<PlasmaEffectPanel>(effect);
            plasma->dynamicSpin()->setFocus();
            // With the old number selected, typing 0 replaces it; otherwise the digit would be
            // added to what is there.
            plasma->dynamicSpin()->selectAll();
            QTest::keyClick(plasma->dynamicSpin(), Qt::Key_0);
            QCOMPARE(plasma->dynamicSpin()->value(), 0);
        }
        // Computes the frame again for the paused moment, now with the changed parameter.
        player->timeout();
        QVERIFY(p.shown() != before);
    }

    void resetAndClose()
    {
        Panel p;
        const int row = p.row(QStringLiteral("Rising falling effect"));
        p.choose(row);
        AbstractDynamicEffect* effect = p.effect(row);
        // Moves the effect off the project's area, so that the reset has something to put back.
        effect->setRect(QRectF(3, 0, 4, 1));
        QSignalSpy refresh(&p.panel, &EffectsWidget::refresh);
        QTest::mouseClick(p.panel.resetButton(), Qt::LeftButton);
        QCOMPARE(refresh.count(), 1);
        QCOMPARE(effect->getRect(), p.project->getProjectRect());
        // Reset restores the area without leaving the effect stopped.
        QVERIFY(effect->getPlayer()->isPlaying());

        // The plan shows the effect's output; closing the panel stops it and takes it off.
        m_clock->advance(100);
        effect->getPlayer()->timeout();
        // Hiding is enough to stop the player and clear the scene's effect; the panel does not
        // have to be destroyed.
        p.panel.hide();
        QVERIFY(!effect->getPlayer()->isPlaying());
        QVERIFY(!p.tab.getGraphicsScene()->getAbstractEffect());
    }

    void programThroughThePanelIsOneUndo()
    {
        Panel p;
        // Taken before the edit, so the state after the undo can be compared with it as a whole
        // and not just by counts.
        const QStringList before = ProjectSnapshot::take(*p.project);
        const int programs = p.project->getProjectProgramsCount();
        const int scenes = p.project->getProjectScenesCount();
        ScriptedPrompts* prompts = ScriptedPrompts::install();
        // Answers are used in the order queued: the program's name, then its number of steps.
        prompts->texts.enqueue(QStringLiteral("Rainbow run"));
        prompts->texts.enqueue(QStringLiteral("5"));
        // Row 0 is selected from the start, so its player controls are on screen and can be
        // clicked without choosing a row.
        QPushButton* program = EffectPanelFactory::playerWidgetFor(p.effect(0))->programButton();
        QVERIFY(program->isVisible());
        QVERIFY(!EffectPanelFactory::playerWidgetFor(p.effect(0))->movieButton()->isVisible());
        QTest::mouseClick(program, Qt::LeftButton);
        QCOMPARE(p.project->getProjectProgramsCount(), programs + 1);
        // Each of the five steps gets a scene of its own, so one click adds five scenes and one
        // program.
        QCOMPARE(p.project->getProjectScenesCount(), scenes + 5);
        QCOMPARE(p.project->getProjectProgramAt(programs)->getName(), QStringLiteral("Rainbow run"));
        // The six additions form a single command, so one undo must remove them together.
        QCOMPARE(p.stack.count(), 1);
        p.stack.undo();
        const QStringList after = ProjectSnapshot::take(*p.project);
        // On a mismatch the message shows the first differing entry instead of two whole
        // snapshots.
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
    }
};

NV_TEST_MAIN(TestEffectsPanel)
#include "tst_effectspanel.moc"
