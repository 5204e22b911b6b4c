/*
 * Draws one layer as a timeline row and converts between widget pixels and milliseconds through
 * rowTransform, on which painting, hit tests and drag positions all rest. Drag events become
 * signals that carry the time under the pointer, while mouse events are ignored so that they
 * travel on to the parent. During a drag, a temporary list with a time offset is painted over the
 * layer's elements; canAddTmpElements tells whether it fits, and addTmpElements turns it into undo
 * commands and then clears it. The setters return early on an equal value, which keeps connected
 * views from signalling each other in circles.
 */
#include "shows/movielayerwidget.h"

#include "model/movieelementcommands.h"
#include "model/movielayer.h"
#include "model/nvmimedata.h"
#include "model/projectmovie.h"
#include "shows/movielayerstablewidget.h"
#include "shows/timelinemapping.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QPainter>
#include <QUndoStack>

const double MovieLayerWidget::minY = 0.0;
const double MovieLayerWidget::maxY = 1.0;

MovieLayerWidget::MovieLayerWidget(QSharedPointer<ProjectMovie> movie, QSharedPointer<MovieLayer> layer,
                                   QWidget* parent)
    : QWidget(parent)
{
    // The setter emits movieChanged, but no outside object can be connected yet, so a creator has
    // to read the first movie and layer from the getters.
    setMovie(movie);
    setAcceptDrops(true);
    m_dragging = false;
    m_tmpElementsPtrTime = 0;
    m_selected = false;
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
    setMovieLayer(layer);
}

// Built anew from the current range at each call, so there is no cached mapping to refresh after a
// resize or a range change.
QTransform MovieLayerWidget::rowTransform(const QRect& rect) const
{
    return TimelineMapping::transform(QRectF(rect.left(), rect.top(), rect.width(), rect.height()), m_begin.ms(),
                                      m_end.ms(), maxY, minY);
}

int MovieLayerWidget::posAtMsecs(int msecs) const
{
    // Level 0 is a filler, since only the x of the result is read.
    return TimelineMapping::roundHalfUp(rowTransform(rect()).map(QPointF(msecs, 0)).x());
}

int MovieLayerWidget::msecsAtPoint(double x) const { return msecsAtPoint(x, rect()); }

int MovieLayerWidget::msecsAtPoint(double x, const QRect& rect) const
{
    // The top edge is just as much a filler here; x has to be in the same coordinates as rect.
    return TimelineMapping::roundHalfUp(mapToView(QPointF(x, rect.top()), rect).x());
}

QPointF MovieLayerWidget::mapToView(const QPointF& point, const QRect& rect) const
{
    // QTransform::inverted() returns the identity for a singular matrix, so in that case the pixel
    // values come back unchanged instead of as time and level.
    return rowTransform(rect).inverted().map(point);
}

QSharedPointer<AbstractMovieElement> MovieLayerWidget::elementAtPos(const QPointF& pos) const
{
    if (!m_movieLayer)
        return {};
    const QPointF view = mapToView(pos, rect());
    // Elements are tested in time and level, not in pixels. Where several contain the point, the
    // first in the layer's order wins.
    for (const QSharedPointer<AbstractMovieElement>& element : m_movieLayer->elements()) {
        if (element && element->containsPoint(view))
            return element;
    }
    return {};
}

bool MovieLayerWidget::anyElementSelected() const { return m_movieLayer && m_movieLayer->isAnyElementSelected(); }

void MovieLayerWidget::deselectAll()
{
    if (!m_movieLayer)
        return;
    m_movieLayer->deselectAll();
    update();
}

void MovieLayerWidget::deselectAllButThis(QSharedPointer<AbstractMovieElement> element)
{
    if (!m_movieLayer)
        return;
    m_movieLayer->deselectAllButThis(element);
    update();
}

MovieLayerWidget::ElementList MovieLayerWidget::selectedElements(bool copies) const
{
    ElementList result;
    if (!m_movieLayer)
        return result;
    for (const QSharedPointer<AbstractMovieElement>& element : m_movieLayer->elements()) {
        if (element && element->selected())
            result.append(copies ? element->copy() : element);
    }
    return result;
}

// The list is new at each call, so adding to it or removing from it leaves the layer alone.
// Without copies, though, its entries are the layer's own elements, and editing one edits the
// layer.
MovieLayerWidget::ElementListPtr MovieLayerWidget::selectedElementsPtr(bool copies) const
{
    return ElementListPtr::create(selectedElements(copies));
}

