/*
 * Shows a movie's layers as rows, the last layer on top, and turns mouse, wheel and key input into
 * edits. The table holds the one time range and cursor; rows and overlay get them by signals and
 * send changes back to the same setters. Layer edits go to m_undoStack, and the rows then follow
 * the layer list's signals. A left press looks for an envelope corner first, then for an element
 * to select; a later move may start a drag. A move drag takes its elements out at once and keeps
 * them on m_dragStack until it ends.
 */
#include "shows/movielayerstablewidget.h"

#include "model/movielayer.h"
#include "model/movielayercommands.h"
#include "model/movielayerslist.h"
#include "model/movieelementtimecommands.h"
#include "model/project.h"
#include "model/projectmovie.h"
#include "shows/movieelementsmovecommand.h"
#include "shows/movielayersoverlaywidget.h"
#include "shows/movielayerwidget.h"
#include "shows/timelinemapping.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace {

const int minTableRangeMs = 20;

} // namespace

MovieLayersTableWidget::MovieLayersTableWidget(QWidget* parent) : QTableWidget(parent)
{
    setObjectName(QStringLiteral("MovieLayersTableWidget"));
    setColumnCount(1);
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Without tracking, move events come only with a button held, and the corner mark and the time
    // in the status text could not follow a hovering pointer.
    setMouseTracking(true);
    // Elements are dragged by the table itself, not as table items.
    setDragEnabled(false);

    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection& deselected) {
                // The cell widgets do not learn of the table's selection by themselves, so each
                // change is passed on to them; makeRow sets the state of a new row.
                for (const QModelIndex& index : selected.indexes()) {
                    if (MovieLayerWidget* row = getMovieLayerWidget(index.row()))
                        row->setSelected(true);
                }
                for (const QModelIndex& index : deselected.indexes()) {
                    if (MovieLayerWidget* row = getMovieLayerWidget(index.row()))
                        row->setSelected(false);
                }
            });
    connect(this, &MovieLayersTableWidget::requestAddLayer, this, &MovieLayersTableWidget::slotAddLayer);

    // The overlay is a sibling of the viewport, not its child, so it stays put when the rows
    // scroll and must be stacked and sized by hand.
    m_overlay = new MovieLayersOverlayWidget(this);
    viewport()->stackUnder(m_overlay);
    m_overlay->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_overlay->setFocusPolicy(Qt::NoFocus);
    m_overlay->setCursor(m_cursor);
    m_overlay->setBegin(m_begin);
    m_overlay->setEnd(m_end);

    connect(this, &MovieLayersTableWidget::cursorChanged, m_overlay, &MovieLayersOverlayWidget::setCursor);
    connect(this, &MovieLayersTableWidget::beginChanged, m_overlay, &MovieLayersOverlayWidget::setBegin);
    connect(this, &MovieLayersTableWidget::endChanged, m_overlay, &MovieLayersOverlayWidget::setEnd);
    // The links run both ways; the equality checks in the setters on both sides stop a value from
    // going round for ever.
    connect(m_overlay, &MovieLayersOverlayWidget::cursorChanged, this, &MovieLayersTableWidget::setCursor);
    connect(m_overlay, &MovieLayersOverlayWidget::beginChanged, this, &MovieLayersTableWidget::setBegin);
    connect(m_overlay, &MovieLayersOverlayWidget::endChanged, this, &MovieLayersTableWidget::setEnd);
    connect(this, &MovieLayersTableWidget::drawPoint, m_overlay, &MovieLayersOverlayWidget::setPoint);
    connect(this, &MovieLayersTableWidget::clearPoint, m_overlay, &MovieLayersOverlayWidget::clearPoint);
    connect(&m_timeEdit, &MovieElementTimeEdit::editingChanged, this, &MovieLayersTableWidget::editingChanged);
    updateOverlayGeometry();
}

MovieLayersTableWidget::~MovieLayersTableWidget()
{
    // The base destructor still runs after this body, and a late selectionChanged must not reach
    // the lambda that uses this class's members.
    disconnect(selectionModel(), nullptr, this, nullptr);
    // A finished drag not yet deleted goes with the table; its end needs no handling then.
    for (QDrag* drag : findChildren<QDrag*>(QString(), Qt::FindDirectChildrenOnly))
        disconnect(drag, nullptr, this, nullptr);
}

Project* MovieLayersTableWidget::project() const { return m_project; }

// Range and cursor

void MovieLayersTableWidget::setRange(MovieTime begin, MovieTime end)
{
    if (begin == m_begin && end == m_end)
        return;
    // A span under 20 ms drops the requested begin as well and keeps the current one: with a range
    // of 1000 to 5000, a request for 2000 to 2010 gives 1000 to 1020. The 64-bit difference cannot
    // overflow for far-apart ends.
    if (qint64(end.ms()) - begin.ms() < minTableRangeMs) {
        begin = m_begin;
        end = MovieTime(m_begin.ms() + minTableRangeMs);
        if (begin == m_begin && end == m_end)
            return;
    }
    m_begin = begin;
    m_end = end;
    // Both ends are stored before a signal goes out, so a listener that sends the same values back
    // to setBegin or setEnd changes nothing.
    emit beginChanged(m_begin);
    emit endChanged(m_end);
    emit rangeChanged(m_begin, m_end);
    viewport()->update();
}

