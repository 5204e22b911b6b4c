#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QTimer>
#include <QWidget>

class QPainter;
class SevenSegmentDisplay;

// The screen of a hand-held brick game: a 10 × 20 brick field, score and record in LED
// digits and a 4 × 4 preview field. It knows no game: the games derive from it and override
// the arrow-key slots and the step.
class BrickGameDisplay : public QWidget
{
    Q_OBJECT

public:
    explicit BrickGameDisplay(QWidget* parent = nullptr);
    ~BrickGameDisplay() override;

    // Key presses and releases of the watched object reach the game too; they go on to it.
    bool eventFilter(QObject* watched, QEvent* event) override;

    QList<QPoint> getSolidPoints() const { return m_solidPoints; }
    QList<QPoint> getSolidPoints2() const { return m_solidPoints2; }
    QList<QPoint> getBlinkPoints(int blinkNo = 0) const { return m_blinkPoints.value(blinkNo); }
    int getScore() const { return m_score; }
    int getHighScore() const { return m_highScore; }
    int getBlinkIndex() const { return m_blinkIndex; }
    bool isBlinking() const { return m_blinkTimer.isActive(); }
    int getStepInterval() const { return m_timer.interval(); }
    // Pixel rectangle of brick (x, y) of the field, or of the preview with `preview`.
    QRect brickRect(QPoint pos, bool preview = false) const;

public slots:
    virtual void slotUp();
    virtual void slotDown();
    virtual void slotLeft();
    virtual void slotRight();
    void setSolidPoints(QList<QPoint> solidPoints);
    void setBlinkPoints(QList<QPoint> blinkPoints, int blinkNo = 0);
    void setSolidPoints2(QList<QPoint> solidPoints2);
    void setBlinkPoints2(QList<QPoint> blinkPoints2, int blinkNo = 0);
    void setScore(int score);
    void setHighScore(int highScore);
    void setBlinksCount(int blinksCount);
    void setBlinkTime(int blinkMs);

protected slots:
    void blinkTimeout();
    void drawBrick(QPainter& painter, QPoint pos, QList<QPoint> solidPoints, QMap<int, QList<QPoint>> blinkPoints,
                   QPoint offset = QPoint(0, 0));
    virtual void timeout();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    QPoint previewOffset() const;

    int m_width = 10;
    int m_height = 20;
    QList<QPoint> m_solidPoints;
    QMap<int, QList<QPoint>> m_blinkPoints;
    int m_blinksCount = 2;
    int m_blinkIndex = 0;
    QTimer m_blinkTimer;
    int m_blinkMs = 75;
    QList<QPoint> m_solidPoints2;
    QMap<int, QList<QPoint>> m_blinkPoints2;
    QColor m_backColor{156, 178, 165};
    QColor m_onColor{0, 0, 0};
    QColor m_offColor{134, 151, 143};
    int m_brickSize = 16;
    int m_marginTop = 4;
    int m_marginLeft = 4;
    int m_score = 0;
    int m_highScore = 0;
    QList<SevenSegmentDisplay*> m_scoreDisplays;
    QList<SevenSegmentDisplay*> m_highScoreDisplays;
    QTimer m_timer;
    int m_timerMs = 150;
    // The snake's direction.
    int m_direction = 4;
};
