/*
 * Checks the filterable entity list and the tab page around it, with a project's scenes as the
 * entities. SceneList passes the project's add and remove signals on to the list under test, and
 * ScenesTab counts the calls that reach the page's hooks. The tests attach a project with
 * setProject(), then change names, filter or selection or send keys, and compare shown rows and
 * emitted signals. Each project is declared before the list or tab that reads it, so it is
 * destroyed after it.
 */
#include "support/testenv.h"

#include "core/preferences.h"
#include "lists/namedentityconfigtab.h"
#include "lists/namedentitylistwidget.h"
#include "model/project.h"
#include "model/projectscene.h"
#include "support/widgets/modaldriver.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testregistry.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QToolBar>
#include <QtTest>

#include <memory>

using EntityPtr = QSharedPointer<NamedEntity>;

namespace {

// The scenes of a project.
class SceneList : public NamedEntityListWidget
{
public:
    void setProject(Project* project) override
    {
        // Without this, the old project would go on reporting to this list, and setting the same
        // project twice would report each change twice.
        if (m_project)
            disconnect(m_project, nullptr, this, nullptr);
        // Goes from the last index down, so a removal does not shift the indexes still to come: 2,
        // 1, 0 for three scenes. The loop uses m_size and not count(), because a filter can hide
        // rows whose entities are still held.
        for (int i = m_size - 1; i >= 0; --i)
            namedEntityRemoved(i);
        m_size = 0;
        m_project = project;
        if (!project)
            return;
        connect(project, &Project::ProjectSceneAdded, this, [this](int index) {
            namedEntityAdded(index, m_project->getProjectSceneAt(index));
            ++m_size;
        });
        connect(project, &Project::ProjectSceneRemoved, this, [this](int index) {
            namedEntityRemoved(index);
            --m_size;
        });
        for (int i = 0; i < project->getProjectScenesCount(); ++i) {
            namedEntityAdded(i, project->getProjectSceneAt(i));
            ++m_size;
        }
    }

private:
    Project* m_project = nullptr;
    // Number of project scenes handed to the list, hidden ones included; count() gives only the
    // rows that pass the filter.
    int m_size = 0;
};

class ScenesTab : public NamedEntityConfigTab
{
public:
    explicit ScenesTab(NamedEntityListWidget* list)
        : NamedEntityConfigTab(list)
    {
    }
    int copies = 0;
    int deletes = 0;
    int activeChanges = 0;
    QAction* editAction() const { return m_editAction; }
    QList<QAction*> actions() const { return m_toolBar->actions(); }

protected:
    void slotCopyActionTriggered() override { ++copies; }
    void slotDeleteActionTriggered() override { ++deletes; }
    void activeConfigElementChanged(QSharedPointer<ProjectConfigElement>) override { ++activeChanges; }
};

QStringList shownNames(const QListWidget& list)
{
    QStringList names;
    for (int i = 0; i < list.count(); ++i)
        names << list.item(i)->text();
    return names;
}

// selectedItems() promises no row order, so the rows are sorted before a test compares them with
// an ascending list.
QList<int> selectedRows(const QListWidget& list)
{
    QList<int> rows;
    for (QListWidgetItem* item : list.selectedItems())
        rows << list.row(item);
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::unique_ptr<Project> namedProject(const QStringList& names)
{
    ProjectFixture::Options options;
    options.scenes = names.size();
    std::unique_ptr<Project> project = ProjectFixture::build(options);
    for (int i = 0; i < names.size(); ++i)
        project->getProjectSceneAt(i)->setName(names.at(i));
    return project;
}

} // namespace

class TestNamedEntityList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<EntityPtr>();
        m_prompts = ScriptedPrompts::install();
    }

    // filterKeepsSourceOrder() turns exact matching on in the shared Preferences object for some
    // data rows; without the reset a later test would inherit it. Queued choices and recorded
    // questions are dropped for the same reason.
    void init()
    {
        Preferences::getInstance()->setNamedEntityFilter(Qt::CaseInsensitive, QRegExp::RegExp, false);
        m_prompts->choices.clear();
        m_prompts->asked.clear();
    }

    void filterKeepsSourceOrder_data()
    {
        QTest::addColumn<bool>("exact");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("shown");
        const QStringList all{"Front", "Front wash", "Back", "Side front", "Stage"};
        QTest::newRow("empty") << false << QString() << all;
        QTest::newRow("partial") << false << "front" << QStringList{"Front", "Front wash", "Side front"};
        QTest::newRow("exact") << true << "front" << QStringList{"Front"};
        // Exact mode has to match the whole name: "Front wash" contains an s and would pass "S.*"
        // as a partial match, but it does not start with one.
        QTest::newRow("exact pattern") << true << "S.*" << QStringList{"Side front", "Stage"};
        QTest::newRow("invalid pattern") << false << "(" << QStringList{};
    }

    void filterKeepsSourceOrder()
    {
        QFETCH(bool, exact);
        QFETCH(QString, filter);
        QFETCH(QStringList, shown);
        Preferences::getInstance()->setNamedEntityFilter(Qt::CaseInsensitive, QRegExp::RegExp, exact);
        std::unique_ptr<Project> project = namedProject({"Front", "Front wash", "Back", "Side front", "Stage"});
        SceneList list;
        list.setProject(project.get());
        QSignalSpy results(&list, &NamedEntityListWidget::filterResultChanged);
        // Starts from a filter that leaves one row, so the second call has to bring rows back: the
        // empty filter goes from "Back" to all five names. Each call announces its result once,
        // also for an empty or invalid pattern, hence two signals.
        list.setNameFilter(QStringLiteral("Back"));
        list.setNameFilter(filter);
        QCOMPARE(shownNames(list), shown);
        QCOMPARE(results.count(), 2);
        // Rows coming back take their places in source order.
        list.setNameFilter(QString());
        QCOMPARE(shownNames(list), (QStringList{"Front", "Front wash", "Back", "Side front", "Stage"}));
    }

    void followsNamesAndTheSource()
    {
        std::unique_ptr<Project> project = namedProject({"Front", "Back", "Side"});
        SceneList list;
        list.setProject(project.get());
        list.setNameFilter(QStringLiteral("^[FB]"));
        // "Wash" no longer matches ^[FB], so its row goes and "Back" moves up to row 0. Then
        // "Side" becomes "Beam", starts to match and appears behind "Back".
        project->getProjectSceneAt(0)->setName(QStringLiteral("Wash"));
        QCOMPARE(shownNames(list), QStringList{"Back"});
        project->getProjectSceneAt(2)->setName(QStringLiteral("Beam"));
        QCOMPARE(shownNames(list), (QStringList{"Back", "Beam"}));
        // Source index 1 is shown in row 0 now, because the hidden "Wash" takes up an index but no
        // row.
        project->getProjectSceneAt(1)->setDescription(QStringLiteral("upstage"));
        QCOMPARE(list.item(0)->toolTip(), QStringLiteral("upstage"));

        // A position outside the list names nothing.
        list.namedEntityRemoved(7);
        list.namedEntityRemoved(-1);
        QCOMPARE(list.count(), 2);
    }

    void removingAnOpenEntity()
    {
        std::unique_ptr<Project> project = namedProject({"A", "B", "C"});
        SceneList list;
        list.setProject(project.get());
        const EntityPtr active = project->getProjectSceneAt(1);
        list.setActiveEntity(active);
        QSignalSpy opened(&list, &NamedEntityListWidget::entityDoubleClicked);
        QSignalSpy results(&list, &NamedEntityListWidget::filterResultChanged);
        project->removeProjectSceneAt(1);
        // Removing the open entity is announced as a double click on a null entity, while
        // getActiveEntity() still returns the removed scene. Removing "A" afterwards adds no
        // announcement, since it was not the active one.
        QCOMPARE(opened.count(), 1);
        QVERIFY(!opened.first().at(0).value<EntityPtr>());
        QCOMPARE(results.count(), 1);
        QCOMPARE(list.getActiveEntity(), active);
        project->removeProjectSceneAt(0);
        QCOMPARE(opened.count(), 1);
    }

    void marks()
    {
        std::unique_ptr<Project> project = namedProject({"A", "B", "C"});
        SceneList list;
        list.setProject(project.get());
        list.setActiveEntity(project->getProjectSceneAt(0));
        // Scene 0 is both active and edited, and its colour differs from that of scene 2, which is
        // only edited: active wins. Scene 1 is neither, so its foreground colour stays invalid.
        list.setEditedEntities({project->getProjectSceneAt(0), project->getProjectSceneAt(2)});
        QCOMPARE(list.item(0)->foreground().color(), QColor(65, 169, 76));
        QCOMPARE(list.item(0)->font().weight(), int(QFont::Bold));
        QCOMPARE(list.item(2)->foreground().color(), QColor(78, 148, 235));
        QCOMPARE(list.item(1)->font().weight(), int(QFont::Normal));
        QVERIFY(!list.item(1)->foreground().color().isValid());

        // A new row keeps the plain look until the next colouring.
        QSharedPointer<ProjectScene> added(new ProjectScene);
        added->setName(QStringLiteral("D"));
        project->addProjectScene(added);
        list.setEditedEntities({added});
        QCOMPARE(list.item(3)->foreground().color(), QColor(78, 148, 235));

        bool anyOpened = false;
        list.selectAll();
        // "A" is active and "D" edited, which leaves "B" and "C" of the four selected rows. "C"
        // was edited before, but the second setEditedEntities() replaced that set; a merged set
        // would leave only "B".
        QCOMPARE(list.getSelectedNotOpenedEntities(&anyOpened).size(), 2);
        QVERIFY(anyOpened);
        list.clearActiveEntities();
        QVERIFY(!list.getActiveEntity());
        QVERIFY(list.getEditedEntities().isEmpty());
    }

    void keys_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QList<int>>("after");
        const int ctrl = Qt::ControlModifier;
        const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        // Ctrl with a digit selects every n-th row, starting at the current row, or at row 0
        // without one, and adds to the selection that exists. From row 4 with step 3 that is 4 and
        // 7, as 10 is past the end; row 1 stays.
        QTest::newRow("ctrl+3 from row 4") << 4 << QList<int>{1} << int(Qt::Key_3) << ctrl << QList<int>{1, 4, 7};
        QTest::newRow("ctrl+3 without current") << -1 << QList<int>{} << int(Qt::Key_3) << ctrl
                                                << QList<int>{0, 3, 6, 9};
        // Shift turns the step into a deselection. On a US keyboard Shift+2 arrives as @, so rows
        // 0, 2, 4, 6 and 8 leave the full selection.
        QTest::newRow("ctrl+shift+@ without current")
            << -1 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << int(Qt::Key_At) << ctrlShift << QList<int>{1, 3, 5, 7, 9};
        QTest::newRow("ctrl+a selects") << -1 << QList<int>{2} << int(Qt::Key_A) << ctrl
                                        << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        // Ctrl+A clears the selection when all rows are selected already; with only row 2 selected
        // it selects all.
        QTest::newRow("ctrl+a deselects") << -1 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << int(Qt::Key_A) << ctrl
                                          << QList<int>{};
        QTest::newRow("ctrl+i") << -1 << QList<int>{0, 9} << int(Qt::Key_I) << ctrl << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("keypad digit is not a shortcut") << -1 << QList<int>{} << int(Qt::Key_3)
                                                        << int(Qt::ControlModifier | Qt::KeypadModifier) << QList<int>{};
    }

    void keys()
    {
        QFETCH(int, current);
        QFETCH(QList<int>, before);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QList<int>, after);
        std::unique_ptr<Project> project = ProjectFixture::build([] {
            ProjectFixture::Options options;
            options.scenes = 10;
            return options;
        }());
        SceneList list;
        list.setProject(project.get());
        // NoUpdate moves the current row without selecting it, and clearSelection() leaves the
        // current row alone, so start row and selection are set independently.
        if (current >= 0)
            list.setCurrentRow(current, QItemSelectionModel::NoUpdate);
        list.clearSelection();
        for (int row : before)
            list.item(row)->setSelected(true);
        QTest::keyClick(&list, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(selectedRows(list), after);
    }

    void returnAsksForEditing()
    {
        std::unique_ptr<Project> project = namedProject({"A", "B"});
        SceneList list;
        list.setProject(project.get());
        QSignalSpy edit(&list, &NamedEntityListWidget::editRequested);
        QTest::keyClick(&list, Qt::Key_Return);
        QCOMPARE(edit.count(), 0);
        list.item(1)->setSelected(true);
        QTest::keyClick(&list, Qt::Key_Enter);
        QCOMPARE(edit.count(), 1);
    }

    void rangeDialog()
    {
        std::unique_ptr<Project> project = namedProject({"1", "2", "3", "4", "5", "6"});
        SceneList list;
        list.setProject(project.get());
        list.item(5)->setSelected(true);
        // The handler is set before the key press, because a modal dialog keeps the key press from
        // returning until it is closed. Positions in the dialog count from 1: every second one
        // from 2 to 5 gives 2 and 4, which are rows 1 and 3. Row 5 stays selected from before.
        nvtest::whenModalShown<SelectionDialog>([](SelectionDialog* dialog) {
            dialog->setEvery(2);
            dialog->setFrom(2);
            dialog->setTo(5);
            dialog->setMode(SelectionDialog::Select);
            dialog->accept();
        });
        QTest::keyClick(&list, Qt::Key_1, Qt::ControlModifier);
        QVERIFY(nvtest::modalHandled());
        QCOMPARE(selectedRows(list), (QList<int>{1, 3, 5}));
    }

    // The page around the list

    void findFieldFiltersOnceASecondLater()
    {
        std::unique_ptr<Project> project = namedProject({"Front", "Back"});
        auto* list = new SceneList;
        ScenesTab tab(list);
        tab.setProject(project.get());
        QSignalSpy results(list, &NamedEntityListWidget::filterResultChanged);
        // Three key presses lead to one filter run some time later: right after typing the filter
        // is still empty, and the spy then counts a single result. The 3000 ms are only an upper
        // limit, as wait() returns on the signal.
        QTest::keyClicks(tab.findField(), QStringLiteral("Fro"));
        QCOMPARE(list->nameFilter(), QString());
        QVERIFY(results.wait(3000));
        QCOMPARE(results.count(), 1);
        QCOMPARE(list->nameFilter(), QStringLiteral("Fro"));
        QCOMPARE(tab.findField()->property("match").toString(), QStringLiteral("match"));
        tab.findField()->setText(QStringLiteral("zzz"));
        QVERIFY(results.wait(3000));
        QCOMPARE(tab.findField()->property("match").toString(), QStringLiteral("noMatch"));
        tab.findField()->clear();
        QVERIFY(results.wait(3000));
        QCOMPARE(tab.findField()->property("match").toString(), QStringLiteral("noFilter"));
        QCOMPARE(list->count(), 2);
    }

    void actionsFollowTheSelection()
    {
        std::unique_ptr<Project> project = namedProject({"A", "B", "C"});
        auto* list = new SceneList;
        ScenesTab tab(list);
        tab.setProject(project.get());
        const auto enabled = [&tab] {
            QStringList names;
            // Hidden actions report themselves disabled.
            for (QAction* action : tab.actions()) {
                if (action->isVisible() && action->isEnabled())
                    names << action->text();
            }
            return names;
        };
        QCOMPARE(enabled(), QStringList{"New"});
        list->item(0)->setSelected(true);
        QCOMPARE(enabled(), (QStringList{"New", "Delete", "Edit", "Duplicate", "Check"}));
        list->item(1)->setSelected(true);
        QCOMPARE(enabled(), (QStringList{"New", "Delete", "Duplicate", "Check"}));

        QSignalSpy opened(list, &NamedEntityListWidget::entityDoubleClicked);
        // trigger() does nothing on a disabled action, and selecting two rows has disabled this
        // one. Even with two rows selected only one entity is opened, the first of them.
        tab.editAction()->setEnabled(true);
        tab.editAction()->trigger();
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.last().at(0).value<EntityPtr>(), EntityPtr(project->getProjectSceneAt(0)));
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(opened.count(), 2);

        QSignalSpy deselect(&tab, &NamedEntityConfigTab::deselect);
        QTest::keyClick(&tab, Qt::Key_Escape);
        QCOMPARE(deselect.count(), 1);
        QTest::keyClick(&tab, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(&tab, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(tab.copies, 1);
        QTest::keyClick(&tab, Qt::Key_Delete);
        QCOMPARE(tab.deletes, 1);
    }

    void oneProjectConnection()
    {
        std::unique_ptr<Project> project = namedProject({"A"});
        auto* list = new SceneList;
        ScenesTab tab(list);
        tab.setProject(project.get());
        // The second call with the same project must not add a connection: with two of them, one
        // change of the active element would reach the hook twice.
        tab.setProject(project.get());
        project->setActiveConfigElement(project->getProjectSceneAt(0));
        QCOMPARE(tab.activeChanges, 1);
    }

    // The answer is 0 for unused only, 1 for with dependencies and 2 for cancel, whichever buttons
    // are shown. With two buttons the one for unused is missing, so the button index is one lower
    // than the answer: 0 gives 1, and 1 gives 2. Closing the box reports -1 and counts as cancel.
    void deletionQuestion_data()
    {
        QTest::addColumn<bool>("removeUnused");
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("answer");
        QTest::newRow("unused") << true << 0 << 0;
        QTest::newRow("with dependencies") << true << 1 << 1;
        QTest::newRow("cancel") << true << 2 << 2;
        QTest::newRow("two buttons, dependencies") << false << 0 << 1;
        QTest::newRow("two buttons, cancel") << false << 1 << 2;
        QTest::newRow("closed") << false << -1 << 2;
    }

    void deletionQuestion()
    {
        QFETCH(bool, removeUnused);
        QFETCH(int, choice);
        QFETCH(int, answer);
        ScenesTab tab(new SceneList);
        m_prompts->choices.enqueue(choice);
        QCOMPARE(tab.askForDeletion(QStringLiteral("Remove?"), removeUnused), answer);
        QCOMPARE(m_prompts->asked.last().title, QStringLiteral("Warning"));
    }

private:
    ScriptedPrompts* m_prompts = nullptr;
};

NV_TEST_MAIN(TestNamedEntityList)
#include "tst_namedentitylist.moc"
