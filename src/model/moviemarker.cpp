/*
 * Holds one timeline position and a selection flag, whose setters signal only real changes, while
 * copying writes the fields directly and stays silent.
 */
#include "model/moviemarker.h"

MovieMarker::MovieMarker(MovieTime position, QObject* parent)
    : QObject(parent)
    , m_position(position)
{
}

MovieMarker::MovieMarker(const MovieMarker& other)
    : QObject(other.parent())
    , m_position(other.m_position)
    , m_selected(other.m_selected)
{
}

MovieMarker& MovieMarker::operator=(const MovieMarker& other)
{
    if (this == &other)
        return *this;
    setParent(other.parent());
    m_position = other.m_position;
    m_selected = other.m_selected;
    return *this;
}

void MovieMarker::setPosition(MovieTime position)
{
    // An equal value stops here, so a listener that writes the same position back causes no
    // further signal.
    if (m_position == position)
        return;
    m_position = position;
    emit positionChanged(position);
}

void MovieMarker::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    emit selectedChanged(selected);
}

void MovieMarker::toggleSelection()
{
    setSelected(!m_selected);
}
