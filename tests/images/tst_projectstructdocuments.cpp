/*
 * Checks two things a builder gives besides the image: JSON documents that tell which zones and
 * page items a user gets, and the result of checking a project against the limits of the image.
 * The documents come as a map from user number to JSON text, with -1 for the administrator.
 * checkConfiguration() returns pairs of a problem and a number, which checkConfigurationMessage()
 * turns into text. Scene, event and zone indexes in the JSON follow the builder's own numbering,
 * so a change there shows up here too.
 */
#include "images/projectstruct.h"
#include "images/projectstructtesthelpers.h"
#include "images/projectstructfactory.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/smartphonezone.h"
#include "model/hardware/smartphonezoneconfigitem.h"
#include "model/hardware/systemsettings.h"
#include "model/hardware/user.h"
#include "model/project.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectstatus.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

using namespace projectstructtest;

namespace {

// The project and the caller share the zone. Its number is its position in the project plus one,
// so the first zone added is 1.
QSharedPointer<ProjectZone> addZone(Project& project, const QString& name)
{
    QSharedPointer<ProjectZone> zone(new ProjectZone);
    zone->setName(name);
    project.addProjectZone(zone);
    return zone;
}

// A missing key gives an empty object here, not an error. Finding empty arrays thus means little
// until the keys themselves have been compared, as administratorOnly() does.
QJsonObject elementsOf(const QJsonObject& zone)
{
    return zone.value(QStringLiteral("elements")).toObject();
}

} // namespace

class TestProjectStructDocuments : public QObject
{
    Q_OBJECT

private slots:
    void administratorOnly()
    {
        Project project(QStringLiteral("NV515"));
        addZone(project, QStringLiteral("Hall"));
        addZone(project, QStringLiteral("Garden"));
        const QMap<int, QByteArray> documents = build(project)->getUsersJsons();
        QCOMPARE(documents.keys(), QList<int>{-1});
        const QJsonObject admin = QJsonDocument::fromJson(documents.value(-1)).object();
        QCOMPARE(admin.value(QStringLiteral("label")).toString(), QStringLiteral("ADMIN"));
        QCOMPARE(admin.value(QStringLiteral("editableScenes")).toBool(), true);
        const QJsonArray zones = admin.value(QStringLiteral("zones")).toArray();
        QCOMPARE(zones.size(), 2);
        // index is the builder's zone number, which starts at 1, while position is the place in
        // this list and starts at 0. Garden is therefore index 2 at position 1.
        QCOMPARE(zones.at(1).toObject().value(QStringLiteral("index")).toInt(), 2);
        QCOMPARE(zones.at(1).toObject().value(QStringLiteral("position")).toInt(), 1);
        // The page was given no name here, so the label is the zone's name. In pageItems() the
        // page name Lobby wins over the zone name Hall.
        QCOMPARE(zones.at(1).toObject().value(QStringLiteral("label")).toString(), QStringLiteral("Garden"));
        QVERIFY(zones.at(0).toObject().value(QStringLiteral("masterable")).toBool());
        // A zone without items or fixtures still lists seven empty arrays.
        const QJsonObject elements = elementsOf(zones.at(0).toObject());
        // keys() returns the names in sorted order, so the expected list has to be sorted as well.
        // The extra parentheses keep its commas from splitting the macro argument.
        QCOMPARE(elements.keys(), (QStringList{"devices", "events", "eventsValue", "movies", "programs", "scenes",
                                               "statuses"}));
        for (const QString& key : elements.keys())
            QVERIFY(elements.value(key).toArray().isEmpty());
    }

    void allowedAndMasterZones()
    {
        Project project(QStringLiteral("NV515"));
        const auto a = addZone(project, QStringLiteral("A"));
        const auto b = addZone(project, QStringLiteral("B"));
        const auto c = addZone(project, QStringLiteral("C"));
        QSharedPointer<User> user(new User(QStringLiteral("anna"), QStringLiteral("x")));
        user->setPermissions(User::LoginAllowed);
        // B is the only zone in both lists. A is shown but not masterable, B is shown and
        // masterable, and C is left out, since master rights alone do not make a zone visible.
        user->setAllowedZones({a, b});
        user->setAllowedMasterZones({b, c});
        project.getSystemSettings()->addUser(user);
        const QMap<int, QByteArray> documents = build(project)->getUsersJsons();
        QCOMPARE(documents.keys(), (QList<int>{-1, 0}));
        const QJsonObject anna = QJsonDocument::fromJson(documents.value(0)).object();
        QCOMPARE(anna.value(QStringLiteral("editableScenes")).toBool(), false);
        const QJsonArray zones = anna.value(QStringLiteral("zones")).toArray();
        QCOMPARE(zones.size(), 2);
        QCOMPARE(zones.at(0).toObject().value(QStringLiteral("label")).toString(), QStringLiteral("A"));
        QCOMPARE(zones.at(0).toObject().value(QStringLiteral("masterable")).toBool(), false);
        QCOMPARE(zones.at(1).toObject().value(QStringLiteral("masterable")).toBool(), true);
    }

