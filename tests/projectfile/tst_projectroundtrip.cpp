#include "images/projectstruct.h"
#include "images/projectstructfactory.h"
#include "model/hardware/analoginputconfig.h"
#include "model/hardware/analoginputzoneconfig.h"
#include "model/hardware/dmxmodbusmodule.h"
#include "model/hardware/devicelibrary.h"
#include "model/hardware/driver.h"
#include "model/hardware/fixture.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectelementgroup.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/smartphonezone.h"
#include "model/hardware/systemsettings.h"
#include "model/hardware/user.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/projectevent.h"
#include "model/projectsequence.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/tpaction.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tpimageresource.h"
#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tpwidget.h"
#include "model/touchpanel/tpwidgetitem.h"
#include "projectfile/projectreader.h"
#include "projectfile/projectsaver.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/testenv.h"
#include "support/testpart.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Every row of every table, in the order the saver wrote them, as text.
QMap<QString, QStringList> dumpFile(const QString& path)
{
    QMap<QString, QStringList> tables;
    const QString connection = QStringLiteral("roundtrip-") + path;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery names(db);
            names.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
            QStringList tableNames;
            while (names.next())
                tableNames.append(names.value(0).toString());
            for (const QString& table : qAsConst(tableNames)) {
                QSqlQuery rows(db);
                QString quoted = table;
                quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
                rows.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(quoted));
                // Counted once: the record is made anew at every call.
                const int columns = rows.record().count();
                QStringList lines;
                while (rows.next()) {
                    QStringList values;
                    for (int i = 0; i < columns; ++i) {
                        const QVariant value = rows.value(i);
                        values.append(value.isNull() ? QStringLiteral("NULL")
                                      : value.type() == QVariant::ByteArray
                                          ? QString::fromLatin1(value.toByteArray().toHex())
                                          : value.toString());
                    }
                    lines.append(values.join(QLatin1Char('|')));
                }
                tables.insert(table, lines);
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return tables;
}

// Drops the shared references of a project before it goes, so that nothing it held leaks.
struct ProjectReleaser
{
    void operator()(Project* project) const
    {
        if (!project)
            return;
        ProjectFixture::releaseReferences(*project);
        delete project;
    }
};
using OwnedProject = std::unique_ptr<Project, ProjectReleaser>;

// Brings the cross-referenced fixture to what the editors can make and the file can hold:
// - no empty smartphone item;
// - a value range and the events it triggers name each other (the event editor sets
//   both sides; the fixture sets only the range's side of two of them);
// - touch-panel buttons control scenes, masks, programs, shows and statuses only;
// - pictures come from the image store, which keeps one resource per picture (the
//   fixture makes a resource per use).
void roundTripNormalise(Project& project)
{
    QList<SmartphoneZone*> pages{project.globalZone()->smartphoneZone()};
    for (int z = 0; z < project.getProjectZonesCount(); ++z)
        pages << project.getProjectZoneAt(z)->smartphoneZone();
    for (SmartphoneZone* page : qAsConst(pages)) {
        for (int i = page->getItemsCount() - 1; i >= 0; --i) {
            if (!page->getItemAt(i))
                page->removeItem(i);
        }
    }
    const QSharedPointer<SystemSettings> settings = project.getSystemSettings();
    const QSharedPointer<AnalogInputConfig> ranged = settings->getModbusConfig()->getInputConfig(5);
    for (int r = 0; r < ranged->getMultizonesCount(); ++r) {
        const QSharedPointer<AnalogInputZoneConfig> range = ranged->getMultizone(r);
        if (range->getOutEvent() && range->getOutEvent() == range->getInEvent())
            range->setOutEvent({});
        if (const QSharedPointer<ProjectEvent> out = range->getOutEvent()) {
            if (out->getMultizone() != range)
                range->setOutEvent({});
        }
    }
    QHash<QUrl, QSharedPointer<TpImageResource>> pictures;
    for (const QSharedPointer<TpConfig>& config : project.getTpConfigModel()->configList()) {
        for (const QSharedPointer<TpPage>& page : config->pages()) {
            for (const QSharedPointer<TpWidget>& widget : page->widgets()) {
                for (TpWidgetItem* item : widget->widgetItems()) {
                    const QList<QSharedPointer<TpImageResource>> images = item->images();
                    for (int i = 0; i < images.size(); ++i) {
                        if (!images.at(i))
                            continue;
                        const QSharedPointer<TpImageResource> first =
                            pictures.value(images.at(i)->idUrl(), images.at(i));
                        pictures.insert(first->idUrl(), first);
                        if (first != images.at(i))
                            item->setImage(first, i);
                    }
                }
                const QSharedPointer<TpAction> action = widget->action();
                const QSharedPointer<ProjectConfigElement> target = action ? action->configElement() : nullptr;
                if (action && action->type() == TpAction::ControlElementAction && target
                    && (target->type() == ProjectConfigElement::Sequence || target->type() == ProjectConfigElement::Delay))
                    action->setNoneAction();
            }
        }
    }
}

