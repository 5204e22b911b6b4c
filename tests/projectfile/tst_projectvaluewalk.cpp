#include "projectfile/projectreader.h"

#include "model/project.h"
#include "projectfile/projectdamage.h"
#include "projectfile/projectsaver.h"
#include "projectfile/projectwalk.h"
#include "support/testpart.h"
#include "support/testregistry.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSet>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The stored values a damaged copy puts in place of a number.
struct WalkValue
{
    const char* name;
    const char* sql;
};

const WalkValue kWalkValues[] = {
    {"text", "'many'"}, {"blob", "x'0102'"}, {"NULL", "NULL"}, {"fraction", "2.5"},
    {"too large", "100000"}, {"negative", "-7"},
};

// Numbers at the ends of an int and beside zero: a file may hold any of them where a
// number is stored. Each is read, or refused with a reason; nothing read from it is
// worked out past an int's range.
const WalkValue kWalkLimits[] = {
    {"int max", "2147483647"}, {"int min", "-2147483648"}, {"minus one", "-1"}, {"zero", "0"},
};

// Tables a file of today's touch-panel stamp is not read from (the relational copy of the
// touch-panel configurations, read only from older files) and the controller numbering,
// which nothing reads back.
bool walkUnread(const QString& table)
{
    static const QStringList unread{"sceneIndexMap", "programIndexMap", "movieIndexMap", "eventIndexMap", "Tp_Page",
                                    "Tp_Widget",     "Tp_Brush",        "Tp_Pen",        "Tp_WidgetItem", "Tp_Action",
                                    "userPageMap",   "Tp_Font"};
    return unread.contains(table);
}

// Columns whose field takes 100000 and -7 as well: their numbers out of range instead.
struct WalkRange
{
    const char* column;   // "table.column"
    const char* large;    // past the largest value the field holds
    const char* negative; // below the smallest
};

const WalkRange kWalkRanges[] = {
    // Plan coordinates: within a billion units of the origin.
    {"projectElement.posX", "1e10", "-1e10"},
    {"projectElement.posY", "1e10", "-1e10"},
    {"projectElement.rotation", "1e10", "-1e10"},
    {"zoneVertex.x", "1e10", "-1e10"},
    {"zoneVertex.y", "1e10", "-1e10"},
    {"projectElementGroup.point1x", "1e10", "-1e10"},
    {"projectElementGroup.point1y", "1e10", "-1e10"},
    {"projectElementGroup.point2x", "1e10", "-1e10"},
    {"projectElementGroup.point2y", "1e10", "-1e10"},
    {"elementGroupOutline.point1x", "1e10", "-1e10"},
    {"elementGroupOutline.point1y", "1e10", "-1e10"},
    {"elementGroupOutline.point2x", "1e10", "-1e10"},
    {"elementGroupOutline.point2y", "1e10", "-1e10"},
    {"project.left", "1e10", "-1e10"},
    {"project.top", "1e10", "-1e10"},
    // Gains and limits of the PID loops and fixture sizes: 32-bit floats.
    {"pidController.kp", "1e39", "-1e39"},
    {"pidController.ki", "1e39", "-1e39"},
    {"pidController.kd", "1e39", "-1e39"},
    {"pidController.antiWindupHi", "1e39", "-1e39"},
    {"pidController.antiWindupLow", "1e39", "-1e39"},
    {"DL_device.lightWidth", "1e39", "-1e39"},
    {"DL_device.lightHeight", "1e39", "-1e39"},
    {"DL_device.lightDiameter", "1e39", "-1e39"},
    {"DL_device.lightOuterDiameter", "1e39", "-1e39"},
    {"DL_device.lightInnerDiameter", "1e39", "-1e39"},
    {"DL_device.waterHeight", "1e39", "-1e39"},
    {"DL_device.waterAngle", "1e39", "-1e39"},
    {"DL_device.headMinX", "1e39", "-1e39"},
    {"DL_device.headMaxX", "1e39", "-1e39"},
    {"DL_device.headMinY", "1e39", "-1e39"},
    {"DL_device.headMaxY", "1e39", "-1e39"},
    // A whole number of any size.
    {"DL_zone.intValue", "1e10", "-1e10"},
    {"drivers.address", "1e10", "-1e10"},
    // Times of a show's elements: within a day.
    {"movieElement.begin", "90000000", "-7"},
    {"movieElement.risingTime", "90000000", "-7"},
    {"movieElement.lastTime", "90000000", "-7"},
    {"movieElement.fallingTime", "90000000", "-7"},
    // Offsets of the sun's times: less than a day either way.
    {"project.sunriseOffset", "1440", "-1440"},
    {"project.sunsetOffset", "1440", "-1440"},
    // Latitude and longitude in degrees.
    {"project.latitude", "100000", "-91"},
    {"project.longitude", "100000", "-181"},
};

