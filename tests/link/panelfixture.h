#pragma once

// A touch-panel emulator on 127.0.0.1 and a session pointed at it.

#include "link/linksecrets.h"
#include "link/touchpanelinfo.h"
#include "link/upgrader_nv268.h"
#include "panelemulator.h"
#include "sessionfixture.h"
#include "support/childprocess.h"

#include <QFile>

#include <QSharedPointer>
#include <memory>

Q_DECLARE_METATYPE(PanelEmulator::FaultKind)

namespace paneltest {

// A session whose project database and configuration names are given directly.
class PanelSession : public Upgrader_NV268
{
public:
    QByteArray database;
    QStringList configurationNames;

protected:
    QSharedPointer<QByteArray> projectDatabase() const override
    {
        return database.isNull() ? QSharedPointer<QByteArray>() : QSharedPointer<QByteArray>::create(database);
    }
    QStringList projectConfigurationNames() const override { return configurationNames; }
};

inline std::unique_ptr<PanelSession> makeSession(const PanelEmulator& emulator)
{
    auto session = std::make_unique<PanelSession>();
    session->setDriverParameters(emulator.address(), LinkSecrets::panelFactoryUsername(),
                                 LinkSecrets::panelFactoryPassword());
    session->setPortNumber(0, emulator.port());
    session->setLoginTimeout(2000);
    return session;
}

// A fault for requests with `code`, after `skip` normal answers, `count` times (-1: always).
inline PanelEmulator::Fault fault(int code, PanelEmulator::FaultKind kind, int param = 0, int skip = 0, int count = -1)
{
    PanelEmulator::Fault f;
    f.code = code;
    f.kind = kind;
    f.param = param;
    f.skip = skip;
    f.count = count;
    return f;
}

using linktest::pattern;

// Writes bytes to a file: false when it cannot.
inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Extracts an archive with the unzip tool: its exit code, -1 when it did not finish.
inline int unzip(const QString& archive, const QString& password, const QString& target)
{
    const ChildProcess::Result run = ChildProcess::run(
        QStringLiteral("unzip"), {QStringLiteral("-P"), password, QStringLiteral("-o"), archive, QStringLiteral("-d"), target},
        30000);
    return run.finished ? run.exitCode : -1;
}

} // namespace paneltest
