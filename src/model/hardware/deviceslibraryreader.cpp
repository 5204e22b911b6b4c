/*
 * Writes a device library into SQLite tables and builds one from them. Saving runs inside a
 * savepoint, so an error undoes the rows written so far, and it stops at the first failure with
 * the reason in m_error. Reading loads the tables into memory, groups their rows by owner and
 * assembles fixtures from the groups. It goes on past bad values, replacing them with defaults and
 * listing them in m_problems. Sets of the fixture and channel numbers taken reveal repeated rows
 * during the read and ownerless ones at its end.
 */
#include "model/hardware/deviceslibraryreader.h"

#include "core/apppaths.h"
#include "model/hardware/devicelibrary.h"
#include "model/readproblem.h"

#include <QAtomicInteger>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryFile>
#include <QVector>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>

Q_LOGGING_CATEGORY(lcDeviceLibrary, "deviceLibrary")

namespace {

// Used for both writing and parsing the two dates of a fixture. Dates stored in another layout
// would parse to an invalid QDateTime, so changing it affects existing files.
const char* const kDlDateFormat = "yyyy-MM-dd hh:mm:ss.zzz";

// Table definitions, in creation order; the columns double as the upgrade list for files
// of an older layout.
struct DlColumn
{
    const char* name;
    const char* type;  // declared type, used as is when a column is added to an old table
};

// The create statement serves files without the table, the column list those whose table is
// already there, as CREATE TABLE IF NOT EXISTS leaves an existing table untouched. A new column
// therefore belongs in both.
struct DlTable
{
    const char* name;
    const char* create;
    QList<DlColumn> columns;
};

// Built on first use and shared from then on. The types in the column lists leave out NOT NULL,
// which SQLite does not accept for an added column without a default.
const QList<DlTable>& dlTables()
{
    static const QList<DlTable> tables = {
        {"DL_version", "CREATE TABLE IF NOT EXISTS DL_version (version TEXT);", {{"version", "TEXT"}}},
        {"DL_description",
         "CREATE TABLE IF NOT EXISTS DL_description (id INTEGER, number INTEGER, lang TEXT, desc TEXT, "
         "PRIMARY KEY (id,lang));",
         {{"id", "INTEGER"}, {"number", "INTEGER"}, {"lang", "TEXT"}, {"desc", "TEXT"}}},
        {"DL_device",
         "CREATE TABLE IF NOT EXISTS DL_device (id INTEGER PRIMARY KEY AUTOINCREMENT, "
         "creation_date TEXT NOT NULL, modification_date TEXT NOT NULL, image BLOB, editable BOOLEAN NOT NULL, "
         "provider TEXT, model TEXT NOT NULL, variant TEXT, description_id INTEGER, type TEXT, shape TEXT, "
         "colorMixing TEXT, lightWidth REAL, lightHeight REAL, lightDiameter REAL, lightOuterDiameter REAL, "
         "lightInnerDiameter REAL, waterHeight REAL, waterAngle REAL, headMinX REAL, headMaxX REAL, "
         "headMinY REAL, headMaxY REAL);",
         {{"creation_date", "TEXT"}, {"modification_date", "TEXT"}, {"image", "BLOB"}, {"editable", "BOOLEAN"},
          {"provider", "TEXT"}, {"model", "TEXT"}, {"variant", "TEXT"}, {"description_id", "INTEGER"},
          {"type", "TEXT"}, {"shape", "TEXT"}, {"colorMixing", "TEXT"}, {"lightWidth", "REAL"},
          {"lightHeight", "REAL"}, {"lightDiameter", "REAL"}, {"lightOuterDiameter", "REAL"},
          {"lightInnerDiameter", "REAL"}, {"waterHeight", "REAL"}, {"waterAngle", "REAL"}, {"headMinX", "REAL"},
          {"headMaxX", "REAL"}, {"headMinY", "REAL"}, {"headMaxY", "REAL"}}},
        {"DL_category",
         "CREATE TABLE IF NOT EXISTS DL_category (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, "
         "editable BOOLEAN NOT NULL, description_id INTEGER);",
         {{"name", "TEXT"}, {"editable", "BOOLEAN"}, {"description_id", "INTEGER"}}},
        {"DL_channel",
         "CREATE TABLE IF NOT EXISTS DL_channel (device_id INTEGER NOT NULL, channel_no INTEGER NOT NULL, "
         "type TEXT NOT NULL, description_id INTEGER, min_value INTEGER NOT NULL, max_value INTEGER NOT NULL, "
         "function TEXT NOT NULL, lvllo INTEGER, lvlhi INTEGER, _double BOOLEAN NOT NULL, "
         "PRIMARY KEY (device_id, channel_no));",
         {{"type", "TEXT"}, {"description_id", "INTEGER"}, {"min_value", "INTEGER"}, {"max_value", "INTEGER"},
          {"function", "TEXT"}, {"lvllo", "INTEGER"}, {"lvlhi", "INTEGER"}, {"_double", "BOOLEAN"}}},
        {"DL_zone",
         "CREATE TABLE IF NOT EXISTS DL_zone (id INTEGER NOT NULL, device_id INTEGER NOT NULL, "
         "channel_no INTEGER NOT NULL, start INTEGER NOT NULL, end INTEGER NOT NULL, value TEXT, "
         "intValue INTEGER, label TEXT, gobo BLOB, color TEXT, PRIMARY KEY (id, device_id, channel_no));",
         {{"start", "INTEGER"}, {"end", "INTEGER"}, {"value", "TEXT"}, {"intValue", "INTEGER"}, {"label", "TEXT"},
          {"gobo", "BLOB"}, {"color", "TEXT"}}},
        {"DL_device2category",
         "CREATE TABLE IF NOT EXISTS DL_device2category (device_id INTEGER NOT NULL, id INTEGER, "
         "category_name TEXT NOT NULL);",
         {{"id", "INTEGER"}, {"category_name", "TEXT"}}},
    };
    return tables;
}

// Text columns get an empty text rather than NULL: NOT NULL ones would otherwise drop
// a row (and with it every later fixture's id), and an empty text reads back as one.
QString dlText(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// Enums are stored by key name, so renumbering one keeps old files readable while renaming a key
// does not. A number without a key is written under the name of the fallback.
template<typename E>
QString dlKey(int value, E fallback)
{
    const QMetaEnum meta = QMetaEnum::fromType<E>();
    const char* key = meta.valueToKey(value);
    return QString::fromLatin1(key ? key : meta.valueToKey(fallback));
}

// The value of a stored key of E, as QMetaEnum::keyToValue reads it; a library names the
// same few keys on every row, so the plain keys are looked up in a table made once.
template<typename E>
int dlEnumValue(const QVariant& key, bool* ok)
{
    // Being a static of a template, there is one table per enum type, filled on the first lookup.
    static const QHash<QString, int> keys = [] {
        QHash<QString, int> table;
        const QMetaEnum meta = QMetaEnum::fromType<E>();
        for (int i = 0; i < meta.keyCount(); ++i)
            table.insert(QString::fromLatin1(meta.key(i)), meta.value(i));
        return table;
    }();
    const QString text = key.toString();
    const auto known = keys.constFind(text);
    if (known != keys.constEnd()) {
        *ok = true;
        return known.value();
    }
    // Reached for texts outside the table, such as a key with its scope in front. For an unknown
    // key this sets ok to false.
    return QMetaEnum::fromType<E>().keyToValue(text.toLatin1().constData(), ok);
}

// The value of a key; `fallback` for a missing or unknown key.
template<typename E>
E dlEnum(const QVariant& key, E fallback)
{
    if (key.isNull())
        return fallback;
    bool ok = false;
    const int value = dlEnumValue<E>(key, &ok);
    return ok ? E(value) : fallback;
}

QByteArray dlPng(const QImage& image)
{
    if (image.isNull())
        return QByteArray();
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

// NULL for no picture.
QVariant dlBlob(const QImage& image)
{
    const QByteArray png = dlPng(image);
    // The null variant still carries the byte array type, so the column receives NULL instead of a
    // blob of no bytes.
    return png.isEmpty() ? QVariant(QVariant::ByteArray) : QVariant(png);
}

// A connection of its own for one file operation, so that the default connection (and
// any file open on it) is left alone, and calls on other threads never share one.
class DlFileConnection
{
public:
    // The counter gives each object a connection name of its own, since Qt replaces an existing
    // connection when a name is used twice. A failed open does not throw: isOpen() tells, and
    // error() keeps the driver's text.
    explicit DlFileConnection(const QString& path)
        : m_name(QStringLiteral("nv-devicelibrary-%1").arg(counter().fetchAndAddRelaxed(1)))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        m_open = db.open();
        if (!m_open)
            m_error = db.lastError().text();
    }
    ~DlFileConnection()
    {
        {
            // This handle lives in an inner scope because Qt wants no QSqlDatabase handle left
            // when the connection is removed. Passing false stops the lookup from opening a
            // connection that failed to open.
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    // A copy would remove the same named connection a second time when destroyed.
    DlFileConnection(const DlFileConnection&) = delete;
    DlFileConnection& operator=(const DlFileConnection&) = delete;

    bool isOpen() const { return m_open; }
    QString error() const { return m_error; }
    QSqlDatabase database() const { return QSqlDatabase::database(m_name, false); }

private:
    static QAtomicInteger<int>& counter()
    {
        static QAtomicInteger<int> value;
        return value;
    }

    QString m_name;
    bool m_open = false;
    QString m_error;
};

// A savepoint starts a transaction of its own when none is open, and nests inside the
// caller's otherwise: the rows land together or not at all.
class DlSavepoint
{
public:
    // Holds a reference, so the database handle must outlive this object. When the statement fails
    // the object stays inactive and its destructor does nothing.
    explicit DlSavepoint(QSqlDatabase& db)
        : m_db(db)
    {
        m_active = QSqlQuery(m_db).exec(QStringLiteral("SAVEPOINT nv_device_library;"));
    }
    // Leaving the scope without release() undoes the work, which is how the early returns of the
    // save methods discard partial rows.
    ~DlSavepoint()
    {
        if (m_active)
            rollback();
    }
    DlSavepoint(const DlSavepoint&) = delete;
    DlSavepoint& operator=(const DlSavepoint&) = delete;

    bool isActive() const { return m_active; }
    bool release()
    {
        m_active = false;
        return QSqlQuery(m_db).exec(QStringLiteral("RELEASE SAVEPOINT nv_device_library;"));
    }
    void rollback()
    {
        m_active = false;
        // ROLLBACK TO undoes the changes but leaves the savepoint open. The RELEASE after it
        // closes that one, and with it the transaction if the savepoint had started it.
        QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK TO SAVEPOINT nv_device_library;"));
        QSqlQuery(m_db).exec(QStringLiteral("RELEASE SAVEPOINT nv_device_library;"));
    }

private:
    QSqlDatabase& m_db;
    bool m_active = false;
};

bool dlExec(QSqlQuery& query, QString* error)
{
    if (query.exec())
        return true;
    *error = query.lastError().text();
    return false;
}

// A fixture's channel as one key: both numbers as stored, of either sign, side by side.
qint64 dlChannelKey(int device, int channel)
{
    // Device 2 and channel 3 give 2 * 2^32 + 3 = 8589934595. Going through quint32 keeps a
    // negative channel from extending its sign over the device half: channel -1 fills only the low
    // 32 bits.
    return qint64(quint64(quint32(device)) << 32 | quint32(channel));
}

} // namespace

// Written into DL_version on each save. Reading does not compare it with anything.
QString DevicesLibraryReader::getVersion()
{
    return QStringLiteral("27112016");
}

// A Qt resource path, which readDeviceLibrary copies to a temporary file before SQLite opens it.
QString DevicesLibraryReader::builtInLibraryPath()
{
    return QStringLiteral(":/assets/devicelibrary.dl");
}

// Always returns false, so a caller can record the reason and leave in one statement. A later
// message replaces an earlier one.
bool DevicesLibraryReader::fail(const QString& message)
{
    m_error = message;
    qCWarning(lcDeviceLibrary).noquote() << message;
    return false;
}

// Brings the file to the current layout and then empties it. It relies on the caller's savepoint:
// if a later step fails, the deleted rows and the altered tables come back together.
bool DevicesLibraryReader::initDb(QSqlDatabase& db)
{
    for (const DlTable& table : dlTables()) {
        QSqlQuery create(db);
        if (!create.exec(QLatin1String(table.create)))
            return fail(QObject::tr("Cannot create the device library table %1: %2")
                            .arg(QLatin1String(table.name), create.lastError().text()));
        // Files of an older layout lack some columns: add them so no row loses a value.
        const QSqlRecord record = db.record(QLatin1String(table.name));
        for (const DlColumn& column : table.columns) {
            // The column is already there. QSqlRecord compares names without regard to letter
            // case, as SQLite does.
            if (record.indexOf(QLatin1String(column.name)) >= 0)
                continue;
            QSqlQuery alter(db);
            const QString sql = QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3;")
                                    .arg(QLatin1String(table.name), QLatin1String(column.name),
                                         QLatin1String(column.type));
            if (!alter.exec(sql))
                return fail(QObject::tr("Cannot update the device library table %1: %2")
                                .arg(QLatin1String(table.name), alter.lastError().text()));
        }
    }
    // Emptying comes last, when the tables are sure to exist. The rows written afterwards reuse
    // ids from 0, which would collide with old primary keys.
    for (const char* table : {"DL_version", "DL_description", "DL_device", "DL_channel", "DL_zone", "DL_category",
                              "DL_device2category"}) {
        QSqlQuery clear(db);
        if (!clear.exec(QStringLiteral("DELETE FROM %1;").arg(QLatin1String(table))))
            return fail(QObject::tr("Cannot empty the device library table %1: %2")
                            .arg(QLatin1String(table), clear.lastError().text()));
    }
    return true;
}

// Writes one row per language under a new id and returns that id, or -1 on failure with m_error
// set. The id is handed out even when the description has no language and so leaves no row.
int DevicesLibraryReader::saveDescription(const Description& description, QSqlDatabase& db)
{
    int id = 0;
    {
        QSqlQuery max(db);
        if (max.exec(QStringLiteral("SELECT MAX(id) FROM DL_description;")) && max.next())
            id = max.value(0).toInt();
    }
    // The highest stored id alone is not enough, because a description without languages stores
    // nothing. Say MAX(id) is 5 and the last id given, 6, was such an empty one: without
    // m_lastDescriptionId the next description would also get 6, and its text would show up on the
    // owner of the empty one. With it the next id is 7.
    id = std::max(id, m_lastDescriptionId) + 1;
    m_lastDescriptionId = id;
    const QList<QString> languages = description.getLanguages();
    for (int k = 0; k < languages.size(); ++k) {
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral(
            "INSERT INTO DL_description (id, number, lang, desc) VALUES (:id, :number, :lang, :desc);"));
        insert.bindValue(QStringLiteral(":id"), id);
        // The position among the languages, by which the rows are ordered again when read.
        insert.bindValue(QStringLiteral(":number"), k);
        insert.bindValue(QStringLiteral(":lang"), languages.at(k));
        insert.bindValue(QStringLiteral(":desc"), dlText(description.get(languages.at(k))));
        QString error;
        if (!dlExec(insert, &error)) {
            fail(QObject::tr("Cannot write a description: %1").arg(error));
            return -1;
        }
    }
    return id;
}

// Writes the fixture's row, its channels with their zones, and its category names, each tied to
// the fixture by id. On failure it returns false and leaves the rows already written for the
// caller's savepoint to undo.
bool DevicesLibraryReader::saveFixture(int id, const Fixture& fixture, QSqlDatabase& db)
{
    // The three texts are filled in by one arg call, so a percent sign followed by a digit in a
    // provider or model name is not taken for a placeholder.
    const QString what = QObject::tr("Cannot write the device %1 %2: %3");
    const auto failDevice = [&](const QString& error) {
        return fail(what.arg(fixture.getProvider(), fixture.getModel(), error));
    };
    // Done before the device row, which has to store the id this returns.
    const int descriptionId = saveDescription(fixture.getDescription(), db);
    if (descriptionId < 0)
        return false;
    QSqlQuery device(db);
    device.prepare(QStringLiteral(
        "INSERT INTO DL_device (id, creation_date, modification_date, editable, provider, model, variant, "
        "description_id, type, shape, colorMixing, lightWidth, lightHeight, lightDiameter, lightOuterDiameter, "
        "lightInnerDiameter, waterHeight, waterAngle, headMinX, headMaxX, headMinY, headMaxY, image) VALUES "
        "(:id, :creation_date, :modification_date, :editable, :provider, :model, :variant, :description_id, "
        ":type, :shape, :colorMixing, :lightWidth, :lightHeight, :lightDiameter, :lightOuterDiameter, "
        ":lightInnerDiameter, :waterHeight, :waterAngle, :headMinX, :headMaxX, :headMinY, :headMaxY, :image);"));
    // An explicit id overrides the automatic numbering of the table, which would start at 1. The
    // fixture's position in the library is stored instead, and the reader checks against it.
    device.bindValue(QStringLiteral(":id"), id);
    device.bindValue(QStringLiteral(":creation_date"),
                     dlText(fixture.getCreationDate().toString(QLatin1String(kDlDateFormat))));
    device.bindValue(QStringLiteral(":modification_date"),
                     dlText(fixture.getModificationDate().toString(QLatin1String(kDlDateFormat))));
    device.bindValue(QStringLiteral(":editable"), fixture.isEditable());
    device.bindValue(QStringLiteral(":provider"), dlText(fixture.getProvider()));
    device.bindValue(QStringLiteral(":model"), dlText(fixture.getModel()));
    device.bindValue(QStringLiteral(":variant"), dlText(fixture.getVariant()));
    device.bindValue(QStringLiteral(":description_id"), descriptionId);
    device.bindValue(QStringLiteral(":type"), dlKey(fixture.getType(), Fixture::NotDefined));
    device.bindValue(QStringLiteral(":shape"), dlKey(fixture.getShape(), Fixture::NoShape));
    device.bindValue(QStringLiteral(":colorMixing"), dlKey(fixture.getColorMixing(), Fixture::Lightness));
    device.bindValue(QStringLiteral(":lightWidth"), fixture.getLightWidth());
    device.bindValue(QStringLiteral(":lightHeight"), fixture.getLightHeight());
    device.bindValue(QStringLiteral(":lightDiameter"), fixture.getLightDiameter());
    device.bindValue(QStringLiteral(":lightOuterDiameter"), fixture.getLightOuterDiameter());
    device.bindValue(QStringLiteral(":lightInnerDiameter"), fixture.getLightInnerDiameter());
    device.bindValue(QStringLiteral(":waterHeight"), fixture.getWaterHeight());
    device.bindValue(QStringLiteral(":waterAngle"), fixture.getWaterAngle());
    device.bindValue(QStringLiteral(":headMinX"), fixture.getHeadMinX());
    device.bindValue(QStringLiteral(":headMaxX"), fixture.getHeadMaxX());
    device.bindValue(QStringLiteral(":headMinY"), fixture.getHeadMinY());
    device.bindValue(QStringLiteral(":headMaxY"), fixture.getHeadMaxY());
    device.bindValue(QStringLiteral(":image"), dlBlob(fixture.getImage().toImage()));
    QString error;
    if (!dlExec(device, &error))
        return failDevice(error);

    // The index in the fixture becomes channel_no, which together with the device id is the
    // channel's primary key and links the zones to it.
    for (int c = 0; c < fixture.getChannelsCount(); ++c) {
        const QSharedPointer<ChannelItem> channel = fixture.getChannelAt(c);
        if (!channel)
            continue;
        const int channelDescriptionId = saveDescription(channel->getDescription(), db);
        if (channelDescriptionId < 0)
            return false;
        QSqlQuery row(db);
        row.prepare(QStringLiteral(
            "INSERT INTO DL_channel (device_id, channel_no, type, description_id, min_value, max_value, function, "
            "lvllo, lvlhi, _double) VALUES (:device_id, :channel_no, :type, :description_id, :min_value, "
            ":max_value, :function, :lvllo, :lvlhi, :_double);"));
        row.bindValue(QStringLiteral(":device_id"), id);
        row.bindValue(QStringLiteral(":channel_no"), c);
        row.bindValue(QStringLiteral(":type"), dlKey(channel->getType(), ChannelItem::NotDefined));
        row.bindValue(QStringLiteral(":description_id"), channelDescriptionId);
        row.bindValue(QStringLiteral(":min_value"), channel->minValue());
        row.bindValue(QStringLiteral(":max_value"), channel->maxValue());
        row.bindValue(QStringLiteral(":function"), dlKey(channel->getFunction(), ChannelItem::Linear));
        row.bindValue(QStringLiteral(":lvllo"), channel->hystLvlLo());
        row.bindValue(QStringLiteral(":lvlhi"), channel->hystLvlHi());
        row.bindValue(QStringLiteral(":_double"), channel->isDouble());
        if (!dlExec(row, &error))
            return failDevice(error);
        // Zones are stored for the Multizone function only. A channel that holds zones under
        // another function is read back without them.
        if (channel->getFunction() != ChannelItem::Multizone)
            continue;
        for (int z = 0; z < channel->getChannelZonesCount(); ++z) {
            const QSharedPointer<ChannelZone> zone = channel->getChannelZoneAt(z);
            if (!zone)
                continue;
            QSqlQuery zoneRow(db);
            zoneRow.prepare(QStringLiteral(
                "INSERT INTO DL_zone (id, device_id, channel_no, start, end, value, intValue, label, gobo, color) "
                "VALUES (:id, :device_id, :channel_no, :start, :end, :value, :intValue, :label, :gobo, :color);"));
            // The zone's position in its channel. The primary key adds device and channel, so
            // numbering can start from 0 in each channel.
            zoneRow.bindValue(QStringLiteral(":id"), z);
            zoneRow.bindValue(QStringLiteral(":device_id"), id);
            zoneRow.bindValue(QStringLiteral(":channel_no"), c);
            zoneRow.bindValue(QStringLiteral(":start"), zone->getStart());
            zoneRow.bindValue(QStringLiteral(":end"), zone->getEnd());
            zoneRow.bindValue(QStringLiteral(":value"), dlKey(zone->getValue(), ChannelZone::NotDefined));
            zoneRow.bindValue(QStringLiteral(":intValue"), zone->getIntegerValue());
            zoneRow.bindValue(QStringLiteral(":label"), dlText(zone->getLabel()));
            zoneRow.bindValue(QStringLiteral(":gobo"), dlBlob(zone->getGobo()));
            const QColor color = zone->getOwnColor();
            // A zone with no valid colour is written as black and therefore reads back with a
            // valid black colour. The HexRgb form carries no alpha.
            zoneRow.bindValue(QStringLiteral(":color"),
                              color.isValid() ? color.name(QColor::HexRgb) : QStringLiteral("#000000"));
            if (!dlExec(zoneRow, &error))
                return failDevice(error);
        }
    }

    // Categories are linked by name, not by the id in DL_category. The id column here only keeps
    // the order in which the fixture lists them.
    const QList<QString> categories = fixture.getCategories();
    for (int k = 0; k < categories.size(); ++k) {
        QSqlQuery row(db);
        row.prepare(QStringLiteral("INSERT INTO DL_device2category (device_id, id, category_name) "
                                   "VALUES (:device_id, :id, :category_name);"));
        row.bindValue(QStringLiteral(":device_id"), id);
        row.bindValue(QStringLiteral(":id"), k);
        row.bindValue(QStringLiteral(":category_name"), dlText(categories.at(k)));
        if (!dlExec(row, &error))
            return failDevice(error);
    }
    return true;
}

// Expects the tables to exist. It clears DL_version alone, so the others must hold no rows with
// the numbers about to be written, or the inserts run into their primary keys. A null library
// writes just the version.
bool DevicesLibraryReader::writeLibrary(const DeviceLibrary* library, QSqlDatabase& db)
{
    QString error;
    {
        QSqlQuery clear(db);
        if (!clear.exec(QStringLiteral("DELETE FROM DL_version;")))
            return fail(QObject::tr("Cannot write the device library version: %1").arg(clear.lastError().text()));
        QSqlQuery version(db);
        version.prepare(QStringLiteral("INSERT INTO DL_version (version) VALUES (:version);"));
        version.bindValue(QStringLiteral(":version"), getVersion());
        if (!dlExec(version, &error))
            return fail(QObject::tr("Cannot write the device library version: %1").arg(error));
    }
    if (!library)
        return true;
    // The list index serves as the device id, so the first fixture is stored as 0.
    for (int i = 0; i < library->getFixturesCount(); ++i) {
        if (!saveFixture(i, *library->getFixtureAt(i), db))
            return false;
    }
    for (int i = 0; i < library->getCategoriesCount(); ++i) {
        const Category category = library->getCategoryAt(i);
        const int descriptionId = saveDescription(category.getDescription(), db);
        if (descriptionId < 0)
            return false;
        QSqlQuery row(db);
        row.prepare(QStringLiteral("INSERT INTO DL_category (id, name, editable, description_id) "
                                   "VALUES (:id, :name, :editable, :description_id);"));
        row.bindValue(QStringLiteral(":id"), i);
        row.bindValue(QStringLiteral(":name"), dlText(category.getName()));
        row.bindValue(QStringLiteral(":editable"), category.isEditable());
        row.bindValue(QStringLiteral(":description_id"), descriptionId);
        if (!dlExec(row, &error))
            return fail(QObject::tr("Cannot write the category %1: %2").arg(category.getName(), error));
    }
    return true;
}

// Writes into a database the caller has open, joining a running transaction if there is one.
// Unlike the overload that takes a path, it neither creates nor empties the tables.
bool DevicesLibraryReader::saveDeviceLibrary(const DeviceLibrary* library, QSqlDatabase& db)
{
    m_error.clear();
    DlSavepoint savepoint(db);
    if (!savepoint.isActive())
        return fail(QObject::tr("Cannot start writing the device library: %1").arg(db.lastError().text()));
    // Returning here destroys the savepoint while it is still active, which rolls back what was
    // written.
    if (!writeLibrary(library, db))
        return false;
    if (!savepoint.release())
        return fail(QObject::tr("Cannot finish writing the device library: %1").arg(db.lastError().text()));
    return true;
}

bool DevicesLibraryReader::saveDeviceLibrary(const DeviceLibrary* library, const QString& path)
{
    m_error.clear();
    DlFileConnection connection(path);
    if (!connection.isOpen())
        return fail(QObject::tr("Cannot open the device library file %1: %2").arg(path, connection.error()));
    // Declared after the connection, so this handle is destroyed before the connection is removed
    // by name.
    QSqlDatabase db = connection.database();
    bool ok = false;
    {
        // The block ends the savepoint, and so any rollback, while the connection is still open.
        DlSavepoint savepoint(db);
        if (!savepoint.isActive())
            return fail(QObject::tr("Cannot write the device library file %1: %2").arg(path, db.lastError().text()));
        // Each step runs only if the one before succeeded. A failure in any of them leaves the old
        // content of the file in place, since the emptying done by initDb is part of the same
        // savepoint.
        ok = initDb(db) && writeLibrary(library, db) && savepoint.release();
    }
    // A failed release sets no message by itself, so a general one is supplied.
    if (!ok && m_error.isEmpty())
        fail(QObject::tr("Cannot write the device library file %1.").arg(path));
    return ok;
}

// ---- Reading --------------------------------------------------------------------------

// Every row of one select, read once in the order SQLite gives them, every value kept. A
// library is read a table at a time like this and put together in memory: a table is
// walked once however many fixtures and channels name its rows.
class DevicesLibraryReader::Rows
{
public:
    // `bound` goes to the statement's one placeholder, when valid.
    Rows(QSqlDatabase& db, const QString& sql, const QVariant& bound = QVariant())
    {
        // A statement that cannot be prepared or run, for instance because the table does not
        // exist, leaves the object invalid with no rows. Most callers simply loop over nothing;
        // those that must tell the difference ask isValid().
        QSqlQuery query(db);
        // The rows are copied out as they come, so Qt need not cache them for moving backwards.
        query.setForwardOnly(true);
        if (!query.prepare(sql))
            return;
        if (bound.isValid())
            query.addBindValue(bound);
        if (!query.exec())
            return;
        const QSqlRecord record = query.record();
        for (int i = 0; i < record.count(); ++i)
            m_names.append(record.fieldName(i).toUtf8());
        // Looked up once here, after the names are filled in. It stays -1 when the statement does
        // not select the row id.
        m_rowId = column(kReadProblemRowIdColumn);
        const int width = m_names.size();
        while (query.next()) {
            // Values lie in one flat list, row after row. With 4 columns, column 1 of row 2 is at
            // 2 * 4 + 1 = 9.
            for (int i = 0; i < width; ++i)
                m_values.append(query.value(i));
            ++m_count;
        }
        m_valid = true;
    }

    bool isValid() const { return m_valid; }
    int size() const { return m_count; }

    // The position of a column, as QSqlRecord::indexOf finds it (letter case aside); -1
    // when the result lacks it. Asked with the same few names on every row: each is
    // looked up once.
    int column(const char* name) const
    {
        // The names asked are literals, the same few on every row: found by their address,
        // the letters compared once more so that no other name at that address is taken.
        for (const Position& known : qAsConst(m_positions)) {
            if (known.asked == name && qstrcmp(known.name.constData(), name) == 0)
                return known.at;
        }
        int at = -1;
        // The first column with a matching name wins.
        for (int i = 0; i < m_names.size() && at < 0; ++i) {
            if (qstricmp(m_names.at(i).constData(), name) == 0)
                at = i;
        }
        // A missing column is remembered too, as -1, so it is not searched for again on each row.
        // The list is changed from a const method, so one Rows object must not be read from
        // several threads at once.
        m_positions.append({name, QByteArray(name), at});
        return at;
    }
    // NULL for a column the result lacks.
    QVariant value(int row, int column) const
    {
        // Only a missing column is caught here. The row must be below size().
        return column < 0 ? QVariant() : m_values.at(row * m_names.size() + column);
    }
    std::optional<qint64> rowId(int row) const
    {
        const QVariant id = value(row, m_rowId);
        // No value means the result has no row id, which note() accepts.
        return id.isNull() ? std::nullopt : std::optional<qint64>(id.toLongLong());
    }

private:
    bool m_valid = false;
    int m_count = 0;
    QList<QByteArray> m_names;
    QVector<QVariant> m_values;
    int m_rowId = -1;
    struct Position
    {
        const char* asked;
        QByteArray name;
        int at;
    };
    mutable QVector<Position> m_positions;
};

// A Row is a pointer to its Rows and an index into it, so it must not outlive them. The value is
// NULL both for a stored NULL and for a missing column; has() tells the two apart.
QVariant DevicesLibraryReader::Row::value(const char* column) const
{
    return rows->value(index, rows->column(column));
}

bool DevicesLibraryReader::Row::has(const char* column) const
{
    return rows->column(column) >= 0;
}

std::optional<qint64> DevicesLibraryReader::Row::rowId() const
{
    return rows->rowId(index);
}

namespace {

// A stored device, channel or description number as rows are grouped by it: a whole
// number in int range, of either sign; none for anything else, which no fixture, channel
// or description reads.
std::optional<int> dlWhole(const QVariant& stored)
{
    bool ok = false;
    const qlonglong number = stored.toLongLong(&ok);
    // Comparing with the value as a double refuses fractions: a stored 2.5 converts to a whole
    // number that differs from it. Numbers outside int are refused as well, instead of wrapping
    // round to another fixture's number.
    if (!ok || stored.toDouble() != double(number) || number < INT_MIN || number > INT_MAX)
        return std::nullopt;
    return int(number);
}

// The place of a stored value in SQLite's order: NULL, then numbers, texts, blobs.
int dlStorageClass(const QVariant& value)
{
    if (value.isNull())
        return 0;
    switch (value.type()) {
    case QVariant::String:
        return 2;
    case QVariant::ByteArray:
        return 3;
    default:
        return 1;
    }
}

// Whether `a` comes before `b` in an ORDER BY of SQLite.
bool dlBefore(const QVariant& a, const QVariant& b)
{
    // Values of different kinds are ordered by kind alone, so the number 10 comes before the text
    // "9".
    const int classA = dlStorageClass(a);
    const int classB = dlStorageClass(b);
    if (classA != classB)
        return classA < classB;
    switch (classA) {
    case 1:
        // Two whole numbers are compared as such, because as doubles large neighbouring ones
        // beyond 2^53 could look equal.
        if (a.type() != QVariant::Double && b.type() != QVariant::Double)
            return a.toLongLong() < b.toLongLong();
        return a.toDouble() < b.toDouble();
    case 2:
        // Compares UTF-8 bytes, as SQLite's default collation does in a UTF-8 database, and not by
        // the rules of a language.
        return a.toString().toUtf8() < b.toString().toUtf8();
    case 3:
        return a.toByteArray() < b.toByteArray();
    default:
        // Two NULLs are equal, and the stable sort then leaves them as stored.
        return false;
    }
}

} // namespace

// The tables under the fixtures, each read once, their rows grouped by what owns them:
// what a query per fixture or channel would find (WHERE owner ORDER BY order) is a group
// here, in the same order.
struct DevicesLibraryReader::Tables
{
    // Of one fixture only (`device`), or of the whole library.
    Tables(QSqlDatabase& db, const std::optional<int>& device)
        : descriptions(db, QStringLiteral("SELECT * FROM DL_description;"))
        , channels(db, select("DL_channel", device), device ? QVariant(*device) : QVariant())
        , zones(db, select("DL_zone", device), device ? QVariant(*device) : QVariant())
        , categories(db, select("DL_device2category", device), device ? QVariant(*device) : QVariant())
    {
        // Descriptions are loaded whole even when one fixture is asked for, because their rows
        // carry no device number to filter by.
        descriptionsById = group(descriptions, "number", [](const Row& row) -> std::optional<qint64> {
            return dlWhole(row.value("id"));
        });
        channelsByDevice = group(channels, "channel_no", [](const Row& row) -> std::optional<qint64> {
            return dlWhole(row.value("device_id"));
        });
        zonesByChannel = group(zones, "id", channelKey);
        categoriesByDevice = group(categories, "id", [](const Row& row) -> std::optional<qint64> {
            return dlWhole(row.value("device_id"));
        });
    }

    static QString select(const char* table, const std::optional<int>& device)
    {
        // The placeholder is in the text exactly when a device is given, which is also when the
        // constructor passes a value to bind. Ordering by rowid gives the stable sort in group()
        // its starting order.
        return QStringLiteral("SELECT *, rowid AS %1 FROM %2%3 ORDER BY rowid;")
            .arg(QLatin1String(kReadProblemRowIdColumn), QLatin1String(table),
                 device ? QStringLiteral(" WHERE device_id = ?") : QString());
    }

    // A channel row's or zone row's fixture and channel, as one key.
    static std::optional<qint64> channelKey(const Row& row)
    {
        const std::optional<int> device = dlWhole(row.value("device_id"));
        const std::optional<int> channel = dlWhole(row.value("channel_no"));
        // A row needs both numbers to belong to a channel. Without one it falls into no group, and
        // noteStrays reports it.
        if (!device || !channel)
            return std::nullopt;
        return dlChannelKey(*device, *channel);
    }

    // The rows of each owner, in the order of `order` (rows of equal order as stored).
    static QHash<qint64, QVector<int>> group(const Rows& rows, const char* order,
                                             const std::function<std::optional<qint64>(const Row&)>& owner)
    {
        QHash<qint64, QVector<int>> groups;
        for (int i = 0; i < rows.size(); ++i) {
            // Rows whose owner is no whole number join no group, so no fixture gets them. The
            // groups hold row indices, not values.
            if (const std::optional<qint64> key = owner(Row{&rows, i}))
                groups[*key].append(i);
        }
        const int column = rows.column(order);
        for (QVector<int>& members : groups) {
            // If rows 0, 1 and 2 of a fixture have channel_no 2, 0 and 1, the group becomes 1, 2,
            // 0. When the column is missing, each value reads as NULL and the stored order stays.
            std::stable_sort(members.begin(), members.end(),
                             [&rows, column](int a, int b) { return dlBefore(rows.value(a, column), rows.value(b, column)); });
        }
        return groups;
    }

    Rows descriptions;
    Rows channels;
    Rows zones;
    Rows categories;
    QHash<qint64, QVector<int>> descriptionsById;
    QHash<qint64, QVector<int>> channelsByDevice;
    QHash<qint64, QVector<int>> zonesByChannel;
    QHash<qint64, QVector<int>> categoriesByDevice;
};

// Records a problem without stopping the read, in contrast to fail(). The -1 for a missing row id
// appears in the log only; the recorded problem keeps it as absent.
void DevicesLibraryReader::note(const QString& table, std::optional<qint64> rowId, const QString& reason)
{
    qCWarning(lcDeviceLibrary).noquote() << table << (rowId ? *rowId : -1) << reason;
    m_problems.append({table, rowId, reason});
}

// Returns the stored number if it is whole and within min and max, and the fallback otherwise. A
// missing column is accepted silently, as files of an older layout have them. A NULL in an
// existing column is noted unless the column may be empty.
int DevicesLibraryReader::number(const Row& row, const char* table, const char* column, int min, int max,
                                 bool nullable, int fallback)
{
    const QVariant stored = row.value(column);
    if (stored.isNull()) {
        if (!nullable && row.has(column))
            note(QLatin1String(table), row.rowId(), QStringLiteral("%1: NULL where a number is stored").arg(QLatin1String(column)));
        return fallback;
    }
    bool ok = false;
    const qlonglong value = stored.toLongLong(&ok);
    // With limits 0 and 65535, a stored 70000, 12.5 or "abc" is noted and replaced by the
    // fallback. It is not clamped to the nearest limit.
    if (!ok || stored.toDouble() != double(value) || value < min || value > max) {
        note(QLatin1String(table), row.rowId(),
             QStringLiteral("%1: \"%2\" is no number from %3 to %4").arg(QLatin1String(column), stored.toString()).arg(min).arg(max));
        return fallback;
    }
    return int(value);
}

bool DevicesLibraryReader::flag(const Row& row, const char* table, const char* column)
{
    // Only 0 and 1 count as a stored flag. Another number, such as 2, is noted and not taken as
    // true.
    return number(row, table, column, 0, 1) != 0;
}

float DevicesLibraryReader::real(const Row& row, const char* table, const char* column)
{
    const QVariant stored = row.value(column);
    if (stored.isNull())
        return 0.0f;
    bool ok = false;
    const double value = stored.toDouble(&ok);
    // Infinities, NaN and magnitudes beyond float are noted and read as 0, since converting a
    // double outside float's range has no defined result.
    if (!ok || !std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<float>::max())) {
        note(QLatin1String(table), row.rowId(), QStringLiteral("%1: \"%2\" is no number").arg(QLatin1String(column), stored.toString()));
        return 0.0f;
    }
    return float(value);
}

// Like number() for enum keys: a NULL or missing column gives the fallback silently, an unknown
// key gives it with a note. The channel, zone and device readers pass the default they want kept.
template <typename E>
E DevicesLibraryReader::key(const Row& row, const char* table, const char* column, E fallback)
{
    const QVariant stored = row.value(column);
    if (stored.isNull())
        return fallback;
    bool ok = false;
    const int value = dlEnumValue<E>(stored, &ok);
    if (!ok)
        note(QLatin1String(table), row.rowId(), QStringLiteral("%1: \"%2\" unknown, the default kept")
                                                    .arg(QLatin1String(column), stored.toString()));
    return ok ? E(value) : fallback;
}

// Builds the texts from the given rows in their order. If a language occurs twice, the later row
// replaces the earlier one.
Description DevicesLibraryReader::description(const Rows& rows, const QVector<int>& languages)
{
    Description description;
    for (int i : languages) {
        const Row row{&rows, i};
        description.set(row.value("lang").toString(), row.value("desc").toString());
    }
    return description;
}

Description DevicesLibraryReader::description(int id, const Tables& tables)
{
    // An id without rows yields an empty list of indices and so an empty description.
    return description(tables.descriptions, tables.descriptionsById.value(id));
}

Description DevicesLibraryReader::readDescription(int id, QSqlDatabase& db)
{
    const Rows rows(db, QStringLiteral("SELECT * FROM DL_description WHERE id == ? ORDER BY number ASC;"), id);
    QVector<int> languages(rows.size());
    // The query has already selected and ordered the rows, so they are simply taken as 0, 1, 2 and
    // so on.
    std::iota(languages.begin(), languages.end(), 0);
    return description(rows, languages);
}

// Builds a fixture's channels from the grouped rows, in order of channel_no, each with its zones
// and description. Along the way it records the channels taken in m_channelsTaken, which
// noteStrays needs later.
QList<QSharedPointer<ChannelItem>> DevicesLibraryReader::channels(int deviceId, const Tables& tables)
{
    QList<QSharedPointer<ChannelItem>> channels;
    // Channel values and levels: DMX values, 16 bits for a 16-bit channel.
    const int level = 0xFFFF;
    // In a table without one of these columns the zone keeps the picture or colour it was made
    // with.
    const bool hasGobo = tables.zones.column("gobo") >= 0;
    const bool hasColor = tables.zones.column("color") >= 0;
    // A fixture's channel number is its key: a row that repeats one is skipped, since read
    // again it would bring every range of that channel a second time.
    QSet<int> numbers;
    for (int c : tables.channelsByDevice.value(deviceId)) {
        const Row row{&tables.channels, c};
        const int channelNo = row.value("channel_no").toInt();
        // Rows numbered 0, 1, 1, 2 give three channels: the second 1 is noted and passed over, and
        // the 2 that follows is still in step.
        if (numbers.contains(channelNo)) {
            note(QStringLiteral("DL_channel"), row.rowId(),
                 QStringLiteral("row skipped, channel %1 of fixture %2 is read from an earlier row")
                     .arg(row.value("channel_no").toString())
                     .arg(deviceId));
            continue;
        }
        numbers.insert(channelNo);
        // A fixture's channels are numbered from 0, one after the other.
        if (channelNo != channels.size())
            note(QStringLiteral("DL_channel"), row.rowId(),
                 QStringLiteral("channel_no: %1 of fixture %2 where %3 follows, the channels are out of step")
                     .arg(row.value("channel_no").toString())
                     .arg(deviceId)
                     .arg(channels.size()));
        // Uses the same key as the zone groups, so a zone row counts as owned when its channel was
        // read here.
        m_channelsTaken.insert(dlChannelKey(deviceId, channelNo));
        auto channel = QSharedPointer<ChannelItem>::create();
        // loadType stores the type without adjusting zones or notifying, which setType may do.
        channel->loadType(key(row, "DL_channel", "type", ChannelItem::NotDefined));
        // Bounds outside 0 to 65535 are replaced one by one. The fallback of 255 for the upper
        // bound is the value a new channel starts with.
        channel->setRange(number(row, "DL_channel", "min_value", 0, level),
                          number(row, "DL_channel", "max_value", 0, level, false, 255));
        // The levels may be NULL without a note. The fallbacks 50 and 200 equal the initial levels
        // of a ChannelItem.
        channel->setHysteresis(number(row, "DL_channel", "lvllo", 0, level, true, 50),
                               number(row, "DL_channel", "lvlhi", 0, level, true, 200));
        channel->setFunction(key(row, "DL_channel", "function", ChannelItem::Linear));
        for (int z : tables.zonesByChannel.value(dlChannelKey(deviceId, channelNo))) {
            const Row zoneRow{&tables.zones, z};
            auto zone = QSharedPointer<ChannelZone>::create();
            // -1 is a range not set.
            zone->setStart(number(zoneRow, "DL_zone", "start", -1, level));
            zone->setEnd(number(zoneRow, "DL_zone", "end", -1, level));
            zone->setValue(key(zoneRow, "DL_zone", "value", ChannelZone::NotDefined));
            // The whole range of int is allowed, so only fractions, text and larger numbers are
            // noted.
            zone->setIntegerValue(number(zoneRow, "DL_zone", "intValue", INT_MIN, INT_MAX, true));
            zone->setLabel(zoneRow.value("label").toString());
            if (hasGobo) {
                // No picture decodes to none: only stored bytes are handed to the decoder.
                const QByteArray gobo = zoneRow.value("gobo").toByteArray();
                zone->setGoboImage(gobo.isEmpty() ? QImage() : QImage::fromData(gobo));
            }
            // A text that names no colour gives an invalid QColor.
            if (hasColor)
                zone->setColor(QColor(zoneRow.value("color").toString()));
            channel->addChannelZone(zone);
        }
        channel->setDouble(flag(row, "DL_channel", "_double"));
        // A NULL description_id reads as 0. Descriptions saved here are numbered from 1, so that
        // finds no text.
        channel->setDescription(description(row.value("description_id").toInt(), tables));
        channels.append(channel);
    }
    return channels;
}

QList<QSharedPointer<ChannelItem>> DevicesLibraryReader::readDeviceChannels(int deviceId, QSqlDatabase& db)
{
    // The temporary tables live until the call returns. The channels hold values of their own and
    // do not refer back to them.
    return channels(deviceId, Tables(db, deviceId));
}

// Assembles one fixture from its device row and the grouped tables. With a null device row the
// fixture keeps its initial settings and gets no channels, but the categories stored under the id
// are still set.
QSharedPointer<Fixture> DevicesLibraryReader::fixture(const Row* device, int id, const Tables& tables)
{
    const auto made = QSharedPointer<Fixture>::create();
    Fixture& fixture = *made;
    if (device) {
        const Row& row = *device;
        const QString format = QLatin1String(kDlDateFormat);
        fixture.setCreationDate(QDateTime::fromString(row.value("creation_date").toString(), format));
        fixture.setModificationDate(QDateTime::fromString(row.value("modification_date").toString(), format));
        fixture.setEditable(flag(row, "DL_device", "editable"));
        fixture.setProvider(row.value("provider").toString());
        fixture.setModel(row.value("model").toString());
        fixture.setVariant(row.value("variant").toString());
        fixture.setDescription(description(row.value("description_id").toInt(), tables));
        const QByteArray image = row.value("image").toByteArray();
        // Empty bytes become an empty pixmap without going through the image decoder.
        fixture.setImage(image.isEmpty() ? QPixmap() : QPixmap::fromImage(QImage::fromData(image)));
        // The fallback is the value the new fixture already has, so an unknown or missing type
        // leaves it unchanged.
        fixture.setType(key(row, "DL_device", "type", fixture.getType()));
        fixture.setShape(key(row, "DL_device", "shape", fixture.getShape()));
        if (row.has("colorMixing"))
            fixture.setColorMixing(key(row, "DL_device", "colorMixing", fixture.getColorMixing()));
        fixture.setLightWidth(real(row, "DL_device", "lightWidth"));
        fixture.setLightHeight(real(row, "DL_device", "lightHeight"));
        fixture.setLightDiameter(real(row, "DL_device", "lightDiameter"));
        fixture.setLightOuterDiameter(real(row, "DL_device", "lightOuterDiameter"));
        fixture.setLightInnerDiameter(real(row, "DL_device", "lightInnerDiameter"));
        fixture.setWaterHeight(real(row, "DL_device", "waterHeight"));
        fixture.setWaterAngle(real(row, "DL_device", "waterAngle"));
        // The four limits are taken together or not at all. A table lacking even one of them
        // leaves the fixture's own limits, instead of mixing these with zeros from real().
        if (row.has("headMinX") && row.has("headMaxX") && row.has("headMinY") && row.has("headMaxY")) {
            fixture.setHeadMinX(real(row, "DL_device", "headMinX"));
            fixture.setHeadMaxX(real(row, "DL_device", "headMaxX"));
            fixture.setHeadMinY(real(row, "DL_device", "headMinY"));
            fixture.setHeadMaxY(real(row, "DL_device", "headMaxY"));
        }
        // Looked up by the fixture's number rather than its row, because the channel rows refer to
        // device_id.
        fixture.setChannels(channels(id, tables));
    }
    QList<QString> names;
    for (int i : tables.categoriesByDevice.value(id))
        names.append(Row{&tables.categories, i}.value("category_name").toString());
    fixture.setCategories(names);
    return made;
}

// Reads a single fixture outside a library read. A failed query gives Fixture(nullptr), while an
// id without a row gives a fixture with its initial settings. The result is a copy, so it does not
// depend on the rows loaded here.
Fixture DevicesLibraryReader::readFixture(int id, QSqlDatabase& db)
{
    const Rows devices(db,
                       QStringLiteral("SELECT *, rowid AS %1 FROM DL_device WHERE id == ?;").arg(QLatin1String(kReadProblemRowIdColumn)),
                       id);
    if (!devices.isValid())
        return Fixture(nullptr);
    const Row device{&devices, 0};
    // The row object above exists even when the query found nothing, so it is passed on only if
    // there is a first row to read.
    return *fixture(devices.size() > 0 ? &device : nullptr, id, Tables(db, id));
}

// Reports channel, zone and category rows whose owner was not read. It compares with
// m_channelsTaken and m_devicesTaken, so it has to run after the last fixture: before that, rows
// of fixtures still to come would look ownerless.
void DevicesLibraryReader::noteStrays(const Tables& tables)
{
    // Taken under the numbers the fixtures and channels were read by, whatever their sign.
    const auto strays = [this](const Rows& rows, const char* table, const std::function<bool(const Row&)>& taken,
                               const std::function<QString(const Row&)>& why) {
        for (int i = 0; i < rows.size(); ++i) {
            const Row row{&rows, i};
            if (!taken(row))
                note(QLatin1String(table), row.rowId(), why(row));
        }
    };
    const auto channelTaken = [this](const Row& row) {
        const std::optional<qint64> key = Tables::channelKey(row);
        // A repeated channel row passes this test, because its number was taken from the earlier
        // row. It was already noted while the channels were read, so it is not listed twice.
        return key && m_channelsTaken.contains(*key);
    };
    const auto noChannel = [](const Row& row) {
        return QStringLiteral("row skipped, no channel %1 of fixture %2 in the library")
            .arg(row.value("channel_no").toString(), row.value("device_id").toString());
    };
    strays(tables.channels, "DL_channel", channelTaken, noChannel);
    // Zones are judged by their channel: if fixture 3 has channels 0 and 1, a zone row for channel
    // 2 of fixture 3 is reported.
    strays(tables.zones, "DL_zone", channelTaken, noChannel);
    strays(
        tables.categories, "DL_device2category",
        [this](const Row& row) {
            const std::optional<int> device = dlWhole(row.value("device_id"));
            return device && m_devicesTaken.contains(*device);
        },
        [](const Row& row) {
            return QStringLiteral("row skipped, no fixture %1 in the library").arg(row.value("device_id").toString());
        });
}

// Adds what the database holds to the given library and returns the same pointer. Stored ids are
// compared with the library's own counts, so it should start empty; otherwise rows numbered from 0
// are noted as out of step.
DeviceLibrary* DevicesLibraryReader::readDeviceLibrary(DeviceLibrary* library, QSqlDatabase& db)
{
    // The problems and both sets belong to one read. Numbers left from an earlier database would
    // make its fixtures look like repeats here.
    m_problems.clear();
    m_channelsTaken.clear();
    m_devicesTaken.clear();
    if (!library)
        return library;
    {
        // Any version, or none, is read the same way.
        QSqlQuery version(db);
        version.exec(QStringLiteral("SELECT * FROM DL_version;"));
    }
    const Tables tables(db, std::nullopt);
    // Fixtures and categories are numbered by their position in the library, from 0.
    const Rows categories(db, QStringLiteral("SELECT *, rowid AS %1 from DL_category ORDER BY id;")
                                  .arg(QLatin1String(kReadProblemRowIdColumn)));
    // Categories come before fixtures. Adding a fixture creates the categories it names and the
    // library lacks, with nothing but a name, so the stored ones with their flag and description
    // have to be in place first.
    for (int i = 0; i < categories.size(); ++i) {
        const Row row{&categories, i};
        const int expected = library->getCategoriesCount();
        // With ids 0, 1 and 3 the third row is noted as 3 where 2 follows. It is still added, at
        // position 2.
        if (row.value("id").toInt() != expected)
            note(QStringLiteral("DL_category"), row.rowId(),
                 QStringLiteral("id: %1 where %2 follows, the rows are out of step").arg(row.value("id").toString()).arg(expected));
        Category category;
        category.setName(row.value("name").toString());
        category.setEditable(flag(row, "DL_category", "editable"));
        category.setDescription(description(row.value("description_id").toInt(), tables));
        library->addCategory(category);
    }
    const Rows devices(db, QStringLiteral("SELECT *, rowid AS %1 FROM DL_device ORDER BY id;")
                               .arg(QLatin1String(kReadProblemRowIdColumn)));
    // Without a readable device table the categories read so far are kept, and the check for
    // ownerless rows is left out.
    if (!devices.isValid())
        return library;
    for (int i = 0; i < devices.size(); ++i) {
        const Row row{&devices, i};
        const int id = row.value("id").toInt();
        // The id is the fixture's key: a row that repeats one would bring the fixture, with
        // every channel and range under it, a second time.
        if (m_devicesTaken.contains(id)) {
            note(QStringLiteral("DL_device"), row.rowId(),
                 QStringLiteral("row skipped, fixture %1 is read from an earlier row").arg(row.value("id").toString()));
            continue;
        }
        const int expected = library->getFixturesCount();
        // A gap is noted, but the fixture is read under its stored id, since its channels and
        // categories refer to that number and not to its position.
        if (id != expected)
            note(QStringLiteral("DL_device"), row.rowId(),
                 QStringLiteral("id: %1 where %2 follows, the rows are out of step").arg(row.value("id").toString()).arg(expected));
        m_devicesTaken.insert(id);
        // The fixture was just made and is held nowhere else, so the library takes it over without
        // a copy.
        library->addFixture(fixture(&row, id, tables));
    }
    // Channels and ranges of no fixture read are settings lost.
    noteStrays(tables);
    return library;
}

// Returns null when the path does not exist. When the file cannot be read or is no device library,
// the given library comes back without additions and the reason is in m_error.
DeviceLibrary* DevicesLibraryReader::readDeviceLibrary(const QString& path, DeviceLibrary* library)
{
    if (!QFileInfo::exists(path))
        return nullptr;
    // SQLite opens files only: a resource is read through a temporary copy.
    QScopedPointer<QTemporaryFile> copy;
    QString file = path;
    if (path.startsWith(QLatin1Char(':')) || path.startsWith(QLatin1String("qrc:"))) {
        QFile resource(path);
        copy.reset(new QTemporaryFile(QDir(AppPaths::tempDir()).filePath(QStringLiteral("devicelibrary-XXXXXX.dl"))));
        // The flush matters because SQLite opens the copy by name and would not see bytes still
        // waiting in Qt's buffer. Comparing the written count with the resource's size catches a
        // partial copy.
        if (!resource.open(QIODevice::ReadOnly) || !copy->open()
            || copy->write(resource.readAll()) != resource.size() || !copy->flush()) {
            fail(QObject::tr("Cannot read the device library %1.").arg(path));
            return library;
        }
        file = copy->fileName();
    }
    // Declared after the temporary copy, so the connection is closed before the copy is deleted.
    DlFileConnection connection(file);
    if (!connection.isOpen()) {
        fail(QObject::tr("Cannot open the device library file %1: %2").arg(path, connection.error()));
        return library;
    }
    QSqlDatabase db = connection.database();
    // A damaged file or one that is no database shows no tables: that is an error, not an
    // empty library, so nobody writes over it believing it empty.
    const QStringList tables = db.tables();
    // Only these two tables are required. Any other that is missing is read as having no rows.
    if (!tables.contains(QStringLiteral("DL_device")) || !tables.contains(QStringLiteral("DL_category"))) {
        fail(QObject::tr("The file %1 is no device library.").arg(path));
        return library;
    }
    return readDeviceLibrary(library, db);
}

// Makes the library itself and hands it to the caller, who has to delete it. If the path does not
// exist the new library is freed and null is returned; a file that could not be read still gives a
// library, an empty one.
DeviceLibrary* DevicesLibraryReader::readDeviceLibrary(const QString& path)
{
    QScopedPointer<DeviceLibrary> library(new DeviceLibrary);
    if (!readDeviceLibrary(path, library.data()))
        return nullptr;
    return library.take();
}
