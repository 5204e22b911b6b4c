/*
 * Fills one project with a deep copy of another and remembers which copy belongs to which source
 * object. The constructor plans a list of steps, and step() works through them under a budget, in
 * one go or in slices. Earlier steps make the copies and record the pairs; later ones look the
 * pairs up to turn references to source objects into references to their copies, so the order of
 * the plan matters. clonedElement() and sourceElement() read the same pairs, and release() gives
 * them up in slices.
 */
#include "editing/projectmap.h"

#include "model/abstractmovieelement.h"
#include "model/eventaction.h"
#include "model/hardware/analoginputconfig.h"
#include "model/hardware/analoginputzoneconfig.h"
#include "model/hardware/analogmodule.h"
#include "model/hardware/devicelibrary.h"
#include "model/hardware/digitalinputconfig.h"
#include "model/hardware/digitalmodule.h"
#include "model/hardware/dmxmodbusmodule.h"
#include "model/hardware/driver.h"
#include "model/hardware/pidcontroller.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectelementgroup.h"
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
#include "model/movielayerslist.h"
#include "model/movieprogram.h"
#include "model/moviescene.h"
#include "model/moviestream.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsceneprogramgroup.h"
#include "model/projectsequence.h"
#include "model/projectsequencestep.h"
#include "model/projectstatus.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/touchpanelimageresources.h"
#include "model/touchpanel/tpaction.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tpimageresource.h"
#include "model/touchpanel/tplogsettingsitem.h"
#include "model/touchpanel/tplogsettingsmodel.h"
#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tpwidget.h"
#include "model/touchpanel/tpwidgetitem.h"

#include <functional>
#include <limits>

namespace {

// Copies of model objects become siblings of their source; a copy must not live in the
// source's object tree (it would die with it, and it moves to another thread).
void projectMapDetach(QObject* object)
{
    if (object && object->parent())
        object->setParent(nullptr);
}

// Maps a list entry by entry and keeps its order and length: where copyOf gives null, the result
// has a null in that place, so three entries in are three entries out.
template <typename T, typename Copy>
QList<QSharedPointer<T>> projectMapMapped(const QList<QSharedPointer<T>>& list, const Copy& copyOf)
{
    QList<QSharedPointer<T>> result;
    result.reserve(list.size());
    for (const QSharedPointer<T>& item : list)
        result.append(copyOf(item));
    return result;
}

} // namespace

// Without a pace the whole copy is done before the constructor returns; ProjectCloner::cloned()
// relies on that.
ProjectMap::ProjectMap(const Project* source, Project* copy, Start start)
    : ProjectMap(source, copy, start, AtOnce)
{
}

// Both projects are kept as plain pointers and used again by each slice, so they have to outlive
// the stepping. The source's lists are read by index, so they must not change until isFinished()
// answers true.
ProjectMap::ProjectMap(const Project* source, Project* copy, Start start, Pace pace)
    : m_source(source)
    , m_copy(copy)
    , m_start(start)
{
    // Nothing is planned for a null project, and isFinished() then answers true from the start.
    if (!source || !copy)
        return;
    m_valid = true;
    planSteps();
    // The largest budget carries the plan through in one call. With another pace the caller has to
    // call step() until it returns true.
    if (pace == AtOnce)
        step(std::numeric_limits<int>::max());
}

// Builds the work list for step(). A Step has a function that counts its items, one that does a
// single item and returns its cost, and a weight for work in one piece. The rule for the order:
// whatever a step looks up must have been recorded by a step before it. So the copies of all kinds
// come first, and the references between them after.
void ProjectMap::planSteps()
{
    const Project* source = m_source;
    // Work done in one piece: its weight ends the slice early enough.
    const auto once = [](void (ProjectMap::*work)(), int weight = 100) {
        // A single item that costs its fixed weight, however long the work really took.
        return Step{[] { return 1; },
                    [work, weight](ProjectMap* map, int) {
                        (map->*work)();
                        return weight;
                    },
                    weight};
    };
    const auto each = [](std::function<int()> count, int (ProjectMap::*work)(int)) {
        // The count is a function and not a number, because some lists fill only as earlier steps
        // run: m_elementCopies is still empty when the plan is made.
        return Step{std::move(count), [work](ProjectMap* map, int index) { return (map->*work)(index); }};
    };
    // Elements go before their groups, groups before the elements' references to them, and zones
    // before whatever names a zone. Touch-panel configurations go before the event actions,
    // because fixAction() looks up panel pages. Entries that capture this tie the plan to this
    // very object, which must stay in place while steps are left.
    m_steps = {
        once(&ProjectMap::copyProperties),
        once(&ProjectMap::cloneSystemSettings),
        each([source] { return source->getProjectElementsCount(); }, &ProjectMap::copyElement),
        // The copy's library was made a copy of the source's above.
        each([this] { return (m_elementCopies.size() + sElementChunk - 1) / sElementChunk; },
             &ProjectMap::addCopiedElements),
        each([source] { return source->getProjectElementGroupsCount(); }, &ProjectMap::copyElementGroup),
        each([this] { return m_elementCopies.size(); }, &ProjectMap::setElementGroup),
        once(&ProjectMap::recordGlobalZone),
        each([source] { return source->getProjectZonesCount(); }, &ProjectMap::copyZone),
        // Before the scenes and masks, which take their group as they are made.
        each([source] { return source->getProjectSceneProgramGroupsCount(); }, &ProjectMap::copySceneProgramGroup),
        each([source] { return source->getProjectScenesCount(); }, &ProjectMap::copyScene),
        each([source] { return source->getProjectMasksCount(); }, &ProjectMap::copyMask),
        each([source] { return source->getProjectProgramsCount(); }, &ProjectMap::copyProgram),
        each([source] { return source->getProjectMoviesCount(); }, &ProjectMap::copyMovie),
        each([source] { return source->getProjectEventsCount(); }, &ProjectMap::copyEvent),
        each([source] { return source->getProjectDelaysCount(); }, &ProjectMap::copyDelay),
        each([source] { return source->getProjectSequencesCount(); }, &ProjectMap::copySequence),
        each([source] { return source->getProjectStatusCount(); }, &ProjectMap::copyStatus),
        once(&ProjectMap::cloneUsers),
        each([source] { return source->getTpConfigModel() ? source->getTpConfigModel()->configList().size() : 0; },
             &ProjectMap::copyTouchPanelConfig),
        each([source] { return source->getProjectEventsCount(); }, &ProjectMap::copyEventActions),
        each([source] { return source->getProjectDelaysCount(); }, &ProjectMap::copyDelayActions),
        once(&ProjectMap::copyTouchPanelActions),
        once(&ProjectMap::copySmartphoneConfig),
        once(&ProjectMap::copyPidConfig),
        each([source] { return source->getProjectProgramsCount(); }, &ProjectMap::fixProgram),
        once(&ProjectMap::copyDependencies, 250),
        once(&ProjectMap::copyImageResources),
    };
}

