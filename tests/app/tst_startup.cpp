#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The program's start-up in windowed mode, run as a child process: which family the run
// takes, and that stream folders left by ended runs go only once a family is decided.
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

private slots:
    void familyAndStaleStreams_data()
    {
        QTest::addColumn<QString>("allowed");  // the installation's allowed families
        QTest::addColumn<QString>("project");  // a project file made for the run; empty: none
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("started");     // a family was decided
        QTest::newRow("device option") << "NV515;NV517" << "" << QStringList{"--device", "nv517"} << true;
        QTest::newRow("one allowed family") << "NV296" << "" << QStringList{} << true;
        QTest::newRow("project of an allowed family") << "NV515;NV296" << "hall.cfg296" << QStringList{} << true;
        QTest::newRow("project of a family not allowed, device given")
            << "NV515" << "hall.cfg517" << QStringList{"--device", "nv515"} << false;
        QTest::newRow("project with an unknown extension") << "NV515" << "hall.txt" << QStringList{} << false;
        QTest::newRow("missing project is no project")
            << "NV517" << "" << QStringList{"--file", "/no/such/hall.cfg296"} << true;
    }

    void familyAndStaleStreams()
    {
        QFETCH(QString, allowed);
        QFETCH(QString, project);
        QFETCH(QStringList, arguments);
        QFETCH(bool, started);
        if (!QFile::exists(programPath()))
            QSKIP("the program is not built");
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

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("NV_INSTALL_DIR"), installation.path());
        environment.insert(QStringLiteral("TMPDIR"), temp.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(programPath(), arguments);
        QVERIFY(process.waitForFinished(60000));
        const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(process.exitCode() == 0, qPrintable(errors));
        QCOMPARE(QFileInfo::exists(stale), !started);
        QVERIFY(QFileInfo::exists(foreign));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
