#include "app/consoleconfigsender.h"
#include "app/nolvex_designer.h"
#include "controlleremulator.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "projectfile/projectdamage.h"
#include "projectfile/projectreader.h"
#include "projectfile/projectsaver.h"
#include "projectfile/projectwalk.h"
#include "support/scriptedprompts.h"
#include "support/testregistry.h"
#include "windowtest.h"

#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QMenu>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Notes, at each prompt, the project the window showed then.
class DamagedWindowPrompts : public ScriptedPrompts
{
public:
    const Nolvex_Designer* window = nullptr;
    QList<const Project*> shownAtPrompt;

    Button message(QWidget* parent, Icon icon, const QString& title, const QString& text, Buttons buttonSet,
                   Button defaultButton) override
    {
        shownAtPrompt.append(window ? window->getProject() : nullptr);
        return ScriptedPrompts::message(parent, icon, title, text, buttonSet, defaultButton);
    }
};

namespace {

int damagedAskedIndex(const ScriptedPrompts* prompts, const QString& title)
{
    for (int i = 0; i < prompts->asked.size(); ++i) {
        if (prompts->asked.at(i).title == title)
            return i;
    }
    return -1;
}

} // namespace

// A damaged project file is neither sent nor silently opened and saved over: every kind
// of damage the reader knows, through the command-line send and through the window.
class TestDamagedProjects : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    nvtest::SharedWindow m_window;
    DamagedWindowPrompts* m_prompts = nullptr;

    QString damagedFile(int kind)
    {
        const QString path = m_dir.filePath(QStringLiteral("damaged%1.cfg515").arg(kind));
        QFile::remove(path);
        return projectdamage::write(projectdamage::kinds().at(kind), path) ? path : QString();
    }

    // The window shown and active, so that its shortcuts work as for a user.
    Nolvex_Designer& shownWindow()
    {
        Nolvex_Designer& window = m_window.get();
        m_prompts->window = &window;
        window.show();
        window.activateWindow();
        return window;
    }

