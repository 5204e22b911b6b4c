// The controller settings tab in the main window: tab 0 while a project is open, the
// window's project and connection front-end handed to it, and its pages editing that
// project.

#include "app/commandline.h"
#include "app/nolvex_designer.h"
#include "connection/communicationmanager.h"
#include "controller/settings/settingstab.h"
#include "controller/settings/systemcontrollerssubtab.h"
#include "controller/settings/systemparameterssubtab.h"
#include "lists/projectelementsandgroupstreewidget.h"
#include "lists/projectelementsgui.h"
#include "model/hardware/channelitem.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/drivertransitiontimes.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/projectmask.h"
#include "model/projectscene.h"
#include "model/undostack.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/savedlayout.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "widgets/iconloader.h"
#include "widgets/separatetabwidget.h"
#include "support/testregistry.h"
#include "windowtest.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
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

// The addressing labels the Devices dock shows, one per plan element.
QStringList dockLabels(const Nolvex_Designer& window, const Project& project)
{
    ProjectElementsAndGroupsTreeWidget* tree = window.findChild<ProjectElementsGUI*>()->getTree();
    QStringList labels;
    for (const QSharedPointer<ProjectElement>& element : project.getElementList()) {
        const QTreeWidgetItem* item = tree->itemOf(element);
        labels << (item ? item->text(0) : QStringLiteral("<no item>"));
    }
    return labels;
}

// Opens the project in the window on Settings > Controllers, shown as a user sees it.
SystemControllersSubTab* openOnControllersPage(Nolvex_Designer& window, std::unique_ptr<Project> project)
{
    window.resize(1400, 900);
    window.projectReadOk(project.release(), QString());
    window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Settings);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return nullptr;
    return window.settingsTab()->controllersPage();
}

