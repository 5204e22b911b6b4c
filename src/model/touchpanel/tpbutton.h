#pragma once

#include "model/touchpanel/tpstaticwidget.h"

class TpBistableButton;

// A monostable button: a released and a pressed look.
class TpButton : public TpStaticWidget
{
    Q_OBJECT
    Q_PROPERTY(TpItemRectangle* pressedState READ pressedState WRITE setPressedState NOTIFY pressedStateChanged)

public:
    explicit TpButton(QObject* parent = nullptr);

    TpWidget* create() const override;
    QList<TpWidgetItem*> widgetItems() const override;
    WidgetType widgetType() const override;
    TpItemRectangle* itemRectangleAt(int state) const override;
    bool theSameTextInAllStates() const override { return m_theSameTextInAllStates; }
    void setTheSameTextInAllStates(bool same) override;

    TpItemRectangle* pressedState() const { return m_pressedState; }

    // A new bistable button with this button's geometry, shadow and looks; the pressed
    // look also serves as the checked look. No action is carried over.
    TpBistableButton* toBistableButton() const;

public slots:
    void setPressedState(TpItemRectangle* look);

signals:
    void pressedStateChanged(TpItemRectangle* look);

private:
    TpItemRectangle* m_pressedState = nullptr;
    bool m_theSameTextInAllStates = false;
};
