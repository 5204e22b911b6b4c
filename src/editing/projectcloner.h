#pragma once

class Project;

// The whole-project deep copy, for autosave and for saving for another controller
// family: every object new, every reference pointing into the copy, every list in the
// source's order. The source is only read.
class ProjectCloner
{
public:
    // Null for a null source. The caller owns the copy; it has no QObject parent.
    static Project* cloned(const Project* source);
};
