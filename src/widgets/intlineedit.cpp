/*
 * Keeps an integer beside the text and emits valueChanged() only when that number changes, by code
 * or at the end of editing.
 */
#include "widgets/intlineedit.h"

IntLineEdit::IntLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    // The class's own setText() would return early, as 0 equals m_value, and leave the field
    // blank.
    QLineEdit::setText(QStringLiteral("0"));
    makeConnections();
}

void IntLineEdit::makeConnections()
{
    connect(this, &QLineEdit::editingFinished, this, &IntLineEdit::slotEditingFinished, Qt::UniqueConnection);
}

void IntLineEdit::setValue(int value)
{
    if (value == m_value)
        return;
    m_value = value;
    QLineEdit::setText(QString::number(value));
    emit valueChanged(value);
}

void IntLineEdit::setText(QString text)
{
    const int number = text.toInt();
    if (number == m_value)
        return;
    QLineEdit::setText(text);
    m_value = number;
    emit valueChanged(number);
}

void IntLineEdit::slotEditingFinished()
{
    const int number = QLineEdit::text().toInt();
    if (number == m_value)
        return;
    m_value = number;
    emit valueChanged(number);
}