    void pageItems()
    {
        Project project(QStringLiteral("NV515"));
        const auto zone = addZone(project, QStringLiteral("Hall"));
        const auto other = addZone(project, QStringLiteral("Yard"));
        QList<QSharedPointer<ProjectScene>> scenes;
        for (int i = 0; i < 3; ++i) {
            scenes.append(QSharedPointer<ProjectScene>(new ProjectScene));
            project.addProjectScene(scenes.last());
        }
        scenes[0]->setProjectZone(zone);
        scenes[1]->setProjectZone(other);
        scenes[2]->setProjectZone(zone);
        scenes[2]->setEditable(true);
        QSharedPointer<ProjectStatus> status(new ProjectStatus(5));
        project.addProjectStatus(status);
        QSharedPointer<ProjectEvent> internal(new ProjectEvent);
        internal->setInternal();
        project.addProjectEvent(internal);
        QSharedPointer<ProjectEvent> powerOn(new ProjectEvent);
        powerOn->setPowerOn();
        project.addProjectEvent(powerOn);

        SmartphoneZone* page = zone->smartphoneZone();
        page->addItem(QSharedPointer<SmartphoneZoneConfigItem>(new SmartphoneZoneConfigItem(scenes[0])));
        page->addItem(QSharedPointer<SmartphoneZoneConfigItem>(new SmartphoneZoneConfigItem(scenes[1]))); // other zone
        QSharedPointer<SmartphoneZoneConfigItem> kept(new SmartphoneZoneConfigItem(scenes[2]));
        kept->setName(QStringLiteral("Welcome"));
        kept->setAllowMaster(true);
        page->addItem(kept);
        QSharedPointer<SmartphoneZoneConfigItem> withState(new SmartphoneZoneConfigItem);
        withState->setType(SmartphoneZoneConfigItem::Event, internal, status);
        page->addItem(withState);
        page->addItem(QSharedPointer<SmartphoneZoneConfigItem>(new SmartphoneZoneConfigItem(powerOn)));
        page->setName(QStringLiteral("Lobby"));
        // The page holds the zone's scenes and the scenes hold the zone: break the cycle.
        const auto cleanup = qScopeGuard([&scenes] {
            // A scope guard does this, not a plain loop at the end, because a failing QCOMPARE
            // returns at once. The guard captures scenes by reference and is declared after it, so
            // the list still exists when the guard runs.
            for (const auto& scene : scenes)
                scene->setProjectZone(QSharedPointer<ProjectZone>());
        });

        const auto builder = build(project);
        const QJsonObject object = builder->getZoneJsonObject(zone, false);
        QCOMPARE(object.value(QStringLiteral("label")).toString(), QStringLiteral("Lobby"));
        const QJsonObject elements = elementsOf(object);
        const QJsonArray sceneItems = elements.value(QStringLiteral("scenes")).toArray();
        // The page selects all three scenes; scenes[1] lies in "Yard" and is left out.
        QCOMPARE(sceneItems.size(), 2);
        QCOMPARE(sceneItems.at(0).toObject().value(QStringLiteral("index")).toInt(), 0);
        const QJsonObject welcome = sceneItems.at(1).toObject();
        QCOMPARE(welcome.value(QStringLiteral("label")).toString(), QStringLiteral("Welcome"));
        // The item is second in the array, but index must be the scene's number in the image, so
        // it is compared with getSceneIndex() and not with its place.
        QCOMPARE(welcome.value(QStringLiteral("index")).toInt(), builder->getSceneIndex(scenes[2]));
        QCOMPARE(welcome.value(QStringLiteral("isSceneEditable")).toBool(), true);
        QCOMPARE(welcome.value(QStringLiteral("isMasterEditable")).toBool(), true);
        const QJsonArray events = elements.value(QStringLiteral("events")).toArray();
        QCOMPARE(events.size(), 2);
        // The first internal event has number 0. Its item carries the status as its element: 5 is
        // the number the status was made with, and 6 is the element type reported for it.
        QCOMPARE(events.at(0).toObject().value(QStringLiteral("index")).toInt(), 0);
        QCOMPARE(events.at(0).toObject().value(QStringLiteral("elementIndex")).toInt(), 5);
        QCOMPARE(events.at(0).toObject().value(QStringLiteral("elementType")).toInt(), 6);
        // A power-on event has no number, so index is -1, just as getEventNumber() gives. The item
        // was made without a status, so elementIndex is -1 and elementType 0. A reader has to take
        // -1 as none, not as a position.
        QCOMPARE(events.at(1).toObject().value(QStringLiteral("index")).toInt(), -1);
        QCOMPARE(events.at(1).toObject().value(QStringLiteral("elementIndex")).toInt(), -1);
        QCOMPARE(events.at(1).toObject().value(QStringLiteral("elementType")).toInt(), 0);
        QVERIFY(builder->getZoneJsonObject(QSharedPointer<ProjectZone>(), true).isEmpty());
        QVERIFY(builder->getUserJsonObject(QSharedPointer<User>()).isEmpty());
    }

