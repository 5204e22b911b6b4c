/*
 * Carries project items through a drag or the clipboard within the process. Each typed setter
 * packs its list into a variant and passes it to store(), which keeps the variant in m_items and
 * announces the format through QMimeData; the matching getter unpacks it from m_items, never from
 * the bytes. Scenes, programs and stream shows are also wrapped as show elements, laid end to end,
 * so the same data can go on a timeline. Those elements live in a single map, so a later setter
 * that builds elements replaces the earlier ones.
 */
#include "model/nvmimedata.h"

#include "model/eventaction.h"
#include "model/movieprogram.h"
#include "model/moviescene.h"
#include "model/moviestream.h"
#include "model/hardware/projectzone.h"
#include "model/programstep.h"
#include "model/projectdelay.h"
#include "model/projectevent.h"
#include "model/projectmask.h"
#include "model/projectmovie.h"
#include "model/projectprogram.h"
#include "model/projectscene.h"
#include "model/projectsceneprogramgroup.h"
#include "model/projectsequence.h"
#include "model/projectsequencestep.h"
#include "model/projectstatus.h"

#include <QDataStream>

namespace {

// An empty list becomes an invalid variant, which store() takes as a request to remove the format.
// A has…() query then never reports a format set from an empty list.
template <typename T>
QVariant nvMimeDataPack(const QList<QSharedPointer<T>>& list)
{
    return list.isEmpty() ? QVariant() : QVariant::fromValue(list);
}

template <typename T>
QList<QSharedPointer<T>> nvMimeDataUnpack(const QVariant& value)
{
    // The stored type must match exactly. A format that was never set yields an invalid variant,
    // which fails this test and gives an empty list.
    if (value.userType() != qMetaTypeId<QList<QSharedPointer<T>>>())
        return {};
    return value.value<QList<QSharedPointer<T>>>();
}

} // namespace

// These names serve both as MIME formats and as keys of m_items, so each must stay unique. The
// text is only a label; the type check in nvMimeDataUnpack() relies on the variant's real type,
// not on this spelling.
const QString NvMimeData::m_sceneMimeType = QStringLiteral("QList<QSharedPointer<ProjectScene>>");
const QString NvMimeData::m_maskMimeType = QStringLiteral("QList<QSharedPointer<ProjectMask>>");
const QString NvMimeData::m_programMimeType = QStringLiteral("QList<QSharedPointer<ProjectProgram>>");
const QString NvMimeData::m_movieMimeType = QStringLiteral("QList<QSharedPointer<ProjectMovie>>");
const QString NvMimeData::m_sequenceMimeType = QStringLiteral("QList<QSharedPointer<ProjectSequence>>");
const QString NvMimeData::m_zoneMimeType = QStringLiteral("QList<QSharedPointer<ProjectZone>>");
const QString NvMimeData::m_statusMimeType = QStringLiteral("QList<QSharedPointer<ProjectStatus>>");
const QString NvMimeData::m_delayMimeType = QStringLiteral("QList<QSharedPointer<ProjectDelay>>");
const QString NvMimeData::m_eventMimeType = QStringLiteral("QList<QSharedPointer<ProjectEvent>>");
const QString NvMimeData::m_configElementGroupType = QStringLiteral("QList<QSharedPointer<ProjectSceneProgramGroup>>");
const QString NvMimeData::m_eventActionMimeType = QStringLiteral("QList<QSharedPointer<EventAction>>");
const QString NvMimeData::m_programStepMimeType = QStringLiteral("QList<QSharedPointer<ProgramStep>>");
const QString NvMimeData::m_sequenceStepMimeType = QStringLiteral("QList<QSharedPointer<ProjectSequenceStep>>");
const QString NvMimeData::m_elementMimeType = QStringLiteral("QList<QSharedPointer<ProjectElement>>");
const QString NvMimeData::m_elementGroupMimeType = QStringLiteral("QList<QSharedPointer<ProjectElementGroup>>");
const QString NvMimeData::m_channelItemMimeType = QStringLiteral("QList<QSharedPointer<ChannelItem>>");
const QString NvMimeData::m_elementsToSplit = QStringLiteral("NvDesigner/ElementsToSplit");
// Has no entry in m_items: its elements are kept in m_movieElements and only the row and time go
// into the format's bytes.
const QString NvMimeData::m_movieElementsMimeType = QStringLiteral("MovieElements");

void NvMimeData::setMovieElements(const MovieElementMap& elements, int sourceRow, int sourceTime)
{
    // The lists are held by shared pointer, so the map refers to the caller's lists and elements
    // rather than to duplicates.
    m_movieElements = elements;
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    // Must match the byte order set in getMovieElementsData().
    stream.setByteOrder(QDataStream::BigEndian);
    // Negative values survive the trip: -1 is written as the highest unsigned value and the
    // reader's cast through qint32 turns it back into -1.
    stream << quint32(sourceRow) << quint32(sourceTime);
    setData(m_movieElementsMimeType, payload);
}

