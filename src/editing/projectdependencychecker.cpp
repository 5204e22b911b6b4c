/*
 * Finds what in a project refers to a given item and returns it as a DependencyElements record; a
 * null item or project gives an empty one. The public checks choose from a few shared walks over
 * actions, smartphone pages, touch panels, shows and input controls, hand each a test for the
 * item, and add loops of their own for references only that kind of item has. The walks add to the
 * one record passed through them. They compare pointers, so the item must be the very object the
 * project holds, not an equal copy.
 */
#include "editing/projectdependencychecker.h"

#include "model/eventaction.h"
#include "model/hardware/analoginputconfig.h"
#include "model/hardware/analoginputzoneconfig.h"
#include "model/hardware/analogmodule.h"
#include "model/hardware/dmxmodbusmodule.h"
#include "model/hardware/driver.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/smartphonezone.h"
#include "model/hardware/smartphonezoneconfigitem.h"
#include "model/hardware/systemsettings.h"
#include "model/hardware/user.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/movielayer.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsceneprogramgroup.h"
#include "model/projectsequence.h"
#include "model/projectsequencestep.h"
#include "model/projectstatus.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/tpaction.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tplogsettingsitem.h"
#include "model/touchpanel/tplogsettingsmodel.h"
#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tpwidget.h"

#include <functional>

