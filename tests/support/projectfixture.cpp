#include "support/projectfixture.h"

#include "model/eventaction.h"
#include "model/hardware/channelitem.h"
#include "model/hardware/driver.h"
#include "model/hardware/fixture.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/systemsettings.h"
#include "model/hardware/user.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectdetails.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsceneprogramgroup.h"
#include "model/projectsequence.h"
#include "model/projectsequencestep.h"
#include "model/projectstatus.h"

#include <QTime>
#include <QVector>

namespace {

QVector<ProjectFixture::Extension>& projectFixtureExtensions()
{
    static QVector<ProjectFixture::Extension> extensions;
    return extensions;
}

QString projectFixtureName(const char* base, int i)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(base)).arg(i + 1);
}

// Three fixture types: a dimmer, an RGB bar and a moving head with 16-bit pan and tilt.
QList<Fixture> projectFixtureTypes()
{
    using C = ChannelItem;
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
    const QList<Fixture> types = projectFixtureTypes();
    const int universes = project.getSystemSettings()->getDmxUniverseCount();
    int universe = 0;
    int address = 0;
    QList<QSharedPointer<ProjectElement>> elements;
    for (int i = 0; i < count; ++i) {
        auto element = QSharedPointer<ProjectElement>::create(nullptr);
        element->setFixture(types.at(i % types.size()));
        element->setName(projectFixtureName("Fixture", i));
        element->setPosition(QPointF(i % 50, i / 50));
        const int size = element->dmxSize();
        if (address + size > 512) {
            ++universe;
            address = 0;
        }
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

ProjectFixture::Options ProjectFixture::largest(const QString& family)
{
    Options options;
    options.family = family;
    options.slaves = ProjectDetails::getMaxSlavesCount(family);
    options.universes = 16;
    options.scenes = ProjectDetails::getMaxScenesCount(family);
    options.masks = ProjectDetails::getMaxMasksCount(family);
    options.programs = ProjectDetails::getMaxProgramsCount(family);
    options.statuses = qMin(ProjectDetails::getStatusesCount(family), 64);
    options.zones = ProjectDetails::getMaxZonesCount(family);
    options.users = ProjectDetails::getMaxUsersCount(family);
    options.delays = ProjectDetails::getMaxDelaysCount(family);
    options.sequences = ProjectDetails::getMaxSequencesCount(family);
    options.events = 256;
    options.fixtures = 2000;
    return options;
}

void ProjectFixture::addExtension(const Extension& extension)
{
    projectFixtureExtensions().append(extension);
}

void ProjectFixture::clearExtensions()
{
    projectFixtureExtensions().clear();
}

std::unique_ptr<Project> ProjectFixture::build(const Options& options)
{
    auto project = std::make_unique<Project>(options.family);
    project->setName(QStringLiteral("Fixture %1").arg(options.family));
    SystemSettings& settings = *project->getSystemSettings();

    for (int i = 0; i < options.slaves; ++i)
        settings.addSlaveDriver(QSharedPointer<Driver>(new Driver(options.family, false)));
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

    const int universes = qMax(1, options.universes);
    for (int i = 0; i < options.scenes; ++i) {
        QSharedPointer<ProjectScene> scene(new ProjectScene);
        scene->setName(projectFixtureName("Scene", i));
        scene->setDescription(QStringLiteral("Scene on universe %1").arg(i % universes));
        // A few channels per scene, the last one at the end of the line.
        const int universe = i % universes;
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
        for (int s = 0; s < 3; ++s)
            sequence->addSequenceStep(QSharedPointer<ProjectSequenceStep>(new ProjectSequenceStep));
        project->addProjectSequence(sequence);
    }

    for (int i = 0; i < options.events; ++i) {
        QSharedPointer<ProjectEvent> event(new ProjectEvent);
        event->setName(projectFixtureName("Event", i));
        switch (i % 4) {
        case 0:
            event->setPowerOn();
            break;
        case 1:
            event->setDigitalInput(i % 8, ProjectEvent::On);
            break;
        case 2:
            event->setDMXinput(i % 512, ProjectEvent::Off);
            break;
        default:
            event->setInternal();
            break;
        }
        QSharedPointer<EventAction> action(new EventAction);
        if (options.programs > 0 && i % 2 == 0)
            action->setAction(project->getProjectProgramAt(i % options.programs), EventAction::PROGRAM_ON);
        else if (options.scenes > 0)
            action->setAction(project->getProjectSceneAt(i % options.scenes), EventAction::SCENE_ON);
        event->addEventAction(action);
        if (options.sequences > 0) {
            QSharedPointer<EventAction> next(new EventAction);
            next->setAction(project->getProjectSequenceAt(i % options.sequences), EventAction::SEQUENCE_START);
            event->addEventAction(next);
        }
        project->addProjectEvent(event);
    }

    if (options.fixtures > 0)
        projectFixtureAddElements(*project, options.fixtures);

    for (const Extension& extension : qAsConst(projectFixtureExtensions()))
        extension(*project, options);
    return project;
}
