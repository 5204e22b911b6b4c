// The pixel-grid effects in the main window: offered by the "Effects" dock, chosen there
// they play on the Config tab's plan, and their program lands in the window's project as
// one undoable edit.

#include "app/commandline.h"
#include "effectpanels/effectpanelfactory.h"
#include "effectpanels/runningtexteffectpanel.h"
#include "app/dockwidgetparams.h"
#include "app/nolvex_designer.h"
#include "configuration/configtab.h"
#include "effects/dynamiceffectplayer.h"
#include "effectpanels/effectplayerwidget.h"
#include "effectpanels/effectswidget.h"
#include "effects/runningtexteffect.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/projectprogram.h"
#include "plan/customgraphicsscene.h"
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
#include <QLineEdit>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>

class TestWindowMatrixEffects : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        nvtest::prepareWindowRun();
    }

    void runningTextThroughTheWindow()
    {
        ScriptedPrompts* prompts = ScriptedPrompts::install();
        Nolvex_Designer window;
        ProjectFixture::Options options;
        options.fixtures = 12;
        std::unique_ptr<Project> built = ProjectFixture::build(options);
        Project* project = built.get();
        window.projectReadOk(built.release(), QString());
        window.resize(1400, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Config);

        auto* panel = window.findChild<EffectsWidget*>();
        QVERIFY(panel);
        QTRY_VERIFY(panel->isVisible());
        QStringList offered;
        for (int i = 0; i < panel->effectsCombo()->count(); ++i)
            offered << panel->effectsCombo()->itemText(i);
        for (const char* name : {"Flame", "Running text", "Matrix", "Circles", "Metaballs"})
            QVERIFY2(offered.contains(QLatin1String(name)), name);

        // Chosen with the keyboard in the dock's list.
        const int row = offered.indexOf(QStringLiteral("Running text"));
        QComboBox* combo = panel->effectsCombo();
        combo->setFocus();
        while (combo->currentIndex() < row)
            QTest::keyClick(combo, Qt::Key_Down);
        auto* effect = qobject_cast<RunningTextEffect*>(panel->effects().value(row).data());
        QVERIFY(effect);
        auto* tab = window.findChild<ConfigTab*>();
        QCOMPARE(project->activeConfigElement().data(), static_cast<ProjectConfigElement*>(effect));
        QCOMPARE(tab->getGraphicsScene()->getAbstractEffect(), static_cast<AbstractEffect*>(effect));
        QVERIFY(effect->getPlayer()->isPlaying());
        QVERIFY(EffectPanelFactory::panelFor(effect)->isVisible());

        // Typed in the dock, made into a program on the window's undo stack.
        auto* textPanel = EffectPanelFactory::panelFor<RunningTextEffectPanel>(effect);
        textPanel->textEdit()->setFocus();
        textPanel->textEdit()->selectAll();
        QTest::keyClicks(textPanel->textEdit(), QStringLiteral("HI"));
        QCOMPARE(effect->text(), QStringLiteral("HI"));
        const int programs = project->getProjectProgramsCount();
        prompts->texts.enqueue(QStringLiteral("Ticker"));
        QTest::mouseClick(EffectPanelFactory::playerWidgetFor(effect)->programButton(), Qt::LeftButton);
        QCOMPARE(project->getProjectProgramsCount(), programs + 1);
        QCOMPARE(project->getProjectProgramAt(programs)->getName(), QStringLiteral("Ticker"));
        QCOMPARE(project->getProjectProgramAt(programs)->getStepCount(), effect->getStepsCount());
        effect->getUndoStack()->undo();
        QCOMPARE(project->getProjectProgramsCount(), programs);
        ScriptedPrompts::install();
    }
};

NV_TEST_MAIN(TestWindowMatrixEffects)
#include "tst_windowmatrixeffects.moc"
