// The addressing tab's exports: the patch as CSV, HTML and PDF, the plan as SVG and as
// pictures, each read back with an independent reader.

#include "addressing/addresstab.h"
#include "core/preferences.h"
#include "model/hardware/channelitem.h"
#include "model/hardware/fixture.h"
#include "model/hardware/projectelement.h"
#include "model/project.h"
#include "model/undostack.h"
#include "support/childprocess.h"
#include "support/projectfixture.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "widgets/iconloader.h"
#include "support/testregistry.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <csignal>
#include <sys/resource.h>

namespace {

// While alive, no file of this process may grow past `bytes`: writes beyond fail as on a
// full disk (the signal that would end the process is ignored meanwhile).
class FileSizeLimit
{
public:
    // The signal is ignored before the limit drops, so at no moment can a long write end the
    // process. Keep an instance in a block of its own: the limit holds for the whole process until
    // the destructor runs.
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        // Lowers the soft limit alone. A lowered hard limit could not be raised again without
        // privileges, and the destructor could not restore the old value.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // Undone in reverse order: while the low limit still holds, the signal must stay ignored.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_old{};
    void (*m_handler)(int) = nullptr;
};

// Gives at most the first `size` bytes, fewer from a shorter file, and an empty array when the
// file cannot be opened, so a comparison with expected bytes fails without a separate check that
// the file exists.
QByteArray fileHead(const QString& path, int size)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(size) : QByteArray();
}

// Runs a Python script on a file and returns what it prints.
QString python(const QString& script, const QString& path)
{
    const ChildProcess::Result run = ChildProcess::run(QStringLiteral("python3"), {QStringLiteral("-c"), script, path}, 30000);
    if (!run.succeeded())
        return QStringLiteral("error: ") + QString::fromUtf8(run.errors);
    return QString::fromUtf8(run.output).trimmed();
}

} // namespace

