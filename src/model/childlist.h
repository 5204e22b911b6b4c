#pragma once

#include <QList>
#include <QSharedPointer>

#include <algorithm>

// The ordered child lists of programs, events and sequences share these rules: indexed
// reads outside the list give null, a removal outside it does nothing, an insertion
// index is clamped into the list.
namespace ChildList {

template <typename T>
QSharedPointer<T> at(const QList<QSharedPointer<T>>& list, int index)
{
    return index >= 0 && index < list.size() ? list.at(index) : QSharedPointer<T>();
}

// Returns the index the item went to.
template <typename T>
int insert(QList<QSharedPointer<T>>& list, int index, const QSharedPointer<T>& item)
{
    index = std::clamp(index, 0, int(list.size()));
    list.insert(index, item);
    return index;
}

template <typename T>
bool removeAt(QList<QSharedPointer<T>>& list, int index)
{
    if (index < 0 || index >= list.size())
        return false;
    list.removeAt(index);
    return true;
}

} // namespace ChildList
