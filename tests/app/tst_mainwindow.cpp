// The main window's frame: its state without a project for every family, its menus and
// commands, the View menu that stays open, full screen, re-translation and teardown.

#include "app/commandline.h"
#include "app/dockwidgetparams.h"
#include "app/nolvex_designer.h"
#include "core/preferences.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectmovie.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "widgets/iconloader.h"
#include "widgets/maintabbar.h"
#include "widgets/separatetabwidget.h"
#include "support/testregistry.h"

#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Marks every text of the window's contexts, so a test sees what was translated anew.
class MarkingTranslator : public QTranslator
{
public:
    // No file is loaded, so the base class would report an empty translator, and installTranslator
    // would then return false and send no language change.
    bool isEmpty() const override { return false; }
    // Puts a "~" before the source text, mnemonic included: "&File" becomes "~&File".
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        const QByteArray name(context);
        if (name == "Nolvex_Designer" || name == "Nolvex_DesignerClass")
            return QStringLiteral("~") + QString::fromUtf8(sourceText);
        // A null string, unlike an empty one, tells Qt that this translator has no answer, so
        // texts of other contexts stay as they are.
        return QString();
    }
};

// The visible entries of a menu: "text|shortcut", "---" for a separator, ">text" for a
// submenu.
QStringList menuEntries(const QMenu* menu)
{
    QStringList entries;
    for (QAction* action : menu->actions()) {
        // A command that exists but is hidden counts as absent, which is how the tests tell the
        // variants of a menu apart.
        if (!action->isVisible())
            continue;
        // A command without a shortcut still gets the bar, as in "Import CSV|".
        if (action->isSeparator())
            entries << QStringLiteral("---");
        else if (action->menu())
            entries << QStringLiteral(">") + action->text();
        else
            entries << action->text() + QLatin1Char('|') + action->shortcut().toString();
    }
    return entries;
}

// Titles keep their mnemonic marks, so callers compare with "&File", not "File".
QStringList menuBarTitles(const Nolvex_Designer& window)
{
    QStringList titles;
    for (QAction* action : window.menuBar()->actions()) {
        if (action->isVisible())
            titles << action->text();
    }
    return titles;
}

// Matches the exact current text, mnemonics and translation included, and returns null when
// nothing fits. Unlike menuEntries it also finds hidden actions.
QAction* findAction(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// The platform's first binding in portable text, the same form menuEntries produces, so
// expectations hold on platforms with other standard keys. Where a platform has no binding the
// text is empty.
QString key(QKeySequence::StandardKey standard) { return QKeySequence(standard).toString(); }

} // namespace

// Each test builds its own window, but the preferences, the command line and the project type live
// in singletons that outlast it. They are therefore set before the window is constructed, and
// init() puts them back before each test and each data row.
class TestMainWindow : public QObject
{
    Q_OBJECT

    void setFlags(bool developer, bool library, bool games, bool tools)
    {
        // All four switches are written on each call, so none keeps a value from an earlier test.
        Preferences* preferences = Preferences::getInstance();
        preferences->setDeveloper(developer);
        preferences->setLibraryEditable(library);
        preferences->setGamesEnabled(games);
        // The first entry stands for the program name, as in argv. Parsing the list without
        // "--tools" is what turns the tools off again.
        QStringList arguments{QStringLiteral("NvDesigner")};
        if (tools)
            arguments << QStringLiteral("--tools");
        QVERIFY(CommandLine::getInstance()->parse(arguments));
    }

private slots:
    void initTestCase()
    {
        IconLoader::getInstance()->loadIcons();
        ScriptedPrompts::install();
    }

    // Without this reset, the test after the "NV517 developer" row would build an NV517 window,
    // while menuCommands expects the title "NV515".
    void init()
    {
        setFlags(false, false, false, false);
        ProjectManager::getInstance()->setProjectType(QStringLiteral("NV515"));
    }

