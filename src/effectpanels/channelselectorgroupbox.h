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

    // A "Channels" box that starts from an effect's channel settings and drives them.
    static ChannelSelectorGroupBox* boundTo(EffectChannelSettings& settings);

    ChannelSelectorWidget* selectorWidget() const { return m_selector; }

private:
    ChannelSelectorWidget* m_selector = nullptr;
};
