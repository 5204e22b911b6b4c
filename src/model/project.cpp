/*
 * Keeps the parts of one project together and tells the rest of the program when they change.
 * Listed elements live in one model per kind, plan elements and their groups in plain lists;
 * adding, inserting or removing by index changes the list first and then emits a signal with the
 * row. Queries by DMX channel read two lookup tables that are rebuilt under a mutex once they are
 * marked stale. The selection is stored as a QVariant and turned into element lists on demand. On
 * destruction the change listener goes first, then the links between the elements are cut.
 */
#include "model/project.h"

#include "model/eventaction.h"
#include "model/hardware/analoginputconfig.h"
#include "model/hardware/analoginputzoneconfig.h"
#include "model/hardware/analogmodule.h"
#include "model/hardware/channelitem.h"
#include "model/hardware/devicelibrary.h"
#include "model/hardware/dmxaddressing.h"
#include "model/hardware/dmxchannelconfig.h"
#include "model/hardware/dmxmodbusmodule.h"
#include "model/hardware/dmxoutconfig.h"
#include "model/hardware/driver.h"
#include "model/hardware/pidcontroller.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectelementgroup.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/smartphonezone.h"
#include "model/hardware/smartphonezoneconfigitem.h"
#include "model/hardware/systemsettings.h"
#include "model/projectchangelistener.h"
#include "model/projectconfigelementgroupmodel.h"
#include "model/projectdelaymodel.h"
#include "model/programstep.h"
#include "model/projectdelay.h"
#include "model/projectdetails.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectscene.h"
#include "model/universeholder.h"
#include "model/projectprogram.h"
#include "model/projectsequence.h"
#include "model/projectsequencestep.h"
#include "model/projecteventmodel.h"
#include "model/projectmaskmodel.h"
#include "model/projectmoviemodel.h"
#include "model/projectprogrammodel.h"
#include "model/projectscenemodel.h"
#include "model/projectsequencemodel.h"
#include "model/projectstatuslistmodel.h"
#include "model/projectzonemodel.h"
#include "model/touchpanel/touchpanelconfiglistmodel.h"
#include "model/touchpanel/touchpanelimageresources.h"
#include "model/touchpanel/tpaction.h"
#include "model/touchpanel/tpconfig.h"
#include "model/touchpanel/tppage.h"
#include "model/touchpanel/tpwidget.h"

#include <QQmlEngine>
#include <QRegularExpression>
#include <QSequentialIterable>
#include <QSet>
#include <QStandardItemModel>

#include <algorithm>

namespace {

// Takes the element at a row out of its list; null when the row is outside the list.
template <typename Model>
typename Model::Ptr takeProjectListItemAt(Model* model, int index)
{
    // The range is tested before at() and removeItemAt() get the index. Callers take a null result
    // as nothing removed and then emit no signal.
    if (index < 0 || index >= model->rowCount())
        return {};
    // This shared pointer keeps the element alive after its row is gone, so the caller can still
    // pass it on in a removal signal.
    const typename Model::Ptr item = model->at(index);
    model->removeItemAt(index);
    return item;
}

// Appends the selection to out if the variant holds exactly a list of T, judged by meta type id
// and without conversion. After one call has matched, handled turns the following calls into
// no-ops. An empty list of T counts as a match too.
template <typename T>
void projectAppendSelectionItems(const QVariant& selection, QList<QSharedPointer<ProjectConfigElement>>* out,
                                 bool* handled)
{
    if (*handled || selection.userType() != qMetaTypeId<QList<QSharedPointer<T>>>())
        return;
    *handled = true;
    const auto list = selection.value<QList<QSharedPointer<T>>>();
    for (const QSharedPointer<T>& item : list)
        out->append(item);
}

// Builds one row per element, in list order. A null element keeps its row with blank text, so row
// numbers match the list passed in. The model belongs to parent, or to the caller when parent is
// null.
template <typename T>
QStandardItemModel* projectPickList(const QList<QSharedPointer<T>>& elements, QObject* parent)
{
    auto* model = new QStandardItemModel(parent);
    for (const QSharedPointer<T>& element : elements) {
        auto* item = new QStandardItem(element ? element->getName() : QString());
        // The same element is stored in three forms: typed shared pointer, raw pointer and shared
        // pointer to the base class. A QVariant gives back the stored type, so a reader has to ask
        // for the form that belongs to the role.
        item->setData(QVariant::fromValue(element), Qt::UserRole + 1);
        item->setData(QVariant::fromValue(element.data()), Qt::UserRole + 2);
        item->setData(QVariant::fromValue(element.template staticCast<ProjectConfigElement>()), Qt::UserRole + 3);
        model->appendRow(item);
    }
    return model;
}

// Zones are compared by address, not by name. A null zone therefore selects the elements that have
// no zone, since both data() calls then give null.
template <typename T>
QList<QSharedPointer<T>> projectElementsInZone(const QList<QSharedPointer<T>>& elements,
                                               const QSharedPointer<ProjectZone>& zone)
{
    QList<QSharedPointer<T>> result;
    for (const QSharedPointer<T>& element : elements) {
        if (element && element->getProjectZone().data() == zone.data())
            result.append(element);
    }
    return result;
}

// Common body of the model setters; setting the same model again is silent. The model replaced is
// not deleted here: one made by the constructor stays a child of the project until the project
// goes.
template <typename Model>
void projectSetModel(Model*& field, Model* model, Project* project, void (Project::*changed)(Model*))
{
    if (field == model)
        return;
    field = model;
    emit(project->*changed)(model);
}

// Signal arguments of the project's element signals, for queued connections and spies.
void projectRegisterMetaTypes()
{
    // The initializer of a function-local static runs once per process, so later projects skip the
    // registrations.
    static const bool registered = [] {
        qRegisterMetaType<QSharedPointer<ProjectConfigElement>>();
        qRegisterMetaType<QSharedPointer<ProjectScene>>();
        qRegisterMetaType<QSharedPointer<ProjectMask>>();
        qRegisterMetaType<QSharedPointer<ProjectProgram>>();
        qRegisterMetaType<QSharedPointer<ProjectMovie>>();
        qRegisterMetaType<QSharedPointer<ProjectSceneProgramGroup>>();
        qRegisterMetaType<QSharedPointer<ProjectSequence>>();
        qRegisterMetaType<QSharedPointer<ProjectDelay>>();
        qRegisterMetaType<QSharedPointer<ProjectEvent>>();
        qRegisterMetaType<QSharedPointer<ProjectZone>>();
        qRegisterMetaType<QSharedPointer<ProjectStatus>>();
        qRegisterMetaType<QSharedPointer<ProjectElement>>();
        qRegisterMetaType<QSharedPointer<ProjectElementGroup>>();
        qRegisterMetaType<QList<QSharedPointer<ProjectElement>>>();
        return true;
    }();
    Q_UNUSED(registered)
}

} // namespace

// Starts from new settings for the driver type and a new library, then hands over to the
// constructor that does the real set-up.
Project::Project(const QString& driverType, QObject* parent)
    : Project(driverType, QSharedPointer<SystemSettings>(new SystemSettings(driverType, nullptr)), new DeviceLibrary,
              parent)
{
}

// Both arguments are copied before the hand-over, so the project keeps no reference to the
// caller's two objects.
Project::Project(const QString& driverType, const SystemSettings& settings, const DeviceLibrary& library,
                 QObject* parent)
    : Project(driverType, QSharedPointer<SystemSettings>(new SystemSettings(settings)), new DeviceLibrary(library),
              parent)
{
}

