/*
 * Saves projects through ProjectSaver and checks the resulting SQLite file from outside, with the
 * sqlite3 command-line tool and python3 rather than with the program's own reading code. One
 * detailed project is built and saved once in initTestCase, and the schema, row and blob tests
 * read that file without changing it. Other tests build their own projects for fonts, references,
 * universes, replacement, failures, threads and index maps, and save them under other names in the
 * same temporary folder. For the kill test the executable starts itself again with a marker
 * argument, and that child saves in a loop until the parent ends it. The saver, the image store
 * and the project manager are used in-process, so global settings changed by a test are put back
 * before its checks can return.
 */
#include "model/eventaction.h"
#include "model/hardware/channelitem.h"
#include "model/hardware/channelzone.h"
#include "model/hardware/devicelibrary.h"
#include "model/hardware/driver.h"
#include "model/hardware/fixture.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/systemsettings.h"
#include "model/hardware/user.h"
#include "model/project.h"
#include "model/projectmanager.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsequence.h"
#include "model/projectsequencestep.h"
#include "model/projectstatus.h"
#include "projectfile/projectsaver.h"
#include "images/projectstruct.h"
#include "images/projectstructfactory.h"
#include "support/childprocess.h"
#include "support/projectfixture.h"
#include "support/testenv.h"
#include "support/testregistry.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/touchpanelimageresources.h"
#include "model/touchpanel/tpaction.h"
#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tpimageresource.h"
#include "model/touchpanel/tpitemrectangle.h"
#include "model/touchpanel/tplabel.h"
#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tpwidget.h"

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <thread>
#include <unistd.h>

namespace {

// First argument that turns a run of this executable into the saving child. runProjectSaverTest
// expects it together with the file and the stop point, which makes argc 4.
const char* const kChildArgument = "--save-in-a-loop";

// Runs the sqlite3 command-line tool on a file: one output line per row, columns "|"-separated.
QStringList sqlite(const QString& file, const QString& sql)
{
    // The -batch and -noheader switches keep prompts and column names out of the output, so each
    // line read back is data.
    const ChildProcess::Result run =
        ChildProcess::run(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), QStringLiteral("-noheader"), file, sql});
    // A failed run comes back as one ordinary row holding the error text. Callers need no separate
    // check: the comparison fails and shows the reason, and toInt() on it gives 0.
    if (!run.succeeded())
        return {QStringLiteral("sqlite3 failed: ") + QString::fromLocal8Bit(run.errors)};
    QString out = QString::fromUtf8(run.output);
    // Drops just the newline that ends the last row, so "1\n2\n" becomes two entries and not
    // three.
    if (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    // Splitting an empty string would give a list with one empty entry, hence the separate case
    // for no output. One row with one empty value also reads as no rows, so queries that look for
    // NULL wrap the column in quote().
    return out.isEmpty() ? QStringList() : out.split(QLatin1Char('\n'));
}

// Joins the rows instead of taking the first one, so a query that unexpectedly returns several
// rows gives a text with line breaks and fails the comparison.
QString sqliteOne(const QString& file, const QString& sql)
{
    return sqlite(file, sql).join(QLatin1Char('\n'));
}

// Runs a python3 snippet with the file path as its argument; returns what it prints.
QString python(const QString& script, const QString& file)
{
    // With -c the script sees the file path as sys.argv[1].
    const ChildProcess::Result run = ChildProcess::run(QStringLiteral("python3"), {QStringLiteral("-c"), script, file});
    // Covers a python3 that could not run to its end. The message takes the place of the output,
    // so the caller's comparison fails with it.
    if (!run.finished)
        return QStringLiteral("python3 did not finish");
    // Error output is appended to normal output, so a failed assert in a script puts its traceback
    // into the compared text and the test fails there.
    return QString::fromUtf8(run.output + run.errors).trimmed();
}

// Encodes a 4 by 4 picture as PNG in memory and registers the bytes with the single
// TouchpanelImageResources instance, not with a project. The resource it hands back is what pages
// and fills refer to.
QSharedPointer<TpImageResource> makeImage(QColor color)
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    // The buffer writes straight into bytes, so the encoded picture is there as soon as save()
    // returns.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return TouchpanelImageResources::getInstance()->addImageIfNotExists(bytes);
}

// Two configurations: the first with two pages (a picture on page 1, shared with a
// fill), the second with one page; a button on the first configuration's page 2 moves
// to the second configuration's page.
void addTouchpanel(Project& project)
{
    // One resource is used twice below, as a page picture and as a fill. The file is expected to
    // hold it once: the "images" row wants a single Tp_Image row and "brush image" a single brush
    // pointing at it.
    const QSharedPointer<TpImageResource> image = makeImage(Qt::blue);
    auto first = QSharedPointer<TpConfig>::create();
    first->setName(QStringLiteral("Lobby"));
    auto second = QSharedPointer<TpConfig>::create();
    second->setName(QStringLiteral("Office"));
    // A configuration starts with its main page.
    while (first->pageCount() < 2)
        first->addPage(QSharedPointer<TpPage>::create(static_cast<QObject*>(nullptr)));
    first->pageAt(0)->setImage(image);

    const QSharedPointer<TpWidget> picture = TpWidget::createShared(TpWidget::StaticWidget);
    // The cast is unchecked. It relies on the first item of a static widget being a rectangle,
    // which is also what the font test relies on.
    static_cast<TpItemRectangle*>(picture->widgetItems().at(0))->background()->setImage(image);
    first->pageAt(0)->addWidget(picture);
    // Added before the button, yet the "action ids" row expects the slider as widget 3 and the
    // button as widget 2: ids follow configuration and page order, not the order of creation.
    second->pageAt(0)->addWidget(TpWidget::createShared(TpWidget::Slider));
    const QSharedPointer<TpWidget> button = TpWidget::createShared(TpWidget::Button);
    // The target page belongs to the other configuration, so the number stored for it has to count
    // pages across configurations.
    button->action()->setMoveToPage(second->pageAt(0));
    first->pageAt(1)->addWidget(button);
    // The order of these two calls decides the configuration ids 1 and 2 that the page rows
    // expect.
    project.getTpConfigModel()->addConfig(first);
    project.getTpConfigModel()->addConfig(second);
}

// A small project with one of each case the file layout has a rule for.
std::unique_ptr<Project> makeDetailedProject()
{
    // Statuses, delays, events, sequences and users are set to zero here because they are added by
    // hand below. That way their positions in the file are known exactly. Six zones and six
    // fixtures leave room for the highest zone position used, 5.
    ProjectFixture::Options options;
    options.family = QStringLiteral("NV296");
    // One slave next to the master makes two controllers with two lines each, so four universes.
    // The blob length of 4 x 512 = 2048 bytes depends on it.
    options.slaves = 1;
    options.zones = 6;
    options.statuses = 0;
    options.delays = 0;
    options.events = 0;
    options.sequences = 0;
    options.users = 0;
    options.fixtures = 6;
    std::unique_ptr<Project> project = ProjectFixture::build(options);
    project->setName(QStringLiteral("Detailed"));
    ProjectFixture::addElementGroups(*project);
    SystemSettings& settings = *project->getSystemSettings();

    // This user gets the zones at positions 2 and 5, which the file stores as "2;5". The user
    // added after it gets no zones, to show the empty list with allZones still 0.
    auto someZones = QSharedPointer<User>::create(QStringLiteral("Anna"), QStringLiteral("secret"));
    someZones->setAllowedZones({project->getProjectZoneAt(2), project->getProjectZoneAt(5)});
    settings.addUser(someZones);
    settings.addUser(QSharedPointer<User>::create(QStringLiteral("Ben"), QStringLiteral("secret")));

    // The numbers have gaps, so a number cannot be mistaken for a position: status 7 stands at
    // position 1, and the saved action must say 7.
    for (int number : {3, 7, 12}) {
        auto status = QSharedPointer<ProjectStatus>::create(number);
        project->addProjectStatus(status);
    }

    auto scene = project->getProjectSceneAt(0);
    // Universe 0, channel 10, value 200. In the blob that is byte offset 10, which SQL's substr,
    // counting from 1, reads as byte 11 with hex C8.
    scene->setValue(0, 10, 200, true);
    // The last channel of the last universe: 3 x 512 + 511 = 2047, the final byte of the 2048. A
    // blob that is short by one byte would lose it.
    scene->setValue(3, 511, 17, true);

    auto mask = QSharedPointer<ProjectMask>::create();
    // Universe 3 is the second line of controller 1, so channel 5 is saved as 512 + 5 = 517 under
    // driver 1.
    mask->setValue(3, 5, 7, true);
    // Universe 2 is the first line of the same controller, so here channel 5 stays 5. The two
    // values differ so that swapped lines would show.
    mask->setValue(2, 5, 9, true);
    // Inserted at position 0, ahead of any mask the fixture made, because the row tests look for
    // maskIndex 0.
    project->insertProjectMask(0, mask);

    // Given with a folder on purpose: the file is expected to keep just "track.wav".
    project->getProjectProgramAt(0)->setAudioFileName(QStringLiteral("/some/folder/track.wav"));

    // A time event with minutes set and nothing else. The hour and delay columns are expected to
    // be NULL, not an empty text, while the minutes become "0;15;30".
    auto event = QSharedPointer<ProjectEvent>::create();
    event->setTimeEventMinutes({0, 15, 30});
    // First of four actions. The order in which they are added to the event becomes eventNo 0 to
    // 3, which the row tests use to pick them out.
    auto conditions = QSharedPointer<EventAction>::create();
    conditions->setAction(project->getProjectSceneAt(2), EventAction::SCENE_ON);
    // Status 12 is set before status 3, but the saved text is "3 WhenSet;12 WhenUnset", so the
    // conditions are written by ascending number and not in the order set here.
    conditions->setStatus(project->getProjectStatusByNumber(12), EventAction::WhenUnset);
    conditions->setStatus(project->getProjectStatusByNumber(3), EventAction::WhenSet);
    // A start bound to sunrise needs no clock time, so an empty QTime goes in. The file stores the
    // word Dawn for it, while the end below is stored as a time with milliseconds.
    conditions->setTimeFrom(EventAction::Sunrise, QTime());
    conditions->setTimeTo(EventAction::Time, QTime(22, 30));
    event->addEventAction(conditions);
    auto statusOn = QSharedPointer<EventAction>::create();
    // A status action is saved with the status number, 7, whereas the scene action above is saved
    // with the scene's position, 2.
    statusOn->setAction(project->getProjectStatusByNumber(7), EventAction::STATUS_ON);
    event->addEventAction(statusOn);
    auto panel = QSharedPointer<EventAction>::create();
    // Panel 2, signal 9, all panels. The action names no project element, so elementIndex is
    // expected as -1.
    panel->setPanelAction(2, 9, true);
    event->addEventAction(panel);
    auto diode = QSharedPointer<EventAction>::create();
    // The number 4 ends up in panelSignalNumber, and panelNumber stays NULL for keyboard actions.
    diode->setKeyboardAction(4, EventAction::KEYBOARD_DIODE_BLINK_SHORT);
    event->addEventAction(diode);
    project->addProjectEvent(event);
    ProjectFixture::addShows(*project);

    // Delays that belong to no sequence. The file marks them with sequenceIndex -1 and numbers
    // them 0 to 2.
    for (int i = 0; i < 3; ++i)
        project->addProjectDelay(QSharedPointer<ProjectDelay>::create());
    // Three equal but separate actions on the last delay only. The saved rows must carry delayNo 2
    // and count eventNo from 0, so a mix-up of the two numbers would show.
    for (int i = 0; i < 3; ++i) {
        auto action = QSharedPointer<EventAction>::create();
        action->setAction(EventAction::DMX_TRANSMIT_ON);
        project->getProjectDelayAt(2)->addEventAction(action);
    }
    auto sequence = QSharedPointer<ProjectSequence>::create();
    // 1.5 needs the REAL column of projectSequence; a whole-number accel, as programs have, would
    // lose the half.
    sequence->setAccel(1.5f);
    project->addProjectSequence(sequence);

    // One entry for each day of a leap year. Sunrise moves a minute earlier each day, so every day
    // has its own value: entry 1 is 06:59, and entry 365 is 00:55, still the same calendar day.
    // The seconds in the sunset show that they are kept too.
    SystemSettings::SunTimesTable sunTimes;
    for (int day = 0; day < 366; ++day)
        sunTimes.append({QTime(7, 0).addSecs(-day * 60), QTime(17, 30, 15)});
    settings.setSunTimes(sunTimes);

    addTouchpanel(*project);
    return project;
}

