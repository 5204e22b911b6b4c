/*
 * Stacks one content widget over a button box and closes through QDialog's accept and reject, with
 * the focused field committed before an accept goes through.
 */
#include "widgets/emptydialog.h"

#include "widgets/committedfield.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QGridLayout>

EmptyDialog::EmptyDialog(QWidget* parent) : QDialog(parent)
{
    m_layout = new QGridLayout(this);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_layout->addWidget(m_buttons, 1, 0, 1, 3);
    // accept is virtual, so the call lands in EmptyDialog::accept and the commit runs before the
    // dialog closes.
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void EmptyDialog::accept()
{
    CommittedField::commitFocused(this);
    QDialog::accept();
}

void EmptyDialog::setWidget(QWidget* widget)
{
    m_widget = widget;
    m_layout->addWidget(widget, 0, 0, 1, 3);
}

void EmptyDialog::setStandardButtons(QDialogButtonBox::StandardButtons buttons)
{
    m_buttons->setStandardButtons(buttons);
}

// Call it after setStandardButtons, which replaces the buttons and with them the focus.
void EmptyDialog::setDefaultButton(QDialogButtonBox::StandardButton button)
{
    if (QPushButton* pushButton = m_buttons->button(button))
        pushButton->setFocus();
}
