/*
 * Forwards Return from the inner line edit as the spin box's own signal.
 */
#include "plan/mydoublespinbox.h"

#include <QLineEdit>

MyDoubleSpinBox::MyDoubleSpinBox(QWidget* parent)
    : QDoubleSpinBox(parent)
{
    connect(lineEdit(), &QLineEdit::returnPressed, this, &MyDoubleSpinBox::returnPressed);
}