// Works on until the budget is spent and returns true once the plan is done. m_step and m_item
// remember the place, so the next call goes on with the next item. An item is never cut short, so
// the last one may overdraw the budget.
bool ProjectMap::step(int budget)
{
    // The starting budget, kept to tell a fresh slice from one already in use.
    const int whole = budget;
    while (m_step < int(m_steps.size()) && budget > 0) {
        const Step& current = m_steps[size_t(m_step)];
        // Heavy work waits for a fresh slice, but a fresh slice takes it whatever its weight, so a
        // call with a positive budget always gets on. With a budget of 200 and 120 left,
        // copyDependencies() at 250 is put off; the next call starts it at 200 and ends at minus
        // 50.
        if (current.weight > budget && budget < whole)
            break;
        // Counted anew at each visit. A step with no items runs nothing and is passed at no cost.
        const int count = current.count();
        while (m_item < count && budget > 0)
            budget -= current.run(this, m_item++);
        // Tested after the loop whatever the budget, so a step whose last item used up the slice
        // still counts as done and is not visited again.
        if (m_item >= count) {
            ++m_step;
            m_item = 0;
        }
    }
    return isFinished();
}

bool ProjectMap::isFinished() const
{
    // An invalid map counts as finished, so a loop that waits for this ends for null projects too.
    return !m_valid || m_step >= int(m_steps.size());
}

// Gives up the map's references bit by bit, so that freeing many pairs can be spread over several
// calls. Returns true when everything is gone and some allowance is left; until then it has to be
// called again. Once begun, the map is no longer fit for lookups. An object that something else
// still holds lives on.
bool ProjectMap::release(int budget)
{
    int left = budget * sReleasedPerUnit;
    // Both helpers return whether allowance is left, which lets the chain below stop at the
    // container that uses it up.
    const auto drop = [&left](auto& pair) {
        left -= pair.release(left);
        return left > 0;
    };
    const auto dropList = [&left](auto& list) {
        // Taken from the end, so no other entry has to be shifted.
        for (; left > 0 && !list.isEmpty(); --left)
            list.removeLast();
        // An emptied list can still hold its reserved storage; assigning a new one lets that go.
        if (list.isEmpty())
            list = {};
        return left > 0;
    };
    // The chain stops at the first false. With an allowance of 500 and 500 element copies, the
    // first list is emptied but nothing is left over, so the call returns false; the next one
    // passes the empty list and goes on with m_sourceGroups.
    return dropList(m_elementCopies) && dropList(m_sourceGroups) && drop(m_elements) && drop(m_elementGroups)
        && drop(m_zones) && drop(m_scenes) && drop(m_masks) && drop(m_programs) && drop(m_events) && drop(m_delays)
        && drop(m_sequences) && drop(m_movies) && drop(m_statuses) && drop(m_groups) && drop(m_tpConfigs)
        && drop(m_tpPages) && drop(m_tpWidgets) && drop(m_drivers) && drop(m_users) && drop(m_modules)
        && drop(m_inputs) && drop(m_inputZones) && drop(m_digitalInputs);
}

// Finds the copy of an element known only by its base class. type() picks both the table and the
// cast, and the cast is unchecked, so type() has to match the real class. A kind without a case
// gives null, so a reference to it becomes null in the copy.
QSharedPointer<ProjectConfigElement> ProjectMap::clonedElement(const QSharedPointer<ProjectConfigElement>& source) const
{
    if (!source)
        return {};
    switch (source->type()) {
    case ProjectConfigElement::Scene:
        return m_scenes.copyOf(source.staticCast<ProjectScene>());
    case ProjectConfigElement::Mask:
        return m_masks.copyOf(source.staticCast<ProjectMask>());
    case ProjectConfigElement::Program:
        return m_programs.copyOf(source.staticCast<ProjectProgram>());
    case ProjectConfigElement::Movie:
        return m_movies.copyOf(source.staticCast<ProjectMovie>());
    case ProjectConfigElement::Sequence:
        return m_sequences.copyOf(source.staticCast<ProjectSequence>());
    case ProjectConfigElement::Status:
        return m_statuses.copyOf(source.staticCast<ProjectStatus>());
    case ProjectConfigElement::Event:
        return m_events.copyOf(source.staticCast<ProjectEvent>());
    case ProjectConfigElement::Delay:
        return m_delays.copyOf(source.staticCast<ProjectDelay>());
    case ProjectConfigElement::Zone:
        return m_zones.copyOf(source.staticCast<ProjectZone>());
    case ProjectConfigElement::Touchpanel:
        return m_tpConfigs.copyOf(source.staticCast<TpConfig>());
    default:
        return {};
    }
}

// The way back: takes an object of the copy and looks through the same pairs for the one it was
// made from. A kind added to clonedElement() needs its case here as well.
QSharedPointer<ProjectConfigElement> ProjectMap::sourceElement(const QSharedPointer<ProjectConfigElement>& copy) const
{
    if (!copy)
        return {};
    switch (copy->type()) {
    case ProjectConfigElement::Scene:
        return m_scenes.sourceOf(copy.staticCast<ProjectScene>());
    case ProjectConfigElement::Mask:
        return m_masks.sourceOf(copy.staticCast<ProjectMask>());
    case ProjectConfigElement::Program:
        return m_programs.sourceOf(copy.staticCast<ProjectProgram>());
    case ProjectConfigElement::Movie:
        return m_movies.sourceOf(copy.staticCast<ProjectMovie>());
    case ProjectConfigElement::Sequence:
        return m_sequences.sourceOf(copy.staticCast<ProjectSequence>());
    case ProjectConfigElement::Status:
        return m_statuses.sourceOf(copy.staticCast<ProjectStatus>());
    case ProjectConfigElement::Event:
        return m_events.sourceOf(copy.staticCast<ProjectEvent>());
    case ProjectConfigElement::Delay:
        return m_delays.sourceOf(copy.staticCast<ProjectDelay>());
    case ProjectConfigElement::Zone:
        return m_zones.sourceOf(copy.staticCast<ProjectZone>());
    case ProjectConfigElement::Touchpanel:
        return m_tpConfigs.sourceOf(copy.staticCast<TpConfig>());
    default:
        return {};
    }
}

