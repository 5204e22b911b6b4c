/*
 * Declares the colour picker as a list model with two parts, each a full look with its own
 * properties. Both looks are created with the widget, listed by widgetItems() and replaceable
 * through their setters, which hand a change signal to replaceLook().
 */
#pragma once

#include "model/touchpanel/tpwidget.h"

// Pointers are enough here, so the two look headers stay out of this one.
class TpColorPickerDisplayItem;
class TpColorPickerEditItem;

// A colour picker: the colour shown on the page and its editor.
class TpColorPicker : public TpWidget
{
    Q_OBJECT
    Q_PROPERTY(TpColorPickerDisplayItem* displayItem READ displayItem WRITE setDisplayItem NOTIFY displayItemChanged)
    Q_PROPERTY(TpColorPickerEditItem* editItem READ editItem WRITE setEditItem NOTIFY editItemChanged)

public:
    enum Roles {
        // Qt::UserRole is 256, so this is 257 and the editor's role 258, clear of the roles Qt
        // defines for itself.
        ColorPickerDisplayRole = Qt::UserRole + 1,
        ColorPickerEditRole
    };
    Q_ENUM(Roles)

    explicit TpColorPicker(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    TpWidget* create() const override;
    QList<TpWidgetItem*> widgetItems() const override;
    WidgetType widgetType() const override;

    TpColorPickerDisplayItem* displayItem() const { return m_displayItem; }
    TpColorPickerEditItem* editItem() const { return m_editItem; }

public slots:
    void setDisplayItem(TpColorPickerDisplayItem* look);
    void setEditItem(TpColorPickerEditItem* look);

signals:
    void displayItemChanged(TpColorPickerDisplayItem* look);
    void editItemChanged(TpColorPickerEditItem* look);

private:
    TpColorPickerDisplayItem* m_displayItem = nullptr;
    TpColorPickerEditItem* m_editItem = nullptr;
};
