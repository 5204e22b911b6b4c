// The statuses page: new with its limit and proposed name, duplicate, edit, and
// deletion with the questions, the conditions reset and one undo step.

#include "configuration/events/projectstatuseswidget.h"
#include "configuration/events/projectstatuslistview.h"
#include "configuration/scenes/sceneprogramgroupcombobox.h"
#include "model/eventaction.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectsceneprogramgroup.h"
#include "model/projectstatus.h"
#include "model/undostack.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/widgets/modaldialogs.h"
#include "widgets/dependencydeletedialog.h"
#include "widgets/newnamedentitydialog.h"
#include "support/testregistry.h"

#include <QAction>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>

class TestStatusList : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;
    std::unique_ptr<Project> m_project;
    std::unique_ptr<ProjectStatusesWidget> m_page;
    QUndoStack* m_stack = nullptr;

    QSharedPointer<ProjectStatus> status(int row) const { return m_project->getProjectStatusAt(row); }
    QStringList names() const
    {
        QStringList list;
        for (int i = 0; i < m_project->getProjectStatusCount(); ++i)
            list << status(i)->getName();
        return list;
    }
    void select(const QList<int>& rows)
    {
        QListView* view = m_page->statusListView();
        view->clearSelection();
        for (int row : rows)
            view->selectionModel()->select(view->model()->index(row, 0), QItemSelectionModel::Select);
    }
    void answerDeletion(const char* button)
    {
        nvtest::onNextModal<DependencyDeleteDialog>([button](DependencyDeleteDialog* dialog) {
            dialog->findChild<QPushButton*>(QLatin1String(button))->click();
        });
    }
    void checkUndoRestores(const QStringList& before)
    {
        m_stack->undo();
        const QStringList after = ProjectSnapshot::take(*m_project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
    }

private slots:
    void init()
    {
        m_prompts = ScriptedPrompts::install();
        m_project = ProjectFixture::build(QStringLiteral("NV515"));
        m_stack = UndoStack::getUndoStack();
        m_stack->clear();
        m_page.reset(new ProjectStatusesWidget);
        m_page->setProject(m_project.get());
        m_page->resize(300, 500);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    }
    void cleanup()
    {
        nvtest::clearModalHandlers();
        m_page.reset();
        m_stack->clear();
        m_project.reset();
    }

    void newStatusTakesTheNextFreeNumber()
    {
        const QList<int> numbers{0, 1, 2, 5};
        for (int i = 0; i < m_project->getProjectStatusCount(); ++i)
            status(i)->setNumber(numbers.value(i, 10 + i));
        const int before = m_project->getProjectStatusCount();
        nvtest::answerNextModal<NewNamedEntityDialog>(true, [](NewNamedEntityDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("New status"));
            QCOMPARE(dialog->getName(), QStringLiteral("New status 1"));
            dialog->setName(QStringLiteral("Door open"));
            auto* groups = dialog->findChild<SceneProgramGroupComboBox*>(QStringLiteral("groupComboBox"));
            groups->setCurrentIndex(1);
        });
        m_page->newAction()->trigger();
        QCOMPARE(m_project->getProjectStatusCount(), before + 1);
        const QSharedPointer<ProjectStatus> added = status(before);
        QCOMPARE(added->getName(), QStringLiteral("Door open"));
        QCOMPARE(added->getNumber(), 3);
        QCOMPARE(added->getProjectSceneProgramGroup(), m_project->getProjectSceneProgramGroupAt(0));
        QCOMPARE(m_stack->count(), 1);
        m_stack->undo();
        QCOMPARE(m_project->getProjectStatusCount(), before);
    }

    void theLimitIsReportedFirst_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("text");
        QTest::newRow("256 statuses") << "NV515" << "Maximum number of 256 statuses reached.";
        QTest::newRow("unknown family") << "NV999" << "Maximum number of 0 statuses reached.";
    }
    void theLimitIsReportedFirst()
    {
        QFETCH(QString, family);
        if (family == QLatin1String("NV515")) {
            for (int i = m_project->getProjectStatusCount(); i < 256; ++i)
                m_project->addProjectStatus(QSharedPointer<ProjectStatus>(new ProjectStatus(m_project->findFreeStatusNumber())));
        } else {
            m_project.reset(new Project(family));
            m_page->setProject(m_project.get());
        }
        m_page->newAction()->trigger();
        QCOMPARE(m_prompts->asked.size(), 1);
        QCOMPARE(m_prompts->asked.constFirst().title, QStringLiteral("Number of statuses"));
        QTEST(m_prompts->asked.constFirst().text, "text");
        QCOMPARE(m_stack->count(), 0);
    }

    void duplicateNamesStayUnique()
    {
        status(0)->setName(QStringLiteral("Door"));
        select({0});
        m_page->duplicateAction()->trigger();
        QCOMPARE(status(1)->getName(), QStringLiteral("Door - copy"));
        select({0});
        m_page->duplicateAction()->trigger();
        QCOMPARE(status(1)->getName(), QStringLiteral("Door - copy 1"));
        QCOMPARE(m_stack->count(), 2);
        QCOMPARE(m_stack->text(0), QStringLiteral("Duplicating statuses"));
    }

    void editWritesStraightIntoTheStatus()
    {
        select({1});
        nvtest::answerNextModal<NewNamedEntityDialog>(true, [this](NewNamedEntityDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit status"));
            QCOMPARE(dialog->getName(), status(1)->getName());
            dialog->setName(QStringLiteral("Alarm"));
        });
        m_page->editAction()->trigger();
        QCOMPARE(status(1)->getName(), QStringLiteral("Alarm"));
        QCOMPARE(m_stack->count(), 0);
    }

    void removeWithDependenciesResetsTheConditions()
    {
        // One action tests the status, another switches it on.
        const QSharedPointer<ProjectStatus> doomed = status(0);
        const QSharedPointer<ProjectStatus> kept = status(1);
        const QSharedPointer<ProjectEvent> event = m_project->getProjectEventAt(0);
        QSharedPointer<EventAction> testing(new EventAction);
        testing->setAction(m_project->getProjectSceneAt(0), EventAction::SCENE_ON);
        testing->setStatus(doomed, EventAction::WhenSet);
        testing->setStatus(kept, EventAction::WhenUnset);
        event->addEventAction(testing);
        QSharedPointer<EventAction> switching(new EventAction);
        switching->setAction(doomed, EventAction::STATUS_ON);
        event->addEventAction(switching);
        const int actions = event->getEventActionsCount();
        const QStringList before = ProjectSnapshot::take(*m_project);

        select({0});
        answerDeletion("removeWithDependencies");
        m_page->deleteAction()->trigger();
        QVERIFY(m_project->getProjectStatusIndex(doomed) < 0);
        QCOMPARE(event->getEventActionsCount(), actions - 1);
        QVERIFY(event->getEventActionIndex(switching) < 0);
        QCOMPARE(testing->getStatuses().value(doomed, EventAction::WhenSet), EventAction::Ignore);
        QCOMPARE(testing->getStatuses().value(kept), EventAction::WhenUnset);
        QCOMPARE(m_stack->count(), 1);
        QCOMPARE(m_stack->text(0), QStringLiteral("Removing statuses with dependencies"));
        checkUndoRestores(before);
    }

    void removeUnusedWhenAllAreUsedRemovesNothing()
    {
        const QSharedPointer<ProjectStatus> used = status(0);
        QSharedPointer<EventAction> switching(new EventAction);
        switching->setAction(used, EventAction::STATUS_ON);
        m_project->getProjectEventAt(0)->addEventAction(switching);
        select({0});
        answerDeletion("removeUnused");
        m_page->deleteAction()->trigger();
        QVERIFY(m_project->getProjectStatusIndex(used) >= 0);
        QCOMPARE(m_stack->count(), 0);
    }

    void unusedStatusAsksPlainly()
    {
        QSharedPointer<ProjectStatus> lonely(new ProjectStatus(m_project->findFreeStatusNumber()));
        m_project->addProjectStatus(lonely);
        const int row = m_project->getProjectStatusIndex(lonely);
        select({row});
        m_prompts->buttons << UserPrompts::Cancel << UserPrompts::Ok;
        m_page->deleteAction()->trigger();
        QVERIFY(m_project->getProjectStatusIndex(lonely) >= 0);
        QCOMPARE(m_prompts->asked.last().text, QStringLiteral("Are you sure you want to remove selected statuses?"));
        m_page->deleteAction()->trigger();
        QVERIFY(m_project->getProjectStatusIndex(lonely) < 0);
        QCOMPARE(m_stack->count(), 1);
    }

    void openedStatuses_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("removed");
        QTest::newRow("deselect items") << 0 << 2;
        QTest::newRow("continue without them") << 1 << 1;
        QTest::newRow("cancel") << 2 << 0;
    }
    void openedStatuses()
    {
        QFETCH(int, choice);
        QFETCH(int, removed);
        QList<QSharedPointer<ProjectStatus>> lonely;
        for (int i = 0; i < 2; ++i) {
            lonely << QSharedPointer<ProjectStatus>(new ProjectStatus(m_project->findFreeStatusNumber()));
            m_project->addProjectStatus(lonely.last());
        }
        m_project->setSelectedConfigElements(lonely.at(0));
        select({m_project->getProjectStatusIndex(lonely.at(0)), m_project->getProjectStatusIndex(lonely.at(1))});
        const int count = m_project->getProjectStatusCount();
        m_prompts->choices << choice;
        m_prompts->buttons << UserPrompts::Ok;
        m_page->deleteAction()->trigger();
        QCOMPARE(m_prompts->asked.constFirst().text, QStringLiteral("Some statuses are opened to edit. Continue without them?"));
        QCOMPARE(m_project->getProjectStatusCount(), count - removed);
        if (removed == 2)
            QVERIFY(Project::selectionElements(m_project->selectedConfigElements()).isEmpty());
        if (removed == 0)
            QCOMPARE(m_prompts->asked.size(), 1);
    }

    void dependencyCheckOfUnusedStatuses()
    {
        QSharedPointer<ProjectStatus> lonely(new ProjectStatus(m_project->findFreeStatusNumber()));
        m_project->addProjectStatus(lonely);
        select({m_project->getProjectStatusIndex(lonely)});
        m_page->checkDependencyAction()->trigger();
        QCOMPARE(m_prompts->asked.last().title, QStringLiteral("Info"));
        QCOMPARE(m_prompts->asked.last().text, QStringLiteral("Selected items are unused."));
    }
};

NV_TEST_MAIN(TestStatusList)
#include "tst_statuslist.moc"
