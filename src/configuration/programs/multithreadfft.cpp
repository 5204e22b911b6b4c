/*
 * Computes a radix-2 Fourier transform and its inverse, split over a binary tree of worker objects
 * with threads of their own. run() either transforms in the calling thread or hands the even and
 * odd samples to two workers, whose queued reports lead to slotPartFinished, the last merge and
 * finished(). One shared flag stops a whole run. The out buffer, and for FFT also data, must stay
 * valid until finished(), and N must be a power of two, since it is halved down to 1.
 */
#include "configuration/programs/multithreadfft.h"

#include <QThread>

#include <algorithm>
#include <cmath>

namespace {

const double minusTwoPi = -2.0 * 3.14159265358979323846;

} // namespace

MultithreadFFT::MultithreadFFT(QObject* parent)
    : QObject(parent)
{
    // Queued signals copy their arguments, so the pointer type used by startPart1 and startPart2
    // must be known to the meta-object system.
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
    // Rounded up to a power of two, as the budget is halved at each split: 6 threads give 8, and
    // with n = 4 that drops to 4.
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
            // The threads end before the workers are deleted, as a worker may still be computing
            // in one.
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
        // Reading the input backwards, with index 0 in place, turns the forward transform into the
        // inverse; complete() then divides by N. Four samples are taken in the order 0, 3, 2, 1.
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
    // Created without a parent, because Qt does not move an object with a parent to another
    // thread.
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
    // The flag alone would not do, since a new run replaces it with an unset one; the run number
    // tells a late report apart.
    const quint64 current = m_run;
    for (MultithreadFFT* worker : {m_worker1, m_worker2}) {
        // Queued here; a report of an abandoned run is not counted.
        connect(worker, &MultithreadFFT::finished, this, [this, current] {
            if (current == m_run && !cancelled())
                slotPartFinished();
        });
    }
    // With N = 8 and s = 1, samples 0, 2, 4, 6 go to out[0..3] and 1, 3, 5, 7 to out[4..7], so the
    // workers write to separate halves.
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
    partFFT(data, out, N / 2, 2 * s);
    partFFT(data + s, out + N / 2, N / 2, 2 * s);
    mergeFFT(data, out, N, s);
    emit partFinished();
}

void MultithreadFFT::mergeFFT(Complex* data, Complex* out, int N, int s)
{
    Q_UNUSED(data)
    Q_UNUSED(s)
    const float step = float(minusTwoPi / N);
    const int half = N / 2;
    for (int k = 0; k < half; ++k) {
        const float theta = float(k) * step;
        const Complex w(std::cos(theta), std::sin(theta));
        const Complex t = w * out[half + k];
        const Complex even = out[k];
        out[k] = even + t;
        out[half + k] = even - t;
    }
}

void MultithreadFFT::slotPartFinished()
{
    if (++m_partsDone < m_partsExpected)
        return;
    mergeFFT(m_data, m_out, m_n, m_stride);
    // The parts are cleared before finished() goes out, so a slot may start the next run at once.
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
