#pragma once

#include "widgets/nvcheckbutton.h"

// A check button drawn as a filled pill.
class NvRoundedCheckButton : public NvCheckButton
{
    Q_OBJECT

public:
    explicit NvRoundedCheckButton(QWidget* parent = nullptr);
    NvRoundedCheckButton(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