// The other two constructors end here. The models have to exist before the connections further
// down, which use one of them. The global zone and the PID controllers get no QObject parent
// because their shared pointers delete them; a parent would delete them a second time.
Project::Project(const QString& driverType, const QSharedPointer<SystemSettings>& settings, DeviceLibrary* library,
                 QObject* parent)
    : NamedEntity(parent)
    , m_deviceLibrary(library)
    , m_systemSettings(settings)
    , m_globalZone(new ProjectZone(nullptr))
{
    projectRegisterMetaTypes();
    // Without this, a project returned to QML from an invokable method could pass into the
    // ownership of the JavaScript engine and be deleted by its garbage collector.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    m_globalZone->setName(tr("Global zone"));
    m_driverType = driverType;

    // The driver type decides how many controllers there are. A controller's position in this list
    // is the number getPIDControllerNumber returns.
    const int pidCount = ProjectDetails::getMaxPIDControllerCount(driverType);
    for (int i = 0; i < pidCount; ++i)
        m_pidControllers.append(QSharedPointer<PIDController>(new PIDController(nullptr)));

    // As children of the project the models are deleted by QObject after the destructor body has
    // run, so releaseCrossReferences can still use them.
    m_sceneModel = new ProjectSceneModel(this);
    m_maskModel = new ProjectMaskModel(this);
    m_programModel = new ProjectProgramModel(this);
    m_movieModel = new ProjectMovieModel(this);
    m_configElementGroupModel = new ProjectConfigElementGroupModel(this);
    m_sequenceModel = new ProjectSequenceModel(this);
    m_delayModel = new ProjectDelayModel(this);
    m_eventModel = new ProjectEventModel(this);
    m_zoneModel = new ProjectZoneModel(this);
    m_statusModel = new ProjectStatusListModel(this);
    m_tpConfigModel = new TouchpanelConfigListModel(this);
    m_imageResources = new TouchpanelImageResources(this);

    // The settings are held by shared pointer and can outlive the project. The project is receiver
    // or context of these connections, so Qt drops them when it is destroyed.
    SystemSettings* settingsObject = m_systemSettings.data();
    connect(settingsObject, &SystemSettings::useModbusChanged, this, &Project::useModbusChanged);
    // The project's signal says whether there are modules, not how many: a count of 2 goes out as
    // true, 0 as false.
    connect(settingsObject, &SystemSettings::modbusCountChanged, this,
            [this](int count) { emit modbusCountChanged(count != 0); });
    connect(settingsObject, &SystemSettings::dmxInputCountChanged, this, &Project::dmxInputChannelsCountChanged);
    connect(settingsObject, &SystemSettings::dmxOutputCountChanged, this, &Project::dmxOutputChannelsCountChanged);
    connect(m_tpConfigModel, &TouchpanelConfigListModel::rowCountChanged, this, &Project::touchpanelConfigCountChanged);
    // Built last, when the models and settings it can reach through the project are in place. It
    // is started separately, by listenForChanges.
    m_changes = new ProjectChangeListener(this);
}

Project::~Project()
{
    // Taking the project apart is no edit.
    delete m_changes;
    // Signals sent during the release below can lead back into methods that test this pointer, so
    // it has to be null and not dangling.
    m_changes = nullptr;
    releaseCrossReferences();
}

// The constructor creates the listener but does not start it. Whatever fills the project before
// this call meets a listener that is not running yet.
void Project::listenForChanges()
{
    if (m_changes)
        m_changes->start();
}

// Gives 0 once the destructor has dropped the listener.
quint64 Project::getChangeCount() const
{
    return m_changes ? m_changes->getChangeCount() : 0;
}

// Suspends the listener until endTransientChange resumes it. The two calls belong in pairs around
// a change that should not be followed as an edit; without the second one the listener stays
// suspended.
void Project::beginTransientChange()
{
    if (m_changes)
        m_changes->suspend();
}

void Project::endTransientChange()
{
    if (m_changes)
        m_changes->resume();
}

// Opens rings of shared pointers so that the reference counts can reach zero. A movie, for
// example, holds its chain event, and an action of that event can name the same movie; left alone,
// each could keep the other alive. The element lists keep their rows meanwhile, so the index loops
// stay valid.
void Project::releaseCrossReferences()
{
    // Delays and sequence steps convert to ProjectEvent pointers, so this one lambda clears all
    // three kinds. It drops what the event points to; the loops further down drop what points to
    // events.
    const auto clearEvent = [](const QSharedPointer<ProjectEvent>& event) {
        if (!event)
            return;
        event->clearActions();
        event->storeMultizone(QSharedPointer<AnalogInputZoneConfig>());
    };
    for (int i = 0; i < getProjectEventsCount(); ++i)
        clearEvent(getProjectEventAt(i));
    for (int i = 0; i < getProjectDelaysCount(); ++i)
        clearEvent(getProjectDelayAt(i));
    for (int i = 0; i < getProjectSequencesCount(); ++i) {
        const QSharedPointer<ProjectSequence> sequence = getProjectSequenceAt(i);
        // The null test sits in the loop condition: a null sequence simply gives no passes.
        for (int s = 0; sequence && s < sequence->getSequenceStepsCount(); ++s)
            clearEvent(sequence->getSequenceStepAt(s));
    }
    for (int i = 0; i < getProjectProgramsCount(); ++i) {
        const QSharedPointer<ProjectProgram> program = getProjectProgramAt(i);
        if (!program)
            continue;
        // A program refers to events in two places, its own chain event and the event of each
        // step. Both have to be cleared.
        program->setChainEvent(QSharedPointer<ProjectEvent>());
        for (int s = 0; s < program->getStepCount(); ++s)
            program->getStep(s)->setProjectEvent(QSharedPointer<ProjectEvent>());
    }
    for (int i = 0; i < getProjectMoviesCount(); ++i) {
        if (const QSharedPointer<ProjectMovie> movie = getProjectMovieAt(i))
            movie->setChainEvent(QSharedPointer<ProjectEvent>());
    }
    if (m_systemSettings) {
        // Analog inputs hang on the modbus module and on three modules of each driver. They are
        // gathered into one list first, so a single loop can treat them alike; null modules may
        // get in and are skipped there.
        QList<QSharedPointer<DMXModbusModule>> modules{m_systemSettings->getModbusConfig()};
        for (int d = 0; d < m_systemSettings->getDriverCount(); ++d) {
            const QSharedPointer<Driver> driver = m_systemSettings->getDriverByNumber(d);
            if (driver)
                modules << driver->getDMXinputs() << driver->getAnalogInputs() << driver->getExternalAnalogInputs();
        }
        for (const QSharedPointer<DMXModbusModule>& module : modules) {
            if (!module)
                continue;
            for (const QSharedPointer<AnalogInputConfig>& input : module->storedInputs()) {
                // Event and multizone can point at each other. clearEvent has cut the direction
                // from the event, this cuts the two links back to events.
                for (int z = 0; input && z < input->getMultizonesCount(); ++z) {
                    input->getMultizone(z)->setInEvent(QSharedPointer<ProjectEvent>());
                    input->getMultizone(z)->setOutEvent(QSharedPointer<ProjectEvent>());
                }
            }
        }
    }
    if (m_tpConfigModel) {
        for (const QSharedPointer<TpConfig>& config : m_tpConfigModel->configList()) {
            for (const QSharedPointer<TpPage>& page : config->pages()) {
                for (const QSharedPointer<TpWidget>& widget : page->widgets())
                    widget->action()->clear();
            }
        }
    }
    // The global zone is no row of the zone model, so it has to be added by hand. The list is a
    // local copy, which leaves the model unchanged.
    QList<QSharedPointer<ProjectZone>> zones = getProjectZoneList();
    zones << m_globalZone;
    for (const QSharedPointer<ProjectZone>& zone : zones) {
        // Removing item 0 moves the rest up, so the loop takes the first item until none is left.
        // Counting an index upwards would skip every second item.
        while (zone && zone->smartphoneZone()->getItemsCount() > 0)
            zone->smartphoneZone()->removeItem(0);
    }
}

// Family and settings

bool Project::isNV515() const
{
    return m_driverType == ProjectDetails::sNV515;
}

bool Project::isNV517() const
{
    return m_driverType == ProjectDetails::sNV517;
}

bool Project::isNV296() const
{
    return m_driverType == ProjectDetails::sNV296;
}

// Decided by the driver type alone, not by what is connected: NV515 and NV296 give true, NV517
// gives false.
bool Project::hasRdm() const
{
    return isNV515() || isNV296();
}

// The type is kept twice, here and in the settings. Both are set together so that isNV515() and
// its siblings agree with what the settings work with.
void Project::setDriverType(const QString& driverType)
{
    m_driverType = driverType;
    m_systemSettings->setDriverType(driverType);
}

// Reaches the zones of the zone model only. completeLazyTables also covers the global zone and
// zones that are known just through an element using them.
void Project::recalculateAllZones()
{
    for (const QSharedPointer<ProjectZone>& zone : m_zoneModel->zones()) {
        if (zone)
            zone->recalculateChannelsInZone(true);
    }
}

// Plan elements

void Project::adoptProjectElement(const QSharedPointer<ProjectElement>& element, bool checkLibrary)
{
    // Work shared by the insert methods: make the fixture known to the library, mark the channel
    // tables stale and listen for address changes. Putting the element into m_elements is left to
    // the caller.
    if (!element)
        return;
    // With checkLibrary set the element must have a fixture, as the pointer is dereferenced
    // without a test. A fixture the library already contains is not added again.
    if (checkLibrary && !m_deviceLibrary->containsFixture(*element->getFixture()))
        m_deviceLibrary->addFixture(*element->getFixture());
    markChannelTablesStale();
    // Thanks to the unique connection, an element adopted twice still reports an address change
    // once.
    connect(element.data(), &ProjectElement::addressingChanged, this, &Project::elementAddressingChanged,
            Qt::UniqueConnection);
}

// Appending is an insert at the current size, so the null test, the library check and the signal
// are the same on both paths.
void Project::addProjectElement(QSharedPointer<ProjectElement> element)
{
    insertProjectElement(m_elements.size(), element);
}