MovieLayerWidget::ElementListPtr MovieLayerWidget::takeSelectedElementsPtr()
{
    auto taken = ElementListPtr::create();
    if (!m_movieLayer)
        return taken;
    const ElementList elements = m_movieLayer->elements();
    // Going backwards keeps the indexes still to be visited valid after a removal. With 1 and 3
    // selected, 3 is taken first and 1 is still in its place; prepending then gives the order 1, 3
    // again.
    for (int i = elements.size() - 1; i >= 0; --i) {
        if (elements.at(i) && elements.at(i)->selected()) {
            QSharedPointer<AbstractMovieElement> element = m_movieLayer->takeElementAt(i);
            // Set again after the removal, so the element is handed over as selected whatever the
            // layer did to the flag.
            element->setSelected(true);
            taken->prepend(element);
        }
    }
    update();
    return taken;
}

// Changes the layer directly, with no undo command. The shift is applied to the elements passed
// in, not to copies, so the caller's elements move as well.
bool MovieLayerWidget::addElements(const ElementList& elements, int shift)
{
    // A refusal comes before the first change, so neither the layer nor the elements are left half
    // done.
    if (!m_movieLayer || !m_movieLayer->canAddElements(elements, 0))
        return false;
    for (const QSharedPointer<AbstractMovieElement>& element : elements) {
        if (shift != 0)
            element->moveMs(shift);
        // Read again for each element, because the previous pass has added one and moved the
        // indexes.
        const ElementList present = m_movieLayer->elements();
        int at = -1;
        for (int i = 0; i < present.size(); ++i) {
            // The strict comparison puts an element behind those with the same begin. With begins
            // 0, 1000 and 3000, a new 1000 goes in at index 2; a new 4000 finds no later one and
            // is appended.
            if (present.at(i)->begin() > element->begin()) {
                at = i;
                break;
            }
        }
        if (at < 0)
            m_movieLayer->addElement(element);
        else
            m_movieLayer->insertElement(at, element);
    }
    update();
    return true;
}

bool MovieLayerWidget::canAddTmpElements() const
{
    if (!m_movieLayer)
        return false;
    // Nothing waiting to be placed counts as fitting.
    if (!m_tmpElementsPtr)
        return true;
    // The layer's test shifts the layer's elements; shifting them back by the offset is
    // the same as moving the temporary elements forward by it.
    return m_movieLayer->canAddElements(*m_tmpElementsPtr, -m_tmpElementsPtrTime);
}

// Makes no fit test of its own; ask canAddTmpElements first. Without a stack, a layer or a
// temporary list nothing happens, and the preview stays.
void MovieLayerWidget::addTmpElements(QUndoStack* undoStack)
{
    if (!m_movieLayer || !undoStack || !m_tmpElementsPtr)
        return;
    for (const QSharedPointer<AbstractMovieElement>& element : *m_tmpElementsPtr) {
        // QUndoStack::push runs the command's redo at once, so the layer has changed when this
        // returns. Each element is a separate command, and a single undo step for all of them
        // needs a macro opened by the caller.
        undoStack->push(new AddCopiedMovieElement(m_movieLayer, element, MovieTime(m_tmpElementsPtrTime)));
        element->setSelected(true);
    }
    // The commands run in the list's order, so the layer is sorted once after the last of them.
    m_movieLayer->sort();
    setTmpElementsPtr({});
    update();
}

// Variant for a move: each command also gets the source layer, and the offset is applied in the
// same way as for copies.
void MovieLayerWidget::addTmpElements(QUndoStack* undoStack, QSharedPointer<MovieLayer> source)
{
    if (!m_movieLayer || !undoStack || !m_tmpElementsPtr)
        return;
    for (const QSharedPointer<AbstractMovieElement>& element : *m_tmpElementsPtr) {
        undoStack->push(
            new AddMovedMovieElements(source, m_movieLayer, element, MovieTime(m_tmpElementsPtrTime)));
        element->setSelected(true);
    }
    m_movieLayer->sort();
    setTmpElementsPtr({});
    update();
}

void MovieLayerWidget::setRange(MovieTime begin, MovieTime end)
{
    if (begin == m_begin && end == m_end)
        return;
    m_begin = begin;
    m_end = end;
    update();
    // Only rangeChanged is emitted here, and setBegin and setEnd emit only their own signal, so a
    // listener that follows the range needs all three.
    emit rangeChanged(m_begin, m_end);
}

void MovieLayerWidget::setBegin(MovieTime begin)
{
    if (begin == m_begin)
        return;
    m_begin = begin;
    emit beginChanged(begin);
    update();
}

void MovieLayerWidget::setEnd(MovieTime end)
{
    if (end == m_end)
        return;
    m_end = end;
    emit endChanged(end);
    update();
}

void MovieLayerWidget::setCursor(MovieTime cursor)
{
    if (cursor == m_cursor)
        return;
    m_cursor = cursor;
    emit cursorChanged(cursor);
    update();
}

void MovieLayerWidget::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    emit selectedChanged(selected);
    update();
}

