/*
 * Declares an effect that keeps a list of balls as the start of its motion and paints its frames
 * from it. The slots fall into two groups: those that replace the balls and those that only
 * repaint with the ones at hand. The two colours are also Qt properties with change signals.
 */
#pragma once

#include "effectpanels/matrixdynamiceffect.h"
#include "effects/metaball.h"

#include <QColor>
#include <QList>
#include <QWidget>

class ColorView;
class LabelWithDoubleSpinBox;
class LabelWithSpinBox;
class QCheckBox;

// Soft round blobs moving in straight lines across the grid and bouncing off its edges.
class MetaballsEffect : public MatrixDynamicEffect
{
    Q_OBJECT
    Q_PROPERTY(QColor foregroundColor READ foregroundColor WRITE setForegroundColor NOTIFY foregroundColorChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)

public:
    explicit MetaballsEffect(QObject* parent = nullptr);
    ~MetaballsEffect() override;

    QWidget* getParamsWidget() override { return m_paramsWidget; }
    QColor foregroundColor() const { return m_foregroundColor; }
    QColor backgroundColor() const { return m_backgroundColor; }
    QList<Metaball> metaballs() const { return m_metaballs; }
    // Neither repaints nor updates pointsNum. Call recalculate afterwards to see the new balls;
    // recalculateAll or setPointsNum would replace them with generated ones.
    void setMetaballs(const QList<Metaball>& balls) { m_metaballs = balls; }
    int pointsNum() const { return m_pointsNum; }
    LabelWithSpinBox* stepsEditor() const { return m_stepsEditor; }

signals:
    void foregroundColorChanged(QColor foregroundColor);
    void backgroundColorChanged(QColor backgroundColor);

public slots:
    void recalculateAll();
    // Changes the balls only; the stored frames stay as they were until recalculate runs.
    void recalculatePoints();
    void recalculate() override;
    void setPointsNum(int pointsNum);
    void setStepsCount(int stepsCount);
    void setSpeed(double speed);
    void setPointSize(int value);
    void setAntialiasing(bool state);
    void setForegroundColor(QColor foregroundColor);
    void setBackgroundColor(QColor backgroundColor);

protected:
    void syncEditors() override;

private:
    QColor m_foregroundColor{255, 0, 0};
    QColor m_backgroundColor{Qt::black};
    QWidget* m_controlsWidget = nullptr;
    int m_pointsNum = 4;
    double m_speed = 1.0;
    int m_pointSize = 1;
    bool m_antialiasing = false;
    ColorView* m_foregroundView = nullptr;
    ColorView* m_backgroundView = nullptr;
    LabelWithSpinBox* m_stepsEditor = nullptr;
    // The balls at the start of the animation; recalculate moves a copy and never writes here.
    QList<Metaball> m_metaballs;
};
