/*
 * Feeds argument lists to the command-line parser and checks both what it reports and what it
 * copies into the application's preferences. Each row of options_data() pairs an argument list
 * with the expected outcome; options() parses it, compares options and positional arguments, then
 * calls updatePreferences() and reads the Preferences singleton back. That singleton outlives a
 * row, so cleanup() puts the touched settings back after each row and the next one can count on
 * the defaults. The remaining tests cover the help text, the standard options and the shared
 * parser instance.
 */
#include "app/commandline.h"
#include "core/preferences.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QtTest>

namespace {
// Single bits, so that one int column can carry a combination: Developer | Library | Games is 7,
// and 0 expects the three preferences off.
enum Flag { Developer = 1, Library = 2, Games = 4 };
// options() asks for each of these names in each row that parses, so an option set by mistake is
// caught too. A name that is not listed here is not looked up, even if a row has it among its
// values; that holds for "f", which is checked through "file".
const QStringList kAllOptions{"send",  "file", "username", "password",         "address",       "ports",
                              "device", "language", "autosave-interval", "d",    "l",        "c",
                              "games-enabled", "multiple-configs", "test-autosave", "tools"};
} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

    static void resetFlags()
    {
        Preferences* p = Preferences::getInstance();
        p->setDeveloper(false);
        p->setLibraryEditable(false);
        p->setGamesEnabled(false);
        p->setAutosaveInterval(Preferences::DefaultAutosaveInterval);
    }

