#include "core/windowjob.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>

namespace {

// The window's thread alone starts and ends jobs: no lock.
QStringList& running()
{
    static QStringList names;
    return names;
}

} // namespace

WindowJob::WindowJob(const QString& name)
{
    Q_ASSERT(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread());
    running().append(name);
}

WindowJob::~WindowJob()
{
    running().removeLast();
}

QString WindowJob::runningName()
{
    return running().isEmpty() ? QString() : running().last();
}

bool WindowJob::inNestedLoop()
{
    // The program's own loop is level 1; code run before it starts (or by a test, which
    // may wait in a loop of its own) is at 0 or 1.
    return QThread::currentThread()->loopLevel() > 1;
}