    void stateWithoutProject_data()
    {
        // The Rdm tab needs developer mode and a family other than NV517; the touch panel tab
        // depends on the family alone.
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("developer");
        QTest::addColumn<bool>("rdmTab");
        QTest::addColumn<bool>("touchpanelTab");
        QTest::newRow("NV515") << "NV515" << false << false << true;
        QTest::newRow("NV515 developer") << "NV515" << true << true << true;
        QTest::newRow("NV296") << "NV296" << false << false << true;
        QTest::newRow("NV296 developer") << "NV296" << true << true << true;
        QTest::newRow("NV517") << "NV517" << false << false << false;
        QTest::newRow("NV517 developer") << "NV517" << true << false << false;
    }

    void stateWithoutProject()
    {
        QFETCH(QString, family);
        QFETCH(bool, developer);
        QFETCH(bool, rdmTab);
        QFETCH(bool, touchpanelTab);
        // Overrides what init() set; flags and family must both be in place before the window is
        // built.
        setFlags(developer, false, false, false);
        ProjectManager::getInstance()->setProjectType(family);
        Nolvex_Designer window;

        MainTabBar* tabBar = window.mainTabWidget()->getTabBar();
        // Hidden tabs count too: NV517 shows neither of the two optional tabs and still has seven.
        QCOMPARE(tabBar->count(), 7);
        QVERIFY(tabBar->isTabEnabled(Nolvex_Designer::Settings));
        // Relies on the enum running without gaps from VisualProject to Touchpanel, with Settings
        // outside that range.
        for (int tab = Nolvex_Designer::VisualProject; tab <= Nolvex_Designer::Touchpanel; ++tab)
            QVERIFY2(!tabBar->isTabEnabled(tab), qPrintable(QString::number(tab)));
        QCOMPARE(tabBar->isTabVisible(Nolvex_Designer::Rdm), rdmTab);
        QCOMPARE(tabBar->isTabVisible(Nolvex_Designer::Touchpanel), touchpanelTab);
        // The cast gives both sides the same type, which QCOMPARE requires.
        QCOMPARE(window.currentTab(), int(Nolvex_Designer::Settings));

        // The order matters as much as the number, since other tests pick docks by position: 1 is
        // Devices, 3 Configuration, 4 Effects and 7 Simulation.
        QCOMPARE(window.dockParams().size(), 8);
        for (DockWidgetParams* params : window.dockParams()) {
            QVERIFY2(params->dock()->isHidden(), qPrintable(params->dock()->objectName()));
            // Hiding a dock is not enough: its toggle must be disabled too, or the View menu could
            // bring it back.
            QVERIFY2(!params->toggleViewAction()->isEnabled(), qPrintable(params->dock()->objectName()));
        }
        QVERIFY(!window.editMenu()->isEnabled());
        for (const QString& command : {QStringLiteral("Close project"), QStringLiteral("Import CSV"),
                                       QStringLiteral("Export CSV")})
            QVERIFY2(!findAction(window.fileMenu(), command)->isEnabled(), qPrintable(command));
        // The test never maximizes the window, so this state comes from its construction.
        QVERIFY(window.isMaximized());
        QCOMPARE(window.windowTitle(), QStringLiteral("NvDesigner"));

        // The controller menu of the family stands between View and Preferences.
        const QStringList titles = menuBarTitles(window);
        // Positions are counted among visible titles: File, Edit and View take 0 to 2, so the
        // controller menu is at 3 and Preferences at 4.
        QCOMPARE(titles.indexOf(window.controllerMenu()->title()), titles.indexOf(QStringLiteral("&View")) + 1);
        QCOMPARE(titles.indexOf(QStringLiteral("&Preferences")), titles.indexOf(QStringLiteral("&View")) + 2);
        // replace() changes the string in place, hence the copy. A name without a capital X, such
        // as NV515, is expected unchanged.
        QCOMPARE(window.controllerMenu()->title(), QString(family).replace(QLatin1Char('X'), QStringLiteral("&X")));
    }

