/*
 * Keeps a group's elements either as a plain list or as a template's grid of cells. For a
 * template, the shape and counts drive both the positions worked out in setPos and the DMX offsets
 * from getRelativeAddresses, which getDMXsize builds on. The grid is stored apart from the counts,
 * so code that reads it also checks its real size. Adding, removing and the addressing queries
 * work on the plain list, whose entries may be null.
 */
#include "model/hardware/projectelementgroup.h"

#include "model/hardware/projectelement.h"

#include <cmath>

ProjectElementGroup::ProjectElementGroup()
    : NamedEntity(nullptr)
{
}

// The new elements go into the grid and not into m_elements. They get no link back to the group
// here, because that link is made from a shared pointer to it.
ProjectElementGroup::ProjectElementGroup(const Fixture& fixture, Shape shape, int count1, int count2, QPointF point1,
                                         QPointF point2, int, int, int, int, int, int, bool, bool, int, bool, float,
                                         QString name, QString elementName)
    : NamedEntity(nullptr)
{
    setName(name);
    // Normalised before anything is stored, so that counts, grid and element names agree.
    // Rectangle 1 x 6 becomes Line with count1 6 and count2 1: its cells are m_grid[0][0] to
    // m_grid[5][0], named "@ 1 x 1" to "@ 6 x 1".
    if (shape == Line) {
        count2 = 1;
    } else if (shape == Rectangle && count1 == 1) {
        shape = Line;
        count1 = count2;
        count2 = 1;
    } else if (shape == Rectangle && count2 == 1) {
        shape = Line;
    }
    setTemplateData(fixture, shape, count1, count2, point1, point2);
    const QString base = elementName.isEmpty() ? fixture.getModel() : elementName;
    for (int i = 1; i <= count1; ++i) {
        m_grid.append(QVector<QSharedPointer<ProjectElement>>());
        for (int j = 1; j <= count2; ++j) {
            auto element = QSharedPointer<ProjectElement>::create(nullptr);
            element->setName(tr("%1 @ %2 x %3").arg(base).arg(i).arg(j));
            element->setFixture(fixture);
            m_grid[i - 1].append(element);
        }
    }
    setPos(point1, point2);
}

// A copied template still gives its DMX size and offsets, which come from the counts, but the
// pairs hold null elements and getProjectElements is empty until setGrid supplies cells.
ProjectElementGroup::ProjectElementGroup(const ProjectElementGroup& other)
    : NamedEntity(other)
    , m_fixture(other.m_fixture)
    , m_shape(other.m_shape)
    , m_count1(other.m_count1)
    , m_count2(other.m_count2)
    , m_point1(other.m_point1)
    , m_point2(other.m_point2)
{
}

ProjectElementGroup::~ProjectElementGroup() = default;

// Stores the values as given, without the constructor's change of a one-wide rectangle to a line,
// and emits nothing. The grid stays as it was, so new counts need a matching setGrid.
void ProjectElementGroup::setTemplateData(const Fixture& fixture, Shape shape, int count1, int count2, QPointF point1,
                                          QPointF point2)
{
    m_fixture = fixture;
    m_shape = shape;
    m_count1 = count1;
    m_count2 = count2;
    m_point1 = point1;
    m_point2 = point2;
}

void ProjectElementGroup::setPos(QPointF point1, QPointF point2)
{
    if (point1 == m_point1 && point2 == m_point2)
        return;
    m_point1 = point1;
    m_point2 = point2;
    const double dx = point2.x() - point1.x();
    const double dy = point2.y() - point1.y();
    const QPointF centre = (point1 + point2) / 2;
    for (int i = 0; i < m_count1 && i < m_grid.size(); ++i) {
        for (int j = 0; j < m_count2 && j < m_grid.at(i).size(); ++j) {
            const QSharedPointer<ProjectElement>& element = m_grid.at(i).at(j);
            if (!element)
                continue;
            QPointF p;
            switch (m_shape) {
            case Line:
                // A single element has no step to divide by, so it goes midway. Otherwise both
                // ends are occupied: five elements from x = 0 to x = 100 stand at 0, 25, 50, 75
                // and 100.
                if (m_count1 == 1) {
                    p = centre;
                } else {
                    const float t = float(i) / float(m_count1 - 1);
                    p = QPointF(point1.x() + t * dx, point1.y() + t * dy);
                }
                break;
            case Rectangle: {
                const float tx = m_count1 > 1 ? float(i) / float(m_count1 - 1) : 0.0f;
                const float ty = m_count2 > 1 ? float(j) / float(m_count2 - 1) : 0.0f;
                p = QPointF(point1.x() + tx * dx, point1.y() + ty * dy);
                break;
            }
            case Ellipse: {
                // Divided by the count and not by count - 1, since a full turn would put the last
                // element on the first. Rings grow outwards, the last one touching the box. With
                // points (0, 0) and (100, 60) and counts 4 and 2, cell [1][0] has a quarter turn
                // and radius 0.5, which gives about (50, 45).
                const float theta = float(i) / float(m_count1) * 360.0f * 0.017453292f;
                const float r = float(j + 1) / float(m_count2);
                const float cx = std::cos(theta) * r;
                const float sy = std::sin(theta) * r;
                p = QPointF(centre.x() + cx * dx * 0.5, centre.y() + sy * dy * 0.5);
                break;
            }
            case NoTemplate:
                // Goes on to the next cell; a break would reach setPosition with the default point
                // (0, 0).
                continue;
            }
            element->setPosition(p);
        }
    }
    emit posChanged(point1, point2);
}

