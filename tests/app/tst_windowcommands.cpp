// The main window's remaining commands: the manual, the license, About, the legacy import,
// saving the project for another family, and opening every project of a folder.

#include "app/multipleprojectreader.h"
#include "app/commandline.h"
#include "app/nolvex_designer.h"
#include "core/preferences.h"
#include "core/apppaths.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/projectscene.h"
#include "projectfile/projectreader.h"
#include "projectfile/projectsaver.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "widgets/iconloader.h"
#include "widgets/nvbutton.h"
#include "support/testregistry.h"
#include "windowtest.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <memory>

// Takes the URLs the program asks the desktop to open.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    // Kept in order of arrival, so a test can check both how many URLs were opened and which ones.
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls this by its name as text, so it must remain a slot called "open" with
    // a single QUrl parameter. A rename would still compile.
    void open(const QUrl& url) { opened << url; }
};

// The tests run commands on a real main window and judge them by their traces: prompts recorded by
// ScriptedPrompts, URLs caught by UrlRecorder, and project files read back from disk. Commands
// that open a dialog block until it closes, so the code that operates the dialog is put on a timer
// beforehand. Settings and the installation folder are shared by the whole process, and a test
// that changes them puts them back for the next one.
class TestWindowCommands : public QObject
{
    Q_OBJECT

    ScriptedPrompts* m_prompts = nullptr;

    // Copies the prompt texts in the order they were asked. Calling last() on the result needs at
    // least one prompt to have been recorded.
    QStringList askedTexts() const
    {
        QStringList texts;
        for (const auto& asked : m_prompts->asked)
            texts << asked.text;
        return texts;
    }

    static void setLanguage(const QString& language)
    {
        // Stored as another installation could have it; the program reads it at start.
        QSettings().setValue(QStringLiteral("language"), language);
        // Preferences is a single object that outlives the windows, so its start-up reading is run
        // again to take in the stored value.
        Preferences::getInstance()->initParameters();
    }

private slots:
    void initTestCase()
    {
        nvtest::prepareWindowRun();
        // Names the settings store before anything reads it.
        Preferences::getInstance();
    }

    void init() { m_prompts = ScriptedPrompts::install(); }

