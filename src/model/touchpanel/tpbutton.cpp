/*
 * Adds a pressed look to the normal one from TpStaticWidget, serves the two by state number, and
 * converts the button to a bistable one by copying its looks into a new widget.
 */
#include "model/touchpanel/tpbutton.h"

#include "model/touchpanel/tpbistablebutton.h"
#include "model/touchpanel/tpitemrectangle.h"

TpButton::TpButton(QObject* parent)
    : TpStaticWidget(parent)
    , m_pressedState(new TpItemRectangle(this))
{
}

TpWidget* TpButton::create() const
{
    return new TpButton;
}

QList<TpWidgetItem*> TpButton::widgetItems() const
{
    return { normalState(), m_pressedState };
}

TpWidget::WidgetType TpButton::widgetType() const
{
    return Button;
}

TpItemRectangle* TpButton::itemRectangleAt(int state) const
{
    // Two looks cover the whole range: state 2, which a bistable button shows as checked, gives
    // the pressed look here.
    return state == 0 ? normalState() : m_pressedState;
}

void TpButton::setTheSameTextInAllStates(bool same)
{
    if (m_theSameTextInAllStates == same)
        return;
    // Records the flag and signals it; no label text is changed here.
    m_theSameTextInAllStates = same;
    emit theSameTextInAllStatesChanged(same);
}

TpBistableButton* TpButton::toBistableButton() const
{
    auto* button = new TpBistableButton;
    button->setRect(rect());
    button->setOrientation(storedOrientation());
    *button->shadow() = *shadow();
    button->normalState()->copyFromOther(*normalState());
    button->pressedState()->copyFromOther(*m_pressedState);
    // A second copy, not a shared pointer: the checked look can later be edited apart from the
    // pressed one.
    button->checkedState()->copyFromOther(*m_pressedState);
    return button;
}

void TpButton::setPressedState(TpItemRectangle* look)
{
    replaceLook(m_pressedState, look, &TpButton::pressedStateChanged);
}

#include "moc_tpbutton.cpp"
