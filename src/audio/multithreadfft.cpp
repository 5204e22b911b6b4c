#include "audio/multithreadfft.h"

#include <QMetaMethod>
#include <QThread>

#include <algorithm>
#include <array>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using Complex = MultithreadFFT::Complex;

// The transform is radix-2 decimation in time: the input is copied in bit-reversed order,
// then each stage M (2, 4, ..., N) combines pairs of M/2-point transforms with the twiddles
// w_M(k) = exp(-2 pi i k / M). Every twiddle is a fixed function of (M, k), whatever the
// order the stages run in, so a transform split over threads gives the same bits as one
// computed on a single thread.

const double twoPi = 2.0 * 3.14159265358979323846;

// Stages up to this size take their twiddles from one table built once; blocks of this
// size (64 KB) are transformed whole while they sit in the cache.
constexpr int tableStages = 13;
constexpr int tableSize = 1 << tableStages;
// Larger stages make their twiddles in runs of this length: a start value times a step.
constexpr int twiddleRun = 256;

// exp(-2 pi i a / 2^30) for 0 <= a < 2^29, in double. Reduced to the first octant so that
// the quarter and eighth turns come out exact and symmetric.
void exactTwiddle(quint32 a, double& re, double& im)
{
    constexpr quint32 eighth = 1u << 27;
    const double unit = twoPi / double(1u << 30);
    double c, s;
    if (a <= eighth) {
        const double x = double(a) * unit;
        c = std::cos(x);
        s = std::sin(x);
    } else if (a <= 2 * eighth) {
        const double x = double(2 * eighth - a) * unit;
        c = std::sin(x);
        s = std::cos(x);
    } else if (a <= 3 * eighth) {
        const double x = double(a - 2 * eighth) * unit;
        c = -std::sin(x);
        s = std::cos(x);
    } else {
        const double x = double(4 * eighth - a) * unit;
        c = -std::cos(x);
        s = std::sin(x);
    }
    re = c;
    im = -s;
}

// w_M(k) for M a power of two up to 2^30 and 0 <= k < M / 2.
void exactTwiddle(int logM, quint32 k, double& re, double& im) { exactTwiddle(k << (30 - logM), re, im); }

// The twiddles of every stage M <= tableSize, stage M at index M / 2 - 1.
const Complex* twiddleTable()
{
    static const std::vector<Complex> table = [] {
        std::vector<Complex> t(tableSize - 1);
        for (int logM = 1; logM <= tableStages; ++logM) {
            const int half = 1 << (logM - 1);
            for (int k = 0; k < half; ++k) {
                double re, im;
                exactTwiddle(logM, quint32(k), re, im);
                t[size_t(half - 1 + k)] = Complex(float(re), float(im));
            }
        }
        return t;
    }();
    return table.data();
}

const Complex* stageTwiddles(int logM) { return twiddleTable() + ((1 << (logM - 1)) - 1); }

// The twiddles of a large stage: w_M(k) for k in [first, first + twiddleRun), first a
// multiple of twiddleRun; each the run's start value times the step, rounded once.
class LargeStageTwiddles
{
public:
    explicit LargeStageTwiddles(int logM)
        : m_logM(logM)
    {
        for (int d = 0; d < twiddleRun; ++d)
            exactTwiddle(logM, quint32(d), m_stepRe[size_t(d)], m_stepIm[size_t(d)]);
    }

    void run(quint32 first, Complex* out) const
    {
        double re, im;
        exactTwiddle(m_logM, first, re, im);
        for (int d = 0; d < twiddleRun; ++d) {
            const double sr = m_stepRe[size_t(d)];
            const double si = m_stepIm[size_t(d)];
            out[d] = Complex(float(re * sr - im * si), float(re * si + im * sr));
        }
    }

private:
    int m_logM;
    std::array<double, twiddleRun> m_stepRe;
    std::array<double, twiddleRun> m_stepIm;
};

