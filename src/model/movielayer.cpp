/*
 * Keeps a list of shared elements and answers questions about it by time, screen position,
 * selection and content. An element that comes in through setElements, addElement or insertElement
 * is connected to the layer and told its layer, so changes of its times, merge and selection come
 * out again as signals of the layer; takeElementAt and the remove methods undo both. The list
 * stands in the order of insertion until sort, minBegin or maxEnd orders it by begin. Null entries
 * can come in through setElements, so an entry has to be tested before use.
 */
#include "model/movielayer.h"

#include "model/universechannels.h"

#include <QTransform>

#include <algorithm>
#include <cmath>

MovieLayer::MovieLayer(int index, QObject* parent)
    : QObject(parent)
    , m_index(index)
{
}

// The elements are copied through their own copy(), so the two layers share none of them. The
// index stays at its default of -1, and null entries are dropped.
MovieLayer::MovieLayer(const MovieLayer& other)
    : QObject(other.parent())
{
    for (const QSharedPointer<AbstractMovieElement>& element : other.m_elements) {
        if (element)
            addElement(element->copy());
    }
}

MovieLayer::~MovieLayer() = default;

bool MovieLayer::contains(QSharedPointer<AbstractMovieElement> element) const
{
    return element && m_elements.contains(element);
}

QSharedPointer<AbstractMovieElement> MovieLayer::elementAtIndex(int index) const { return m_elements.value(index); }

// Finds the owning pointer for a raw one. Wrapping the raw pointer in a new QSharedPointer instead
// would give it a second owner and a double delete.
QSharedPointer<AbstractMovieElement> MovieLayer::elementPtr(const AbstractMovieElement* element) const
{
    for (const QSharedPointer<AbstractMovieElement>& e : m_elements) {
        if (e.data() == element)
            return e;
    }
    return {};
}

QSharedPointer<AbstractMovieElement> MovieLayer::elementAtTime(MovieTime time) const
{
    for (const QSharedPointer<AbstractMovieElement>& e : m_elements) {
        // Both ends count here, unlike in channelValues. With elements at 0 to 1000 and 1000 to
        // 2000, time 1000 gives whichever stands first in the list, so the answer depends on the
        // list's order.
        if (e && e->begin() <= time && time <= e->end())
            return e;
    }
    return {};
}

AbstractMovieElement::MergeType MovieLayer::mergeType(MovieTime time) const
{
    const QSharedPointer<AbstractMovieElement> e = elementAtTime(time);
    return e ? e->merge() : AbstractMovieElement::NoMerge;
}

// The searches by selection, scene, program and stream all run through here. The test gets a
// reference, so null entries are passed over before it is called. The result keeps the order of
// the list.
MovieLayer::ElementList MovieLayer::elementsWhere(const std::function<bool(const AbstractMovieElement&)>& test) const
{
    ElementList result;
    for (const QSharedPointer<AbstractMovieElement>& e : m_elements) {
        if (e && test(*e))
            result.append(e);
    }
    return result;
}

MovieLayer::ElementList MovieLayer::selectedElements() const
{
    return elementsWhere([](const AbstractMovieElement& e) { return e.selected(); });
}

bool MovieLayer::isAnyElementSelected() const
{
    return std::any_of(m_elements.begin(), m_elements.end(),
                       [](const QSharedPointer<AbstractMovieElement>& e) { return e && e->selected(); });
}

MovieLayer::ElementList MovieLayer::elementsWithScene(QSharedPointer<ProjectScene> scene) const
{
    return elementsWhere([&](const AbstractMovieElement& e) { return e.isSceneUsed(scene); });
}

MovieLayer::ElementList MovieLayer::elementsWithProgram(QSharedPointer<ProjectProgram> program) const
{
    return elementsWhere([&](const AbstractMovieElement& e) { return e.isProgramUsed(program); });
}

MovieLayer::ElementList MovieLayer::elementsWithStream(QSharedPointer<ProjectMovie> movie) const
{
    return elementsWhere([&](const AbstractMovieElement& e) { return e.isStreamUsed(movie); });
}

// The element itself is left out of the comparison because the candidate is meant to replace it,
// and the two will usually overlap. A null element leaves nothing out, which suits a candidate
// that is new to the layer.
bool MovieLayer::validateElement(QSharedPointer<AbstractMovieElement> element,
                                 QSharedPointer<AbstractMovieElement> candidate) const
{
    if (!candidate)
        return false;
    for (const QSharedPointer<AbstractMovieElement>& e : m_elements) {
        if (!e || e == element)
            continue;
        if (e->intersect(candidate, 0))
            return false;
    }
    return true;
}

