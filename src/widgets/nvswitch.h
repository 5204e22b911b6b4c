#pragma once

#include <QPushButton>

// An on/off switch drawn as a track with a knob; it shows no text or icon.
class NvSwitch : public QPushButton
{
    Q_OBJECT

public:
    explicit NvSwitch(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Where the knob is drawn for the current state and size.
    QRect knobRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