bool NvMimeData::getMovieElementsData(int* sourceRow, int* sourceTime) const
{
    const QByteArray payload = data(m_movieElementsMimeType);
    // Two 32-bit values take 8 bytes. Checking before reading means the caller's variables are
    // untouched when this returns false.
    if (payload.size() < 8)
        return false;
    QDataStream stream(payload);
    stream.setByteOrder(QDataStream::BigEndian);
    quint32 row = 0;
    quint32 time = 0;
    stream >> row >> time;
    if (sourceRow)
        *sourceRow = int(qint32(row));
    if (sourceTime)
        *sourceTime = int(qint32(time));
    return true;
}

// Moves the elements it is given, so it expects ones made for this drag, as its callers in this
// file do. With an empty list, as from shows without a single stream, it announces nothing.
void NvMimeData::setMovieElementsOf(const MovieElementList& elements)
{
    if (elements.isEmpty())
        return;
    auto list = QSharedPointer<MovieElementList>::create();
    MovieTime at(0);
    for (const QSharedPointer<AbstractMovieElement>& element : elements) {
        // Position first, then read the end: if the first element ends at 3000, the second starts
        // at 3000, leaving no gap or overlap.
        element->setPosition(at);
        at = element->end();
        list->append(element);
    }
    // All elements go into one list at row offset 0, with source row and time 0 because they do
    // not come from a timeline.
    setMovieElements({{0, list}}, 0, 0);
}

// Keeps m_items and the QMimeData formats in step; changing one without the other would make
// hasFormat() and the getters disagree.
void NvMimeData::store(const QString& format, const QVariant& value, int count)
{
    if (!value.isValid()) {
        m_items.remove(format);
        removeFormat(format);
        return;
    }
    m_items.insert(format, value);
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    // Only the number of items is written, so three scenes give the value 3; the items themselves
    // stay in m_items.
    stream << qint32(count);
    setData(format, payload);
}

// Looks in the held values first, then falls back to the base class, which covers formats such as
// the show elements that have no entry in m_items.
bool NvMimeData::hasFormat(const QString& mimeType) const
{
    return m_items.contains(mimeType) || QMimeData::hasFormat(mimeType);
}

QStringList NvMimeData::formats() const
{
    // Complete without consulting m_items, since store() and setVariant() call setData() for each
    // value they insert.
    return QMimeData::formats();
}

// Offers the scenes in two forms: as a list for getScenes() and as new MovieScene elements for a
// timeline.
void NvMimeData::setScenes(const QList<QSharedPointer<ProjectScene>>& items)
{
    store(m_sceneMimeType, nvMimeDataPack(items), items.size());
    MovieElementList elements;
    for (const QSharedPointer<ProjectScene>& scene : items)
        elements.append(QSharedPointer<MovieScene>::create(scene));
    setMovieElementsOf(elements);
}

QList<QSharedPointer<ProjectScene>> NvMimeData::getScenes() const
{
    return nvMimeDataUnpack<ProjectScene>(m_items.value(m_sceneMimeType));
}

// Offers the list alone; no show elements are built for masks.
void NvMimeData::setMasks(const QList<QSharedPointer<ProjectMask>>& items)
{
    store(m_maskMimeType, nvMimeDataPack(items), items.size());
}

QList<QSharedPointer<ProjectMask>> NvMimeData::getMasks() const
{
    return nvMimeDataUnpack<ProjectMask>(m_items.value(m_maskMimeType));
}

// Works as setScenes() does, so calling both on one object keeps both lists but only the show
// elements of the later call.
void NvMimeData::setPrograms(const QList<QSharedPointer<ProjectProgram>>& items)
{
    store(m_programMimeType, nvMimeDataPack(items), items.size());
    MovieElementList elements;
    for (const QSharedPointer<ProjectProgram>& program : items)
        elements.append(QSharedPointer<MovieProgram>::create(program));
    setMovieElementsOf(elements);
}

QList<QSharedPointer<ProjectProgram>> NvMimeData::getPrograms() const
{
    return nvMimeDataUnpack<ProjectProgram>(m_items.value(m_programMimeType));
}