// Cuts a fresh copy loose from the source's object tree and hands it to the new project. Steps of
// programs and sequences go through it on their own, since adopting their owner does not reach
// them.
void ProjectMap::adopt(ProjectConfigElement* copy) const
{
    if (!copy)
        return;
    projectMapDetach(copy);
    // Only a reference to the source project moves; a foreign one is left alone.
    if (copy->project() == m_source)
        copy->setProject(m_copy);
}

// Takes over the project's own values. No pair is looked up here, so it can run first.
void ProjectMap::copyProperties()
{
    m_copy->setName(m_source->getName());
    m_copy->setDescription(m_source->getDescription());
    m_copy->setDateCreated(m_source->getDateCreated());
    m_copy->setDateLastModified(m_source->getDateLastModified());
    m_copy->setProjectRect(m_source->getProjectRect());
    m_copy->setGridSize(m_source->getGridSize());
    // What reading the source left out or changed stays until the user accepts it by saving.
    m_copy->setReadProblems(m_source->getReadProblems());
    m_copy->setReadSource(m_source->getReadOrigin(), m_source->getReadFile());
    m_copy->setBackground(m_source->getImageData(), m_source->getBackgroundImageAcpectRatioMode(),
                          m_source->getBackgroundImageAlignment(), m_source->getBackgroundColor());
    for (const QByteArray& font : m_source->embeddedFonts())
        m_copy->addEmbeddedFont(font);
    // With FromCopiedSettings the library came with the project's construction and is left alone.
    // Either way it has to be in place before addCopiedElements() adds the elements.
    if (m_start == FromDefaults && m_source->getProjectDeviceLibrary() && m_copy->getProjectDeviceLibrary())
        *m_copy->getProjectDeviceLibrary() = *m_source->getProjectDeviceLibrary();
}

// Controller settings

void ProjectMap::cloneSystemSettings()
{
    // Assigned into the settings object the copy already has. With FromCopiedSettings its
    // constructor was given the settings, and only the pairs are still needed.
    if (m_start == FromDefaults)
        *m_copy->getSystemSettings() = *m_source->getSystemSettings();
    updateDrivers();
}

// Records an input together with its ranges. The ranges are needed later from both sides: events,
// delays and sequence steps name them as their multizone, and the ranges name events.
void ProjectMap::recordInput(const QSharedPointer<AnalogInputConfig>& source,
                             const QSharedPointer<AnalogInputConfig>& copy)
{
    if (!source || !copy)
        return;
    m_inputs.record(source, copy);
    // Paired by position up to the shorter list: 4 ranges against 3 give the pairs 0 to 2.
    const int zones = qMin(source->getMultizonesCount(), copy->getMultizonesCount());
    for (int l = 0; l < zones; ++l)
        m_inputZones.record(source->getMultizone(l), copy->getMultizone(l));
}

// Pairs inputs by the number they are stored under; recordInput() drops a number the copy has
// nothing for.
void ProjectMap::recordModule(DMXModbusModule* source, DMXModbusModule* copy)
{
    if (!source || !copy)
        return;
    // Only the inputs the module holds, at every number: asking for a missing one would
    // create it in the source.
    for (int number : source->storedInputNumbers())
        recordInput(source->storedInputConfig(number), copy->storedInputConfig(number));
}

// Pairs inputs by address, not by position: the source's input at index 2 with address 7 goes with
// the one the copy holds at address 7.
void ProjectMap::recordAnalogModule(AnalogModule* source, AnalogModule* copy)
{
    if (!source || !copy)
        return;
    for (int i = 0; i < source->inputsCount(); ++i)
        recordInput(source->getInputAtIndex(i), copy->getInputAtAddress(source->getAddressAtIndex(i)));
}

// The same match by address, but the pair goes straight into its table, without ranges.
void ProjectMap::recordDigitalModule(DigitalModule* source, DigitalModule* copy)
{
    if (!source || !copy)
        return;
    for (int i = 0; i < source->inputsCount(); ++i)
        m_digitalInputs.record(source->getInputAtIndex(i), copy->getInputAtAddress(source->getAddressAtIndex(i)));
}

// Records pairs of drivers, modules and inputs that both settings already hold. It copies nothing,
// so it serves both kinds of start.
void ProjectMap::updateDrivers()
{
    const SystemSettings& source = *m_source->getSystemSettings();
    const SystemSettings& copy = *m_copy->getSystemSettings();
    const int drivers = qMin(source.getDriverCount(), copy.getDriverCount());
    for (int i = 0; i < drivers; ++i) {
        const QSharedPointer<Driver> sourceDriver = source.getDriverByNumber(i);
        const QSharedPointer<Driver> copyDriver = copy.getDriverByNumber(i);
        if (!sourceDriver || !copyDriver)
            continue;
        m_drivers.record(sourceDriver, copyDriver);
        // The DMX module gets a pair of its own besides its inputs; analog and digital modules are
        // recorded through their inputs only.
        m_modules.record(sourceDriver->getDMXinputs(), copyDriver->getDMXinputs());
        recordModule(sourceDriver->getDMXinputs().data(), copyDriver->getDMXinputs().data());
        recordAnalogModule(sourceDriver->getAnalogInputs().data(), copyDriver->getAnalogInputs().data());
        recordAnalogModule(sourceDriver->getExternalAnalogInputs().data(),
                           copyDriver->getExternalAnalogInputs().data());
        recordDigitalModule(sourceDriver->getDigitalInputs().data(), copyDriver->getDigitalInputs().data());
        recordDigitalModule(sourceDriver->getExternalDigitalInputs().data(),
                            copyDriver->getExternalDigitalInputs().data());
    }
    // The Modbus module is held by the settings, not by a driver, so it is paired once, outside
    // the loop.
    m_modules.record(source.getModbusConfig(), copy.getModbusConfig());
    recordModule(source.getModbusConfig().data(), copy.getModbusConfig().data());
}

// Configuration elements

