#pragma once

#include <QWidget>

// A page of the preferences dialog: it loads its controls from the preferences and writes
// them back when the dialog is accepted. The dialog drives every page through these two.
class ApplicationSettingsPage : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

public slots:
    // Loads every control of the page from the preferences.
    virtual void refresh() = 0;
    // Writes every control of the page to the preferences.
    virtual void accept() = 0;
};

// Pages map the rows of their combo boxes to stored values through small fixed tables.
// The value of a row, or the fallback for a row outside the table (no selection).
template<typename T, int N>
T settingsValueOfRow(const T (&table)[N], int row, T fallback)
{
    return row >= 0 && row < N ? table[row] : fallback;
}

// The first row holding the value, or the fallback when no row holds it.
template<typename T, int N>
int settingsRowOfValue(const T (&table)[N], T value, int fallback)
{
    for (int row = 0; row < N; ++row) {
        if (table[row] == value)
            return row;
    }
    return fallback;
}
