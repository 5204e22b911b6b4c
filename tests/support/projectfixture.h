#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPair>
#include <QSize>
#include <QSharedPointer>
#include <QString>

#include <functional>
#include <memory>

class Project;
class ProjectElement;
class ProjectMovie;
class TpPage;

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
    // Adds what the simulation of a day needs, every name starting with "Sim":
    // - a location in UTC whose sun rises at 06:12 and sets at 18:47 every day, with the
    //   offsets +15 and -30 minutes (so sunrise events at 06:27, sunset events at 18:17);
    // - scenes on universe 0, no fades: "Sim morning" (channel 100 at 200), "Sim sunrise"
    //   (101 at 150), "Sim evening" (102 at 120), "Sim step 1" to "Sim step 3" (103 to 105
    //   at 90, 91, 92), "Sim delayed" (106 at 60), "Sim input" (107 at 80) and "Sim music"
    //   (the media player's channels: play, single, track 5, full volume);
    // - time events "Sim 07:00" (morning and music on), "Sim quarter past" (at 08:15 and
    //   20:15, toggles the status "Sim quarter"), "Sim 12:00" (starts "Sim sequence"),
    //   "Sim 22:30" (morning off), "Sim sunrise" (sunrise scene on) and "Sim sunset"
    //   (evening on, starts "Sim delay");
    // - "Sim delay" (90 s, the delayed scene on) and "Sim sequence" (steps of 5, 10 and 2 s,
    //   each switching its step scene on and the previous one off);
    // - the master's analog input 0 OnOff at 85/170 ("Sim switch on" and "Sim switch off"
    //   set the status "Sim switch"), analog input 1 of mode Value driving channel 200
    //   directly (BigWins), the DMX input in use with input 5 Multirange with ranges 0..99 and 100..255 (entering
    //   the upper range switches "Sim input" on, entering the lower one off);
    // - a media player at channel 300 whose tracks are "intro.wav" and, as track 5,
    //   "loop.wav".
    // Needs a project built by build(); the events come after the built ones.
    static void addSimulation(Project& project);
    // A plan element of a multimedia fixture patched at the address, its description
    // the given text: control (Stop 0..63, Play 64..127, Pause 128..191), mode (Single,
    // SingleRepeat, All, AllRepeat, Shuffle in steps of 50 from 0), track (track n at
    // (n - 1) * 20 to (n - 1) * 20 + 9, n from 1 to 12) and volume channels.
    static QSharedPointer<ProjectElement> addMediaPlayer(Project& project, int universe, int address,
                                                         const QString& description);
    // The media player of addMediaPlayer named `name`, split: its control, mode, track and
    // volume channels each at its own (universe, address) of `places`, as a user patches a
    // fixture over several lines and controllers.
    static QSharedPointer<ProjectElement> addSplitMediaPlayer(Project& project, const QString& name,
                                                              const QList<QPair<int, int>>& places);

    // Adds a plain group of the first two plan elements and a line template over the
    // third and sixth (both moving heads). Needs a project built with at least six fixtures.
    static void addElementGroups(Project& project);
    // Adds a touch-panel page "Widgets" holding one widget of each of the ten types, laid
    // out on the 1280 x 800 page with their own colours, texts and registered pictures
    // (to the first configuration, made when the project has none). Returns the page.
    static QSharedPointer<TpPage> addTouchpanelWidgets(Project& project);
    // Gives every stored look of the page's widgets a value other than its default, one
    // per `seed` (1 and up): each number `seed` more (or a later value of its enumeration),
    // each flag turned for an odd seed, each text, colour and font another, in the looks'
    // parts too. What a file keeps of a look is then seen to come back.
    static void varyTouchpanelLooks(TpPage& page, int seed = 1);
    // Gives every fill of the page's widgets a picture of its own, shown as the fill.
    static void addPicturesOfTheirOwn(TpPage& page);
    // The bytes of a PNG file of the size, all of one colour, as a user's picture file holds them.
    static QByteArray pictureFile(const QColor& color, const QSize& size = QSize(4, 4));
    // Adds to the first zone's phone page and to the global one an event control and an
    // event control with a value for each kind of element whose state a phone shows
    // (scene, mask, program, show, sequence, status, event, delay, zone; the global page
    // also the global zone), and a control of no type with a name and both flags. Needs a
    // project with at least one element of each kind and an event.
    static void addPhoneStateItems(Project& project);

    // Output settings on a few channels of the first line: some given through the
    // channel's object, some as values only (no object made).
    static void addChannelSettings(Project& project);

    // Adds what older files had no place for and a file must keep all the same: the first
    // zone outlined around the plan elements of the first row (which then stand in it); on
    // the first slave, where there is one, the DMX input in use with a count of 24 and
    // input 3 with a value range whose entering starts a new event "Slave range in"; a
    // Modbus input kept above the module's count with a control target and a range whose
    // leaving starts a new event "Kept range out".
    // Needs a project built with at least one zone, scene and event.
    static void addKeptSettings(Project& project);

    // Gives fields the other builders leave at their defaults a value of their own
    // (descriptions, times, colours, rotations, the project's and controllers' details,
    // phone pages and items), so that a round trip dropping one of them shows it.
    // Also calls addEveryTimeAndSetting.
    static void addEveryField(Project& project);
    // Gives the schedules, times, settings and flags of the project a value of their own:
    // the project's plan and background, a scene, mask, program and show, time events and
    // actions limited in time, delays and sequence steps, the location and transition
    // times, a digital input, inputs and value ranges, a PID controller, the global zone's
    // phone page and a second touch-panel configuration.
    static void addEveryTimeAndSetting(Project& project);
    // Adds two plan elements of a fixture type that holds every detail of the device
    // library (a split one among them), grouped by a line template.
    static void addEveryFixtureField(Project& project);
    // Adds one plan element of each kind of device (light, water, light and water, the
    // switched ones, switch, multimedia, moving head), each with the channels a device of
    // its kind has, patched on the first universe from `address`: "Colour spot" (every
    // light channel), "Water jet", "Ring fountain" (red, green, blue, dimmer, water), "Lit
    // switched jet", "Switched jet", "Pump", "Media box" (every media channel) and "Head"
    // (pan, tilt, dimmer, gobo, red, green, blue). Returns them in that order.
    static QList<QSharedPointer<ProjectElement>> addEveryKindOfDevice(Project& project, int address);
};
