/*
 * Fills Project objects with repeatable content for tests. build() creates numbered elements from
 * the counts in Options, and names and values follow from the loop index, so equal options give
 * equal content. The add functions then work on such a project in place, often finding their
 * elements by fixed index, so they rely on what build() or an earlier add function left there.
 * addCrossReferences() links elements to one another, and releaseReferences() asks the project to
 * release such links. addEveryField() ends in addEveryTimeAndSetting(), which in turn calls
 * addEveryFixtureField().
 */
#include "support/projectfixture.h"

#include "core/controllerfamily.h"
#include "model/abstractmovieelement.h"
#include "model/eventaction.h"
#include "model/hardware/projectelementgroup.h"
#include "model/movielayer.h"
#include "model/moviemarkerslist.h"
#include "model/movieprogram.h"
#include "model/moviescene.h"
#include "model/moviestream.h"
#include "model/projectmovie.h"
#include "model/universechannels.h"
#include "model/hardware/channelitem.h"
#include "model/hardware/channelzone.h"
#include "model/hardware/dmxchannelconfig.h"
#include "model/hardware/digitalinputconfig.h"
#include "model/hardware/digitalmodule.h"
#include "model/hardware/category.h"
#include "model/hardware/description.h"
#include "model/hardware/devicelibrary.h"
#include "model/hardware/dmxoutconfig.h"
#include "model/hardware/drivertransitiontimes.h"
#include "model/hardware/pidcontroller.h"
#include "model/touchpanel/tppagelistmodel.h"
#include "model/hardware/driver.h"
#include "model/hardware/fixture.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectelementgroup.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/systemsettings.h"
#include "model/hardware/user.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectdetails.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/movielayer.h"
#include "model/movieprogram.h"
#include "model/moviescene.h"
#include "model/moviestream.h"
#include "model/projectmovie.h"
#include "model/universechannels.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsceneprogramgroup.h"
#include "model/projectsequence.h"
#include "model/projectsequencestep.h"
#include "model/projectstatus.h"
#include "model/namedentity.h"
#include "model/hardware/analoginputconfig.h"
#include "model/hardware/analoginputzoneconfig.h"
#include "model/hardware/analogmodule.h"
#include "model/hardware/dmxmodbusmodule.h"
#include "model/hardware/smartphonezone.h"
#include "model/hardware/smartphonezoneconfigitem.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/tpaction.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tpimageresource.h"
#include "model/touchpanel/tplogsettingsitem.h"
#include "model/touchpanel/tplogsettingsitemstate.h"
#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tpwidget.h"
#include "model/touchpanel/tpwidgetitem.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QPolygonF>

#include <QTime>
#include <QVector>

namespace {

// Turns the zero-based index into a one-based number: base "Scene" with i = 0 gives "Scene 1". A
// test that looks an element up by name must add one to its index.
QString projectFixtureName(const char* base, int i)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(base)).arg(i + 1);
}

// Three fixture types: a dimmer, an RGB bar and a moving head with 16-bit pan and tilt.
QList<Fixture> projectFixtureTypes()
{
    using C = ChannelItem;
    // One inner list is one fixture type, and the flag beside a channel type goes to setDouble().
    // The list runs parallel to models below: the loop reads models[f] for each layout, so a
    // layout added here needs a name there too.
    const QList<QList<QPair<C::channel_type_enum, bool>>> layouts = {
        {{C::Dimmer, false}},
        {{C::ColorRed, false}, {C::ColorGreen, false}, {C::ColorBlue, false}},
        {{C::HeadX, true}, {C::HeadY, true}, {C::Dimmer, false}, {C::Gobo, false}},
    };
    const char* models[] = {"Dimmer", "RGB bar", "Moving head"};
    QList<Fixture> fixtures;
    for (int f = 0; f < layouts.size(); ++f) {
        Fixture fixture;
        fixture.setProvider(QStringLiteral("Fixture maker"));
        fixture.setModel(QLatin1String(models[f]));
        for (const auto& layout : layouts.at(f)) {
            auto channel = QSharedPointer<ChannelItem>::create();
            channel->setType(layout.first);
            channel->setDouble(layout.second);
            // A double channel holds 16 bits, hence 0 to 65535. The single ones keep the range a
            // new ChannelItem starts with.
            if (layout.second)
                channel->setRange(0, 65535);
            fixture.addChannel(channel);
        }
        fixtures.append(fixture);
    }
    return fixtures;
}

// Plan elements patched one after the other over the project's universes; those that
// find no room stay unpatched.
void projectFixtureAddElements(Project& project, int count)
{
    // The types are handed out in turn by i % 3: element 0 is a dimmer, 1 an RGB bar, 2 a moving
    // head, 3 a dimmer again. addElementGroups() uses elements 2 and 5, which have the same type.
    const QList<Fixture> types = projectFixtureTypes();
    const int universes = project.getSystemSettings()->getDmxUniverseCount();
    int universe = 0;
    int address = 0;
    QList<QSharedPointer<ProjectElement>> elements;
    for (int i = 0; i < count; ++i) {
        auto element = QSharedPointer<ProjectElement>::create(nullptr);
        element->setFixture(types.at(i % types.size()));
        element->setName(projectFixtureName("Fixture", i));
        // Fifty elements make a row, one unit apart. Element 49 stands at (49, 0), element 50 at
        // (0, 1) and element 123 at (23, 2), since i / 50 is an integer division.
        // addKeptSettings() draws its zone around the first row.
        element->setPosition(QPointF(i % 50, i / 50));
        const int size = element->dmxSize();
        // An element is not divided between two universes. With three channels at address 510 the
        // sum is 513, so it moves to address 0 of the next universe and the two addresses left
        // behind stay empty.
        if (address + size > 512) {
            ++universe;
            address = 0;
        }
        // Past the last universe nothing is addressed and address stays at 0. The remaining
        // elements still join the project, with name, fixture and position but no patch.
        if (universe < universes) {
            element->setAddressing(universe, address);
            address += size;
        }
        elements.append(element);
    }
    project.addProjectElements(elements);
}

} // namespace

std::unique_ptr<Project> ProjectFixture::build(const QString& family)
{
    Options options;
    options.family = family;
    return build(options);
}

// Most counts come from the limits ProjectDetails gives for the family, so the result differs
// between families. Universes, events and fixtures are fixed numbers instead, and fields not set
// here, such as groups and stepsPerProgram, keep their defaults.
ProjectFixture::Options ProjectFixture::largest(const QString& family)
{
    Options options;
    options.family = family;
    options.slaves = ProjectDetails::getMaxSlavesCount(family);
    options.universes = 16;
    options.scenes = ProjectDetails::getMaxScenesCount(family);
    options.masks = ProjectDetails::getMaxMasksCount(family);
    options.programs = ProjectDetails::getMaxProgramsCount(family);
    // A family with more than 64 statuses is cut to 64; one with 32 keeps its 32.
    options.statuses = qMin(ProjectDetails::getStatusesCount(family), 64);
    options.zones = ProjectDetails::getMaxZonesCount(family);
    options.users = ProjectDetails::getMaxUsersCount(family);
    options.delays = ProjectDetails::getMaxDelaysCount(family);
    options.sequences = ProjectDetails::getMaxSequencesCount(family);
    options.events = 256;
    options.fixtures = 2000;
    return options;
}

// The blocks stand in the order of reference. Scenes look up groups, programs and delays look up
// scenes, and events look up programs, scenes and sequences, by index in the project. Moving a
// block above one it reads from would make it ask for elements that are not there yet. A count of
// 0 skips its block, and the blocks that refer to it check for that before dividing by it.
std::unique_ptr<Project> ProjectFixture::build(const Options& options)
{
    auto project = std::make_unique<Project>(options.family);
    project->setName(QStringLiteral("Fixture %1").arg(options.family));
    SystemSettings& settings = *project->getSystemSettings();

    // Addressed as the controllers page addresses new slaves: by their place, from 1.
    for (int i = 0; i < options.slaves; ++i) {
        QSharedPointer<Driver> slave(new Driver(options.family, false));
        slave->setAddress(i + 1);
        settings.addSlaveDriver(slave);
    }
    for (int i = 0; i < options.users; ++i)
        settings.addUser(QSharedPointer<User>(new User(projectFixtureName("User", i), QStringLiteral("pass%1").arg(i))));

    for (int i = 0; i < options.zones; ++i) {
        QSharedPointer<ProjectZone> zone(new ProjectZone);
        zone->setName(projectFixtureName("Zone", i));
        project->addProjectZone(zone);
    }

    for (int i = 0; i < options.groups; ++i) {
        QSharedPointer<ProjectSceneProgramGroup> group(new ProjectSceneProgramGroup);
        group->setName(projectFixtureName("Group", i));
        project->addProjectSceneProgramGroup(group);
    }

    // Zero universes would make the i % universes below a division by zero. The number just
    // spreads scene and mask values; projectFixtureAddElements() takes its own count from the
    // system settings.
    const int universes = qMax(1, options.universes);
    for (int i = 0; i < options.scenes; ++i) {
        QSharedPointer<ProjectScene> scene(new ProjectScene);
        scene->setName(projectFixtureName("Scene", i));
        scene->setDescription(QStringLiteral("Scene on universe %1").arg(i % universes));
        // A few channels per scene, the last one at the end of the line.
        const int universe = i % universes;
        // The remainder by 509 is at most 508, so the pair ends at channel 509 at the latest and
        // does not touch the value put on 511 below. Scene 200, for example, has 600 % 509 = 91
        // and sets channels 91 and 92.
        scene->setValue(universe, (i * 3) % 509, 255, true);
        scene->setValue(universe, (i * 3) % 509 + 1, 128, true);
        scene->setValue(universe, 511, i % 256, true);
        if (options.groups > 0)
            scene->setProjectSceneProgramGroup(project->getProjectSceneProgramGroupAt(i % options.groups));
        project->addProjectScene(scene);
    }

    for (int i = 0; i < options.masks; ++i) {
        QSharedPointer<ProjectMask> mask(new ProjectMask);
        mask->setName(projectFixtureName("Mask", i));
        mask->setValue(i % universes, i % 512, 0, true);
        project->addProjectMask(mask);
    }

    for (int i = 0; i < options.programs; ++i) {
        QSharedPointer<ProjectProgram> program(new ProjectProgram(options.family));
        program->setName(projectFixtureName("Program", i));
        // Steps show consecutive scenes from the program's own index on and wrap round: with four
        // scenes and three steps, program 3 shows scenes 3, 0 and 1. Without scenes the program
        // stays empty, as there is nothing a step could show.
        for (int s = 0; s < options.stepsPerProgram && options.scenes > 0; ++s) {
            QSharedPointer<ProgramStep> step(new ProgramStep);
            step->setProjectScene(project->getProjectSceneAt((i + s) % options.scenes));
            program->addStep(step);
        }
        project->addProjectProgram(program);
    }

    for (int i = 0; i < options.statuses; ++i) {
        QSharedPointer<ProjectStatus> status(new ProjectStatus(i));
        status->setName(projectFixtureName("Status", i));
        project->addProjectStatus(status);
    }

    for (int i = 0; i < options.delays; ++i) {
        QSharedPointer<ProjectDelay> delay(new ProjectDelay);
        delay->setName(projectFixtureName("Delay", i));
        // Delays run from 1 to 59 seconds and then start over: the delay at index 58 waits 59 s,
        // the one at 59 waits 1 s. A seconds value of 60 would make the QTime invalid.
        delay->setDelayTime(QTime(0, 0, 1 + i % 59));
        if (options.scenes > 0) {
            QSharedPointer<EventAction> action(new EventAction);
            action->setAction(project->getProjectSceneAt(i % options.scenes), EventAction::SCENE_ON);
            delay->addEventAction(action);
        }
        project->addProjectDelay(delay);
    }

    for (int i = 0; i < options.sequences; ++i) {
        QSharedPointer<ProjectSequence> sequence(new ProjectSequence);
        sequence->setName(projectFixtureName("Sequence", i));
        // Later functions index into these steps: addCrossReferences() fills step 1 of the second
        // sequence, and addEveryTimeAndSetting() uses step 2 of the first.
        for (int s = 0; s < 3; ++s)
            sequence->addSequenceStep(QSharedPointer<ProjectSequenceStep>(new ProjectSequenceStep));
        project->addProjectSequence(sequence);
    }

    for (int i = 0; i < options.events; ++i) {
        QSharedPointer<ProjectEvent> event(new ProjectEvent);
        event->setName(projectFixtureName("Event", i));
        // The trigger follows from i % 4. Events 3, 7 and 11 therefore start as internal ones, and
        // addEveryTimeAndSetting() gives them a schedule, the sunset and, except on the NV517, an
        // external input.
        switch (i % 4) {
        case 0:
            event->setPowerOn();
            break;
        case 1:
            // Indexes such as 1, 5 and 9 reach this case, so i % 8 yields input 1 or input 5.
            event->setDigitalInput(i % 8, ProjectEvent::On);
            break;
        case 2:
            // The NV517 has no DMX input.
            if (options.family == QLatin1String("NV517"))
                event->setModbusInput(i % 512, ProjectEvent::Off);
            else
                event->setDMXinput(i % 512, ProjectEvent::Off);
            break;
        default:
            event->setInternal();
            break;
        }
        // Even events start a program and odd ones a scene; without programs the even ones fall
        // back to a scene too. Event 4 with three programs starts program 1. With neither programs
        // nor scenes the action is still added, but without a target.
        QSharedPointer<EventAction> action(new EventAction);
        if (options.programs > 0 && i % 2 == 0)
            action->setAction(project->getProjectProgramAt(i % options.programs), EventAction::PROGRAM_ON);
        else if (options.scenes > 0)
            action->setAction(project->getProjectSceneAt(i % options.scenes), EventAction::SCENE_ON);
        event->addEventAction(action);
        // A second action starts a sequence, so an event built with sequences has two. limit() in
        // addEveryTimeAndSetting() needs such a pair on event 4.
        if (options.sequences > 0) {
            QSharedPointer<EventAction> next(new EventAction);
            next->setAction(project->getProjectSequenceAt(i % options.sequences), EventAction::SEQUENCE_START);
            event->addEventAction(next);
        }
        project->addProjectEvent(event);
    }

    if (options.fixtures > 0)
        projectFixtureAddElements(*project, options.fixtures);

    return project;
}

