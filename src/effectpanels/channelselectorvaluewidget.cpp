/*
 * Pairs a check box with a number box limited to 0 to 255; a ticked box means the channel is
 * enabled and greys out the number. The two child widgets hold the state, so getters read them,
 * setters write to them, and their signals carry a change out whether a user or code made it. The
 * default is stored apart and reaches the number box only through restoreDefaultValue().
 */
#include "effectpanels/channelselectorvaluewidget.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QSpinBox>

ChannelSelectorValueWidget::ChannelSelectorValueWidget(QWidget* parent)
    : ChannelSelectorValueWidget(tr("Channel"), parent)
{
}

ChannelSelectorValueWidget::ChannelSelectorValueWidget(const QString& text, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ChannelSelectorValueWidget"));
    resize(196, 50);
    setWindowTitle(tr("Form"));
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_checkBox = new QCheckBox(text, this);
    m_checkBox->setObjectName(QStringLiteral("checkBox"));
    m_checkBox->setChecked(true);
    m_spinBox = new QSpinBox(this);
    m_spinBox->setObjectName(QStringLiteral("spinBox"));
    m_spinBox->setMaximum(255);
    layout->addWidget(m_checkBox, 2);
    layout->addWidget(m_spinBox, 2);
    setTabOrder(m_checkBox, m_spinBox);
    // Set by hand because the box was ticked before toggled is connected; later changes go through
    // checkBoxToggled().
    m_spinBox->setEnabled(!m_checkBox->isChecked());
    connect(m_spinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &ChannelSelectorValueWidget::valueChanged);
    connect(m_checkBox, &QCheckBox::toggled, this, &ChannelSelectorValueWidget::checkBoxToggled);
}

int ChannelSelectorValueWidget::value() const { return m_spinBox->value(); }

bool ChannelSelectorValueWidget::channelEnabled() const { return m_checkBox->isChecked(); }

// QSpinBox clamps, so 300 becomes 255, and it emits nothing when the result equals the current
// value.
void ChannelSelectorValueWidget::setValue(int value) { m_spinBox->setValue(value); }

void ChannelSelectorValueWidget::setChannelEnabled(bool enabled) { m_checkBox->setChecked(enabled); }

void ChannelSelectorValueWidget::setDefaultValue(int value)
{
    if (m_defaultValue == value)
        return;
    m_defaultValue = value;
    emit defaultValueChanged(value);
}

void ChannelSelectorValueWidget::restoreDefaultValue() { m_spinBox->setValue(m_defaultValue); }

void ChannelSelectorValueWidget::checkBoxToggled(bool value)
{
    m_spinBox->setEnabled(!value);
    emit channelEnabledChanged(value);
}
