// Renders the main window and its parts, as the dark skin shows them, into PNG files in
// the working folder, for a person to look at.

#include "app/appearancesettings.h"
#include "app/communicationsettings.h"
#include "app/languagesettings.h"
#include "app/mainstatusbar.h"
#include "app/namedentitysearchsettings.h"
#include "app/timesettings.h"
#include "app/unitssettings.h"
#include "app/nolvex_designer.h"
#include "core/preferences.h"
#include "app/startscreentab.h"
#include "core/apppaths.h"
#include "model/project.h"
#include "model/hardware/projectzone.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsequence.h"
#include "support/projectfixture.h"
#include "projectfile/projectdamage.h"
#include "support/scriptedprompts.h"
#include "support/widgets/modaldialogs.h"
#include "support/widgets/galleryskin.h"
#include "support/testenv.h"
#include "touchpanel/workspace/touchpanelquickharness.h"
#include "widgets/separatetabwidget.h"
#include "widgets/tablemessagedialog.h"
#include "widgets/widgetprompts.h"
#include "support/testregistry.h"
#include "windowtest.h"

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Puts real windows, dialogs and pages on the screen, grabs them and writes the grabs as PNG files
// through save(). Most slots also pass the widget to nvtest::verifyLook, so a bad look fails the
// run as well as showing in the picture. initTestCase() sets the skin and the scripted prompts
// that the later slots share. The two slots that picture a prompt's own dialog install
// WidgetPrompts for that one call and put ScriptedPrompts back afterwards. The developer
// preference is shared state too, switched on only while widgets that depend on it are built.
class TestAppGallery : public QObject
{
    Q_OBJECT

    static void save(const QImage& image, const QString& name)
    {
        const QString path = QDir::current().absoluteFilePath(name);
        // A failed QVERIFY returns from save() alone: the test is marked as failed, but the
        // calling slot goes on and still writes its remaining pictures.
        QVERIFY(image.save(path, "PNG"));
        qInfo("written to %s", qPrintable(path));
    }

private slots:
    // Qt Test runs this before the other slots, and a failure here skips them all, so a machine
    // without OpenGL gives one clear failure.
    void initTestCase()
    {
        // The touch-panel tab draws with OpenGL, which needs an X server.
        QVERIFY(tptest::openGLAvailable());
        nvtest::prepareWindowRun();
        QVERIFY(nvtest::applyGallerySkin());
        ScriptedPrompts::install();
    }

    void mainWindow()
    {
        Nolvex_Designer window;
        window.showNormal();
        // A fixed size keeps the pictures of different runs comparable.
        window.resize(1280, 800);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        nvtest::verifyLook(&window, QStringLiteral("main window"));
        save(window.grab().toImage(), QStringLiteral("mainwindow.png"));
    }

    void startScreen()
    {
        StartScreenTab tab;
        tab.setAllowAutosave(true);
        tab.resize(1100, 600);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        nvtest::verifyLook(&tab, QStringLiteral("start screen"));
        save(tab.grab().toImage(), QStringLiteral("startscreen.png"));
    }

