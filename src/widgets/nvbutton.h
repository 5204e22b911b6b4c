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
};
