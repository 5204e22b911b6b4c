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
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "widgets/iconloader.h"
#include "widgets/separatetabwidget.h"
#include "support/testregistry.h"
#include "windowtest.h"

#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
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

// Where a saved project file names a universe from `universes` on, or holds values for one:
// a scene's values of another length than `universes` blocks of 512, a mask entry or a
// channel's patch there.
QStringList universesPastTheLayout(const QString& path, int universes)
{
    QStringList found;
    const QString connection = QStringLiteral("windowsettings");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (!db.open())
            return {QStringLiteral("cannot open ") + path};
        const QList<QPair<QString, QString>> checks{
            {QStringLiteral("DmxUniverse rows"), QStringLiteral("SELECT COUNT(*) FROM DmxUniverse HAVING COUNT(*) <> %1")},
            {QStringLiteral("scene blob"), QStringLiteral("SELECT sceneIndex FROM projectScene WHERE length(valuesBlob) <> %1 * 512")},
            {QStringLiteral("mask entry"), QStringLiteral("SELECT maskIndex FROM maskEntry WHERE 2 * driver + (channel > 511) >= %1")},
            {QStringLiteral("patch"), QStringLiteral("SELECT elementIndex FROM elementChannel WHERE universe >= %1")},
        };
        for (const auto& check : checks) {
            QSqlQuery query(db);
            if (!query.exec(check.second.arg(universes)))
                found << check.first + QStringLiteral(": ") + query.lastError().text();
            while (query.next())
                found << check.first + QStringLiteral(" ") + query.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return found;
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
        window.resize(1400, 900);
        window.projectReadOk(built.release(), QString());
        window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Settings);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList labelsBefore = dockLabels(window, *project);
        QVERIFY(labelsBefore.filter(QStringLiteral("[S1")).size() == 6);

        SystemControllersSubTab* page = window.settingsTab()->controllersPage();
        QTRY_VERIFY(page->isVisible());
        // What the pages on show make of the project (inputs are made when first asked for).
        const QStringList before = ProjectSnapshot::take(*project);
        auto* count = page->findChild<QSpinBox*>(QStringLiteral("spinBox_slaves"));
        count->setFocus();
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("0"));
        QCOMPARE(count->value(), 0);
        m_prompts->buttons.enqueue(UserPrompts::Ok);
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("slavesApplyButton")), Qt::LeftButton);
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
        QCOMPARE(universesPastTheLayout(path, 2), QStringList());
    }
};

NV_TEST_MAIN(TestWindowSettings)
#include "tst_windowsettings.moc"