// Cross references

namespace {

QSharedPointer<TpImageResource> projectFixtureImage(const QColor& color)
{
    return QSharedPointer<TpImageResource>::create(ProjectFixture::pictureFile(color));
}

QSharedPointer<EventAction> projectFixtureAction()
{
    return QSharedPointer<EventAction>(new EventAction);
}

} // namespace

// The picture is encoded in memory: QBuffer writes straight into bytes, which it can do only once
// it is open for writing. ARGB32 keeps the colour's alpha.
QByteArray ProjectFixture::pictureFile(const QColor& color, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Elements are taken by index without a check, so the project must hold at least three programs,
// two each of scenes, sequences, delays, statuses, zones, events and users, and one mask and one
// group. The second sequence needs two steps. A second call would add the panel, its widgets, the
// actions and the phone items once more.
void ProjectFixture::addCrossReferences(Project& project)
{
    const QSharedPointer<ProjectScene> scene = project.getProjectSceneAt(0);
    const QSharedPointer<ProjectMask> mask = project.getProjectMaskAt(0);
    const QSharedPointer<ProjectProgram> program = project.getProjectProgramAt(0);
    const QSharedPointer<ProjectSequence> sequence = project.getProjectSequenceAt(0);
    const QSharedPointer<ProjectDelay> delay = project.getProjectDelayAt(0);
    const QSharedPointer<ProjectStatus> status = project.getProjectStatusAt(0);
    const QSharedPointer<ProjectZone> zone = project.getProjectZoneAt(0);
    const QSharedPointer<ProjectSceneProgramGroup> group = project.getProjectSceneProgramGroupAt(0);
    const QSharedPointer<ProjectEvent> event = project.getProjectEventAt(0);
    const QSharedPointer<ProjectEvent> other = project.getProjectEventAt(1);
    SystemSettings& settings = *project.getSystemSettings();

    // Touch panel: two pages, the second one the target of jumps.
    QSharedPointer<TpConfig> config(new TpConfig);
    // In a project without other panels this becomes configuration 0, which is where
    // addShowsAndGroups() and addEveryTimeAndSetting() look for one.
    config->setName(QStringLiteral("Panel 1"));
    config->setProject(&project);
    // A configuration starts with its main page.
    const QSharedPointer<TpPage> home = config->pageAt(0);
    home->setImage(projectFixtureImage(Qt::red));
    home->setUsers({settings.getUserAt(0), settings.getUserAt(1)});
    // The page gets no QObject parent: it belongs to shared pointers, and a parent would try to
    // delete it as well.
    const QSharedPointer<TpPage> page = QSharedPointer<TpPage>::create(static_cast<QObject*>(nullptr));
    page->setName(QStringLiteral("Lights"));
    config->addPage(page);
    project.getTpConfigModel()->addConfig(config);
    // Adds a new widget to the main page and returns it, so that the calls below can go straight
    // on to its action. The buttons carry one kind of reference each, so a lost reference shows up
    // on one button.
    const auto widget = [&home](TpWidget::WidgetType type) {
        const QSharedPointer<TpWidget> w = TpWidget::createShared(type);
        home->addWidget(w);
        return w;
    };
    widget(TpWidget::Button)->action()->setControlElement(scene);
    widget(TpWidget::Button)->action()->setMaster(mask);
    widget(TpWidget::Button)->action()->setSpeed(program);
    widget(TpWidget::Button)->action()->setControlElement(sequence);
    widget(TpWidget::Button)->action()->setControlElement(delay);
    widget(TpWidget::Button)->action()->setStatus(status);
    widget(TpWidget::Button)->action()->setMaster(zone);
    widget(TpWidget::Button)->action()->setEventAndControlElement(event, scene);
    widget(TpWidget::Button)->action()->setMoveToPage(page);
    const QSharedPointer<TpWidget> pictured = widget(TpWidget::Button);
    // Pictures go to brush 0, so an item whose brush list is empty is left out: it has no such
    // index.
    for (TpWidgetItem* item : pictured->widgetItems()) {
        if (!item->brushes().isEmpty())
            item->setImage(projectFixtureImage(Qt::blue), 0);
    }
    auto logEntry = QSharedPointer<TpLogSettingsItem>::create(static_cast<QObject*>(nullptr));
    logEntry->setConfigElement(status);
    widget(TpWidget::LogBook)->action()->setLogSettings({logEntry});

    // Actions of events, delays and sequence steps.
    const auto addAction = [](const QSharedPointer<ProjectEvent>& target, const QSharedPointer<EventAction>& action) {
        // Returning the action lets a caller choose its target in the same statement, after
        // attaching it. Delays and sequence steps pass through here too, since QSharedPointer
        // converts from a derived class to ProjectEvent.
        target->addEventAction(action);
        return action;
    };
    addAction(other, projectFixtureAction())->setAction(scene, EventAction::SCENE_TOGGLE);
    addAction(other, projectFixtureAction())->setAction(mask, EventAction::MASK_ON);
    addAction(other, projectFixtureAction())->setAction(program, EventAction::PROGRAM_SOLO);
    addAction(other, projectFixtureAction())->setAction(delay, EventAction::DELAY_ON);
    addAction(other, projectFixtureAction())->setAction(status, EventAction::STATUS_ON);
    addAction(other, projectFixtureAction())->setAction(zone, EventAction::ZONE_SET_MASTER);
    addAction(other, projectFixtureAction())->setAction(config, page);
    const QSharedPointer<EventAction> conditioned = addAction(other, projectFixtureAction());
    conditioned->setAction(project.getProjectProgramAt(1), EventAction::PROGRAM_ON);
    conditioned->setStatus(status, EventAction::WhenUnset);
    conditioned->setStatus(project.getProjectStatusAt(1), EventAction::WhenSet);
    addAction(other, projectFixtureAction())->setPanelAction(2, 7, true);
    // A family without keyboards has no diode to light: it starts a transmission instead.
    const bool keyboards = ControllerFamily::limitsOf(project.getDriverType()).keyboards() > 0;
    if (keyboards)
        addAction(other, projectFixtureAction())->setKeyboardAction(3, EventAction::KEYBOARD_DIODE_BLINK_SHORT);
    else
        addAction(other, projectFixtureAction())->setAction(EventAction::MODBUS_TRANSMIT_ON);
    // Left as constructed, so the project also holds an action without any target.
    addAction(other, projectFixtureAction());
    addAction(project.getProjectDelayAt(1), projectFixtureAction())->setAction(scene, EventAction::SCENE_OFF);
    addAction(project.getProjectDelayAt(1), projectFixtureAction())->setPanelAction(1, 4, false);
    // On the second sequence: the first event starts the first one, and a loop of shared
    // references would keep the project alive.
    const QSharedPointer<ProjectSequenceStep> step = project.getProjectSequenceAt(1)->getSequenceStepAt(1);
    addAction(step, projectFixtureAction())->setAction(scene, EventAction::SCENE_ON);
    addAction(step, projectFixtureAction())->setAction(scene, EventAction::SCENE_OFF);
    addAction(step, projectFixtureAction())->setAction(status, EventAction::STATUS_TOGGLE);
    addAction(step, projectFixtureAction())->setAction(config, page);
    addAction(step, projectFixtureAction())->setPanelAction(5, 1, false);

    // Programs: a second step showing the scene, end and step events.
    QSharedPointer<ProgramStep> again(new ProgramStep);
    again->setProjectScene(scene);
    program->addStep(again);
    // The event starts the first program, so another program's step raises it.
    QSharedPointer<ProgramStep> raising(new ProgramStep);
    raising->setProjectEvent(event);
    project.getProjectProgramAt(2)->addStep(raising);
    // Program 1 raises event 0, which starts program 0. The chain ends there as long as program 0
    // gets no step or chain event that leads back.
    project.getProjectProgramAt(1)->setChainEvent(event);
    program->setProjectZone(zone);
    program->setProjectSceneProgramGroup(group);
    project.getProjectSceneAt(1)->setProjectZone(zone);
    mask->setProjectZone(zone);
    mask->setProjectSceneProgramGroup(group);
    status->setProjectSceneProgramGroup(group);

    // Smartphone pages, with a null slot between two items.
    SmartphoneZone* phone = zone->smartphoneZone();
    phone->addItem(QSharedPointer<SmartphoneZoneConfigItem>(new SmartphoneZoneConfigItem(scene)));
    phone->addItem(QSharedPointer<SmartphoneZoneConfigItem>());
    phone->addItem(QSharedPointer<SmartphoneZoneConfigItem>(new SmartphoneZoneConfigItem(program)));
    // Two items show the same event: this one with a scene as its state and the master allowed,
    // valueItem below as EventValue without a state and with accel allowed.
    QSharedPointer<SmartphoneZoneConfigItem> eventItem(new SmartphoneZoneConfigItem);
    eventItem->setName(QStringLiteral("Event with state"));
    eventItem->setType(SmartphoneZoneConfigItem::Event, event, scene);
    eventItem->setAllowMaster(true);
    project.getProjectZoneAt(1)->smartphoneZone()->addItem(eventItem);
    QSharedPointer<SmartphoneZoneConfigItem> valueItem(new SmartphoneZoneConfigItem);
    valueItem->setType(SmartphoneZoneConfigItem::EventValue, event);
    valueItem->setAllowAccel(true);
    project.getProjectZoneAt(1)->smartphoneZone()->addItem(valueItem);
    project.getProjectZoneAt(1)->smartphoneZone()->addItem(
        QSharedPointer<SmartphoneZoneConfigItem>(new SmartphoneZoneConfigItem(status)));
    project.globalZone()->smartphoneZone()->addItem(
        QSharedPointer<SmartphoneZoneConfigItem>(new SmartphoneZoneConfigItem(scene)));

    // Inputs: control targets and value ranges on DMX, analog and Modbus inputs.
    const QSharedPointer<Driver> master = settings.getMasterDriver();
    master->getDMXinputs()->getInputConfig(0)->setSceneControl(scene);
    master->getDMXinputs()->getInputConfig(1)->setMaskControl(mask);
    master->getDMXinputs()->getInputConfig(2)->setSequenceControl(sequence);
    settings.getModbusConfig()->getInputConfig(0)->setProgramSpeedControl(program);
    settings.getModbusConfig()->getInputConfig(3)->setProgramControl(program);
    // The two ranges meet without gap or overlap: 99 still belongs to low and 100 already to high.
    // This is also the input whose ranges addEveryTimeAndSetting() names.
    const QSharedPointer<AnalogInputConfig> ranged = settings.getModbusConfig()->getInputConfig(5);
    ranged->setMode(AnalogInputConfig::Multirange);
    QSharedPointer<AnalogInputZoneConfig> low(new AnalogInputZoneConfig);
    low->setRange(0, 99);
    ranged->addMultizone(low);
    QSharedPointer<AnalogInputZoneConfig> high(new AnalogInputZoneConfig);
    high->setRange(100, 255);
    ranged->addMultizone(high);
    // Entering low is tied to event 0 and leaving it to event 1, while high has an out event
    // alone, event 0 again. So ranges with one and with two events both occur.
    event->setMultizoneIn(low, event);
    low->setOutEvent(other);
    high->setOutEvent(event);
    // An input stored above the module's count is still the user's.
    master->getDMXinputs()->getInputConfig(master->getDMXinputsCount() + 7)->setSceneControl(scene);
    if (master->getAnalogInputs()->inputsCount() > 0)
        master->getAnalogInputs()->getInputAtIndex(0)->setSceneControl(scene);

    // Users.
    settings.getUserAt(0)->setAllowedZones({zone, project.getProjectZoneAt(1), project.globalZone()});
    // The two users differ in form: user 0 has a written-out list of zones, the global zone among
    // them, while user 1 has the flag for all zones and a separate list for the master.
    settings.getUserAt(1)->setAllowedMasterZones({zone});
    settings.getUserAt(1)->setAllZones(true);
}

// Needs a scene, a program, a zone, a group and two events. Run after addCrossReferences(), it
// also puts a button for the stream on the first panel; without a panel that part is passed over.
void ProjectFixture::addShowsAndGroups(Project& project)
{
    const QSharedPointer<ProjectScene> scene = project.getProjectSceneAt(0);
    const QSharedPointer<ProjectProgram> program = project.getProjectProgramAt(0);
    const QSharedPointer<ProjectZone> zone = project.getProjectZoneAt(0);

    QSharedPointer<ProjectMovie> stream(new ProjectMovie(project.getDriverType(), true));
    stream->setName(QStringLiteral("Stream 01"));
    // Memory for the frames comes first, because streamFrame() below can hand out a frame only
    // once there is one. Of the three frames the middle one is written: index 4 of universe 0 gets
    // 200.
    stream->allocMemoryForStream(3);
    stream->setFramesCount(3);
    if (UniverseChannels* frame = stream->streamFrame(1))
        frame->getArray(0)[4] = 200;
    project.addProjectMovie(stream);

    QSharedPointer<ProjectMovie> show(new ProjectMovie(project.getDriverType(), false));
    show->setName(QStringLiteral("Show 01"));
    show->setDescription(QStringLiteral("Plays the first scene, program and stream"));
    show->setLengthMs(10000);
    // Takes over the raw pointer it is given: the layer receives it inside a shared pointer, so
    // the caller must not delete it. The two fixed 100s stand where addShow() passes its fades.
    const auto place = [](const QSharedPointer<MovieLayer>& layer, AbstractMovieElement* element, int begin,
                          int length) {
        element->setTimeParams(begin, 100, length, 100);
        layer->addElement(QSharedPointer<AbstractMovieElement>(element));
    };
    // Within a layer the elements do not overlap. On layer 0 the scene takes 100 + 1000 + 100 =
    // 1200 ms and the program begins at 2000; on layer 1 the stream is over at 700 and the scene
    // begins at 3000.
    place(show->layer(0), new MovieScene(scene), 0, 1000);
    place(show->layer(0), new MovieProgram(program), 2000, 1000);
    place(show->layer(1), new MovieStream(stream), 0, 500);
    place(show->layer(1), new MovieScene(scene), 3000, 1000);
    show->setProjectZone(zone);
    show->setProjectSceneProgramGroup(project.getProjectSceneProgramGroupAt(0));
    show->setChainEvent(project.getProjectEventAt(0));
    project.addProjectMovie(show);

    QSharedPointer<EventAction> play(new EventAction);
    // Event 1 plays the stream and not the show. The show chains to event 0, while nothing set on
    // the stream here leads back to an event.
    play->setAction(stream, EventAction::MOVIE_PLAY);
    project.getProjectEventAt(1)->addEventAction(play);
    zone->smartphoneZone()->addItem(QSharedPointer<SmartphoneZoneConfigItem>(new SmartphoneZoneConfigItem(stream)));
    if (const QSharedPointer<TpConfig> config = project.getTpConfigModel()->configAt(0)) {
        const QSharedPointer<TpWidget> button = TpWidget::createShared(TpWidget::Button);
        button->action()->setControlElement(stream);
        config->pageAt(0)->addWidget(button);
    }

    // Two members are needed, so a project with fewer plan elements gets no group. The group joins
    // the project before its members are assigned, as in the other functions here that build
    // groups.
    if (project.getProjectElementsCount() >= 2) {
        QSharedPointer<ProjectElementGroup> group(new ProjectElementGroup);
        group->setName(QStringLiteral("Bar group"));
        group->setPos(QPointF(10, 20), QPointF(110, 20));
        project.addProjectElementGroup(group);
        project.addProjectElementsToGroup({project.getProjectElementAt(0), project.getProjectElementAt(1)}, group);
    }
}

// addCrossReferences() makes links that run both ways: program 0 names zone 0, and the phone page
// of zone 0 lists program 0. Objects that own each other through shared pointers are not freed
// when the last outside pointer goes, so such links have to be cut before the project is dropped.
void ProjectFixture::releaseReferences(Project& project)
{
    project.releaseCrossReferences();
}

// The show is returned after it was added, so the caller can go on changing the object the project
// holds. Without scenes, or without a layer 0, it comes back with no element but still has its
// name and length.
QSharedPointer<ProjectMovie> ProjectFixture::addShow(Project& project, const QString& name, int lengthMs)
{
    auto movie = QSharedPointer<ProjectMovie>::create(project.getDriverType(), false);
    movie->setName(name);
    movie->setLengthMs(lengthMs);
    movie->setForceSend(true);
    project.addProjectMovie(movie);
    const QSharedPointer<MovieLayer> layer = movie->layer(0);
    if (layer && project.getProjectScenesCount() > 0) {
        QSharedPointer<AbstractMovieElement> element(new MovieScene(project.getProjectSceneAt(0)));
        // The fades and the middle part fill the show to the millisecond. A length of 10000 gives
        // 2500 + 5000 + 2500; for 1003 the division rounds down to 250 and the middle takes the
        // remainder, 503, so the sum is 1003 again.
        const int fade = lengthMs / 4;
        element->setTimeParams(0, fade, lengthMs - 2 * fade, fade);
        layer->addElement(element);
    }
    return movie;
}

// Shows and element groups

void ProjectFixture::addShows(Project& project)
{
    // The project must already hold at least one scene, program, zone, group and event, since the
    // show below refers to the first or last of each. Unlike in addShowsAndGroups(), the stream's
    // frames are prepared in a separate vector and handed over whole.
    auto stream = QSharedPointer<ProjectMovie>::create(project.getDriverType(), true);
    stream->setName(QStringLiteral("Stream 1"));
    stream->setDescription(QStringLiteral("three stored frames"));
    stream->setFramesCount(3);
    UniverseChannelsVector frames;
    frames.allocate(3, QSet<unsigned char>{0, 1});
    // Frame, universe and channel can be told apart by value alone. Frame 0 has 10 on channel 0
    // and 200 on channel 511, frame 1 has 11 on channel 1 and 201 on 510, frame 2 has 12 on
    // channel 2 and 202 on 509.
    for (int f = 0; f < 3; ++f) {
        frames.channels(f)->getArray(0)[f] = static_cast<unsigned char>(10 + f);
        frames.channels(f)->getArray(1)[511 - f] = static_cast<unsigned char>(200 + f);
    }
    stream->setStreamFrames(frames);
    stream->setForceSend(true);
    project.addProjectMovie(stream);

    auto show = QSharedPointer<ProjectMovie>::create(project.getDriverType(), false);
    show->setName(QStringLiteral("Show 1"));
    show->setDescription(QStringLiteral("every kind of element"));
    // Four layers are made because elements go to layers 0, 1 and 3; layer 2 stays empty. This has
    // to happen before place() asks for layer 3.
    show->setLayers(QSharedPointer<MovieLayersList>::create(4));
    show->setProjectZone(project.getProjectZoneAt(project.getProjectZonesCount() - 1));
    show->setProjectSceneProgramGroup(project.getProjectSceneProgramGroupAt(0));
    show->setChainEvent(project.getProjectEventAt(0));
    show->setLengthMs(90000);
    show->setRepeat(3);
    show->setLoopMovie(true);
    show->setMasterValue(200);
    show->setAccel(150);
    show->setAudioFileName(QStringLiteral("music.mp3"));
    show->setFade(QTime(0, 0, 1, 500));
    show->setForceSend(false);
    show->markers()->addMarker(MovieTime(1500));
    show->markers()->addMarker(MovieTime(60000));

    // The values 100 and 300 around the length differ, so swapping them would be noticed. The
    // element is returned so that one more flag can be set on it in the same statement.
    const auto place = [&show](int layer, QSharedPointer<AbstractMovieElement> element, int begin,
                               AbstractMovieElement::MergeType merge) {
        element->setTimeParams(MovieTime(begin), MovieTime(100), MovieTime(2000), MovieTime(300));
        element->setMerge(merge);
        show->layer(layer)->addElement(element);
        return element;
    };
    place(0, QSharedPointer<MovieScene>::create(project.getProjectSceneAt(0)), 0, AbstractMovieElement::BigWins);
    // This scene begins at 5000, well after the first one on the layer ends at 100 + 2000 + 300 =
    // 2400. The four elements use four different merge types, and the last three have one flag
    // apiece. In a project with a single scene both elements show that scene.
    place(0, QSharedPointer<MovieScene>::create(project.getProjectSceneAt(project.getProjectScenesCount() - 1)), 5000,
          AbstractMovieElement::Add)
        ->setLoop(true);
    place(1, QSharedPointer<MovieProgram>::create(project.getProjectProgramAt(0)), 250, AbstractMovieElement::Alpha)
        ->setLockScale(true);
    place(3, QSharedPointer<MovieStream>::create(stream), 1000, AbstractMovieElement::Mask)->setProportionalScale(true);
    project.addProjectMovie(show);
}

// Elements 0 to 5 must exist: 0 and 1 go into the plain group, 2 and 5 into the line.
void ProjectFixture::addElementGroups(Project& project)
{
    auto plain = QSharedPointer<ProjectElementGroup>::create();
    plain->setName(QStringLiteral("Front"));
    plain->setDescription(QStringLiteral("the first two"));
    project.addProjectElementGroup(plain);
    // As the plan groups them: the group lists its members and each member names its group.
    project.addProjectElementsToGroup({project.getProjectElementAt(0), project.getProjectElementAt(1)}, plain);

    auto line = QSharedPointer<ProjectElementGroup>::create();
    line->setName(QStringLiteral("Truss"));
    // Elements 2 and 5 share a fixture type when build() made them, as 2 % 3 and 5 % 3 are both 2,
    // so the template taken from element 2 fits both. The 2 and 1 match the grid below, two lists
    // of one element each.
    line->setTemplateData(*project.getProjectElementAt(2)->getFixture(), ProjectElementGroup::Line, 2, 1,
                          QPointF(1, 2), QPointF(11, 2));
    line->setGrid({{project.getProjectElementAt(2)}, {project.getProjectElementAt(5)}});
    project.addProjectElementGroup(line);
    project.addProjectElementsToGroup({project.getProjectElementAt(2), project.getProjectElementAt(5)}, line);
}

// Simulation

namespace {

// The media player's fixture: control, mode, track and volume channels with their zones,
// and with `sound` the balance, treble and bass channels too.
Fixture projectFixtureMediaPlayer(bool sound)
{
    using Z = ChannelZone;
    // The number counts for IntegerValue alone; callers with another value pass 0 and it is
    // dropped.
    const auto zone = [](int start, int end, Z::zone_value_enum value, int number) {
        auto result = QSharedPointer<ChannelZone>::create();
        result->setStart(start);
        result->setEnd(end);
        result->setValue(value);
        if (value == Z::IntegerValue)
            result->setIntegerValue(number);
        return result;
    };
    const auto channel = [](ChannelItem::channel_type_enum type, const QList<QSharedPointer<ChannelZone>>& zones) {
        auto result = QSharedPointer<ChannelItem>::create();
        result->setType(type);
        for (const auto& z : zones)
            result->addChannelZone(z);
        return result;
    };
    QList<QSharedPointer<ChannelZone>> tracks;
    // Track n covers ten values starting at (n - 1) * 20: track 1 has 0 to 9, track 2 has 20 to
    // 29, track 12 has 220 to 229. The ten values between two tracks, such as 10 to 19, belong to
    // none.
    for (int n = 1; n <= 12; ++n)
        tracks.append(zone((n - 1) * 20, (n - 1) * 20 + 9, Z::IntegerValue, n));
    Fixture fixture;
    fixture.setProvider(QStringLiteral("Fixture maker"));
    fixture.setModel(QStringLiteral("Media player"));
    fixture.setType(Fixture::Multimedia);
    // The channel order fixes the addresses: control, mode, track, volume. A player at address 300
    // has its control there and its volume at 303, which the music scene in addSimulation() relies
    // on. Control values above 191 lie in no zone.
    fixture.addChannel(channel(ChannelItem::MediaControl,
                               {zone(0, 63, Z::Stop, 0), zone(64, 127, Z::Play, 0), zone(128, 191, Z::Pause, 0)}));
    fixture.addChannel(channel(ChannelItem::MediaMode,
                               {zone(0, 49, Z::Single, 0), zone(50, 99, Z::SingleRepeat, 0), zone(100, 149, Z::All, 0),
                                zone(150, 199, Z::AllRepeat, 0), zone(200, 255, Z::Shuffle, 0)}));
    fixture.addChannel(channel(ChannelItem::MediaTrack, tracks));
    fixture.addChannel(channel(ChannelItem::MediaVolume, {}));
    // The three sound channels go at the end, so the first four keep their places in both
    // variants.
    if (sound) {
        for (ChannelItem::channel_type_enum type : {ChannelItem::MediaBalance, ChannelItem::MediaTreble, ChannelItem::MediaBass})
            fixture.addChannel(channel(type, {}));
    }
    return fixture;
}

} // namespace

// Creates a player without the sound channels, patches it and adds it to the project. The caller
// picks a start address with room for its four channels. The description is passed on as it is;
// addSimulation() puts a script in it.
QSharedPointer<ProjectElement> ProjectFixture::addMediaPlayer(Project& project, int universe, int address,
                                                              const QString& description)
{
    const Fixture fixture = projectFixtureMediaPlayer(false);
    auto element = QSharedPointer<ProjectElement>::create(nullptr);
    element->setFixture(fixture);
    // The count is read before the element is added, so with four elements on the plan the new one
    // is "Media player 5".
    element->setName(QStringLiteral("Media player %1").arg(project.getProjectElementsCount() + 1));
    element->setDescription(description);
    element->setAddressing(universe, address);
    project.addProjectElement(element);
    return element;
}

// Starts from an ordinary player at universe 0, address 0, and then gives its channels places of
// their own. A pair is universe first, address second, in channel order: with {{0, 10}, {2, 40}}
// control goes to address 10 of universe 0 and mode to address 40 of universe 2. Places beyond the
// fourth are ignored, and channels without a place are not touched by the loop.
QSharedPointer<ProjectElement> ProjectFixture::addSplitMediaPlayer(Project& project, const QString& name,
                                                                   const QList<QPair<int, int>>& places)
{
    const QSharedPointer<ProjectElement> element = addMediaPlayer(project, 0, 0, QString());
    element->setName(name);
    element->setSplitted(true);
    for (int i = 0; i < places.size() && i < element->getChannelCount(); ++i) {
        element->getChannelAt(i)->setUniverseIndex(places.at(i).first);
        element->getChannelAt(i)->setAddress(places.at(i).second);
    }
    return element;
}

// Builds a simulated day whose result can be read off universe 0. Eight scenes use channels 100 to
// 107, one for each, the direct analog input writes to 200, and the music scene and the player
// share 300 to 303. A new scene needs a channel outside these, or two causes would show up on the
// same value.
void ProjectFixture::addSimulation(Project& project)
{
    SystemSettings& settings = *project.getSystemSettings();
    settings.setCity(QStringLiteral("Sim city"));
    settings.setTimezone("UTC");
    // The 366 rows cover a leap year. Sunrise comes first in the pair, then sunset. As the rows
    // are alike, the expected times do not depend on the date a test simulates.
    SystemSettings::SunTimesTable sunTimes;
    for (int row = 0; row < 366; ++row)
        sunTimes.append(qMakePair(QTime(6, 12), QTime(18, 47)));
    settings.setSunTimes(sunTimes);
    settings.setSunriseOffset(15);
    settings.setSunsetOffset(-30);

    // Writes to universe 0 alone. Rising and falling time are set to zero, so no fade blurs the
    // moment at which a scene comes on or goes off.
    const auto scene = [&project](const QString& name, const QList<QPair<int, int>>& values) {
        auto result = QSharedPointer<ProjectScene>::create();
        result->setName(name);
        for (const auto& value : values)
            result->setValue(0, value.first, value.second, true);
        result->setRisingTime(QTime(0, 0));
        result->setFallingTime(QTime(0, 0));
        result->setInfiniteTime(true);
        project.addProjectScene(result);
        return result;
    };
    // The owner may be an event, a delay or a sequence step, as these convert to ProjectEvent. The
    // target is taken by its base class, so scenes, statuses, delays and sequences go through the
    // same call.
    const auto act = [](const QSharedPointer<ProjectEvent>& event, const QSharedPointer<ProjectConfigElement>& target,
                        EventAction::ActionType type) {
        auto result = QSharedPointer<EventAction>::create();
        result->setAction(target, type);
        event->addEventAction(result);
    };
    const auto event = [&project](const QString& name) {
        auto result = QSharedPointer<ProjectEvent>::create();
        result->setName(name);
        project.addProjectEvent(result);
        return result;
    };
    const auto status = [&project](const QString& name) {
        // Asks the project for a free number, because build() may have handed out 0, 1, 2 and so
        // on already.
        auto result = QSharedPointer<ProjectStatus>::create(project.findFreeStatusNumber());
        result->setName(name);
        project.addProjectStatus(result);
        return result;
    };

    // Values differ as well as channels: 200, 150 and 120 here, then 90 to 92 for the three steps,
    // 60 for the delayed scene and 80 for the input's. Reading a channel tells which scene set it.
    const auto morning = scene(QStringLiteral("Sim morning"), {{100, 200}});
    const auto sunrise = scene(QStringLiteral("Sim sunrise"), {{101, 150}});
    const auto evening = scene(QStringLiteral("Sim evening"), {{102, 120}});
    QList<QSharedPointer<ProjectScene>> steps;
    for (int i = 0; i < 3; ++i)
        steps.append(scene(QStringLiteral("Sim step %1").arg(i + 1), {{103 + i, 90 + i}}));
    const auto delayed = scene(QStringLiteral("Sim delayed"), {{106, 60}});
    const auto input = scene(QStringLiteral("Sim input"), {{107, 80}});
    // These are the channels of the media player added at the end. 100 falls in the Play zone, 10
    // in Single, 4 * 20 + 5 = 85 in the middle of track 5, which runs from 80 to 89, and 255 is
    // the top of the volume.
    const auto music = scene(QStringLiteral("Sim music"), {{300, 100}, {301, 10}, {302, 4 * 20 + 5}, {303, 255}});
    const auto quarter = status(QStringLiteral("Sim quarter"));
    const auto switched = status(QStringLiteral("Sim switch"));

    auto delay = QSharedPointer<ProjectDelay>::create();
    delay->setName(QStringLiteral("Sim delay"));
    delay->setDelayTime(QTime(0, 1, 30));
    act(delay, delayed, EventAction::SCENE_ON);
    project.addProjectDelay(delay);

    auto sequence = QSharedPointer<ProjectSequence>::create();
    sequence->setName(QStringLiteral("Sim sequence"));
    // A step first switches off the scene of the step before and then switches on its own, so one
    // step scene is lit at a time. The first step has nothing to switch off, and the third scene
    // stays on after the sequence, since no action here ends it.
    const int seconds[] = {5, 10, 2};
    for (int i = 0; i < 3; ++i) {
        auto step = QSharedPointer<ProjectSequenceStep>::create();
        step->setName(QStringLiteral("Sim step %1").arg(i + 1));
        step->setDelayTime(QTime(0, 0, seconds[i]));
        if (i > 0)
            act(step, steps.at(i - 1), EventAction::SCENE_OFF);
        act(step, steps.at(i), EventAction::SCENE_ON);
        sequence->addSequenceStep(step);
    }
    project.addProjectSequence(sequence);

    // The minute alone goes to setTimeEvent(); its other five arguments are -1. The hours follow
    // as a list, which lets one event hold several of them: {8, 20} with minute 15 stands for
    // 08:15 and 20:15.
    const auto atTime = [&](const QString& name, const QList<int>& hours, int minute) {
        const auto result = event(name);
        result->setTimeEvent(-1, minute, -1, -1, -1, -1);
        result->setTimeEventHours(hours);
        return result;
    };
    const auto seven = atTime(QStringLiteral("Sim 07:00"), {7}, 0);
    act(seven, morning, EventAction::SCENE_ON);
    act(seven, music, EventAction::SCENE_ON);
    // Toggled twice a day, so a status that starts unset is set from 08:15 to 20:15.
    act(atTime(QStringLiteral("Sim quarter past"), {8, 20}, 15), quarter, EventAction::STATUS_TOGGLE);
    act(atTime(QStringLiteral("Sim 12:00"), {12}, 0), sequence, EventAction::SEQUENCE_START);
    // Ends what the 07:00 event began, so channel 100 holds 200 from 07:00 to 22:30. The music
    // scene, started by the same event, has no such counterpart.
    act(atTime(QStringLiteral("Sim 22:30"), {22}, 30), morning, EventAction::SCENE_OFF);
    const auto atSunrise = event(QStringLiteral("Sim sunrise"));
    atSunrise->setSunrise();
    act(atSunrise, sunrise, EventAction::SCENE_ON);
    const auto atSunset = event(QStringLiteral("Sim sunset"));
    atSunset->setSunset();
    act(atSunset, evening, EventAction::SCENE_ON);
    // The delay starts together with the evening scene, and its own action brings on the delayed
    // scene a minute and a half later.
    act(atSunset, delay, EventAction::DELAY_ON);

    const QSharedPointer<Driver> master = settings.getMasterDriver();
    // Skipped for a master without an analog input at address 0. The thresholds 85 and 170 leave a
    // band between them, and the two events set and clear the same status, so the status follows
    // the input.
    if (const QSharedPointer<AnalogInputConfig> onOff = master->getAnalogInputs()->getInputAtAddress(0)) {
        onOff->setMode(AnalogInputConfig::OnOff);
        onOff->setHysteresis(85, 170);
        const auto on = event(QStringLiteral("Sim switch on"));
        on->setAnalogInput(0, ProjectEvent::On);
        act(on, switched, EventAction::STATUS_ON);
        const auto off = event(QStringLiteral("Sim switch off"));
        off->setAnalogInput(0, ProjectEvent::Off);
        act(off, switched, EventAction::STATUS_OFF);
    }
    if (const QSharedPointer<AnalogInputConfig> direct = master->getAnalogInputs()->getInputAtAddress(1)) {
        direct->setMode(AnalogInputConfig::Value);
        direct->setOutAddress(200);
        direct->setMergeMode(AnalogInputConfig::BigWins);
        direct->setDirectValue(true);
    }
    master->setUseDMXinput(true);
    const QSharedPointer<AnalogInputConfig> ranged = master->getDMXinputs()->getInputConfig(5);
    ranged->setMode(AnalogInputConfig::Multirange);
    // The input scene belongs to the upper range: entering range 2 switches it on, while entering
    // range 1 or leaving either switches it off. A change from 50 to 120 leaves range 1 and enters
    // range 2, so the scene ends up on if the out event is handled before the in event.
    const QList<QPair<int, int>> ranges = {{0, 99}, {100, 255}};
    for (int r = 0; r < ranges.size(); ++r) {
        auto range = QSharedPointer<AnalogInputZoneConfig>::create();
        range->setRange(ranges.at(r).first, ranges.at(r).second);
        ranged->addMultizone(range);
        const auto entered = event(QStringLiteral("Sim range %1 in").arg(r + 1));
        entered->setMultizoneIn(range, entered);
        act(entered, input, r == 0 ? EventAction::SCENE_OFF : EventAction::SCENE_ON);
        const auto left = event(QStringLiteral("Sim range %1 out").arg(r + 1));
        left->setMultizoneOut(range, left);
        act(left, input, EventAction::SCENE_OFF);
    }

    // Address 300 must match the first channel of the music scene. That scene's track value picks
    // number 5, the number in the "#N 5" line of the description.
    addMediaPlayer(project, 0, 300, QStringLiteral("Foyer player\n#SIM\nintro.wav\n#N 5\nloop.wav\n#ENDSIM"));
}

void ProjectFixture::addChannelSettings(Project& project)
{
    const QSharedPointer<DMXoutConfig> line = project.getSystemSettings()->dmxUniverse(0);
    // With fewer than eight channels the last index would fall on 6 or below and run into the
    // channels changed here; at eight it is 7. A project without a first universe is left
    // unchanged.
    if (!line || line->dmxChannelCount() < 8)
        return;
    line->getOutputConfig(3)->setRange(10, 200);
    line->getOutputConfig(4)->setMasterable(DMXchannelConfig::NeverMasterable);
    line->getOutputConfig(5)->setHysteresis(40, 210);
    // setOutputSettings() takes the whole set in one go, unlike the single setters above. The same
    // set goes to channel 6 and to the very last channel of the line, so the end of the table is
    // covered too.
    DMXchannelConfig::Settings values;
    values.mode = DMXchannelConfig::NonLinear;
    values.masterable = DMXchannelConfig::AlwaysMasterable;
    values.minValue = 7;
    values.maxValue = 77;
    values.useMasterSmooth = false;
    line->setOutputSettings(6, values);
    line->setOutputSettings(line->dmxChannelCount() - 1, values);
}

void ProjectFixture::addKeptSettings(Project& project)
{
    const QSharedPointer<ProjectZone> zone = project.getProjectZoneAt(0);
    // The rectangle from x = -0.5 to 49.5 and y = -0.5 to 0.5 takes in elements 0 to 49 as
    // projectFixtureAddElements() placed them and stops short of element 50 at (0, 1). The half
    // unit keeps positions off the border, where containment would be hard to foresee.
    const QPolygonF outline({QPointF(-0.5, -0.5), QPointF(49.5, -0.5), QPointF(49.5, 0.5), QPointF(-0.5, 0.5)});
    zone->setPolygons({outline});
    QList<QSharedPointer<ProjectElement>> inside;
    // Outline and member list are set separately, so the members are worked out from the same
    // outline to keep the two in step.
    for (const QSharedPointer<ProjectElement>& element : project.getElementList()) {
        if (outline.containsPoint(element->getPosition(), Qt::OddEvenFill))
            inside.append(element);
    }
    zone->setProjectElements(inside);

    SystemSettings& settings = *project.getSystemSettings();
    if (const QSharedPointer<Driver> slave = settings.getSlaveDriverAt(0)) {
        slave->setUseDMXinput(true);
        slave->setDMXinputsCount(24);
        const QSharedPointer<AnalogInputConfig> input = slave->getDMXinputs()->getInputConfig(3);
        input->setName(QStringLiteral("Slave input"));
        input->setMode(AnalogInputConfig::Multirange);
        auto range = QSharedPointer<AnalogInputZoneConfig>::create();
        range->setName(QStringLiteral("Upper half"));
        range->setRange(128, 255);
        input->addMultizone(range);
        auto event = QSharedPointer<ProjectEvent>::create();
        event->setName(QStringLiteral("Slave range in"));
        project.addProjectEvent(event);
        event->setMultizoneIn(range, event);
    }

    // The input's index lies two places above the count, unlike the slave's input 3, which is
    // inside its 24. addEveryTimeAndSetting(), run later, lowers the Modbus count by 8, which
    // leaves this input above it still.
    const QSharedPointer<DMXModbusModule> modbus = settings.getModbusConfig();
    const QSharedPointer<AnalogInputConfig> kept = modbus->getInputConfig(modbus->getInputsCount() + 2);
    kept->setName(QStringLiteral("Kept Modbus input"));
    kept->setDescription(QStringLiteral("above the count"));
    kept->setSceneControl(project.getProjectSceneAt(0));
    kept->setRange(10, 200);
    auto range = QSharedPointer<AnalogInputZoneConfig>::create();
    range->setRange(0, 50);
    kept->addMultizone(range);
    auto left = QSharedPointer<ProjectEvent>::create();
    left->setName(QStringLiteral("Kept range out"));
    project.addProjectEvent(left);
    left->setMultizoneOut(range, left);
}

// Goes over what the project holds at this moment, so it belongs after the functions whose
// elements should be described. The elements and events that addEveryTimeAndSetting() adds at the
// end come too late for these loops and keep the values they are given there.
void ProjectFixture::addEveryField(Project& project)
{
    // A null entity is passed over. That matters for phone pages, where addCrossReferences() puts
    // a null item between two real ones. The number shown is i + 1, so element 0 reads "Element 1
    // described".
    const auto describe = [](NamedEntity* entity, const QString& kind, int i) {
        if (entity)
            entity->setDescription(QStringLiteral("%1 %2 described").arg(kind).arg(i + 1));
    };
    project.setDescription(QStringLiteral("Every field set"));
    project.setDateCreated(QDateTime(QDate(2025, 4, 5), QTime(6, 7, 8)));
    SystemSettings& settings = *project.getSystemSettings();
    settings.setSunriseOffset(-15);
    settings.setSunsetOffset(25);
    // The master's address is 0 always; the slaves' are counted down from the family's last.
    for (int d = 0; d < settings.getDriverCount(); ++d) {
        const QSharedPointer<Driver> driver = settings.getDriverByNumber(d);
        driver->setDescription(QStringLiteral("Controller %1 described").arg(d + 1));
        // build() numbered the slaves upwards from 1. For a family maximum of 32, the first slave
        // would now get 32 + 1 - 1 = 32 and the second 31; qMax() holds the result at 1 or more.
        if (d > 0)
            driver->setAddress(qMax(1, ProjectDetails::getMaxSlavesCount(project.getDriverType()) + 1 - d));
    }
    for (int i = 0; i < project.getProjectScenesCount(); ++i) {
        const QSharedPointer<ProjectScene> scene = project.getProjectSceneAt(i);
        scene->setRisingTime(QTime(0, 0, 1, 500));
        scene->setFallingTime(QTime(0, 0, 2, 300));
        scene->setForceSend(i % 2 == 1);
    }
    for (int i = 0; i < project.getProjectMasksCount(); ++i) {
        const QSharedPointer<ProjectMask> mask = project.getProjectMaskAt(i);
        describe(mask.data(), QStringLiteral("Mask"), i);
        mask->setRisingTime(QTime(0, 0, 3));
        mask->setFallingTime(QTime(0, 0, 4, 100));
    }
    for (int i = 0; i < project.getProjectProgramsCount(); ++i) {
        const QSharedPointer<ProjectProgram> program = project.getProjectProgramAt(i);
        describe(program.data(), QStringLiteral("Program"), i);
        program->setForceSend(i % 2 == 0);
        for (int s = 0; s < program->getStepCount(); ++s) {
            describe(program->getStep(s).data(), QStringLiteral("Step"), s);
            program->getStep(s)->setSwitchInTime(QTime(0, 0, 0, 200 * (s + 1)));
        }
    }
    for (int i = 0; i < project.getProjectSequencesCount(); ++i) {
        describe(project.getProjectSequenceAt(i).data(), QStringLiteral("Sequence"), i);
        project.getProjectSequenceAt(i)->setLooped(true);
    }
    for (int i = 0; i < project.getProjectDelaysCount(); ++i)
        describe(project.getProjectDelayAt(i).data(), QStringLiteral("Delay"), i);
    for (int i = 0; i < project.getProjectEventsCount(); ++i)
        describe(project.getProjectEventAt(i).data(), QStringLiteral("Event"), i);
    for (int i = 0; i < project.getProjectStatusCount(); ++i)
        describe(project.getProjectStatusAt(i).data(), QStringLiteral("Status"), i);
    for (int i = 0; i < project.getProjectSceneProgramGroupsCount(); ++i)
        describe(project.getProjectSceneProgramGroupAt(i).data(), QStringLiteral("Group"), i);
    for (int i = 0; i < project.getProjectElementsCount(); ++i) {
        const QSharedPointer<ProjectElement> element = project.getProjectElementAt(i);
        describe(element.data(), QStringLiteral("Element"), i);
        element->setRotation(float(i % 360));
    }
    // The global zone goes first, which shifts the numbering: it is index 0 with "Phone page 1",
    // and project zone 0 is index 1 with "Phone page 2" and the description "Zone 2 described".
    QList<QSharedPointer<ProjectZone>> zones{project.globalZone()};
    for (int i = 0; i < project.getProjectZonesCount(); ++i)
        zones << project.getProjectZoneAt(i);
    for (int i = 0; i < zones.size(); ++i) {
        const QSharedPointer<ProjectZone> zone = zones.at(i);
        if (!zone)
            continue;
        // The file keeps no description or colour of the global zone, only its phone page.
        if (zone != project.globalZone()) {
            describe(zone.data(), QStringLiteral("Zone"), i);
            // With i % 200 at most 199 the largest component is 30 + 199 = 229, inside the 255
            // QColor allows.
            zone->setColor(QColor(10 + i % 200, 20 + i % 200, 30 + i % 200));
        }
        SmartphoneZone* page = zone->smartphoneZone();
        page->setName(QStringLiteral("Phone page %1").arg(i + 1));
        describe(page, QStringLiteral("Phone page"), i);
        for (int k = 0; k < page->getItemsCount(); ++k)
            describe(page->getItemAt(k).data(), QStringLiteral("Phone item"), k);
    }
    addEveryTimeAndSetting(project);
}

// Puts items on the phone pages of zone 0 and of the global zone that show an event together with
// a state. The last element of each kind serves as the state, so references to high indexes are
// covered. The project must hold at least one event; fill passes over a null state.
void ProjectFixture::addPhoneStateItems(Project& project)
{
    const QSharedPointer<ProjectEvent> event = project.getProjectEventAt(project.getProjectEventsCount() - 1);
    const auto last = [&project](ProjectConfigElement::Type type, int count) {
        return project.getProjectConfigElementAt(count - 1, type);
    };
    const QList<QSharedPointer<ProjectConfigElement>> states{
        last(ProjectConfigElement::Scene, project.getProjectScenesCount()),
        last(ProjectConfigElement::Mask, project.getProjectMasksCount()),
        last(ProjectConfigElement::Program, project.getProjectProgramsCount()),
        last(ProjectConfigElement::Movie, project.getProjectMoviesCount()),
        last(ProjectConfigElement::Sequence, project.getProjectSequencesCount()),
        project.getProjectStatusAt(project.getProjectStatusCount() - 1),
        last(ProjectConfigElement::Event, project.getProjectEventsCount()),
        last(ProjectConfigElement::Delay, project.getProjectDelaysCount()),
        project.getProjectZoneAt(project.getProjectZonesCount() - 1),
    };
    const auto fill = [&](SmartphoneZone* page, QList<QSharedPointer<ProjectConfigElement>> shown) {
        for (int i = 0; i < shown.size(); ++i) {
            const QSharedPointer<ProjectConfigElement>& state = shown.at(i);
            if (!state)
                continue;
            // One state gives two items, first EventValue and then Event. Nine states make up to
            // 18 items, and the untyped one at the end brings the page of zone 0 to 19 new ones.
            for (const SmartphoneZoneConfigItem::Type type :
                 {SmartphoneZoneConfigItem::EventValue, SmartphoneZoneConfigItem::Event}) {
                QSharedPointer<SmartphoneZoneConfigItem> item(new SmartphoneZoneConfigItem);
                item->setName(QStringLiteral("%1 shown by %2").arg(int(type)).arg(state->getName()));
                item->setDescription(QStringLiteral("State item %1").arg(i));
                item->setType(type, event, state);
                // The remainders by 2 and 3 run through the four combinations: state 0 has both
                // allowed, state 1 neither, state 2 the master alone and state 3 accel alone.
                item->setAllowMaster(i % 2 == 0);
                item->setAllowAccel(i % 3 == 0);
                page->addItem(item);
            }
        }
        QSharedPointer<SmartphoneZoneConfigItem> none(new SmartphoneZoneConfigItem);
        none->setName(QStringLiteral("Nothing yet"));
        none->setDescription(QStringLiteral("A control of no type"));
        none->setAllowMaster(true);
        none->setAllowAccel(true);
        page->addItem(none);
    };
    if (project.getProjectZonesCount() > 0)
        fill(project.getProjectZoneAt(0)->smartphoneZone(), states);
    // The global page gets one more state, the global zone itself. The + makes a new list, so
    // states stays as it is.
    fill(project.globalZone()->smartphoneZone(), states + QList<QSharedPointer<ProjectConfigElement>>{project.globalZone()});
}

void ProjectFixture::addEveryFixtureField(Project& project)
{
    // A fixture type with every detail of the device library: a light and water head with
    // a picture, categories, dates, dimensions, and channels of their own function,
    // hysteresis and zones.
    Fixture fixture;
    fixture.setProvider(QStringLiteral("Fountain works"));
    fixture.setModel(QStringLiteral("Jet"));
    fixture.setVariant(QStringLiteral("RGB 8 ch"));
    Description description;
    description.set(QStringLiteral("en"), QStringLiteral("A lit water jet"));
    fixture.setDescription(description);
    fixture.setType(Fixture::LightWater);
    fixture.setShape(Fixture::Circle);
    fixture.setColorMixing(Fixture::None);
    // The sizes set here all differ, so two fields swapped on their way through a file would be
    // noticed.
    fixture.setLightWidth(0.5f);
    fixture.setLightHeight(0.25f);
    fixture.setLightDiameter(0.4f);
    fixture.setLightOuterDiameter(0.6f);
    fixture.setLightInnerDiameter(0.2f);
    fixture.setWaterHeight(3.5f);
    fixture.setWaterAngle(15.0f);
    fixture.setHeadMinX(-170.0f);
    fixture.setHeadMaxX(170.0f);
    fixture.setHeadMinY(-90.0f);
    fixture.setHeadMaxY(90.0f);
    fixture.setCategories({QStringLiteral("Water"), QStringLiteral("Outdoor")});
    fixture.setEditable(false);
    fixture.setCreationDate(QDateTime(QDate(2024, 2, 3), QTime(4, 5, 6)));
    fixture.setModificationDate(QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7)));
    {
        // QPixmap needs a QGuiApplication, so a test that calls this, directly or through
        // addEveryField(), cannot run with a bare QCoreApplication.
        QImage picture(6, 6, QImage::Format_ARGB32);
        picture.fill(QColor(20, 120, 200));
        fixture.setImage(QPixmap::fromImage(picture));
    }
    auto dimmer = QSharedPointer<ChannelItem>::create();
    dimmer->setType(ChannelItem::Dimmer);
    dimmer->setFunction(ChannelItem::ReversedHysteresis);
    dimmer->setHysteresis(30, 220);
    fixture.addChannel(dimmer);
    auto colours = QSharedPointer<ChannelItem>::create();
    colours->setType(ChannelItem::Gobo);
    colours->setFunction(ChannelItem::Multizone);
    for (int z = 0; z < 2; ++z) {
        auto zone = QSharedPointer<ChannelZone>::create();
        zone->setStart(z * 128);
        zone->setEnd(z * 128 + 127);
        zone->setValue(z == 0 ? ChannelZone::Blue : ChannelZone::Green);
        zone->setLabel(z == 0 ? QStringLiteral("Deep blue") : QStringLiteral("Leaf"));
        zone->setColor(z == 0 ? QColor(0, 40, 200) : QColor(40, 180, 60));
        colours->addChannelZone(zone);
    }
    fixture.addChannel(colours);

    // Two jets on the plan, the second split, grouped by a line template.
    QList<QSharedPointer<ProjectElement>> jets;
    for (int i = 0; i < 2; ++i) {
        auto element = QSharedPointer<ProjectElement>::create(nullptr);
        element->setFixture(fixture);
        element->setName(QStringLiteral("Jet %1").arg(i + 1));
        // The jets stand at (60, 10) and (64, 10), the two ends of the template's line below; if
        // one moves, the line must move too. Both lie to the right of the fifty columns
        // projectFixtureAddElements() fills.
        element->setPosition(QPointF(60 + 4 * i, 10));
        element->setSplitted(i == 1);
        jets.append(element);
    }
    project.addProjectElements(jets);
    // A category of the installer's own, kept from edits.
    Category fountains;
    fountains.setName(QStringLiteral("Fountains"));
    Description about;
    about.set(QStringLiteral("en"), QStringLiteral("Water features"));
    fountains.setDescription(about);
    fountains.setEditable(false);
    project.getProjectDeviceLibrary()->addCategory(fountains);
    auto line = QSharedPointer<ProjectElementGroup>::create();
    line->setName(QStringLiteral("Jets"));
    line->setTemplateData(fixture, ProjectElementGroup::Line, 2, 1, QPointF(60, 10), QPointF(64, 10));
    line->setGrid({{jets.at(0)}, {jets.at(1)}});
    project.addProjectElementGroup(line);
    project.addProjectElementsToGroup(jets, line);
}

