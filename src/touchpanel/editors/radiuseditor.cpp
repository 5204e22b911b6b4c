/*
 * Centres a number box and a px or percent box in one row. Both values live in these boxes, and
 * their change signals are passed on as the editor's own.
 */
#include "touchpanel/editors/radiuseditor.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSpinBox>

RadiusEditor::RadiusEditor(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    m_spinBox = new QSpinBox(this);
    m_spinBox->setMaximumWidth(50);
    // The starting range; setRange replaces it.
    m_spinBox->setRange(0, 99);
    m_unitsComboBox = new QComboBox(this);
    m_unitsComboBox->addItems({tr("px"), tr("%")});
    m_unitsComboBox->setMinimumWidth(50);
    m_unitsComboBox->setMaximumWidth(50);
    layout->addStretch();
    layout->addWidget(m_spinBox);
    layout->addWidget(m_unitsComboBox);
    layout->addStretch();
    connect(m_spinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &RadiusEditor::radiusChanged);
    connect(m_unitsComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RadiusEditor::radiusUnitsChanged);
}

int RadiusEditor::radius() const
{
    return m_spinBox->value();
}

int RadiusEditor::radiusUnits() const
{
    return m_unitsComboBox->currentIndex();
}

void RadiusEditor::setRadius(int radius)
{
    m_spinBox->setValue(radius);
}

// The unit is the item's position: 0 for px, 1 for percent.
void RadiusEditor::setRadiusUnits(int units)
{
    m_unitsComboBox->setCurrentIndex(units);
}

// Call this before setRadius when the radius may exceed 99: setRadius(150) under the starting
// range leaves 99, and widening the range later does not bring 150 back. Narrowing to 0 to 20
// turns a radius of 50 into 20 and emits radiusChanged.
void RadiusEditor::setRange(int min, int max)
{
    m_spinBox->setRange(min, max);
}
