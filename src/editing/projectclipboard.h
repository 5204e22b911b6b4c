/*
 * Keeps the last copied selection of project items in one typed list per kind, with a number
 * saying which list is in use. Each public setter passes its list to set(), which empties all
 * lists, stores the new one, records its kind and then emits selectionChanged(). A reader asks
 * getSelectionType() first and then calls the getter for that kind. The plain getters give the
 * held items themselves, while copy() and the getters built on it give new objects to insert
 * elsewhere.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QSharedPointer>

// Forward declarations are enough to hold these types in shared pointers, but code that
// instantiates copy() for one of them must include its header.
class EventAction;
class ProgramStep;
class ProjectDelay;
class ProjectElement;
class ProjectEvent;
class ProjectMask;
class ProjectMovie;
class ProjectProgram;
class ProjectScene;
class ProjectSequence;
class ProjectSequenceStep;
class ProjectZone;

// The program's own clipboard for project items: one kind at a time, held as shared
// pointers to the very items copied. It never touches the system clipboard and is not
// emptied when another project is opened.
class ProjectClipboard : public QObject
{
    Q_OBJECT

public:
    // The values skip 10 and 12, so they cannot serve as a dense index.
    enum SelectionType {
        Nothing = 0,
        Scenes = 1,
        Masks = 2,
        Programs = 3,
        ProgramSteps = 4,
        Sequences = 5,
        SequenceSteps = 6,
        Delays = 7,
        Events = 8,
        EventActions = 9,
        Elements = 11,
        Zones = 13,
        Movies = 14
    };
    Q_ENUM(SelectionType)

    static ProjectClipboard* getInstance();

    // Nothing until the first non-empty list is set. The result is a plain int to compare with
    // SelectionType values.
    int getSelectionType() const { return m_selectionType; }

    // The returned list is a separate container, so adding to it leaves the clipboard alone, but
    // its pointers lead to the held items: changing one changes it for every other holder too.
    QList<QSharedPointer<ProjectScene>> getScenes() const { return m_scenes; }
    QList<QSharedPointer<ProjectMask>> getMasks() const { return m_masks; }
    QList<QSharedPointer<ProjectProgram>> getPrograms() const { return m_programs; }
    QList<QSharedPointer<ProgramStep>> getProgramSteps() const { return m_programSteps; }
    QList<QSharedPointer<ProjectSequence>> getSequences() const { return m_sequences; }
    QList<QSharedPointer<ProjectSequenceStep>> getSequenceSteps() const { return m_sequenceSteps; }
    QList<QSharedPointer<ProjectDelay>> getDelays() const { return m_delays; }
    QList<QSharedPointer<ProjectEvent>> getEvents() const { return m_events; }
    QList<QSharedPointer<EventAction>> getEventActions() const { return m_eventActions; }
    QList<QSharedPointer<ProjectElement>> getElements() const { return m_elements; }
    QList<QSharedPointer<ProjectZone>> getZones() const { return m_zones; }
    QList<QSharedPointer<ProjectMovie>> getMovies() const { return m_movies; }

    // New copies of the held items, in no project.
    QList<QSharedPointer<ProjectScene>> getCopyScenes() const;
    QList<QSharedPointer<ProjectMask>> getCopyMasks() const;
    QList<QSharedPointer<EventAction>> getCopyEventActions() const;

    // New items made with the item type's copy constructor; null entries stay null.
    template <typename T>
    static QList<QSharedPointer<T>> copy(QList<QSharedPointer<T>> items)
    {
        QList<QSharedPointer<T>> copies;
        copies.reserve(items.size());
        // Order and length are kept, so indexes match the input: [a, null, a] gives three entries,
        // the two a's becoming two separate objects.
        for (const QSharedPointer<T>& item : items)
            copies.append(item ? QSharedPointer<T>(new T(*item)) : QSharedPointer<T>());
        return copies;
    }

public slots:
    // An empty list changes nothing; any other replaces what is held.
    void setScenes(QList<QSharedPointer<ProjectScene>> items) { set(m_scenes, items, Scenes); }
    void setMasks(QList<QSharedPointer<ProjectMask>> items) { set(m_masks, items, Masks); }
    void setPrograms(QList<QSharedPointer<ProjectProgram>> items) { set(m_programs, items, Programs); }
    void setProgramSteps(QList<QSharedPointer<ProgramStep>> items) { set(m_programSteps, items, ProgramSteps); }
    void setSequences(QList<QSharedPointer<ProjectSequence>> items) { set(m_sequences, items, Sequences); }
    void setSequenceSteps(QList<QSharedPointer<ProjectSequenceStep>> items)
    {
        set(m_sequenceSteps, items, SequenceSteps);
    }
    void setDelays(QList<QSharedPointer<ProjectDelay>> items) { set(m_delays, items, Delays); }
    void setEvents(QList<QSharedPointer<ProjectEvent>> items) { set(m_events, items, Events); }
    void setEventsActions(QList<QSharedPointer<EventAction>> items) { set(m_eventActions, items, EventActions); }
    void setElements(QList<QSharedPointer<ProjectElement>> items) { set(m_elements, items, Elements); }
    void setZones(QList<QSharedPointer<ProjectZone>> items) { set(m_zones, items, Zones); }
    void setMovies(QList<QSharedPointer<ProjectMovie>> items) { set(m_movies, items, Movies); }

signals:
    // Sent once the new list and its kind are both in place, so a directly connected slot reads
    // the new state. It is also sent when the new items are of the kind already held.
    void selectionChanged();

protected slots:
    void clearClipboard();

private:
    ProjectClipboard() = default;

    template <typename T>
    void set(QList<QSharedPointer<T>>& held, const QList<QSharedPointer<T>>& items, SelectionType type)
    {
        // With three masks held, setScenes() with an empty list leaves the masks and the kind
        // Masks, and no signal is sent. A list holding just null pointers is not empty and does
        // replace them.
        if (items.isEmpty())
            return;
        // Clearing first keeps at most one list filled. `items` refers to the setter's by-value
        // parameter, not to a member, so it survives the clearing even when a caller passes back
        // what a getter returned.
        clearClipboard();
        held = items;
        m_selectionType = type;
        emit selectionChanged();
    }

    // Changed together with the lists, in set() and clearClipboard(): a kind other than Nothing
    // means that its list is the one filled.
    int m_selectionType = Nothing;
    QList<QSharedPointer<ProjectScene>> m_scenes;
    QList<QSharedPointer<ProjectMask>> m_masks;
    QList<QSharedPointer<ProjectProgram>> m_programs;
    QList<QSharedPointer<ProgramStep>> m_programSteps;
    QList<QSharedPointer<ProjectSequence>> m_sequences;
    QList<QSharedPointer<ProjectSequenceStep>> m_sequenceSteps;
    QList<QSharedPointer<ProjectDelay>> m_delays;
    QList<QSharedPointer<ProjectEvent>> m_events;
    QList<QSharedPointer<EventAction>> m_eventActions;
    QList<QSharedPointer<ProjectElement>> m_elements;
    QList<QSharedPointer<ProjectZone>> m_zones;
    QList<QSharedPointer<ProjectMovie>> m_movies;
};
