/*
 * Sets an icon and a text side by side above a row of buttons made by the caller, and records the
 * last button clicked. Both labels start hidden and show only while they have content, so an
 * unused one takes no room.
 */
#include "widgets/nvmessagebox.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

NvMessageBox::NvMessageBox(QWidget* parent)
    : QDialog(parent)
{
    m_mainLayout = new QVBoxLayout(this);
    m_contentLayout = new QHBoxLayout;
    m_contentLayout->setSpacing(20);
    m_iconLabel = new QLabel(this);
    m_textLabel = new QLabel(this);
    m_iconLabel->hide();
    m_textLabel->hide();
    m_contentLayout->addWidget(m_iconLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_contentLayout->addWidget(m_textLabel, 1, Qt::AlignLeft | Qt::AlignTop);

    m_buttonLayout = new QHBoxLayout;
    // Comes first in the row and takes the spare width, which pushes the buttons to the right.
    m_buttonLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_mainLayout->addLayout(m_contentLayout);
    m_mainLayout->addLayout(m_buttonLayout);
    // The dialog follows its size hint when text, icon or buttons change, and the user can't
    // resize it.
    m_mainLayout->setSizeConstraint(QLayout::SetFixedSize);
}

void NvMessageBox::setText(const QString& text)
{
    m_textLabel->setText(text);
    m_textLabel->setVisible(!text.isEmpty());
}

void NvMessageBox::setIcon(const QPixmap& pixmap)
{
    m_iconLabel->setPixmap(pixmap);
    m_iconLabel->setVisible(!pixmap.isNull());
}

void NvMessageBox::setIcon(const QIcon& icon, const QSize& size)
{
    setIcon(icon.pixmap(size, QIcon::Normal, QIcon::Off));
}

void NvMessageBox::addButton(QAbstractButton* button)
{
    if (!button)
        return;
    button->setParent(this);
    m_buttonLayout->addWidget(button);
    connect(button, &QAbstractButton::clicked, this, &NvMessageBox::onButtonClicked);
}

// Null before the first click, as when the dialog is closed with Escape, and again once the
// clicked button is deleted.
QAbstractButton* NvMessageBox::clickedButton() const { return m_clickedButton.data(); }

void NvMessageBox::onButtonClicked()
{
    // sender() is set only while a signal calls this slot; a direct call leaves the recorded
    // button as it was.
    if (auto* button = qobject_cast<QAbstractButton*>(sender()))
        m_clickedButton = button;
}
