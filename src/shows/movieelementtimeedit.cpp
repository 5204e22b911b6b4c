/*
 * Tracks which element corner is being edited and compares the element's live times with the ones
 * copied when it was set. Each setter emits its signal only on a real change. The editing flag is
 * separate from the data: setData fills in the target first, then the caller turns editing on.
 */
#include "shows/movieelementtimeedit.h"

#include "model/movielayer.h"

#include <limits>

MovieElementTimeEdit::MovieElementTimeEdit(QObject* parent) : QObject(parent) {}

MovieTime MovieElementTimeEdit::minBegin() const
{
    return m_element ? m_element->minBegin() : MovieTime(std::numeric_limits<int>::min());
}

MovieTime MovieElementTimeEdit::maxEnd() const
{
    return m_element ? m_element->maxEnd() : MovieTime(std::numeric_limits<int>::max());
}

bool MovieElementTimeEdit::elementParametrsChanged() const
{
    if (!m_element)
        return false;
    return m_element->begin() != m_begin || m_element->risingTime() != m_rising || m_element->lastTime() != m_last
        || m_element->fallingTime() != m_falling;
}

void MovieElementTimeEdit::setEditing(bool editing)
{
    if (editing == m_editing)
        return;
    m_editing = editing;
    emit editingChanged(editing);
}

void MovieElementTimeEdit::setElement(QSharedPointer<AbstractMovieElement> element)
{
    // Setting the same element again keeps the old saved times; clear() or another element is
    // needed before they are taken afresh.
    if (element == m_element)
        return;
    m_element = element;
    m_begin = element ? element->begin() : MovieTime(0);
    m_rising = element ? element->risingTime() : MovieTime(0);
    m_last = element ? element->lastTime() : MovieTime(0);
    m_falling = element ? element->fallingTime() : MovieTime(0);
    emit elementChanged(element);
}

void MovieElementTimeEdit::setPointType(AbstractMovieElement::PointType pointType)
{
    if (pointType == m_pointType)
        return;
    m_pointType = pointType;
    emit pointTypeChanged(pointType);
}

void MovieElementTimeEdit::setLayer(QSharedPointer<MovieLayer> layer)
{
    if (layer == m_layer)
        return;
    m_layer = layer;
    emit layerChanged(layer);
}

void MovieElementTimeEdit::setData(QSharedPointer<MovieLayer> layer,
                                   QPair<QSharedPointer<AbstractMovieElement>, AbstractMovieElement::PointType> point)
{
    setPointType(point.second);
    setElement(point.first);
    setLayer(layer);
}

void MovieElementTimeEdit::clear()
{
    // Editing ends first, while the element and its saved times are still there: the table's
    // editingChanged reads them to push the undo command.
    setEditing(false);
    setPointType(AbstractMovieElement::NonePoint);
    setLayer({});
    setElement({});
}
