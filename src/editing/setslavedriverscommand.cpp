#include "editing/setslavedriverscommand.h"

#include "model/hardware/channelitem.h"
#include "model/hardware/driver.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"
#include "model/projectmask.h"

#include <QCoreApplication>

SetSlaveDriversCommand::SetSlaveDriversCommand(Project* project, const QList<Slave>& slaves, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_project(project)
    , m_after(slaves)
{
    setText(QCoreApplication::translate("SetSlaveDriversCommand", "Change slave controllers"));
    if (!m_project)
        return;
    const QSharedPointer<SystemSettings> settings = m_project->getSystemSettings();
    for (int i = 0; i < settings->getSlaveDriverCount(); ++i) {
        const QSharedPointer<Driver> slave = settings->getSlaveDriverAt(i);
        m_before.append({slave, slave->getName(), slave->getAddress()});
    }
    m_universesBefore = settings->getDmxUniverseCount();
    m_universesAfter = settings->getMasterDriver() ? settings->getMasterDriver()->getDmxLineCount() : 0;
    for (const Slave& slave : qAsConst(m_after)) {
        if (slave.driver)
            m_universesAfter += slave.driver->getDmxLineCount();
    }
    if (!removesLines())
        return;
    for (const QSharedPointer<ProjectElement>& element : m_project->getElementList()) {
        if (!element)
            continue;
        bool unpatched = false;
        for (int i = 0; i < element->getChannelCount(); ++i) {
            const QSharedPointer<ChannelItem> channel = element->getChannelAt(i);
            if (channel && channel->getUniverseIndex() >= m_universesAfter) {
                m_patch.record(channel);
                unpatched = true;
            }
        }
        if (unpatched)
            m_unpatchedElements.append(element);
    }
}

SetSlaveDriversCommand::~SetSlaveDriversCommand() = default;

void SetSlaveDriversCommand::setSlaves(const QList<Slave>& slaves)
{
    const QSharedPointer<SystemSettings> settings = m_project->getSystemSettings();
    // The slaves both lists begin with stay where they are; the rest go from the end.
    int kept = 0;
    while (kept < slaves.size() && kept < settings->getSlaveDriverCount()
           && settings->getSlaveDriverAt(kept) == slaves.at(kept).driver)
        ++kept;
    while (settings->getSlaveDriverCount() > kept)
        settings->removeSlaveDriver(settings->getSlaveDriverCount() - 1);
    for (int i = kept; i < slaves.size(); ++i)
        settings->addSlaveDriver(slaves.at(i).driver);
    for (const Slave& slave : slaves) {
        if (!slave.driver)
            continue;
        slave.driver->setName(slave.name);
        slave.driver->setAddress(slave.address);
    }
}

void SetSlaveDriversCommand::redo()
{
    if (!m_project)
        return;
    if (removesLines()) {
        // Nothing points at the lines any more when they go.
        for (const QSharedPointer<ChannelItem>& channel : m_patch.channels())
            channel->invalidateAddress();
        m_taken.clear();
        const auto take = [this](const QSharedPointer<ProjectScene>& scene) {
            if (!scene)
                return;
            ProjectScene::TakenUniverses taken = scene->takeUniversesFrom(m_universesAfter);
            if (!taken.isEmpty())
                m_taken.append({scene, taken});
        };
        for (const QSharedPointer<ProjectScene>& scene : m_project->getProjectSceneList())
            take(scene);
        for (const QSharedPointer<ProjectMask>& mask : m_project->getProjectMaskList())
            take(mask);
    }
    setSlaves(m_after);
    if (!m_patch.isEmpty())
        emit m_project->addressingUpdated();
}

void SetSlaveDriversCommand::undo()
{
    if (!m_project)
        return;
    setSlaves(m_before);
    for (const auto& taken : qAsConst(m_taken))
        taken.first->putBackUniverses(taken.second);
    m_taken.clear();
    m_patch.apply();
    if (!m_patch.isEmpty())
        emit m_project->addressingUpdated();
}
