/*
 * Emits each press with its modifiers first, then lets QLineEdit place the cursor as usual.
 */
#include "configuration/scenes/dmxchannellineedit.h"

#include <QMouseEvent>

DmxChannelLineEdit::DmxChannelLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignCenter);
}

void DmxChannelLineEdit::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event->modifiers());
    QLineEdit::mousePressEvent(event);
}