    // Every tab of the window at 1280 x 800, a common laptop's screen, with the editor of
    // each kind of element opened on the configuration tab, and the window's menus: every
    // tab label, tool and indicator shown, every state told.
    void everyTab()
    {
        // The RDM tab shows in developer mode only; the widest tab row.
        Preferences::getInstance()->setDeveloper(true);
        Nolvex_Designer window;
        // Preferences is one object for the whole process, so the flag is taken back before other
        // slots can see it. The window has to keep the tabs it was built with, as the Rdm tab is
        // selected further down.
        Preferences::getInstance()->setDeveloper(false);
        window.showNormal();
        window.resize(1280, 800);
        ProjectFixture::Options options;
        options.fixtures = 12;
        std::unique_ptr<Project> built = ProjectFixture::build(options);
        ProjectFixture::addElementGroups(*built);
        ProjectFixture::addShowsAndGroups(*built);
        ProjectFixture::addTouchpanelWidgets(*built);
        // Time events, whose editor is the widest.
        ProjectFixture::addSimulation(*built);
        // A plain pointer is kept because built gives the project away below, while the slot goes
        // on using it.
        Project* project = built.get();
        // The search stops at the first time event. It is checked before the project is handed
        // over, so on a failure built still owns the project and deletes it.
        QSharedPointer<ProjectEvent> timeEvent;
        for (int i = 0; i < project->getProjectEventsCount() && !timeEvent; ++i)
            if (project->getProjectEventAt(i)->getEventType() == ProjectEvent::TimeEvent)
                timeEvent = project->getProjectEventAt(i);
        QVERIFY(timeEvent);
        // release() leaves built empty: from here on this slot no longer deletes the project, and
        // reaches it through the plain pointer only.
        window.projectReadOk(built.release(), QStringLiteral("/projects/hall.cfg515"));
        QCOMPARE(window.currentTab(), int(Nolvex_Designer::VisualProject));
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Each view as the maximized window shows it on that screen.
        const auto look = [&window](const QString& name) {
            // The editors settle their docks after the routing's queued calls.
            QTest::qWait(100);
            // Set again for each view, since a tab or editor with a larger minimum size can have
            // stretched the window, and the picture would no longer be that of a 1280 x 800
            // screen.
            window.resize(1280, 800);
            // Lets the event loop deliver the resize and lay the widgets out before they are
            // judged and grabbed.
            QTest::qWait(100);
            nvtest::verifyLook(&window, name);
            save(window.grab().toImage(), name + QStringLiteral(".png"));
        };
        // The enum values serve as tab indexes as well, so their order has to match the tab row,
        // the Rdm tab included.
        const QList<QPair<int, QString>> tabs = {{Nolvex_Designer::VisualProject, QStringLiteral("tab-project")},
                                                 {Nolvex_Designer::Settings, QStringLiteral("tab-settings")},
                                                 {Nolvex_Designer::Address, QStringLiteral("tab-addressing")},
                                                 {Nolvex_Designer::Rdm, QStringLiteral("tab-rdm")},
                                                 {Nolvex_Designer::Config, QStringLiteral("tab-configuration")},
                                                 {Nolvex_Designer::Simulation, QStringLiteral("tab-simulation")},
                                                 {Nolvex_Designer::Touchpanel, QStringLiteral("tab-touchpanel")}};
        for (const auto& tab : tabs) {
            window.mainTabWidget()->setCurrentIndex(tab.first);
            // Catches an index that did not bring up its tab; otherwise the previous tab would be
            // saved under this one's name.
            QCOMPARE(window.currentTab(), tab.first);
            // The touch-panel tab's views show their page after their first second.
            if (tab.first == Nolvex_Designer::Touchpanel)
                QTest::qWait(1200);
            look(tab.second);
        }

        // The loop above ended on the touch-panel tab, and the editors are pictured on the
        // configuration tab.
        window.mainTabWidget()->setCurrentIndex(Nolvex_Designer::Config);
        // The indexes need at least one element of each kind, which the fixture calls above have
        // to provide. The movie is the last one: with three movies it is index 2, and with none it
        // would be -1.
        const QList<QPair<QSharedPointer<ProjectConfigElement>, QString>> elements = {
            {project->getProjectSceneAt(0), QStringLiteral("tab-configuration-scene")},
            {project->getProjectMaskAt(0), QStringLiteral("tab-configuration-mask")},
            {project->getProjectProgramAt(0), QStringLiteral("tab-configuration-program")},
            {project->getProjectMovieAt(project->getProjectMoviesCount() - 1), QStringLiteral("tab-configuration-show")},
            {project->getProjectSequenceAt(0), QStringLiteral("tab-configuration-sequence")},
            {timeEvent, QStringLiteral("tab-configuration-event")},
            {project->getProjectDelayAt(0), QStringLiteral("tab-configuration-delay")},
            {project->getProjectZoneAt(0), QStringLiteral("tab-configuration-smartphone")}};
        for (const auto& element : elements) {
            QVERIFY(element.first);
            // The selection is made in the project, not in the window; the window follows it by
            // opening the element's editor. The check after it makes sure that this does not
            // switch the tab.
            project->setSelectedConfigElements(element.first);
            QCOMPARE(window.currentTab(), int(Nolvex_Designer::Config));
            look(element.second);
        }
        // An empty QVariant takes the place of the last element, so nothing is selected while the
        // menus are pictured.
        project->setSelectedConfigElements(QVariant());

        // The menus open over the tab row.
        for (QAction* entry : window.menuBar()->actions()) {
            // QAction::menu() is null for an entry that has no menu of its own, and an empty menu
            // has nothing to show.
            QMenu* menu = entry->menu();
            if (!menu || menu->actions().isEmpty())
                continue;
            // popup() returns at once, where exec() would block here until somebody closed the
            // menu.
            menu->popup(window.mapToGlobal(QPoint(40, 20)));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            // The ampersand marks the shortcut letter and has no place in a file name: "&File"
            // gives "menu-file". title() returns a copy, so the menu keeps its own title.
            const QString name = QStringLiteral("menu-") + menu->title().remove(QLatin1Char('&')).toLower();
            nvtest::verifyLook(menu, name);
            save(menu->grab().toImage(), name + QStringLiteral(".png"));
            // An open popup holds the mouse and keyboard, so it goes before the next one opens.
            menu->hide();
        }
    }

