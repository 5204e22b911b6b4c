#pragma once

#include <QMetaObject>
#include <QString>
#include <QTime>

#include <functional>

class QAbstractSpinBox;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QObject;
class QPlainTextEdit;
class QSpinBox;

// Calls `commit` with a field's value each time an edit in it is committed, so that the
// value reaches the model as one undo step: a line edit or a multi-line text when Return
// is pressed (line edit) or the field is left; a spin box or time edit when Return or
// leaving it commits what was typed, and at each step of its arrows or the wheel; a check
// box when it turns; a combo box when another entry becomes current. Text the program
// puts into a line edit or multi-line text is no commit; a value it puts into the other
// fields is reported too, and the caller finds it equal to the model's (pushPropertyEdit
// pushes nothing then). Each returns the connection, which goes when `context` goes.
namespace CommittedField {

QMetaObject::Connection connect(QLineEdit* field, QObject* context, std::function<void(const QString&)> commit);
QMetaObject::Connection connect(QPlainTextEdit* field, QObject* context, std::function<void(const QString&)> commit);
QMetaObject::Connection connect(QSpinBox* field, QObject* context, std::function<void(int)> commit);
QMetaObject::Connection connect(QDateTimeEdit* field, QObject* context, std::function<void(QTime)> commit);
QMetaObject::Connection connect(QCheckBox* field, QObject* context, std::function<void(bool)> commit);
QMetaObject::Connection connect(QComboBox* field, QObject* context, std::function<void(int)> commit);

// Commits what the focused field of `window` holds (leaving it and coming back), before
// the project is saved or closed: text typed and not yet committed is part of it.
void commitFocused(QObject* window);

} // namespace CommittedField
