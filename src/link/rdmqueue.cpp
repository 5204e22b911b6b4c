#include "link/rdmqueue.h"

#include <algorithm>

void RdmQueue::push_front(const QSharedPointer<RdmCommandBase>& command)
{
    QMutexLocker locker(&m_mutex);
    m_commands.push_front(command);
}

void RdmQueue::push_back(const QSharedPointer<RdmCommandBase>& command)
{
    QMutexLocker locker(&m_mutex);
    m_commands.push_back(command);
}

void RdmQueue::push_front(const RdmCommandList& commands)
{
    QMutexLocker locker(&m_mutex);
    m_commands.insert(m_commands.begin(), commands.begin(), commands.end());
}

void RdmQueue::push_back(const RdmCommandList& commands)
{
    QMutexLocker locker(&m_mutex);
    m_commands.insert(m_commands.end(), commands.begin(), commands.end());
}

QSharedPointer<RdmCommandBase> RdmQueue::pop_front()
{
    QMutexLocker locker(&m_mutex);
    if (m_commands.empty())
        return {};
    QSharedPointer<RdmCommandBase> head = m_commands.front();
    m_commands.pop_front();
    return head;
}

bool RdmQueue::isEmpty() const
{
    QMutexLocker locker(&m_mutex);
    return m_commands.empty();
}

int RdmQueue::size() const
{
    QMutexLocker locker(&m_mutex);
    return int(m_commands.size());
}

void RdmQueue::reorderFirst(const RdmUid& uid)
{
    QMutexLocker locker(&m_mutex);
    std::stable_partition(m_commands.begin(), m_commands.end(), [&uid](const QSharedPointer<RdmCommandBase>& command) {
        auto* addressed = dynamic_cast<RdmCommand*>(command.data());
        return addressed && addressed->device().uid == uid;
    });
}

template <typename Drop>
void RdmQueue::removeIf(Drop drop)
{
    QMutexLocker locker(&m_mutex);
    m_commands.erase(std::remove_if(m_commands.begin(), m_commands.end(),
                                    [&drop](const QSharedPointer<RdmCommandBase>& command) {
                                        if (!command)
                                            return true;
                                        auto* addressed = dynamic_cast<RdmCommand*>(command.data());
                                        return addressed && drop(*addressed);
                                    }),
                     m_commands.end());
}

void RdmQueue::removeAll(const RdmUid& uid)
{
    removeIf([&uid](const RdmCommand& command) { return command.device().uid == uid; });
}

void RdmQueue::removeAll(const RdmUid& uid, std::pair<int, int> range)
{
    const int low = std::min(range.first, range.second);
    const int high = std::max(range.first, range.second);
    removeIf([&](const RdmCommand& command) {
        const int sub = command.device().subDevice;
        return command.device().uid == uid && sub >= low && sub < high;
    });
}