int ProjectMap::copyElement(int index)
{
    // Room for all elements is set aside with the first one, so the tables do not grow again and
    // again on the way.
    if (index == 0) {
        const int count = m_source->getProjectElementsCount();
        m_elements.reserve(count);
        m_elementCopies.reserve(count);
        m_sourceGroups.reserve(count);
    }
    const QSharedPointer<ProjectElement> element = m_source->getProjectElementAt(index);
    // A null element goes into neither list, so m_elementCopies and m_sourceGroups stay in step
    // with each other, though not with the project's indexes: with a null at 1, source element 2
    // is entry 1 in both.
    if (!element)
        return 1;
    QSharedPointer<ProjectElement> clone(new ProjectElement(*element));
    projectMapDetach(clone.data());
    m_elements.record(element, clone);
    m_elementCopies.append(clone);
    // Each copy's source group, read while the source is at hand: looked up again later,
    // every element would be fetched from memory a second time.
    m_sourceGroups.append(element->getProjectElementGroup());
    // The cost that step() takes from its budget, on the same scale as the other items.
    return 6;
}

// Adds one run of copies to the project. mid() shortens the last run: if a chunk were 100, 250
// copies would take (250 + 99) / 100 = 3 runs, of 100, 100 and 50.
int ProjectMap::addCopiedElements(int chunk)
{
    // In chunks: connecting thousands of elements at once is a long wait of its own.
    const QList<QSharedPointer<ProjectElement>> elements = m_elementCopies.mid(chunk * sElementChunk, sElementChunk);
    m_copy->addCopiedProjectElements(elements);
    return 8 * elements.size();
}

// The second half of copying an element. Its group cannot be looked up in copyElement(), because
// the groups are copied from the finished elements and so come later.
int ProjectMap::setElementGroup(int index)
{
    m_elementCopies.at(index)->setProjectElementGroup(m_elementGroups.copyOf(m_sourceGroups.at(index)));
    return 1;
}

// The copy has a global zone of its own, so it is paired and not replaced. This has to happen
// before scenes, masks, programs and users look up their zones.
void ProjectMap::recordGlobalZone()
{
    // One more than the list, for the global zone.
    m_zones.reserve(m_source->getProjectZonesCount() + 1);
    m_zones.record(m_source->globalZone(), m_copy->globalZone());
}

int ProjectMap::copyElementGroup(int index)
{
    // The same members in the same order, and the same grid.
    const QSharedPointer<ProjectElementGroup> group = m_source->getProjectElementGroupAt(index);
    if (!group)
        return 1;
    QSharedPointer<ProjectElementGroup> clone(new ProjectElementGroup(*group));
    projectMapDetach(clone.data());
    // A member without a copy is left out, so the copied group can be shorter than the source's.
    for (const QSharedPointer<ProjectElement>& member : group->getProjectElements()) {
        if (const QSharedPointer<ProjectElement> memberCopy = m_elements.copyOf(member))
            clone->addProjectElement(memberCopy);
    }
    // The grid is changed in a local copy, cell by cell. Its rows and columns stay as they are,
    // and a cell whose element has no copy becomes null instead of closing up.
    ProjectElementGroup::ElementGrid grid = group->getGrid();
    for (auto& row : grid) {
        for (auto& cell : row)
            cell = m_elements.copyOf(cell);
    }
    clone->setGrid(grid);
    m_elementGroups.record(group, clone);
    m_copy->addProjectElementGroup(clone);
    // Grows with the members: a group of 12 costs 13.
    return 1 + group->getProjectElements().size();
}

int ProjectMap::copyZone(int index)
{
    const QSharedPointer<ProjectZone> zone = m_source->getProjectZoneAt(index);
    if (!zone)
        return 1;
    QSharedPointer<ProjectZone> clone(new ProjectZone(*zone));
    adopt(clone.data());
    // The copy's own elements: its channels in the zone follow from them.
    QList<QSharedPointer<ProjectElement>> inside;
    for (const QSharedPointer<ProjectElement>& element : zone->getProjectElements()) {
        if (const QSharedPointer<ProjectElement> elementCopy = m_elements.copyOf(element))
            inside.append(elementCopy);
    }
    clone->setProjectElements(inside);
    clone->recalculateChannelsInZone(true);
    m_zones.record(zone, clone);
    m_copy->addProjectZone(clone);
    // Even an empty zone costs 50; with 30 elements it is 50 + 60 = 110.
    return 50 + 2 * inside.size();
}

// The pair recorded here is what scenes, masks, programs, shows and statuses use later to find
// their group.
int ProjectMap::copySceneProgramGroup(int index)
{
    const QSharedPointer<ProjectSceneProgramGroup> group = m_source->getProjectSceneProgramGroupAt(index);
    if (!group)
        return 1;
    QSharedPointer<ProjectSceneProgramGroup> clone(new ProjectSceneProgramGroup(*group));
    adopt(clone.data());
    m_groups.record(group, clone);
    m_copy->addProjectSceneProgramGroup(clone);
    return 1;
}

int ProjectMap::copyScene(int index)
{
    if (index == 0)
        m_scenes.reserve(m_source->getProjectScenesCount());
    const QSharedPointer<ProjectScene> scene = m_source->getProjectSceneAt(index);
    if (!scene)
        return 1;
    // Made with the copy's zone: the copy never points at nor listens to the source's.
    QSharedPointer<ProjectScene> clone(new ProjectScene(*scene, m_zones.copyOf(scene->getProjectZone())));
    adopt(clone.data());
    m_scenes.record(scene, clone);
    m_copy->addProjectScene(clone);
    clone->setProjectSceneProgramGroup(m_groups.copyOf(scene->getProjectSceneProgramGroup()));
    return 16;
}

int ProjectMap::copyMask(int index)
{
    const QSharedPointer<ProjectMask> mask = m_source->getProjectMaskAt(index);
    if (!mask)
        return 1;
    // Like the scenes: made with the copy's zone.
    QSharedPointer<ProjectMask> clone(new ProjectMask(*mask, m_zones.copyOf(mask->getProjectZone())));
    adopt(clone.data());
    m_masks.record(mask, clone);
    m_copy->addProjectMask(clone);
    clone->setProjectSceneProgramGroup(m_groups.copyOf(mask->getProjectSceneProgramGroup()));
    return 16;
}

