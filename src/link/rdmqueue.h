#pragma once

#include "link/rdmcommands.h"

#include <QMetaType>
#include <QObject>
#include <QRecursiveMutex>
#include <deque>
#include <utility>

// The commands waiting for the session's thread; the GUI thread pushes, the session
// thread takes the head. Every operation holds the lock for its whole run.
class RdmQueue
{
    Q_GADGET

public:
    enum RdmPriority : quint8 { HighPriority = 0, NormalPriority = 1 };
    Q_ENUM(RdmPriority)

    void push_front(const QSharedPointer<RdmCommandBase>& command);
    void push_back(const QSharedPointer<RdmCommandBase>& command);
    void push_front(const RdmCommandList& commands);
    void push_back(const RdmCommandList& commands);
    QSharedPointer<RdmCommandBase> pop_front();
    bool isEmpty() const;
    int size() const;
    void reorderFirst(const RdmUid& uid);
    void removeAll(const RdmUid& uid);
    void removeAll(const RdmUid& uid, std::pair<int, int> range);

private:
    template <typename Drop>
    void removeIf(Drop drop);

    std::deque<QSharedPointer<RdmCommandBase>> m_commands;
    mutable QRecursiveMutex m_mutex;
};

Q_DECLARE_METATYPE(RdmQueue::RdmPriority)
