#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

// The configuration package a touch panel accepts: a zip of the project database
// ("config_db") and its description ("config_info.json"), both deflated and protected
// by the package password. The password has a built-in value that the settings store
// can replace (group "LinkSecrets", key "panelPackagePassword", 16 characters).
class PanelConfigPackage
{
public:
    static QByteArray create(const QByteArray& database, const QByteArray& description, const QString& password,
                             const QDateTime& when);
    static QString password();
    // A zip archive in memory with the given entries, deflated at the default level;
    // an empty password means none. Empty on failure.
    static QByteArray zipEntries(const QList<QPair<QString, QByteArray>>& entries, const QString& password,
                                 const QDateTime& when);

    static const char* const DatabaseEntry;
    static const char* const DescriptionEntry;
    static const char* const PasswordSetting;
};
