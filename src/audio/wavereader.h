#pragma once

#include "audio/multithreadfft.h"

#include <QByteArray>
#include <QDebug>
#include <QLoggingCategory>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVector>

#include <vector>

Q_DECLARE_LOGGING_CATEGORY(waveReaderLog)

// The summary of a span of audio for one pixel column of a waveform: when `singleValue`
// is set only `maxValue` holds a value.
struct WaveformAudioData
{
    double maxValue = 0;
    double minValue = 0;
    double meanValue = 0;
    bool singleValue = false;
};

QDebug operator<<(QDebug debug, const WaveformAudioData& data);

// An uncompressed PCM WAVE file read completely into memory: its length, its samples and
// their statistics over spans of time, and a band-pass filtered copy computed through a
// Fourier transform on worker threads. While the filter is on, every read answers from
// the filtered copy. A file that cannot be read leaves a reader without samples; the
// reason is logged.
class WAVEreader : public QObject
{
    Q_OBJECT

public:
    explicit WAVEreader(QString fileName, QObject* parent = nullptr);
    // The format and samples only: no filter and no transform engine.
    WAVEreader(const WAVEreader& other);
    ~WAVEreader() override;

    int sampleRate() const { return m_sampleRate; }
    int getChannelsNo() const { return m_channels; }
    int getSamplesNo() const { return m_samples; }
    int bitsPerSample() const { return m_bits; }
    qint64 fullScale() const { return m_fullScale; }
    // Why the file was refused; empty when it was read.
    QString errorString() const { return m_error; }
    float getLength() const { return m_sampleRate > 0 ? float(m_samples) / float(m_sampleRate) : 0.f; }
    // The sample at a time, truncated toward zero and kept within the int range.
    int sample(double seconds) const;
    double sec(int index) const { return m_sampleRate > 0 ? double(index) / m_sampleRate : 0; }

    // The raw value of a sample of a channel; 0 outside the audio.
    int value(int sample, int channel) const;
    void setValue(int sample, int channel, int value);
    float valueToF(int value) const;
    int valueToInt(float fraction) const;
    // A sample as a fraction of full scale; channel -1 is the mean over all channels.
    float valueF(float seconds, int channel) const;
    double sampleValueF(int sample, int channel) const;
    // Root mean square and largest absolute value of the probes of a span (at most 200).
    // `oneSide` tells whether the span stays on one side of zero (within 0.01).
    float meanValueF(float from, float to, int channel) const;
    float maxValueF(float from, float to, int channel, bool* oneSide = nullptr) const;
    // Fills the summary of the span between two times in seconds; false, with zeros,
    // without samples or for a reversed span.
    bool calculatePlotData(WaveformAudioData* data, float from, float to, int channel) const;
    // One point per sample: the time in milliseconds and the mean over the channels.
    QVector<QPointF> getValues() const;

    bool isFiltered() const { return m_filtered; }
    // The probes a span statistic reads (for the statistics and their tests).
    QVector<int> probeSamples(float from, float to) const;

public slots:
    // Starts the band-pass filter (Hz); `filterFinished` once the filtered copy is in place.
    void passBand(float from, float to);
    // Switches the filter off; a transform still running is abandoned.
    void clearFilter();
    void fftFinished();

signals:
    void filterFinished();

private:
    bool read(const QString& fileName);
    const WAVEreader* source() const { return m_filtered && m_filteredCopy ? m_filteredCopy : this; }
    double probe(int index, int channel) const;
    void abandonTransform();

    int m_sampleRate = 0;
    int m_channels = 0;
    int m_bits = 0;
    int m_bytesPerSample = 0;
    int m_samples = 0;
    qint64 m_fullScale = 0;
    QByteArray m_data;
    QString m_error;

    bool m_filtered = false;
    WAVEreader* m_filteredCopy = nullptr;
    MultithreadFFT* m_fft = nullptr;
    std::vector<MultithreadFFT::Complex> m_time;
    std::vector<MultithreadFFT::Complex> m_spectrum;
    int m_transformSize = 0;
    float m_bandLow = 0;
    float m_bandHigh = 0;
    int m_filterState = -1;
};
