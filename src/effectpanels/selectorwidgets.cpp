/*
 * Pairs a check box with a spin box and forwards their signals as its own. The two work in
 * opposition: the number can be edited only while the box is unchecked. Either widget may be
 * destroyed first, so the methods test the pointers before use.
 */
#include "effectpanels/selectorwidgets.h"

#include <QCheckBox>
#include <QSpinBox>

SelectorWidgets::SelectorWidgets(const QString& text, int defaultValue, QObject* parent)
    : QObject(parent)
    , m_defaultValue(defaultValue)
    , m_checkBox(new QCheckBox(text))
    , m_spinBox(new QSpinBox)
{
    m_checkBox->setChecked(true);
    // Set before the value, since a new spin box ends at 99 and would cut a default of 255.
    m_spinBox->setRange(0, 255);
    m_spinBox->setValue(defaultValue);
    // Set by hand because the box was checked before the connection below existed.
    m_spinBox->setEnabled(false);
    connect(m_checkBox, &QCheckBox::toggled, this, &SelectorWidgets::channelEnabledChanged);
    connect(m_spinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &SelectorWidgets::valueChanged);
    connect(m_checkBox, &QCheckBox::toggled, m_spinBox, &QSpinBox::setDisabled);
}

// The widgets belong to the selector's layout once placed; delete them only if never placed.
SelectorWidgets::~SelectorWidgets()
{
    // The guarded pointer is null if a parent has already deleted the widget.
    if (m_checkBox && !m_checkBox->parent())
        delete m_checkBox;
    if (m_spinBox && !m_spinBox->parent())
        delete m_spinBox;
}

int SelectorWidgets::value() const { return m_spinBox ? m_spinBox->value() : m_defaultValue; }

bool SelectorWidgets::channelEnabled() const { return m_checkBox && m_checkBox->isChecked(); }

void SelectorWidgets::setValue(int newValue)
{
    if (m_spinBox)
        m_spinBox->setValue(newValue);
}

void SelectorWidgets::setChannelEnabled(bool newChannelEnabled)
{
    if (m_checkBox)
        m_checkBox->setChecked(newChannelEnabled);
}

// Leaves the shown value alone; restoreDefaultValue applies the new default.
void SelectorWidgets::setDefaultValue(int newDefaultValue)
{
    if (m_defaultValue == newDefaultValue)
        return;
    m_defaultValue = newDefaultValue;
    emit defaultValueChanged(newDefaultValue);
}

void SelectorWidgets::restoreDefaultValue() { setValue(m_defaultValue); }

void SelectorWidgets::setVisible(bool visible)
{
    if (m_checkBox)
        m_checkBox->setVisible(visible);
    if (m_spinBox)
        m_spinBox->setVisible(visible);
}

void SelectorWidgets::setText(QString text)
{
    if (m_checkBox)
        m_checkBox->setText(text);
}
