#include "widgets/undokeyfilter.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// Kept on the fields themselves, so they go with them.
const char* const kTyped = "nvTypedSinceCommit";
const char* const kHeard = "nvUndoKeysHeard";
const char* const kStepsAtFocus = "nvUndoStepsAtFocus";

// The line edit holding a field's text: the field itself, or the one inside a spin box or
// an editable combo box (their focus stays on the outer widget).
QLineEdit* lineEditOf(const QWidget* field)
{
    if (auto* edit = qobject_cast<QLineEdit*>(const_cast<QWidget*>(field)))
        return edit;
    if (auto* combo = qobject_cast<const QComboBox*>(field))
        return combo->lineEdit();
    if (qobject_cast<const QAbstractSpinBox*>(field))
        return field->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    return nullptr;
}

QTextDocument* documentOf(const QWidget* field)
{
    if (auto* edit = qobject_cast<const QTextEdit*>(field))
        return edit->document();
    if (auto* edit = qobject_cast<const QPlainTextEdit*>(field))
        return edit->document();
    return nullptr;
}

// An open editor of a table or list cell: what it holds is written when it closes.
bool isCellEditor(const QWidget* field)
{
    const QWidget* viewport = field->parentWidget();
    return viewport && qobject_cast<const QAbstractItemView*>(viewport->parentWidget());
}

} // namespace

UndoKeyFilter::UndoKeyFilter(QWidget* window)
    : QObject(window)
    , m_window(window)
{
}

UndoKeyFilter::Key UndoKeyFilter::undoKeyOf(const QKeyEvent* event)
{
    // Ctrl+Shift+Z redoes whatever the platform's own keys are.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return Key::Redo;
    if (event->matches(QKeySequence::Undo))
        return Key::Undo;
    if (event->matches(QKeySequence::Redo))
        return Key::Redo;
    return Key::None;
}

bool UndoKeyFilter::hasUncommittedText(const QWidget* field)
{
    if (!field)
        return false;
    if (isCellEditor(field))
        return true;
    if (const QLineEdit* edit = lineEditOf(field))
        return edit->property(kTyped).toBool();
    // A multi-line text commits as it is typed; its own history is the user's from the
    // moment they typed into it until they leave it.
    if (const QTextDocument* document = documentOf(field))
        return document->availableUndoSteps() > field->property(kStepsAtFocus).toInt();
    return false;
}

bool UndoKeyFilter::isInWindow(const QWidget* widget) const
{
    // Up the parents rather than QWidget::isAncestorOf, which stops at a floating dock.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w == m_window)
            return true;
    }
    return false;
}

bool UndoKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    // Every event of the application passes here: out at once unless it can matter.
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::FocusIn
        && type != QEvent::FocusOut)
        return false;
    if (!watched->isWidgetType())
        return false;
    auto* field = static_cast<QWidget*>(watched);
    QLineEdit* edit = lineEditOf(field);
    QTextDocument* document = edit ? nullptr : documentOf(field);
    if (!edit && !document)
        return false;

    if (type == QEvent::FocusIn) {
        if (edit && !edit->property(kHeard).toBool()) {
            edit->setProperty(kHeard, true);
            connect(edit, &QLineEdit::textEdited, edit, [edit]() { edit->setProperty(kTyped, true); });
        }
        if (document)
            field->setProperty(kStepsAtFocus, document->availableUndoSteps());
        return false;
    }
    if (type == QEvent::FocusOut) {
        // Leaving the field commits it; a context menu of its own does not.
        if (edit && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            edit->setProperty(kTyped, false);
        return false;
    }

    auto* key = static_cast<QKeyEvent*>(event);
    if (edit && type == QEvent::KeyPress && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        edit->setProperty(kTyped, false);
        return false;
    }
    if (undoKeyOf(key) == Key::None || !isInWindow(field) || hasUncommittedText(field))
        return false;
    // Not the field's: an override nobody accepts lets the window's shortcut run, and the
    // key never reaches the field's own text history.
    event->ignore();
    return true;
}
