/*
 * Declares a view whose range, cursor, sound and show are set through slots and reported through
 * signals. Times are in ms, and the range and cursor do not limit each other. The envelope is kept
 * as a cache with a stale flag, so a change of range costs nothing until the next paint.
 */
#pragma once

#include "audio/wavereader.h"
#include "model/movietime.h"

#include <QColor>
#include <QSharedPointer>
#include <QTransform>
#include <QVector>
#include <QWidget>

class ProjectMovie;

// The show's sound over the visible range, with the markers and the cursor. The right
// button places the cursor, the middle button pans, Ctrl+wheel zooms.
class MovieWaveformTimeline : public QWidget
{
    Q_OBJECT

public:
    explicit MovieWaveformTimeline(QWidget* parent = nullptr);
    ~MovieWaveformTimeline() override;

    MovieTime begin() const { return m_begin; }
    MovieTime end() const { return m_end; }
    MovieTime cursor() const { return m_cursor; }
    QSharedPointer<ProjectMovie> movie() const { return m_movie; }
    QString waveFile() const { return m_waveFile; }
    // May be null, and setWaveFile or removeWaveFile ends the reader's life. Ask again instead of
    // keeping the pointer.
    const WAVEreader* reader() const { return m_reader; }
    // The envelope columns drawn from (columns before time 0 and after the sound stay empty).
    const QVector<WaveformAudioData>& envelope() const { return m_cache; }
    int msecsAtPos(int x) const;

public slots:
    void setBegin(MovieTime begin);
    void setEnd(MovieTime end);
    void setRange(MovieTime begin, MovieTime end);
    void setCursor(MovieTime cursor);
    void setWaveFile(QString address);
    void removeWaveFile();
    void setMovie(QSharedPointer<ProjectMovie> movie);

signals:
    void beginChanged(MovieTime begin);
    void endChanged(MovieTime end);
    void rangeChanged(MovieTime begin, MovieTime end);
    void cursorChanged(MovieTime cursor);
    void waveFileSet();
    void waveFileRemoved();
    void movieChanged(QSharedPointer<ProjectMovie> movie);
    void statusString(QString text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Installed on the widget itself to notice the pointer leaving.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTransform msecsTransform() const;
    QTransform secondsTransform() const;
    QTransform columnTransform() const;
    void audibleColumns(int* left, int* right) const;
    void recomputeCache();
    void placeCursor(int x);

    MovieTime m_begin = MovieTime(0);
    // Ten seconds are visible until a range is set.
    MovieTime m_end = MovieTime(10000);
    MovieTime m_cursor = MovieTime(0);
    QSharedPointer<ProjectMovie> m_movie;
    QString m_waveFile;
    bool m_hasWave = false;
    // Owned by this widget as its QObject parent.
    WAVEreader* m_reader = nullptr;
    // Indexed by pixel column. It may be longer than the widget is wide.
    QVector<WaveformAudioData> m_cache;
    // Set by changes of range or size and cleared by recomputeCache.
    bool m_cacheInvalid = true;
    // The sample values at the upper and lower edge of the widget.
    double m_top = 1.0;
    double m_bottom = -1.0;
    // The time grabbed by the middle button, valid while that button is held.
    int m_middlePressMsecs = 0;
};
