// The addressing tab in the main window: tab 2 with the window's project and undo stack,
// its edits undone through the window's Edit menu.

#include "addressing/addresstab.h"
#include "addressing/dmxaddresslistmodel.h"
#include "addressing/dmxaddresslistview.h"
#include "app/commandline.h"
#include "app/nolvex_designer.h"
#include "lists/projectelementsandgroupstreewidget.h"
#include "lists/abstractzonelistview.h"
#include "lists/projectzoneswidget.h"
#include "model/hardware/channelitem.h"
#include "model/hardware/projectelementgroup.h"
#include "model/hardware/projectelement.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/hardware/projectzone.h"
#include "model/undostack.h"
#include "plan/customgraphicsscene.h"
#include "plan/graphicprojectwidget.h"
#include "plan/nvgraphicsview.h"
#include "lists/projectelementsgui.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "widgets/iconloader.h"
#include "widgets/separatetabwidget.h"
#include "support/testregistry.h"
#include "windowtest.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>
#include <QtTest>

#include <memory>

using Elements = QList<QSharedPointer<ProjectElement>>;
using Channels = QList<QSharedPointer<ChannelItem>>;

class TestWindowAddress : public QObject
{
    Q_OBJECT

    static Project* open(Nolvex_Designer& window)
    {
        ProjectFixture::Options options;
        options.family = QStringLiteral("NV296");
        options.fixtures = 6;
        std::unique_ptr<Project> built = ProjectFixture::build(options);
        ProjectFixture::addElementGroups(*built);
        // Two fixtures on one slot, one unpatched.
        built->getProjectElementAt(3)->setAddressing(0, 1);
        built->getProjectElementAt(4)->setAddressing(-1, -1);
        Project* project = built.get();
        window.projectReadOk(built.release(), QString());
        return project;
    }

    // The window shown over that project; null when it never showed.
    static Project* openShown(Nolvex_Designer& window)
    {
        window.resize(1400, 900);
        Project* project = open(window);
        window.show();
        return QTest::qWaitForWindowExposed(&window) ? project : nullptr;
    }

private slots:
    void initTestCase()
    {
        nvtest::prepareWindowRun(QStringLiteral("NV296"));
    }

    void init() { ScriptedPrompts::install(); }
    void cleanup() { UserPrompts::install(nullptr); }

    void tabInTheWindow()
    {
        Nolvex_Designer window;
        window.resize(1400, 900);
        auto* tab = window.findChild<AddressTab*>();
        QVERIFY(tab);
        QCOMPARE(window.mainTabWidget()->widget(Nolvex_Designer::Address), static_cast<QWidget*>(tab));
        QCOMPARE(tab->project(), nullptr);

        Project* project = open(window);
        QCOMPARE(tab->project(), project);
        QCOMPARE(tab->addressModel()->dmxUniverseIndex(), 0);
        window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Address);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(tab->isVisible());

