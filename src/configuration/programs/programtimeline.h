/*
 * Declares the step display that ProgramTimelineWidget creates twice: as the editor, and in zoom
 * mode as the 50-pixel strip below it. The two instances share no state. The widget hands both the
 * same program and selection, and connected signals keep them alike: the strip's rangeChanged
 * feeds the editor's setRange, cursor moves pass both ways, and the edited step goes from editor
 * to strip. Positions on the axis are seconds held as floats, and m_pixelsPerSecond with m_offset
 * relates them to the screen.
 */
#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <QTime>
#include <QWidget>

class ProgramStep;
class Project;
class ProjectProgram;
class ProjectScene;
class QUndoStack;

// The steps of one program on a time axis: each step a trapezoid that rises over its
// switch-in time, holds for its step time and falls over the next step's switch-in.
// Handles drag the times, selected steps move or stretch together, scenes and programs
// dropped from the lists become steps. In zoom mode it shows the whole program as an
// overview and drags or wheels the visible range of its partner.
class ProgramTimeline : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor m_evenColor MEMBER m_evenColor)
    Q_PROPERTY(QColor m_oddColor MEMBER m_oddColor)
    Q_PROPERTY(QColor m_frameColor MEMBER m_frameColor)
    Q_PROPERTY(QColor m_cursorColor MEMBER m_cursorColor)
    Q_PROPERTY(QColor m_insertCursorColor MEMBER m_insertCursorColor)
    Q_PROPERTY(QColor m_infEvenColor MEMBER m_infEvenColor)
    Q_PROPERTY(QColor m_infOddColor MEMBER m_infOddColor)
    Q_PROPERTY(QColor m_infFrameColor MEMBER m_infFrameColor)
    Q_PROPERTY(QColor m_editEvenColor MEMBER m_editEvenColor)
    Q_PROPERTY(QColor m_editOddColor MEMBER m_editOddColor)
    Q_PROPERTY(QColor m_editFrameColor MEMBER m_editFrameColor)
    Q_PROPERTY(QColor m_scaleSecondsColor MEMBER m_scaleSecondsColor)
    Q_PROPERTY(QColor m_scaleMinutesColor MEMBER m_scaleMinutesColor)

public:
    // One value holds at a time, in m_dragState, which starts as DragNone; getDragState() shows it
    // to the outside.
    enum DragState {
        DragNone,
        DragRangeStart,
        DragRangeEnd,
        DragRangeMove,
        DragHoldEnd,
        DragBoundary,
        DragSwitchIn,
        DragEndTime,
        DragCursor,
        DragPressedOnSelection,
        DragMovingSteps
    };

    explicit ProgramTimeline(QWidget* parent = nullptr);
    ~ProgramTimeline() override;

    void setProject(Project* project);
    // The stack is kept as a plain pointer and is not owned, so it has to outlive this widget or
    // be replaced through this setter first. The owning widget sets it on the editor and not on
    // the overview.
    void setUndoStack(QUndoStack* stack) { m_undoStack = stack; }
    QSharedPointer<ProjectProgram> getProjectProgram() const { return m_program; }

    QRect getTimelineRect() const;
    float getFromSec() const { return m_rangeFrom; }
    float getToSec() const { return m_rangeTo; }
    // The owning widget subtracts the first step's switch-in time from this length to find where a
    // looped pass starts over: 12 s with a switch-in of 2 s wraps past 10 s.
    float getLengthSec() const { return m_length; }
    float getPixelsPerSecond() const { return m_pixelsPerSecond; }
    float getOffsetSec() const { return m_offset; }
    float getSecCursor() const { return m_cursor; }
    bool isZoomMode() const { return m_zoomMode; }
    QSharedPointer<ProjectScene> getPreviewScene() const { return m_previewScene; }
    QSharedPointer<ProgramStep> getEditStep() const { return m_editStep; }
    // The list is returned by value, so adding or removing entries in it leaves the selection
    // alone. The steps in it are the shared ones, and a change to a step is seen by all holders.
    QList<QSharedPointer<ProgramStep>> getSelectedSteps() const { return m_selection; }
    DragState getDragState() const { return m_dragState; }
    // A step without an entry in m_starts reads as 0, the same as a step that starts at the
    // beginning. The result therefore does not tell whether the step is known.
    float getStepStart(const QSharedPointer<ProgramStep>& step) const { return m_starts.value(step, 0.0f); }
    bool isInsertCursorShown() const { return m_insertCursorShown; }
    float getInsertPosition() const { return m_insertPosition; }
    QList<float> getMarkers() const { return m_markers; }

    float getStepLen(QSharedPointer<ProgramStep> step, bool withFall) const;
    QSharedPointer<ProgramStep> stepAtSec(float sec) const;
    // Pixels are whole numbers here, so a position and its second do not convert back and forth
    // exactly. At 20 pixels per second one pixel stands for 0.05 s.
    float posToSec(QPoint point) const;
    int secToPos(float sec) const;

public slots:
    // Also called with a null program: the owning widget does so whenever the project changes.
    void setProjectProgram(QSharedPointer<ProjectProgram> program);
    void setSecCursor(float sec);
    void setPixelsPerSecond(float pixels);
    void setOffsetSec(float sec);
    void setRange(float fromSec, float toSec);
    void setZoomMode(bool zoom);
    void setMargins(int left, int top, int right, int bottom);
    // The markers belong to the waveform. Both timelines receive the whole list from its
    // markersChanged signal.
    void slotMarkersChanged(QList<float> markers);
    void setEditStep(QSharedPointer<ProgramStep> step);
    void setSelectedSteps(QList<QSharedPointer<ProgramStep>> steps);
    void clearSelectedSteps();
    void slotDelete() {}

