// The GL drivers these views load keep thread-local storage that the C library allocates
// with malloc. The leak checker of the sanitizer runtime here takes any such block that
// starts 16 bytes past a page boundary for an old C library's layout and reads the 16
// bytes before it as the block's bounds: those are the allocator's own header, and the
// checker crashes scanning from there. The tests run with that reading turned off
// (intercept_tls_get_addr=0); the checker still reaches the blocks through the loader's
// own allocations, so what only such a block points to is no leak.

#include "support/testregistry.h"

#include <QtTest>

#include <condition_variable>
#include <dlfcn.h>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define NV_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NV_LEAK_CHECKED 1
#endif
#endif

#ifdef NV_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

class TestThreadStorageLeakCheck : public QObject {
    Q_OBJECT

private slots:
    void blockAtPageOffset16IsScannedWithoutCrash()
    {
#ifndef NV_LEAK_CHECKED
        QSKIP("built without the leak checker");
#else
        const QByteArray path = qgetenv("NV_BINARY_DIR") + "/tests/support/libnvthreadstorageprobe.so";
        void* module = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
        QVERIFY2(module, dlerror());
        using Probe = void* (*)();
        using Release = void (*)();
        const auto probe = reinterpret_cast<Probe>(dlsym(module, "nvThreadStorageProbe"));
        const auto releaseBlock = reinterpret_cast<Release>(dlsym(module, "nvThreadStorageRelease"));
        QVERIFY(probe && releaseBlock);

        // Each thread allocates its block and keeps it until the check has run; threads are
        // added until one block starts 16 bytes past a page boundary.
        std::mutex mutex;
        std::condition_variable released;
        bool release = false;
        std::vector<std::thread> threads;
        bool found = false;
        const int maxThreads = 2048;
        while (!found && int(threads.size()) < maxThreads) {
            std::promise<quintptr> block;
            std::future<quintptr> address = block.get_future();
            threads.emplace_back([&, block = std::move(block)]() mutable {
                block.set_value(quintptr(probe()));
                std::unique_lock<std::mutex> lock(mutex);
                released.wait(lock, [&] { return release; });
                releaseBlock();
            });
            found = address.get() % 4096 == 16;
        }
        const int leaks = found ? __lsan_do_recoverable_leak_check() : 0;
        {
            std::lock_guard<std::mutex> lock(mutex);
            release = true;
        }
        released.notify_all();
        for (std::thread& thread : threads)
            thread.join();
        dlclose(module);
        QVERIFY2(found, qPrintable(QStringLiteral("no block 16 bytes past a page boundary in %1 threads")
                                       .arg(threads.size())));
        QCOMPARE(leaks, 0);
#endif
    }
};

NV_TEST_MAIN(TestThreadStorageLeakCheck)
#include "tst_threadstorageleakcheck.moc"
