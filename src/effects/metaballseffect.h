#pragma once

#include "effects/matrixdynamiceffect.h"
#include "effects/metaball.h"

#include <QColor>
#include <QList>

// Soft round blobs moving in straight lines across the grid and bouncing off its edges.
class MetaballsEffect : public MatrixDynamicEffect
{
    Q_OBJECT
    Q_PROPERTY(QColor foregroundColor READ foregroundColor WRITE setForegroundColor NOTIFY foregroundColorChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)

public:
    explicit MetaballsEffect(QObject* parent = nullptr);
    ~MetaballsEffect() override;

    QColor foregroundColor() const { return m_foregroundColor; }
    QColor backgroundColor() const { return m_backgroundColor; }
    QList<Metaball> metaballs() const { return m_metaballs; }
    void setMetaballs(const QList<Metaball>& balls) { m_metaballs = balls; }
    int pointsNum() const { return m_pointsNum; }
    double getSpeed() const { return m_speed; }
    int getPointSize() const { return m_pointSize; }
    bool isAntialiasing() const { return m_antialiasing; }

signals:
    void foregroundColorChanged(QColor foregroundColor);
    void backgroundColorChanged(QColor backgroundColor);

public slots:
    void recalculateAll();
    void recalculatePoints();
    void recalculate() override;
    void setPointsNum(int pointsNum);
    void setStepsCount(int stepsCount);
    void setSpeed(double speed);
    void setPointSize(int value);
    void setAntialiasing(bool state);
    void setForegroundColor(QColor foregroundColor);
    void setBackgroundColor(QColor backgroundColor);

private:
    QColor m_foregroundColor{255, 0, 0};
    QColor m_backgroundColor{Qt::black};
    int m_pointsNum = 4;
    double m_speed = 1.0;
    int m_pointSize = 1;
    bool m_antialiasing = false;
    QList<Metaball> m_metaballs;
};
