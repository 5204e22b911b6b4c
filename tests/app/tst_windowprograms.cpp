// The program editors in the window: the tool box's program page opens a program, whose
// parameters go to the Params dock and whose step table goes to the "Steps" dock; the
// step selection travels between the table and the program timeline; a new step is one
// undo step on the window's stack.

#include "app/dockwidgetparams.h"
#include "app/nolvex_designer.h"
#include "configuration/programs/lasttimecell.h"
#include "configuration/programs/programtimelinewidget.h"
#include "configuration/programs/projectprogramlistview.h"
#include "configuration/programs/projectprogramparamswidget.h"
#include "configuration/programs/projectprogramswidget.h"
#include "configuration/programs/projectprogramtable.h"
#include "configuration/programs/projectprogramtablemodel.h"
#include "configuration/programs/projectprogramtableview.h"
#include "configuration/configtab.h"
#include "configuration/configurationtoolbox.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/projectprogram.h"
#include "model/undostack.h"
#include "widgets/movietimeedit.h"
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
#include <QApplication>
#include <QDockWidget>
#include <QLineEdit>
#include <QToolBar>
#include <QUndoStack>
#include <QtTest>

// init() opens a fresh window and project for each test and cleanup() takes them away. The editors
// are looked up by the helpers on every call and not stored, so no pointer to them outlives its
// window. One test opens a program through the project's selection, the others through the program
// list.
class TestWindowPrograms : public QObject
{
    Q_OBJECT

    std::unique_ptr<Nolvex_Designer> m_window;
    // Filled by showConfigWindow() together with m_window. It is set to null as soon as the
    // project is replaced or its window has gone.
    Project* m_project = nullptr;

