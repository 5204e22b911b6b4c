#include "legacy/nv862_eventlist.h"

using namespace Nv862Image;

Nv862_EventList::~Nv862_EventList()
{
    clearSequences();
    clearEventMap();
}

void Nv862_EventList::setExtFlash(ExtFlashType* image)
{
    m_image = image;
    if (m_image)
        createEventList();
}

void Nv862_EventList::createEventList()
{
    if (!m_image)
        return;
    createSequenceStepList();
    auto* records = reinterpret_cast<EvAssocsType*>(m_image->bytes + assocTable);
    for (int i = 0; i < assocCount; ++i)
        addEventAction(records + i);
    createSequenceChainsMap();

    for (int s : sequenceEventsIndexes()) {
        QList<int> chain{s};
        // A chain that leads back into itself stops before the repeated event.
        for (int current = s;;) {
            const auto next = m_chainMap.constFind(current);
            if (next == m_chainMap.constEnd() || chain.contains(next.value()))
                break;
            chain.append(next.value());
            current = next.value();
        }
        m_chainLists.insert(s, chain);
    }
    createSequences();
}

QList<int> Nv862_EventList::keysInRange(int first, int last) const
{
    QList<int> keys;
    for (auto it = m_events.lowerBound(first); it != m_events.cend() && it.key() <= last; ++it)
        keys.append(it.key());
    return keys;
}

QList<Nv862_Event*> Nv862_EventList::delayEvents() const
{
    QList<Nv862_Event*> found;
    for (int number : delayEventsIndexes())
        found.append(m_events.value(number));
    return found;
}

QList<Nv862_Event*> Nv862_EventList::sequenceEvents() const
{
    QList<Nv862_Event*> found;
    for (int number : sequenceEventsIndexes())
        found.append(m_events.value(number));
    return found;
}

void Nv862_EventList::addEventAction(EvAssocsType* record)
{
    const int number = record->eventNumber();
    if (number > lastEventNumber)
        return;
    Nv862_Event*& event = m_events[number];
    if (!event)
        event = createEvent(quint16(number));
    event->addAction(record);
}

void Nv862_EventList::clearEventMap()
{
    qDeleteAll(m_events);
    m_events.clear();
}

void Nv862_EventList::createSequenceStepList()
{
    if (!m_image)
        return;
    for (int k = 0; k < delayCount; ++k) {
        if (m_image->u32(delayTable + 4 * k) < sequenceStepLimit)
            m_stepList.append(k);
    }
}

void Nv862_EventList::createSequenceChainsMap()
{
    QList<Nv862_Event*> linking = delayEvents();
    linking += sequenceEvents();
    for (Nv862_Event* event : linking) {
        for (const EvAssocsType* record : event->delayActions()) {
            if (m_stepList.contains(record->parameter())) {
                m_chainMap.insert(event->getIndex(), record->parameter() + firstDelayEvent);
                break;
            }
        }
    }
}

void Nv862_EventList::createSequences()
{
    for (auto it = m_chainLists.cbegin(); it != m_chainLists.cend(); ++it) {
        auto* sequence = new Nv862_Sequence;
        for (int number : it.value()) {
            if (Nv862_Event* event = eventAt(number))
                sequence->addStep(event);
        }
        delete m_sequences.value(it.key(), nullptr);
        m_sequences.insert(it.key(), sequence);
    }
}

void Nv862_EventList::clearSequences()
{
    qDeleteAll(m_sequences);
    m_sequences.clear();
}
