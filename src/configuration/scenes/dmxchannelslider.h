#pragma once

#include "widgets/nvslider.h"

// A channel slider that reports every press with its keyboard modifiers, so the view
// around it can select, and that can be made read-only.
class DmxChannelSlider : public NvSlider
{
    Q_OBJECT
    Q_PROPERTY(bool readOnly READ readOnly WRITE setReadOnly NOTIFY readOnlyChanged)

public:
    explicit DmxChannelSlider(QWidget* parent = nullptr);
    DmxChannelSlider(Qt::Orientation orientation, QWidget* parent = nullptr);

    bool readOnly() const { return m_readOnly; }

public slots:
    void setReadOnly(bool readOnly);

signals:
    void pressed(Qt::KeyboardModifiers modifiers);
    void readOnlyChanged(bool readOnly);
    void focusChanged(bool hasFocus);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_readOnly = false;
};