    // The rows fix how a manual is chosen. In the first, the English file is listed ahead and has
    // a suffix, yet German must win. With only an English file, German falls back to it. The row
    // with "YKDesigner_M_EN.pdf" shows that the prefix may differ and that the language code
    // matches in capitals. An unrelated file and a missing folder lead to the same message.
    void manual_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("manuals");
        QTest::addColumn<QString>("opened"); // relative to the manuals folder; "-" none: a message says so
        QTest::newRow("de with de and en") << "de" << QStringList{"NVDesigner_M_en_v2.pdf", "NVDesigner_M_de.pdf"}
                                           << "NVDesigner_M_de.pdf";
        QTest::newRow("de with en only") << "de" << QStringList{"NVDesigner_M_en.pdf"} << "NVDesigner_M_en.pdf";
        QTest::newRow("en with de and en") << "en" << QStringList{"YKDesigner_M_EN.pdf", "NVDesigner_M_de.pdf"}
                                           << "YKDesigner_M_EN.pdf";
        QTest::newRow("no manual") << "en" << QStringList{"readme.txt"} << "-";
        QTest::newRow("no folder") << "en" << QStringList() << "-";
    }

    void manual()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, manuals);
        QFETCH(QString, opened);
        // "#" and "%" in the path stay part of the file name.
        QTemporaryDir installation(QDir::tempPath() + QStringLiteral("/inst #1 100%-XXXXXX"));
        // The trailing slash matters: file names are appended directly, and the expected message
        // quotes the folder with it.
        const QString folder = installation.path() + QStringLiteral("/manuals/");
        if (!manuals.isEmpty())
            QVERIFY(QDir().mkpath(folder));
        for (const QString& manual : manuals) {
            // Opening for writing creates an empty file, and the destructor closes it. Only the
            // names count, as no manual is ever displayed.
            QFile file(folder + manual);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        AppPaths::setInstallationDir(installation.path());
        setLanguage(language);
        UrlRecorder recorder;
        // From here on, file URLs go to the recorder instead of starting a viewer on the desktop.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        {
            // Help > Manual, as the user picks it.
            Nolvex_Designer window;
            QAction* manual = nullptr;
            // The entry is looked up by its visible texts, so this also fails when Manual is
            // missing from the Help menu.
            for (QAction* menu : window.menuBar()->actions()) {
                if (menu->menu() && menu->text() == QLatin1String("&Help")) {
                    for (QAction* entry : menu->menu()->actions())
                        manual = entry->text() == QLatin1String("Manual") ? entry : manual;
                }
            }
            QVERIFY(manual);
            manual->trigger();
        }
        // The handler, folder and language are put back before the results are checked, because a
        // failing check returns from the function at once.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        AppPaths::reset();
        nvtest::isolate();
        setLanguage(QStringLiteral("en"));

        if (opened == QLatin1String("-")) {
            QVERIFY(recorder.opened.isEmpty());
            QCOMPARE(askedTexts(), QStringList{QStringLiteral("No manual is installed: the folder %1 holds none.")
                                                   .arg(QDir::toNativeSeparators(folder))});
            return;
        }
        QVERIFY(m_prompts->asked.isEmpty());
        QCOMPARE(recorder.opened.size(), 1);
        // Comparing the local path proves that the URL was built from a file name. Parsed as URL
        // text, the "#1" in the folder name would begin a fragment and cut the path short.
        QCOMPARE(recorder.opened.first().toLocalFile(), folder + opened);
    }

    // The installation folder is an empty temporary one, so the command must report the missing
    // file through a prompt instead of opening its dialog.
    void missingLicense()
    {
        QTemporaryDir installation;
        AppPaths::setInstallationDir(installation.path());
        Nolvex_Designer window;
        window.showLicense();
        AppPaths::reset();
        nvtest::isolate();
        QCOMPARE(askedTexts(), QStringList{"Couldn't find license file"});
        QCOMPARE(m_prompts->asked.first().title, QStringLiteral("Error"));
    }

    // Help > License shows the licence the installation ships.
    void installedLicense()
    {
        Nolvex_Designer window;
        QAction* command = nullptr;
        for (QAction* action : window.findChildren<QAction*>()) {
            if (action->text() == QLatin1String("License"))
                command = action;
        }
        QVERIFY(command);
        QString shown;
        QTimer poll;
        // The dialog runs its own loop: look for it there, read it, close it.
        connect(&poll, &QTimer::timeout, &poll, [&shown, &poll] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QDialog*>(widget);
                // Other top-level widgets, the main window among them, are passed over, and the
                // timer simply tries again 10 ms later until the dialog is visible.
                if (!dialog || !dialog->isVisible() || dialog->windowTitle() != QLatin1String("License"))
                    continue;
                if (auto* text = dialog->findChild<QTextEdit*>())
                    shown = text->toPlainText();
                // Stopped before the dialog is accepted, so no later tick handles it a second
                // time.
                poll.stop();
                dialog->accept();
            }
        });
        // The timer has to run before the command is triggered, since trigger() returns only after
        // the dialog has been closed.
        poll.start(10);
        command->trigger();
        QVERIFY(m_prompts->asked.isEmpty());
        // Only the start of the text is compared, and on failure the first 200 characters are
        // printed.
        QVERIFY2(shown.startsWith(QStringLiteral("NvDesigner\n")), qPrintable(shown.left(200)));
    }

    void aboutShowsBuildTimeToDevelopers()
    {
        QCoreApplication::setApplicationVersion(QStringLiteral("1.1.3"));
        // The setting is changed before each window is built, and the prompts are emptied in each
        // pass so that exactly one is counted. The version must appear both times, the build time
        // only for the developer.
        for (bool developer : {false, true}) {
            Preferences::getInstance()->setDeveloper(developer);
            Nolvex_Designer window;
            m_prompts->asked.clear();
            window.slotAboutInfo();
            QCOMPARE(m_prompts->asked.size(), 1);
            const QString text = m_prompts->asked.first().text;
            QVERIFY(text.contains(QStringLiteral("NvDesigner\nversion\t1.1.3")));
            QCOMPARE(text.contains(QStringLiteral("Build time: ")), developer);
        }
        Preferences::getInstance()->setDeveloper(false);
    }

    void legacyImportOfMissingFile()
    {
        // Developer mode is on just while the window is constructed and is switched off at once,
        // so the setting does not carry over to later tests.
        Preferences::getInstance()->setDeveloper(true);
        Nolvex_Designer window;
        Preferences::getInstance()->setDeveloper(false);
        window.slotNewProjectRequested();
        // No file name has been queued by this test yet. The second import below is given a path
        // that does not exist, and both must end in the same message.
        window.slotImportNv862Config();
        QCOMPARE(askedTexts().last(), QStringLiteral("File doesn't exist"));
        m_prompts->fileNames.enqueue(QDir::current().absoluteFilePath(QStringLiteral("nothing.cfg862")));
        window.slotImportNv862Config();
        QCOMPARE(askedTexts().last(), QStringLiteral("File doesn't exist"));
    }

    // The second row points into a folder that is never created, so the write must fail there.
    void changeDriver_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("writable");
        QTest::newRow("to NV517") << "copy.cfg517" << true;
        QTest::newRow("failed write") << "missing-folder/copy.cfg517" << false;
    }

    // Saves the open project for another family and checks that only the written file changes. The
    // open project keeps its identity, path, title and family, whether or not the write succeeds.
    void changeDriver()
    {
        QFETCH(QString, target);
        QFETCH(bool, writable);
        const QString source = QDir::current().absoluteFilePath(QStringLiteral("source.cfg515"));
        const std::unique_ptr<Project> built = ProjectFixture::build(QStringLiteral("NV515"));
        QVERIFY(ProjectSaver().saveProject(built.get(), source));

        Preferences::getInstance()->setDeveloper(true);
        Nolvex_Designer window;
        Preferences::getInstance()->setDeveloper(false);
        window.openProjectFromPath(source);
        // Opening finishes later in the event loop, so the project is waited for before its
        // pointer is taken.
        QTRY_VERIFY(window.getProject());
        Project* project = window.getProject();
        const QString title = window.windowTitle();
        m_prompts->asked.clear();

        const QString file = QDir::current().absoluteFilePath(target);
        // Queued before translateProject(), which asks for the target file while it runs.
        m_prompts->fileNames.enqueue(file);
        // The family is chosen as a user would: the combo box, then OK.
        QTimer::singleShot(0, this, [] {
            // This runs once the dialog's own event loop is active, so the dialog is the active
            // modal widget by then.
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            auto* families = dialog->findChild<QComboBox*>(QStringLiteral("newDriverType"));
            QVERIFY(families);
            // The box must start at the open project's own family, so choosing NV517 is a real
            // change.
            QCOMPARE(families->currentText(), QStringLiteral("NV515"));
            families->setCurrentIndex(families->findText(QStringLiteral("NV517")));
            QTest::mouseClick(dialog->findChild<NvButton*>(), Qt::LeftButton);
        });
        // Blocks until the callback above has pressed the button. Everything the command asks for
        // must therefore be prepared by now.
        window.translateProject();

        // The pointer is compared, so a project reloaded with equal contents would not pass.
        QCOMPARE(window.getProject(), project);
        QCOMPARE(window.getCurrentPath(), source);
        QCOMPARE(window.windowTitle(), title);
        QCOMPARE(project->getDriverType(), QStringLiteral("NV515"));
        QCOMPARE(ProjectManager::getInstance()->projectType(), PROJECT_NV515);
        if (writable) {
            QVERIFY(m_prompts->asked.size() == 1);
            ProjectReader reader;
            // The reader hands over a project that the caller owns. Reading the file back checks
            // what was really stored, not merely that no error was shown.
            const std::unique_ptr<Project> written(reader.readProject(file));
            QVERIFY(written);
            QCOMPARE(written->getDriverType(), QStringLiteral("NV517"));
            QCOMPARE(written->getProjectScenesCount(), project->getProjectScenesCount());
        } else {
            QVERIFY(askedTexts().last().startsWith(QStringLiteral("Couldn't save project as")));
        }
    }

    // The second of three files is corrupt: the first opens, the error shows, and the third
    // never opens, not even after a later ordinary Open.
    void folderStopsAtFirstFailure()
    {
        const QString folder = QDir::current().absoluteFilePath(QStringLiteral("folder"));
        QVERIFY(QDir().mkpath(folder));
        const std::unique_ptr<Project> a = ProjectFixture::build(QStringLiteral("NV515"));
        a->getProjectSceneAt(0)->setName(QStringLiteral("first"));
        QVERIFY(ProjectSaver().saveProject(a.get(), folder + QStringLiteral("/1-first.cfg515")));
        QFile corrupt(folder + QStringLiteral("/2-second.cfg515"));
        QVERIFY(corrupt.open(QIODevice::WriteOnly));
        corrupt.write("garbage");
        corrupt.close();
        QVERIFY(ProjectSaver().saveProject(a.get(), folder + QStringLiteral("/3-third.cfg515")));
        // This file sorts before the projects but is not one. It must be skipped without counting
        // as the first failure.
        QFile other(folder + QStringLiteral("/0-notes.txt"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();
        const QString later = QDir::current().absoluteFilePath(QStringLiteral("later.cfg515"));
        QVERIFY(ProjectSaver().saveProject(a.get(), later));

        Nolvex_Designer window;
        QStringList opened;
        connect(ProjectManager::getInstance(), &ProjectManager::currentProjectChanged, &window,
                [&window, &opened](Project* project) {
                    // The signal also comes with a null project when none is open. Only real
                    // openings are recorded, by the path the window holds at that moment.
                    if (project)
                        opened << window.getCurrentPath();
                });
        window.openMultipleConfigsFromPath(folder);
        // The QPointer turns null when the reader is deleted, which serves as the sign that the
        // folder run is over.
        QPointer<MultipleProjectReader> reader = window.findChild<MultipleProjectReader*>();
        QVERIFY(reader);
        // Gone, the folder's reader opens nothing more: from then on nothing else may come.
        QTRY_VERIFY_WITH_TIMEOUT(reader.isNull(), 10000);
        QCOMPARE(opened, QStringList{folder + QStringLiteral("/1-first.cfg515")});
        QVERIFY(askedTexts().contains(QStringLiteral("Couldn't open project. File contains errors.\nnot an SQLite file")));

        window.openProjectFromPath(later);
        QTRY_COMPARE(window.getCurrentPath(), later);
        // A late opening of the third file would show up as an extra entry. The parentheses keep
        // the macro from splitting its argument at the comma inside the braces.
        QCOMPARE(opened, (QStringList{folder + QStringLiteral("/1-first.cfg515"), later}));
    }
};

NV_TEST_MAIN(TestWindowCommands)
#include "tst_windowcommands.moc"
