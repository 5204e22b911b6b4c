#pragma once

#include <QDialog>

class LabeledSliderSpinBox;

// Asks for the value with which an event that reacts to a value change is run by hand.
class EventValueDialog : public QDialog
{
    Q_OBJECT

public:
    explicit EventValueDialog(QWidget* parent = nullptr);

    int value() const;
    LabeledSliderSpinBox* slider() const { return m_slider; }

    // Runs the dialog; false when the user closed it without "Run".
    static bool ask(QWidget* parent, int* value);

private:
    LabeledSliderSpinBox* m_slider = nullptr;
};
