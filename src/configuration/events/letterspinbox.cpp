/*
 * Shows the values 0 to 9 of a spin box as the letters A to J: 2 reads as C.
 */
#include "configuration/events/letterspinbox.h"

LetterSpinBox::LetterSpinBox(QWidget* parent)
    : QSpinBox(parent)
{
    setRange(0, 9);
}

QString LetterSpinBox::textFromValue(int value) const { return QString(QChar(65 + value)); }

int LetterSpinBox::valueFromText(const QString& text) const
{
    if (text.isEmpty())
        return 0;
    // A character outside Latin-1 counts as code 0.
    return int(uchar(text.at(0).toLatin1())) - 65;
}