// The lines of a snapshot that a file holds: the reader adds the fonts that labels use
// as embedded fonts.
QStringList roundTripStored(QStringList lines)
{
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const QString& line) { return line.startsWith(QLatin1String("font ")); }),
                lines.end());
    return lines;
}

// The fixture of a family with everything the user can enter: cross references, shows,
// element groups, a plain group with its outline, the global zone's phone page and a
// user's right on it, input control targets.
OwnedProject roundTripProject(const QString& family, int slaves, int universes)
{
    ProjectFixture::Options options;
    options.family = family;
    options.slaves = slaves;
    options.universes = universes;
    options.fixtures = 6;
    OwnedProject project(ProjectFixture::build(options).release());
    ProjectFixture::addCrossReferences(*project);
    ProjectFixture::addShows(*project);
    ProjectFixture::addElementGroups(*project);
    for (int i = 0; i < project->getProjectElementGroupsCount(); ++i) {
        const QSharedPointer<ProjectElementGroup> group = project->getProjectElementGroupAt(i);
        if (!group->hasTemplate())
            group->setPos(QPointF(10.5, 20 + i), QPointF(110, 40.25));
    }
    roundTripNormalise(*project);
    return project;
}

// The tables that keep what older files had no place for; the others hold exactly the
// rows they held before those were added.
const QStringList& roundTripAddedTables()
{
    static const QStringList tables{QStringLiteral("elementGroupOutline"), QStringLiteral("globalZoneSmartphone"),
                                    QStringLiteral("globalZoneSmartphoneItem"), QStringLiteral("inputControl"),
                                    QStringLiteral("keptInputConfig"),  QStringLiteral("keptInputControl"),
                                    QStringLiteral("keptInputZoneConfig"), QStringLiteral("slaveDmxInput"),
                                    QStringLiteral("userGlobalZone")};
    return tables;
}

// The tokens of a snapshot line (or of an object's properties): split at spaces outside
// quotes and brackets.
QStringList roundTripTokens(const QString& text)
{
    QStringList tokens;
    int depth = 0;
    bool quoted = false;
    // Each token taken whole from the text, rather than character by character: the
    // snapshots of the largest projects run to many thousands of lines.
    int start = 0;
    const int size = text.size();
    const ushort* chars = text.utf16();
    for (int i = 0; i <= size; ++i) {
        const ushort c = i < size ? chars[i] : ushort(' ');
        if (c == '\'' && depth == 0)
            quoted = !quoted;
        else if (!quoted && (c == '{' || c == '[' || c == '('))
            ++depth;
        else if (!quoted && (c == '}' || c == ']' || c == ')'))
            --depth;
        if (c == ' ' && ((depth == 0 && !quoted) || i == size)) {
            if (i > start)
                tokens << text.mid(start, i - start);
            start = i + 1;
        }
    }
    return tokens;
}

