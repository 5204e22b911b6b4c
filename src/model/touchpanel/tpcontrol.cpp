/*
 * Gives TpButton its own widget type and a factory for fresh, parentless instances.
 */
#include "model/touchpanel/tpcontrol.h"

TpControl::TpControl(QObject* parent)
    : TpButton(parent)
{
}

TpWidget* TpControl::create() const
{
    return new TpControl;
}

TpWidget::WidgetType TpControl::widgetType() const
{
    return Control;
}

#include "moc_tpcontrol.cpp"