bool MovieLayer::validateElement(const AbstractMovieElement* element, MovieTime begin, MovieTime rising,
                                 MovieTime last, MovieTime falling) const
{
    if (!element)
        return false;
    // The trial times go to a copy, so the element in the layer keeps its own times whatever the
    // answer is.
    const QSharedPointer<AbstractMovieElement> candidate = element->copy();
    candidate->setTimeParams(begin, rising, last, falling);
    for (const QSharedPointer<AbstractMovieElement>& e : m_elements) {
        if (!e || e.data() == element)
            continue;
        if (e->intersect(candidate, 0))
            return false;
    }
    return true;
}

// Compares the given elements with those of the layer only, not with one another. Null entries in
// the given list do not stand in the way, and an empty list can always be added.
bool MovieLayer::canAddElements(const ElementList& elements, int offset) const
{
    for (const QSharedPointer<AbstractMovieElement>& e : elements) {
        if (!e)
            continue;
        for (const QSharedPointer<AbstractMovieElement>& l : m_elements) {
            if (e->intersect(l, offset))
                return false;
        }
    }
    return true;
}

// Gives the end of the element before, which is the earliest begin this one can take. With
// elements at 0 to 1000 and 1500 to 2000, the second gets 1000. The first element, or one that is
// not in the layer, gets 0. Sorting has to come first so that the neighbour in the list is the
// neighbour in time; it reorders m_elements, so indexes taken before the call may no longer fit.
MovieTime MovieLayer::minBegin(const AbstractMovieElement* element)
{
    sort();
    for (int i = 1; i < m_elements.size(); ++i) {
        if (m_elements.at(i).data() == element)
            return m_elements.at(i - 1)->end();
    }
    return MovieTime(0);
}

// The counterpart of minBegin: the begin of the element after, or noLimit for the last element and
// for one not found. It sorts the layer as well.
MovieTime MovieLayer::maxEnd(const AbstractMovieElement* element)
{
    sort();
    for (int i = 0; i + 1 < m_elements.size(); ++i) {
        if (m_elements.at(i).data() == element)
            return m_elements.at(i + 1)->begin();
    }
    return MovieTime(AbstractMovieElement::noLimit);
}

void MovieLayer::clear() { m_elements.clear(); }

void MovieLayer::clearTmpData()
{
    // qAsConst keeps the range loop from detaching the list, which would copy it whenever a caller
    // still holds the result of elements().
    for (const QSharedPointer<AbstractMovieElement>& e : qAsConst(m_elements)) {
        if (e)
            e->clearTmpData();
    }
}

void MovieLayer::clearTmpData(MovieTime time)
{
    for (const QSharedPointer<AbstractMovieElement>& e : qAsConst(m_elements)) {
        if (e && e->begin() <= time && time <= e->end())
            e->clearTmpData();
    }
}

QPair<QSharedPointer<AbstractMovieElement>, AbstractMovieElement::PointType>
MovieLayer::closestPoint(const QPointF& position, int distance, const QTransform& transform) const
{
    QSharedPointer<AbstractMovieElement> best;
    AbstractMovieElement::PointType bestPoint = AbstractMovieElement::NonePoint;
    // Starting one above the limit lets a point at exactly the given distance still win. The
    // strict comparison below keeps the first of two equally near points.
    double bestDistance = distance + 1;
    for (const QSharedPointer<AbstractMovieElement>& e : m_elements) {
        if (!e)
            continue;
        double d = 0;
        const AbstractMovieElement::PointType p = e->closestPoint(position, distance, transform, &d);
        if (p != AbstractMovieElement::NonePoint && d < bestDistance) {
            best = e;
            bestPoint = p;
            bestDistance = d;
        }
    }
    return {best, bestPoint};
}

// Picks the earliest start or end point within the range, both borders included, and not the one
// nearest to some position. For a range of 100 to 500 and points at 450 and 300, it returns the
// one at 300. When nothing fits, the point type is still StartPoint, so callers have to test the
// element.
QPair<QSharedPointer<AbstractMovieElement>, AbstractMovieElement::PointType>
MovieLayer::closestPoint(MovieTime from, MovieTime to, bool skipLocked) const
{
    QSharedPointer<AbstractMovieElement> best;
    AbstractMovieElement::PointType bestPoint = AbstractMovieElement::StartPoint;
    if (to < from)
        return {best, bestPoint};
    MovieTime bestTime;
    for (const QSharedPointer<AbstractMovieElement>& e : m_elements) {
        if (!e || (skipLocked && e->lockScale()))
            continue;
        for (AbstractMovieElement::PointType p : {AbstractMovieElement::StartPoint, AbstractMovieElement::EndPoint}) {
            const MovieTime t = e->timeValue(p);
            if (from <= t && t <= to && (!best || t < bestTime)) {
                best = e;
                bestPoint = p;
                bestTime = t;
            }
        }
    }
    return {best, bestPoint};
}