void Project::insertProjectElement(int index, QSharedPointer<ProjectElement> element)
{
    // A null element has no place on the plan; every reader of the list can trust it.
    if (!element)
        return;
    // An index outside the list is clamped, not refused: with four elements, 9 becomes 4 and
    // appends, while -1 becomes 0. The signal carries the clamped value, the row really used.
    index = qBound(0, index, m_elements.size());
    adoptProjectElement(element);
    m_elements.insert(index, element);
    emit ProjectElementAdded(index);
}

void Project::addProjectElements(QList<QSharedPointer<ProjectElement>> elements)
{
    insertProjectElements(m_elements.size(), elements);
}

// Inserts a run of elements and announces it once, when all of them are in place. Three elements
// inserted at row 5 get rows 5, 6 and 7, in their order in the list. An empty list still emits the
// signal.
void Project::insertProjectElements(int index, QList<QSharedPointer<ProjectElement>> elements)
{
    // Null entries go before the rows are counted out, so the list in the signal matches the new
    // rows one to one.
    elements.removeAll(QSharedPointer<ProjectElement>());
    index = qBound(0, index, m_elements.size());
    for (int i = 0; i < elements.size(); ++i) {
        adoptProjectElement(elements.at(i));
        m_elements.insert(index + i, elements.at(i));
    }
    emit ProjectElementsAdded(index, elements);
}

// Shorter way to append many new copies. The library is not consulted, so it should know their
// fixtures already. The elements must not be connected to the project yet: a second plain
// connection would deliver each address change twice. Unlike insertProjectElements, an empty list
// emits nothing.
void Project::addCopiedProjectElements(QList<QSharedPointer<ProjectElement>> elements)
{
    elements.removeAll(QSharedPointer<ProjectElement>());
    if (elements.isEmpty())
        return;
    const int index = m_elements.size();
    markChannelTablesStale();
    // Fresh copies are connected to nothing yet: no lookup for an existing connection.
    for (const QSharedPointer<ProjectElement>& element : qAsConst(elements))
        connect(element.data(), &ProjectElement::addressingChanged, this, &Project::elementAddressingChanged);
    m_elements.append(elements);
    emit ProjectElementsAdded(index, elements);
}

void Project::removeProjectElementAt(int index)
{
    if (index < 0 || index >= m_elements.size())
        return;
    // Held in a local pointer so that the element still exists for the disconnect and for the
    // signal after it has left the list.
    const QSharedPointer<ProjectElement> element = m_elements.takeAt(index);
    markChannelTablesStale();
    // Counterpart of the connection made in adoptProjectElement. It drops each connection from the
    // element to the project, so address changes of a removed element no longer arrive here.
    if (element)
        disconnect(element.data(), nullptr, this, nullptr);
    emit ProjectElementRemoved(index, element);
}

// Shared pointers compare by address, so an equal copy of an element is not found; the result is
// then -1.
int Project::getProjectElementIndex(const QSharedPointer<ProjectElement>& element) const
{
    return m_elements.indexOf(element);
}

// Element groups

void Project::addProjectElementGroup(QSharedPointer<ProjectElementGroup> group)
{
    // Groups are stored as given, without the library, table and connection work that plan
    // elements need.
    m_elementGroups.append(group);
    emit ProjectElementGroupAdded(m_elementGroups.size() - 1);
}

// The index is clamped as for plan elements, and the signal reports the row where the group ended
// up.
void Project::insertProjectElementGroup(int index, QSharedPointer<ProjectElementGroup> group)
{
    index = qBound(0, index, m_elementGroups.size());
    m_elementGroups.insert(index, group);
    emit ProjectElementGroupAdded(index);
}

// An index outside the list is ignored without a signal. The signal carries the group itself, so a
// receiver can keep it, for instance to insert it again.
void Project::removeProjectElementGroupAt(int index)
{
    if (index < 0 || index >= m_elementGroups.size())
        return;
    const QSharedPointer<ProjectElementGroup> group = m_elementGroups.takeAt(index);
    emit ProjectElementGroupRemoved(index, group);
}

int Project::getProjectElementGroupIndex(const QSharedPointer<ProjectElementGroup>& group) const
{
    return m_elementGroups.indexOf(group);
}

void Project::addProjectElementToGroup(QSharedPointer<ProjectElement> element, QSharedPointer<ProjectElementGroup> group)
{
    ProjectElementGroup::addProjectElement(group, element);
    emit ProjectElementsToGroupAdded(element, group);
}

// Sends one signal after the last element instead of ProjectElementsToGroupAdded for each of them,
// so receivers update once per batch. A null group changes nothing and emits nothing.
void Project::addProjectElementsToGroup(QList<QSharedPointer<ProjectElement>> elements,
                                        QSharedPointer<ProjectElementGroup> group)
{
    if (!group)
        return;
    for (const QSharedPointer<ProjectElement>& element : elements)
        ProjectElementGroup::addProjectElement(group, element);
    emit multipleElementsAddedToGroup(elements, group);
}

// DMX patch queries

void Project::calculateProjectElementsAtChannel() const
{
    // Rebuilds the tables at once, even if they are not stale. The channel queries, in contrast,
    // rebuild only when the flag asks for it.
    QMutexLocker locker(&m_channelTablesMutex);
    fillChannelTables();
}

// The caller must hold m_channelTablesMutex. Nothing is locked here, so that a caller can test the
// stale flag and fill the tables under one lock. The tables are derived entirely from m_elements
// and can be thrown away at will, which is why a const method may rebuild them.
void Project::fillChannelTables() const
{
    m_elementsAtChannel.clear();
    m_masterableChannels.clear();
    for (const QSharedPointer<ProjectElement>& element : m_elements) {
        if (!element)
            continue;
        for (int i = 0; i < element->getChannelCount(); ++i) {
            const QSharedPointer<ChannelItem> channel = element->getChannelAt(i);
            if (!channel)
                continue;
            // A double channel takes two neighbouring addresses. At universe 0, address 10 it is
            // entered under (0, 10) and (0, 11), both times with the same channel number i.
            const int width = channel->isDouble() ? 2 : 1;
            for (int slot = 0; slot < width; ++slot) {
                const QPair<int, int> key(channel->getUniverseIndex(), channel->getAddress() + slot);
                m_elementsAtChannel[key].append(qMakePair(element, i));
                // One masterable channel is enough to mark an address, even if another element at
                // the same address is not masterable.
                if (channel->isMasterable())
                    m_masterableChannels.insert(key, true);
            }
        }
    }
    m_channelTablesStale = false;
}

// Sets a flag and leaves the rebuild to the next query, so a series of edits costs one rebuild and
// not one per edit. The mutex is needed because the queries read and clear the flag under it.
void Project::markChannelTablesStale()
{
    QMutexLocker locker(&m_channelTablesMutex);
    m_channelTablesStale = true;
}

// Does the postponed work ahead of time: stale channel tables are filled and the channels of each
// zone in use recalculated, so that later readers need not wait for it.
void Project::completeLazyTables()
{
    {
        // The inner block releases the mutex before the zones are recalculated. That work may then
        // call the channel queries, which lock the same mutex themselves.
        QMutexLocker locker(&m_channelTablesMutex);
        if (m_channelTablesStale)
            fillChannelTables();
    }
    for (const QSharedPointer<ProjectZone>& zone : zonesInUse())
        zone->recalculateChannelsInZone(true);
}

// Lists each zone once, in the order first met: the global zone, the zones of the model, then
// those of scenes, masks, programs and movies. The elements are asked too because one of them can
// hold a zone that is not in the zone model.
QList<QSharedPointer<ProjectZone>> Project::zonesInUse() const
{
    QList<QSharedPointer<ProjectZone>> zones;
    // Zones already added are remembered by address, which saves searching the result list for
    // each candidate.
    QSet<const ProjectZone*> seen;
    const auto add = [&zones, &seen](const QSharedPointer<ProjectZone>& zone) {
        if (zone && !seen.contains(zone.data())) {
            seen.insert(zone.data());
            zones.append(zone);
        }
    };
    add(m_globalZone);
    for (const QSharedPointer<ProjectZone>& zone : m_zoneModel->zones())
        add(zone);
    for (const QSharedPointer<ProjectScene>& scene : getProjectSceneList())
        add(scene ? scene->getProjectZone() : nullptr);
    for (const QSharedPointer<ProjectMask>& mask : getProjectMaskList())
        add(mask ? mask->getProjectZone() : nullptr);
    for (const QSharedPointer<ProjectProgram>& program : getProjectProgramList())
        add(program ? program->getProjectZone() : nullptr);
    for (const QSharedPointer<ProjectMovie>& movie : getProjectMovieList())
        add(movie ? movie->getProjectZone() : nullptr);
    return zones;
}

// Gives the elements patched to an address, each with its own channel number, or an empty list for
// an unused address. The list is returned by value while the mutex is held, so a later rebuild
// does not change what the caller got.
Project::ElementChannelList Project::getProjectElementsAtChannel(int universe, int channel) const
{
    QMutexLocker locker(&m_channelTablesMutex);
    if (m_channelTablesStale)
        fillChannelTables();
    return m_elementsAtChannel.value(qMakePair(universe, channel));
}

