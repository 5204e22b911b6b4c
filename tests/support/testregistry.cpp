/*
 * Keeps one table per process from a source's base name to its runner, filled by add() during
 * static initialization and read by run() once main() starts. run() also records the chosen name,
 * which selfArguments() puts first so that a child process picks the same test.
 */
#include "testregistry.h"

#include <QByteArray>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

// Built on first use: add() runs from other sources' static initializers, whose order against this
// file's is unspecified.
std::map<std::string, TestRegistry::Runner>& runners()
{
    static std::map<std::string, TestRegistry::Runner> all;
    return all;
}

std::string& current()
{
    static std::string name;
    return name;
}

std::string baseName(const char* file)
{
    std::string name(file);
    const auto slash = name.find_last_of("/\\");
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    // Cuts at the first dot, so "dir/tst_a.b.cpp" gives "tst_a".
    const auto dot = name.find('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

} // namespace

bool TestRegistry::add(const char* file, Runner runner)
{
    const std::string name = baseName(file);
    if (!runners().emplace(name, runner).second) {
        std::fprintf(stderr, "two test sources named %s in one executable\n", name.c_str());
        std::abort();
    }
    return true;
}

int TestRegistry::run(int argc, char** argv)
{
    const auto found = argc > 1 ? runners().find(argv[1]) : runners().end();
    if (found == runners().end()) {
        std::fprintf(stderr, "usage: %s <test> [Qt Test arguments]\ntests:\n", argc > 0 ? argv[0] : "tests");
        for (const auto& entry : runners())
            std::fprintf(stderr, "  %s\n", entry.first.c_str());
        return 2;
    }
    current() = found->first;
    // The test sees its own name where Qt Test expects the program's.
    argv[1] = argv[0];
    // From "app_tests tst_x -o" (argc 3) the runner gets "app_tests -o" and argc 2.
    return found->second(argc - 1, argv + 1);
}

QStringList TestRegistry::selfArguments(const QStringList& args)
{
    return QStringList{QString::fromStdString(current())} + args;
}