    // The list a damaged project opens with, as the program's own prompts show it: a
    // project file that lost its device library and a few of its DMX line settings.
    void damagedProject()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Stage and hall.cfg515"));
        // A copy, because a statement is added to its SQL below. It starts as the first kind and
        // the loop replaces it with the one of the wanted name.
        projectdamage::Kind kind = projectdamage::kinds().first();
        for (const projectdamage::Kind& each : projectdamage::kinds()) {
            if (QLatin1String(each.name) == QLatin1String("device library dropped"))
                kind = each;
        }
        // Rows from index 500 on are deleted, and 499 is the last that stays.
        kind.sql << QStringLiteral("DELETE FROM DmxChannel WHERE channelIndex >= 500");
        QVERIFY(projectdamage::write(kind, path));
        Nolvex_Designer window;
        window.showNormal();
        window.resize(1280, 800);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Scripted prompts answer without showing a dialog, so the real ones are needed for there
        // to be anything to grab.
        UserPrompts::install(new WidgetPrompts);
        QImage picture;
        // Registered before the project is opened, since the modal dialog holds up the code that
        // opens it. The handler has to close the dialog itself, or the run would hang; picture is
        // captured by reference and lives until the end of the slot.
        nvtest::onNextModal<TableMessageDialog>([&picture](TableMessageDialog* dialog) {
            QTest::qWait(50);
            picture = dialog->grab().toImage();
            dialog->accept();
        });
        window.openProjectFromPath(path);
        // Opening may finish only after the call has returned, so the project is waited for.
        QTRY_VERIFY(window.getProject());
        ScriptedPrompts::install();
        // A null picture means that the dialog never appeared, as only the handler fills it.
        QVERIFY(!picture.isNull());
        save(picture, QStringLiteral("damagedproject.png"));
    }

    // The program's Save-as dialog at the size it opens with, over a folder with a project.
    void saveAsDialog()
    {
        // A folder path of a usual length: the folder's combo box shows it whole.
        QTemporaryDir folder(QStringLiteral("/tmp/nvsave-XXXXXX"));
        QVERIFY(folder.isValid());
        // An empty file is enough: the dialog lists its name and nothing reads it.
        QFile project(folder.filePath(QStringLiteral("Stage and hall.cfg515")));
        QVERIFY(project.open(QIODevice::WriteOnly));
        project.close();
        UserPrompts::install(new WidgetPrompts);
        QImage picture;
        // Set up ahead of the call below, which returns only when the dialog closes. Rejecting it
        // ends the call with no file chosen, and the result is not used.
        nvtest::onNextModal<QFileDialog>([&picture](QFileDialog* dialog) {
            QTest::qWait(200);
            nvtest::verifyLook(dialog, QStringLiteral("save-as"));
            picture = dialog->grab().toImage();
            dialog->reject();
        });
        UserPrompts::instance()->getSaveFileName(nullptr, QStringLiteral("Save project as..."), folder.path(),
                                                 QStringLiteral("NV515 project (*.cfg515)"));
        ScriptedPrompts::install();
        QVERIFY(!picture.isNull());
        save(picture, QStringLiteral("save-as.png"));
    }

    void statusBar()
    {
        QList<QImage> states;
        // State 0 is disconnected, 1 is connected, and 2 is connected in live mode with the
        // simulation running. Each state gets a new bar, so nothing carries over from the one
        // before.
        for (int state = 0; state < 3; ++state) {
            MainStatusBar bar;
            bar.resize(900, 26);
            bar.setDriverName(QStringLiteral("Main hall"));
            bar.setConnectedToDriver(state > 0);
            bar.setLiveMode(state > 1);
            bar.setSimulationStatus(state > 1 ? DriverSimulator::SimulationRunning : DriverSimulator::SimulationStopped);
            bar.showMessage(QStringLiteral("X: 12.40 m  Y: 3.05 m"));
            bar.show();
            QVERIFY(QTest::qWaitForWindowExposed(&bar));
            states << bar.grab().toImage();
        }
        // Three bars with two gaps of 10 pixels between them: bars 26 high give 98, drawn at 0, 36
        // and 72.
        QImage sheet(states.first().width(), 3 * states.first().height() + 20, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, and the gaps are never drawn over.
        sheet.fill(QColor(0x26, 0x26, 0x26));
        QPainter painter(&sheet);
        for (int i = 0; i < states.size(); ++i)
            painter.drawImage(0, i * (states.first().height() + 10), states.at(i));
        // Painting has to be finished before the image is saved.
        painter.end();
        save(sheet, QStringLiteral("statusbar.png"));
    }

    // One picture per page of the preferences dialog, at the size the dialog gives a page.
    void settingsPages()
    {
        Preferences::getInstance()->setDeveloper(true);
        // The pages are built here, while developer mode is on, and have no parent; the loop below
        // takes ownership of each.
        const QList<QPair<QString, QWidget*>> pages = {
            {QStringLiteral("settings-language.png"), new LanguageSettings},
            {QStringLiteral("settings-appearance.png"), new AppearanceSettings},
            {QStringLiteral("settings-units.png"), new UnitsSettings},
            {QStringLiteral("settings-time.png"), new TimeSettings},
            {QStringLiteral("settings-namesearching.png"), new NamedEntitySearchSettings},
            {QStringLiteral("settings-communication.png"), new CommunicationSettings},
        };
        Preferences::getInstance()->setDeveloper(false);
        for (const auto& page : pages) {
            // Deletes the page at the end of its round, so one page at a time is on the screen.
            std::unique_ptr<QWidget> widget(page.second);
            widget->resize(420, 320);
            widget->show();
            QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
            nvtest::verifyLook(widget.get(), page.first);
            save(widget->grab().toImage(), page.first);
        }
    }
};

NV_TEST_MAIN(TestAppGallery)
#include "tst_appgallery.moc"
