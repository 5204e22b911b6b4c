// The addressing tab in the main window: tab 2 with the window's project and undo stack,
// its edits undone through the window's Edit menu.

#include "addressing/addresstab.h"
#include "addressing/dmxaddresslistmodel.h"
#include "addressing/dmxaddresslistview.h"
#include "app/commandline.h"
#include "app/nolvex_designer.h"
#include "model/hardware/channelitem.h"
#include "model/hardware/projectelement.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/undostack.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "widgets/iconloader.h"
#include "widgets/separatetabwidget.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>
#include <QtTest>

#include <memory>

using Elements = QList<QSharedPointer<ProjectElement>>;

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

    static QAction* editAction(const Nolvex_Designer& window, const QString& text)
    {
        for (QAction* menu : window.menuBar()->actions()) {
            if (!menu->menu())
                continue;
            for (QAction* action : menu->menu()->actions()) {
                if (action->text() == text)
                    return action;
            }
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(CommandLine::getInstance()->parse({QStringLiteral("NvDesigner")}));
        IconLoader::getInstance()->loadIcons();
        ProjectManager::getInstance()->setProjectType(QStringLiteral("NV296"));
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

        QAction* undo = editAction(window, QStringLiteral("Undo"));
        QAction* redo = editAction(window, QStringLiteral("Redo"));
        QVERIFY(undo && redo);
        QVERIFY(undo->isEnabled());
        undo->trigger();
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
};

QTEST_MAIN(TestWindowAddress)
#include "tst_windowaddress.moc"
