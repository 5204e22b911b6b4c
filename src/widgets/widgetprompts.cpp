#include "widgets/widgetprompts.h"

#include "widgets/iconmessagebox.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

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

int WidgetPrompts::choose(QWidget* parent, Icon icon, const QString& title, const QString& text,
                          const QStringList& buttonTexts, int defaultIndex, int escapeIndex)
{
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::NoIcon: break;
    }
    QList<QAbstractButton*> buttons;
    for (int i = 0; i < buttonTexts.size(); ++i) {
        const QMessageBox::ButtonRole role = i == escapeIndex    ? QMessageBox::RejectRole
                                             : i == defaultIndex ? QMessageBox::AcceptRole
                                                                 : QMessageBox::DestructiveRole;
        QPushButton* button = box.addButton(buttonTexts.at(i), role);
        if (i == defaultIndex)
            box.setDefaultButton(button);
        if (i == escapeIndex)
            box.setEscapeButton(button);
        buttons.append(button);
    }
    box.exec();
    const int chosen = buttons.indexOf(box.clickedButton());
    return chosen >= 0 ? chosen : escapeIndex;
}
