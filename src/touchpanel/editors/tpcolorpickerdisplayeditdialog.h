/*
 * Declares the tile dialog, which adds its own editors to the shared item dialog and overrides two
 * hooks: the item kind and the loading of the editors.
 */
#pragma once

#include "touchpanel/editors/tpwidgetitemeditbasedialog.h"

// The header holds only pointers to these classes, so their full definitions are not needed here.
class ColorWidgetRadiusEditor;
class ContourEditor;
class FillEditor;
class QGroupBox;
class TextAndFontEditor;

// Edit dialog of a colour picker's tile on the page: radii, background, contour and label.
class TpColorPickerDisplayEditDialog : public TpWidgetItemEditBaseDialog
{
    Q_OBJECT

public:
    explicit TpColorPickerDisplayEditDialog(QWidget* parent = nullptr);
    ~TpColorPickerDisplayEditDialog() override;

    // The editors belong to the dialog; callers get plain pointers to use while it exists.
    ColorWidgetRadiusEditor* radiusEditor() const { return m_radiusEditor; }
    FillEditor* backgroundEditor() const { return m_backgroundEditor; }
    ContourEditor* contourEditor() const { return m_contourEditor; }
    TextAndFontEditor* labelEditor() const { return m_labelEditor; }
    QGroupBox* labelGroupBox() const { return m_labelGroupBox; }

protected:
    TpWidgetItem::ItemType itemKind() const override { return TpWidgetItem::ColorPickerDisplay; }
    void loadEditors(TpWidgetItem* item) override;

private:
    ColorWidgetRadiusEditor* m_radiusEditor = nullptr;
    FillEditor* m_backgroundEditor = nullptr;
    ContourEditor* m_contourEditor = nullptr;
    TextAndFontEditor* m_labelEditor = nullptr;
    QGroupBox* m_labelGroupBox = nullptr;
};
