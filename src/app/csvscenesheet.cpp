/*
 * Turns a project's scenes into a semicolon-separated sheet and back. Each row starts with a key
 * (a scene attribute or a DMX channel) and then has one field per scene, so a scene is a column.
 * Both directions share the channel-to-universe mapping and count times in tenths of a second.
 * When reading, the "scene" row creates the scenes and later rows fill them by column, so it has
 * to come before them. The project is only read: new scenes are returned, or an empty list as soon
 * as a row holds a number out of range.
 */
#include "app/csvscenesheet.h"

#include "model/hardware/driver.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/projectscene.h"
#include "projectfile/csvparser.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTime>

#include <functional>

namespace {

const QChar kSeparator(QLatin1Char(';'));
const QChar kQuote(QLatin1Char('"'));
constexpr int kLineChannels = 512;

// The scene universe of a controller's channel (counted from 1), or -1 when the
// controller has no line for it.
int sheetUniverse(const Project& project, int controller, int channel)
{
    const QSharedPointer<SystemSettings> settings = project.getSystemSettings();
    const QSharedPointer<Driver> driver = settings ? settings->getDriverByNumber(controller) : nullptr;
    if (!driver || channel < 1)
        return -1;
    const int line = (channel - 1) / kLineChannels;
    if (line >= driver->getDmxLineCount())
        return -1;
    return settings->getDmxUniverseIndex(driver->getDmxLine(line));
}

// Anything finer than a tenth is cut off: 1.25 s gives 12. An invalid time counts as 0.
int sheetTenths(const QTime& time) { return time.isValid() ? time.msecsSinceStartOfDay() / 100 : 0; }

// The longest time a scene holds, in tenths of a second: a time of day.
constexpr int kMaxTenths = 24 * 3600 * 10 - 1;

// The clamp keeps the result between 00:00 and 23:59:59.9 (863999 tenths). Without it QTime would
// wrap at midnight, and 864000 would come back as 0.
QTime sheetTime(int tenths) { return QTime(0, 0).addMSecs(qBound(0, tenths, kMaxTenths) * 100); }

// A number as the sheet counts it: anything else is 0. A number too large for the row
// clears `inRange` (a time past a day, or anything an int cannot hold).
int sheetNumber(const QString& field, bool* inRange, bool time = false)
{
    static const QRegularExpression digits(QStringLiteral("^[+-]?\\d+$"));
    const QString trimmed = field.trimmed();
    bool ok = false;
    const int value = trimmed.toInt(&ok);
    // Only the upper end is checked for times, so negative values pass: -1 has to reach the
    // LastTime row, where it means endless.
    if (ok)
        *inRange = !time || value <= kMaxTenths;
    else
        *inRange = !digits.match(trimmed).hasMatch();
    return ok ? value : 0;
}

} // namespace

QString CsvSceneSheet::quoted(const QString& field)
{
    // Fields without special characters stay bare. Otherwise inner quotes are doubled and the
    // whole is wrapped: a;"b" becomes "a;""b""".
    if (!field.contains(kSeparator) && !field.contains(kQuote) && !field.contains(QLatin1Char('\n'))
        && !field.contains(QLatin1Char('\r')))
        return field;
    QString escaped = field;
    escaped.replace(kQuote, QStringLiteral("\"\""));
    return kQuote + escaped + kQuote;
}

QString CsvSceneSheet::toText(const Project& project, ProjectType family)
{
    QList<QSharedPointer<ProjectScene>> scenes;
    for (int i = 0; i < project.getProjectScenesCount(); ++i)
        scenes << project.getProjectSceneAt(i);

    // This title matches no key that fromText knows, so reading skips it.
    QString text = QStringLiteral("NOLVEX DMX sheet\n");
    auto row = [&text, &scenes](const QString& key, const std::function<QString(const ProjectScene&)>& value) {
        text += key;
        // A null scene still gets an empty field, otherwise the fields after it would shift to the
        // wrong scene.
        for (const QSharedPointer<ProjectScene>& scene : qAsConst(scenes))
            text += kSeparator + (scene ? value(*scene) : QString());
        text += QLatin1Char('\n');
    };
    int position = 0;
    // The counter moves only for scenes that exist: with a null one in the middle the row reads
    // scene;1;;2.
    row(QStringLiteral("scene"), [&position](const ProjectScene&) { return QString::number(++position); });
    row(QStringLiteral("Name"), [](const ProjectScene& scene) { return quoted(scene.getName()); });
    row(QStringLiteral("RiseTime"),
        [](const ProjectScene& scene) { return QString::number(sheetTenths(scene.getRisingTime())); });
    row(QStringLiteral("LastTime"), [](const ProjectScene& scene) {
        return QString::number(scene.getInfiniteTime() ? -1 : sheetTenths(scene.getLastTime()));
    });
    row(QStringLiteral("FallTime"),
        [](const ProjectScene& scene) { return QString::number(sheetTenths(scene.getFallingTime())); });

    const int channels = ProjectManager::dmxChannelCount(family);
    const QSharedPointer<SystemSettings> settings = project.getSystemSettings();
    const int controllers = settings ? settings->getDriverCount() : 1;
    // Controller 0 writes the C rows, the others S rows such as S1_C5. The C rows are written even
    // when there are no settings or no drivers.
    for (int controller = 0; controller < qMax(1, controllers); ++controller) {
        for (int channel = 1; channel <= channels; ++channel) {
            const int universe = sheetUniverse(project, controller, channel);
            const QString key = controller == 0 ? QStringLiteral("C%1").arg(channel)
                                                : QStringLiteral("S%1_C%2").arg(controller).arg(channel);
            row(key, [universe, channel](const ProjectScene& scene) {
                // Channels without a universe are written as 0, so every controller has the same
                // number of rows. Within a universe channels count from 0: channel 513 is offset 0
                // of its line.
                const int value = universe < 0 ? 0 : scene.getValue(universe, (channel - 1) % kLineChannels, false);
                return QString::number(value);
            });
        }
    }
    return text;
}