// Types the slave count into the page and clicks Apply, answering OK to its question.
void applySlaveCount(SystemControllersSubTab& page, int slaves, ScriptedPrompts& prompts)
{
    auto* count = page.findChild<QSpinBox*>(QStringLiteral("spinBox_slaves"));
    count->setFocus();
    count->selectAll();
    QTest::keyClicks(count, QString::number(slaves));
    QCOMPARE(count->value(), slaves);
    prompts.buttons.enqueue(UserPrompts::Ok);
    QTest::mouseClick(page.findChild<QPushButton*>(QStringLiteral("slavesApplyButton")), Qt::LeftButton);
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

    // An NV296 project with fixtures, scenes and masks on its slave: the count lowered to
    // 0 and applied leaves nothing that names the slave's universes, in the project, in the
    // Devices dock or in the saved file. Undo gives all of it back, redo takes it again.
    void removedSlaveLeavesNothingBehind()
    {
        ProjectManager::getInstance()->setProjectType(QStringLiteral("NV296"));
        ProjectFixture::Options options;
        options.family = QStringLiteral("NV296");
        options.slaves = 1;
        options.universes = 4;
        options.fixtures = 12;
        std::unique_ptr<Project> built = ProjectFixture::build(options);
        for (int i = 6; i < 12; ++i)
            built->getProjectElementAt(i)->setAddressing(2 + i % 2, 100 + 10 * i);
        Project* project = built.get();
        Nolvex_Designer window;
        SystemControllersSubTab* page = openOnControllersPage(window, std::move(built));
        QVERIFY(page);
        const QStringList labelsBefore = dockLabels(window, *project);
        QVERIFY(labelsBefore.filter(QStringLiteral("[S1")).size() == 6);

        QTRY_VERIFY(page->isVisible());
        // What the pages on show make of the project (inputs are made when first asked for).
        const QStringList before = ProjectSnapshot::take(*project);
        auto* count = page->findChild<QSpinBox*>(QStringLiteral("spinBox_slaves"));
        applySlaveCount(*page, 0, *m_prompts);
        QVERIFY(m_prompts->asked.last().text.contains(
            QStringLiteral("6 fixtures patched on the controllers removed lose their patch")));
        const QSharedPointer<SystemSettings> settings = project->getSystemSettings();
        QCOMPARE(settings->getDmxUniverseCount(), 2);
        for (const QSharedPointer<ProjectScene>& scene : project->getProjectSceneList())
            QVERIFY(scene->heldUniverses().isEmpty() || scene->heldUniverses().last() < 2);
        for (const QSharedPointer<ProjectMask>& mask : project->getProjectMaskList())
            QVERIFY(mask->definedDrivers().isEmpty() || mask->definedDrivers().last() < 2);
        QTRY_COMPARE(dockLabels(window, *project).filter(QStringLiteral("[S1")), QStringList());
        QCOMPARE(dockLabels(window, *project).filter(QStringLiteral("[N/A]")).size(), 6);

        const QStringList after = ProjectSnapshot::take(*project);

        UndoStack::getUndoStack()->undo();
        QCOMPARE(ProjectSnapshot::firstDifference(before, ProjectSnapshot::take(*project)), QString());
        QTRY_COMPARE(count->value(), 1);
        QTRY_COMPARE(dockLabels(window, *project), labelsBefore);
        UndoStack::getUndoStack()->redo();
        QCOMPARE(ProjectSnapshot::firstDifference(after, ProjectSnapshot::take(*project)), QString());
        QTRY_COMPARE(count->value(), 0);
        QTRY_COMPARE(dockLabels(window, *project).filter(QStringLiteral("[N/A]")).size(), 6);

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("removed.cfg296"));
        QVERIFY(window.saveProjectToPath(path));
        QCOMPARE(SavedLayout::universesPast(path, 2), QStringList());
    }

    // A slave added on the controllers page, scenes imported with values on its line
    // (File > Import CSV, which is no undo step), the addition undone: no scene keeps the
    // slave's line and the saved file holds the master's two universes a scene. Redo
    // brings the imported values back, and the file then holds four.
    void undoneSlaveTakesWhatAnImportPutOnItsLines()
    {
        ProjectManager::getInstance()->setProjectType(QStringLiteral("NV296"));
        ProjectFixture::Options options;
        options.family = QStringLiteral("NV296");
        options.universes = 2;
        options.fixtures = 6;
        std::unique_ptr<Project> built = ProjectFixture::build(options);
        ProjectFixture::addShowsAndGroups(*built);
        Project* project = built.get();
        Nolvex_Designer window;
        SystemControllersSubTab* page = openOnControllersPage(window, std::move(built));
        QVERIFY(page);
        QTRY_VERIFY(page->isVisible());
        auto* count = page->findChild<QSpinBox*>(QStringLiteral("spinBox_slaves"));
        applySlaveCount(*page, 1, *m_prompts);
        QCOMPARE(project->getSystemSettings()->getDmxUniverseCount(), 4);

        QTemporaryDir folder;
        const QString sheet = folder.filePath(QStringLiteral("scenes.csv"));
        QFile file(sheet);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("scene;1;2\nName;Imported;Also\nC5;40;0\nS1_C5;200;0\nS1_C1024;0;77\n");
        file.close();
        const int scenes = project->getProjectScenesCount();
        m_prompts->fileNames.enqueue(sheet);
        for (QAction* action : window.fileMenu()->actions()) {
            if (action->text() == QLatin1String("Import CSV"))
                action->trigger();
        }
        QCOMPARE(project->getProjectScenesCount(), scenes + 2);
        const QSharedPointer<ProjectScene> imported = project->getProjectSceneAt(scenes);
        QCOMPARE(imported->getValue(2, 4, false), 200);

        UndoStack::getUndoStack()->undo();
        QCOMPARE(project->getSystemSettings()->getDmxUniverseCount(), 2);
        QTRY_COMPARE(count->value(), 0);
        for (const QSharedPointer<ProjectScene>& scene : project->getProjectSceneList())
            QVERIFY2(scene->heldUniverses().isEmpty() || scene->heldUniverses().last() < 2, qPrintable(scene->getName()));
        QCOMPARE(imported->getValue(0, 4, false), 40);
        const QString path = folder.filePath(QStringLiteral("undone.cfg296"));
        QVERIFY(window.saveProjectToPath(path));
        QCOMPARE(SavedLayout::universesPast(path, 2), QStringList());

        UndoStack::getUndoStack()->redo();
        QTRY_COMPARE(count->value(), 1);
        QCOMPARE(imported->getValue(2, 4, false), 200);
        QCOMPARE(project->getProjectSceneAt(scenes + 1)->getValue(3, 511, false), 77);
        QVERIFY(window.saveProjectToPath(path));
        QCOMPARE(SavedLayout::universesPast(path, 4), QStringList());
    }
};

NV_TEST_MAIN(TestWindowSettings)
#include "tst_windowsettings.moc"