signals:
    // In the owning widget the editor and the overview are each connected to the other's
    // setSecCursor. Emitting this for an unchanged second would send the two round in a circle.
    void secCursorChanged(float sec);
    // Apart from secCursorChanged, because this one makes the owning widget seek the sound player
    // and refill the preview scene.
    void secCursorMouse(float sec);
    // From the overview this sets the visible range of the editor and of the waveform together, so
    // both show the same seconds.
    void rangeChanged(float fromSec, float toSec);
    // Besides reaching the overview, this halts a running preview in the owning widget.
    void editStepChanged(QSharedPointer<ProgramStep> step);
    void selectedStepsChanged(QList<QSharedPointer<ProgramStep>> steps);
    void stepsToEdit(QList<QSharedPointer<ProgramStep>> steps);
    void ActiveProjectSceneChanged(QSharedPointer<ProjectScene> scene);

protected slots:
    void recalcSteps();
    void removeAllSteps();
    void slotStepAdded(int index);
    void slotStepAddedWithoutRecalculate(int index);
    void slotStepRemoved(int index);
    void slotStepRemovedWithoutRecalculate(int index);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int bandWidth() const;
    float holdSec(const QSharedPointer<ProgramStep>& step) const;
    float fallSec(int index) const;
    // The scale of the whole program in zoom mode, of the range otherwise; an empty
    // program or range keeps the last usable scale.
    void fitScale();
    // Keeps the fraction of a pixel that secToPos() gives up by returning an int.
    double xOf(double sec) const;
    bool onHandle(QPoint point, int x, int y) const;
    bool isSelected(const QSharedPointer<ProgramStep>& step) const;
    bool selectionIsContiguous() const;
    void findHandles(QPoint point);
    void rebuildStretchState();
    void dragBoundary(QPoint point, Qt::KeyboardModifiers modifiers, bool& pinned);
    void stretchGroup(QPoint point, Qt::KeyboardModifiers modifiers, bool& pinned);
    void setCursorShape(QPoint point);
    int dropIndexAt(float sec) const;
    void paintScale(QPainter& painter, float interval, int divisor, QList<int>& drawn);

    QSharedPointer<ProjectProgram> m_program;
    // Start second of each step. The map is ordered by pointer, not by time, so walking it does
    // not give the steps in program order. Its keys share ownership and keep a step alive until
    // its entry is removed.
    QMap<QSharedPointer<ProgramStep>, float> m_starts;
    QSharedPointer<ProgramStep> m_boundaryHandleStep;
    QSharedPointer<ProgramStep> m_switchInHandleStep;
    bool m_endTimeHandleShown = false;
    bool m_holdEndHandleShown = false;
    QSharedPointer<ProjectScene> m_previewScene;
    QSharedPointer<ProgramStep> m_editStep;
    QList<QSharedPointer<ProgramStep>> m_selection;
    QList<QTime> m_switchInAtPress;
    QList<QTime> m_stepTimeAtPress;
    // A default QTime is invalid, which is not the same as 00:00:00, so both of these start out as
    // "no time" until assigned.
    QTime m_nextBaseHold;
    QTime m_prevBaseHold;
    // At the initial 20 pixels per second, 30 s take 600 pixels.
    float m_pixelsPerSecond = 20.0f;
    int m_bandHeight = 20;
    int m_scaleHeight = 25;
    int m_topMargin = 3;
    // The owning widget gives its waveform the same 10 pixels left and right. Changing one without
    // the other shifts the two time axes against each other.
    int m_leftMargin = 10;
    int m_rightMargin = 10;
    int m_bottomMargin = 0;
    float m_offset = 0.0f;
    float m_cursor = 0.0f;
    bool m_zoomMode = false;
    float m_rangeFrom = 0.0f;
    float m_rangeTo = 0.0f;
    float m_length = 0.0f;
    DragState m_dragState = DragNone;
    int m_edgeTolerance = 5;
    double m_refX = 0.0;
    double m_refY = 0.0;
    QPoint m_pressPos;
    int m_prevModifiers = 0;
    // Float division on purpose: 10 / 3 in whole numbers would give 3 instead of about 3.33.
    float m_handleRadius = 10.0f / 3.0f;
    float m_insertPosition = 0.0f;
    bool m_insertCursorShown = false;
    QList<float> m_markers;
    bool m_doubleClick = false;
    QUndoStack* m_undoStack = nullptr;
    // Turns null by itself when the project is deleted, unlike the plain undo stack pointer above,
    // so it needs a null check before use.
    QPointer<Project> m_project;
    QList<int> m_weights;
    int m_weightTotal = 0;

    // Defaults that a style sheet can replace through the properties of the same names. Such a
    // write goes straight to the member and does not by itself ask for a repaint.
    QColor m_evenColor = QColor(150, 177, 210);
    QColor m_oddColor = QColor(71, 113, 165);
    QColor m_frameColor = QColor(41, 86, 143);
    QColor m_cursorColor = Qt::red;
    QColor m_insertCursorColor = Qt::blue;
    QColor m_infEvenColor = QColor(255, 195, 0);
    QColor m_infOddColor = QColor(255, 129, 0);
    QColor m_infFrameColor = QColor(255, 92, 0);
    QColor m_editEvenColor = QColor(152, 68, 158);
    QColor m_editOddColor = QColor(107, 1, 125);
    QColor m_editFrameColor = QColor(77, 0, 75);
    QColor m_scaleSecondsColor = Qt::black;
    QColor m_scaleMinutesColor = Qt::cyan;
    // A scale colour as it reads on the scale's ground.
    QColor scaleColor(const QColor& wanted) const;
};
