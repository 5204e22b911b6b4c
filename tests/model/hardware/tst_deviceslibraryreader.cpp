/*
 * Checks that device libraries survive being written to and read from SQLite files, and that
 * damaged or foreign files are reported. One fully filled library is saved, read back and compared
 * field by field, while a separate raw connection inspects the stored rows with plain SQL. Other
 * files are built from SQL scripts with the sqlite3 tool, so that the reader also meets rows its
 * own writer did not produce. The last tests cover transactions, a failing write and the built-in
 * library. The files share one temporary directory, so a test needs a file name of its own or has
 * to clear the old file first.
 */
#include "model/hardware/devicelibrary.h"
#include "model/hardware/deviceslibraryreader.h"
#include "support/childprocess.h"
#include "support/testenv.h"
#include "patchbuilders.h"
#include "support/testregistry.h"

#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The black top left quarter makes the picture uneven, so a flipped or single-coloured result
// would not compare equal.
QImage picture(const QColor& color, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(color);
    // The painter is a temporary that ends with this statement, so painting is finished before the
    // image is returned.
    QPainter(&image).fillRect(0, 0, size / 2, size / 2, Qt::black);
    return image;
}

// Tests for null, not for empty: leaving out the second text gives a description with one
// language, while an empty text would still be stored under "pl".
Description texts(const QString& en, const QString& pl = QString())
{
    Description description;
    description.set("en", en);
    if (!pl.isNull())
        description.set("pl", pl);
    return description;
}

// Sets the range and the kind; the caller adds the label, colour, number or picture that belongs
// to the kind.
QSharedPointer<ChannelZone> zone(int start, int end, ChannelZone::zone_value_enum value)
{
    auto result = QSharedPointer<ChannelZone>::create();
    result->setStart(start);
    result->setEnd(end);
    result->setValue(value);
    return result;
}