private slots:
    void initTestCase() { nvtest::prepareWindowRun(); }

    void init()
    {
        m_prompts = new DamagedWindowPrompts;
        UserPrompts::install(m_prompts);
    }

    void cleanup()
    {
        m_window.release();
        ProjectManager::getInstance()->setProjectType(QStringLiteral("NV515"));
    }

    void cleanupTestCase() { m_window.reset(); }

    void sendRefuses_data() { projectdamage::addRows(); }

    void sendRefuses()
    {
        QFETCH(int, kind);
        const projectdamage::Kind damage = projectdamage::kinds().at(kind);
        const QString path = damagedFile(kind);
        QVERIFY(!path.isEmpty());
        ControllerEmulator emulator;
        QVERIFY(emulator.start());
        QBuffer messages;
        QVERIFY(messages.open(QIODevice::WriteOnly));
        ConsoleConfigSender sender(nullptr, &messages);
        // Short waits: a send that wrongly goes ahead fails here rather than at the time limit.
        sender.setTimings(*ConsoleConfigSender::parseTimings(
            QStringLiteral("connectMs=5000,writeMs=5000,resetRoundMs=20,reconnectionDelay=0,movieReloginWaitMs=50")));
        const QMap<int, int> ports{{0, emulator.loginPort()}, {1, emulator.commandPort()}};
        const int code = sender.sendConfig(path, QStringLiteral("ADMIN"), emulator.adminPassword(),
                                           QHostAddress(QHostAddress::LocalHost), ports);
        const QString text = QString::fromLocal8Bit(messages.data());
        QCOMPARE(code, int(ConsoleConfigSender::FileUnreadable));
        // One line names the table, the row where there is one, and the reason.
        const QString line = damage.table.isEmpty() ? damage.reason : damage.table + QStringLiteral(": ");
        QVERIFY2(text.contains(line) && text.contains(damage.reason), qPrintable(text));
        QVERIFY(emulator.lastLoginFrame().isEmpty());
        QVERIFY(emulator.received().isEmpty());
        QVERIFY(emulator.writtenFiles().isEmpty());
    }

    // The window says what the reader left out before it shows the project, and the first
    // Ctrl+S asks before it writes over the file; a file that cannot be read at all is
    // refused with the reason.
    void windowShowsProblemsAndAsksBeforeSaving_data() { projectdamage::addRows(); }

    void windowShowsProblemsAndAsksBeforeSaving()
    {
        QFETCH(int, kind);
        const projectdamage::Kind damage = projectdamage::kinds().at(kind);
        const QString path = damagedFile(kind);
        QVERIFY(!path.isEmpty());
        const QByteArray before = projectdamage::bytesOf(path);
        Nolvex_Designer& window = shownWindow();
        window.openProjectFromPath(path);
        if (!damage.opens) {
            QTRY_VERIFY(damagedAskedIndex(m_prompts, QStringLiteral("Error")) >= 0);
            const QString text = m_prompts->asked.at(damagedAskedIndex(m_prompts, QStringLiteral("Error"))).text;
            QVERIFY2(text.startsWith(QStringLiteral("Couldn't open project. File contains errors.")), qPrintable(text));
            QVERIFY2(text.contains(damage.reason), qPrintable(text));
            QVERIFY(!window.getProject());
            return;
        }
        QTRY_VERIFY(window.getProject());
        const int shown = damagedAskedIndex(m_prompts, QStringLiteral("Damaged project"));
        QVERIFY(shown >= 0);
        QCOMPARE(m_prompts->shownAtPrompt.at(shown), nullptr);
        QCOMPARE(window.getCurrentPath(), path);
        // A table under the whole sentence: one row per cause, naming the table, the rows
        // and the reason.
        QCOMPARE(m_prompts->tables.size(), 1);
        const ScriptedPrompts::Table& table = m_prompts->tables.first();
        QCOMPARE(table.title, QStringLiteral("Damaged project"));
        QCOMPARE(table.columns, QStringList({"Table", "Row", "Reason"}));
        QCOMPARE(table.text, QStringLiteral("\"%1\" is damaged. The project opens with what could be read; reading it "
                                            "left out or changed:")
                                 .arg(QDir::toNativeSeparators(path)));
        bool named = false;
        QSet<QString> causes;
        for (const QStringList& row : table.rows) {
            QCOMPARE(row.size(), 3);
            const QString line = row.at(0) + QStringLiteral(": ") + row.at(2)
                + (row.at(1).isEmpty() ? QString() : QStringLiteral(" (row %1)").arg(row.at(1)));
            named = named || (row.at(0) == damage.table && line.contains(damage.reason));
            QVERIFY2(!causes.contains(row.at(0) + row.at(2)), qPrintable(line));
            causes.insert(row.at(0) + row.at(2));
        }
        QVERIFY(named);

        // Asked, and answered Cancel: the file stays as it is.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        m_prompts->choices.enqueue(2);
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(damagedAskedIndex(m_prompts, QStringLiteral("Save damaged project?")) >= 0);
        QCOMPARE(projectdamage::bytesOf(path), before);
    }

    // A file of the format alone, without the tables this program keeps beside it, opens
    // with no problem in every family and is saved without the question; what is saved
    // reads back whole.
    void fileOfTheFormatAloneOpensAndSaves_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("extension");
        QTest::newRow("NV515") << "NV515" << "cfg515";
        QTest::newRow("NV517") << "NV517" << "cfg517";
        QTest::newRow("NV296") << "NV296" << "cfg296";
    }

    void fileOfTheFormatAloneOpensAndSaves()
    {
        QFETCH(QString, family);
        QFETCH(QString, extension);
        const QString path = m_dir.filePath(QStringLiteral("format.") + extension);
        {
            const std::unique_ptr<Project> saved = projectwalk::richProject(family);
            QVERIFY(ProjectSaver().saveProject(saved.get(), path));
        }
        QVERIFY(projectdamage::runSql(path, projectwalk::dropAddedTables()));
        const QByteArray before = projectdamage::bytesOf(path);
        // A window of the family, as the program starts for it.
        ProjectManager::getInstance()->setProjectType(family);
        Nolvex_Designer& window = m_window.fresh();
        m_prompts->window = &window;
        window.show();
        window.activateWindow();
        window.openProjectFromPath(path);
        QTRY_COMPARE(window.getCurrentPath(), path);
        QVERIFY(window.getProject());
        QCOMPARE(window.getProject()->getDriverType(), family);
        QCOMPARE(damagedAskedIndex(m_prompts, QStringLiteral("Damaged project")), -1);
        QVERIFY(m_prompts->tables.isEmpty());

        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(damagedAskedIndex(m_prompts, QStringLiteral("Save damaged project?")), -1);
        QTRY_VERIFY(projectdamage::bytesOf(path) != before);
        ProjectReader reader;
        const std::unique_ptr<Project> read(reader.readProject(path));
        QVERIFY(read);
        QVERIFY2(reader.getProblems().isEmpty(), qPrintable(ProjectReader::problemsText(reader.getProblems())));
    }

    // The same reason met in several rows of a table is one line of the list, naming the
    // rows.
    void repeatedReasonsAreOneLine()
    {
        int kind = -1;
        for (int i = 0; i < projectdamage::kinds().size(); ++i) {
            if (QLatin1String(projectdamage::kinds().at(i).name) == QLatin1String("program steps name missing scenes"))
                kind = i;
        }
        QVERIFY(kind >= 0);
        const QString path = damagedFile(kind);
        QVERIFY(!path.isEmpty());
        ProjectReader reader;
        const std::unique_ptr<Project> read(reader.readProject(path));
        QVERIFY(read);
        const QList<ProjectReader::Problem> problems = reader.getProblems();
        Nolvex_Designer& window = shownWindow();
        window.openProjectFromPath(path);
        QTRY_VERIFY(window.getProject());
        QCOMPARE(m_prompts->tables.size(), 1);
        const QList<QStringList> rows = m_prompts->tables.first().rows;
        QVERIFY2(rows.size() < problems.size(), qPrintable(ProjectReader::problemsText(problems)));
        // Every problem is in the one line of its table and reason.
        for (const ProjectReader::Problem& problem : problems) {
            int lines = 0;
            for (const QStringList& row : rows) {
                if (row.at(0) == problem.table && row.at(2) == problem.reason) {
                    ++lines;
                    // A row is its place, with its name where it has one ("3 \"Step\""), or a
                    // run of places folded to its ends ("4-6", "4 \"A\" - 6 \"C\"").
                    bool listed = problem.row < 0;
                    for (const QString& run : row.at(1).split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
                        const QStringList ends = run.contains(QLatin1Char('"')) ? run.split(QStringLiteral(" - "))
                                                                                 : run.split(QLatin1Char('-'));
                        listed = listed
                            || (ends.first().section(QLatin1Char(' '), 0, 0).toInt() <= problem.row
                                && problem.row <= ends.last().section(QLatin1Char(' '), 0, 0).toInt());
                    }
                    QVERIFY2(listed, qPrintable(row.join(QStringLiteral(" | "))));
                }
            }
            QCOMPARE(lines, 1);
        }
    }

    // The question's other answers: Save writes over the file once asked, Save as keeps it.
    void damagedProjectSaveAnswers()
    {
        const QString path = damagedFile(0);
        QVERIFY(!path.isEmpty());
        const QByteArray before = projectdamage::bytesOf(path);
        Nolvex_Designer& window = shownWindow();
        window.openProjectFromPath(path);
        QTRY_VERIFY(window.getProject());

        const QString other = m_dir.filePath(QStringLiteral("kept.cfg515"));
        m_prompts->choices.enqueue(1);
        m_prompts->fileNames.enqueue(other);
        QVERIFY(window.slotSaveActionTriggered());
        QCOMPARE(projectdamage::bytesOf(path), before);
        QVERIFY(QFile::exists(other));
        QCOMPARE(window.getCurrentPath(), other);

        // Back on the damaged file: Save writes it, and asks only the first time.
        window.openProjectFromPath(path);
        QTRY_COMPARE(window.getCurrentPath(), path);
        m_prompts->asked.clear();
        m_prompts->choices.enqueue(0);
        QVERIFY(window.slotSaveActionTriggered());
        QVERIFY(damagedAskedIndex(m_prompts, QStringLiteral("Save damaged project?")) >= 0);
        QVERIFY(projectdamage::bytesOf(path) != before);
        m_prompts->asked.clear();
        QVERIFY(window.slotSaveActionTriggered());
        QCOMPARE(damagedAskedIndex(m_prompts, QStringLiteral("Save damaged project?")), -1);
    }
};

NV_TEST_MAIN(TestDamagedProjects)
#include "tst_damagedprojects.moc"