// t * w, with the products summed as std::complex does for finite values.
inline Complex multiply(const Complex& t, const Complex& w)
{
    return Complex(t.real() * w.real() - t.imag() * w.imag(), t.imag() * w.real() + t.real() * w.imag());
}

#if defined(__SSE2__)
// Two complex values at once; the same products and sums as multiply().
inline __m128 multiply2(__m128 t, __m128 w)
{
    const __m128 wr = _mm_shuffle_ps(w, w, _MM_SHUFFLE(2, 2, 0, 0));
    const __m128 wi = _mm_shuffle_ps(w, w, _MM_SHUFFLE(3, 3, 1, 1));
    const __m128 swapped = _mm_shuffle_ps(t, t, _MM_SHUFFLE(2, 3, 0, 1));
    const __m128 negateReal = _mm_castsi128_ps(_mm_set_epi32(0, int(0x80000000u), 0, int(0x80000000u)));
    return _mm_add_ps(_mm_mul_ps(t, wr), _mm_xor_ps(_mm_mul_ps(swapped, wi), negateReal));
}

inline __m128 load2(const Complex* p) { return _mm_loadu_ps(reinterpret_cast<const float*>(p)); }
inline void store2(Complex* p, __m128 v) { _mm_storeu_ps(reinterpret_cast<float*>(p), v); }
#endif

// The butterflies (x[k], x[k + half]) for k < count with twiddles w[k]: stage 2 * half over
// one block, or a run of it.
void radix2Pass(Complex* x, int half, const Complex* w, int count)
{
    int k = 0;
#if defined(__SSE2__)
    for (; k + 2 <= count; k += 2) {
        const __m128 t = multiply2(load2(x + half + k), load2(w + k));
        const __m128 even = load2(x + k);
        store2(x + k, _mm_add_ps(even, t));
        store2(x + half + k, _mm_sub_ps(even, t));
    }
#endif
    for (; k < count; ++k) {
        const Complex t = multiply(x[half + k], w[k]);
        const Complex even = x[k];
        x[k] = even + t;
        x[half + k] = even - t;
    }
}

// Stages M/2 and M in one sweep over one block of M values, q = M/4: the same butterflies,
// with the same twiddles, as the two stages one after the other. For k < count, w1 holds
// w_{M/2}(k), w2 w_M(k) and w3 w_M(k + q); count is q, or a run of it.
void radix4Pass(Complex* x, int q, const Complex* w1, const Complex* w2, const Complex* w3, int count)
{
    Complex* a = x;
    Complex* b = x + q;
    Complex* c = x + 2 * q;
    Complex* d = x + 3 * q;
    int k = 0;
#if defined(__SSE2__)
    for (; k + 2 <= count; k += 2) {
        const __m128 v1 = load2(w1 + k);
        const __m128 tb = multiply2(load2(b + k), v1);
        const __m128 td = multiply2(load2(d + k), v1);
        const __m128 va = load2(a + k);
        const __m128 vc = load2(c + k);
        const __m128 a1 = _mm_add_ps(va, tb);
        const __m128 b1 = _mm_sub_ps(va, tb);
        const __m128 c1 = _mm_add_ps(vc, td);
        const __m128 d1 = _mm_sub_ps(vc, td);
        const __m128 t2 = multiply2(c1, load2(w2 + k));
        const __m128 t3 = multiply2(d1, load2(w3 + k));
        store2(a + k, _mm_add_ps(a1, t2));
        store2(c + k, _mm_sub_ps(a1, t2));
        store2(b + k, _mm_add_ps(b1, t3));
        store2(d + k, _mm_sub_ps(b1, t3));
    }
#endif
    for (; k < count; ++k) {
        const Complex tb = multiply(b[k], w1[k]);
        const Complex td = multiply(d[k], w1[k]);
        const Complex a1 = a[k] + tb;
        const Complex b1 = a[k] - tb;
        const Complex c1 = c[k] + td;
        const Complex d1 = c[k] - td;
        const Complex t2 = multiply(c1, w2[k]);
        const Complex t3 = multiply(d1, w3[k]);
        a[k] = a1 + t2;
        c[k] = a1 - t2;
        b[k] = b1 + t3;
        d[k] = b1 - t3;
    }
}

