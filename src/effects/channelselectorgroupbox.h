#pragma once

#include <QGroupBox>

class ChannelSelectorWidget;

// The "Channels" box of an effect's parameter panel.
class ChannelSelectorGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit ChannelSelectorGroupBox(const QString& title, QWidget* parent = nullptr);

    ChannelSelectorWidget* selectorWidget() const { return m_selector; }

private:
    ChannelSelectorWidget* m_selector = nullptr;
};
