/*
 * Watches one field through an event filter and emits its text when focus goes elsewhere. The
 * notifier is a direct child of the field, which is how a second request finds the first one
 * instead of installing another filter.
 */
#include "widgets/textleavenotifier.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPlainTextEdit>

TextLeaveNotifier::TextLeaveNotifier(QPlainTextEdit* field)
    : QObject(field)
    , m_field(field)
{
    field->installEventFilter(this);
}

TextLeaveNotifier* TextLeaveNotifier::of(QPlainTextEdit* field)
{
    auto* notifier = field->findChild<TextLeaveNotifier*>(QString(), Qt::FindDirectChildrenOnly);
    return notifier ? notifier : new TextLeaveNotifier(field);
}

bool TextLeaveNotifier::eventFilter(QObject* watched, QEvent* event)
{
    // A context menu of its own does not leave it.
    if (watched == m_field && event->type() == QEvent::FocusOut
        && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        emit left(m_field->toPlainText());
    return QObject::eventFilter(watched, event);
}
