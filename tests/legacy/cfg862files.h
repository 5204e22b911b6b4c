#pragma once

#include "support/testenv.h"

#include <QDir>
#include <QProcess>
#include <QString>

// Writes the NV862 configuration files of tests/legacy/make_cfg862.py into `folder`.
inline bool writeCfg862Files(const QString& folder)
{
    QProcess writer;
    writer.start(QStringLiteral("python3"),
                 {nvtest::sourceDir() + QStringLiteral("/tests/legacy/make_cfg862.py"), folder});
    return writer.waitForFinished(60000) && writer.exitStatus() == QProcess::NormalExit && writer.exitCode() == 0;
}