    // Finds a dock by its exact window title; null when no dock carries it.
    DockWidgetParams* dock(const QString& title) const
    {
        for (DockWidgetParams* params : m_window->dockParams()) {
            if (params->dock()->windowTitle() == title)
                return params;
        }
        return nullptr;
    }
    // Looked up by object name as well as by type; the two helpers below take the first child of
    // their type.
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
        // Nothing else fills m_window and m_project, so each test starts from a newly built NV515
        // project, free of the edits of the one before.
        nvtest::showConfigWindow(m_window, ProjectFixture::build(QStringLiteral("NV515")), m_project);
    }

    void cleanup()
    {
        // Runs after a failed test as well, so a window left by an early return does not stay for
        // the next one.
        m_window.reset();
        m_project = nullptr;
    }

    void programPageOpensTheEditors()
    {
        QVERIFY(page() && params() && table());
        QCOMPARE(page()->listView()->model()->rowCount(), m_project->getProjectProgramsCount());
        // With no program opened, both editors must be switched off.
        QVERIFY(!params()->isEnabled());
        QVERIFY(!table()->isEnabled());

        // Activating the second row opens that program.
        emit page()->listView()->activated(page()->listView()->model()->index(1, 0));
        // List rows and program indexes run alike: row 1 is program 1.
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
        // visualRect() is in viewport coordinates, so the click goes to the viewport. Row 2 is the
        // third step, so the program needs at least three.
        QTest::mouseClick(table()->view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table()->view()->visualRect(table()->model()->index(2, 0)).center());
        QCOMPARE(timeline->selectedSteps(), QList<QSharedPointer<ProgramStep>>{program->getStep(2)});
        // Emitting the timeline's own signal stands for a selection made there; two steps in must
        // give two rows selected in the table.
        emit timeline->selectedStepsChanged({program->getStep(0), program->getStep(1)});
        QCOMPARE(table()->selectedSteps().size(), 2);

        // Another project: the editors let go of the program.
        m_window->slotNewProjectRequested();
        // The new project replaces the one this pointed to, so the pointer is dropped before
        // anything could use it.
        m_project = nullptr;
        QVERIFY(!params()->getProjectProgram());
        QVERIFY(!table()->getProjectProgram());
    }

    void newStepIsOneUndoStepOfTheWindow()
    {
        const QSharedPointer<ProjectProgram> program = m_project->getProjectProgramAt(0);
        // Selecting the program in the project opens it in the editors just as activating its row
        // does.
        m_project->setSelectedConfigElements(program);
        QCOMPARE(table()->getProjectProgram(), program);
        QUndoStack* stack = UndoStack::getUndoStack();
        // The stack is global, so the steps on it are counted from here and not from zero.
        const int undoSteps = stack->count();
        const QStringList before = ProjectSnapshot::take(*m_project);
        const int steps = program->getStepCount();
        int width = 0;
        int titleWidth = 0;
        // The handler has to be in place before the click, since the modal dialog keeps the click
        // from returning until it is closed. For the same reason the locals captured by reference
        // are still alive when it runs.
        nvtest::whenModalShown<EmptyDialog>([&](EmptyDialog* dialog) {
            width = dialog->width();
            // The title is measured in the bold application font and given 100 pixels more: a
            // title of 120 pixels asks for a dialog of at least 220.
            QFont bold = QApplication::font();
            bold.setBold(true);
            titleWidth = QFontMetrics(bold).horizontalAdvance(dialog->windowTitle());
            dialog->accept();
        });
        QTest::mouseClick(table()->toolBar()->widgetForAction(table()->addAction()), Qt::LeftButton);
        // Tells a dialog that did not open apart from one that is too narrow; in both cases the
        // width check below would fail.
        QVERIFY(nvtest::modalHandled());
        // Wide enough for the title bar to hold "New program step" beside its buttons.
        QVERIFY2(width >= titleWidth + 100, qPrintable(QStringLiteral("%1 for a title of %2").arg(width).arg(titleWidth)));
        QCOMPARE(program->getStepCount(), steps + 1);
        QCOMPARE(table()->model()->rowCount(), steps + 1);
        QCOMPARE(stack->count(), undoSteps + 1);
        // One undo has to restore the whole project, not just the step count, and the table must
        // lose its extra row with it.
        stack->undo();
        const QStringList after = ProjectSnapshot::take(*m_project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
        QCOMPARE(table()->model()->rowCount(), steps);
    }

    // A time typed in a cell and taken with Return changes the step, as the tool bar's
    // fields do; the fields show the step that is current, and loading them changes nothing.
    void typedStepTimesAndTheToolBarFields()
    {
        m_window->resize(1920, 1080);
        // Typing needs keyboard focus, and a widget gets that only in the active window; the focus
        // checks further down would otherwise wait in vain.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        const QSharedPointer<ProjectProgram> program = m_project->getProjectProgramAt(1);
        QVERIFY(program->getStepCount() >= 2);
        emit page()->listView()->activated(page()->listView()->model()->index(1, 0));
        ProjectProgramTableView* view = table()->view();
        QTRY_VERIFY(view->isVisible());
        const QSharedPointer<ProgramStep> first = program->getStep(0);
        const QSharedPointer<ProgramStep> second = program->getStep(1);
        // The two steps differ in each field: 1 s, 2 s and finite against 0.5 s, 3 s and infinite.
        // A field showing the wrong step, or a value written into the wrong one, is then visible.
        first->setSwitchInTime(QTime(0, 0, 1));
        first->setStepTime(QTime(0, 0, 2));
        first->setInfiniteTime(false);
        second->setSwitchInTime(QTime(0, 0, 0, 500));
        second->setStepTime(QTime(0, 0, 3));
        second->setInfiniteTime(true);
        // Gives the middle of a cell in viewport coordinates, computed at each call, so it follows
        // a changed column width.
        const auto cellCentre = [view](int row, int column) {
            return view->visualRect(view->model()->index(row, column)).center();
        };

        // The second row is clicked first, so the fields must change on both clicks and cannot
        // pass by still showing the first step.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cellCentre(1, 0));
        QCOMPARE(table()->riseTimeEdit()->time(), QTime(0, 0, 0, 500));
        QCOMPARE(table()->lastTimeCell()->time(), QTime(0, 0, 3));
        QVERIFY(table()->lastTimeCell()->infTime());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cellCentre(0, 0));
        QCOMPARE(table()->riseTimeEdit()->time(), QTime(0, 0, 1));
        QCOMPARE(table()->lastTimeCell()->time(), QTime(0, 0, 2));
        QVERIFY(!table()->lastTimeCell()->infTime());
        // Showing a step in the fields wrote nothing into the others.
        QCOMPARE(second->getSwitchInTime(), QTime(0, 0, 0, 500));
        QVERIFY(second->getInfiniteTime());
        // A selection made on the program timeline shows its step too.
        ProgramTimelineWidget* timeline = m_window->findChild<ConfigTab*>()->getProgramTimeline();
        // The table is not touched here: its fields have to follow the timeline's signal alone.
        emit timeline->selectedStepsChanged({second});
        QCOMPARE(table()->riseTimeEdit()->time(), QTime(0, 0, 0, 500));
        QVERIFY(table()->lastTimeCell()->infTime());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cellCentre(0, 0));
        QCOMPARE(table()->riseTimeEdit()->time(), QTime(0, 0, 1));

        // The last time typed into the first row's cell.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cellCentre(0, 2));
        // The double click opens the cell's editor. Column 2 holds the last time, column 1 the
        // rise time.
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cellCentre(0, 2));
        // Searched inside the view, because the tool bar has a LastTimeCell of its own.
        auto* cell = view->findChild<LastTimeCell*>();
        QVERIFY(cell && cell->isVisible());
        MovieTimeEdit* edit = cell->timeEdit();
        QTRY_VERIFY(edit->hasFocus());
        // Room for the whole time: the editor is not squeezed into a narrow column.
        QVERIFY2(edit->width() >= edit->sizeHint().width(),
                 qPrintable(QStringLiteral("%1 < %2").arg(edit->width()).arg(edit->sizeHint().width())));
        // Selects the old time, so that the typed one replaces it instead of being mixed into it.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QStringLiteral("00:00:07.250"));
        QTest::keyClick(edit, Qt::Key_Return);
        // Return hands the value to the step: "00:00:07.250" must arrive as 7 seconds and 250
        // milliseconds. The checks below see that the tool bar follows and the second step keeps
        // its 3 seconds.
        QTRY_COMPARE(first->getStepTime(), QTime(0, 0, 7, 250));
        QVERIFY(!first->getInfiniteTime());
        QCOMPARE(table()->lastTimeCell()->time(), QTime(0, 0, 7, 250));
        QCOMPARE(second->getStepTime(), QTime(0, 0, 3));

        // The rise time likewise.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cellCentre(0, 1));
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cellCentre(0, 1));
        MovieTimeEdit* rise = nullptr;
        // The assignment is inside the condition on purpose: each poll reads the focus widget
        // anew, and the cast gives null until a MovieTimeEdit has the focus.
        QTRY_VERIFY((rise = qobject_cast<MovieTimeEdit*>(QApplication::focusWidget())) != nullptr);
        // The tool bar's rise field has the same type, so the focus could be there; the keys are
        // meant for the editor in the cell.
        QVERIFY(rise != table()->riseTimeEdit());
        QTest::keyClick(rise, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(rise, QStringLiteral("00:00:04.000"));
        QTest::keyClick(rise, Qt::Key_Return);
        QTRY_COMPARE(first->getSwitchInTime(), QTime(0, 0, 4));
        QCOMPARE(table()->riseTimeEdit()->time(), QTime(0, 0, 4));

        // Every time column shows its whole text.
        const QFontMetrics metrics(view->font());
        // Columns 1 to 3 show times. The comparison is strict: a text exactly as wide as its
        // column fails.
        for (int column : {1, 2, 3}) {
            const QString text = view->model()->index(0, column).data().toString();
            QVERIFY2(metrics.horizontalAdvance(text) < view->columnWidth(column),
                     qPrintable(QStringLiteral("%1 in %2 px").arg(text).arg(view->columnWidth(column))));
        }
    }
};

NV_TEST_MAIN(TestWindowPrograms)
#include "tst_windowprograms.moc"
