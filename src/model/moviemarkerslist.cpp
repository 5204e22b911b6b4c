/*
 * Keeps shared markers in insertion order and funnels their separate change signals into
 * markersUpdated(). Additions end in the addMarker overload that takes a pointer and removals in
 * removeMarkerAt, so connecting, disconnecting and signalling each happen in one place. The list
 * stores no selection of its own: the flags live in the markers, and the queries scan for them.
 */
#include "model/moviemarkerslist.h"

MovieMarkersList::MovieMarkersList(QObject* parent)
    : QObject(parent)
{
}

MovieMarkersList::MovieMarkersList(const QList<MovieTime>& positions, QObject* parent)
    : QObject(parent)
{
    for (const MovieTime& position : positions)
        addMarker(position);
}

MovieMarkersList::MovieMarkersList(const MovieMarkersList& other)
    : QObject(other.parent())
{
    for (const QSharedPointer<MovieMarker>& marker : other.m_markers) {
        auto copy = QSharedPointer<MovieMarker>::create(marker->position(), marker->parent());
        copy->setSelected(marker->selected());
        addMarker(copy);
    }
}

QList<MovieTime> MovieMarkersList::positions() const
{
    QList<MovieTime> result;
    for (const QSharedPointer<MovieMarker>& marker : m_markers)
        result.append(marker->position());
    return result;
}

void MovieMarkersList::addMarker(QSharedPointer<MovieMarker> marker)
{
    if (!marker)
        return;
    m_markers.append(marker);
    // The marker's signals are chained straight to markersUpdated(). The unique connection keeps a
    // marker that is added twice from raising it twice per change.
    connect(marker.data(), &MovieMarker::positionChanged, this, &MovieMarkersList::markersUpdated, Qt::UniqueConnection);
    connect(marker.data(), &MovieMarker::selectedChanged, this, &MovieMarkersList::markersUpdated, Qt::UniqueConnection);
    // Emitted here rather than relayed, so every listener hears markerAdded first.
    emit markerAdded(marker);
    emit markersUpdated();
}

void MovieMarkersList::addMarker(MovieTime position)
{
    addMarker(QSharedPointer<MovieMarker>::create(position, nullptr));
}

void MovieMarkersList::addMarker()
{
    addMarker(MovieTime(0));
}

void MovieMarkersList::removeMarkerAt(int index)
{
    if (index < 0 || index >= m_markers.size())
        return;
    // This local pointer keeps the marker alive through the disconnect and the signal, even if the
    // list held the last reference.
    const QSharedPointer<MovieMarker> marker = m_markers.takeAt(index);
    // A removed marker may still be held elsewhere; without this its later changes would go on
    // raising markersUpdated() here.
    disconnect(marker.data(), nullptr, this, nullptr);
    emit markerRemoved(marker);
    emit markersUpdated();
}

void MovieMarkersList::removeMarker(QSharedPointer<MovieMarker> marker)
{
    // For a marker not in the list indexOf gives -1, which removeMarkerAt ignores.
    if (marker)
        removeMarkerAt(m_markers.indexOf(marker));
}

void MovieMarkersList::removeSelectedMarkers()
{
    // Runs backwards because each removal shifts the later entries down. With entries 0 and 1
    // selected, a forward loop would remove 0, move on to index 1 and so skip the old entry 1, now
    // at 0.
    for (int i = m_markers.size() - 1; i >= 0; --i) {
        if (m_markers.at(i)->selected())
            removeMarkerAt(i);
    }
}

void MovieMarkersList::clear()
{
    for (int i = m_markers.size() - 1; i >= 0; --i)
        removeMarkerAt(i);
}

void MovieMarkersList::selectMarker(QSharedPointer<MovieMarker> marker, bool selectValue, bool deselectOthers)
{
    if (!deselectOthers) {
        if (marker && m_markers.contains(marker))
            marker->setSelected(selectValue);
        return;
    }
    // Copy: a listener may change the list while flags change.
    const QList<QSharedPointer<MovieMarker>> markers = m_markers;
    for (const QSharedPointer<MovieMarker>& item : markers) {
        // A null or unlisted marker matches no item, so the call then deselects whatever is
        // selected.
        if (marker && item == marker)
            item->setSelected(selectValue);
        else if (item->selected())
            item->setSelected(false);
    }
}

void MovieMarkersList::toggleMarkerSelection(QSharedPointer<MovieMarker> marker)
{
    if (marker && m_markers.contains(marker))
        marker->toggleSelection();
}

QList<QSharedPointer<MovieMarker>> MovieMarkersList::selectedMarkers() const
{
    QList<QSharedPointer<MovieMarker>> result;
    for (const QSharedPointer<MovieMarker>& marker : m_markers) {
        if (marker->selected())
            result.append(marker);
    }
    return result;
}

void MovieMarkersList::deselectAll()
{
    // The null pointer equals no entry, since addMarker refuses null, so no marker is spared.
    deselectAllButThis(QSharedPointer<MovieMarker>());
}

void MovieMarkersList::deselectAllButThis(QSharedPointer<MovieMarker> marker)
{
    const QList<QSharedPointer<MovieMarker>> markers = m_markers;
    for (const QSharedPointer<MovieMarker>& item : markers) {
        if (item != marker && item->selected())
            item->setSelected(false);
    }
}

bool MovieMarkersList::isAnySelected() const
{
    return selectionCount() > 0;
}

int MovieMarkersList::selectionCount() const
{
    return selectedMarkers().size();
}
