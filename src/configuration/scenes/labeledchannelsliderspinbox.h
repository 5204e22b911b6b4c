#pragma once

#include "configuration/scenes/labeledsliderspinboxframe.h"

// The slider of one DMX channel: the universe and channel it stands for, 100 pixels wide.
class LabeledChannelSliderSpinBox : public LabeledSliderSpinBoxFrame
{
    Q_OBJECT

public:
    LabeledChannelSliderSpinBox(int primaryLabels, int secondaryLabels, QWidget* parent = nullptr);
    LabeledChannelSliderSpinBox(Qt::Orientation orientation, int primaryLabels, int secondaryLabels,
                                QWidget* parent = nullptr);

    int dmxUniverse() const { return m_dmxUniverse; }
    int channel() const { return m_channel; }
    // Enabled and editable.
    bool canBeSelected() const;

    QSize sizeHint() const override;

public slots:
    void setUniverseAndChannel(int dmxUniverse, int channel);

private:
    int m_dmxUniverse = -1;
    int m_channel = -1;
};
