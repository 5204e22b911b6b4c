#include "editing/slicedprojectcloner.h"

#include "editing/projectcloner.h"
#include "editing/projectmap.h"
#include "model/hardware/analogmodule.h"
#include "model/hardware/devicelibrary.h"
#include "model/hardware/digitalmodule.h"
#include "model/hardware/dmxmodbusmodule.h"
#include "model/hardware/driver.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectchangelistener.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSlicedCopy, "editing.slicedcopy")

namespace {

// The weights of the pieces that make the new project, in the slice budget's units, as the
// copy's other steps weigh theirs.
constexpr int sFixtureWeight = 10;
constexpr int sProjectWeight = 60;
constexpr int sInputWeight = 3;

int slicedModuleWeight(const DMXModbusModule& module)
{
    return 20 + sInputWeight * module.storedInputs().size();
}

// A controller without its DMX inputs, which come in pieces of their own.
int slicedDriverWeight(const Driver& driver)
{
    const int inputs = driver.getAnalogInputs()->inputsCount() + driver.getExternalAnalogInputs()->inputsCount()
        + driver.getDigitalInputs()->inputsCount() + driver.getExternalDigitalInputs()->inputsCount();
    return 40 + 10 * driver.getDmxLines().size() + sInputWeight * inputs;
}

} // namespace

SlicedProjectCloner::SlicedProjectCloner(QObject* parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &SlicedProjectCloner::runSlice);
}

SlicedProjectCloner::~SlicedProjectCloner()
{
    drop();
}

void SlicedProjectCloner::setSliceBudget(int objects)
{
    m_sliceBudget = qMax(1, objects);
}

void SlicedProjectCloner::setRestartLimit(int restarts)
{
    m_restartLimit = qMax(0, restarts);
}

bool SlicedProjectCloner::start(Project* project)
{
    drop();
    m_restarts = 0;
    if (!project)
        return false;
    // The listener is the project's own child; without it listening, nothing would tell
    // a copy made over several turns that the project moved under it.
    auto* listener = project->findChild<ProjectChangeListener*>(QString(), Qt::FindDirectChildrenOnly);
    if (!listener || !listener->isListening()) {
        finish(clonedAtOnce(project));
        return true;
    }
    m_source = project;
    m_listener = listener;
    m_listenerAlive = listener;
    begin();
    m_timer.start();
    return true;
}

void SlicedProjectCloner::cancel()
{
    drop();
}

void SlicedProjectCloner::run(const std::function<void()>& work)
{
    if (m_runner)
        m_runner(work);
    else
        work();
}

Project* SlicedProjectCloner::clonedAtOnce(Project* source)
{
    Project* copy = nullptr;
    run([&copy, source] { copy = ProjectCloner::cloned(source); });
    return copy;
}

void SlicedProjectCloner::dropCopy()
{
    if (!m_copy && !m_settings && !m_library)
        return;
    run([this] {
        m_copy.reset();
        m_settings.reset();
        m_library.reset();
    });
}

void SlicedProjectCloner::begin()
{
    // The map points into the copy: it goes first. It holds references to the project's
    // objects too: one it held last (an object the project dropped meanwhile) goes here,
    // on the project's thread.
    m_map.reset();
    dropCopy();
    m_settingsWhole = false;
    m_changeCount = m_listener->getChangeCount();
}

void SlicedProjectCloner::makeProject()
{
    const SystemSettings& settings = *m_source->getSystemSettings();
    const DeviceLibrary& library = *m_source->getProjectDeviceLibrary();
    int budget = m_sliceBudget;
    // Each piece is made in one go; one heavier than what is left of the slice waits for
    // the next one.
    const auto spend = [this, &budget](int weight) {
        if (weight > budget && budget < m_sliceBudget)
            return false;
        budget -= weight;
        return true;
    };
    while (budget > 0) {
        if (!m_settings) {
            if (!spend(slicedModuleWeight(*settings.getModbusConfig())))
                return;
            m_settings.reset(new SystemSettings(settings, SystemSettings::DriversLater));
        } else if (!m_settingsWhole) {
            if (m_settings->isCopyingDmxInputs()) {
                // As many of the last controller's inputs as the slice has room for; at
                // least one.
                const int last = m_settings->getDriverCount() - 1;
                const int left = settings.getDriverByNumber(last)->getDMXinputs()->storedInputs().size()
                    - m_settings->getDriverByNumber(last)->getDMXinputs()->storedInputs().size();
                const int inputs = qBound(1, budget / sInputWeight, qMax(1, left));
                if (!spend(inputs * sInputWeight))
                    return;
                m_settingsWhole = m_settings->copyNextDriverFrom(settings, inputs);
            } else {
                const QSharedPointer<Driver> next = settings.getDriverByNumber(m_settings->getDriverCount());
                if (next && !spend(slicedDriverWeight(*next)))
                    return;
                m_settingsWhole = m_settings->copyNextDriverFrom(settings, 0);
            }
        } else if (!m_library || m_library->getFixturesCount() < library.getFixturesCount()) {
            if (!spend(sFixtureWeight))
                return;
            if (!m_library)
                m_library.reset(new DeviceLibrary);
            m_library->copyNextFixtureFrom(library);
        } else {
            if (!spend(sProjectWeight))
                return;
            m_copy.reset(new Project(m_source->getDriverType(), QSharedPointer<SystemSettings>(m_settings.release()),
                                     m_library.release()));
            m_map.reset(new ProjectMap(m_source, m_copy.get(), ProjectMap::FromCopiedSettings, ProjectMap::InSteps));
            return;
        }
    }
}

void SlicedProjectCloner::runSlice()
{
    if (!m_listenerAlive) {
        // The project went away: nothing left to copy.
        drop();
        return;
    }
    if (m_map && m_map->isFinished()) {
        // The copy is whole; a change of the project from now on is not in it, as if it
        // came after the copy.
        if (!m_map->release(m_sliceBudget)) {
            m_timer.start();
            return;
        }
        m_map.reset();
        Project* copy = m_copy.release();
        drop();
        finish(copy);
        return;
    }
    if (m_listener->getChangeCount() != m_changeCount) {
        ++m_restarts;
        if (m_restarts > m_restartLimit) {
            qCDebug(lcSlicedCopy) << "project keeps changing, copying at once after" << m_restarts - 1 << "restarts";
            Project* source = m_source;
            drop();
            finish(clonedAtOnce(source));
            return;
        }
        // Throwing the half-made copy away is a slice of its own.
        begin();
    } else if (!m_map) {
        run([this] { makeProject(); });
    } else {
        run([this] { m_map->step(m_sliceBudget); });
    }
    m_timer.start();
}

void SlicedProjectCloner::finish(Project* copy)
{
    if (copy)
        emit copied(copy);
}

void SlicedProjectCloner::drop()
{
    m_timer.stop();
    // The map points into the copy: it goes first.
    m_map.reset();
    dropCopy();
    m_source = nullptr;
    m_listener = nullptr;
    m_listenerAlive.clear();
}
