/*
 * Adds selection, read-only state and an optional frame to the slider and spin box pair. Presses
 * reach the pressed signal by two ways: forwarded from the two parts, or from mousePressEvent()
 * for the labels and the space between. The selected flag affects only the drawing here; a press
 * does not change it.
 */
#include "configuration/scenes/labeledsliderspinboxframe.h"

#include "configuration/scenes/dmxchannelslider.h"
#include "configuration/scenes/dmxchannelspinbox.h"

#include <QMouseEvent>
#include <QPainter>

LabeledSliderSpinBoxFrame::LabeledSliderSpinBoxFrame(int primaryLabels, int secondaryLabels, QWidget* parent)
    : LabeledSliderSpinBox(primaryLabels, secondaryLabels, parent)
{
    connectParts();
}

LabeledSliderSpinBoxFrame::LabeledSliderSpinBoxFrame(Qt::Orientation orientation, int primaryLabels,
                                                     int secondaryLabels, QWidget* parent)
    : LabeledSliderSpinBox(orientation, primaryLabels, secondaryLabels, parent)
{
    connectParts();
}

void LabeledSliderSpinBoxFrame::connectParts()
{
    connect(slider(), &DmxChannelSlider::pressed, this, &LabeledSliderSpinBoxFrame::pressed, Qt::UniqueConnection);
    connect(spinBox(), &DmxChannelSpinBox::pressed, this, &LabeledSliderSpinBoxFrame::pressed, Qt::UniqueConnection);
    connect(slider(), &DmxChannelSlider::readOnlyChanged, this, &LabeledSliderSpinBoxFrame::readOnlyChanged,
            Qt::UniqueConnection);
}

// The slider holds the only flag that is read back, and its readOnlyChanged is forwarded as this
// widget's own.
bool LabeledSliderSpinBoxFrame::readOnly() const { return slider()->readOnly(); }

void LabeledSliderSpinBoxFrame::setFrame(bool frame)
{
    if (m_frame == frame)
        return;
    m_frame = frame;
    emit frameChanged(frame);
    update();
}

void LabeledSliderSpinBoxFrame::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    emit selectedChanged(selected);
    update();
}

void LabeledSliderSpinBoxFrame::setReadOnly(bool readOnly)
{
    // The slider emits readOnlyChanged within this call, before the spin box and the focus
    // policies have changed.
    slider()->setReadOnly(readOnly);
    spinBox()->setReadOnly(readOnly);
    // The slider's read-only flag stops presses and the wheel but not keys; NoFocus keeps clicks
    // and Tab from giving either part the focus.
    const Qt::FocusPolicy policy = readOnly ? Qt::NoFocus : Qt::StrongFocus;
    slider()->setFocusPolicy(policy);
    spinBox()->setFocusPolicy(policy);
}

void LabeledSliderSpinBoxFrame::mousePressEvent(QMouseEvent* event)
{
    // A press the read-only slider or spin box left unaccepted comes here too; they have
    // reported it already.
    QWidget* child = childAt(event->pos());
    // A press on the spin box's text finds its line edit as the child, hence the ancestor test.
    // Labels count as outside the parts and are reported here, for the left button only.
    const bool onPart = child && (child == slider() || child == spinBox() || spinBox()->isAncestorOf(child));
    if (event->button() == Qt::LeftButton && !onPart)
        emit pressed(event->modifiers());
    LabeledSliderSpinBox::mousePressEvent(event);
    // A press on a slider is never a press on the view's background behind it.
    event->accept();
}

void LabeledSliderSpinBoxFrame::paintEvent(QPaintEvent* event)
{
    LabeledSliderSpinBox::paintEvent(event);
    if (!m_frame)
        return;
    // The fill colour stays for a selected or a disabled slider; an enabled, unselected one gets a
    // black frame.
    QPen pen(slider()->genFillColor());
    pen.setCosmetic(true);
    pen.setWidth(1);
    if (slider()->isEnabled() && !m_selected)
        pen.setColor(Qt::black);
    QPainter painter(this);
    painter.setPen(pen);
    // A one-pixel outline reaches one pixel past the given size: at a width of 100, the rectangle
    // of 99 puts its right edge on the last column, 99.
    painter.drawRect(0, 0, width() - 1, height() - 1);
}
