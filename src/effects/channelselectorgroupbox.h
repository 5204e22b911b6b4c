#pragma once

#include <QGroupBox>

class ChannelSelectorWidget;
class EffectChannelSettings;

// The "Channels" box of an effect's parameter panel.
class ChannelSelectorGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit ChannelSelectorGroupBox(const QString& title, QWidget* parent = nullptr);

    // A "Channels" box whose switches and fixed values drive an effect's channel settings.
    static ChannelSelectorGroupBox* boundTo(EffectChannelSettings& settings);

    ChannelSelectorWidget* selectorWidget() const { return m_selector; }

private:
    ChannelSelectorWidget* m_selector = nullptr;
};
