#pragma once

#include "support/childprocess.h"
#include "support/testenv.h"

#include <QDir>
#include <QString>

// Writes the NV862 configuration files of tests/legacy/make_cfg862.py into `folder`.
inline bool writeCfg862Files(const QString& folder)
{
    return ChildProcess::run(QStringLiteral("python3"),
                             {nvtest::sourceDir() + QStringLiteral("/tests/legacy/make_cfg862.py"), folder})
        .succeeded();
}
