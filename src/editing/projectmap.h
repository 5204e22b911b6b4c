#pragma once

#include "model/projectconfigelement.h"

#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QVector>

#include <functional>
#include <vector>

class AnalogInputConfig;
class AnalogInputZoneConfig;
class AnalogModule;
class DigitalInputConfig;
class DigitalModule;
class DMXModbusModule;
class Driver;
class EventAction;
class Project;
class ProjectDelay;
class ProjectElement;
class ProjectElementGroup;
class ProjectEvent;
class ProjectMask;
class ProjectMovie;
class ProjectProgram;
class ProjectScene;
class ProjectSceneProgramGroup;
class ProjectSequence;
class ProjectStatus;
class ProjectZone;
class TpConfig;
class TpPage;
class TpWidget;
class User;

// Source-to-copy and copy-to-source correspondence of one kind of object, by identity.
template <typename T>
class ProjectMapPair
{
public:
    using Ptr = QSharedPointer<T>;

    void reserve(int count) { m_toCopy.reserve(count); }
    // Drops up to `count` correspondences (a large map's references are let go in pieces);
    // returns how many it dropped.
    int release(int count)
    {
        m_toSource.clear(); // only ever built to check a copy
        int dropped = 0;
        for (auto it = m_toCopy.begin(); dropped < count && it != m_toCopy.end(); ++dropped)
            it = m_toCopy.erase(it);
        if (m_toCopy.isEmpty())
            m_toCopy = {};
        return dropped;
    }
    void record(const Ptr& source, const Ptr& copy)
    {
        if (!source || !copy)
            return;
        m_toCopy.insert(source, copy);
        if (!m_toSource.isEmpty())
            m_toSource.clear();
    }
    // Null for null and for an object without a copy.
    Ptr copyOf(const Ptr& source) const { return source ? m_toCopy.value(source) : Ptr(); }
    Ptr sourceOf(const Ptr& copy) const
    {
        if (!copy)
            return {};
        // Built on first use: the copy itself only ever looks forward.
        if (m_toSource.isEmpty()) {
            m_toSource.reserve(m_toCopy.size());
            for (auto it = m_toCopy.cbegin(); it != m_toCopy.cend(); ++it)
                m_toSource.insert(it.value(), it.key());
        }
        return m_toSource.value(copy);
    }
    const QHash<Ptr, Ptr>& toCopy() const { return m_toCopy; }
    int size() const { return m_toCopy.size(); }

private:
    QHash<Ptr, Ptr> m_toCopy;
    mutable QHash<Ptr, Ptr> m_toSource;
};

// The work of one whole-project copy: copies everything of the source into the (new,
// empty) copy and points every reference of the copy at the copy's own objects. Lives
// only for one copy; it owns neither project.
class ProjectMap
{
public:
    // What the copy holds already: the family's defaults, or copies of the source's
    // controller settings and device library (made with the project for a copy).
    enum Start { FromDefaults, FromCopiedSettings };

    // All at once, or in steps: then the constructor copies nothing and each step() a
    // part, so that the copy can be spread over several turns of the event loop.
    enum Pace { AtOnce, InSteps };

    ProjectMap(const Project* source, Project* copy, Start start = FromDefaults);
    ProjectMap(const Project* source, Project* copy, Start start, Pace pace);

    bool valid() const { return m_valid; }

    // Does about `budget` more units of work (one is about a microsecond of copying on a
    // quiet machine, however many objects that is); true once the copy is whole. The
    // source must not change between steps: the copy would mix both states. A piece of
    // work done in one go that is heavier than what is left of the budget waits for the
    // next call, unless nothing was done yet.
    bool step(int budget);
    bool isFinished() const;
    // Lets go of about `budget` units of the map's references to both projects (dropping
    // those of the largest projects takes longer than a slice); true once none is left.
    // The map answers no lookup after it began.
    bool release(int budget);

    // The copy of a scene, mask, program, show, sequence, status, event, delay, zone or
    // touch-panel configuration; null for anything else and for an element not copied.
    QSharedPointer<ProjectConfigElement> clonedElement(const QSharedPointer<ProjectConfigElement>& source) const;
    QSharedPointer<ProjectConfigElement> sourceElement(const QSharedPointer<ProjectConfigElement>& copy) const;

