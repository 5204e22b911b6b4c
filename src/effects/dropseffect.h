#pragma once

#include "effects/matrixdynamiceffect.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QPoint>

// Rings appearing at random cells, growing and fading out over a loop of steps; can also
// build an intro program that starts without the rings carried over from the loop's end.
class DropsEffect : public MatrixDynamicEffect
{
    Q_OBJECT

public:
    explicit DropsEffect(QObject* parent = nullptr);
    ~DropsEffect() override;

    int fade() const { return m_fade; }
    int pointsNum() const { return m_pointsNum; }
    QList<QPair<QPoint, int>> points() const { return m_points; }
    void setPoints(const QList<QPair<QPoint, int>>& points) { m_points = points; }
    double getSpeed() const { return m_speed; }
    int getLineWidth() const { return m_lineWidth; }
    QColor getForegroundColor() const { return m_foregroundColor; }
    QColor getBackgroundColor() const { return m_backgroundColor; }
    bool isAntialiasing() const { return m_antialiasing; }
    bool generatesIntro() const { return m_generateIntro; }
    // The ring of a circle started at step n shown at step i: its age, or -1 when not drawn.
    int ageAt(int start, int step) const;
    // The looping program and its intro, one undo macro; the intro's end event switches the
    // loop on when withEvent is set. Needs a project and an undo stack.
    void createIntroPrograms(const QString& programName, const QString& introName, const QString& eventName,
                             bool withEvent);
    // Radius and alpha of a ring of an age.
    static int ringRadius(double speed, int age);
    static int ringAlpha(int fade, int age);

public slots:
    void setStepsCount(int stepsCount);
    void setPointsNum(int pointsNum);
    void setFade(int fade);
    void setSpeed(double speed);
    void setColors(const QColor& foreground, const QColor& background);
    void setGenerateIntro(bool generate) { m_generateIntro = generate; }
    void setLineWidth(int value);
    void setAntialiasing(bool state);
    void recalculatePoints();
    void recalculate() override;
    void recalculateAll();
    void show(bool resetSize) override;
    void show() { show(true); }
    // With an intro, asks for the names (introProgramRequested) instead of one name.
    void applyClicked() override;

signals:
    // The panel asks for the names of the loop, the intro and its event, then calls
    // createIntroPrograms.
    void introProgramRequested();

private:
    int m_pointsNum = 5;
    int m_fade = 20;
    double m_speed = 1.0;
    int m_lineWidth = 1;
    QColor m_foregroundColor{0, 0, 255};
    QColor m_backgroundColor{Qt::black};
    QList<QPair<QPoint, int>> m_points;
    bool m_antialiasing = false;
    bool m_generateIntro = false;
};
