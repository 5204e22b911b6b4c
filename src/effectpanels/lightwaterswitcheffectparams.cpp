/*
 * Builds a form of three groups, water, switch and light, and turns each edit into a signal that
 * carries plain values or a mode. It holds no settings besides the state of its widgets: the
 * setters write to the widgets, and the widgets' own change signals lead to the outgoing ones. The
 * constructor creates everything, gives the start values, sets the texts and connects last, so
 * building the form emits nothing to listeners. Switching water off also moves the light rule to
 * linear.
 */
#include "effectpanels/lightwaterswitcheffectparams.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Creates a child of the given parent and gives it an object name, by which it can be found with
// findChild or addressed in a style sheet.
template <typename T>
T* named(QWidget* parent, const char* name)
{
    auto* widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The range is set before the value because a new QSpinBox allows 0 to 99 only: a start value of
// 255 set first would be cut to 99 and stay there.
QSpinBox* spin(QWidget* parent, const char* name, int minimum, int maximum, int value)
{
    auto* box = named<QSpinBox>(parent, name);
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}
} // namespace

LightWaterSwitchEffectParams::LightWaterSwitchEffectParams(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LightWaterSwitchEffectParams"));
    resize(216, 363);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);

    auto* water = named<QGroupBox>(this, "groupBox");
    auto* waterLayout = new QVBoxLayout(water);
    m_waterCheckBox = named<QCheckBox>(water, "waterCheckBox");
    m_waterCheckBox->setChecked(true);
    waterLayout->addWidget(m_waterCheckBox);
    auto* range = new QHBoxLayout;
    m_minLabel = named<QLabel>(water, "minLabel");
    m_minSpinBox = spin(water, "minSpinBox", 0, 254, 0);
    m_maxLabel = named<QLabel>(water, "maxLabel");
    m_maxSpinBox = spin(water, "maxSpinBox", 1, 255, 255);
    range->addWidget(m_minLabel);
    range->addWidget(m_minSpinBox);
    range->addWidget(m_maxLabel);
    range->addWidget(m_maxSpinBox);
    // The expanding spacer takes up the spare width, so the labels and boxes stay together at the
    // left.
    range->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    waterLayout->addLayout(range);

    auto* switches = named<QGroupBox>(this, "groupBox_2");
    auto* switchGrid = new QGridLayout(switches);
    // Radio buttons with the same parent exclude each other. Making the group box the parent here,
    // and the light group's box the parent of its own buttons, keeps the two choices independent.
    m_switchIgnoreButton = named<QRadioButton>(switches, "switchIgnoreButton");
    m_switchOnButton = named<QRadioButton>(switches, "switchOnButton");
    m_switchHysteresisButton = named<QRadioButton>(switches, "switchHysteresisButton");
    // Hysteresis is the start choice, which agrees with the threshold boxes being enabled when
    // created; the connections that follow the button are made only later.
    m_switchHysteresisButton->setChecked(true);
    m_switchOnLabel = named<QLabel>(switches, "label");
    m_switchHystLoSpinBox = spin(switches, "switchHystLoSpinBox", 0, 254, 0);
    m_switchOffLabel = named<QLabel>(switches, "label_2");
    m_switchHystHiSpinBox = spin(switches, "switchHystHiSpinBox", 1, 255, 1);
    switchGrid->addWidget(m_switchIgnoreButton, 0, 0, 1, 3);
    switchGrid->addWidget(m_switchOnButton, 1, 0, 1, 3);
    switchGrid->addWidget(m_switchHysteresisButton, 2, 0, 1, 3);
    switchGrid->addWidget(m_switchOnLabel, 3, 0);
    switchGrid->addWidget(m_switchHystLoSpinBox, 3, 1);
    switchGrid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 2);
    switchGrid->addWidget(m_switchOffLabel, 4, 0);
    switchGrid->addWidget(m_switchHystHiSpinBox, 4, 1);

    auto* light = named<QGroupBox>(this, "groupBox_3");
    auto* lightGrid = new QGridLayout(light);
    m_lightLinearButton = named<QRadioButton>(light, "lightLinearButton");
    m_lightHystButton = named<QRadioButton>(light, "lightHystButton");
    m_lightHystButton->setChecked(true);
    m_lightOnLabel = named<QLabel>(light, "label_3");
    m_lightHystLoSpinBox = spin(light, "lightHystLoSpinBox", 0, 254, 0);
    m_lightOffLabel = named<QLabel>(light, "label_4");
    m_lightHystHiSpinBox = spin(light, "lightHystHiSpinBox", 1, 255, 1);
    lightGrid->addWidget(m_lightLinearButton, 0, 0, 1, 3);
    lightGrid->addWidget(m_lightHystButton, 1, 0, 1, 3);
    lightGrid->addWidget(m_lightOnLabel, 2, 0);
    lightGrid->addWidget(m_lightHystLoSpinBox, 2, 1);
    lightGrid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 2);
    lightGrid->addWidget(m_lightOffLabel, 3, 0);
    lightGrid->addWidget(m_lightHystHiSpinBox, 3, 1);

    // The order matters: retranslate() picks the groups by index 0, 1 and 2 and casts each to
    // QGroupBox. The list must therefore be filled before retranslate() is called and hold nothing
    // but group boxes, in this order.
    m_groups = {water, switches, light};
    for (int row = 0; row < m_groups.size(); ++row) {
        m_groups.at(row)->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        grid->addWidget(m_groups.at(row), row, 0);
    }
    retranslate();

    // The button's checked state goes straight into setEnabled, so the threshold labels and boxes
    // can be used only while hysteresis is chosen.
    for (QWidget* w : {static_cast<QWidget*>(m_switchOnLabel), static_cast<QWidget*>(m_switchOffLabel),
                       static_cast<QWidget*>(m_switchHystLoSpinBox), static_cast<QWidget*>(m_switchHystHiSpinBox)})
        connect(m_switchHysteresisButton, &QRadioButton::toggled, w, &QWidget::setEnabled);
    for (QWidget* w : {static_cast<QWidget*>(m_lightOnLabel), static_cast<QWidget*>(m_lightOffLabel),
                       static_cast<QWidget*>(m_lightHystLoSpinBox), static_cast<QWidget*>(m_lightHystHiSpinBox)})
        connect(m_lightHystButton, &QRadioButton::toggled, w, &QWidget::setEnabled);

    // One click toggles two buttons, the one switched on and the one switched off, and both reach
    // the slot. Listeners can thus get the same mode twice and must bear the repeat.
    for (QRadioButton* b : {m_switchIgnoreButton, m_switchOnButton, m_switchHysteresisButton})
        connect(b, &QRadioButton::toggled, this, &LightWaterSwitchEffectParams::slotSwitchModeToggled);
    for (QRadioButton* b : {m_lightLinearButton, m_lightHystButton})
        connect(b, &QRadioButton::toggled, this, &LightWaterSwitchEffectParams::slotLightModeToggled);
    connect(m_waterCheckBox, &QCheckBox::toggled, this, &LightWaterSwitchEffectParams::slotUseWaterChanged);
    // The two water boxes limit each other so that the minimum stays below the maximum. Raising
    // the minimum to 100 emits (100, 255) and then lets the maximum run from 101 to 255. If the
    // new range moves the other box's value, that box emits in turn.
    connect(m_minSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int minimum) {
        emit waterRangeChanged(minimum, m_maxSpinBox->value());
        m_maxSpinBox->setRange(minimum + 1, 255);
    });
    // The mirror case: lowering the maximum to 150 emits the pair and then limits the minimum to 0
    // to 149.
    connect(m_maxSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int maximum) {
        emit waterRangeChanged(m_minSpinBox->value(), maximum);
        m_minSpinBox->setRange(0, maximum - 1);
    });
    // The "on when water above:" boxes carry the on threshold, "off when water below:" the off one.
    connect(m_switchHystLoSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &LightWaterSwitchEffectParams::switchHystHiChanged);
    connect(m_switchHystHiSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &LightWaterSwitchEffectParams::switchHystLoChanged);
    connect(m_lightHystLoSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &LightWaterSwitchEffectParams::lightHystHiChanged);
    connect(m_lightHystHiSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &LightWaterSwitchEffectParams::lightHystLoChanged);
}

