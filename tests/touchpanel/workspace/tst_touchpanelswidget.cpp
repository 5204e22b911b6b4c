// The "Touch panels" list page over the fixture project: new, duplicate, rename and
// delete as undo steps, the filter, and the dependency question when other
// configurations jump to the pages of the one deleted.

#include "model/project.h"
#include "model/projectmanager.h"
#include "model/undostack.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/widgets/modaldriver.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/tpaction.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tpwidget.h"
#include "touchpanel/workspace/touchpanelswidget.h"
#include "widgets/dependencydeletedialog.h"
#include "widgets/iconloader.h"
#include "support/testregistry.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QToolBar>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

struct ListFixture
{
    std::unique_ptr<Project> project;
    TouchpanelsWidget widget;
    QStringList before;

    ListFixture()
    {
        project = ProjectFixture::build(QStringLiteral("NV515"));
        ProjectFixture::addTouchpanelWidgets(*project);
        before = ProjectSnapshot::take(*project);
        widget.resize(300, 400);
        widget.setProject(project.get());
        widget.show();
    }
    ~ListFixture()
    {
        widget.setProject(nullptr);
        UndoStack::getUndoStack()->clear();
    }

    TouchpanelConfigListModel* configs() const { return project->getTpConfigModel(); }
    QStringList names() const { return configs()->configurationNames(); }
    QStringList shown() const
    {
        QStringList rows;
        QAbstractItemModel* model = widget.listView()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            rows << model->index(row, 0).data().toString();
        return rows;
    }

    void trigger(QAction* action) const
    {
        QTest::mouseClick(widget.toolBar()->widgetForAction(action), Qt::LeftButton);
    }
    // A click on the row makes it current and selected.
    void clickRow(int row) const
    {
        QListView* view = widget.listView();
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }

    void compareTo(const QStringList& expected) const
    {
        const QStringList now = ProjectSnapshot::take(*project);
        QVERIFY2(now == expected, qPrintable(ProjectSnapshot::firstDifference(expected, now)));
    }
};

} // namespace

class TestTouchpanelsWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        IconLoader::getInstance()->loadIcons();
        ProjectManager::getInstance()->setProjectType(QStringLiteral("NV515"));
    }

    void init() { ScriptedPrompts::install(); }

    void addDuplicateRenameDelete()
    {
        ListFixture f;
        auto* prompts = ScriptedPrompts::install();
        QUndoStack* stack = UndoStack::getUndoStack();
        const QStringList start = f.names();
        const QString first = start.first();

        // Cancel and an empty name create nothing; a name of blanks is a name.
        prompts->texts << QString() << QStringLiteral("") << QStringLiteral("Lobby") << QStringLiteral("  ");
        f.trigger(f.widget.newAction());
        f.trigger(f.widget.newAction());
        QCOMPARE(prompts->asked.last().text, QStringLiteral("Configuration name cannot be an empty string."));
        QCOMPARE(f.names(), start);
        f.trigger(f.widget.newAction());
        f.trigger(f.widget.newAction());
        QCOMPARE(f.names(), start + QStringList({QStringLiteral("Lobby"), QStringLiteral("  ")}));

        // Duplicates are deep copies, named after their source.
        f.clickRow(0);
        f.trigger(f.widget.duplicateAction());
        const int copyRow = f.configs()->rowCount() - 1;
        QCOMPARE(f.names().last(), first + QStringLiteral(" - copy"));
        const QSharedPointer<TpConfig> source = f.configs()->configAt(0);
        const QSharedPointer<TpConfig> copy = f.configs()->configAt(copyRow);
        QCOMPARE(copy->pages().size(), source->pages().size());
        QVERIFY(copy->pages().first() != source->pages().first());
        f.clickRow(copyRow);
        f.trigger(f.widget.duplicateAction());
        QCOMPARE(f.names().last(), first + QStringLiteral(" - copy - copy"));

        // Renamed in place: the editor's text becomes one undo step.
        f.clickRow(1);
        const int steps = stack->index();
        f.trigger(f.widget.editAction());
        auto* editor = f.widget.listView()->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("Hall"));
        QTest::keyClick(editor, Qt::Key_Return);
        // The view commits the editor's text after the key, from its event loop.
        QTRY_COMPARE(f.names().at(1), QStringLiteral("Hall"));
        QCOMPARE(stack->index(), steps + 1);
        QCOMPARE(f.shown().at(1), QStringLiteral("Hall"));

        // Delete asks first; Cancel keeps the configuration.
        f.clickRow(2);
        const QString third = f.names().at(2);
        prompts->buttons << UserPrompts::Cancel << UserPrompts::Ok;
        QTest::keyClick(f.widget.listView(), Qt::Key_Delete);
        QCOMPARE(prompts->asked.last().title, QStringLiteral("Confirm delete configurations"));
        QCOMPARE(prompts->asked.last().text, QStringLiteral("Are you sure you want to delete selected configuration?"));
        QVERIFY(f.names().contains(third));
        f.trigger(f.widget.deleteAction());
        QVERIFY(!f.names().contains(third));

        // Every step undone gives the project back; redone, the edited one.
        const QStringList edited = ProjectSnapshot::take(*f.project);
        while (stack->canUndo())
            stack->undo();
        f.compareTo(f.before);
        while (stack->canRedo())
            stack->redo();
        f.compareTo(edited);
    }

    void filterPicksTheRowsActedOn()
    {
        ListFixture f;
        auto* prompts = ScriptedPrompts::install();
        const QString first = f.names().first();
        prompts->texts << QStringLiteral("B");
        f.trigger(f.widget.newAction());

        // Delete acts on the configuration shown in the row, not on that row of the list.
        QTest::keyClicks(f.widget.findEdit(), QStringLiteral("B"));
        QCOMPARE(f.shown(), QStringList{QStringLiteral("B")});
        f.clickRow(0);
        prompts->buttons << UserPrompts::Ok;
        f.trigger(f.widget.deleteAction());
        QCOMPARE(f.names().first(), first);
        QVERIFY(!f.names().contains(QStringLiteral("B")));

        // The filter is a regular expression; one that does not parse shows nothing.
        f.widget.findEdit()->setText(QStringLiteral("^") + first.left(2));
        QCOMPARE(f.shown(), QStringList{first});
        f.widget.findEdit()->setText(first.mid(1) + QStringLiteral("$"));
        QCOMPARE(f.shown(), QStringList{first});
        f.widget.findEdit()->setText(QStringLiteral("^") + first.mid(1));
        QVERIFY(f.shown().isEmpty());
        f.widget.findEdit()->setText(QStringLiteral("["));
        QVERIFY(f.shown().isEmpty());

        // Without a current row Delete does nothing and asks nothing.
        f.widget.findEdit()->clear();
        f.widget.listView()->setCurrentIndex(QModelIndex());
        f.widget.listView()->clearSelection();
        const int asked = prompts->asked.size();
        QTest::keyClick(f.widget.listView(), Qt::Key_Delete);
        f.trigger(f.widget.duplicateAction());
        QCOMPARE(prompts->asked.size(), asked);
        QCOMPARE(f.names(), QStringList{first});
    }

    void deleteUsedConfiguration_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("removed");
        QTest::newRow("cancel") << "cancel" << false;
        QTest::newRow("remove unused keeps it") << "removeUnused" << false;
        QTest::newRow("remove with dependencies") << "removeWithDependencies" << true;
    }

    void deleteUsedConfiguration()
    {
        QFETCH(QString, button);
        QFETCH(bool, removed);
        ListFixture f;
        auto* prompts = ScriptedPrompts::install();
        QUndoStack* stack = UndoStack::getUndoStack();
        const QSharedPointer<TpConfig> panel = f.configs()->configAt(0);
        const QSharedPointer<TpPage> target = panel->pages().last();
        // A widget of the panel jumps to its own page: that alone does not make it used.
        const QSharedPointer<TpWidget> own = target->widgetAt(0);
        own->setAction(QSharedPointer<TpAction>::create());
        own->action()->setMoveToPage(target);

        // A second configuration's widget jumps to a page of the panel.
        f.clickRow(0);
        f.trigger(f.widget.duplicateAction());
        const QSharedPointer<TpConfig> other = f.configs()->configAt(1);
        const QSharedPointer<TpWidget> jumper = other->pages().last()->widgetAt(0);
        QCOMPARE(jumper->action()->page(), other->pages().last());
        jumper->action()->setMoveToPage(target);
        const QStringList before = ProjectSnapshot::take(*f.project);
        const int steps = stack->index();

        DependencyDeleteDialog* shown = nullptr;
        nvtest::whenModalShown<DependencyDeleteDialog>([&shown, button](DependencyDeleteDialog* dialog) {
            shown = dialog;
            QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
        });
        f.clickRow(0);
        f.trigger(f.widget.deleteAction());
        QVERIFY(nvtest::modalHandled());
        QVERIFY(shown);
        QCOMPARE(f.configs()->indexOf(panel) < 0, removed);
        if (!removed) {
            QCOMPARE(stack->index(), steps);
            f.compareTo(before);
            return;
        }
        // The jump is cleared with the configuration, in one undo step.
        QVERIFY(!jumper->action() || jumper->action()->page() != target);
        QCOMPARE(stack->index(), steps + 1);
        stack->undo();
        f.compareTo(before);
        QCOMPARE(jumper->action()->page(), target);

        // The other configuration is used by nobody: the plain question, no dialog.
        const int asked = prompts->asked.size();
        prompts->buttons << UserPrompts::Ok;
        f.clickRow(1);
        f.trigger(f.widget.deleteAction());
        QCOMPARE(prompts->asked.size(), asked + 1);
        QCOMPARE(f.configs()->indexOf(other), -1);
    }
};

NV_TEST_MAIN(TestTouchpanelsWidget)
#include "tst_touchpanelswidget.moc"