// Copies a program with its steps but leaves its references to fixProgram(): the chain event and
// the events of the steps have no copies yet, since events come later in the plan.
int ProjectMap::copyProgram(int index)
{
    if (index == 0)
        m_programs.reserve(m_source->getProjectProgramsCount());
    const QSharedPointer<ProjectProgram> program = m_source->getProjectProgramAt(index);
    if (!program)
        return 1;
    QSharedPointer<ProjectProgram> clone(new ProjectProgram(*program, false, nullptr, nullptr));
    adopt(clone.data());
    // Each step is an object with a parent and a project reference of its own, so it is adopted
    // like the program.
    for (int s = 0; s < clone->getStepCount(); ++s)
        adopt(clone->getStep(s).data());
    m_programs.record(program, clone);
    m_copy->addProjectProgram(clone);
    // Two for the program and two per step: ten steps cost 22.
    return 2 * (1 + clone->getStepCount());
}

// Copies a show with its layers and elements. What they refer to is redirected in fixMovie() once
// all shows exist, since a stream can play a show further down the list.
int ProjectMap::copyMovie(int index)
{
    const QSharedPointer<ProjectMovie> movie = m_source->getProjectMovieAt(index);
    if (!movie)
        return 1;
    QSharedPointer<ProjectMovie> clone(new ProjectMovie(*movie));
    adopt(clone.data());
    // Layer list, layers and elements are each detached, because detaching the show alone leaves
    // their parents as they were.
    projectMapDetach(clone->layers().data());
    int cost = 1;
    for (int l = 0; l < clone->layerCount(); ++l) {
        const QSharedPointer<MovieLayer> layer = clone->layer(l);
        projectMapDetach(layer.data());
        // The condition checks the layer too, so a null layer is passed over and costs 1.
        for (int e = 0; layer && e < layer->elementsCount(); ++e)
            projectMapDetach(layer->elementAtIndex(e).data());
        cost += 1 + (layer ? layer->elementsCount() : 0);
    }
    m_movies.record(movie, clone);
    m_copy->addProjectMovie(clone);
    // One for the show, one per layer and one per element, doubled: two layers with 3 and 5
    // elements give 1 + 4 + 6 = 11, so 22.
    return 2 * cost;
}

// First of two passes. The targets of the actions have to wait for copyEventActions(), which runs
// when every kind they can name has been copied.
int ProjectMap::copyEvent(int index)
{
    if (index == 0)
        m_events.reserve(m_source->getProjectEventsCount());
    const QSharedPointer<ProjectEvent> event = m_source->getProjectEventAt(index);
    if (!event)
        return 1;
    QSharedPointer<ProjectEvent> clone(new ProjectEvent(*event));
    adopt(clone.data());
    m_events.record(event, clone);
    m_copy->addProjectEvent(clone);
    // An event with 4 actions costs 3 * 5 = 15.
    return 3 * (1 + clone->getEventActionsCount());
}

// Two passes like an event: the object here, the targets of its actions in copyDelayActions().
int ProjectMap::copyDelay(int index)
{
    const QSharedPointer<ProjectDelay> delay = m_source->getProjectDelayAt(index);
    if (!delay)
        return 1;
    QSharedPointer<ProjectDelay> clone(new ProjectDelay(*delay));
    adopt(clone.data());
    m_delays.record(delay, clone);
    m_copy->addProjectDelay(clone);
    return 3 * (1 + clone->getEventActionsCount());
}

// Steps and their actions are detached here, while those of events are detached in
// copyEventActionList(). The targets and multizones of the steps follow in copyDependencies().
int ProjectMap::copySequence(int index)
{
    const QSharedPointer<ProjectSequence> sequence = m_source->getProjectSequenceAt(index);
    if (!sequence)
        return 1;
    QSharedPointer<ProjectSequence> clone(new ProjectSequence(*sequence));
    adopt(clone.data());
    int cost = 1;
    for (int s = 0; s < clone->getSequenceStepsCount(); ++s) {
        const QSharedPointer<ProjectSequenceStep> step = clone->getSequenceStepAt(s);
        adopt(step.data());
        for (int a = 0; step && a < step->getEventActionsCount(); ++a)
            projectMapDetach(step->getEventActionAt(a).data());
        cost += 1 + (step ? step->getEventActionsCount() : 0);
    }
    m_sequences.record(sequence, clone);
    m_copy->addProjectSequence(clone);
    // Two steps with 1 and 3 actions give 1 + 2 + 4 = 7, times three is 21.
    return 3 * cost;
}

// The status's group is not set here but in copyDependencies().
int ProjectMap::copyStatus(int index)
{
    const QSharedPointer<ProjectStatus> status = m_source->getProjectStatusAt(index);
    if (!status)
        return 1;
    QSharedPointer<ProjectStatus> clone(new ProjectStatus(*status));
    adopt(clone.data());
    m_statuses.record(status, clone);
    m_copy->addProjectStatus(clone);
    return 4;
}

// Users

void ProjectMap::cloneUsers()
{
    const SystemSettings& source = *m_source->getSystemSettings();
    SystemSettings& copy = *m_copy->getSystemSettings();
    const auto zoneCopy = [this](const QSharedPointer<ProjectZone>& zone) { return m_zones.copyOf(zone); };
    for (int i = 0; i < source.getUsersCount(); ++i) {
        const QSharedPointer<User> user = source.getUserAt(i);
        if (!user)
            continue;
        QSharedPointer<User> clone(new User(*user));
        // Both lists are replaced by ones that name the copied zones, so this has to run after
        // copyZone(). Their order and length are kept.
        clone->setAllowedZones(projectMapMapped(user->getAllowedZones(), zoneCopy));
        clone->setAllowedMasterZones(projectMapMapped(user->getAllowedMasterZones(), zoneCopy));
        copy.addUser(clone);
        // Used in copyDependencies(), where the touch-panel pages get their users.
        m_users.record(user, clone);
    }
}

// Touch panels

int ProjectMap::copyTouchPanelConfig(int index)
{
    TouchpanelConfigListModel* sourceModel = m_source->getTpConfigModel();
    TouchpanelConfigListModel* copyModel = m_copy->getTpConfigModel();
    if (!sourceModel || !copyModel)
        return 1;
    // value() gives a null pointer for an index out of range, which the next check turns into a
    // skipped item.
    const QSharedPointer<TpConfig> config = sourceModel->configList().value(index);
    if (!config)
        return 1;
    QSharedPointer<TpConfig> clone(config->clone());
    clone->setDescription(config->getDescription());
    adopt(clone.data());
    m_tpConfigs.record(config, clone);
    copyModel->addConfig(clone);
    int cost = 20;
    // Pages and widgets are matched by position, which relies on clone() keeping their order. The
    // pairs feed copyTouchPanelActions(), copyImageResources() and each action that names a page.
    const int pages = qMin(config->pageCount(), clone->pageCount());
    for (int i = 0; i < pages; ++i) {
        const QSharedPointer<TpPage> page = config->pageAt(i);
        const QSharedPointer<TpPage> pageCopy = clone->pageAt(i);
        m_tpPages.record(page, pageCopy);
        if (!page || !pageCopy)
            continue;
        const int widgets = qMin(page->rowCount(), pageCopy->rowCount());
        for (int w = 0; w < widgets; ++w)
            m_tpWidgets.record(page->widgetAt(w), pageCopy->widgetAt(w));
        cost += 10 + 10 * widgets;
    }
    // 20 for the configuration, 10 per page and 10 per widget: two pages with 5 and 3 widgets make
    // 20 + 60 + 40 = 120.
    return cost;
}

