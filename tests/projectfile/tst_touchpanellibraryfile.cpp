/*
 * Saves touch panel widgets to a library file, reads them back and checks what survives, what is
 * dropped and how damage is reported. One project with its page of widgets is built for the whole
 * run, while each test gets a temporary directory of its own. Tests either compare a saved file
 * with the widgets it came from, or alter a file with plain SQL and look at the entries, the error
 * text and the list of damaged names that the reader returns. The file is a SQLite database, so
 * the tests also open it with connections of their own and with Python.
 */
#include "model/project.h"
#include "projectfile/touchpanellibraryfile.h"
#include "support/childprocess.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tpshadow.h"
#include "model/touchpanel/tpwidget.h"
#include "model/touchpanel/tpwidgetitem.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <memory>

namespace {

// Gives an empty array both for an empty file and for one that cannot be opened, so a file that is
// absent before and after compares as unchanged.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs SQL on a file through a connection of the test's own.
void runSql(const QString& path, const QStringList& statements)
{
    {
        // The inner block ends the life of the handle and the queries before removeDatabase() is
        // called; the name can then be used again by the next call. A failing check returns from
        // this helper alone, and the calling test goes on.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("libraryTest"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        for (const QString& sql : statements) {
            QSqlQuery query(db);
            QVERIFY2(query.exec(sql), qPrintable(sql));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("libraryTest"));
}

// Creates Tp_Widget and none of the other six tables a save makes, with the same columns in the
// same order as a saved file has. Rows that name only some of the columns get NULL for the rest,
// apart from the two flags with a DEFAULT.
QString widgetTableSql()
{
    return QStringLiteral(
        "CREATE TABLE Tp_Widget (widget_id INTEGER, name TEXT, widget_type INTEGER, page_id INTEGER, pos_x INTEGER, "
        "pos_y INTEGER, width INTEGER, height INTEGER, orientation INTEGER, shadowEnabled BOOL, shadowColor TEXT, "
        "shadowHorizontalOffset INTEGER, shadowVerticalOffset INTEGER, shadowRadius INTEGER, "
        "keepHandleInsideTrack BOOL DEFAULT 1, theSameTextInAllStates BOOL DEFAULT 0, json BLOB)");
}

} // namespace

class TestTouchpanelLibraryFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void roundTripKeepsLooksAndDropsShadowAndPosition();
    void rowsReadByAnIndependentClient();
    void emptySaveLeavesSevenEmptyTablesAndNoOthers();
    void rowsWithoutJson_data();
    void rowsWithoutJson();
    void malformedFilesGiveNothing_data();
    void malformedFilesGiveNothing();
    void damagedRowsCostOnlyThemselves_data();
    void damagedRowsCostOnlyThemselves();
    void storedValuesOutsideTheirFieldsAreNamed_data();
    void storedValuesOutsideTheirFieldsAreNamed();
    void failedSaveKeepsTheOldFile();

private:
    QList<TouchpanelLibraryFile::Entry> fixtureEntries();

    // Replaced before each test and each data row, so tests can use the same file name without
    // meeting an older file.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Project> m_project;
    // Shared by all tests and not rebuilt between them: a change made to one of its widgets is
    // still there in the tests that follow. Declared after the project, so the page pointer is
    // released first.
    QSharedPointer<TpPage> m_page;
};

void TestTouchpanelLibraryFile::initTestCase()
{
    m_project = ProjectFixture::build(QStringLiteral("NV515"));
    m_page = ProjectFixture::addTouchpanelWidgets(*m_project);
}

void TestTouchpanelLibraryFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestTouchpanelLibraryFile::cleanup()
{
    m_dir.reset();
}

// Names are made from the list size before each append, so they run from entry 0 upwards in page
// order. The entries share the page's widgets and do not copy them, which is why the shadow set in
// the round trip also changes the fixture.
QList<TouchpanelLibraryFile::Entry> TestTouchpanelLibraryFile::fixtureEntries()
{
    QList<TouchpanelLibraryFile::Entry> entries;
    for (const QSharedPointer<TpWidget>& widget : m_page->widgets())
        entries.append({QStringLiteral("entry %1").arg(entries.size()), widget});
    return entries;
}

