#pragma once

#include <QDoubleSpinBox>

// A number field that also reports Return in its text.
class MyDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit MyDoubleSpinBox(QWidget* parent = nullptr);

signals:
    void returnPressed();
};
