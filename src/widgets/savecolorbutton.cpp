/*
 * Keeps a button's icon a flat square of its stored colour, repainted when a different colour is
 * set.
 */
#include "widgets/savecolorbutton.h"

#include <QPixmap>

SaveColorButton::SaveColorButton(QWidget* parent) : NvButton(parent)
{
    updateColorIcon();
}

void SaveColorButton::setColor(QColor newColor)
{
    // An unchanged colour emits nothing.
    if (newColor == m_color)
        return;
    m_color = newColor;
    emit colorChanged(m_color);
    updateColorIcon();
    update();
}

void SaveColorButton::updateColorIcon()
{
    QPixmap pixmap(colorIconSize, colorIconSize);
    pixmap.fill(m_color);
    setIcon(QIcon(pixmap));
    setIconSize(pixmap.size());
}
