/*
 * Fills a small SQLite file with rows of widget looks, reads them into new widgets and compares
 * the result with looks built through the model's setters. One named connection, opened in
 * initTestCase and closed in cleanupTestCase, is shared by the tests, and those that need rows
 * call createTables first, which throws away what an earlier test left. Rows refer to fonts and
 * brushes by position in m_fonts and m_brushes, but to pens by their id in Tp_Pen.
 */
#include "support/testenv.h"
#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/tpbutton.h"
#include "model/touchpanel/tpclock.h"
#include "model/touchpanel/tpclockitem.h"
#include "model/touchpanel/tpitemmargin.h"
#include "model/touchpanel/tpitemrectangle.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tppen.h"
#include "model/touchpanel/tpshadow.h"
#include "model/touchpanel/tpslider.h"
#include "model/touchpanel/tpsliderbackgrounditem.h"
#include "model/touchpanel/tpslidervalue.h"
#include "model/touchpanel/tptimer.h"
#include "model/touchpanel/tptimerdisplayitem.h"
#include "model/touchpanel/tpwidgetitemtablereader.h"
#include "model/readproblem.h"
#include "support/testregistry.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// Older project files keep the looks of touch-panel widgets in tables. The fixture is a
// small SQLite file made here with plain SQL in the shape those files have.

namespace {

const char* const tpTableConnection = "old-touch-panel";

// The inserts name few columns, so the defaults written here are what the reader meets for the
// rest, for example labelTextAlignment 1 (Qt::AlignLeft). SQLite column types are mere affinities:
// an INTEGER column such as item_type also keeps a text like 'ClockBackground'.
const char* const tpFullItemTable =
    "CREATE TABLE Tp_WidgetItem (id INTEGER PRIMARY KEY, widget_id INTEGER, itemIndex INTEGER,"
    " item_type INTEGER, radius INTEGER DEFAULT 0, radiusUnits INTEGER DEFAULT 0,"
    " topMargin INTEGER DEFAULT 0, bottomMargin INTEGER DEFAULT 0, leftMargin INTEGER DEFAULT 0,"
    " rightMargin INTEGER DEFAULT 0, marginsTheSame BOOL DEFAULT 0, topMarginUnits INTEGER DEFAULT 0,"
    " bottomMarginUnits INTEGER DEFAULT 0, leftMarginUnits INTEGER DEFAULT 0, rightMarginUnits INTEGER DEFAULT 0,"
    " geometryType INTEGER DEFAULT 0, labelText TEXT DEFAULT '', labelColor TEXT DEFAULT '#ffffff',"
    " labelAlignment INTEGER DEFAULT 0, labelTextAlignment INTEGER DEFAULT 1, labelFont INTEGER DEFAULT 0,"
    " labelEnabled BOOL DEFAULT TRUE, labelHorizontalOffset INTEGER DEFAULT 0,"
    " labelVerticalOffset INTEGER DEFAULT 0, showValue BOOL DEFAULT 0, minValue REAL DEFAULT 0,"
    " maxValue REAL DEFAULT 0, minControlValue REAL DEFAULT 0, maxControlValue REAL DEFAULT 255,"
    " valueUnits INTEGER DEFAULT 0, valueFont INTEGER DEFAULT 0, valueColor TEXT DEFAULT '#ffffff',"
    " valueAlignment INTEGER DEFAULT 0, valueMode INTEGER DEFAULT 0, valueHorizontalOffset INTEGER DEFAULT 0,"
    " valueVerticalOffset INTEGER DEFAULT 0, valuePrecision INTEGER DEFAULT 0, trailingZeros BOOL DEFAULT FALSE,"
    " opacity REAL DEFAULT 1.0, sliderThickness INTEGER DEFAULT 0, handleWidth INTEGER DEFAULT 0,"
    " handleHeight INTEGER DEFAULT 0, shadowEnabled BOOL DEFAULT 0, shadowColor TEXT DEFAULT '#ffffff',"
    " shadowHorizontalOffset INTEGER DEFAULT 0, shadowVerticalOffset INTEGER DEFAULT 0,"
    " shadowRadius INTEGER DEFAULT 0, startAngle INTEGER DEFAULT 0, spanAngle INTEGER DEFAULT 0,"
    " roundedCorners BOOL DEFAULT 0, indicatorType INTEGER DEFAULT 0, clockType INTEGER DEFAULT 0,"
    " timeFormat TEXT DEFAULT 'hh:mm:ss', backgroundMargins INTEGER DEFAULT 0, brushes TEXT, pens TEXT,"
    " padding INTEGER DEFAULT 0)";

// An early form without the later label, control and precision columns.
const char* const tpEarlyItemTable =
    "CREATE TABLE Tp_WidgetItem (id INTEGER PRIMARY KEY, widget_id INTEGER, itemIndex INTEGER,"
    " item_type INTEGER, radius INTEGER DEFAULT 0, labelText TEXT DEFAULT '', showValue BOOL DEFAULT 0,"
    " opacity REAL DEFAULT 1.0, sliderThickness INTEGER DEFAULT 0, brushes TEXT, pens TEXT)";

} // namespace

