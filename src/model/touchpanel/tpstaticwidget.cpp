/*
 * Implements a widget with a single look, shown to views as a flat model of one row. The row count
 * comes from widgetItems, and data passes that row's rectangle to the shared rectangleData.
 */
#include "model/touchpanel/tpstaticwidget.h"

#include "model/touchpanel/tpitemrectangle.h"

TpStaticWidget::TpStaticWidget(QObject* parent)
    : TpWidget(parent)
    , m_normalState(new TpItemRectangle(this))
{
}

// A valid parent means a view is asking for children of a row, and a flat list has none.
int TpStaticWidget::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : widgetItems().size();
}

QVariant TpStaticWidget::data(const QModelIndex& index, int role) const
{
    if (!validIndex(index))
        return {};
    return rectangleData(itemRectangleAt(index.row()), role);
}

// The new widget has no parent, so whoever calls this takes charge of its lifetime.
TpWidget* TpStaticWidget::create() const
{
    return new TpStaticWidget;
}

QList<TpWidgetItem*> TpStaticWidget::widgetItems() const
{
    return { m_normalState };
}

TpWidget::WidgetType TpStaticWidget::widgetType() const
{
    return StaticWidget;
}

// Ignores the state: there is one look, so every state maps to it.
TpItemRectangle* TpStaticWidget::itemRectangleAt(int) const
{
    return m_normalState;
}

void TpStaticWidget::setNormalState(TpItemRectangle* look)
{
    replaceLook(m_normalState, look, &TpStaticWidget::normalStateChanged);
}

#include "moc_tpstaticwidget.cpp"
