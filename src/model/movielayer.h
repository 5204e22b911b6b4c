#pragma once

#include "model/abstractmovieelement.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QSharedPointer>

#include <functional>

class Project;
class ProjectMovie;
class ProjectProgram;
class ProjectScene;
class ProjectZone;
class UniverseChannels;

// One layer of a show: elements that must not overlap in time. The layer neither sorts
// nor checks when elements are added; its callers validate (validateElement,
// canAddElements) and sort.
class MovieLayer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QSharedPointer<AbstractMovieElement>> elements READ elements WRITE setElements NOTIFY
                   elementsChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)

public:
    using ElementList = QList<QSharedPointer<AbstractMovieElement>>;

    explicit MovieLayer(int index = -1, QObject* parent = nullptr);
    // Copies of the source's elements, in order; the copy is numbered when a stack takes it.
    MovieLayer(const MovieLayer& other);
    ~MovieLayer() override;

    int index() const { return m_index; }
    ElementList elements() const { return m_elements; }
    int elementsCount() const { return m_elements.size(); }
    bool contains(QSharedPointer<AbstractMovieElement> element) const;
    QSharedPointer<AbstractMovieElement> elementAtIndex(int index) const;
    QSharedPointer<AbstractMovieElement> elementPtr(const AbstractMovieElement* element) const;
    // The first element with begin <= time <= end.
    QSharedPointer<AbstractMovieElement> elementAtTime(MovieTime time) const;
    AbstractMovieElement::MergeType mergeType(MovieTime time) const;
    ElementList elementsWithScene(QSharedPointer<ProjectScene> scene) const;
    ElementList elementsWithProgram(QSharedPointer<ProjectProgram> program) const;
    ElementList elementsWithStream(QSharedPointer<ProjectMovie> movie) const;

    // True when no element but `element` overlaps the candidate.
    bool validateElement(QSharedPointer<AbstractMovieElement> element,
                         QSharedPointer<AbstractMovieElement> candidate) const;
    bool validateElement(const AbstractMovieElement* element, MovieTime begin, MovieTime rising, MovieTime last,
                         MovieTime falling) const;
    // True when none of the elements, shifted by offset, overlaps an element of the layer.
    bool canAddElements(const ElementList& elements, int offset) const;
    MovieTime minBegin(const AbstractMovieElement* element);
    MovieTime maxEnd(const AbstractMovieElement* element);

    void clear();
    void clearTmpData();
    void clearTmpData(MovieTime time);

    QPair<QSharedPointer<AbstractMovieElement>, AbstractMovieElement::PointType>
    closestPoint(const QPointF& position, int distance, const QTransform& transform) const;
    QPair<QSharedPointer<AbstractMovieElement>, AbstractMovieElement::PointType>
    closestPoint(MovieTime from, MovieTime to, bool skipLocked) const;
    QSharedPointer<AbstractMovieElement> pointAtPos(const QTransform& transform, const QPointF& position,
                                                    AbstractMovieElement::PointType* pointType) const;
    // Diagnostic hooks; they print nothing.
    void printClosestPoint(MovieTime time) const;
    void printPointInRange(MovieTime from, MovieTime to) const;
    bool printClosestPointInRange(MovieTime from, MovieTime to) const;
    bool printClosestPointInRangeBeginEnd(MovieTime from, MovieTime to) const;

public slots:
    void setElements(QList<QSharedPointer<AbstractMovieElement>> elements);
    void addElement(QSharedPointer<AbstractMovieElement> element);
    void insertElement(int index, QSharedPointer<AbstractMovieElement> element);
    // The index must lie within the layer.
    QSharedPointer<AbstractMovieElement> takeElementAt(int elementIndex);
    void removeElement(QSharedPointer<AbstractMovieElement> element);
    void removeElementAt(int index);
    // Writes the output of the element covering the time (begin <= time < end); without
    // one, resets the given out-values and leaves the channels alone.
    void channelValues(UniverseChannels& universeChannels, MovieTime time,
                       AbstractMovieElement::MergeType* mergeType = nullptr, double* a = nullptr,
                       double* b = nullptr, QSharedPointer<ProjectZone>* zone = nullptr,
                       Project* project = nullptr) const;
    void setIndex(int index);
    bool isAnyElementSelected() const;
    void selectAll();
    void deselectAll();
    bool deselectAllButThis(QSharedPointer<AbstractMovieElement> element);
    QList<QSharedPointer<AbstractMovieElement>> selectedElements() const;
    void sort();

signals:
    void elementsChanged(QList<QSharedPointer<AbstractMovieElement>> elements);
    void indexChanged(int index);
    void layerUpdated();
    void elementSelectionChanged();
    void elementSelected(QSharedPointer<AbstractMovieElement> element);
    void elementDeselected(QSharedPointer<AbstractMovieElement> element);

protected slots:
    void slotElementSelectionChanged(bool state);

private slots:
    void printIndexChanged(int index);

private:
    ElementList elementsWhere(const std::function<bool(const AbstractMovieElement&)>& test) const;
    void connectElement(const QSharedPointer<AbstractMovieElement>& element);
    void disconnectElement(const QSharedPointer<AbstractMovieElement>& element);
    // Layer cleared, deselected, disconnected, every occurrence removed.
    void detachAndRemove(QSharedPointer<AbstractMovieElement> element);

    ElementList m_elements;
    int m_index = -1;
};