        window.slotCloseProject();
        QCOMPARE(tab->project(), nullptr);
        QCOMPARE(tab->addressModel()->project(), nullptr);
    }

    // "Address all" in the window's tab is one step of the window's undo history; the
    // Edit menu's Undo gives the patch back, Redo places again.
    void addressAllUndoesThroughTheWindow()
    {
        Nolvex_Designer window;
        window.resize(1400, 900);
        Project* project = open(window);
        window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Address);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* tab = window.findChild<AddressTab*>();
        const QStringList before = ProjectSnapshot::take(*project);

        tab->addressAllAction()->trigger();
        QCOMPARE(UndoStack::getUndoStack()->count(), 1);
        const QStringList after = ProjectSnapshot::take(*project);
        QVERIFY(!ProjectSnapshot::firstDifference(before, after).isEmpty());
        QCOMPARE(project->getProjectElementAt(4)->getChannelAt(0)->getUniverseIndex(), 0);
        // The grid shows the new patch: the shared slot is free of conflict.
        QCOMPARE(tab->addressModel()->index(1).data(DmxAddressListModel::DeviceNumberRole).toInt(), 1);

        // The Edit menu names the step.
        QAction* undo = window.undoAction();
        QAction* redo = window.redoAction();
        QCOMPARE(undo->text(), QStringLiteral("Undo Address all elements"));
        QVERIFY(undo->isEnabled());
        undo->trigger();
        QCOMPARE(redo->text(), QStringLiteral("Redo Address all elements"));
        QCOMPARE(ProjectSnapshot::firstDifference(before, ProjectSnapshot::take(*project)), QString());
        QCOMPARE(tab->addressModel()->index(1).data(DmxAddressListModel::DeviceNumberRole).toInt(), -2);
        redo->trigger();
        QCOMPARE(ProjectSnapshot::firstDifference(after, ProjectSnapshot::take(*project)), QString());
    }

    // A press in the grid leaves the tab as a selection of fixtures.
    void gridSelectionLeavesTheTab()
    {
        Nolvex_Designer window;
        window.resize(1400, 900);
        Project* project = open(window);
        window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Address);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* tab = window.findChild<AddressTab*>();
        QSignalSpy selected(tab, &AddressTab::selectionChanged);
        DmxAddressListView* grid = tab->addressView();
        grid->doItemsLayout();
        const QModelIndex cell = grid->model()->index(14, 0);
        grid->scrollTo(cell);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
        QVERIFY(!selected.isEmpty());
        QCOMPARE(selected.last().at(0).value<Elements>(), Elements{project->getProjectElementAt(5)});
    }

    // A fixture clicked on the plan tab is selected in the address grid (and on the tab's
    // own plan); one picked in the grid is selected on the plan tab and in the element list.
    void selectionTravelsBetweenPlanTabAndGrid()
    {
        Nolvex_Designer window;
        Project* project = openShown(window);
        QVERIFY(project);
        auto* tab = window.findChild<AddressTab*>();
        auto* plan = qobject_cast<GraphicProjectWidget*>(window.mainTabWidget()->widget(Nolvex_Designer::VisualProject));
        auto* panel = window.findChild<ProjectElementsGUI*>();
        QVERIFY(tab && plan && panel);
        QCOMPARE(window.currentTab(), int(Nolvex_Designer::VisualProject));
        QTRY_VERIFY(!plan->getScene()->isLayoutPending());

        const QSharedPointer<ProjectElement> onPlan = project->getProjectElementAt(2);
        const QPoint at =
            plan->getView()->mapFromScene(plan->getScene()->mapFromProject(onPlan->getPosition()));
        QTest::mouseClick(plan->getView()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(plan->getScene()->selectedProjectElements(), Elements{onPlan});
        QTRY_COMPARE(tab->addressView()->selectedElements(), Elements{onPlan});
        QCOMPARE(tab->getGraphicProject()->selectedProjectElements(), Elements{onPlan});
        const QModelIndex onPlanCell = tab->addressModel()->index(onPlan->getChannelAt(0)->getAddress());
        QVERIFY(tab->addressView()->selectionModel()->isSelected(onPlanCell));

        window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Address);
        QVERIFY(tab->isVisible());
        DmxAddressListView* grid = tab->addressView();
        grid->doItemsLayout();
        const QSharedPointer<ProjectElement> inGrid = project->getProjectElementAt(5);
        const QModelIndex cell = grid->model()->index(inGrid->getChannelAt(0)->getAddress(), 0);
        grid->scrollTo(cell);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
        QCOMPARE(grid->selectedElements(), Elements{inGrid});
        QTRY_COMPARE(plan->selectedProjectElements(), Elements{inGrid});
        QTRY_COMPARE(panel->getTree()->selectedElements(), Elements{inGrid});
        // Back on the plan tab the fixture is the scene's selection.
        window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::VisualProject);
        QTRY_COMPARE(plan->getScene()->selectedProjectElements(), Elements{inGrid});
        // Nothing of this was an edit.
        QCOMPARE(UndoStack::getUndoStack()->count(), 0);
    }

    // While the addressing tab is shown, the element list lists channels: a channel picked
    // there is selected in the grid, and the channels of a split fixture picked in the grid
    // are selected in the list.
    void channelSelectionTravelsBetweenListAndGrid()
    {
        Nolvex_Designer window;
        Project* project = openShown(window);
        QVERIFY(project);
        const QSharedPointer<ProjectElement> split = project->getProjectElementAt(0);
        split->setSplitted(true);
        window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Address);
        auto* tab = window.findChild<AddressTab*>();
        ProjectElementsAndGroupsTreeWidget* tree = window.findChild<ProjectElementsGUI*>()->getTree();

        const QSharedPointer<ChannelItem> listed = project->getProjectElementAt(5)->getChannelAt(1);
        QVERIFY(listed);
        QTreeWidgetItem* item = tree->itemOf(listed);
        QVERIFY(item);
        tree->clearSelection();
        item->setSelected(true);
        QTRY_COMPARE(tab->addressView()->selectedChannels(), Channels{listed});
        const QModelIndex listedCell = tab->addressModel()->index(listed->getAddress());
        QVERIFY(tab->addressView()->selectionModel()->isSelected(listedCell));

        tree->clearSelection();
        DmxAddressListView* grid = tab->addressView();
        grid->doItemsLayout();
        const QSharedPointer<ChannelItem> picked = split->getChannelAt(0);
        const QModelIndex cell = grid->model()->index(picked->getAddress(), 0);
        grid->scrollTo(cell);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
        QVERIFY(grid->selectedChannels().contains(picked));
        QTRY_VERIFY(tree->itemOf(picked)->isSelected());
        QVERIFY(!item->isSelected());
        QCOMPARE(UndoStack::getUndoStack()->count(), 0);
    }

    // The element list's active group and the zone list's zones reach the tab's scene.
    void groupAndZonesReachTheTabScene()
    {
        Nolvex_Designer window;
        Project* project = openShown(window);
        QVERIFY(project);
        auto* tab = window.findChild<AddressTab*>();
        auto* zones = window.findChild<ProjectZonesWidget*>();
        ProjectElementsAndGroupsTreeWidget* tree = window.findChild<ProjectElementsGUI*>()->getTree();
        CustomGraphicsScene* scene = tab->getScene();
        QTRY_VERIFY(!scene->isLayoutPending());

        QVERIFY(project->getProjectElementGroupsCount() > 0);
        const QSharedPointer<ProjectElementGroup> group = project->getProjectElementGroupAt(0);
        tree->clearSelection();
        QTRY_VERIFY(!scene->isLayoutPending());
        tree->itemOf(group)->setSelected(true);
        // The group reaches the scene at once (the selections follow later): it lays
        // itself out again.
        QVERIFY(scene->isLayoutPending());

        QAbstractItemModel* model = zones->zoneView()->model();
        QVERIFY(model->rowCount() >= 2);
        zones->zoneView()->selectionModel()->select(model->index(1, 0), QItemSelectionModel::ClearAndSelect);
        QCOMPARE(scene->getActiveZones(), QList<QSharedPointer<ProjectZone>>{project->getProjectZoneAt(1)});
        zones->zoneView()->selectionModel()->clearSelection();
        QCOMPARE(scene->getActiveZones(), QList<QSharedPointer<ProjectZone>>{});
    }
};

NV_TEST_MAIN(TestWindowAddress)
#include "tst_windowaddress.moc"
