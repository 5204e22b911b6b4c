/*
 * Stores named widgets in a fresh SQLite file and builds widgets back from such a file. Saving
 * fills a hidden partial file inside one transaction, closes the connection and then renames the
 * result over the target. Reading has two phases: while the database is open, rows and blobs are
 * copied into memory; once it is closed, pictures and fonts are registered and the widgets are
 * built. Both directions go through one named connection, so one must not run inside the other.
 * While widget rows are read, a thread-local list pointer catches the values SqlRow could not take
 * as stored, and these end up as reasons in the error text of a read that still returns true.
 */
#include "projectfile/touchpanellibraryfile.h"

#include "projectfile/fontmanager.h"
#include "projectfile/projectsaverformat.h"
#include "projectfile/sqlrow.h"
#include "projectfile/tpwidgetitemrow.h"
#include "model/projectconfigelement.h"
#include "model/touchpanel/touchpanelimageresources.h"
#include "model/touchpanel/tpaction.h"
#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/tpconfigjsonreader.h"
#include "model/touchpanel/tpconfigjsonsaver.h"
#include "model/touchpanel/tpimageresource.h"
#include "model/touchpanel/tppen.h"
#include "model/touchpanel/tpshadow.h"
#include "model/touchpanel/tpwidget.h"
#include "model/touchpanel/tpwidgetitem.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtEndian>

#include <cstdio>

Q_LOGGING_CATEGORY(tpReaderLog, "tpReader")

using namespace ProjectSaverFormat;

// The connection stays registered under this name after its first use, and Qt lets a connection be
// used only on the thread that created it. So save() and read() belong on one thread.
const char* const TouchpanelLibraryFile::connectionName = "widgetLibrary";

namespace {

// Run in this order by libraryWriteTables(). The column names of Tp_Widget must match those that
// function inserts and those read() looks up by name. The DEFAULT values do not come into play
// there, since the insert names both columns.
const char* const kLibrarySchema[] = {
    TpWidgetItemRow::ImageTableSchema,
    "CREATE TABLE IF NOT EXISTS Tp_Widget (widget_id INTEGER, name TEXT, widget_type INTEGER, page_id INTEGER, "
    "pos_x INTEGER, pos_y INTEGER, width INTEGER, height INTEGER, orientation INTEGER, shadowEnabled BOOL, "
    "shadowColor TEXT, shadowHorizontalOffset INTEGER, shadowVerticalOffset INTEGER, shadowRadius INTEGER, "
    "keepHandleInsideTrack BOOL DEFAULT 1, theSameTextInAllStates BOOL DEFAULT 0, json BLOB);",
    TpWidgetItemRow::BrushTableSchema,
    TpWidgetItemRow::PenTableSchema,
    TpWidgetItemRow::ItemTableSchema,
    TpWidgetItemRow::FontTableSchema,
    TpWidgetItemRow::FontDataTableSchema,
};

using Value = TpWidgetItemRow::Value;

// One open library database under the shared connection name, closed when it goes.
class LibraryConnection
{
public:
    // The constructor opens the file at once; isOpen() tells the result. SQLite creates a file
    // that does not exist, which save() relies on and read() has to rule out beforehand.
    explicit LibraryConnection(const QString& fileName)
    {
        const QString name = QLatin1String(TouchpanelLibraryFile::connectionName);
        // The name may still be registered from an earlier use. Passing false keeps database()
        // from opening it on the previous file, and addDatabase() for a name in use would drop the
        // old connection with a warning.
        m_db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                            : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        // A new database name has no effect on an open connection, so it must be set before
        // open().
        m_db.setDatabaseName(fileName);
        m_open = m_db.open();
    }
    ~LibraryConnection() { m_db.close(); }

