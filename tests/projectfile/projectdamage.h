/*
 * Saves a small fixture project to disk and then spoils the copy in one described way, with the
 * problem text a reader is expected to report kept beside the damage. Control runs from write()
 * through project() and the saver to apply(), which runs the SQL of a Kind through runSql() first
 * and changes raw bytes afterwards. addRows() gives a data-driven test only a position, so the
 * test looks the Kind up again in kinds(). The success of each step comes back as a bool, and a
 * false means the file at the path may be missing or only partly damaged.
 */
#pragma once

// Damaged copies of a saved project, one kind a row, as copies come back from a disk, a
// transfer or a careless hand: tables dropped, rows deleted, values NULL or unknown, the
// file cut short or a page overwritten. The reader tests and the tests of the send and of
// the window go through the same table.

#include "model/project.h"
#include "projectfile/projectsaver.h"
#include "support/projectfixture.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <memory>

namespace projectdamage {

// Filled by position in kinds(), so the order of the members is part of the contract: a new one
// belongs at the end with a default, or every row has to change.
struct Kind
{
    enum Bytes { Untouched, Empty, NoDatabase, LastByteCut, PageOverwritten };

    const char* name;
    // Statements run in this order, each committed by itself; when one fails the later ones are
    // skipped and the earlier ones stay in the file.
    QStringList sql;            // run on the saved file
    Bytes bytes = Untouched;    // then done to its bytes
    QString page;               // PageOverwritten: the table whose root page is overwritten
    QString table;              // the table a problem names; empty for the file's own problems
    QString reason;             // part of that problem's text
    bool opens = false;         // the reader still gives a project, with the problems noted
};

// The list is built afresh on each call, always in the same order, which is why a position from
// addRows() still finds its row. Rows may be added or moved freely, since nothing here stores a
// position.
inline QList<Kind> kinds()
{
    // IF EXISTS matters here: a plain DROP of an absent table is an SQL error, and runSql() would
    // then report the whole kind as failed.
    QStringList library;
    for (const char* table : {"DL_version", "DL_description", "DL_device", "DL_category", "DL_channel", "DL_zone",
                              "DL_device2category"})
        library << QStringLiteral("DROP TABLE IF EXISTS ") + QLatin1String(table);
    // Indexes count from 0 while the reasons count rows from 1, so sceneIndex 1 is the scene
    // reported as row 2 "Scene 2". The leading space lets it be appended to a statement.
    const QString secondScene = QStringLiteral(" WHERE sceneIndex = 1");
    // Reasons are tied to the numbers in the SQL: channels run from 0 to 511, so deleting
    // channelIndex >= 500 removes 500 to 511 and the text says 12 of the 512. Change one and the
    // other must follow. Text and blobs can be put into number columns because SQLite keeps a
    // value it cannot convert as it is. The kinds that still open come first, those that do not
    // open follow from "last byte cut" on.
    return {
        {"element channels dropped", {"DROP TABLE elementChannel"}, Kind::Untouched, {}, "elementChannel",
         "table missing", true},
        {"element channel rows deleted", {"DELETE FROM elementChannel WHERE channelNo = 0"}, Kind::Untouched, {},
         "elementChannel", "no row for 1 of the", true},
        {"DMX channel table dropped", {"DROP TABLE DmxChannel"}, Kind::Untouched, {}, "DmxChannel", "table missing",
         true},
        {"DMX channel rows deleted", {"DELETE FROM DmxChannel WHERE channelIndex >= 500"}, Kind::Untouched, {},
         "DmxChannel", "no row for 12 of the 512 channels", true},
        {"DMX line table dropped", {"DROP TABLE DmxUniverse"}, Kind::Untouched, {}, "DmxUniverse", "table missing",
         true},
        {"DMX line rows deleted", {"DELETE FROM DmxUniverse"}, Kind::Untouched, {}, "DmxUniverse",
         "no row for line 1 of controller 0", true},
        {"unknown action type", {"UPDATE eventAction SET actionType = 'SCENE_EXPLODE'"}, Kind::Untouched, {},
         "eventAction", "action type \"SCENE_EXPLODE\" unknown", true},
        {"unknown time name", {"UPDATE eventAction SET timeTo = 'Noon'"}, Kind::Untouched, {}, "eventAction",
         "time limit \"Noon\" of timeTo unknown", true},
        {"scene values NULL", {"UPDATE projectScene SET valuesBlob = NULL" + secondScene}, Kind::Untouched, {},
         "projectScene", "are missing (row 2 \"Scene 2\")", true},
        {"scene values one byte long", {"UPDATE projectScene SET valuesBlob = x'ff'" + secondScene}, Kind::Untouched,
         {}, "projectScene", "wrong length: 1 bytes", true},
        {"scene values a part of a universe longer",
         {"UPDATE projectScene SET valuesBlob = valuesBlob || x'ff'" + secondScene}, Kind::Untouched, {},
         "projectScene", "have the wrong length", true},
        {"scene columns all NULL",
         {"UPDATE projectScene SET zoneIndex = NULL, groupIndex = NULL, name = NULL, description = NULL, "
          "risingTime = NULL, lastTime = NULL, fallingTime = NULL, infiniteTime = NULL, masterValue = NULL, "
          "editable = NULL, forceSend = NULL, valuesBlob = NULL"
          + secondScene},
         Kind::Untouched, {}, "projectScene", "are missing", true},
        {"device library dropped", library, Kind::Untouched, {}, "DL_device", "table missing, the 3 plan elements", true},
        {"shows dropped", {"DROP TABLE projectMovie"}, Kind::Untouched, {}, "projectMovie", "table missing", true},
        {"program steps name missing scenes", {"UPDATE programStep SET sceneIndex = 99"}, Kind::Untouched, {},
         "programStep", "no such program, scene or event", true},
        {"DMX limit text", {"UPDATE DmxChannel SET maxValue = 'lots' WHERE channelIndex = 3"}, Kind::Untouched, {},
         "DmxChannel", "maxValue: text \"lots\" where a number is stored, read as 0", true},
        {"DMX limit NULL", {"UPDATE DmxChannel SET maxValue = NULL WHERE channelIndex = 3"}, Kind::Untouched, {},
         "DmxChannel", "maxValue: NULL where a number is stored", true},
        {"DMX limit out of range", {"UPDATE DmxChannel SET maxValue = 100000 WHERE channelIndex = 3"},
         Kind::Untouched, {}, "DmxChannel", "maxValue: 100000 outside 0 to 255", true},
        {"DMX limit a blob", {"UPDATE DmxChannel SET minValue = x'0102' WHERE channelIndex = 3"}, Kind::Untouched, {},
         "DmxChannel", "minValue: a blob of 2 bytes where a number is stored", true},
        {"scene master a blob", {"UPDATE projectScene SET masterValue = x'ff'" + secondScene}, Kind::Untouched, {},
         "projectScene", "masterValue: a blob of 1 bytes where a number is stored, read as 0 (row 2 \"Scene 2\")", true},
        {"scene master out of range", {"UPDATE projectScene SET masterValue = 256" + secondScene}, Kind::Untouched,
         {}, "projectScene", "masterValue: 256 outside 0 to 255 (row 2 \"Scene 2\")", true},
        {"scene time text", {"UPDATE projectScene SET risingTime = 'soon'" + secondScene}, Kind::Untouched, {},
         "projectScene", "risingTime: \"soon\" is no time", true},
        {"user rights text", {"UPDATE users SET permissions = 'all'"}, Kind::Untouched, {}, "users",
         "permissions: text \"all\" where a number is stored", true},
        {"user rights out of range", {"UPDATE users SET permissions = 4096"}, Kind::Untouched, {}, "users",
         "permissions: 4096 outside 0 to 127", true},
        {"channel count text", {"UPDATE DmxUniverse SET channelCount = 'many'"}, Kind::Untouched, {}, "DmxUniverse",
         "channelCount: text \"many\" where a number is stored", true},
        {"channel count out of range", {"UPDATE DmxUniverse SET channelCount = 513"}, Kind::Untouched, {},
         "DmxUniverse", "channelCount: 513 outside 0 to 512", true},
        {"scene flag text", {"UPDATE projectScene SET editable = 'yes'" + secondScene}, Kind::Untouched, {},
         "projectScene", "editable: text \"yes\" where a flag is stored", true},
        {"element position text", {"UPDATE projectElement SET posX = 'left'"}, Kind::Untouched, {},
         "projectElement", "posX: text \"left\" where a number is stored", true},
        {"scene column dropped", {"ALTER TABLE projectScene DROP COLUMN masterValue"}, Kind::Untouched, {},
         "projectScene", "column masterValue missing", true},
        {"phone pages dropped", {"DROP TABLE smartphoneZone"}, Kind::Untouched, {}, "smartphoneZone",
         "table missing", true},
        {"last byte cut", {}, Kind::LastByteCut, {}, {}, "damaged database: the file ends", false},
        {"b-tree page overwritten", {}, Kind::PageOverwritten, "projectProgram", {}, "damaged database: Page", false},
        {"input table dropped", {"DROP TABLE keysConfig"}, Kind::Untouched, {}, "keysConfig", "table missing", false},
        {"project table dropped", {"DROP TABLE project"}, Kind::Untouched, {}, "project", "table missing", false},
        {"project row deleted", {"DELETE FROM project"}, Kind::Untouched, {}, "project", "no project row", false},
        {"project row empty", {"UPDATE project SET driverType = NULL, name = NULL, description = NULL"},
         Kind::Untouched, {}, "project", "controller family \"\" unknown", false},
        {"empty file", {}, Kind::Empty, {}, {}, "the file is empty", false},
        {"no SQLite file", {}, Kind::NoDatabase, {}, {}, "not an SQLite file", false},
    };
}

// What makes a file of today's format one as an older version of the program wrote it:
// its stamp, and none of the tables that version did not have yet.
inline QStringList olderFormat()
{
    // Meant for runSql(). The drops have no IF EXISTS, so a file that lacks one of these tables
    // makes the run return false.
    return {QStringLiteral("UPDATE project_version SET version = '01012020'"), QStringLiteral("DROP TABLE sunTimes"),
            QStringLiteral("DROP TABLE driverTransitionTimes"), QStringLiteral("DROP TABLE driversAnalogOutputs"),
            QStringLiteral("DROP TABLE projectMovie"), QStringLiteral("DROP TABLE movieElement"),
            QStringLiteral("DROP TABLE pidController")};
}

// One data row per kind, its position in kinds() as the column "kind".
inline void addRows()
{
    // Has to be called from a test's _data function, and the column must exist before the first
    // newRow(). The test fetches an int named kind.
    QTest::addColumn<int>("kind");
    const QList<Kind> all = kinds();
    for (int i = 0; i < all.size(); ++i)
        QTest::newRow(all.at(i).name) << i;
}

// A file that cannot be opened gives the same empty array as a file of no bytes, so a caller
// comparing contents should check that the result is not empty.
inline QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The project every kind damages: a little of everything, fixtures patched on the plan.
inline std::unique_ptr<Project> project(const QString& family = QStringLiteral("NV515"))
{
    ProjectFixture::Options options;
    options.family = family;
    // The "device library dropped" row expects "the 3 plan elements" in its reason, so this count
    // and that text change together.
    options.fixtures = 3;
    return ProjectFixture::build(options);
}

// Runs the statements in order and, when rootPageOf is given, also finds the root page of that
// table and the page size of the file. In that case page and pageSize must not be null; both are
// left untouched if a statement failed before the lookup.
inline bool runSql(const QString& path, const QStringList& statements, QString* rootPageOf = nullptr,
                   int* page = nullptr, int* pageSize = nullptr)
{
    // One fixed name serves all calls, so two calls must not overlap; each removes the connection
    // before it returns.
    const QString connection = QStringLiteral("projectdamage");
    bool ok = true;
    {
        // The inner block ends the life of db and query before removeDatabase(), which otherwise
        // warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery query(db);
        // A copy made to be read: nothing is gained by pushing it to the disk.
        ok = ok && query.exec(QStringLiteral("PRAGMA synchronous = OFF"));
        for (const QString& statement : statements)
            ok = ok && query.exec(statement);
        if (ok && rootPageOf) {
            // sqlite_master has a row for each table, with the number of the page where its b-tree
            // starts.
            query.prepare(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?"));
            query.addBindValue(*rootPageOf);
            // An unknown table is no SQL error, it just yields no row, so next() is what turns it
            // into a failure.
            ok = query.exec() && query.next();
            *page = ok ? query.value(0).toInt() : 0;
            ok = ok && query.exec(QStringLiteral("PRAGMA page_size")) && query.next();
            *pageSize = ok ? query.value(0).toInt() : 0;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

// Damages the project file at `path` as the kind says.
inline bool apply(const Kind& kind, const QString& path)
{
    // SQL goes first because it needs a database that still opens; a kind with bytes damage alone
    // skips the connection altogether.
    if (!kind.sql.isEmpty() && !runSql(path, kind.sql))
        return false;
    // Not opened yet: resize() works on a closed file by its name, and the cases that write open
    // it in the mode they need.
    QFile file(path);
    switch (kind.bytes) {
    case Kind::Untouched:
        return true;
    case Kind::Empty:
        return file.resize(0);
    case Kind::NoDatabase:
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
               && file.write("Project notes, not a project: scenes for the hall.\n") > 0;
    case Kind::LastByteCut:
        // The size check keeps an empty or missing file from asking for a length of -1.
        return file.size() > 0 && file.resize(file.size() - 1);
    case Kind::PageOverwritten: {
        QString table = kind.page;
        int page = 0;
        int pageSize = 0;
        // No statements are passed, only the lookup is wanted. Page 1 is refused because it holds
        // the file header, and losing that would be a different kind of damage from a broken table
        // page.
        if (!runSql(path, {}, &table, &page, &pageSize) || page < 2 || pageSize <= 0)
            return false;
        // ReadWrite keeps the rest of the file, where WriteOnly alone would truncate it. Pages
        // count from 1, so with a page size of 4096 page 5 starts at 4 * 4096 = byte 16384.
        // Exactly one page is replaced and the file length stays the same.
        return file.open(QIODevice::ReadWrite) && file.seek(qint64(page - 1) * pageSize)
               && file.write(QByteArray(pageSize, char(0x5A))) == pageSize;
    }
    }
    return false;
}

// A damaged copy of the kind's project saved at `path`.
inline bool write(const Kind& kind, const QString& path, const QString& family = QStringLiteral("NV515"))
{
    const std::unique_ptr<Project> saved = project(family);
    ProjectSaver saver;
    // The damage is applied only to a save that succeeded, and false does not tell which of the
    // two failed.
    return saver.saveProject(saved.get(), path) && apply(kind, path);
}

} // namespace projectdamage
