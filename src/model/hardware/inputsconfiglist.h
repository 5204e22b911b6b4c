#pragma once

#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QtGlobal>

#include <algorithm>

// The inputs of a module by address, in the order they were added. Addresses stay
// distinct under addInput(config) and setAddress; addInput(config, address) restores
// an address as given (the project reader needs that).
template <typename Config>
class InputsConfigList
{
public:
    using ConfigPtr = QSharedPointer<Config>;
    using Entry = QPair<int, ConfigPtr>;

    explicit InputsConfigList(int maxInputsCount = 512)
        : m_maxInputsCount(maxInputsCount)
    {
    }

    int count() const { return m_entries.size(); }
    int maxInputsCount() const { return m_maxInputsCount; }

    // At the lowest free address; the position of the input, or -1 when the list is full.
    int addInput(const ConfigPtr& config)
    {
        if (!m_entries.isEmpty() && m_entries.size() >= m_maxInputsCount)
            return -1;
        const QList<int> used = addresses();
        int address = 0;
        while (used.contains(address))
            ++address;
        m_entries.append(qMakePair(address, config));
        return indexOf(config);
    }

    int addInput(const ConfigPtr& config, int address)
    {
        m_entries.append(qMakePair(address, config));
        return indexOf(config);
    }

    // Moves the input at `address` to `newAddress`, or to the nearest free address above
    // it, else the lowest free one below it. Returns the new address, -1 when no input has
    // `address`.
    int setAddress(int address, int newAddress)
    {
        int index = -1;
        for (int i = 0; i < m_entries.size() && index < 0; ++i) {
            if (m_entries.at(i).first == address)
                index = i;
        }
        if (index < 0)
            return -1;
        QList<int> taken = addresses();
        taken.removeAll(address);
        int target = newAddress;
        if (taken.contains(newAddress)) {
            target = firstFree(taken, newAddress + 1, m_maxInputsCount);
            if (target < 0 && newAddress > 0)
                target = firstFree(taken, 0, newAddress);
            if (target < 0)
                target = newAddress;
        }
        m_entries[index].first = target;
        return target;
    }

    // Drops every input whose address no longer fits; a negative maximum is ignored.
    void setMaxInputsCount(int max)
    {
        if (max < 0)
            return;
        m_maxInputsCount = max;
        for (int i = m_entries.size() - 1; i >= 0; --i) {
            if (m_entries.at(i).first >= max)
                m_entries.removeAt(i);
        }
    }

    // Deep copy: new configuration objects at the same addresses.
    void copyFrom(const InputsConfigList& other)
    {
        if (this == &other)
            return;
        m_entries.clear();
        m_maxInputsCount = other.m_maxInputsCount;
        for (const Entry& entry : other.m_entries) {
            if (entry.second)
                m_entries.append(qMakePair(entry.first, ConfigPtr::create(*entry.second)));
        }
    }

    ConfigPtr atAddress(int address) const
    {
        for (const Entry& entry : m_entries) {
            if (entry.first == address)
                return entry.second;
        }
        return {};
    }

    ConfigPtr atIndex(int index) const
    {
        return (index >= 0 && index < m_entries.size()) ? m_entries.at(index).second : ConfigPtr();
    }

    int addressAtIndex(int index) const
    {
        return (index >= 0 && index < m_entries.size()) ? m_entries.at(index).first : -1;
    }

    // Position of the first entry holding this very object.
    int indexOf(const ConfigPtr& config) const
    {
        for (int i = 0; i < m_entries.size(); ++i) {
            if (m_entries.at(i).second == config)
                return i;
        }
        return -1;
    }

    int addressOf(const ConfigPtr& config) const { return addressAtIndex(indexOf(config)); }

    QList<int> addresses() const
    {
        QList<int> result;
        result.reserve(m_entries.size());
        for (const Entry& entry : m_entries)
            result.append(entry.first);
        return result;
    }

    void removeLast() { m_entries.removeLast(); }

    void sortByAddress(Qt::SortOrder order)
    {
        if (order == Qt::AscendingOrder)
            std::sort(m_entries.begin(), m_entries.end(),
                      [](const Entry& a, const Entry& b) { return a.first < b.first; });
        else
            std::sort(m_entries.begin(), m_entries.end(),
                      [](const Entry& a, const Entry& b) { return a.first > b.first; });
    }

private:
    static int firstFree(const QList<int>& taken, int from, int to)
    {
        for (int a = from; a < to; ++a) {
            if (!taken.contains(a))
                return a;
        }
        return -1;
    }

    QList<Entry> m_entries;
    int m_maxInputsCount;
};
