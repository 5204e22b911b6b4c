#pragma once

#include <QByteArray>
#include <QDebug>
#include <QObject>
#include <QString>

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
// their statistics over spans of time. A file that cannot be read leaves a reader
// without samples.
class WAVEreader : public QObject
{
    Q_OBJECT

public:
    explicit WAVEreader(QString fileName, QObject* parent = nullptr);

    int sampleRate() const { return m_sampleRate; }
    int getChannelsNo() const { return m_channels; }
    int getSamplesNo() const { return m_samples; }
    int bitsPerSample() const { return m_bits; }
    // Why the file was refused; empty when it was read.
    QString errorString() const { return m_error; }
    float getLength() const { return m_sampleRate > 0 ? float(m_samples) / float(m_sampleRate) : 0.f; }
    int sample(double seconds) const { return int(double(m_sampleRate) * seconds); }
    double sec(int index) const { return m_sampleRate > 0 ? double(index) / m_sampleRate : 0; }
    // The raw value of a sample of a channel; 0 outside the audio.
    int value(int sample, int channel) const;
    // A sample as a fraction of full scale; channel -1 is the mean over all channels.
    double sampleValueF(int sample, int channel) const;
    // Fills the summary of the span between two times in seconds; false, with zeros,
    // without samples or for a reversed span.
    bool calculatePlotData(WaveformAudioData* data, float from, float to, int channel) const;

private:
    bool read(const QString& fileName);
    double probe(int sample, int channel) const;

    int m_sampleRate = 0;
    int m_channels = 0;
    int m_bits = 0;
    int m_samples = 0;
    qint64 m_fullScale = 0;
    QByteArray m_data;
    QString m_error;
};
