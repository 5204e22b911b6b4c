#include "widgets/widgetprompts.h"

#include "widgets/iconmessagebox.h"

#include <QFileDialog>
#include <QInputDialog>

UserPrompts::Button WidgetPrompts::message(QWidget* parent, Icon icon, const QString& title, const QString& text,
                                           Buttons buttons, Button defaultButton)
{
    return Button(styledMessage(parent, icon, title, text, buttons, defaultButton, MessageStyle()));
}

int WidgetPrompts::styledMessage(QWidget* parent, Icon icon, const QString& title, const QString& text,
                                 Buttons buttons, Button defaultButton, const MessageStyle& style)
{
    return IconMessageBox::showBox(parent, icon, title, text, QMessageBox::StandardButtons(int(buttons)),
                                   QMessageBox::StandardButton(defaultButton), style);
}

QString WidgetPrompts::getText(QWidget* parent, const QString& title, const QString& label, const QString& text,
                               bool* ok)
{
    return QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, ok);
}

QString WidgetPrompts::getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                       const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString WidgetPrompts::getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                       const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QString WidgetPrompts::getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir)
{
    return QFileDialog::getExistingDirectory(parent, caption, dir);
}
