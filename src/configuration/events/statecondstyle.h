#pragma once

#include <QCommonStyle>

// The round buttons of the status condition cells, the same whatever the application's
// style: a dark circle, filled with a light dot when on.
class StateCondStyle : public QCommonStyle
{
    Q_OBJECT

public:
    explicit StateCondStyle(QStyle* style = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget = nullptr) const override;
    // The indicator's size, so that a button's size makes room for the circle it draws.
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

    static const int indicatorSize = 16;
};
