#pragma once

// The test objects of one area share one executable; CTest runs each in its own process
// by naming it on the command line ("app_tests tst_mainwindow -o ..."), so every test
// keeps its own application object, home folder and time limit.

#include <QGuiApplication>
#include <QStringList>
#include <QtTest/QtTest>

class TestRegistry
{
public:
    using Runner = int (*)(int argc, char** argv);

    // Registers the runner of the test source `file` under the source's base name.
    static bool add(const char* file, Runner runner);
    // Runs the test named by argv[1] with the rest of the arguments; lists them without one.
    static int run(int argc, char** argv);
    // Arguments that start this executable again as the running test, followed by `args`
    // (for tests that run a child of themselves).
    static QStringList selfArguments(const QStringList& args);
};

// Stand-ins for QTEST_MAIN and QTEST_GUILESS_MAIN that register instead of defining main().
// Their names carry the test object's, so several sources can share a unity batch.
#define NV_TEST_MAIN(TestObject)                                                           \
    static int nvRunTest_##TestObject(int argc, char** argv) { QTEST_MAIN_IMPL(TestObject) } \
    static const bool nvTestRegistered_##TestObject = TestRegistry::add(__FILE__, &nvRunTest_##TestObject);

#define NV_TEST_GUILESS_MAIN(TestObject)                                                   \
    static int nvRunTest_##TestObject(int argc, char** argv)                               \
    {                                                                                      \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                 \
        QCoreApplication app(argc, argv);                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                           \
        TestObject tc;                                                                     \
        return QTest::qExec(&tc, argc, argv);                                              \
    }                                                                                      \
    static const bool nvTestRegistered_##TestObject = TestRegistry::add(__FILE__, &nvRunTest_##TestObject);

// For a test that paints or loads pictures but shows no widget.
#define NV_TEST_GUI_MAIN(TestObject)                                                       \
    static int nvRunTest_##TestObject(int argc, char** argv)                               \
    {                                                                                      \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                 \
        QGuiApplication app(argc, argv);                                                   \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                           \
        TestObject tc;                                                                     \
        return QTest::qExec(&tc, argc, argv);                                              \
    }                                                                                      \
    static const bool nvTestRegistered_##TestObject = TestRegistry::add(__FILE__, &nvRunTest_##TestObject);

// For a test with its own start (a child mode, names set before the application exists).
#define NV_TEST_RUNNER(function) static const bool nvTestRegistered_##function = TestRegistry::add(__FILE__, &function);