    // Clicking a disabled tab changes nothing, and no dock can be shown from the View menu.
    void disabledTabsAndDocksWithoutProject()
    {
        Nolvex_Designer window;
        MainTabBar* tabBar = window.mainTabWidget()->getTabBar();
        QTest::mouseClick(tabBar, Qt::LeftButton, {}, tabBar->tabRect(Nolvex_Designer::Config).center());
        QCOMPARE(window.currentTab(), int(Nolvex_Designer::Settings));
        QMenu* view = window.viewMenu();
        // popup() returns at once, unlike exec(), so the test can go on to send keys to the open
        // menu.
        view->popup(window.mapToGlobal(QPoint(20, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(view));
        // Return acts on the active entry, here a disabled toggle.
        view->setActiveAction(findAction(view, QStringLiteral("Devices")));
        QTest::keyClick(view, Qt::Key_Return);
        QVERIFY(window.dockParams().at(1)->dock()->isHidden());
        view->hide();
    }

    void menuCommands_data()
    {
        QTest::addColumn<bool>("developer");
        QTest::addColumn<bool>("library");
        QTest::addColumn<bool>("games");
        QTest::addColumn<bool>("tools");
        QTest::addColumn<QStringList>("bar");
        QTest::addColumn<QStringList>("file");

        // Only the "tools" row expects another menu bar, with Tools just before Help.
        const QStringList bar = {"&File", "&Edit", "&View", "NV515", "&Preferences", "&Help"};
        // New, Open and Save follow the platform's standard keys; the other shortcuts are expected
        // literally.
        const QStringList head = {"New|" + key(QKeySequence::New), "Open|" + key(QKeySequence::Open),
                                  ">Recent files", "---", "Save|" + key(QKeySequence::Save),
                                  "Save as...|Ctrl+Shift+S", "---"};
        const QStringList csv = {"Import CSV|", "Export CSV|", "---", "Close project|Ctrl+W", "---", "Exit|Ctrl+Q"};

        QTest::newRow("plain") << false << false << false << false << bar << head + csv;
        // Developer mode adds entries in two places: two between head and csv, and the debug
        // console after Exit. As + binds tighter than <<, the parts are joined into one list
        // before it is streamed.
        QTest::newRow("d") << true << false << false << false << bar
                           << head + QStringList{"Import NV862|", "Change driver|"} + csv
                                  + QStringList{"Show debug console|"};
        QTest::newRow("l") << false << true << false << false << bar
                           << head + QStringList{"Save device library as...|"} + csv;
        // With both flags, the library command comes after the two developer commands.
        QTest::newRow("d and l") << true << true << false << false << bar
                                 << head
                                        + QStringList{"Import NV862|", "Change driver|", "Save device library as...|"}
                                        + csv + QStringList{"Show debug console|"};
        QTest::newRow("tools") << false << false << false << true
                               << QStringList{"&File", "&Edit", "&View", "NV515", "&Preferences", "Tools", "&Help"}
                               << head + csv;
        // The menus equal those of "plain"; this flag shows only in the shortcuts compared at the
        // end of menuCommands().
        QTest::newRow("games-enabled") << false << false << true << false << bar << head + csv;
    }

    void menuCommands()
    {
        QFETCH(bool, developer);
        QFETCH(bool, library);
        QFETCH(bool, games);
        QFETCH(bool, tools);
        QFETCH(QStringList, bar);
        QFETCH(QStringList, file);
        setFlags(developer, library, games, tools);
        Nolvex_Designer window;

        QCOMPARE(menuBarTitles(window), bar);
        QCOMPARE(menuEntries(window.fileMenu()), file);
        // Undo stands above Redo.
        QCOMPARE(menuEntries(window.editMenu()),
                 QStringList({"Undo|" + key(QKeySequence::Undo), "Redo|" + key(QKeySequence::Redo)}));
        // The same in every row. Twelve dock entries stand above the separator while dockParams()
        // holds eight, so positions do not carry over: Simulation is ninth here but has index 7
        // there.
        QCOMPARE(menuEntries(window.viewMenu()),
                 QStringList({"Device Library|", "Devices|", "Zones|", "Configuration|", "Effects|", "Params|",
                              "Control|", "Timeline|", "Simulation|", "Parameters|", "Page manager|", "Library|",
                              "---", "Fullscreen|F12"}));
        // These two menus are found by their title in the menu bar.
        QMenu* help = nullptr;
        QMenu* preferences = nullptr;
        for (QAction* action : window.menuBar()->actions()) {
            if (action->text() == QLatin1String("&Help"))
                help = action->menu();
            if (action->text() == QLatin1String("&Preferences"))
                preferences = action->menu();
        }
        // Ends the test before menuEntries would be given a null menu.
        QVERIFY(help && preferences);
        QCOMPARE(menuEntries(preferences), QStringList({"Preferences|"}));
        QCOMPARE(menuEntries(help),
                 QStringList({"About|", "Manual|", "About Qt|", "License|", "Check for updates|"}));

        QStringList gameKeys;
        // The window's own shortcuts; the views have theirs.
        for (QShortcut* shortcut : window.findChildren<QShortcut*>(QString(), Qt::FindDirectChildrenOnly))
            gameKeys << shortcut->key().toString();
        // Sorted so that the order in which the shortcuts were created does not matter.
        gameKeys.sort();
        // Without the flag the window must have no direct QShortcut child at all. F12 does not
        // appear, because it belongs to an action.
        QCOMPARE(gameKeys, games ? QStringList({"Ctrl+Alt+Shift+S", "Ctrl+Alt+Shift+T"}) : QStringList());
    }

    // Return on an enabled dock toggle switches the dock and keeps the menu open; on a
    // disabled toggle it does nothing.
    void viewMenuStaysOpen()
    {
        Nolvex_Designer window;
        // Without a project the toggles are disabled, so one is needed to have an enabled toggle
        // to press.
        window.slotNewProjectRequested();
        QVERIFY(window.getProject());
        QDockWidget* devices = window.dockParams().at(1)->dock();
        QDockWidget* effects = window.dockParams().at(4)->dock();
        // isHidden() reads the dock's own flag, so the result does not depend on whether the main
        // window is on screen.
        QVERIFY(!devices->isHidden());
        QVERIFY(effects->isHidden());

        QMenu* view = window.viewMenu();
        view->popup(window.mapToGlobal(QPoint(20, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(view));
        view->setActiveAction(devices->toggleViewAction());
        QTest::keyClick(view, Qt::Key_Return);
        QVERIFY(devices->isHidden());
        // A plain QMenu closes when an entry is triggered, so this is the behaviour the View menu
        // adds.
        QVERIFY(view->isVisible());
        // The entry is not made active again: it must still be the active one after the first key.
        // Enter, the keypad key, has to work like Return.
        QTest::keyClick(view, Qt::Key_Enter);
        QVERIFY(!devices->isHidden());
        QVERIFY(view->isVisible());

        view->setActiveAction(effects->toggleViewAction());
        QTest::keyClick(view, Qt::Key_Return);
        QVERIFY(effects->isHidden());
        // Also shows that the key did not fall through to the entry that was active before.
        QVERIFY(!devices->isHidden());
        // Closes the popup before the window is destroyed at the end of the test.
        view->hide();
    }

    void fullScreenTwiceRestores_data()
    {
        QTest::addColumn<bool>("maximized");
        QTest::newRow("maximized") << true;
        QTest::newRow("normal") << false;
    }

    void fullScreenTwiceRestores()
    {
        QFETCH(bool, maximized);
        Nolvex_Designer window;
        // A new window starts maximized, so the other row has to call showNormal() explicitly.
        if (maximized)
            window.showMaximized();
        else
            window.showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(&window, Qt::Key_F12);
        QVERIFY(window.isFullScreen());
        // The tab icons follow full screen: hidden with it and back after it.
        QVERIFY(window.mainTabWidget()->iconsHidden());
        QTest::keyClick(&window, Qt::Key_F12);
        QVERIFY(!window.isFullScreen());
        // Leaving full screen must return to the state before it: a normal window must not come
        // back maximized.
        QCOMPARE(window.isMaximized(), maximized);
        QVERIFY(!window.mainTabWidget()->iconsHidden());
    }

    void languageChangeRetranslates()
    {
        // Built before the translator is installed, so its texts start out unmarked and any mark
        // seen later comes from the language change.
        Nolvex_Designer window;
        MarkingTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // QApplication posts the language change to the top-level windows, so the texts change
        // only once events are processed.
        QCoreApplication::processEvents();
        MainTabBar* tabBar = window.mainTabWidget()->getTabBar();
        QCOMPARE(tabBar->tabText(Nolvex_Designer::VisualProject), QStringLiteral("~Project"));
        QCOMPARE(tabBar->tabText(Nolvex_Designer::Touchpanel), QStringLiteral("~Touch Panel"));
        QCOMPARE(window.dockParams().at(3)->dock()->windowTitle(), QStringLiteral("~Configuration"));
        QCOMPARE(window.dockParams().at(7)->dock()->windowTitle(), QStringLiteral("~Simulation"));
        QCOMPARE(window.fileMenu()->title(), QStringLiteral("~&File"));
        // Found by its marked text, which shows that the action itself was renamed.
        QVERIFY(findAction(window.fileMenu(), QStringLiteral("~Close project")));
        QCOMPARE(window.windowTitle(), QStringLiteral("~NvDesigner"));
        // Created once, not translated again.
        QVERIFY(findAction(window.viewMenu(), QStringLiteral("Fullscreen")));

        // Removing the translator sends another language change. The marks must vanish, which they
        // do only if each text is set from its source again.
        QVERIFY(QCoreApplication::removeTranslator(&translator));
        QCoreApplication::processEvents();
        QCOMPARE(tabBar->tabText(Nolvex_Designer::VisualProject), QStringLiteral("Project"));
        QCOMPARE(window.fileMenu()->title(), QStringLiteral("&File"));
    }

    // The editors move between the docks and the window; each goes exactly once with it.
    void teardownAfterRouting()
    {
        // Held by pointer so that the window can be destroyed in the middle of the test.
        auto window = std::make_unique<Nolvex_Designer>();
        window->slotNewProjectRequested();
        Project* project = window->getProject();
        // The test keeps its own references to the scene, program and show, so these elements
        // outlive the window.
        auto scene = QSharedPointer<ProjectScene>::create();
        project->addProjectScene(scene);
        auto program = QSharedPointer<ProjectProgram>::create(QStringLiteral("NV515"));
        project->addProjectProgram(program);
        auto show = QSharedPointer<ProjectMovie>::create(QStringLiteral("NV515"), false);
        project->addProjectMovie(show);
        window->mainTabWidget()->setCurrentIndex(Nolvex_Designer::Config);
        for (const QSharedPointer<ProjectConfigElement>& element :
             QList<QSharedPointer<ProjectConfigElement>>{scene, program, show, scene})
            project->setSelectedConfigElements(element);
        // Selecting elements must not leave the tab.
        QCOMPARE(window->currentTab(), int(Nolvex_Designer::Config));
        // An editor deleted twice, by a dock and by the window, would show here.
        window.reset();
        // The manager outlives the window, so it must not keep pointing at the window's project.
        QCOMPARE(ProjectManager::getInstance()->currentProject(), nullptr);
    }
};

NV_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
