#pragma once

// Include once in every test executable: before the test object runs, settings go to
// QStandardPaths' test locations and the program's folders to the test's own home
// (CTest gives each test its own HOME and TMPDIR).

#include "core/apppaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace nvtest {

inline void isolate()
{
    QStandardPaths::setTestModeEnabled(true);
    const QString home = QDir::homePath();
    AppPaths::setUserDir(home + QStringLiteral("/.NvDesigner"));
    AppPaths::setTempDir(QDir::tempPath());
    if (qEnvironmentVariableIsSet("NV_SOURCE_DIR") && qEnvironmentVariableIsEmpty("NV_INSTALL_DIR"))
        AppPaths::setInstallationDir(qEnvironmentVariable("NV_BINARY_DIR") + QStringLiteral("/bin"));
}

// Folder with checked-in test data.
inline QString sourceDir() { return qEnvironmentVariable("NV_SOURCE_DIR"); }

} // namespace nvtest

static void nvTestIsolate() { nvtest::isolate(); }
Q_COREAPP_STARTUP_FUNCTION(nvTestIsolate)
