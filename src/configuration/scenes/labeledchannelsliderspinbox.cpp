/*
 * Fixes the size of a channel's slider and stores the DMX address it stands for. The address is
 * plain data here: setting it neither moves the slider nor emits a signal.
 */
#include "configuration/scenes/labeledchannelsliderspinbox.h"

LabeledChannelSliderSpinBox::LabeledChannelSliderSpinBox(int primaryLabels, int secondaryLabels, QWidget* parent)
    : LabeledSliderSpinBoxFrame(primaryLabels, secondaryLabels, parent)
{
    setMaximumWidth(100);
}

LabeledChannelSliderSpinBox::LabeledChannelSliderSpinBox(Qt::Orientation orientation, int primaryLabels,
                                                         int secondaryLabels, QWidget* parent)
    : LabeledSliderSpinBoxFrame(orientation, primaryLabels, secondaryLabels, parent)
{
    setMaximumWidth(100);
}

bool LabeledChannelSliderSpinBox::canBeSelected() const { return !readOnly() && isEnabled(); }

QSize LabeledChannelSliderSpinBox::sizeHint() const { return QSize(100, 200); }

// Callers pass -1 for both when the channel has no address, which is also the initial state.
void LabeledChannelSliderSpinBox::setUniverseAndChannel(int dmxUniverse, int channel)
{
    m_dmxUniverse = dmxUniverse;
    m_channel = channel;
}