// Redirects the widgets' actions. It runs after all kinds have been copied, because an action can
// name an element of various kinds.
void ProjectMap::copyTouchPanelActions()
{
    for (auto it = m_tpWidgets.toCopy().cbegin(); it != m_tpWidgets.toCopy().cend(); ++it) {
        const QSharedPointer<TpAction> source = it.key()->action();
        const QSharedPointer<TpAction> copy = it.value()->action();
        if (!source || !copy)
            continue;
        // The copy took the source's values; only the references change.
        copy->setConfigElement(clonedElement(source->configElement()));
        copy->setConfigElement_2(clonedElement(source->configElement_2()));
        // The page is looked up among those of all configurations, so they all had to be copied
        // first.
        copy->setPage(m_tpPages.copyOf(source->page()));
        const QSharedPointer<TpLogSettingsModel> log = copy->logSettingsModel();
        if (!log)
            continue;
        // Unlike the elements above, these are read from the copy, where they still name source
        // objects. That makes it work for one run only: a second would hand copies to a lookup
        // that expects sources.
        for (const QSharedPointer<TpLogSettingsItem>& item : log->items()) {
            if (item)
                item->setConfigElement(clonedElement(item->configElement()));
        }
    }
}

void ProjectMap::copyImageResources()
{
    // One copy per picture, registered with the copy project: the copy must not share
    // the source's picture objects, and saving it must find its pictures.
    TouchpanelImageResources* registry = m_copy->getImageResources();
    // Source picture to copy, for the whole walk: a picture used by a page and by two widgets is
    // copied and registered once, and all three share that copy.
    QHash<QSharedPointer<TpImageResource>, QSharedPointer<TpImageResource>> copies;
    const auto copyOf = [&](const QSharedPointer<TpImageResource>& image) {
        if (!image)
            return image;
        QSharedPointer<TpImageResource> copy = copies.value(image);
        if (!copy) {
            copy = QSharedPointer<TpImageResource>::create(*image);
            projectMapDetach(copy.data());
            copies.insert(image, copy);
            // Without a registry the copies are still made and set.
            if (registry)
                registry->addImage(copy);
        }
        return copy;
    };
    // The loop runs over the values, which are the copied pages; until they are replaced here,
    // their pictures are the ones taken over from the source.
    for (const QSharedPointer<TpPage>& page : m_tpPages.toCopy()) {
        if (!page)
            continue;
        if (page->image())
            page->setImage(copyOf(page->image()));
        for (const QSharedPointer<TpWidget>& widget : page->widgets()) {
            if (!widget)
                continue;
            for (TpWidgetItem* item : widget->widgetItems()) {
                if (!item)
                    continue;
                // Taken as a list before the loop, because setImage() changes the item while it
                // runs. Each copy goes back into the slot its picture came from and an empty slot
                // is passed over: with pictures in slots 0 and 2, only those two are set.
                const QList<QSharedPointer<TpImageResource>> images = item->images();
                for (int i = 0; i < images.size(); ++i) {
                    if (images.at(i))
                        item->setImage(copyOf(images.at(i)), i);
                }
            }
        }
    }
}

// Actions

void ProjectMap::copyEventActionList(const ProjectEvent* source, ProjectEvent* copy)
{
    // The copied event came with copies of the source's actions, in the same order; only
    // their targets move into the copy.
    const int actions = qMin(source->getEventActionsCount(), copy->getEventActionsCount());
    for (int i = 0; i < actions; ++i) {
        const QSharedPointer<EventAction> action = source->getEventActionAt(i);
        const QSharedPointer<EventAction> clone = copy->getEventActionAt(i);
        if (!action || !clone)
            continue;
        projectMapDetach(clone.data());
        fixAction(*action, *clone);
    }
}

// The second pass over the events, by the same index; the copy is found through the pair from
// copyEvent().
int ProjectMap::copyEventActions(int index)
{
    const QSharedPointer<ProjectEvent> event = m_source->getProjectEventAt(index);
    const QSharedPointer<ProjectEvent> copy = m_events.copyOf(event);
    if (!event || !copy)
        return 1;
    copyEventActionList(event.data(), copy.data());
    return 1 + copy->getEventActionsCount();
}

// A delay is passed on as a ProjectEvent, its base class, so both share copyEventActionList().
int ProjectMap::copyDelayActions(int index)
{
    const QSharedPointer<ProjectDelay> delay = m_source->getProjectDelayAt(index);
    const QSharedPointer<ProjectDelay> copy = m_delays.copyOf(delay);
    if (!delay || !copy)
        return 1;
    copyEventActionList(delay.data(), copy.data());
    return 1 + copy->getEventActionsCount();
}

// Writes the action anew in one call, with element and page swapped for their copies and the plain
// values taken over. The pages must have been paired by then, or the action would lose its page.
void ProjectMap::fixAction(const EventAction& source, EventAction& copy) const
{
    // Every kind of action keeps its type and values, whatever its target: no target,
    // a touch-panel page or a panel signal included.
    copy.setAction(clonedElement(source.getConfigElement()), source.getAction(), m_tpPages.copyOf(source.getPage()),
                   source.getPanelNumber(), source.getPanelSignalNumber(), source.isAllPanels() ? 1 : 0,
                   source.getKeyboardDiodeNumber());
    EventAction::StatusMap statuses;
    const EventAction::StatusMap sourceStatuses = source.getStatuses();
    // The map is built afresh because its keys are status objects: each value stays, while its key
    // becomes the copied status.
    for (auto it = sourceStatuses.cbegin(); it != sourceStatuses.cend(); ++it)
        statuses.insert(m_statuses.copyOf(it.key()), it.value());
    copy.setStatuses(statuses);
}

