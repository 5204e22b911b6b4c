/*
 * Tests the list pages for scenes, masks and groups, and the tool box that holds them, through
 * their actions, views and dialogs. The kinds share several tests: a Kind travels from the data
 * row to Page, which creates the matching widget, and the free functions read the same kind back
 * from the project. Edits land on an undo stack shared by the whole application, which Page clears
 * on entry and exit. A typical test takes a snapshot, triggers one action and lets
 * expectUndoRestores() undo it and compare. Dialogs open inside trigger(), so their handler or
 * answer must be set up first.
 */
#include "support/testenv.h"

#include "configuration/events/projecteventswidget.h"
#include "configuration/events/projectstatuseswidget.h"
#include "configuration/configtab.h"
#include "configuration/configurationtoolbox.h"
#include "configuration/scenes/projectmaskdialog.h"
#include "configuration/scenes/projectmaskparamswidget.h"
#include "configuration/scenes/projectmaskswidget.h"
#include "configuration/scenes/projectscenedialog.h"
#include "configuration/scenes/projectsceneparamswidget.h"
#include "configuration/scenes/projectsceneprogramgroupswidget.h"
#include "configuration/scenes/projectsceneswidget.h"
#include "connection/drivercommunicationguimanager.h"
#include "core/preferences.h"
#include "editing/projectdependencychecker.h"
#include "model/nvmimedata.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/projectmask.h"
#include "model/projectscene.h"
#include "model/projectsceneprogramgroup.h"
#include "model/undostack.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/widgets/modaldriver.h"
#include "widgets/dependencydeletedialog.h"
#include "widgets/newnamedentitydialog.h"
#include "widgets/pagewidget.h"
#include "support/testregistry.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// Selects the list in the functions below and the widget in Page, and serves as a column type in
// the test data.
enum Kind { Scenes, Masks, Groups };

// Asks the fixture for 5 scenes, 4 masks and 4 groups and then appends two spares to each list, so
// the deletion tests can look for both used and unused rows.
std::unique_ptr<Project> listProject()
{
    ProjectFixture::Options options;
    options.scenes = 5;
    options.masks = 4;
    options.groups = 4;
    std::unique_ptr<Project> project = ProjectFixture::build(options);
    // Has to run before the spares are added. References made afterwards could reach the spares,
    // and the tests that need two unused rows could no longer rely on them.
    ProjectFixture::addCrossReferences(*project);
    // Elements that nothing uses, after the used ones.
    for (int i = 1; i <= 2; ++i) {
        auto scene = QSharedPointer<ProjectScene>::create();
        scene->setName(QStringLiteral("Spare scene %1").arg(i));
        project->addProjectScene(scene);
        auto mask = QSharedPointer<ProjectMask>::create();
        mask->setName(QStringLiteral("Spare mask %1").arg(i));
        project->addProjectMask(mask);
        auto group = QSharedPointer<ProjectSceneProgramGroup>::create();
        group->setName(QStringLiteral("Spare group %1").arg(i));
        project->addProjectSceneProgramGroup(group);
    }
    return project;
}

// Names come in list order, so callers can check positions as well as the number of rows.
QStringList names(const Project& project, Kind kind)
{
    QStringList result;
    switch (kind) {
    case Scenes:
        for (int i = 0; i < project.getProjectScenesCount(); ++i)
            result << project.getProjectSceneAt(i)->getName();
        break;
    case Masks:
        for (int i = 0; i < project.getProjectMasksCount(); ++i)
            result << project.getProjectMaskAt(i)->getName();
        break;
    case Groups:
        // The group getters are reached through a const_cast, for reading only; the project is not
        // changed.
        for (int i = 0; i < const_cast<Project&>(project).getProjectSceneProgramGroupsCount(); ++i)
            result << const_cast<Project&>(project).getProjectSceneProgramGroupAt(i)->getName();
        break;
    }
    return result;
}

