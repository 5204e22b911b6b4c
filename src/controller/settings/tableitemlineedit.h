#pragma once

#include <QLineEdit>

// A line editor that lives in a table cell and says when it gains the focus.
class TableItemLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

signals:
    void focusIn();

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        emit focusIn();
    }
};
