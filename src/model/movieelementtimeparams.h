/*
 * Bundles four times into one value that can be built in one go, taken over from an element by
 * assignment, and compared. The forward declaration is enough here because the assignments take
 * their element by reference.
 */
#pragma once

#include "model/movietime.h"

#include <QSharedPointer>

class AbstractMovieElement;

// The four times of a show element, the snapshot edit commands keep for undo.
struct MovieElementTimeParams
{
    MovieTime begin;
    MovieTime rising;
    MovieTime last;
    MovieTime falling;

    MovieElementTimeParams() = default;
    MovieElementTimeParams(MovieTime b, MovieTime r, MovieTime l, MovieTime f)
        : begin(b), rising(r), last(l), falling(f)
    {
    }
    MovieElementTimeParams& operator=(const AbstractMovieElement& element);
    MovieElementTimeParams& operator=(const QSharedPointer<AbstractMovieElement>& element);

    bool operator==(const MovieElementTimeParams& o) const
    {
        // All four must match, so a change of rising alone already makes two values differ.
        return begin == o.begin && rising == o.rising && last == o.last && falling == o.falling;
    }
    bool operator!=(const MovieElementTimeParams& o) const { return !(*this == o); }
};