QSharedPointer<AbstractMovieElement> MovieLayer::pointAtPos(const QTransform& transform, const QPointF& position,
                                                            AbstractMovieElement::PointType* pointType) const
{
    QSharedPointer<AbstractMovieElement> found;
    AbstractMovieElement::PointType foundPoint = AbstractMovieElement::NonePoint;
    for (const QSharedPointer<AbstractMovieElement>& e : m_elements) {
        if (!e)
            continue;
        const QPolygonF outline = e->polygon();
        for (int i = 0; i < outline.size() && i < 4; ++i) {
            // The outline is relative to the element's begin, so the begin in milliseconds is
            // added to x before the transform maps the point to the view.
            const QPointF p = transform.map(outline.at(i) + QPointF(e->begin().ms(), 0));
            const double dx = std::abs(position.x() - p.x());
            const double dy = std::abs(position.y() - p.y());
            // The sum makes the hit area a diamond: offsets of 3 and 1.9 hit, 3 and 2 miss. The
            // search goes on after a hit, so where points lie on top of each other the last one in
            // the list wins.
            if (dx < 5 && dy < 5 && int(dx + dy) < 5) {
                found = e;
                // The corner's position in the outline is used directly as the point type, so the
                // first four corners must come in the order of the PointType values.
                foundPoint = AbstractMovieElement::PointType(i);
            }
        }
    }
    if (pointType)
        *pointType = foundPoint;
    return found;
}

void MovieLayer::printClosestPoint(MovieTime) const {}
void MovieLayer::printPointInRange(MovieTime, MovieTime) const {}

bool MovieLayer::printClosestPointInRange(MovieTime from, MovieTime to) const
{
    if (to < from)
        return false;
    for (const QSharedPointer<AbstractMovieElement>& e : m_elements) {
        // Walks through every enum value from StartPoint to EndPoint, so the points between them
        // count too. A null entry ends this inner loop at once.
        for (int p = AbstractMovieElement::StartPoint; e && p <= AbstractMovieElement::EndPoint; ++p) {
            const MovieTime t = e->timeValue(AbstractMovieElement::PointType(p));
            if (from <= t && t <= to)
                return true;
        }
    }
    return false;
}

// Looks at begin and end alone. An element that spans the whole range does not count: one at 100
// to 400 gives false for a range of 200 to 300.
bool MovieLayer::printClosestPointInRangeBeginEnd(MovieTime from, MovieTime to) const
{
    if (to < from)
        return false;
    for (const QSharedPointer<AbstractMovieElement>& e : m_elements) {
        if (e && ((from <= e->begin() && e->begin() <= to) || (from <= e->end() && e->end() <= to)))
            return true;
    }
    return false;
}

// The unique connections let this run again for an element that is already connected, for instance
// one listed twice, without its signals arriving double. The element must not be null.
void MovieLayer::connectElement(const QSharedPointer<AbstractMovieElement>& element)
{
    AbstractMovieElement* e = element.data();
    connect(e, &AbstractMovieElement::timeParamsChanged, this, &MovieLayer::layerUpdated, Qt::UniqueConnection);
    connect(e, &AbstractMovieElement::mergeChanged, this, &MovieLayer::layerUpdated, Qt::UniqueConnection);
    connect(e, &AbstractMovieElement::selectedChanged, this, &MovieLayer::elementSelectionChanged,
            Qt::UniqueConnection);
    connect(e, &AbstractMovieElement::selectedChanged, this, &MovieLayer::slotElementSelectionChanged,
            Qt::UniqueConnection);
}

void MovieLayer::disconnectElement(const QSharedPointer<AbstractMovieElement>& element)
{
    if (element)
        disconnect(element.data(), nullptr, this, nullptr);
}

void MovieLayer::setElements(QList<QSharedPointer<AbstractMovieElement>> elements)
{
    if (elements == m_elements)
        return;
    // The old elements are disconnected before the list is replaced, since afterwards those that
    // drop out could no longer be reached and would go on signalling to this layer.
    for (const QSharedPointer<AbstractMovieElement>& e : qAsConst(m_elements))
        disconnectElement(e);
    m_elements = elements;
    for (const QSharedPointer<AbstractMovieElement>& e : qAsConst(m_elements)) {
        if (!e)
            continue;
        connectElement(e);
        e->setLayer(this);
    }
    emit elementsChanged(elements);
}

void MovieLayer::addElement(QSharedPointer<AbstractMovieElement> element)
{
    if (!element)
        return;
    m_elements.append(element);
    connectElement(element);
    element->setLayer(this);
    emit layerUpdated();
}

