#pragma once

#include "model/moviemarker.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>

// The markers of a show, in the order they were added; the list keeps them alive.
// markersUpdated() follows every change of the list or of a marker in it.
class MovieMarkersList : public QObject
{
    Q_OBJECT

public:
    explicit MovieMarkersList(QObject* parent = nullptr);
    MovieMarkersList(const QList<MovieTime>& positions, QObject* parent = nullptr);
    // A deep copy: the copy shares no marker with the source.
    MovieMarkersList(const MovieMarkersList& other);

    int count() const { return m_markers.size(); }
    QSharedPointer<MovieMarker> markerAt(int index) const { return m_markers.value(index); }
    QList<QSharedPointer<MovieMarker>> markers() const { return m_markers; }
    QList<MovieTime> positions() const;

public slots:
    void addMarker(QSharedPointer<MovieMarker> marker);
    void addMarker(MovieTime position);
    void addMarker();
    void removeMarkerAt(int index);
    void removeMarker(QSharedPointer<MovieMarker> marker);
    void removeSelectedMarkers();
    void clear();
    void selectMarker(QSharedPointer<MovieMarker> marker, bool selectValue = true, bool deselectOthers = true);
    void toggleMarkerSelection(QSharedPointer<MovieMarker> marker);
    QList<QSharedPointer<MovieMarker>> selectedMarkers() const;
    void deselectAll();
    void deselectAllButThis(QSharedPointer<MovieMarker> marker);
    bool isAnySelected() const;
    int selectionCount() const;

signals:
    void markerAdded(QSharedPointer<MovieMarker> marker);
    void markerRemoved(QSharedPointer<MovieMarker> marker);
    void markersUpdated();
    // For listeners; the list itself reports selection through markersUpdated().
    void selectionChanged();

private:
    QList<QSharedPointer<MovieMarker>> m_markers;
};
