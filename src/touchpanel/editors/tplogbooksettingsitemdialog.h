/*
 * Declares a dialog that loads a log setting into two checkable groups and, on a separate call,
 * stores their contents back.
 */
#pragma once

#include <QDialog>
#include <QSharedPointer>

class QDialogButtonBox;
class QGroupBox;
class TpLogBookSettingsItemStateEditor;
// A declaration is enough here, since QSharedPointer keeps the deleter picked where the object was
// created.
class TpLogSettingsItem;

// The ON and OFF entries of one log setting: recorded or not, message and colour.
class TpLogBookSettingsItemDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TpLogBookSettingsItemDialog(QWidget* parent = nullptr);

    void updateFromLogSettingsItem(QSharedPointer<TpLogSettingsItem> item);
    void updateLogSettingsItem(QSharedPointer<TpLogSettingsItem> item);
    QGroupBox* createGroupBox(const QString& title, TpLogBookSettingsItemStateEditor* editor) const;

    QGroupBox* onGroupBox() const { return m_onGroup; }
    QGroupBox* offGroupBox() const { return m_offGroup; }
    TpLogBookSettingsItemStateEditor* onEditor() const { return m_onEditor; }
    TpLogBookSettingsItemStateEditor* offEditor() const { return m_offEditor; }

private:
    // Created in the constructor and afterwards only assigned to, not replaced, so the comparison
    // with a caller's pointer tells whether both are the same object.
    QSharedPointer<TpLogSettingsItem> m_item;
    TpLogBookSettingsItemStateEditor* m_onEditor = nullptr;
    TpLogBookSettingsItemStateEditor* m_offEditor = nullptr;
    QGroupBox* m_onGroup = nullptr;
    QGroupBox* m_offGroup = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};
