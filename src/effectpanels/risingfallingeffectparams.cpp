/*
 * Builds the parameter controls and turns their changes into typed signals, so the owner never has
 * to touch the widgets. The edge slider is the master for the percentage: the spin box feeds it,
 * and edgePercentageChanged is sent from the slider alone. The public setters write to the same
 * widgets as the user does, so a call to setEdgePercentage or setSpeed that changes the value also
 * emits the matching signal. Start values are set before the connections are made and therefore
 * emit nothing.
 */
#include "effectpanels/risingfallingeffectparams.h"

#include "widgets/coloreditor.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

RisingFallingEffectParams::RisingFallingEffectParams(QWidget* parent)
    : QGroupBox(parent)
{
    setObjectName(QStringLiteral("RisingFallingEffectParams"));
    resize(167, 206);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));

    m_edgeLabel = new QLabel(this);
    m_edgeLabel->setObjectName(QStringLiteral("label"));
    m_edgeSlider = new QSlider(Qt::Horizontal, this);
    m_edgeSlider->setObjectName(QStringLiteral("edgeSlider"));
    m_edgeSlider->setRange(0, 1000);
    m_edgeSlider->setValue(100);
    m_edgeSpinBox = new QSpinBox(this);
    m_edgeSpinBox->setObjectName(QStringLiteral("edgeSpinBox"));
    m_edgeSpinBox->setRange(0, 10000);
    m_edgeSpinBox->setValue(100);
    auto* edgeRow = new QHBoxLayout;
    edgeRow->addWidget(m_edgeSlider);
    edgeRow->addWidget(m_edgeSpinBox);

    m_speedLabel = new QLabel(this);
    m_speedLabel->setObjectName(QStringLiteral("label_2"));
    m_speedSpinBox = new QDoubleSpinBox(this);
    m_speedSpinBox->setObjectName(QStringLiteral("speedSpinBox"));
    // No range or precision is set, so Qt's defaults hold: 0 to 99.99 with two decimals.
    m_speedSpinBox->setSingleStep(0.1);
    m_speedSpinBox->setValue(1.0);
    m_secondsLabel = new QLabel(this);
    m_secondsLabel->setObjectName(QStringLiteral("label_3"));
    auto* speedRow = new QHBoxLayout;
    speedRow->addWidget(m_speedSpinBox);
    speedRow->addWidget(m_secondsLabel);

    m_colorEditor = new ColorEditor(this);
    m_colorEditor->setObjectName(QStringLiteral("colorEditor"));
    m_colorEditor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_risingRadio = new QRadioButton(this);
    m_risingRadio->setObjectName(QStringLiteral("risigRadio"));
    // The three radio buttons share a parent, which makes them exclusive without a button group;
    // one has to start checked so that a mode is always selected.
    m_risingRadio->setChecked(true);
    m_fallingRadio = new QRadioButton(this);
    m_fallingRadio->setObjectName(QStringLiteral("fallingRadio"));
    m_risingFallingRadio = new QRadioButton(this);
    m_risingFallingRadio->setObjectName(QStringLiteral("risingFallingRadio"));
    m_reverseCheckBox = new QCheckBox(this);
    m_reverseCheckBox->setObjectName(QStringLiteral("reverseCheckBox"));

    grid->addWidget(m_edgeLabel, 0, 0);
    grid->addLayout(edgeRow, 1, 0);
    grid->addWidget(m_speedLabel, 2, 0);
    grid->addLayout(speedRow, 3, 0);
    grid->addWidget(m_colorEditor, 4, 0);
    grid->addWidget(m_risingRadio, 5, 0);
    grid->addWidget(m_fallingRadio, 6, 0);
    grid->addWidget(m_risingFallingRadio, 7, 0);
    grid->addWidget(m_reverseCheckBox, 8, 0);
    // Needs the labels and buttons to exist already, since it writes to them without null checks.
    retranslate();

    // The slider and spin box drive each other, and the loop ends because setValue with an
    // unchanged value emits nothing. Typing 250 moves the slider to 250; its signal finds the spin
    // box already at 250, and edgePercentageChanged(250) goes out once.
    connect(m_edgeSlider, &QSlider::valueChanged, m_edgeSpinBox, &QSpinBox::setValue);
    connect(m_edgeSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), m_edgeSlider, &QSlider::setValue);
    connect(m_edgeSlider, &QSlider::valueChanged, this, &RisingFallingEffectParams::edgePercentageChanged);
    // The lambda narrows the spin box's double to the float that the signal carries.
    connect(m_speedSpinBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            [this](double speed) { emit speedChanged(float(speed)); });
    connect(m_colorEditor, &AbstractColorEditor::colorChanged, this, &RisingFallingEffectParams::colorChanged);
    // One click toggles two buttons, the old and the new one, so the slot can run twice and repeat
    // the same mode; receivers must tolerate that.
    for (QRadioButton* b : {m_risingRadio, m_fallingRadio, m_risingFallingRadio})
        connect(b, &QRadioButton::toggled, this, &RisingFallingEffectParams::slotRisingFalling);
    connect(m_reverseCheckBox, &QCheckBox::toggled, this, &RisingFallingEffectParams::reversedChanged);
}

void RisingFallingEffectParams::retranslate()
{
    setWindowTitle(tr("GroupBox"));
    setTitle(tr("Parameters"));
    m_edgeLabel->setText(tr("Edge percentage:"));
    m_speedLabel->setText(tr("Speed:"));
    m_secondsLabel->setText(tr("seconds"));
    m_risingRadio->setText(tr("Rising"));
    m_fallingRadio->setText(tr("Falling"));
    m_risingFallingRadio->setText(tr("Rising & Falling"));
    m_reverseCheckBox->setText(tr("Reverse direction"));
}

// The texts are set again in place on a language change, which leaves the entered values
// untouched.
void RisingFallingEffectParams::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// The slider limits the value to 0 to 1000, so 1500 becomes 1000, and then updates the spin box.
void RisingFallingEffectParams::setEdgePercentage(int percentage) { m_edgeSlider->setValue(percentage); }

// Rounded to two decimals and limited by the spin box: 120 is shown, and reported, as 99.99.
void RisingFallingEffectParams::setSpeed(float speed) { m_speedSpinBox->setValue(double(speed)); }

void RisingFallingEffectParams::setColor(QColor color) { m_colorEditor->setColor(color); }

// Reads the buttons' states instead of the toggled argument, so it does not matter which button
// sent the signal.
void RisingFallingEffectParams::slotRisingFalling()
{
    if (m_risingRadio->isChecked())
        emit risingFallingModeChanged(RisingFallingDynamicEffect::Rising);
    if (m_fallingRadio->isChecked())
        emit risingFallingModeChanged(RisingFallingDynamicEffect::Falling);
    if (m_risingFallingRadio->isChecked())
        emit risingFallingModeChanged(RisingFallingDynamicEffect::RisingFalling);
}
