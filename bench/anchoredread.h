#pragma once

// A read of a file timed beside the anchor's (sqliteanchor.h): each iteration runs the
// program's read, then plain SQLite reading every value of the same file; "anchorMs" and
// "ratio" (the program's time over the anchor's) say how the two compare.

#include "sqliteanchor.h"

#include <QElapsedTimer>
#include <QString>

#include <benchmark/benchmark.h>

namespace nvbench {

// `read` reads the file as the program does, what it made gone by its return, and says
// whether it read it; the run is skipped with `failure` when it did not. The program's
// milliseconds over all iterations.
template <typename Read>
double readBesideAnchor(benchmark::State& state, const QString& file, Read read, const char* failure)
{
    const SqliteContent content = readContent(file);
    double programMs = 0;
    double anchorMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (!read()) {
            state.SkipWithError(failure);
            break;
        }
        const double ms = timer.nsecsElapsed() / 1e6;
        state.SetIterationTime(ms / 1000);
        programMs += ms;
        anchorMs += readAll(file, content.tables);
    }
    state.counters["anchorMs"] = benchmark::Counter(anchorMs, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = anchorMs > 0 ? programMs / anchorMs : 0;
    return programMs;
}

} // namespace nvbench
