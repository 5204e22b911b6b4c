/*
 * Keeps a process-wide table of cities, read from a text file at the first query. Public methods
 * take the table's mutex and then call the cityTable helpers and loadedCityData, which expect it
 * to be held and do not lock. An empty name list means "not loaded yet". initCities rereads the
 * file and drops the cities added through addCity.
 */
#include "core/citytable.h"

#include "core/apppaths.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>

namespace {

struct CityData
{
    // Guards the three containers below, loading included.
    QMutex mutex;
    QStringList names;
    QHash<QString, QGeoCoordinate> coordinates;
    QHash<QString, QByteArray> timeZones;
};

CityData& cityData()
{
    static CityData data;
    return data;
}

void cityTableAdd(CityData& data, const QString& name, const QGeoCoordinate& coordinate, const QString& timeZone)
{
    if (name.isEmpty())
        return;
    // A repeated name is listed twice, while its later coordinates replace the earlier ones.
    data.names.append(name);
    data.coordinates.insert(name, coordinate);
    // Cities without a time zone get no entry, so getCityTimeZone returns an empty array for them,
    // as for unknown names.
    if (!timeZone.isEmpty())
        data.timeZones.insert(name, timeZone.toUtf8());
}

void cityTableLoad(CityData& data)
{
    data.names.clear();
    data.coordinates.clear();
    data.timeZones.clear();

    QFile file(AppPaths::installationDir() + QStringLiteral("/assets/cities.txt"));
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // The C locale reads "48.5" the same way whatever the user's language; a decimal comma
        // could not work, as commas separate the fields.
        const QLocale c = QLocale::c();
        while (!file.atEnd()) {
            QByteArray raw = file.readLine();
            // Anything from a NUL byte to the end of the line is dropped.
            const int nul = raw.indexOf('\0');
            if (nul >= 0)
                raw.truncate(nul);
            const QString line = QString::fromUtf8(raw).trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            QStringList fields = line.split(QLatin1Char(','));
            // Name, latitude and longitude are required. "Oslo, 59.9, 10.75" gives three fields
            // and so a city without a time zone; "Oslo, 59.9" is skipped.
            if (fields.size() < 3)
                continue;
            for (QString& field : fields)
                field = field.trimmed();
            const float latitude = c.toFloat(fields.at(1));
            const float longitude = c.toFloat(fields.at(2));
            cityTableAdd(data, fields.at(0), QGeoCoordinate(latitude, longitude),
                         fields.size() > 3 ? fields.at(3) : QString());
        }
    }
    // An empty name marks the file as read, so a missing file is not retried.
    if (data.names.isEmpty())
        data.names.append(QString());
}

CityData& loadedCityData()
{
    CityData& data = cityData();
    if (data.names.isEmpty())
        cityTableLoad(data);
    return data;
}

} // namespace

void CityTable::initCities()
{
    CityData& data = cityData();
    QMutexLocker lock(&data.mutex);
    cityTableLoad(data);
}

void CityTable::addCity(const QString& name, const QGeoCoordinate& coordinate, const QString& timeZone)
{
    CityData& data = cityData();
    QMutexLocker lock(&data.mutex);
    cityTableAdd(data, name, coordinate, timeZone);
}

void CityTable::addCity(const QString& name, float latitude, float longitude, const QString& timeZone)
{
    // Takes no lock, since the overload it calls does and the mutex is not recursive.
    addCity(name, QGeoCoordinate(latitude, longitude), timeZone);
}

QStringList CityTable::getCities()
{
    QMutexLocker lock(&cityData().mutex);
    // The returned list is copied before the lock is released, so the caller's copy is unaffected
    // by later changes.
    return loadedCityData().names;
}

QByteArray CityTable::getCityTimeZone(const QString& name)
{
    QMutexLocker lock(&cityData().mutex);
    return loadedCityData().timeZones.value(name);
}

QGeoCoordinate CityTable::getCityCoords(const QString& name)
{
    QMutexLocker lock(&cityData().mutex);
    return loadedCityData().coordinates.value(name);
}
