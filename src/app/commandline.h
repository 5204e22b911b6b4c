#pragma once

#include <QCommandLineParser>

// The program's command line: the options of the windowed run, of the headless send
// mode, and a few hidden switches. Parsed once at start-up and only read afterwards.
class CommandLine : public QCommandLineParser
{
public:
    CommandLine();

    static CommandLine* getInstance();

    // Copies the switches into Preferences; run once, after processing, in windowed mode.
    void updatePreferences();
};