// Signals are not held back here, so a box whose value changes also emits its threshold signal,
// the off threshold first. The boxes' names run against their content: the one named Hi shows the
// off threshold, the one named Lo the on threshold.
void LightWaterSwitchEffectParams::setSwitchThresholds(int off, int on)
{
    // An off threshold of 0 (the effect's own start) must show as it is.
    m_switchHystHiSpinBox->setMinimum(std::min(m_switchHystHiSpinBox->minimum(), off));
    m_switchHystHiSpinBox->setValue(off);
    m_switchHystLoSpinBox->setValue(on);
}

void LightWaterSwitchEffectParams::setLightThresholds(int off, int on)
{
    // The box starts with a minimum of 1. For an off threshold of 0, min(1, 0) lowers that to 0,
    // as setValue would otherwise show 1; for 5, min(1, 5) leaves it at 1. A lowered minimum stays
    // lowered.
    m_lightHystHiSpinBox->setMinimum(std::min(m_lightHystHiSpinBox->minimum(), off));
    m_lightHystHiSpinBox->setValue(off);
    m_lightHystLoSpinBox->setValue(on);
}

// Holds all visible texts in one place, so the constructor and a change of language at run time
// give the same result. It needs every widget and m_groups to exist.
void LightWaterSwitchEffectParams::retranslate()
{
    setWindowTitle(tr("Form"));
    static_cast<QGroupBox*>(m_groups.at(0))->setTitle(tr("Water"));
    static_cast<QGroupBox*>(m_groups.at(1))->setTitle(tr("Switch"));
    static_cast<QGroupBox*>(m_groups.at(2))->setTitle(tr("Light"));
    m_waterCheckBox->setText(tr("Use water"));
    m_minLabel->setText(tr("min:"));
    m_maxLabel->setText(tr("max:"));
    m_switchIgnoreButton->setText(tr("ignore (off)"));
    m_switchOnButton->setText(tr("always on"));
    m_switchHysteresisButton->setText(tr("hysteresis:"));
    m_switchOnLabel->setText(tr("on when water above:"));
    m_switchOffLabel->setText(tr("off when water below:"));
    m_lightLinearButton->setText(tr("linear"));
    m_lightHystButton->setText(tr("hysteresis:"));
    m_lightOnLabel->setText(tr("on when water above:"));
    m_lightOffLabel->setText(tr("off when water below:"));
}

