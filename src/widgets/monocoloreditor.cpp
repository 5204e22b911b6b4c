/*
 * Edits one level from 0 to 255 with a slider and reports it as a colour with three equal
 * channels. The slider's value is the only state: setColor() writes it, getColor() reads it, and a
 * changed value is announced through sliderMoved().
 */
#include "widgets/monocoloreditor.h"

#include "widgets/gradientsliderspinboxlabel.h"

#include <QGridLayout>

namespace {
// Channel type numbers of the level gradients.
constexpr ChannelItem::channel_type_enum monoNeutralWhiteChannel = ChannelItem::ColorNW;
constexpr ChannelItem::channel_type_enum monoWhiteBalanceChannel = ChannelItem::WhiteBalance;
} // namespace

MonoColorEditor::MonoColorEditor(AbstractGradient::GradientType gradientType, QWidget* parent) : AbstractColorEditor(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    m_slider = new GradientSliderSpinboxLabel(Qt::Horizontal);
    m_slider->setRange(0, 255);
    // The gradient type only picks the slider's gradient; the colour returned is a grey in both
    // cases.
    m_slider->setChannelGradient(gradientType == AbstractGradient::Temperature_GradientType ? monoWhiteBalanceChannel
                                                                         : monoNeutralWhiteChannel);
    grid->addWidget(m_slider);
    connect(m_slider, &QAbstractSlider::sliderPressed, this, &AbstractColorEditor::editorPressed);
    connect(m_slider, &QAbstractSlider::sliderMoved, this, &AbstractColorEditor::editorMoved);
    connect(m_slider, &QAbstractSlider::sliderReleased, this, &AbstractColorEditor::editorReleased);
    connect(m_slider, &QAbstractSlider::valueChanged, this, &MonoColorEditor::sliderMoved);
}

QColor MonoColorEditor::getColor() const
{
    const int v = m_slider->value();
    return QColor(v, v, v);
}

void MonoColorEditor::setColor(QColor color)
{
    // qGray weighs the channels, so a colour that is not grey does not come back: pure red becomes
    // level 87.
    m_slider->setValue(qGray(color.rgb()));
}

void MonoColorEditor::sliderMoved()
{
    emit colorChanged(getColor());
}
