#pragma once

#include "model/abstractmovieelement.h"
#include "model/movietime.h"
#include "model/nvmimedata.h"
#include "shows/movieelementtimeedit.h"

#include <QPoint>
#include <QPointer>
#include <QSharedPointer>
#include <QTableWidget>
#include <QUndoStack>

#include <functional>

class MovieLayer;
class MovieLayerWidget;
class MovieLayersList;
class MovieLayersOverlayWidget;
class Project;
class ProjectMovie;
class QDrag;
class QDragEnterEvent;
class QDragLeaveEvent;
class QDragMoveEvent;
class QDropEvent;

// The rows of a show, one per layer (the top row is the highest layer). It holds the
// visible range and the cursor that count for every view of the show editor, and turns
// mouse, wheel and key input into selection, zoom, pan, cursor, marker and layer edits,
// element drags and envelope-corner edits.
class MovieLayersTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    static const int widgetsColumn = 0;

    explicit MovieLayersTableWidget(QWidget* parent = nullptr);
    ~MovieLayersTableWidget() override;

    QSharedPointer<ProjectMovie> movie() const { return m_movie; }
    Project* project() const;
    QUndoStack* undoStack() const { return m_undoStack; }
    MovieTime begin() const { return m_begin; }
    MovieTime end() const { return m_end; }
    MovieTime cursor() const { return m_cursor; }
    bool dragging() const { return m_dragging; }
    MovieLayersOverlayWidget* overlay() const { return m_overlay; }
    MovieElementTimeEdit* timeEdit() { return &m_timeEdit; }
    QUndoStack* dragStack() { return &m_dragStack; }

    void removeSelectedLayers();
    void removeSelectedMarkers();
    void removeAllMarkers();
    MovieLayerWidget* getMovieLayerWidget(int row) const;
    QSharedPointer<MovieLayer> getMovieLayerFromRow(int row) const;
    int layerIndex(QSharedPointer<MovieLayer> layer) const;
    int layersCount() const;
    QSharedPointer<AbstractMovieElement> elementAt(const QPoint& pos) const;
    int msecsAtPos(double x) const;
    MovieTime timeAtPos(double x) const { return MovieTime(msecsAtPos(x)); }
    int posAtMsecs(int msecs) const;
    int posAtTime(MovieTime time) const { return posAtMsecs(time.ms()); }
    void updateOverlayGeometry();
    bool detectClosestPoint(const QPointF& pos, bool editing);
    // Runs a drag to its end and returns the action of the drop (IgnoreAction when no
    // drop took it). By default QDrag::exec; platforms without a drag loop (offscreen
    // tests) put in one that delivers the drag events themselves.
    using DragRunner = std::function<Qt::DropAction(QDrag* drag, Qt::DropAction action)>;
    void setDragRunner(DragRunner runner) { m_dragRunner = std::move(runner); }
    // Puts elements taken out for a move back into their rows.
    void addElements(int sourceRow, const NvMimeData::MovieElementMap& elements, int shift);

public slots:
    void setMovie(QSharedPointer<ProjectMovie> movie);
    void setProject(Project* project);
    void setUndoStack(QUndoStack* undoStack);
    void setRange(MovieTime begin, MovieTime end);
    void setBegin(MovieTime begin);
    void setEnd(MovieTime end);
    void setCursor(MovieTime cursor);
    void setDragging(bool dragging);
    void slotAddLayer();
    void slotRemoveLayer(QSharedPointer<MovieLayer> layer);
    void addMarker(MovieTime time);
    void addMarkerAtCursorPos();
    void removeSelectedElements();
    void deselectAllElements();
    void deselectAllElementsButThis(QSharedPointer<AbstractMovieElement> element);
    bool anyElementsSelected() const;
    void updateLayerWidget(int row);
    void updateHeader();
    int layerNumber(QObject* widget) const;
    void slotDragEnter(QDragEnterEvent* event, int msecs);
    void slotDragMove(QDragMoveEvent* event, int msecs);
    void slotDragLeave(QDragLeaveEvent* event);
    void slotDrop(QDropEvent* event, int msecs);
    void slotDragStart(int msecs, Qt::DropAction action);
    void dragStart(int msecs, Qt::DropAction action, int sourceRow);

signals:
    void movieChanged(QSharedPointer<ProjectMovie> movie);
    void layerAdded();
    void layerInserted(int row);
    void layerRemoved(int row);
    void rangeChanged(MovieTime begin, MovieTime end);
    void beginChanged(MovieTime begin);
    void endChanged(MovieTime end);
    void cursorChanged(MovieTime cursor);
    void setCursorMouse(qlonglong cursor);
    void statusString(QString text);
    void requestAddLayer();
    void requestRemoveLayer(QSharedPointer<MovieLayer> layer);
    void projectChanged(Project* project);
    void undoStackChanged(QUndoStack* undoStack);
    void setEditedElement(QSharedPointer<AbstractMovieElement> element);
    void draggingChanged(bool dragging);
    void drawPoint(QPointF point, QColor color);
    void clearPoint();
    void setDraggingElement(bool value);

protected slots:
    void layersUpdated();
    void slotLayerAdded(QSharedPointer<MovieLayer> layer);
    void slotLayerInserted(QSharedPointer<MovieLayer> layer, int index);
    void slotLayerRemoved(QSharedPointer<MovieLayer> layer);
    void dropActionChanged(Qt::DropAction action);
    void dragDestroyed();
    void editingChanged(bool editing);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    MovieLayerWidget* makeRow(QSharedPointer<MovieLayer> layer, int row);
    void drawStatusString(const QPointF& pos);
    // The time under a viewport x over the viewport's width less one pixel.
    int statusMsecs(double x) const;
    // The cursor time of a right-button press or move; false without a row.
    bool cursorTimeAt(const QPoint& pos, int* msecs) const;
    int wrapRow(int row) const;
    void repaintRows();

    QSharedPointer<ProjectMovie> m_movie;
    QPointer<Project> m_project;
    QUndoStack* m_undoStack = nullptr;
    MovieLayersOverlayWidget* m_overlay = nullptr;
    MovieTime m_begin = MovieTime(0);
    MovieTime m_end = MovieTime(240000);
    MovieTime m_cursor = MovieTime(0);
    bool m_dragging = false;
    int m_middlePressMsecs = 0;

    QUndoStack m_dragStack;
    bool m_move = false;
    Qt::DropAction m_lastDropAction = Qt::IgnoreAction;
    QPoint m_dragStartPos;
    bool m_pressedOnSelected = false;
    MovieElementTimeEdit m_timeEdit;
    DragRunner m_dragRunner;
};
