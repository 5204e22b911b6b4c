/*
 * Puts a press-reporting line edit into the spin box and merges both sources of presses into one
 * signal, whose receivers cannot tell text from buttons.
 */
#include "configuration/scenes/dmxchannelspinbox.h"

#include "configuration/scenes/dmxchannellineedit.h"

#include <QMouseEvent>
#include <QWheelEvent>

DmxChannelSpinBox::DmxChannelSpinBox(QWidget* parent) : NvSpinBox(parent)
{
    auto* edit = new DmxChannelLineEdit(this);
    // The spin box takes ownership of the edit and drops its default one, so this precedes the
    // alignment call, which acts on the current edit.
    setLineEdit(edit);
    setAlignment(Qt::AlignCenter);
    // A typed value is one edit once committed (Return, leaving the box), not one per key.
    setKeyboardTracking(false);
    // A press on the text goes to the child edit and not to mousePressEvent() below.
    connect(edit, &DmxChannelLineEdit::pressed, this, &DmxChannelSpinBox::pressed, Qt::UniqueConnection);
}

void DmxChannelSpinBox::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event->modifiers());
    NvSpinBox::mousePressEvent(event);
}

void DmxChannelSpinBox::wheelEvent(QWheelEvent* event)
{
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    NvSpinBox::wheelEvent(event);
}

void DmxChannelSpinBox::focusInEvent(QFocusEvent* event)
{
    NvSpinBox::focusInEvent(event);
    emit focusChanged(hasFocus());
}

void DmxChannelSpinBox::focusOutEvent(QFocusEvent* event)
{
    NvSpinBox::focusOutEvent(event);
    emit focusChanged(hasFocus());
}