// The stored value of a damage kind for one column.
QString walkSql(const QString& column, const WalkValue& value)
{
    for (const WalkRange& range : kWalkRanges) {
        if (column == QLatin1String(range.column)) {
            if (QByteArray(value.name) == "too large")
                return QString::fromLatin1(range.large);
            if (QByteArray(value.name) == "negative")
                return QString::fromLatin1(range.negative);
        }
    }
    return QString::fromLatin1(value.sql);
}

bool walkNumberType(const QString& declared)
{
    const QString type = declared.toUpper();
    return type.startsWith(QLatin1String("INT")) || type == QLatin1String("REAL") || type.startsWith(QLatin1String("BOOL"));
}

struct WalkFamily
{
    QString family;
    QString path;
    projectwalk::Outcome clean;
    // Table -> number columns, for the tables the clean file has rows in; with the
    // columns that can hold no NULL, and those that hold whole numbers only.
    QList<QPair<QString, QStringList>> tables;
    QSet<QString> notNull;
    QSet<QString> wholeOnly;
    // Columns of real numbers, where a fraction is a value like any other.
    QSet<QString> reals;
};

// The problem that names the damaged table with a row; for a table emptied, any problem
// that names a table (the emptied one, or one whose rows then name nothing).
bool walkNamed(const QList<ProjectReader::Problem>& problems, const QString& table, bool row)
{
    for (const ProjectReader::Problem& problem : problems) {
        if (problem.reason.isEmpty() || problem.table.isEmpty())
            continue;
        if (row ? problem.table == table && problem.row >= 0 : true)
            return true;
    }
    return false;
}

} // namespace

