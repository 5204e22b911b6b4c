/*
 * Holds the parts of the dialog as four pointers: two buttons, a background brush and a label.
 * Each is a Qt property, so QML and code that goes by property name can reach it, with a setter
 * slot and a change signal that carries the new pointer. Comparing and copying start from the base
 * type TpWidgetItem, while copyFields takes this concrete type and a notify flag.
 */
#pragma once

#include "model/touchpanel/tpwidgetitem.h"
#include "model/touchpanel/tpbrush.h"
#include "model/touchpanel/tpdialogbuttonitem.h"
#include "model/touchpanel/tplabel.h"

// The full-screen colour editing dialog of the colour picker.
class TpColorPickerEditItem : public TpWidgetItem
{
    Q_OBJECT
    Q_PROPERTY(TpDialogButtonItem* cancelButton READ cancelButton WRITE setCancelButton NOTIFY cancelButtonChanged)
    Q_PROPERTY(TpDialogButtonItem* sendButton READ sendButton WRITE setSendButton NOTIFY sendButtonChanged)
    Q_PROPERTY(TpBrush* background READ background WRITE setBackground NOTIFY backgroundChanged)
    Q_PROPERTY(TpLabel* label READ label WRITE setLabel NOTIFY labelChanged)

public:
    explicit TpColorPickerEditItem(QObject* parent = nullptr);

    bool operator==(const TpWidgetItem& other) const override;
    void copyFromOther(const TpWidgetItem& other) override;
    void copyFromOtherNotify(const TpWidgetItem& other) override;
    ItemType itemType() const override;
    // The background, then the send and the cancel button's fills, as files keep them.
    QList<TpBrush*> brushes() const override;

    // Declared by hand because QObject forbids copying, so the compiler would delete the
    // assignment it generates.
    TpColorPickerEditItem& operator=(const TpColorPickerEditItem& other);
    Q_INVOKABLE void copyFromOtherPtr(TpColorPickerEditItem* other);

    // The getters hand out the held object itself, not a copy: a change made through the pointer
    // alters this dialog without any signal from the getter.
    TpDialogButtonItem* cancelButton() const { return m_cancelButton; }
    TpDialogButtonItem* sendButton() const { return m_sendButton; }
    TpBrush* background() const { return m_background; }
    TpLabel* label() const { return m_label; }

public slots:
    void setCancelButton(TpDialogButtonItem* cancelButton);
    void setSendButton(TpDialogButtonItem* sendButton);
    void setBackground(TpBrush* background);
    void setLabel(TpLabel* label);

signals:
    void cancelButtonChanged(TpDialogButtonItem* cancelButton);
    void sendButtonChanged(TpDialogButtonItem* sendButton);
    void backgroundChanged(TpBrush* background);
    void labelChanged(TpLabel* label);

protected:
    void copyFields(const TpColorPickerEditItem& o, bool notify);

private:
    TpDialogButtonItem* m_cancelButton = nullptr;
    TpDialogButtonItem* m_sendButton = nullptr;
    TpBrush* m_background = nullptr;
    TpLabel* m_label = nullptr;
};