// Notes the value of every field of the tokens under `kind`: "name=value" by its name, an
// object's properties ("{Class a=1 b=2}") one by one, other tokens by their position.
void roundTripFields(const QString& kind, const QStringList& tokens, QHash<QString, QSet<QString>>& values)
{
    int position = 0;
    for (const QString& token : tokens) {
        const int equals = token.indexOf(QLatin1Char('='));
        const bool named = equals > 0 && !token.startsWith(QLatin1Char('\'')) && !token.startsWith(QLatin1Char('{'));
        const QString key = named ? kind + QLatin1Char('.') + token.left(equals)
                                  : kind + QStringLiteral(" field %1").arg(++position);
        const QString value = named ? token.mid(equals + 1) : token;
        if (value.startsWith(QLatin1Char('{')) && value.endsWith(QLatin1Char('}'))) {
            const QString inner = value.mid(1, value.size() - 2);
            roundTripFields(key, roundTripTokens(inner).mid(1), values);
            continue;
        }
        QSet<QString>& seen = values[key];
        if (seen.size() < 2)
            seen.insert(value);
    }
}

// The leading bare words of the tokens, taken off them, without their numbers
// ("tp#0/page2/widget8" is "tp/page/widget").
QString roundTripKind(QStringList& tokens)
{
    static const QRegularExpression index(QStringLiteral("#?[0-9]+"));
    QStringList kind;
    while (!tokens.isEmpty()) {
        const QString& token = tokens.first();
        if (token.contains(QLatin1Char('=')) || token.contains(QLatin1Char('\'')) || token.contains(QLatin1Char('{'))
            || token.contains(QLatin1Char('[')))
            break;
        QString word = token;
        word.remove(index);
        if (!word.isEmpty() && !word.at(0).isLetter())
            break;
        if (!word.isEmpty())
            kind << word;
        tokens.removeFirst();
    }
    return kind.join(QLatin1Char(' '));
}

// The fields that hold one value in every line of every snapshot, with that value.
QMap<QString, QString> roundTripConstantFields(const QList<QStringList>& snapshots)
{
    QHash<QString, QSet<QString>> values;
    for (const QStringList& lines : snapshots) {
        for (const QString& line : lines) {
            QStringList tokens = roundTripTokens(line);
            const QString kind = roundTripKind(tokens);
            // A line lists parts of its object after "actions:" or "channels:", each part
            // after a "|": every part is a record of its own kind.
            QList<QStringList> parts{QStringList()};
            for (const QString& token : qAsConst(tokens)) {
                if (token == QLatin1String("|") || token.endsWith(QLatin1Char(':')))
                    parts.append(QStringList());
                else
                    parts.last().append(token);
            }
            roundTripFields(kind, parts.takeFirst(), values);
            for (QStringList part : qAsConst(parts)) {
                const QString partKind = roundTripKind(part);
                roundTripFields(kind + QLatin1Char('/') + partKind, part, values);
            }
        }
    }
    QMap<QString, QString> constant;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (it.value().size() < 2)
            constant.insert(it.key(), it.value().values().value(0));
    }
    return constant;
}

// The snapshots of what the file holds that the whole-project round trip compared, by
// family and kind. Taken after the save, which gives the pictures their names in the file.
QHash<QString, QStringList>& roundTripSnapshots()
{
    static QHash<QString, QStringList> snapshots;
    return snapshots;
}

// Saves the project to `path` and keeps its snapshot in roundTripSnapshots().
bool roundTripSaveWhole(const QString& family, const QString& kind, Project& project, const QString& path)
{
    ProjectSaver saver;
    if (!saver.saveProject(&project, path)) {
        qWarning().noquote() << saver.errorString();
        return false;
    }
    roundTripSnapshots().insert(family + QLatin1Char(' ') + kind, roundTripStored(ProjectSnapshot::takeStored(project)));
    return true;
}

// The project the whole-project round trip saves for a family and kind.
OwnedProject roundTripWholeProject(const QString& family, const QString& kind)
{
    OwnedProject original;
    if (kind == QLatin1String("largest")) {
        original.reset(ProjectFixture::build(ProjectFixture::largest(family)).release());
        ProjectFixture::addCrossReferences(*original);
        ProjectFixture::addShows(*original);
        ProjectFixture::addElementGroups(*original);
        ProjectFixture::addChannelSettings(*original);
        ProjectFixture::addKeptSettings(*original);
        const QSharedPointer<TpPage> page = ProjectFixture::addTouchpanelWidgets(*original);
        // Each family's fixture another value: a look that appears once still varies.
        ProjectFixture::varyTouchpanelLooks(*page, QStringList{"NV515", "NV517", "NV296"}.indexOf(family) + 1);
        ProjectFixture::addEveryField(*original);
        roundTripNormalise(*original);
    } else {
        original.reset(ProjectFixture::build(family).release());
    }
    return original;
}

} // namespace

