#pragma once

#include <QByteArray>
#include <QGeoCoordinate>
#include <QString>
#include <QStringList>

// The cities a user picks a location from: name, coordinates and time zone, read once
// per process from "assets/cities.txt" of the installation directory. One city a line:
// "name, latitude, longitude[, time zone]"; '#' starts a comment line.
// The Time settings page offers these as its own.
class CityTable
{
public:
    CityTable() = delete;

    // (Re)loads the table from the city file.
    static void initCities();
    static void addCity(const QString& name, const QGeoCoordinate& coordinate, const QString& timeZone);
    static void addCity(const QString& name, float latitude, float longitude, const QString& timeZone);

    // These load the table first when it is empty.
    static QStringList getCities();
    static QByteArray getCityTimeZone(const QString& name);
    // Invalid for an unknown name.
    static QGeoCoordinate getCityCoords(const QString& name);
};
