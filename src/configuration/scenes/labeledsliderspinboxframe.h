#pragma once

#include "configuration/scenes/labeledsliderspinbox.h"

// A slider with a spin box that can draw a one-pixel frame, be marked selected and be
// read-only, and that reports every press (on itself, its slider or its spin box) with
// the keyboard modifiers held. The containing view decides what a press selects.
class LabeledSliderSpinBoxFrame : public LabeledSliderSpinBox
{
    Q_OBJECT
    Q_PROPERTY(bool frame READ frame WRITE setFrame NOTIFY frameChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(bool readOnly READ readOnly WRITE setReadOnly NOTIFY readOnlyChanged)

public:
    LabeledSliderSpinBoxFrame(int primaryLabels, int secondaryLabels, QWidget* parent = nullptr);
    LabeledSliderSpinBoxFrame(Qt::Orientation orientation, int primaryLabels, int secondaryLabels,
                              QWidget* parent = nullptr);

    bool frame() const { return m_frame; }
    bool selected() const { return m_selected; }
    bool readOnly() const;

public slots:
    void setFrame(bool frame);
    void setSelected(bool selected);
    void setReadOnly(bool readOnly);

signals:
    void frameChanged(bool frame);
    void selectedChanged(bool selected);
    void readOnlyChanged(bool readOnly);
    void pressed(Qt::KeyboardModifiers modifiers);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void connectParts();

    bool m_frame = false;
    bool m_selected = false;
};
