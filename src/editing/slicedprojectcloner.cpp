#include "editing/slicedprojectcloner.h"

#include "editing/projectcloner.h"
#include "editing/projectmap.h"
#include "model/hardware/devicelibrary.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectchangelistener.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSlicedCopy, "editing.slicedcopy")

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
        finish(ProjectCloner::cloned(project));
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

void SlicedProjectCloner::begin()
{
    m_map.reset();
    m_copy.reset(new Project(m_source->getDriverType(), *m_source->getSystemSettings(),
                             *m_source->getProjectDeviceLibrary()));
    m_map.reset(new ProjectMap(m_source, m_copy.get(), ProjectMap::FromCopiedSettings, ProjectMap::InSteps));
    m_changeCount = m_listener->getChangeCount();
}

void SlicedProjectCloner::runSlice()
{
    if (!m_listenerAlive) {
        // The project went away: nothing left to copy.
        drop();
        return;
    }
    if (m_listener->getChangeCount() != m_changeCount) {
        ++m_restarts;
        if (m_restarts > m_restartLimit) {
            qCDebug(lcSlicedCopy) << "project keeps changing, copying at once after" << m_restarts - 1 << "restarts";
            Project* source = m_source;
            drop();
            finish(ProjectCloner::cloned(source));
            return;
        }
        // Making the new copy is a slice of its own.
        begin();
        m_timer.start();
        return;
    }
    if (!m_map->step(m_sliceBudget)) {
        m_timer.start();
        return;
    }
    m_map.reset();
    Project* copy = m_copy.release();
    drop();
    finish(copy);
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
    m_copy.reset();
    m_source = nullptr;
    m_listener = nullptr;
    m_listenerAlive.clear();
}
