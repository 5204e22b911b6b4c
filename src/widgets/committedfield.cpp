/*
 * Connects input fields to a commit callback, each through the signal that fits its type, and
 * returns the connection. The context is the receiver, so Qt drops the connection when it is
 * destroyed, and whileWhole covers the time while it is being destroyed. commitFocused makes a
 * field that still has focus commit at once.
 */
#include "widgets/committedfield.h"

#include "widgets/textleavenotifier.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QWidget>

namespace {

// The commit, called only while the context is whole: a form being destroyed loses the
// focus of its fields (which commits them) after its own class is gone.
template <typename... Args>
std::function<void(Args...)> whileWhole(QObject* context, std::function<void(Args...)> commit)
{
    // Records the context's class at connect time. Once that class's destructor has finished,
    // metaObject() returns a base class, which does not inherit the recorded type, and the commit
    // is skipped. Connecting from a base class constructor would record only the base.
    const QMetaObject* type = context->metaObject();
    return [context, type, commit = std::move(commit)](Args... args) {
        if (context->metaObject()->inherits(type))
            commit(args...);
    };
}

} // namespace

namespace CommittedField {

QMetaObject::Connection connect(QLineEdit* field, QObject* context, std::function<void(const QString&)> commit)
{
    // editingFinished carries no text, so it is read from the field when the signal arrives, on
    // Return or when focus leaves.
    return QObject::connect(field, &QLineEdit::editingFinished, context,
                            [field, commit = whileWhole(context, std::move(commit))] { commit(field->text()); });
}

QMetaObject::Connection connect(QPlainTextEdit* field, QObject* context, std::function<void(const QString&)> commit)
{
    // QPlainTextEdit has no editingFinished signal; the notifier's signal takes its place.
    return QObject::connect(TextLeaveNotifier::of(field), &TextLeaveNotifier::left, context,
                            whileWhole(context, std::move(commit)));
}

QMetaObject::Connection connect(QSpinBox* field, QObject* context, std::function<void(int)> commit)
{
    // Typing "12" would otherwise commit 1 first.
    field->setKeyboardTracking(false);
    return QObject::connect(field, QOverload<int>::of(&QSpinBox::valueChanged), context,
                            whileWhole(context, std::move(commit)));
}

QMetaObject::Connection connect(QDateTimeEdit* field, QObject* context, std::function<void(QTime)> commit)
{
    // Keeps half-typed times from being committed, as for the spin box.
    field->setKeyboardTracking(false);
    return QObject::connect(field, &QDateTimeEdit::timeChanged, context, whileWhole(context, std::move(commit)));
}

QMetaObject::Connection connect(QCheckBox* field, QObject* context, std::function<void(bool)> commit)
{
    // toggled also fires when code calls setChecked, so a form filled after connecting commits
    // those values too.
    return QObject::connect(field, &QCheckBox::toggled, context, whileWhole(context, std::move(commit)));
}

QMetaObject::Connection connect(QComboBox* field, QObject* context, std::function<void(int)> commit)
{
    // The index is -1 when nothing is selected, for example after the box is cleared, and the
    // commit has to accept that.
    return QObject::connect(field, QOverload<int>::of(&QComboBox::currentIndexChanged), context,
                            whileWhole(context, std::move(commit)));
}

void commitFocused(QObject* window)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return;
    // Walks up from the focused widget, so focus outside the given window is left alone.
    for (QObject* o = focus; o; o = o->parent()) {
        if (o == window) {
            // Losing focus is what makes a line edit commit; focus then returns so the user can go
            // on typing.
            focus->clearFocus();
            focus->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

} // namespace CommittedField