// The output line's setting comes before the patch: AlwaysMasterable and NeverMasterable decide at
// once. With another setting, an unknown universe or a channel beyond the line's configured
// outputs, the table built from the elements decides, and an address missing there counts as not
// masterable.
bool Project::isChannelMasterable(int universe, int channel) const
{
    const QSharedPointer<DMXoutConfig> line = m_systemSettings->dmxUniverse(universe);
    if (line && channel >= 0 && channel < line->outputConfigCount()) {
        const DMXchannelConfig::Masterable masterable = line->outputSettings(channel).masterable;
        if (masterable == DMXchannelConfig::AlwaysMasterable)
            return true;
        if (masterable == DMXchannelConfig::NeverMasterable)
            return false;
    }
    QMutexLocker locker(&m_channelTablesMutex);
    if (m_channelTablesStale)
        fillChannelTables();
    return m_masterableChannels.value(qMakePair(universe, channel), false);
}

// Gives one row of 512 flags per universe, true meaning free. The vector is resized and each row
// filled anew, so whatever it held before is lost.
void Project::freeChannelsInfo(std::vector<std::array<bool, 512>>& info) const
{
    const int universes = m_systemSettings->getDmxUniverseCount();
    info.resize(size_t(universes));
    for (std::array<bool, 512>& row : info)
        row.fill(true);
    for (const QSharedPointer<ProjectElement>& element : m_elements) {
        if (!element)
            continue;
        for (int i = 0; i < element->getChannelCount(); ++i) {
            const QSharedPointer<ChannelItem> channel = element->getChannelAt(i);
            // Unaddressed channels take no place and must be left out before universe and address
            // are used as indexes.
            if (!channel || !channel->isAddressed())
                continue;
            const int u = channel->getUniverseIndex();
            const int a = channel->getAddress();
            const int width = channel->isDouble() ? 2 : 1;
            // A channel has to fit as a whole. A double channel at 511 would end at 511 + 2 = 513,
            // which exceeds 512, so not even its first slot is marked; a single channel at 511
            // ends at 512 and fits.
            if (u >= universes || a + width > 512)
                continue;
            for (int slot = 0; slot < width; ++slot)
                info[size_t(u)][size_t(a + slot)] = false;
        }
    }
}

// Works like the version with fixed rows, but gives each universe its configured length and
// appends to the vector. Rows already in info stay untouched, and universe u is found at the old
// size plus u: with two rows present, universe 1 is row 3.
void Project::freeChannelsInfo(std::vector<std::vector<bool>>& info) const
{
    const size_t first = info.size();
    const QList<int> lengths = m_systemSettings->dmxChannelCountList();
    // A negative length gives an empty row instead of wrapping to a huge size_t. The row is still
    // added, so the rows behind it keep matching their universe numbers.
    for (int length : lengths)
        info.emplace_back(size_t(qMax(length, 0)), true);
    for (const QSharedPointer<ProjectElement>& element : m_elements) {
        if (!element)
            continue;
        for (int i = 0; i < element->getChannelCount(); ++i) {
            const QSharedPointer<ChannelItem> channel = element->getChannelAt(i);
            if (!channel || !channel->isAddressed())
                continue;
            const int u = channel->getUniverseIndex();
            const int a = channel->getAddress();
            const int width = channel->isDouble() ? 2 : 1;
            if (u >= lengths.size())
                continue;
            std::vector<bool>& row = info[first + size_t(u)];
            // Rows differ in length, so the end is checked against this row. With 100 channels, a
            // double channel at 99 would end at 101 and is skipped whole.
            if (size_t(a + width) > row.size())
                continue;
            for (int slot = 0; slot < width; ++slot)
                row[size_t(a + slot)] = false;
        }
    }
}

int Project::findSpot(std::vector<bool>& map, int start, unsigned int count, bool value)
{
    // An empty run needs no search: start is the answer if it lies inside the map, otherwise -1.
    // Longer runs are left to DmxAddressing::findRun.
    if (count == 0)
        return start >= 0 && size_t(start) < map.size() ? start : -1;
    return DmxAddressing::findRun(map, start, count, value);
}

// Goes through the channels that the elements report for this universe and keeps the largest. The
// start value of -1 remains if there are none, which keeps an empty universe apart from one using
// channel 0.
int Project::highestAddressedChannelAtUniverse(int universe) const
{
    int highest = -1;
    for (const QSharedPointer<ProjectElement>& element : m_elements) {
        if (!element)
            continue;
        for (int channel : element->channelsOnUniverse(universe))
            highest = qMax(highest, channel);
    }
    return highest;
}

int Project::dmxUniverseIndex(const QSharedPointer<DMXoutConfig>& line) const
{
    if (!line)
        return -1;
    for (int i = 0; i < m_systemSettings->getDriverCount(); ++i) {
        const QSharedPointer<Driver> driver = m_systemSettings->getDriverByNumber(i);
        const int index = driver ? driver->getDmxLineIndex(line) : -1;
        if (index != -1)
            return i * 2 + index;
    }
    return -1;
}

// Keeps length and order of the input: a line that is not found leaves -1 in its place, so results
// can be matched to lines by position.
QList<int> Project::dmxUniverseIndexes(const QList<QSharedPointer<DMXoutConfig>>& lines) const
{
    QList<int> indexes;
    for (const QSharedPointer<DMXoutConfig>& line : lines)
        indexes.append(dmxUniverseIndex(line));
    return indexes;
}

// Filters

QList<QSharedPointer<ProjectScene>> Project::getSceneListInZone(QSharedPointer<ProjectZone> zone) const
{
    return projectElementsInZone(m_sceneModel->scenes(), zone);
}

QList<QSharedPointer<ProjectProgram>> Project::getProgramListInZone(QSharedPointer<ProjectZone> zone) const
{
    return projectElementsInZone(getProjectProgramList(), zone);
}

QList<QSharedPointer<ProjectMovie>> Project::getMovieListInZone(QSharedPointer<ProjectZone> zone) const
{
    return projectElementsInZone(getProjectMovieList(), zone);
}

QList<QSharedPointer<ProjectEvent>> Project::getInternalEventList() const
{
    // Null rows and other events drop out, so a position in this list is not an event row.
    QList<QSharedPointer<ProjectEvent>> internal;
    for (const QSharedPointer<ProjectEvent>& event : getEventList()) {
        if (event && event->isInternal())
            internal.append(event);
    }
    return internal;
}

// Scenes

void Project::addProjectScene(QSharedPointer<ProjectScene> scene)
{
    // The scene gets its project before the model takes it, so code reacting to the new row
    // already finds the two connected.
    if (scene)
        scene->setProject(this);
    m_sceneModel->addScene(scene);
    emit ProjectSceneAdded(m_sceneModel->rowCount() - 1);
}

// The index goes to the model and into the signal as it is. Nothing is clamped here, unlike
// insertProjectElement, so the caller has to give a row between 0 and the current count.
void Project::insertProjectScene(int index, QSharedPointer<ProjectScene> scene)
{
    if (scene)
        scene->setProject(this);
    m_sceneModel->insertScene(index, scene);
    emit ProjectSceneAdded(index);
}

void Project::removeProjectSceneAt(int index)
{
    const QSharedPointer<ProjectScene> scene = m_sceneModel->at(index);
    if (index < 0 || index >= m_sceneModel->rowCount())
        return;
    // The selection is cleaned first, while the scene is still listed and tied to the project, so
    // receivers of the selection signals can still look it up.
    removeFromSelectedConfigElements(QList<QSharedPointer<ProjectScene>>{scene});
    m_sceneModel->removeSceneAt(index);
    // Detached only after leaving the model. The signal comes last and carries the scene, so a
    // receiver can keep it alive and insert it again later.
    if (scene)
        scene->setProject(nullptr);
    emit ProjectSceneRemoved(index, scene);
}

QSharedPointer<ProjectScene> Project::getProjectSceneAt(int index) const
{
    return m_sceneModel->at(index);
}

int Project::getProjectScenesCount() const
{
    return m_sceneModel->rowCount();
}

int Project::getProjectSceneIndex(const QSharedPointer<ProjectScene>& scene) const
{
    return m_sceneModel->sceneIndex(scene);
}

bool Project::containsProjectScene(const QString& name) const
{
    return m_sceneModel->contains(name);
}

// The list follows the rows of the model. Null entries are possible, which is why loops over it in
// this class test each pointer.
QList<QSharedPointer<ProjectScene>> Project::getProjectSceneList() const
{
    return m_sceneModel->scenes();
}

// Masks

void Project::addProjectMask(QSharedPointer<ProjectMask> mask)
{
    // Masks get no setProject call here, unlike scenes, programs, movies and zones; adding one
    // touches just the list and the signal.
    m_maskModel->addMask(mask);
    emit ProjectMaskAdded(m_maskModel->rowCount() - 1);
}