// Every number a file holds, damaged in every way a stored value can be, never reaches a
// controller changed: the send refuses the copy, naming the table, the row and the reason,
// or the copy gives the controllers exactly the clean file's images. At an int's limits
// (and at -1 and 0) every number is read or refused with a reason, with no sanitizer
// report.
class TestProjectValueWalk : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QList<WalkFamily> m_families;
    // The cases of the walk this run takes.
    nvtest::TestPart m_part;

    const WalkFamily* family(const QString& name) const
    {
        for (const WalkFamily& walk : m_families) {
            if (walk.family == name)
                return &walk;
        }
        return nullptr;
    }

    // A copy of the family's clean file with the statements run on it.
    QString damagedCopy(const WalkFamily& walk, const QStringList& statements)
    {
        const QString path = m_dir.filePath(QStringLiteral("damaged.cfg"));
        QFile::remove(path);
        if (!QFile::copy(walk.path, path) || !projectdamage::runSql(path, statements))
            return QString();
        return path;
    }

    void check(const WalkFamily& walk, const QString& table, const QStringList& statements, bool rowNamed)
    {
        const QString path = damagedCopy(walk, statements);
        QVERIFY2(!path.isEmpty(), qPrintable(statements.join(QLatin1Char(';'))));
        const projectwalk::Outcome damaged = projectwalk::outcomeOf(path);
        if (!damaged.problems.isEmpty()) {
            QVERIFY2(walkNamed(damaged.problems, table, rowNamed),
                     qPrintable(ProjectReader::problemsText(damaged.problems)));
            return;
        }
        if (!damaged.fieldProblems.isEmpty())
            return;
        const QString changed = projectwalk::difference(walk.clean.files, damaged.files);
        QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("sent changed: ") + changed));
    }

    // A row of this run's part for each number column of each table that holds rows, and each
    // value `values` gives the column ("table.column"): its name and its SQL.
    void addColumnRows(const std::function<QList<QPair<QByteArray, QString>>(const WalkFamily&, const QString&)>& values)
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        for (const WalkFamily& walk : qAsConst(m_families)) {
            for (const QPair<QString, QStringList>& table : walk.tables) {
                for (const QString& column : table.second) {
                    for (const QPair<QByteArray, QString>& value : values(walk, table.first + QLatin1Char('.') + column)) {
                        if (!m_part.takeCase())
                            continue;
                        QTest::addRow("%s %s.%s %s", qPrintable(walk.family), qPrintable(table.first),
                                      qPrintable(column), value.first.constData())
                            << walk.family << table.first << column << value.second;
                    }
                }
            }
        }
    }

    // The first row of the table, its column holding the value: one whose key column, given
    // a value that sorts elsewhere, moves.
    static QString firstRowSet(const QString& table, const QString& column, const QString& value)
    {
        return QStringLiteral("UPDATE %1 SET \"%2\" = %3 WHERE rowid = (SELECT min(rowid) FROM %1)").arg(table, column, value);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The NV296 family holds every table and setting of the NV515 one, and controllers
        // of both kinds (master and slave); the NV515 file goes through the send's own tests.
        for (const QString& name : {QStringLiteral("NV296")}) {
            WalkFamily walk;
            walk.family = name;
            walk.path = m_dir.filePath(name + QStringLiteral(".cfg"));
            const std::unique_ptr<Project> project = projectwalk::richProject(name);
            QVERIFY(ProjectSaver().saveProject(project.get(), walk.path));
            ProjectFixture::releaseReferences(*project);
            // The font file the touch-panel pages embed reaches no controller, and registering
            // it again on each of the thousands of reads would take most of the walk's time.
            QVERIFY(projectdamage::runSql(walk.path, {QStringLiteral("DELETE FROM Tp_FontData"), QStringLiteral("VACUUM")}));
            walk.clean = projectwalk::outcomeOf(walk.path);
            QVERIFY2(!walk.clean.refused(), qPrintable(ProjectReader::problemsText(walk.clean.problems)
                                                       + walk.clean.fieldProblems.join(QLatin1Char('\n'))));
            QVERIFY(!walk.clean.files.isEmpty());
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("walk-tables"));
                db.setDatabaseName(walk.path);
                QVERIFY(db.open());
                QSqlQuery query(db);
                QStringList names;
                QVERIFY(query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name")));
                while (query.next())
                    names << query.value(0).toString();
                for (const QString& table : qAsConst(names)) {
                    if (walkUnread(table))
                        continue;
                    QVERIFY(query.exec(QStringLiteral("SELECT count(*) FROM %1").arg(table)) && query.next());
                    if (query.value(0).toInt() == 0)
                        continue;
                    QStringList columns;
                    QVERIFY(query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)));
                    while (query.next()) {
                        if (!walkNumberType(query.value(2).toString()))
                            continue;
                        const QString column = query.value(1).toString();
                        columns << column;
                        // What SQLite itself refuses to store there is no damage a file can hold.
                        if (query.value(3).toInt() != 0 || query.value(5).toInt() != 0)
                            walk.notNull.insert(table + QLatin1Char('.') + column);
                        if (query.value(5).toInt() != 0 && query.value(2).toString().toUpper() == QLatin1String("INTEGER"))
                            walk.wholeOnly.insert(table + QLatin1Char('.') + column);
                        if (query.value(2).toString().toUpper() == QLatin1String("REAL"))
                            walk.reals.insert(table + QLatin1Char('.') + column);
                    }
                    walk.tables << qMakePair(table, columns);
                }
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("walk-tables"));
            m_families << walk;
        }
    }

    // One row of each table that holds any, its number column given each damaged value.
    void damagedValue_data()
    {
        addColumnRows([](const WalkFamily& walk, const QString& name) {
            QList<QPair<QByteArray, QString>> values;
            for (const WalkValue& value : kWalkValues) {
                const bool whole = QByteArray(value.name) == "too large" || QByteArray(value.name) == "negative";
                if ((walk.notNull.contains(name) && QByteArray(value.name) == "NULL")
                    || (walk.wholeOnly.contains(name) && !whole)
                    || (walk.reals.contains(name) && QByteArray(value.name) == "fraction"))
                    continue;
                values << qMakePair(QByteArray(value.name), walkSql(name, value));
            }
            return values;
        });
    }

    void damagedValue()
    {
        QFETCH(QString, family);
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, value);
        const WalkFamily* walk = this->family(family);
        QVERIFY(walk);
        check(*walk, table, {firstRowSet(table, column, value)}, true);
    }

    // One row of each table that holds any, its number column at each limit.
    void limitValue_data()
    {
        addColumnRows([](const WalkFamily&, const QString&) {
            QList<QPair<QByteArray, QString>> values;
            for (const WalkValue& value : kWalkLimits)
                values << qMakePair(QByteArray(value.name), QString::fromLatin1(value.sql));
            return values;
        });
    }

    void limitValue()
    {
        QFETCH(QString, family);
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, value);
        const WalkFamily* walk = this->family(family);
        QVERIFY(walk);
        const QString path = damagedCopy(*walk, {firstRowSet(table, column, value)});
        QVERIFY(!path.isEmpty());
        // Read and built as a send would, and as the send gate builds a file it refuses; a
        // refusal names a table and gives its reason.
        const projectwalk::Outcome outcome = projectwalk::outcomeOf(path, true);
        for (const ProjectReader::Problem& problem : outcome.problems)
            QVERIFY2(!problem.reason.isEmpty(), qPrintable(ProjectReader::problemsText(outcome.problems)));
        if (!outcome.problems.isEmpty())
            QVERIFY2(walkNamed(outcome.problems, table, false), qPrintable(ProjectReader::problemsText(outcome.problems)));
        else
            QVERIFY(!outcome.files.isEmpty() || !outcome.fieldProblems.isEmpty());
    }

    // A table that every save fills, for every project or for every item of another
    // table, emptied. (Tables whose rows a project may well lack, such as actions or
    // ranges, are left out: a file without them is whole.)
    void emptiedTable_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("table");
        const QStringList filled{"project_version", "project", "driverTransitionTimes", "sunTimes", "drivers",
                                 "DmxUniverse", "DmxChannel", "driversAnalogOutputs", "keysConfig",
                                 "analogInputConfig", "pidController", "smartphoneZone", "elementChannel",
                                 "projectElement", "DL_device", "DL_channel", "projectScene", "projectZone"};
        for (const WalkFamily& walk : qAsConst(m_families)) {
            for (const QPair<QString, QStringList>& table : walk.tables) {
                if (filled.contains(table.first) && m_part.takeCase())
                    QTest::addRow("%s %s", qPrintable(walk.family), qPrintable(table.first)) << walk.family << table.first;
            }
        }
    }

    void emptiedTable()
    {
        QFETCH(QString, family);
        QFETCH(QString, table);
        const WalkFamily* walk = this->family(family);
        QVERIFY(walk);
        check(*walk, table, {QStringLiteral("DELETE FROM %1").arg(table)}, false);
    }
};

NV_TEST_GUI_MAIN(TestProjectValueWalk)
#include "tst_projectvaluewalk.moc"
