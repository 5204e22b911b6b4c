// The multithreaded Fourier transform against a double-precision reference, its inverse,
// the thread budget, the synchronous and asynchronous reports, and abandoned runs.

#include "audio/multithreadfft.h"
#include "support/testenv.h"
#include "support/testregistry.h"

#include <QDir>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <cmath>
#include <complex>
#include <random>
#include <vector>

using Complex = MultithreadFFT::Complex;

namespace {

// Sums the transform straight from its definition, so its cost grows with n squared and it serves
// the small sizes only. The forward direction has a negative exponent and no scaling. The inverse
// has a positive one and divides by n, so an engine compared with it has to do the same.
std::vector<std::complex<double>> referenceDft(const std::vector<Complex>& x, bool inverse)
{
    const size_t n = x.size();
    std::vector<std::complex<double>> result(n);
    const double sign = inverse ? 1.0 : -1.0;
    for (size_t k = 0; k < n; ++k) {
        std::complex<double> sum;
        for (size_t j = 0; j < n; ++j) {
            // Reducing k * j modulo n keeps the angle within one turn, where the sine and cosine
            // lose no digits. For n = 1024 and k = j = 1023 the product 1046529 reduces to 1.
            const double angle = sign * 2.0 * M_PI * double((k * j) % n) / double(n);
            sum += std::complex<double>(x[j]) * std::polar(1.0, angle);
        }
        result[k] = inverse ? sum / double(n) : sum;
    }
    return result;
}

// A plain recursive transform in double precision, to check sizes too large for the direct
// sum.
void referenceFft(std::complex<double>* data, size_t n, bool inverse)
{
    // n has to be a power of two, since an odd length would drop its last value in the halving
    // below. Neither direction is scaled here, so an inverse result is n times the one
    // referenceDft gives.
    if (n < 2)
        return;
    // The halves are copied out first because the loop at the end writes its results over data.
    std::vector<std::complex<double>> even(n / 2), odd(n / 2);
    for (size_t i = 0; i < n / 2; ++i) {
        even[i] = data[2 * i];
        odd[i] = data[2 * i + 1];
    }
    referenceFft(even.data(), n / 2, inverse);
    referenceFft(odd.data(), n / 2, inverse);
    const double sign = inverse ? 1.0 : -1.0;
    for (size_t k = 0; k < n / 2; ++k) {
        // Each pair of half-size results gives two bins, k and k + n / 2, whose factors differ
        // only in sign. For n = 2 the factor is 1, and the bins are the sum and the difference of
        // the two values.
        const std::complex<double> t = std::polar(1.0, sign * 2.0 * M_PI * double(k) / double(n)) * odd[k];
        data[k] = even[k] + t;
        data[k + n / 2] = even[k] - t;
    }
}

// The fixed seed gives a run the same signal each time. No expectation holds literal values of it:
// the tests compute theirs from the vector returned here.
std::vector<Complex> randomSignal(int n, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> value(-1.f, 1.f);
    std::vector<Complex> x(static_cast<size_t>(n));
    for (Complex& z : x)
        z = Complex(value(random), value(random));
    return x;
}

// Runs one transform to its end, waiting for an asynchronous report.
bool transform(MultithreadFFT& engine, std::vector<Complex>& in, std::vector<Complex>& out, int budget,
               bool inverse)
{
    // The spy has to exist before the start: with a budget of 1 the report is sent inside the call
    // itself. The engine gets bare pointers, so in and out must stay alive and keep their size
    // until then.
    QSignalSpy finished(&engine, &MultithreadFFT::finished);
    if (inverse)
        engine.iFFT(in.data(), out.data(), int(in.size()), budget);
    else
        engine.FFT(in.data(), out.data(), int(in.size()), budget);
    // A report that has already come must not be waited for, because wait() looks for a further
    // one and would run into its time limit.
    if (finished.isEmpty() && !finished.wait(60000))
        return false;
    return finished.count() == 1;
}

// The largest difference, relative to the signal's size (single-precision rounding grows
// with log N).
double relativeError(const std::vector<Complex>& got, const std::vector<std::complex<double>>& want)
{
    // The scale starts at 1, so small signals are judged by their absolute error and an all-zero
    // reference causes no division by zero. With a largest value of 64, an error of 0.00032 counts
    // as 0.000005. The reference must be at least as long as the result.
    double error = 0;
    double scale = 1;
    for (size_t i = 0; i < got.size(); ++i) {
        error = std::max(error, std::abs(std::complex<double>(got[i]) - want[i]));
        scale = std::max(scale, std::abs(want[i]));
    }
    return error / scale;
}

} // namespace

// Each test makes its own engine, so no run inherits threads or pending reports from another test.
// The thread count comes from /proc/self/task, which has one folder per thread of the process, and
// so ties this class to Linux.
class TestMultithreadFft : public QObject
{
    Q_OBJECT

    static int threadCount() { return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); }

