/*
 * Lets callers treat the group as one QAbstractSlider, with range, steps, value and orientation
 * set here and passed on to the parts.
 */
#pragma once

#include "model/hardware/channelitem.h"

#include <QAbstractSlider>
#include <QLinearGradient>

class GradientSlider;
class QLabel;
class QSpinBox;

// A gradient slider, a spin box and an optional caption behind one slider interface.
class GradientSliderSpinboxLabel : public QAbstractSlider
{
    Q_OBJECT

public:
    explicit GradientSliderSpinboxLabel(QWidget* parent = nullptr);
    explicit GradientSliderSpinboxLabel(Qt::Orientation orientation, QWidget* parent = nullptr);
    GradientSliderSpinboxLabel(Qt::Orientation orientation, QString label, QWidget* parent = nullptr);

    GradientSlider* getSlider() const { return m_slider; }
    QSpinBox* getSpinBox() const { return m_spinBox; }
    QLabel* getLabel() const { return m_label; }

public slots:
    void setGradient(QLinearGradient gradient);
    void setChannelGradient(ChannelItem::channel_type_enum channelType);
    void setLabel(QString label);

signals:
    // Emitted when the gradient slider is released and when the spin box finishes editing, not at
    // each step of a drag.
    void editingFinished();

protected:
    void initParams(Qt::Orientation orientation);
    void sliderChange(SliderChange change) override;

private:
    // Set by initParams and owned as child widgets, so callers of the getters must not delete
    // them.
    GradientSlider* m_slider = nullptr;
    QSpinBox* m_spinBox = nullptr;
    QLabel* m_label = nullptr;
};
