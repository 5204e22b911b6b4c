#include "editing/setslavedriverscommand.h"

#include "model/hardware/channelitem.h"
#include "model/hardware/driver.h"
#include "model/hardware/projectelement.h"
#include "model/hardware/systemsettings.h"
#include "model/project.h"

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
        for (int i = 0; i < element->getChannelCount(); ++i) {
            const QSharedPointer<ChannelItem> channel = element->getChannelAt(i);
            if (channel && channel->getUniverseIndex() >= m_universesAfter) {
                m_unpatchedElements.append(element);
                break;
            }
        }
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

void SetSlaveDriversCommand::takeLines(int first, int last)
{
    m_patch.clear();
    m_taken.clear();
    if (first >= last)
        return;
    // Nothing points at the lines any more when they go.
    for (const QSharedPointer<ProjectElement>& element : m_project->getElementList()) {
        for (int i = 0; element && i < element->getChannelCount(); ++i) {
            const QSharedPointer<ChannelItem> channel = element->getChannelAt(i);
            if (channel && channel->getUniverseIndex() >= first && channel->getUniverseIndex() < last)
                m_patch.record(channel);
        }
    }
    for (const QSharedPointer<ChannelItem>& channel : m_patch.channels())
        channel->invalidateAddress();
    for (const QSharedPointer<UniverseHolder>& holder : m_project->getUniverseHolders()) {
        if (UniverseHolder::PutBack putBack = holder->takeUniverses(first, last))
            m_taken.append({holder, std::move(putBack)});
    }
}

void SetSlaveDriversCommand::putBackLines()
{
    for (const auto& taken : qAsConst(m_taken))
        taken.second();
    m_taken.clear();
    m_patch.apply();
}

void SetSlaveDriversCommand::redo()
{
    if (!m_project)
        return;
    if (removesLines())
        takeLines(m_universesAfter, m_universesBefore);
    setSlaves(m_after);
    if (!removesLines()) {
        if (!m_broughtKept) {
            keepBroughtValues();
        } else {
            // What the lines held when the addition was undone, without what a file had
            // brought there and the undo gave back.
            for (const QSharedPointer<UniverseHolder>& holder : m_project->getUniverseHolders())
                holder->takeUniverses(m_universesBefore, m_universesAfter);
            putBackLines();
        }
    }
    if (!m_patch.isEmpty())
        emit m_project->addressingUpdated();
}

void SetSlaveDriversCommand::undo()
{
    if (!m_project)
        return;
    // What the added lines got since the addition.
    if (!removesLines())
        takeLines(m_universesBefore, m_universesAfter);
    setSlaves(m_before);
    if (removesLines()) {
        putBackLines();
    } else {
        for (const auto& brought : qAsConst(m_brought))
            brought.second();
    }
    if (!m_patch.isEmpty())
        emit m_project->addressingUpdated();
}

void SetSlaveDriversCommand::keepBroughtValues()
{
    m_broughtKept = true;
    m_brought.clear();
    for (const QSharedPointer<UniverseHolder>& holder : m_project->getUniverseHolders()) {
        if (UniverseHolder::PutBack putBack = holder->takeUniverses(m_universesBefore, m_universesAfter)) {
            putBack();
            m_brought.append({holder, std::move(putBack)});
        }
    }
}
