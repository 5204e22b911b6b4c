#pragma once

#include <QWidget>

class QLabel;
class QSpinBox;

// The two logical addresses of an external module, shown counted from 1.
class KeyboardLogicalInputsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KeyboardLogicalInputsWidget(QWidget* parent = nullptr);

    void setDigitalVisible(bool visible);
    void setAnalogVisible(bool visible);
    QSpinBox* digitalSpinBox() const { return m_digital; }
    QSpinBox* analogSpinBox() const { return m_analog; }
    QSize sizeHint() const override;

signals:
    void valueChanged();

private:
    QLabel* m_digitalLabel = nullptr;
    QSpinBox* m_digital = nullptr;
    QLabel* m_analogLabel = nullptr;
    QSpinBox* m_analog = nullptr;
};