class TestTpWidgetItemTableReader : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // A row's labelFont counts by position in this list, from 0: 1 means the large bold font, and
    // 5 lies outside the list.
    QList<QFont> m_fonts;
    QList<TpBrush*> m_brushes;

    // Fetches the handle anew on each call instead of keeping it in a member, because
    // removeDatabase needs the handles on the connection to be gone.
    QSqlDatabase db() const { return QSqlDatabase::database(tpTableConnection); }

    // A failing statement marks the running test as failed, with the SQL in the message, but
    // QVERIFY2 returns from this helper alone: the calling test goes on to its next line.
    void run(const QString& sql)
    {
        QSqlQuery query(db());
        QVERIFY2(query.exec(sql), qPrintable(query.lastError().text() + " in " + sql));
    }

    // Gives a test the chosen item table, empty, and a pen table with exactly two rows: pen 1 is
    // red and 3 wide, pen 2 green and 5 wide. Both tables are dropped first because the tests
    // share one database file.
    void createTables(const char* itemTable)
    {
        run(QStringLiteral("DROP TABLE IF EXISTS Tp_WidgetItem"));
        run(QStringLiteral("DROP TABLE IF EXISTS Tp_Pen"));
        run(QString::fromLatin1(itemTable));
        run(QStringLiteral("CREATE TABLE Tp_Pen (id INTEGER PRIMARY KEY, color TEXT DEFAULT '#ffffff',"
                           " penType INTEGER DEFAULT 0, width INTEGER DEFAULT 0)"));
        run(QStringLiteral("INSERT INTO Tp_Pen (id, color, penType, width) VALUES (1, '#ff0000', 1, 3)"));
        run(QStringLiteral("INSERT INTO Tp_Pen (id, color, penType, width) VALUES (2, '#00ff00', 1, 5)"));
    }

    // Hands the reader a query that is prepared and bound but not yet run, so the reader executes
    // it itself. The condition on widget_id keeps rows of other widgets out; the rows come without
    // a stated order.
    void readWidget(TpWidget* widget, int widgetId)
    {
        QSqlQuery query(db());
        QVERIFY(query.prepare(QStringLiteral("SELECT * FROM Tp_WidgetItem WHERE widget_id = :widget_id")));
        query.bindValue(QStringLiteral(":widget_id"), widgetId);
        TpWidgetItem::readFromDatabase(query, widget, nullptr, m_fonts, m_brushes);
    }

