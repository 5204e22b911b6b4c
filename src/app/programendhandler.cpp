#include "app/programendhandler.h"

#include "app/nolvex_designer.h"
#include "connection/communicationmanager.h"
#include "core/programend.h"
#include "core/userprompts.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QThread>
#include <QWidget>

#include <atomic>
#include <cstdio>
#include <cstdlib>

Q_LOGGING_CATEGORY(lcProgramEnd, "programEnd")

namespace {

std::atomic<bool> programEndFinished{false};
// The window that runs; set and cleared on its thread.
Nolvex_Designer* programEndWindow = nullptr;

// An exit before the program's own end: Qt's when the X server has gone (it says so and calls
// exit(1) on the window's thread), or another library's. Nothing can be asked any more, and no
// window opened.
void programEndAtExit()
{
    if (programEndFinished.exchange(true))
        return;
    // The sessions' waits give up from here, and no box opens.
    ProgramEnd::request();
    qCWarning(lcProgramEnd) << "NvDesigner is ended before its own end: the window's work not saved goes into "
                               "its autosave, and its logins are logged off";
    // Only the window's own thread may copy its project, and only while the window stands.
    const QCoreApplication* application = QCoreApplication::instance();
    if (programEndWindow && application && QThread::currentThread() == application->thread())
        programEndWindow->keepWorkForNextStart();
    CommunicationManager::giveUpControllerLogins();
    for (const QString& left : CommunicationManager::finishControllerLogoffs())
        std::fprintf(stderr, "%s\n", qPrintable(left));
}

// A dialog or box open when the program is asked to end closes as its user closes it, so that
// whoever waits for its answer goes on, and the program can end.
void programEndClosesDialogs()
{
    for (QWidget* dialog = QApplication::activeModalWidget(); dialog;) {
        dialog->close();
        QWidget* next = QApplication::activeModalWidget();
        if (next == dialog)
            break;
        dialog = next;
    }
}

} // namespace

void ProgramEndHandler::install()
{
    if (!ProgramEnd::installSignalHandlers())
        qCWarning(lcProgramEnd) << "the handlers of SIGTERM, SIGHUP and SIGINT could not all be set";
    QObject::connect(ProgramEnd::instance(), &ProgramEnd::requested, ProgramEnd::instance(), [] {
        qCInfo(lcProgramEnd).noquote() << ProgramEnd::reason();
        programEndClosesDialogs();
    });
    // What the exit handler uses is made before it is registered, so that it goes after it.
    lcProgramEnd();
    std::atexit(programEndAtExit);
}

int ProgramEndHandler::runWindow(std::unique_ptr<Nolvex_Designer> window)
{
    Nolvex_Designer* shown = window.get();
    programEndWindow = shown;
    // Queued: a dialog closed for the end leaves its loop first.
    QObject::connect(ProgramEnd::instance(), &ProgramEnd::requested, shown, &Nolvex_Designer::closeForProgramEnd,
                     Qt::QueuedConnection);
    // One that came before the window ran (its notifier heard in a dialog's loop) is heard now.
    if (ProgramEnd::isRequested())
        QMetaObject::invokeMethod(shown, &Nolvex_Designer::closeForProgramEnd, Qt::QueuedConnection);
    // Exit handlers run in the reverse order of their registration, among the destructors of
    // the static objects made before them: registered again once the window stands, the
    // handler runs before those of everything made up to here (Qt's own among them), which
    // the copy of the project and the logoffs use; the one registered early then finds the
    // work done.
    std::atexit(programEndAtExit);
    const int result = QApplication::exec();
    programEndWindow = nullptr;
    // The window's sessions end first, so that their logoffs are among those the end sends.
    window.reset();
    // The controllers' logoffs of this window's sessions that could not go are told, in a box
    // that closes by itself; one owed from before goes in the background of a later program.
    const QStringList left = CommunicationManager::finishControllerLogoffs(true);
    if (!left.isEmpty()) {
        UserPrompts::MessageStyle style;
        style.timeoutMs = 10000;
        UserPrompts::instance()->styledMessage(nullptr, UserPrompts::Icon::Information,
                                               QCoreApplication::translate("main", "NvDesigner has closed"),
                                               left.join(QLatin1Char('\n')), UserPrompts::Ok, UserPrompts::Ok, style);
    }
    finish();
    return result;
}

void ProgramEndHandler::finish()
{
    programEndFinished = true;
}
