#pragma once

// The program in send mode, and other programs of ours, as the send tests start them: their
// waits, their command lines, and what they leave in the computer's registry file.

#include "app/consoleconfigsender.h"
#include "controlleremulator.h"
#include "link/jobregistryfile.h"
#include "support/childprocess.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>

#include <functional>
#include <memory>

namespace sendprograms {

// No wait a send makes on purpose is kept (the reboot, the relogin), and every wait for
// the emulator is long: a loaded machine may stall its thread, and no test waits for silence.
inline const char* timingsText()
{
    return "connectMs=60000,writeMs=60000,resetRoundMs=20,reconnectionDelay=0,"
           "movieReloginWaitMs=50,replyWaitFactor=30";
}

inline Upgrader_515_517_296::Timings timings()
{
    return ConsoleConfigSender::parseTimings(QLatin1String(timingsText())).value();
}

// A login whose answer the test withholds gives up after a few seconds.
inline Upgrader_515_517_296::Timings childTimings()
{
    Upgrader_515_517_296::Timings waits = timings();
    waits.replyWaitFactor = 3;
    return waits;
}

// The program with the test seam for the protocol waits (NV_SEND_TIMINGS): the same
// main as the shipped one, which reads no such variable.
inline QString programPath()
{
    return qEnvironmentVariable("NV_BINARY_DIR") + QStringLiteral("/bin/NvDesignerSendTest");
}

// The send of `path` to `emulator` through `ports` (its own when empty).
inline QStringList loginArguments(const ControllerEmulator& emulator, const QString& path, QList<int> ports = {})
{
    if (ports.isEmpty())
        ports = {emulator.loginPort(), emulator.commandPort()};
    return {QStringLiteral("--file"), path, QStringLiteral("--username"), QStringLiteral("ADMIN"), QStringLiteral("--password"),
            emulator.adminPassword(), QStringLiteral("--address"), QStringLiteral("127.0.0.1"), QStringLiteral("--ports"),
            QStringLiteral("%1,%2").arg(ports.value(0)).arg(ports.value(1))};
}

// The program in send mode with no display at all: it must not need one. `adjust` changes
// its environment further.
inline std::unique_ptr<ChildProcess> startProgram(const QStringList& arguments,
                                                  const std::function<void(QProcessEnvironment&)>& adjust = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("NV_SEND_TIMINGS"), QLatin1String(timingsText()));
    if (adjust)
        adjust(environment);
    auto process = std::make_unique<ChildProcess>();
    process->getProcess().setProcessEnvironment(environment);
    process->start(programPath(), QStringList{QStringLiteral("--send")} + arguments);
    return process;
}

// The entries of `kind` a registry file holds (the computer's, in the runtime folder, by
// default), of any process, as "login port and phase", read as the file stands.
inline QStringList registryFileLists(JobRegistryFile::Entry::Kind kind, const QString& path = JobRegistryFile::defaultPath())
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString name = kind == JobRegistryFile::Entry::Login ? QStringLiteral("login") : QStringLiteral("other");
    QStringList found;
    for (const QJsonValue& value : QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("entries")).toArray()) {
        const QJsonObject entry = value.toObject();
        if (entry.value(QStringLiteral("kind")).toString() == name)
            found << QStringLiteral("%1 %2").arg(entry.value(QStringLiteral("loginPort")).toInt()).arg(entry.value(QStringLiteral("phase")).toString());
    }
    return found;
}

} // namespace sendprograms