private slots:
    void matchesTheReference_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("budget");
        for (int n : {1, 8, 1024}) {
            // 3 is no power of two and 8 exceeds the smallest size, so the rows also cover budgets
            // that threadBudget rounds up or limits to N.
            for (int budget : {1, 2, 3, 8})
                QTest::addRow("N=%d budget %d", n, budget) << n << budget;
        }
    }

    void matchesTheReference()
    {
        QFETCH(int, n);
        QFETCH(int, budget);
        std::vector<Complex> x = randomSignal(n, unsigned(n * 31 + budget));
        std::vector<Complex> spectrum(static_cast<size_t>(n));
        MultithreadFFT engine;
        QVERIFY(transform(engine, x, spectrum, budget, false));
        QVERIFY2(relativeError(spectrum, referenceDft(x, false)) < 1e-5, "forward");
        std::vector<Complex> back(static_cast<size_t>(n));
        // The inverse is judged against the reference inverse of the engine's own spectrum, so an
        // error of the forward run is not blamed on it. The round trip then bounds what both add
        // up to.
        QVERIFY(transform(engine, spectrum, back, budget, true));
        QVERIFY2(relativeError(back, referenceDft(spectrum, true)) < 1e-5, "inverse");
        std::vector<std::complex<double>> original(x.begin(), x.end());
        QVERIFY2(relativeError(back, original) < 1e-5, "round trip");
    }

    void largeTransformRoundTrip_data()
    {
        QTest::addColumn<int>("budget");
        for (int budget : {1, 2, 3, 8})
            QTest::addRow("budget %d", budget) << budget;
    }

    void largeTransformRoundTrip()
    {
        // 65536 points: the reference is a sum of sines whose spectrum is known exactly.
        QFETCH(int, budget);
        const int n = 65536;
        std::vector<Complex> x(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            x[size_t(i)] = Complex(float(std::cos(2 * M_PI * 100 * i / n) + 0.5 * std::sin(2 * M_PI * 3000 * i / n)), 0);
        std::vector<Complex> spectrum(static_cast<size_t>(n));
        MultithreadFFT engine;
        QVERIFY(transform(engine, x, spectrum, budget, false));
        // A cosine of amplitude 1 splits evenly between bins 100 and 65436, 32768 in each. The
        // sine of amplitude 0.5 puts 16384 into bins 3000 and 62536, imaginary and of opposite
        // sign. All other bins expect the zero that want starts with.
        for (int k = 0; k < n; ++k) {
            std::complex<double> want;
            if (k == 100 || k == n - 100)
                want = n / 2.0;
            else if (k == 3000)
                want = std::complex<double>(0, -n / 4.0);
            else if (k == n - 3000)
                want = std::complex<double>(0, n / 4.0);
            // The bound is absolute, 0.05 x 256 = 12.8 for each bin, so leakage into an empty bin
            // shows up even beside peaks of 32768.
            QVERIFY2(std::abs(std::complex<double>(spectrum[size_t(k)]) - want) < 0.05 * std::sqrt(double(n)),
                     qPrintable(QStringLiteral("bin %1").arg(k)));
        }
        std::vector<Complex> back(static_cast<size_t>(n));
        QVERIFY(transform(engine, spectrum, back, budget, true));
        std::vector<std::complex<double>> original(x.begin(), x.end());
        QVERIFY(relativeError(back, original) < 1e-5);
    }

    // At 131072 points the direct sum would need about 17 thousand million terms, so the recursive
    // reference stands in for it.
    void matchesAReferenceAtLargeSizes_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("budget");
        // Across the sizes whose stages are tabled and those whose twiddles are made in runs.
        for (int n : {1 << 13, 1 << 14, 1 << 17}) {
            for (int budget : {1, 4})
                QTest::addRow("N=%d budget %d", n, budget) << n << budget;
        }
    }

    void matchesAReferenceAtLargeSizes()
    {
        QFETCH(int, n);
        QFETCH(int, budget);
        std::vector<Complex> x = randomSignal(n, unsigned(n + budget));
        // referenceFft works in place, so the vector starts as the input and ends as the expected
        // spectrum.
        std::vector<std::complex<double>> want(x.begin(), x.end());
        referenceFft(want.data(), want.size(), false);
        std::vector<Complex> spectrum(static_cast<size_t>(n));
        MultithreadFFT engine;
        QVERIFY(transform(engine, x, spectrum, budget, false));
        QVERIFY2(relativeError(spectrum, want) < 1e-5, "forward");
        std::vector<Complex> back(static_cast<size_t>(n));
        QVERIFY(transform(engine, spectrum, back, budget, true));
        std::vector<std::complex<double>> original(x.begin(), x.end());
        QVERIFY2(relativeError(back, original) < 1e-5, "round trip");
    }

    void onePartReportPerSubTransform()
    {
        // A recursion of 64 values makes 32 + 16 + ... + 1 sub-transforms.
        std::vector<Complex> x = randomSignal(64, 5), out(64);
        // With a budget of 1 the whole run happens inside the call, so no part report is still on
        // its way when they are counted.
        MultithreadFFT engine;
        QSignalSpy parts(&engine, &MultithreadFFT::partFinished);
        QVERIFY(transform(engine, x, out, 1, false));
        QCOMPARE(parts.count(), 63);
    }

    void impulseAndConstant()
    {
        const int n = 64;
        MultithreadFFT engine;
        std::vector<Complex> impulse(static_cast<size_t>(n)), constant(size_t(n), Complex(1, 0)), out(static_cast<size_t>(n));
        // A single 1 at index 0 has the value 1 in every bin, and a constant 1 gathers in bin 0 as
        // 64. Both would come out 64 times smaller if the forward direction were scaled.
        impulse[0] = Complex(1, 0);
        QVERIFY(transform(engine, impulse, out, 4, false));
        for (const Complex& z : out)
            QVERIFY(std::abs(z - Complex(1, 0)) < 1e-6f);
        QVERIFY(transform(engine, constant, out, 4, false));
        QVERIFY(std::abs(out[0] - Complex(float(n), 0)) < 1e-4f);
        for (int k = 1; k < n; ++k)
            QVERIFY(std::abs(out[size_t(k)]) < 1e-4f);
    }

    void budgets_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("budget");
        // Qt returns -1 when it cannot tell the number of cores, and 4 is expected then. The
        // result is rounded up to a power of two: 6 cores give 8, and 8 stay 8. That row's N of 1
        // << 20 is there so that N is not what limits the budget.
        const int ideal = QThread::idealThreadCount() == -1 ? 4 : QThread::idealThreadCount();
        int idealPower = 1;
        while (idealPower < ideal)
            idealPower *= 2;
        QTest::newRow("one") << 1 << 1024 << 1;
        QTest::newRow("zero") << 0 << 1024 << 1;
        QTest::newRow("three rounds up") << 3 << 1024 << 4;
        QTest::newRow("eight") << 8 << 1024 << 8;
        QTest::newRow("limited to N") << 8 << 2 << 2;
        QTest::newRow("one element") << 8 << 1 << 1;
        QTest::newRow("ideal") << -1 << (1 << 20) << idealPower;
    }

    void budgets()
    {
        QFETCH(int, asked);
        QFETCH(int, n);
        QFETCH(int, budget);
        QCOMPARE(MultithreadFFT::threadBudget(asked, n), budget);
    }

    void synchronousOnlyOnOneThread()
    {
        std::vector<Complex> x = randomSignal(256, 7), out(256);
        MultithreadFFT engine;
        QSignalSpy finished(&engine, &MultithreadFFT::finished);
        engine.FFT(x.data(), out.data(), 256, 1);
        QCOMPARE(finished.count(), 1);
        engine.FFT(x.data(), out.data(), 256, 2);
        // Still 1: a run on several threads reports through the event loop, which does not turn
        // before wait() below. Callers cannot count on the output when FFT returns.
        QCOMPARE(finished.count(), 1);
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.count(), 2);
        // One element copies, whatever the budget.
        std::vector<Complex> one{Complex(3, 4)}, oneOut(1);
        engine.FFT(one.data(), oneOut.data(), 1, 8);
        QCOMPARE(finished.count(), 3);
        QCOMPARE(oneOut[0], Complex(3, 4));
    }

    void onlyTheSecondOfTwoRunsFinishes()
    {
        const int n = 1 << 16;
        // Both runs write to the same output, so a thread of the first run that was still working
        // could spoil the second result.
        std::vector<Complex> first = randomSignal(n, 1), second = randomSignal(n, 2);
        std::vector<Complex> out(static_cast<size_t>(n));
        MultithreadFFT engine;
        QSignalSpy finished(&engine, &MultithreadFFT::finished);
        engine.FFT(first.data(), out.data(), n, 8);
        engine.FFT(second.data(), out.data(), n, 8);
        QVERIFY(finished.wait(60000));
        // The first run's threads ended before the second began: whatever they reported is
        // already queued here.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(finished.count(), 1);
        std::vector<Complex> expected(static_cast<size_t>(n));
        MultithreadFFT reference;
        QVERIFY(transform(reference, second, expected, 1, false));
        // The comparison is exact, without a tolerance: eight threads must do the same arithmetic
        // as one, down to the last bit.
        QCOMPARE(out, expected);
    }

    void destroyedMidRunLeavesNoThread()
    {
        // The size is large enough for the run to be still going when the threads are counted. The
        // buffers are declared outside the engine's block, so they outlive the threads that use
        // them.
        const int n = 1 << 18;
        std::vector<Complex> x = randomSignal(n, 3), out(static_cast<size_t>(n));
        const int before = threadCount();
        {
            MultithreadFFT engine;
            engine.FFT(x.data(), out.data(), n, 8);
            QVERIFY(threadCount() > before);
        }
        // The engine waited for its threads and their workers' threads: none is left.
        QTRY_COMPARE(threadCount(), before);
    }
};

NV_TEST_MAIN(TestMultithreadFft)
#include "tst_multithreadfft.moc"
