/*
 * Exercises SettingsTab over fixture projects: which tree items each driver family shows, how
 * clicks and setCurrentTab change the page, how a new number of slave drivers and its undo reach
 * the other pages, and how a login shows or hides the external modules page. The tests get at
 * inner widgets through the tab's page getters and findChild, and read the tree by item text. init
 * installs scripted prompts before each test, so message boxes are answered from a queue that must
 * be filled before the click that asks. The login test also lends its manager to the
 * CommunicationManager singleton and takes it back before that local object is destroyed.
 */
#include "connection/communicationmanager.h"
#include "connection/drivercommunicationguimanager.h"
#include "link/sessionfixture.h"
#include "controller/settings/analogouttab.h"
#include "controller/settings/dmxinputconfigsubtab.h"
#include "controller/settings/dmxouttab.h"
#include "controller/settings/dmxoutsettingswidget.h"
#include "controller/settings/keyboardssubtab.h"
#include "controller/settings/pidcontrollerssubtab.h"
#include "controller/settings/settingstab.h"
#include "controller/settings/systemcontrollerssubtab.h"
#include "controller/settings/systemtimesubtab.h"
#include "controller/settings/userssubtab.h"
#include "model/hardware/driver.h"
#include "settingstest.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QUndoStack>

using namespace settingstest;

namespace {

// Lists the item texts in tree order, each section before its children. isHidden() is the item's
// own flag, so the children of a collapsed section are listed too.
QStringList visibleItems(const SettingsTab& tab)
{
    QStringList names;
    QTreeWidgetItemIterator it(tab.tree());
    // The iterator dereferences to null after the last item, which ends the loop.
    for (; *it; ++it) {
        if (!(*it)->isHidden())
            names.append((*it)->text(0));
    }
    return names;
}

QTreeWidgetItem* itemNamed(const SettingsTab& tab, const QString& name)
{
    const QList<QTreeWidgetItem*> found = tab.tree()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    // value(0) gives null when nothing matches, so callers that dereference the result must pass a
    // name the tree contains, hidden or not.
    return found.value(0);
}

} // namespace

class TestSettingsTab : public QObject
{
    Q_OBJECT

private slots:
    // The tests fetch this object again with UserPrompts::instance() and cast it to
    // ScriptedPrompts. The cast holds because init has installed that type.
    void init() { ScriptedPrompts::install(); }
    void cleanup() { UserPrompts::install(nullptr); }

    void newTab()
    {
        SettingsTab tab;
        tab.show();
        // Fourteen items: External modules, the fifteenth, exists but stays hidden until a
        // suitable login.
        QCOMPARE(visibleItems(tab), QStringList({"System", "Controllers", "Time", "Parameters", "Inputs", "DMX input",
                                                 "Digital inputs", "Analog inputs", "PID controllers", "Modbus",
                                                 "Outputs", "DMX output", "Analog", "Users"}));
        QCOMPARE(tab.usersPage()->findChild<QTableWidget*>()->rowCount(), 0);
        QCOMPARE(tab.controllersPage()->project(), nullptr);

        // A null project keeps the items and opens on the first visible of Controllers and Time.
        tab.setProject(nullptr);
        QCOMPARE(tab.currentTab(), static_cast<QWidget*>(tab.controllersPage()));
        QVERIFY(itemNamed(tab, QStringLiteral("System"))->isExpanded());

        // A section changes no page; a page name shows its page.
        QTreeWidgetItem* inputs = itemNamed(tab, QStringLiteral("Inputs"));
        // The signal is emitted directly, which runs the tab's handler without needing the item to
        // be scrolled into view.
        emit tab.tree()->itemClicked(inputs, 0);
        QCOMPARE(tab.currentTab(), static_cast<QWidget*>(tab.controllersPage()));
        emit tab.tree()->itemClicked(itemNamed(tab, QStringLiteral("Users")), 0);
        QCOMPARE(tab.currentTab(), static_cast<QWidget*>(tab.usersPage()));

        // Choosing a page from code opens the section it belongs to and closes the one that was
        // open.
        tab.setCurrentTab(tab.modbusPage());
        QVERIFY(inputs->isExpanded());
        QVERIFY(!itemNamed(tab, QStringLiteral("System"))->isExpanded());
        const int index = tab.currentTabIndex();
        // An index out of range is ignored and the current page stays.
        tab.setCurrentTab(999);
        QCOMPARE(tab.currentTabIndex(), index);
        // A widget that is no page of the tab counts as not visible, and labelling it must simply
        // have no effect.
        QWidget stranger;
        QVERIFY(!tab.isTabVisible(&stranger));
        tab.setTabLabelText(&stranger, QStringLiteral("x"));
    }

