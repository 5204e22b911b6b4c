/*
 * Shows the formatted value in place of a slider's caption while it changes, and puts the caption
 * back when a single-shot timer runs out. A value change or a press shows the value and restarts
 * the timer; a release restarts it too, so the caption returns a full interval after the handle is
 * let go. The caption is kept in m_caption because the base label holds either text.
 */
#include "widgets/labelsliderdefaulttooltip.h"

#include <QTimer>

LabelSliderDefaultToolTip::LabelSliderDefaultToolTip(QString label, QWidget* parent)
    : LabelSliderDefault(label, parent)
    , m_caption(label)
{
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(captionDelayMs);
    if (!isSliderDown())
        LabelSliderDefault::setLabel(m_caption);
    showValue();
    connect(this, &LabelSliderDefault::scaledValueChanged, this, &LabelSliderDefaultToolTip::showValue);
    connect(this, &QAbstractSlider::sliderPressed, this, &LabelSliderDefaultToolTip::showValue);
    connect(this, &QAbstractSlider::sliderReleased, m_timer, QOverload<>::of(&QTimer::start));
    connect(m_timer, &QTimer::timeout, this, &LabelSliderDefaultToolTip::showCaptionWhenReleased);
}

LabelSliderDefaultToolTip::LabelSliderDefaultToolTip(QWidget* parent)
    : LabelSliderDefaultToolTip(QString(), parent)
{
}

LabelSliderDefaultToolTip::LabelSliderDefaultToolTip(Qt::Orientation, QWidget* parent)
    : LabelSliderDefaultToolTip(QString(), parent)
{
}

QString LabelSliderDefaultToolTip::getToolTipString(float value) const
{
    if (m_getter)
        return m_getter(value);
    // The cast drops the fraction: 49.9 reads "49%".
    return QStringLiteral("%1%").arg(int(value));
}

void LabelSliderDefaultToolTip::showValue()
{
    // The exact value, as setToolTipGetter formats it: a getter that truncated values of its
    // own would otherwise show two texts for one position. Without a getter the text is the
    // whole number anyway.
    const QString text = getToolTipString(getScaledValue());
    setToolTip(text);
    LabelSliderDefault::setLabel(text);
    m_timer->start();
}

void LabelSliderDefaultToolTip::showCaptionWhenReleased()
{
    // A timeout during a drag changes nothing; the release starts the timer again.
    if (!isSliderDown())
        LabelSliderDefault::setLabel(m_caption);
}

void LabelSliderDefaultToolTip::setLabel(QString label)
{
    m_caption = label;
    LabelSliderDefault::setLabel(m_caption);
}

void LabelSliderDefaultToolTip::setToolTipGetter(ToolTipGetter getter)
{
    m_getter = getter;
    // Only the tool tip is refreshed here; the label takes the new format at the next showValue().
    setToolTip(getToolTipString(getScaledValue()));
}
