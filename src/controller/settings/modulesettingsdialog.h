#pragma once

#include <QDialog>
#include <QList>
#include <QPair>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGridLayout;
class QLabel;
class QSpinBox;

// What the settings dialogs of the external modules share: the layout with its OK and
// Cancel buttons, combo boxes of values, and the dark-mode box with its timeout.
class ModuleSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    // Items as (text, value), in order.
    static void fillCombo(QComboBox* combo, const QList<QPair<QString, int>>& items);
    // Selects the item of the value; `fallback` (-1: none) when no item has it.
    static void selectValue(QComboBox* combo, int value, int fallback);
    // The current item's value as a byte; 0 when no item is selected.
    static quint8 comboValue(const QComboBox* combo);

protected:
    explicit ModuleSettingsDialog(QWidget* parent);

    // A form row of a caption and a field.
    void addRow(int row, QLabel* caption, QWidget* field);
    // "Dark mode" and the "Timeout:" row from `row` on; the timeout box is enabled only
    // while dark mode is on.
    void addDarkMode(int row, quint8 darkMode, quint32 timeoutMs);
    // Ends the form: a spacer of `spacerHeight` and the buttons.
    void finishLayout(int spacerHeight);

    quint8 darkModeValue() const;
    quint32 timeoutValue() const;

    QGridLayout* m_form = nullptr;
    QCheckBox* m_darkMode = nullptr;
    QLabel* m_timeoutLabel = nullptr;
    QSpinBox* m_timeout = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};
