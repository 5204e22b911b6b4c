#include "effectpanels/channelselectorgroupbox.h"

#include "effectpanels/channelselectorwidget.h"
#include "effects/effectchannelsettings.h"

#include <QVBoxLayout>

ChannelSelectorGroupBox::ChannelSelectorGroupBox(const QString& title, QWidget* parent)
    : QGroupBox(title, parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_selector = new ChannelSelectorWidget;
    layout->addWidget(m_selector);
}

ChannelSelectorGroupBox* ChannelSelectorGroupBox::boundTo(EffectChannelSettings& settings)
{
    auto* channels = new ChannelSelectorGroupBox(tr("Channels"));
    channels->selectorWidget()->copyFrom(settings);
    connect(channels->selectorWidget(), &ChannelSelectorWidget::channelEnabledChanged, &settings,
            &EffectChannelSettings::setChannelEnabled);
    connect(channels->selectorWidget(), &ChannelSelectorWidget::channelValueChanged, &settings,
            &EffectChannelSettings::setChannelValue);
    return channels;
}