// The 20 ms minimum of the range holds for either end alone too: no view maps through an
// empty span.
void MovieLayersTableWidget::setBegin(MovieTime begin)
{
    if (begin == m_begin)
        return;
    // The end stays fixed and the begin gives way: with an end of 1000, a begin of 990 becomes
    // 980.
    if (qint64(m_end.ms()) - begin.ms() < minTableRangeMs)
        begin = MovieTime(m_end.ms() - minTableRangeMs);
    if (begin == m_begin)
        return;
    m_begin = begin;
    emit beginChanged(begin);
    emit rangeChanged(m_begin, m_end);
    viewport()->update();
}

void MovieLayersTableWidget::setEnd(MovieTime end)
{
    if (end == m_end)
        return;
    // Here the begin stays fixed: with a begin of 1000, an end of 1005 becomes 1020.
    if (qint64(end.ms()) - m_begin.ms() < minTableRangeMs)
        end = MovieTime(m_begin.ms() + minTableRangeMs);
    if (end == m_end)
        return;
    m_end = end;
    emit endChanged(end);
    emit rangeChanged(m_begin, m_end);
    viewport()->update();
}

void MovieLayersTableWidget::setCursor(MovieTime cursor)
{
    if (cursor == m_cursor)
        return;
    m_cursor = cursor;
    emit cursorChanged(cursor);
    viewport()->update();
}

void MovieLayersTableWidget::setDragging(bool dragging)
{
    if (dragging == m_dragging)
        return;
    m_dragging = dragging;
    emit draggingChanged(dragging);
}

// Show, project, stack

void MovieLayersTableWidget::setMovie(QSharedPointer<ProjectMovie> movie)
{
    if (movie == m_movie)
        return;
    // Row widgets were built for the old movie, so they go first; counting down keeps the
    // remaining row numbers valid during removal.
    for (int row = rowCount() - 1; row >= 0; --row)
        removeRow(row);
    if (m_movie) {
        if (MovieLayersList* layers = m_movie->layersPtr()) {
            disconnect(layers, nullptr, this, nullptr);
            // requestRemoveLayer runs from the table to the list, so this direction is cut as
            // well; otherwise a request would still reach the old list.
            disconnect(this, nullptr, layers, nullptr);
        }
        disconnect(m_movie.data(), nullptr, viewport(), nullptr);
        disconnect(m_movie.data(), nullptr, this, nullptr);
    }
    // Closes an open corner edit, which pushes its undo command if the times changed, before
    // m_movie is replaced.
    m_timeEdit.clear();
    m_movie = movie;
    m_overlay->setMovie(movie);
    if (m_movie) {
        MovieLayersList* layers = m_movie->layersPtr();
        connect(layers, &MovieLayersList::layerAdded, this, &MovieLayersTableWidget::slotLayerAdded,
                Qt::UniqueConnection);
        connect(layers, &MovieLayersList::layerInserted, this, &MovieLayersTableWidget::slotLayerInserted,
                Qt::UniqueConnection);
        connect(layers, &MovieLayersList::layerRemoved, this, &MovieLayersTableWidget::slotLayerRemoved,
                Qt::UniqueConnection);
        connect(this, &MovieLayersTableWidget::requestRemoveLayer, layers, &MovieLayersList::removeLayer,
                Qt::UniqueConnection);
        // setProject only reaches the movie shown at that time, so a newly shown list is given the
        // project here.
        layers->setProject(m_project);
        // slotLayerAdded puts each layer at row 0, so layers A, B, C end up as rows C, B, A.
        for (const QSharedPointer<MovieLayer>& layer : layers->layers())
            slotLayerAdded(layer);
        setRange(MovieTime(0), MovieTime(m_movie->getLengthMs()));
        connect(m_movie.data(), &ProjectMovie::markersUpdated, viewport(), QOverload<>::of(&QWidget::update),
                Qt::UniqueConnection);
        connect(m_movie.data(), &ProjectMovie::layersUpdated, this, &MovieLayersTableWidget::layersUpdated,
                Qt::UniqueConnection);
    }
    emit movieChanged(movie);
}

void MovieLayersTableWidget::setProject(Project* project)
{
    if (project == m_project)
        return;
    m_project = project;
    if (m_movie && m_movie->layersPtr())
        m_movie->layersPtr()->setProject(project);
    emit projectChanged(project);
}

void MovieLayersTableWidget::setUndoStack(QUndoStack* undoStack)
{
    if (undoStack == m_undoStack)
        return;
    m_undoStack = undoStack;
    emit undoStackChanged(undoStack);
}

// Rows