// Each test gets a new project, tab and set of prompts from init(), but the directory lasts for
// the whole run and keeps its files. QtTest runs the slots in the order declared, and pdf() relies
// on that: it expects no patch.pdf yet, which failedWriteKeepsTheOldFile() writes later. A new
// test should use file names of its own.
class TestAddressingExport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<Project> m_project;
    // Declared after the project, so it is destroyed first: the tab is handed a bare pointer to
    // the project.
    std::unique_ptr<AddressTab> m_tab;
    ScriptedPrompts* m_prompts = nullptr;

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Answers the file dialog in advance, then triggers the action. Both answers must be queued
    // before trigger(); a trigger with nothing queued acts as a cancelled dialog.
    void exportDocumentation(const QString& name, const QString& filter)
    {
        m_prompts->fileNames.enqueue(path(name));
        m_prompts->selectedFilters.enqueue(filter);
        m_tab->exportDocumentationAction()->trigger();
    }

    // No filter is queued here: the format follows from the suffix of the name.
    void exportImage(const QString& name)
    {
        m_prompts->fileNames.enqueue(path(name));
        m_tab->exportProjectAction()->trigger();
    }

    // Counts the warnings since init(), not since the last call, which is why the tests expect 1
    // and then 2.
    int warnings() const
    {
        int count = 0;
        for (const ScriptedPrompts::Asked& asked : m_prompts->asked)
            count += asked.icon == UserPrompts::Icon::Warning ? 1 : 0;
        return count;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        IconLoader::getInstance()->loadIcons();
    }

    void init()
    {
        m_prompts = ScriptedPrompts::install();
        // The preferences are shared by the tests, and some switch this on, so it is set back
        // before each one.
        Preferences::getInstance()->setDeveloper(false);
        ProjectFixture::Options options;
        options.fixtures = 6;
        m_project = ProjectFixture::build(options);
        ProjectFixture::addElementGroups(*m_project);
        // A name with a comma and a quote, and a channel without a place.
        m_project->getProjectElementAt(3)->setName(QStringLiteral("Spot, \"left\""));
        m_project->getProjectElementAt(3)->getChannelAt(0)->setUniverseIndex(-1);
        m_tab = std::make_unique<AddressTab>();
        m_tab->setUndoStack(UndoStack::getUndoStack());
        m_tab->setProject(m_project.get());
    }

    void cleanup()
    {
        m_tab.reset();
        m_project.reset();
        UserPrompts::install(nullptr);
    }

    void csv()
    {
        // The name says HTML and the filter CSV: the filter decides.
        exportDocumentation(QStringLiteral("patch.html"), QStringLiteral("CSV (*.csv)"));
        QCOMPARE(fileHead(path(QStringLiteral("patch.html")), 37), QByteArray("Group, Device, Channel type, Address\n"));
        // Fixture 1 (1 channel) and Fixture 2 (3) in "Front", Fixture 3 and 6 (4 each) in
        // "Truss", then the spot (1) and Fixture 5 (3) in no group.
        const QString rows = python(QStringLiteral("import csv,sys\n"
                                                   "rows=list(csv.reader(open(sys.argv[1],newline='')))\n"
                                                   "print(len(rows[0]))\n"
                                                   "for r in rows[1:]: print(len(r), '|'.join(r))"),
                                    path(QStringLiteral("patch.html")));
        // After the header's field count is taken off, 16 rows remain: 4 for Front, 8 for Truss
        // and 4 without a group. Group and fixture names stand only in the first row they apply
        // to, so row 1 has an empty group and row 2 an empty fixture as well.
        QStringList lines = rows.split(QLatin1Char('\n'));
        QCOMPARE(lines.takeFirst(), QStringLiteral("4"));
        QCOMPARE(lines.size(), 16);
        for (const QString& line : qAsConst(lines))
            QVERIFY2(line.startsWith(QLatin1String("4 ")), qPrintable(line));
        QVERIFY(lines.at(0).startsWith(QLatin1String("4 Front|Fixture 1|")));
        QVERIFY(lines.at(1).startsWith(QLatin1String("4 |Fixture 2|")));
        QVERIFY(lines.at(2).startsWith(QLatin1String("4 ||")));
        QVERIFY(lines.at(4).startsWith(QLatin1String("4 Truss|Fixture 3|")));
        // Row 12 follows the 4 + 8 rows of the two groups. The comma and quotes of the name must
        // survive as one field, and the channel at universe -1 has an empty address, hence the
        // closing bar.
        QCOMPARE(lines.at(12).section(QLatin1Char('|'), 0, 1), QStringLiteral("4 |Spot, \"left\""));
        QVERIFY2(lines.at(12).endsWith(QLatin1Char('|')), qPrintable(lines.at(12)));
        QVERIFY(lines.at(0).endsWith(QLatin1String("|1")));
    }

    void html()
    {
        exportDocumentation(QStringLiteral("patch.csv"), QStringLiteral("HTML (*.html)"));
        const QString spans = python(QStringLiteral("import sys, xml.etree.ElementTree as ET\n"
                                                    "t=ET.parse(sys.argv[1]).getroot()\n"
                                                    "rows=t.find('body/table').findall('tr')\n"
                                                    "print(len(rows))\n"
                                                    "print(','.join(td.get('RowSpan') for r in rows for td in r "
                                                    "if td.get('RowSpan')))\n"
                                                    "print(rows[13].findall('td')[1].text)"),
                                     path(QStringLiteral("patch.csv")));
        // The 17 rows are the header and 16 channels. The spans give each group, then its
        // fixtures: 4 = 1 + 3 for Front, 8 = 4 + 4 for Truss, 4 = 1 + 3 for the rest. Row 13 is
        // the spot's, after 1 + 4 + 8 others; it opens with the group cell, so the name is in cell
        // 1.
        QCOMPARE(spans, QStringLiteral("17\n4,1,3,8,4,4,4,1,3\nSpot, \"left\""));
    }

    void pdf()
    {
        // Without the developer preference the export is refused with a warning and writes
        // nothing.
        exportDocumentation(QStringLiteral("patch.pdf"), QStringLiteral("PDF (*.pdf)"));
        QVERIFY(!QFile::exists(path(QStringLiteral("patch.pdf"))));
        QCOMPARE(warnings(), 1);
        Preferences::getInstance()->setDeveloper(true);
        exportDocumentation(QStringLiteral("patch.pdf"), QStringLiteral("PDF (*.pdf)"));
        QCOMPARE(fileHead(path(QStringLiteral("patch.pdf")), 5), QByteArray("%PDF-"));
        // Here the case of the suffix counts: the capital one is refused though the filter says
        // PDF.
        exportDocumentation(QStringLiteral("patch.PDF"), QStringLiteral("PDF (*.pdf)"));
        QVERIFY(!QFile::exists(path(QStringLiteral("patch.PDF"))));
        QCOMPARE(warnings(), 2);
    }

    void unwritableFile()
    {
        exportDocumentation(QStringLiteral("missing/patch.csv"), QStringLiteral("CSV (*.csv)"));
        QCOMPARE(warnings(), 1);
        exportImage(QStringLiteral("missing/plan.svg"));
        QCOMPARE(warnings(), 2);
        // Cancelled: nothing asked further.
        m_tab->exportDocumentationAction()->trigger();
        QCOMPARE(warnings(), 2);
    }

    // A write that fails part way (a full disk) is reported, and the file that was there
    // stays as it was: no half file, nothing left beside it.
    void failedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter");
        QTest::newRow("CSV") << "patch.csv" << "CSV (*.csv)";
        QTest::newRow("HTML") << "patch.html" << "HTML (*.html)";
        QTest::newRow("PDF") << "patch.pdf" << "PDF (*.pdf)";
        // An empty filter marks a picture export, which takes the other branch in the test.
        QTest::newRow("SVG") << "plan.svg" << "";
        QTest::newRow("PNG") << "plan.png" << "";
    }

    void failedWriteKeepsTheOldFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, filter);
        Preferences::getInstance()->setDeveloper(true);
        m_tab->resize(1000, 800);
        m_tab->show();
        m_tab->showVisualProjectAction()->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
        const QByteArray before("the export of yesterday\n");
        QFile old(path(name));
        QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
        old.write(before);
        old.close();
        // Hidden files are listed too, so a temporary file left behind under a dotted name would
        // show.
        const QStringList files = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);
        {
            // 24 bytes of old content plus 8 give 32, less than the CSV header line alone at 37,
            // so none of the exports can be written in full. The block ends the limit before the
            // checks and the second export.
            const FileSizeLimit limit(before.size() + 8);
            if (filter.isEmpty())
                exportImage(name);
            else
                exportDocumentation(name, filter);
        }
        QCOMPARE(warnings(), 1);
        QCOMPARE(fileHead(path(name), 1000), before);
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), files);

        // With room enough the same export is written.
        if (filter.isEmpty())
            exportImage(name);
        else
            exportDocumentation(name, filter);
        QCOMPARE(warnings(), 1);
        QVERIFY(fileHead(path(name), 1000) != before);
    }

    void svg()
    {
        const QString script = QStringLiteral("import sys, xml.etree.ElementTree as ET\n"
                                              "ns='{http://www.w3.org/2000/svg}'\n"
                                              "t=ET.parse(sys.argv[1]).getroot()\n"
                                              "print(*(len(t.findall(ns+k)) for k in ('rect','circle','line','text')))");
        // A round light and a screen; the other fixtures have no symbol of their own.
        Fixture* light = m_project->getProjectElementAt(0)->getFixtureForEdit();
        light->setType(Fixture::Light);
        light->setShape(Fixture::Circle);
        light->setLightDiameter(0.5f);
        m_project->getProjectElementAt(1)->getFixtureForEdit()->setType(Fixture::Multimedia);
        exportImage(QStringLiteral("plan.svg"));
        // Counts of rect, circle, line and text, in that order. The circle is the light; the six
        // texts go once showAddressesAction() is switched off below.
        QCOMPARE(python(script, path(QStringLiteral("plan.svg"))), QStringLiteral("2 1 3 6"));
        QVERIFY(fileHead(path(QStringLiteral("plan.svg")), 4000).contains("<circle cx='0' cy='0' r='50' fill='transparent'"));
        m_tab->showAddressesAction()->trigger();
        exportImage(QStringLiteral("plain.svg"));
        QCOMPARE(python(script, path(QStringLiteral("plain.svg"))), QStringLiteral("2 1 3 0"));
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("magic");
        // QByteArray reads a literal up to its first NUL; none of these signatures contains one,
        // so magic.size() is their full length: 8, 2 and 3 bytes.
        QTest::newRow("PNG") << "plan.png" << QByteArray("\x89PNG\r\n\x1a\n");
        QTest::newRow("BMP") << "plan.bmp" << QByteArray("BM");
        QTest::newRow("JPEG") << "plan.jpg" << QByteArray("\xff\xd8\xff");
    }

    void pictures()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, magic);
        m_tab->resize(1000, 800);
        m_tab->show();
        m_tab->showVisualProjectAction()->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
        exportImage(name);
        QCOMPARE(fileHead(path(name), magic.size()), magic);
        QCOMPARE(warnings(), 0);
        // Capital SVG is no picture format: nothing is written, and the user is told.
        exportImage(QStringLiteral("plan.SVG"));
        QVERIFY(!QFile::exists(path(QStringLiteral("plan.SVG"))));
        QCOMPARE(warnings(), 1);
    }
};

NV_TEST_MAIN(TestAddressingExport)
#include "tst_addressingexport.moc"
