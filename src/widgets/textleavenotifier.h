#pragma once

#include <QObject>

class QPlainTextEdit;

// Tells when the user leaves a multi-line text field, with the text it holds: the moment
// its text is committed. One per field (`of` makes it or finds it), owned by the field.
class TextLeaveNotifier : public QObject
{
    Q_OBJECT

public:
    static TextLeaveNotifier* of(QPlainTextEdit* field);

signals:
    void left(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TextLeaveNotifier(QPlainTextEdit* field);

    QPlainTextEdit* m_field;
};