// A library that uses every field the file holds.
DeviceLibrary richLibrary()
{
    DeviceLibrary library;
    Category category;
    category.setName("Wash");
    category.setDescription(texts("Washes", "Naświetlacze"));
    category.setEditable(false);
    library.addCategory(category);

    // One double and one single channel, so that both widths go through the file.
    Fixture head = patch::fixture("Head", {true, false});
    head.setProvider("Acme");
    head.setVariant("16 bit");
    head.setType(Fixture::MovingHead);
    head.setShape(Fixture::Ring);
    head.setColorMixing(Fixture::MeanValue);
    // The milliseconds and the single-digit parts matter: a stored format that drops either the
    // fraction or the zero padding would fail the comparison.
    head.setCreationDate(QDateTime(QDate(2017, 3, 21), QTime(9, 7, 13, 198)));
    head.setModificationDate(QDateTime(QDate(2018, 1, 2), QTime(3, 4, 5, 6)));
    head.setEditable(false);
    // "Heads" is not in the library yet. Adding the fixture below appends it after "Wash", so the
    // library ends up with two categories, the second without a description.
    head.setCategories({"Wash", "Heads"});
    head.setDescription(texts("Moving head", "Głowa"));
    head.setImage(QPixmap::fromImage(picture(Qt::red, 8)));
    head.setLightWidth(0.1f);
    head.setLightOuterDiameter(0.3f);
    head.setWaterAngle(12.5f);
    head.setHeadMinX(-1.5f);
    head.setHeadMaxY(3.25f);
    head.getChannelAt(0)->setType(ChannelItem::HeadX);
    head.getChannelAt(0)->setDescription(texts("Pan"));
    const QSharedPointer<ChannelItem> wheel = head.getChannelAt(1);
    wheel->setType(ChannelItem::Gobo);
    // Ranges are written for Multizone channels only, as fileLayout checks, so without this the
    // four zones below would be lost on saving.
    wheel->setFunction(ChannelItem::Multizone);
    wheel->setHysteresis(10, 240);
    wheel->setDescription(texts("Wheel", "Koło"));
    // The four zones split 0 to 255 into equal parts of 64 values, and each uses a different kind
    // with the field that goes with it.
    auto gobo = zone(0, 63, ChannelZone::Gobo);
    gobo->setLabel("Star");
    gobo->setGoboImage(picture(Qt::blue, 4));
    wheel->addChannelZone(gobo);
    auto colour = zone(64, 127, ChannelZone::Color);
    colour->setColor(QColor(1, 2, 3));
    wheel->addChannelZone(colour);
    auto number = zone(128, 191, ChannelZone::IntegerValue);
    number->setIntegerValue(7);
    wheel->addChannelZone(number);
    auto label = zone(192, 255, ChannelZone::Label);
    label->setLabel("Shake");
    wheel->addChannelZone(label);
    library.addFixture(head);

    // The counterpart to the head: no picture, no texts and no categories, so the empty form of
    // these fields is stored as well.
    Fixture plain = patch::fixture("Dimmer", {false});
    plain.setCreationDate(QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
    plain.setModificationDate(QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
    library.addFixture(plain);
    return library;
}

// QCOMPARE and QVERIFY return from this helper alone. After a failure the calling test is marked
// as failed but runs on.
void compareLibraries(const DeviceLibrary& actual, const DeviceLibrary& expected)
{
    // Comparing the counts first keeps the indexes of the loop valid for both libraries.
    QCOMPARE(actual.getFixturesCount(), expected.getFixturesCount());
    for (int i = 0; i < expected.getFixturesCount(); ++i) {
        const Fixture* a = actual.getFixtureAt(i);
        const Fixture* e = expected.getFixtureAt(i);
        QVERIFY2(*a == *e, qPrintable(QStringLiteral("fixture %1").arg(i)));
        // Equality leaves channel texts out: compare them too.
        for (int c = 0; c < e->getChannelsCount(); ++c)
            QVERIFY(a->getChannelAt(c)->getDescription() == e->getChannelAt(c)->getDescription());
    }
    QCOMPARE(actual.getCategoriesCount(), expected.getCategoriesCount());
    for (int i = 0; i < expected.getCategoriesCount(); ++i) {
        QCOMPARE(actual.getCategoryAt(i).getName(), expected.getCategoryAt(i).getName());
        QCOMPARE(actual.getCategoryAt(i).isEditable(), expected.getCategoryAt(i).isEditable());
        QVERIFY(actual.getCategoryAt(i).getDescription() == expected.getCategoryAt(i).getDescription());
    }
}

// Raw access to a file, apart from the reader.
class RawFile
{
public:
    // The connection name is fixed, so two of these objects must not exist at the same time.
    // SQLite creates the file if it is not there, which insideAnOuterTransaction uses.
    explicit RawFile(const QString& path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "raw");
        db.setDatabaseName(path);
        db.open();
    }
    ~RawFile()
    {
        // The temporary handle is gone by the end of this statement. removeDatabase needs that, as
        // it warns about a connection still in use and breaks its queries.
        QSqlDatabase::database("raw").close();
        QSqlDatabase::removeDatabase("raw");
    }
    QSqlDatabase db() const { return QSqlDatabase::database("raw"); }
    // Gives the first column of the result, one value a row. A failed query gives a single text
    // with the SQL, so the comparison fails and shows which statement was at fault.
    QVariantList column(const QString& sql) const
    {
        QVariantList values;
        QSqlQuery query(db());
        if (!query.exec(sql))
            return {QStringLiteral("failed: ") + sql};
        while (query.next())
            values.append(query.value(0));
        return values;
    }
};

// A file made with the sqlite3 tool from a script of test data, run after the script that
// makes its tables, where it has one.
QString sqliteFile(const QString& dir, const QString& script, const QString& tables = QString())
{
    // The scripts are read from the source tree, not from the directory the test runs in.
    const QString data = nvtest::sourceDir() + "/tests/model/hardware/data/";
    QByteArray input;
    // The table script has to come first, because the rows need their tables. Without one its name
    // is empty and is skipped.
    for (const QString& name : {tables, script}) {
        if (name.isEmpty())
            continue;
        QFile file(data + name);
        // Each failure ends in an empty path, which the callers check before they read.
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        // The added line break keeps the last line of one script from running into the first line
        // of the next.
        input += file.readAll() + '\n';
    }
    // The name comes from the script: "devicelibrary-old.sql" gives "devicelibrary-old.dl".
    // sqlite3 adds to a file that exists, so two tests sharing a script would collide in the
    // common directory.
    const QString path = dir + "/" + QFileInfo(script).completeBaseName() + ".dl";
    if (!ChildProcess::run("sqlite3", {path}, 30000, input).succeeded())
        return QString();
    return path;
}

// Reads the library that a script of data/ makes, in the tables another writer may store,
// into `library`.
bool readKeylessScript(const QString& dir, const QString& script, DevicesLibraryReader& reader, DeviceLibrary& library)
{
    const QString file = sqliteFile(dir, script, "devicelibrary-keyless-tables.sql");
    // Given a target, a successful read returns that same pointer, so the comparison checks
    // success and target at once. An empty path stops before the reader is called.
    return !file.isEmpty() && reader.readDeviceLibrary(file, &library) == &library;
}

// What the last read noted, one line a problem: table, rowid, reason.
QStringList problemLines(const DevicesLibraryReader& reader)
{
    QStringList lines;
    // A problem without a row id shows as -1. A full line reads like "DL_zone 4: row skipped,
    // ...", where 4 is the row id.
    for (const DevicesLibraryReader::Problem& problem : reader.problems())
        lines << problem.table + QStringLiteral(" ") + QString::number(problem.rowId.value_or(-1)) + QStringLiteral(": ")
                     + problem.reason;
    return lines;
}

} // namespace

