#pragma once

#include "model/movietime.h"

#include <QColor>
#include <QSharedPointer>
#include <QTime>
#include <QTransform>
#include <QWidget>

class ProjectMovie;

// The whole show in a thin strip: markers, every layer's elements, the visible range as
// a band that can be dragged (and its edges to zoom), and the play cursor. It never
// moves the cursor itself.
class MovieTimelinePreviewWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor sliderColor MEMBER m_sliderColor)

public:
    enum EditingAction { NoEditingAction = 0, MovingAction = 1, BeginChangingAction = 2, EndChangingAction = 3 };
    Q_ENUM(EditingAction)

    explicit MovieTimelinePreviewWidget(QWidget* parent = nullptr);
    ~MovieTimelinePreviewWidget() override;

    MovieTime begin() const { return m_begin; }
    MovieTime end() const { return m_end; }
    MovieTime cursor() const { return m_cursor; }
    MovieTime duration() const { return m_duration; }
    QSharedPointer<ProjectMovie> movie() const { return m_movie; }
    EditingAction editingAction() const { return m_action; }

    // Show time to widget pixels; the identity for a show of length 0.
    QTransform calcTransformMsPx() const;
    // Which part of the strip a column lies on (the band's edges, inside it, or outside).
    EditingAction zoneAt(int x) const;
    void setOverridedCursor(int x, int beginPx, int endPx);

public slots:
    void setBegin(MovieTime begin);
    void setEnd(MovieTime end);
    void setRange(MovieTime begin, MovieTime end);
    void setMovie(QSharedPointer<ProjectMovie> movie);
    void setDuration(MovieTime duration);
    void movieLengthChanged(QTime length);
    void setCursor(MovieTime cursor);

signals:
    void beginChanged(MovieTime begin);
    void endChanged(MovieTime end);
    void rangeChanged(MovieTime begin, MovieTime end);
    void movieChanged(QSharedPointer<ProjectMovie> movie);
    void durationChanged(MovieTime duration);
    void cursorChanged(MovieTime cursor);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void band(int* beginPx, int* endPx) const;
    void installCursor(Qt::CursorShape shape);
    void removeCursor();
    int msecsAt(const QPoint& pos, bool round) const;

    QSharedPointer<ProjectMovie> m_movie;
    MovieTime m_begin = MovieTime(0);
    MovieTime m_end = MovieTime(10);
    MovieTime m_cursor = MovieTime(0);
    MovieTime m_duration = MovieTime(0);
    QColor m_sliderColor;
    EditingAction m_action = NoEditingAction;
    MovieTime m_pressBegin;
    MovieTime m_pressEnd;
    int m_pressMsecs = 0;
    bool m_cursorInstalled = false;
};