    void checksPass()
    {
        Project project(QStringLiteral("NV515"));
        QSharedPointer<ProjectProgram> program(new ProjectProgram);
        program->setForceSend(true);
        program->addStep(QSharedPointer<ProgramStep>(new ProgramStep));
        project.addProjectProgram(program);
        const ProjectStruct::CheckResult result = build(project)->checkConfiguration(nullptr);
        QVERIFY(result.isEmpty());
        QCOMPARE(ProjectStruct::checkConfigurationMessage(result), QStringLiteral("Configuration verified successfully."));
    }

    void checksFail()
    {
        Project project(QStringLiteral("NV515"));
        // Both counts are one above the limit: 1025 scenes against 1024, and 201 masks against
        // 200. The scenes are forced so that they are selected and counted; the masks are counted
        // without any flag.
        for (int i = 0; i < 1025; ++i) {
            QSharedPointer<ProjectScene> scene(new ProjectScene);
            scene->setForceSend(true);
            project.addProjectScene(scene);
        }
        for (int i = 0; i < 201; ++i)
            project.addProjectMask(QSharedPointer<ProjectMask>(new ProjectMask));
        QList<QSharedPointer<ProjectProgram>> empty;
        for (int i = 0; i < 2; ++i) {
            empty.append(QSharedPointer<ProjectProgram>(new ProjectProgram));
            empty.last()->setForceSend(true);
            project.addProjectProgram(empty.last());
        }
        const auto builder = build(project);
        QList<QSharedPointer<ProjectProgram>> programs;
        const ProjectStruct::CheckResult result = builder->checkConfiguration(&programs);
        // For scenes and masks the second value is the limit, not the amount found; for programs
        // it is how many have no steps. The order of the pairs matters to this comparison and to
        // the message.
        QCOMPARE(result, (ProjectStruct::CheckResult{{ProjectStruct::TooManyScenes, 1024},
                                                     {ProjectStruct::TooManyMasks, 200},
                                                     {ProjectStruct::ProgramsWithoutSteps, 2}}));
        QCOMPARE(programs.size(), 2);
        QVERIFY(programs.contains(empty[0]) && programs.contains(empty[1]));
        QCOMPARE(ProjectStruct::checkConfigurationMessage(result),
                 QStringLiteral("Configuration verification failed.\n-There is more than 1024 index of scene"
                                "\n-There is more than 200 index of mask"
                                "\n-There is at least one program without any step"));
        // Only 1024 scene records and values; the 1025th scene has an index but no record.
        QCOMPARE(builder->getScenesValuesSize(), 1024 * 512);
        // An index from getSceneIndex() can thus lie past the last record, which is 1023, so it
        // must be checked before it is used to address one.
        QCOMPARE(builder->getSceneIndex(project.getProjectSceneAt(1024)), 1024);
        // The mask past the 200 slots has none either: the DMX output records that follow
        // are those of a project without masks.
        Project plain(QStringLiteral("NV515"));
        // Masks start at 0x9096C and take 527 bytes each, so the 200 slots end at 0x9096C + 527 *
        // 200 = 0xAA524, the value of kDmxOutputs. A 201st mask written there would change these
        // four bytes.
        QCOMPARE(QByteArray(builder->getConfig() + 0x9096C + 527 * 200, 4),
                 QByteArray(build(plain)->getConfig() + 0x9096C + 527 * 200, 4));
    }

    // 300 movies give no finding on the NV517, a type for which the builder counts no shows. No
    // event plays them either.
    void showCheckOnlyWithShows()
    {
        Project project(QStringLiteral("NV517"));
        for (int i = 0; i < 300; ++i) {
            QSharedPointer<ProjectMovie> movie(new ProjectMovie(QStringLiteral("NV517"), false));
            project.addProjectMovie(movie);
        }
        QVERIFY(build(project, DEVICE_NV517)->checkConfiguration(nullptr).isEmpty());
    }
};

NV_TEST_MAIN(TestProjectStructDocuments)
#include "tst_projectstructdocuments.moc"
