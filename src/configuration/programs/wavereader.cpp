#include "configuration/programs/wavereader.h"

#include <QDataStream>
#include <QFile>

#include <cmath>

QDebug operator<<(QDebug debug, const WaveformAudioData& data)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "WaveformAudioData maxValue " << data.maxValue << " minValue " << data.minValue
                    << " meanValue " << data.meanValue;
    return debug;
}

WAVEreader::WAVEreader(QString fileName, QObject* parent) : QObject(parent)
{
    if (!read(fileName)) {
        m_samples = 0;
        m_fullScale = 0;
        m_data.clear();
    }
}

namespace {

// Walks the chunks from offset 12 to the one named; false at the end of the file.
bool findWaveChunk(QDataStream& in, QIODevice& file, const char* name, quint32* size)
{
    file.seek(12);
    for (;;) {
        char id[4];
        if (in.readRawData(id, 4) != 4)
            return false;
        quint32 length = 0;
        in >> length;
        if (in.status() != QDataStream::Ok)
            return false;
        if (qstrncmp(id, name, 4) == 0) {
            *size = length;
            return true;
        }
        if (!file.seek(file.pos() + length))
            return false;
    }
}

} // namespace

bool WAVEreader::read(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = tr("File not open");
        return false;
    }
    QDataStream in(&file);
    in.setByteOrder(QDataStream::LittleEndian);
    char tag[4];
    if (in.readRawData(tag, 4) != 4 || qstrncmp(tag, "RIFF", 4) != 0) {
        m_error = tr("Not RIFF");
        return false;
    }
    quint32 riffSize = 0;
    in >> riffSize;
    if (in.readRawData(tag, 4) != 4 || qstrncmp(tag, "WAVE", 4) != 0) {
        m_error = tr("Not WAVE");
        return false;
    }
    quint32 size = 0;
    if (!findWaveChunk(in, file, "fmt ", &size)) {
        m_error = tr("fmt not found");
        return false;
    }
    if (size != 16) {
        m_error = tr("Invalid fmt size");
        return false;
    }
    quint16 format = 0;
    qint16 channels = 0;
    qint32 rate = 0;
    qint32 byteRate = 0;
    quint16 blockAlign = 0;
    qint16 bits = 0;
    in >> format >> channels >> rate >> byteRate >> blockAlign >> bits;
    m_channels = channels;
    m_sampleRate = rate;
    m_bits = bits;
    if (format != 1) {
        m_error = tr("Not PCM");
        return false;
    }
    if (channels <= 0) {
        m_error = tr("Invalid channels number");
        return false;
    }
    if (rate <= 0) {
        m_error = tr("Invalid sample rate");
        return false;
    }
    if (bits <= 0 || bits % 8 != 0) {
        m_error = tr("Invalid bits per sample");
        return false;
    }
    if (qint64(bits) * rate * channels / 8 != byteRate) {
        m_error = tr("Invalid byte rate");
        return false;
    }
    if (!findWaveChunk(in, file, "data", &size) || size >= 0x80000000u) {
        m_error = tr("Data not found");
        return false;
    }
    // A data chunk that claims more than the file holds gives what the file holds.
    m_data = file.read(size);
    m_fullScale = qint64(1) << (bits - 1);
    m_samples = int(m_data.size() / (qint64(channels) * (bits / 8)));
    return true;
}

int WAVEreader::value(int sample, int channel) const
{
    if (m_samples <= 0 || sample < 0 || sample >= m_samples || channel < 0 || channel >= m_channels)
        return 0;
    const int bytes = m_bits / 8;
    const auto* p = reinterpret_cast<const unsigned char*>(m_data.constData())
        + (qint64(sample) * m_channels + channel) * bytes;
    switch (m_bits) {
    case 8: return int(p[0]) - 128;
    case 16: return qint16(quint16(p[0]) | quint16(p[1]) << 8);
    case 24: {
        const qint32 v = qint32(quint32(p[0]) << 8 | quint32(p[1]) << 16 | quint32(p[2]) << 24);
        return v >> 8;
    }
    case 32: return qint32(quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24);
    default: return 0;
    }
}

double WAVEreader::sampleValueF(int sample, int channel) const
{
    if (m_fullScale == 0)
        return 0;
    if (channel >= 0)
        return double(value(sample, channel)) / double(m_fullScale);
    double sum = 0;
    for (int c = 0; c < m_channels; ++c)
        sum += double(value(sample, c)) / double(m_fullScale);
    return m_channels > 0 ? sum / m_channels : 0;
}

double WAVEreader::probe(int index, int channel) const
{
    const float seconds = m_sampleRate > 0 ? float(index) / float(m_sampleRate) : 0.f;
    return sampleValueF(sample(double(seconds)), channel);
}

bool WAVEreader::calculatePlotData(WaveformAudioData* data, float from, float to, int channel) const
{
    if (!data)
        return false;
    const int s0 = int(double(from) * m_sampleRate);
    const int s1 = int(double(to) * m_sampleRate);
    if (m_samples <= 0 || s1 < s0) {
        *data = WaveformAudioData();
        return false;
    }
    if (s0 == s1) {
        data->maxValue = sampleValueF(s0, channel);
        data->singleValue = true;
        return true;
    }
    const int span = s1 - s0;
    const int step = span >= 100 ? span / 100 : 1;
    double maximum = -2;
    double minimum = 2;
    double squares = 0;
    int count = 0;
    for (int i = s0; i <= s1; i += step) {
        const double v = probe(i, channel);
        maximum = qMax(maximum, v);
        minimum = qMin(minimum, v);
        squares += v * v;
        ++count;
    }
    data->meanValue = std::sqrt(squares / count);
    data->maxValue = maximum;
    if (minimum == maximum || minimum >= 0) {
        data->singleValue = true;
    } else {
        data->minValue = minimum;
        data->singleValue = false;
    }
    return true;
}