void Project::insertProjectMask(int index, QSharedPointer<ProjectMask> mask)
{
    m_maskModel->insertMask(index, mask);
    emit ProjectMaskAdded(index);
}

void Project::removeProjectMaskAt(int index)
{
    // With an index outside the list the helper gives null, so nothing is removed and nothing
    // announced.
    if (const auto item = takeProjectListItemAt(m_maskModel, index))
        emit ProjectMaskRemoved(index, item);
}

QSharedPointer<ProjectMask> Project::getProjectMaskAt(int index) const
{
    return m_maskModel->at(index);
}

int Project::getProjectMasksCount() const
{
    return m_maskModel->rowCount();
}

int Project::getProjectMaskIndex(const QSharedPointer<ProjectMask>& mask) const
{
    return m_maskModel->maskIndex(mask);
}

bool Project::containsProjectMask(const QString& name) const
{
    return m_maskModel->contains(name);
}

QList<QSharedPointer<ProjectMask>> Project::getProjectMaskList() const
{
    return m_maskModel->masks();
}

// Programs

void Project::addProjectProgram(QSharedPointer<ProjectProgram> program)
{
    if (program)
        program->setProject(this);
    m_programModel->addProgram(program);
    emit ProjectProgramAdded(m_programModel->rowCount() - 1);
}

void Project::insertProjectProgram(int index, QSharedPointer<ProjectProgram> program)
{
    if (program)
        program->setProject(this);
    m_programModel->insertProgram(index, program);
    emit ProjectProgramAdded(index);
}

void Project::removeProjectProgramAt(int index)
{
    if (index < 0 || index >= m_programModel->rowCount())
        return;
    const QSharedPointer<ProjectProgram> program = m_programModel->at(index);
    m_programModel->removeProgramAt(index);
    // The link to the project is cleared between removal and signal, so receivers get a program
    // that is already detached.
    if (program)
        program->setProject(nullptr);
    emit ProjectProgramRemoved(index, program);
}

QSharedPointer<ProjectProgram> Project::getProjectProgramAt(int index) const
{
    return m_programModel->at(index);
}

int Project::getProjectProgramsCount() const
{
    return m_programModel->rowCount();
}

int Project::getProjectProgramIndex(const QSharedPointer<ProjectProgram>& program) const
{
    return m_programModel->programIndex(program);
}

bool Project::containsProjectProgram(const QString& name) const
{
    return m_programModel->contains(name);
}

QList<QSharedPointer<ProjectProgram>> Project::getProjectProgramList() const
{
    return m_programModel->programs();
}

// Shows

void Project::addProjectMovie(QSharedPointer<ProjectMovie> movie)
{
    // Set before the insert for the same reason as with scenes: whoever reacts to the new row can
    // already ask the movie for its project.
    if (movie)
        movie->setProject(this);
    m_movieModel->addMovie(movie);
    emit ProjectMovieAdded(m_movieModel->rowCount() - 1);
}

void Project::insertProjectMovie(int index, QSharedPointer<ProjectMovie> movie)
{
    if (movie)
        movie->setProject(this);
    m_movieModel->insertMovie(index, movie);
    emit ProjectMovieAdded(index);
}

void Project::removeProjectMovieAt(int index)
{
    // A deleted show leaves the opened elements, so no editor keeps a show the project
    // no longer holds.
    if (const QSharedPointer<ProjectMovie> movie = m_movieModel->at(index))
        removeFromSelectedConfigElements(QList<QSharedPointer<ProjectMovie>>{movie});
    // The row leaves the list only after the selection is clean. The index is checked in the
    // helper, so the signal is sent just for a movie that was really taken out.
    if (const auto item = takeProjectListItemAt(m_movieModel, index))
        emit ProjectMovieRemoved(index, item);
}

QSharedPointer<ProjectMovie> Project::getProjectMovieAt(int index) const
{
    return m_movieModel->at(index);
}

int Project::getProjectMoviesCount() const
{
    return m_movieModel->rowCount();
}

int Project::getProjectMovieIndex(const QSharedPointer<ProjectMovie>& movie) const
{
    return m_movieModel->movieIndex(movie);
}

bool Project::containsProjectMovie(const QString& name) const
{
    return m_movieModel->contains(name);
}

QList<QSharedPointer<ProjectMovie>> Project::getProjectMovieList() const
{
    return m_movieModel->movies();
}

// Puts scenes, masks and movies, in this order, into one list of their common base class, so a
// caller can treat them alike. Programs are not part of it.
QList<QSharedPointer<UniverseHolder>> Project::getUniverseHolders() const
{
    QList<QSharedPointer<UniverseHolder>> holders;
    for (const QSharedPointer<ProjectScene>& scene : getProjectSceneList())
        holders.append(scene);
    for (const QSharedPointer<ProjectMask>& mask : getProjectMaskList())
        holders.append(mask);
    for (const QSharedPointer<ProjectMovie>& movie : getProjectMovieList())
        holders.append(movie);
    // Null rows were copied along with the others. Removing them once at the end spares the test
    // in the three loops, and callers may use each pointer without checking it.
    holders.removeAll(QSharedPointer<UniverseHolder>());
    return holders;
}

// Scene and program groups

void Project::addProjectSceneProgramGroup(QSharedPointer<ProjectSceneProgramGroup> group)
{
    m_configElementGroupModel->addGroup(group);
    emit ProjectSceneProgramGroupAdded(m_configElementGroupModel->rowCount() - 1);
}

void Project::insertProjectSceneProgramGroup(int index, QSharedPointer<ProjectSceneProgramGroup> group)
{
    m_configElementGroupModel->insertGroup(index, group);
    emit ProjectSceneProgramGroupAdded(index);
}

// Only the group's row is removed. The lists of scenes and programs are not touched here, so the
// former members stay in the project.
void Project::removeProjectSceneProgramGroup(int index)
{
    if (index < 0 || index >= m_configElementGroupModel->rowCount())
        return;
    const QSharedPointer<ProjectSceneProgramGroup> group = m_configElementGroupModel->at(index);
    m_configElementGroupModel->removeGroupAt(index);
    emit ProjectSceneProgramGroupRemoved(index, group);
}

QSharedPointer<ProjectSceneProgramGroup> Project::getProjectSceneProgramGroupAt(int index) const
{
    return m_configElementGroupModel->at(index);
}

int Project::getProjectSceneProgramGroupsCount() const
{
    return m_configElementGroupModel->rowCount();
}

int Project::getProjectSceneProgramGroupIndex(const QSharedPointer<ProjectSceneProgramGroup>& group) const
{
    return m_configElementGroupModel->groupIndex(group);
}

// Sequences

void Project::addProjectSequence(QSharedPointer<ProjectSequence> sequence)
{
    // The signal names the last row and follows the insert, so a receiver can fetch the new
    // sequence with getProjectSequenceAt right away.
    m_sequenceModel->addSequence(sequence);
    emit ProjectSequenceAdded(m_sequenceModel->rowCount() - 1);
}

void Project::insertProjectSequence(int index, QSharedPointer<ProjectSequence> sequence)
{
    m_sequenceModel->insertSequence(index, sequence);
    emit ProjectSequenceAdded(index);
}

void Project::removeProjectSequenceAt(int index)
{
    // The signal hands over the removed sequence along with its old row, which is what is needed
    // to put it back in the same place.
    if (const auto item = takeProjectListItemAt(m_sequenceModel, index))
        emit ProjectSequenceRemoved(index, item);
}

QSharedPointer<ProjectSequence> Project::getProjectSequenceAt(int index) const
{
    return m_sequenceModel->at(index);
}

int Project::getProjectSequencesCount() const
{
    return m_sequenceModel->rowCount();
}

int Project::getProjectSequenceIndex(const QSharedPointer<ProjectSequence>& sequence) const
{
    return m_sequenceModel->sequenceIndex(sequence);
}

bool Project::containsProjectSequence(const QString& name) const
{
    return m_sequenceModel->contains(name);
}

// Delays

void Project::addProjectDelay(QSharedPointer<ProjectDelay> delay)
{
    // Delays have a list of their own although they can be handled as events. A delay added here
    // does not show up in getEventList or in the event rows.
    m_delayModel->addDelay(delay);
    emit ProjectDelayAdded(m_delayModel->rowCount() - 1);
}

void Project::insertProjectDelay(int index, QSharedPointer<ProjectDelay> delay)
{
    m_delayModel->insertDelay(index, delay);
    emit ProjectDelayAdded(index);
}

void Project::removeProjectDelayAt(int index)
{
    if (const auto item = takeProjectListItemAt(m_delayModel, index))
        emit ProjectDelayRemoved(index, item);
}

QSharedPointer<ProjectDelay> Project::getProjectDelayAt(int index) const
{
    return m_delayModel->at(index);
}

int Project::getProjectDelaysCount() const
{
    return m_delayModel->rowCount();
}

