/*
 * Declares the clock dialog on top of the shared item dialog, to which it supplies the item kind
 * and the step that fills the editors. The time format is a notifying property, so QML can bind to
 * it, and its value is held by the time format editor.
 */
#pragma once

#include "touchpanel/editors/tpwidgetitemeditbasedialog.h"

// Forward declarations are enough, as only pointers to these classes are used here.
class ContourEditor;
class FillEditor;
class FontEditor;
class MarginsEditor;
class QGroupBox;
class RadiusEditor;
class ShadowEditor;
class TimeFormatEditor;

// Edit dialog of a clock look: fill, contour, margins, radius, shadow, the text style and
// the time format, drawn at the clock's size.
class TpClockItemEditDialog : public TpWidgetItemEditBaseDialog
{
    Q_OBJECT
    Q_PROPERTY(QString timeFormat READ timeFormat WRITE setTimeFormat NOTIFY timeFormatChanged)

public:
    explicit TpClockItemEditDialog(QWidget* parent = nullptr);
    ~TpClockItemEditDialog() override;

    QString timeFormat() const;

    // The accessors hand out the dialog's own editors; a caller must not delete them.
    TimeFormatEditor* timeFormatEditor() const { return m_timeFormatEditor; }
    FillEditor* fillEditor() const { return m_fillEditor; }
    ContourEditor* contourEditor() const { return m_contourEditor; }
    FontEditor* fontEditor() const { return m_fontEditor; }
    MarginsEditor* marginsEditor() const { return m_marginsEditor; }
    RadiusEditor* radiusEditor() const { return m_radiusEditor; }
    ShadowEditor* shadowEditor() const { return m_shadowEditor; }

public slots:
    void setTimeFormat(const QString& format);

signals:
    void timeFormatChanged();

protected:
    TpWidgetItem::ItemType itemKind() const override { return TpWidgetItem::ClockBackground; }
    void loadEditors(TpWidgetItem* item) override;

private:
    MarginsEditor* m_marginsEditor = nullptr;
    RadiusEditor* m_radiusEditor = nullptr;
    TimeFormatEditor* m_timeFormatEditor = nullptr;
    ShadowEditor* m_shadowEditor = nullptr;
    FillEditor* m_fillEditor = nullptr;
    ContourEditor* m_contourEditor = nullptr;
    FontEditor* m_fontEditor = nullptr;
    // Kept beside the shadow editor because the check state is loaded separately from the shadow's
    // parameters.
    QGroupBox* m_shadowGroupBox = nullptr;
    QGroupBox* m_textGroupBox = nullptr;
};
