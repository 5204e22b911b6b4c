/*
 * Marks a project as modified when its content changes, whether through a signal of one of its
 * objects or a command on the undo stack. start() walks the project once and connects the content
 * signals of the objects it finds to noteChange(), and the added handlers extend this to objects
 * that arrive later. noteChange() counts the signal and queues one settle(), which sets the
 * modified flag once control is back in the event loop. m_pending ties the two together: it is
 * true only while a settle() is owed.
 */
#include "model/projectchangelistener.h"

#include "model/eventaction.h"
#include "model/hardware/driver.h"
#include "model/hardware/dmxoutconfig.h"
#include "model/hardware/drivertransitiontimes.h"
#include "model/hardware/pidcontroller.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/projectelementgroup.h"
#include "model/hardware/projectzone.h"
#include "model/hardware/smartphonezone.h"
#include "model/hardware/systemsettings.h"
#include "model/hardware/user.h"
#include "model/programstep.h"
#include "model/project.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsceneprogramgroup.h"
#include "model/projectsequence.h"
#include "model/projectsequencestep.h"
#include "model/projectstatus.h"
#include "model/undostack.h"

#include <QHash>
#include <QMetaMethod>
#include <QSet>
#include <QVector>
#include <QUndoStack>

namespace {

// The method indexes of the signals of a class that report a change of content: all it
// declares above QObject but those that report a view's selection or a link being made
// (markersUpdated comes with a marker's selection as well), or ask views to show an
// element again (eventNameUpdate follows an event's editor whether it changed or not). Worked out once per class: a
// large project has thousands of objects of a few classes.
const QVector<int>& contentSignals(const QMetaObject* meta)
{
    // Compared by bare name without parameters, so an entry here silences all overloads of that
    // signal in whichever class declares it.
    static const QSet<QByteArray> others{
        "projectChanged",    "selectedChanged",         "selectionChanged", "elementSelected",
        "elementDeselected", "elementSelectionChanged", "markersUpdated",   "eventNameUpdate",
    };
    static QHash<const QMetaObject*, QVector<int>> known;
    auto it = known.find(meta);
    if (it == known.end()) {
        QVector<int> indexes;
        // methodCount() includes inherited methods, so starting at QObject's count keeps the
        // signals of intermediate base classes and skips destroyed and objectNameChanged. If
        // QObject had 5 methods and a class added 3, the loop would visit 5, 6 and 7.
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal && !others.contains(method.name()))
                indexes.append(i);
        }
        it = known.insert(meta, indexes);
    }
    return *it;
}

} // namespace

// The project is also the QObject parent, so the listener is deleted with it and m_project stays
// valid. Nothing is connected until start().
ProjectChangeListener::ProjectChangeListener(Project* project)
    : QObject(project)
    , m_project(project)
{
}

// May be called again: the objects are connected the first time only, while the undo stack is
// looked up on each call in case another one is now current.
void ProjectChangeListener::start()
{
    // The lambda connections made below cannot be made unique, so a second walk would run their
    // handlers twice for one signal.
    if (!m_listening) {
        m_listening = true;
        watchProject();
    }
    followStack(UndoStack::getUndoStack());
    // Drops a change noted before this point. Its settle() may still be in the event queue, but
    // will find the flag cleared and leave the project unmodified.
    m_pending = false;
}

// Moves the connection from the previous stack to the given one. Null just stops following.
void ProjectChangeListener::followStack(QUndoStack* stack)
{
    if (m_stack == stack)
        return;
    if (m_stack)
        disconnect(m_stack, nullptr, this, nullptr);
    m_stack = stack;
    // indexChanged comes with undo and redo as well as with a newly pushed command.
    if (m_stack)
        connect(m_stack, &QUndoStack::indexChanged, this, &ProjectChangeListener::commandRan);
}

// Target of all watched signals. A burst of 40 signals raises m_changeCount by 40 but queues a
// single settle().
void ProjectChangeListener::noteChange()
{
    if (!m_listening)
        return;
    ++m_changeCount;
    // The count has already gone up here, so a change made while suspended is still counted,
    // though it queues nothing.
    if (m_pending || m_suspended > 0)
        return;
    m_pending = true;
    // Queued so that setModified() runs after the code that emitted the signal has returned, not
    // in the middle of its work.
    QMetaObject::invokeMethod(this, &ProjectChangeListener::settle, Qt::QueuedConnection);
}

void ProjectChangeListener::settle()
{
    // start() can clear the flag after the call was queued, and an earlier queued call may already
    // have dealt with a newer change.
    if (!m_pending)
        return;
    m_pending = false;
    m_project->setModified(true);
}

// Connects the content signals of one object. Null is accepted, so callers can pass the result of
// a lookup directly. Watching an object again adds nothing, because the connections are unique.
void ProjectChangeListener::watch(QObject* object)
{
    if (!object)
        return;
    // By index: the slot takes no arguments, so every signal fits it, and a large project
    // makes tens of thousands of these connections when it is handed over.
    static const int slot = staticMetaObject.indexOfSlot("noteChange()");
    for (int signal : contentSignals(object->metaObject()))
        QMetaObject::connect(object, signal, this, slot, Qt::UniqueConnection);
}

