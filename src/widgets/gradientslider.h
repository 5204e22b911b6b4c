/*
 * Adds painting, mouse handling and the mapping between values and pixels to QAbstractSlider,
 * which keeps the range, value and orientation.
 */
#pragma once

#include "model/hardware/channelitem.h"

#include <QAbstractSlider>
#include <QLinearGradient>

// A slider whose bar is a colour gradient, with a two-triangle value marker.
class GradientSlider : public QAbstractSlider
{
    Q_OBJECT

public:
    explicit GradientSlider(QWidget* parent = nullptr);
    explicit GradientSlider(Qt::Orientation orientation, QWidget* parent = nullptr);

    QLinearGradient getGradient() const { return m_gradient; }
    QPoint mapValueToPos(int value) const;
    int mapPosToValue(QPoint pos) const;
    void calcOrientation(Qt::Orientation orientation);

    // The bar of a channel level of the type.
    static QLinearGradient channelGradient(ChannelItem::channel_type_enum channelType);

public slots:
    void setGradient(QLinearGradient gradient);
    void setChannelGradient(ChannelItem::channel_type_enum channelType);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void sliderChange(SliderChange change) override;

private:
    QLinearGradient m_gradient;
    // Room in pixels at both ends of the bar. It has to be no smaller than m_markerSize, or the
    // marker would be cut off at the lowest and highest value.
    int m_margin = 5;
    int m_inset = 1;
    // Half the marker's base and also its height: 4 gives triangles 8 wide and 4 high.
    int m_markerSize = 4;
};
