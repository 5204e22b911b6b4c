#pragma once

// Include once in every test executable: before the test object runs, settings go to
// QStandardPaths' test locations and the program's folders to the test's own home
// (CTest gives each test its own HOME and TMPDIR).

#include "core/apppaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace nvtest {

inline void isolate()
{
    QStandardPaths::setTestModeEnabled(true);
    const QString home = QDir::homePath();
    AppPaths::setUserDir(home + QStringLiteral("/.NvDesigner"));
    AppPaths::setTempDir(QDir::tempPath());
    // What the programs of this user share while they run: the test's own, and its
    // children's (CTest points XDG_RUNTIME_DIR there).
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        runtime = home + QStringLiteral("/.runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    AppPaths::setRuntimeDir(runtime);
    if (qEnvironmentVariableIsSet("NV_SOURCE_DIR") && qEnvironmentVariableIsEmpty("NV_INSTALL_DIR"))
        AppPaths::setInstallationDir(qEnvironmentVariable("NV_BINARY_DIR") + QStringLiteral("/bin"));
}

// Folder with checked-in test data.
inline QString sourceDir() { return qEnvironmentVariable("NV_SOURCE_DIR"); }

} // namespace nvtest

static void nvTestIsolate() { nvtest::isolate(); }
Q_COREAPP_STARTUP_FUNCTION(nvTestIsolate)
