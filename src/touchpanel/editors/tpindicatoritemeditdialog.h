/*
 * Declares the indicator dialog, whose type is a Qt property that QML can bind to and that follows
 * the two radio buttons. The editors are reachable through accessors, while loadEditors() copies
 * an item's values into them. Reading, writing and notification of the type all go through
 * indicatorType(), setIndicatorType() and indicatorTypeChanged().
 */
#pragma once

#include "touchpanel/editors/tpwidgetitemeditbasedialog.h"
#include "model/touchpanel/tpindicatoritem.h"

class CircularIndicatorParamsEditor;
class ContourEditor;
class FillEditor;
class IndicatorValueEditor;
class MarginsEditor;
class QButtonGroup;
class QGroupBox;
class QRadioButton;
class RadiusEditor;
class ShadowEditor;
class TextAndFontEditor;

// Edit dialog of an indicator look, a bar or an arc: background, the part showing the
// value, border, value text, label, margins and shadow.
class TpIndicatorItemEditDialog : public TpWidgetItemEditBaseDialog
{
    Q_OBJECT
    Q_PROPERTY(TpIndicatorItem::IndicatorType indicatorType READ indicatorType WRITE setIndicatorType NOTIFY indicatorTypeChanged)

public:
    explicit TpIndicatorItemEditDialog(QWidget* parent = nullptr);
    ~TpIndicatorItemEditDialog() override;

    // Derived from the radio buttons, not from a stored member, so it cannot differ from what the
    // dialog shows.
    TpIndicatorItem::IndicatorType indicatorType() const;

    QRadioButton* circularButton() const { return m_circularButton; }
    QRadioButton* rectangularButton() const { return m_rectangularButton; }
    CircularIndicatorParamsEditor* circularEditor() const { return m_circularEditor; }
    FillEditor* fillEditor() const { return m_fillEditor; }
    FillEditor* foregroundEditor() const { return m_foregroundEditor; }
    ContourEditor* contourEditor() const { return m_contourEditor; }
    MarginsEditor* marginsEditor() const { return m_marginsEditor; }
    RadiusEditor* radiusEditor() const { return m_radiusEditor; }
    IndicatorValueEditor* valueEditor() const { return m_valueEditor; }
    TextAndFontEditor* labelEditor() const { return m_labelEditor; }
    ShadowEditor* shadowEditor() const { return m_shadowEditor; }
    QGroupBox* radiusGroupBox() const { return m_radiusGroupBox; }
    QGroupBox* circularGroupBox() const { return m_circularGroupBox; }

public slots:
    // Also switches which group boxes are visible and whether the foreground editor offers
    // thickness or padding. Use it rather than checking a hidden box by hand.
    void setIndicatorType(TpIndicatorItem::IndicatorType type);

signals:
    // Sent at the end of each setIndicatorType() call, even if the type stays the same, and
    // carries the type then in force.
    void indicatorTypeChanged(TpIndicatorItem::IndicatorType type);

protected:
    TpWidgetItem::ItemType itemKind() const override { return TpWidgetItem::IndicatorBackground; }
    void loadEditors(TpWidgetItem* item) override;

private slots:
    void typeButtonToggled(int buttonId, bool checked);

private:
    // Exactly one of the two is checked once a type has been set.
    QRadioButton* m_rectangularButton = nullptr;
    QRadioButton* m_circularButton = nullptr;
    QButtonGroup* m_typeGroup = nullptr;
    MarginsEditor* m_marginsEditor = nullptr;
    CircularIndicatorParamsEditor* m_circularEditor = nullptr;
    RadiusEditor* m_radiusEditor = nullptr;
    FillEditor* m_fillEditor = nullptr;
    ContourEditor* m_contourEditor = nullptr;
    FillEditor* m_foregroundEditor = nullptr;
    IndicatorValueEditor* m_valueEditor = nullptr;
    TextAndFontEditor* m_labelEditor = nullptr;
    ShadowEditor* m_shadowEditor = nullptr;
    // Radius and circular box are shown in turn, depending on the type. The value, label and
    // shadow boxes carry the enabled flag of their part as check state.
    QGroupBox* m_radiusGroupBox = nullptr;
    QGroupBox* m_circularGroupBox = nullptr;
    QGroupBox* m_valueGroupBox = nullptr;
    QGroupBox* m_labelGroupBox = nullptr;
    QGroupBox* m_shadowGroupBox = nullptr;
};