// Patches the devices one after the other on universe 0, from the given address on, and returns
// them in the order of the kinds list. The caller's address has to leave room for the sum of their
// sizes within the 512 channels.
QList<QSharedPointer<ProjectElement>> ProjectFixture::addEveryKindOfDevice(Project& project, int address)
{
    using C = ChannelItem;
    const auto make = [](const char* model, Fixture::Type type, Fixture::Shape shape,
                         const QList<C::channel_type_enum>& channels) {
        Fixture fixture;
        fixture.setProvider(QStringLiteral("Fixture maker"));
        fixture.setModel(QLatin1String(model));
        fixture.setType(type);
        fixture.setShape(shape);
        for (C::channel_type_enum channelType : channels) {
            auto channel = QSharedPointer<ChannelItem>::create();
            channel->setType(channelType);
            if (channelType == C::Multicolor) {
                // A colour wheel of three colours.
                const QList<QColor> colours = {Qt::red, Qt::green, Qt::blue};
                channel->setFunction(C::Multizone);
                // The zones are 85 wide: 0 to 84 is red, 85 to 169 green and 170 to 254 blue. The
                // value 255 is in none of them.
                for (int z = 0; z < colours.size(); ++z) {
                    auto zone = QSharedPointer<ChannelZone>::create();
                    zone->setStart(z * 85);
                    zone->setEnd(z * 85 + 84);
                    zone->setColor(colours.at(z));
                    channel->addChannelZone(zone);
                }
            }
            if (channelType == C::Switch)
                channel->setHysteresis(100, 150);
            fixture.addChannel(channel);
        }
        return fixture;
    };
    // The media box comes from projectFixtureMediaPlayer(), since make() gives zones to a
    // Multicolor channel alone and the player needs them for control, mode and track.
    const QList<QPair<QString, Fixture>> kinds = {
        {QStringLiteral("Colour spot"),
         make("Colour spot", Fixture::Light, Fixture::Circle,
              {C::ColorRed, C::ColorGreen, C::ColorBlue, C::ColorAmber, C::ColorWW, C::ColorNW, C::ColorCW, C::Multicolor,
               C::WhiteBalance, C::Brightness, C::Dimmer})},
        {QStringLiteral("Water jet"), make("Water jet", Fixture::Water, Fixture::Column, {C::Water})},
        {QStringLiteral("Ring fountain"),
         make("Ring fountain", Fixture::LightWater, Fixture::Ring,
              {C::ColorRed, C::ColorGreen, C::ColorBlue, C::Dimmer, C::Water})},
        {QStringLiteral("Lit switched jet"),
         make("Lit switched jet", Fixture::LightWaterSwitch, Fixture::Column,
              {C::ColorRed, C::ColorGreen, C::ColorBlue, C::Water, C::Switch})},
        {QStringLiteral("Switched jet"),
         make("Switched jet", Fixture::WaterSwitch, Fixture::Column, {C::Water, C::Switch})},
        {QStringLiteral("Pump"), make("Pump", Fixture::Switch, Fixture::Rectangle, {C::Switch})},
        {QStringLiteral("Media box"), projectFixtureMediaPlayer(true)},
        {QStringLiteral("Head"),
         make("Head", Fixture::MovingHead, Fixture::Circle,
              {C::HeadX, C::HeadY, C::Dimmer, C::Gobo, C::ColorRed, C::ColorGreen, C::ColorBlue})},
    };
    QList<QSharedPointer<ProjectElement>> elements;
    for (int i = 0; i < kinds.size(); ++i) {
        auto element = QSharedPointer<ProjectElement>::create(nullptr);
        element->setFixture(kinds.at(i).second);
        element->setName(kinds.at(i).first);
        element->setPosition(QPointF(2 * i, 6));
        element->setAddressing(0, address);
        // Moves on by what the element takes up: if the colour spot takes 11 addresses from 0, the
        // water jet starts at 11. The parameter is a copy, so the caller's number does not change.
        address += element->dmxSize();
        elements.append(element);
    }
    project.addProjectElements(elements);
    return elements;
}