    // The correspondences, for callers that check a copy.
    const ProjectMapPair<ProjectScene>& scenes() const { return m_scenes; }
    const ProjectMapPair<ProjectEvent>& events() const { return m_events; }
    const ProjectMapPair<AnalogInputConfig>& inputs() const { return m_inputs; }
    const ProjectMapPair<AnalogInputZoneConfig>& inputZones() const { return m_inputZones; }

private:
    // One stage of the copy: how many items it has and the work of one item, which returns
    // about how long it took, in units of the budget.
    struct Step
    {
        std::function<int()> count;
        std::function<int(ProjectMap*, int)> run;
        // What a piece of work done in one go weighs, known before it runs; 0 for the
        // steps item by item, whose items tell their weight as they go.
        int weight = 0;
    };

    void planSteps();

    static constexpr int sElementChunk = 100;
    // References let go per unit of the budget.
    static constexpr int sReleasedPerUnit = 6;

    void copyProperties();
    void cloneSystemSettings();
    void updateDrivers();
    int copyElement(int index);
    int addCopiedElements(int chunk);
    int copyElementGroup(int index);
    int setElementGroup(int index);
    void recordGlobalZone();
    int copyZone(int index);
    int copySceneProgramGroup(int index);
    int copyScene(int index);
    int copyMask(int index);
    int copyProgram(int index);
    int copyMovie(int index);
    int copyEvent(int index);
    int copyDelay(int index);
    int copySequence(int index);
    int copyStatus(int index);
    void cloneUsers();
    int copyTouchPanelConfig(int index);
    int copyEventActions(int index);
    int copyDelayActions(int index);
    void copyTouchPanelActions();
    void copySmartphoneConfig();
    void copyPidConfig();
    int fixProgram(int index);
    void copyDependencies();
    void copyImageResources();

    void recordModule(DMXModbusModule* source, DMXModbusModule* copy);
    void recordAnalogModule(AnalogModule* source, AnalogModule* copy);
    void recordDigitalModule(DigitalModule* source, DigitalModule* copy);
    void recordInput(const QSharedPointer<AnalogInputConfig>& source, const QSharedPointer<AnalogInputConfig>& copy);
    void copyEventActionList(const ProjectEvent* source, ProjectEvent* copy);
    void fixAction(const EventAction& source, EventAction& copy) const;
    void fixMovie(const ProjectMovie& source, ProjectMovie& copy) const;
    void fixInputTargets(const AnalogInputConfig& source, AnalogInputConfig& copy) const;
    // Takes a copied element out of the source: its project and its QObject parent.
    void adopt(ProjectConfigElement* copy) const;

    ProjectMapPair<ProjectElement> m_elements;              // 1
    ProjectMapPair<ProjectElementGroup> m_elementGroups;    // 2
    ProjectMapPair<ProjectZone> m_zones;                    // 3
    ProjectMapPair<ProjectScene> m_scenes;                  // 4
    ProjectMapPair<ProjectMask> m_masks;                    // 5
    ProjectMapPair<ProjectProgram> m_programs;              // 6
    ProjectMapPair<ProjectEvent> m_events;                  // 7
    ProjectMapPair<ProjectDelay> m_delays;                  // 8
    ProjectMapPair<ProjectSequence> m_sequences;            // 9
    ProjectMapPair<ProjectMovie> m_movies;                  // 10
    ProjectMapPair<ProjectStatus> m_statuses;               // 11
    ProjectMapPair<ProjectSceneProgramGroup> m_groups;      // 12
    ProjectMapPair<TpConfig> m_tpConfigs;                   // 13
    ProjectMapPair<TpPage> m_tpPages;                       // 14
    ProjectMapPair<TpWidget> m_tpWidgets;                   // 15
    ProjectMapPair<Driver> m_drivers;                       // 18
    ProjectMapPair<User> m_users;                           // 22
    ProjectMapPair<DMXModbusModule> m_modules;              // 23
    ProjectMapPair<AnalogInputConfig> m_inputs;             // 24
    ProjectMapPair<AnalogInputZoneConfig> m_inputZones;     // 25
    ProjectMapPair<DigitalInputConfig> m_digitalInputs;     // 26

    // The plan elements' copies in source order, and each one's source group, until the
    // groups are copied.
    QList<QSharedPointer<ProjectElement>> m_elementCopies;
    QVector<QSharedPointer<ProjectElementGroup>> m_sourceGroups;

    std::vector<Step> m_steps;
    int m_step = 0;
    int m_item = 0;

    const Project* m_source = nullptr;
    Project* m_copy = nullptr;
    Start m_start = FromDefaults;
    bool m_valid = false;
};