// Smartphone pages

namespace {

// Rebuilds a page item by item in the source's order. The lookup is passed in, as a free function
// has no pairs of its own, and it answers with base pointers, so each result is cast to the class
// the item needs.
void projectMapCopySmartphonePage(const SmartphoneZone* source, SmartphoneZone* copy,
                                  const std::function<QSharedPointer<ProjectConfigElement>(
                                      const QSharedPointer<ProjectConfigElement>&)>& cloned)
{
    if (!source || !copy)
        return;
    for (const QSharedPointer<SmartphoneZoneConfigItem>& item : *source) {
        // A null item is an empty slot. It is added as it is, so that the items after it keep
        // their positions.
        if (!item) {
            copy->addItem(item);
            continue;
        }
        QSharedPointer<SmartphoneZoneConfigItem> clone(new SmartphoneZoneConfigItem);
        clone->setName(item->getName());
        clone->setDescription(item->getDescription());
        // The type decides which reference is read. For a missing target the cast gives null, and
        // the item keeps its type without one.
        switch (item->getType()) {
        case SmartphoneZoneConfigItem::Scene:
            clone->setType(SmartphoneZoneConfigItem::Scene, cloned(item->getProjectScene()).objectCast<ProjectScene>());
            break;
        case SmartphoneZoneConfigItem::Program:
            clone->setType(SmartphoneZoneConfigItem::Program,
                           cloned(item->getProjectProgram()).objectCast<ProjectProgram>());
            break;
        case SmartphoneZoneConfigItem::Movie:
            clone->setType(SmartphoneZoneConfigItem::Movie, cloned(item->getProjectMovie()).objectCast<ProjectMovie>());
            break;
        case SmartphoneZoneConfigItem::Event:
        case SmartphoneZoneConfigItem::EventValue:
            // Both kinds of event control show an element's state, and a save keeps it.
            clone->setType(item->getType(), cloned(item->getProjectEvent()).objectCast<ProjectEvent>(),
                           cloned(item->getStateItem()));
            break;
        case SmartphoneZoneConfigItem::Status:
            clone->setType(SmartphoneZoneConfigItem::Status,
                           cloned(item->getProjectStatus()).objectCast<ProjectStatus>());
            break;
        // An item of another type gets no setType() call and stays as constructed, apart from its
        // name, description and the two flags.
        default:
            break;
        }
        clone->setAllowMaster(item->isMasterAllowed());
        clone->setAllowAccel(item->isAccelAllowed());
        copy->addItem(clone);
    }
}

} // namespace

// Runs after all kinds have been copied, since the items can name elements of several kinds and
// event items a state element besides.
void ProjectMap::copySmartphoneConfig()
{
    const auto cloned = [this](const QSharedPointer<ProjectConfigElement>& element) { return clonedElement(element); };
    for (int i = 0; i < m_source->getProjectZonesCount(); ++i) {
        const QSharedPointer<ProjectZone> zone = m_source->getProjectZoneAt(i);
        const QSharedPointer<ProjectZone> copy = m_zones.copyOf(zone);
        if (zone && copy)
            projectMapCopySmartphonePage(zone->smartphoneZone(), copy->smartphoneZone(), cloned);
    }
    // The global zone's page and look are the user's too: a copy without them would
    // lose them at the next autosave recovery.
    const QSharedPointer<ProjectZone> global = m_source->globalZone();
    const QSharedPointer<ProjectZone> globalCopy = m_copy->globalZone();
    // copyZone() does not make this zone, it came with the copy, so its values have to be set one
    // by one.
    if (global && globalCopy) {
        globalCopy->setColor(global->getColor());
        globalCopy->setMasterValue(global->getMasterValue());
        if (global->smartphoneZone() && globalCopy->smartphoneZone()) {
            globalCopy->smartphoneZone()->setName(global->smartphoneZone()->getName());
            globalCopy->smartphoneZone()->setDescription(global->smartphoneZone()->getDescription());
        }
        projectMapCopySmartphonePage(global->smartphoneZone(), globalCopy->smartphoneZone(), cloned);
    }
}

// Assigned in place and by position: the copy already has controllers, and those beyond the
// shorter list stay as they are.
void ProjectMap::copyPidConfig()
{
    const int count = qMin(m_source->getPIDControllerCount(), m_copy->getPIDControllerCount());
    for (int i = 0; i < count; ++i) {
        const QSharedPointer<PIDController> source = m_source->getPIDControllerAt(i);
        const QSharedPointer<PIDController> copy = m_copy->getPIDControllerAt(i);
        if (source && copy)
            *copy = *source;
    }
}

// References

void ProjectMap::fixInputTargets(const AnalogInputConfig& source, AnalogInputConfig& copy) const
{
    // Only an input in Control mode is redirected, and only the one target its control mode uses:
    // in ProgramSpeed mode that is the speed program, while the other targets are not touched
    // here.
    if (source.getMode() != AnalogInputConfig::Control)
        return;
    switch (source.getControlMode()) {
    case AnalogInputConfig::SceneValue:
        copy.setSceneControl(m_scenes.copyOf(source.getSceneControl()));
        break;
    case AnalogInputConfig::MaskValue:
        copy.setMaskControl(m_masks.copyOf(source.getMaskControl()));
        break;
    case AnalogInputConfig::ProgramValue:
        copy.setProgramControl(m_programs.copyOf(source.getProgramControl()));
        break;
    case AnalogInputConfig::SequenceValue:
        copy.setSequenceControl(m_sequences.copyOf(source.getSequenceControl()));
        break;
    case AnalogInputConfig::ProgramSpeed:
        copy.setProgramSpeedControl(m_programs.copyOf(source.getProgramSpeedControl()));
        break;
    default:
        break;
    }
}

