/*
 * Shows text too long for a message box and returns the clicked standard button's value from
 * exec(), or 0 when dismissed without one.
 */
#pragma once

#include <QDialog>
#include <QMessageBox>

class QDialogButtonBox;

// The scrolling dialog behind IconMessageBox's long-text boxes.
class IconMessageBoxLongPrivate : public QDialog
{
    Q_OBJECT

public:
    IconMessageBoxLongPrivate(const QIcon& icon, QWidget* parent, const QString& title, const QString& text,
                              QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton);

    QDialogButtonBox* buttonBox() const { return m_buttonBox; }

private:
    // Child of the dialog, which deletes it.
    QDialogButtonBox* m_buttonBox = nullptr;
};
