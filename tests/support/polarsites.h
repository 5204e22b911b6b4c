#pragma once

// Sites inside a polar circle, north and south, where the sun stays up or down for days:
// the project keeps no sunrise or no sunset for those days. The send tests of the command
// line and of the window go through the same sites.

#include "model/hardware/suntimes.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"

#include <QByteArray>
#include <QDate>
#include <QGeoCoordinate>
#include <QString>
#include <QtTest>

namespace polarsites {

// One data row per site: the columns "latitude" and "longitude".
inline void addRows()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::newRow("67 N") << 67.0 << 20.0;
    QTest::newRow("70 N") << 70.0 << 25.0;
    QTest::newRow("86 N") << 86.0 << 0.0;
    QTest::newRow("70 S") << -70.0 << 12.0;
}

// Places the project at the site in UTC without offsets, its sun times computed as the
// Time page computes them; returns that table.
inline SystemSettings::SunTimesTable place(Project& project, double latitude, double longitude)
{
    const SystemSettings::SunTimesTable computed =
        SunTimes::calculateSunTimesUTC(QGeoCoordinate(latitude, longitude), SunTimes::kDefaultZenith);
    const QSharedPointer<SystemSettings> settings = project.getSystemSettings();
    settings->setCoordinates(latitude, longitude);
    settings->setTimezone(QByteArrayLiteral("UTC"));
    settings->setSunriseOffset(0);
    settings->setSunsetOffset(0);
    settings->setSunTimes(computed);
    return computed;
}

// The days of the table without a sunrise or a sunset.
inline int sunlessDays(const SystemSettings::SunTimesTable& table)
{
    int days = 0;
    for (const auto& day : table)
        days += day.first.isValid() && day.second.isValid() ? 0 : 1;
    return days;
}

// The table as a project file keeps it: whole seconds.
inline SystemSettings::SunTimesTable wholeSeconds(const SystemSettings::SunTimesTable& table)
{
    const auto seconds = [](const QTime& time) {
        return time.isValid() ? QTime(time.hour(), time.minute(), time.second()) : QTime();
    };
    SystemSettings::SunTimesTable kept;
    for (const auto& day : table)
        kept.append(qMakePair(seconds(day.first), seconds(day.second)));
    return kept;
}

// Empty when the image's sun-time records at `offset` hold the table with no offsets (a
// day's record: sunset minute and hour, then sunrise minute and hour; 0xFF twice for no
// time); else the first day that differs.
inline QString sunTableDifference(const QByteArray& image, int offset, const SystemSettings::SunTimesTable& table)
{
    const auto bytesOf = [](const QTime& time) {
        if (!time.isValid())
            return QByteArray(2, char(0xFF));
        QByteArray bytes;
        bytes.append(char(time.minute())).append(char(time.hour()));
        return bytes;
    };
    for (int i = 0; i < table.size(); ++i) {
        const QDate date = QDate(2000, 1, 1).addDays(i);
        const int at = offset + 4 * ((date.month() - 1) * 31 + date.day() - 1);
        const QByteArray expected = bytesOf(table.at(i).second) + bytesOf(table.at(i).first);
        if (image.mid(at, 4) != expected)
            return QStringLiteral("%1: %2 where %3")
                .arg(date.toString(Qt::ISODate), QString::fromLatin1(image.mid(at, 4).toHex(' ')),
                     QString::fromLatin1(expected.toHex(' ')));
    }
    return QString();
}

} // namespace polarsites
