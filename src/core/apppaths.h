#pragma once

#include <QString>

// Where the program finds its installation files, keeps the user's files and puts
// temporary files. Tests point all three at folders of their own.
class AppPaths
{
public:
    // The installation directory: holds "assets", "skins", "translations", "fontconfig".
    // NV_INSTALL_DIR overrides the folder of the executable.
    static QString installationDir();
    // The per-user folder "<home>/.NvDesigner".
    static QString userDir();
    static QString tempDir();
    // The user's runtime folder on this computer, shared by every program of the user that
    // runs here (what they keep of each other while they run): XDG_RUNTIME_DIR; without it
    // the session's folder "<session root>/<uid>" when it is the user's own (a folder, not a
    // link, owned by the user, mode 0700), so a program started by cron or a timer finds what
    // the desktop's keep; else Qt's fallback; the user's folder when the system names none.
    static QString runtimeDir();
    // The user's state folder: what the program must keep of its own across a logout and a
    // reboot, which the system never empties (unlike the runtime folder), in the user's home:
    // "<XDG_STATE_HOME>/NvDesigner", by default "<home>/.local/state/NvDesigner".
    static QString stateDir();

    static void setInstallationDir(const QString& dir);
    static void setUserDir(const QString& dir);
    static void setTempDir(const QString& dir);
    static void setRuntimeDir(const QString& dir);
    static void setStateDir(const QString& dir);
    // The folder that holds the users' session folders, "/run/user" unless set.
    static void setSessionRuntimeRoot(const QString& root);
    // Forget overrides set by the setters.
    static void reset();
};