namespace {

using ActionTest = std::function<bool(const EventAction&)>;
using ItemTest = std::function<bool(const SmartphoneZoneConfigItem&)>;
using WidgetTest = std::function<bool(const TpAction&)>;
using InputTest = std::function<bool(const AnalogInputConfig&)>;
using TpConfigList = QList<QSharedPointer<TpConfig>>;

// Every action of every event, delay and sequence step that passes the test.
void dependencyActionWalk(Project* project, DependencyElements& record, const ActionTest& test)
{
    // A null event fails the inner loop's condition at once, so it needs no check of its own;
    // delays, sequences and steps below are guarded alike. Each entry pairs the action with its
    // owner, so a reader of the record can reach it from there.
    for (int i = 0; i < project->getProjectEventsCount(); ++i) {
        const QSharedPointer<ProjectEvent> event = project->getProjectEventAt(i);
        for (int a = 0; event && a < event->getEventActionsCount(); ++a) {
            const QSharedPointer<EventAction> action = event->getEventActionAt(a);
            // The test takes a reference, so null actions are dropped first. An event with a
            // matching action, a null and another matching action gives two entries in that order.
            if (action && test(*action))
                record.eventActions.append(qMakePair(event, action));
        }
    }
    for (int i = 0; i < project->getProjectDelaysCount(); ++i) {
        const QSharedPointer<ProjectDelay> delay = project->getProjectDelayAt(i);
        for (int a = 0; delay && a < delay->getEventActionsCount(); ++a) {
            const QSharedPointer<EventAction> action = delay->getEventActionAt(a);
            if (action && test(*action))
                record.delayActions.append(qMakePair(delay, action));
        }
    }
    // Sequences nest one level deeper, so an entry holds the sequence, then the step with its
    // action. A sequence whose steps 0 and 2 each hold one matching action gives two entries.
    for (int i = 0; i < project->getProjectSequencesCount(); ++i) {
        const QSharedPointer<ProjectSequence> sequence = project->getProjectSequenceAt(i);
        for (int s = 0; sequence && s < sequence->getSequenceStepsCount(); ++s) {
            const QSharedPointer<ProjectSequenceStep> step = sequence->getSequenceStepAt(s);
            for (int a = 0; step && a < step->getEventActionsCount(); ++a) {
                const QSharedPointer<EventAction> action = step->getEventActionAt(a);
                if (action && test(*action))
                    record.sequenceStepActions.append(qMakePair(sequence, qMakePair(step, action)));
            }
        }
    }
}

// The action test of a kind of target.
ActionTest dependencyTargetTest(EventAction::ActionElement kind, const ProjectConfigElement* item)
{
    // Both the kind and the address must match. The lambda keeps only a raw pointer, so the test
    // may not outlive the item; it is used for one walk, while the caller's shared pointer still
    // holds the item.
    return [kind, item](const EventAction& action) {
        return action.getElementType() == kind && action.getConfigElement().data() == item;
    };
}

// Checks the page of one zone. The test sees the items one by one in page order, and an entry
// names the zone the page belongs to.
void dependencySmartphonePage(const QSharedPointer<ProjectZone>& zone, DependencyElements& record,
                              const ItemTest& test)
{
    // A missing zone or page adds nothing; the loop below dereferences the page pointer.
    if (!zone || !zone->smartphoneZone())
        return;
    for (const QSharedPointer<SmartphoneZoneConfigItem>& item : *zone->smartphoneZone()) {
        if (item && test(*item))
            record.smartphoneItems.append(qMakePair(zone, item));
    }
}

// Every page item of every zone, the global zone's page last.
void dependencySmartphoneWalk(Project* project, DependencyElements& record, const ItemTest& test)
{
    // The page helper copes with a null zone, so whatever the project returns is passed on
    // unchecked.
    for (int i = 0; i < project->getProjectZonesCount(); ++i)
        dependencySmartphonePage(project->getProjectZoneAt(i), record, test);
    dependencySmartphonePage(project->globalZone(), record, test);
}

// Items of the kind's own type that operate the element, and event items showing its state.
ItemTest dependencySmartphoneTest(SmartphoneZoneConfigItem::Type type, const ProjectConfigElement* item)
{
    // Holds a raw pointer like dependencyTargetTest(), so this test too is good only while the
    // item lives.
    return [type, item](const SmartphoneZoneConfigItem& control) {
        // For an Event item the state item decides and the event it holds is not looked at,
        // whatever type was asked for. So a scene shown as the state of an Event item is found by
        // a search for Scene items. The event itself is tested in ProjectEventDependence().
        if (control.getType() == SmartphoneZoneConfigItem::Event)
            return control.getStateItem().data() == item;
        // A Program item fails a search for scenes here before its element is even compared.
        return control.getType() == type && control.getProjectConfigElement().data() == item;
    };
}

// Hands the action of each widget, on each page of each panel configuration, to the test. The same
// walk serves for items and for pages, since the test alone decides what counts as a reference.
void dependencyTouchPanelWalk(Project* project, DependencyElements& record, const WidgetTest& test)
{
    // Without a panel model there are no widgets to look at, and the record stays as it was.
    TouchpanelConfigListModel* model = project->getTpConfigModel();
    if (!model)
        return;
    for (const QSharedPointer<TpConfig>& config : model->configList()) {
        if (!config)
            continue;
        for (const QSharedPointer<TpPage>& page : config->pages()) {
            if (!page)
                continue;
            for (const QSharedPointer<TpWidget>& widget : page->widgets()) {
                // A widget without an action refers to nothing and is passed over before the test
                // dereferences the action. A match is filed under its configuration; the page it
                // sits on is not recorded.
                if (widget && widget->action() && test(*widget->action()))
                    record.tpWidgets.insert(config, widget);
            }
        }
    }
}

// Searches the panels in two passes: first for actions that contain the element, then for log
// entries that watch it. The passes fill different lists, so one widget can turn up in tpWidgets
// and, with its entry, in tpLogEntries.
void dependencyTouchPanelWalk(Project* project, DependencyElements& record, ProjectConfigElement* item)
{
    dependencyTouchPanelWalk(project, record, [item](const TpAction& action) { return action.containsElement(item); });
    // Log books watch elements through entries of their own.
    TpConfigList configs = project->getTpConfigModel() ? project->getTpConfigModel()->configList() : TpConfigList();
    // Null configurations, pages and widgets are replaced by empty lists or null pointers on the
    // way down, so the nested loops need no early exits.
    for (const QSharedPointer<TpConfig>& config : configs) {
        for (const QSharedPointer<TpPage>& page : config ? config->pages() : QList<QSharedPointer<TpPage>>()) {
            for (const QSharedPointer<TpWidget>& widget : page ? page->widgets() : QList<QSharedPointer<TpWidget>>()) {
                const QSharedPointer<TpAction> action = widget ? widget->action() : QSharedPointer<TpAction>();
                if (!action || !action->logSettingsModel())
                    continue;
                // Each matching entry is recorded on its own with its widget: a log with three
                // entries, two of them on the item, adds two pairs.
                for (const QSharedPointer<TpLogSettingsItem>& entry : action->logSettingsModel()->items()) {
                    if (entry && entry->configElement().data() == item)
                        record.tpLogEntries.append(qMakePair(widget, entry));
                }
            }
        }
    }
}

// Every show that uses the item, followed by its elements that play it, layer by layer
// in the show's layer order.
void dependencyShowWalk(Project* project, DependencyElements& record,
                        const std::function<bool(const ProjectMovie&)>& uses,
                        const std::function<MovieLayersList::ElementsByLayer(const ProjectMovie&)>& elements)
{
    // The two functions answer separate questions, so a show can end up in movies, have elements
    // in movieElements, or both. Both lists follow the project's order of shows.
    for (int i = 0; i < project->getProjectMoviesCount(); ++i) {
        const QSharedPointer<ProjectMovie> movie = project->getProjectMovieAt(i);
        if (!movie)
            continue;
        if (uses(*movie))
            record.movies.append(movie);
        // Asked for each show, whatever uses() answered.
        const MovieLayersList::ElementsByLayer found = elements(*movie);
        if (found.isEmpty())
            continue;
        // Going by layer index, not through the keyed result, fixes the order. With elements on
        // layers 0 and 2 only, value() gives an empty list for layer 1, and the record gets the
        // elements of layer 0, then those of layer 2.
        for (int l = 0; l < movie->layerCount(); ++l) {
            const QSharedPointer<MovieLayer> layer = movie->layer(l);
            for (const QSharedPointer<AbstractMovieElement>& element : found.value(layer))
                record.movieElements.append(qMakePair(layer, element));
        }
    }
}

// Every level input of the controllers and the Modbus inputs, at every number or address
// they hold; nothing is created on the way.
QList<QSharedPointer<AnalogInputConfig>> dependencyInputs(Project* project)
{
    // The order is driver by driver and, within one, DMX, analog, external analog; the Modbus
    // inputs come last.
    QList<QSharedPointer<AnalogInputConfig>> inputs;
    const auto addModule = [&inputs](const QSharedPointer<DMXModbusModule>& module) {
        if (!module)
            return;
        // Goes by the stored numbers instead of counting up from zero: with inputs at 3 and 40,
        // just those two are read.
        for (int number : module->storedInputNumbers())
            inputs.append(module->storedInputConfig(number));
    };
    const auto addAnalog = [&inputs](const QSharedPointer<AnalogModule>& module) {
        for (int i = 0; module && i < module->inputsCount(); ++i)
            inputs.append(module->getInputAtIndex(i));
    };
    const QSharedPointer<SystemSettings> settings = project->getSystemSettings();
    // Without settings there are neither controllers nor Modbus inputs, so the list is empty.
    if (!settings)
        return inputs;
    for (int d = 0; d < settings->getDriverCount(); ++d) {
        const QSharedPointer<Driver> driver = settings->getDriverByNumber(d);
        if (!driver)
            continue;
        // Each of the three modules may be null; the two helpers see to that.
        addModule(driver->getDMXinputs());
        addAnalog(driver->getAnalogInputs());
        addAnalog(driver->getExternalAnalogInputs());
    }
    // The Modbus module belongs to the settings, not to a driver, so it is added once, after the
    // loop.
    addModule(settings->getModbusConfig());
    // The helpers append whatever the modules return. Removing the nulls here is what lets
    // dependencyInputControlWalk() and ProjectEventDependence() dereference each input unchecked.
    inputs.removeAll(QSharedPointer<AnalogInputConfig>());
    return inputs;
}

// Records the inputs whose control target passes the test. The tests used with it compare what the
// input's getters return and do not look at its mode themselves.
void dependencyInputControlWalk(Project* project, DependencyElements& record, const InputTest& test)
{
    for (const QSharedPointer<AnalogInputConfig>& input : dependencyInputs(project)) {
        if (test(*input))
            record.inputControls.append(input);
    }
}

} // namespace

