/*
 * Keeps a slider and a spin box in step and turns their signals into one pair, valueChanged and
 * sliderMoved. Each private slot copies the new value into the other part with that part's signals
 * blocked, then emits for the whole widget, so one user change is not reported back by the second
 * part. Values set from outside go through setValue(), which blocks both parts and emits nothing.
 * The slider holds the value that value() returns.
 */
#include "configuration/scenes/labeledsliderspinbox.h"

#include "configuration/scenes/dmxchannelslider.h"
#include "configuration/scenes/dmxchannelspinbox.h"
#include "widgets/elidedlabel.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace {

QBoxLayout::Direction directionOf(Qt::Orientation orientation)
{
    return orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
}

// The labels start without a parent; setLayout() in init() makes the widget their owner.
QList<QLabel*> createLabels(int count)
{
    QList<QLabel*> labels;
    for (int i = 0; i < count; ++i) {
        // Long channel type names end in an ellipsis instead of being cut on both sides.
        auto* label = new ElidedLabel;
        label->setAlignment(Qt::AlignCenter);
        labels << label;
    }
    return labels;
}

} // namespace

LabeledSliderSpinBox::LabeledSliderSpinBox(int primaryLabels, int secondaryLabels, QWidget* parent)
    : QWidget(parent)
{
    init(Qt::Vertical, primaryLabels, secondaryLabels);
}

LabeledSliderSpinBox::LabeledSliderSpinBox(Qt::Orientation orientation, int primaryLabels, int secondaryLabels,
                                           QWidget* parent)
    : QWidget(parent)
{
    init(orientation, primaryLabels, secondaryLabels);
}

// Shared by both constructors. The parts are created without a parent and are owned by this widget
// once setLayout() runs. The range is set before the signals are connected.
void LabeledSliderSpinBox::init(Qt::Orientation orientation, int primaryLabels, int secondaryLabels)
{
    setFocusPolicy(Qt::WheelFocus);
    m_layout = new QBoxLayout(directionOf(orientation));
    m_primaryLabels = createLabels(qMax(0, primaryLabels));
    m_slider = new DmxChannelSlider(orientation);
    m_spinBox = new DmxChannelSpinBox;
    m_secondaryLabels = createLabels(qMax(0, secondaryLabels));
    m_slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Keyboard focus always lands in the spin box.
    setFocusProxy(m_spinBox);
    m_slider->setFocusProxy(m_spinBox);
    setRange(0, 255);

    for (QLabel* label : qAsConst(m_primaryLabels))
        m_layout->addWidget(label, 0, Qt::AlignCenter);
    m_layout->addWidget(m_slider);
    m_layout->addWidget(m_spinBox, 0, Qt::AlignCenter);
    for (QLabel* label : qAsConst(m_secondaryLabels))
        m_layout->addWidget(label, 0, Qt::AlignCenter);
    setLayout(m_layout);

    connect(m_slider, &QSlider::valueChanged, this, &LabeledSliderSpinBox::onSliderValueChanged,
            Qt::UniqueConnection);
    // QSpinBox::valueChanged has an int and a string overload in Qt 5, so the int one is picked
    // explicitly.
    connect(m_spinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &LabeledSliderSpinBox::onSpinBoxValueChanged, Qt::UniqueConnection);
    connect(m_slider, &QSlider::sliderMoved, this, &LabeledSliderSpinBox::onSliderMoved, Qt::UniqueConnection);
    // The slider's fill colour follows the spin box's focus.
    connect(m_spinBox, &DmxChannelSpinBox::focusChanged, this, QOverload<>::of(&QWidget::update),
            Qt::UniqueConnection);
}

int LabeledSliderSpinBox::value() const { return m_slider->value(); }

// The slider clamps the value to its range and the spin box takes the clamped result: with 0 to
// 255, a call with 300 leaves both at 255.
void LabeledSliderSpinBox::setValue(int value)
{
    const QSignalBlocker sliderBlocker(m_slider);
    const QSignalBlocker spinBlocker(m_spinBox);
    m_slider->setValue(value);
    m_spinBox->setValue(m_slider->value());
}

// Narrowing the range can change the value silently: at 200, a new range of 0 to 100 puts both
// parts at 100 without a valueChanged, so a caller that needs the result must read value().
void LabeledSliderSpinBox::setRange(int minimum, int maximum)
{
    const QSignalBlocker sliderBlocker(m_slider);
    const QSignalBlocker spinBlocker(m_spinBox);
    m_slider->setRange(minimum, maximum);
    m_spinBox->setRange(minimum, maximum);
}

// Turns the layout together with the slider, so the labels move from above and below to left and
// right, or back.
void LabeledSliderSpinBox::setOrientation(Qt::Orientation orientation)
{
    if (m_slider->orientation() == orientation)
        return;
    m_slider->setOrientation(orientation);
    m_layout->setDirection(directionOf(orientation));
}

void LabeledSliderSpinBox::setPrimaryText(int index, const QString& text)
{
    // QList::value() gives null for an index outside the row, so such a call does nothing.
    if (QLabel* label = primaryLabelAt(index))
        label->setText(text);
}

void LabeledSliderSpinBox::setSecondaryText(int index, const QString& text)
{
    if (QLabel* label = secondaryLabelAt(index))
        label->setText(text);
}

void LabeledSliderSpinBox::setPrimaryTextVisible(int index, bool visible)
{
    if (QLabel* label = primaryLabelAt(index))
        label->setVisible(visible);
}

void LabeledSliderSpinBox::setSecondaryTextVisible(int index, bool visible)
{
    if (QLabel* label = secondaryLabelAt(index))
        label->setVisible(visible);
}

void LabeledSliderSpinBox::onSliderValueChanged(int value)
{
    {
        // Unblocked, the spin box would run onSpinBoxValueChanged(), which would emit valueChanged
        // a second time and a sliderMoved even for a wheel turn on the slider.
        const QSignalBlocker blocker(m_spinBox);
        m_spinBox->setValue(value);
    }
    emit valueChanged(value);
}

// Runs for drags of the handle only. QAbstractSlider emits sliderMoved before its own value
// follows, so the position is taken from the argument and not from value().
void LabeledSliderSpinBox::onSliderMoved(int value)
{
    {
        const QSignalBlocker blocker(m_spinBox);
        m_spinBox->setValue(value);
    }
    emit sliderMoved(value);
}

// The blocked slider reports nothing, so both signals are emitted here. Typing 128 and pressing
// Return moves the slider to 128, then sends valueChanged(128) and sliderMoved(128) once each.
void LabeledSliderSpinBox::onSpinBoxValueChanged(int value)
{
    {
        const QSignalBlocker blocker(m_slider);
        m_slider->setValue(value);
    }
    emit valueChanged(value);
    emit sliderMoved(value);
}