MovieLayerWidget* MovieLayersTableWidget::makeRow(QSharedPointer<MovieLayer> layer, int row)
{
    // Created without a parent; setCellWidget makes the table its owner, and removeRow deletes it
    // with the row.
    auto* widget = new MovieLayerWidget(m_movie, {}, nullptr);
    widget->setMovieLayer(layer);
    widget->setLayersTable(this);
    widget->setRange(m_begin, m_end);
    widget->setCursor(m_cursor);
    insertRow(row);
    setCellWidget(row, widgetsColumn, widget);
    setVerticalHeaderItem(row, new QTableWidgetItem(0));
    widget->setUndoStack(m_undoStack);
    widget->setSelected(selectionModel()->isRowSelected(row, QModelIndex()));
    // The rows take their backgrounds from the table's palette unless a style sheet set them.
    if (!widget->property("unselectedColor").value<QColor>().isValid())
        widget->setProperty("unselectedColor", palette().color(QPalette::Base));
    if (!widget->property("selectedColor").value<QColor>().isValid())
        widget->setProperty("selectedColor", palette().color(QPalette::AlternateBase));

    const auto unique = Qt::UniqueConnection;
    // The table is the hub: a range or cursor changed in one row goes to the table's setter, whose
    // signal then carries it to the other rows and the overlay.
    connect(widget, &MovieLayerWidget::rangeChanged, this, &MovieLayersTableWidget::setRange, unique);
    connect(widget, &MovieLayerWidget::cursorChanged, this, &MovieLayersTableWidget::setCursor, unique);
    connect(widget, &MovieLayerWidget::beginChanged, this, &MovieLayersTableWidget::setBegin, unique);
    connect(widget, &MovieLayerWidget::endChanged, this, &MovieLayersTableWidget::setEnd, unique);
    connect(this, &MovieLayersTableWidget::rangeChanged, widget, &MovieLayerWidget::setRange, unique);
    connect(this, &MovieLayersTableWidget::cursorChanged, widget, &MovieLayerWidget::setCursor, unique);
    connect(this, &MovieLayersTableWidget::beginChanged, widget, &MovieLayerWidget::setBegin, unique);
    connect(this, &MovieLayersTableWidget::endChanged, widget, &MovieLayerWidget::setEnd, unique);
    connect(widget, &MovieLayerWidget::dragEnter, this, &MovieLayersTableWidget::slotDragEnter, unique);
    connect(widget, &MovieLayerWidget::dragMove, this, &MovieLayersTableWidget::slotDragMove, unique);
    connect(widget, &MovieLayerWidget::dragLeave, this, &MovieLayersTableWidget::slotDragLeave, unique);
    connect(widget, &MovieLayerWidget::dragDrop, this, &MovieLayersTableWidget::slotDrop, unique);
    connect(this, &MovieLayersTableWidget::setDraggingElement, widget, &MovieLayerWidget::setDragging, unique);
    updateHeader();
    return widget;
}

void MovieLayersTableWidget::slotLayerAdded(QSharedPointer<MovieLayer> layer)
{
    makeRow(layer, 0);
    emit layerAdded();
}

void MovieLayersTableWidget::slotLayerInserted(QSharedPointer<MovieLayer> layer, int index)
{
    // Rows run opposite to list indexes. The count is taken before the insertion: with 3 rows,
    // index 0 goes to row 3 at the bottom, index 1 to row 2 and index 3 to row 0.
    const int row = rowCount() - index;
    makeRow(layer, row);
    emit layerInserted(row);
}

void MovieLayersTableWidget::slotLayerRemoved(QSharedPointer<MovieLayer> layer)
{
    // The row is found through the layer its widget holds, not through a list index, so it does
    // not matter whether the list has dropped the layer yet.
    for (int row = 0; row < rowCount(); ++row) {
        MovieLayerWidget* widget = getMovieLayerWidget(row);
        if (widget && widget->movieLayer() == layer) {
            // Updates are paused so the row's removal and the renumbering show together, and then
            // set back to what they were, as a caller may have them off.
            const bool updates = updatesEnabled();
            setUpdatesEnabled(false);
            removeRow(row);
            updateHeader();
            setUpdatesEnabled(updates);
            emit layerRemoved(row);
            return;
        }
    }
}

void MovieLayersTableWidget::updateHeader()
{
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        QTableWidgetItem* item = verticalHeaderItem(row);
        if (!item) {
            item = new QTableWidgetItem(0);
            setVerticalHeaderItem(row, item);
        }
        item->setText(QStringLiteral("%1").arg(rows - row));
    }
}

MovieLayerWidget* MovieLayersTableWidget::getMovieLayerWidget(int row) const
{
    return qobject_cast<MovieLayerWidget*>(cellWidget(row, widgetsColumn));
}

QSharedPointer<MovieLayer> MovieLayersTableWidget::getMovieLayerFromRow(int row) const
{
    if (!m_movie)
        return {};
    // With 4 rows, row 0 is layer 3 and row 3 is layer 0.
    return m_movie->layer(rowCount() - row - 1);
}

int MovieLayersTableWidget::layerIndex(QSharedPointer<MovieLayer> layer) const
{
    if (!m_movie || !m_movie->layersPtr() || !layer)
        return -1;
    // Despite the name this is a table row, the reverse of getMovieLayerFromRow: with 4 rows, list
    // index 3 gives row 0.
    return rowCount() - m_movie->layersPtr()->indexOf(layer) - 1;
}

int MovieLayersTableWidget::layersCount() const { return m_movie ? m_movie->layerCount() : 0; }

int MovieLayersTableWidget::layerNumber(QObject* widget) const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (cellWidget(row, widgetsColumn) == widget)
            return row;
    }
    return -1;
}

void MovieLayersTableWidget::updateLayerWidget(int row)
{
    if (row == -1) {
        repaintRows();
        return;
    }
    if (MovieLayerWidget* widget = getMovieLayerWidget(row))
        widget->update();
}

void MovieLayersTableWidget::repaintRows()
{
    for (int row = 0; row < rowCount(); ++row) {
        if (MovieLayerWidget* widget = getMovieLayerWidget(row))
            widget->update();
    }
}