void TestTouchpanelLibraryFile::roundTripKeepsLooksAndDropsShadowAndPosition()
{
    QList<TouchpanelLibraryFile::Entry> entries = fixtureEntries();
    // The fixture gives ten widgets. The Python test relies on that number too, in its loop and in
    // its line count.
    QCOMPARE(entries.size(), 10);
    // Each value set here is distinct, and the colour has alpha 100, so a lost or swapped field
    // shows up after reading.
    TpShadow* shadow = entries.first().widget->shadow();
    shadow->setEnabled(true);
    shadow->setColor(QColor(10, 20, 30, 100));
    shadow->setHorizontalOffset(7);
    shadow->setVerticalOffset(-3);
    shadow->setRadius(9);

    const QString path = m_dir->filePath(QStringLiteral("lib.wl"));
    QString error;
    QVERIFY2(TouchpanelLibraryFile::save(path, entries, &error), qPrintable(error));

    QList<TouchpanelLibraryFile::Entry> read;
    QVERIFY2(TouchpanelLibraryFile::read(path, &read, &error), qPrintable(error));
    QCOMPARE(read.size(), entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        const TpWidget* before = entries.at(i).widget.data();
        const TpWidget* after = read.at(i).widget.data();
        QCOMPARE(read.at(i).name, entries.at(i).name);
        QCOMPARE(after->widgetType(), before->widgetType());
        QCOMPARE(after->size(), before->size());
        // A library widget has no place on a page: wherever the fixture put it, it comes back at
        // the origin.
        QCOMPARE(after->position(), QPointF(0, 0));
        QCOMPARE(after->orientation(), before->orientation());
        QCOMPARE(after->keepHandleInsideTrack(), before->keepHandleInsideTrack());
        QCOMPARE(after->theSameTextInAllStates(), before->theSameTextInAllStates());
        const QList<TpWidgetItem*> looksBefore = before->widgetItems();
        const QList<TpWidgetItem*> looksAfter = after->widgetItems();
        QCOMPARE(looksAfter.size(), looksBefore.size());
        // Compares what the pointers point to, since the read makes new items and the addresses
        // differ.
        for (int k = 0; k < looksBefore.size(); ++k)
            QVERIFY2(*looksAfter.at(k) == *looksBefore.at(k), qPrintable(QStringLiteral("widget %1 look %2").arg(i).arg(k)));
    }
    // The shadow comes back switched off and opaque, with its offsets and radius.
    const TpShadow* readShadow = read.first().widget->shadow();
    QVERIFY(!readShadow->enabled());
    // A colour given without alpha is opaque, so the 100 set before saving must have become 255.
    QCOMPARE(readShadow->color(), QColor(10, 20, 30));
    QCOMPARE(readShadow->horizontalOffset(), 7);
    QCOMPARE(readShadow->verticalOffset(), -3);
    QCOMPARE(readShadow->radius(), 9);

    // Reading twice gives the widgets twice, as new objects.
    QList<TouchpanelLibraryFile::Entry> again;
    QVERIFY(TouchpanelLibraryFile::read(path, &again, &error));
    QCOMPARE(again.size(), 10);
    // Two reads must not hand out the same object, or editing a widget taken from one would change
    // the other.
    QVERIFY(again.first().widget != read.first().widget);
}