    bool isOpen() const { return m_open; }
    // Can also be asked after a failed open: save() takes the error text from it.
    QSqlDatabase& db() { return m_db; }

private:
    // A handle, not the connection itself: copies share it, so close() in the destructor closes
    // the file for every copy.
    QSqlDatabase m_db;
    bool m_open = false;
};

// Runs one statement without values. `error` must not be null; it is written on failure only.
bool libraryExec(QSqlDatabase& db, const QString& sql, QString* error)
{
    QSqlQuery query(db);
    if (query.exec(sql))
        return true;
    *error = TouchpanelLibraryFile::tr("The statement \"%1\" failed: %2").arg(sql, query.lastError().text());
    return false;
}

// Builds the statement from the pairs: {"id", 3} and {"color", c} for Tp_Brush give "INSERT INTO
// Tp_Brush (id, color) VALUES (?, ?)". Table and column names go into the text as they are, so
// they must be names fixed in the code; data goes through bound values. The list must not be
// empty, as SQLite accepts no empty column list.
bool libraryInsert(QSqlDatabase& db, const char* table, const QVector<Value>& values, QString* error)
{
    QStringList columns;
    QStringList placeholders;
    for (const Value& value : values) {
        columns.append(QLatin1String(value.first));
        placeholders.append(QStringLiteral("?"));
    }
    QSqlQuery query(db);
    // One arg() call with three texts replaces the markers in a single pass, so a "%" inside a
    // name is not taken for another marker.
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(QLatin1String(table), columns.join(QStringLiteral(", ")),
                                 placeholders.join(QStringLiteral(", ")));
    if (!query.prepare(sql)) {
        *error = TouchpanelLibraryFile::tr("Cannot write into %1: %2").arg(QLatin1String(table), query.lastError().text());
        return false;
    }
    // Positions count from 0 in the order the placeholders were appended, which keeps value i with
    // column i.
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i).second);
    if (query.exec())
        return true;
    *error = TouchpanelLibraryFile::tr("Cannot write a row of %1: %2").arg(QLatin1String(table), query.lastError().text());
    return false;
}