QSharedPointer<AbstractMovieElement> MovieLayersTableWidget::elementAt(const QPoint& pos) const
{
    const int row = rowAt(pos.y());
    const int column = columnAt(pos.x());
    if (row < 0 || column < 0)
        return {};
    MovieLayerWidget* widget = getMovieLayerWidget(row);
    if (!widget)
        return {};
    const QRect cell = visualRect(model()->index(row, widgetsColumn));
    // The position comes in viewport coordinates; taking off the cell's corner makes it relative
    // to the row's widget.
    return widget->elementAtPos(QPointF(pos - cell.topLeft()));
}

int MovieLayersTableWidget::msecsAtPos(double x) const
{
    // The rows share one range, so the top one serves to convert times for the whole table; a
    // table without rows gives -1.
    MovieLayerWidget* widget = getMovieLayerWidget(0);
    return widget ? widget->msecsAtPoint(x) : -1;
}

int MovieLayersTableWidget::posAtMsecs(int msecs) const
{
    MovieLayerWidget* widget = getMovieLayerWidget(0);
    return widget ? widget->posAtMsecs(msecs) : -1;
}

// Overlay and viewport share the table as parent, so the viewport's geometry can be used as it is;
// headers and scroll bars stay uncovered.
void MovieLayersTableWidget::updateOverlayGeometry() { m_overlay->setGeometry(viewport()->geometry()); }

// Layers and markers

void MovieLayersTableWidget::slotAddLayer()
{
    auto layer = QSharedPointer<MovieLayer>::create(-1);
    if (!m_project || !m_movie || !m_undoStack || m_movie->layerCount() >= ProjectMovie::maxLayersCount)
        return;
    m_undoStack->push(new AddMovieLayerCommand(m_project, m_movie, layer));
}

void MovieLayersTableWidget::slotRemoveLayer(QSharedPointer<MovieLayer> layer)
{
    if (!m_project || !m_movie || !m_undoStack || !layer)
        return;
    m_undoStack->push(new RemoveMovieLayerCommand(m_project, m_movie, layer));
}

void MovieLayersTableWidget::removeSelectedLayers()
{
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows(widgetsColumn))
        rows.append(index.row());
    // Sorted downwards and then read backwards, selected rows 2, 0, 1 are taken as 0, 1, 2. The
    // layers are collected before anything is removed, because each removal shifts the rows below.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    QList<QSharedPointer<MovieLayer>> layers;
    for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
        if (MovieLayerWidget* widget = getMovieLayerWidget(*it))
            layers.append(widget->movieLayer());
    }
    if (layers.isEmpty() || !m_project || !m_movie || !m_undoStack)
        return;
    m_undoStack->beginMacro(QStringLiteral("Remove layers"));
    for (const QSharedPointer<MovieLayer>& layer : qAsConst(layers))
        m_undoStack->push(new RemoveMovieLayerCommand(m_project, m_movie, layer));
    m_undoStack->endMacro();
}

void MovieLayersTableWidget::addMarker(MovieTime time)
{
    if (!m_movie || !m_undoStack)
        return;
    // One marker per position: a second one at the same time is refused without an undo step.
    for (const QSharedPointer<MovieMarker>& marker : m_movie->markers()->markers()) {
        if (marker->position() == time)
            return;
    }
    m_undoStack->push(new AddMovieMarkerCommand(m_project, m_movie, time));
}

void MovieLayersTableWidget::addMarkerAtCursorPos() { addMarker(m_cursor); }

void MovieLayersTableWidget::removeSelectedMarkers()
{
    if (!m_movie || !m_undoStack)
        return;
    const QList<QSharedPointer<MovieMarker>> selected = m_movie->markers()->selectedMarkers();
    if (selected.isEmpty())
        return;
    m_undoStack->beginMacro(tr("Remove selected markers"));
    for (const QSharedPointer<MovieMarker>& marker : selected)
        m_undoStack->push(new RemoveMovieMarkerCommand(m_project, m_movie, marker));
    m_undoStack->endMacro();
    viewport()->update();
}

void MovieLayersTableWidget::removeAllMarkers()
{
    if (!m_movie)
        return;
    m_movie->markers()->clear();
    viewport()->update();
}

// Elements

void MovieLayersTableWidget::removeSelectedElements()
{
    if (m_movie && m_movie->layersPtr())
        m_movie->layersPtr()->removeSelectedElements(m_undoStack);
}

void MovieLayersTableWidget::deselectAllElements()
{
    for (int row = 0; row < rowCount(); ++row) {
        if (MovieLayerWidget* widget = getMovieLayerWidget(row))
            widget->deselectAll();
    }
    // An empty element tells listeners that nothing is being edited any more.
    emit setEditedElement({});
}

void MovieLayersTableWidget::deselectAllElementsButThis(QSharedPointer<AbstractMovieElement> element)
{
    for (int row = 0; row < rowCount(); ++row) {
        if (MovieLayerWidget* widget = getMovieLayerWidget(row))
            widget->deselectAllButThis(element);
    }
}

bool MovieLayersTableWidget::anyElementsSelected() const
{
    return m_movie && m_movie->layersPtr() && m_movie->layersPtr()->isAnyElementSelected();
}

void MovieLayersTableWidget::layersUpdated()
{
    // An update can move a corner under a pointer at rest, so the mark is looked for again without
    // waiting for a mouse move.
    detectClosestPoint(mapFromGlobal(QCursor::pos()), false);
    viewport()->update();
}

