#pragma once

#include <QDialog>
#include <QIcon>
#include <QList>
#include <QMessageBox>
#include <QStringList>

class QDialogButtonBox;
class QLabel;
class QTableWidget;

// A message over a table of findings, one a row, in a dialog the user can resize: the
// whole text above, wrapped and never cut, and the table below, whose last column wraps
// its text so that nothing needs scrolling sideways. exec() returns the standard button
// chosen, 0 when the dialog was closed without one.
class TableMessageDialog : public QDialog
{
    Q_OBJECT

public:
    TableMessageDialog(const QIcon& icon, QWidget* parent, const QString& title, const QString& text,
                       const QStringList& columns, const QList<QStringList>& rows,
                       QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton);

    QLabel* textLabel() const { return m_text; }
    QTableWidget* table() const { return m_table; }
    QDialogButtonBox* buttonBox() const { return m_buttonBox; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect availableArea() const;
    QSize initialSize() const;

    QLabel* m_text = nullptr;
    QTableWidget* m_table = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
    bool m_fitted = false;
};
