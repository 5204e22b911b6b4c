// The waveform band-pass filter's Fourier transform: a forward run of 2^20 and 2^24 points
// at several thread budgets, beside FFTW's single-precision plan of the same size at one
// thread, in the same run. The 2^24 size is about six and a half minutes of sound at
// 44.1 kHz. FFTW (GPL) is only this benchmark's anchor; the program does not link it.
#include "audio/multithreadfft.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

namespace {

std::vector<std::complex<float>> signal(int n)
{
    std::vector<std::complex<float>> x(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        x[size_t(i)] = std::complex<float>(float(std::sin(0.01 * i) + 0.3 * std::sin(0.7 * i)), 0.f);
    return x;
}

void multithreadFft(benchmark::State& state)
{
    const int n = int(state.range(0));
    const int budget = int(state.range(1));
    std::vector<std::complex<float>> in = signal(n);
    std::vector<std::complex<float>> out(static_cast<size_t>(n));
    MultithreadFFT engine;
    bool done = false;
    QObject::connect(&engine, &MultithreadFFT::finished, [&done] { done = true; });
    for (auto _ : state) {
        done = false;
        engine.FFT(in.data(), out.data(), n, budget);
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// FFTW at one thread; state.range(1) chooses its planner: 0 estimates, 1 measures (slow to
// plan, the faster plan).
void fftw(benchmark::State& state)
{
    const int n = int(state.range(0));
    std::vector<std::complex<float>> in(static_cast<size_t>(n));
    std::vector<std::complex<float>> out(static_cast<size_t>(n));
    fftwf_plan plan = fftwf_plan_dft_1d(n, reinterpret_cast<fftwf_complex*>(in.data()),
                                        reinterpret_cast<fftwf_complex*>(out.data()), FFTW_FORWARD,
                                        state.range(1) ? FFTW_MEASURE : FFTW_ESTIMATE);
    // Measuring overwrites the arrays: the signal goes in after planning, in place.
    const std::vector<std::complex<float>> x = signal(n);
    std::copy(x.begin(), x.end(), in.begin());
    for (auto _ : state) {
        fftwf_execute(plan);
        benchmark::DoNotOptimize(out.data());
    }
    fftwf_destroy_plan(plan);
    state.SetItemsProcessed(state.iterations() * n);
}

} // namespace

BENCHMARK(multithreadFft)
    ->ArgsProduct({{1 << 20, 1 << 24}, {1, 2, 4, 8}})
    ->ArgNames({"N", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(fftw)
    ->Args({1 << 20, 0})
    ->Args({1 << 24, 0})
    ->Args({1 << 20, 1})
    ->ArgNames({"N", "measured"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
