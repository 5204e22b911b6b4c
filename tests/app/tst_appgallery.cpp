// Renders the main window and its parts, as the dark skin shows them, into PNG files in
// the working folder, for a person to look at.

#include "app/appearancesettings.h"
#include "app/communicationsettings.h"
#include "app/languagesettings.h"
#include "app/mainstatusbar.h"
#include "app/namedentitysearchsettings.h"
#include "app/timesettings.h"
#include "app/unitssettings.h"
#include "app/commandline.h"
#include "app/nolvex_designer.h"
#include "core/preferences.h"
#include "app/startscreentab.h"
#include "core/apppaths.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "support/projectfixture.h"
#include "projectfile/projectdamage.h"
#include "support/scriptedprompts.h"
#include "support/widgets/modaldialogs.h"
#include "support/widgets/galleryskin.h"
#include "support/testenv.h"
#include "touchpanel/workspace/touchpanelquickharness.h"
#include "widgets/iconloader.h"
#include "widgets/tablemessagedialog.h"
#include "widgets/widgetprompts.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestAppGallery : public QObject
{
    Q_OBJECT

    static void save(const QImage& image, const QString& name)
    {
        const QString path = QDir::current().absoluteFilePath(name);
        QVERIFY(image.save(path, "PNG"));
        qInfo("written to %s", qPrintable(path));
    }

private slots:
    void initTestCase()
    {
        // The touch-panel tab draws with OpenGL, which needs an X server.
        QVERIFY(tptest::openGLAvailable());
        // The window asks the command line for its options.
        QVERIFY(CommandLine::getInstance()->parse({QStringLiteral("NvDesigner")}));
        QVERIFY(nvtest::applyGallerySkin());
        IconLoader::getInstance()->loadIcons();
        ScriptedPrompts::install();
        ProjectManager::getInstance()->setProjectType(QStringLiteral("NV515"));
    }

    void mainWindow()
    {
        Nolvex_Designer window;
        window.showNormal();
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

    void mainWindowWithProject()
    {
        Nolvex_Designer window;
        window.showNormal();
        window.resize(1280, 800);
        ProjectFixture::Options options;
        options.fixtures = 12;
        std::unique_ptr<Project> project = ProjectFixture::build(options);
        ProjectFixture::addElementGroups(*project);
        window.projectReadOk(project.release(), QStringLiteral("/projects/hall.cfg515"));
        QCOMPARE(window.currentTab(), int(Nolvex_Designer::VisualProject));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(100);
        nvtest::verifyLook(&window, QStringLiteral("main window with a project"));
        save(window.grab().toImage(), QStringLiteral("mainwindow-project.png"));
    }

    // The list a damaged project opens with, as the program's own prompts show it: a
    // project file that lost its device library and a few of its DMX line settings.
    void damagedProject()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Stage and hall.cfg515"));
        projectdamage::Kind kind = projectdamage::kinds().first();
        for (const projectdamage::Kind& each : projectdamage::kinds()) {
            if (QLatin1String(each.name) == QLatin1String("device library dropped"))
                kind = each;
        }
        kind.sql << QStringLiteral("DELETE FROM DmxChannel WHERE channelIndex >= 500");
        QVERIFY(projectdamage::write(kind, path));
        Nolvex_Designer window;
        window.showNormal();
        window.resize(1280, 800);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        UserPrompts::install(new WidgetPrompts);
        QImage picture;
        nvtest::onNextModal<TableMessageDialog>([&picture](TableMessageDialog* dialog) {
            QTest::qWait(50);
            picture = dialog->grab().toImage();
            dialog->accept();
        });
        window.openProjectFromPath(path);
        QTRY_VERIFY(window.getProject());
        ScriptedPrompts::install();
        QVERIFY(!picture.isNull());
        save(picture, QStringLiteral("damagedproject.png"));
    }

    void statusBar()
    {
        QList<QImage> states;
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
        QImage sheet(states.first().width(), 3 * states.first().height() + 20, QImage::Format_RGB32);
        sheet.fill(QColor(0x26, 0x26, 0x26));
        QPainter painter(&sheet);
        for (int i = 0; i < states.size(); ++i)
            painter.drawImage(0, i * (states.first().height() + 10), states.at(i));
        painter.end();
        save(sheet, QStringLiteral("statusbar.png"));
    }

    // One picture per page of the preferences dialog, at the size the dialog gives a page.
    void settingsPages()
    {
        Preferences::getInstance()->setDeveloper(true);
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