    void pagesByFamily_data()
    {
        // The hidden column is the complete list for a family, since the test compares it with
        // every item in the tree.
        QTest::addColumn<QString>("family");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QString>("current");
        QTest::newRow("NV515") << "NV515" << QStringList({"Controllers", "External modules"}) << "Time";
        QTest::newRow("NV517") << "NV517"
                               << QStringList({"Controllers", "DMX input", "Analog inputs", "External modules",
                                               "PID controllers", "Analog"})
                               << "Time";
        // Of the three families this one shows Controllers, so the tab opens there. The others
        // hide it and open on Time.
        QTest::newRow("NV296") << "NV296" << QStringList({"External modules"}) << "Controllers";
    }

    void pagesByFamily()
    {
        QFETCH(QString, family);
        QFETCH(QStringList, hidden);
        QFETCH(QString, current);
        auto built = project(family);
        // Taken before the tab is bound, so that a write made while the pages load is caught as
        // well.
        const QStringList before = ProjectSnapshot::take(*built);
        SettingsTab tab;
        tab.resize(1200, 800);
        tab.show();
        tab.setProject(built.get());
        QTreeWidgetItemIterator it(tab.tree());
        // Checks both directions: a listed item must be hidden, and an item that is not listed
        // must be visible.
        for (; *it; ++it)
            QCOMPARE((*it)->isHidden(), hidden.contains((*it)->text(0)));
        QCOMPARE(tab.tree()->currentItem()->text(0), current);
        QVERIFY(itemNamed(tab, QStringLiteral("System"))->isExpanded());
        QVERIFY(!itemNamed(tab, QStringLiteral("Inputs"))->isExpanded());

        // Every page on show, none writes.
        for (int i = 0; i < tab.stack()->count(); ++i) {
            // Goes through the stack and not the tree, so pages whose items are hidden for this
            // family are asked for too.
            tab.setCurrentTab(tab.stack()->widget(i));
            QCoreApplication::processEvents();
        }
        // An empty string means that the two snapshots are equal.
        QCOMPARE(ProjectSnapshot::firstDifference(before, ProjectSnapshot::take(*built)), QString());
        QCOMPARE(tab.timePage()->project(), built.get());
        QCOMPARE(tab.pidPage()->project(), built.get());
        QCOMPARE(tab.externalModulesPage()->project(), built.get());
    }

    void controllersApplyReloadsEveryPage()
    {
        auto built = project(QStringLiteral("NV296"), 1);
        SettingsTab tab;
        tab.show();
        tab.setProject(built.get());
        // Created after setProject, so it counts only what Apply emits.
        QSignalSpy changed(&tab, &SettingsTab::projectConfigChanged);
        auto* lines = tab.dmxOutputPage()->settingsWidget()->findChild<QComboBox*>();
        // The box has two lines per driver, the master included: one slave gives (1 + 1) * 2 = 4,
        // two give 6 and none gives 2.
        QCOMPARE(lines->count(), 4);
        tab.controllersPage()->findChild<QSpinBox*>(QStringLiteral("spinBox_slaves"))->setValue(2);
        // Apply asks for confirmation during the click, so the answer has to be queued first.
        static_cast<ScriptedPrompts*>(UserPrompts::instance())->buttons.enqueue(UserPrompts::Ok);
        QTest::mouseClick(tab.controllersPage()->findChild<QPushButton*>(QStringLiteral("slavesApplyButton")),
                          Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(built->getSystemSettings()->getSlaveDriverCount(), 2);
        QCOMPARE(lines->count(), 6);
        QCOMPARE(tab.currentTab(), static_cast<QWidget*>(tab.controllersPage()));
        QCOMPARE(tab.analogOutputsPage()->rows().size(), 2);
    }

    // Apply is one step on the window's undo history; undo and redo bring the pages along.
    void controllersUndoReloadsEveryPage()
    {
        auto built = project(QStringLiteral("NV296"), 1);
        // Declared before the tab that is given its address, so it is destroyed after it.
        QUndoStack stack;
        SettingsTab tab;
        tab.setUndoStack(&stack);
        tab.show();
        tab.setProject(built.get());
        auto* lines = tab.dmxOutputPage()->settingsWidget()->findChild<QComboBox*>();
        auto* count = tab.controllersPage()->findChild<QSpinBox*>(QStringLiteral("spinBox_slaves"));
        auto* table = tab.controllersPage()->findChild<QTableWidget*>(QStringLiteral("tableWidget_slaves"));
        count->setValue(0);
        static_cast<ScriptedPrompts*>(UserPrompts::instance())->buttons.enqueue(UserPrompts::Ok);
        QTest::mouseClick(tab.controllersPage()->findChild<QPushButton*>(QStringLiteral("slavesApplyButton")),
                          Qt::LeftButton);
        QCOMPARE(stack.count(), 1);
        QCOMPARE(lines->count(), 2);

        stack.undo();
        QCOMPARE(built->getSystemSettings()->getSlaveDriverCount(), 1);
        // The page may reload after undo() has returned, so the count is polled. Once it is right,
        // the table and the lines are read directly.
        QTRY_COMPARE(count->value(), 1);
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(lines->count(), 4);
        stack.redo();
        QTRY_COMPARE(count->value(), 0);
        QCOMPARE(table->rowCount(), 0);
        QCOMPARE(lines->count(), 2);
    }

    void externalModulesFollowTheLogin_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("shown");
        QTest::newRow("NV515") << int(ControllerEmulator::NV515) << true;
        QTest::newRow("NV296 master") << int(ControllerEmulator::NV296) << true;
        QTest::newRow("NV517") << int(ControllerEmulator::NV517) << false;
    }