class TestDevicesLibraryReader : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so files stay between tests and between data rows.
    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void roundTripKeepsEveryField()
    {
        const DeviceLibrary library = richLibrary();
        DevicesLibraryReader writer;
        QVERIFY(writer.saveDeviceLibrary(&library, path("round.dl")));
        // Without a target the reader makes the library and the caller owns it, hence the scoped
        // pointer. A new reader is used, so nothing can come from the state of the writer.
        QScopedPointer<DeviceLibrary> read(DevicesLibraryReader().readDeviceLibrary(path("round.dl")));
        QVERIFY(read);
        compareLibraries(*read, library);
        QCOMPARE(read->getCategoriesNames(), (QList<QString>{"Wash", "Heads"}));
        const QSharedPointer<ChannelZone> gobo = read->getFixtureAt(0)->getChannelAt(1)->getChannelZoneAt(0);
        // In a 4 by 4 picture the black part covers 0 to 1 both ways, so (3, 3) shows the
        // background colour.
        QCOMPARE(gobo->getGobo().pixelColor(3, 3), QColor(Qt::blue));

        // Writing again replaces the rows rather than adding to them.
        QVERIFY(writer.saveDeviceLibrary(read.data(), path("round.dl")));
        QScopedPointer<DeviceLibrary> again(DevicesLibraryReader().readDeviceLibrary(path("round.dl")));
        compareLibraries(*again, library);
    }

    // What a file of this writer holds, checked with plain SQL.
    void fileLayout()
    {
        DeviceLibrary library = richLibrary();
        const QSharedPointer<ChannelItem> dimmer = library.getFixtureAt(1)->getChannelAt(0);
        dimmer->addChannelZone(zone(0, 10, ChannelZone::Red));  // not Multizone: not written
        // An invalid colour cannot be told from black once stored: it is written as "#000000" and
        // comes back as valid black, as the last check shows.
        library.getFixtureAt(0)->getChannelAt(1)->getChannelZoneAt(1)->setColor(QColor());
        QVERIFY(DevicesLibraryReader().saveDeviceLibrary(&library, path("layout.dl")));

        RawFile raw(path("layout.dl"));
        QCOMPARE(raw.column("SELECT version FROM DL_version"), QVariantList{"27112016"});
        // The ids are the positions in the library, counted from 0, and the rows of the other
        // tables refer to them.
        QCOMPARE(raw.column("SELECT id FROM DL_device ORDER BY id"), (QVariantList{0, 1}));
        // Head, its two channels, the dimmer, its channel, then the categories; empty ones take ids too.
        QCOMPARE(raw.column("SELECT description_id FROM DL_device ORDER BY id"), (QVariantList{1, 4}));
        QCOMPARE(raw.column("SELECT description_id FROM DL_channel ORDER BY device_id, channel_no"),
                 (QVariantList{2, 3, 5}));
        QCOMPARE(raw.column("SELECT description_id FROM DL_category ORDER BY id"), (QVariantList{6, 7}));
        // Ids 4, 5 and 7 belong to the dimmer, its channel and "Heads". They have no texts, so the
        // ids are used up without leaving a row.
        QCOMPARE(raw.column("SELECT DISTINCT id FROM DL_description ORDER BY id"), (QVariantList{1, 2, 3, 6}));
        QCOMPARE(raw.column("SELECT lang FROM DL_description WHERE id = 1 ORDER BY number"),
                 (QVariantList{"en", "pl"}));
        QCOMPARE(raw.column("SELECT count(*) FROM DL_zone WHERE device_id = 1"), QVariantList{0});
        QCOMPARE(raw.column("SELECT color FROM DL_zone WHERE device_id = 0 AND id = 1"), QVariantList{"#000000"});
        // Kinds are stored by name, so the file does not depend on the numbers behind the enum.
        // The same holds for type, shape and colour mixing below.
        QCOMPARE(raw.column("SELECT value FROM DL_zone WHERE device_id = 0 ORDER BY id"),
                 (QVariantList{"Gobo", "Color", "IntegerValue", "Label"}));
        // The float is widened to double on its way into the file, so it must be compared with
        // double(0.1f); a plain 0.1 is a slightly different number.
        QCOMPARE(raw.column("SELECT lightWidth FROM DL_device WHERE id = 0"), QVariantList{double(0.1f)});
        QCOMPARE(raw.column("SELECT creation_date FROM DL_device WHERE id = 0"),
                 QVariantList{"2017-03-21 09:07:13.198"});
        QCOMPARE(raw.column("SELECT type || ',' || shape || ',' || colorMixing FROM DL_device WHERE id = 0"),
                 QVariantList{"MovingHead,Ring,MeanValue"});
        QCOMPARE(raw.column("SELECT category_name FROM DL_device2category WHERE device_id = 0 ORDER BY id"),
                 (QVariantList{"Wash", "Heads"}));
        // A missing picture is stored as NULL, not as an empty blob.
        QCOMPARE(raw.column("SELECT image IS NULL FROM DL_device ORDER BY id"), (QVariantList{0, 1}));
        QCOMPARE(raw.column("SELECT substr(hex(image), 1, 16) FROM DL_device WHERE id = 0"),
                 QVariantList{"89504E470D0A1A0A"});

        QScopedPointer<DeviceLibrary> read(DevicesLibraryReader().readDeviceLibrary(path("layout.dl")));
        QCOMPARE(read->getFixtureAt(1)->getChannelAt(0)->getChannelZonesCount(), 0);
        QCOMPARE(read->getFixtureAt(0)->getChannelAt(1)->getChannelZoneAt(1)->getOwnColor(), QColor(Qt::black));
    }

    void emptyLibrary()
    {
        DeviceLibrary library;
        QVERIFY(DevicesLibraryReader().saveDeviceLibrary(&library, path("empty.dl")));
        RawFile raw(path("empty.dl"));
        // Even an empty library leaves its version row. That sets it apart from a file without a
        // library, which fileWithoutLibrary expects to be an error.
        QCOMPARE(raw.column("SELECT count(*) FROM DL_version"), QVariantList{1});
        QScopedPointer<DeviceLibrary> read(DevicesLibraryReader().readDeviceLibrary(path("empty.dl")));
        QCOMPARE(read->getFixturesCount(), 0);
        QCOMPARE(read->getCategoriesCount(), 0);
    }

    // Unset dates and model go in as empty texts, so no fixture drops out and no later
    // fixture changes its position.
    void unsetDatesAndModelAreWritten()
    {
        DeviceLibrary library;
        library.addFixture(patch::fixture("First", {false}));
        // The blank fixture sits in the middle on purpose: were its row refused, "Third" would
        // move from position 2 to 1.
        Fixture blank;
        blank.setModel(QString());
        library.addFixture(blank);
        library.addFixture(patch::fixture("Third", {false, false}));
        QVERIFY(DevicesLibraryReader().saveDeviceLibrary(&library, path("unset.dl")));
        QScopedPointer<DeviceLibrary> read(DevicesLibraryReader().readDeviceLibrary(path("unset.dl")));
        QCOMPARE(read->getFixturesCount(), 3);
        QCOMPARE(read->getFixtureAt(2)->getModel(), QString("Third"));
        QVERIFY(!read->getFixtureAt(1)->getCreationDate().isValid());
        // QString treats null and empty as equal, so a null model that comes back as an empty text
        // still passes.
        compareLibraries(*read, library);
    }

    // The rows come from a script, not from the writer, so a mistake made alike in writing and
    // reading cannot cancel itself out here.
    void handMadeFile()
    {
        const QString file = sqliteFile(m_dir.path(), "devicelibrary-current.sql");
        QVERIFY(!file.isEmpty());
        QScopedPointer<DeviceLibrary> library(DevicesLibraryReader().readDeviceLibrary(file));
        QVERIFY(library);
        QCOMPARE(library->getFixturesCount(), 1);
        const Fixture* wash = library->getFixtureAt(0);
        QCOMPARE(wash->getProvider(), QString("Acme"));
        QCOMPARE(wash->getModel(), QString("Wash"));
        QCOMPARE(wash->getVariant(), QString("2ch"));
        QCOMPARE(wash->getCreationDate(), QDateTime(QDate(2017, 3, 21), QTime(9, 7, 13, 198)));
        QCOMPARE(wash->getModificationDate(), QDateTime(QDate(2018, 1, 2), QTime(3, 4, 5, 6)));
        QVERIFY(!wash->isEditable());
        QCOMPARE(wash->getType(), Fixture::MovingHead);
        QCOMPARE(wash->getShape(), Fixture::Column);
        QCOMPARE(wash->getColorMixing(), Fixture::MeanValue);
        QCOMPARE(wash->getLightHeight(), 0.25f);
        QCOMPARE(wash->getWaterAngle(), 45.0f);
        QCOMPARE(wash->getHeadMinY(), -0.5f);
        QCOMPARE(wash->getImage().toImage().pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(wash->getDescription().get("pl"), QString("Naświetlacz"));
        QCOMPARE(wash->getCategories(), (QList<QString>{"Washes", "Moving"}));
        QCOMPARE(wash->getChannelsCount(), 2);
        const QSharedPointer<ChannelItem> pan = wash->getChannelAt(0);
        QCOMPARE(pan->getType(), ChannelItem::HeadX);
        QVERIFY(pan->isDouble());
        // A double channel spans two bytes: 256 * 256 - 1 = 65535.
        QCOMPARE(pan->maxValue(), 65535);
        QCOMPARE(pan->getDescription().get("en"), QString("Pan"));
        // A channel in a library has no place in a DMX universe yet, so reading must leave it
        // without an address.
        QVERIFY(!pan->isAddressed());
        const QSharedPointer<ChannelItem> colour = wash->getChannelAt(1);
        QCOMPARE(colour->getFunction(), ChannelItem::Multizone);
        QCOMPARE(colour->hystLvlLo(), 10);
        QCOMPARE(colour->getChannelZonesCount(), 2);
        QCOMPARE(colour->getChannelZoneAt(0)->getValue(), ChannelZone::Red);
        QCOMPARE(colour->getChannelZoneAt(1)->getColor(), QColor(0, 255, 128));
        QVERIFY(colour->getDescription().getLanguages().isEmpty());
        // "Moving" is named by a fixture only: it joins the library without a description.
        QCOMPARE(library->getCategoriesNames(), (QList<QString>{"Washes", "Moving"}));
        QCOMPARE(library->getCategoryAt(0).getDescription().get("en"), QString("Washes"));
        QVERIFY(!library->getCategoryAt(0).isEditable());
        QVERIFY(library->getCategoryAt(1).getDescription().getLanguages().isEmpty());
    }

    // Each fixture, channel, range, text and category name lands where its numbers put it,
    // however the file orders its rows; a row of no fixture or channel is named.
    void rowsStoredInAnyOrder()
    {
        DeviceLibrary library;
        DevicesLibraryReader reader;
        QVERIFY(readKeylessScript(m_dir.path(), "devicelibrary-shuffled.sql", reader, library));
        QCOMPARE(library.getFixturesCount(), 2);
        const Fixture* wheel = library.getFixtureAt(0);
        QCOMPARE(wheel->getModel(), QString("Wheel"));
        QCOMPARE(wheel->getChannelsCount(), 2);
        QCOMPARE(wheel->getChannelAt(0)->getType(), ChannelItem::Dimmer);
        const QSharedPointer<ChannelItem> gobo = wheel->getChannelAt(1);
        QCOMPARE(gobo->getType(), ChannelItem::Gobo);
        // Labels are collected in the order of the zones, so the comparison catches ranges that
        // were left in the order of their rows.
        QStringList labels;
        for (int z = 0; z < gobo->getChannelZonesCount(); ++z)
            labels << gobo->getChannelZoneAt(z)->getLabel();
        QCOMPARE(labels, (QStringList{"A", "B", "C"}));
        QCOMPARE(gobo->getDescription().getLanguages(), (QList<QString>{"en", "pl"}));
        QCOMPARE(gobo->getDescription().get("pl"), QString::fromUtf8("Koło"));
        QCOMPARE(wheel->getCategories(), (QList<QString>{"Wheels", "Gobos"}));
        const Fixture* bar = library.getFixtureAt(1);
        QCOMPARE(bar->getDescription().get("en"), QString("Bar"));
        QCOMPARE(bar->getChannelAt(0)->getChannelZoneAt(0)->getLabel(), QString("bar A"));
        // The count matters as much as the label: a range of the wheel that landed here by mistake
        // would raise it.
        QCOMPARE(bar->getChannelAt(0)->getChannelZonesCount(), 1);
        QCOMPARE(library.getCategoriesNames(), (QList<QString>{"Wheels", "Bars", "Gobos"}));

        // A row that points to nothing is skipped and noted, and the rest is still read. The whole
        // list is compared, so an additional complaint would fail as well.
        QCOMPARE(problemLines(reader), (QStringList{"DL_channel 3: row skipped, no channel 0 of fixture 4 in the library",
                                        "DL_zone 4: row skipped, no channel 9 of fixture 0 in the library",
                                        "DL_device2category 3: row skipped, no fixture 9 in the library"}));
    }

    // A row that repeats a fixture's id, or a fixture's channel number, is read once: read
    // again it would bring its fixture or channel with everything under it a second time,
    // so that a small file could make a library of millions of ranges.
    void repeatedKeysAreReadOnce()
    {
        DeviceLibrary library;
        DevicesLibraryReader reader;
        QVERIFY(readKeylessScript(m_dir.path(), "devicelibrary-repeated.sql", reader, library));
        // The numbers after the table names are row ids. The earliest row read for a key wins, and
        // each later one gets its own line.
        QCOMPARE(problemLines(reader), (QStringList{"DL_channel 2: row skipped, channel 0 of fixture 0 is read from an earlier row",
                                                    "DL_channel 4: row skipped, channel 0 of fixture 0 is read from an earlier row",
                                                    "DL_device 2: row skipped, fixture 0 is read from an earlier row"}));
        QCOMPARE(library.getFixturesCount(), 2);
        const Fixture* first = library.getFixtureAt(0);
        QCOMPARE(first->getModel(), QString("Wheel"));
        QCOMPARE(first->getCategories(), QList<QString>{"Wheels"});
        QCOMPARE(first->getChannelsCount(), 2);
        const QSharedPointer<ChannelItem> gobo = first->getChannelAt(0);
        QCOMPARE(gobo->getType(), ChannelItem::Gobo);
        // Two ranges, not four: the repeated channel rows must not attach the same ranges again.
        QCOMPARE(gobo->getChannelZonesCount(), 2);
        QCOMPARE(gobo->getChannelZoneAt(1)->getLabel(), QString("B"));
        QCOMPARE(first->getChannelAt(1)->getChannelZonesCount(), 0);
        QCOMPARE(library.getFixtureAt(1)->getModel(), QString("Bar"));
        QCOMPARE(library.getFixtureAt(1)->getChannelsCount(), 1);
    }

    void olderLayout()
    {
        const QString file = sqliteFile(m_dir.path(), "devicelibrary-old.sql");
        QVERIFY(!file.isEmpty());
        QScopedPointer<DeviceLibrary> library(DevicesLibraryReader().readDeviceLibrary(file));
        QVERIFY(library);
        const Fixture* fountain = library->getFixtureAt(0);
        // Values the file does not supply are compared with a fresh fixture instead of literals,
        // so the test still holds if the defaults change.
        const Fixture defaults;
        QCOMPARE(fountain->getType(), Fixture::NotDefined);  // unknown key
        QCOMPARE(fountain->getShape(), Fixture::Fan);
        QCOMPARE(fountain->getColorMixing(), defaults.getColorMixing());
        QCOMPARE(fountain->getHeadMinX(), defaults.getHeadMinX());
        QCOMPARE(fountain->getHeadMaxY(), defaults.getHeadMaxY());
        QCOMPARE(fountain->getWaterHeight(), 4.0f);
        QVERIFY(!fountain->getCreationDate().isValid());
        QVERIFY(fountain->getModificationDate().isValid());
        QVERIFY(fountain->getImage().isNull());
        QCOMPARE(fountain->getVariant(), QString());
        const QSharedPointer<ChannelZone> seven = fountain->getChannelAt(0)->getChannelZoneAt(0);
        QCOMPARE(seven->getIntegerValue(), 7);
        // With no colour or picture given, both stay unset. This differs from an invalid colour
        // saved by the writer, which comes back as black.
        QVERIFY(!seven->getOwnColor().isValid());
        QVERIFY(seven->getGobo().isNull());
        // The channel falls back to an undefined type and a linear function instead of being
        // dropped, so the channels keep their positions.
        QCOMPARE(fountain->getChannelAt(1)->getType(), ChannelItem::NotDefined);
        QCOMPARE(fountain->getChannelAt(1)->getFunction(), ChannelItem::Linear);
        QCOMPARE(library->getCategoriesNames(), QList<QString>{"Fountains"});

        // Writing over the old layout brings it up to date and loses nothing.
        const DeviceLibrary rich = richLibrary();
        // The file already holds the fountain. The comparison of counts shows that saving removed
        // the old rows as well as adding the new ones.
        QVERIFY(DevicesLibraryReader().saveDeviceLibrary(&rich, file));
        QScopedPointer<DeviceLibrary> read(DevicesLibraryReader().readDeviceLibrary(file));
        compareLibraries(*read, rich);
    }

    void readingAppends()
    {
        const DeviceLibrary rich = richLibrary();
        QVERIFY(DevicesLibraryReader().saveDeviceLibrary(&rich, path("append.dl")));
        DeviceLibrary library;
        library.addFixture(patch::fixture("Mine", {false}));
        // The pointer passed in comes back, so the caller still owns the library and must not
        // delete the result.
        QCOMPARE(DevicesLibraryReader().readDeviceLibrary(path("append.dl"), &library), &library);
        // One fixture of its own plus two from the file makes three, with the existing one still
        // first.
        QCOMPARE(library.getFixturesCount(), 3);
        QCOMPARE(library.getFixtureAt(0)->getModel(), QString("Mine"));
        QCOMPARE(library.getFixtureAt(1)->getModel(), QString("Head"));
    }

    // A file that is there but holds no library is an error, never an empty library that
    // a later save would write over.
    void fileWithoutLibrary_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Tells how to use the content: as SQL to run in a new database, or as the plain bytes of
        // the file.
        QTest::addColumn<bool>("sqlite");
        QTest::newRow("text") << QByteArray("devices, one per line\n") << false;
        // SQLite opens a file of zero bytes as a valid database without tables, so a successful
        // open alone cannot reveal this case.
        QTest::newRow("empty file") << QByteArray() << false;
        QTest::newRow("other database") << QByteArray("CREATE TABLE notes (text TEXT)") << true;
    }

    void fileWithoutLibrary()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, sqlite);
        const QString file = path("other.dl");
        // All rows use the same path, and without this the database row would try to open what the
        // previous row left there.
        QFile::remove(file);
        if (sqlite) {
            const QString name = QStringLiteral("other-database");
            {
                // The inner block ends the life of this handle before removeDatabase is called for
                // its name.
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(file);
                QVERIFY(db.open());
                QVERIFY(QSqlQuery(db).exec(QString::fromLatin1(content)));
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
        } else {
            // The file is closed when this block ends, which flushes the content before the reader
            // opens it.
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(content);
        }
        DeviceLibrary library;
        DevicesLibraryReader reader;
        reader.readDeviceLibrary(file, &library);
        // The error text is what has to tell this case from a library that is merely empty, since
        // both leave zero fixtures.
        QVERIFY(!reader.errorString().isEmpty());
        QCOMPARE(library.getFixturesCount(), 0);
        QVERIFY(QFileInfo::exists(file));
    }

    void missingFile()
    {
        DeviceLibrary library;
        // Both forms give null for a path that does not exist, even when a target library was
        // passed.
        QVERIFY(!DevicesLibraryReader().readDeviceLibrary(path("nope.dl"), &library));
        QVERIFY(!DevicesLibraryReader().readDeviceLibrary(path("nope.dl")));
    }

    // Inside the caller's transaction the library rows follow the caller's fate.
    void insideAnOuterTransaction_data()
    {
        QTest::addColumn<bool>("commit");
        QTest::newRow("outer commits") << true;
        QTest::newRow("outer rolls back") << false;
    }

    void insideAnOuterTransaction()
    {
        QFETCH(bool, commit);
        // Each row needs its own file: after the first one the table "project" exists, and
        // creating it again would fail.
        const QString file = path(commit ? "outer-commit.dl" : "outer-rollback.dl");
        const DeviceLibrary library = richLibrary();
        {
            RawFile raw(file);
            // Declared after raw, so this handle is destroyed first and raw can remove the
            // connection cleanly.
            QSqlDatabase db = raw.db();
            // Made before the transaction starts, so the table outlives a rollback and its rows
            // can be counted in both cases.
            QVERIFY(QSqlQuery(db).exec("CREATE TABLE project (name TEXT)"));
            QVERIFY(db.transaction());
            QVERIFY(QSqlQuery(db).exec("INSERT INTO project VALUES ('show')"));
            DevicesLibraryReader writer;
            // SQLite undoes the creation of tables as well, which is why a rollback must also make
            // DL_device disappear.
            QVERIFY(writer.initDb(db));
            QVERIFY(writer.saveDeviceLibrary(&library, db));
            // Still the caller's transaction: it can end it either way.
            QVERIFY(commit ? db.commit() : db.rollback());
        }
        // Opened after the first connection is closed, so it sees what really reached the file.
        RawFile raw(file);
        const QVariant rows = commit ? 1 : 0;
        QCOMPARE(raw.column("SELECT count(*) FROM project"), QVariantList{rows});
        QCOMPARE(raw.column("SELECT count(*) FROM sqlite_master WHERE name = 'DL_device'"), QVariantList{rows});
    }

    // A write that fails half-way reports it and leaves the file as it was.
    void failedWriteKeepsTheFile()
    {
        const QString file = path("refusing.dl");
        {
            RawFile raw(file);
            QVERIFY(QSqlQuery(raw.db()).exec("CREATE TABLE DL_version (version TEXT)"));
            QVERIFY(QSqlQuery(raw.db()).exec("INSERT INTO DL_version VALUES ('older')"));
            // A device table that refuses every row.
            QVERIFY(QSqlQuery(raw.db()).exec("CREATE TABLE DL_device (id INTEGER PRIMARY KEY, "
                                             "creation_date TEXT, modification_date TEXT, editable BOOLEAN, "
                                             "model TEXT, extra TEXT NOT NULL)"));
        }
        const DeviceLibrary library = richLibrary();
        DevicesLibraryReader writer;
        QVERIFY(!writer.saveDeviceLibrary(&library, file));
        // The message names the model of the fixture that could not be written, here the first
        // one.
        QVERIFY(writer.errorString().contains("Head"));
        RawFile raw(file);
        // The old version text must be back, and the DL_zone table must be gone: the rollback
        // covers rows and tables alike.
        QCOMPARE(raw.column("SELECT version FROM DL_version"), QVariantList{"older"});
        QCOMPARE(raw.column("SELECT count(*) FROM sqlite_master WHERE name = 'DL_zone'"), QVariantList{0});
    }

    void builtInLibraryLoadsFromTheResource()
    {
        QVERIFY(QFile::exists(DevicesLibraryReader::builtInLibraryPath()));
        QScopedPointer<DeviceLibrary> library(
            DevicesLibraryReader().readDeviceLibrary(DevicesLibraryReader::builtInLibraryPath()));
        QVERIFY(library);
        // Lower bounds instead of exact counts let the built-in library grow without a change
        // here.
        QVERIFY(library->getFixturesCount() >= 10);
        QVERIFY(library->getCategoriesCount() >= 1);
        // Without this flag the checks for moving heads would pass unnoticed if the library held
        // none.
        bool foundHead = false;
        for (int i = 0; i < library->getFixturesCount(); ++i) {
            const Fixture* fixture = library->getFixtureAt(i);
            QVERIFY(!fixture->getModel().isEmpty());
            QVERIFY(fixture->getChannelsCount() > 0);
            QVERIFY(fixture->getModificationDate().isValid());
            QStringList errors;
            QStringList warnings;
            QVERIFY2(fixture->checkDimensions(errors, warnings), qPrintable(fixture->getModel()));
            if (fixture->getType() == Fixture::MovingHead) {
                foundHead = true;
                QVERIFY(fixture->getChannelAt(0)->isDouble());
                QCOMPARE(fixture->getChannelAt(0)->getType(), ChannelItem::HeadX);
                // Two more addresses than channels means that exactly two channels are double: a
                // head with 8 channels takes 10 addresses.
                QCOMPARE(fixture->getDMXsize(), fixture->getChannelsCount() + 2);
            }
        }
        QVERIFY(foundHead);
    }
};

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it.
NV_TEST_MAIN(TestDevicesLibraryReader)
#include "tst_deviceslibraryreader.moc"
