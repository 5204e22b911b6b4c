#pragma once

#include <QSpinBox>

// A count box whose arrows, wheel and page keys apply the new count at once; typed text
// applies on Enter or when the box loses the focus.
class DMXSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit DMXSpinBox(QWidget* parent = nullptr)
        : QSpinBox(parent)
    {
    }

    void stepBy(int steps) override
    {
        setValue(qBound(minimum(), value() + steps, maximum()));
        emit editingFinished();
    }
};
