#pragma once

#include "legacy/nv862_event.h"
#include "legacy/nv862_sequence.h"

#include <QList>
#include <QMap>

// The legacy events grouped from the association table, the delays that take part in
// sequences, and the sequence chains rebuilt from the delay actions that link them.
// Owns its events and sequences; the records belong to the memory image.
class Nv862_EventList
{
public:
    using EventMap = QMap<int, Nv862_Event*>;

    Nv862_EventList() = default;
    ~Nv862_EventList();
    Nv862_EventList(const Nv862_EventList&) = delete;
    Nv862_EventList& operator=(const Nv862_EventList&) = delete;

    // Stores the image and, when there is one, builds the list from it.
    void setExtFlash(ExtFlashType* image);
    ExtFlashType* getExtFlash() const { return m_image; }
    void createEventList();

    QList<int> keysInRange(int first, int last) const;
    QList<int> dmxEventsIndexes() const { return keysInRange(0, 1023); }
    QList<int> internalEventsIndexes() const { return keysInRange(1024, 2047); }
    QList<int> timerEventsIndexes() const { return keysInRange(2048, 3071); }
    QList<int> dmxOutEventsIndexes() const { return keysInRange(3072, 4095); }
    QList<int> delayEventsIndexes() const { return keysInRange(4096, 4607); }
    QList<int> sequenceEventsIndexes() const { return keysInRange(4608, 4735); }
    QList<int> remoteControlEventsIndexes() const { return keysInRange(4736, 4927); }
    QList<int> digitalInputEventsIndexes() const { return keysInRange(4928, 4975); }
    QList<Nv862_Event*> delayEvents() const;
    QList<Nv862_Event*> sequenceEvents() const;

    Nv862_Event* eventAt(int number) const { return m_events.value(number, nullptr); }
    Nv862_Event* delayEvent(int i) const { return eventAt(Nv862Image::firstDelayEvent + i); }
    Nv862_Event* sequenceEvent(int i) const { return eventAt(Nv862Image::firstSequenceEvent + i); }
    int size() const { return m_events.size(); }
    EventMap::const_iterator begin() const { return m_events.cbegin(); }
    EventMap::const_iterator end() const { return m_events.cend(); }

    static Nv862_Event* createEvent(unsigned short number) { return new Nv862_Event(number); }
    void addEventAction(EvAssocsType* record);
    void clearEventMap();
    void createSequenceStepList();

    const QList<int>& stepList() const { return m_stepList; }
    const QMap<int, Nv862_Sequence*>& sequences() const { return m_sequences; }
    const QMap<int, QList<int>>& chainLists() const { return m_chainLists; }

private:
    void createSequenceChainsMap();
    void createSequences();
    void clearSequences();

    QMap<int, Nv862_Sequence*> m_sequences;
    EventMap m_events;
    ExtFlashType* m_image = nullptr;
    QList<int> m_stepList;
    QMap<int, QList<int>> m_chainLists;
    QMap<int, int> m_chainMap;
};