void TestTouchpanelLibraryFile::rowsReadByAnIndependentClient()
{
    const QString path = m_dir->filePath(QStringLiteral("lib.wl"));
    QString error;
    QVERIFY2(TouchpanelLibraryFile::save(path, fixtureEntries(), &error), qPrintable(error));

    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    QVERIFY2(!python.isEmpty(), "python3 is needed to read the file independently");
    // Prints, per widget row: name, type, position, the JSON's own type and whether the
    // inflated size matches the announced one; then the columns of Tp_Widget and the
    // image and look row counts.
    const QString script = QStringLiteral(R"(
import json, sqlite3, struct, sys, zlib
db = sqlite3.connect(sys.argv[1])
for name, wtype, x, y, blob in db.execute('SELECT name, widget_type, pos_x, pos_y, json FROM Tp_Widget ORDER BY widget_id'):
    size = struct.unpack('>I', blob[:4])[0]
    text = zlib.decompress(blob[4:])
    doc = json.loads(text.decode('utf-8'))
    print('%s|%d|%d|%d|%d|%d' % (name, wtype, x, y, doc.get('type', 0), size == len(text)))
print(','.join(r[1] for r in db.execute('PRAGMA table_info(Tp_Widget)')))
print(db.execute('SELECT COUNT(*) FROM Tp_Image').fetchone()[0])
print(db.execute('SELECT COUNT(*) FROM Tp_WidgetItem').fetchone()[0])
)");
    // With -c the first argument after the script is sys.argv[1], so the path arrives there.
    const ChildProcess::Result run = ChildProcess::run(python, {QStringLiteral("-c"), script, path});
    QVERIFY2(run.succeeded(), run.errors.constData());
    const QStringList lines = QString::fromUtf8(run.output).trimmed().split(QLatin1Char('\n'));
    // Ten widget lines, one line of column names and two counts.
    QCOMPARE(lines.size(), 13);
    const QList<QSharedPointer<TpWidget>> widgets = m_page->widgets();
    for (int i = 0; i < 10; ++i) {
        const int type = int(widgets.at(i)->widgetType());
        // The type appears twice because the column and the JSON must agree; arg() fills both %2
        // markers at once. A widget of type 5 saved as entry 3 gives "entry 3|5|0|0|5|1", where
        // the last 1 is Python's True for matching sizes.
        QCOMPARE(lines.at(i), QStringLiteral("entry %1|%2|0|0|%2|1").arg(i).arg(type));
    }
    QCOMPARE(lines.at(10),
             QStringLiteral("widget_id,name,widget_type,page_id,pos_x,pos_y,width,height,orientation,shadowEnabled,"
                            "shadowColor,shadowHorizontalOffset,shadowVerticalOffset,shadowRadius,"
                            "keepHandleInsideTrack,theSameTextInAllStates,json"));
    QVERIFY(lines.at(11).toInt() >= 1); // the fixture's pictures
    int looks = 0;
    for (const QSharedPointer<TpWidget>& widget : widgets)
        looks += widget->widgetItems().size();
    // One Tp_WidgetItem row is expected for each look of each widget, with none shared or left
    // out.
    QCOMPARE(lines.at(12).toInt(), looks);
}

void TestTouchpanelLibraryFile::emptySaveLeavesSevenEmptyTablesAndNoOthers()
{
    const QString path = m_dir->filePath(QStringLiteral("lib.wl"));
    // The path already holds a valid database with a foreign table and a row in it. The save has
    // to replace the whole file; adding its tables to the old ones would leave Foreign_Table in
    // the list below.
    runSql(path, {QStringLiteral("CREATE TABLE Foreign_Table (a INTEGER)"),
                  QStringLiteral("INSERT INTO Foreign_Table VALUES (1)")});
    QString error;
    QVERIFY2(TouchpanelLibraryFile::save(path, {}, &error), qPrintable(error));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QStringList tables = db.tables();
        tables.sort();
        QCOMPARE(tables, QStringList({"Tp_Brush", "Tp_Font", "Tp_FontData", "Tp_Image", "Tp_Pen", "Tp_Widget",
                                      "Tp_WidgetItem"}));
        for (const QString& table : qAsConst(tables)) {
            QSqlQuery query(db);
            // The query stands before its first row after exec(), so next() has to succeed before
            // value() can be read.
            QVERIFY(query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) && query.next());
            QCOMPARE(query.value(0).toInt(), 0);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    QList<TouchpanelLibraryFile::Entry> read;
    // A library with no entries is a good file: the read succeeds and gives nothing, unlike a file
    // that lacks the tables, which is refused.
    QVERIFY(TouchpanelLibraryFile::read(path, &read, &error));
    QVERIFY(read.isEmpty());
}

