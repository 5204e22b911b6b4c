/*
 * Stands in for the user: a prompt is first recorded, then in most cases the whileOpen hook runs,
 * and then the answer comes from the front of a queue or from a fallback. Since the hook runs
 * before the queue is read, it can still supply the answer or look at the record. Progress objects
 * report back to the same instance, so they share its hook, its cancel threshold and its list of
 * values.
 */
#include "support/scriptedprompts.h"

#include <QCoreApplication>

UserPrompts::Button ScriptedPrompts::message(QWidget* parent, Icon icon, const QString& title,
                                             const QString& text, Buttons buttonSet, Button defaultButton)
{
    asked.append({icon, title, text});
    runWhileOpen(title);
    if (!buttons.isEmpty())
        return buttons.dequeue();
    // An empty queue falls back to the non-interactive rule, with the caller's button set and
    // default.
    return NonInteractivePrompts().message(parent, icon, title, text, buttonSet, defaultButton);
}

int ScriptedPrompts::tableMessage(QWidget* parent, Icon icon, const QString& title, const QString& text,
                                  const QStringList& columns, const QList<QStringList>& rows, Buttons buttonSet,
                                  Button defaultButton)
{
    tables.append({title, text, columns, rows});
    // Recorded as a message of the text and its rows, as the default shows them.
    return UserPrompts::tableMessage(parent, icon, title, text, columns, rows, buttonSet, defaultButton);
}

QString ScriptedPrompts::getText(QWidget*, const QString& title, const QString& label, const QString& text, bool* ok)
{
    asked.append({Icon::Question, title, label});
    offeredTexts.append(text);
    if (runEventLoopWhileAsking)
        QCoreApplication::processEvents();
    runWhileOpen(title);
    QString answer = texts.isEmpty() ? QString() : texts.dequeue();
    // Only a null answer counts as cancelled; a queued empty but non-null text is accepted with ok
    // true. An empty queue cancels too.
    if (ok)
        *ok = !answer.isNull();
    return answer;
}

int ScriptedPrompts::getInt(QWidget*, const QString& title, const QString& label, int value, int minimum,
                            int maximum, int, bool* ok)
{
    asked.append({Icon::Question, title, label});
    offeredTexts.append(QString::number(value));
    const QString answer = texts.isEmpty() ? QString() : texts.dequeue();
    if (ok)
        *ok = !answer.isNull();
    // A cancelled prompt returns the offered value unclamped. Otherwise the number is forced into
    // range: "300" with limits 1 to 255 gives 255, and text that is no number counts as 0 before
    // clamping.
    return answer.isNull() ? value : qBound(minimum, answer.toInt(), maximum);
}

QString ScriptedPrompts::getOpenFileName(QWidget*, const QString& caption, const QString&, const QString&)
{
    asked.append({Icon::NoIcon, caption, QString()});
    runWhileOpen(caption);
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}

QString ScriptedPrompts::getSaveFileName(QWidget*, const QString& caption, const QString&, const QString& filter,
                                         QString* selectedFilter)
{
    asked.append({Icon::NoIcon, caption, QString()});
    // The filter is set even when no file name is queued. From "A (*.a);;B (*.b)" the fallback
    // takes "A (*.a)".
    if (selectedFilter)
        *selectedFilter = selectedFilters.isEmpty() ? filter.section(QStringLiteral(";;"), 0, 0) : selectedFilters.dequeue();
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}

QString ScriptedPrompts::getExistingDirectory(QWidget*, const QString& caption, const QString&)
{
    asked.append({Icon::NoIcon, caption, QString()});
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}

int ScriptedPrompts::choose(QWidget*, Icon icon, const QString& title, const QString& text, const QStringList&,
                            int defaultIndex, int)
{
    asked.append({icon, title, text});
    runWhileOpen(title);
    return choices.isEmpty() ? defaultIndex : choices.dequeue();
}

int ScriptedPrompts::timesAsked(const QString& title, const QString& text) const
{
    int times = 0;
    // The title must match whole, while the text need only occur somewhere in the entry.
    for (const Asked& entry : asked)
        if (entry.title == title && entry.text.contains(text))
            ++times;
    return times;
}

void ScriptedPrompts::runWhileOpen(const QString& title)
{
    // The hook may raise prompts itself. Those are recorded and answered as usual, but the flag
    // keeps them from calling the hook again and recursing.
    if (!whileOpen || m_whileOpenRunning)
        return;
    m_whileOpenRunning = true;
    whileOpen(title);
    m_whileOpenRunning = false;
}

ScriptedPrompts* ScriptedPrompts::install()
{
    auto* prompts = new ScriptedPrompts;
    UserPrompts::install(prompts);
    return prompts;
}

namespace {
// Keeps a reference to its owner, so it must not outlive the ScriptedPrompts that made it.
class ScriptedProgress : public UserPrompts::Progress
{
public:
    ScriptedProgress(ScriptedPrompts& owner, const QString& title)
        : m_owner(owner)
        , m_title(title)
    {
    }
    void setValue(int value) override
    {
        m_owner.progressValues.append(value);
        m_owner.runWhileOpen(m_title);
        // Checked after the hook, so a threshold the hook sets applies to this same value. With 3,
        // the values 0 to 2 pass and 3 cancels; a later lower value does not undo it.
        if (m_owner.cancelProgressAt >= 0 && value >= m_owner.cancelProgressAt)
            m_canceled = true;
    }
    bool wasCanceled() const override { return m_canceled; }

private:
    ScriptedPrompts& m_owner;
    QString m_title;
    bool m_canceled = false;
};
} // namespace

std::unique_ptr<UserPrompts::Progress> ScriptedPrompts::progress(QWidget*, const QString& title, const QString& label,
                                                                 const QString&, int, int)
{
    asked.append({Icon::NoIcon, title, label});
    return std::make_unique<ScriptedProgress>(*this, title);
}
