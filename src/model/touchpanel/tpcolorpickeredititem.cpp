/*
 * Builds and copies the look of the picker's edit dialog: a ground, a title, a send button and a
 * cancel button. The constructor gives them their texts, fonts and colours. The class adds no
 * plain values of its own, so comparing and copying come down to the same operation on the four
 * parts. The notifying and the silent copy therefore differ only in what TpWidgetItem does first.
 */
#include "model/touchpanel/tpcolorpickeredititem.h"

#include "model/touchpanel/tpproperty.h"

TpColorPickerEditItem::TpColorPickerEditItem(QObject* parent)
    : TpWidgetItem(parent)
{
    // The dialog's ground is the style's middle gray (main colour 3).
    m_background = new TpBrush(this);
    m_background->setColor(QColor(0x50, 0x50, 0x50));
    m_label = new TpLabel(this);
    m_label->setText(tr("Edit color"));
    QFont titleFont = TpLabelBase::defaultFont();
    // Set in pixels, so the size does not vary with the screen's resolution as a point size would.
    titleFont.setPixelSize(80);
    m_label->setFont(titleFont);
    m_sendButton = new TpDialogButtonItem(this);
    m_cancelButton = new TpDialogButtonItem(this);

    QFont buttonFont = TpLabelBase::defaultFont();
    buttonFont.setPixelSize(32);
    const QString sendText = tr("SEND");
    const QString cancelText = tr("CANCEL");
    // Two buttons with two states each make four labels to fill; a state left out would keep the
    // default label when the button is shown in it.
    for (TpDialogButtonItem* button : { m_sendButton, m_cancelButton }) {
        const QString& text = button == m_sendButton ? sendText : cancelText;
        for (TpItemRectangle* state : { button->inactiveState(), button->pressedState() }) {
            state->label()->setText(text);
            state->label()->setColor(Qt::white);
            state->label()->setFont(buttonFont);
            // Type 0 is no fill, so the dialog's ground shows behind the button text.
            state->background()->setBrushType(0);
        }
    }
}

TpColorPickerEditItem& TpColorPickerEditItem::operator=(const TpColorPickerEditItem& other)
{
    TpWidgetItem::operator=(other);
    copyFields(other, false);
    return *this;
}

void TpColorPickerEditItem::copyFromOtherPtr(TpColorPickerEditItem* other)
{
    // Null is ignored and leaves this look as it was, so callers that hold a pointer need no test
    // of their own.
    if (other)
        copyFromOtherNotify(*other);
}

bool TpColorPickerEditItem::operator==(const TpWidgetItem& other) const
{
    // Other item types are turned away here, before the cast that depends on it.
    if (other.itemType() != itemType() || !TpWidgetItem::operator==(other))
        return false;
    const auto& o = static_cast<const TpColorPickerEditItem&>(other);
    return *m_background == *o.m_background
        && *m_label == *o.m_label
        && *m_sendButton == *o.m_sendButton
        && *m_cancelButton == *o.m_cancelButton;
}

void TpColorPickerEditItem::copyFromOther(const TpWidgetItem& other)
{
    TpWidgetItem::copyFromOther(other);
    if (const auto* o = sameType<TpColorPickerEditItem>(other, ColorPickerEdit))
        copyFields(*o, false);
}

void TpColorPickerEditItem::copyFromOtherNotify(const TpWidgetItem& other)
{
    TpWidgetItem::copyFromOtherNotify(other);
    if (const auto* o = sameType<TpColorPickerEditItem>(other, ColorPickerEdit))
        copyFields(*o, true);
}

TpWidgetItem::ItemType TpColorPickerEditItem::itemType() const
{
    return ColorPickerEdit;
}

QList<TpBrush*> TpColorPickerEditItem::brushes() const
{
    // The order is the dialog's ground, then the send button's fills, then the cancel button's.
    QList<TpBrush*> fills{ m_background };
    for (const TpDialogButtonItem* button : { m_sendButton, m_cancelButton }) {
        // setSendButton() and setCancelButton() accept null, so a missing button is skipped.
        if (button)
            fills += button->brushes();
    }
    return fills;
}

void TpColorPickerEditItem::copyFields(const TpColorPickerEditItem& o, bool notify)
{
    *m_background = *o.m_background;
    *m_label = *o.m_label;
    *m_sendButton = *o.m_sendButton;
    *m_cancelButton = *o.m_cancelButton;
    // The four parts copy themselves through their own operator=, which takes no flag; the
    // parameter keeps the callers in line with the other looks.
    Q_UNUSED(notify)
}

void TpColorPickerEditItem::setCancelButton(TpDialogButtonItem* cancelButton)
{
    if (TpProperty::change(m_cancelButton, cancelButton))
        emit cancelButtonChanged(cancelButton);
}

void TpColorPickerEditItem::setSendButton(TpDialogButtonItem* sendButton)
{
    if (TpProperty::change(m_sendButton, sendButton))
        emit sendButtonChanged(sendButton);
}

void TpColorPickerEditItem::setBackground(TpBrush* background)
{
    if (TpProperty::change(m_background, background))
        emit backgroundChanged(background);
}

void TpColorPickerEditItem::setLabel(TpLabel* label)
{
    // Replaces the label object; copying a look changes the present label's values instead and
    // leaves labelChanged silent.
    if (TpProperty::change(m_label, label))
        emit labelChanged(label);
}
