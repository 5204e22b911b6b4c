#pragma once

#include <QSpinBox>

// A spin box that lives in a table cell and says when it gains the focus.
class TableItemSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    using QSpinBox::QSpinBox;

public slots:
    void setMinimum_1(int minimum) { QSpinBox::setMinimum(minimum); }
    void setMaximum_1(int maximum) { QSpinBox::setMaximum(maximum); }

signals:
    void focusIn();

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QSpinBox::focusInEvent(event);
        emit focusIn();
    }
};
