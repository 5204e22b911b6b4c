/*
 * Declares a dialog whose editors are plain pointers, set in the constructor and left to Qt's
 * parent ownership instead of being deleted by hand. The base class is told the kind of look
 * through itemKind and has the editors filled through loadEditors.
 */
#pragma once

#include "touchpanel/editors/tpwidgetitemeditbasedialog.h"

class ContourEditor;
class FillEditor;
class FontEditor;
class LogBookMessagesEditor;
class NvSpinBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QSpinBox;
class ShadowEditor;
class TextAndFontEditor;
class TimestampEditor;

// Edit dialog of a log book's look on the page: background, spacing, name, timestamp,
// messages, the new-messages counter and the shadow.
class TpLogBookPreviewEditDialog : public TpWidgetItemEditBaseDialog
{
    Q_OBJECT

public:
    explicit TpLogBookPreviewEditDialog(QWidget* parent = nullptr);
    ~TpLogBookPreviewEditDialog() override;

    QComboBox* createUnitsComboBox() const;
    // Widgets come back through the out pointers; the returned row has no owner until the caller
    // adds it to a layout.
    QHBoxLayout* createSpacingEditorItem(const QString& text, QLabel** label, QSpinBox** spinBox,
                                         QComboBox** unitsComboBox) const;

    // The getters hand out the live widgets, which remain part of the dialog and must not be
    // deleted by the caller.
    NvSpinBox* radiusSpinBox() const { return m_radiusSpinBox; }
    QSpinBox* gapSpinBox() const { return m_gapSpinBox; }
    QComboBox* leftMarginUnitsComboBox() const { return m_leftUnits; }
    TimestampEditor* timestampEditor() const { return m_timestampEditor; }
    LogBookMessagesEditor* messagesEditor() const { return m_messagesEditor; }
    TextAndFontEditor* nameEditor() const { return m_nameEditor; }
    FontEditor* counterEditor() const { return m_counterEditor; }
    QGroupBox* counterGroupBox() const { return m_counterGroupBox; }
    QGroupBox* shadowGroupBox() const { return m_shadowGroupBox; }

protected:
    // Has to agree with loadEditors, which casts the look to TpLogBookPreviewItem without a check.
    TpWidgetItem::ItemType itemKind() const override { return TpWidgetItem::LogBookPreview; }
    void loadEditors(TpWidgetItem* item) override;

private:
    NvSpinBox* m_radiusSpinBox = nullptr;
    QComboBox* m_radiusUnits = nullptr;
    // Typed QSpinBox, unlike the radius box, because the addresses of the margin and gap members
    // go to createSpacingEditorItem as QSpinBox**, and the address of an NvSpinBox pointer does
    // not convert to that.
    QSpinBox* m_leftSpinBox = nullptr;
    QComboBox* m_leftUnits = nullptr;
    QSpinBox* m_rightSpinBox = nullptr;
    QComboBox* m_rightUnits = nullptr;
    QSpinBox* m_gapSpinBox = nullptr;
    QComboBox* m_gapUnits = nullptr;
    FillEditor* m_fillEditor = nullptr;
    ContourEditor* m_borderEditor = nullptr;
    TextAndFontEditor* m_nameEditor = nullptr;
    TimestampEditor* m_timestampEditor = nullptr;
    LogBookMessagesEditor* m_messagesEditor = nullptr;
    FontEditor* m_counterEditor = nullptr;
    ShadowEditor* m_shadowEditor = nullptr;
    // Checked means the look's counter is enabled; the shadow box below works the same way.
    QGroupBox* m_counterGroupBox = nullptr;
    QGroupBox* m_shadowGroupBox = nullptr;
};
