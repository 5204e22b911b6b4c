#include "controller/settings/analogoutputwidget.h"

#include "model/hardware/driver.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

AnalogOutputWidget::AnalogOutputWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(this);
    m_channel = new QSpinBox(this);
    m_channel->setRange(1, 512);
    m_channel->setEnabled(false);
    m_used = new QCheckBox(this);
    layout->addWidget(m_label);
    layout->addWidget(m_channel);
    layout->addWidget(m_used);
    layout->addStretch();
    retranslate();

    connect(m_channel, qOverload<int>(&QSpinBox::valueChanged), this, &AnalogOutputWidget::changed);
    connect(m_used, &QCheckBox::toggled, this, &AnalogOutputWidget::changed);
    connect(m_used, &QCheckBox::toggled, m_channel, &QSpinBox::setEnabled);
}

void AnalogOutputWidget::retranslate()
{
    m_label->setText(tr("Analog output %1: copy from DMX:").arg(m_outputNo + 1));
    m_used->setText(tr("used"));
}

void AnalogOutputWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void AnalogOutputWidget::setAnalogOutput(int outputNo, bool useOutput, int copyFromDMX)
{
    m_outputNo = outputNo;
    {
        const QSignalBlocker usedBlocker(m_used);
        const QSignalBlocker channelBlocker(m_channel);
        m_used->setChecked(useOutput);
        m_channel->setValue(copyFromDMX + 1);
    }
    m_channel->setEnabled(useOutput);
    retranslate();
}

void AnalogOutputWidget::setDriver(QSharedPointer<Driver> driver)
{
    if (m_driver)
        disconnect(m_driver.data(), nullptr, this, nullptr);
    m_driver = driver;
    if (!m_driver)
        return;
    setChannelLimit(m_driver->getDMXoutputsCount());
    connect(m_driver.data(), &Driver::DMXoutputsCountChanged, this, &AnalogOutputWidget::setChannelLimit);
}

void AnalogOutputWidget::setChannelLimit(int channels)
{
    // The box may clamp what it shows; the controller keeps its channel until the user
    // edits the row.
    const QSignalBlocker blocker(m_channel);
    m_channel->setMaximum(qMax(1, channels));
}

void AnalogOutputWidget::changed()
{
    emit analogOutputChanged(m_outputNo, m_used->isChecked(), m_channel->value() - 1);
}