// The child of the interruption test: saves the largest project over and over.
// The child of the kill test: saves over `file` again and again. A watcher thread stops the
// whole process (SIGSTOP) at the named point of a save, after telling the parent on stdout,
// so the parent kills it exactly there:
//   "begun"   a save's new file has appeared next to the old one;
//   "writing" a save's new file holds 16 KiB or more;
//   "next"    a save has replaced the file and the next one's new file has appeared.
int saveInALoop(const QString& file, const QString& point)
{
    // The largest project is used so that a save writes enough to pass the 16 KiB mark of the
    // "writing" point. Its name lets the parent tell this content from the file that was there
    // before.
    std::unique_ptr<Project> project = ProjectFixture::build(ProjectFixture::largest(QStringLiteral("NV296")));
    project->setName(QStringLiteral("Replacement"));
    // Atomic because the saving thread counts and the watcher thread reads.
    std::atomic<int> saved{0};
    // Captures everything by reference. That holds because the loop at the end of this function
    // never returns, so the locals outlive the detached thread.
    std::thread watcher([&] {
        const QFileInfo target(file);
        // The saver's new file is a hidden neighbour named after the target: for killed.cfg296 the
        // pattern is .killed.cfg296.* in the same folder.
        const QStringList pattern{QLatin1Char('.') + target.fileName() + QStringLiteral(".*")};
        for (;;) {
            // Names that start with a dot are left out of a listing unless QDir::Hidden is given.
            // The folder is read again on each round.
            const QFileInfoList news = QDir(target.absolutePath()).entryInfoList(pattern, QDir::Files | QDir::Hidden);
            // The emptiness check has to come first, since the "writing" case looks at the first
            // entry. For "next", one finished save plus a new file in the folder means that a
            // later save is under way.
            const bool reached = !news.isEmpty()
                && (point == QLatin1String("begun") ? true
                    : point == QLatin1String("writing") ? news.first().size() >= 16 * 1024
                                                         : saved.load() >= 1);
            if (reached) {
                // The newline matters: the parent waits for it before it reads the point's name.
                std::fprintf(stdout, "%s\n", qPrintable(point));
                // Output to a pipe is held in a buffer, and a stopped process never empties it.
                // Without the flush before SIGSTOP the parent would wait until its timeout.
                std::fflush(stdout);
                ::kill(::getpid(), SIGSTOP);
                return;
            }
            // Polls every 200 microseconds, short enough to see a new file while its save is still
            // running.
            QThread::usleep(200);
        }
    });
    // Nobody joins the watcher, because this function only ends when the process is killed.
    watcher.detach();
    for (;;) {
        ProjectSaver saver;
        saver.saveProject(project.get(), file);
        // Counted after saveProject() has returned, so a value of 1 means that a whole save call
        // is over, not just begun.
        ++saved;
    }
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot named X_data supplies
// the rows for X. That order matters here: fileIsSoundAndStamped expects the detailed file to be
// alone in the folder, so it must stay ahead of the tests that save other files there.
class TestProjectSaver : public QObject
{
    Q_OBJECT

private:
    // Shared by the whole class and removed with its content when the test object goes. Files of
    // earlier tests therefore stay visible to later ones, which is why each test uses its own
    // names.
    QTemporaryDir m_dir;
    // Path of the file saved in initTestCase. Later tests only read it, so they don't depend on
    // each other through it.
    QString m_detailed;

    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    // Runs before the other slots. If a check here fails, Qt Test skips the rest, which would have
    // no file to read.
    void initTestCase()
    {
        // Has to be set before the save, because the saver writes it to the application column
        // that fileIsSoundAndStamped compares.
        QCoreApplication::setApplicationVersion(QStringLiteral("1.1.3"));
        QVERIFY(m_dir.isValid());
        m_detailed = path(QStringLiteral("detailed.cfg296"));
        std::unique_ptr<Project> project = makeDetailedProject();
        ProjectSaver saver;
        // The spy must be connected before the save, or the signal would pass unseen.
        QSignalSpy done(&saver, &ProjectSaver::savingDone);
        QVERIFY2(saver.saveProject(project.get(), m_detailed), qPrintable(saver.errorString()));
        // Exactly one signal per save, with true for success. The failure test expects the same
        // count with false.
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).toBool(), true);
        QVERIFY(saver.errorString().isEmpty());
    }

    void fileIsSoundAndStamped()
    {
        // SQLite answers a single "ok" when it finds no damage, and a list of problems otherwise.
        QCOMPARE(sqliteOne(m_detailed, QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
        // One row is expected, with its columns joined by "|". The leading zero of the version
        // survives because the column is TEXT.
        QCOMPARE(sqlite(m_detailed, QStringLiteral("SELECT version, application, touchpanel, configBin FROM project_version;")),
                 QStringList{QStringLiteral("08082025|1.1.3|1.0.1|1.1.0")});
        // Ties the version written to the file to the one the class reports, so the two cannot
        // drift apart.
        QCOMPARE(ProjectSaver::getVersion(), QStringLiteral("08082025"));
        // Only the new file is left in the folder: no temporary file stays behind.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("detailed.cfg296")});
    }

    // The tables and their columns, declared types and defaults, as the file format has them.
    void schemaIsTheFileFormat()
    {
        // Each entry is the text the query below builds from one table: name, columns, declared
        // types and defaults. SQLite gives names and types back as they were written in CREATE
        // TABLE, so spellings such as lastModofied, INTEHER and INTEGR are part of the comparison.
        // The entries stand in the order in which the tables are created.
        const QStringList expected = {
            "project_version(version TEXT, application TEXT, touchpanel TEXT, configBin TEXT)",
            "project(driverType TEXT, name TEXT, description TEXT, created TEXT, lastModofied TEXT, top REAL, "
            "left REAL, width REAL, height REAL, gridWidth REAL, gridHeight REAL, bgrR REAL, bgrG REAL, bgrB REAL, "
            "bgrImage BLOB, bgrImageAspectRatio INTEGER, bgrImageAlignment INTEGER, latitude REAL, longitude REAL, "
            "timezone TEXT, sunriseOffset INTEGER, sunsetOffset INTEGER, city TEXT)",
            "driverTransitionTimes(sceneMasterSmooth INTEGER, maskMasterSmooth INTEGER, programMasterSmooth INTEGER, "
            "showMasterSmooth INTEGER, zoneMasterSmooth INTEGER, programSpeedSmooth INTEGER, showSpeedSmooth INTEGER)",
            "sunTimes(day INTEGER, sunrise TEXT, sunset TEXT)",
            "users(id INTEGER, name TEXT, password TEXT, permissions INTEGER, zones TEXT, allZones BOOLEAN, "
            "zoneMasters TEXT)",
            "drivers(id INTEGER, name TEXT, description TEXT, address INTEGER, isMaster BOOLEAN, dmxInChanNo INTEGER, "
            "useDMXin BOOLEAN, analogOutputs INTEGER, modbusInChanNo INTEGER, useModbus BOOLEAN, "
            "timingSynchronisation INTEGER)",
            "DmxUniverse(id INTEGER, universeIndex INTEGER, driverId INTEGER, name TEXT, mtbf INTEGER, "
            "channelCount INTEGER)",
            "DmxChannel(channelIndex INTEGER, dmxUniverseId INTEGER, minValue INTEGER, maxValue INTEGER, mode INTEGER, "
            "masterable INTEGER, useMasterSmooth BOOLEAN)",
            "DMXoutChannel(driverId INTEGER, channelNo INTEGER, name TEXT, description TEXT, minValue INTEGER, "
            "maxValue INTEHER, hystLvlDn INTEGER, hystLvlUp INTEGER, mode TEXT, masterable TEXT, "
            "useMasterSmooth BOOLEAN)",
            "analogInputConfig(source INTEGER, sourceNo INTEGER, address INTEGER, name TEXT, description TEXT, "
            "function TEXT, onStartHigh BOOLEAN, directValue BOOLEAN, merging TEXT, outAddress INTEGER, "
            "outDmxLine INTEGER, minValue INTEGER, maxValue INTEGER, hystLvlDn INTEGER, hystLvlUp INTEGER, "
            "inverted BOOLEAN, linear BOOLEAN, filterSamplesCount INTEGER, filterSamplingPeriod TEXT, "
            "filterFunction TEXT)",
            "analogInputZoneConfig(source INTEGER, sourceNo INTEGER, address INTEGER, zoneNo INTEGER, name TEXT, "
            "description TEXT, _from INTEGER, _to INTEGER, inEvent INTEGER, outEvent INTEGER)",
            "keysConfig(source INTEGER, sourceNo INTEGER, keyNo INTEGER, name TEXT, description TEXT, keyConfig TEXT, "
            "pressRepeat BOOLEAN, pressRepeatTime INTEGER)",
            "digitalModules(id INTEGER, name TEXT, description TEXT, inputsCount INTEGER, address INTEGER)",
            "analogModules(id INTEGER, name TEXT, description TEXT, inputsCount INTEGER, address INTEGER)",
            "keyboards(id INTEGER, name TEXT, description TEXT, analogInputsCount INTEGER, digitalInputsCount INTEGER, "
            "diodesCount INTEGER, address INTEGER)",
            "driversAnalogOutputs(driverId INTEGER, outputNo INTEGER, used BOOLEAN, channel INTEGER)",
            "projectElement(elementIndex INTEGER, name TEXT, description TEXT, splitted BOOLEAN, fixture_id INTEGER, "
            "posX REAL, posY REAL, rotation REAL)",
            "elementChannel(elementIndex INTEGER, channelNo INTEGER, universe INTEGER, address INTEGER, "
            "_double BOOLEAN, channelType INTEGER, minValue INTEGER, maxValue INTEGER)",
            "projectElementGroup(groupIndex INTEGER, name TEXT, description TEXT, fixture_id INTEGER, shape TEXT, "
            "count1 INTEGER, count2 INTEGER, point1x REAL, point1y REAL, point2x REAL, point2y REAL, startAngle REAL, "
            "res1 INTEGER, res2 INTEGER, mirror1 INTEGER, mirror2 INTEGER, repeat1 INTEGER, repeat2 INTEGER, "
            "rev1 BOOLEAN, rev2 BOOLEAN, start INTEGER, outside BOOLEAN)",
            "projectElementToGroup(elementIndex INTEGER, groupIndex INTEGER, i INTEGER, j INTEGER)",
            "projectZone(zoneIndex INTEGER, name TEXT, description TEXT, colorR REAL, colorG REAL, colorB REAL, "
            "masterValue INTEGER)",
            "zoneVertex(zoneIndex INTEGER, polygonNo INTEGER, vertNo INTEGR, x REAL, y REAL)",
            "projectScene(sceneIndex INTEGER, zoneIndex INTEGER, groupIndex INTEGER, name TEXT, description TEXT, "
            "risingTime TEXT, lastTime TEXT, fallingTime TEXT, infiniteTime BOOLEAN, masterValue INTEGER, "
            "editable BOOLEAN, forceSend BOOLEAN, valuesBlob BLOB)",
            "sceneEntry(sceneIndex INTEGER, driver INTEGER, channel INTEGER, value INTEGER)",
            "projectMask(maskIndex INTEGER, zoneIndex INTEGER, maskType TEXT, name TEXT, description TEXT, "
            "risingTime TEXT, lastTime TEXT, fallingTime TEXT, infiniteTime BOOLEAN, masterValue INTEGER, "
            "groupIndex INTEGER)",
            "maskEntry(maskIndex INTEGER, driver INTEGER, channel INTEGER, value INTEGER)",
            "projectProgram(programIndex INTEGER, zoneIndex INTEGER, groupIndex INTEGER, name TEXT, description TEXT, "
            "brkTime TEXT, endTime TEXT, chain INTEGER, repeat INTEGER, loop BOOLEAN, accel INTEGER, "
            "masterValue INTEGER, audioFileName TEXT, forceSend BOOLEAN)",
            "programStep(programIndex INTEGER, stepNo INTEGER, name TEXT, description TEXT, sceneIndex INTEGER, "
            "stepEvent INTEGER, switchInTime TEXT, stepTime TEXT, infTime BOOLEAN)",
            "projectSequence(sequenceIndex INTEGER, name TEXT, description TEXT, accel REAL, looped BOOLEAN)",
            "sequenceDelay(sequenceIndex INTEGER, delayNo INTEGER, name TEXT, description TEXT, delayTime TEXT, "
            "allowAccel BOOLEAN)",
            "sequenceDelayAction(sequenceIndex INTEGER, delayNo INTEGER, eventNo INTEGER, elementIndex INTEGER, "
            "actionType TEXT, timeFrom TEXT, timeTo TEXT, stateCond TEXT, panelNumber INTEGER, "
            "panelSignalNumber INTEGER, allPanels BOOLEAN, configIndex INTEGER, pageIndex INTEGER, "
            "parameterEnabled BOOL, parameter INTEGER)",
            "sceneProgramGroup(groupIndex INTEGER, name TEXT, description TEXT)",
            "projectEvent(eventIndex INTEGER, name TEXT, description TEXT, sourceType TEXT, eventType TEXT, "
            "sourceNumber INTEGER, inputNumber INTEGER, inputState TEXT, delayTime TEXT, hour TEXT, minute TEXT, "
            "dayOfWeek TEXT, dayOfMonth TEXT, month TEXT, year TEXT, timeEventMode INTEGER)",
            "eventAction(eventIndex INTEGER, eventNo INTEGER, elementIndex INTEGER, actionType TEXT, timeFrom TEXT, "
            "timeTo TEXT, stateCond TEXT, panelNumber INTEGER, panelSignalNumber INTEGER, allPanels BOOLEAN, "
            "configIndex INTEGER, pageIndex INTEGER, parameterEnabled BOOL, parameter INTEGER)",
            "projectMovie(movieIndex INTEGER, zoneIndex INTEGER, name TEXT, description TEXT, chain INTEGER, "
            "frameLength TEXT, framesCount INTEGER, repeat INTEGER, loop BOOLEAN, channelData BLOB, "
            "audioFileName TEXT, accel INTEGER, groupIndex INTEGER, masterValue INTEGER, markers TEXT, "
            "layersCount INTEGER, movieType INTEGER, fade TEXT, forceSend BOOLEAN)",
            "movieEntry(movieIndex INTEGER, frame INTEGER, driver INTEGER, channel INTEGER, value INTEGER)",
            "smartphoneZone(number INTEGER, name TEXT, description TEXT, zoneIndex INTEGER)",
            "smartphoneZoneConfig(smartphoneZoneIndex INTEGER, number INTEGER, name TEXT, description TEXT, "
            "type TEXT, elementIndex INTEGER, allowMaster BOOLEAN, allowAccel BOOLEAN, stateType INTEGER, "
            "stateIndex INTEGER)",
            "projectStatus(number INTEGER, name TEXT, description TEXT, groupIndex INTEGER)",
            "inputControl(source INTEGER, sourceNo INTEGER, address INTEGER, controlMode TEXT, targetIndex INTEGER)",
            "globalZoneSmartphone(name TEXT, description TEXT)",
            "globalZoneSmartphoneItem(smartphoneZoneIndex INTEGER, number INTEGER, name TEXT, description TEXT, "
            "type TEXT, elementIndex INTEGER, allowMaster BOOLEAN, allowAccel BOOLEAN, stateType INTEGER, "
            "stateIndex INTEGER)",
            "userGlobalZone(userId INTEGER, zonePosition INTEGER, masterPosition INTEGER)",
            "elementGroupOutline(groupIndex INTEGER, point1x REAL, point1y REAL, point2x REAL, point2y REAL)",
            "movieElement(movieIndex INTEGER, layerNumber INTEGER, type INTEGER, elementIndex INTEGER, begin INTEGER, "
            "risingTime INTEGER, lastTime INTEGER, fallingTime INTEGER, merge INTEGER, loop BOOL, lockScale BOOL, "
            "scaleProportional BOOL)",
            "pidController(number INTEGER, active BOOLEAN, kp REAL, ki REAL, kd REAL, inputType INTEGER, "
            "setpointType INTEGER, outputType INTEGER, inputValue INTEGER, setpointValue INTEGER, "
            "outputValue INTEGER, directValue BOOLEAN, antiWindupHi REAL, antiWindupLow REAL)",
            "sceneIndexMap(sceneIndex INTEGER, controllerIndex INTEGER)",
            "programIndexMap(programIndex INTEGER, controllerIndex INTEGER)",
            "movieIndexMap(movieIndex INTEGER, controllerIndex INTEGER)",
            "eventIndexMap(eventIndex INTEGER, controllerIndex INTEGER)",
            "Tp_Image(image_id INTEGER, data BLOB, url TEXT)",
            "Tp_Config(configIndex INTEGER, name TEXT, startUpPage INTEGER, json BLOB)",
            "Tp_Page(id INTEGER, config_id INTEGER, name TEXT, image_id INTEGER, background_color TEXT, "
            "isPublic BOOLEAN, imageFillMode INTEGER)",
            "Tp_Widget(widget_id INTEGER, widget_type INTEGER, page_id INTEGER, pos_x INTEGER, pos_y INTEGER, "
            "width INTEGER, height INTEGER, orientation INTEGER, shadowEnabled BOOL, shadowColor TEXT, "
            "shadowHorizontalOffset INTEGER, shadowVerticalOffset INTEGER, shadowRadius INTEGER, "
            "action_id INTEGER DEFAULT -1, keepHandleInsideTrack BOOL DEFAULT 1, "
            "theSameTextInAllStates BOOL DEFAULT 0, json TEXT)",
            "Tp_Brush(id INTEGER, color TEXT DEFAULT '#ffffff', brushType INTEGER DEFAULT 0, "
            "imageId INTEGER DEFAULT -1)",
            "Tp_Pen(id INTEGER, color TEXT DEFAULT '#ffffff', penType INTEGER DEFAULT 0, width INTEGER DEFAULT 0)",
            "Tp_WidgetItem(item_id INTEGER, widget_id INTEGER, itemIndex INTEGER, item_type INTEGER, "
            "fillColor TEXT DEFAULT '#ffffff', fillType INTEGER DEFAULT 0, backgroundImage INTEGER DEFAULT 0, "
            "foregroundColor TEXT DEFAULT '#ffffff', foregroundType INTEGER DEFAULT 0, "
            "foregroundImage INTEGER DEFAULT 0, borderColor TEXT DEFAULT '#ffffff', borderWidth INTEGER DEFAULT 0, "
            "borderType INTEGER DEFAULT 0, radius INTEGER DEFAULT 0, radiusUnits INTEGER DEFAULT 0, "
            "radius2 INTEGER DEFAULT 0, radiusUnits2 INTEGER DEFAULT 0, topMargin INTEGER DEFAULT 0, "
            "bottomMargin INTEGER DEFAULT 0, leftMargin INTEGER DEFAULT 0, rightMargin INTEGER DEFAULT 0, "
            "marginsTheSame BOOL DEFAULT 0, topMarginUnits INTEGER DEFAULT 0, bottomMarginUnits INTEGER DEFAULT 0, "
            "leftMarginUnits INTEGER DEFAULT 0, rightMarginUnits INTEGER DEFAULT 0, geometryType INTEGER DEFAULT 0, "
            "labelText TEXT DEFAULT '', labelColor TEXT DEFAULT '#ffffff', labelAlignment INTEGER DEFAULT 0, "
            "labelTextAlignment INTEGER DEFAULT 1, labelMargins INTEGER DEFAULT 0, "
            "labelMarginsUnits INTEGER DEFAULT 0, labelFont INTEGER DEFAULT 0, labelEnabled BOOL DEFAULT TRUE, "
            "labelHorizontalOffset INTEGER DEFAULT 0, labelVerticalOffset INTEGER DEFAULT 0, "
            "showValue BOOL DEFAULT 0, minValue REAL DEFAULT 0, maxValue REAL DEFAULT 0, "
            "minControlValue REAL DEFAULT 0, maxControlValue REAL DEFAULT 255, valueUnits INTEGER DEFAULT 0, "
            "valueFont INTEGER DEFAULT 0, valueColor TEXT DEFAULT '#ffffff', valueAlignment INTEGER DEFAULT 0, "
            "valueMode INTEGER DEFAULT 0, valueHorizontalOffset INTEGER DEFAULT 0, "
            "valueVerticalOffset INTEGER DEFAULT 0, valuePrecision INTEGER DEFAULT 0, "
            "trailingZeros BOOL DEFAULT FALSE, opacity REAL DEFAULT 1.0, sliderThickness INTEGER DEFAULT 0, "
            "handleWidth INTEGER DEFAULT 0, handleHeight INTEGER DEFAULT 0, handleWidthUnits INTEGER DEFAULT 0, "
            "handleHeightUnits INTEGER DEFAULT 0, shadowEnabled BOOL DEFAULT 0, shadowColor TEXT DEFAULT '#ffffff', "
            "shadowHorizontalOffset INTEGER DEFAULT 0, shadowVerticalOffset INTEGER DEFAULT 0, "
            "shadowRadius INTEGER DEFAULT 0, startAngle INTEGER DEFAULT 0, spanAngle INTEGER DEFAULT 0, "
            "roundedCorners BOOL DEFAULT 0, indicatorType INTEGER DEFAULT 0, clock INTEGER DEFAULT 0, "
            "clockType INTEGER DEFAULT 0, calendar INTEGER DEFAULT 0, timeFormat TEXT DEFAULT 'hh:mm:ss', "
            "backgroundMargins INTEGER DEFAULT 0, brushes TEXT, pens TEXT, padding INTEGER DEFAULT 0)",
            "Tp_Font(id INTEGER, family TEXT, size INTEGER, bold BOOL, italic BOOL, strikeOut BOOL, overline BOOL, "
            "underline BOOL)",
            "Tp_FontData(id INTEGER, family TEXT, data BLOB)",
            "Tp_Action(id INTEGER, action_type INTEGER, element_id INTEGER, element_type INTEGER, "
            "element_2_id INTEGER, element_2_type INTEGER, page_id INTEGER, channel_index INTEGER)",
            "userPageMap(user INTEGER, page INTEGER)",
            "keptInputConfig(source INTEGER, sourceNo INTEGER, address INTEGER, name TEXT, description TEXT, "
            "function TEXT, onStartHigh BOOLEAN, directValue BOOLEAN, merging TEXT, outAddress INTEGER, "
            "outDmxLine INTEGER, minValue INTEGER, maxValue INTEGER, hystLvlDn INTEGER, hystLvlUp INTEGER, "
            "inverted BOOLEAN, linear BOOLEAN, filterSamplesCount INTEGER, filterSamplingPeriod TEXT, "
            "filterFunction TEXT)",
            "keptInputZoneConfig(source INTEGER, sourceNo INTEGER, address INTEGER, zoneNo INTEGER, name TEXT, "
            "description TEXT, _from INTEGER, _to INTEGER, inEvent INTEGER, outEvent INTEGER)",
            "keptInputControl(source INTEGER, sourceNo INTEGER, address INTEGER, controlMode TEXT, "
            "targetIndex INTEGER)",
            "slaveDmxInput(driverId INTEGER, dmxInChanNo INTEGER, useDMXin BOOLEAN)",
        };
        // Guards the list itself. A comma left out between two entries would make the compiler
        // join them into one string, and the count would no longer be 65.
        QCOMPARE(expected.size(), 65);
        // Joins each table with its columns and glues them into one line per table. A missing
        // default is NULL and would turn the whole column text into NULL, so coalesce replaces it
        // with nothing. The underscore is a wildcard in LIKE, hence the escape, and
        // sqlite_sequence is a table SQLite makes by itself. Ordering by rowid gives the order of
        // creation.
        const QStringList rows = sqlite(
            m_detailed,
            QStringLiteral("SELECT m.name || '(' || group_concat(p.name || ' ' || p.type || "
                           "coalesce(' DEFAULT ' || p.dflt_value, ''), ', ') || ')' "
                           "FROM sqlite_master m JOIN pragma_table_info(m.name) p "
                           "WHERE m.type = 'table' AND m.name NOT LIKE 'DL\\_%' ESCAPE '\\' "
                           "AND m.name <> 'sqlite_sequence' GROUP BY m.rowid ORDER BY m.rowid;"));
        QCOMPARE(rows, expected);
        // The project's device library comes after them, in its own tables.
        QCOMPARE(sqlite(m_detailed, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE "
                                                   "'DL\\_%' ESCAPE '\\' ORDER BY name;")),
                 (QStringList{"DL_category", "DL_channel", "DL_description", "DL_device", "DL_device2category",
                              "DL_version", "DL_zone"}));
    }

    // An empty text of the device library goes into the file as an empty text, as the
    // dates and models do, never as NULL.
    void emptyLibraryTextsAreNotNull()
    {
        ProjectFixture::Options options;
        options.fixtures = 3;
        std::unique_ptr<Project> project = ProjectFixture::build(options);
        // The fixture used in the project, taken from its own device library. The check after it
        // stops the test before a null pointer is used.
        Fixture* fixture = project->getProjectDeviceLibrary()->getFixtureAt(0);
        QVERIFY(fixture && fixture->getChannelAt(0));
        // Without a channel that has zones, DL_zone would stay empty and the NULL check on it
        // would pass without having looked at anything.
        fixture->getChannelAt(0)->setFunction(ChannelItem::Multizone);
        // The zone is left as constructed, with no text given for its label or value. These are
        // the empty texts the test is about.
        fixture->getChannelAt(0)->addChannelZone(QSharedPointer<ChannelZone>::create());
        const QString file = path(QStringLiteral("emptytexts.cfg515"));
        ProjectSaver saver;
        QVERIFY2(saver.saveProject(project.get(), file), qPrintable(saver.errorString()));
        // Proves that there is a zone row to look at, so the zero in the next check means "not
        // NULL" and not "no rows".
        QCOMPARE(sqliteOne(file, QStringLiteral("SELECT count(*) FROM DL_zone;")), QStringLiteral("1"));
        QCOMPARE(sqliteOne(file, QStringLiteral("SELECT count(*) FROM DL_zone WHERE label IS NULL OR value IS NULL;")),
                 QStringLiteral("0"));
        // The same rule for the texts of the devices, and after it for the descriptions.
        QCOMPARE(sqliteOne(file, QStringLiteral("SELECT count(*) FROM DL_device WHERE variant IS NULL OR provider IS NULL;")),
                 QStringLiteral("0"));
        QCOMPARE(sqliteOne(file, QStringLiteral("SELECT count(*) FROM DL_description WHERE desc IS NULL;")),
                 QStringLiteral("0"));
    }

    // Compressed blobs are a 4-byte big-endian length and a plain zlib stream.
    void blobsDecodeWithPlainZlib()
    {
        // The first four bytes of a blob give the length of the unpacked text, and what follows is
        // unpacked by plain zlib without any Qt code. The assert compares the two lengths. The
        // script then prints the name column next to the name inside the JSON, so a blob stored
        // with the wrong configuration would show.
        const QString script = QStringLiteral(
            "import sqlite3, sys, zlib, json\n"
            "db = sqlite3.connect(sys.argv[1])\n"
            "for name, blob in db.execute('SELECT name, json FROM Tp_Config ORDER BY configIndex'):\n"
            "    size = int.from_bytes(blob[:4], 'big')\n"
            "    text = zlib.decompress(blob[4:])\n"
            "    assert len(text) == size, (len(text), size)\n"
            "    print(name, json.loads(text)['name'])\n");
        QCOMPARE(python(script, m_detailed), QStringLiteral("Lobby Lobby\nOffice Office"));
    }

    // Each row is a query and the lines it must print. rows() runs them one by one on the detailed
    // file, and the expected values come from makeDetailedProject and the ProjectFixture helpers
    // it calls.
    void rows_data()
    {
        // The column names must match the QFETCH names in rows().
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("expected");
        // Shortens the table below. An expected list has one string per result row, with "|"
        // between the columns, as the sqlite3 tool prints them.
        const auto row = [](const char* name, const char* sql, const QStringList& expected) {
            QTest::newRow(name) << QString::fromUtf8(sql) << expected;
        };
        // Scenes: one blob of 512 bytes per universe (master and one slave: four lines).
        row("scene blob size", "SELECT length(valuesBlob) FROM projectScene WHERE sceneIndex = 0;", {"2048"});
        // substr counts from 1. Byte 11 is channel 10 of universe 0 with 200 = C8, and byte 2048
        // is channel 511 of universe 3 with 17 = 11 in hex.
        row("scene blob value", "SELECT hex(substr(valuesBlob, 11, 1)), hex(substr(valuesBlob, 2048, 1)) "
                                "FROM projectScene WHERE sceneIndex = 0;", {"C8|11"});
        // Masks: universes paired into drivers of 1024 channels.
        row("mask entries", "SELECT driver, channel, value FROM maskEntry WHERE maskIndex = 0 ORDER BY driver, channel;",
            {"1|5|9", "1|517|7"});
        // makeDetailedProject never sets a type on this mask, so the row shows what a newly
        // created one is saved with.
        row("mask type", "SELECT maskType FROM projectMask WHERE maskIndex = 0;", {"Proportional"});
        // Users: allowed zones by position.
        row("user zones", "SELECT name, zones, allZones FROM users ORDER BY id;", {"Anna|2;5|0", "Ben||0"});
        // 32 characters, and the GLOB finds none outside 0-9 and a-f. The text given to the user
        // is six characters long, so it cannot have been stored as it was.
        row("password is a hash", "SELECT length(password), password GLOB '*[^0-9a-f]*' FROM users WHERE id = 0;",
            {"32|0"});
        row("audio file without folder", "SELECT audioFileName FROM projectProgram WHERE programIndex = 0;",
            {"track.wav"});
        // quote() prints the word NULL for a missing value and '' for an empty text. Without it
        // both would look the same in the output.
        row("time event lists", "SELECT quote(hour), minute, quote(delayTime) FROM projectEvent;", {"NULL|0;15;30|NULL"});
        // The expected line covers several rules at once: a scene by position, a time of day as a
        // word or a clock time, status conditions sorted by number, and NULL in the panel and page
        // columns that this kind of action doesn't use.
        row("action conditions and limits",
            "SELECT actionType, elementIndex, timeFrom, timeTo, stateCond, quote(panelNumber), quote(configIndex) "
            "FROM eventAction WHERE eventNo = 0;",
            {"SCENE_ON|2|Dawn|22:30:00.000|3 WhenSet;12 WhenUnset|NULL|NULL"});
        // With no time limit the column holds the word None, while a missing status condition is
        // NULL.
        row("status action by number", "SELECT actionType, elementIndex, timeFrom, quote(stateCond) FROM eventAction "
                                       "WHERE eventNo = 1;", {"STATUS_ON|7|None|NULL"});
        row("panel signal", "SELECT actionType, elementIndex, panelNumber, panelSignalNumber, allPanels, "
                            "quote(configIndex), quote(pageIndex) FROM eventAction WHERE eventNo = 2;",
            {"PANEL_SIGNAL|-1|2|9|1|NULL|NULL"});
        row("keyboard diode", "SELECT actionType, elementIndex, quote(panelNumber), panelSignalNumber FROM eventAction "
                              "WHERE eventNo = 3;", {"KEYBOARD_DIODE_BLINK_SHORT|-1|NULL|4"});
        // The order by delayNo shows that free delays are numbered without gaps, under the shared
        // sequenceIndex -1.
        row("free delays", "SELECT sequenceIndex, delayNo FROM sequenceDelay WHERE sequenceIndex = -1 ORDER BY delayNo;",
            {"-1|0", "-1|1", "-1|2"});
        row("free delay actions", "SELECT sequenceIndex, delayNo, eventNo, actionType FROM sequenceDelayAction "
                                  "ORDER BY eventNo;",
            {"-1|2|0|DMX_TRANSMIT_ON", "-1|2|1|DMX_TRANSMIT_ON", "-1|2|2|DMX_TRANSMIT_ON"});
        row("sequence speed", "SELECT accel FROM projectSequence;", {"1.5"});
        // Ordered by rowid, so this also checks that the statuses are written in ascending order
        // and not merely that they are there.
        row("statuses by number", "SELECT number FROM projectStatus ORDER BY rowid;", {"3", "7", "12"});
        // Counts cannot be negative, so a sum of 0 means that each of the six tables is empty.
        // Scene values and stream frames go into blobs instead of the sceneEntry and movieEntry
        // tables.
        row("empty tables", "SELECT (SELECT count(*) FROM DMXoutChannel) + (SELECT count(*) FROM digitalModules) + "
                            "(SELECT count(*) FROM analogModules) + (SELECT count(*) FROM keyboards) + "
                            "(SELECT count(*) FROM sceneEntry) + (SELECT count(*) FROM movieEntry);", {"0"});
        // The master has its DMX input and Modbus columns filled, while for the slave they are
        // NULL.
        row("controllers", "SELECT id, isMaster, quote(dmxInChanNo), quote(useModbus) FROM drivers ORDER BY id;",
            {"0|1|512|0", "1|0|NULL|NULL"});
        // Line ids run on across the controllers, two for each: the second line of controller 1 is
        // 2 x 1 + 1 = 3.
        row("lines", "SELECT id, universeIndex, driverId FROM DmxUniverse ORDER BY id;",
            {"0|0|0", "1|1|0", "2|0|1", "3|1|1"});
        // Each line has a full set of 512 channel rows, whether or not a fixture uses them.
        row("channels per line", "SELECT dmxUniverseId, count(*) FROM DmxChannel GROUP BY dmxUniverseId;",
            {"0|512", "1|512", "2|512", "3|512"});
        // The full set of 16 controllers, numbered from 0, is written although makeDetailedProject
        // sets none up.
        row("PID controllers", "SELECT count(*), min(number), max(number) FROM pidController;", {"16|0|15"});
        // Days count from 1 in the file and from 0 in the table handed to setSunTimes.
        row("sun table", "SELECT count(*), min(day), max(day) FROM sunTimes;", {"366|1|366"});
        // Day 2 is entry 1 of that table, so its sunrise is 07:00 less 60 seconds.
        row("sun times", "SELECT sunrise, sunset FROM sunTimes WHERE day = 2;", {"06:59:00|17:30:15"});
        row("one project row", "SELECT name, driverType FROM project;", {"Detailed|NV296"});
        row("groups", "SELECT groupIndex, name FROM sceneProgramGroup;", {"0|Group 1", "1|Group 2"});
        // Touch panels: ids across configurations, pages and images.
        row("pages", "SELECT id, config_id, image_id FROM Tp_Page ORDER BY id;", {"1|1|0", "2|1|-1", "3|2|-1"});
        // The picture's row has id 1, while Tp_Page.image_id gives 0 for the same picture, with -1
        // for none. So pages store a position counted from 0, not the row id.
        row("images", "SELECT image_id, length(data) > 0 FROM Tp_Image;", {"1|1"});
        // Unlike a page, a brush refers to the picture by its row id, 1.
        row("brush image", "SELECT count(*) FROM Tp_Brush WHERE imageId = 1;", {"1"});
        // The target is the third page overall, Tp_Page id 3, and the action stores its position
        // counted from 0, which is 2. The widget's own page_id is a row id, and the button sits on
        // page 2. The two equal numbers thus mean different pages.
        row("move to page", "SELECT a.action_type, a.page_id, w.page_id FROM Tp_Action a JOIN Tp_Widget w "
                            "ON w.action_id = a.id WHERE a.action_type = 1;", {"1|2|2"});
        // Widgets without an action still get a Tp_Action row, filled with "none" values. Here
        // these are the picture and the slider, two of the three widgets.
        row("none actions", "SELECT count(*) FROM Tp_Action WHERE action_type = 0 AND element_id = -1 AND "
                            "element_type = 0 AND page_id = -1 AND channel_index = -1;", {"2"});
        // Each item is action id, widget id and widget type. Actions count from 0 and widgets from
        // 1, so a widget's action id is one less than its own id in this file.
        row("action ids", "SELECT group_concat(a.id || ':' || w.widget_id || ':' || w.widget_type) FROM Tp_Widget w "
                          "JOIN Tp_Action a ON a.id = w.action_id;", {"0:1:6,1:2:0,2:3:5"});
        // Shows: a stream (frames in its blob) and an edited show (elements in their table).
        row("shows", "SELECT movieIndex, zoneIndex, name, chain, frameLength, framesCount, repeat, loop, "
                     "audioFileName, accel, groupIndex, masterValue, quote(markers), layersCount, movieType, fade, "
                     "forceSend FROM projectMovie ORDER BY rowid;",
            {"0|-1|Stream 1|-1|00:00:00.020|3|1|0||100|-1|255|NULL|1|1|00:00:00:000|1",
             "1|5|Show 1|0|00:00:00.020|4500|3|1|music.mp3|150|0|200|'1500;60000'|4|0|00:00:01:500|0"});
        // Layer 2 has no row although the show has four layers, because only layers with elements
        // appear here; the number of layers is kept in layersCount. Elements of one layer follow
        // each other by start time in this example, 0 and then 5000.
        row("show elements", "SELECT movieIndex, layerNumber, type, elementIndex, begin, risingTime, lastTime, "
                             "fallingTime, merge, loop, lockScale, scaleProportional FROM movieElement ORDER BY rowid;",
            {"1|0|0|0|0|100|2000|300|1|0|0|0", "1|0|0|7|5000|100|2000|300|9|1|0|0",
             "1|1|1|0|250|100|2000|300|3|0|1|0", "1|3|2|0|1000|100|2000|300|12|0|0|1"});
        // Four zero bytes are what qCompress makes of empty data, which
        // emptyMovieDataIsALengthOfZero pins down separately.
        row("edited show stores no frames", "SELECT hex(channelData) FROM projectMovie WHERE movieIndex = 1;",
            {"00000000"});
        // A group without a shape leaves its geometry columns NULL. Comparing NULL with 0 gives
        // NULL again, which prints as nothing, hence the two bars side by side in the first line.
        row("element groups", "SELECT groupIndex, name, quote(shape), fixture_id >= 0, quote(count1), quote(count2), "
                              "quote(startAngle), quote(outside) FROM projectElementGroup ORDER BY rowid;",
            {"0|Front|NULL||NULL|NULL|NULL|NULL", "1|Truss|'Line'|1|2|1|90.0|1"});
        // In the group without a shape, i counts the members and j is -1. In the line of 2 by 1, i
        // and j are grid positions, so its two members are 0,0 and 1,0.
        row("element group members", "SELECT groupIndex, elementIndex, i, j FROM projectElementToGroup ORDER BY rowid;",
            {"0|0|0|-1", "0|1|1|-1", "1|2|0|0", "1|5|1|0"});
        // The column belongs to the table's layout but stays NULL for each widget.
        row("widget json never written", "SELECT count(*) FROM Tp_Widget WHERE json IS NOT NULL;", {"0"});
    }

    // A stream's frames: a frame count, then per frame and universe held the universe
    // byte, the length 512 and the values, all big-endian, behind qCompress framing.
    void streamFramesDecodeWithPlainZlib()
    {
        // Walks through the unpacked data record by record. The ">" in the struct formats means
        // big-endian and also no padding, so a universe byte and a length take 5 bytes together.
        // Values of zero are left out of the printed text, so just the channels that were set show
        // up.
        const QString script = QStringLiteral(
            "import sqlite3, sys, zlib, struct\n"
            "db = sqlite3.connect(sys.argv[1])\n"
            "blob = db.execute('SELECT channelData FROM projectMovie WHERE movieType = 1').fetchone()[0]\n"
            "data = zlib.decompress(blob[4:])\n"
            "assert len(data) == int.from_bytes(blob[:4], 'big')\n"
            "count = struct.unpack('>i', data[:4])[0]\n"
            "at, out = 4, [str(count)]\n"
            "while at < len(data):\n"
            "    universe, length = struct.unpack('>Bi', data[at:at + 5])\n"
            "    values = data[at + 5:at + 5 + length]\n"
            "    at += 5 + length\n"
            "    out.append('%d:%d:%s' % (universe, length, ','.join('%d=%d' % (i, v) for i, v in enumerate(values) if v)))\n"
            "print(' '.join(out), len(data))\n");
        // 4 + 3 frames x 2 universes x (1 + 4 + 512) bytes.
        QCOMPARE(python(script, m_detailed),
                 QStringLiteral("3 0:512:0=10 1:512:511=200 0:512:1=11 1:512:510=201 0:512:2=12 1:512:509=202 3106"));
    }

    // Runs once per row from rows_data. The queries only read, so their order doesn't matter.
    void rows()
    {
        QFETCH(QString, sql);
        QFETCH(QStringList, expected);
        QCOMPARE(sqlite(m_detailed, sql), expected);
    }

    // Every label font gets a row; the font files are one per face, sorted.
    void touchpanelFonts()
    {
        // Built apart from the detailed project, so the font ids start at 0 and hold nothing but
        // the labels made here.
        std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        auto config = QSharedPointer<TpConfig>::create();
        // A positive size is set in pixels, anything else means 12 points. A QFont sized in points
        // reports -1 as its pixel size, and that is the size expected in the last font row.
        const auto font = [](int pixels, int weight, bool underline) {
            QFont result(QStringLiteral("DejaVu Sans"));
            if (pixels > 0)
                result.setPixelSize(pixels);
            else
                result.setPointSize(12);
            result.setWeight(weight);
            result.setUnderline(underline);
            return result;
        };
        // The first two fonts are equal, to show that equal fonts aren't merged into one row.
        // Weights 57 and 58 lie on either side of the border for bold: the expected rows have 0
        // for 57 and 1 for 58.
        for (const QFont& labelFont : {font(24, 50, false), font(24, 50, false), font(30, 50, false),
                                       font(24, 58, false), font(-1, 57, true)}) {
            const QSharedPointer<TpWidget> widget = TpWidget::createShared(TpWidget::StaticWidget);
            static_cast<TpItemRectangle*>(widget->widgetItems().at(0))->label()->setFont(labelFont);
            // The page needs no creating, since a new configuration already has its main page.
            config->pageAt(0)->addWidget(widget);
        }
        project->getTpConfigModel()->addConfig(config);
        const QString file = path(QStringLiteral("fonts.cfg515"));
        ProjectSaver saver;
        QVERIFY2(saver.saveProject(project.get(), file), qPrintable(saver.errorString()));

        // Five labels give five rows with ids from 0, in label order. The columns after the size
        // are bold, italic, strikeOut, overline and underline.
        QCOMPARE(sqlite(file, QStringLiteral("SELECT * FROM Tp_Font ORDER BY rowid;")),
                 (QStringList{"0|DejaVu Sans|24|0|0|0|0|0", "1|DejaVu Sans|24|0|0|0|0|0", "2|DejaVu Sans|30|0|0|0|0|0",
                              "3|DejaVu Sans|24|1|0|0|0|0", "4|DejaVu Sans|-1|0|0|0|0|1"}));
        // Each item points at the font row with its own position, which shows that the ids and the
        // labels are kept in step.
        QCOMPARE(sqliteOne(file, QStringLiteral("SELECT group_concat(labelFont) FROM Tp_WidgetItem;")),
                 QStringLiteral("0,1,2,3,4"));
        // Regular and bold resolve to two files of the family, in byte order.
        QCOMPARE(sqlite(file, QStringLiteral("SELECT id, family, hex(substr(data, 1, 4)) FROM Tp_FontData ORDER BY rowid;")),
                 (QStringList{"0|DejaVu Sans|00010000", "1|DejaVu Sans|00010000"}));
        // Pairs each font file with the next one and counts the pairs that aren't in ascending
        // order. Zero also rules out that the same data is stored twice, because equal data would
        // count.
        QCOMPARE(sqliteOne(file, QStringLiteral("SELECT count(*) FROM Tp_FontData a JOIN Tp_FontData b "
                                                "ON b.id = a.id + 1 WHERE a.data >= b.data;")),
                 QStringLiteral("0"));

        // Embedded fonts that no label uses are not written.
        std::unique_ptr<Project> plain = ProjectFixture::build(QStringLiteral("NV515"));
        // The bytes need not be a font, because the saver is expected to leave them out as long as
        // no label uses them.
        plain->addEmbeddedFont(QByteArray("not really a font"));
        // Saves over the file that just held fonts, with the same saver object. Rows left from the
        // first save would make the count below differ from 0.
        QVERIFY(saver.saveProject(plain.get(), file));
        QCOMPARE(sqliteOne(file, QStringLiteral("SELECT (SELECT count(*) FROM Tp_Font) + (SELECT count(*) FROM Tp_FontData);")),
                 QStringLiteral("0"));
    }

    // Every place that refers to another item stores a position the file holds.
    void crossReferencesPointIntoTheFile()
    {
        std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        // The references have to be in place before the save, as the checks below look at what the
        // file made of them.
        ProjectFixture::addCrossReferences(*project);
        const QString file = path(QStringLiteral("references.cfg515"));
        ProjectSaver saver;
        QVERIFY2(saver.saveProject(project.get(), file), qPrintable(saver.errorString()));
        QCOMPARE(sqliteOne(file, QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
        // Each query counts references that lead to no row, so the right answer is 0. Where -1
        // stands for "nothing chosen" it is left out of the count. The last query adds 1 because
        // actions store a page position from 0, while Tp_Page ids start at 1.
        const QStringList dangling = {
            "SELECT count(*) FROM analogInputZoneConfig WHERE inEvent NOT IN (SELECT eventIndex FROM projectEvent) "
            "AND inEvent <> -1;",
            "SELECT count(*) FROM smartphoneZoneConfig WHERE type = 'Scene' AND elementIndex NOT IN "
            "(SELECT sceneIndex FROM projectScene);",
            "SELECT count(*) FROM programStep WHERE sceneIndex NOT IN (SELECT sceneIndex FROM projectScene) "
            "AND sceneIndex <> -1;",
            "SELECT count(*) FROM userPageMap WHERE user NOT IN (SELECT id FROM users) OR page NOT IN "
            "(SELECT id FROM Tp_Page);",
            "SELECT count(*) FROM Tp_Widget WHERE action_id NOT IN (SELECT id FROM Tp_Action);",
            "SELECT count(*) FROM Tp_Action WHERE page_id <> -1 AND page_id + 1 NOT IN (SELECT id FROM Tp_Page);",
        };
        for (const QString& sql : dangling)
            QCOMPARE(sqliteOne(file, sql), QStringLiteral("0"));
        // An empty table has no dangling references either, so these two checks make sure there
        // was something to test.
        QVERIFY(sqliteOne(file, QStringLiteral("SELECT count(*) FROM userPageMap;")).toInt() > 0);
        QVERIFY(sqliteOne(file, QStringLiteral("SELECT count(*) FROM smartphoneZoneConfig;")).toInt() > 0);
        // Comes after the save and the checks, since the saver needs the references. A failed
        // check above returns from the slot before this line.
        ProjectFixture::releaseReferences(*project);
    }

    // Values a scene or mask holds past the controllers' universes are kept: a scene's
    // blob runs on to its last universe with a value, a mask gets its entries there.
    void valuesPastTheControllersUniverses()
    {
        // Created directly and not by ProjectFixture, so it holds nothing but the scenes and the
        // mask added here.
        auto project = std::make_unique<Project>(QStringLiteral("NV515"));
        // The rest of the test builds on this: with a single universe, 0 is inside and 1 and up
        // are past the end.
        QCOMPARE(project->getSystemSettings()->getDmxUniverseCount(), 1);
        auto inside = QSharedPointer<ProjectScene>::create();
        // A value inside the one universe, so this scene's blob must stay at 512 bytes.
        inside->setValue(0, 3, 7, true);
        auto past = QSharedPointer<ProjectScene>::create();
        // Universe 2 is the last one with a value, so the blob must have 3 x 512 = 1536 bytes. The
        // value sits at offset 2 x 512 + 5 = 1029, which is byte 1030 for substr. Universe 4, held
        // below without a value, must not stretch it to 2560.
        past->setValue(2, 5, 9, true);
        past->getDriverChannelsArray(4); // a universe held, but without a value
        auto mask = QSharedPointer<ProjectMask>::create();
        // Universes are paired into drivers: 3 is the second half of driver 1, so channel 6
        // becomes 512 + 6 = 518, although the project has no such controller.
        mask->setValue(3, 6, 40, true);
        project->addProjectScene(inside);
        project->addProjectScene(past);
        project->addProjectMask(mask);
        const QString file = path(QStringLiteral("universes.cfg515"));
        ProjectSaver saver;
        QVERIFY2(saver.saveProject(project.get(), file), qPrintable(saver.errorString()));
        // Scene 0 has no byte 1030, so substr gives an empty text and the line ends with a bar.
        QCOMPARE(sqlite(file, QStringLiteral("SELECT sceneIndex, length(valuesBlob), hex(substr(valuesBlob, 4, 1)), "
                                             "hex(substr(valuesBlob, 1030, 1)) FROM projectScene ORDER BY sceneIndex;")),
                 (QStringList{"0|512|07|", "1|1536|00|09"}));
        QCOMPARE(sqlite(file, QStringLiteral("SELECT driver, channel, value FROM maskEntry;")), QStringList{"1|518|40"});
    }

    // Checks a property of Qt's qCompress and not of the saver. The expected channelData of an
    // edited show rests on it, so a change in Qt would be found here first.
    void emptyMovieDataIsALengthOfZero()
    {
        // qCompress of nothing: the four bytes of a zero length and no stream.
        const QByteArray expected = QByteArray::fromHex("00000000");
        QCOMPARE(qCompress(QByteArray(), -1), expected);
    }

    void savingOverAFileReplacesItsContent()
    {
        const QString file = path(QStringLiteral("replace.cfg515"));
        // The sqlite3 tool creates the file, a valid database with a table of its own. It prints
        // nothing, hence the empty list.
        QCOMPARE(sqlite(file, QStringLiteral("CREATE TABLE legacy (a TEXT); INSERT INTO legacy VALUES ('x');")),
                 QStringList());
        // Read and write for the owner and read for the group, a mix a new file would hardly get
        // by chance. The save replaces the file, so the rights must be carried over on purpose.
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        ProjectSaver saver;
        QVERIFY2(saver.saveProject(project.get(), file), qPrintable(saver.errorString()));
        // The table from before must be gone: the save puts a new database in place of the old one
        // and doesn't add to it.
        QCOMPARE(sqliteOne(file, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'legacy';")),
                 QStringLiteral("0"));
        QCOMPARE(sqliteOne(file, QStringLiteral("SELECT name FROM project;")), QStringLiteral("Fixture NV515"));
        // ReadOther is part of the mask to show that it isn't granted. The mask is needed because
        // Qt also reports the rights of the current user as separate flags.
        QCOMPARE(QFile::permissions(file) & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);

        // The upload saves into an empty file it made first.
        const QString empty = path(QStringLiteral("upload.cfg"));
        // Opening for writing creates the file, and the temporary object closes it again at the
        // end of the statement. What is left is a file of zero bytes.
        QFile(empty).open(QIODevice::WriteOnly);
        // An empty target must be accepted like a missing or a full one, and the same saver object
        // must be fit for another save.
        QVERIFY2(saver.saveProject(project.get(), empty), qPrintable(saver.errorString()));
        QCOMPARE(sqliteOne(empty, QStringLiteral("PRAGMA quick_check;")), QStringLiteral("ok"));
    }

    // Two ways for a save to fail: there is no folder to write into, or the target's name is taken
    // by a folder.
    void failureKeepsTheOldFileAndSaysWhy_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("missing folder") << QStringLiteral("no/such/folder/file.cfg515");
        QTest::newRow("target is a folder") << QStringLiteral("folder.cfg515");
    }

    void failureKeepsTheOldFileAndSaysWhy()
    {
        QFETCH(QString, target);
        // Done for both rows and before the listing, so that the folder is part of the "before"
        // picture. mkpath also succeeds when the folder is already there.
        QDir(m_dir.path()).mkpath(QStringLiteral("folder.cfg515"));
        // Hidden entries are included because the saver's new file has a name that starts with a
        // dot. One left behind by a failed save would show in the second listing.
        const QStringList before = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        std::unique_ptr<Project> project = ProjectFixture::build(QStringLiteral("NV515"));
        ProjectSaver saver;
        QSignalSpy done(&saver, &ProjectSaver::savingDone);
        // Must be set up before the save. Qt Test fails the test if no such message comes, so this
        // also checks that the failure is logged as critical with some text.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral(".+")));
        QVERIFY(!saver.saveProject(project.get(), path(target)));
        // A failed save also reports exactly once, with false, so whoever waits for savingDone
        // isn't left hanging.
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).toBool(), false);
        QVERIFY(!saver.errorString().isEmpty());
        // The same names as before: nothing added, nothing removed.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    }

    // A save killed half-way leaves the file it was replacing whole and readable.
    void killedSaveLeavesThePreviousFile_data()
    {
        // The values are the point names that saveInALoop compares with, and the child prints them
        // back.
        QTest::addColumn<QString>("point");
        QTest::newRow("at once") << QStringLiteral("begun");
        QTest::newRow("writing") << QStringLiteral("writing");
        QTest::newRow("next save") << QStringLiteral("next");
    }

    void killedSaveLeavesThePreviousFile()
    {
        QFETCH(QString, point);
        const QString file = path(QStringLiteral("killed.cfg296"));
        // The rows share one file name, so the file and the new files of an earlier row are
        // removed first. Otherwise they could be taken for those of this row.
        QFile::remove(file);
        for (const QString& leftover :
             QDir(m_dir.path()).entryList({QStringLiteral(".killed.cfg296.*")}, QDir::Files | QDir::Hidden))
            QFile::remove(m_dir.filePath(leftover));
        // Built smaller than the child's project and with another name, so the name read at the
        // end tells which save the file came from.
        std::unique_ptr<Project> original = ProjectFixture::build(QStringLiteral("NV296"));
        original->setName(QStringLiteral("Original"));
        ProjectSaver saver;
        // The file has to be complete before the child starts, because the test is about what
        // happens to an existing file.
        QVERIFY(saver.saveProject(original.get(), file));

        ChildProcess child;
        // The child's error output goes straight to this process's own. Its standard output stays
        // captured, as the point's name is read from there.
        child.getProcess().setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Starts this same executable. The marker, the file and the point become its arguments,
        // which leads runProjectSaverTest into saveInALoop.
        child.start(QCoreApplication::applicationFilePath(), TestRegistry::selfArguments({QString::fromLatin1(kChildArgument), file, point}));
        QVERIFY(child.waitForStarted());
        // The child stops itself at the point and says so; it is killed there.
        child.waitForOutput("\n", 120000);
        const QByteArray said = child.getOutput();
        // Also catches a child that crashed or timed out, since the output would then not be the
        // point's name.
        QCOMPARE(said.trimmed(), point.toLatin1());
        child.kill();
        // The child must really be gone before the file is read, or it might still be changing it.
        QVERIFY(!child.isRunning());

        QCOMPARE(sqliteOne(file, QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
        // Both names are possible, since the watcher needs a moment to stop the process and a save
        // may finish meanwhile. At "next" the child has already replaced the file once.
        const QString name = sqliteOne(file, QStringLiteral("SELECT name FROM project;"));
        // Either the old file, or the child's complete replacement: never a mix.
        QVERIFY2(name == QStringLiteral("Original") || name == QStringLiteral("Replacement"), qPrintable(name));
        QCOMPARE(sqliteOne(file, QStringLiteral("SELECT version FROM project_version;")), QStringLiteral("08082025"));

        // The next save of the file removes what the killed one left. A new file touched
        // lately (another process's save may be writing it) and names not of the saver's
        // pattern stay.
        const auto hidden = [this](const QString& pattern) {
            // Lists the folder afresh on each call, sorted by name, which the comparisons with
            // fixed lists below rely on.
            return QDir(m_dir.path()).entryList({pattern}, QDir::Files | QDir::Hidden);
        };
        // Creates a file, or touches an existing one, and sets its age. The mode ReadWrite keeps
        // the content of a leftover, of which just the first byte is overwritten.
        const auto write = [](const QString& name, bool old) {
            QFile leftover(name);
            QVERIFY(leftover.open(QIODevice::ReadWrite));
            leftover.write("x");
            // The byte must reach the file before the time is set. Written later, on closing, it
            // would move the modification time back to now.
            QVERIFY(leftover.flush());
            // An hour back makes the file old enough for the saver to count it as abandoned.
            if (old)
                QVERIFY(leftover.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        };
        const QStringList killed = hidden(QStringLiteral(".killed.cfg296.*"));
        // The child was stopped while its new file was there, so killing it must have left one.
        // Without it the clean-up below would have nothing to remove.
        QVERIFY(!killed.isEmpty());
        // The leftovers are only moments old, and a fresh file is spared because another process
        // may be writing it. They are aged so that the next save removes them.
        for (const QString& leftover : killed)
            write(m_dir.filePath(leftover), true);
        // A name of the right pattern, but fresh: it must stay.
        write(path(QStringLiteral(".killed.cfg296.Ab12Cd")), false);
        // This file and the next are old, but their endings don't fit the pattern: seven letters
        // here, and a suffix after the six characters below. Age alone must not be enough.
        write(path(QStringLiteral(".killed.cfg296.notours")), true);
        write(path(QStringLiteral(".killed.cfg296.Ab12Cd-wal")), true);
        // Old and of the right pattern, but for another target. A save cleans up only after its
        // own file name.
        write(path(QStringLiteral(".other.cfg296.Ab12Cd")), true);
        // The clean-up has no call of its own; it happens as part of an ordinary save.
        QVERIFY(saver.saveProject(original.get(), file));
        QCOMPARE(hidden(QStringLiteral(".killed.cfg296.*")),
                 (QStringList{QStringLiteral(".killed.cfg296.Ab12Cd"), QStringLiteral(".killed.cfg296.Ab12Cd-wal"),
                              QStringLiteral(".killed.cfg296.notours")}));
        QCOMPARE(hidden(QStringLiteral(".other.cfg296.*")), QStringList{QStringLiteral(".other.cfg296.Ab12Cd")});
        // Removes the files that were meant to stay, so that neither the next row nor a later test
        // finds them.
        for (const QString& pattern : {QStringLiteral(".killed.cfg296.*"), QStringLiteral(".other.cfg296.*")})
            for (const QString& leftover : hidden(pattern))
                QFile::remove(m_dir.filePath(leftover));
    }

    // The autosaver saves on its own thread while the window saves on the GUI thread.
    void savesOnTwoThreadsAtOnce()
    {
        // Both projects are built on this thread before the worker starts. From then on each
        // thread uses its own project, saver and target file.
        std::unique_ptr<Project> first = makeDetailedProject();
        std::unique_ptr<Project> second = makeDetailedProject();
        second->setName(QStringLiteral("Autosave"));
        // Written by the worker and read here. It starts as false, so a worker that never got to
        // save counts as failed.
        std::atomic<bool> threadOk{false};
        const QString threadFile = path(QStringLiteral("thread.cfg296"));
        // The captured locals stay valid because the thread is joined before this slot can return.
        std::thread worker([&] {
            for (int i = 0; i < 3; ++i) {
                // A new saver for each save, as in the loop below, so the two threads never share
                // one.
                ProjectSaver saver;
                threadOk = saver.saveProject(second.get(), threadFile);
                if (!threadOk)
                    return;
            }
        });
        // The result is kept in a variable instead of being checked inside the loop. A failed
        // QVERIFY returns at once, and leaving with the thread not yet joined would end the whole
        // program.
        bool mainOk = true;
        for (int i = 0; i < 3 && mainOk; ++i) {
            ProjectSaver saver;
            mainOk = saver.saveProject(first.get(), path(QStringLiteral("main.cfg296")));
        }
        // Must come before the first check, for the same reason, and makes threadOk final.
        worker.join();
        QVERIFY(mainOk);
        QVERIFY(threadOk);
        // The name shows that the worker's file holds the worker's project and nothing of the one
        // saved at the same time.
        QCOMPARE(sqliteOne(threadFile, QStringLiteral("SELECT name FROM project;")), QStringLiteral("Autosave"));
        QCOMPARE(sqliteOne(threadFile, QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
    }

    // The numbers a controller gives the content are those of the saved project's own
    // family, whatever family the open project has (the upload and the autosave save
    // projects that are not the open one).
    void indexMapsFollowTheSavedFamily_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("openFamily");
        // The open family is passed as an int, since the data column is declared as int. It is
        // cast back to ProjectType where it is used.
        QTest::newRow("NV296 while NV517 is open") << QStringLiteral("NV296") << int(PROJECT_NV517);
        QTest::newRow("NV515 while NV517 is open") << QStringLiteral("NV515") << int(PROJECT_NV517);
        QTest::newRow("NV517 while NV296 is open") << QStringLiteral("NV517") << int(PROJECT_NV296);
    }

    void indexMapsFollowTheSavedFamily()
    {
        QFETCH(QString, family);
        QFETCH(int, openFamily);
        // The largest project of the family, so that there is enough content for the families to
        // number it differently. That difference is checked below.
        ProjectFixture::Options options = ProjectFixture::largest(family);
        options.fixtures = 0;
        std::unique_ptr<Project> project = ProjectFixture::build(options);
        // Shows are added because the test compares movie numbers as well as scene numbers.
        ProjectFixture::addShows(*project);

        // Asks the project image of a given family for the number it gives each scene and movie.
        // The rows are written like the query output further down: scene 0 with number n becomes
        // "s0|n".
        const auto expectedMap = [&project](ProjectType type) {
            const std::unique_ptr<ProjectStruct> image(ProjectStructFactory::createProjectStruct(
                ProjectManager::deviceTypeFromProjectType(type), project.get(), 0, 0, {}));
            QStringList rows;
            for (int i = 0; i < project->getProjectScenesCount(); ++i)
                rows << QStringLiteral("s%1|%2").arg(i).arg(image->getSceneIndex(project->getProjectSceneAt(i)));
            for (int i = 0; i < project->getProjectMoviesCount(); ++i)
                rows << QStringLiteral("m%1|%2").arg(i).arg(image->getMovieIndex(project->getProjectMovieAt(i)));
            return rows;
        };
        // Worked out before the open family is switched, from the type of the saved project alone.
        const QStringList expected = expectedMap(ProjectManager::projectTypeFromString(family));
        // The two families number this project differently, or the test would show nothing.
        QVERIFY(expected != expectedMap(ProjectType(openFamily)));

        // The manager is one object for the whole process, so the change made here would reach
        // later tests if it weren't undone.
        ProjectManager* manager = ProjectManager::getInstance();
        const ProjectType before = manager->projectType();
        manager->setProjectType(ProjectType(openFamily));
        const QString file = path(QStringLiteral("maps.cfg"));
        ProjectSaver saver;
        // The result is only stored here. The check follows after the old type is restored,
        // because a failed QVERIFY2 would return and leave the wrong family set.
        const bool saved = saver.saveProject(project.get(), file);
        manager->setProjectType(before);
        QVERIFY2(saved, qPrintable(saver.errorString()));
        // Two queries in one call print their rows one after the other, scenes first, which is the
        // order expectedMap uses. Ordering by rowid checks that the maps are written by ascending
        // position.
        QCOMPARE(sqlite(file, QStringLiteral("SELECT 's' || sceneIndex, controllerIndex FROM sceneIndexMap ORDER BY rowid; "
                                             "SELECT 'm' || movieIndex, controllerIndex FROM movieIndexMap ORDER BY rowid;")),
                 expected);
    }

    void dumpDropsEveryTableWhateverItsName()
    {
        const QString file = path(QStringLiteral("dump.db"));
        // Inside an SQL name a doubled quote stands for one, so the first table is called
        // odd"name; DROP. A DROP TABLE built without quoting such names would break on it. The
        // index is there to show that it goes along with its table.
        QCOMPARE(sqlite(file, QStringLiteral("CREATE TABLE \"odd\"\"name; DROP\" (a); CREATE TABLE plain (b); "
                                             "CREATE INDEX plain_b ON plain (b);")),
                 QStringList());
        {
            // The handle lives in its own block because Qt wants no QSqlDatabase copy left when
            // removeDatabase is called below.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("dump"));
            db.setDatabaseName(file);
            QVERIFY(db.open());
            ProjectSaver saver;
            // The connection is opened and owned by the caller; dumpDB works on it and leaves the
            // closing to the caller.
            QVERIFY2(saver.dumpDB(db), qPrintable(saver.errorString()));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("dump"));
        // sqlite_master lists indexes as well as tables, so an empty result means that neither is
        // left.
        QCOMPARE(sqlite(file, QStringLiteral("SELECT name FROM sqlite_master;")), QStringList());
    }
};

// Entry point for both roles of the executable: the normal test run, and the child of the kill
// test.
static int runProjectSaverTest(int argc, char** argv)
{
    // Created ahead of the choice because both roles build projects and need the application
    // object.
    QApplication app(argc, argv);
    // Looked at before Qt Test sees the arguments, since it would reject the marker as an unknown
    // option. The call doesn't come back; the child ends by being killed.
    if (argc == 4 && qstrcmp(argv[1], kChildArgument) == 0)
        return saveInALoop(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TestProjectSaver test;
    return QTest::qExec(&test, argc, argv);
}

NV_TEST_RUNNER(runProjectSaverTest)

#include "tst_projectsaver.moc"
