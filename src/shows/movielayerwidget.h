/*
 * Declares the row widget that shows one layer and previews a drag over it. The row keeps its own
 * copy of the range, cursor and selection flag, which its owner passes in through the slots. Drag
 * signals go out with a time already worked out, and the owner answers by setting the temporary
 * elements and their offset, then asks whether they fit and commits them with an undo stack.
 */
#pragma once

#include "model/abstractmovieelement.h"
#include "model/movietime.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

class MovieLayer;
class MovieLayersTableWidget;
class ProjectMovie;
class QDragEnterEvent;
class QDragLeaveEvent;
class QDragMoveEvent;
class QDropEvent;
class QUndoStack;

// One row of the show's layer table: the layer's elements over the visible range, and
// the elements of a drag in progress where they would land.
class MovieLayerWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor selectedColor MEMBER m_selectedColor)
    Q_PROPERTY(QColor unselectedColor MEMBER m_unselectedColor)

public:
    using ElementList = QList<QSharedPointer<AbstractMovieElement>>;
    using ElementListPtr = QSharedPointer<ElementList>;

    static const double minY;
    static const double maxY;

    MovieLayerWidget(QSharedPointer<ProjectMovie> movie, QSharedPointer<MovieLayer> layer,
                     QWidget* parent = nullptr);

    MovieTime begin() const { return m_begin; }
    MovieTime end() const { return m_end; }
    MovieTime cursor() const { return m_cursor; }
    bool selected() const { return m_selected; }
    bool dragging() const { return m_dragging; }
    int tmpElementsPtrTime() const { return m_tmpElementsPtrTime; }
    ElementListPtr tmpElementsPtr() const { return m_tmpElementsPtr; }
    MovieLayersTableWidget* layersTable() const { return m_layersTable; }
    QSharedPointer<MovieLayer> movieLayer() const { return m_movieLayer; }
    QSharedPointer<ProjectMovie> movie() const { return m_movie; }
    QUndoStack* undoStack() const { return m_undoStack; }

    // The row mapping of a rectangle: (time, level) to pixels.
    QTransform rowTransform(const QRect& rect) const;
    // The result is a pixel in this widget and can lie outside it when the time is outside the
    // visible range.
    int posAtMsecs(int msecs) const;
    int posAtTime(MovieTime time) const { return posAtMsecs(time.ms()); }
    // Uses the whole widget as the rectangle; the overload with a rectangle serves x values
    // measured against another area.
    int msecsAtPoint(double x) const;
    int msecsAtPoint(double x, const QRect& rect) const;
    QPointF mapToView(const QPointF& point, const QRect& rect) const;

    // Takes widget pixels and returns null when there is no layer or no element at that point.
    QSharedPointer<AbstractMovieElement> elementAtPos(const QPointF& pos) const;
    bool anyElementSelected() const;
    void deselectAll();
    void deselectAllButThis(QSharedPointer<AbstractMovieElement> element);
    // With copies the result can be changed without touching the layer; without them it shares the
    // layer's elements. Empty when there is no layer.
    ElementList selectedElements(bool copies) const;
    ElementListPtr selectedElementsPtr(bool copies) const;
    // Removes the selected elements from the layer without an undo command, so the caller has to
    // keep the list to be able to put them back. Never null, but it may be empty.
    ElementListPtr takeSelectedElementsPtr();
    // False means that nothing was added, either for want of a layer or because the layer refused
    // the elements.
    bool addElements(const ElementList& elements, int shift);
    bool canAddTmpElements() const;
    // Commits the preview as copies; the overload with a source layer commits it as a move.
    void addTmpElements(QUndoStack* undoStack);
    void addTmpElements(QUndoStack* undoStack, QSharedPointer<MovieLayer> source);

public slots:
    void setRange(MovieTime begin, MovieTime end);
    void setBegin(MovieTime begin);
    void setEnd(MovieTime end);
    void setCursor(MovieTime cursor);
    void setSelected(bool selected);
    void setDragging(bool dragging);
    void setLayersTable(MovieLayersTableWidget* table);
    void setUndoStack(QUndoStack* undoStack);
    void setMovieLayer(QSharedPointer<MovieLayer> layer);
    void setMovie(QSharedPointer<ProjectMovie> movie);
    void setTmpElementsPtr(ElementListPtr elements);
    void setTmpElementsPtrTime(int msecs);

signals:
    void rangeChanged(MovieTime begin, MovieTime end);
    void beginChanged(MovieTime begin);
    void endChanged(MovieTime end);
    void cursorChanged(MovieTime cursor);
    // The events of the four drag signals live only while the handler runs, so connect directly,
    // not queued, and don't keep the pointer.
    void dragEnter(QDragEnterEvent* event, int msecs);
    void dragMove(QDragMoveEvent* event, int msecs);
    void dragLeave(QDragLeaveEvent* event);
    void dragDrop(QDropEvent* event, int msecs);
    void tmpElementsPtrChanged(ElementListPtr elements);
    void draggingChanged(bool dragging);
    void layersTableChanged(MovieLayersTableWidget* table);
    void tmpElementsPtrTimeChanged(int msecs);
    void selectedChanged(bool selected);
    void movieLayerChanged(QSharedPointer<MovieLayer> layer);
    void movieChanged(QSharedPointer<ProjectMovie> movie);
    void undoStackChanged(QUndoStack* undoStack);

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void repaintRow() { update(); }

    // Set through the Qt properties, for example from a style sheet; the class gives them no value
    // itself. Writing such a property stores the colour without a repaint.
    QColor m_selectedColor;
    QColor m_unselectedColor;
    // The table starts with 0 to 240000, so a row agrees with it only after the table's range has
    // been passed on.
    MovieTime m_begin = MovieTime(0);
    MovieTime m_end = MovieTime(20000);
    MovieTime m_cursor = MovieTime(10000);
    bool m_selected = false;
    // Milliseconds added to the temporary elements when they are drawn, tested and committed; the
    // elements keep their own times until then.
    int m_tmpElementsPtrTime = 0;
    // Null when there is no preview. The list is shared with whoever set it.
    ElementListPtr m_tmpElementsPtr;
    // Not owned, and never dereferenced by the row, which only stores it and announces a change.
    MovieLayersTableWidget* m_layersTable = nullptr;
    QSharedPointer<MovieLayer> m_movieLayer;
    QSharedPointer<ProjectMovie> m_movie;
    // Not owned. The addTmpElements methods work on the stack passed to them, not on this one.
    QUndoStack* m_undoStack = nullptr;
    bool m_dragging = false;
};
