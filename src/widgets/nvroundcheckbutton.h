#pragma once

#include "widgets/nvcheckbutton.h"

// A check button drawn as a filled circle; layouts keep it square.
class NvRoundCheckButton : public NvCheckButton
{
    Q_OBJECT

public:
    explicit NvRoundCheckButton(QWidget* parent = nullptr);
    NvRoundCheckButton(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
