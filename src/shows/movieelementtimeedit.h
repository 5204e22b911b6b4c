/*
 * Declares a QObject that holds one edit target and the times saved with it. Readers compare the
 * saved times with the live element, and the table listens to editingChanged to start and finish
 * an edit.
 */
#pragma once

#include "model/abstractmovieelement.h"
#include "model/movietime.h"

#include <QObject>
#include <QPair>
#include <QSharedPointer>

class MovieLayer;

// The state of one envelope-corner edit in the layer table: the element, the corner, its
// layer and the element's times when the edit began.
class MovieElementTimeEdit : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool editing READ editing WRITE setEditing NOTIFY editingChanged)

public:
    explicit MovieElementTimeEdit(QObject* parent = nullptr);

    bool editing() const { return m_editing; }
    QSharedPointer<AbstractMovieElement> element() const { return m_element; }
    AbstractMovieElement::PointType pointType() const { return m_pointType; }
    QSharedPointer<MovieLayer> layer() const { return m_layer; }
    // The saved times do not follow the element while it is dragged; they stay as they were when
    // setElement took it.
    MovieTime savedBegin() const { return m_begin; }
    MovieTime savedRising() const { return m_rising; }
    MovieTime savedLast() const { return m_last; }
    MovieTime savedFalling() const { return m_falling; }

    // Without an element the limits are the smallest and largest int, so nothing is bounded.
    MovieTime minBegin() const;
    MovieTime maxEnd() const;
    bool elementParametrsChanged() const;

public slots:
    void setEditing(bool editing);
    void setElement(QSharedPointer<AbstractMovieElement> element);
    void setPointType(AbstractMovieElement::PointType pointType);
    void setLayer(QSharedPointer<MovieLayer> layer);
    void setData(QSharedPointer<MovieLayer> layer,
                 QPair<QSharedPointer<AbstractMovieElement>, AbstractMovieElement::PointType> point);
    // Ends the edit before it drops the element, so listeners can still read both the element and
    // the saved times.
    void clear();

signals:
    void editingChanged(bool editing);
    void elementChanged(QSharedPointer<AbstractMovieElement> element);
    void pointTypeChanged(AbstractMovieElement::PointType pointType);
    void layerChanged(QSharedPointer<MovieLayer> layer);

private:
    bool m_editing = false;
    QSharedPointer<AbstractMovieElement> m_element;
    AbstractMovieElement::PointType m_pointType = AbstractMovieElement::NonePoint;
    QSharedPointer<MovieLayer> m_layer;
    MovieTime m_begin;
    MovieTime m_rising;
    MovieTime m_last;
    MovieTime m_falling;
};
