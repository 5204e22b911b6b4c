/*
 * Adds a third, checked look to the two that TpButton uses, and numbers the looks 0 released, 1
 * pressed, 2 checked in both the item list and the state lookup; toButton() goes back by copying
 * into a new TpButton.
 */
#include "model/touchpanel/tpbistablebutton.h"

#include "model/touchpanel/tpitemrectangle.h"

TpBistableButton::TpBistableButton(QObject* parent)
    : TpButton(parent)
    , m_checkedState(new TpItemRectangle(this))
{
}

TpWidget* TpBistableButton::create() const
{
    return new TpBistableButton;
}

QList<TpWidgetItem*> TpBistableButton::widgetItems() const
{
    return { normalState(), pressedState(), m_checkedState };
}

TpWidget::WidgetType TpBistableButton::widgetType() const
{
    return BistableButton;
}

TpItemRectangle* TpBistableButton::itemRectangleAt(int state) const
{
    // State 0 is released and 2 is checked; other values, so 1 but also 7 or -1, give the pressed
    // look.
    if (state == 0)
        return normalState();
    return state == 2 ? m_checkedState : pressedState();
}

TpButton* TpBistableButton::toButton() const
{
    // No parent is passed, so the caller must take ownership of the new button.
    auto* button = new TpButton;
    button->setX(x());
    button->setY(y());
    button->setWidth(width());
    button->setHeight(height());
    button->setOrientation(storedOrientation());
    *button->shadow() = *shadow();
    button->normalState()->copyFromOther(*normalState());
    button->pressedState()->copyFromOther(*pressedState());
    return button;
}

void TpBistableButton::setCheckedState(TpItemRectangle* look)
{
    replaceLook(m_checkedState, look, &TpBistableButton::checkedStateChanged);
}

#include "moc_tpbistablebutton.cpp"