// Many blocks look their element up and skip it when it is missing, so smaller projects can use
// this as well. Some build on earlier calls: the Modbus ranges named below come from
// addCrossReferences(), and the slave's first range from addKeptSettings(). Steps, events, items
// and plan elements are added, so a second call adds them again.
void ProjectFixture::addEveryTimeAndSetting(Project& project)
{
    project.setDateLastModified(QDateTime(QDate(2025, 6, 7), QTime(8, 9, 10)));
    project.setProjectRect(QRectF(-20, -10, 640, 360));
    project.setGridSize(QSizeF(2.5, 1.25));
    {
        QImage image(8, 6, QImage::Format_ARGB32);
        image.fill(QColor(40, 60, 80));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        // The picture is 8 by 6, which is 4:3, and the project's rectangle 640 by 360, which is
        // 16:9. Expanding with the ratio kept would thus cut part of the picture off, and the
        // alignment decides which part.
        project.setBackground(bytes, Qt::KeepAspectRatioByExpanding, Qt::AlignRight | Qt::AlignBottom, QColor(12, 24, 36));
    }

    // Scenes, masks, programs and shows.
    if (const QSharedPointer<ProjectScene> scene = project.getProjectSceneAt(2)) {
        scene->setEditable(true);
        scene->setMasterValue(180);
    }
    if (const QSharedPointer<ProjectMask> mask = project.getProjectMaskAt(1)) {
        mask->setMasterValue(90);
        mask->setMaskType(ProjectMask::Maximal);
    }
    if (const QSharedPointer<ProjectProgram> program = project.getProjectProgramAt(1)) {
        program->setAudioFileName(QStringLiteral("intro.wav"));
        program->setBrkTime(QTime(0, 0, 5, 250));
        program->setEndTime(QTime(0, 1, 30));
        program->setLoopProgram(false);
        program->setMasterValue(200);
        program->setRepeat(3);
        program->setAccel(150);
        for (int s = 0; s < program->getStepCount(); ++s)
            program->getStep(s)->setName(QStringLiteral("Step %1").arg(s + 1));
    }
    // Streams are passed over, and the loop stops at the first show. A frame of 40 ms makes 25
    // frames a second.
    for (int i = 0; i < project.getProjectMoviesCount(); ++i) {
        const QSharedPointer<ProjectMovie> movie = project.getProjectMovieAt(i);
        if (movie->isStream())
            continue;
        movie->setFrameLength(QTime(0, 0, 0, 40));
        break;
    }
    if (const QSharedPointer<ProjectZone> zone = project.getProjectZoneAt(1))
        zone->setMasterValue(128);

    // Time events, one in the sun's time: every list of the schedule.
    if (const QSharedPointer<ProjectEvent> event = project.getProjectEventAt(3)) {
        // build() made event 3 an internal one; these lists give it a schedule. All but the years
        // hold two entries, so a file that kept just the first of a list would be noticed.
        event->setTimeEventHours({7, 19});
        event->setTimeEventMinutes({0, 30});
        event->setTimeEventDaysOfWeek({1, 5});
        event->setTimeEventDaysOfMonth({1, 15});
        event->setTimeEventMonths({3, 9});
        event->setTimeEventYears({2027});
        event->restoreDelayTime(QTime(0, 0, 12));
    }
    if (const QSharedPointer<ProjectEvent> event = project.getProjectEventAt(7))
        event->setSunset();
    // An event of an input of the first external analog module, where the family has one.
    const QSharedPointer<ProjectEvent> external = project.getProjectEventAt(11);
    if (external && project.getDriverType() != QLatin1String("NV517"))
        external->setExternalAnalogInput(2, ProjectEvent::On, ProjectEvent::AnalogModule, 1);
    // Actions limited in time, with a parameter.
    const auto limit = [](const QSharedPointer<ProjectEvent>& owner) {
        // Actions 0 and 1 are changed below, so an owner with fewer than two is left alone, as is
        // a null one.
        if (!owner || owner->getEventActionsCount() < 2)
            return;
        const QSharedPointer<EventAction> action = owner->getEventActionAt(0);
        // The first action is limited by the clock, from 18:30 to 23:15, and the second by the
        // sun, from sunset to sunrise, a span that runs over midnight.
        action->setTimeFrom(EventAction::Time, QTime(18, 30));
        action->setTimeTo(EventAction::Time, QTime(23, 15));
        action->setParameterEnabled(true);
        action->setParameter(40);
        owner->getEventActionAt(1)->setTimeFrom(EventAction::Sunset, QTime(0, 0));
        owner->getEventActionAt(1)->setTimeTo(EventAction::Sunrise, QTime(0, 0));
    };
    limit(project.getProjectEventAt(4));
    if (const QSharedPointer<ProjectDelay> delay = project.getProjectDelayAt(1))
        delay->setAllowAccel(false);
    for (int i = 0; i < project.getProjectSequencesCount(); ++i) {
        const QSharedPointer<ProjectSequence> sequence = project.getProjectSequenceAt(i);
        // The extra step joins before the loop below, so it is named and timed as well. build()
        // gave the sequence three steps; this one is step 4, with s = 3 and "waits 5 s".
        if (i == 0) {
            sequence->setAccel(1.5f);
            sequence->addSequenceStep(QSharedPointer<ProjectSequenceStep>(new ProjectSequenceStep));
        }
        for (int s = 0; s < sequence->getSequenceStepsCount(); ++s) {
            const QSharedPointer<ProjectSequenceStep> step = sequence->getSequenceStepAt(s);
            step->setName(QStringLiteral("Sequence %1 step %2").arg(i + 1).arg(s + 1));
            step->setDescription(QStringLiteral("waits %1 s").arg(s + 2));
            step->setDelayTime(QTime(0, 0, s + 2));
            step->setAllowAccel(s % 2 == 1);
        }
    }
    // A delay and a step that light a keyboard diode, turn to a panel page and wait on a
    // status.
    const auto addDiodePageAndCondition = [&project, &limit](const QSharedPointer<ProjectEvent>& owner, int diode,
                                                            EventAction::ActionType light, int other,
                                                            EventAction::StateCond condition) {
        if (!owner)
            return;
        QSharedPointer<EventAction> keyboard(new EventAction);
        if (ControllerFamily::limitsOf(project.getDriverType()).keyboards() > 0)
            keyboard->setKeyboardAction(diode, light);
        else
            keyboard->setAction(EventAction::MODBUS_TRANSMIT_ON);
        owner->addEventAction(keyboard);
        if (const QSharedPointer<TpConfig> config = project.getTpConfigModel()->configAt(0)) {
            QSharedPointer<EventAction> page(new EventAction);
            page->setAction(config, config->pageAt(0));
            owner->addEventAction(page);
        }
        if (project.getProjectStatusCount() > 1) {
            QSharedPointer<EventAction> conditioned(new EventAction);
            // other picks the scene and 1 - other the status: 0 gives scene 0 with status 1, and 1
            // gives scene 1 with status 0. Values other than 0 and 1 would ask for a status
            // outside this pair.
            conditioned->setAction(project.getProjectSceneAt(other), EventAction::SCENE_ON);
            conditioned->setStatus(project.getProjectStatusAt(1 - other), condition);
            owner->addEventAction(conditioned);
        }
        // Comes after the actions are added, since limit() works on the first two. On a step that
        // was empty these are the keyboard action and, where a panel exists, the page action; on a
        // delay from build() with scenes the first is its scene action.
        limit(owner);
    };
    if (const QSharedPointer<ProjectSequence> sequence = project.getProjectSequenceAt(0))
        addDiodePageAndCondition(sequence->getSequenceStepAt(2), 4, EventAction::KEYBOARD_DIODE_ON, 0, EventAction::WhenSet);
    addDiodePageAndCondition(project.getProjectDelayAt(0), 2, EventAction::KEYBOARD_DIODE_BLINK_SHORT, 1,
                             EventAction::WhenUnset);

    // The location, the sun and the controllers' transition times.
    SystemSettings& settings = *project.getSystemSettings();
    settings.setCity(QStringLiteral("Brno"));
    settings.setCoordinates(49.195, 16.608);
    settings.setTimezone(QByteArrayLiteral("Europe/Prague"));
    SystemSettings::SunTimesTable sun;
    // Sunrise moves 30 s later a day and sunset 30 s earlier, and after 240 days both start over.
    // Day 1 has 06:00:30 and 17:59:30, day 239 has 07:59:30 and 16:00:30, and day 240 is back at
    // 06:00 and 18:00. Sunrise thus stays before sunset, and the half minutes show whether seconds
    // are kept.
    for (int day = 0; day < 366; ++day)
        sun.append({QTime(6, 0).addSecs(day * 30 % 7200), QTime(18, 0).addSecs(-(day * 30 % 7200))});
    settings.setSunTimes(sun);
    settings.setUseModbus(true);
    settings.getModbusConfig()->setInputsCount(settings.getModbusConfig()->getInputsCount() - 8);
    if (const QSharedPointer<DriverTransitionTimes> times = settings.driverTransitionTimes()) {
        times->setSceneMasterSmoothMs(300);
        times->setMaskMasterSmoothMs(400);
        times->setProgramMasterSmoothMs(500);
        times->setShowMasterSmoothMs(600);
        times->setZoneMasterSmoothMs(700);
        times->setProgramSpeedSmoothMs(800);
        times->setShowSpeedSmoothMs(900);
    }

    // Controllers: a named digital input, a line's failure time.
    const QSharedPointer<Driver> master = settings.getMasterDriver();
    if (const QSharedPointer<DigitalModule> digital = master->getDigitalInputs()) {
        if (const QSharedPointer<DigitalInputConfig> input = digital->getInputAtIndex(0)) {
            input->setName(QStringLiteral("Door contact"));
            input->setDescription(QStringLiteral("front door"));
            input->setConfig(DigitalInputConfig::NormalClose);
            input->setPressRepeat(true);
            input->setPressRepeatTime(600);
        }
    }
    if (const QSharedPointer<DMXoutConfig> line = master->getDmxLine(0))
        line->setMtbf(25);

    // Inputs: every setting of an input other than its default.
    const auto tune = [](const QSharedPointer<AnalogInputConfig>& input, int shift) {
        if (!input)
            return;
        input->setDescription(QStringLiteral("tuned input %1").arg(shift));
        input->setMergeMode(AnalogInputConfig::AverageMerge);
        input->setOutDmxLine(0);
        // shift keeps the tuned inputs apart, with addresses 21, 22 and 23, and moves both ends of
        // the ranges inwards: with 3 the hysteresis is 8 to 247 and the range 13 to 237. It has to
        // stay small enough for the lower end to remain below the upper one.
        input->setOutAddress(20 + shift);
        input->setStartValue(true);
        input->setDirectValue(true);
        input->setHysteresis(5 + shift, 250 - shift);
        input->setInverted(true);
        input->setLinear(true);
        input->setFilterSamplesCount(4 + shift);
        input->setFilterSamplingPeriod(QTime(0, 0, 0, 100 + shift));
        input->setFilterFunction(AnalogInputConfig::Average);
        input->setRange(10 + shift, 240 - shift);
    };
    tune(master->getDMXinputs()->getInputConfig(4), 1);
    if (master->getAnalogInputs() && master->getAnalogInputs()->inputsCount() > 1) {
        master->getAnalogInputs()->getInputAtIndex(1)->setName(QStringLiteral("Light sensor"));
        tune(master->getAnalogInputs()->getInputAtIndex(1), 2);
    }
    tune(settings.getModbusConfig()->getInputConfig(1), 3);
    // On a project without the ranges low and high from addCrossReferences() the loop below has
    // nothing to name.
    const QSharedPointer<AnalogInputConfig> ranged = settings.getModbusConfig()->getInputConfig(5);
    for (int r = 0; r < ranged->getMultizonesCount(); ++r) {
        ranged->getMultizone(r)->setName(QStringLiteral("Modbus range %1").arg(r + 1));
        ranged->getMultizone(r)->setDescription(QStringLiteral("range %1 of the Modbus input").arg(r + 1));
    }
    // A second range on the slave's DMX input, left rather than entered.
    if (const QSharedPointer<Driver> slave = settings.getSlaveDriverAt(0)) {
        const QSharedPointer<AnalogInputConfig> input = slave->getDMXinputs()->getInputConfig(3);
        auto range = QSharedPointer<AnalogInputZoneConfig>::create();
        range->setName(QStringLiteral("Lower part"));
        range->setDescription(QStringLiteral("below the upper half"));
        // Together with "Upper half" from addKeptSettings(), which starts at 128 on the same
        // input, this leaves 61 to 127 uncovered. A value there lies in neither range.
        range->setRange(0, 60);
        input->addMultizone(range);
        auto event = QSharedPointer<ProjectEvent>::create();
        event->setName(QStringLiteral("Slave range out"));
        project.addProjectEvent(event);
        event->setMultizoneOut(range, event);
    }

    // PID controllers.
    if (const QSharedPointer<PIDController> pid = project.getPIDControllerAt(1)) {
        pid->setActive(true);
        // The gains and the windup limits, such as 0.125 and -20.25, are sums of powers of two.
        // Binary floating point holds them exactly, so a test can compare them without a
        // tolerance.
        pid->setKp(1.5);
        pid->setKi(0.25);
        pid->setKd(0.125);
        pid->setInputType(PIDController::Analog_Input);
        pid->setSetpointType(PIDController::Constant);
        pid->setOutputType(PIDController::Control_Output);
        pid->setInputValue(3);
        pid->setSetpointValue(120);
        pid->setOutputValue(7);
        pid->setDirectValue(true);
        pid->setAntiWindupHi(80.5);
        pid->setAntiWindupLow(-20.25);
    }

    // The global zone's phone page: a program item with its master and speed allowed.
    if (project.getProjectProgramsCount() > 1) {
        QSharedPointer<SmartphoneZoneConfigItem> item(new SmartphoneZoneConfigItem(project.getProjectProgramAt(1)));
        item->setName(QStringLiteral("All programs"));
        item->setAllowMaster(true);
        item->setAllowAccel(true);
        project.globalZone()->smartphoneZone()->addItem(item);
        if (project.getProjectEventsCount() > 0 && project.getProjectScenesCount() > 1) {
            QSharedPointer<SmartphoneZoneConfigItem> event(new SmartphoneZoneConfigItem);
            event->setName(QStringLiteral("Event shown by a scene"));
            event->setType(SmartphoneZoneConfigItem::Event, project.getProjectEventAt(0), project.getProjectSceneAt(1));
            project.globalZone()->smartphoneZone()->addItem(event);
        }
    }

    addEveryFixtureField(project);

    // Touch panel: the first configuration starts on its second page, which is not public;
    // a second configuration of one page.
    if (const QSharedPointer<TpConfig> config = project.getTpConfigModel()->configAt(0)) {
        // Index 1 is the "Lights" page when addCrossReferences() built the panel. A panel with one
        // page keeps its start page, as there is no second one to choose.
        if (config->pageCount() > 1) {
            config->pageListModel()->setStartUpPage(1);
            config->pageAt(1)->setIsPublic(false);
            config->pageAt(1)->setImageFillMode(Qt::KeepAspectRatio);
        }
        // The widgets' page: a slider sends a DMX channel, the log book notes a status.
        for (const QSharedPointer<TpPage>& page : config->pages()) {
            if (page->getName() != QLatin1String("Widgets"))
                continue;
            for (const QSharedPointer<TpWidget>& widget : page->widgets()) {
                if (widget->widgetType() == TpWidget::Slider)
                    widget->action()->setDmxChannel(37);
                if (widget->widgetType() == TpWidget::LogBook && project.getProjectStatusCount() > 1) {
                    auto entry = QSharedPointer<TpLogSettingsItem>::create(static_cast<QObject*>(nullptr));
                    entry->setConfigElement(project.getProjectStatusAt(1));
                    entry->stateOn()->setText(QStringLiteral("Door open"));
                    entry->stateOn()->setColor(QColor(220, 60, 40));
                    entry->stateOff()->setEnabled(false);
                    widget->action()->setLogSettings({entry});
                }
            }
        }
        // Made only where a first panel exists, so in a project with one panel it becomes
        // configuration 1. It gets no further page and keeps the main page it starts with.
        QSharedPointer<TpConfig> second(new TpConfig);
        second->setName(QStringLiteral("Panel 2"));
        second->setProject(&project);
        project.getTpConfigModel()->addConfig(second);
    }
}
