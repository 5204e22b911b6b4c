#pragma once

#include <QWidget>

class NvSpinBox;
class QCheckBox;

// The arc of a circular indicator: start and span in whole degrees, rounded ends.
class CircularIndicatorParamsEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int startAngle READ startAngle WRITE setStartAngle NOTIFY startAngleChanged)
    Q_PROPERTY(int spanAngle READ spanAngle WRITE setSpanAngle NOTIFY spanAngleChanged)
    Q_PROPERTY(bool roundedCorners READ roundedCorners WRITE setRoundedCorners NOTIFY roundedCornersChanged)

public:
    explicit CircularIndicatorParamsEditor(QWidget* parent = nullptr);

    int startAngle() const;
    int spanAngle() const;
    bool roundedCorners() const;

    NvSpinBox* spanSpinBox() const { return m_span; }
    QCheckBox* roundedCheckBox() const { return m_rounded; }

public slots:
    void setStartAngle(int angle);
    void setSpanAngle(int angle);
    void setRoundedCorners(bool rounded);

signals:
    void startAngleChanged(int angle);
    void spanAngleChanged(int angle);
    void roundedCornersChanged(bool rounded);

private:
    NvSpinBox* m_start = nullptr;
    NvSpinBox* m_span = nullptr;
    QCheckBox* m_rounded = nullptr;
};
