// The sequence and delay editors in the window: the tool box's sequence page opens a
// sequence, whose parameters go to the Params dock and whose steps editor goes to the
// Config tab; the delay page opens a delay with its parameters and its action table; a new
// step is one undo step on the window's stack; another project empties the editors.

#include "app/dockwidgetparams.h"
#include "app/nolvex_designer.h"
#include "configuration/events/eventactiontable.h"
#include "configuration/programs/projectdelayparamswidget.h"
#include "configuration/programs/projectdelayswidget.h"
#include "configuration/programs/projectsequenceparamswidget.h"
#include "configuration/programs/projectsequenceswidget.h"
#include "configuration/programs/projectsequencestepstablemodel.h"
#include "configuration/programs/projectsequencewidget.h"
#include "configuration/configurationtoolbox.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectmanager.h"
#include "model/projectsequence.h"
#include "model/undostack.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "windowtest.h"
#include "widgets/iconloader.h"
#include "widgets/separatetabwidget.h"
#include "support/testregistry.h"

#include <QAction>
#include <QDockWidget>
#include <QLineEdit>
#include <QTableView>
#include <QTimeEdit>
#include <QToolBar>
#include <QUndoStack>
#include <QtTest>

// Drives the window through its tool box pages and checks which editors come into view and which
// object each one holds. init() builds a fresh window and fixture project before each test and
// cleanup() takes them down, so m_window and m_project are good only in between. The finder
// helpers search the window again at each call instead of caching widgets. The one test is a
// chain: sequence page, new step and undo, delay page, then a new project, and each stage starts
// from the state the one before it left.
class TestWindowSequences : public QObject
{
    Q_OBJECT

    std::unique_ptr<Nolvex_Designer> m_window;
    // Not owned here: it is filled by showConfigWindow(), never deleted, and set back to null once
    // the window is gone or has taken another project.
    Project* m_project = nullptr;

    // Compares the whole title, case included, and returns null when no dock carries it, so the
    // titles passed in have to be exactly those the window sets.
    DockWidgetParams* dock(const QString& title) const
    {
        for (DockWidgetParams* params : m_window->dockParams()) {
            if (params->dock()->windowTitle() == title)
                return params;
        }
        return nullptr;
    }
    ConfigurationToolBox* toolBox() const { return m_window->findChild<ConfigurationToolBox*>(); }
    ProjectSequenceParamsWidget* sequenceParams() const
    {
        // findChild() searches the whole tree below the window and needs both the type and the
        // object name to match. Hidden widgets are found too, so a result says nothing about
        // visibility; the test checks that separately.
        return m_window->findChild<ProjectSequenceParamsWidget*>(QStringLiteral("ProjectSequenceParamsWidget"));
    }
    ProjectSequenceWidget* sequenceEditor() const
    {
        return m_window->findChild<ProjectSequenceWidget*>(QStringLiteral("ProjectSequenceWidget"));
    }
    ProjectDelayParamsWidget* delayParams() const
    {
        return m_window->findChild<ProjectDelayParamsWidget*>(QStringLiteral("ProjectDelayParamsWidget"));
    }
    EventActionTable* actionTable() const
    {
        return m_window->findChild<EventActionTable*>(QStringLiteral("EventActionTable"));
    }

private slots:
    void initTestCase()
    {
        nvtest::prepareWindowRun();
        ScriptedPrompts::install();
    }

    void init()
    {
        // Both members are passed to be filled in: the call leaves the window in m_window and the
        // project it shows in m_project.
        nvtest::showConfigWindow(m_window, ProjectFixture::build(QStringLiteral("NV515")), m_project);
    }

    void cleanup()
    {
        m_window.reset();
        m_project = nullptr;
    }

