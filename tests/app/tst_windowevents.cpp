// The event editors in the window: picking an event puts its parameters into the Params
// dock and its action table on the Config tab; an edit there is one undo step.

#include "app/dockwidgetparams.h"
#include "app/nolvex_designer.h"
#include "configuration/events/eventactionelementwidget.h"
#include "configuration/events/eventactiontable.h"
#include "configuration/events/eventactiontableview.h"
#include "configuration/events/eventparamswidget.h"
#include "model/eventaction.h"
#include "model/project.h"
#include "model/projectmask.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectmanager.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "windowtest.h"
#include "support/widgets/modaldialogs.h"
#include "widgets/emptydialog.h"
#include "widgets/iconloader.h"
#include "widgets/separatetabwidget.h"
#include "support/testregistry.h"

#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QMenu>
#include <QtTest>

// Checks that selecting an event in the project drives two editors at once, the parameters in
// their dock and the action table in the Config page, and that both drop it when the project is
// replaced. Selection always goes through the project, never through the editors, so the tests
// cover the window's wiring as well. Each test runs on its own window and project, set up in
// init() and torn down in cleanup(). The second test edits through the tool bar and a modal
// dialog, then compares project snapshots around an undo.
class TestWindowEvents : public QObject
{
    Q_OBJECT

    std::unique_ptr<Nolvex_Designer> m_window;
    // Borrowed, not owned: init() has it filled in, and it must be cleared once the window no
    // longer holds that project.
    Project* m_project = nullptr;

    // Matches the exact title and returns null when no dock has it; callers use the result
    // unchecked.
    DockWidgetParams* dock(const QString& title) const
    {
        for (DockWidgetParams* params : m_window->dockParams()) {
            if (params->dock()->windowTitle() == title)
                return params;
        }
        return nullptr;
    }
    EventParamsWidget* params() const { return m_window->findChild<EventParamsWidget*>(); }
    EventActionTable* table() const { return m_window->findChild<EventActionTable*>(); }
    // Clicks the button the tool bar made for the action, so the button itself is tested and not
    // just the action. A failed check leaves only this helper, and the calling test runs on to its
    // next check.
    void clickTool(const QString& text)
    {
        QToolBar* bar = table()->getToolBar();
        for (QAction* action : bar->actions()) {
            if (action->text() != text)
                continue;
            // A disabled button swallows the click silently; checking here names the button
            // instead of leaving a puzzling count mismatch later.
            QVERIFY2(action->isEnabled(), qPrintable(text));
            QTest::mouseClick(bar->widgetForAction(action), Qt::LeftButton);
            return;
        }
        QFAIL(qPrintable(text));
    }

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
        // Handlers go first, so that an answer a failed test left waiting can't reach a dialog of
        // the next one.
        nvtest::clearModalHandlers();
        m_window.reset();
        m_project = nullptr;
    }

    void eventEditorsFollowTheActiveEvent()
    {
        QVERIFY(params() && table());
        QVERIFY(!params()->getProjectEvent());
        QVERIFY(!table()->getProjectEvent());

        const QSharedPointer<ProjectEvent> event = m_project->getProjectEventAt(1);
        m_project->setSelectedConfigElements(event);
        QCOMPARE(dock(QStringLiteral("Params"))->dock()->widget(), params());
        QCOMPARE(m_window->mainTabWidget()->widget(Nolvex_Designer::Config), table());
        QVERIFY(table()->isVisible());
        QVERIFY(params()->isVisible());
        QCOMPARE(params()->getProjectEvent(), event);
        QCOMPARE(table()->getProjectEvent(), event);
        QCOMPARE(params()->findChild<QLineEdit*>(QStringLiteral("nameEdit"))->text(), event->getName());
        QCOMPARE(table()->view()->model()->rowCount(), event->getEventActionsCount());

        // A delay is an event too: the table shows its actions.
        const QSharedPointer<ProjectDelay> delay = m_project->getProjectDelayAt(0);
        m_project->setSelectedConfigElements(delay);
        QCOMPARE(m_window->mainTabWidget()->widget(Nolvex_Designer::Config), table());
        // The cast gives both sides of the comparison the same pointer type.
        QCOMPARE(table()->getProjectEvent(), delay.staticCast<ProjectEvent>());

        // Another project: the editors let go of the old one's event.
        m_project->setSelectedConfigElements(event);
        m_window->slotNewProjectRequested();
        // Only the address is compared; the old pointer isn't followed any more. The local event
        // still holds its reference, so the editors' empty events below can't come from the event
        // having been destroyed.
        QVERIFY(m_window->getProject() != m_project);
        m_project = nullptr;
        QVERIFY(!params()->getProjectEvent());
        QVERIFY(!table()->getProjectEvent());
    }

    void tableEditIsOneUndoStep()
    {
        const QSharedPointer<ProjectEvent> event = m_project->getProjectEventAt(0);
        m_project->setSelectedConfigElements(event);
        // Taken after the selection and before the edit, so that the comparison at the end covers
        // the edit and its undo alone.
        const QStringList before = ProjectSnapshot::take(*m_project);
        const int actions = event->getEventActionsCount();
        const int rows = table()->view()->model()->rowCount();

        // The new action's target, picked in its dialog: the second mask.
        nvtest::answerNextModal<EmptyDialog>(true, [](EmptyDialog* dialog) {
            auto* editor = dialog->findChild<EventActionElementWidget*>();
            QVERIFY(editor);
            QComboBox* kinds = editor->kindComboBox();
            // The kind is looked up by its data, independent of label and row order. It is set
            // before the element, whose index 1 is meant to count among the masks.
            kinds->setCurrentIndex(kinds->findData(QVariant::fromValue(EventAction::ProjectMaskElement)));
            editor->elementComboBox()->setCurrentIndex(1);
        });
        // The dialog's answer had to be registered above, since a modal dialog holds up this call
        // until it closes.
        clickTool(QStringLiteral("New action"));
        QCOMPARE(event->getEventActionsCount(), actions + 1);
        // The new action is expected at the end: with 4 actions before, it sits at index 4 and the
        // count is 5.
        QCOMPARE(event->getEventActionAt(actions)->getProjectMask(), m_project->getProjectMaskAt(1));
        QCOMPARE(table()->view()->model()->rowCount(), rows + 1);

        // The window's Undo takes the whole edit back.
        QAction* undo = nullptr;
        // Found by the standard shortcut, so the test doesn't depend on the entry's text.
        for (QAction* action : m_window->editMenu()->actions()) {
            if (action->shortcut() == QKeySequence(QKeySequence::Undo))
                undo = action;
        }
        QVERIFY(undo);
        QVERIFY(undo->isEnabled());
        undo->trigger();
        QCOMPARE(event->getEventActionsCount(), actions);
        QCOMPARE(table()->view()->model()->rowCount(), rows);
        QCOMPARE(ProjectSnapshot::firstDifference(before, ProjectSnapshot::take(*m_project)), QString());
        // After one trigger nothing may be left to undo; an edit recorded as two steps would keep
        // the entry enabled.
        QVERIFY(!undo->isEnabled());
    }
};

NV_TEST_MAIN(TestWindowEvents)
#include "tst_windowevents.moc"
