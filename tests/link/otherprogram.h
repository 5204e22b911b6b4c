#pragma once

// Another NvDesigner of this user: one that runs, as the computer's registry file shows it,
// and one that went without a logoff (killed, crashed), with what it leaves at a controller
// and in that file.

#include "controlleremulator.h"
#include "link/crypt.h"
#include "link/jobregistryfile.h"
#include "link/linkframe.h"
#include "link/upgrader_515_517_296.h"

#include <QProcess>
#include <QTcpSocket>
#include <QTest>

#include <unistd.h>

namespace otherprogram {

// Another NvDesigner of this user on this computer, as the shared file shows it: a process
// that runs (the one that started this test) writing entries of its own, which go with it.
struct OtherProgram
{
    JobRegistryFile file{JobRegistryFile::defaultPath()};

    explicit OtherProgram(const QString& path = JobRegistryFile::defaultPath(), qint64 pid = ::getppid(),
                          qint64 started = -1)
        : file(path)
    {
        file.setProcess(pid, started < 0 ? JobRegistryFile::startOf(pid) : started);
    }
    ~OtherProgram()
    {
        if (file.lock())
            file.unlock({});
    }
    void write(const QList<JobRegistryFile::Entry>& entries)
    {
        QVERIFY(file.lock());
        file.unlock(entries);
    }
};

// A login of the controller that no session of this program made, as a program that went
// without a logoff left it: the login frame on a connection of its own, then the connection closed.
inline bool loginAndLeave(const ControllerEmulator& controller)
{
    QTcpSocket socket;
    socket.connectToHost(controller.address(), controller.loginPort());
    if (!socket.waitForConnected(10000))
        return false;
    QByteArray frame = LinkFrame::make(Upgrader_515_517_296::CMD_LOGIN, 67);
    LinkFrame::putText(frame, 3, QByteArrayLiteral("ADMIN"), 32);
    LinkFrame::putText(frame, 35, Upgrader::passwordToHash(controller.adminPassword()), 32);
    socket.write(frame);
    QByteArray reply;
    while (reply.size() < 4 && socket.waitForReadyRead(10000))
        reply += socket.readAll();
    socket.disconnectFromHost();
    return LinkFrame::code(reply) == Upgrader_515_517_296::CMD_LOGIN_ACCEPTED;
}

// An entry of another NvDesigner of this user at `controller`, its serial read, as that
// program writes it in the computer's file.
inline JobRegistryFile::Entry entryAt(JobRegistryFile::Entry::Kind kind, const ControllerEmulator& controller)
{
    JobRegistryFile::Entry entry;
    entry.kind = kind;
    entry.address = controller.address();
    entry.loginPort = controller.loginPort();
    entry.commandPort = controller.commandPort();
    // As its sessions read it: through its text.
    entry.serial = Crypt::serialAsAnswered(controller.serial());
    entry.serialKnown = true;
    return entry;
}

// The entries of another NvDesigner of this user, the process `pid`.
inline void writeEntriesOf(qint64 pid, const QList<JobRegistryFile::Entry>& entries)
{
    JobRegistryFile program(JobRegistryFile::defaultPath());
    program.setProcess(pid, JobRegistryFile::startOf(pid));
    QVERIFY(program.lock());
    program.unlock(entries);
}

// This program's entries as another NvDesigner of this user reads them in the computer's file
// (the process that started this test plays it).
inline QList<JobRegistryFile::Entry> entriesAsAnotherProgramReadsThem()
{
    JobRegistryFile reader(JobRegistryFile::defaultPath());
    reader.setProcess(::getppid(), JobRegistryFile::startOf(::getppid()));
    if (!reader.lock())
        return {};
    const QList<JobRegistryFile::Entry> seen = reader.others();
    reader.unlock({});
    return seen;
}

// The entries of a program of ours that went without ending them (killed, crashed): they
// stand in the computer's file under a process that has gone.
inline void writeEntriesOfAGoneProgram(const QList<JobRegistryFile::Entry>& entries)
{
    QProcess program;
    program.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    QVERIFY(program.waitForStarted());
    writeEntriesOf(program.processId(), entries);
    program.kill();
    QVERIFY(program.waitForFinished());
}

// Its login at `controller`.
inline void writeLoginOf(qint64 pid, const ControllerEmulator& controller)
{
    writeEntriesOf(pid, {entryAt(JobRegistryFile::Entry::Login, controller)});
}

// A program of ours logged in to `controller` and then killed: the controller holds its
// login, and the computer's file lists it under a process that has gone.
inline void killedWhileLoggedIn(const ControllerEmulator& controller)
{
    QVERIFY(loginAndLeave(controller));
    writeEntriesOfAGoneProgram({entryAt(JobRegistryFile::Entry::Login, controller)});
}

} // namespace otherprogram
