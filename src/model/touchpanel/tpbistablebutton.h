#pragma once

#include "model/touchpanel/tpbutton.h"

// A button that stays checked: released, pressed and checked looks.
class TpBistableButton : public TpButton
{
    Q_OBJECT
    Q_PROPERTY(TpItemRectangle* checkedState READ checkedState WRITE setCheckedState NOTIFY checkedStateChanged)

public:
    explicit TpBistableButton(QObject* parent = nullptr);

    TpWidget* create() const override;
    QList<TpWidgetItem*> widgetItems() const override;
    WidgetType widgetType() const override;
    TpItemRectangle* itemRectangleAt(int state) const override;

    TpItemRectangle* checkedState() const { return m_checkedState; }

    // A new monostable button with this button's geometry, shadow, released and pressed
    // looks; the checked look is dropped and no action is carried over.
    TpButton* toButton() const;

public slots:
    void setCheckedState(TpItemRectangle* look);

signals:
    void checkedStateChanged(TpItemRectangle* look);

private:
    TpItemRectangle* m_checkedState = nullptr;
};