void TestTouchpanelLibraryFile::rowsWithoutJson_data()
{
    QTest::addColumn<QString>("insert");
    QTest::addColumn<int>("expectedType"); // -1: the row is skipped

    // Gives values that differ from one another, so each can be traced to its column: position 40,
    // 50, size 300 by 60, orientation 2. The radius is NULL on purpose.
    QTest::newRow("null json gives a default slider")
        << "INSERT INTO Tp_Widget (name, widget_type, pos_x, pos_y, width, height, orientation, shadowColor, "
           "shadowHorizontalOffset, shadowVerticalOffset, shadowRadius, keepHandleInsideTrack, theSameTextInAllStates, json) "
           "VALUES ('s', 5, 40, 50, 300, 60, 2, '#102030', 4, 5, NULL, 0, 1, NULL)"
        << int(TpWidget::Slider);
    // With neither JSON nor a known type there is nothing to build a widget from. The row is
    // passed over and the read as a whole still succeeds.
    QTest::newRow("unknown type without json is skipped")
        << "INSERT INTO Tp_Widget (name, widget_type, width, height, orientation, json) VALUES ('x', 12, 10, 10, 1, NULL)"
        << -1;
}

void TestTouchpanelLibraryFile::rowsWithoutJson()
{
    QFETCH(QString, insert);
    QFETCH(int, expectedType);
    const QString path = m_dir->filePath(QStringLiteral("old.wl"));
    runSql(path, {widgetTableSql(), insert});

    QList<TouchpanelLibraryFile::Entry> read;
    QString error;
    QVERIFY2(TouchpanelLibraryFile::read(path, &read, &error), qPrintable(error));
    if (expectedType < 0) {
        QVERIFY(read.isEmpty());
        return;
    }
    QCOMPARE(read.size(), 1);
    const TpWidget* widget = read.first().widget.data();
    QCOMPARE(int(widget->widgetType()), expectedType);
    // The position comes from the columns here. It is the save that writes 0, 0, so a file whose
    // rows hold another position keeps it when read.
    QCOMPARE(widget->rect(), QRectF(40, 50, 300, 60));
    // The stored 2 is the value of Qt::Vertical.
    QCOMPARE(widget->orientation(), Qt::Vertical);
    // Sliders keep the handle flag; the same-text flag belongs to buttons only.
    QVERIFY(!widget->keepHandleInsideTrack());
    QCOMPARE(widget->shadow()->color(), QColor(QStringLiteral("#102030")));
    // The radius was stored as NULL and reads as 0.
    QCOMPARE(widget->shadow()->radius(), 0);
    QCOMPARE(widget->shadow()->verticalOffset(), 5);
}

void TestTouchpanelLibraryFile::malformedFilesGiveNothing_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::newRow("no tables") << QByteArray("empty");
    QTest::newRow("not SQLite") << QByteArray("text");
    QTest::newRow("no file") << QByteArray("missing");
}

// Builds the file its kind asks for, or none for "missing", and expects a refusal with an error
// text and no entries. The file must be left just as it was.
void TestTouchpanelLibraryFile::malformedFilesGiveNothing()
{
    QFETCH(QByteArray, kind);
    const QString path = m_dir->filePath(QStringLiteral("bad.wl"));
    if (kind == "empty") {
        // A proper SQLite database, so it opens without trouble; what makes the read fail is the
        // lack of the library's tables.
        runSql(path, {QStringLiteral("CREATE TABLE Something (a INTEGER)")});
    } else if (kind == "text") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Repeated to well over the 100 bytes of a SQLite header, so the file is refused for its
        // content and not for being too short.
        file.write(QByteArray("This is a text file, long enough to look like something.\n").repeated(40));
    }
    const QByteArray before = fileBytes(path);

    QList<TouchpanelLibraryFile::Entry> read;
    QString error;
    QVERIFY(!TouchpanelLibraryFile::read(path, &read, &error));
    QVERIFY(read.isEmpty());
    QVERIFY(!error.isEmpty());
    QCOMPARE(fileBytes(path), before);
    // SQLite creates a missing file when it opens a path for writing, so this checks that a failed
    // read leaves no new file behind.
    QCOMPARE(QFile::exists(path), kind != "missing");
}