// Mouse, wheel, keys

int MovieLayersTableWidget::statusMsecs(double x) const
{
    // The last pixel stands for the end of the range: in a viewport 1001 wide showing 0 to 60000
    // ms, x = 500 gives 30000. A width of 1 or less leaves nothing to divide by, so the begin is
    // returned.
    const int width = viewport()->width() - 1;
    if (width <= 0)
        return m_begin.ms();
    return TimelineMapping::roundHalfUp(m_begin.ms() + x * (double(m_end.ms()) - m_begin.ms()) / width);
}

void MovieLayersTableWidget::drawStatusString(const QPointF& pos)
{
    emit statusString(tr("Time: %1").arg(MovieTime(statusMsecs(pos.x())).toString(QStringLiteral("hh:mm:ss.zzz"))));
}

bool MovieLayersTableWidget::cursorTimeAt(const QPoint& pos, int* msecs) const
{
    if (rowCount() == 0)
        return false;
    // A position outside the rows, such as the empty space below the last one, is measured against
    // row 0, so the cursor can be set there as well. msecs is written only when true is returned.
    int row = rowAt(pos.y());
    if (row < 0 || columnAt(pos.x()) < 0)
        row = 0;
    MovieLayerWidget* widget = getMovieLayerWidget(row);
    if (!widget)
        return false;
    const QRect cell = visualRect(model()->index(row, widgetsColumn));
    *msecs = widget->msecsAtPoint(pos.x() - cell.left());
    return true;
}

void MovieLayersTableWidget::mousePressEvent(QMouseEvent* event)
{
    const Qt::MouseButtons buttons = event->buttons();
    const QPoint pos = event->pos();
    // Tells whether QTableWidget may see the press. It is cleared for a press on an element, so
    // the table's row selection is left alone.
    bool baseAllowed = true;
    if (buttons & Qt::LeftButton) {
        // A corner has priority: when one is found, the rest of the left-press handling is skipped
        // and no drag start is recorded.
        if (!detectClosestPoint(pos, true)) {
            m_dragStartPos = pos;
            const int row = rowAt(pos.y());
            const int column = columnAt(pos.x());
            if (row < 0 || column < 0) {
                deselectAllElements();
            } else if (MovieLayerWidget* widget = getMovieLayerWidget(row)) {
                const QRect cell = visualRect(model()->index(row, widgetsColumn));
                const QSharedPointer<AbstractMovieElement> element =
                    widget->elementAtPos(QPointF(pos - cell.topLeft()));
                if (!element) {
                    if (event->modifiers() == Qt::NoModifier)
                        deselectAllElements();
                } else if (element->selected()) {
                    // Nothing is deselected yet, since this press may start a drag of the whole
                    // selection; mouseReleaseEvent settles it if no drag came.
                    m_pressedOnSelected = true;
                    baseAllowed = false;
                } else if (event->modifiers() != Qt::NoModifier) {
                    element->setSelected(!element->selected());
                    repaintRows();
                    emit setEditedElement(element->selected() ? element : QSharedPointer<AbstractMovieElement>());
                    baseAllowed = false;
                } else {
                    element->setSelected(true);
                    deselectAllElementsButThis(element);
                    emit setEditedElement(element);
                    baseAllowed = false;
                }
            }
        }
    }
    if (buttons & Qt::MiddleButton) {
        MovieLayerWidget* first = getMovieLayerWidget(0);
        // The time grabbed here is what the pan in mouseMoveEvent keeps under the pointer.
        m_middlePressMsecs = first ? first->msecsAtPoint(pos.x()) : -1;
        int msecs = 0;
        if ((buttons & Qt::RightButton) && cursorTimeAt(pos, &msecs)) {
            setCursor(MovieTime(msecs));
            emit setCursorMouse(msecs);
        }
        return;
    }
    if (buttons & Qt::RightButton) {
        int msecs = 0;
        if (cursorTimeAt(pos, &msecs)) {
            setCursor(MovieTime(msecs));
            emit setCursorMouse(msecs);
        }
        if (baseAllowed || !(buttons & Qt::LeftButton))
            QTableWidget::mousePressEvent(event);
        return;
    }
    if (baseAllowed || !(buttons & (Qt::LeftButton | Qt::MiddleButton | Qt::RightButton)))
        QTableWidget::mousePressEvent(event);
}

void MovieLayersTableWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->pos();
    if (columnAt(pos.x()) == widgetsColumn)
        drawStatusString(pos);

    // The element changes live with each move; the undo command comes only when the edit ends,
    // with the saved times from its start.
    if (m_timeEdit.editing() && m_timeEdit.element()) {
        const QSharedPointer<AbstractMovieElement> element = m_timeEdit.element();
        element->setTimeValue(MovieTime(statusMsecs(pos.x())), m_timeEdit.pointType(),
                              event->modifiers() & Qt::AltModifier);
        const int row = layerIndex(m_timeEdit.layer());
        if (row >= 0) {
            // The mark is drawn by the overlay in viewport pixels, so the corner's new place is
            // mapped through the row's cell.
            const QRect cell = visualRect(model()->index(row, widgetsColumn));
            const QTransform map = TimelineMapping::transform(cell, m_begin.ms(), m_end.ms(), MovieLayerWidget::maxY,
                                                              MovieLayerWidget::minY);
            emit drawPoint(map.map(element->timePoint(m_timeEdit.pointType())), element->previewColor());
        }
    } else {
        detectClosestPoint(pos, false);
    }

    if (event->buttons() & Qt::MiddleButton) {
        const int now = msecsAtPos(pos.x());
        // Example: time 5000 was grabbed in a range of 0 to 10000 and the pointer is now over
        // 4000. d is 1000, the range becomes 1000 to 11000, and 5000 is under the pointer again.
        // Without rows both times are -1 and the range stays.
        const int d = m_middlePressMsecs - now;
        setRange(MovieTime(m_begin.ms() + d), MovieTime(m_end.ms() + d));
    }
    if (event->buttons() & Qt::RightButton) {
        int msecs = 0;
        if (cursorTimeAt(pos, &msecs)) {
            setCursor(MovieTime(msecs));
            emit setCursorMouse(msecs);
        }
    }
    if (event->buttons() & Qt::LeftButton) {
        const int row = rowAt(pos.y());
        MovieLayerWidget* widget = row >= 0 ? getMovieLayerWidget(row) : nullptr;
        if (widget && columnAt(pos.x()) == widgetsColumn
            && (pos - m_dragStartPos).manhattanLength() >= QApplication::startDragDistance() && !m_dragging
            && !m_timeEdit.editing() && widget->movieLayer() && widget->movieLayer()->elementsCount() > 0
            && widget->anyElementSelected()) {
            // The flags are set before dragStart, which returns only after the drag is over;
            // clearing m_pressedOnSelected keeps the next release from reducing the selection to
            // one element.
            m_move = false;
            m_pressedOnSelected = false;
            m_dragging = true;
            const int t = msecsAtPos(pos.x());
            dragStart(t, (event->modifiers() & Qt::ControlModifier) ? Qt::CopyAction : Qt::MoveAction, row);
            return;
        }
    }
    QTableWidget::mouseMoveEvent(event);
}

void MovieLayersTableWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // A press on a selected element that led to no drag counts as a click: Ctrl toggles that
    // element, otherwise it alone stays selected.
    if (m_pressedOnSelected) {
        if (const QSharedPointer<AbstractMovieElement> element = elementAt(event->pos())) {
            if (event->modifiers() & Qt::ControlModifier) {
                element->setSelected(!element->selected());
                if (element->selected())
                    emit setEditedElement(element);
            } else {
                deselectAllElements();
                element->setSelected(true);
                emit setEditedElement(element);
            }
            repaintRows();
        }
        m_pressedOnSelected = false;
    }
    // Ends a corner edit; editingChanged then pushes one undo step for the whole pull if the times
    // differ.
    m_timeEdit.clear();
    detectClosestPoint(event->pos(), false);
    QTableWidget::mouseReleaseEvent(event);
}

void MovieLayersTableWidget::wheelEvent(QWheelEvent* event)
{
    // Only Ctrl with a vertical turn zooms; other wheel events scroll the rows.
    if (!(event->modifiers() & Qt::ControlModifier) || event->angleDelta().y() == 0) {
        QTableWidget::wheelEvent(event);
        return;
    }
    int begin = 0;
    int end = 0;
    if (TimelineMapping::zoomRange(m_begin.ms(), m_end.ms(), msecsAtPos(event->position().x()), event->angleDelta().y(),
                                   &begin, &end))
        setRange(MovieTime(begin), MovieTime(end));
    event->accept();
}

void MovieLayersTableWidget::keyPressEvent(QKeyEvent* event)
{
    // A held key would otherwise keep adding markers as the pointer or cursor moves.
    if (!event->isAutoRepeat()) {
        if (event->key() == Qt::Key_M) {
            // Key events carry no position, so the pointer is asked for directly; M outside the
            // viewport adds nothing.
            const QPoint pos = viewport()->mapFromGlobal(QCursor::pos());
            if (viewport()->rect().contains(pos)) {
                addMarker(MovieTime(msecsAtPos(pos.x())));
                viewport()->update();
            }
        } else if (event->key() == Qt::Key_Space) {
            addMarker(m_cursor);
            viewport()->update();
        } else if (event->key() == Qt::Key_Delete) {
            removeSelectedElements();
        }
    }
    QTableWidget::keyPressEvent(event);
}

void MovieLayersTableWidget::leaveEvent(QEvent* event)
{
    emit clearPoint();
    emit statusString(QString());
    QTableWidget::leaveEvent(event);
}

void MovieLayersTableWidget::resizeEvent(QResizeEvent* event)
{
    // The base class may change the space left for the viewport, so the overlay is sized
    // afterwards.
    QTableWidget::resizeEvent(event);
    updateOverlayGeometry();
}

// Corner search and point editing