QList<QSharedPointer<ProjectElement>> ProjectElementGroup::getProjectElements() const
{
    if (!hasTemplate())
        return m_elements;
    QList<QSharedPointer<ProjectElement>> elements;
    if (m_count1 <= 0 || m_count2 <= 0)
        return elements;
    // Same order as getRelativeAddresses: a 2 x 2 grid gives [0][0], [1][0], [0][1], [1][1]. Cells
    // the grid lacks are left out here, whereas the address pairs keep a null in their place.
    for (int j = 0; j < m_count2; ++j) {
        for (int i = 0; i < m_count1 && i < m_grid.size(); ++i) {
            if (j < m_grid.at(i).size())
                elements.append(m_grid.at(i).at(j));
        }
    }
    return elements;
}

QList<QPair<QSharedPointer<ProjectElement>, int>> ProjectElementGroup::getRelativeAddresses() const
{
    QList<QPair<QSharedPointer<ProjectElement>, int>> pairs;
    const int s = m_fixture.getDMXsize();
    const auto cell = [this](int i, int j) {
        return i < m_grid.size() && j < m_grid.at(i).size() ? m_grid.at(i).at(j) : nullptr;
    };
    switch (m_shape) {
    case Line:
        for (int i = 0; i < m_count1; ++i)
            pairs.append(qMakePair(cell(i, 0), i * s));
        break;
    case Rectangle:
    case Ellipse:
        for (int j = 0; j < m_count2; ++j) {
            // The offset counts whole fixtures before this one. In a 3 x 2 grid of 4-channel
            // fixtures, cell [1][1] has (1 * 3 + 1) * 4 = 16.
            for (int i = 0; i < m_count1; ++i)
                pairs.append(qMakePair(cell(i, j), (j * m_count1 + i) * s));
        }
        break;
    case NoTemplate:
        break;
    }
    return pairs;
}

int ProjectElementGroup::getDMXsize() const
{
    if (!hasTemplate()) {
        int size = 0;
        for (const QSharedPointer<ProjectElement>& element : m_elements) {
            if (element)
                size += element->getFixture()->getDMXsize();
        }
        return size;
    }
    const QList<QPair<QSharedPointer<ProjectElement>, int>> pairs = getRelativeAddresses();
    const int s = m_fixture.getDMXsize();
    if (pairs.isEmpty() || s == 0)
        return 0;
    int highest = 0;
    for (const auto& pair : pairs)
        highest = std::max(highest, pair.second);
    // The highest offset is where the last fixture starts, so its own size is added: 3 x 2
    // fixtures of 4 channels give 20 + 4 = 24.
    return highest + s;
}

// Static because the element's link is made from a shared pointer to the group, which the caller
// passes in. The member overload only appends to the list and leaves the element's link alone.
void ProjectElementGroup::addProjectElement(QSharedPointer<ProjectElementGroup> group,
                                            QSharedPointer<ProjectElement> element)
{
    if (!group || !element)
        return;
    group->m_elements.append(element);
    element->setProjectElementGroup(group);
}

void ProjectElementGroup::addProjectElement(const QSharedPointer<ProjectElement>& element)
{
    m_elements.append(element);
}

void ProjectElementGroup::insertProjectElement(int index, const QSharedPointer<ProjectElement>& element)
{
    // Out-of-range indexes are clamped: in a list of three, -1 inserts at the front and 10 at the
    // end.
    m_elements.insert(qBound(0, index, int(m_elements.size())), element);
}

// The pointer is taken by value on purpose: clearProjectElements passes a reference into the list
// itself, and the copy keeps the element alive for clearGroup after its entry is gone.
void ProjectElementGroup::removeProjectElement(QSharedPointer<ProjectElement> element)
{
    m_elements.removeOne(element);
    if (element)
        element->clearGroup();
}

void ProjectElementGroup::clearProjectElements()
{
    while (!m_elements.isEmpty())
        removeProjectElement(m_elements.last());
}

bool ProjectElementGroup::isAddressed() const
{
    // An empty list counts as addressed, while one null entry makes the answer false.
    return std::all_of(m_elements.cbegin(), m_elements.cend(),
                       [](const QSharedPointer<ProjectElement>& e) { return e && e->isAddressed(); });
}

bool ProjectElementGroup::isAddressed(Project* project) const
{
    return std::all_of(m_elements.cbegin(), m_elements.cend(),
                       [project](const QSharedPointer<ProjectElement>& e) { return e && e->isAddressed(project); });
}

bool ProjectElementGroup::containsNotAddressedDevices() const
{
    return !isAddressed();
}

QPair<int, int> ProjectElementGroup::firstChannel() const
{
    QSharedPointer<ChannelItem> best;
    for (const QSharedPointer<ProjectElement>& element : m_elements) {
        // Split elements are passed over, as their channels are patched one by one and channel 0
        // need not be the lowest.
        if (!element || element->isSplitted() || !element->isAddressed() || element->getChannelCount() == 0)
            continue;
        const QSharedPointer<ChannelItem> first = element->getChannelAt(0);
        if (!first || !first->isAddressed())
            continue;
        if (!best || *first < *best)
            best = first;
    }
    return best ? qMakePair(best->getUniverseIndex(), best->getAddress()) : qMakePair(-1, -1);
}
