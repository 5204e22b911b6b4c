#pragma once

#include <QList>

#include <functional>

// A thing of a project that keeps values per universe: a scene's or a mask's values, a
// stream show's frames. The project lists every one of them (Project::getUniverseHolders),
// so that whatever takes a universe away, puts it back or writes what it holds meets them
// all, and a kind added later is met everywhere at once.
class UniverseHolder
{
public:
    // Puts back what a take took, as it was; empty when nothing was taken.
    using PutBack = std::function<void()>;

    virtual ~UniverseHolder();

    // The universes it holds values for, ascending.
    virtual QList<int> heldUniverses() const = 0;
    // Takes out what it holds on the universes from `first` to `last` - 1, announced as a
    // change. Whoever keeps the answer keeps the holder alive with it.
    virtual PutBack takeUniverses(int first, int last) = 0;
};