    void externalModulesFollowTheLogin()
    {
        QFETCH(int, model);
        QFETCH(bool, shown);
        // The emulator, session, manager and tab are declared in order of dependence, so each is
        // destroyed before what it relies on.
        ControllerEmulator emulator{ControllerEmulator::Model(model)};
        QVERIFY(emulator.start());
        std::unique_ptr<Upgrader> session;
        // The session class has to match the model the emulator plays. The default branch serves
        // NV296.
        switch (model) {
        case ControllerEmulator::NV515: session = linktest::makePatientSession<Upgrader_NV515>(emulator); break;
        case ControllerEmulator::NV517: session = linktest::makePatientSession<Upgrader_NV517>(emulator); break;
        default: session = linktest::makePatientSession<Upgrader_NV296>(emulator); break;
        }
        DriverCommunicationGUImanager manager;
        manager.setUpgrader(session.get());
        CommunicationManager::getInstance()->setDriverGuiManager(&manager);
        // The project is NV515 whatever the model, which shows that the page follows the driver
        // logged in to: with an NV517 it stays hidden.
        auto built = project(QStringLiteral("NV515"));
        SettingsTab tab;
        tab.show();
        tab.setProject(built.get());
        QSignalSpy managerChanged(&tab, &SettingsTab::driverManagerChanged);
        tab.setDriverManager(&manager);
        // Setting the same manager again must not emit a second change.
        tab.setDriverManager(&manager);
        QCOMPARE(managerChanged.count(), 1);
        QCOMPARE(tab.externalModulesPage()->driverManager(), &manager);
        QCOMPARE(tab.pidPage()->driverManager(), &manager);

        QSignalSpy logged(&manager, &DriverCommunicationGUImanager::loggedChanged);
        QCOMPARE(session->login(), Upgrader::LOGIN_OK);
        // The signal may arrive after login() has returned, hence the polling. The events run next
        // let the tab react.
        QTRY_COMPARE(logged.count(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(tab.isTabVisible(tab.externalModulesPage()), shown);
        if (shown) {
            // The page is made current first, so that the logoff removes the page on show and the
            // tab has to move to another, here Modbus.
            tab.setCurrentTab(tab.externalModulesPage());
            QVERIFY(session->logoff());
            QTRY_COMPARE(logged.count(), 2);
            QCoreApplication::processEvents();
            QVERIFY(!tab.isTabVisible(tab.externalModulesPage()));
            QCOMPARE(tab.currentTab(), static_cast<QWidget*>(tab.modbusPage()));
        }
        // Both holders let go of the manager before it is destroyed at the end of the test.
        tab.setDriverManager(nullptr);
        CommunicationManager::getInstance()->setDriverGuiManager(nullptr);
    }

    void languageChangeRelabels()
    {
        SettingsTab tab;
        QStringList before;
        QTreeWidgetItemIterator it(tab.tree());
        for (; *it; ++it) {
            // Each label is noted and then overwritten, so one that is not set again on the
            // language change would remain a question mark.
            before.append((*it)->text(0));
            (*it)->setText(0, QStringLiteral("?"));
        }
        // Hidden items count as well, so this is one more than the fourteen visible on a new tab.
        QCOMPARE(before.size(), 15);
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&tab, &change);
        QStringList after;
        QTreeWidgetItemIterator again(tab.tree());
        for (; *again; ++again)
            after.append((*again)->text(0));
        QCOMPARE(after, before);
    }
};

NV_TEST_MAIN(TestSettingsTab)
#include "tst_settingstab.moc"
