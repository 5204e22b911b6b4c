#pragma once

#include "model/hardware/description.h"
#include "model/hardware/fixture.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QSharedPointer>
#include <QSqlDatabase>
#include <QString>

#include <optional>

class DeviceLibrary;

// Writes and reads a device library as the DL_ tables of an SQLite database: a library
// file of its own or the project file. Writing runs as one savepoint: alone it is the
// whole transaction; inside a caller's transaction it never commits the caller's work.
class DevicesLibraryReader
{
public:
    DevicesLibraryReader() = default;

    static QString getVersion();
    // The library that ships with the program.
    static QString builtInLibraryPath();

    // Creates the tables where missing, adds the columns an older layout lacks, and
    // empties them.
    bool initDb(QSqlDatabase& db);
    // A new id, also when the description has no languages; -1 when the rows failed.
    int saveDescription(const Description& description, QSqlDatabase& db);
    Description readDescription(int id, QSqlDatabase& db);
    bool saveFixture(int id, const Fixture& fixture, QSqlDatabase& db);
    // Into an open database whose tables initDb prepared; nothing is kept on failure.
    bool saveDeviceLibrary(const DeviceLibrary* library, QSqlDatabase& db);
    // Replaces the library rows of the file (created when missing).
    bool saveDeviceLibrary(const DeviceLibrary* library, const QString& path);

    QList<QSharedPointer<ChannelItem>> readDeviceChannels(int deviceId, QSqlDatabase& db);
    Fixture readFixture(int id, QSqlDatabase& db);
    // Appends the categories and fixtures of the database; returns `library`.
    DeviceLibrary* readDeviceLibrary(DeviceLibrary* library, QSqlDatabase& db);
    // Null when no file exists at the path; the library unchanged when it can't be opened.
    DeviceLibrary* readDeviceLibrary(const QString& path, DeviceLibrary* library);
    // A new library the caller owns; null when no file exists at the path. Qt resources
    // (":/...") are read through a temporary copy.
    DeviceLibrary* readDeviceLibrary(const QString& path);

    // The message of the last failure, for the user.
    QString errorString() const { return m_error; }

    // What the last read found stored and could not read as stored: a number, flag or key
    // that is not one, a row out of its place, a row naming a fixture or channel the
    // library does not hold. `rowId` is the row's rowid (none: not one row's).
    struct Problem
    {
        QString table;
        std::optional<qint64> rowId;
        QString reason;
    };
    QList<Problem> problems() const { return m_problems; }

private:
    bool writeLibrary(const DeviceLibrary* library, QSqlDatabase& db);
    bool fail(const QString& message);
    void note(const QString& table, std::optional<qint64> rowId, const QString& reason);
    // The rowid the query gives beside the row's columns (kReadProblemRowIdColumn).
    static std::optional<qint64> rowOf(const QSqlQuery& query);
    // The stored value of `column` as a whole number within min..max; noted, and 0 (or the
    // fallback for NULL), when it is none. NULL is no problem when `nullable`.
    int number(const QSqlQuery& query, const char* table, const char* column, int min, int max, bool nullable = false,
               int fallback = 0);
    bool flag(const QSqlQuery& query, const char* table, const char* column);
    float real(const QSqlQuery& query, const char* table, const char* column);
    // The value of a key name; `fallback`, noted when the key is stored but unknown.
    template <typename E>
    E key(const QSqlQuery& query, const char* table, const char* column, E fallback);
    // Rows of `table` whose device (and channel) the read did not take.
    void noteStrays(QSqlDatabase& db, const char* table, const QSet<qint64>& taken, bool channels);

    int m_lastDescriptionId = 0;
    QString m_error;
    QList<Problem> m_problems;
    // The device and channel rows taken by the running read, as device << 32 | channel.
    QSet<qint64> m_channelsTaken;
    QSet<qint64> m_devicesTaken;
};
