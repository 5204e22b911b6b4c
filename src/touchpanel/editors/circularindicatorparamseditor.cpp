#include "touchpanel/editors/circularindicatorparamseditor.h"

#include "widgets/nvspinbox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>

CircularIndicatorParamsEditor::CircularIndicatorParamsEditor(QWidget* parent)
    : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    m_start = new NvSpinBox(this);
    m_span = new NvSpinBox(this);
    for (NvSpinBox* box : {m_start, m_span}) {
        box->setRange(-360, 360);
        box->setSuffix(QStringLiteral("°"));
    }
    m_rounded = new QCheckBox(tr("Rounded corners"), this);
    grid->addWidget(new QLabel(tr("Start angle:"), this), 0, 0);
    grid->addWidget(m_start, 0, 1);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    grid->addWidget(new QLabel(tr("Span angle:"), this), 1, 0);
    grid->addWidget(m_span, 1, 1);
    grid->addWidget(m_rounded, 2, 0, 1, 2);
    connect(m_start, QOverload<int>::of(&QSpinBox::valueChanged), this, &CircularIndicatorParamsEditor::startAngleChanged);
    connect(m_span, QOverload<int>::of(&QSpinBox::valueChanged), this, &CircularIndicatorParamsEditor::spanAngleChanged);
    connect(m_rounded, &QCheckBox::toggled, this, &CircularIndicatorParamsEditor::roundedCornersChanged);
}

int CircularIndicatorParamsEditor::startAngle() const { return m_start->value(); }
int CircularIndicatorParamsEditor::spanAngle() const { return m_span->value(); }
bool CircularIndicatorParamsEditor::roundedCorners() const { return m_rounded->isChecked(); }
void CircularIndicatorParamsEditor::setStartAngle(int angle) { m_start->setValue(angle); }
void CircularIndicatorParamsEditor::setSpanAngle(int angle) { m_span->setValue(angle); }
void CircularIndicatorParamsEditor::setRoundedCorners(bool rounded) { m_rounded->setChecked(rounded); }
