#pragma once

#include "touchpanel/editors/tpwidgetitemeditbasedialog.h"

class DialogFillEditor;
class FontColorEditor;
class LogBookMessagesEditor;

// Edit dialog of a log book's full-screen view: background, the name's font and colour
// (which also tints the icons) and the messages.
class TpLogBookFullEditDialog : public TpWidgetItemEditBaseDialog
{
    Q_OBJECT

public:
    explicit TpLogBookFullEditDialog(QWidget* parent = nullptr);
    ~TpLogBookFullEditDialog() override;

    DialogFillEditor* fillEditor() const { return m_fillEditor; }
    FontColorEditor* nameEditor() const { return m_nameEditor; }
    LogBookMessagesEditor* messagesEditor() const { return m_messagesEditor; }

protected:
    TpWidgetItem::ItemType itemKind() const override { return TpWidgetItem::LogBookFull; }
    void loadEditors(TpWidgetItem* item) override;

private:
    DialogFillEditor* m_fillEditor = nullptr;
    FontColorEditor* m_nameEditor = nullptr;
    LogBookMessagesEditor* m_messagesEditor = nullptr;
};
