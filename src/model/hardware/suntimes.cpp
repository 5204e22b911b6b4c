/*
 * Computes sunrise and sunset for a place and builds the yearly UTC table from them. One formula
 * serves both events and yields milliseconds, with -1 for a day without the event; the table turns
 * that into a null time. The last table is kept under a mutex, keyed by latitude, longitude and
 * zenith.
 */
#include "model/hardware/suntimes.h"

#include <QMutex>
#include <QMutexLocker>

#include <cmath>

namespace {
constexpr double kSunTimesPi = 3.141592653589793;

// Corrects by one range at most, so the value must lie less than one range outside. With range
// 360, -10 becomes 350 and 365 becomes 5. The upper test comes second because a tiny negative
// value can round up to the range itself.
double sunTimesIntoRange(double value, double range)
{
    if (value < 0)
        value += range;
    if (value >= range)
        value -= range;
    return value;
}

double sunTimesSin(double x) { return std::sin(deg2rad(x)); }
double sunTimesCos(double x) { return std::cos(deg2rad(x)); }
double sunTimesTan(double x) { return std::tan(deg2rad(x)); }
} // namespace

double rad2deg(double radians) { return radians * 180.0 / kSunTimesPi; }
double deg2rad(double degrees) { return degrees * kSunTimesPi / 180.0; }

int SunTimes::calculateSunriseSunsetTime(const QGeoCoordinate& coordinate, int day, bool rising, double zenith)
{
    const double latitude = coordinate.latitude();
    const double lngHour = coordinate.longitude() / 15.0;
    // Day number with the rough time of the event as a fraction: day 1 at 15 degrees east, rising,
    // gives 1 + (6 - 1) / 24, about 1.208.
    const double t = day + ((rising ? 6.0 : 18.0) - lngHour) / 24.0;
    const double M = 0.9856 * t - 3.289;
    const double L = sunTimesIntoRange(M + 1.916 * sunTimesSin(M) + 0.020 * sunTimesSin(2 * M) + 282.634, 360.0);
    double RA = sunTimesIntoRange(rad2deg(std::atan(0.91764 * sunTimesTan(L))), 360.0);
    // atan loses the quadrant, so RA is moved into that of L: for L = 200 the arctangent gives
    // about 18.5, and adding 180 makes it 198.5.
    RA = RA + (std::floor(L / 90.0) * 90.0 - std::floor(RA / 90.0) * 90.0);
    RA = RA / 15.0;
    const double sinDec = 0.39782 * sunTimesSin(L);
    const double cosDec = std::cos(std::asin(sinDec));
    const double cosH = (sunTimesCos(zenith) - sinDec * sunTimesSin(latitude)) / (cosDec * sunTimesCos(latitude));
    // The sun does not cross the zenith angle that day, and acos has no result outside -1 to 1.
    if (cosH > 1 || cosH < -1)
        return -1;
    // For cosH = 0 this gives 270 degrees rising and 90 setting, which are 18 and 6 hours after
    // the division.
    double H = rising ? 360.0 - rad2deg(std::acos(cosH)) : rad2deg(std::acos(cosH));
    H = H / 15.0;
    const double T = H + RA - 0.06571 * t - 6.622;
    const double UT = sunTimesIntoRange(T - lngHour, 24.0);
    return int(UT * 3600000.0);
}

int SunTimes::calculateSunrise(const QGeoCoordinate& coordinate, int day, double zenith)
{
    return calculateSunriseSunsetTime(coordinate, day, true, zenith);
}

int SunTimes::calculateSunset(const QGeoCoordinate& coordinate, int day, double zenith)
{
    return calculateSunriseSunsetTime(coordinate, day, false, zenith);
}

QPair<int, int> SunTimes::calculateSunriseSunsetTimes(const QGeoCoordinate& coordinate, int day, double zenith)
{
    return qMakePair(calculateSunrise(coordinate, day, zenith), calculateSunset(coordinate, day, zenith));
}

QList<QPair<QTime, QTime>> SunTimes::calculateSunTimesUTC(const QGeoCoordinate& coordinate, double zenith)
{
    // Every new project asks for the table of the same default city: the last table is
    // kept (the list is shared, so handing it out copies nothing).
    static QMutex lastLock;
    static double lastLatitude = 0;
    static double lastLongitude = 0;
    static double lastZenith = 0;
    static QList<QPair<QTime, QTime>> lastTable;
    {
        // The lock ends with this block, so the table is computed without it. Two threads may both
        // compute; the later one's table is kept.
        QMutexLocker locker(&lastLock);
        if (!lastTable.isEmpty() && lastZenith == zenith && lastLatitude == coordinate.latitude()
            && lastLongitude == coordinate.longitude())
            return lastTable;
    }
    const auto toTime = [](int ms) { return ms < 0 ? QTime() : QTime::fromMSecsSinceStartOfDay(ms); };
    QList<QPair<QTime, QTime>> table;
    table.reserve(kTableRows);
    for (int day = 1; day <= kTableRows; ++day) {
        const QPair<int, int> times = calculateSunriseSunsetTimes(coordinate, day, zenith);
        table.append(qMakePair(toTime(times.first), toTime(times.second)));
    }
    // Key and table change under one lock, so a reader cannot pair a table with another place's
    // key.
    QMutexLocker locker(&lastLock);
    lastLatitude = coordinate.latitude();
    lastLongitude = coordinate.longitude();
    lastZenith = zenith;
    lastTable = table;
    return table;
}
