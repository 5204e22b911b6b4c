#pragma once

#include "model/touchpanel/tpbutton.h"

// A button that controls one project element.
class TpControl : public TpButton
{
    Q_OBJECT

public:
    explicit TpControl(QObject* parent = nullptr);

    TpWidget* create() const override;
    WidgetType widgetType() const override;
};
