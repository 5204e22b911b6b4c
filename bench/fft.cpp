// The waveform band-pass filter's Fourier transform: a forward run of 2^20 and 2^24 points
// at several thread budgets, beside FFTW's single-precision plan of the same size, in the
// same run. The 2^24 size is about six and a half minutes of sound at 44.1 kHz.
#include "configuration/programs/multithreadfft.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <fftw3.h>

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

void fftw(benchmark::State& state)
{
    const int n = int(state.range(0));
    std::vector<std::complex<float>> in = signal(n);
    std::vector<std::complex<float>> out(static_cast<size_t>(n));
    fftwf_plan plan = fftwf_plan_dft_1d(n, reinterpret_cast<fftwf_complex*>(in.data()),
                                        reinterpret_cast<fftwf_complex*>(out.data()), FFTW_FORWARD, FFTW_ESTIMATE);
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
BENCHMARK(fftw)->Arg(1 << 20)->Arg(1 << 24)->ArgName("N")->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
