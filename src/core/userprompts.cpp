/*
 * Routes the program's questions to the implementation in force and supplies the answers given
 * when there is no person to ask. instance() chooses anew at every call, so a pointer kept from
 * before the end request still leads to the earlier implementation. The non-interactive answers
 * come from the offered buttons alone, and text and file requests end as if cancelled.
 */
#include "core/userprompts.h"

#include "core/programend.h"
#include "core/seam.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPrompts, "prompts")

UserPrompts* UserPrompts::instance()
{
    // Once the program is asked to end (a signal), nobody waits for a box: nothing is asked,
    // and what would be told is logged.
    if (ProgramEnd::isRequested()) {
        // Separate from the object in the Seam, which stays installed and alive for callers still
        // using it.
        static NonInteractivePrompts* ending = new NonInteractivePrompts;
        return ending;
    }
    return Seam<UserPrompts>::get();
}

void UserPrompts::install(UserPrompts* prompts) { Seam<UserPrompts>::install(prompts); }

UserPrompts* UserPrompts::createDefault() { return new NonInteractivePrompts; }

namespace {
// Ignores the values it is given and never reports a cancel, so a task that polls it runs to its
// end.
class SilentProgress : public UserPrompts::Progress
{
public:
    void setValue(int) override {}
    bool wasCanceled() const override { return false; }
};
} // namespace

int UserPrompts::tableMessage(QWidget* parent, Icon icon, const QString& title, const QString& text,
                              const QStringList& columns, const QList<QStringList>& rows, Buttons buttons,
                              Button defaultButton)
{
    Q_UNUSED(columns)
    QStringList lines{text, QString()};
    // With the text "Found" and a row of "A" and "3" the message reads "Found", an empty line,
    // then "A: 3".
    for (const QStringList& row : rows)
        lines << row.join(QStringLiteral(": "));
    MessageStyle style;
    style.longText = true;
    // Goes through the virtual styledMessage(), so an implementation that overrides only that one
    // still receives the table as long text.
    return styledMessage(parent, icon, title, lines.join(QLatin1Char('\n')), buttons, defaultButton, style);
}

std::unique_ptr<UserPrompts::Progress> UserPrompts::progress(QWidget*, const QString&, const QString&, const QString&,
                                                             int, int)
{
    return std::make_unique<SilentProgress>();
}

UserPrompts::Button NonInteractivePrompts::message(QWidget*, Icon icon, const QString& title,
                                                   const QString& text, Buttons buttons,
                                                   Button defaultButton)
{
    if (icon == Icon::Critical || icon == Icon::Warning)
        qCWarning(lcPrompts).noquote() << title << ":" << text;
    else
        qCInfo(lcPrompts).noquote() << title << ":" << text;
    // A default that is not among the offered buttons is passed over, so the caller never gets a
    // button it did not offer.
    if (defaultButton != NoButton && (buttons & defaultButton))
        return defaultButton;
    // Without a person, take the way out rather than agreeing to anything.
    for (Button escape : {Cancel, No, Close, Abort, Ok}) {
        // The order matters: Yes | No without a default gives No, and Ok is taken only when no
        // other way out is offered.
        if (buttons & escape)
            return escape;
    }
    // Reached when no way out is offered. Scans from the lowest bit: Save | Discard gives Save,
    // 0x800 being below 0x800000.
    for (unsigned int bit = 1; bit != 0 && bit <= RestoreDefaults; bit <<= 1) {
        if (buttons & bit)
            return static_cast<Button>(bit);
    }
    // No known button was offered at all, as with a mask of 0.
    return NoButton;
}

QString NonInteractivePrompts::getText(QWidget*, const QString&, const QString&, const QString&, bool* ok)
{
    // The flag is what distinguishes a cancel from an empty text that was entered.
    if (ok)
        *ok = false;
    return QString();
}

QString NonInteractivePrompts::getOpenFileName(QWidget*, const QString&, const QString&, const QString&)
{
    return QString();
}

QString NonInteractivePrompts::getSaveFileName(QWidget*, const QString&, const QString&, const QString&, QString*)
{
    // The selected filter is left as the caller set it.
    return QString();
}

QString NonInteractivePrompts::getExistingDirectory(QWidget*, const QString&, const QString&)
{
    return QString();
}
