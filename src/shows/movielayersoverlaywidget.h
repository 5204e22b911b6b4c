#pragma once

#include "model/movietime.h"

#include <QColor>
#include <QPointF>
#include <QSharedPointer>
#include <QWidget>

class ProjectMovie;

// Laid over the rows of the layer table: the cursor and marker lines, a shade over the
// times outside the show and the mark of the envelope corner under the pointer. Mouse
// events pass through to the table.
class MovieLayersOverlayWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor cursorColor MEMBER m_cursorColor)
    Q_PROPERTY(QColor markerColor MEMBER m_markerColor)

public:
    explicit MovieLayersOverlayWidget(QWidget* parent = nullptr);

    MovieTime cursor() const { return m_cursor; }
    MovieTime begin() const { return m_begin; }
    MovieTime end() const { return m_end; }
    QSharedPointer<ProjectMovie> movie() const { return m_movie; }
    bool isPointVisible() const { return m_pointVisible; }
    QPointF point() const { return m_point; }

public slots:
    void setCursor(MovieTime cursor);
    void setBegin(MovieTime begin);
    void setEnd(MovieTime end);
    void setMovie(QSharedPointer<ProjectMovie> movie);
    void setPoint(QPointF point, QColor pointColor);
    void clearPoint();

signals:
    void cursorChanged(MovieTime cursor);
    void beginChanged(MovieTime begin);
    void endChanged(MovieTime end);
    void movieChanged(QSharedPointer<ProjectMovie> movie);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MovieTime m_cursor = MovieTime(5000);
    MovieTime m_begin = MovieTime(0);
    MovieTime m_end = MovieTime(60000);
    QSharedPointer<ProjectMovie> m_movie;
    QColor m_cursorColor;
    QColor m_markerColor;
    QPointF m_point;
    QColor m_pointColor;
    bool m_pointVisible = false;
};
