#pragma once

#include "touchpanel/editors/tpwidgetitemeditbasedialog.h"

class ContourEditor;
class FillEditor;
class QGroupBox;
class ShadowEditor;
class TpSliderHandleGeometryEditor;

// Edit dialog of a slider handle look: size, radius, fill, contour and shadow; also shows
// the slider's keep-inside flag, which the caller passes in and reads back.
class TpSliderHandleItemEditDialog : public TpWidgetItemEditBaseDialog
{
    Q_OBJECT

public:
    explicit TpSliderHandleItemEditDialog(QWidget* parent = nullptr);
    ~TpSliderHandleItemEditDialog() override;

    bool keepHandleInsideTrack() const;
    void setKeepHanleInsideTrack(bool keep);

    TpSliderHandleGeometryEditor* geometryEditor() const { return m_geometryEditor; }
    FillEditor* fillEditor() const { return m_fillEditor; }
    ContourEditor* contourEditor() const { return m_contourEditor; }
    ShadowEditor* shadowEditor() const { return m_shadowEditor; }
    QGroupBox* shadowGroupBox() const { return m_shadowGroupBox; }

protected:
    TpWidgetItem::ItemType itemKind() const override { return TpWidgetItem::SliderHandle; }
    void loadEditors(TpWidgetItem* item) override;

private:
    TpSliderHandleGeometryEditor* m_geometryEditor = nullptr;
    FillEditor* m_fillEditor = nullptr;
    ContourEditor* m_contourEditor = nullptr;
    ShadowEditor* m_shadowEditor = nullptr;
    QGroupBox* m_shadowGroupBox = nullptr;
};
