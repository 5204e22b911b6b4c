#pragma once

#include "widgets/nvspinbox.h"

// The spin box of a channel slider: reports presses (also on its text) and focus
// changes, and leaves the wheel to its parent while read-only.
class DmxChannelSpinBox : public NvSpinBox
{
    Q_OBJECT

public:
    explicit DmxChannelSpinBox(QWidget* parent = nullptr);

signals:
    void pressed(Qt::KeyboardModifiers modifiers);
    void focusChanged(bool hasFocus);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
