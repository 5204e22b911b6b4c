/*
 * Fills the editable column of the shared caption widget with a QLineEdit, which takes its text
 * from the constructor and is later reached through lineEdit().
 */
#pragma once

#include "effectpanels/abstractlabelwitheditable.h"

#include <QGridLayout>
#include <QLineEdit>

// A caption with a line edit beside it.
class LabelWithLineEdit : public AbstractLabelWithEditable
{
public:
    LabelWithLineEdit(const QString& caption, const QString& value)
        : AbstractLabelWithEditable(caption)
        , m_lineEdit(new QLineEdit)
    {
        m_lineEdit->setText(value);
        m_layout->addWidget(m_lineEdit, 0, 1);
    }

    QLineEdit* lineEdit() const { return m_lineEdit; }

private:
    QLineEdit* m_lineEdit;
};
