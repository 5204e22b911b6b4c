#pragma once

// The project sizes the project-file benchmarks run at: the largest project of a family
// divided by the benchmark's argument (1 is the largest), so that a fixed cost that grows
// with nothing shows at the small sizes.

#include "support/projectfixture.h"

#include <QtGlobal>

#include <benchmark/benchmark.h>

namespace nvbench {

inline ProjectFixture::Options scaledLargest(const QString& family, int divisor)
{
    ProjectFixture::Options options = ProjectFixture::largest(family);
    const auto part = [divisor](int count, int least) { return qMax(least, count / qMax(1, divisor)); };
    options.universes = part(options.universes, 1);
    options.scenes = part(options.scenes, 1);
    options.masks = part(options.masks, 1);
    options.programs = part(options.programs, 1);
    options.statuses = part(options.statuses, 1);
    options.zones = part(options.zones, 1);
    options.delays = part(options.delays, 1);
    options.sequences = part(options.sequences, 1);
    options.events = part(options.events, 2);
    options.fixtures = part(options.fixtures, 1);
    return options;
}

// Largest, a quarter, a sixteenth and a sixty-fourth.
inline void projectSizes(benchmark::internal::Benchmark* benchmark)
{
    for (int divisor : {64, 16, 4, 1})
        benchmark->Arg(divisor);
}

} // namespace nvbench
