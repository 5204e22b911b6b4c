/*
 * Declares the options the program accepts and carries some of them over into Preferences. The
 * constructor registers the visible options with their help texts and then the hidden ones.
 * getInstance hands out one shared parser, which must have processed the arguments before
 * updatePreferences or any other reader asks it for values.
 */
#include "app/commandline.h"

#include "core/preferences.h"

#include <QCoreApplication>

CommandLine::CommandLine()
{
    addHelpOption();
    addVersionOption();

    // An option with a value name as its last argument, such as "file", expects a value; one
    // without, such as "send", is a plain switch.
    const QList<QCommandLineOption> visible{
        QCommandLineOption(QStringLiteral("send"), QCoreApplication::translate("CommandLine", "Send configuration mode")),
        QCommandLineOption({QStringLiteral("file"), QStringLiteral("f")},
                           QCoreApplication::translate("CommandLine", "Configuration file"), QStringLiteral("file")),
        QCommandLineOption(QStringLiteral("username"), QCoreApplication::translate("CommandLine", "User name"),
                           QStringLiteral("username")),
        QCommandLineOption(QStringLiteral("password"), QCoreApplication::translate("CommandLine", "Password; - reads it from the standard input"),
                           QStringLiteral("password")),
        QCommandLineOption(QStringLiteral("address"), QCoreApplication::translate("CommandLine", "Address"),
                           QStringLiteral("address")),
        QCommandLineOption(QStringLiteral("ports"), QCoreApplication::translate("CommandLine", "Remote ports"),
                           QStringLiteral("ports")),
        QCommandLineOption(QStringLiteral("device"),
                           QCoreApplication::translate("CommandLine", "Device type: nv515, nv517, nv296"),
                           QStringLiteral("device")),
        QCommandLineOption(QStringLiteral("language"), QCoreApplication::translate("CommandLine", "Set language: en, pl, fr"),
                           QStringLiteral("language")),
        QCommandLineOption(QStringLiteral("autosave-interval"),
                           QCoreApplication::translate("CommandLine", "Set autosave interval"),
                           QStringLiteral("autosave-interval")),
    };
    // This only describes the argument in the help text; the parser does not insist that a path is
    // given.
    addPositionalArgument(QStringLiteral("filePath"), QCoreApplication::translate("CommandLine", "File path"), QString());
    addOptions(visible);

    // These are parsed like the others but left out of the help. Of them, only "multiple-configs"
    // takes a value.
    const QList<QCommandLineOption> hidden{
        QCommandLineOption(QStringLiteral("d")),
        QCommandLineOption(QStringLiteral("l")),
        QCommandLineOption(QStringLiteral("c")),
        QCommandLineOption(QStringLiteral("games-enabled")),
        QCommandLineOption(QStringLiteral("multiple-configs"), QString(), QStringLiteral("multiple-configs")),
        QCommandLineOption(QStringLiteral("test-autosave")),
        QCommandLineOption(QStringLiteral("tools")),
    };
    // Taken by value because the flag is set on the option itself and the list is const.
    for (QCommandLineOption option : hidden) {
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        addOption(option);
    }
}

CommandLine* CommandLine::getInstance()
{
    // Built at the first call. The descriptions are translated at that moment, so a translator
    // installed later does not change them.
    static CommandLine instance;
    return &instance;
}

// The switches can only turn a preference on: an absent one leaves the preference as it is and
// never sets it to false.
void CommandLine::updatePreferences()
{
    Preferences* preferences = Preferences::getInstance();
    if (isSet(QStringLiteral("d")))
        preferences->setDeveloper(true);
    if (isSet(QStringLiteral("l")))
        preferences->setLibraryEditable(true);
    if (isSet(QStringLiteral("games-enabled")))
        preferences->setGamesEnabled(true);
    if (isSet(QStringLiteral("autosave-interval"))) {
        // Anything but a positive number keeps the default: an interval of 0 would
        // make the autosave timer fire without pause.
        bool ok = false;
        // "5" is accepted as 5. "abc" fails to parse and clears ok, while "0" and "-3" parse but
        // are stopped by the check for a positive number.
        const int interval = value(QStringLiteral("autosave-interval")).toInt(&ok, 10);
        if (ok && interval > 0)
            preferences->setAutosaveInterval(interval);
    }
}