void TestTouchpanelLibraryFile::damagedRowsCostOnlyThemselves_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("widgetType"); // stored in the damaged row
    QTest::addColumn<bool>("keptAsDefault");
    // The first four bytes announce 16 bytes of text, but what follows them is not a zlib stream.
    QTest::newRow("json that does not inflate") << QByteArray::fromHex("000000107a6c6962206e6f74") << 5 << true;
    // Announces 1 GiB, followed by a real zlib stream of a few bytes.
    QByteArray huge = qCompress(QByteArray("{}"));
    // Overwrites the length that qCompress() put in the first four bytes. The stream still
    // inflates to the two bytes of {}, so a reader that reserved memory by the announced size
    // would ask for 1 GiB to hold them.
    qToBigEndian<quint32>(0x40000000u, reinterpret_cast<uchar*>(huge.data()));
    QTest::newRow("json announcing a huge size") << huge << 5 << true;
    // This one inflates well and fails a step later, as the text is an array cut short.
    QTest::newRow("json that is no object") << qCompress(QByteArray("[1, 2")) << 5 << true;
    // Valid JSON and an object, but type 42 is no widget, so the type stored in the column decides
    // what is made.
    QTest::newRow("json that is no widget") << qCompress(QByteArray("{\"type\": 42}")) << 5 << true;
    // Type 12 has no default widget to fall back on, so this is the one case where the row is left
    // out of the result.
    QTest::newRow("damaged, of an unknown type") << QByteArray::fromHex("0000001000") << 12 << false;
}

// One damaged row among good ones: the others read whole, the damaged one as the default
// widget of its stored type (or left out), and the read names it.
void TestTouchpanelLibraryFile::damagedRowsCostOnlyThemselves()
{
    QFETCH(QByteArray, json);
    QFETCH(int, widgetType);
    QFETCH(bool, keptAsDefault);
    const QString path = m_dir->filePath(QStringLiteral("lib.wl"));
    // Three entries put the damaged one in the middle, so the rows before and after it are both
    // checked.
    const QList<TouchpanelLibraryFile::Entry> saved = fixtureEntries().mid(0, 3);
    QString error;
    QVERIFY(TouchpanelLibraryFile::save(path, saved, &error));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bad"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.prepare(QStringLiteral("UPDATE Tp_Widget SET json = ?, widget_type = ? WHERE name = ?")));
        query.addBindValue(json);
        query.addBindValue(widgetType);
        query.addBindValue(QStringLiteral("entry 1"));
        QVERIFY(query.exec());
        // Makes sure the damage went into exactly one row; with a name that matched nothing, the
        // file would still be whole.
        QCOMPARE(query.numRowsAffected(), 1);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bad"));

    QList<TouchpanelLibraryFile::Entry> read;
    QStringList damaged;
    // Damage to a row does not fail the read. It returns true and still fills the error text, so a
    // caller must go by the return value and not by whether the text is empty.
    QVERIFY(TouchpanelLibraryFile::read(path, &read, &error, &damaged));
    QCOMPARE(damaged, QStringList{QStringLiteral("entry 1")});
    QVERIFY(error.contains(QLatin1String("entry 1")));
    QStringList names;
    for (const TouchpanelLibraryFile::Entry& entry : qAsConst(read))
        names << entry.name;
    QCOMPARE(names, keptAsDefault ? QStringList({"entry 0", "entry 1", "entry 2"})
                                  : QStringList({"entry 0", "entry 2"}));
    QCOMPARE(read.first().widget->widgetType(), saved.at(0).widget->widgetType());
    QCOMPARE(read.last().widget->widgetType(), saved.at(2).widget->widgetType());
    QCOMPARE(read.last().widget->widgetItems().size(), saved.at(2).widget->widgetItems().size());
    if (keptAsDefault) {
        // Index 1 is the damaged row only when it was kept; otherwise entry 2 has moved up to that
        // place.
        const TpWidget* fallback = read.at(1).widget.data();
        QCOMPARE(int(fallback->widgetType()), widgetType);
        // The size is stored in columns of its own, so it outlives the loss of the JSON.
        QCOMPARE(fallback->rect().size(), saved.at(1).widget->rect().size());
    }

    // A whole file names nothing.
    QVERIFY(TouchpanelLibraryFile::save(path, saved, &error));
    // The list still holds entry 1 from the read above, so finding it empty shows that the read
    // clears it.
    QVERIFY(TouchpanelLibraryFile::read(path, &read, &error, &damaged));
    QVERIFY(damaged.isEmpty());
    QVERIFY(error.isEmpty());
}

