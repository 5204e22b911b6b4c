#include "app/commandline.h"
#include "app/preferences.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral("1.1.3"));
    Preferences* preferences = Preferences::getInstance();

    // Help, version and unknown options end the process here.
    CommandLine* commandLine = CommandLine::getInstance();
    commandLine->process(app);
    if (!commandLine->isSet(QStringLiteral("send"))) {
        commandLine->updatePreferences();
        if (commandLine->isSet(QStringLiteral("test-autosave")))
            preferences->setTestAutosave(true);
    }
    return 0;
}
