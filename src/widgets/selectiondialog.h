#pragma once

#include <QDialog>
#include <QList>

namespace Ui {
class SelectionDialog;
}

// Every (step), from, to and mode (SelectionDialog::SelectionMode as int).
struct SelectionParameters
{
    int every;
    int from;
    int to;
    int mode;
};

// Asks for a stepped range of rows (every n-th from a first to a last) and what to do
// with them.
class SelectionDialog : public QDialog
{
    Q_OBJECT

public:
    enum SelectionMode { Select = 0, Deselect = 1, Invert = 2 };
    Q_ENUM(SelectionMode)

    SelectionDialog(int every, int from, int to, int minimum, int maximum, QString label,
                    QWidget* parent = nullptr);
    ~SelectionDialog() override;

    int every() const;
    int from() const;
    int to() const;
    void setEvery(int every);
    void setFrom(int from);
    void setTo(int to);

    SelectionMode getMode() const { return m_mode; }
    void setMode(const SelectionMode& mode);

    // Bounds that accept() checks; false (and nothing changed) for an inverted range.
    bool setRange(int minimum, int maximum);
    bool setRange(QList<int> range);

    SelectionParameters getParameters() const;


public slots:
    void accept() override;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void fromChanged(int from);
    void toChanged(int to);
    void modeChanged();

private:
    void makeConnections();
    void retranslateTexts();

    Ui::SelectionDialog* m_ui;
    SelectionMode m_mode = Select;
    int m_maximum = 0;
    int m_minimum = 0;
};