QList<QSharedPointer<ProjectScene>> CsvSceneSheet::fromText(const QString& text, const Project& project,
                                                             ProjectType family, QString* error)
{
    static const QRegularExpression slaveKey(QStringLiteral("S(\\d+)_C(\\d+)"));
    const int channels = ProjectManager::dmxChannelCount(family);
    const QSharedPointer<SystemSettings> settings = project.getSystemSettings();
    const int controllers = settings ? settings->getDriverCount() : 1;
    QList<QSharedPointer<ProjectScene>> scenes;
    if (error)
        error->clear();

    const QStringList lines = CSVparser::splitTextIntoLines(text, kQuote, CSVparser::EolAny);
    for (int lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
        QStringList fields;
        for (const QString& raw : CSVparser::splitLineIntoFields(lines.at(lineIndex), kSeparator, kQuote))
            fields << CSVparser::parseField(raw, kQuote);
        if (fields.isEmpty())
            continue;
        const QString key = fields.first();
        // A number the row cannot hold refuses the whole sheet: taken as some other
        // value, it would give scenes the user never wrote.
        bool refused = false;
        // Only the first number out of range in a row is reported. The row is still processed to
        // its end, and the check after the branches then refuses the sheet.
        const auto number = [&](int field, bool time = false) {
            bool inRange = true;
            const int value = sheetNumber(fields.at(field), &inRange, time);
            if (!inRange && !refused) {
                refused = true;
                if (error)
                    *error = QCoreApplication::translate("Nolvex_Designer",
                                                         "Line %1 (%2): the number %3 is out of range.")
                                 .arg(lineIndex + 1)
                                 .arg(key, fields.at(field).trimmed());
            }
            return value;
        };
        // Field k + 1 belongs to the k-th scene of this sheet; missing fields change nothing.
        const int given = qMin(fields.size() - 1, scenes.size());

        if (key == QLatin1String("scene")) {
            for (int k = 1; k < fields.size(); ++k) {
                auto scene = QSharedPointer<ProjectScene>::create();
                // A provisional name, which stays unless a "Name" row gives this column another.
                scene->setName(QCoreApplication::translate("Nolvex_Designer", "CSV scene %1").arg(number(k)));
                scenes << scene;
            }
        } else if (key == QLatin1String("Name")) {
            for (int k = 0; k < given; ++k)
                scenes.at(k)->setName(fields.at(k + 1));
        } else if (key == QLatin1String("RiseTime")) {
            for (int k = 0; k < given; ++k) {
                const int tenths = number(k + 1, true);
                scenes.at(k)->setRisingTime(sheetTime(tenths == -1 ? 0 : tenths));
            }
        } else if (key == QLatin1String("LastTime")) {
            for (int k = 0; k < given; ++k) {
                const int tenths = number(k + 1, true);
                // Tested before sheetTime, which would clamp -1 to 0 and lose the endless mark.
                // Other negatives do become 0: -5 gives a finite time of zero, 25 gives 2.5 s.
                if (tenths == -1) {
                    scenes.at(k)->setInfiniteTime(true);
                } else {
                    scenes.at(k)->setInfiniteTime(false);
                    scenes.at(k)->setLastTime(sheetTime(tenths));
                }
            }
        } else if (key == QLatin1String("FallTime")) {
            for (int k = 0; k < given; ++k)
                scenes.at(k)->setFallingTime(sheetTime(number(k + 1, true)));
        } else if (key.size() >= 2 && (key.startsWith(QLatin1Char('C')) || key.startsWith(QLatin1Char('S')))) {
            int controller = 0;
            int channel = 0;
            if (key.startsWith(QLatin1Char('C'))) {
                // Text that is no number, as in "Cue", converts to 0 and is dropped by the channel
                // range check below.
                channel = key.mid(1).toInt();
            } else {
                const QRegularExpressionMatch match = slaveKey.match(key);
                if (!match.hasMatch())
                    continue;
                controller = match.captured(1).toInt();
                channel = match.captured(2).toInt();
                // Controller 0 is reachable only through C rows. Rows for controllers this project
                // lacks are skipped, not refused, so a sheet from a larger setup can still be
                // read.
                if (controller < 1 || controller >= controllers)
                    continue;
            }
            if (channel < 1 || channel > channels)
                continue;
            const int universe = sheetUniverse(project, controller, channel);
            // toText writes zeros for channels without a line, and here those rows are passed
            // over.
            if (universe < 0)
                continue;
            for (int k = 0; k < given; ++k) {
                // A value is a byte: its low eight bits.
                const int value = number(k + 1) & 0xFF;
                // With the mask, 300 in the sheet is stored as 44 and -1 as 255.
                scenes.at(k)->setValue(universe, (channel - 1) % kLineChannels, value, false);
            }
        }
        // Scenes built so far are dropped. A sheet without a "scene" row also yields an empty
        // list, so only the error text tells the two apart.
        if (refused)
            return {};
    }
    return scenes;
}