private slots:
    void initTestCase()
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), tpTableConnection);
        database.setDatabaseName(m_dir.filePath(QStringLiteral("old.nvp")));
        QVERIFY(database.open());
        QFont small(QStringLiteral("DejaVu Sans"));
        small.setPixelSize(11);
        QFont large(QStringLiteral("DejaVu Serif"));
        large.setPixelSize(40);
        large.setWeight(QFont::Bold);
        m_fonts = { small, large };
        m_brushes = { new TpBrush(Qt::black, 1, QUrl(), this), new TpBrush(Qt::yellow, 1, QUrl(), this),
                      new TpBrush(Qt::cyan, 0, QUrl(), this), new TpBrush(Qt::blue, 1, QUrl(), this) };
    }

    void cleanupTestCase()
    {
        QSqlDatabase::database(tpTableConnection).close();
        QSqlDatabase::removeDatabase(tpTableConnection);
    }

    // Reads one fully described row into a button's pressed state (itemIndex 1) and compares it
    // with a look set by hand. Three more rows must leave no trace; their radii 99, 98 and 97
    // differ, so a wrong value tells which row got through.
    void buttonLooksReadIntoTheSameModel()
    {
        createTables(tpFullItemTable);
        run("INSERT INTO Tp_WidgetItem (widget_id, itemIndex, item_type, radius, radiusUnits, topMargin, rightMargin,"
            " marginsTheSame, rightMarginUnits, geometryType, labelText, labelColor, labelAlignment, labelFont,"
            " labelEnabled, labelHorizontalOffset, opacity, shadowEnabled, shadowColor, shadowRadius, brushes, pens)"
            " VALUES (7, 1, 1, 12, 1, 3, 4, 1, 1, 1, 'Go', '#123456', 132, 1, 0, 5, 0.5, 1, '#80102030', 6, '3', '2')");
        run("INSERT INTO Tp_WidgetItem (widget_id, itemIndex, item_type, radius) VALUES (7, 2, 1, 99)");
        run("INSERT INTO Tp_WidgetItem (widget_id, itemIndex, item_type, radius) VALUES (7, -1, 1, 98)");
        run("INSERT INTO Tp_WidgetItem (widget_id, itemIndex, item_type, radius) VALUES (8, 0, 1, 97)");
        TpButton read;
        readWidget(&read, 7);

        TpButton expected;
        TpItemRectangle* look = expected.pressedState();
        look->setRadius(12);
        look->setRadiusUnits(1);
        look->margins()->setTopMargin(3);
        look->margins()->setRightMargin(4);
        look->margins()->setTheSame(true);
        look->margins()->setRightMarginUnits(1);
        look->setGeometryType(GeometryEnums::EllipseType);
        look->label()->setText(QStringLiteral("Go"));
        look->label()->setColor(QColor(QStringLiteral("#123456")));
        // 132 in the row is 128 + 4, Qt::AlignVCenter and Qt::AlignHCenter.
        look->label()->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        // Not named in the INSERT: the column default 1 arrives as Qt::AlignLeft.
        look->label()->setTextAlignment(Qt::AlignLeft);
        look->label()->setFont(m_fonts.at(1));
        look->label()->setEnabled(false);
        look->label()->setHorizontalOffset(5);
        look->setOpacity(0.5);
        look->shadow()->setEnabled(true);
        look->shadow()->setColor(QColor(QStringLiteral("#80102030")));
        look->shadow()->setRadius(6);
        look->shadow()->setHorizontalOffset(0);
        look->shadow()->setVerticalOffset(0);
        *look->background() = *m_brushes.at(3);
        look->border()->setParameters(Qt::green, 1, 5);

        QVERIFY(*read.pressedState() == *look);
        QCOMPARE(read.pressedState()->background()->color(), QColor(Qt::blue));
        QCOMPARE(read.pressedState()->border()->width(), 5);
        QCOMPARE(read.pressedState()->label()->font(), m_fonts.at(1));
        // Rows past the looks, before them and of other widgets change nothing.
        QVERIFY(*read.normalState() == *expected.normalState());
    }

    // Reads a row from a table that lacks the later columns. The slider is first moved away from
    // the defaults (precision 4, control maximum 7, label off), so the checks show that a missing
    // column resets its value to 0, 255 and on, and does not keep the old one.
    void earlyTablesReadWithDefaults()
    {
        createTables(tpEarlyItemTable);
        run("INSERT INTO Tp_WidgetItem (widget_id, itemIndex, item_type, sliderThickness, labelText, showValue)"
            " VALUES (1, 2, 2, 9, 'Level', 1)");
        TpSlider slider;
        slider.background()->valueLabel()->setPrecision(4);
        slider.background()->valueLabel()->setControlMax(7);
        slider.background()->textLabel()->setEnabled(false);
        readWidget(&slider, 1);
        TpSliderBackgroundItem* track = slider.background();
        QCOMPARE(track->thickness(), 9);
        QCOMPARE(track->textLabel()->text(), QStringLiteral("Level"));
        QVERIFY(track->textLabel()->enabled());
        QCOMPARE(track->valueLabel()->controlMax(), 255);
        QCOMPARE(track->valueLabel()->precision(), 0);
        QVERIFY(!track->valueLabel()->trailingZeros());
        QVERIFY(track->valueLabel()->enabled());
    }

    // One clock row feeds both the parts shared with a rectangle, such as the radius, and the
    // clock's own, such as the time format. Item and clock type are stored as enumerator names
    // here, which the reader accepts as well as numbers. labelFont 5 is past the two fonts, so the
    // font stays as it was.
    void clockRowsReadTheRectangleFirst()
    {
        createTables(tpFullItemTable);
        run("INSERT INTO Tp_WidgetItem (widget_id, itemIndex, item_type, radius, timeFormat, clockType, labelFont)"
            " VALUES (3, 0, 'ClockBackground', 8, 'hh:mm', 'AnalogClockType', 5)");
        TpClock clock;
        const QFont before = clock.clockBackground()->label()->font();
        readWidget(&clock, 3);
        QCOMPARE(clock.clockBackground()->radius(), 8);
        QCOMPARE(clock.clockBackground()->timeFormat(), QStringLiteral("hh:mm"));
        QCOMPARE(clock.clockBackground()->clockType(), TpClockItem::AnalogClockType);
        QCOMPARE(clock.clockBackground()->label()->font(), before);
    }

    // Numbers no value of their enumeration are named with their row (its rowid, where the
    // query gives it) and leave the look as it was.
    void numbersOutsideTheirEnumerationAreNamed()
    {
        createTables(tpFullItemTable);
        // An INTEGER PRIMARY KEY is SQLite's rowid, so the ids 7 and 3 are the row numbers the
        // problems must report.
        run("INSERT INTO Tp_WidgetItem (id, widget_id, itemIndex, item_type, radius) VALUES (7, 4, 0, 77, 5)");
        // Two unknown numbers in one row cost just their own columns: radius 8 from the same row
        // is still taken.
        run("INSERT INTO Tp_WidgetItem (id, widget_id, itemIndex, item_type, radius, clockType, geometryType)"
            " VALUES (3, 4, 0, 'ClockBackground', 8, 2, 9)");
        TpClock clock;
        const TpClockItem before;
        QSqlQuery query(db());
        // The alias is the column name by which the reader finds the row id to put in a problem.
        QVERIFY(query.prepare(
            QStringLiteral("SELECT *, rowid AS %1 FROM Tp_WidgetItem WHERE widget_id = 4 ORDER BY itemIndex, item_type")
                .arg(QLatin1String(kReadProblemRowIdColumn))));
        QList<TpWidgetItemTableReader::Problem> problems;
        TpWidgetItemTableReader::read(query, &clock, nullptr, m_fonts, m_brushes, &problems);
        QCOMPARE(clock.clockBackground()->radius(), 8);
        QCOMPARE(clock.clockBackground()->clockType(), before.clockType());
        QCOMPARE(clock.clockBackground()->geometryType(), before.geometryType());
        QStringList text;
        for (const TpWidgetItemTableReader::Problem& problem : problems)
            text << QStringLiteral("%1: %2").arg(problem.rowId ? QString::number(*problem.rowId) : QStringLiteral("-"),
                                                  problem.reason);
        for (const char* expected : { "3: clockType \"2\" unknown", "3: geometryType \"9\" unknown",
                                      "7: item_type \"77\" unknown" })
            QVERIFY2(text.join(QLatin1Char('\n')).contains(QLatin1String(expected)), qPrintable(text.join(QLatin1Char('\n'))));

        // Without the rowid in the query the problems name no row.
        QVERIFY(query.prepare(QStringLiteral("SELECT * FROM Tp_WidgetItem WHERE widget_id = 4")));
        problems.clear();
        TpWidgetItemTableReader::read(query, &clock, nullptr, m_fonts, m_brushes, &problems);
        // Checked before the loop, which would pass on an empty list without testing anything.
        QVERIFY(!problems.isEmpty());
        for (const TpWidgetItemTableReader::Problem& problem : problems)
            QVERIFY(!problem.rowId);
    }

    // Brushes are split at semicolons and taken in written order: '3;1;2' puts blue on the
    // background and yellow on the sections. Pens behave differently: '2, 1' still puts pen 1, the
    // red one, on the border and pen 2 on the section border.
    void brushesAndPensByPosition()
    {
        createTables(tpFullItemTable);
        run("INSERT INTO Tp_WidgetItem (widget_id, itemIndex, item_type, brushes, pens)"
            " VALUES (4, 0, 6, '3;1;2', '2, 1')");
        TpTimer timer;
        readWidget(&timer, 4);
        TpTimerDisplayItem* display = timer.displayItem();
        QCOMPARE(display->background()->color(), QColor(Qt::blue));
        QCOMPARE(display->sectionBackground()->color(), QColor(Qt::yellow));
        QCOMPARE(display->border()->color(), QColor(Qt::red));
        QCOMPARE(display->sectionBorder()->color(), QColor(Qt::green));
        QCOMPARE(display->sectionBorder()->width(), 5);
    }

    // Texts that would change a statement if joined into its SQL, and one list with a gap. In
    // '1,,2' two entries are numbers, yet a single bad entry refuses the whole list.
    void penListsThatAreNotNumbersAreRefused_data()
    {
        QTest::addColumn<QString>("pens");
        QTest::newRow("always true") << "1) OR 1=1 --";
        QTest::newRow("second statement") << "1); DROP TABLE Tp_Pen; --";
        QTest::newRow("sub-select") << "(SELECT id FROM Tp_Pen)";
        QTest::newRow("empty entry") << "1,,2";
    }

    // Checks the refusal twice, in penIds itself and through a whole read of a row holding the
    // text. A refused list leaves the border as on a new button, while the rest of the row is
    // still read, as radius 4 shows.
    void penListsThatAreNotNumbersAreRefused()
    {
        QFETCH(QString, pens);
        QVERIFY(TpWidgetItemTableReader::penIds(pens).isEmpty());
        createTables(tpFullItemTable);
        QSqlQuery insert(db());
        QVERIFY(insert.prepare("INSERT INTO Tp_WidgetItem (widget_id, itemIndex, item_type, radius, pens)"
                               " VALUES (5, 0, 1, 4, ?)"));
        insert.addBindValue(pens);
        QVERIFY(insert.exec());
        TpButton button;
        const TpButton untouched;
        readWidget(&button, 5);
        QCOMPARE(button.normalState()->radius(), 4);
        QVERIFY(*button.normalState()->border() == *untouched.normalState()->border());
        QSqlQuery count(db());
        QVERIFY(count.exec(QStringLiteral("SELECT COUNT(*) FROM Tp_Pen")));
        QVERIFY(count.next());
        QCOMPARE(count.value(0).toInt(), 2);
    }

    // SQLite compiles a statement when it is prepared, so the missing table already fails there
    // and the reader receives a query it cannot run. The button must come out equal to a new one.
    void aFailingQueryChangesNothing()
    {
        TpButton button;
        const TpButton untouched;
        QSqlQuery query(db());
        query.prepare(QStringLiteral("SELECT * FROM Missing_Table"));
        TpWidgetItem::readFromDatabase(query, &button, nullptr, m_fonts, m_brushes);
        QVERIFY(*button.normalState() == *untouched.normalState());
        // A well-formed list gives its numbers, spaces allowed. Pens 3 and 5 have no row in the
        // fixture: penIds reads the text and does not ask the table.
        QCOMPARE(TpWidgetItemTableReader::penIds(QStringLiteral("3, 5")), QList<qint64>({ 3, 5 }));
    }
};

NV_TEST_MAIN(TestTpWidgetItemTableReader)
#include "tst_tpwidgetitemtablereader.moc"
