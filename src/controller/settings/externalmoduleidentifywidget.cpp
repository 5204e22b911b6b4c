#include "controller/settings/externalmoduleidentifywidget.h"

#include "widgets/nvbutton.h"

#include <QSpacerItem>
#include <QVBoxLayout>

ExternalModuleIdentifyWidget::ExternalModuleIdentifyWidget(uint32_t serialNumber, QWidget* parent)
    : QWidget(parent)
    , m_serialNumber(serialNumber)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->setAlignment(Qt::AlignCenter);
    auto spacer = [] { return new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding); };
    m_on = new NvButton(tr("ON"), this);
    m_off = new NvButton(tr("OFF"), this);
    column->addItem(spacer());
    column->addWidget(m_on);
    column->addItem(spacer());
    column->addWidget(m_off);
    column->addItem(spacer());
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ExternalModuleIdentifyWidget::slotUnlock);
    connect(m_on, &NvButton::clicked, this, &ExternalModuleIdentifyWidget::slotOnButtonClicked);
    connect(m_off, &NvButton::clicked, this, &ExternalModuleIdentifyWidget::slotOffButtonClicked);
}

void ExternalModuleIdentifyWidget::slotLock(int ms)
{
    if (m_locked)
        return;
    m_locked = true;
    m_timer.start(ms);
}

void ExternalModuleIdentifyWidget::slotUnlock()
{
    m_timer.stop();
    m_locked = false;
}

void ExternalModuleIdentifyWidget::slotOnButtonClicked()
{
    if (!m_locked)
        emit onButtonClicked(m_serialNumber);
}

void ExternalModuleIdentifyWidget::slotOffButtonClicked()
{
    slotUnlock();
    emit offButtonClicked(m_serialNumber);
}
