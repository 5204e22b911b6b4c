/*
 * Puts a ChannelSelectorWidget into a titled box without margins; the layout makes the box its
 * parent and so its owner.
 */
#include "effects/channelselectorgroupbox.h"

#include "effects/channelselectorwidget.h"

#include <QVBoxLayout>

ChannelSelectorGroupBox::ChannelSelectorGroupBox(const QString& title, QWidget* parent)
    : QGroupBox(title, parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_selector = new ChannelSelectorWidget;
    layout->addWidget(m_selector);
}
