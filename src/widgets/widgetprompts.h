#pragma once

#include "core/userprompts.h"

// The program's prompts: the application's message boxes, file dialogs and input dialog.
// Installed at start-up in place of the non-interactive default.
class WidgetPrompts : public UserPrompts
{
public:
    Button message(QWidget* parent, Icon icon, const QString& title, const QString& text, Buttons buttons,
                   Button defaultButton) override;
    int styledMessage(QWidget* parent, Icon icon, const QString& title, const QString& text, Buttons buttons,
                      Button defaultButton, const MessageStyle& style) override;
    int tableMessage(QWidget* parent, Icon icon, const QString& title, const QString& text,
                     const QStringList& columns, const QList<QStringList>& rows, Buttons buttons,
                     Button defaultButton) override;
    int getInt(QWidget* parent, const QString& title, const QString& label, int value, int minimum, int maximum,
               int step, bool* ok) override;
    QString getText(QWidget* parent, const QString& title, const QString& label, const QString& text,
                    bool* ok) override;
    QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter) override;
    QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter, QString* selectedFilter = nullptr) override;
    QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir) override;
    int choose(QWidget* parent, Icon icon, const QString& title, const QString& text, const QStringList& buttonTexts,
               int defaultIndex, int escapeIndex) override;
    std::unique_ptr<Progress> progress(QWidget* parent, const QString& title, const QString& label,
                                       const QString& cancelText, int minimum, int maximum) override;
};
