/*
 * Reports presses and focus changes and, while read-only, ignores presses and wheel turns, so Qt
 * offers them to the parent widget instead.
 */
#include "configuration/scenes/dmxchannelslider.h"

#include <QMouseEvent>
#include <QWheelEvent>

DmxChannelSlider::DmxChannelSlider(QWidget* parent) : NvSlider(parent) {}

DmxChannelSlider::DmxChannelSlider(Qt::Orientation orientation, QWidget* parent) : NvSlider(orientation, parent) {}

void DmxChannelSlider::setReadOnly(bool readOnly)
{
    if (m_readOnly == readOnly)
        return;
    m_readOnly = readOnly;
    emit readOnlyChanged(readOnly);
}

void DmxChannelSlider::mousePressEvent(QMouseEvent* event)
{
    // Comes before the read-only check, so a slider that cannot be changed still reports its
    // presses.
    emit pressed(event->modifiers());
    if (m_readOnly) {
        event->ignore();
        return;
    }
    NvSlider::mousePressEvent(event);
}

void DmxChannelSlider::wheelEvent(QWheelEvent* event)
{
    if (m_readOnly) {
        event->ignore();
        return;
    }
    NvSlider::wheelEvent(event);
}

void DmxChannelSlider::focusInEvent(QFocusEvent* event)
{
    NvSlider::focusInEvent(event);
    // Sent after the base handler has run, with the state read back from the widget.
    emit focusChanged(hasFocus());
}

void DmxChannelSlider::focusOutEvent(QFocusEvent* event)
{
    NvSlider::focusOutEvent(event);
    emit focusChanged(hasFocus());
}
