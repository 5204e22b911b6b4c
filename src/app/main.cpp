#include "app/commandline.h"
#include "app/console.h"
#include "app/consoleconfigsender.h"
#include "app/metatyperegistry.h"
#include "app/preferences.h"

#include <QApplication>
#include <QFont>
#include <memory>

namespace {

// The send mode opens no window, so it must also run where there is no display.
bool mainIsSendMode(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--send" || argument == "-send")
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    if (mainIsSendMode(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Messages of the program's own categories are coloured from the very first one.
    Console::install();
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSize(9);
    QApplication::setFont(font);
    QApplication app(argc, argv);
    Console::applyLoggingRules();
    Preferences* preferences = Preferences::getInstance();
    MetaTypeRegistry::registerAll();
    QApplication::setApplicationVersion(QStringLiteral("1.1.3"));

    // Help, version and unknown options end the process here.
    CommandLine* commandLine = CommandLine::getInstance();
    commandLine->process(app);
    if (commandLine->isSet(QStringLiteral("send"))) {
        // No window and no event loop: the send's result is the exit code.
        const auto sender = std::make_unique<ConsoleConfigSender>();
        return sender->sendConfig(commandLine);
    }
    commandLine->updatePreferences();
    if (commandLine->isSet(QStringLiteral("test-autosave")))
        preferences->setTestAutosave(true);
    return 0;
}
