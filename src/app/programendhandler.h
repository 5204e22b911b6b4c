#pragma once

#include <memory>

class Nolvex_Designer;

// How the program ends when its user does not end it. SIGTERM, SIGHUP and SIGINT (a
// shutdown, the desktop session's end, a terminal closed, Ctrl+C) end the window and a --send
// as Exit does, asking nothing (ProgramEnd); an exit the program does not make itself (Qt's,
// when the display has gone) ends it as far as it still can the same way. main() ends the
// window and --send through it, and so does a test that plays the window.
class ProgramEndHandler
{
public:
    // Once the application exists, before the window or the send: from here the signals ask
    // the program to end, and a dialog open then closes as its user would close it. An exit
    // before finish() keeps the window's work not saved in its autosave (where the window's
    // own thread exits) and logs the sessions' logins off on connections of their own, within
    // the end's deadline, opening no window.
    static void install();
    // The window's run, from its event loop to the end of its logoffs, as Exit ends it; a
    // signal closes it as Exit answered "log off" does. The program's exit code.
    static int runWindow(std::unique_ptr<Nolvex_Designer> window);
    // The program has reached its own end: an exit from here on is its own.
    static void finish();
};
