#pragma once

#include "model/hardware/description.h"
#include "model/hardware/fixture.h"

#include <QList>
#include <QSharedPointer>
#include <QSqlDatabase>
#include <QString>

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

private:
    bool writeLibrary(const DeviceLibrary* library, QSqlDatabase& db);
    bool fail(const QString& message);

    int m_lastDescriptionId = 0;
    QString m_error;
};
