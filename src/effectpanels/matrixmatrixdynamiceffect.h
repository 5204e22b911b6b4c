/*
 * Declares a grid effect that keeps the number of points, the fade and two colours, and repaints
 * its whole animation whenever one of them is set.
 */
#pragma once

#include "effectpanels/matrixdynamiceffect.h"

#include <QColor>
#include <QWidget>

class ColorView;
class QDoubleSpinBox;

// Points falling down the grid, each a short streak brightest at its lower end.
class MatrixMatrixDynamicEffect : public MatrixDynamicEffect
{
    Q_OBJECT

public:
    explicit MatrixMatrixDynamicEffect(QObject* parent = nullptr);

    QWidget* getParamsWidget() override { return m_paramsWidget; }
    int pointsNum() const { return m_pointsNum; }
    int fade() const { return m_fade; }
    QColor foregroundColor() const { return m_foregroundColor; }
    QColor backgroundColor() const { return m_backgroundColor; }
    QSpinBox* stepsSpinBox() const { return m_stepsSpinBox; }

public slots:
    // Does not limit the value itself; the editor offers 1 to 4096, and zero or less paints the
    // background alone.
    void setPointsNum(int pointsNum);
    void setFade(int fade);
    void colorChanged();

protected slots:
    // Paints every step anew from freshly drawn random points.
    void recalculate() override;

protected:
    void syncEditors() override;

private:
    QColor m_foregroundColor{105, 255, 150};
    QColor m_backgroundColor{Qt::black};
    ColorView* m_foregroundView = nullptr;
    ColorView* m_backgroundView = nullptr;
    QSpinBox* m_stepsSpinBox = nullptr;
    // This and the fade are only first values; the constructor replaces both with ones derived
    // from the grid's size.
    int m_pointsNum = 20;
    int m_fade = 5;
};