bool MovieLayersTableWidget::detectClosestPoint(const QPointF& pos, bool editing)
{
    // The result for no corner: a press ends and empties the edit, a hover only removes the mark.
    // Editing is switched off before the data goes, so editingChanged still finds the element.
    const auto none = [&]() {
        if (editing) {
            m_timeEdit.setEditing(false);
            m_timeEdit.setData({}, {QSharedPointer<AbstractMovieElement>(), AbstractMovieElement::NonePoint});
        } else {
            emit clearPoint();
        }
        return false;
    };
    const int row = rowAt(int(pos.y()));
    const int column = columnAt(int(pos.x()));
    if (column != widgetsColumn || row < 0)
        return none();
    if (!m_movie)
        return false;
    const QSharedPointer<MovieLayer> layer = getMovieLayerFromRow(row);
    if (!layer)
        return false;
    const QRect cell = visualRect(model()->index(row, widgetsColumn));
    const QTransform map =
        TimelineMapping::transform(cell, m_begin.ms(), m_end.ms(), MovieLayerWidget::maxY, MovieLayerWidget::minY);
    const auto found = layer->closestPoint(pos, 5, map);
    if (!found.first || found.second == AbstractMovieElement::NonePoint)
        return none();
    const QPointF screen = map.map(found.first->timePoint(found.second));
    // An element with lockScale gets the mark but no edit, even on a press. True is still
    // returned, so that press does not select or deselect elements either.
    if (!editing || found.first->lockScale()) {
        emit drawPoint(screen, found.first->previewColor());
    } else {
        // Data first: setEditing(true) calls editingChanged, which needs the element to select it,
        // and setElement saves the times the undo will need.
        m_timeEdit.setData(layer, found);
        m_timeEdit.setEditing(true);
    }
    return true;
}

void MovieLayersTableWidget::editingChanged(bool editing)
{
    const QSharedPointer<AbstractMovieElement> element = m_timeEdit.element();
    if (editing) {
        if (m_movie && element) {
            element->setSelected(true);
            m_movie->layersPtr()->deselectAllButThis(element);
            repaintRows();
        }
        return;
    }
    // The element already has its new times, so the command is given the old ones. An edit that
    // changed nothing leaves no undo step.
    if (element && m_undoStack && m_timeEdit.elementParametrsChanged()) {
        m_undoStack->push(new SetMovieElementParamsCommand(element, m_timeEdit.savedBegin(), m_timeEdit.savedRising(),
                                                           m_timeEdit.savedLast(), m_timeEdit.savedFalling()));
    }
}

// Drag and drop

int MovieLayersTableWidget::wrapRow(int row) const
{
    const int rows = rowCount();
    if (rows == 0)
        return -1;
    // With 4 rows, -1 becomes 3, 5 becomes 1 and -6 becomes 2. The second addition is needed
    // because % in C++ keeps the sign of a negative left operand.
    if (row < 0)
        row += rows;
    return ((row % rows) + rows) % rows;
}

void MovieLayersTableWidget::slotDragStart(int msecs, Qt::DropAction action)
{
    const int row = layerNumber(sender());
    if (row >= 0)
        dragStart(msecs, action, row);
}

void MovieLayersTableWidget::dragStart(int msecs, Qt::DropAction action, int sourceRow)
{
    if (sourceRow == -1)
        return;
    auto* drag = new QDrag(this);
    auto* data = new NvMimeData;
    // m_move stays set while the drag runs; slotDrop reads it to tell a move from a copy.
    m_move = action == Qt::MoveAction;
    m_lastDropAction = action;
    NvMimeData::MovieElementMap map;
    for (int row = 0; row < rowCount(); ++row) {
        MovieLayerWidget* widget = getMovieLayerWidget(row);
        if (!widget || !widget->anyElementSelected())
            continue;
        if (m_move) {
            // Keys are row offsets from the source row: with source row 2, elements from rows 1
            // and 3 get -1 and 1. A move removes them from their rows here, before the drag
            // begins.
            map.insert(row - sourceRow, widget->takeSelectedElementsPtr());
            // The map grows with each row and each command keeps a copy of it, so the last command
            // holds the elements of every row so far and a single undo puts the whole lot back.
            m_dragStack.push(new MovieElementsMoveCommand(this, sourceRow, map, 0));
        } else {
            map.insert(row - sourceRow, widget->selectedElementsPtr(true));
        }
    }
    data->setMovieElements(map, sourceRow, msecs);
    data->setDragSource(this);
    drag->setMimeData(data);
    connect(drag, &QDrag::actionChanged, this, &MovieLayersTableWidget::dropActionChanged);
    connect(drag, &QObject::destroyed, this, &MovieLayersTableWidget::dragDestroyed);
    Qt::DropAction result = Qt::IgnoreAction;
    if (m_dragRunner) {
        result = m_dragRunner(drag, action);
        drag->deleteLater();
    } else {
        // Blocks until the drag ends, so slotDragEnter, slotDragMove and slotDrop run inside this
        // call when the pointer is over this table.
        result = drag->exec(action, action);
    }
    // Elements taken out for a move go back whenever no drop took them (a refused drop,
    // Escape, a drop outside the table), and the drag stack never outlives the drag.
    if (m_move && result == Qt::IgnoreAction && m_dragStack.count() > 0)
        m_dragStack.undo();
    m_dragStack.clear();
    m_move = false;
    repaintRows();
}

void MovieLayersTableWidget::dropActionChanged(Qt::DropAction action) { m_lastDropAction = action; }

void MovieLayersTableWidget::dragDestroyed()
{
    // The drag object may outlive dragStart for a moment; m_dragging stays set until it is gone,
    // so no second drag starts in mouseMoveEvent before that.
    if (m_dragging) {
        m_dragging = false;
        emit draggingChanged(false);
    }
    emit setDraggingElement(false);
}

void MovieLayersTableWidget::addElements(int sourceRow, const NvMimeData::MovieElementMap& elements, int shift)
{
    for (auto it = elements.cbegin(); it != elements.cend(); ++it) {
        const int row = wrapRow(it.key() + sourceRow);
        MovieLayerWidget* widget = row >= 0 ? getMovieLayerWidget(row) : nullptr;
        if (widget && it.value())
            widget->addElements(*it.value(), shift);
    }
}

