// The window as the program's start builds it: its first frame, the start screen with the
// whole frame around it, and nothing more until something needs the other tabs' views,
// which it then builds. Either way the user gets the same window.

#include "app/commandline.h"
#include "app/dockwidgetparams.h"
#include "app/nolvex_designer.h"
#include "app/startscreentab.h"
#include "configuration/configtab.h"
#include "core/preferences.h"
#include "library/devicelibrarywidget.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "projectfile/projectsaver.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "touchpanel/library/touchpanellibrarymodel.h"
#include "touchpanel/library/touchpanellibrarywidget.h"
#include "touchpanel/workspace/touchpaneltab.h"
#include "touchpanel/workspace/tppagelistquickwidget.h"
#include "touchpanel/workspace/tpworkspacequickwidget.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tpcurrentpagemodel.h"
#include "widgets/iconloader.h"
#include "widgets/maintabbar.h"
#include "widgets/separatetabwidget.h"
#include "support/testregistry.h"
#include "windowtest.h"

#include <QAction>
#include <QQuickItem>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Every entry of a menu and of its submenus: text, shortcut, enabled and visible.
QStringList firstPaintMenu(const QMenu* menu, const QString& indent = QString())
{
    QStringList entries;
    for (QAction* action : menu->actions()) {
        entries << indent + (action->isSeparator() ? QStringLiteral("---") : action->text()) + QLatin1Char('|')
                       + action->shortcut().toString() + (action->isEnabled() ? "|on" : "|off")
                       + (action->isVisible() ? "|shown" : "|hidden");
        if (action->menu())
            entries += firstPaintMenu(action->menu(), indent + QStringLiteral("  "));
    }
    return entries;
}

// What a user can see of the window's frame and reach in it: the menus, the tabs and the
// title.
QStringList firstPaintFrame(const Nolvex_Designer& window)
{
    QStringList frame{window.windowTitle()};
    for (QAction* bar : window.menuBar()->actions()) {
        frame << QStringLiteral("menu ") + bar->text() + (bar->isVisible() ? "|shown" : "|hidden");
        if (bar->menu() && bar->menu() != window.viewMenu())
            frame += firstPaintMenu(bar->menu(), QStringLiteral("  "));
    }
    const MainTabBar* tabs = window.mainTabWidget()->getTabBar();
    for (int i = 0; i < tabs->count(); ++i)
        frame << QStringLiteral("tab ") + tabs->tabText(i) + (tabs->isTabEnabled(i) ? "|on" : "|off")
                     + (tabs->isTabVisible(i) ? "|shown" : "|hidden") + (tabs->tabIcon(i).isNull() ? "" : "|icon");
    frame << QStringLiteral("current tab %1").arg(window.currentTab());
    return frame;
}

// The whole window: its frame, the View menu, the tabs' pages and the docks.
QStringList firstPaintWindow(const Nolvex_Designer& window)
{
    QStringList all = firstPaintFrame(window) + firstPaintMenu(window.viewMenu());
    for (int i = 0; i < window.mainTabWidget()->count(); ++i)
        all << QStringLiteral("page ") + window.mainTabWidget()->widget(i)->metaObject()->className()
                   + (window.mainTabWidget()->widget(i)->isEnabled() ? "|on" : "|off");
    for (DockWidgetParams* params : window.dockParams())
        all << QStringLiteral("dock ") + params->dock()->objectName() + QLatin1Char('|') + params->dock()->windowTitle()
                   + (params->dock()->isHidden() ? "|hidden" : "|shown")
                   + (params->toggleViewAction()->isEnabled() ? "|on" : "|off");
    return all;
}

// Notes what the window held when its first frame was drawn.
class FirstFrameWatch : public QObject
{
public:
    bool painted = false;
    bool viewsThen = true;
    bool startScreenThen = false;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<Nolvex_Designer*>(watched);
        if (event->type() == QEvent::UpdateRequest && !painted) {
            painted = true;
            viewsThen = window->viewsBuilt() || window->findChild<ConfigTab*>() || window->findChild<TouchpanelTab*>()
                        || window->findChild<DeviceLibraryWidget*>();
            startScreenThen = window->startScreenTab()->isVisible();
        }
        return QObject::eventFilter(watched, event);
    }
};

// An NV515 project with touch-panel pages, saved in the folder; empty when it could not be.
QString savedHall(const QTemporaryDir& folder)
{
    const QString path = folder.filePath(QStringLiteral("hall.cfg515"));
    const std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
    ProjectFixture::addTouchpanelWidgets(*project);
    return ProjectSaver().saveProject(project.get(), path) ? path : QString();
}

// A wait for the window: it builds its views in seconds under the sanitizers on a loaded
// machine; a wait ends as soon as its state is reached.
constexpr int FirstPaintWaitMs = 60000;

} // namespace

class TestWindowFirstPaint : public QObject
{
    Q_OBJECT

    static void setFamily(const QString& family, bool developer)
    {
        Preferences::getInstance()->setDeveloper(developer);
        ProjectManager::getInstance()->setProjectType(family);
    }

private slots:
    void initTestCase()
    {
        nvtest::prepareWindowRun();
        ScriptedPrompts::install();
    }

    void cleanup() { setFamily(QStringLiteral("NV515"), false); }

    // The touch-panel widget library is read when its view is made, not with the window.
    void libraryReadWithItsView()
    {
        Nolvex_Designer window;
        QVERIFY(window.viewsBuilt());
        QVERIFY(TouchpanelLibraryModel::getInstance()->widgets().isEmpty());
        window.findChild<TouchpanelTab*>()->libraryWidget()->libraryView();
        QVERIFY(!TouchpanelLibraryModel::getInstance()->widgets().isEmpty());
    }