    void sequencePageOpensTheEditors()
    {
        ProjectSequencesWidget* page = toolBox()->sequencesWidget();
        // QVERIFY returns from the test on failure, so the lines below can use all three pointers
        // without further checks.
        QVERIFY(page && sequenceParams() && sequenceEditor());
        QCOMPARE(toolBox()->pageWidget(ConfigurationToolBox::Sequences), page);
        // One row per project sequence is what lets row 1 of the list stand for
        // getProjectSequenceAt(1) further down.
        QCOMPARE(page->listView()->model()->rowCount(), m_project->getProjectSequencesCount());
        QVERIFY(!sequenceEditor()->isEnabled());

        // Emits the view's own signal in place of a user's activation. Row 1 is the second
        // sequence, so an editor that merely showed the first one would fail the comparisons
        // below.
        emit page->listView()->activated(page->listView()->model()->index(1, 0));
        const QSharedPointer<ProjectSequence> sequence = m_project->getProjectSequenceAt(1);
        QCOMPARE(dock(QStringLiteral("Params"))->dock()->widget(), sequenceParams());
        QVERIFY(sequenceParams()->isVisible());
        QVERIFY(sequenceEditor()->isVisible());
        QCOMPARE(sequenceParams()->getProjectSequence(), sequence);
        QCOMPARE(sequenceParams()->findChild<QLineEdit*>(QStringLiteral("nameEdit"))->text(), sequence->getName());
        QCOMPARE(sequenceEditor()->getProjectSequence(), sequence);
        QCOMPARE(sequenceEditor()->stepsModel()->rowCount(), sequence->getSequenceStepsCount());

        // A new step is one undo step on the window's stack.
        QUndoStack* stack = UndoStack::getUndoStack();
        // Counted relative to what is already on the stack, which need not be empty at this point.
        const int undoSteps = stack->count();
        const QStringList before = ProjectSnapshot::take(*m_project);
        // An action has no area to click, so the click goes to the button the tool bar made for
        // it. This also proves that the action is on the tool bar.
        QTest::mouseClick(sequenceEditor()->toolBar()->widgetForAction(sequenceEditor()->newStepAction()),
                          Qt::LeftButton);
        // A fixed number that depends on the fixture: if a click adds one step, this sequence has
        // to start with three.
        QCOMPARE(sequence->getSequenceStepsCount(), 4);
        QCOMPARE(stack->count(), undoSteps + 1);
        stack->undo();
        const QStringList after = ProjectSnapshot::take(*m_project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));

        // The delay page: its parameters in the Params dock, its actions in the action table.
        ProjectDelaysWidget* delays = toolBox()->delaysWidget();
        QCOMPARE(toolBox()->pageWidget(ConfigurationToolBox::Delays), delays);
        emit delays->listView()->activated(delays->listView()->model()->index(0, 0));
        const QSharedPointer<ProjectDelay> delay = m_project->getProjectDelayAt(0);
        QCOMPARE(dock(QStringLiteral("Params"))->dock()->widget(), delayParams());
        QVERIFY(delayParams()->isVisible());
        QCOMPARE(delayParams()->getProjectDelay(), delay);
        QCOMPARE(delayParams()->findChild<QTimeEdit*>(QStringLiteral("timeEdit"))->time(), delay->getDelayTime());
        QVERIFY(actionTable()->isVisible());
        QVERIFY(!sequenceEditor()->isVisible());
        // The table hands back the base class pointer, so the delay is cast to give both sides of
        // the comparison the same type.
        QCOMPARE(actionTable()->getProjectEvent(), delay.staticCast<ProjectEvent>());

        // Another project: the editors let go.
        m_window->slotNewProjectRequested();
        // The old project must not be used after the switch, so the checks below ask only the
        // editors, which outlive it.
        m_project = nullptr;
        QVERIFY(!sequenceParams()->getProjectSequence());
        QVERIFY(!sequenceEditor()->getProjectSequence());
        QVERIFY(!delayParams()->getProjectDelay());
    }
};

NV_TEST_MAIN(TestWindowSequences)
#include "tst_windowsequences.moc"
