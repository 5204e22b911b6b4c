#pragma once

#include <QGeoCoordinate>
#include <QList>
#include <QPair>
#include <QTime>

double rad2deg(double radians);
double deg2rad(double degrees);

// Sunrise and sunset times of a place (the Almanac for Computers algorithm), as the
// controller's astronomical clock receives them: one UTC row per day of a leap year.
// The Time settings page offers these as its own.
class SunTimes
{
public:
    SunTimes() = delete;

    static constexpr double kDefaultZenith = 90.83;
    static constexpr int kTableRows = 366;

    // Milliseconds since midnight UTC of the sunrise (or sunset) on `day` (1 = 1 January),
    // -1 when the sun does not rise or does not set that day.
    static int calculateSunriseSunsetTime(const QGeoCoordinate& coordinate, int day, bool rising, double zenith);
    static int calculateSunrise(const QGeoCoordinate& coordinate, int day, double zenith);
    static int calculateSunset(const QGeoCoordinate& coordinate, int day, double zenith);
    static QPair<int, int> calculateSunriseSunsetTimes(const QGeoCoordinate& coordinate, int day, double zenith);
    // Row i holds day i + 1 of a leap year; a null time where there is no sunrise or sunset.
    static QList<QPair<QTime, QTime>> calculateSunTimesUTC(const QGeoCoordinate& coordinate, double zenith);
};