// Scenes

DependencyElements ProjectDependencyChecker::ProjectSceneDependence(const QSharedPointer<ProjectScene>& scene,
                                                                    Project* project)
{
    DependencyElements record;
    if (!scene || !project)
        return record;
    // Each step that plays the scene gets an entry, so a scene used by steps 1 and 4 of one
    // program appears twice with that program.
    for (int i = 0; i < project->getProjectProgramsCount(); ++i) {
        const QSharedPointer<ProjectProgram> program = project->getProjectProgramAt(i);
        for (int s = 0; program && s < program->getStepCount(); ++s) {
            const QSharedPointer<ProgramStep> step = program->getStep(s);
            if (step && step->getProjectScene() == scene)
                record.programSteps.append(qMakePair(program, step));
        }
    }
    dependencyActionWalk(project, record, dependencyTargetTest(EventAction::ProjectSceneElement, scene.data()));
    dependencySmartphoneWalk(project, record, dependencySmartphoneTest(SmartphoneZoneConfigItem::Scene, scene.data()));
    // The lambdas hold the scene by reference. That is enough, since the walk calls them before it
    // returns and keeps neither.
    dependencyShowWalk(
        project, record, [&scene](const ProjectMovie& movie) { return movie.isSceneUsed(scene); },
        [&scene](const ProjectMovie& movie) { return movie.elementsWithScene2(scene); });
    dependencyTouchPanelWalk(project, record, scene.data());
    dependencyInputControlWalk(project, record,
                               [&scene](const AnalogInputConfig& input) { return input.getSceneControl() == scene; });
    return record;
}

