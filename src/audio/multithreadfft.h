#pragma once

#include <QObject>

#include <atomic>
#include <complex>
#include <memory>
#include <vector>

class QThread;

// The discrete Fourier transform and its inverse over a power-of-two number of
// single-precision complex values, split over worker threads as a tree of half-size
// transforms. A budget of one thread computes on the calling thread and reports before
// returning; a larger budget returns at once and reports `finished()` later on the
// engine's own thread. A new run, or the engine's end, abandons the run in progress:
// its workers stop early and its result never arrives.
class MultithreadFFT : public QObject
{
    Q_OBJECT

public:
    using Complex = std::complex<float>;

    explicit MultithreadFFT(QObject* parent = nullptr);
    ~MultithreadFFT() override;

    // -1 becomes the ideal thread count (4 when unknown), then the smallest power of two
    // not below it, at most n.
    static int threadBudget(int threads, int n);

    // Abandons the run in progress, if any: its result never arrives.
    void cancel() { clearParts(); }

public slots:
    void FFT(MultithreadFFT::Complex* data, MultithreadFFT::Complex* out, int N, int threads = -1);
    // Normalised by 1 / N.
    void iFFT(MultithreadFFT::Complex* data, MultithreadFFT::Complex* out, int N, int threads = -1);

signals:
    void finished();
    void partFinished();
    void startPart1(MultithreadFFT::Complex* data, MultithreadFFT::Complex* out, int N, int s, int threads);
    void startPart2(MultithreadFFT::Complex* data, MultithreadFFT::Complex* out, int N, int s, int threads);

private slots:
    void _FFT(MultithreadFFT::Complex* data, MultithreadFFT::Complex* out, int N, int s, int threads);
    void partFFT(MultithreadFFT::Complex* data, MultithreadFFT::Complex* out, int N, int s);
    void mergeFFT(MultithreadFFT::Complex* data, MultithreadFFT::Complex* out, int N, int s);
    void slotPartFinished();

private:
    using CancelFlag = std::shared_ptr<std::atomic<bool>>;

    // Abandons the run in progress: its workers stop early, their threads end, and the
    // workers are deleted.
    void clearParts();
    // Ends the threads and deletes the workers of a run whose parts are done.
    void endParts();
    void run(Complex* data, Complex* out, int N, int s, int threads);
    void complete();
    bool cancelled() const { return m_cancel && m_cancel->load(std::memory_order_relaxed); }

    int m_partsDone = 0;
    int m_partsExpected = 0;
    MultithreadFFT* m_worker1 = nullptr;
    MultithreadFFT* m_worker2 = nullptr;
    QThread* m_thread1 = nullptr;
    QThread* m_thread2 = nullptr;
    Complex* m_data = nullptr;
    Complex* m_out = nullptr;
    int m_n = 0;
    int m_stride = 1;
    bool m_inverse = false;
    bool m_isWorker = false;
    std::vector<Complex> m_reversed;
    // Shared with the workers of one run; set when the run is abandoned.
    CancelFlag m_cancel;
    // Counts the runs, so that a report of an abandoned run is recognised.
    quint64 m_run = 0;
};

Q_DECLARE_METATYPE(MultithreadFFT::Complex*)
