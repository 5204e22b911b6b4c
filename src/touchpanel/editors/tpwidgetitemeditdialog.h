/*
 * Declares the dialog that edits a rectangle or ellipse look with one sub-editor per aspect. It
 * plugs into its base class through two overrides: itemKind() names the kind of item edited here,
 * and loadEditors() receives the item whose values the editors show. The shape is picked with two
 * radio buttons and published as the geometryType property. The editors are handed out as raw
 * pointers, so callers can work with them directly.
 */
#pragma once

#include "touchpanel/editors/tpwidgetitemeditbasedialog.h"
#include "model/touchpanel/geometryenums.h"

#include <QSize>

// Only pointers to these classes appear here, so forward declarations are enough; code that calls
// into an editor it got from an accessor must include that editor's header.
class ContourEditor;
class FillEditor;
class ImageAdjustmentEditor;
class MarginsEditor;
class QButtonGroup;
class QGroupBox;
class QRadioButton;
class RadiusEditor;
class ShadowEditor;
class SliderSpinBox;
class TextAndFontEditor;

// Edit dialog of the rectangle look of buttons, controls and static widgets: shape,
// margins, radius, shadow, fill, contour and label, drawn at the designed widget's size.
class TpWidgetItemEditDialog : public TpWidgetItemEditBaseDialog
{
    Q_OBJECT
    Q_PROPERTY(GeometryEnums::GeometryType geometryType READ geometryType WRITE setGeometryType NOTIFY geometryTypeChanged)

public:
    // Not the same type as TpWidgetItem::ItemType, which itemKind() returns, although both are
    // called ItemType.
    enum ItemType {
        RectangleType = 0,
        EllipseType = 1
    };
    Q_ENUM(ItemType)

    TpWidgetItemEditDialog(const QSize& widgetSize, QWidget* parent = nullptr);
    ~TpWidgetItemEditDialog() override;

    GeometryEnums::GeometryType geometryType() const;
    bool theSameTextChecked() const;
    void setTheSameTextChecked(bool checked);
    void setTheSameTextVisible(bool visible);

    FillEditor* fillEditor() const { return m_fillEditor; }
    ContourEditor* contourEditor() const { return m_contourEditor; }
    MarginsEditor* marginsEditor() const { return m_marginsEditor; }
    RadiusEditor* radiusEditor() const { return m_radiusEditor; }
    ShadowEditor* shadowEditor() const { return m_shadowEditor; }
    TextAndFontEditor* textEditor() const { return m_textEditor; }
    QGroupBox* shadowGroupBox() const { return m_shadowGroupBox; }
    QGroupBox* labelGroupBox() const { return m_labelGroupBox; }
    QRadioButton* ellipseButton() const { return m_ellipseButton; }
    QRadioButton* rectangleButton() const { return m_rectangleButton; }

public slots:
    void setGeometryType(GeometryEnums::GeometryType type);

signals:
    void geometryTypeChanged(GeometryEnums::GeometryType geometryType);

protected:
    // An ellipse counts as a Rectangle item too: the kind is the same for both shapes, and only
    // the geometry type tells them apart.
    TpWidgetItem::ItemType itemKind() const override { return TpWidgetItem::Rectangle; }
    void loadEditors(TpWidgetItem* item) override;

private slots:
    // In an exclusive button group one click toggles two buttons, one off and one on; checked
    // tells the two calls apart.
    void typeButtonGroupToggled(int buttonId, bool checked);

private:
    QRadioButton* m_rectangleButton = nullptr;
    QRadioButton* m_ellipseButton = nullptr;
    QButtonGroup* m_typeGroup = nullptr;
    QGroupBox* m_fillGroupBox = nullptr;
    QGroupBox* m_contourGroupBox = nullptr;
    QGroupBox* m_adjustmentGroupBox = nullptr;
    QGroupBox* m_shadowGroupBox = nullptr;
    QGroupBox* m_labelGroupBox = nullptr;
    MarginsEditor* m_marginsEditor = nullptr;
    RadiusEditor* m_radiusEditor = nullptr;
    ShadowEditor* m_shadowEditor = nullptr;
    FillEditor* m_fillEditor = nullptr;
    ContourEditor* m_contourEditor = nullptr;
    ImageAdjustmentEditor* m_adjustmentEditor = nullptr;
    SliderSpinBox* m_opacityEditor = nullptr;
    TextAndFontEditor* m_textEditor = nullptr;
};