void NvMimeData::setMovies(const QList<QSharedPointer<ProjectMovie>>& items)
{
    store(m_movieMimeType, nvMimeDataPack(items), items.size());
    MovieElementList elements;
    for (const QSharedPointer<ProjectMovie>& movie : items) {
        // Only streams can become show elements, and null entries are skipped. With three shows of
        // which one is a stream, the list and its count hold three while the timeline gets one
        // element.
        if (movie && movie->isStream())
            elements.append(QSharedPointer<MovieStream>::create(movie));
    }
    setMovieElementsOf(elements);
}

// Returns the whole list as set, including shows that are not streams.
QList<QSharedPointer<ProjectMovie>> NvMimeData::getMovies() const
{
    return nvMimeDataUnpack<ProjectMovie>(m_items.value(m_movieMimeType));
}

void NvMimeData::setSequences(const QList<QSharedPointer<ProjectSequence>>& items)
{
    store(m_sequenceMimeType, nvMimeDataPack(items), items.size());
}

QList<QSharedPointer<ProjectSequence>> NvMimeData::sequences() const
{
    return nvMimeDataUnpack<ProjectSequence>(m_items.value(m_sequenceMimeType));
}

void NvMimeData::setDelays(const QList<QSharedPointer<ProjectDelay>>& items)
{
    store(m_delayMimeType, nvMimeDataPack(items), items.size());
}

QList<QSharedPointer<ProjectDelay>> NvMimeData::delays() const
{
    return nvMimeDataUnpack<ProjectDelay>(m_items.value(m_delayMimeType));
}

void NvMimeData::setEvents(const QList<QSharedPointer<ProjectEvent>>& items)
{
    store(m_eventMimeType, nvMimeDataPack(items), items.size());
}

QList<QSharedPointer<ProjectEvent>> NvMimeData::events() const
{
    return nvMimeDataUnpack<ProjectEvent>(m_items.value(m_eventMimeType));
}

void NvMimeData::setZones(const QList<QSharedPointer<ProjectZone>>& items)
{
    store(m_zoneMimeType, nvMimeDataPack(items), items.size());
}

// Empty both when no zones were set and when the stored value has another type.
QList<QSharedPointer<ProjectZone>> NvMimeData::zones() const
{
    return nvMimeDataUnpack<ProjectZone>(m_items.value(m_zoneMimeType));
}

void NvMimeData::setStatuses(const QList<QSharedPointer<ProjectStatus>>& items)
{
    store(m_statusMimeType, nvMimeDataPack(items), items.size());
}

QList<QSharedPointer<ProjectStatus>> NvMimeData::statuses() const
{
    return nvMimeDataUnpack<ProjectStatus>(m_items.value(m_statusMimeType));
}

// Removes its format again when given an empty list, like the other typed setters.
void NvMimeData::setConfigElementGroups(const QList<QSharedPointer<ProjectSceneProgramGroup>>& items)
{
    store(m_configElementGroupType, nvMimeDataPack(items), items.size());
}

QList<QSharedPointer<ProjectSceneProgramGroup>> NvMimeData::configElementGroups() const
{
    return nvMimeDataUnpack<ProjectSceneProgramGroup>(m_items.value(m_configElementGroupType));
}

void NvMimeData::setEventActions(const QList<QSharedPointer<EventAction>>& items)
{
    store(m_eventActionMimeType, nvMimeDataPack(items), items.size());
}

QList<QSharedPointer<EventAction>> NvMimeData::eventActions() const
{
    return nvMimeDataUnpack<EventAction>(m_items.value(m_eventActionMimeType));
}

void NvMimeData::setProgramSteps(const QList<QSharedPointer<ProgramStep>>& items)
{
    store(m_programStepMimeType, nvMimeDataPack(items), items.size());
}

QList<QSharedPointer<ProgramStep>> NvMimeData::programSteps() const
{
    return nvMimeDataUnpack<ProgramStep>(m_items.value(m_programStepMimeType));
}

void NvMimeData::setSequenceSteps(const QList<QSharedPointer<ProjectSequenceStep>>& items)
{
    store(m_sequenceStepMimeType, nvMimeDataPack(items), items.size());
}

QList<QSharedPointer<ProjectSequenceStep>> NvMimeData::sequenceSteps() const
{
    return nvMimeDataUnpack<ProjectSequenceStep>(m_items.value(m_sequenceStepMimeType));
}

// Shares m_items with the typed setters, so using one of their format names here replaces their
// value; their getter then returns an empty list unless the variant holds the exact list type.
void NvMimeData::setVariant(const QString& format, const QVariant& value)
{
    if (!value.isValid()) {
        // Removed from both places, so neither half of hasFormat() finds it any more.
        m_items.remove(format);
        removeFormat(format);
        return;
    }
    m_items.insert(format, value);
    // The empty data still registers the format name, which lets formats() list it; the value can
    // be had only through getVariant() or a matching typed getter.
    setData(format, QByteArray());
}