// Writes the complete content and returns false at the first statement that fails, leaving the
// rollback to save(). The entries must hold widgets, as they are dereferenced unchecked. Fonts and
// pictures are gathered before anything is written because item and brush rows refer to their
// positions.
bool libraryWriteTables(QSqlDatabase& db, const QList<TouchpanelLibraryFile::Entry>& entries, QString* error)
{
    // Fonts and images in the order the looks use them; rows refer to their positions.
    QList<QFont*> fonts;
    QList<QSharedPointer<TpImageResource>> images;
    for (const auto& entry : entries) {
        for (TpWidgetItem* item : entry.widget->widgetItems()) {
            if (!item)
                continue;
            // Repeats and null pointers stay in the list: a font's position is its id in Tp_Font,
            // so the list must not change once rows refer to it.
            fonts += item->fonts();
            for (const QSharedPointer<TpImageResource>& image : item->images()) {
                // Pictures, unlike fonts, are listed once per object, so ten brushes sharing one
                // picture cost one Tp_Image row.
                if (image && TpWidgetItemRow::imagePosition(images, image) < 0)
                    images.append(image);
            }
        }
    }

    for (const char* create : kLibrarySchema) {
        if (!libraryExec(db, QLatin1String(create), error))
            return false;
    }
    // Ids start at 1 because imageId() gives 0 for a brush without a picture: the picture at
    // position 0 is stored as 1.
    for (int i = 0; i < images.size(); ++i) {
        const QSharedPointer<TpImageResource>& image = images.at(i);
        if (!libraryInsert(db, "Tp_Image",
                           {{"image_id", i + 1}, {"data", image->fileData()}, {"url", image->idUrl().toString()}},
                           error))
            return false;
    }

    const TpConfigJsonSaver json(nullptr);
    // These three count through the whole file, while itemIndex restarts with each widget. Two
    // widgets with two items and one item get item_id 0, 1, 2 and itemIndex 0, 1, 0.
    int brushId = 0;
    int penId = 0;
    int itemId = 0;
    for (int w = 0; w < entries.size(); ++w) {
        const TpWidget* widget = entries.at(w).widget.data();
        // A widget without a shadow gets NULL in the five shadow columns. They read back as 0 and
        // an invalid colour, and libraryValueSink() does not report them.
        const TpShadow* shadow = widget->shadow();
        // qCompress() below puts the size of this text in front of the compressed bytes as four
        // big-endian bytes, which inflateJson() checks first. Level -1 is zlib's default.
        const QByteArray document = json.saveWidgetToLibrary(widget).toJson(QJsonDocument::Indented);
        if (!libraryInsert(db, "Tp_Widget",
                           {{"widget_id", w},
                            {"name", text(entries.at(w).name)},
                            {"widget_type", int(widget->widgetType())},
                            {"page_id", 0},
                            {"pos_x", 0},
                            {"pos_y", 0},
                            {"width", widget->width()},
                            {"height", widget->height()},
                            {"orientation", int(widget->orientation())},
                            {"shadowEnabled", shadow ? flag(shadow->enabled()) : null()},
                            {"shadowColor", shadow ? QVariant(shadow->color().name()) : null()},
                            {"shadowHorizontalOffset", shadow ? QVariant(shadow->horizontalOffset()) : null()},
                            {"shadowVerticalOffset", shadow ? QVariant(shadow->verticalOffset()) : null()},
                            {"shadowRadius", shadow ? QVariant(shadow->radius()) : null()},
                            {"keepHandleInsideTrack", flag(widget->keepHandleInsideTrack())},
                            {"theSameTextInAllStates", flag(widget->theSameTextInAllStates())},
                            {"json", qCompress(document, -1)}},
                           error))
            return false;

        int itemIndex = 0;
        for (TpWidgetItem* item : widget->widgetItems()) {
            if (!item)
                continue;
            // Brush rows are written before the item row that lists their ids. Null brushes take
            // no id, so the ids of one item are consecutive: after five earlier brushes, an item
            // with two gets 5 and 6.
            QList<int> brushIds;
            for (const TpBrush* brush : item->brushes()) {
                if (!brush)
                    continue;
                if (!libraryInsert(db, "Tp_Brush",
                                   {{"id", brushId},
                                    {"color", rgbOrArgb(brush->color())},
                                    {"brushType", brush->brushType()},
                                    {"imageId", TpWidgetItemRow::imageId(images, brush)}},
                                   error))
                    return false;
                // The id counts up only after its row was written, so the list receives the id
                // just stored.
                brushIds.append(brushId++);
            }
            QList<int> penIds;
            for (const TpPen* pen : item->pens()) {
                if (!pen)
                    continue;
                if (!libraryInsert(db, "Tp_Pen",
                                   {{"id", penId},
                                    {"color", rgbOrArgb(pen->color())},
                                    {"penType", pen->penType()},
                                    {"width", pen->width()}},
                                   error))
                    return false;
                penIds.append(penId++);
            }
            // Starts with every item column present and NULL; the ids and lists set here are those
            // setItemColumns() does not fill.
            TpWidgetItemRow row;
            row.set("item_id", itemId);
            row.set("widget_id", w);
            row.set("itemIndex", itemIndex);
            row.set("brushes", numbers(brushIds, true));
            row.set("pens", numbers(penIds, true));
            // Must get the same image and font lists that were gathered above, or the stored
            // references would point at other rows.
            row.setItemColumns(item, images, fonts, TpWidgetItemRow::WidgetLibrary);
            if (!libraryInsert(db, "Tp_WidgetItem", row.values(), error))
                return false;
            ++itemId;
            ++itemIndex;
        }
    }

    // The id is the list position, the number the labelFont and valueFont columns hold. A null
    // font is skipped but keeps its number, so the ids may have gaps.
    for (int i = 0; i < fonts.size(); ++i) {
        const QFont* font = fonts.at(i);
        if (!font)
            continue;
        if (!libraryInsert(db, "Tp_Font", TpWidgetItemRow::fontColumns(i, *font), error))
            return false;
    }
    // Font files are numbered on their own and do not line up with the Tp_Font ids: fontFiles()
    // looks up one font per face, however many sizes of it are used.
    FontManager* fontManager = FontManager::getInstance();
    const QList<QPair<QString, QByteArray>> files = TpWidgetItemRow::fontFiles(
        fonts, fontManager->applicationFontList() + fontManager->widgetLibraryFontList());
    for (int i = 0; i < files.size(); ++i) {
        if (!libraryInsert(db, "Tp_FontData",
                           {{"id", i}, {"family", text(files.at(i).first)}, {"data", files.at(i).second}}, error))
            return false;
    }
    return true;
}

// Puts the finished file in the target's place in one step where the system allows it.
bool libraryReplace(const QString& from, const QString& to, QString* error)
{
    // std::rename() takes file names as bytes in the system's encoding. It is tried first because
    // POSIX systems replace an existing target with it, while QFile::rename() refuses one; that is
    // also why the second attempt removes the target beforehand.
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (std::rename(source.constData(), target.constData()) == 0)
        return true;
    // Systems that refuse to rename over an existing file.
    if (QFile::exists(to) && QFile::remove(to) && QFile::rename(from, to))
        return true;
    *error = TouchpanelLibraryFile::tr("Cannot replace \"%1\" with the new library.").arg(to);
    return false;
}

