/*
 * Two spin boxes limit each other: each change moves the other box's bound, so the minimum stays
 * below the maximum.
 */
#include "effectpanels/monoparamswidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

MonoParamsWidget::MonoParamsWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_min = new QSpinBox(this);
    // Stops at 254, because the maximum must be at least 1 higher and ends at 255.
    m_min->setRange(0, 254);
    m_min->setValue(0);
    m_min->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_max = new QSpinBox(this);
    m_max->setRange(1, 255);
    m_max->setValue(255);
    m_max->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    layout->addWidget(new QLabel(tr("min:"), this));
    layout->addWidget(m_min);
    layout->addWidget(new QLabel(tr("max:"), this));
    layout->addWidget(m_max);
    connect(m_min, QOverload<int>::of(&QSpinBox::valueChanged), this, &MonoParamsWidget::minChanged,
            Qt::UniqueConnection);
    connect(m_max, QOverload<int>::of(&QSpinBox::valueChanged), this, &MonoParamsWidget::maxChanged,
            Qt::UniqueConnection);
}

// A minimum of 100 lets the maximum go down to 101. The maximum is already above the new minimum,
// so its own value does not change.
void MonoParamsWidget::minChanged(int value) { m_max->setMinimum(value + 1); }

void MonoParamsWidget::maxChanged(int value) { m_min->setMaximum(value - 1); }
