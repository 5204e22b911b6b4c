/*
 * Checks that a copied project equals its source and shares no object with it. Sources come from
 * the fixtures and are copied whole, as a snapshot or in slices. The results are then compared as
 * text snapshots, as sets of object addresses or as the rows both sides save to a project file.
 * Other tests edit or destroy one side and look at the other. The free functions make the richest
 * source, produce each kind of copy and read saved files back.
 */
#include "support/testenv.h"

#include "clonerfixture.h"

#include "core/controllerfamily.h"
#include "editing/projectcloner.h"
#include "editing/projectmap.h"
#include "editing/slicedprojectcloner.h"
#include "model/eventaction.h"
#include "model/hardware/devicelibrary.h"
#include "model/hardware/dmxchannelconfig.h"
#include "model/hardware/dmxmodbusmodule.h"
#include "model/hardware/dmxoutconfig.h"
#include "model/hardware/driver.h"
#include "model/hardware/systemsettings.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectelementgroup.h"
#include "model/hardware/projectzone.h"
#include "model/movielayer.h"
#include "model/project.h"
#include "model/projectmovie.h"
#include "model/universechannels.h"
#include "model/projectevent.h"
#include "model/projectprogram.h"
#include "model/projectsceneprogramgroup.h"
#include "model/projectscene.h"
#include "projectfile/projectsaver.h"
#include "support/projectfixture.h"
#include "support/projectsnapshot.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/touchpanelimageresources.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tpimageresource.h"
#include "model/touchpanel/tppage.h"
#include "support/testregistry.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Every row of every table of a saved project file, table by table in name order and
// row by row in the order written, as text.
QStringList clonerSavedRows(const QString& fileName)
{
    QStringList rows;
    // The file name makes the connection name distinct, since Qt keeps connections in one table
    // for the whole process.
    const QString connection = QStringLiteral("cloner-%1").arg(fileName);
    {
        // The inner scope destroys the database handle and the queries before removeDatabase,
        // which must not run while any of them still uses the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(fileName);
        if (!db.open())
            return {QStringLiteral("cannot open %1").arg(fileName)};
        QSqlQuery tables(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"), db);
        QStringList names;
        while (tables.next())
            names << tables.value(0).toString();
        for (const QString& table : names) {
            // Sorting by rowid keeps the order of writing, so two projects that save the same rows
            // in another order compare as different. The quotes allow for table names that SQL
            // would otherwise read as keywords.
            QSqlQuery query(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table), db);
            while (query.next()) {
                QStringList values;
                for (int c = 0; c < query.record().count(); ++c) {
                    const QVariant value = query.value(c);
                    // Binary values are written as hex, because reading them as text could turn
                    // different bytes into the same string.
                    values << (value.type() == QVariant::ByteArray
                                   ? QString::fromLatin1(value.toByteArray().toHex())
                                   : value.toString());
                }
                // A row of table T with the values 1, a and 0 becomes "T: 1|a|0".
                // clonerEmptyTables cuts at the first colon, and the picture check relies on the
                // bar before the last value.
                rows << QStringLiteral("%1: %2").arg(table, values.join(QLatin1Char('|')));
            }
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return rows;
}

// The rows the project saves to; a line saying why where the save fails.
QStringList clonerRowsOf(Project* project)
{
    // The folder is deleted on return, so the rows are read into memory first. A new folder for
    // each call also gives a new path, and with it a new connection name in clonerSavedRows.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("project.nvd"));
    ProjectSaver saver;
    if (!saver.saveProject(project, file))
        return {QStringLiteral("not saved: ") + saver.errorString()};
    return clonerSavedRows(file);
}

// The cross-referenced project with every field of every table of the project file varied:
// a page of looks whose fills share one picture, a page whose fills have a picture each,
// and phone controls showing the state of each kind of element.
std::unique_ptr<Project> clonerEveryFieldProject(const QString& family)
{
    std::unique_ptr<Project> project = crossReferencedProject(family);
    // This page is remembered because the loop below must pass it by: giving its fills pictures of
    // their own would undo the case of one picture shared by many fills.
    const QSharedPointer<TpPage> shared = ProjectFixture::addTouchpanelWidgets(*project);
    ProjectFixture::varyTouchpanelLooks(*shared, 1);
    // The second call adds the widgets whose fills do get separate pictures, so it has to come
    // before the loop that walks the pages.
    ProjectFixture::addTouchpanelWidgets(*project);
    for (const QSharedPointer<TpConfig>& config : project->getTpConfigModel()->configList()) {
        for (const QSharedPointer<TpPage>& page : config->pages()) {
            if (page != shared)
                ProjectFixture::addPicturesOfTheirOwn(*page);
        }
    }
    ProjectFixture::addEveryField(*project);
    ProjectFixture::addPhoneStateItems(*project);
    project->listenForChanges();
    return project;
}

// A copy of the project as each of the program's copies makes it: the whole copy (saving
// for another family), the upload's snapshot and the autosave's copy made in slices.
QSharedPointer<Project> clonerCopy(Project* source, const QString& kind)
{
    // cloned hands over a bare pointer that the caller must own, while snapshot already returns a
    // shared one.
    if (kind == QLatin1String("cloned"))
        return QSharedPointer<Project>(ProjectCloner::cloned(source));
    if (kind == QLatin1String("snapshot"))
        return ProjectCloner::snapshot(source);
    // The sliced copy arrives by signal, so wait runs the event loop for up to 60 seconds. A
    // refused start, a timeout or a second signal gives a null pointer, which the caller checks.
    // The project in the signal's argument is owned by nobody yet, and the shared pointer takes it
    // over.
    SlicedProjectCloner cloner;
    QSignalSpy spy(&cloner, &SlicedProjectCloner::copied);
    if (!cloner.start(source) || !spy.wait(60000) || spy.count() != 1)
        return {};
    return QSharedPointer<Project>(spy.at(0).at(0).value<Project*>());
}

// The tables of the project file's own layout that hold no row, but for those the layout
// always leaves empty and those of what the family's controllers do not have.
QStringList clonerEmptyTables(const QStringList& rows, const QString& family)
{
    // The names repeat once per row, which does no harm as the list is only asked whether it
    // contains a table. "Tp_Brush: 1|2" gives "Tp_Brush".
    QStringList filled;
    for (const QString& row : rows)
        filled << row.section(QLatin1Char(':'), 0, 0);
    QStringList unused{QStringLiteral("DMXoutChannel"), QStringLiteral("digitalModules"),
                       QStringLiteral("analogModules"), QStringLiteral("keyboards"),
                       QStringLiteral("sceneEntry"), QStringLiteral("movieEntry")};
    // A family without analog outputs or without PID control cannot fill the matching table, so an
    // empty one is expected there and must not fail the test.
    const ControllerFamily::Limits& limits = ControllerFamily::limitsOf(family);
    if (limits.analogOutputs == 0)
        unused << QStringLiteral("driversAnalogOutputs");
    if (!limits.pid)
        unused << QStringLiteral("pidController");
    QStringList empty;
    // Only tables of the original layout count: those that ProjectSaver reports as added are
    // passed over even when they hold no row.
    for (const QPair<QString, QStringList>& table : ProjectSaver::tables()) {
        if (!ProjectSaver::isAddedTable(table.first) && !filled.contains(table.first) && !unused.contains(table.first))
            empty << table.first;
    }
    return empty;
}

} // namespace

// Each test builds its own source project, so the tests can run in any order or alone.
class TestProjectCloner : public QObject
{
    Q_OBJECT

private slots:
    // Registers the pointer type so that the QSignalSpy in clonerCopy can store the signal's
    // project in a QVariant and give it back.
    void initTestCase() { qRegisterMetaType<Project*>(); }

    void copiesEverything_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("NV515") << QStringLiteral("NV515");
        QTest::newRow("NV517") << QStringLiteral("NV517");
        QTest::newRow("NV296") << QStringLiteral("NV296");
    }

    // Same content, reference for reference, and nothing of the copy in the source.
    void copiesEverything()
    {
        QFETCH(QString, family);
        std::unique_ptr<Project> source = crossReferencedProject(family);
        const QStringList before = ProjectSnapshot::take(*source);
        // The comparison below looks for differences only. A "foreign" line already in the source
        // could turn up in the copy as well and pass as equal, so the source has to start without
        // one.
        QVERIFY(before.filter(QStringLiteral("foreign")).isEmpty());

        std::unique_ptr<Project> copy(ProjectCloner::cloned(source.get()));
        QVERIFY(copy);
        // With a QObject parent the copy would have a second owner besides the unique_ptr, and
        // would be deleted along with that parent.
        QVERIFY(!copy->parent());
        QCOMPARE(copy->getDriverType(), family);
        ProjectSnapshot::verifySame(before, ProjectSnapshot::take(*copy));
        // Looking things up created nothing in the source.
        ProjectSnapshot::verifySame(before, ProjectSnapshot::take(*source));

        // Equal text does not prove separate objects. The first check compares the objects each
        // project holds; the second takes what the copy points to, which may lie outside what it
        // holds, and looks for source objects among it.
        const QSet<const void*> sourceObjects = ProjectSnapshot::objects(*source);
        const QSet<const void*> copyObjects = ProjectSnapshot::objects(*copy);
        QVERIFY(!sourceObjects.intersects(copyObjects));
        QSet<const void*> shared = ProjectSnapshot::references(*copy);
        shared.intersect(sourceObjects);
        QVERIFY2(shared.isEmpty(), "an object of the copy refers to an object of the source");
    }

    // The copy saves to the same rows as its source: nothing is lost on the way to the
    // autosave file.
    void savesLikeTheSource()
    {
        std::unique_ptr<Project> source = crossReferencedProject(QStringLiteral("NV515"));
        std::unique_ptr<Project> copy(ProjectCloner::cloned(source.get()));
        const QStringList expected = clonerRowsOf(source.get());
        // If both saves failed with the same message, the two lists would still be equal. Finding
        // a row with "Show 01" proves that real content was written.
        QVERIFY(expected.filter(QStringLiteral("Show 01")).size() > 0);
        ProjectSnapshot::verifySame(expected, clonerRowsOf(copy.get()));
    }

    void everyCopySavesTheSourcesRows_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("kind");
        // Three families times three kinds give nine runs, tagged like "NV515, sliced", so a
        // failure names the copy that caused it.
        for (const char* family : {"NV515", "NV517", "NV296"}) {
            for (const char* kind : {"cloned", "snapshot", "sliced"})
                QTest::addRow("%s, %s", family, kind) << QString::fromLatin1(family) << QString::fromLatin1(kind);
        }
    }

    // Every copy the program makes saves to the rows of its source, every column of every
    // table, and holds no object of the source: a phone control keeps the element whose
    // state it shows, every fill its picture.
    void everyCopySavesTheSourcesRows()
    {
        QFETCH(QString, family);
        QFETCH(QString, kind);
        std::unique_ptr<Project> source = clonerEveryFieldProject(family);
        const QSharedPointer<Project> copy = clonerCopy(source.get(), kind);
        QVERIFY(copy);

        const QStringList expected = clonerRowsOf(source.get());
        // A table without rows would compare equal and prove nothing. This makes the test fail
        // when the fixture stops filling a table, instead of quietly covering less.
        const QStringList empty = clonerEmptyTables(expected, family);
        QVERIFY2(empty.isEmpty(), qPrintable(QStringLiteral("no rows in ") + empty.join(QStringLiteral(", "))));
        // Every fill has a picture, and the file keeps each.
        const QStringList brushes = expected.filter(QRegularExpression(QStringLiteral("^Tp_Brush: ")));
        QVERIFY(!brushes.isEmpty());
        // Only the last column is looked at. The bar belongs to the match, so a row ending in "|0"
        // fails while one ending in "|10" passes.
        for (const QString& brush : brushes)
            QVERIFY2(!brush.endsWith(QLatin1String("|0")), qPrintable(brush));
        ProjectSnapshot::verifySame(expected, clonerRowsOf(copy.data()));

        // Held and referenced objects of the copy are put into one set, so a single intersection
        // covers both ways of keeping hold of the source.
        QSet<const void*> shared = ProjectSnapshot::references(*copy);
        shared.unite(ProjectSnapshot::objects(*copy));
        shared.intersect(ProjectSnapshot::objects(*source));
        QVERIFY2(shared.isEmpty(), "the copy holds or refers to an object of the source");
    }

    // Shows play the copy's own scenes, programs and streams, on layers of their own.
    void showsPlayTheCopysContent()
    {
        std::unique_ptr<Project> source = crossReferencedProject(QStringLiteral("NV515"));
        std::unique_ptr<Project> copy(ProjectCloner::cloned(source.get()));
        // Movie 1 is the show under test, and movie 0 is the stream it plays.
        const QSharedPointer<ProjectMovie> show = copy->getProjectMovieAt(1);
        QVERIFY(show->isSceneUsed(copy->getProjectSceneAt(0)));
        // Asking for the source's scene too shows that the use was moved to the copy's scene, not
        // merely added to the old one.
        QVERIFY(!show->isSceneUsed(source->getProjectSceneAt(0)));
        QVERIFY(show->isProgramUsed(copy->getProjectProgramAt(0)));
        QVERIFY(show->isMovieUsed(copy->getProjectMovieAt(0)));
        QVERIFY(!show->isMovieUsed(source->getProjectMovieAt(0)));
        QVERIFY(show->layer(0) != source->getProjectMovieAt(1)->layer(0));
        // The element's pointer back to its layer must be set anew as well; a copied pointer would
        // still lead to the source's layer.
        QCOMPARE(show->layer(1)->elementAtIndex(0)->layer(), show->layer(1).data());
        QCOMPARE(copy->getProjectMovieAt(0)->streamFramesCount(), 3);
        // The cast gives both sides the same type, which QCOMPARE requires.
        QCOMPARE(int(copy->getProjectMovieAt(0)->streamFrame(1)->getArray(0)[4]), 200);
        // The plan group holds the copy's elements.
        QCOMPARE(copy->getProjectElementGroupsCount(), 1);
        QCOMPARE(copy->getProjectElementGroupAt(0)->getProjectElements(),
                 (QList<QSharedPointer<ProjectElement>>{copy->getProjectElementAt(0), copy->getProjectElementAt(1)}));
        // Membership is stored in both directions, so the way from element to group is checked as
        // well as the list above.
        QCOMPARE(copy->getProjectElementAt(1)->getProjectElementGroup(), copy->getProjectElementGroupAt(0));
    }

    void keepsEveryAction()
    {
        std::unique_ptr<Project> source = crossReferencedProject(QStringLiteral("NV515"));
        std::unique_ptr<Project> copy(ProjectCloner::cloned(source.get()));
        const QSharedPointer<ProjectEvent> original = source->getProjectEventAt(1);
        const QSharedPointer<ProjectEvent> copied = copy->getProjectEventAt(1);
        QCOMPARE(copied->getEventActionsCount(), original->getEventActionsCount());
        QList<EventAction::ActionType> kinds;
        for (int i = 0; i < copied->getEventActionsCount(); ++i)
            kinds << copied->getEventActionAt(i)->getAction();
        // These four kinds must be present for the test to mean anything: without PANEL_PAGE the
        // loop below would skip every action and pass. NoAction is among them because an action
        // that does nothing still has to keep its place in the list.
        QVERIFY(kinds.contains(EventAction::PANEL_PAGE));
        QVERIFY(kinds.contains(EventAction::PANEL_SIGNAL));
        QVERIFY(kinds.contains(EventAction::KEYBOARD_DIODE_BLINK_SHORT));
        QVERIFY(kinds.contains(EventAction::NoAction));
        for (int i = 0; i < copied->getEventActionsCount(); ++i) {
            const QSharedPointer<EventAction> action = copied->getEventActionAt(i);
            if (action->getAction() != EventAction::PANEL_PAGE)
                continue;
            // A page action refers to both a config and a page, and each must be the copy's. The
            // cast to the base type is there because QCOMPARE needs equal types on both sides.
            const QSharedPointer<TpConfig> config = copy->getTpConfigModel()->configAt(0);
            QCOMPARE(action->getConfigElement(), config.staticCast<ProjectConfigElement>());
            QCOMPARE(action->getPage(), config->pageAt(1));
        }
    }

    void copiesPictures()
    {
        std::unique_ptr<Project> source = crossReferencedProject(QStringLiteral("NV515"));
        std::unique_ptr<Project> copy(ProjectCloner::cloned(source.get()));
        const QSharedPointer<TpPage> original = source->getTpConfigModel()->configAt(0)->pageAt(0);
        const QSharedPointer<TpPage> copied = copy->getTpConfigModel()->configAt(0)->pageAt(0);
        QVERIFY(original->image() && copied->image());
        // The picture is a new object with the same id and the same bytes. It must also be listed
        // in the copy's own resources, with the source's picture absent from that list.
        QVERIFY(copied->image() != original->image());
        QCOMPARE(copied->image()->idUrl(), original->image()->idUrl());
        QCOMPARE(copied->image()->fileData(), original->image()->fileData());
        QVERIFY(copy->getImageResources()->images().contains(copied->image()));
        QVERIFY(!copy->getImageResources()->images().contains(original->image()));
    }

    void copyOutlivesSource()
    {
        std::unique_ptr<Project> source = crossReferencedProject(QStringLiteral("NV296"));
        // The snapshot is text and must be taken now, because the source no longer exists when it
        // is compared.
        const QStringList before = ProjectSnapshot::take(*source);
        std::unique_ptr<Project> copy(ProjectCloner::cloned(source.get()));
        // Destroys the source while the copy lives on. Anything the copy still borrowed from it,
        // or a parent link between the two, would show in the snapshot taken next or crash it.
        source.reset();
        ProjectSnapshot::verifySame(before, ProjectSnapshot::take(*copy));
    }

    void inputsAboveTheCountStayUntouched()
    {
        std::unique_ptr<Project> source = crossReferencedProject(QStringLiteral("NV515"));
        const QSharedPointer<DMXModbusModule> dmx = source->getSystemSettings()->getMasterDriver()->getDMXinputs();
        // Noted before cloning, so the comparison after it shows whether reading the inputs added
        // any to the source.
        const QList<int> numbers = dmx->storedInputNumbers();
        std::unique_ptr<Project> copy(ProjectCloner::cloned(source.get()));
        QCOMPARE(dmx->storedInputNumbers(), numbers);
        const QSharedPointer<DMXModbusModule> copied = copy->getSystemSettings()->getMasterDriver()->getDMXinputs();
        QCOMPARE(copied->storedInputNumbers(), numbers);
        // The last stored input stands for those a loop up to the input count would not reach. Its
        // scene must be scene 0 of the copy, not of the source.
        const int high = numbers.last();
        QCOMPARE(copied->storedInputConfig(high)->getSceneControl(), copy->getProjectSceneAt(0));
    }

    // A copied zone holds the copy's elements that stand in it, and so the same channels.
    void copiedZoneHoldsItsElements()
    {
        std::unique_ptr<Project> source = crossReferencedProject(QStringLiteral("NV515"));
        const QSharedPointer<ProjectZone> zone = source->getProjectZoneAt(0);
        QCOMPARE(zone->getProjectElements().size(), 6);
        // The channels are worked out before cloning, and at least one must be set; otherwise the
        // comparison further down could match two empty results.
        zone->recalculateChannelsInZone(true);
        QVERIFY(zone->channelsInZone().count(true) > 0);
        std::unique_ptr<Project> copy(ProjectCloner::cloned(source.get()));
        const QSharedPointer<ProjectZone> copied = copy->getProjectZoneAt(0);
        // Translates the zone's elements by index: the one at position 4 in the source project
        // becomes position 4 in the copy. The order within the zone is kept and compared too.
        QList<QSharedPointer<ProjectElement>> expected;
        for (const QSharedPointer<ProjectElement>& element : zone->getProjectElements())
            expected << copy->getProjectElementAt(source->getProjectElementIndex(element));
        QCOMPARE(copied->getProjectElements(), expected);
        QCOMPARE(copied->channelsInZone(), zone->channelsInZone());
        QVERIFY(copied->containsChannel(0, 0));
    }

    // A copied scene listens to the copy's zone, never to the source's, and the source
    // scene keeps listening to its own.
    void scenesListenToTheirOwnZone()
    {
        std::unique_ptr<Project> source = crossReferencedProject(QStringLiteral("NV296"));
        const QSharedPointer<ProjectScene> scene = source->getProjectSceneAt(1);
        QVERIFY(scene && scene->getProjectZone());
        std::unique_ptr<Project> copy(ProjectCloner::cloned(source.get()));
        const QSharedPointer<ProjectScene> copied = copy->getProjectSceneAt(1);
        QVERIFY(copied && copied->getProjectZone());
        // The zones are matched by their index in each project, since the objects themselves must
        // differ.
        QCOMPARE(copied->getProjectZone(), copy->getProjectZoneAt(source->getProjectZoneIndex(scene->getProjectZone())));

        // The spies are created after cloning, so signals sent while the copy was being built are
        // not counted.
        QSignalSpy sourceSpy(scene.data(), &ProjectScene::allValuesChanged);
        QSignalSpy copySpy(copied.data(), &ProjectScene::allValuesChanged);
        // The counts go from 0 and 0 to 1 and 0 here, then to 1 and 1 once the copy's zone
        // reports. A scene connected to both zones would count one too many.
        emit scene->getProjectZone()->zoneUpdated();
        QCOMPARE(sourceSpy.count(), 1);
        QCOMPARE(copySpy.count(), 0);
        emit copied->getProjectZone()->zoneUpdated();
        QCOMPARE(sourceSpy.count(), 1);
        QCOMPARE(copySpy.count(), 1);
    }

    // Channel output settings are held as values until a channel's object is asked for;
    // a copy and its source share none of them, whichever side is edited, and whether
    // the channel had an object or not.
    void channelSettingsStayOnTheirSide()
    {
        std::unique_ptr<Project> source = crossReferencedProject(QStringLiteral("NV296"));
        const QSharedPointer<DMXoutConfig> live = source->getSystemSettings()->dmxUniverse(0);
        std::unique_ptr<Project> copy(ProjectCloner::cloned(source.get()));
        const QSharedPointer<DMXoutConfig> copied = copy->getSystemSettings()->dmxUniverse(0);
        QVERIFY(live && copied && live != copied);
        // First makes sure that the fixture's settings arrived, so that finding 10 and 77 again
        // after the edits means something.
        QCOMPARE(copied->outputSettings(3).minValue, 10);
        QCOMPARE(copied->outputSettings(6).maxValue, 77);

        // The source's edits: through an existing object (3), on a value (6), on a value
        // whose object is made for the edit (7).
        live->getOutputConfig(3)->setRange(11, 22);
        // This is a separate value: changing maxValue has no effect on the universe until
        // setOutputSettings writes it back.
        DMXchannelConfig::Settings values = live->outputSettings(6);
        values.maxValue = 99;
        QVERIFY(live->setOutputSettings(6, values));
        live->getOutputConfig(7)->setMode(DMXchannelConfig::Hysteresis);
        QCOMPARE(copied->outputSettings(3).minValue, 10);
        QCOMPARE(copied->outputSettings(6).maxValue, 77);
        // Asking for the object of channel 7 creates it from the copy's own value, so it is still
        // Linear although the source's channel was switched to Hysteresis.
        QCOMPARE(copied->getOutputConfig(7)->getMode(), DMXchannelConfig::Linear);

        // The copy's edits, and a copy of the copy.
        std::unique_ptr<Project> second(ProjectCloner::cloned(copy.get()));
        // The second copy was made before these two edits, so neither it nor the source may show
        // them: channel 6 stays AlwaysMasterable and channel 4 NeverMasterable in both.
        copied->getOutputConfig(6)->setMasterable(DMXchannelConfig::DeviceDependant);
        copied->getOutputConfig(4)->setMasterable(DMXchannelConfig::AlwaysMasterable);
        QCOMPARE(live->outputSettings(6).masterable, DMXchannelConfig::AlwaysMasterable);
        QCOMPARE(live->getOutputConfig(4)->getMasterable(), DMXchannelConfig::NeverMasterable);
        const QSharedPointer<DMXoutConfig> again = second->getSystemSettings()->dmxUniverse(0);
        QCOMPARE(again->outputSettings(6).masterable, DMXchannelConfig::AlwaysMasterable);
        QCOMPARE(again->outputSettings(4).masterable, DMXchannelConfig::NeverMasterable);
        // Channel 5 has been through two clonings and must still have its hysteresis mode and its
        // upper value of 210.
        QCOMPARE(again->getOutputConfig(5)->getMode(), DMXchannelConfig::Hysteresis);
        QCOMPARE(again->getOutputConfig(5)->getHystUp(), 210);
    }

    // The copy starts from the source's settings and library rather than the defaults:
    // they must be its own objects, wired to the copy and not to the source.
    void settingsAndLibraryAreTheCopysOwn()
    {
        std::unique_ptr<Project> source = crossReferencedProject(QStringLiteral("NV296"));
        std::unique_ptr<Project> copy(ProjectCloner::cloned(source.get()));
        const QSharedPointer<DMXchannelConfig> live =
            source->getSystemSettings()->dmxUniverse(1)->getOutputConfig(7);
        const QSharedPointer<DMXchannelConfig> copied = copy->getSystemSettings()->dmxUniverse(1)->getOutputConfig(7);
        QVERIFY(live && copied && live != copied);
        // Edits the source after copying. The copy must still give the full range from 0 to 255
        // and DeviceDependant.
        live->setRange(10, 20);
        live->setMasterable(DMXchannelConfig::NeverMasterable);
        QCOMPARE(copied->getRange(), std::make_pair(0, 255));
        QCOMPARE(copied->getMasterable(), DMXchannelConfig::DeviceDependant);

        QSignalSpy copyModbus(copy.get(), &Project::useModbusChanged);
        QSignalSpy sourceModbus(source.get(), &Project::useModbusChanged);
        // The opposite of the current value is set, so there is a real change to report whatever
        // the fixture chose. The signal must come from the copy's project alone.
        const bool used = copy->getSystemSettings()->isModbusUsed();
        copy->getSystemSettings()->setUseModbus(!used);
        QCOMPARE(copyModbus.count(), 1);
        QCOMPARE(sourceModbus.count(), 0);
        QCOMPARE(source->getSystemSettings()->isModbusUsed(), used);

        const DeviceLibrary* sourceLibrary = source->getProjectDeviceLibrary();
        DeviceLibrary* copyLibrary = copy->getProjectDeviceLibrary();
        QCOMPARE(copyLibrary->getFixturesCount(), sourceLibrary->getFixturesCount());
        for (int i = 0; i < copyLibrary->getFixturesCount(); ++i) {
            // The first check compares addresses and the second contents: the fixtures are
            // separate objects with equal data.
            QVERIFY(copyLibrary->getFixtureAt(i) != sourceLibrary->getFixtureAt(i));
            QVERIFY(*copyLibrary->getFixtureAt(i) == *sourceLibrary->getFixtureAt(i));
        }
        // Every copied element finds its fixture in the copy's library.
        for (int i = 0; i < copy->getProjectElementsCount(); ++i)
            QVERIFY(copyLibrary->containsFixture(*copy->getProjectElementAt(i)->getFixture()));
        // Removing a fixture from the copy must leave the source one ahead; with a shared library
        // both counts would drop together.
        copyLibrary->removeFixtureAt(0);
        QCOMPARE(source->getProjectDeviceLibrary()->getFixturesCount(), copyLibrary->getFixturesCount() + 1);
    }

    void emptyProject()
    {
        Project source(QStringLiteral("NV517"));
        source.setName(QStringLiteral("Empty"));
        // With no elements to copy, the name and the defaults are what must carry over, and
        // cloning must not create a scene or a touch panel config by itself.
        std::unique_ptr<Project> copy(ProjectCloner::cloned(&source));
        ProjectSnapshot::verifySame(ProjectSnapshot::take(source), ProjectSnapshot::take(*copy));
        QCOMPARE(copy->getProjectScenesCount(), 0);
        QVERIFY(!copy->hasTouchPanelConfig());
    }

    void nullAndLookups()
    {
        // A null source gives a null copy instead of a crash, and a map lacking either project
        // reports itself as not valid.
        QVERIFY(!ProjectCloner::cloned(nullptr));
        Project project(QStringLiteral("NV515"));
        QVERIFY(!ProjectMap(nullptr, &project).valid());
        QVERIFY(!ProjectMap(&project, nullptr).valid());

        std::unique_ptr<Project> source = crossReferencedProject(QStringLiteral("NV515"));
        Project copy(source->getDriverType());
        // The test puts nothing into copy itself: the config and the scene looked up there below
        // are the ones that building the map created, at the same indexes as in the source.
        const ProjectMap map(source.get(), &copy);
        QVERIFY(map.valid());
        QVERIFY(!map.clonedElement(QSharedPointer<ProjectConfigElement>()));
        // Program groups and program steps are not tracked by the map, so asking for their copies
        // gives null, as a null element does.
        QVERIFY(!map.clonedElement(source->getProjectSceneProgramGroupAt(0)));
        QVERIFY(!map.clonedElement(source->getProjectProgramAt(0)->getStep(0)));
        const QSharedPointer<TpConfig> config = source->getTpConfigModel()->configAt(0);
        QCOMPARE(map.clonedElement(config), copy.getTpConfigModel()->configAt(0).staticCast<ProjectConfigElement>());
        // The lookup also works backwards, from scene 2 of the copy to scene 2 of the source.
        QCOMPARE(map.sourceElement(copy.getProjectSceneAt(2)), source->getProjectSceneAt(2).staticCast<ProjectConfigElement>());
        // An element of another project has no copy.
        QVERIFY(!map.clonedElement(project.globalZone()));
        ProjectFixture::releaseReferences(copy);
    }
};

// The class with Q_OBJECT is defined in a source file rather than a header, so its generated moc
// code has to be included after it.
NV_TEST_MAIN(TestProjectCloner)
#include "tst_projectcloner.moc"