DependencyElements ProjectDependencyChecker::ProjectMaskDependence(const QSharedPointer<ProjectMask>& mask,
                                                                   Project* project)
{
    DependencyElements record;
    if (!mask || !project)
        return record;
    // A mask is looked for in actions, panels and input controls; no smartphone or show walk runs
    // for it.
    dependencyActionWalk(project, record, dependencyTargetTest(EventAction::ProjectMaskElement, mask.data()));
    dependencyTouchPanelWalk(project, record, mask.data());
    dependencyInputControlWalk(project, record,
                               [&mask](const AnalogInputConfig& input) { return input.getMaskControl() == mask; });
    return record;
}

DependencyElements ProjectDependencyChecker::ProjectProgramDependence(const QSharedPointer<ProjectProgram>& program,
                                                                      Project* project)
{
    DependencyElements record;
    if (!program || !project)
        return record;
    dependencyActionWalk(project, record, dependencyTargetTest(EventAction::ProjectProgramElement, program.data()));
    dependencySmartphoneWalk(project, record,
                             dependencySmartphoneTest(SmartphoneZoneConfigItem::Program, program.data()));
    dependencyShowWalk(
        project, record, [&program](const ProjectMovie& movie) { return movie.isProgramUsed(program); },
        [&program](const ProjectMovie& movie) { return movie.elementsWithProgram2(program); });
    dependencyTouchPanelWalk(project, record, program.data());
    // An input can drive a program's value or its speed. Joined in one test, the two give one
    // entry per input even when both name the program, so an entry alone does not tell which it
    // was.
    dependencyInputControlWalk(project, record, [&program](const AnalogInputConfig& input) {
        return input.getProgramControl() == program || input.getProgramSpeedControl() == program;
    });
    return record;
}

DependencyElements ProjectDependencyChecker::ProjectMovieDependence(const QSharedPointer<ProjectMovie>& movie,
                                                                    Project* project)
{
    DependencyElements record;
    if (!movie || !project)
        return record;
    // The same walks as for a program, but without the input controls.
    dependencyActionWalk(project, record, dependencyTargetTest(EventAction::ProjectMovieElement, movie.data()));
    dependencySmartphoneWalk(project, record, dependencySmartphoneTest(SmartphoneZoneConfigItem::Movie, movie.data()));
    // The show itself too: its own stream elements cannot outlive it.
    dependencyShowWalk(
        project, record, [&movie](const ProjectMovie& show) { return show.isMovieUsed(movie); },
        [&movie](const ProjectMovie& show) { return show.elementsWithStream2(movie); });
    dependencyTouchPanelWalk(project, record, movie.data());
    return record;
}