int Project::getProjectDelayIndex(const QSharedPointer<ProjectDelay>& delay) const
{
    return m_delayModel->delayIndex(delay);
}

bool Project::containsProjectDelay(const QString& name) const
{
    return m_delayModel->contains(name);
}

// Events

void Project::addProjectEvent(QSharedPointer<ProjectEvent> event)
{
    m_eventModel->addEvent(event);
    emit ProjectEventAdded(m_eventModel->rowCount() - 1);
}

void Project::insertProjectEvent(int index, QSharedPointer<ProjectEvent> event)
{
    m_eventModel->insertEvent(index, event);
    emit ProjectEventAdded(index);
}

// Takes the event out of the list and nothing more. Program steps, chain events and analog inputs
// that refer to it are not touched here; their shared pointers keep the removed event alive until
// they let go of it.
void Project::removeProjectEventAt(int index)
{
    if (const auto item = takeProjectListItemAt(m_eventModel, index))
        emit ProjectEventRemoved(index, item);
}

QSharedPointer<ProjectEvent> Project::getProjectEventAt(int index) const
{
    return m_eventModel->at(index);
}

int Project::getProjectEventsCount() const
{
    return m_eventModel->rowCount();
}

int Project::getProjectEventIndex(const QSharedPointer<ProjectEvent>& event) const
{
    return m_eventModel->eventIndex(event);
}

bool Project::containsProjectEvent(const QString& name) const
{
    return m_eventModel->contains(name);
}

QList<QSharedPointer<ProjectEvent>> Project::getEventList() const
{
    return m_eventModel->events();
}

// Zones

void Project::addProjectZone(QSharedPointer<ProjectZone> zone)
{
    // Zones are tied to the project before they are listed. The global zone does not pass through
    // here: the constructor creates it and it stays outside the model.
    if (zone)
        zone->setProject(this);
    m_zoneModel->addZone(zone);
    emit ProjectZoneAdded(m_zoneModel->rowCount() - 1);
}

void Project::insertProjectZone(int index, QSharedPointer<ProjectZone> zone)
{
    if (zone)
        zone->setProject(this);
    m_zoneModel->insertZone(index, zone);
    emit ProjectZoneAdded(index);
}

void Project::removeProjectZoneAt(int index)
{
    if (index < 0 || index >= m_zoneModel->rowCount())
        return;
    const QSharedPointer<ProjectZone> zone = m_zoneModel->at(index);
    m_zoneModel->removeZoneAt(index);
    // Scenes and other elements may still hold the removed zone. zonesInUse then goes on finding
    // it through them.
    if (zone)
        zone->setProject(nullptr);
    emit ProjectZoneRemoved(index, zone);
}

// Gives null for an index outside the list, -1 included, whereas getProjectConfigElementAt answers
// such an index with the global zone.
QSharedPointer<ProjectZone> Project::getProjectZoneAt(int index) const
{
    if (index < 0 || index >= m_zoneModel->rowCount())
        return {};
    return m_zoneModel->at(index);
}

int Project::getProjectZonesCount() const
{
    return m_zoneModel->rowCount();
}

int Project::getProjectZoneIndex(const QSharedPointer<ProjectZone>& zone) const
{
    return m_zoneModel->indexOf(zone);
}

bool Project::containsProjectZone(const QString& name) const
{
    return m_zoneModel->contains(name);
}

QList<QSharedPointer<ProjectZone>> Project::getProjectZoneList() const
{
    return m_zoneModel->zones();
}

// Hands the whole list to the model in one go. The steps of addProjectZone are not taken here: no
// setProject call and no ProjectZoneAdded per zone.
void Project::setProjectZoneList(const QList<QSharedPointer<ProjectZone>>& zones)
{
    m_zoneModel->setZones(zones);
}

// Statuses

void Project::addProjectStatus(QSharedPointer<ProjectStatus> status)
{
    // The row announced has nothing to do with the status number. A status with number 5 can well
    // stand in row 0.
    m_statusModel->addStatus(status);
    emit projectStatusAdded(m_statusModel->rowCount() - 1);
}

void Project::insertProjectStatus(int index, QSharedPointer<ProjectStatus> status)
{
    m_statusModel->insertStatus(index, status);
    emit projectStatusAdded(index);
}

void Project::removeProjectStatusAt(int index)
{
    if (const auto item = takeProjectListItemAt(m_statusModel, index))
        emit projectStatusRemoved(index, item);
}

void Project::removeProjectStatus(QSharedPointer<ProjectStatus> status)
{
    m_statusModel->removeStatus(status, nullptr);
}

QSharedPointer<ProjectStatus> Project::getProjectStatusAt(int index) const
{
    return m_statusModel->at(index);
}

// Number of statuses in the list. getProjectStatusesCount has almost the same name but gives the
// count that belongs to the driver type, whether or not such statuses exist.
int Project::getProjectStatusCount() const
{
    return m_statusModel->rowCount();
}

int Project::getProjectStatusIndex(const QSharedPointer<ProjectStatus>& status) const
{
    return m_statusModel->statusIndex(status);
}

bool Project::containsProjectStatus(const QString& name) const
{
    return m_statusModel->contains(name);
}

QList<QSharedPointer<ProjectStatus>> Project::getStatusList() const
{
    return m_statusModel->statuses();
}

const QList<QSharedPointer<ProjectStatus>>& Project::debugStatusList() const
{
    return m_statusModel->statuses();
}

// Searches by status number, not by row. Numbers from the driver type's count upwards give null
// even if a listed status carries one, which can happen after a change to a driver type with fewer
// statuses. If two statuses share a number, the first row wins.
QSharedPointer<ProjectStatus> Project::getProjectStatusByNumber(int number) const
{
    if (number >= getProjectStatusesCount())
        return {};
    for (const QSharedPointer<ProjectStatus>& status : m_statusModel->statuses()) {
        if (status && status->getNumber() == number)
            return status;
    }
    return {};
}

// A null status gives -1, the value that stands for no status.
int Project::getProjectStatusNumber(const QSharedPointer<ProjectStatus>& status)
{
    return status ? status->getNumber() : -1;
}

// Depends on the driver type alone: setDriverType can change it, adding or removing statuses
// cannot.
int Project::getProjectStatusesCount() const
{
    return ProjectDetails::getStatusesCount(m_driverType);
}

// Touch-panel configurations

int Project::getTpConfigIndex(const QSharedPointer<TpConfig>& config) const
{
    return m_tpConfigModel->indexOf(config);
}

bool Project::hasTouchPanelConfig() const
{
    return m_tpConfigModel->rowCount() > 0;
}

// Element references

QPair<ProjectConfigElement::Type, int> Project::getProjectConfigElementIndex(
    QSharedPointer<ProjectConfigElement> element) const
{
    // Turns an element into a type and a number from which getProjectConfigElementAt finds it
    // again. The number is the row in the model, except for statuses and the global zone. A null
    // element gives Unknown and -1.
    if (!element)
        return {ProjectConfigElement::Unknown, -1};
    const ProjectConfigElement* raw = element.data();
    // One generic lambda serves the different models, which need no common base for it, just
    // rowCount() and at(). Rows are compared by address, and -1 says that the project does not
    // list the element.
    auto rowIn = [raw](const auto* model) {
        for (int i = 0; i < model->rowCount(); ++i) {
            if (model->at(i).data() == raw)
                return i;
        }
        return -1;
    };
    switch (element->type()) {
    case ProjectConfigElement::Scene:
        return {element->type(), rowIn(m_sceneModel)};
    case ProjectConfigElement::Mask:
        return {element->type(), rowIn(m_maskModel)};
    case ProjectConfigElement::Program:
        return {element->type(), rowIn(m_programModel)};
    case ProjectConfigElement::Movie:
        return {element->type(), rowIn(m_movieModel)};
    case ProjectConfigElement::Sequence:
        return {element->type(), rowIn(m_sequenceModel)};
    case ProjectConfigElement::Event:
        return {element->type(), rowIn(m_eventModel)};
    case ProjectConfigElement::Delay:
        return {element->type(), rowIn(m_delayModel)};
    case ProjectConfigElement::Status:
        // Statuses are identified by their own number, so their reference survives a change of row
        // order. The static_cast relies on type() having answered Status.
        return {ProjectConfigElement::Status, static_cast<const ProjectStatus*>(raw)->getNumber()};
    case ProjectConfigElement::Zone:
        // The global zone has no row, so -1 stands for it. getProjectConfigElementAt turns that -1
        // back into the global zone.
        if (raw == m_globalZone.data())
            return {ProjectConfigElement::Zone, -1};
        return {ProjectConfigElement::Zone, rowIn(m_zoneModel)};
    // Types without a case above end here, program steps among them, so such an element has no
    // reference of this kind.
    default:
        return {ProjectConfigElement::Unknown, -1};
    }
}

