#pragma once

#include "model/movietime.h"

#include <QColor>
#include <QFont>
#include <QPolygonF>
#include <QSharedPointer>
#include <QTransform>
#include <QWidget>

class MovieMarker;
class ProjectMovie;

// The time ruler under the show's layers: ticks and labels on up to four levels that
// adapt to the zoom, the cursor, and the show's markers, which can be selected and
// dragged. Ctrl+wheel zooms around the pointer, the middle button pans.
class MovieAxis : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor cursorColor MEMBER m_cursorColor)
    Q_PROPERTY(QColor markerColor MEMBER m_markerColor)
    Q_PROPERTY(QColor hoursColor MEMBER m_hoursColor)
    Q_PROPERTY(QColor minutesColor MEMBER m_minutesColor)
    Q_PROPERTY(QColor secondsColor MEMBER m_secondsColor)
    Q_PROPERTY(QColor mSecondsColor MEMBER m_mSecondsColor)

public:
    static const QPolygonF triangle;

    // One drawn tick: where, on which level (0 hours to 3 milliseconds) and its label.
    struct Tick
    {
        int level;
        int x;
        QString label;
    };

    explicit MovieAxis(QWidget* parent = nullptr);

    MovieTime begin() const { return m_begin; }
    MovieTime end() const { return m_end; }
    MovieTime cursor() const { return m_cursor; }
    QSharedPointer<ProjectMovie> movie() const { return m_movie; }

    int msecsAtPos(double x) const;
    QSharedPointer<MovieMarker> detectMarker(const QPointF& pos) const;
    // The ticks a repaint draws at the current size and range, coarsest level first.
    QList<Tick> ticks() const;
    // Where a label centred on x with its top at `top` is drawn: moved in from the edges,
    // so labels at the ends of the range are not cut.
    QRect labelRect(const QString& label, int x, int top, const QFont& font) const;

public slots:
    void setCursor(MovieTime cursor);
    void setRange(MovieTime begin, MovieTime end);
    void setBegin(MovieTime begin);
    void setEnd(MovieTime end);
    void setMovie(QSharedPointer<ProjectMovie> movie);

signals:
    void cursorChanged(MovieTime cursor);
    void rangeChanged(MovieTime begin, MovieTime end);
    void beginChanged(MovieTime begin);
    void endChanged(MovieTime end);
    void movieChanged(QSharedPointer<ProjectMovie> movie);
    void statusString(QString text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QTransform drawingTransform() const;
    QTransform pixelTransform() const;
    bool markerHit(const QSharedPointer<MovieMarker>& marker, const QPointF& pos) const;
    int pixelMsecs(const QPointF& pos) const;

    MovieTime m_begin = MovieTime(0);
    MovieTime m_end = MovieTime(60000);
    MovieTime m_cursor = MovieTime(5000);
    QSharedPointer<ProjectMovie> m_movie;
    QColor m_cursorColor;
    QColor m_markerColor;
    QColor m_hoursColor;
    QColor m_minutesColor;
    QColor m_secondsColor;
    QColor m_mSecondsColor;
    QFont m_labelFont;
    int m_middlePressMsecs = 0;
    int m_dragReference = 0;
};
