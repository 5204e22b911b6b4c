#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

// Every modal question the program asks goes through here, so that code deep in the
// model can ask and tests can answer without a person.
class UserPrompts
{
public:
    enum class Icon { NoIcon, Information, Warning, Critical, Question };

    // Same values as QMessageBox::StandardButton, so the widget implementation can cast.
    enum Button : unsigned int {
        NoButton = 0x00000000,
        Ok = 0x00000400,
        Save = 0x00000800,
        SaveAll = 0x00001000,
        Open = 0x00002000,
        Yes = 0x00004000,
        YesToAll = 0x00008000,
        No = 0x00010000,
        NoToAll = 0x00020000,
        Abort = 0x00040000,
        Retry = 0x00080000,
        Ignore = 0x00100000,
        Close = 0x00200000,
        Cancel = 0x00400000,
        Discard = 0x00800000,
        Help = 0x01000000,
        Apply = 0x02000000,
        Reset = 0x04000000,
        RestoreDefaults = 0x08000000
    };
    using Buttons = unsigned int;

    // How the program's own boxes present a message; implementations without a look of
    // their own ignore it.
    struct MessageStyle
    {
        bool richText = false;
        bool longText = false;  // a scrolling dialog for reports of many lines
        int timeoutMs = 0;      // > 0: the box closes by itself after that time
    };

    virtual ~UserPrompts() = default;

    virtual Button message(QWidget* parent, Icon icon, const QString& title, const QString& text,
                           Buttons buttons = Ok, Button defaultButton = NoButton) = 0;
    // ok is false when the user cancelled.
    virtual QString getText(QWidget* parent, const QString& title, const QString& label,
                            const QString& text, bool* ok) = 0;
    // A whole number from minimum to maximum; ok is false when the user cancelled. Without
    // a person to ask, cancelled.
    virtual int getInt(QWidget* parent, const QString& title, const QString& label, int value, int minimum,
                       int maximum, int step, bool* ok)
    {
        Q_UNUSED(parent) Q_UNUSED(title) Q_UNUSED(label) Q_UNUSED(minimum) Q_UNUSED(maximum) Q_UNUSED(step)
        if (ok)
            *ok = false;
        return value;
    }
    virtual QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter) = 0;
    // selectedFilter, when given, receives the filter the user chose.
    virtual QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter, QString* selectedFilter = nullptr) = 0;
    virtual QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir) = 0;

    // The result of the box: a Button, 0 when a long-text box was closed without a button,
    // 1 when the box closed by itself. By default the same answer as message().
    virtual int styledMessage(QWidget* parent, Icon icon, const QString& title, const QString& text,
                              Buttons buttons, Button defaultButton, const MessageStyle& style)
    {
        Q_UNUSED(style)
        return int(message(parent, icon, title, text, buttons, defaultButton));
    }

    // A message over a table of findings, one a row, in a box the user can resize:
    // `columns` names the columns, each row gives their cells. The result as for
    // styledMessage. By default the rows follow the text, one a line, their cells joined
    // by ": ", in a long-text box.
    virtual int tableMessage(QWidget* parent, Icon icon, const QString& title, const QString& text,
                             const QStringList& columns, const QList<QStringList>& rows, Buttons buttons = Ok,
                             Button defaultButton = NoButton);

    Button critical(QWidget* parent, const QString& title, const QString& text, Buttons buttons = Ok,
                    Button defaultButton = NoButton)
    {
        return message(parent, Icon::Critical, title, text, buttons, defaultButton);
    }
    Button warning(QWidget* parent, const QString& title, const QString& text, Buttons buttons = Ok,
                   Button defaultButton = NoButton)
    {
        return message(parent, Icon::Warning, title, text, buttons, defaultButton);
    }
    Button information(QWidget* parent, const QString& title, const QString& text, Buttons buttons = Ok,
                       Button defaultButton = NoButton)
    {
        return message(parent, Icon::Information, title, text, buttons, defaultButton);
    }
    // Tells why a command does not go, under its title, when there is a reason: true then.
    bool refused(QWidget* parent, const QString& title, const QString& reason)
    {
        if (reason.isEmpty())
            return false;
        information(parent, title, reason);
        return true;
    }
    Button question(QWidget* parent, const QString& title, const QString& text,
                    Buttons buttons = Yes | No, Button defaultButton = NoButton)
    {
        return message(parent, Icon::Question, title, text, buttons, defaultButton);
    }

    // A question whose buttons carry the caller's own texts, in the given order. Returns
    // the index of the chosen button, escapeIndex when the box was closed. Without a
    // person to ask, the default button.
    virtual int choose(QWidget* parent, Icon icon, const QString& title, const QString& text,
                       const QStringList& buttonTexts, int defaultIndex, int escapeIndex)
    {
        Q_UNUSED(parent) Q_UNUSED(icon) Q_UNUSED(title) Q_UNUSED(text) Q_UNUSED(buttonTexts)
        Q_UNUSED(escapeIndex)
        return defaultIndex;
    }

    // A modal progress indication of a long task that the user may cancel. The caller
    // sets the value as work advances and asks whether the user cancelled; the
    // indication closes when the object is destroyed.
    class Progress
    {
    public:
        virtual ~Progress() = default;
        virtual void setValue(int value) = 0;
        virtual bool wasCanceled() const = 0;
    };
    // Without a person to show it to, an indication nobody can cancel.
    virtual std::unique_ptr<Progress> progress(QWidget* parent, const QString& title, const QString& label,
                                               const QString& cancelText, int minimum, int maximum);

    // The installed implementation (the non-interactive one until the GUI installs its own);
    // the non-interactive one for good once the program is asked to end (ProgramEnd).
    static UserPrompts* instance();
    // Takes ownership; nullptr restores the non-interactive default.
    static void install(UserPrompts* prompts);
    static UserPrompts* createDefault();
};

// Answers without asking: the default button, else the way out (Cancel, No, Close, Abort,
// then Ok), else the first offered;
// empty texts and no file. Used headless (command line) and as the fallback.
class NonInteractivePrompts : public UserPrompts
{
public:
    Button message(QWidget* parent, Icon icon, const QString& title, const QString& text,
                   Buttons buttons, Button defaultButton) override;
    QString getText(QWidget* parent, const QString& title, const QString& label, const QString& text,
                    bool* ok) override;
    QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter) override;
    QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter, QString* selectedFilter = nullptr) override;
    QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir) override;
};
