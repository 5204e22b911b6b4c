#pragma once

#include <QList>
#include <QMap>
#include <QPoint>
#include <QWidget>

class WAVEreader;

// The audio strip under a program's steps: the waveform of the sound file over the same
// time range, the play cursor, markers set and removed with the mouse, and the signal
// through a band-pass filter on request. Painting reads per-column caches.
class WaveformTimeline : public QWidget
{
    Q_OBJECT

public:
    explicit WaveformTimeline(QWidget* parent = nullptr);
    ~WaveformTimeline() override;

    // An empty or missing path closes the file.
    void setWAVEfilename(const QString& path);
    void setMargins(int left, int top, int right, int bottom);
    QList<float> getMarkers() const { return m_markers; }
    const WAVEreader* reader() const { return m_reader; }

    float pixelsPerSecond() const { return m_pixelsPerSecond; }
    float offsetSec() const { return m_offset; }
    float secCursor() const { return m_cursor; }
    int secToPos(float seconds) const;
    float posToSec(const QPoint& point) const;
    static constexpr int bandHeight = 100;

public slots:
    void setRange(float fromSec, float toSec);
    void setSecCursor(float cursorSec);
    void setPixelsPerSecond(float pixelsPerSecond);
    void setOffsetSec(float offsetSec);
    void setMarkers(QList<float> markers);
    void clearMarkers();
    void addMarker(float time);
    void passBand(float from, float to);
    void clearFilter();

signals:
    void markersChanged(QList<float> markers);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void rescaleAmp();

private:
    // Pixels per second for the range over the width between the margins; the last
    // usable scale stays when the range or the width leaves nothing to divide by.
    void fitRange();
    void rebuildCaches();
    void restoreCursor();
    int firstVisibleColumn() const;
    int lastVisibleColumn() const;

    float m_pixelsPerSecond = 20;
    int m_leftMargin = 0;
    int m_topMargin = 0;
    int m_rightMargin = 0;
    int m_bottomMargin = 0;
    float m_offset = 1.0f;
    float m_cursor = 1.0f;
    float m_rangeStart = 0.0f;
    float m_rangeEnd = 1.0f;
    QMap<int, float> m_peak;
    QMap<int, float> m_rms;
    QMap<int, bool> m_noCrossing;
    QList<float> m_markers;
    WAVEreader* m_reader = nullptr;
    // The largest channel-0 sample of the file, found once per file; it does not scale
    // the drawing.
    float m_fileMaximum = 0;
    // The band-pass set the busy cursor and has not restored it yet.
    bool m_busy = false;
};