// Stages 2 and 4, whose twiddles are 1 and -i.
void firstStages(Complex* x, int n)
{
    if (n == 2) {
        const Complex a = x[0];
        x[0] = a + x[1];
        x[1] = a - x[1];
        return;
    }
    for (int i = 0; i < n; i += 4) {
        const Complex a1 = x[i] + x[i + 1];
        const Complex b1 = x[i] - x[i + 1];
        const Complex c1 = x[i + 2] + x[i + 3];
        const Complex d1 = x[i + 2] - x[i + 3];
        const Complex t3(d1.imag(), -d1.real());
        x[i] = a1 + c1;
        x[i + 2] = a1 - c1;
        x[i + 1] = b1 + t3;
        x[i + 3] = b1 - t3;
    }
}

// Every stage of a block of n <= tableSize values in bit-reversed order.
void smallTransform(Complex* x, int logN)
{
    const int n = 1 << logN;
    if (n < 2)
        return;
    firstStages(x, n);
    int logM = 3;
    if ((logN - 2) % 2 == 1 && logM <= logN) {
        const Complex* w = stageTwiddles(logM);
        for (int block = 0; block < n; block += 8)
            radix2Pass(x + block, 4, w, 4);
        ++logM;
    }
    for (; logM + 1 <= logN; logM += 2) {
        const int m = 1 << (logM + 1);
        const int q = m / 4;
        const Complex* w1 = stageTwiddles(logM);
        const Complex* w2 = stageTwiddles(logM + 1);
        for (int block = 0; block < n; block += m)
            radix4Pass(x + block, q, w1, w2, w2 + q, q);
    }
}

// Stage M = 2^logM over one block of M values.
void stagePass(Complex* x, int logM)
{
    const int half = 1 << (logM - 1);
    if (logM <= tableStages) {
        radix2Pass(x, half, stageTwiddles(logM), half);
        return;
    }
    const LargeStageTwiddles twiddles(logM);
    std::array<Complex, twiddleRun> w;
    for (int first = 0; first < half; first += twiddleRun) {
        twiddles.run(quint32(first), w.data());
        radix2Pass(x + first, half, w.data(), twiddleRun);
    }
}

// Stages M/2 and M = 2^logM over one block of M values, M > tableSize.
void largeRadix4Pass(Complex* x, int logM)
{
    const int q = 1 << (logM - 2);
    const bool halfFromTable = logM - 1 <= tableStages;
    const LargeStageTwiddles half(halfFromTable ? 1 : logM - 1);
    const LargeStageTwiddles whole(logM);
    std::array<Complex, twiddleRun> w1;
    std::array<Complex, twiddleRun> w2;
    std::array<Complex, twiddleRun> w3;
    for (int first = 0; first < q; first += twiddleRun) {
        if (halfFromTable)
            std::copy_n(stageTwiddles(logM - 1) + first, twiddleRun, w1.data());
        else
            half.run(quint32(first), w1.data());
        whole.run(quint32(first), w2.data());
        whole.run(quint32(first + q), w3.data());
        radix4Pass(x + first, q, w1.data(), w2.data(), w3.data(), twiddleRun);
    }
}

bool isCancelled(const std::atomic<bool>* cancel) { return cancel && cancel->load(std::memory_order_relaxed); }

// Every stage of a block of 2^logN values in bit-reversed order. Large blocks are done as
// four quarters, each while it sits in the cache, then the last two stages over the whole.
void allStages(Complex* x, int logN, const std::atomic<bool>* cancel)
{
    if (logN <= tableStages) {
        smallTransform(x, logN);
        return;
    }
    const int quarter = 1 << (logN - 2);
    for (int i = 0; i < 4; ++i) {
        if (isCancelled(cancel))
            return;
        allStages(x + i * quarter, logN - 2, cancel);
    }
    if (!isCancelled(cancel))
        largeRadix4Pass(x, logN);
}