// Save, read, save again: the project read is the one saved, and both files hold the
// same rows.
class TestProjectRoundTrip : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // The cases this run takes: every case, or its part of them.
    nvtest::TestPart m_part;

private slots:
    // Every function and data row is a case of the parts.
    void init()
    {
        if (!m_part.takeCase())
            QSKIP("another part's case");
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("slaves");
        // Scene values only on universes the controllers have: the file holds no others.
        QTest::addColumn<int>("universes");
        QTest::newRow("NV515") << "NV515" << 0 << 1;
        QTest::newRow("NV517") << "NV517" << 0 << 1;
        QTest::newRow("NV296 with slaves") << "NV296" << 2 << 6;
    }

    void roundTrip()
    {
        QFETCH(QString, family);
        QFETCH(int, slaves);
        QFETCH(int, universes);
        OwnedProject original = roundTripProject(family, slaves, universes);
        ProjectFixture::addChannelSettings(*original);

        const QString first = m_dir.filePath(family + QStringLiteral("-first.cfg"));
        const QString second = m_dir.filePath(family + QStringLiteral("-second.cfg"));
        ProjectSaver saver;
        QVERIFY2(saver.saveProject(original.get(), first), qPrintable(saver.errorString()));

        ProjectReader reader;
        OwnedProject read(reader.readProject(first));
        QVERIFY(read);

        // Field by field: every object and every reference between them.
        const QStringList expected = roundTripStored(ProjectSnapshot::take(*original));
        const QStringList actual = roundTripStored(ProjectSnapshot::take(*read));
        QVERIFY2(actual == expected, qPrintable(ProjectSnapshot::firstDifference(expected, actual)));

        // And the files: the same tables with the same rows.
        QVERIFY2(saver.saveProject(read.get(), second), qPrintable(saver.errorString()));
        const QMap<QString, QStringList> before = dumpFile(first);
        const QMap<QString, QStringList> after = dumpFile(second);
        QVERIFY(before.value(QStringLiteral("movieElement")).size() >= 4);
        QVERIFY(!before.value(QStringLiteral("projectElementToGroup")).isEmpty());
        QVERIFY(!before.value(QStringLiteral("Tp_Page")).isEmpty());
        QCOMPARE(after.keys(), before.keys());
        for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
            const QStringList rows = after.value(it.key());
            QVERIFY2(rows.size() == it.value().size(), qPrintable(QStringLiteral("%1: %2 rows, then %3")
                                                                     .arg(it.key())
                                                                     .arg(it.value().size())
                                                                     .arg(rows.size())));
            for (int i = 0; i < rows.size(); ++i)
                QVERIFY2(rows.at(i) == it.value().at(i), qPrintable(QStringLiteral("%1 row %2:\n  %3\n  %4")
                                                                        .arg(it.key())
                                                                        .arg(i)
                                                                        .arg(it.value().at(i), rows.at(i))));
        }
    }

    // Open, save, open: the project opened second equals the one opened first, and that
    // one the project saved, field by field; both files hold the same rows in every table.
    // For the largest project of each family with everything a file holds, the plain test
    // projects, and a project downloaded from a controller (its file read with the images
    // it was sent), compared with the project in memory before it was sent.
    void wholeProject_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("kind");
        for (const QString& family : {QStringLiteral("NV515"), QStringLiteral("NV517"), QStringLiteral("NV296")}) {
            QTest::newRow(qPrintable(QStringLiteral("largest ") + family)) << family << "largest";
            QTest::newRow(qPrintable(QStringLiteral("plain ") + family)) << family << "plain";
            QTest::newRow(qPrintable(QStringLiteral("downloaded ") + family)) << family << "downloaded";
        }
    }

    void wholeProject()
    {
        QFETCH(QString, family);
        QFETCH(QString, kind);
        OwnedProject original = roundTripWholeProject(family, kind);
        const QString first = m_dir.filePath(QStringLiteral("%1-%2-first.cfg").arg(family, kind));
        const QString second = m_dir.filePath(QStringLiteral("%1-%2-second.cfg").arg(family, kind));
        ProjectSaver saver;
        QVERIFY(roundTripSaveWhole(family, kind, *original, first));
        const QStringList saved = roundTripSnapshots().value(family + QLatin1Char(' ') + kind);
        // Every field is seen: none the comparison could not read.
        static const QRegularExpression unreadable(QStringLiteral("([A-Za-z_0-9]+)=<unreadable ([^ ]+)"));
        QStringList hidden;
        for (const QString& line : saved) {
            for (auto match = unreadable.globalMatch(line); match.hasNext();) {
                const QRegularExpressionMatch field = match.next();
                hidden << QStringLiteral("%1 %2 (%3)").arg(line.section(QLatin1Char(' '), 0, 0), field.captured(1),
                                                             field.captured(2));
            }
        }
        hidden.removeDuplicates();
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QStringLiteral(", "))));

        // A download reads the project file the controller keeps with the images it was sent.
        QList<QSharedPointer<QIODevice>> images;
        const device_type_e type =
            ProjectManager::deviceTypeFromProjectType(ProjectManager::projectTypeFromString(family));
        QByteArray config;
        QByteArray values;
        if (kind == QLatin1String("downloaded")) {
            const std::unique_ptr<ProjectStruct> image(
                ProjectStructFactory::createProjectStruct(type, original.get(), 0, 0, {}));
            QVERIFY(image);
            config = QByteArray(image->getConfig(), image->getConfigSize());
            values = QByteArray(image->getScenesValues(), image->getScenesValuesSize());
            images << QSharedPointer<QBuffer>::create(&config) << QSharedPointer<QBuffer>::create(&values);
        }
        ProjectReader reader;
        OwnedProject opened(reader.readProject(first, images, type));
        QVERIFY(opened);
        QVERIFY2(reader.getProblems().isEmpty(), qPrintable(ProjectReader::problemText(reader.getProblems().value(0))));
        const QStringList firstOpened = roundTripStored(ProjectSnapshot::takeStored(*opened));
        QVERIFY2(firstOpened == saved, qPrintable(ProjectSnapshot::firstDifference(saved, firstOpened)));

        QVERIFY2(saver.saveProject(opened.get(), second), qPrintable(saver.errorString()));
        OwnedProject reopened(reader.readProject(second));
        QVERIFY(reopened);
        const QStringList whole = ProjectSnapshot::takeStored(*opened);
        const QStringList secondOpened = ProjectSnapshot::takeStored(*reopened);
        QVERIFY2(secondOpened == whole, qPrintable(ProjectSnapshot::firstDifference(whole, secondOpened)));

        const QMap<QString, QStringList> before = dumpFile(first);
        const QMap<QString, QStringList> after = dumpFile(second);
        QCOMPARE(after.keys(), before.keys());
        for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
            const QStringList rows = after.value(it.key());
            for (int i = 0; i < qMin(rows.size(), it.value().size()); ++i)
                QVERIFY2(rows.at(i) == it.value().at(i), qPrintable(QStringLiteral("%1 row %2:\n  %3\n  %4")
                                                                        .arg(it.key())
                                                                        .arg(i)
                                                                        .arg(it.value().at(i).left(2000),
                                                                             rows.at(i).left(2000))));
            QVERIFY2(rows.size() == it.value().size(), qPrintable(QStringLiteral("%1: %2 rows, then %3")
                                                                     .arg(it.key())
                                                                     .arg(it.value().size())
                                                                     .arg(rows.size())));
        }
    }

    // The whole-project round trip sees a dropped field only where its fixtures give that
    // field more than one value: every field compared must vary somewhere among them, a
    // field added later too. What the file has no place for is not compared (the snapshot
    // of what a file stores leaves it out). The fields that hold one value are listed in
    // the working folder (constant-fields.txt).
    void everyComparedFieldVaries()
    {
        QList<QStringList> snapshots;
        for (const QString& family : {QStringLiteral("NV515"), QStringLiteral("NV517"), QStringLiteral("NV296")}) {
            for (const QString& kind : {QStringLiteral("largest"), QStringLiteral("plain")}) {
                // Taken as the whole-project round trip takes them, where another part ran it.
                const QString key = family + QLatin1Char(' ') + kind;
                if (!roundTripSnapshots().contains(key))
                    QVERIFY(roundTripSaveWhole(family, kind, *roundTripWholeProject(family, kind),
                                               m_dir.filePath(QStringLiteral("%1-%2-fields.cfg").arg(family, kind))));
                snapshots << roundTripSnapshots().value(key);
            }
        }
        const QMap<QString, QString> constant = roundTripConstantFields(snapshots);
        QStringList fields;
        for (auto it = constant.cbegin(); it != constant.cend(); ++it)
            fields << QStringLiteral("%1 (always %2)").arg(it.key(), it.value().left(200));
        QFile list(QStringLiteral("constant-fields.txt"));
        QVERIFY(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
        list.write(fields.join(QLatin1Char('\n')).toUtf8() + '\n');
        list.close();
        QVERIFY2(fields.isEmpty(), qPrintable(QStringLiteral("fields that hold one value in every fixture:\n")
                                              + fields.join(QLatin1Char('\n'))));
    }

    // The check names a field by its object's kind and its name, a part's field (an
    // action, a look's part) by the path to it, and the value it always holds.
    void constantFieldsAreNamed()
    {
        const QList<QStringList> snapshots{
            {QStringLiteral("event#0 name='A' type=1 actions: action type=3 to=invalid | action type=4 to=invalid"),
             QStringLiteral("tp#0/page1/widget2 label={TpLabel text='x y' font='Sans,12'} rect=1,2")},
            {QStringLiteral("event#1 name='B' type=1 actions: action type=5 to=invalid"),
             QStringLiteral("tp#0/page1/widget3 label={TpLabel text='z' font='Sans,12'} rect=1,2")}};
        QMap<QString, QString> expected;
        expected.insert(QStringLiteral("event.type"), QStringLiteral("1"));
        expected.insert(QStringLiteral("event/action.to"), QStringLiteral("invalid"));
        expected.insert(QStringLiteral("tp/page/widget.label.font"), QStringLiteral("'Sans,12'"));
        expected.insert(QStringLiteral("tp/page/widget.rect"), QStringLiteral("1,2"));
        QCOMPARE(roundTripConstantFields(snapshots), expected);
    }

    // Elements opened from one library fixture share its definition until one is edited:
    // the edit reaches neither the other elements nor the library, and each element keeps
    // channels of its own.
    void openedElementsShareTheirDefinition()
    {
        OwnedProject original = roundTripProject(QStringLiteral("NV515"), 0, 1);
        const QString path = m_dir.filePath(QStringLiteral("shared-definition.cfg"));
        ProjectSaver saver;
        QVERIFY2(saver.saveProject(original.get(), path), qPrintable(saver.errorString()));
        ProjectReader reader;
        OwnedProject read(reader.readProject(path));
        QVERIFY(read);

        QSharedPointer<ProjectElement> first;
        QSharedPointer<ProjectElement> second;
        QSharedPointer<ProjectElement> other;
        for (int i = 0; i < read->getProjectElementsCount(); ++i) {
            const QSharedPointer<ProjectElement> element = read->getProjectElementAt(i);
            if (!first)
                first = element;
            else if (!second && *element->getFixture() == *first->getFixture())
                second = element;
            else if (!other && *element->getFixture() != *first->getFixture())
                other = element;
        }
        QVERIFY(first && second && other);
        QCOMPARE(second->getFixture(), first->getFixture());
        QVERIFY(other->getFixture() != first->getFixture());
        QVERIFY(first->getChannelCount() > 0);
        QVERIFY(first->getChannelAt(0) != second->getChannelAt(0));

        const Fixture before(*first->getFixture());
        const QString model = before.getModel() + QStringLiteral(" edited");
        Fixture* edited = first->getFixtureForEdit();
        QVERIFY(edited != second->getFixture());
        edited->setModel(model);
        edited->getChannelAt(0)->setRange(3, 7);
        QCOMPARE(first->getFixture()->getModel(), model);
        QVERIFY(*second->getFixture() == before);
        QCOMPARE(second->getFixture()->getModel(), before.getModel());
        QCOMPARE(second->getFixture()->getChannelAt(0)->minValue(), before.getChannelAt(0)->minValue());
        QVERIFY(read->getProjectDeviceLibrary()->containsFixture(before));
        QVERIFY(!read->getProjectDeviceLibrary()->containsFixture(*first->getFixture()));

        // Patching one element's channel leaves the other's alone.
        const int address = second->getChannelAt(0)->getAddress();
        first->getChannelAt(0)->setAddress(address + 100);
        QCOMPARE(second->getChannelAt(0)->getAddress(), address);
    }

    // Another writer may store the channel patch in any order: every channel gets its own
    // patch all the same, with nothing noted, and the project finds the elements at their
    // addresses.
    void patchReadInAnyStoredOrder_data()
    {
        QTest::addColumn<QString>("order");
        QTest::newRow("as saved") << "rowid";
        QTest::newRow("reversed") << "rowid DESC";
        QTest::newRow("channel by channel over the elements") << "channelNo, elementIndex DESC";
    }

    void patchReadInAnyStoredOrder()
    {
        QFETCH(QString, order);
        OwnedProject original = roundTripProject(QStringLiteral("NV296"), 2, 6);
        const QString path = m_dir.filePath(QStringLiteral("patch-order.cfg"));
        QFile::remove(path);
        ProjectSaver saver;
        QVERIFY2(saver.saveProject(original.get(), path), qPrintable(saver.errorString()));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("patch-order"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            for (const QString& statement :
                 {QStringLiteral("CREATE TABLE stored AS SELECT * FROM elementChannel ORDER BY %1").arg(order),
                  QStringLiteral("DELETE FROM elementChannel"),
                  QStringLiteral("INSERT INTO elementChannel SELECT * FROM stored ORDER BY rowid"),
                  QStringLiteral("DROP TABLE stored")})
                QVERIFY2(query.exec(statement), qPrintable(statement));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("patch-order"));

        ProjectReader reader;
        OwnedProject read(reader.readProject(path));
        QVERIFY(read);
        QVERIFY2(reader.getProblems().isEmpty(), qPrintable(ProjectReader::problemsText(reader.getProblems())));
        const QStringList expected = roundTripStored(ProjectSnapshot::take(*original));
        const QStringList actual = roundTripStored(ProjectSnapshot::take(*read));
        QVERIFY2(actual == expected, qPrintable(ProjectSnapshot::firstDifference(expected, actual)));
        int patched = 0;
        for (int i = 0; i < read->getProjectElementsCount(); ++i) {
            const QSharedPointer<ProjectElement> element = read->getProjectElementAt(i);
            for (int c = 0; c < element->getChannelCount(); ++c) {
                const QSharedPointer<ChannelItem> channel = element->getChannelAt(c);
                if (!channel->isAddressed())
                    continue;
                ++patched;
                QVERIFY(read->getProjectElementsAtChannel(channel->getUniverseIndex(), channel->getAddress())
                            .contains(qMakePair(element, c)));
            }
        }
        QVERIFY(patched > 0);
    }

    void originalTablesKeepTheirRows_data() { roundTrip_data(); }

    // The rows of the tables older files have, as a file saved before the added tables
    // holds them (tests/projectfile/data/<family>-tables.txt, saved from the same project).
    // The dump of this run is left in the working folder.
    void originalTablesKeepTheirRows()
    {
        QFETCH(QString, family);
        QFETCH(int, slaves);
        QFETCH(int, universes);
        OwnedProject project = roundTripProject(family, slaves, universes);
        const QString path = m_dir.filePath(family + QStringLiteral("-tables.cfg"));
        ProjectSaver saver;
        QVERIFY2(saver.saveProject(project.get(), path), qPrintable(saver.errorString()));
        QStringList lines;
        const QMap<QString, QStringList> tables = dumpFile(path);
        for (auto it = tables.constBegin(); it != tables.constEnd(); ++it) {
            if (roundTripAddedTables().contains(it.key()))
                continue;
            lines << QStringLiteral("== ") + it.key();
            lines << it.value();
        }
        QFile dump(family + QStringLiteral("-tables.txt"));
        QVERIFY(dump.open(QIODevice::WriteOnly | QIODevice::Truncate));
        dump.write(lines.join(QLatin1Char('\n')).toUtf8() + '\n');
        dump.close();

        QFile reference(qEnvironmentVariable("NV_SOURCE_DIR") + QStringLiteral("/tests/projectfile/data/") + family
                        + QStringLiteral("-tables.txt"));
        QVERIFY2(reference.open(QIODevice::ReadOnly), qPrintable(reference.fileName()));
        const QStringList expected = QString::fromUtf8(reference.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        lines.removeAll(QString());
        // One change is meant: an empty text of the device library is written as an
        // empty text now, no longer as NULL.
        QString table;
        for (int i = 0; i < qMin(lines.size(), expected.size()); ++i) {
            if (lines.at(i).startsWith(QLatin1String("== ")))
                table = lines.at(i);
            QStringList fields = expected.at(i).split(QLatin1Char('|'));
            const QStringList actual = lines.at(i).split(QLatin1Char('|'));
            for (int f = 0; f < fields.size() && f < actual.size(); ++f) {
                if (table.startsWith(QLatin1String("== DL_")) && fields.at(f) == QLatin1String("NULL")
                    && actual.at(f).isEmpty())
                    fields[f].clear();
            }
            QVERIFY2(actual == fields,
                     qPrintable(QStringLiteral("line %1:\n  %2\n  %3").arg(i).arg(expected.at(i), lines.at(i))));
        }
        QCOMPARE(lines.size(), expected.size());
    }

    void everyTableAsSavedBefore_data() { roundTrip_data(); }

    // Every table of a saved file holds the rows, in their order, that an earlier version
    // of the saver wrote for the same project: tests/projectfile/data/saved-tables.txt
    // holds per table the number of rows and a digest of them. The lines of this run are
    // left in the working folder (<family>-saved-tables.txt).
    void everyTableAsSavedBefore()
    {
        QFETCH(QString, family);
        QFETCH(int, slaves);
        QFETCH(int, universes);
        OwnedProject project = roundTripProject(family, slaves, universes);
        const QString path = m_dir.filePath(family + QStringLiteral("-saved.cfg"));
        ProjectSaver saver;
        QVERIFY2(saver.saveProject(project.get(), path), qPrintable(saver.errorString()));
        QStringList lines;
        const QMap<QString, QStringList> tables = dumpFile(path);
        for (auto it = tables.constBegin(); it != tables.constEnd(); ++it) {
            const QByteArray rows = it.value().join(QLatin1Char('\n')).toUtf8();
            lines << QStringLiteral("%1 %2 %3 %4")
                         .arg(family, it.key())
                         .arg(it.value().size())
                         .arg(QString::fromLatin1(QCryptographicHash::hash(rows, QCryptographicHash::Sha256).toHex()));
        }
        QFile dump(family + QStringLiteral("-saved-tables.txt"));
        QVERIFY(dump.open(QIODevice::WriteOnly | QIODevice::Truncate));
        dump.write(lines.join(QLatin1Char('\n')).toUtf8() + '\n');
        dump.close();

        QFile reference(qEnvironmentVariable("NV_SOURCE_DIR") + QStringLiteral("/tests/projectfile/data/saved-tables.txt"));
        QVERIFY2(reference.open(QIODevice::ReadOnly), qPrintable(reference.fileName()));
        QStringList expected;
        for (const QString& line : QString::fromUtf8(reference.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (line.startsWith(family + QLatin1Char(' ')))
                expected << line;
        }
        QVERIFY(!expected.isEmpty());
        for (int i = 0; i < qMin(lines.size(), expected.size()); ++i)
            QVERIFY2(lines.at(i) == expected.at(i), qPrintable(QStringLiteral("\n  %1\n  %2").arg(expected.at(i), lines.at(i))));
        QCOMPARE(lines.size(), expected.size());
    }
};

NV_TEST_MAIN(TestProjectRoundTrip)
#include "tst_projectroundtrip.moc"
