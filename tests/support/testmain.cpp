#include "testregistry.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <link.h>
#include <string>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// "<tid> <name>" of every thread of this process but the calling one.
std::vector<std::string> otherThreads()
{
    std::vector<std::string> threads;
    const std::string self = std::to_string(long(syscall(SYS_gettid)));
    DIR* dir = opendir("/proc/self/task");
    if (!dir)
        return threads;
    while (const dirent* entry = readdir(dir)) {
        const std::string tid = entry->d_name;
        if (tid.empty() || tid[0] == '.' || tid == self)
            continue;
        char name[64] = {};
        if (FILE* comm = std::fopen(("/proc/self/task/" + tid + "/comm").c_str(), "r")) {
            if (std::fgets(name, sizeof name, comm))
                name[std::strcspn(name, "\n")] = '\0';
            std::fclose(comm);
        }
        threads.push_back(tid + " " + name);
    }
    closedir(dir);
    return threads;
}

// Qt's threads are detached and QThread::wait() returns before a thread has left, so at exit
// a thread may still be tearing itself down when the leak checker stops the world and reads
// its stack; under load that crashes the checker. Runs after the application's own exit work
// (registered first, so called last) and before the libraries' finalizers, where the check runs.
void waitForThreadsToLeave()
{
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + seconds(10);
    std::vector<std::string> left = otherThreads();
    while (!left.empty() && steady_clock::now() < deadline) {
        std::this_thread::sleep_for(milliseconds(2));
        left = otherThreads();
    }
    for (const std::string& thread : left)
        std::fprintf(stderr, "thread still running at exit: %s\n", thread.c_str());
}

// Mesa's software driver keeps a process-wide heap for the vertex code it generates,
// reachable only from the driver's own statics and never freed. The GLX library unloads the
// driver when the application closes its display; the leak check would then find that heap
// with nothing pointing at it, allocated from an unknown module. Kept loaded until exit, the
// driver's statics still hold it. Runs as the application goes, before the display closes.
void keepGlDriversLoaded()
{
    QList<QByteArray> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            const QByteArray path(info->dlpi_name);
            if (path.contains("/dri/") || path.contains("libgallium") || path.contains("libLLVM"))
                static_cast<QList<QByteArray>*>(found)->append(path);
            return 0;
        },
        &drivers);
    for (const QByteArray& path : drivers)
        dlopen(path.constData(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace

int main(int argc, char** argv)
{
    std::atexit(waitForThreadsToLeave);
    qAddPostRoutine(keepGlDriversLoaded);
    return TestRegistry::run(argc, argv);
}
