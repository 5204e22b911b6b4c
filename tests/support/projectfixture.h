#pragma once

#include <QSharedPointer>
#include <QString>

#include <functional>
#include <memory>

class Project;
class ProjectMovie;

// Builds realistic projects of every family for tests and benchmarks: controllers and
// users, scenes with values on several universes, masks, scene and program groups,
// programs stepping through the scenes, statuses, zones, delays, sequences and events
// whose actions use all of them. Shows, element groups and cross references are added
// by the functions below, on a built project.
class ProjectFixture
{
public:
    struct Options
    {
        QString family = QStringLiteral("NV515");
        int slaves = 0;     // slave controllers, where the family allows them
        int universes = 2;  // universes that scenes spread their values over
        int scenes = 8;
        int masks = 2;
        int groups = 2;
        int programs = 3;
        int stepsPerProgram = 4;
        int statuses = 4;
        int zones = 2;
        int users = 2;
        int delays = 2;
        int sequences = 2;
        int events = 6;
        int fixtures = 0;   // plan elements of three fixture types, patched over the universes
    };

    // The project, without parent; the caller owns it.
    static std::unique_ptr<Project> build(const Options& options);
    static std::unique_ptr<Project> build(const QString& family);
    // The options that give the largest project the family allows.
    static Options largest(const QString& family);

    // Makes the first scene, mask, program, sequence, delay, status, zone, group and
    // event, and the second page of a new touch-panel configuration, used from every
    // place of the project that can refer to them (actions of events, delays and sequence
    // steps, status conditions, program steps and end events, smartphone items,
    // touch-panel widgets, input controls and ranges, users, element zones and groups).
    // Also adds what a deep copy must keep: a panel-signal action, a keyboard action, an
    // action without target, pictures, page users and a log book. Needs a project built
    // with at least two of each kind and two users.
    static void addCrossReferences(Project& project);
    // Adds a stream show with a few stored frames and an editable show whose layers play
    // the first scene (twice, on two layers), the first program and the stream show; the
    // editable show lies in the first zone and group and ends with the first event. The
    // second event, the first zone's smartphone page and (when there is one) a widget of
    // the first touch-panel configuration play the stream. With plan elements, the first
    // two become a group. Needs a project built with at least one of each kind and two
    // events.
    static void addShowsAndGroups(Project& project);
    // The project drops its cross references when it is deleted; a test that wants the
    // elements freed before that calls this.
    static void releaseReferences(Project& project);
    // Adds a show that goes to the controllers (sent even when no event starts it): the
    // project's first scene fades in and out over its length. Needs a project with scenes.
    static QSharedPointer<ProjectMovie> addShow(Project& project, const QString& name, int lengthMs);

    // Adds a stream show of three stored frames (universes 0 and 1) and an edited show of
    // four layers with a scene, a program and a stream element, markers, fade, zone,
    // group and chain event set. Needs at least one scene, program, event, zone and group.
    static void addShows(Project& project);
    // Adds a plain group of the first two plan elements and a line template over the
    // third and sixth (both moving heads). Needs a project built with at least six fixtures.
    static void addElementGroups(Project& project);
};