// One Tp_Widget row copied out of the database, so that widgets can be built after the connection
// is closed. hasJson and damaged are never both true; both stay false when the JSON column is
// empty or absent.
struct LibraryWidgetRow
{
    QString name;
    int type = 0;
    // False when widget_type holds no whole number. Text there may read as 0, and without this
    // flag that 0 could pass for a stored type.
    bool typeOk = false;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int orientation = 0;
    QColor shadowColor;
    int shadowHorizontalOffset = 0;
    int shadowVerticalOffset = 0;
    int shadowRadius = 0;
    bool keepHandleInsideTrack = true;
    bool theSameTextInAllStates = false;
    QJsonObject json;
    bool hasJson = false;
    bool damaged = false;
    // The stored values the row could not read as stored.
    QStringList problems;
};

// Where the values a row could not read go while the library is read on this thread.
thread_local QStringList* libraryRowProblems = nullptr;

// A ValueSink is a plain function pointer and carries no context, so the list to fill is found
// through libraryRowProblems. The entry is "column: reason"; read() adds the widget's name in
// front later.
void libraryValueSink(const SqlRow::ValueProblem& problem)
{
    // An empty column reads as its neutral value, as libraries of every version leave some.
    if (libraryRowProblems && problem.stored != SqlRow::StoredNull)
        libraryRowProblems->append(QStringLiteral("%1: %2").arg(problem.column, problem.reason));
}

// Collects the value problems of the reads in its scope, on this thread.
class LibraryValueProblems
{
public:
    // Installs the sink and remembers the one before it together with its list. The list itself
    // does not change until into() is called.
    LibraryValueProblems()
        : m_outer(SqlRow::setValueSink(libraryValueSink))
        , m_outerList(libraryRowProblems)
    {
    }
    // Puts both back, so scopes can nest and no pointer to a finished row is left behind,
    // whichever way the scope is left.
    ~LibraryValueProblems()
    {
        SqlRow::setValueSink(m_outer);
        libraryRowProblems = m_outerList;
    }
    // The list must outlive the reads that follow, or into(nullptr) must come before it goes.
    void into(QStringList* list) { libraryRowProblems = list; }

private:
    SqlRow::ValueSink m_outer;
    QStringList* m_outerList;
};

// Returns the "data" column of every row. A missing table or a failing query gives an empty list,
// so a library without pictures or fonts still reads. The table name goes straight into the
// statement and must be a fixed one.
QList<QByteArray> libraryBlobs(QSqlDatabase& db, const QString& table, const QStringList& tables)
{
    QList<QByteArray> blobs;
    if (!tables.contains(table))
        return blobs;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT * FROM %1").arg(table)))
        return blobs;
    SqlRow row(query);
    while (row.next())
        blobs.append(row.bytes(QStringLiteral("data")));
    return blobs;
}

} // namespace

// Go by the result, not by `json`: it may already hold text when false is returned, for instance
// when the text inflates but is a JSON array.
bool TouchpanelLibraryFile::inflateJson(const QByteArray& compressed, QByteArray* json)
{
    // Fewer than four bytes cannot hold the size that qCompress() writes in front.
    if (compressed.size() < 4)
        return false;
    // The bytes 00 00 01 00 announce 256 bytes of text. The bound itself, 16777216, still passes;
    // one more is refused.
    const quint32 announced = qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(compressed.constData()));
    // Has to come before qUncompress(), which allocates a buffer of the announced size.
    if (announced > MaxJsonSize)
        return false;
    *json = qUncompress(compressed);
    // qUncompress() answers damaged data with an empty array.
    if (json->isEmpty())
        return false;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(*json, &parseError);
    return parseError.error == QJsonParseError::NoError && document.isObject();
}

bool TouchpanelLibraryFile::save(const QString& fileName, const QList<Entry>& entries, QString* error)
{
    // Lets the code below write to `error` without asking whether the caller wanted it.
    QString ignored;
    if (!error)
        error = &ignored;
    // Widget ids count the entries kept here: of A, one without a widget, and B, A gets 0 and B
    // gets 1.
    QList<Entry> written;
    for (const Entry& entry : entries) {
        if (entry.widget)
            written.append(entry);
    }

    const QFileInfo target(fileName);
    // Sits in the target's directory because a rename cannot cross file systems: "/lib/my.db" is
    // written as "/lib/.my.db.saving".
    const QString partial = target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".saving");
    // An interrupted save may have left this file. As the tables are created only if they do not
    // exist, its old rows would otherwise mix with the new ones.
    QFile::remove(partial);
    bool ok = false;
    {
        // The inner block closes the database before the file is renamed or removed. The single
        // transaction also spares SQLite a commit for each inserted row.
        LibraryConnection connection(partial);
        if (!connection.isOpen()) {
            *error = tr("Cannot create \"%1\": %2").arg(partial, connection.db().lastError().text());
        } else if (!connection.db().transaction()) {
            *error = tr("Cannot write \"%1\": %2").arg(partial, connection.db().lastError().text());
        } else if (!libraryWriteTables(connection.db(), written, error)) {
            connection.db().rollback();
        } else if (!connection.db().commit()) {
            *error = tr("Cannot write \"%1\": %2").arg(partial, connection.db().lastError().text());
        } else {
            // Reached only after the commit, so a file that is not fully written never gets to
            // libraryReplace().
            ok = true;
        }
    }
    if (ok)
        ok = libraryReplace(partial, fileName, error);
    if (!ok) {
        QFile::remove(partial);
        qCWarning(tpReaderLog) << "widget library not saved:" << *error;
    }
    return ok;
}

