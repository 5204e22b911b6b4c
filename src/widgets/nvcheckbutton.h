#pragma once

#include <QPushButton>

class QStyleOptionButton;

// A checkable push button of a common minimum height; the base of the painted kinds.
class NvCheckButton : public QPushButton
{
    Q_OBJECT

public:
    static constexpr int minimumButtonHeight = 36;

    explicit NvCheckButton(QWidget* parent = nullptr);
    NvCheckButton(const QString& text, QWidget* parent = nullptr);

protected:
    // Fill and outline for the button's state: accent when checked, gray when disabled.
    void stateColors(const QStyleOptionButton& option, QColor* fill, QColor* outline) const;
    // Draws the text and icon over the painted shape, without the style's bevel.
    void drawLabel(QPainter* painter, const QStyleOptionButton& option);
};