void MovieLayerWidget::setDragging(bool dragging)
{
    if (dragging == m_dragging)
        return;
    m_dragging = dragging;
    emit draggingChanged(dragging);
}

void MovieLayerWidget::setLayersTable(MovieLayersTableWidget* table)
{
    if (table == m_layersTable)
        return;
    m_layersTable = table;
    emit layersTableChanged(table);
}

void MovieLayerWidget::setUndoStack(QUndoStack* undoStack)
{
    if (undoStack == m_undoStack)
        return;
    m_undoStack = undoStack;
    emit undoStackChanged(undoStack);
}

void MovieLayerWidget::setMovieLayer(QSharedPointer<MovieLayer> layer)
{
    if (layer == m_movieLayer)
        return;
    m_movieLayer = layer;
    emit movieLayerChanged(layer);
}

void MovieLayerWidget::setMovie(QSharedPointer<ProjectMovie> movie)
{
    if (movie == m_movie)
        return;
    // Drops every connection from the old movie to this row, so its marker changes no longer cause
    // repaints.
    if (m_movie)
        disconnect(m_movie.data(), nullptr, this, nullptr);
    m_movie = movie;
    if (m_movie)
        connect(m_movie.data(), &ProjectMovie::markersUpdated, this, QOverload<>::of(&QWidget::update),
                Qt::UniqueConnection);
    emit movieChanged(movie);
}

void MovieLayerWidget::setTmpElementsPtr(ElementListPtr elements)
{
    // Compares pointers, not contents: changing the list in place and setting it again neither
    // signals nor repaints.
    if (elements == m_tmpElementsPtr)
        return;
    m_tmpElementsPtr = elements;
    emit tmpElementsPtrChanged(elements);
    update();
}

void MovieLayerWidget::setTmpElementsPtrTime(int msecs)
{
    if (msecs == m_tmpElementsPtrTime)
        return;
    m_tmpElementsPtrTime = msecs;
    emit tmpElementsPtrTimeChanged(msecs);
    update();
}

void MovieLayerWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.save();
    // Filled before the transform is set, because rect() is in pixels.
    painter.fillRect(rect(), m_selected ? m_selectedColor : m_unselectedColor);
    painter.setTransform(rowTransform(rect()));
    if (m_movieLayer) {
        for (const QSharedPointer<AbstractMovieElement>& element : m_movieLayer->elements()) {
            if (element)
                element->paint(&painter, m_begin, m_end, false);
        }
    }
    painter.save();
    if (m_tmpElementsPtr) {
        // The painter now counts in milliseconds, so the offset needs no conversion: an element at
        // 1000 with an offset of 500 is drawn at 1500.
        painter.translate(m_tmpElementsPtrTime, 0);
        for (const QSharedPointer<AbstractMovieElement>& element : *m_tmpElementsPtr) {
            if (element)
                element->paint(&painter, m_begin, m_end, true);
        }
    }
    painter.restore();
    painter.restore();
}

void MovieLayerWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // A stream movie takes no element drags. Qt sends no move or drop to a widget that refused the
    // enter event, so the later handlers need no such test.
    if (m_movie && m_movie->isStream()) {
        event->ignore();
        return;
    }
    if (event->mimeData()->hasFormat(NvMimeData::m_movieElementsMimeType)) {
        emit dragEnter(event, msecsAtPoint(event->pos().x(), rect()));
        // Comes after the signal and so overrides what a directly connected slot decided about the
        // event.
        event->accept();
    } else {
        event->ignore();
    }
}

void MovieLayerWidget::dragMoveEvent(QDragMoveEvent* event)
{
    // Unlike on entering, the event is not accepted here, so the decision of the slot stands.
    if (event->mimeData()->hasFormat(NvMimeData::m_movieElementsMimeType))
        emit dragMove(event, msecsAtPoint(event->pos().x(), rect()));
    else
        event->ignore();
}

void MovieLayerWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    emit dragLeave(event);
    event->accept();
    // Repaints the row even if no slot changed the temporary elements.
    update();
}

void MovieLayerWidget::dropEvent(QDropEvent* event)
{
    if (event->mimeData()->hasFormat(NvMimeData::m_movieElementsMimeType))
        emit dragDrop(event, msecsAtPoint(event->pos().x(), rect()));
    else
        update();
}

// The table decides what presses and moves do.
void MovieLayerWidget::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    // An ignored mouse event is passed on by Qt to the parent widget; accepting it would end it at
    // this row.
    event->ignore();
}

void MovieLayerWidget::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    event->ignore();
}

void MovieLayerWidget::mouseReleaseEvent(QMouseEvent* event) { event->ignore(); }

void MovieLayerWidget::leaveEvent(QEvent* event) { event->ignore(); }
