#pragma once

#include <QWidget>

class QSpinBox;

// A minimum and a maximum of one 0..255 channel, kept at least 1 apart.
class MonoParamsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MonoParamsWidget(QWidget* parent = nullptr);

    QSpinBox* minimumBox() const { return m_min; }
    QSpinBox* maximumBox() const { return m_max; }

protected slots:
    void minChanged(int value);
    void maxChanged(int value);

private:
    QSpinBox* m_min = nullptr;
    QSpinBox* m_max = nullptr;
};
