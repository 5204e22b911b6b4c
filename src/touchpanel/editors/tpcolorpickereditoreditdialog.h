/*
 * Gives access to the four editors of this dialog and ties it to items of type ColorPickerEdit
 * through itemKind(), while showing and saving the item is left to the base class and
 * loadEditors().
 */
#pragma once

#include "touchpanel/editors/tpwidgetitemeditbasedialog.h"

class ColorPickerButtonEditor;
class FillEditor;
class QGroupBox;
class TextAndFontEditor;

// Edit dialog of the panel's full-screen colour dialog: title, background and the colours
// of its two buttons.
class TpColorPickerEditorEditDialog : public TpWidgetItemEditBaseDialog
{
    Q_OBJECT

public:
    explicit TpColorPickerEditorEditDialog(QWidget* parent = nullptr);
    ~TpColorPickerEditorEditDialog() override;

    TextAndFontEditor* labelEditor() const { return m_labelEditor; }
    FillEditor* backgroundEditor() const { return m_backgroundEditor; }
    ColorPickerButtonEditor* cancelButtonEditor() const { return m_cancelEditor; }
    ColorPickerButtonEditor* sendButtonEditor() const { return m_sendEditor; }

protected:
    TpWidgetItem::ItemType itemKind() const override { return TpWidgetItem::ColorPickerEdit; }
    void loadEditors(TpWidgetItem* item) override;

private:
    // These four stay null until assigned, and the accessors return them as they are.
    TextAndFontEditor* m_labelEditor = nullptr;
    FillEditor* m_backgroundEditor = nullptr;
    ColorPickerButtonEditor* m_cancelEditor = nullptr;
    ColorPickerButtonEditor* m_sendEditor = nullptr;
};
