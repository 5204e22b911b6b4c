// The controller settings tab in the main window: tab 0 while a project is open, the
// window's project and connection front-end handed to it, and its pages editing that
// project.

#include "app/commandline.h"
#include "app/nolvex_designer.h"
#include "connection/communicationmanager.h"
#include "controller/settings/settingstab.h"
#include "controller/settings/systemcontrollerssubtab.h"
#include "controller/settings/systemparameterssubtab.h"
#include "model/hardware/drivertransitiontimes.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/undostack.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "widgets/iconloader.h"
#include "widgets/separatetabwidget.h"
#include "support/testregistry.h"
#include "windowtest.h"

#include <QDoubleSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

QTreeWidgetItem* itemNamed(const SettingsTab& tab, const QString& name)
{
    return tab.tree()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive).value(0);
}

// A click on the item's row in the section tree, as the user picks a page.
void clickItem(SettingsTab& tab, QTreeWidgetItem* item)
{
    QTreeWidget* tree = tab.tree();
    tree->scrollToItem(item);
    const QRect rect = tree->visualItemRect(item);
    QVERIFY(rect.isValid());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
}

} // namespace

class TestWindowSettings : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;

    static Project* open(Nolvex_Designer& window, const QString& family)
    {
        std::unique_ptr<Project> built = ProjectFixture::build(family);
        Project* project = built.get();
        window.projectReadOk(built.release(), QString());
        return project;
    }

private slots:
    void initTestCase()
    {
        nvtest::prepareWindowRun();
    }

    void init() { m_prompts = ScriptedPrompts::install(); }
    void cleanup() { UserPrompts::install(nullptr); }

    void tabFollowsTheProject_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("firstPage");
        QTest::newRow("NV515") << "NV515" << "Time";
        QTest::newRow("NV296") << "NV296" << "Controllers";
    }

    void tabFollowsTheProject()
    {
        QFETCH(QString, family);
        QFETCH(QString, firstPage);
        // The window opens projects of the family it runs for.
        ProjectManager::getInstance()->setProjectType(family);
        Nolvex_Designer window;
        window.resize(1400, 900);
        SettingsTab* tab = window.findChild<SettingsTab*>();
        QVERIFY(tab);
        QCOMPARE(window.settingsTab(), tab);
        QVERIFY(window.mainTabWidget()->widget(Nolvex_Designer::Settings) != tab);

        Project* project = open(window, family);
        QCOMPARE(window.getProject(), project);
        QCOMPARE(window.mainTabWidget()->widget(Nolvex_Designer::Settings), static_cast<QWidget*>(tab));
        QCOMPARE(tab->project(), project);
        QCOMPARE(tab->controllersPage()->project(), project);
        QCOMPARE(tab->driverManager(), CommunicationManager::getInstance()->driverGuiManager());
        QVERIFY(tab->driverManager());

        window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Settings);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(tab->isVisible());
        QCOMPARE(tab->tree()->currentItem()->text(0), firstPage);

        // Closing gives tab 0 back to the start screen and the pages no project.
        window.slotCloseProject();
        QCOMPARE(window.getProject(), nullptr);
        QVERIFY(window.mainTabWidget()->widget(Nolvex_Designer::Settings) != tab);
        QVERIFY(!tab->isVisible());
        QCOMPARE(tab->project(), nullptr);
        QCOMPARE(tab->controllersPage()->project(), nullptr);
    }

    // The pages write straight into the project: an edit made in the window reaches the
    // model at once and leaves the window's undo history as it was.
    void pageEditReachesTheProject()
    {
        ProjectManager::getInstance()->setProjectType(QStringLiteral("NV515"));
        Nolvex_Designer window;
        window.resize(1400, 900);
        Project* project = open(window, QStringLiteral("NV515"));
        const QStringList before = ProjectSnapshot::take(*project);
        window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Settings);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        SettingsTab* tab = window.settingsTab();

        // Showing every page writes nothing.
        for (int i = 0; i < tab->stack()->count(); ++i) {
            tab->setCurrentTab(tab->stack()->widget(i));
            QCoreApplication::processEvents();
        }
        QCOMPARE(ProjectSnapshot::firstDifference(before, ProjectSnapshot::take(*project)), QString());

        clickItem(*tab, itemNamed(*tab, QStringLiteral("Parameters")));
        QCOMPARE(tab->currentTab(), static_cast<QWidget*>(tab->parametersPage()));
        auto* spin = tab->parametersPage()->findChild<QDoubleSpinBox*>(QStringLiteral("sceneMasterSpinBox"));
        QVERIFY(spin);
        QVERIFY(spin->isVisible());
        const int undoCount = UndoStack::getUndoStack()->count();
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, QStringLiteral("2.5"));
        QTest::keyClick(spin, Qt::Key_Enter);
        const QTime stored = project->getSystemSettings()->driverTransitionTimes()->sceneMasterSmooth();
        QCOMPARE(stored.msecsSinceStartOfDay(), 2500);
        QCOMPARE(UndoStack::getUndoStack()->count(), undoCount);
    }
};

NV_TEST_MAIN(TestWindowSettings)
#include "tst_windowsettings.moc"
