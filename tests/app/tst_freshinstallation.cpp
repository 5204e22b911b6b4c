// The window as a new user finds it on a fresh installation: every controller family
// allowed, a refused family saying why, and the main tabs holding their whole captions.

#include "app/applicationsettingsdialog.h"
#include "app/commandline.h"
#include "app/nolvex_designer.h"
#include "core/apppaths.h"
#include "core/preferences.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "projectfile/projectsaver.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "windowtest.h"
#include "widgets/iconloader.h"
#include "widgets/maintabbar.h"
#include "widgets/separatetabwidget.h"
#include "touchpanel/workspace/touchpanelquickharness.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestFreshInstallation : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;

private slots:
    void initTestCase()
    {
        // The touch-panel tab draws with OpenGL, which needs an X server.
        QVERIFY(tptest::openGLAvailable());
        nvtest::prepareWindowRun();
    }

    void init()
    {
        QSettings().clear();
        m_prompts = ScriptedPrompts::install();
    }

    void cleanup() { UserPrompts::install(nullptr); }

    // The installation the build makes allows the three families, and Preferences offers
    // all three to choose from.
    void shippedInstallationOffersEveryFamily()
    {
        QVERIFY(QFile::exists(Preferences::getAllowedDriversFilePath()));
        QCOMPARE(QStringList(Preferences::getInstance()->getPossibleDriverTypes()),
                 QStringList({"NV515", "NV517", "NV296"}));
        ApplicationSettingsDialog dialog;
        auto* families = dialog.findChild<QGroupBox*>(QStringLiteral("driverTypesGroupBox"));
        QVERIFY(families);
        QStringList offered;
        for (QCheckBox* box : families->findChildren<QCheckBox*>())
            offered << box->text();
        QCOMPARE(offered.size(), 3);
        for (const char* family : {"NV515", "NV517", "NV296"})
            QVERIFY2(offered.filter(QLatin1String(family)).size() == 1, qPrintable(offered.join(", ")));
    }

    // A project of a family the installation does not allow names the family and the file
    // that allows families.
    void refusedFamilySaysWhy()
    {
        QTemporaryDir installation;
        QDir().mkpath(installation.filePath(QStringLiteral("assets")));
        QFile allowed(installation.filePath(QStringLiteral("assets/allowedDrivers.txt")));
        QVERIFY(allowed.open(QIODevice::WriteOnly));
        allowed.write("NV515;NV517");
        allowed.close();
        QTemporaryDir work;
        const QString path = work.filePath(QStringLiteral("hall.cfg296"));
        const std::unique_ptr<Project> other = ProjectFixture::build(QStringLiteral("NV296"));
        QVERIFY(ProjectSaver().saveProject(other.get(), path));

        AppPaths::setInstallationDir(installation.path());
        {
            Nolvex_Designer window;
            window.openProjectFromPath(path);
            QTRY_COMPARE(m_prompts->asked.size(), 1);
            QVERIFY(!window.getProject());
        }
        AppPaths::reset();
        nvtest::isolate();
        const QString text = m_prompts->asked.first().text;
        QVERIFY2(text.startsWith(QLatin1String("Couldn't open project. File type unsupported.\n")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("NV296"))
                     && text.contains(QDir::toNativeSeparators(installation.filePath(
                         QStringLiteral("assets/allowedDrivers.txt")))),
                 qPrintable(text));
    }

    void tabCaptionsFitTheirTabs_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("allInSight"); // every tab in the bar, without scrolling
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << true;
        QTest::newRow("1366 x 768") << QSize(1366, 768) << false;
    }

    // Every caption is drawn whole inside its tab; a wide window shows every tab.
    void tabCaptionsFitTheirTabs()
    {
        QFETCH(QSize, size);
        QFETCH(bool, allInSight);
        // The style sizes the tabs for the program's font, smaller than the captions.
        const nvtest::ProgramFont programFont;
        Nolvex_Designer window;
        window.showNormal();
        window.resize(size);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(window.size(), size);
        std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        window.projectReadOk(project.release(), QString());
        auto* bar = qobject_cast<MainTabBar*>(window.mainTabWidget()->getTabBar());
        QVERIFY(bar);
        QTRY_VERIFY(bar->isVisible());
        // The bar grows to its tabs once the window lays itself out again.
        const auto lastTabEnd = [bar] {
            int end = 0;
            for (int i = 0; i < bar->count(); ++i)
                end = bar->isTabVisible(i) ? qMax(end, bar->tabRect(i).right()) : end;
            return end;
        };
        if (allInSight) {
            QTRY_VERIFY2(lastTabEnd() < bar->width(),
                         qPrintable(QStringLiteral("tabs end at %1 in a bar %2 wide (asks %3, window %4)")
                                        .arg(lastTabEnd())
                                        .arg(bar->width())
                                        .arg(bar->sizeHint().width())
                                        .arg(window.width())));
        }
        const QFontMetrics metrics(bar->captionFont());
        int shown = 0;
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i))
                continue;
            ++shown;
            const QRect tab = bar->tabRect(i);
            const int needed = MainTabBar::captionLeft + metrics.horizontalAdvance(bar->tabText(i));
            QVERIFY2(tab.width() > needed,
                     qPrintable(QStringLiteral("%1: %2 px for %3").arg(bar->tabText(i)).arg(tab.width()).arg(needed)));
            if (allInSight)
                QVERIFY2(tab.left() >= 0 && tab.right() < bar->width(),
                         qPrintable(QStringLiteral("%1 at %2..%3 in a bar %4 wide")
                                        .arg(bar->tabText(i))
                                        .arg(tab.left())
                                        .arg(tab.right())
                                        .arg(bar->width())));
        }
        QVERIFY(shown >= 5);
        window.currentProjectChanged(nullptr);
    }
};

NV_TEST_MAIN(TestFreshInstallation)
#include "tst_freshinstallation.moc"