DependencyElements ProjectDependencyChecker::ProjectEventDependence(const QSharedPointer<ProjectEvent>& event,
                                                                    Project* project)
{
    DependencyElements record;
    if (!event || !project)
        return record;
    for (int i = 0; i < project->getProjectProgramsCount(); ++i) {
        const QSharedPointer<ProjectProgram> program = project->getProjectProgramAt(i);
        if (!program)
            continue;
        // A chain event belongs to the program as a whole, so it is entered with a null step, and
        // whoever reads programSteps has to expect that. A program chained to the event, with two
        // steps that name it as well, gives three entries, the null one first.
        if (program->getChainEvent() == event)
            record.programSteps.append(qMakePair(program, QSharedPointer<ProgramStep>()));
        for (int s = 0; s < program->getStepCount(); ++s) {
            const QSharedPointer<ProgramStep> step = program->getStep(s);
            if (step && step->getProjectEvent() == event)
                record.programSteps.append(qMakePair(program, step));
        }
    }
    // For shows only the chain event is compared, so movies is filled here without movieElements.
    for (int i = 0; i < project->getProjectMoviesCount(); ++i) {
        const QSharedPointer<ProjectMovie> movie = project->getProjectMovieAt(i);
        if (movie && movie->getChainEvent() == event)
            record.movies.append(movie);
    }
    // dependencySmartphoneTest() would not do: it judges an Event item by its state item, while
    // here the event the item holds is what counts, for both event types.
    dependencySmartphoneWalk(project, record, [&event](const SmartphoneZoneConfigItem& item) {
        return (item.getType() == SmartphoneZoneConfigItem::Event
                || item.getType() == SmartphoneZoneConfigItem::EventValue)
            && item.getProjectEvent() == event;
    });
    dependencyTouchPanelWalk(project, record, event.data());
    // The events hang on the ranges of an input, not on the input itself, so the search goes one
    // level further down and records the range.
    for (const QSharedPointer<AnalogInputConfig>& input : dependencyInputs(project)) {
        for (int z = 0; z < input->getMultizonesCount(); ++z) {
            const QSharedPointer<AnalogInputZoneConfig> range = input->getMultizone(z);
            // The event can be named for entering the range, for leaving it, or both. Such a range
            // is entered once, so an entry stands for either end or the two together.
            if (range && (range->getInEvent() == event || range->getOutEvent() == event))
                record.inputRanges.append(qMakePair(range, event));
        }
    }
    return record;
}

DependencyElements ProjectDependencyChecker::ProjectDelayDependence(const QSharedPointer<ProjectDelay>& delay,
                                                                    Project* project)
{
    DependencyElements record;
    if (!delay || !project)
        return record;
    // A delay is looked for only as the target of actions and in the panels.
    dependencyActionWalk(project, record, dependencyTargetTest(EventAction::ProjectDelayElement, delay.data()));
    dependencyTouchPanelWalk(project, record, delay.data());
    return record;
}

DependencyElements ProjectDependencyChecker::ProjectSequenceDependence(const QSharedPointer<ProjectSequence>& sequence,
                                                                       Project* project)
{
    DependencyElements record;
    if (!sequence || !project)
        return record;
    // Unlike a delay, a sequence can also be the target of an input control, hence the third walk.
    dependencyActionWalk(project, record, dependencyTargetTest(EventAction::ProjectSequenceElement, sequence.data()));
    dependencyTouchPanelWalk(project, record, sequence.data());
    dependencyInputControlWalk(project, record, [&sequence](const AnalogInputConfig& input) {
        return input.getSequenceControl() == sequence;
    });
    return record;
}