// Counterpart of getProjectConfigElementIndex. The index has its meaning only together with the
// type: for a status it is the status number, for the others a row.
QSharedPointer<ProjectConfigElement> Project::getProjectConfigElementAt(int index, ProjectConfigElement::Type type) const
{
    switch (type) {
    case ProjectConfigElement::Scene:
        return m_sceneModel->at(index);
    case ProjectConfigElement::Mask:
        return m_maskModel->at(index);
    case ProjectConfigElement::Program:
        return m_programModel->at(index);
    case ProjectConfigElement::Movie:
        return m_movieModel->at(index);
    case ProjectConfigElement::Sequence:
        return m_sequenceModel->at(index);
    case ProjectConfigElement::Event:
        return m_eventModel->at(index);
    case ProjectConfigElement::Delay:
        return m_delayModel->at(index);
    case ProjectConfigElement::Status:
        return getProjectStatusByNumber(index);
    case ProjectConfigElement::Zone:
        // An index outside the list, above all the -1 used for the global zone, gives the global
        // zone and not null.
        if (index >= 0 && index < m_zoneModel->rowCount())
            return m_zoneModel->at(index);
        return m_globalZone;
    default:
        return {};
    }
}

// The number is the position in the list filled by the constructor, counted from 0. A controller
// from elsewhere, for instance from another project, gives -1.
int Project::getPIDControllerNumber(const QSharedPointer<PIDController>& controller) const
{
    for (int i = 0; i < m_pidControllers.size(); ++i) {
        if (m_pidControllers.at(i).data() == controller.data())
            return i;
    }
    return -1;
}

// Selection

QList<QSharedPointer<ProjectConfigElement>> Project::selectionElements(const QVariant& selection)
{
    // Understands three shapes of selection: a list of base class pointers, a list of one concrete
    // kind and other sequences. An invalid variant, meaning no selection was set, gives an empty
    // list.
    QList<QSharedPointer<ProjectConfigElement>> result;
    if (!selection.isValid())
        return result;
    bool handled = false;
    // At most one of these calls can match, since the variant has one exact type. A new element
    // kind needs its own line here, or its lists depend on the registered converters below.
    projectAppendSelectionItems<ProjectConfigElement>(selection, &result, &handled);
    projectAppendSelectionItems<ProjectScene>(selection, &result, &handled);
    projectAppendSelectionItems<ProjectMask>(selection, &result, &handled);
    projectAppendSelectionItems<ProjectProgram>(selection, &result, &handled);
    projectAppendSelectionItems<ProjectMovie>(selection, &result, &handled);
    projectAppendSelectionItems<ProjectSequence>(selection, &result, &handled);
    projectAppendSelectionItems<ProjectDelay>(selection, &result, &handled);
    projectAppendSelectionItems<ProjectEvent>(selection, &result, &handled);
    projectAppendSelectionItems<ProjectStatus>(selection, &result, &handled);
    projectAppendSelectionItems<ProjectZone>(selection, &result, &handled);
    // A variant that cannot be read as a list is treated as an empty selection, not as an error.
    if (handled || !selection.canConvert<QVariantList>())
        return result;
    // Any other sequence: items convert through the converters the application registers.
    const QSequentialIterable iterable = selection.value<QSequentialIterable>();
    // An item that does not convert becomes a null pointer and keeps its place, so readers of the
    // result have to expect null entries.
    for (const QVariant& item : iterable)
        result.append(item.value<QSharedPointer<ProjectConfigElement>>());
    return result;
}

// The element selected last is the active one: with A, B and C selected in that order it is C. An
// empty selection gives null.
QSharedPointer<ProjectConfigElement> Project::activeConfigElement() const
{
    const auto elements = selectionElements(m_selectedConfigElements);
    return elements.isEmpty() ? QSharedPointer<ProjectConfigElement>() : elements.last();
}

// The first element speaks for the whole selection, so the answer is meaningful only if the
// elements are of one kind. An empty selection or a null first element gives Unknown.
ProjectConfigElement::Type Project::selectedElementsType() const
{
    const auto elements = selectionElements(m_selectedConfigElements);
    if (elements.isEmpty() || !elements.first())
        return ProjectConfigElement::Unknown;
    return elements.first()->type();
}

// The other ways to change the selection lead here, so this is the one place where its signals are
// sent.
void Project::setSelectedConfigElements(const QVariant& selection)
{
    // The validity test keeps an invalid variant apart from a valid one, even if the two compare
    // equal.
    if (m_selectedConfigElements == selection && m_selectedConfigElements.isValid() == selection.isValid())
        return;
    // Has to be read before the member is overwritten, because the second signal reports the old
    // element next to the new one.
    const QSharedPointer<ProjectConfigElement> oldActive = activeConfigElement();
    m_selectedConfigElements = selection;
    const QSharedPointer<ProjectConfigElement> newActive = activeConfigElement();
    // The new selection is stored before the first signal, so receivers that ask the project see
    // the new state. Both signals for the active element go out even if it stayed the same, since
    // only the whole selection was compared. The signal for the selection comes last.
    emit activeConfigElementChanged(newActive);
    emit activeConfigElementChanged(newActive, oldActive);
    emit selectedConfigElementsChanged(m_selectedConfigElements);
}

// Wraps the element in a list of one. A null pointer gives a selection with one null entry, not an
// empty one; the active element is then null and the type Unknown.
void Project::setSelectedConfigElements(QSharedPointer<ProjectConfigElement> element)
{
    setSelectedConfigElements(QVariant::fromValue(QList<QSharedPointer<ProjectConfigElement>>{element}));
}

// Making an element active replaces the whole selection by it; other selected elements are
// dropped.
void Project::setActiveConfigElement(QSharedPointer<ProjectConfigElement> element)
{
    setSelectedConfigElements(element);
}

// Works with raw base class pointers, so the same code serves elements of different kinds. The
// remaining selection is stored as a list of base class pointers, whatever list type it had
// before.
void Project::removeFromSelection(const QList<const ProjectConfigElement*>& removed)
{
    const auto selection = selectionElements(m_selectedConfigElements);
    QList<QSharedPointer<ProjectConfigElement>> kept;
    for (const QSharedPointer<ProjectConfigElement>& item : selection) {
        if (!removed.contains(item.data()))
            kept.append(item);
    }
    // If nothing was dropped, the selection and its signals are left alone, so removing an
    // unselected element does not disturb open editors.
    if (kept.size() != selection.size())
        setSelectedConfigElements(QVariant::fromValue(kept));
}

// There is no comparison with the old scene: setting the same scene again emits the signal again,
// and receivers have to cope with that.
void Project::setPreviewScene(QSharedPointer<ProjectScene> scene)
{
    m_previewScene = scene;
    emit previewSceneChanged(scene);
}

// Changes still waiting in the listener are discarded on each call, even if the flag keeps its
// value. That way a change noted before setModified(false) does not come through afterwards and
// mark the project as modified again.
void Project::setModified(bool modified)
{
    if (m_changes)
        m_changes->discardPending();
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit modifiedChanged(m_modified);
}

// Plan geometry, background, fonts

void Project::setProjectRect(const QRectF& rect)
{
    // Tiny rounding differences do not count as a change. qFuzzyCompare scales its tolerance by
    // the smaller value, so where one side is 0 the other has to be exactly 0 to match.
    if (qFuzzyCompare(rect.x(), m_projectRect.x()) && qFuzzyCompare(rect.y(), m_projectRect.y())
        && qFuzzyCompare(rect.width(), m_projectRect.width()) && qFuzzyCompare(rect.height(), m_projectRect.height()))
        return;
    m_projectRect = rect;
    emit projectRectChanged(rect);
}

void Project::setGridSize(const QSizeF& size)
{
    if (size == m_gridSize)
        return;
    m_gridSize = size;
    emit gridSizeChanged(size);
}

void Project::setBackground(const QByteArray& imageData, Qt::AspectRatioMode mode, Qt::Alignment alignment,
                            const QColor& color)
{
    // Pixmap and raw bytes are replaced together: both come from the new image, or both are
    // emptied if the data is empty or cannot be decoded. Loading into a local pixmap first means
    // the members change only after the result is known. Mode, alignment and colour are stored in
    // either case.
    QPixmap pixmap;
    if (!imageData.isEmpty() && pixmap.loadFromData(imageData)) {
        m_backgroundPixmap = pixmap;
        m_imageData = imageData;
    } else {
        m_backgroundPixmap = QPixmap();
        m_imageData.clear();
    }
    m_backgroundAspectRatioMode = mode;
    m_backgroundAlignment = alignment;
    m_backgroundColor = color;
    // Sent on each call, without comparing old and new values.
    emit backgroundChanged();
}

void Project::addFontId(int id)
{
    // Each id is kept once, in the order of first adding.
    if (!m_fontIds.contains(id))
        m_fontIds.append(id);
}

// Model setters

