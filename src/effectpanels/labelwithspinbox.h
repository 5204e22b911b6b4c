#pragma once

#include "effectpanels/abstractlabelwitheditable.h"

#include <QGridLayout>
#include <QSpinBox>

// A caption with a spin box beside it.
class LabelWithSpinBox : public AbstractLabelWithEditable
{
public:
    LabelWithSpinBox(const QString& caption, int value)
        : AbstractLabelWithEditable(caption)
        , m_spinBox(new QSpinBox)
    {
        // Set within the editor's default range; the owner sets the real range afterwards.
        m_spinBox->setValue(value);
        m_layout->addWidget(m_spinBox, 0, 1);
    }

    QSpinBox* spinBox() const { return m_spinBox; }

private:
    QSpinBox* m_spinBox;
};