// Points a copied show at the copies of its zone, group, chain event and contents. All shows have
// to be copied by then, as a stream element holds a show too.
void ProjectMap::fixMovie(const ProjectMovie& source, ProjectMovie& copy) const
{
    copy.setProjectZone(m_zones.copyOf(source.getProjectZone()));
    copy.setProjectSceneProgramGroup(m_groups.copyOf(source.getProjectSceneProgramGroup()));
    copy.setChainEvent(m_events.copyOf(source.getChainEvent()));
    const int layers = qMin(source.layerCount(), copy.layerCount());
    for (int l = 0; l < layers; ++l) {
        const QSharedPointer<MovieLayer> sourceLayer = source.layer(l);
        const QSharedPointer<MovieLayer> copyLayer = copy.layer(l);
        if (!sourceLayer || !copyLayer)
            continue;
        const int elements = qMin(sourceLayer->elementsCount(), copyLayer->elementsCount());
        for (int e = 0; e < elements; ++e) {
            // Elements are matched by layer and position. The casts below check only the copy's
            // class and take the source's to be the same, so both lists have to stay in step.
            AbstractMovieElement* element = copyLayer->elementAtIndex(e).data();
            const AbstractMovieElement* from = sourceLayer->elementAtIndex(e).data();
            if (!element || !from)
                continue;
            // Copying an element, or giving it new content, can take the content's times;
            // the copy keeps the source element's own.
            const MovieElementTimeParams times = from->timeParams();
            if (auto* scene = qobject_cast<MovieScene*>(element))
                scene->setScene(m_scenes.copyOf(static_cast<const MovieScene*>(from)->scene()));
            else if (auto* program = qobject_cast<MovieProgram*>(element))
                program->setProgram(m_programs.copyOf(static_cast<const MovieProgram*>(from)->program()));
            else if (auto* stream = qobject_cast<MovieStream*>(element))
                stream->setMovie(m_movies.copyOf(static_cast<const MovieStream*>(from)->movie()));
            // Set after the content, and for an element of another kind as well.
            element->setTimeParams(times);
        }
    }
}

// The second pass over a program, after scenes and events have been copied. It uses the pair from
// copyProgram() and goes through the steps by position.
int ProjectMap::fixProgram(int index)
{
    const QSharedPointer<ProjectProgram> sourceProgram = m_source->getProjectProgramAt(index);
    const QSharedPointer<ProjectProgram> copyProgram = m_programs.copyOf(sourceProgram);
    if (!sourceProgram || !copyProgram)
        return 1;
    const ProjectProgram& source = *sourceProgram;
    ProjectProgram& copy = *copyProgram;
    copy.setProjectZone(m_zones.copyOf(source.getProjectZone()));
    copy.setProjectSceneProgramGroup(m_groups.copyOf(source.getProjectSceneProgramGroup()));
    copy.setChainEvent(m_events.copyOf(source.getChainEvent()));
    const int steps = qMin(source.getStepCount(), copy.getStepCount());
    for (int i = 0; i < steps; ++i) {
        const QSharedPointer<ProgramStep> sourceStep = source.getStep(i);
        const QSharedPointer<ProgramStep> copyStep = copy.getStep(i);
        if (!sourceStep || !copyStep)
            continue;
        copyStep->setProjectScene(m_scenes.copyOf(sourceStep->getProjectScene()));
        copyStep->setProjectEvent(m_events.copyOf(sourceStep->getProjectEvent()));
    }
    return 1 + steps;
}

// The last round of redirecting, done in one piece. The loops run over recorded pairs, with the
// source as key and the copy as value, so an object that was not copied never comes up.
void ProjectMap::copyDependencies()
{
    for (auto it = m_movies.toCopy().cbegin(); it != m_movies.toCopy().cend(); ++it)
        fixMovie(*it.key(), *it.value());
    for (auto it = m_statuses.toCopy().cbegin(); it != m_statuses.toCopy().cend(); ++it)
        it.value()->setProjectSceneProgramGroup(m_groups.copyOf(it.key()->getProjectSceneProgramGroup()));

    // Takes a ProjectEvent, the base class of a sequence step. It does not detach the actions as
    // copyEventActionList() does, because copySequence() has done so.
    const auto fixActions = [this](const ProjectEvent& source, ProjectEvent& copy) {
        const int actions = qMin(source.getEventActionsCount(), copy.getEventActionsCount());
        for (int i = 0; i < actions; ++i) {
            const QSharedPointer<EventAction> sourceAction = source.getEventActionAt(i);
            const QSharedPointer<EventAction> copyAction = copy.getEventActionAt(i);
            if (sourceAction && copyAction)
                fixAction(*sourceAction, *copyAction);
        }
    };
    // The actions of events and delays were pointed at the copy with their copying.
    for (auto it = m_events.toCopy().cbegin(); it != m_events.toCopy().cend(); ++it)
        it.value()->storeMultizone(m_inputZones.copyOf(it.key()->getMultizone()));
    for (auto it = m_delays.toCopy().cbegin(); it != m_delays.toCopy().cend(); ++it)
        it.value()->storeMultizone(m_inputZones.copyOf(it.key()->getMultizone()));
    for (auto it = m_sequences.toCopy().cbegin(); it != m_sequences.toCopy().cend(); ++it) {
        const ProjectSequence& source = *it.key();
        ProjectSequence& copy = *it.value();
        const int steps = qMin(source.getSequenceStepsCount(), copy.getSequenceStepsCount());
        for (int j = 0; j < steps; ++j) {
            const QSharedPointer<ProjectSequenceStep> sourceStep = source.getSequenceStepAt(j);
            const QSharedPointer<ProjectSequenceStep> copyStep = copy.getSequenceStepAt(j);
            if (!sourceStep || !copyStep)
                continue;
            // The step names a range of an input in the source; the pair from recordInput() leads
            // to the same range in the copy.
            copyStep->storeMultizone(m_inputZones.copyOf(sourceStep->getMultizone()));
            fixActions(*sourceStep, *copyStep);
        }
    }

    // Looks up users for the pages below; cloneUsers() recorded the pairs earlier in the plan.
    const auto userCopy = [this](const QSharedPointer<User>& user) { return m_users.copyOf(user); };
    for (auto it = m_tpPages.toCopy().cbegin(); it != m_tpPages.toCopy().cend(); ++it)
        it.value()->setUsers(projectMapMapped(it.key()->users(), userCopy));

    // The other direction of the multizones above: here the ranges get their events for entering
    // and leaving, so both ends of the link lie in the copy.
    for (auto it = m_inputZones.toCopy().cbegin(); it != m_inputZones.toCopy().cend(); ++it) {
        it.value()->setInEvent(m_events.copyOf(it.key()->getInEvent()));
        it.value()->setOutEvent(m_events.copyOf(it.key()->getOutEvent()));
    }
    // Inputs can control scenes, masks, programs and sequences, all of which have been copied by
    // now.
    for (auto it = m_inputs.toCopy().cbegin(); it != m_inputs.toCopy().cend(); ++it)
        fixInputTargets(*it.key(), *it.value());
}