DependencyElements ProjectDependencyChecker::ProjectStatusDependence(const QSharedPointer<ProjectStatus>& status,
                                                                     Project* project)
{
    DependencyElements record;
    if (!status || !project)
        return record;
    // An action can name a status in two ways: as its target, or in its own list of statuses next
    // to another target. So an action that targets a scene and holds a value other than Ignore for
    // this status is found too.
    dependencyActionWalk(project, record, [&status](const EventAction& action) {
        return (action.getElementType() == EventAction::ProjectStatusElement && action.getConfigElement() == status)
            || action.getStatus(status) != EventAction::Ignore;
    });
    dependencySmartphoneWalk(project, record,
                             dependencySmartphoneTest(SmartphoneZoneConfigItem::Status, status.data()));
    dependencyTouchPanelWalk(project, record, status.data());
    return record;
}

DependencyElements ProjectDependencyChecker::ProjectZoneDependence(const QSharedPointer<ProjectZone>& zone,
                                                                   Project* project)
{
    DependencyElements record;
    if (!zone || !project)
        return record;
    // Scenes, masks, programs and shows each hold their zone directly, so four loops over the
    // project's lists come before the shared walks.
    for (int i = 0; i < project->getProjectScenesCount(); ++i) {
        const QSharedPointer<ProjectScene> scene = project->getProjectSceneAt(i);
        if (scene && scene->getProjectZone() == zone)
            record.scenes.append(scene);
    }
    for (int i = 0; i < project->getProjectMasksCount(); ++i) {
        const QSharedPointer<ProjectMask> mask = project->getProjectMaskAt(i);
        if (mask && mask->getProjectZone() == zone)
            record.masks.append(mask);
    }
    for (int i = 0; i < project->getProjectProgramsCount(); ++i) {
        const QSharedPointer<ProjectProgram> program = project->getProjectProgramAt(i);
        // The zone belongs to the whole program, so the step half of the pair is null, as for a
        // chain event.
        if (program && program->getProjectZone() == zone)
            record.programSteps.append(qMakePair(program, QSharedPointer<ProgramStep>()));
    }
    for (int i = 0; i < project->getProjectMoviesCount(); ++i) {
        const QSharedPointer<ProjectMovie> movie = project->getProjectMovieAt(i);
        if (movie && movie->getProjectZone() == zone)
            record.movies.append(movie);
    }
    dependencyActionWalk(project, record, dependencyTargetTest(EventAction::ProjectZoneElement, zone.data()));
    // The page is part of the zone, so its items are recorded without a test, whatever they refer
    // to: a page of eight slots adds eight entries.
    if (zone->smartphoneZone()) {
        // Every slot of the zone's own page, null ones too.
        for (const QSharedPointer<SmartphoneZoneConfigItem>& item : *zone->smartphoneZone())
            record.smartphoneItems.append(qMakePair(zone, item));
    }
    dependencyTouchPanelWalk(project, record, zone.data());
    const QSharedPointer<SystemSettings> settings = project->getSystemSettings();
    // The condition also covers missing settings; then no user is looked at.
    for (int i = 0; settings && i < settings->getUsersCount(); ++i) {
        const QSharedPointer<User> user = settings->getUserAt(i);
        // A user is recorded once even when the zone is in both lists.
        if (user && (user->getAllowedZones().contains(zone) || user->getAllowedMasterZones().contains(zone)))
            record.userZones.append(qMakePair(user, zone));
    }
    return record;
}

