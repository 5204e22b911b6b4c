// The effects panel in the main window: in the "Effects" dock with the configuration tab
// and the undo stack, following each new project and the selections of plan elements,
// an effect chosen there shown on the Config tab's plan, and every effect stopped when
// something else is opened.

#include "app/commandline.h"
#include "effectpanels/effectpanelfactory.h"
#include "app/dockwidgetparams.h"
#include "app/nolvex_designer.h"
#include "configuration/configtab.h"
#include "core/clock.h"
#include "effects/abstractdynamiceffect.h"
#include "effects/dynamiceffectplayer.h"
#include "effectpanels/effectplayerwidget.h"
#include "effectpanels/effectswidget.h"
#include "model/hardware/projectelement.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "plan/customgraphicsscene.h"
#include "plan/graphicprojectwidget.h"
#include "lists/projectelementsgui.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "widgets/iconloader.h"
#include "widgets/nvbutton.h"
#include "widgets/separatetabwidget.h"
#include "support/testregistry.h"
#include "windowtest.h"

#include <QComboBox>
#include <QDockWidget>
#include <QtTest>

// Drives one dynamic effect through the real window, from the dock's combo box to the undo stack.
// A single slot carries the whole run, and each stage builds on the one before: the project must
// be in the window before the panel lists effects bound to it, the effect must be chosen before it
// plays, and it needs a rectangle and elements before a program is made from it. Opening a scene
// at the end must stop what the earlier stages started.
class TestWindowEffects : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        nvtest::prepareWindowRun();
    }

    void panelWorksThroughTheWindow()
    {
        ScriptedPrompts* prompts = ScriptedPrompts::install();
        Nolvex_Designer window;
        ProjectFixture::Options options;
        options.fixtures = 12;
        std::unique_ptr<Project> built = ProjectFixture::build(options);
        Project* project = built.get();
        // The window takes the project over through release(), which leaves built empty, so the
        // raw pointer had to be fetched beforehand for the checks below.
        window.projectReadOk(built.release(), QString());
        window.resize(1400, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Config);

        auto* panel = window.findChild<EffectsWidget*>();
        QVERIFY(panel);
        DockWidgetParams* dock = nullptr;
        for (DockWidgetParams* params : window.dockParams()) {
            if (params->dock()->windowTitle() == QLatin1String("Effects"))
                dock = params;
        }
        QVERIFY(dock);
        QVERIFY(dock->dock()->isAncestorOf(panel));
        QTRY_VERIFY(panel->isVisible());

        // The combo's rows and effects() share one index. An unknown name gives row -1, for which
        // value() returns an empty entry, so the check below fails instead of the lookup crashing.
        const int row = panel->effectsCombo()->findText(QStringLiteral("Rising falling effect"));
        auto* effect = qobject_cast<AbstractDynamicEffect*>(panel->effects().value(row).data());
        QVERIFY(effect);
        QCOMPARE(effect->getProject(), project);
        QVERIFY(effect->getUndoStack());

        // Choosing the effect opens it on the Config tab's plan and plays it.
        auto* tab = window.findChild<ConfigTab*>();
        panel->effectsCombo()->setFocus();
        // Real key presses walk down one row at a time, so the effects in between are chosen on
        // the way and only the last one may remain active.
        while (panel->effectsCombo()->currentIndex() < row)
            QTest::keyClick(panel->effectsCombo(), Qt::Key_Down);
        QCOMPARE(panel->effectsCombo()->currentIndex(), row);
        QCOMPARE(project->activeConfigElement().data(), static_cast<ProjectConfigElement*>(effect));
        QCOMPARE(tab->getGraphicsScene()->getAbstractEffect(), static_cast<AbstractEffect*>(effect));
        QVERIFY(effect->getPlayer()->isPlaying());

        // The plan's selection reaches the effects, queued.
        const QSharedPointer<ProjectElement> element = project->getProjectElementAt(2);
        // A 1 by 1 square centred on the element: a position of (3, 4) gives x from 2.5 to 3.5 and
        // y from 3.5 to 4.5.
        effect->setRect(QRectF(element->getPosition() - QPointF(0.5, 0.5), QSizeF(1, 1)));
        emit window.findChild<ProjectElementsGUI*>()->selectionChanged({element, project->getProjectElementAt(7)});
        QTRY_COMPARE(effect->getEffectElements().size(), 2);

        // "Program" makes an undoable program in the window's project.
        const int programs = project->getProjectProgramsCount();
        // Both answers must be queued before the click, in the order they are asked for, because
        // the program is expected to exist as soon as the click returns.
        prompts->texts.enqueue(QStringLiteral("From the window"));
        prompts->texts.enqueue(QStringLiteral("3"));
        QTest::mouseClick(EffectPanelFactory::playerWidgetFor(effect)->programButton(), Qt::LeftButton);
        QCOMPARE(project->getProjectProgramsCount(), programs + 1);
        effect->getUndoStack()->undo();
        QCOMPARE(project->getProjectProgramsCount(), programs);

        // Opening a scene stops every effect.
        project->setActiveConfigElement(project->getProjectSceneAt(0));
        QVERIFY(!effect->getPlayer()->isPlaying());
        // Entries that aren't dynamic effects have no player to ask, so the cast skips them.
        for (const auto& any : panel->effects())
            if (auto* dynamic = qobject_cast<AbstractDynamicEffect*>(any.data()))
                QVERIFY(!dynamic->getPlayer()->isPlaying());
        ScriptedPrompts::install();
    }
};

NV_TEST_MAIN(TestWindowEffects)
#include "tst_windoweffects.moc"