quint32 reverseBits(quint32 v, int bits)
{
    v = ((v >> 1) & 0x55555555u) | ((v & 0x55555555u) << 1);
    v = ((v >> 2) & 0x33333333u) | ((v & 0x33333333u) << 2);
    v = ((v >> 4) & 0x0F0F0F0Fu) | ((v & 0x0F0F0F0Fu) << 4);
    v = ((v >> 8) & 0x00FF00FFu) | ((v & 0x00FF00FFu) << 8);
    v = (v >> 16) | (v << 16);
    return bits > 0 ? v >> (32 - bits) : 0;
}

// out[reverse(i)] = in[i * s] for i < 2^logN. Large sizes go tile by tile (32 x 32 values),
// so that reads and writes both stay within a few cache lines at a time.
void bitReversedCopy(const Complex* in, ptrdiff_t s, Complex* out, int logN)
{
    constexpr int tileBits = 5;
    constexpr int tile = 1 << tileBits;
    const quint32 n = quint32(1) << logN;
    if (logN < 2 * tileBits) {
        for (quint32 i = 0; i < n; ++i)
            out[reverseBits(i, logN)] = in[ptrdiff_t(i) * s];
        return;
    }
    std::array<quint8, tile> reversed;
    for (int i = 0; i < tile; ++i)
        reversed[size_t(i)] = quint8(reverseBits(quint32(i), tileBits));
    const int middleBits = logN - 2 * tileBits;
    const int highShift = logN - tileBits;
    std::array<Complex, tile * tile> buffer;
    for (quint32 b = 0; b < (quint32(1) << middleBits); ++b) {
        const size_t middle = size_t(b) << tileBits;
        const size_t reversedMiddle = size_t(reverseBits(b, middleBits)) << tileBits;
        for (int a = 0; a < tile; ++a) {
            const Complex* row = in + ptrdiff_t((size_t(a) << highShift) | middle) * s;
            for (int c = 0; c < tile; ++c)
                buffer[size_t(a * tile + c)] = row[ptrdiff_t(c) * s];
        }
        for (int c = 0; c < tile; ++c) {
            Complex* row = out + ((size_t(reversed[size_t(c)]) << highShift) | reversedMiddle);
            for (int a = 0; a < tile; ++a)
                row[reversed[size_t(a)]] = buffer[size_t(a * tile + c)];
        }
    }
}

int log2Of(int n)
{
    int bits = 0;
    while ((1 << bits) < n)
        ++bits;
    return bits;
}

} // namespace

MultithreadFFT::MultithreadFFT(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<MultithreadFFT::Complex*>("MultithreadFFT::Complex*");
    m_thread1 = new QThread(this);
    m_thread2 = new QThread(this);
}

MultithreadFFT::~MultithreadFFT()
{
    // A worker shares its run's flag: it is deleted once its part is done or the run was
    // abandoned, and must not abandon the rest of the run.
    if (m_isWorker)
        endParts();
    else
        clearParts();
}

int MultithreadFFT::threadBudget(int threads, int n)
{
    if (threads == -1) {
        threads = QThread::idealThreadCount();
        if (threads == -1)
            threads = 4;
    }
    int budget = 1;
    while (budget < threads)
        budget *= 2;
    // No part smaller than one element.
    while (budget > 1 && budget > n)
        budget /= 2;
    return budget;
}

void MultithreadFFT::clearParts()
{
    // Whatever still computes for the run in progress stops at its next step.
    if (m_cancel)
        m_cancel->store(true);
    endParts();
}

void MultithreadFFT::endParts()
{
    for (QThread* thread : {m_thread1, m_thread2}) {
        if (thread && thread->isRunning()) {
            thread->quit();
            thread->wait();
        }
    }
    // The workers' threads have ended: nothing of theirs runs any more.
    delete m_worker1;
    delete m_worker2;
    m_worker1 = nullptr;
    m_worker2 = nullptr;
    m_partsDone = 0;
    m_partsExpected = 0;
}