void MovieLayer::insertElement(int index, QSharedPointer<AbstractMovieElement> element)
{
    if (!element)
        return;
    // The index is bounded to the list, so -1 inserts at the front and a value that is too large
    // appends.
    m_elements.insert(qBound(0, index, m_elements.size()), element);
    connectElement(element);
    element->setLayer(this);
    emit layerUpdated();
}

// Hands the element over with its selection as it stands, whereas removeElement clears it. Only
// this one entry is taken out, and an index outside the list gives null without a signal.
QSharedPointer<AbstractMovieElement> MovieLayer::takeElementAt(int elementIndex)
{
    if (elementIndex < 0 || elementIndex >= m_elements.size())
        return {};
    const QSharedPointer<AbstractMovieElement> element = m_elements.takeAt(elementIndex);
    if (element) {
        element->setLayer(nullptr);
        disconnectElement(element);
    }
    emit layerUpdated();
    return element;
}

void MovieLayer::detachAndRemove(QSharedPointer<AbstractMovieElement> element)
{
    element->setLayer(nullptr);
    // Deselecting must come before the disconnect and the removal. The layer still hears the
    // change then, and slotElementSelectionChanged still finds the element in the list to report
    // it as deselected.
    element->setSelected(false);
    disconnectElement(element);
    m_elements.removeAll(element);
}

void MovieLayer::removeElement(QSharedPointer<AbstractMovieElement> element)
{
    if (!contains(element))
        return;
    detachAndRemove(element);
    emit layerUpdated();
}

void MovieLayer::removeElementAt(int index)
{
    // detachAndRemove uses its element without a test, so a null entry is removed by its index
    // instead.
    if (index >= 0 && index < m_elements.size()) {
        const QSharedPointer<AbstractMovieElement> element = m_elements.at(index);
        if (element)
            detachAndRemove(element);
        else
            m_elements.removeAt(index);
    }
    emit layerUpdated();
}

void MovieLayer::channelValues(UniverseChannels& universeChannels, MovieTime time,
                               AbstractMovieElement::MergeType* mergeType, double* a, double* b,
                               QSharedPointer<ProjectZone>* zone, Project* project) const
{
    bool covered = false;
    for (const QSharedPointer<AbstractMovieElement>& e : m_elements) {
        // The end is excluded, so of two elements that meet at 1000 only the second writes at time
        // 1000.
        if (e && e->begin() <= time && time < e->end()) {
            e->channelValues(universeChannels, time, mergeType, a, b, zone, project);
            covered = true;
        }
    }
    if (covered)
        return;
    // NoMerge tells MovieLayersList::channelsValues to pass over this layer. Each out-value is
    // optional.
    if (mergeType)
        *mergeType = AbstractMovieElement::NoMerge;
    if (a)
        *a = 0;
    if (b)
        *b = 0;
    if (zone)
        zone->reset();
}

void MovieLayer::setIndex(int index)
{
    if (index == m_index)
        return;
    m_index = index;
    emit indexChanged(index);
}

void MovieLayer::selectAll()
{
    for (const QSharedPointer<AbstractMovieElement>& e : qAsConst(m_elements)) {
        if (e)
            e->setSelected(true);
    }
}

void MovieLayer::deselectAll()
{
    for (const QSharedPointer<AbstractMovieElement>& e : qAsConst(m_elements)) {
        if (e)
            e->setSelected(false);
    }
}

// Returns whether the layer holds any other element, not whether one of them had been selected. A
// null argument deselects everything.
bool MovieLayer::deselectAllButThis(QSharedPointer<AbstractMovieElement> element)
{
    bool others = false;
    for (const QSharedPointer<AbstractMovieElement>& e : qAsConst(m_elements)) {
        if (!e || e == element)
            continue;
        others = true;
        e->setSelected(false);
    }
    return others;
}

void MovieLayer::sort()
{
    // Null entries go to the front, and two nulls compare as equal, which keeps the ordering
    // strict as std::sort demands. Elements with the same begin may end up in either order. No
    // signal reports the new order.
    std::sort(m_elements.begin(), m_elements.end(),
              [](const QSharedPointer<AbstractMovieElement>& x, const QSharedPointer<AbstractMovieElement>& y) {
                  if (!x || !y)
                      return !x && y;
                  return x->begin() < y->begin();
              });
}

// Turns an element's own signal into one that carries its shared pointer, by looking up sender()
// in the list. It therefore works only when called through a connection. The return after the
// first match keeps an element listed twice from being reported twice.
void MovieLayer::slotElementSelectionChanged(bool state)
{
    const QObject* source = sender();
    for (const QSharedPointer<AbstractMovieElement>& e : qAsConst(m_elements)) {
        if (e.data() != source)
            continue;
        if (state)
            emit elementSelected(e);
        else
            emit elementDeselected(e);
        return;
    }
}

void MovieLayer::printIndexChanged(int index) { Q_UNUSED(index) }