private slots:
    // QtTest calls this after each data row, also after one that failed halfway, so the switches
    // of a failed row do not reach the next.
    void cleanup() { resetFlags(); }

    void options_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QVariantMap>("values"); // option -> value text, or true for a switch
        QTest::addColumn<QStringList>("positional");
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("interval");

        // Written out as a number, while cleanup() restores Preferences::DefaultAutosaveInterval,
        // so the two have to agree.
        const int def = 300000;
        QTest::newRow("nothing") << QStringList{} << true << QVariantMap{} << QStringList{} << 0 << def;
        QTest::newRow("positional file") << QStringList{"a.cfg515"} << true << QVariantMap{} << QStringList{"a.cfg515"}
                                         << 0 << def;
        QTest::newRow("file") << QStringList{"--file", "x.cfg515"} << true << QVariantMap{{"file", "x.cfg515"}}
                              << QStringList{} << 0 << def;
        QTest::newRow("f is file") << QStringList{"-f", "x.cfg515"} << true
                                   << QVariantMap{{"file", "x.cfg515"}, {"f", "x.cfg515"}} << QStringList{} << 0 << def;
        // The one-letter name also works with two dashes and an equals sign, and the value still
        // arrives under "file".
        QTest::newRow("f with equals") << QStringList{"--f=y.cfg517"} << true << QVariantMap{{"file", "y.cfg517"}}
                                       << QStringList{} << 0 << def;
        QTest::newRow("send mode") << QStringList{"--send",     "--file",     "p.cfg515", "--username", "admin",
                                                  "--password", "secret",     "--address", "127.0.0.1", "--ports",
                                                  "50000;50001"}
                                   << true
                                   << QVariantMap{{"send", true},          {"file", "p.cfg515"},
                                                  {"username", "admin"},   {"password", "secret"},
                                                  {"address", "127.0.0.1"}, {"ports", "50000;50001"}}
                                   << QStringList{} << 0 << def;
        QTest::newRow("device") << QStringList{"--device", "nv296"} << true << QVariantMap{{"device", "nv296"}}
                                << QStringList{} << 0 << def;
        // The parser takes whatever text follows --device; the list of device types appears in the
        // help text but does not limit the value.
        QTest::newRow("device unchecked") << QStringList{"--device", "toaster"} << true
                                          << QVariantMap{{"device", "toaster"}} << QStringList{} << 0 << def;
        QTest::newRow("language read by nobody") << QStringList{"--language", "pl"} << true
                                                 << QVariantMap{{"language", "pl"}} << QStringList{} << 0 << def;
        QTest::newRow("autosave interval") << QStringList{"--autosave-interval", "60000"} << true
                                           << QVariantMap{{"autosave-interval", "60000"}} << QStringList{} << 0 << 60000;
        // Parsing succeeds and value() returns the text as typed. It is the copy into the
        // preferences that ends with the default interval, here and in the three rows below.
        QTest::newRow("autosave not a number") << QStringList{"--autosave-interval", "often"} << true
                                               << QVariantMap{{"autosave-interval", "often"}} << QStringList{} << 0 << def;
        QTest::newRow("autosave zero") << QStringList{"--autosave-interval", "0"} << true
                                       << QVariantMap{{"autosave-interval", "0"}} << QStringList{} << 0 << def;
        QTest::newRow("autosave negative") << QStringList{"--autosave-interval=-100"} << true
                                           << QVariantMap{{"autosave-interval", "-100"}} << QStringList{} << 0 << def;
        // Only plain decimal counts: read as hexadecimal this would be 256, but the default is
        // expected.
        QTest::newRow("autosave hex") << QStringList{"--autosave-interval", "0x100"} << true
                                      << QVariantMap{{"autosave-interval", "0x100"}} << QStringList{} << 0 << def;
        QTest::newRow("developer") << QStringList{"-d"} << true << QVariantMap{{"d", true}} << QStringList{}
                                   << int(Developer) << def;
        QTest::newRow("library") << QStringList{"-l"} << true << QVariantMap{{"l", true}} << QStringList{} << int(Library)
                                 << def;
        // The switch is recognised and reported as set, yet leaves the three checked preferences
        // off.
        QTest::newRow("c does nothing") << QStringList{"-c"} << true << QVariantMap{{"c", true}} << QStringList{} << 0
                                        << def;
        QTest::newRow("games") << QStringList{"--games-enabled"} << true << QVariantMap{{"games-enabled", true}}
                               << QStringList{} << int(Games) << def;
        QTest::newRow("multiple configs") << QStringList{"--multiple-configs", "/tmp/folder"} << true
                                          << QVariantMap{{"multiple-configs", "/tmp/folder"}} << QStringList{} << 0
                                          << def;
        QTest::newRow("test autosave") << QStringList{"--test-autosave"} << true << QVariantMap{{"test-autosave", true}}
                                       << QStringList{} << 0 << def;
        QTest::newRow("tools") << QStringList{"--tools"} << true << QVariantMap{{"tools", true}} << QStringList{} << 0
                               << def;
        // The switches must not disturb each other. "1000" is taken as the value of
        // --autosave-interval, so the project file alone is left as a positional argument, and the
        // flags add up to 1 + 2 + 4 = 7.
        QTest::newRow("all hidden switches")
            << QStringList{"-d", "-l", "-c", "--games-enabled", "--test-autosave", "--tools", "--autosave-interval",
                           "1000", "proj.cfg296"}
            << true
            << QVariantMap{{"d", true}, {"l", true}, {"c", true}, {"games-enabled", true}, {"test-autosave", true},
                           {"tools", true}, {"autosave-interval", "1000"}}
            << QStringList{"proj.cfg296"} << int(Developer | Library | Games) << 1000;
        // -f takes one value; the file names after it stay positional, in the order typed.
        QTest::newRow("file and positional") << QStringList{"-f", "one.cfg515", "two.cfg515", "three.cfg515"} << true
                                             << QVariantMap{{"file", "one.cfg515"}}
                                             << QStringList{"two.cfg515", "three.cfg515"} << 0 << def;
        // In the failing rows the columns after "ok" are not compared, because options() returns
        // early. They are filled in since QtTest wants a value for each column.
        QTest::newRow("unknown option") << QStringList{"--fly"} << false << QVariantMap{} << QStringList{} << 0 << def;
        QTest::newRow("missing value") << QStringList{"--device"} << false << QVariantMap{} << QStringList{} << 0 << def;
        QTest::newRow("switch given a value") << QStringList{"--send=yes"} << false << QVariantMap{} << QStringList{}
                                              << 0 << def;
    }

    void options()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, ok);
        QFETCH(QVariantMap, values);
        QFETCH(QStringList, positional);
        QFETCH(int, flags);
        QFETCH(int, interval);

        CommandLine parser;
        // The program name goes first, as in the argument list of a running application. It must
        // not turn up among the positional arguments compared below.
        QCOMPARE(parser.parse(QStringList{"NvDesigner"} + args), ok);
        if (!ok) {
            // A refused command line has to come with a message. What the parser holds after a
            // failure is not checked, nor is it copied into the preferences.
            QVERIFY(!parser.errorText().isEmpty());
            return;
        }
        for (const QString& name : kAllOptions) {
            // Checks both directions: a name missing from the row must be reported as not set. A
            // row that names only "f" would still expect "file", because they are one option.
            const bool expectSet = values.contains(name) || (name == "file" && values.contains("f"));
            QVERIFY2(parser.isSet(name) == expectSet, qPrintable(name));
            // Switches are stored as a bool and have no value text, so only the string entries are
            // compared with value().
            if (values.contains(name) && values.value(name).type() == QVariant::String)
                QCOMPARE(parser.value(name), values.value(name).toString());
        }
        QCOMPARE(parser.positionalArguments(), positional);

        parser.updatePreferences();
        Preferences* p = Preferences::getInstance();
        // The bit test gives 0, 1, 2 or 4; the conversion turns it into the bool that QCOMPARE
        // needs on both sides.
        QCOMPARE(p->isDeveloper(), bool(flags & Developer));
        QCOMPARE(p->isLibraryEditable(), bool(flags & Library));
        QCOMPARE(p->gamesEnabled(), bool(flags & Games));
        QCOMPARE(p->autosaveInterval(), interval);
        QVERIFY(!p->testAutosave()); // start-up sets it, not the copy of the switches
    }

    void helpListsOnlyVisibleOptions()
    {
        const QString help = CommandLine().helpText();
        for (const char* shown : {"--send", "--file, -f <file>", "--username <username>", "--password <password>",
                                  "--address <address>", "--ports <ports>", "--device <device>",
                                  "--language <language>", "--autosave-interval <autosave-interval>", "--help",
                                  "--version", "filePath", "File path", "Send configuration mode",
                                  "Device type: nv515, nv517, nv296", "Set language: en, pl, fr"})
            QVERIFY2(help.contains(QLatin1String(shown)), shown);
        // The short switches are searched with a comma or a space behind them, because a bare "-d"
        // would also be found in "--device", which has to be listed.
        for (const char* hidden : {"-d,", "-d ", "-l ", "-c ", "games-enabled", "multiple-configs", "test-autosave",
                                   "tools"})
            QVERIFY2(!help.contains(QLatin1String(hidden)), hidden);
    }

    // -h is reported under its long name "help", and parse() returns true for both options,
    // leaving the reaction to the caller.
    void standardOptionsAreRecognised()
    {
        CommandLine parser;
        QVERIFY(parser.parse({"NvDesigner", "--version"}));
        QVERIFY(parser.isSet("version"));
        QVERIFY(parser.parse({"NvDesigner", "-h"}));
        QVERIFY(parser.isSet("help"));
    }

    // Compares two pointers, so it proves one shared object. The other tests build parsers of
    // their own and leave that one alone.
    void singleton() { QCOMPARE(CommandLine::getInstance(), CommandLine::getInstance()); }
};

NV_TEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
