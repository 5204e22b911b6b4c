/*
 * Sets the common minimum width in every constructor and can raise it for a longer text.
 */
#include "widgets/nvbutton.h"

NvButton::NvButton(QWidget* parent)
    : QPushButton(parent)
{
    setMinimumWidth(minimumButtonWidth);
}

NvButton::NvButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
    setMinimumWidth(minimumButtonWidth);
}

NvButton::NvButton(const QIcon& icon, const QString& text, QWidget* parent)
    : QPushButton(icon, text, parent)
{
    setMinimumWidth(minimumButtonWidth);
}

void NvButton::fitToText(QPushButton* button)
{
    // A hint of 140 gives 140, one of 60 gives 100.
    button->setMinimumWidth(qMax(int(minimumButtonWidth), button->sizeHint().width()));
}