void MovieLayersTableWidget::slotDragEnter(QDragEnterEvent* event, int msecs)
{
    const NvMimeData* data = NvMimeData::fromMimeData(event->mimeData());
    if (!data)
        return;
    // Time at which the drag began. Started at 3000 and now over 4500, the elements are shown 1500
    // ms later than they were.
    int sourceTime = 0;
    data->getMovieElementsData(nullptr, &sourceTime);
    const int entered = layerNumber(sender());
    if (entered < 0)
        return;
    const NvMimeData::MovieElementMap map = data->getMovieElements();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // Offsets count from the row entered and wrap round: in a table of 4 rows, offset 1 from
        // row 3 lands in row 0.
        const int row = wrapRow(it.key() + entered);
        if (MovieLayerWidget* widget = row >= 0 ? getMovieLayerWidget(row) : nullptr) {
            widget->setTmpElementsPtrTime(msecs - sourceTime);
            widget->setTmpElementsPtr(it.value());
        }
    }
}

void MovieLayersTableWidget::slotDragMove(QDragMoveEvent* event, int msecs)
{
    const NvMimeData* data = NvMimeData::fromMimeData(event->mimeData());
    int sourceTime = 0;
    if (data)
        data->getMovieElementsData(nullptr, &sourceTime);
    bool fits = data != nullptr;
    for (int row = 0; row < rowCount(); ++row) {
        if (MovieLayerWidget* widget = getMovieLayerWidget(row))
            widget->setTmpElementsPtrTime(msecs - sourceTime);
    }
    // One row that cannot take its elements refuses the whole drop, and so does a drag without
    // element data.
    for (int row = 0; fits && row < rowCount(); ++row) {
        MovieLayerWidget* widget = getMovieLayerWidget(row);
        fits = widget && widget->canAddTmpElements();
    }
    if (fits)
        event->acceptProposedAction();
    else
        event->ignore();
}

void MovieLayersTableWidget::slotDragLeave(QDragLeaveEvent* event)
{
    // The event may be null: slotDrop calls this just to clear the previews.
    Q_UNUSED(event)
    for (int row = 0; row < rowCount(); ++row) {
        if (MovieLayerWidget* widget = getMovieLayerWidget(row))
            widget->setTmpElementsPtr({});
    }
}

void MovieLayersTableWidget::slotDrop(QDropEvent* event, int msecs)
{
    const NvMimeData* data = NvMimeData::fromMimeData(event->mimeData());
    int sourceRow = 0;
    int sourceTime = 0;
    if (data)
        data->getMovieElementsData(&sourceRow, &sourceTime);
    // The same test as in slotDragMove, made again with the time of the drop itself, and here an
    // undo stack is needed too.
    bool fits = data != nullptr && m_undoStack != nullptr;
    for (int row = 0; row < rowCount(); ++row) {
        if (MovieLayerWidget* widget = getMovieLayerWidget(row))
            widget->setTmpElementsPtrTime(msecs - sourceTime);
    }
    for (int row = 0; fits && row < rowCount(); ++row) {
        MovieLayerWidget* widget = getMovieLayerWidget(row);
        fits = widget && widget->canAddTmpElements();
    }
    if (!fits) {
        slotDragLeave(nullptr);
        m_lastDropAction = Qt::IgnoreAction;
        // For a drag from this table, the ignored drop makes exec return IgnoreAction, and
        // dragStart then puts moved elements back.
        event->ignore();
        return;
    }
    // Elements from the element lists are new: they always land as copies, whatever the
    // drag proposes, so that no undo hands them to a layer they never were on.
    const bool ownMove = data->dragSource() == this && m_move && event->proposedAction() != Qt::CopyAction;
    if (!ownMove) {
        m_undoStack->beginMacro(QStringLiteral("Paste elements"));
        for (int row = 0; row < rowCount(); ++row) {
            if (MovieLayerWidget* widget = getMovieLayerWidget(row))
                widget->addTmpElements(m_undoStack);
        }
        m_undoStack->endMacro();
    } else {
        const NvMimeData::MovieElementMap map = data->getMovieElements();
        m_undoStack->beginMacro(QStringLiteral("Move elements"));
        for (int row = 0; row < rowCount(); ++row) {
            MovieLayerWidget* widget = getMovieLayerWidget(row);
            if (!widget || !widget->tmpElementsPtr())
                continue;
            int key = 0;
            for (auto it = map.cbegin(); it != map.cend(); ++it) {
                // The preview in a row is the very pointer from the drag data, so comparing
                // pointers finds its offset. With source row 2, a preview found under key 1 was
                // taken from row 3, wherever it is dropped.
                if (it.value() == widget->tmpElementsPtr()) {
                    key = it.key();
                    break;
                }
            }
            widget->addTmpElements(m_undoStack, getMovieLayerFromRow(wrapRow(key + sourceRow)));
        }
        m_undoStack->endMacro();
    }
    // A list that sees a move would take its items away; the new elements are copies.
    if (!ownMove && (event->possibleActions() & Qt::CopyAction))
        event->setDropAction(Qt::CopyAction);
    else
        event->setDropAction(event->proposedAction());
    // This is accept() and not acceptProposedAction(), which would replace the drop action just
    // set.
    event->accept();
}
