#pragma once

#include "effectpanels/matrixdynamiceffect.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QWidget>

class ColorView;
class LabelWithSpinBox;
class QCheckBox;

// Rings appearing at random cells, growing and fading out over a loop of steps; can also
// build an intro program that starts without the rings carried over from the loop's end.
class DropsEffect : public MatrixDynamicEffect
{
    Q_OBJECT

public:
    explicit DropsEffect(QObject* parent = nullptr);
    ~DropsEffect() override;

    QWidget* getParamsWidget() override { return m_paramsWidget; }
    int fade() const { return m_fade; }
    int pointsNum() const { return m_pointsNum; }
    QList<QPair<QPoint, int>> points() const { return m_points; }
    void setPoints(const QList<QPair<QPoint, int>>& points) { m_points = points; }
    LabelWithSpinBox* fadeEditor() const { return m_fadeEditor; }
    LabelWithSpinBox* stepsEditor() const { return m_stepsEditor; }
    QCheckBox* generateIntroCheckBox() const { return m_generateIntroCheckBox; }
    // The ring of a circle started at step n shown at step i: its age, or -1 when not drawn.
    int ageAt(int start, int step) const;
    // Radius and alpha of a ring of an age.
    static int ringRadius(double speed, int age);
    static int ringAlpha(int fade, int age);

public slots:
    void setStepsCount(int stepsCount);
    void setPointsNum(int pointsNum);
    void setFade(int fade);
    void setSpeed(double speed);
    void colorChanged();
    void setLineWidth(int value);
    void setAntialiasing(bool state);
    void recalculatePoints();
    void recalculate() override;
    void recalculateAll();
    void show(bool resetSize) override;
    void show() { show(true); }
    void applyClicked() override;

protected:
    void syncEditors() override;

private:
    QWidget* m_controlsWidget = nullptr;
    LabelWithSpinBox* m_fadeEditor = nullptr;
    LabelWithSpinBox* m_stepsEditor = nullptr;
    int m_pointsNum = 5;
    int m_fade = 20;
    double m_speed = 1.0;
    int m_lineWidth = 1;
    QColor m_foregroundColor{0, 0, 255};
    QColor m_backgroundColor{Qt::black};
    QList<QPair<QPoint, int>> m_points;
    bool m_antialiasing = false;
    QCheckBox* m_generateIntroCheckBox = nullptr;
    ColorView* m_foregroundView = nullptr;
    ColorView* m_backgroundView = nullptr;
};
