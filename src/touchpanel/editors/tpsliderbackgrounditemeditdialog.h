/*
 * Declares the dialog for a slider's background item; it supplies the item kind and the loading
 * step and gives access to its editors.
 */
#pragma once

#include "touchpanel/editors/tpwidgetitemeditbasedialog.h"

// Declarations are enough because the header only holds and returns pointers; code that calls into
// an editor has to include that editor's own header.
class ContourEditor;
class FillEditor;
class MarginsEditor;
class QGroupBox;
class RadiusEditor;
class ShadowEditor;
class SliderLabelEditor;
class SliderSpinBox;
class SliderValueEditor;

// Edit dialog of a slider track look: background, filled part, border, radius, margins,
// label, value text and shadow, drawn at the slider's size and orientation.
class TpSliderBackgroundItemEditDialog : public TpWidgetItemEditBaseDialog
{
    Q_OBJECT

public:
    explicit TpSliderBackgroundItemEditDialog(QWidget* parent = nullptr);
    ~TpSliderBackgroundItemEditDialog() override;

    // The getters return the dialog's own widgets, set once in the constructor. Callers must not
    // delete them or keep them longer than the dialog.
    MarginsEditor* marginsEditor() const { return m_marginsEditor; }
    RadiusEditor* radiusEditor() const { return m_radiusEditor; }
    FillEditor* fillEditor() const { return m_fillEditor; }
    FillEditor* foregroundEditor() const { return m_foregroundEditor; }
    ContourEditor* contourEditor() const { return m_contourEditor; }
    SliderValueEditor* valueEditor() const { return m_valueEditor; }
    SliderLabelEditor* labelEditor() const { return m_labelEditor; }
    ShadowEditor* shadowEditor() const { return m_shadowEditor; }
    QGroupBox* valueGroupBox() const { return m_valueGroupBox; }
    QGroupBox* labelGroupBox() const { return m_labelGroupBox; }
    QGroupBox* shadowGroupBox() const { return m_shadowGroupBox; }

protected:
    // Must stay in step with loadEditors, which casts its argument to the class of this kind
    // without a check.
    TpWidgetItem::ItemType itemKind() const override { return TpWidgetItem::SliderBackground; }
    void loadEditors(TpWidgetItem* item) override;

private:
    MarginsEditor* m_marginsEditor = nullptr;
    RadiusEditor* m_radiusEditor = nullptr;
    FillEditor* m_fillEditor = nullptr;
    FillEditor* m_foregroundEditor = nullptr;
    ContourEditor* m_contourEditor = nullptr;
    SliderValueEditor* m_valueEditor = nullptr;
    SliderLabelEditor* m_labelEditor = nullptr;
    // Holds whole percent from 0 to 100, while the item stores opacity as a fraction.
    SliderSpinBox* m_opacityEditor = nullptr;
    ShadowEditor* m_shadowEditor = nullptr;
    // The check marks of these three groups carry the enabled flags of value, label and shadow, so
    // reading the editors alone does not tell whether a part is switched on.
    QGroupBox* m_valueGroupBox = nullptr;
    QGroupBox* m_labelGroupBox = nullptr;
    QGroupBox* m_shadowGroupBox = nullptr;
};
