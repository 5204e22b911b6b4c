/*
 * A button that holds one colour, shows it as its icon and announces changes through colorChanged.
 */
#pragma once

#include "widgets/nvbutton.h"

#include <QColor>

// One saved-colour slot: a button painted with its colour.
class SaveColorButton : public NvButton
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    // Icon side in pixels; SaveLoadColorWidget sizes its first slot icons by it too.
    static constexpr int colorIconSize = 15;

    explicit SaveColorButton(QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    void updateColorIcon();

public slots:
    void setColor(QColor newColor);

signals:
    void colorChanged(QColor color);

private:
    QColor m_color = Qt::white;
};