// Asks the dependency checker anew on each call, so the answer follows the project's current
// state. The row must be a valid index of that kind's list.
bool isUsed(Project& project, Kind kind, int row)
{
    switch (kind) {
    case Scenes:
        return ProjectDependencyChecker::ProjectDependence(project.getProjectSceneAt(row), &project).isUsed();
    case Masks:
        return ProjectDependencyChecker::ProjectDependence(project.getProjectMaskAt(row), &project).isUsed();
    case Groups:
        return ProjectDependencyChecker::ProjectDependence(project.getProjectSceneProgramGroupAt(row), &project)
            .isUsed();
    }
    // None of the three kinds gets here; the line gives the function a result on every path.
    return false;
}

// Searches from the top and returns the first row whose use matches, or -1 if there is none. The
// tests that call it skip themselves on -1.
int firstRow(Project& project, Kind kind, bool used)
{
    for (int row = 0; row < names(project, kind).size(); ++row) {
        if (isUsed(project, kind, row) == used)
            return row;
    }
    return -1;
}

QSharedPointer<ProjectConfigElement> elementAt(Project& project, Kind kind, int row)
{
    switch (kind) {
    case Scenes:
        return project.getProjectSceneAt(row);
    case Masks:
        return project.getProjectMaskAt(row);
    case Groups:
        return project.getProjectSceneProgramGroupAt(row);
    }
    return {};
}

// One page of any kind over the fixture project, on the application's undo stack.
struct Page
{
    // Declared before the page, so it is destroyed after it.
    std::unique_ptr<Project> project = listProject();
    std::unique_ptr<ProjectConfigElementWidget> page;
    Kind kind;

    explicit Page(Kind pageKind)
        : kind(pageKind)
    {
        // Commands left by an earlier test would spoil the counts, as expectUndoRestores() wants
        // exactly one command on the stack.
        UndoStack::getUndoStack()->clear();
        switch (kind) {
        case Scenes:
            page.reset(new ProjectScenesWidget);
            break;
        case Masks:
            page.reset(new ProjectMasksWidget);
            break;
        case Groups:
            page.reset(new ProjectSceneProgramGroupsWidget);
            break;
        }
        page->setProject(project.get());
        // Gives the view a fixed size for its rows, which the drop test aims at by position.
        page->resize(300, 400);
        page->show();
    }
    ~Page()
    {
        // The page lets go of the project first, and the commands are dropped while the project's
        // elements still exist.
        page->setProject(nullptr);
        UndoStack::getUndoStack()->clear();
    }
    QListView* view() const { return page->view(); }
    // Replaces the earlier selection. Rows are added one by one, so they need not be neighbours,
    // and an empty list leaves nothing selected.
    void select(const QList<int>& rows) const
    {
        view()->selectionModel()->clearSelection();
        for (int row : rows)
            view()->selectionModel()->select(view()->model()->index(row, 0), QItemSelectionModel::Select);
    }
    // The leading :: picks the free function; without it the name would be looked up in this
    // struct and find this method.
    QStringList names() const { return ::names(*project, kind); }
    // Takes a snapshot made before the action. A count of exactly 1 proves that the action was a
    // single step however many elements it touched, and the comparison proves that undoing it
    // leaves no trace. A failed check returns only from this method and not from the test, so
    // callers use it as their last step.
    void expectUndoRestores(const QStringList& before) const
    {
        QCOMPARE(UndoStack::getUndoStack()->count(), 1);
        UndoStack::getUndoStack()->undo();
        const QStringList after = ProjectSnapshot::take(*project);
        QVERIFY2(after == before, qPrintable(ProjectSnapshot::firstDifference(before, after)));
    }
};

} // namespace

// Lets a Kind travel in a QVariant, which is how QtTest stores its data columns. It specialises a
// Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Kind)

