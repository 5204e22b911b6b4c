#pragma once

#include <QSharedPointer>

class Project;

// The whole-project deep copy, for autosave and for saving for another controller
// family: every object new, every reference pointing into the copy, every list in the
// source's order. The source is only read.
class ProjectCloner
{
public:
    // Null for a null source. The caller owns the copy; it has no QObject parent.
    static Project* cloned(const Project* source);
    // A copy that other threads read while this one goes on editing, replacing or closing
    // the source (an upload). It belongs to no thread, so whichever holder lets go of it
    // last frees it; what reading fills in on first use is worked out here, so that
    // reading it from several threads at once writes nothing. Null for a null source.
    static QSharedPointer<Project> snapshot(const Project* source);
};
