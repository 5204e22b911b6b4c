#pragma once

#include <QSet>
#include <QStringList>

class Project;

// A project written out as text lines, one per object, with every reference to another
// object of the project given as its kind and index (as the project file stores it).
// Two projects with equal snapshots hold the same content; comparing snapshots line by
// line shows where two projects differ. A reference to an object outside the project
// reads "foreign", a missing one "-".
class ProjectSnapshot
{
public:
    static QStringList take(const Project& project);
    // The same, and besides what a file keeps beyond the project's own objects: its device
    // library and every stored property of the touch-panel pages, widgets and their parts.
    static QStringList takeWhole(const Project& project);
    // The whole project as far as a project file keeps it: without what the file has no
    // place for (the names of actions, the triggers of delays, the global zone's own
    // settings, a few looks of touch-panel widgets).
    static QStringList takeStored(const Project& project);
    // The first line where the two differ, with its neighbours, for a failure message.
    static QString firstDifference(const QStringList& expected, const QStringList& actual);
    // Fails the running test with that difference when there is one.
    static void verifySame(const QStringList& expected, const QStringList& actual);

    // Every object of the project (its elements, their parts, settings, inputs, users,
    // touch-panel objects and pictures), by address.
    static QSet<const void*> objects(const Project& project);
    // Every object that some object of the project refers to or is parented to.
    static QSet<const void*> references(const Project& project);
};
