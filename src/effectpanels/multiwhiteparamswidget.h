/*
 * Declares a widget that reports its two ranges and the shift through signals, with the spin boxes
 * open to callers for reading and setting.
 */
#pragma once

#include <QWidget>

class QDoubleSpinBox;
class QSpinBox;

// Brightness and white-balance ranges and a shift.
class MultiWhiteParamsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MultiWhiteParamsWidget(QWidget* parent = nullptr);

    QSpinBox* minBrightBox() const { return m_minBright; }
    QSpinBox* maxBrightBox() const { return m_maxBright; }
    QSpinBox* minTempBox() const { return m_minTemp; }
    QSpinBox* maxTempBox() const { return m_maxTemp; }
    QDoubleSpinBox* shiftBox() const { return m_shift; }

public slots:
    // Calling a slot directly adjusts the partner box and emits the signal, but leaves its own box
    // unchanged; to change a value, set it on the box.
    void slotMinBrightChanged(int value);
    void slotMaxBrightChanged(int value);
    void slotMinTempChanged(int value);
    void slotMaxTempChanged(int value);

signals:
    void minBrightChanged(int value);
    void maxBrightChanged(int value);
    void minTempChanged(int value);
    void maxTempChanged(int value);
    void shiftChanged(double shift);

private:
    QSpinBox* m_minBright = nullptr;
    QSpinBox* m_maxBright = nullptr;
    QSpinBox* m_minTemp = nullptr;
    QSpinBox* m_maxTemp = nullptr;
    QDoubleSpinBox* m_shift = nullptr;
};