void MultithreadFFT::FFT(Complex* data, Complex* out, int N, int threads)
{
    clearParts();
    m_inverse = false;
    m_reversed.clear();
    m_reversed.shrink_to_fit();
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    run(data, out, N, 1, threads);
}

void MultithreadFFT::iFFT(Complex* data, Complex* out, int N, int threads)
{
    // The old run may still read the reversed copy: it ends first.
    clearParts();
    m_reversed.assign(size_t(std::max(N, 0)), Complex());
    if (N > 0) {
        m_reversed[0] = data[0];
        for (int k = 1; k < N; ++k)
            m_reversed[size_t(k)] = data[N - k];
    }
    m_inverse = true;
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    run(m_reversed.data(), out, N, 1, threads);
}

void MultithreadFFT::_FFT(Complex* data, Complex* out, int N, int s, int threads)
{
    // A worker computes for the run whose flag it was given.
    if (cancelled())
        return;
    endParts();
    run(data, out, N, s, threads);
}

void MultithreadFFT::run(Complex* data, Complex* out, int N, int s, int threads)
{
    ++m_run;
    m_data = data;
    m_out = out;
    m_n = N;
    m_stride = s;
    const int budget = threadBudget(threads, N);
    if (N <= 1 || budget <= 1) {
        if (N == 1)
            out[0] = data[0];
        else if (N > 1)
            partFFT(data, out, N, s);
        if (!cancelled())
            complete();
        return;
    }

    m_partsExpected = 2;
    m_partsDone = 0;
    m_thread1->start();
    m_thread2->start();
    m_worker1 = new MultithreadFFT;
    m_worker2 = new MultithreadFFT;
    for (MultithreadFFT* worker : {m_worker1, m_worker2}) {
        worker->m_cancel = m_cancel;
        worker->m_isWorker = true;
    }
    m_worker1->moveToThread(m_thread1);
    m_worker2->moveToThread(m_thread2);
    connect(this, &MultithreadFFT::startPart1, m_worker1, &MultithreadFFT::_FFT);
    connect(this, &MultithreadFFT::startPart2, m_worker2, &MultithreadFFT::_FFT);
    const quint64 current = m_run;
    for (MultithreadFFT* worker : {m_worker1, m_worker2}) {
        // Queued here; a report of an abandoned run is not counted.
        connect(worker, &MultithreadFFT::finished, this, [this, current] {
            if (current == m_run && !cancelled())
                slotPartFinished();
        });
    }
    emit startPart1(data, out, N / 2, 2 * s, budget / 2);
    emit startPart2(data + s, out + N / 2, N / 2, 2 * s, budget / 2);
}

void MultithreadFFT::partFFT(Complex* data, Complex* out, int N, int s)
{
    if (cancelled())
        return;
    if (N == 1) {
        out[0] = data[0];
        return;
    }
    const int logN = log2Of(N);
    bitReversedCopy(data, s, out, logN);
    allStages(out, logN, m_cancel.get());
    if (cancelled())
        return;
    // One report per sub-transform of N values, as many as a recursion makes; only when
    // somebody listens.
    static const QMetaMethod partSignal = QMetaMethod::fromSignal(&MultithreadFFT::partFinished);
    if (isSignalConnected(partSignal)) {
        for (int i = 1; i < N; ++i)
            emit partFinished();
    }
}

void MultithreadFFT::mergeFFT(Complex* data, Complex* out, int N, int s)
{
    Q_UNUSED(data)
    Q_UNUSED(s)
    if (N >= 2)
        stagePass(out, log2Of(N));
}

void MultithreadFFT::slotPartFinished()
{
    if (++m_partsDone < m_partsExpected)
        return;
    mergeFFT(m_data, m_out, m_n, m_stride);
    endParts();
    complete();
}

void MultithreadFFT::complete()
{
    if (m_inverse) {
        const float n = float(m_n);
        for (int i = 0; i < m_n; ++i)
            m_out[i] /= n;
        m_reversed.clear();
        m_reversed.shrink_to_fit();
        m_inverse = false;
    }
    emit finished();
}