void Project::setSceneModel(ProjectSceneModel* model)
{
    // The methods of this class use m_sceneModel without a null test, so the new model must not be
    // null. Scenes of the old model are not carried over.
    projectSetModel(m_sceneModel, model, this, &Project::sceneModelChanged);
}

void Project::setMaskModel(ProjectMaskModel* model)
{
    projectSetModel(m_maskModel, model, this, &Project::maskModelChanged);
}

void Project::setProgramModel(ProjectProgramModel* model)
{
    projectSetModel(m_programModel, model, this, &Project::programModelChanged);
}

void Project::setMovieModel(ProjectMovieModel* model)
{
    projectSetModel(m_movieModel, model, this, &Project::movieModelChanged);
}

void Project::setConfigElementGroupModel(ProjectConfigElementGroupModel* model)
{
    projectSetModel(m_configElementGroupModel, model, this, &Project::configElementGroupModelChanged);
}

void Project::setSequenceModel(ProjectSequenceModel* model)
{
    projectSetModel(m_sequenceModel, model, this, &Project::sequenceModelChanged);
}

void Project::setDelayModel(ProjectDelayModel* model)
{
    projectSetModel(m_delayModel, model, this, &Project::delayModelChanged);
}

void Project::setEventModel(ProjectEventModel* model)
{
    projectSetModel(m_eventModel, model, this, &Project::eventModelChanged);
}

void Project::setStatusModel(ProjectStatusListModel* model)
{
    projectSetModel(m_statusModel, model, this, &Project::statusModelChanged);
}

// Default names, status numbers, pick lists, recordable shows

QString Project::defaultNewElementName(ProjectConfigElement::Type type) const
{
    // Each kind passes its own list, so numbering is separate and a scene and a mask can both get
    // number 1. Unknown gives the bare word without a number, and types without a case give an
    // empty string.
    switch (type) {
    case ProjectConfigElement::Unknown:
        return tr("Unknown");
    case ProjectConfigElement::Scene:
        return defaultNewElementNameIndex(m_sceneModel->scenes(), tr("New scene"));
    case ProjectConfigElement::Mask:
        return defaultNewElementNameIndex(m_maskModel->masks(), tr("New mask"));
    case ProjectConfigElement::Program:
        return defaultNewElementNameIndex(m_programModel->programs(), tr("New program"));
    case ProjectConfigElement::Movie:
        return defaultNewElementNameIndex(m_movieModel->movies(), tr("New movie"));
    case ProjectConfigElement::Sequence:
        return defaultNewElementNameIndex(m_sequenceModel->sequences(), tr("New sequence"));
    case ProjectConfigElement::Status:
        return defaultNewElementNameIndex(m_statusModel->statuses(), tr("New status"));
    case ProjectConfigElement::Event:
        return defaultNewElementNameIndex(m_eventModel->events(), tr("New event"));
    case ProjectConfigElement::Delay:
        return defaultNewElementNameIndex(m_delayModel->delays(), tr("New delay"));
    case ProjectConfigElement::Zone:
        return defaultNewElementNameIndex(m_zoneModel->zones(), tr("New zone"));
    case ProjectConfigElement::ElementGroup:
        return defaultNewElementNameIndex(m_configElementGroupModel->groups(), tr("New group"));
    default:
        return QString();
    }
}

// Finds the highest number that follows base and returns the next one. Given New scene 1 and New
// scene 4, the base New scene leads to New scene 5; gaps are not filled. If no name carries a
// number the result ends in 1, even if the bare base name is in use.
QString Project::nextNumberedName(const QStringList& names, const QString& base, Qt::CaseSensitivity cs)
{
    // The base is escaped so that a dot or bracket in it is taken literally. The pattern is not
    // tied to the start of the name, so My New scene 4 counts too, and the space before the number
    // may be missing. The second group catches characters that stick to the digits.
    const QRegularExpression pattern(QRegularExpression::escape(base) + QStringLiteral("\\s*(\\d+)([^\\s]*)"),
                                     cs == Qt::CaseInsensitive ? QRegularExpression::CaseInsensitiveOption
                                                               : QRegularExpression::NoPatternOption);
    int largest = -1;
    bool found = false;
    for (const QString& name : names) {
        const QRegularExpressionMatch match = pattern.match(name);
        // New scene 3a has a in the second group and is passed over. In New scene 7 copy the
        // digits are followed by a space, the group stays empty and 7 counts.
        if (!match.hasMatch() || !match.captured(2).isEmpty())
            continue;
        const int number = match.captured(1).toInt();
        if (!found || number > largest)
            largest = number;
        found = true;
    }
    if (!found)
        return QStringLiteral("%1 1").arg(base);
    return QStringLiteral("%1 %2").arg(base).arg(largest + 1);
}

// Looks for the first gap above the lowest number in use: 0, 1 and 3 give 2, while 0, 1 and 2 give
// 3. Numbers below the lowest are not offered. The result is not held against
// getProjectStatusesCount, so that limit is the caller's business.
int Project::findFreeStatusNumber() const
{
    QList<int> numbers;
    for (const QSharedPointer<ProjectStatus>& status : m_statusModel->statuses()) {
        if (status)
            numbers.append(status->getNumber());
    }
    if (numbers.isEmpty())
        return 0;
    // Gaps are found by comparing neighbours, which needs ascending order; the rows themselves are
    // in no particular number order.
    std::sort(numbers.begin(), numbers.end());
    for (int i = 1; i < numbers.size(); ++i) {
        if (numbers.at(i) - numbers.at(i - 1) != 1)
            return numbers.at(i - 1) + 1;
    }
    return numbers.last() + 1;
}

// The pick list is a snapshot. Scenes added or renamed later do not appear in it, so it has to be
// built again when needed.
QStandardItemModel* Project::createStandardSceneModel(QObject* parent) const
{
    return projectPickList(m_sceneModel->scenes(), parent);
}

QStandardItemModel* Project::createStandardMaskModel(QObject* parent) const
{
    return projectPickList(m_maskModel->masks(), parent);
}

QStandardItemModel* Project::createStandardProgramModel(QObject* parent) const
{
    return projectPickList(m_programModel->programs(), parent);
}

QStandardItemModel* Project::createStandardMovieModel(QObject* parent) const
{
    return projectPickList(m_movieModel->movies(), parent);
}

QStandardItemModel* Project::createStandardSequenceModel(QObject* parent) const
{
    return projectPickList(m_sequenceModel->sequences(), parent);
}

QStandardItemModel* Project::createStandardDelayModel(QObject* parent) const
{
    return projectPickList(m_delayModel->delays(), parent);
}

QStandardItemModel* Project::createStandardStatusModel(QObject* parent) const
{
    return projectPickList(m_statusModel->statuses(), parent);
}

QStandardItemModel* Project::createStandardInternalEventModel(QObject* parent) const
{
    // Rows count the internal events only. A row here is therefore no event index, and the event
    // has to be read from the item's data roles.
    QList<QSharedPointer<ProjectEvent>> internal;
    for (const QSharedPointer<ProjectEvent>& event : m_eventModel->events()) {
        if (event && event->isInternal())
            internal.append(event);
    }
    return projectPickList(internal, parent);
}

QStandardItemModel* Project::createStandardZoneModel(QObject* parent) const
{
    // The global zone comes first, so the zone in row n of the zone model stands in row n + 1 of
    // the pick list.
    QList<QSharedPointer<ProjectZone>> zones{m_globalZone};
    zones.append(m_zoneModel->zones());
    return projectPickList(zones, parent);
}

// A movie counts as recordable if an action of a listed event starts recording it. Actions of
// delays and sequence steps are not searched, since they are not in the event model.
QList<QSharedPointer<ProjectMovie>> Project::recordableMovies() const
{
    QList<QSharedPointer<ProjectMovie>> movies;
    for (const QSharedPointer<ProjectEvent>& event : m_eventModel->events()) {
        if (!event)
            continue;
        for (int i = 0; i < event->getEventActionsCount(); ++i) {
            const QSharedPointer<EventAction> action = event->getEventActionAt(i);
            // Both the element type and the action have to fit before the movie is asked for; an
            // action that does something else with a movie does not count.
            if (!action || action->getElementType() != EventAction::ProjectMovieElement
                || action->getAction() != EventAction::MOVIE_RECORD_START)
                continue;
            const QSharedPointer<ProjectMovie> movie = action->getProjectMovie();
            // Several events may start the same recording, but the movie is listed once. Null
            // movies are kept out here because the sort below dereferences each pointer.
            if (movie && !movies.contains(movie))
                movies.append(movie);
        }
    }
    // Sorted for display without regard to case. std::sort is not stable, so movies whose names
    // differ only in case may come in either order.
    std::sort(movies.begin(), movies.end(), [](const QSharedPointer<ProjectMovie>& a, const QSharedPointer<ProjectMovie>& b) {
        return QString::compare(a->getName(), b->getName(), Qt::CaseInsensitive) < 0;
    });
    return movies;
}

// Signal and property types name classes only declared in the header.
#include "moc_project.cpp"
