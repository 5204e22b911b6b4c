// Autosave and recovery across runs: a running program writes its autosave and is killed;
// the next window offers the autosaved project, and recovering it gives the project that
// was open, as unsaved work without a file.

#include "app/commandline.h"
#include "app/nolvex_designer.h"
#include "core/preferences.h"
#include "app/startscreentab.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "projectfile/projectreader.h"
#include "projectfile/projectsaver.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "widgets/iconloader.h"
#include "support/testregistry.h"
#include "windowtest.h"

#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestAutosaveRecovery : public QObject
{
    Q_OBJECT

    static QString programPath() { return qEnvironmentVariable("NV_BINARY_DIR") + QStringLiteral("/bin/NvDesigner"); }

private slots:
    void recoverAfterCrash()
    {
        QVERIFY2(QFile::exists(programPath()), qPrintable(QStringLiteral("the program is not built: ") + programPath()));
        nvtest::prepareWindowRun();
        Preferences::getInstance();
        ScriptedPrompts* prompts = ScriptedPrompts::install();

        const QString file = QDir::current().absoluteFilePath(QStringLiteral("opened.cfg515"));
        {
            const std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV515"));
            ProjectFixture::addShow(*built, QStringLiteral("Show"), 2000);
            QVERIFY(ProjectSaver().saveProject(built.get(), file));
        }
        QStringList opened;
        {
            ProjectReader reader;
            const std::unique_ptr<Project> project(reader.readProject(file));
            QVERIFY(project);
            opened = ProjectSnapshot::take(*project);
        }

        // The child keeps its autosave where this process looks for one.
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        const QString dataHome = QDir(folder).absoluteFilePath(QStringLiteral("../.."));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), QDir::cleanPath(dataHome));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(programPath(), {file, QStringLiteral("--autosave-interval"), QStringLiteral("200")});
        QVERIFY(child.waitForStarted());
        const QDir autosave(folder + QStringLiteral("/autosave"));
        QTRY_VERIFY_WITH_TIMEOUT(!autosave.entryList({QStringLiteral("autosave-*")}, QDir::Files).isEmpty()
                                     || child.state() == QProcess::NotRunning,
                                 180000);
        QVERIFY2(child.state() == QProcess::Running, qPrintable(child.readAllStandardError()));
        child.kill();
        QVERIFY(child.waitForFinished(10000));

        Nolvex_Designer window;
        QListWidget* quick = window.startScreenTab()->quickStartList();
        QCOMPARE(quick->count(), 4);
        QCOMPARE(quick->item(3)->text(), QStringLiteral("Autosave"));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(quick->viewport(), Qt::LeftButton, {}, quick->visualItemRect(quick->item(3)).center());

        Project* recovered = window.getProject();
        QVERIFY(recovered);
        const QStringList snapshot = ProjectSnapshot::take(*recovered);
        QVERIFY2(snapshot == opened, qPrintable(ProjectSnapshot::firstDifference(opened, snapshot)));
        QVERIFY(window.getCurrentPath().isEmpty());
        QCOMPARE(window.windowTitle(), QStringLiteral("NvDesigner *"));

        prompts->asked.clear();
        QVERIFY(!window.slotSaveActionTriggered());
        QCOMPARE(prompts->asked.size(), 1);
        QCOMPARE(prompts->asked.first().title, QStringLiteral("Save project as..."));

        // Once a project was closed, recovery is no longer offered.
        prompts->choices.enqueue(2);
        window.slotCloseProject();
        QCOMPARE(quick->count(), 3);
    }
};

NV_TEST_MAIN(TestAutosaveRecovery)
#include "tst_autosaverecovery.moc"
