#pragma once

#include "touchpanel/editors/tpwidgetitemeditbasedialog.h"

class FillEditor;
class FontColorEditor;
class QGroupBox;
class ShadowEditor;
class TimerButtonEditor;

// Edit dialog of a timer's edit page on the panel: background, title, buttons and shadow.
// The schedule is not part of the look and stays as it is.
class TpTimerEditorEditDialog : public TpWidgetItemEditBaseDialog
{
    Q_OBJECT

public:
    explicit TpTimerEditorEditDialog(QWidget* parent = nullptr);
    ~TpTimerEditorEditDialog() override;

    FillEditor* backgroundEditor() const { return m_backgroundEditor; }
    FontColorEditor* nameEditor() const { return m_nameEditor; }
    TimerButtonEditor* buttonsEditor() const { return m_buttonsEditor; }
    ShadowEditor* shadowEditor() const { return m_shadowEditor; }
    QGroupBox* shadowGroupBox() const { return m_shadowGroupBox; }

protected:
    TpWidgetItem::ItemType itemKind() const override { return TpWidgetItem::TimerEdit; }
    void loadEditors(TpWidgetItem* item) override;

private:
    FillEditor* m_backgroundEditor = nullptr;
    FontColorEditor* m_nameEditor = nullptr;
    TimerButtonEditor* m_buttonsEditor = nullptr;
    ShadowEditor* m_shadowEditor = nullptr;
    QGroupBox* m_shadowGroupBox = nullptr;
};