class TestSceneLists : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_prompts = ScriptedPrompts::install(); }

    // Choices are cleared along with buttons, because a test that cancels early can leave a queued
    // answer behind that the next row would pick up.
    void init()
    {
        m_prompts->buttons.clear();
        m_prompts->choices.clear();
        m_prompts->asked.clear();
    }

    // QtTest does not run a slot whose name ends in _data as a test. This one is just a table that
    // other _data slots fill themselves from.
    void kinds_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("scenes") << Scenes;
        QTest::newRow("masks") << Masks;
        QTest::newRow("groups") << Groups;
    }

    void duplicateIsOneUndoStep_data() { kinds_data(); }
    void duplicateIsOneUndoStep()
    {
        QFETCH(Kind, kind);
        Page p(kind);
        const QStringList before = ProjectSnapshot::take(*p.project);
        const QStringList original = p.names();
        p.select({0, 1});
        QVERIFY(p.page->duplicateAction()->isEnabled());
        p.page->duplicateAction()->trigger();
        const QStringList now = p.names();
        QCOMPARE(now.size(), original.size() + 2);
        // Each copy goes right behind its original and not to the end of the list: A, B, C becomes
        // A, A - copy, B, B - copy, C.
        QCOMPARE(now.at(0), original.at(0));
        QCOMPARE(now.at(1), original.at(0) + QStringLiteral(" - copy"));
        QCOMPARE(now.at(2), original.at(1));
        QCOMPARE(now.at(3), original.at(1) + QStringLiteral(" - copy"));
        p.expectUndoRestores(before);
    }

    void reorderByADrop_data() { kinds_data(); }
    void reorderByADrop()
    {
        QFETCH(Kind, kind);
        Page p(kind);
        // The drop is aimed with visualRect(), so the window is waited for before any row's
        // position is used.
        QVERIFY(QTest::qWaitForWindowExposed(p.page.get()));
        const QStringList before = ProjectSnapshot::take(*p.project);
        const QStringList original = p.names();
        const int last = original.size() - 1;
        p.select({0});
        // The view builds this from its current selection, so row 0 must be selected first. The
        // test owns the result and keeps it alive until both events have been handled.
        std::unique_ptr<QMimeData> data(static_cast<DropMarkListView*>(p.view())->createDragData());
        const QPoint onLast = p.view()->visualRect(p.view()->model()->index(last, 0)).center();
        QDragEnterEvent enter(onLast, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(p.view()->viewport(), &enter);
        QDropEvent drop(onLast, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(p.view()->viewport(), &drop);
        // A drop on the middle of the last row puts the item behind that row: A, B, C becomes B,
        // C, A. The selection moves along and still covers one row.
        QCOMPARE(p.names().constLast(), original.constFirst());
        QCOMPARE(p.view()->selectionModel()->selectedIndexes().size(), 1);
        QCOMPARE(p.view()->selectionModel()->selectedIndexes().first().row(), last);

        // Items from another list never land.
        NvMimeData foreign;
        // Made here and not by the view, so it must be turned down even on the scenes page, where
        // it holds a scene of this very list. Had it landed, the stack would hold a second command
        // and the count of 1 at the end would fail.
        foreign.setScenes({p.project->getProjectSceneAt(0)});
        QDropEvent foreignDrop(onLast, Qt::MoveAction, &foreign, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(p.view()->viewport(), &foreignDrop);
        p.expectUndoRestores(before);
    }

    // An empty button name stands for an unused element, where a plain question is answered with
    // OK. Otherwise it is the object name of the button to press in the dependency dialog. Three
    // kinds with three cases each make nine rows.
    void deletions_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("used");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("removed");
        for (Kind kind : {Scenes, Masks, Groups}) {
            const char* name = kind == Scenes ? "scenes" : kind == Masks ? "masks" : "groups";
            QTest::addRow("%s unused, plain OK", name) << kind << false << "" << true;
            QTest::addRow("%s used, with dependencies", name) << kind << true << "removeWithDependencies" << true;
            QTest::addRow("%s used, cancelled", name) << kind << true << "cancel" << false;
        }
    }

    void deletions()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, used);
        QFETCH(QString, button);
        QFETCH(bool, removed);
        Page p(kind);
        const int row = firstRow(*p.project, kind, used);
        if (row < 0)
            QSKIP("the fixture has no such element");
        const QStringList before = ProjectSnapshot::take(*p.project);
        const int countBefore = p.names().size();
        p.select({row});
        if (button.isEmpty()) {
            m_prompts->buttons.enqueue(UserPrompts::Ok);
        } else {
            // Set up before the action, because the dialog blocks inside trigger() and nothing
            // after that call could press a button. The name is captured by value, so the handler
            // does not depend on this scope.
            nvtest::whenModalShown<DependencyDeleteDialog>([button](DependencyDeleteDialog* dialog) {
                // The button is found by its object name, so the names in the data rows have to
                // match those in the dialog.
                dialog->findChild<QPushButton*>(button)->click();
            });
        }
        p.page->deleteAction()->trigger();
        if (button.isEmpty()) {
            QCOMPARE(m_prompts->asked.size(), 1);
            QCOMPARE(m_prompts->asked.first().title, QStringLiteral("Warning"));
        } else {
            // Proves that the dialog did appear; a used element must not go without that question.
            QVERIFY(nvtest::modalHandled());
        }
        // Compares two truth values, so the one line covers both cases: the list is shorter by one
        // if removed is true and is not if it is false.
        QCOMPARE(p.names().size() == countBefore - 1, removed);
        // A cancelled deletion leaves no command, so expectUndoRestores(), which wants exactly
        // one, does not apply.
        if (!removed) {
            QCOMPARE(UndoStack::getUndoStack()->count(), 0);
            return;
        }
        p.expectUndoRestores(before);
    }

    // Here choice is the answer given when an element to be deleted is open for editing, and left
    // is the change in the number of rows. Choice 0 deselects and deletes both elements (-2),
    // choice 1 spares the open one (-1), and choice 2 deletes nothing (0).
    void openedItemsAsk_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("left");
        for (Kind kind : {Scenes, Masks}) {
            const char* name = kind == Scenes ? "scenes" : "masks";
            QTest::addRow("%s deselect items", name) << kind << 0 << -2;
            QTest::addRow("%s continue without them", name) << kind << 1 << -1;
            QTest::addRow("%s cancel", name) << kind << 2 << 0;
        }
    }

    void openedItemsAsk()
    {
        QFETCH(Kind, kind);
        QFETCH(int, choice);
        QFETCH(int, left);
        Page p(kind);
        const int count = p.names().size();
        const int unusedRow = firstRow(*p.project, kind, false);
        // Finds the next unused row, which firstRow() cannot do as it stops at the first match. If
        // there was no first one, the search starts at row 0 and its result does not matter, since
        // the test is skipped.
        const int otherUnused = [&] {
            for (int row = unusedRow + 1; row < count; ++row) {
                if (!isUsed(*p.project, kind, row))
                    return row;
            }
            return -1;
        }();
        if (unusedRow < 0 || otherUnused < 0)
            QSKIP("the fixture has too few unused elements");
        const QSharedPointer<ProjectConfigElement> opened = elementAt(*p.project, kind, unusedRow);
        // Only one of the two selected elements is open, which is why the three choices end in
        // three different row counts.
        p.project->setSelectedConfigElements(opened);
        p.select({unusedRow, otherUnused});
        m_prompts->choices.enqueue(choice);
        // Queued for the plain question that a deletion of unused elements asks. If the choice
        // ends the deletion before that, the answer is left over and init() removes it.
        m_prompts->buttons.enqueue(UserPrompts::Ok);
        p.page->deleteAction()->trigger();
        QVERIFY(!m_prompts->asked.isEmpty());
        QCOMPARE(p.names().size(), count + left);
        // After choice 0 nothing is open any more. After choice 1 the spared element stays open,
        // so the selection still has one entry.
        if (choice == 0)
            QVERIFY(Project::selectionElements(p.project->selectedConfigElements()).isEmpty());
        if (choice == 1)
            QCOMPARE(Project::selectionElements(p.project->selectedConfigElements()).size(), 1);
    }

    void newSceneThroughTheDialog()
    {
        Page p(Scenes);
        // The clash of names below is to be solved with a number. This is a global preference, so
        // it is set here and the result does not hang on its default.
        Preferences::getInstance()->setAutonameNamedEntities(true);
        // Renamed before the snapshot, so the new name belongs to the state that undo has to
        // restore.
        p.project->getProjectSceneAt(1)->setName(QStringLiteral("Blue"));
        const QStringList before = ProjectSnapshot::take(*p.project);
        const QString existing = QStringLiteral("Blue");
        nvtest::whenModalShown<ProjectSceneDialog>([existing](ProjectSceneDialog* dialog) {
            QTest::keyClicks(dialog->form()->nameEdit(), existing);
            // Return commits the name and presses the default button.
            QTest::keyClick(dialog->form()->nameEdit(), Qt::Key_Return);
            // Return may have closed the dialog already; it is accepted here only if it is still
            // open.
            if (dialog->isVisible())
                dialog->accept();
        });
        p.page->newAction()->trigger();
        QVERIFY(nvtest::modalHandled());
        const QSharedPointer<ProjectScene> added = p.project->getProjectSceneAt(p.project->getProjectScenesCount() - 1);
        // "Blue" is taken by the scene at index 1, so the new one becomes "Blue 1". It stands last
        // in the list and is opened for editing at once.
        QCOMPARE(added->getName(), existing + QStringLiteral(" 1"));
        QCOMPARE(p.project->activeConfigElement(), QSharedPointer<ProjectConfigElement>(added));
        p.expectUndoRestores(before);
    }

    void newMaskThroughTheDialog()
    {
        Page p(Masks);
        const QStringList before = ProjectSnapshot::take(*p.project);
        // Read before the mask is added, because one more mask can change what is proposed next.
        // The dialog is accepted without a typed name, so the mask must end up with this proposal.
        const QString proposed = p.project->defaultNewElementName(ProjectConfigElement::Mask);
        nvtest::whenModalShown<ProjectMaskDialog>([](ProjectMaskDialog* dialog) {
            dialog->form()->typeComboBox()->setCurrentIndex(2);
            dialog->accept();
        });
        p.page->newAction()->trigger();
        QVERIFY(nvtest::modalHandled());
        const QSharedPointer<ProjectMask> added = p.project->getProjectMaskAt(p.project->getProjectMasksCount() - 1);
        QCOMPARE(added->getName(), proposed);
        QCOMPARE(added->getMaskType(), ProjectMask::Minimal);
        p.expectUndoRestores(before);
    }

    void editOpensAndActivationOpensOne()
    {
        Page p(Scenes);
        p.select({0, 1, 2});
        p.page->editAction()->trigger();
        QCOMPARE(Project::selectionElements(p.project->selectedConfigElements()).size(), 3);
        // The signal is emitted by hand in place of a user activating the row. It replaces the
        // three open scenes with the single scene at row 3.
        emit p.view()->activated(p.view()->model()->index(3, 0));
        const auto selection = Project::selectionElements(p.project->selectedConfigElements());
        QCOMPARE(selection.size(), 1);
        QCOMPARE(selection.first(), QSharedPointer<ProjectConfigElement>(p.project->getProjectSceneAt(3)));

        Page groups(Groups);
        groups.select({0, 1});
        // Scenes can be opened three at a time, but groups only one by one: the action is off with
        // two selected and on with one.
        QVERIFY(!groups.page->editAction()->isEnabled());
        groups.select({1});
        QVERIFY(groups.page->editAction()->isEnabled());
    }

    // The proposal is one above the highest number found, not the first gap: 1 and 3 give 4, and 5
    // and 2 give 6 in spite of their order. A letter right after the digits rules a name out, as
    // in "2a", while " - copy" does not, and the text may stand inside a longer name.
    void groupNameProposals_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("proposal");
        QTest::newRow("none") << QStringList{} << "New group 1";
        QTest::newRow("1 and 3") << QStringList{"New group 1", "New group 3"} << "New group 4";
        QTest::newRow("2 and 5") << QStringList{"New group 5", "New group 2"} << "New group 6";
        QTest::newRow("2a not counted") << QStringList{"New group 2a"} << "New group 1";
        QTest::newRow("3b not counted") << QStringList{"New group 1", "New group 3b"} << "New group 2";
        QTest::newRow("4 - copy counts") << QStringList{"New group 4 - copy"} << "New group 5";
        QTest::newRow("inside a name") << QStringList{"Old New group 7"} << "New group 8";
        // 99999999999 is more than a 32-bit int can hold (2147483647). The name then counts as
        // having no number, so the proposal is 1.
        QTest::newRow("too many digits") << QStringList{"New group 99999999999"} << "New group 1";
    }

    void groupNameProposals()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, proposal);
        // Called on the class with plain strings, so the naming rule is tested without a page or a
        // project.
        QCOMPARE(ProjectSceneProgramGroupsWidget::proposedGroupName(existing), proposal);
    }

    void newGroupIsOneUndoStep()
    {
        Page p(Groups);
        const QStringList before = ProjectSnapshot::take(*p.project);
        QString offered;
        // Capturing by reference works because the handler runs while trigger() is still waiting
        // for the dialog, so the variable is alive.
        nvtest::whenModalShown<NewNamedEntityDialog>([&offered](NewNamedEntityDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("New group"));
            offered = dialog->getName();
            dialog->accept();
        });
        p.page->newAction()->trigger();
        QVERIFY(nvtest::modalHandled());
        QCOMPARE(p.names().constLast(), offered);
        p.expectUndoRestores(before);
    }

    // Only the Shows page differs: it is hidden for NV517 and visible for the other two, while
    // Statuses is visible for all three.
    void toolBoxPagesPerFamily_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("shows");
        QTest::addColumn<bool>("statuses");
        QTest::newRow("NV515") << "NV515" << true << true;
        QTest::newRow("NV296") << "NV296" << true << true;
        QTest::newRow("NV517") << "NV517" << false << true;
    }

    void toolBoxPagesPerFamily()
    {
        QFETCH(QString, family);
        QFETCH(bool, shows);
        QFETCH(bool, statuses);
        ConfigurationToolBox box;
        box.resize(300, 800);
        // Shown before the checks, since isVisible() is false for every page as long as the box is
        // hidden.
        box.show();
        std::unique_ptr<Project> project = ProjectFixture::build(family);
        box.setProject(project.get());
        QCOMPARE(box.pageForWidget(box.pageWidget(ConfigurationToolBox::Shows))->isVisible(), shows);
        QCOMPARE(box.pageForWidget(box.statusesWidget())->isVisible(), statuses);
        QCOMPARE(box.pageWidget(ConfigurationToolBox::Statuses), static_cast<QWidget*>(box.statusesWidget()));
        QCOMPARE(box.pageWidget(ConfigurationToolBox::Events), static_cast<QWidget*>(box.eventsWidget()));
        // These pages are visible whatever the family, and each one is folded once the project is
        // set.
        for (ConfigurationToolBox::Page page : {ConfigurationToolBox::Scenes, ConfigurationToolBox::Masks,
                                                ConfigurationToolBox::ElementGroups, ConfigurationToolBox::Events}) {
            QVERIFY(box.pageForWidget(box.pageWidget(page))->isVisible());
            QVERIFY(box.isCollapsed(box.pageWidget(page)));
        }
        QCOMPARE(box.scenesWidget()->getProject(), project.get());
        QCOMPARE(box.eventsWidget()->getProject(), project.get());
        QCOMPARE(box.statusesWidget()->getProject(), project.get());

        // A second project folds the pages again.
        box.expandItem(box.pageWidget(ConfigurationToolBox::Scenes));
        std::unique_ptr<Project> second = ProjectFixture::build(family);
        box.setProject(second.get());
        QVERIFY(box.isCollapsed(box.pageWidget(ConfigurationToolBox::Scenes)));
        // Both projects are declared after the box and destroyed before it, so the box has to let
        // go here. The pages checked below must drop their project as well.
        box.setProject(nullptr);
        QVERIFY(!box.masksWidget()->getProject());
        QVERIFY(!box.eventsWidget()->getProject());
        QVERIFY(!box.statusesWidget()->getProject());
        // Without a project the Shows page keeps the visibility that the last family gave it.
        QCOMPARE(box.pageForWidget(box.pageWidget(ConfigurationToolBox::Shows))->isVisible(), shows);
    }

    // The page titles top to bottom, as the user sees them.
    void toolBoxPageOrder()
    {
        ConfigurationToolBox box;
        QStringList titles;
        // Walks the enum by number, so its values must run from 0 without gaps, PageCount must
        // come last, and their order must be that of the eleven titles below.
        for (int page = 0; page < ConfigurationToolBox::PageCount; ++page) {
            QWidget* widget = box.pageWidget(ConfigurationToolBox::Page(page));
            QVERIFY(widget);
            titles << box.pageForWidget(widget)->getLabel();
        }
        QCOMPARE(titles, QStringList({"Scenes", "Masks", "Programs", "Shows", "Element groups", "Statuses", "Sequences",
                                      "Delays", "Events", "Mobile", "Touch panels"}));
    }

    // The connection manager reaches the Events page (its Run action) and the Scenes page;
    // the tool box follows the Config tab it was given and lets go of it when it is gone.
    void toolBoxHandsOnTheManagerAndFollowsTheTab()
    {
        ConfigurationToolBox box;
        DriverCommunicationGUImanager manager;
        box.setDriverManager(&manager);
        QCOMPARE(box.eventsWidget()->driverManager(), &manager);
        QCOMPARE(box.scenesWidget()->driverManager(), &manager);
        // A null manager has to be handed on like any other, so that neither page keeps the old
        // pointer.
        box.setDriverManager(nullptr);
        QVERIFY(!box.eventsWidget()->driverManager());
        QVERIFY(!box.scenesWidget()->driverManager());

        // Created on the heap without a parent, so the test can delete it while the box lives on.
        auto* tab = new ConfigTab;
        box.setConfigTab(tab);
        QCOMPARE(box.configTab(), tab);
        // disconnect() returns true only if there was a connection to remove, so this proves that
        // setConfigTab() connected the signal.
        QVERIFY(QObject::disconnect(tab, &ConfigTab::abstractEffectSet, &box, nullptr));
        delete tab;
        // The box was not told about the deletion, so its pointer must have become null by itself.
        QVERIFY(!box.configTab());
    }

    void toolBoxForwardsTheImport()
    {
        ConfigurationToolBox box;
        // A spy records only what is emitted after it was made, so it comes before the trigger. A
        // count of exactly 1 also rules out a signal passed on twice.
        QSignalSpy spy(&box, &ConfigurationToolBox::importScenesFromCSV);
        box.scenesWidget()->importAction()->trigger();
        QCOMPARE(spy.count(), 1);
    }

private:
    // Set once in initTestCase(); init() empties its lists before each test and row.
    ScriptedPrompts* m_prompts = nullptr;
};

NV_TEST_MAIN(TestSceneLists)
#include "tst_scenelists.moc"