    // The first frame shows the start screen in the whole frame; nothing is built after it
    // until something needs the views.
    void firstFrameWithoutTheViews()
    {
        Nolvex_Designer window(nullptr, Nolvex_Designer::ViewsWhenNeeded);
        FirstFrameWatch watch;
        window.installEventFilter(&watch);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY_WITH_TIMEOUT(watch.painted, FirstPaintWaitMs);
        QVERIFY(!watch.viewsThen);
        QVERIFY(watch.startScreenThen);
        QTest::qWait(500);
        QVERIFY(!window.viewsBuilt());
        QVERIFY(!window.findChild<TouchpanelTab*>());
        window.ensureViews();
        QCOMPARE(window.findChildren<TouchpanelTab*>().size(), 1);
        QCOMPARE(window.mainTabWidget()->widget(Nolvex_Designer::Touchpanel), window.findChild<TouchpanelTab*>());
        window.removeEventFilter(&watch);
    }

    // Built when needed, the window has the frame of one built at once from the start, and
    // the same window once its views are there.
    void sameWindowEitherWay_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("developer");
        QTest::newRow("NV515") << "NV515" << false;
        QTest::newRow("NV296 developer") << "NV296" << true;
        QTest::newRow("NV517") << "NV517" << false;
    }

    void sameWindowEitherWay()
    {
        QFETCH(QString, family);
        QFETCH(bool, developer);
        setFamily(family, developer);
        QStringList whole;
        QStringList frame;
        {
            Nolvex_Designer atOnce;
            frame = firstPaintFrame(atOnce);
            whole = firstPaintWindow(atOnce);
        }
        Nolvex_Designer later(nullptr, Nolvex_Designer::ViewsWhenNeeded);
        QVERIFY(!later.viewsBuilt());
        QCOMPARE(firstPaintFrame(later), frame);
        later.ensureViews();
        QCOMPARE(firstPaintWindow(later), whole);
    }

    // Before the views are there: the View menu lists the docks when it opens, and New
    // makes a project the views show.
    void commandsBeforeTheViews()
    {
        QStringList viewMenu;
        {
            Nolvex_Designer atOnce;
            viewMenu = firstPaintMenu(atOnce.viewMenu());
        }
        {
            Nolvex_Designer window(nullptr, Nolvex_Designer::ViewsWhenNeeded);
            QVERIFY(!window.viewsBuilt());
            emit window.viewMenu()->aboutToShow();
            QCOMPARE(firstPaintMenu(window.viewMenu()), viewMenu);
        }
        Nolvex_Designer window(nullptr, Nolvex_Designer::ViewsWhenNeeded);
        QAction* newProject = window.fileMenu()->actions().value(0);
        QCOMPARE(newProject->text(), QStringLiteral("New"));
        QVERIFY(!window.viewsBuilt());
        newProject->trigger();
        QVERIFY(window.getProject());
        QCOMPARE(window.currentTab(), int(Nolvex_Designer::VisualProject));
        QCOMPARE(window.findChild<TouchpanelTab*>()->project(), window.getProject());
        QVERIFY(window.dockParams().at(1)->toggleViewAction()->isEnabled());
        window.currentProjectChanged(nullptr);
    }

    // A project given on the command line is opened before the window's first frame, as
    // the program's start does: it opens into the views as it does in a finished window,
    // and its Touch Panel tab can be clicked at once.
    void projectFromTheCommandLine()
    {
        QTemporaryDir folder;
        const QString path = savedHall(folder);
        QVERIFY(!path.isEmpty());
        Nolvex_Designer window(nullptr, Nolvex_Designer::ViewsWhenNeeded);
        window.openProjectFromPath(path);
        QTRY_VERIFY_WITH_TIMEOUT(window.getProject(), FirstPaintWaitMs);
        QVERIFY(window.viewsBuilt());
        QCOMPARE(window.getCurrentPath(), path);
        QCOMPARE(window.currentTab(), int(Nolvex_Designer::VisualProject));
        QVERIFY(window.windowTitle().contains(path));
        QCOMPARE(window.findChild<TouchpanelTab*>()->project(), window.getProject());
        QCOMPARE(window.findChild<ConfigTab*>()->isEnabled(), true);
        QVERIFY(window.mainTabWidget()->getTabBar()->isTabEnabled(Nolvex_Designer::Touchpanel));
        for (int dock : {0, 1, 2})
            QVERIFY2(window.dockParams().at(dock)->toggleViewAction()->isEnabled(),
                     qPrintable(window.dockParams().at(dock)->dock()->objectName()));

        // Clicked as soon as the window shows the project, before the touch-panel views it
        // makes ahead are all there, the Touch Panel tab shows whole at once: its views and
        // its page.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* tab = window.findChild<TouchpanelTab*>();
        MainTabBar* tabBar = window.mainTabWidget()->getTabBar();
        QTest::mouseClick(tabBar, Qt::LeftButton, {}, tabBar->tabRect(Nolvex_Designer::Touchpanel).center());
        QCOMPARE(window.currentTab(), int(Nolvex_Designer::Touchpanel));
        QVERIFY(tab->isVisible());
        QVERIFY(tab->findChild<TpWorkspaceQuickWidget*>());
        QVERIFY(tab->findChild<TpPageListQuickWidget*>());
        QVERIFY(tab->workspaceView()->rootObject()->isVisible());
        QCOMPARE(tab->currentPageModel()->currentPage(), window.getProject()->getTpConfigModel()->configAt(0)->pageAt(0));
        window.currentProjectChanged(nullptr);
    }
};

NV_TEST_MAIN(TestWindowFirstPaint)
#include "tst_windowfirstpaint.moc"
