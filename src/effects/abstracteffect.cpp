/*
 * Holds the geometry and element selection shared by the effects. Plan positions are turned into
 * fractions of the effect's rectangle, and the same rectangle decides which plan elements the
 * effect works on. A change of project empties the selection and the effect scene, so both start
 * afresh with the new project.
 */
#include "effects/abstracteffect.h"

#include "model/hardware/projectelement.h"
#include "model/hardware/projectelementgroup.h"
#include "model/project.h"
#include "model/projectscene.h"

AbstractEffect::AbstractEffect(QObject* parent)
    : ProjectConfigElement(parent)
    , m_effectScene(new ProjectScene)
{
}

AbstractEffect::~AbstractEffect() = default;

QPixmap AbstractEffect::getPixmap() const
{
    // A new QPixmap has undefined content, so it must be filled before use.
    QPixmap pixmap(1, 1);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Measures from the rectangle's starting corner, so a negative width works too: left 100, width
// -50 and x 75 give 0.5. A zero width or height gives a result that is not finite, which isInside
// rejects.
QPointF AbstractEffect::normalise(const QRectF& rect, QPointF point)
{
    const double x = (point.x() - rect.left()) / rect.width();
    const double y = (point.y() - rect.top()) / rect.height();
    return QPointF(float(x), float(y));
}

bool AbstractEffect::isInside(const QPointF& p)
{
    return p.x() >= 0 && p.x() <= 1 && p.y() >= 0 && p.y() <= 1;
}

QPointF AbstractEffect::mapPointToRect(QPointF point) const { return normalise(m_rect, point); }

QList<QSharedPointer<ProjectElement>> AbstractEffect::elementsFor(const QRectF& rect,
                                                                  const QList<QSharedPointer<ProjectElement>>& selection,
                                                                  const Project* project)
{
    if (rect.width() == 0 || rect.height() == 0)
        return {};
    // QRectF::contains wants a normalised rectangle to count its edges in.
    const QRectF area = rect.normalized();
    // One hit is enough to return the whole selection, including members outside the rectangle.
    // The plan is searched only when no selected element lies inside.
    for (const auto& element : selection) {
        if (element && area.contains(element->getPosition()))
            return selection;
    }
    if (!project)
        return selection;
    QList<QSharedPointer<ProjectElement>> inside;
    const int count = project->getProjectElementsCount();
    for (int i = 0; i < count; ++i) {
        const QSharedPointer<ProjectElement> element = project->getProjectElementAt(i);
        if (element && area.contains(element->getPosition()))
            inside.append(element);
    }
    return inside;
}

QList<QSharedPointer<ProjectElement>> AbstractEffect::getEffectElements() const
{
    return elementsFor(getRect(), m_elements, m_project);
}

void AbstractEffect::setProject(Project* project)
{
    m_project = project;
    // The elements were picked in the previous project, so they are let go here. The scene object
    // is emptied rather than replaced, so holders of its pointer keep the same scene.
    setProjectElements({});
    m_effectScene->clearScene();
}

void AbstractEffect::setProjectElements(QList<QSharedPointer<ProjectElement>> elements)
{
    // Compares the shared data block, not the contents: an equal list that was built separately is
    // still taken over.
    if (elements.isSharedWith(m_elements))
        return;
    m_elements = elements;
}

void AbstractEffect::show(bool resetSize) { emit showRequested(this, resetSize); }
