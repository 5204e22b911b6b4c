#include "touchpanel/editors/colorwidgetradiuseditor.h"

#include "widgets/nvcombobox.h"
#include "widgets/nvspinbox.h"

#include <QGridLayout>
#include <QLabel>

ColorWidgetRadiusEditor::ColorWidgetRadiusEditor(QWidget* parent)
    : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    const QStringList labels = {tr("Background"), tr("Preview")};
    NvSpinBox** boxes[2] = {&m_background, &m_preview};
    NvComboBox** units[2] = {&m_backgroundUnits, &m_previewUnits};
    for (int row = 0; row < 2; ++row) {
        *boxes[row] = new NvSpinBox(this);
        // Wide enough for any radius a look can carry.
        (*boxes[row])->setRange(0, 1000);
        *units[row] = new NvComboBox(this);
        (*units[row])->addItems({tr("px"), tr("%")});
        (*units[row])->setMinimumWidth(0);
        grid->addWidget(new QLabel(labels.at(row), this), row, 0);
        grid->addWidget(*boxes[row], row, 1);
        grid->addWidget(*units[row], row, 2);
    }
    grid->setColumnStretch(3, 1);
    const auto spin = QOverload<int>::of(&QSpinBox::valueChanged);
    const auto index = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(m_background, spin, this, &ColorWidgetRadiusEditor::backgroundRadiusChanged);
    connect(m_backgroundUnits, index, this, &ColorWidgetRadiusEditor::backgroundRadiusUnitsChanged);
    connect(m_preview, spin, this, &ColorWidgetRadiusEditor::previewRadiusChanged);
    connect(m_previewUnits, index, this, &ColorWidgetRadiusEditor::previewRadiusUnitsChanged);
}

int ColorWidgetRadiusEditor::backgroundRadius() const { return m_background->value(); }
int ColorWidgetRadiusEditor::backgroundRadiusUnits() const { return m_backgroundUnits->currentIndex(); }
int ColorWidgetRadiusEditor::previewRadius() const { return m_preview->value(); }
int ColorWidgetRadiusEditor::previewRadiusUnits() const { return m_previewUnits->currentIndex(); }
void ColorWidgetRadiusEditor::setBackgroundRadius(int radius) { m_background->setValue(radius); }
void ColorWidgetRadiusEditor::setBackgroundRadiusUnits(int units) { m_backgroundUnits->setCurrentIndex(units); }
void ColorWidgetRadiusEditor::setPreviewRadius(int radius) { m_preview->setValue(radius); }
void ColorWidgetRadiusEditor::setPreviewRadiusUnits(int units) { m_previewUnits->setCurrentIndex(units); }