// Watches a parent, the children it has now and those it gains later. at fetches a child by index,
// added is the parent's signal carrying the new index, and watchChild may itself go a level
// deeper.
template <typename Parent, typename At, typename Added, typename WatchChild>
void ProjectChangeListener::watchWithChildren(Parent* parent, int count, At at, Added added, WatchChild watchChild)
{
    if (!parent)
        return;
    watch(parent);
    for (int i = 0; i < count; ++i)
        watchChild(at(parent, i));
    // This only starts watching the new child; the addition is counted through watch(parent). The
    // raw parent pointer is fine to capture, since the connection ends when the parent, its
    // sender, is destroyed.
    connect(parent, added, this, [parent, at, watchChild](int index) { watchChild(at(parent, index)); });
}

void ProjectChangeListener::watchEvent(ProjectEvent* event)
{
    // The count is worked out before the helper can test for null, hence the check in the
    // argument. The same holds for the callers below.
    watchWithChildren(
        event, event ? event->getEventActionsCount() : 0,
        [](ProjectEvent* e, int i) { return e->getEventActionAt(i).data(); }, &ProjectEvent::eventActionAdded,
        [this](EventAction* action) { watch(action); });
}

void ProjectChangeListener::watchProgram(ProjectProgram* program)
{
    watchWithChildren(
        program, program ? program->getStepCount() : 0,
        [](ProjectProgram* p, int i) { return p->getStep(i).data(); }, &ProjectProgram::programStepAdded,
        [this](ProgramStep* step) { watch(step); });
}

// Steps go through watchEvent(), so their actions are followed too: a sequence of 2 steps with 3
// actions each gives 1 + 2 + 6 = 9 watched objects.
void ProjectChangeListener::watchSequence(ProjectSequence* sequence)
{
    watchWithChildren(
        sequence, sequence ? sequence->getSequenceStepsCount() : 0,
        [](ProjectSequence* s, int i) { return s->getSequenceStepAt(i).data(); }, &ProjectSequence::sequenceStepAdded,
        [this](ProjectSequenceStep* step) { watchEvent(step); });
}

void ProjectChangeListener::watchZone(ProjectZone* zone)
{
    if (!zone)
        return;
    watch(zone);
    // The zone's smartphone page and its controls.
    SmartphoneZone* page = zone->smartphoneZone();
    watchWithChildren(
        page, page ? page->getItemsCount() : 0, [](SmartphoneZone* z, int i) { return z->getItemAt(i).data(); },
        &SmartphoneZone::itemAdded, [this](SmartphoneZoneConfigItem* item) { watch(item); });
}

void ProjectChangeListener::watchSettings()
{
    const QSharedPointer<SystemSettings> settings = m_project->getSystemSettings();
    if (!settings)
        return;
    // A module announces the changes of its inputs, a line those of its channels: inputs
    // and channel settings are made on demand, by the hundred.
    const auto watchDriver = [this](const QSharedPointer<Driver>& driver) {
        if (!driver)
            return;
        watch(driver.data());
        for (const QSharedPointer<DMXoutConfig>& line : driver->getDmxLines())
            watch(line.data());
        watch(driver->getDMXinputs().data());
        watch(driver->getAnalogInputs().data());
        watch(driver->getExternalAnalogInputs().data());
        watch(driver->getDigitalInputs().data());
        watch(driver->getExternalDigitalInputs().data());
    };
    watch(settings.data());
    watch(settings->driverTransitionTimes().data());
    watch(settings->getModbusConfig().data());
    for (int d = 0; d < settings->getDriverCount(); ++d)
        watchDriver(settings->getDriverByNumber(d));
    // The index here is a position for getSlaveDriverAt(), not a number for getDriverByNumber() as
    // in the loop above.
    connect(settings.data(), &SystemSettings::slaveDriverAdded, this,
            [settings, watchDriver](int index) { watchDriver(settings->getSlaveDriverAt(index)); });
    for (const QSharedPointer<User>& user : settings->getUsers())
        watch(user.data());
    connect(settings.data(), &SystemSettings::userAdded, this,
            [this, settings](int index) { watch(settings->getUserAt(index).data()); });
}

