#pragma once

#include "effectpanels/abstractlabelwitheditable.h"

#include <QGridLayout>
#include <QDoubleSpinBox>

// A caption with a decimal spin box beside it.
class LabelWithDoubleSpinBox : public AbstractLabelWithEditable
{
public:
    LabelWithDoubleSpinBox(const QString& caption, double value)
        : AbstractLabelWithEditable(caption)
        , m_doubleSpinBox(new QDoubleSpinBox)
    {
        // Set within the editor's default range; the owner sets the real range afterwards.
        m_doubleSpinBox->setValue(value);
        m_layout->addWidget(m_doubleSpinBox, 0, 1);
    }

    QDoubleSpinBox* doubleSpinBox() const { return m_doubleSpinBox; }

private:
    QDoubleSpinBox* m_doubleSpinBox;
};
