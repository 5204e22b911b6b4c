// Calendar tables of the configuration image: sunrise and sunset times for every day of
// the year and the daylight-saving periods of the project's time zone, all in UTC.

#include "images/projectstruct.h"

#include "images/projectstructbuild.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"

namespace {

// Minutes since midnight of a time shifted by `offset` minutes, wrapped into one day.
int projectStructShiftedMinutes(const QTime& time, int offset)
{
    const int minutes = time.hour() * 60 + time.minute() + offset;
    return ((minutes % 1440) + 1440) % 1440;
}

QDateTime projectStructLastSunday(int year, int month)
{
    QDate day(year, month, 31);
    while (day.dayOfWeek() != Qt::Sunday)
        day = day.addDays(-1);
    return QDateTime(day, QTime(1, 0), Qt::UTC);
}

} // namespace

void ProjectStruct::writeSunTable(Build& b)
{
    const QSharedPointer<SystemSettings> settings = m_project->getSystemSettings();
    if (!settings)
        return;
    const SystemSettings::SunTimesTable table = settings->getSunTimes();
    int sunrise = settings->getSunriseOffset();
    int sunset = settings->getSunsetOffset();
    // An offset moves a time within its day: a day or more would wrap it to another time.
    const int day = 24 * 60 - 1;
    if (!b.fits(sunrise, -day, day, ProjectStructField{"the location", QString(), -1, "sunrise offset"}))
        sunrise = 0;
    if (!b.fits(sunset, -day, day, ProjectStructField{"the location", QString(), -1, "sunset offset"}))
        sunset = 0;
    const QDate start(2000, 1, 1);
    for (int i = 0; i < table.size(); ++i) {
        const QDate date = start.addDays(i);
        const int at = m_layout.sunTable + 4 * ((date.month() - 1) * 31 + (date.day() - 1));
        const QPair<QTime, QTime>& times = table.at(i);
        if (times.first.isValid()) {
            const int m = projectStructShiftedMinutes(times.first, sunrise);
            b.putU8(at + 3, quint8(m / 60));
            b.putU8(at + 2, quint8(m % 60));
        } else {
            b.putU8(at + 3, 0xFF);
            b.putU8(at + 2, 0xFF);
        }
        if (times.second.isValid()) {
            const int m = projectStructShiftedMinutes(times.second, sunset);
            b.putU8(at + 1, quint8(m / 60));
            b.putU8(at, quint8(m % 60));
        } else {
            b.putU8(at + 1, 0xFF);
            b.putU8(at, 0xFF);
        }
    }
}

void ProjectStruct::writeDaylightSaving(Build& b)
{
    const QSharedPointer<SystemSettings> settings = m_project->getSystemSettings();
    const QTimeZone zone = settings && !settings->getTimeZone().isEmpty() ? QTimeZone(settings->getTimeZone())
                                                                          : QTimeZone();
    if (!zone.isValid() || !zone.hasDaylightTime()) {
        b.putU8(m_layout.dstFlag, 0);
        return;
    }
    const auto putTime = [&b](int at, const QDateTime& utc) {
        b.putU8(at, quint8(utc.date().month()));
        b.putU8(at + 1, quint8(utc.date().day()));
        b.putU8(at + 2, quint8(utc.time().hour()));
        b.putU8(at + 3, quint8(utc.time().minute()));
    };
    if (!zone.hasTransitions()) {
        b.putU8(m_layout.dstFlag, 1);
        const QList<QPair<QDateTime, QDateTime>> shifts = getTimeShifts(zone, 2000, 2099);
        for (int k = 0; k < std::min<int>(shifts.size(), ProjectStructLayout::kDstRecords); ++k) {
            const int at = m_layout.dstTable + 10 * k;
            b.putU16(at, 60);
            putTime(at + 2, shifts.at(k).first.toUTC());
            putTime(at + 6, shifts.at(k).second.toUTC());
        }
        return;
    }
    // Walked one transition at a time: the zone's list of transitions may stop where its
    // explicit data ends (2037), while the next transition follows the zone's rule on.
    // UTC bounds keep the image independent of the computer's own zone.
    const QDateTime last(QDate(2099, 12, 31), QTime(23, 59, 59, 999), Qt::UTC);
    QDateTime after = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC).addMSecs(-1);
    QTimeZone::OffsetDataList transitions;
    while (after < last) {
        QTimeZone::OffsetData next = zone.nextTransition(after);
        // Right after its last explicit transition Qt may find none; asking again from a
        // little later reaches the rule's transitions.
        for (int days = 1; !next.atUtc.isValid() && days <= 400; days += 7)
            next = zone.nextTransition(after.addDays(days));
        if (!next.atUtc.isValid() || next.atUtc <= after || next.atUtc > last)
            break;
        transitions.append(next);
        after = next.atUtc;
    }
    // Each period runs from a transition into daylight time to the next one out of it;
    // a zone whose year starts in daylight time (southern hemisphere) begins with an end.
    int k = 0;
    for (int i = 0; i < transitions.size() && k < ProjectStructLayout::kDstRecords; ++i) {
        const QTimeZone::OffsetData& into = transitions.at(i);
        if (into.daylightTimeOffset <= 0)
            continue;
        int out = i + 1;
        while (out < transitions.size() && transitions.at(out).daylightTimeOffset > 0)
            ++out;
        const int at = m_layout.dstTable + 10 * k;
        b.putU16(at, quint16(qint16(into.daylightTimeOffset / 60)));
        putTime(at + 2, into.atUtc.toUTC());
        if (out < transitions.size()) {
            putTime(at + 6, transitions.at(out).atUtc.toUTC());
        } else {
            b.putU8(at + 6, 0);
            b.putU8(at + 7, 0);
            b.putU8(at + 8, 0xFF);
            b.putU8(at + 9, 0xFF);
        }
        ++k;
        i = out;
    }
    // A zone that kept daylight time only in the past has none in these years.
    b.putU8(m_layout.dstFlag, k > 0 ? 1 : 0);
}

QList<QPair<QDateTime, QDateTime>> ProjectStruct::getTimeShifts(QTimeZone zone, int firstYear, int lastYear)
{
    QList<QPair<QDateTime, QDateTime>> shifts;
    if (!zone.isValid() || !zone.hasDaylightTime() || firstYear > lastYear)
        return shifts;
    for (int year = firstYear; year <= lastYear; ++year)
        shifts.append({projectStructLastSunday(year, 3), projectStructLastSunday(year, 10)});
    return shifts;
}
