#include "support/childprocess.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <fontconfig/fontconfig.h>

// The program's start-up in windowed mode, run as a child process: which family the run
// takes, that stream folders left by ended runs go only once a family is decided, and
// that a project file the run cannot take ends it with a message.
class TestStartup : public QObject
{
    Q_OBJECT

    static QString programPath() { return qEnvironmentVariable("NV_BINARY_DIR") + QStringLiteral("/bin/NvDesigner"); }

    static bool writeFile(const QString& path, const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }

    // A run that comes up: its autosave lock appears in `autosave` while it runs, and it says
    // every text of `said` on its error output, before the lock or after it.
    static void expectRunningAndSaid(ChildProcess& child, const QDir& autosave, const QStringList& said)
    {
        QTRY_VERIFY_WITH_TIMEOUT(!autosave.entryList(QDir::Files).isEmpty() || !child.isRunning(), 60000);
        QVERIFY2(child.isRunning(), qPrintable(child.getErrorsText()));
        for (const QString& text : said)
            QTRY_VERIFY2_WITH_TIMEOUT(child.getErrorsText().contains(text), qPrintable(child.getErrorsText()), 30000);
    }

private slots:
    void familyAndStaleStreams_data()
    {
        QTest::addColumn<QString>("allowed");  // the installation's allowed families
        QTest::addColumn<QString>("project");  // a project file made for the run; empty: none
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("started");     // a family was decided and the window came up
        QTest::addColumn<QStringList>("said"); // what a refusal names
        QTest::newRow("device option") << "NV515;NV517" << "" << QStringList{"--device", "nv517"} << true
                                       << QStringList{};
        QTest::newRow("one allowed family") << "NV296" << "" << QStringList{} << true << QStringList{};
        QTest::newRow("project of an allowed family")
            << "NV515;NV296" << "hall.cfg296" << QStringList{} << true << QStringList{};
        QTest::newRow("project of a family not allowed, device given")
            << "NV515" << "hall.cfg517" << QStringList{"--device", "nv515"} << false
            << QStringList{"hall.cfg517", "NV517", "allowedDrivers.txt"};
        QTest::newRow("project with an unknown extension")
            << "NV515" << "hall.txt" << QStringList{} << false << QStringList{"hall.txt"};
        // The window comes up, and says which file it did not find.
        QTest::newRow("missing project is no project")
            << "NV517" << "" << QStringList{"--file", "/no/such/hall.cfg296"} << true
            << QStringList{"Couldn't open project. File doesn't exists.", "\"/no/such/hall.cfg296\" was not found."};
        // Named relative to the folder the program starts in: the box names that folder.
        QTest::newRow("missing project named by a relative path")
            << "NV517" << "" << QStringList{"nothere.cfg517"} << true
            << QStringList{QStringLiteral("\"%1\" was not found.")
                               .arg(QDir::toNativeSeparators(QDir::current().absoluteFilePath("nothere.cfg517")))};
        QTest::newRow("device of a family not allowed")
            << "NV515;NV296" << "" << QStringList{"--device", "nv517"} << false
            << QStringList{"NV517", "allowedDrivers.txt"};
    }

    void familyAndStaleStreams()
    {
        QFETCH(QString, allowed);
        QFETCH(QString, project);
        QFETCH(QStringList, arguments);
        QFETCH(bool, started);
        QFETCH(QStringList, said);
        QVERIFY2(QFile::exists(programPath()), qPrintable(QStringLiteral("the program is not built: ") + programPath()));
        QTemporaryDir installation;
        QTemporaryDir temp;
        QTemporaryDir work;
        QVERIFY(writeFile(installation.filePath(QStringLiteral("assets/allowedDrivers.txt")), allowed.toUtf8()));
        // A stream folder of a run that has ended (its lock is free), and a file of someone else.
        const QString stale = temp.filePath(QStringLiteral("NvDesigner_Streams_4242"));
        QVERIFY(writeFile(stale + QStringLiteral("/NvDesigner_Stream_abcdef.bin"), "frames"));
        const QString foreign = temp.filePath(QStringLiteral("notes.bin"));
        QVERIFY(writeFile(foreign, "keep"));
        if (!project.isEmpty()) {
            const QString path = work.filePath(project);
            QVERIFY(writeFile(path, "project"));
            arguments << path;
        }

        QTemporaryDir data;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("NV_INSTALL_DIR"), installation.path());
        environment.insert(QStringLiteral("TMPDIR"), temp.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        ChildProcess child;
        child.getProcess().setProcessEnvironment(environment);
        child.start(programPath(), arguments);
        QVERIFY(child.waitForStarted());
        if (started) {
            // The window's autosaver takes its lock while the window is built.
            expectRunningAndSaid(child, QDir(data.filePath(QStringLiteral("Nolvex/NvDesigner/autosave"))), said);
            if (QTest::currentTestFailed())
                return;
            child.kill();
            QVERIFY(!child.isRunning());
        } else {
            QVERIFY(child.waitForFinished(60000));
            const QString errors = child.getErrorsText();
            QCOMPARE(child.getExitStatus(), QProcess::NormalExit);
            QVERIFY2(child.getExitCode() != 0, qPrintable(errors));
            for (const QString& text : said)
                QVERIFY2(errors.contains(text), qPrintable(errors));
        }
        QCOMPARE(QFileInfo::exists(stale), !started);
        QVERIFY(QFileInfo::exists(foreign));
    }

