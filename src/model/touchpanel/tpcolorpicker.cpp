/*
 * Serves a colour picker as a two-row list model whose two parts, the button on the page and the
 * editor, are handed out as object pointers. A view picks a part by role and then binds to that
 * object's properties, so data() itself reads no colours or texts.
 */
#include "model/touchpanel/tpcolorpicker.h"

#include "model/touchpanel/tpcolorpickerdisplayitem.h"
#include "model/touchpanel/tpcolorpickeredititem.h"

TpColorPicker::TpColorPicker(QObject* parent)
    : TpWidget(parent)
    , m_displayItem(new TpColorPickerDisplayItem(this))
    , m_editItem(new TpColorPickerEditItem(this))
{
}

int TpColorPicker::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant TpColorPicker::data(const QModelIndex& index, int role) const
{
    if (!validIndex(index))
        return {};
    // The role decides, not the row: rows 0 and 1 give the same pointer for this role.
    if (role == ColorPickerDisplayRole)
        return QVariant::fromValue(m_displayItem);
    if (role == ColorPickerEditRole)
        return QVariant::fromValue(m_editItem);
    return {};
}

QHash<int, QByteArray> TpColorPicker::roleNames() const
{
    // Replaces the inherited names, so views see these two roles by name and no others.
    return { { ColorPickerDisplayRole, "colorPickerDisplay" }, { ColorPickerEditRole, "colorPickerEdit" } };
}

TpWidget* TpColorPicker::create() const
{
    return new TpColorPicker;
}

QList<TpWidgetItem*> TpColorPicker::widgetItems() const
{
    return { m_displayItem, m_editItem };
}

TpWidget::WidgetType TpColorPicker::widgetType() const
{
    return ColorPicker;
}

void TpColorPicker::setDisplayItem(TpColorPickerDisplayItem* look)
{
    replaceLook(m_displayItem, look, &TpColorPicker::displayItemChanged);
}

void TpColorPicker::setEditItem(TpColorPickerEditItem* look)
{
    replaceLook(m_editItem, look, &TpColorPicker::editItemChanged);
}

#include "moc_tpcolorpicker.cpp"
