#pragma once

#include "core/userprompts.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

#include <functional>

// Answers prompts from a script and records what was asked.
class ScriptedPrompts : public UserPrompts
{
public:
    struct Asked
    {
        Icon icon;
        QString title;
        QString text;
    };

    // Queued answers; when the queue is empty the non-interactive rule applies.
    QQueue<Button> buttons;
    QQueue<QString> texts;      // getText and getInt; a null QString means "cancelled"
    QQueue<QString> fileNames;  // open/save/directory dialogs
    QQueue<QString> selectedFilters;  // save dialogs: the filter chosen (none: the first offered)
    QQueue<int> choices;        // choose(): index of the button pressed
    QList<Asked> asked;
    // How many prompts of that title were asked whose text holds `text`.
    int timesAsked(const QString& title, const QString& text = QString()) const;
    QStringList offeredTexts;   // getText, getInt: the text each input dialog offered
    // progress(): the user cancels once the value reaches this (never when negative);
    // every value set is recorded.
    int cancelProgressAt = -1;
    QList<int> progressValues;
    // tableMessage(): the columns and rows of each table shown, in order.
    struct Table
    {
        QString title;
        QString text;
        QStringList columns;
        QList<QStringList> rows;
    };
    QList<Table> tables;
    // A modal dialog runs the event loop while it asks: with this set, getText does too.
    bool runEventLoopWhileAsking = false;
    // What happens while a prompt is open (the program's own events, the user's other
    // work): called with the prompt's title before a message, question, text or file
    // name is answered, and at every value a progress is set to; not while it runs already.
    std::function<void(const QString& title)> whileOpen;
    void runWhileOpen(const QString& title);

    Button message(QWidget* parent, Icon icon, const QString& title, const QString& text, Buttons buttonSet,
                   Button defaultButton) override;
    int tableMessage(QWidget* parent, Icon icon, const QString& title, const QString& text,
                     const QStringList& columns, const QList<QStringList>& rows, Buttons buttonSet,
                     Button defaultButton) override;
    QString getText(QWidget* parent, const QString& title, const QString& label, const QString& text,
                    bool* ok) override;
    // Takes its answer from `texts` as a number; a null text means "cancelled".
    int getInt(QWidget* parent, const QString& title, const QString& label, int value, int minimum, int maximum,
               int step, bool* ok) override;
    QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter) override;
    QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter, QString* selectedFilter = nullptr) override;
    QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir) override;
    int choose(QWidget* parent, Icon icon, const QString& title, const QString& text,
               const QStringList& buttonTexts, int defaultIndex, int escapeIndex) override;

    std::unique_ptr<Progress> progress(QWidget* parent, const QString& title, const QString& label,
                                       const QString& cancelText, int minimum, int maximum) override;

    // Installs a fresh instance and returns it (the seam owns it).
    static ScriptedPrompts* install();

private:
    bool m_whileOpenRunning = false;
};
