#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

class FittedFontFactory
{
public:
    // A copy of the font sized to the rectangle's height less twice the margin, then
    // shrunk and finally condensed until the text fits the inner width.
    static QFont fitStringInRect(QFont font, QRectF rect, QString text, double margin);
};
