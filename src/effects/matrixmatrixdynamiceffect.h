/*
 * Holds the settings of the falling streaks; the setters store a value and repaint the whole grid
 * through recalculate().
 */
#pragma once

#include "effects/matrixdynamiceffect.h"

#include <QColor>

// Points falling down the grid, each a short streak brightest at its lower end.
class MatrixMatrixDynamicEffect : public MatrixDynamicEffect
{
    Q_OBJECT

public:
    explicit MatrixMatrixDynamicEffect(QObject* parent = nullptr);

    int pointsNum() const { return m_pointsNum; }
    int fade() const { return m_fade; }
    QColor foregroundColor() const { return m_foregroundColor; }
    QColor backgroundColor() const { return m_backgroundColor; }

public slots:
    void setPointsNum(int pointsNum);
    void setFade(int fade);
    void setColors(const QColor& foreground, const QColor& background);

protected slots:
    void recalculate() override;

private:
    QColor m_foregroundColor{105, 255, 150};
    QColor m_backgroundColor{Qt::black};
    // The constructor sets this to the grid width. A count of 0 or less leaves just the
    // background.
    int m_pointsNum = 20;
    // Rows from the faint end to the bright end; both are painted, so 5 covers 6 rows.
    int m_fade = 5;
};
