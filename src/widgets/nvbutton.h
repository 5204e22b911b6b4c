#pragma once

#include <QPushButton>

// The application's push button: a common minimum width, styled by the skin.
class NvButton : public QPushButton
{
    Q_OBJECT

public:
    static constexpr int minimumButtonWidth = 100;

    explicit NvButton(QWidget* parent = nullptr);
    NvButton(const QString& text, QWidget* parent = nullptr);
    NvButton(const QIcon& icon, const QString& text, QWidget* parent = nullptr);

    // Widens the button's minimum to what its text needs where that is more than the
    // common one: a layout squeezes a button down to an explicit minimum, cutting a longer
    // text. Called again once its text changes.
    static void fitToText(QPushButton* button);
};