void LightWaterSwitchEffectParams::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Qt sends this event when a translator is installed or removed; the texts were fetched once
    // by tr() and do not follow by themselves.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void LightWaterSwitchEffectParams::setUseWater(bool useWater) { m_waterCheckBox->setChecked(useWater); }

void LightWaterSwitchEffectParams::setWaterRange(int minWater, int maxWater)
{
    m_minSpinBox->setValue(minWater);
    m_maxSpinBox->setValue(maxWater);
}

// Reads the state of the buttons instead of the toggled argument, so it does not matter which of
// them sent the signal. The buttons exclude each other, so one call reports the one checked mode.
void LightWaterSwitchEffectParams::slotSwitchModeToggled()
{
    if (m_switchIgnoreButton->isChecked())
        emit switchModeChanged(RisingFallingDynamicEffect::SwitchIgnore);
    if (m_switchOnButton->isChecked())
        emit switchModeChanged(RisingFallingDynamicEffect::SwitchOn);
    if (m_switchHysteresisButton->isChecked())
        emit switchModeChanged(RisingFallingDynamicEffect::SwitchHysteresis);
}

void LightWaterSwitchEffectParams::slotLightModeToggled()
{
    if (m_lightLinearButton->isChecked())
        emit lightModeChanged(RisingFallingDynamicEffect::LightLinear);
    if (m_lightHystButton->isChecked())
        emit lightModeChanged(RisingFallingDynamicEffect::LightHysteresis);
}

void LightWaterSwitchEffectParams::slotUseWaterChanged(bool on)
{
    // Without water the light rule falls back to linear, while the switch rule is left as it is.
    // This comes before useWaterChanged, so listeners hear of the light mode first.
    if (!on) {
        m_lightLinearButton->setChecked(true);
        // If linear was already checked, setChecked emits nothing; the direct call makes sure that
        // the mode is announced in that case too.
        slotLightModeToggled();
    }
    emit useWaterChanged(on);
}