DependencyElements ProjectDependencyChecker::ProjectSceneProgramGroupDependence(
    const QSharedPointer<ProjectSceneProgramGroup>& group, Project* project)
{
    DependencyElements record;
    if (!group || !project)
        return record;
    // No shared walk runs for a group; it is looked for only in the items that hold it directly.
    for (int i = 0; i < project->getProjectScenesCount(); ++i) {
        const QSharedPointer<ProjectScene> scene = project->getProjectSceneAt(i);
        if (scene && scene->getProjectSceneProgramGroup() == group)
            record.scenes.append(scene);
    }
    // A mask is a scene and can name a group too; left, it would name a deleted group.
    for (int i = 0; i < project->getProjectMasksCount(); ++i) {
        const QSharedPointer<ProjectMask> mask = project->getProjectMaskAt(i);
        if (mask && mask->getProjectSceneProgramGroup() == group)
            record.masks.append(mask);
    }
    for (int i = 0; i < project->getProjectProgramsCount(); ++i) {
        const QSharedPointer<ProjectProgram> program = project->getProjectProgramAt(i);
        // A null step again, because it is the program that belongs to the group.
        if (program && program->getProjectSceneProgramGroup() == group)
            record.programSteps.append(qMakePair(program, QSharedPointer<ProgramStep>()));
    }
    for (int i = 0; i < project->getProjectMoviesCount(); ++i) {
        const QSharedPointer<ProjectMovie> movie = project->getProjectMovieAt(i);
        if (movie && movie->getProjectSceneProgramGroup() == group)
            record.movies.append(movie);
    }
    // Statuses carry a group too; no other check here fills the statuses list.
    for (int i = 0; i < project->getProjectStatusCount(); ++i) {
        const QSharedPointer<ProjectStatus> status = project->getProjectStatusAt(i);
        if (status && status->getProjectSceneProgramGroup() == group)
            record.statuses.append(status);
    }
    return record;
}

// The overloads

DependencyElements ProjectDependencyChecker::ProjectDependence(const QSharedPointer<ProjectScene>& scene,
                                                               Project* project)
{
    // These overloads only forward. Their common name lets createDependencyModel() pick the check
    // by the item's type at compile time. A page has no named check and is searched for in its own
    // overload at the end.
    return ProjectSceneDependence(scene, project);
}

DependencyElements ProjectDependencyChecker::ProjectDependence(const QSharedPointer<ProjectMask>& mask,
                                                               Project* project)
{
    return ProjectMaskDependence(mask, project);
}

DependencyElements ProjectDependencyChecker::ProjectDependence(const QSharedPointer<ProjectProgram>& program,
                                                               Project* project)
{
    return ProjectProgramDependence(program, project);
}

DependencyElements ProjectDependencyChecker::ProjectDependence(const QSharedPointer<ProjectMovie>& movie,
                                                               Project* project)
{
    return ProjectMovieDependence(movie, project);
}

DependencyElements ProjectDependencyChecker::ProjectDependence(const QSharedPointer<ProjectEvent>& event,
                                                               Project* project)
{
    return ProjectEventDependence(event, project);
}

DependencyElements ProjectDependencyChecker::ProjectDependence(const QSharedPointer<ProjectDelay>& delay,
                                                               Project* project)
{
    return ProjectDelayDependence(delay, project);
}

DependencyElements ProjectDependencyChecker::ProjectDependence(const QSharedPointer<ProjectSequence>& sequence,
                                                               Project* project)
{
    return ProjectSequenceDependence(sequence, project);
}

DependencyElements ProjectDependencyChecker::ProjectDependence(const QSharedPointer<ProjectStatus>& status,
                                                               Project* project)
{
    return ProjectStatusDependence(status, project);
}

DependencyElements ProjectDependencyChecker::ProjectDependence(const QSharedPointer<ProjectZone>& zone,
                                                               Project* project)
{
    return ProjectZoneDependence(zone, project);
}

DependencyElements ProjectDependencyChecker::ProjectDependence(const QSharedPointer<ProjectSceneProgramGroup>& group,
                                                               Project* project)
{
    return ProjectSceneProgramGroupDependence(group, project);
}

// Finds what leads to a touch-panel page: the actions of events, delays and sequence steps that
// name it, then the widgets whose action does.
DependencyElements ProjectDependencyChecker::ProjectDependence(const QSharedPointer<TpPage>& page, Project* project)
{
    DependencyElements record;
    if (!page || !project)
        return record;
    // The kind is checked as well, so an action of another kind that still holds this page does
    // not count.
    dependencyActionWalk(project, record, [&page](const EventAction& action) {
        return action.getElementType() == EventAction::PanelElement && action.getPage() == page;
    });
    // Widgets that jump to the page would otherwise jump to a page that is gone.
    dependencyTouchPanelWalk(project, record, [&page](const TpAction& action) { return action.page() == page; });
    return record;
}