void TestTouchpanelLibraryFile::storedValuesOutsideTheirFieldsAreNamed_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("reason");
    // Qt::Orientation has the values 1 and 2, so 7 names no direction.
    QTest::newRow("orientation outside its enumeration")
        << "orientation = 7" << "entry 1: orientation 7 unknown, the default kept";
    // SQLite does not hold a column to its declared type: an UPDATE can leave text where a number
    // belongs, and the reader has to check what it gets.
    QTest::newRow("position as text") << "pos_x = 'left'" << "entry 1: pos_x: text \"left\" where a number is stored";
    QTest::newRow("size as a fraction") << "width = 2.5" << "entry 1: width: 2.5 where a whole number is stored";
    QTest::newRow("flag neither 0 nor 1")
        << "keepHandleInsideTrack = 7" << "entry 1: keepHandleInsideTrack: 7 where a flag (0 or 1) is stored";
}

// A stored value that is not what its column holds keeps the widget's own, and the read
// names the row and the column.
void TestTouchpanelLibraryFile::storedValuesOutsideTheirFieldsAreNamed()
{
    QFETCH(QString, damage);
    QFETCH(QString, reason);
    const QString path = m_dir->filePath(QStringLiteral("values.wl"));
    const QList<TouchpanelLibraryFile::Entry> saved = fixtureEntries().mid(0, 2);
    QString error;
    QVERIFY(TouchpanelLibraryFile::save(path, saved, &error));
    // The damage text is the SET part of the statement, as in "UPDATE Tp_Widget SET width = 2.5
    // WHERE name = 'entry 1'". Entry 0 stays whole.
    runSql(path, {QStringLiteral("UPDATE Tp_Widget SET %1 WHERE name = 'entry 1'").arg(damage)});
    QList<TouchpanelLibraryFile::Entry> read;
    QStringList damaged;
    QVERIFY(TouchpanelLibraryFile::read(path, &read, &error, &damaged));
    QCOMPARE(damaged, QStringList{QStringLiteral("entry 1")});
    QVERIFY2(error.contains(reason), qPrintable(error));
    QCOMPARE(read.size(), 2);
    // For the orientation there is a default to compare with: that of a new widget of the same
    // type.
    if (damage.startsWith(QLatin1String("orientation")))
        QCOMPARE(read.at(1).widget->orientation(), TpWidget::createShared(read.at(1).widget->widgetType())->orientation());
}

void TestTouchpanelLibraryFile::failedSaveKeepsTheOldFile()
{
    const QString path = m_dir->filePath(QStringLiteral("lib.wl"));
    QString error;
    QVERIFY(TouchpanelLibraryFile::save(path, fixtureEntries().mid(0, 3), &error));
    const QByteArray before = fileBytes(path);

    // The new file cannot be made where the save writes it.
    const QString blocker = m_dir->filePath(QStringLiteral(".lib.wl.saving"));
    // The save writes to this hidden name beside the target first. A directory there stops a file
    // from being created, and the one inside it keeps the directory from being removed as an empty
    // one.
    QVERIFY(QDir().mkpath(blocker + QStringLiteral("/inside")));
    // Saves all ten entries over a file of three, so the two contents cannot be mistaken for each
    // other.
    QVERIFY(!TouchpanelLibraryFile::save(path, fixtureEntries(), &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(fileBytes(path), before);

    QList<TouchpanelLibraryFile::Entry> read;
    QVERIFY(TouchpanelLibraryFile::read(path, &read, &error));
    // Three and not ten: the old library is still readable as well as unchanged byte for byte.
    QCOMPARE(read.size(), 3);
}

NV_TEST_MAIN(TestTouchpanelLibraryFile)
#include "tst_touchpanellibraryfile.moc"