// The project is not passed to watch(), since its view signals would then count as changes. A new
// content signal of Project therefore has to be connected here by hand.
void ProjectChangeListener::watchProject()
{
    Project* p = m_project;
    // The project's own signals: lists growing and shrinking, plan and background, the
    // settings it relays. Selection, active element, preview and models are views' state.
    const auto note = [this]() { noteChange(); };
    connect(p, &NamedEntity::nameChanged, this, note);
    connect(p, &NamedEntity::descriptionChanged, this, note);
    connect(p, &Project::backgroundChanged, this, note);
    connect(p, &Project::projectRectChanged, this, note);
    connect(p, &Project::gridSizeChanged, this, note);
    connect(p, &Project::touchpanelConfigCountChanged, this, note);
    connect(p, &Project::statusesChanged, this, note);
    connect(p, &Project::addressingUpdated, this, note);
    connect(p, &Project::ProjectElementsToGroupAdded, this, note);
    connect(p, &Project::multipleElementsAddedToGroup, this, note);
    connect(p, &Project::ProjectElementRemoved, this, note);
    connect(p, &Project::ProjectElementGroupRemoved, this, note);
    connect(p, &Project::ProjectZoneRemoved, this, note);
    connect(p, &Project::ProjectSceneRemoved, this, note);
    connect(p, &Project::ProjectMaskRemoved, this, note);
    connect(p, &Project::ProjectProgramRemoved, this, note);
    connect(p, &Project::ProjectEventRemoved, this, note);
    connect(p, &Project::ProjectDelayRemoved, this, note);
    connect(p, &Project::ProjectSequenceRemoved, this, note);
    connect(p, &Project::ProjectMovieRemoved, this, note);
    connect(p, &Project::projectStatusRemoved, this, note);
    connect(p, &Project::ProjectSceneProgramGroupRemoved, this, note);

    // Additions: the new element is heard from now on.
    const auto added = [this](auto watchOne) {
        return [this, watchOne](int index) {
            watchOne(index);
            noteChange();
        };
    };
    connect(p, &Project::ProjectSceneAdded, this, added([this, p](int i) { watch(p->getProjectSceneAt(i).data()); }));
    connect(p, &Project::ProjectMaskAdded, this, added([this, p](int i) { watch(p->getProjectMaskAt(i).data()); }));
    connect(p, &Project::ProjectProgramAdded, this,
            added([this, p](int i) { watchProgram(p->getProjectProgramAt(i).data()); }));
    connect(p, &Project::ProjectMovieAdded, this, added([this, p](int i) { watch(p->getProjectMovieAt(i).data()); }));
    connect(p, &Project::ProjectSequenceAdded, this,
            added([this, p](int i) { watchSequence(p->getProjectSequenceAt(i).data()); }));
    connect(p, &Project::ProjectDelayAdded, this,
            added([this, p](int i) { watchEvent(p->getProjectDelayAt(i).data()); }));
    connect(p, &Project::ProjectEventAdded, this,
            added([this, p](int i) { watchEvent(p->getProjectEventAt(i).data()); }));
    connect(p, &Project::projectStatusAdded, this,
            added([this, p](int i) { watch(p->getProjectStatusAt(i).data()); }));
    connect(p, &Project::ProjectZoneAdded, this, added([this, p](int i) { watchZone(p->getProjectZoneAt(i).data()); }));
    connect(p, &Project::ProjectSceneProgramGroupAdded, this,
            added([this, p](int i) { watch(p->getProjectSceneProgramGroupAt(i).data()); }));
    connect(p, &Project::ProjectElementAdded, this,
            added([this, p](int i) { watch(p->getProjectElementAt(i).data()); }));
    connect(p, &Project::ProjectElementGroupAdded, this,
            added([this, p](int i) { watch(p->getProjectElementGroupAt(i).data()); }));
    // A batch brings its elements along, so no lookup by index is needed, and it counts as one
    // change however many it holds.
    connect(p, &Project::ProjectElementsAdded, this,
            [this](int, const QList<QSharedPointer<ProjectElement>>& elements) {
                for (const QSharedPointer<ProjectElement>& element : elements)
                    watch(element.data());
                noteChange();
            });

    // What the project already holds. Connecting emits none of these signals, so the walk itself
    // counts no change.
    for (const QSharedPointer<ProjectScene>& scene : p->getProjectSceneList())
        watch(scene.data());
    for (const QSharedPointer<ProjectMask>& mask : p->getProjectMaskList())
        watch(mask.data());
    for (const QSharedPointer<ProjectProgram>& program : p->getProjectProgramList())
        watchProgram(program.data());
    for (const QSharedPointer<ProjectMovie>& movie : p->getProjectMovieList())
        watch(movie.data());
    for (int i = 0; i < p->getProjectSequencesCount(); ++i)
        watchSequence(p->getProjectSequenceAt(i).data());
    for (int i = 0; i < p->getProjectDelaysCount(); ++i)
        watchEvent(p->getProjectDelayAt(i).data());
    for (const QSharedPointer<ProjectEvent>& event : p->getEventList())
        watchEvent(event.data());
    for (const QSharedPointer<ProjectStatus>& status : p->getStatusList())
        watch(status.data());
    for (const QSharedPointer<ProjectZone>& zone : p->getProjectZoneList())
        watchZone(zone.data());
    // Fetched on its own rather than relied on to be in the zone list; watchZone() accepts null.
    watchZone(p->globalZone().data());
    for (int i = 0; i < p->getProjectSceneProgramGroupsCount(); ++i)
        watch(p->getProjectSceneProgramGroupAt(i).data());
    for (const QSharedPointer<ProjectElement>& element : p->getElementList())
        watch(element.data());
    for (const QSharedPointer<ProjectElementGroup>& group : p->getElementGroupList())
        watch(group.data());
    for (int i = 0; i < p->getPIDControllerCount(); ++i)
        watch(p->getPIDControllerAt(i).data());
    watchSettings();
}
