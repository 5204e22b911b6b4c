#pragma once

#include "model/movietime.h"

#include <QObject>

// A reference point on a show's timeline.
class MovieMarker : public QObject
{
    Q_OBJECT
    Q_PROPERTY(MovieTime position READ position WRITE setPosition NOTIFY positionChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)

public:
    explicit MovieMarker(MovieTime position = MovieTime(0), QObject* parent = nullptr);
    // Same parent, position and selection as the source; emits nothing.
    MovieMarker(const MovieMarker& other);
    // Takes the source's parent, position and selection; emits nothing.
    MovieMarker& operator=(const MovieMarker& other);

    MovieTime position() const { return m_position; }
    bool selected() const { return m_selected; }

public slots:
    void setPosition(MovieTime position);
    void setSelected(bool selected);
    void toggleSelection();

signals:
    void positionChanged(MovieTime position);
    void selectedChanged(bool selected);

private:
    MovieTime m_position;
    bool m_selected = false;
};