    // The program may say its message before its lock appears or after: a stand-in that
    // does the two in a known order shows that the check above passes either way.
    void saidBeforeOrAfterTheLock_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("said first") << "echo 'not found.' >&2; sleep 0.5; mkdir -p \"$1\"; touch \"$1/lock\"; sleep 60";
        QTest::newRow("lock first") << "mkdir -p \"$1\"; touch \"$1/lock\"; sleep 0.5; echo 'not found.' >&2; sleep 60";
    }

    void saidBeforeOrAfterTheLock()
    {
        QFETCH(QString, script);
        QTemporaryDir data;
        const QString autosave = data.filePath(QStringLiteral("autosave"));
        ChildProcess child;
        child.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, QStringLiteral("sh"), autosave});
        QVERIFY(child.waitForStarted());
        expectRunningAndSaid(child, QDir(autosave), {QStringLiteral("not found.")});
    }

    void printsWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("printed"); // on the standard output, or the error output when failing
        QTest::newRow("help") << QStringList{"--help"} << 0 << "Send configuration mode";
        QTest::newRow("short help") << QStringList{"-h"} << 0 << "Device type: nv515, nv517, nv296";
        QTest::newRow("version") << QStringList{"--version"} << 0 << "1.1.3";
        QTest::newRow("unknown option") << QStringList{"--no-such-option"} << 1 << "no-such-option";
    }

    // Help, version and a mistaken option print and end without a display, as the send
    // mode runs.
    void printsWithoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, printed);
        QVERIFY2(QFile::exists(programPath()), qPrintable(QStringLiteral("the program is not built: ") + programPath()));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QLatin1String(name));
        ChildProcess child;
        child.getProcess().setProcessEnvironment(environment);
        child.start(programPath(), arguments);
        QVERIFY(child.waitForFinished(60000));
        const QString out = child.getOutputText();
        const QString errors = child.getErrorsText();
        QCOMPARE(child.getExitStatus(), QProcess::NormalExit);
        QVERIFY2(child.getExitCode() == exitCode, qPrintable(errors));
        QVERIFY2((exitCode == 0 ? out : errors).contains(printed), qPrintable(out + errors));
    }

    // The shipped configuration keeps the system's fonts and adds the installation's.
    void shippedFontConfigKeepsSystemFonts()
    {
        const QString shipped = nvtest::sourceDir() + QStringLiteral("/install/fontconfig/windows/fonts/fonts.conf");
        QVERIFY(QFile::exists(shipped));
        QTemporaryDir installation;
        const QString conf = installation.filePath(QStringLiteral("fontconfig/windows/fonts/fonts.conf"));
        QDir().mkpath(QFileInfo(conf).absolutePath());
        QVERIFY(QFile::copy(shipped, conf));
        // A font of the installation, under a name of its own.
        FcConfig* system = FcInitLoadConfigAndFonts();
        FcPattern* dejaVu = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans"));
        FcObjectSet* fileOnly = FcObjectSetBuild(FC_FILE, nullptr);
        FcFontSet* systemFonts = FcFontList(system, dejaVu, fileOnly);
        QVERIFY(systemFonts && systemFonts->nfont > 0);
        FcChar8* systemFile = nullptr;
        QCOMPARE(FcPatternGetString(systemFonts->fonts[0], FC_FILE, 0, &systemFile), FcResultMatch);
        const QString planted = installation.filePath(QStringLiteral("assets/fonts/planted.ttf"));
        QDir().mkpath(QFileInfo(planted).absolutePath());
        QVERIFY(QFile::copy(QString::fromUtf8(reinterpret_cast<const char*>(systemFile)), planted));
        FcFontSetDestroy(systemFonts);
        FcConfigDestroy(system);

        FcConfig* config = FcConfigCreate();
        QVERIFY(FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(conf.toUtf8().constData()), FcTrue));
        QVERIFY(FcConfigBuildFonts(config));
        FcFontSet* fonts = FcFontList(config, dejaVu, fileOnly);
        QStringList files;
        for (int i = 0; fonts && i < fonts->nfont; ++i) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
                files << QFileInfo(QString::fromUtf8(reinterpret_cast<const char*>(file))).canonicalFilePath();
        }
        FcFontSetDestroy(fonts);
        FcObjectSetDestroy(fileOnly);
        FcPatternDestroy(dejaVu);
        FcConfigDestroy(config);
        QVERIFY2(files.contains(QFileInfo(planted).canonicalFilePath()), qPrintable(files.join(QLatin1Char('\n'))));
        QVERIFY2(files.size() > 1, "the system's DejaVu Sans is listed too");
    }
};

NV_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
