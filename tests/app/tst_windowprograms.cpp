// The program editors in the window: the tool box's program page opens a program, whose
// parameters go to the Params dock and whose step table goes to the "Steps" dock; the
// step selection travels between the table and the program timeline; a new step is one
// undo step on the window's stack.

#include "app/dockwidgetparams.h"
#include "app/nolvex_designer.h"
#include "configuration/programs/programtimelinewidget.h"
#include "configuration/programs/projectprogramlistview.h"
#include "configuration/programs/projectprogramparamswidget.h"
#include "configuration/programs/projectprogramswidget.h"
#include "configuration/programs/projectprogramtable.h"
#include "configuration/programs/projectprogramtablemodel.h"
#include "configuration/programs/projectprogramtableview.h"
#include "configuration/scenes/configtab.h"
#include "configuration/scenes/configurationtoolbox.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/projectprogram.h"
#include "model/undostack.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "windowtest.h"
#include "support/widgets/modaldriver.h"
#include "widgets/emptydialog.h"
#include "widgets/iconloader.h"
#include "widgets/separatetabwidget.h"
#include "support/testregistry.h"

#include <QAction>
#include <QDockWidget>
#include <QLineEdit>
#include <QToolBar>
#include <QUndoStack>
#include <QtTest>

class TestWindowPrograms : public QObject
{
    Q_OBJECT

    std::unique_ptr<Nolvex_Designer> m_window;
    Project* m_project = nullptr;

    DockWidgetParams* dock(const QString& title) const
    {
        for (DockWidgetParams* params : m_window->dockParams()) {
            if (params->dock()->windowTitle() == title)
                return params;
        }
        return nullptr;
    }
    ProjectProgramParamsWidget* params() const { return m_window->findChild<ProjectProgramParamsWidget*>(QStringLiteral("ProjectProgramParamsWidget")); }
    ProjectProgramTable* table() const { return m_window->findChild<ProjectProgramTable*>(); }
    ProjectProgramsWidget* page() const { return m_window->findChild<ConfigurationToolBox*>()->programsWidget(); }

private slots:
    void initTestCase()
    {
        nvtest::prepareWindowRun();
        ScriptedPrompts::install();
    }

    void init()
    {
        nvtest::showConfigWindow(m_window, ProjectFixture::build(QStringLiteral("NV515")), m_project);
    }

    void cleanup()
    {
        m_window.reset();
        m_project = nullptr;
    }

    void programPageOpensTheEditors()
    {
        QVERIFY(page() && params() && table());
        QCOMPARE(page()->listView()->model()->rowCount(), m_project->getProjectProgramsCount());
        QVERIFY(!params()->isEnabled());
        QVERIFY(!table()->isEnabled());

        // Activating the second row opens that program.
        emit page()->listView()->activated(page()->listView()->model()->index(1, 0));
        const QSharedPointer<ProjectProgram> program = m_project->getProjectProgramAt(1);
        QCOMPARE(dock(QStringLiteral("Params"))->dock()->widget(), params());
        QCOMPARE(dock(QStringLiteral("Steps"))->dock()->widget(), table());
        QVERIFY(params()->isVisible());
        QVERIFY(table()->isVisible());
        QCOMPARE(params()->getProjectProgram(), program);
        QCOMPARE(table()->getProjectProgram(), program);
        QCOMPARE(params()->findChild<QLineEdit*>(QStringLiteral("nameEdit"))->text(), program->getName());
        QCOMPARE(table()->model()->rowCount(), program->getStepCount());

        // The table's selection reaches the timeline, and the timeline's the table.
        ProgramTimelineWidget* timeline = m_window->findChild<ConfigTab*>()->getProgramTimeline();
        QTest::mouseClick(table()->view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table()->view()->visualRect(table()->model()->index(2, 0)).center());
        QCOMPARE(timeline->selectedSteps(), QList<QSharedPointer<ProgramStep>>{program->getStep(2)});
        emit timeline->selectedStepsChanged({program->getStep(0), program->getStep(1)});
        QCOMPARE(table()->selectedSteps().size(), 2);

        // Another project: the editors let go of the program.
        m_window->slotNewProjectRequested();
        m_project = nullptr;
        QVERIFY(!params()->getProjectProgram());
        QVERIFY(!table()->getProjectProgram());
    }

    void newStepIsOneUndoStepOfTheWindow()
    {
        const QSharedPointer<ProjectProgram> program = m_project->getProjectProgramAt(0);
        m_project->setSelectedConfigElements(program);
        QCOMPARE(table()->getProjectProgram(), program);
        QUndoStack* stack = UndoStack::getUndoStack();
        const int undoSteps = stack->count();
        const QStringList before = ProjectSnapshot::take(*m_project);
        const int steps = program->getStepCount();
        nvtest::whenModalShown<EmptyDialog>([](EmptyDialog* dialog) { dialog->accept(); });
        QTest::mouseClick(table()->toolBar()->widgetForAction(table()->addAction()), Qt::LeftButton);
        QVERIFY(nvtest::modalHandled());
        QCOMPARE(program->getStepCount(), steps + 1);
        QCOMPARE(table()->model()->rowCount(), steps + 1);
        QCOMPARE(stack->count(), undoSteps + 1);
        stack->undo();
        const QStringList after = ProjectSnapshot::take(*m_project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
        QCOMPARE(table()->model()->rowCount(), steps);
    }
};

NV_TEST_MAIN(TestWindowPrograms)
#include "tst_windowprograms.moc"
