#include "model/hardware/analoginputconfig.h"
#include "model/hardware/analoginputzoneconfig.h"
#include "model/hardware/dmxmodbusmodule.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/smartphonezone.h"
#include "model/hardware/systemsettings.h"
#include "model/hardware/user.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectsequence.h"
#include "touchpanel/model/touchpanelconfiglistmodel.h"
#include "touchpanel/model/tpaction.h"
#include "touchpanel/model/tpconfig.h"
#include "touchpanel/model/tpimageresource.h"
#include "touchpanel/model/tppage.h"
#include "touchpanel/model/tpwidget.h"
#include "touchpanel/model/tpwidgetitem.h"
#include "projectfile/projectreader.h"
#include "projectfile/projectsaver.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "support/testenv.h"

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
                QStringList lines;
                while (rows.next()) {
                    QStringList values;
                    for (int i = 0; i < rows.record().count(); ++i) {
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
// - only the smartphone pages of listed zones are stored, and no empty item;
// - a user's zones are positions in the zone list, which the global zone is not in;
// - a value range and the events it triggers name each other (the event editor sets
//   both sides; the fixture sets only the range's side of two of them);
// - touch-panel buttons control scenes, masks, programs, shows and statuses only;
// - pictures come from the image store, which keeps one resource per picture (the
//   fixture makes a resource per use).
void roundTripNormalise(Project& project)
{
    SmartphoneZone* global = project.globalZone()->smartphoneZone();
    while (global->getItemsCount() > 0)
        global->removeItem(0);
    for (int z = 0; z < project.getProjectZonesCount(); ++z) {
        SmartphoneZone* page = project.getProjectZoneAt(z)->smartphoneZone();
        for (int i = page->getItemsCount() - 1; i >= 0; --i) {
            if (!page->getItemAt(i))
                page->removeItem(i);
        }
    }
    const QSharedPointer<SystemSettings> settings = project.getSystemSettings();
    for (int u = 0; u < settings->getUsersCount(); ++u) {
        QList<QSharedPointer<ProjectZone>> zones = settings->getUserAt(u)->getAllowedZones();
        zones.removeAll(project.globalZone());
        settings->getUserAt(u)->setAllowedZones(zones);
    }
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
// as embedded fonts, and the file keeps no input control targets.
QStringList roundTripStored(QStringList lines)
{
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const QString& line) {
                                   return line.startsWith(QLatin1String("font "))
                                          || line.startsWith(QLatin1String("input:"));
                               }),
                lines.end());
    return lines;
}

} // namespace

// Save, read, save again: the project read is the one saved, and both files hold the
// same rows.
class TestProjectRoundTrip : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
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
        ProjectFixture::Options options;
        options.family = family;
        options.slaves = slaves;
        options.universes = universes;
        options.fixtures = 6;
        OwnedProject original(ProjectFixture::build(options).release());
        ProjectFixture::addCrossReferences(*original);
        ProjectFixture::addShows(*original);
        ProjectFixture::addElementGroups(*original);
        roundTripNormalise(*original);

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
};

QTEST_MAIN(TestProjectRoundTrip)
#include "tst_projectroundtrip.moc"
