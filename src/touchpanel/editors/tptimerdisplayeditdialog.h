/*
 * Declares the dialog that edits a timer display's look on top of the shared base dialog. It
 * supplies the two things the base class asks for, the kind of look it accepts and the loading of
 * its editors, and gives other code access to some of those editors.
 */
#pragma once

#include "touchpanel/editors/tpwidgetitemeditbasedialog.h"

// Forward declarations are enough because only pointers appear here; code that calls into an
// editor has to include that editor's own header.
class ContourEditor;
class FillEditor;
class FontEditor;
class QGroupBox;
class RadiusEditor;
class ShadowEditor;
class TimerDisplayFormatEditor;
class TimerEditableSectionsEditor;
class TimerEditSpacingWidget;

// Edit dialog of a timer's display look: the display's and its sections' fill, contour,
// text, radius and shadow, the spacing, the shown sections and the name formats.
class TpTimerDisplayEditDialog : public TpWidgetItemEditBaseDialog
{
    Q_OBJECT

public:
    explicit TpTimerDisplayEditDialog(QWidget* parent = nullptr);
    ~TpTimerDisplayEditDialog() override;

    // The accessors hand out the dialog's own widgets, valid from the end of the constructor for
    // as long as the dialog lives.
    TimerEditSpacingWidget* spacingEditor() const { return m_spacingEditor; }
    TimerEditableSectionsEditor* sectionsEditor() const { return m_sectionsEditor; }
    TimerDisplayFormatEditor* formatEditor() const { return m_formatEditor; }
    FillEditor* backgroundEditor() const { return m_backgroundEditor; }
    FillEditor* sectionBackgroundEditor() const { return m_sectionBackgroundEditor; }
    ContourEditor* sectionBorderEditor() const { return m_sectionBorderEditor; }
    FontEditor* nameFontEditor() const { return m_fontEditor; }
    FontEditor* sectionFontEditor() const { return m_sectionFontEditor; }
    RadiusEditor* sectionRadiusEditor() const { return m_sectionRadiusEditor; }
    QGroupBox* sectionShadowGroupBox() const { return m_sectionShadowGroupBox; }

protected:
    // The base class loads a look only if its itemType() equals this value, which the cast in
    // loadEditors() depends on.
    TpWidgetItem::ItemType itemKind() const override { return TpWidgetItem::TimerDisplay; }
    void loadEditors(TpWidgetItem* item) override;

private:
    RadiusEditor* m_radiusEditor = nullptr;
    TimerEditSpacingWidget* m_spacingEditor = nullptr;
    FillEditor* m_backgroundEditor = nullptr;
    ContourEditor* m_borderEditor = nullptr;
    FontEditor* m_fontEditor = nullptr;
    ShadowEditor* m_shadowEditor = nullptr;
    TimerEditableSectionsEditor* m_sectionsEditor = nullptr;
    RadiusEditor* m_sectionRadiusEditor = nullptr;
    TimerDisplayFormatEditor* m_formatEditor = nullptr;
    FillEditor* m_sectionBackgroundEditor = nullptr;
    ContourEditor* m_sectionBorderEditor = nullptr;
    FontEditor* m_sectionFontEditor = nullptr;
    ShadowEditor* m_sectionShadowEditor = nullptr;
    // Held because the check marks of these boxes carry the on/off state of the two shadows.
    QGroupBox* m_shadowGroupBox = nullptr;
    QGroupBox* m_sectionShadowGroupBox = nullptr;
};
