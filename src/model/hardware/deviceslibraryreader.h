#pragma once

#include "model/hardware/description.h"
#include "model/hardware/fixture.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QSharedPointer>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVector>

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
    // Every row of one select, in memory; one row of them.
    class Rows;
    struct Row
    {
        const Rows* rows = nullptr;
        int index = 0;
        // NULL for a column the result lacks.
        QVariant value(const char* column) const;
        bool has(const char* column) const;
        // The rowid the select gives beside the row's columns (kReadProblemRowIdColumn).
        std::optional<qint64> rowId() const;
    };
    // The tables under the fixtures, each read in one pass and grouped by owner.
    struct Tables;

    bool writeLibrary(const DeviceLibrary* library, QSqlDatabase& db);
    bool fail(const QString& message);
    void note(const QString& table, std::optional<qint64> rowId, const QString& reason);
    // The stored value of `column` as a whole number within min..max; noted, and 0 (or the
    // fallback for NULL), when it is none. NULL is no problem when `nullable`.
    int number(const Row& row, const char* table, const char* column, int min, int max, bool nullable = false,
               int fallback = 0);
    bool flag(const Row& row, const char* table, const char* column);
    float real(const Row& row, const char* table, const char* column);
    // The value of a key name; `fallback`, noted when the key is stored but unknown.
    template <typename E>
    E key(const Row& row, const char* table, const char* column, E fallback);
    // The texts of the rows `languages` of `rows`, in that order.
    static Description description(const Rows& rows, const QVector<int>& languages);
    static Description description(int id, const Tables& tables);
    QList<QSharedPointer<ChannelItem>> channels(int deviceId, const Tables& tables);
    // The fixture of a DL_device row (none: only its categories), with what names it.
    QSharedPointer<Fixture> fixture(const Row* device, int id, const Tables& tables);
    // Rows of the tables whose device (and channel) the read did not take.
    void noteStrays(const Tables& tables);

    int m_lastDescriptionId = 0;
    QString m_error;
    QList<Problem> m_problems;
    // The device and channel rows taken by the running read, as device << 32 | channel.
    QSet<qint64> m_channelsTaken;
    QSet<qint64> m_devicesTaken;
};