// `entries` must not be null and is emptied even when the read fails; `error` and `damaged` may be
// null. `damaged` is set at the very end, so it keeps its old content when false is returned.
bool TouchpanelLibraryFile::read(const QString& fileName, QList<Entry>* entries, QString* error,
                                 QStringList* damaged)
{
    QString ignored;
    if (!error)
        error = &ignored;
    // After a successful read, text in `error` therefore means damaged widgets.
    error->clear();
    QStringList damagedNames;
    entries->clear();
    // Opening a missing file would make SQLite create an empty one.
    if (!QFileInfo(fileName).isFile()) {
        *error = tr("The widget library \"%1\" does not exist.").arg(fileName);
        return false;
    }

    QList<QByteArray> imageData;
    QList<QByteArray> fontData;
    QList<LibraryWidgetRow> rows;
    {
        // Declared before the queries, so they are destroyed before it closes the database. The
        // block ends before any widget is built.
        LibraryConnection connection(fileName);
        QSqlDatabase& db = connection.db();
        // SQLite does not look into the file when opening it; this first select is what fails on a
        // file that is no database.
        QSqlQuery probe(db);
        if (!connection.isOpen() || !probe.exec(QStringLiteral("SELECT name FROM sqlite_master"))) {
            *error = tr("\"%1\" is no widget library: %2").arg(fileName, probe.lastError().text());
            qCWarning(tpReaderLog) << *error;
            return false;
        }
        QStringList tables;
        while (probe.next())
            tables.append(probe.value(0).toString());
        QSqlQuery query(db);
        if (!tables.contains(QStringLiteral("Tp_Widget")) || !query.exec(QStringLiteral("SELECT * FROM Tp_Widget"))) {
            *error = tr("\"%1\" holds no widgets.").arg(fileName);
            qCWarning(tpReaderLog) << *error;
            return false;
        }
        imageData = libraryBlobs(db, QStringLiteral("Tp_Image"), tables);
        fontData = libraryBlobs(db, QStringLiteral("Tp_FontData"), tables);

        SqlRow row(query);
        // Without this column every widget is built from its stored type.
        const bool jsonColumn = row.has(QStringLiteral("json"));
        LibraryValueProblems valueProblems;
        while (row.next()) {
            LibraryWidgetRow widget;
            // Points at the row in progress, so the problems of one widget do not end up with
            // another.
            valueProblems.into(&widget.problems);
            widget.name = row.text(QStringLiteral("name"));
            widget.type = row.integer(QStringLiteral("widget_type"));
            widget.typeOk = SqlRow::integerProblem(row.value(QStringLiteral("widget_type")), widget.type).isEmpty();
            widget.x = row.integer(QStringLiteral("pos_x"));
            widget.y = row.integer(QStringLiteral("pos_y"));
            widget.width = row.integer(QStringLiteral("width"));
            widget.height = row.integer(QStringLiteral("height"));
            widget.orientation = row.integer(QStringLiteral("orientation"));
            widget.shadowColor = QColor(row.text(QStringLiteral("shadowColor")));
            widget.shadowHorizontalOffset = row.integer(QStringLiteral("shadowHorizontalOffset"));
            widget.shadowVerticalOffset = row.integer(QStringLiteral("shadowVerticalOffset"));
            widget.shadowRadius = row.integer(QStringLiteral("shadowRadius"));
            widget.keepHandleInsideTrack = row.flag(QStringLiteral("keepHandleInsideTrack"));
            widget.theSameTextInAllStates = row.flag(QStringLiteral("theSameTextInAllStates"));
            // NULL, an empty blob and a missing column all mean a row without JSON, which is not
            // damage.
            const QByteArray compressed = jsonColumn ? row.bytes(QStringLiteral("json")) : QByteArray();
            if (!compressed.isEmpty()) {
                QByteArray text;
                // A damaged row falls back to its stored type and geometry, as a row
                // without JSON does; the other widgets of the file are not lost with it.
                if (inflateJson(compressed, &text)) {
                    // Parses the text a second time; inflateJson() has already made sure that it
                    // is an object.
                    widget.json = QJsonDocument::fromJson(text).object();
                    widget.hasJson = true;
                } else {
                    widget.damaged = true;
                }
            }
            // `widget` ends with this pass of the loop, so the sink must let go of its list first.
            valueProblems.into(nullptr);
            rows.append(widget);
        }
    }

    // The registry holds pictures weakly: keep them until the widgets that name them exist.
    QList<QSharedPointer<TpImageResource>> held;
    for (const QByteArray& data : qAsConst(imageData))
        held.append(TouchpanelImageResources::getInstance()->addImageIfNotExists(data));
    // Like the pictures, fonts are registered only after the file proved to be a library, so a
    // read that returns false leaves the font manager as it was.
    for (const QByteArray& data : qAsConst(fontData))
        FontManager::getInstance()->addWidgetLibraryFont(data);

    QStringList reasons;
    for (const LibraryWidgetRow& row : qAsConst(rows)) {
        QSharedPointer<TpWidget> widget;
        QStringList problems = row.problems;
        if (row.hasJson) {
            TpConfigJsonReader reader(nullptr);
            widget = reader.readWidget(row.json);
            problems += reader.getProblems();
        }
        // Stored numbers that name no orientation keep the widget's own.
        const bool orientationOk = row.orientation == Qt::Horizontal || row.orientation == Qt::Vertical;
        // Qt::Horizontal is 1 and Qt::Vertical is 2. A NULL or missing orientation reads as 0 and
        // is listed here, although the sink lets NULL pass.
        if (!orientationOk)
            problems.append(QStringLiteral("orientation %1 unknown, the default kept").arg(row.orientation));
        // JSON that holds no widget is as lost as JSON that does not inflate.
        if (row.damaged || (row.hasJson && !widget) || !problems.isEmpty()) {
            // A widget is named once however many problems it has, and also when it was read from
            // its JSON and merely one column was odd.
            damagedNames.append(row.name);
            for (const QString& problem : qAsConst(problems))
                reasons.append(QStringLiteral("%1: %2").arg(row.name, problem));
            qCWarning(tpReaderLog) << "damaged widget" << row.name << "in" << fileName << problems;
        }
        // Reached by rows without JSON, with damaged JSON, or with JSON that gave no widget. The
        // range is checked before the cast, so createShared() gets no number outside Button to
        // LogBook.
        if (!widget) {
            if (!row.typeOk || row.type < TpWidget::Button || row.type > TpWidget::LogBook)
                continue;
            widget = TpWidget::createShared(TpWidget::WidgetType(row.type));
        }
        // The row's columns win over whatever position and size the JSON gave.
        widget->setX(row.x);
        widget->setY(row.y);
        widget->setWidth(row.width);
        widget->setHeight(row.height);
        if (orientationOk)
            widget->setOrientation(Qt::Orientation(row.orientation));
        widget->setKeepHandleInsideTrack(row.keepHandleInsideTrack);
        widget->setTheSameTextInAllStates(row.theSameTextInAllStates);
        // The shadow comes back switched off, with its colour, offsets and radius from the row;
        // shadowEnabled is not read.
        if (TpShadow* shadow = widget->shadow()) {
            shadow->setEnabled(false);
            shadow->setColor(row.shadowColor);
            shadow->setHorizontalOffset(row.shadowHorizontalOffset);
            shadow->setVerticalOffset(row.shadowVerticalOffset);
            shadow->setRadius(row.shadowRadius);
        }
        entries->append({row.name, widget});
    }
    // The first line names the widgets, separated by commas; each reason follows on its own line
    // as "name: problem".
    if (!damagedNames.isEmpty()) {
        *error = tr("Damaged widgets of \"%1\", read with default looks or left out: %2")
                     .arg(fileName, damagedNames.join(QStringLiteral(", ")));
        if (!reasons.isEmpty())
            *error += QLatin1Char('\n') + reasons.join(QLatin1Char('\n'));
    }
    if (damaged)
        *damaged = damagedNames;
    return true;
}
