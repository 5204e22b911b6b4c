#pragma once

// Scripted prompts that show some messages for real: the program's own box, over the
// parent the program gives it, modal in a nested loop of its own as a user has it.

#include "support/scriptedprompts.h"
#include "support/widgets/modaldriver.h"
#include "widgets/widgetprompts.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class RealBoxPrompts : public ScriptedPrompts
{
public:
    // Messages of these titles are shown for real and closed with their first button
    // after `openMs`; the others are answered from the script.
    QStringList realTitles;
    int openMs = 1000;
    // How many real boxes closed when the test closed them (a box deleted under its own
    // loop never does).
    int realBoxesClosed = 0;

    Button message(QWidget* parent, Icon icon, const QString& title, const QString& text, Buttons buttonSet,
                   Button defaultButton) override
    {
        if (!realTitles.contains(title))
            return ScriptedPrompts::message(parent, icon, title, text, buttonSet, defaultButton);
        asked.append({icon, title, text});
        nvtest::whenModalShown([this](QWidget* window) {
            QPointer<QWidget> box(window);
            QTimer::singleShot(openMs, window, [this, box] {
                if (!box)
                    return;
                ++realBoxesClosed;
                auto* message = qobject_cast<QMessageBox*>(box.data());
                if (message && !message->buttons().isEmpty())
                    message->buttons().first()->click();
                else if (auto* dialog = qobject_cast<QDialog*>(box.data()))
                    dialog->accept();
            });
        });
        return WidgetPrompts().message(parent, icon, title, text, buttonSet, defaultButton);
    }

    // Installs a fresh instance and returns it (the seam owns it).
    static RealBoxPrompts* install()
    {
        auto* prompts = new RealBoxPrompts;
        UserPrompts::install(prompts);
        return prompts;
    }
};
