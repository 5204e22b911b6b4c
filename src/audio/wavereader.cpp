/*
 * Loads a PCM WAV file into a byte array, answers sample, level and plot queries from it, and can
 * replace what those queries see with a band-pass filtered copy. The constructor parses the file,
 * and a failed parse leaves zero samples, so later reads give 0. The level and plot queries go
 * down through sampleValueF() to value(), which switches to the filtered copy once one is
 * installed. passBand() starts a forward transform and returns to its caller; fftFinished() then
 * runs twice, first to cut the spectrum and start the inverse, then to build the copy and emit
 * filterFinished(). m_filterState links these steps.
 */
#include "audio/wavereader.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

Q_LOGGING_CATEGORY(waveReaderLog, "nv.wavereader")

QDebug operator<<(QDebug debug, const WaveformAudioData& data)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "WaveformAudioData maxValue " << data.maxValue << " minValue " << data.minValue
                    << " meanValue " << data.meanValue;
    return debug;
}

namespace {

// A float-to-int conversion that never leaves the int range (NaN gives 0).
int clampedInt(double value)
{
    if (std::isnan(value))
        return 0;
    // The bounds are tested while the value is still a double, because converting an out-of-range
    // double to int is undefined behaviour.
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

// Walks the chunks from offset 12 to the one named; false at the end of the file. A chunk
// of odd size is followed by a pad byte.
bool findWaveChunk(QDataStream& in, QIODevice& file, const char* name, quint32* size)
{
    // Offset 12 is just past the RIFF tag, its size and the WAVE tag. Each search restarts there,
    // so the order of the chunks in the file does not matter. On success the file stands at the
    // first byte of the chunk's body.
    if (!file.seek(12))
        return false;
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
        // Computed in 64 bits, so a length near 4 GiB cannot wrap round to an earlier offset. A
        // body of 5 bytes starting at 20 puts the next chunk at 26.
        const qint64 next = file.pos() + qint64(length) + (length & 1);
        if (next > file.size() || !file.seek(next))
            return false;
    }
}

} // namespace

WAVEreader::WAVEreader(QString fileName, QObject* parent)
    : QObject(parent)
{
    m_fft = new MultithreadFFT;
    connect(m_fft, &MultithreadFFT::finished, this, &WAVEreader::fftFinished);
    // The parser may already have stored the channels, rate and depth when it fails. Zero samples
    // and a zero full scale are what make later queries return 0, while m_error keeps the reason.
    if (!read(fileName)) {
        qCWarning(waveReaderLog).noquote() << fileName << m_error;
        m_samples = 0;
        m_fullScale = 0;
        m_data.clear();
    }
}

// Copies the format and the sample bytes but not the filter band, the transform arrays or the
// filtered copy. fftFinished() uses it to get a buffer of the right size and layout to overwrite.
WAVEreader::WAVEreader(const WAVEreader& other)
    : QObject(other.parent())
    , m_sampleRate(other.m_sampleRate)
    , m_channels(other.m_channels)
    , m_bits(other.m_bits)
    , m_bytesPerSample(other.m_bytesPerSample)
    , m_samples(other.m_samples)
    , m_fullScale(other.m_fullScale)
    , m_data(other.m_data)
{
    m_data.detach();
}

WAVEreader::~WAVEreader()
{
    // The engine ends its run before the arrays it works on go.
    delete m_fft;
    m_fft = nullptr;
    delete m_filteredCopy;
}

bool WAVEreader::read(const QString& fileName)
{
    // Only a regular file: a device or a pipe could block or never end.
    if (!QFileInfo(fileName).isFile()) {
        m_error = tr("File not open");
        return false;
    }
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
    // The product is taken in 64 bits because the header's fields could overflow an int. For 16
    // bits, 44100 Hz and 2 channels it is 176400 bytes per second.
    if (qint64(bits) * rate * channels / 8 != qint64(byteRate)) {
        m_error = tr("Invalid byte rate");
        return false;
    }
    // Refusing sizes of 2 GiB and more keeps the sample count below within an int.
    if (!findWaveChunk(in, file, "data", &size) || size >= 0x80000000u) {
        m_error = tr("Data not found");
        return false;
    }
    // A data chunk that claims more than the file holds gives what the file holds.
    const qint64 present = std::min<qint64>(size, file.size() - file.pos());
    m_data = file.read(std::max<qint64>(present, 0));
    m_bytesPerSample = bits / 8;
    // Only the depths whose samples can be read have a full scale; others read as silence.
    if (bits == 8 || bits == 16 || bits == 24 || bits == 32)
        m_fullScale = qint64(1) << (bits - 1);
    // Counts frames of one sample per channel, and an incomplete last frame is dropped: 10 bytes
    // of 16-bit stereo give 2. The divisor cannot be zero, since the channels and bits were
    // checked above.
    m_samples = int(m_data.size() / (qint64(channels) * m_bytesPerSample));
    return true;
}

int WAVEreader::sample(double seconds) const
{
    // Truncates towards zero and does not limit the result to the file's length; value() answers 0
    // for an index outside it.
    return clampedInt(double(m_sampleRate) * seconds);
}

int WAVEreader::value(int sample, int channel) const
{
    // Redirecting here lets the queries built on this method see the filtered sound without
    // knowing about it.
    if (m_filtered && m_filteredCopy)
        return m_filteredCopy->value(sample, channel);
    if (m_samples <= 0 || sample < 0 || sample >= m_samples || channel < 0 || channel >= m_channels)
        return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(m_data.constData())
                    + (qint64(sample) * m_channels + channel) * m_bytesPerSample;
    // Samples are little-endian, and 8-bit ones are unsigned with 128 as silence, so byte 0 reads
    // as -128.
    switch (m_bits) {
    case 8:
        return int(p[0]) - 128;
    case 16:
        return qint16(quint16(p[0]) | quint16(quint16(p[1]) << 8));
    case 24:
        // The three bytes go into the top of a 32-bit word so that the shift back down extends the
        // sign: FF FF FF becomes -256, then -1.
        return qint32(quint32(p[0]) << 8 | quint32(p[1]) << 16 | quint32(p[2]) << 24) >> 8;
    case 32:
        return qint32(quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24);
    default:
        return 0;
    }
}

// Writes to this object's own bytes, even while value() is reading from a filtered copy.
// Out-of-range indices are ignored and values are clamped to the depth, so 40000 in a 16-bit file
// is stored as 32767.
void WAVEreader::setValue(int sample, int channel, int value)
{
    if (m_samples <= 0 || sample < 0 || sample >= m_samples || channel < 0 || channel >= m_channels)
        return;
    auto* p = reinterpret_cast<unsigned char*>(m_data.data()) + (qint64(sample) * m_channels + channel) * m_bytesPerSample;
    switch (m_bits) {
    case 8:
        p[0] = static_cast<unsigned char>(std::clamp(value, -128, 127) + 128);
        break;
    case 16: {
        const auto v = static_cast<quint16>(std::clamp(value, -32768, 32767));
        p[0] = static_cast<unsigned char>(v);
        p[1] = static_cast<unsigned char>(v >> 8);
        break;
    }
    case 24: {
        const auto v = static_cast<quint32>(std::clamp(value, -8388608, 8388607));
        p[0] = static_cast<unsigned char>(v);
        p[1] = static_cast<unsigned char>(v >> 8);
        p[2] = static_cast<unsigned char>(v >> 16);
        break;
    }
    case 32: {
        const auto v = static_cast<quint32>(value);
        for (int i = 0; i < 4; ++i)
            p[i] = static_cast<unsigned char>(v >> (8 * i));
        break;
    }
    default:
        break;
    }
}

float WAVEreader::valueToF(int value) const
{
    return m_fullScale == 0 ? 0.f : float(double(value) / double(m_fullScale));
}

int WAVEreader::valueToInt(float fraction) const
{
    // A fraction of 1.0 gives 32768 at 16 bits, one above the largest sample; setValue() clamps it
    // when it is stored.
    return clampedInt(double(m_fullScale) * double(fraction));
}

double WAVEreader::sampleValueF(int sample, int channel) const
{
    if (m_fullScale == 0)
        return 0;
    if (channel >= 0)
        return double(value(sample, channel)) / double(m_fullScale);
    // A negative channel asks for the average over the channels, as getValues() does with -1.
    double sum = 0;
    for (int c = 0; c < m_channels; ++c)
        sum += double(value(sample, c)) / double(m_fullScale);
    return m_channels > 0 ? sum / m_channels : 0;
}

float WAVEreader::valueF(float seconds, int channel) const
{
    return float(sampleValueF(sample(double(seconds)), channel));
}

double WAVEreader::probe(int index, int channel) const
{
    // Going through float seconds makes a probe read the same sample that valueF() reads for that
    // time. A rate of zero falls back to sample 0.
    const float seconds = m_sampleRate > 0 ? float(index) / float(m_sampleRate) : 0.f;
    return sampleValueF(sample(double(seconds)), channel);
}

QVector<int> WAVEreader::probeSamples(float from, float to) const
{
    int s0 = sample(double(from));
    int s1 = sample(double(to));
    if (s1 < s0)
        std::swap(s0, s1);
    const qint64 span = qint64(s1) - s0;
    // Both ends are in range and long spans are thinned, so the cost stays bounded: a span of 250
    // steps by 2 and gives 126 probes, and no span gives more than 200. The 64-bit counter lets
    // the loop pass the largest int without overflow.
    const qint64 step = span >= 100 ? span / 100 : 1;
    QVector<int> probes;
    for (qint64 i = s0; i <= s1; i += step)
        probes.append(int(i));
    return probes;
}

float WAVEreader::meanValueF(float from, float to, int channel) const
{
    const QVector<int> probes = probeSamples(from, to);
    if (probes.isEmpty())
        return 0.f;
    float squares = 0;
    for (int index : probes) {
        const float v = float(probe(index, channel));
        squares += v * v;
    }
    // This is the root mean square, not the plain average: probes of 0.5 and -0.5 give 0.5.
    return std::sqrt(squares / float(probes.size()));
}

float WAVEreader::maxValueF(float from, float to, int channel, bool* oneSide) const
{
    if (oneSide)
        *oneSide = true;
    if (m_fullScale == 0 || m_channels <= 0)
        return 0.f;
    float largest = 0;
    bool first = true;
    bool positive = false;
    for (int index : probeSamples(from, to)) {
        const float v = float(probe(index, channel));
        largest = std::max(largest, std::fabs(v));
        // The first probe fixes the side, with 0 counted as not positive. A later probe clears the
        // flag if it lies more than 0.01 beyond zero on the other side, so faint noise does not.
        if (first) {
            positive = v > 0;
            first = false;
        } else if (oneSide && ((positive && v < -0.01f) || (!positive && v > 0.01f))) {
            *oneSide = false;
        }
    }
    return largest;
}

bool WAVEreader::calculatePlotData(WaveformAudioData* data, float from, float to, int channel) const
{
    if (!data)
        return false;
    const int s0 = sample(double(from));
    const int s1 = sample(double(to));
    // Unlike probeSamples(), which swaps its ends, a reversed range is refused here and the result
    // is reset.
    if (m_samples <= 0 || s1 < s0) {
        *data = WaveformAudioData();
        return false;
    }
    // For a single sample just the maximum and the flag are written; the other fields keep what
    // the caller passed in.
    if (s0 == s1) {
        data->maxValue = sampleValueF(s0, channel);
        data->singleValue = true;
        return true;
    }
    // Sample fractions lie between -1 and 1, so the first probe replaces both starting values.
    double maximum = -2;
    double minimum = 2;
    double squares = 0;
    const QVector<int> probes = probeSamples(from, to);
    for (int index : probes) {
        const double v = probe(index, channel);
        maximum = std::max(maximum, v);
        minimum = std::min(minimum, v);
        squares += v * v;
    }
    data->meanValue = std::sqrt(squares / probes.size());
    data->maxValue = maximum;
    // A range that does not go below zero, or is constant, is drawn from its maximum alone, and
    // minValue is left untouched.
    if (minimum == maximum || minimum >= 0) {
        data->singleValue = true;
    } else {
        data->minValue = minimum;
        data->singleValue = false;
    }
    return true;
}

QVector<QPointF> WAVEreader::getValues() const
{
    QVector<QPointF> points;
    if (m_samples <= 0 || m_sampleRate <= 0)
        return points;
    points.reserve(m_samples);
    const float msPerSample = getLength() * 1000.f / float(m_samples);
    for (int i = 0; i < m_samples; ++i) {
        const float seconds = float(i) / float(m_sampleRate);
        points.append(QPointF(double(float(i) * msPerSample), sampleValueF(sample(double(seconds)), -1)));
    }
    return points;
}

void WAVEreader::abandonTransform()
{
    // The engine stops its workers before the arrays they read and write are released.
    if (m_fft)
        m_fft->cancel();
    m_time.clear();
    m_time.shrink_to_fit();
    m_spectrum.clear();
    m_spectrum.shrink_to_fit();
    // -1 means no transform is pending, 0 that the forward one is running and 1 that the inverse
    // one is. At -1, fftFinished() does nothing.
    m_filterState = -1;
}

void WAVEreader::passBand(float from, float to)
{
    // The old run and the old copy go first, so that the value() calls below read the unfiltered
    // samples and a new band does not build on the previous one.
    abandonTransform();
    delete m_filteredCopy;
    m_filteredCopy = nullptr;
    m_filtered = false;
    // Depths without a full scale read as silence: nothing to filter.
    if (m_channels <= 0 || m_samples <= 0 || m_fullScale == 0 || !m_fft)
        return;
    // The state, band and size must be set before FFT() is called, because with a budget of one
    // thread the engine reports before that call returns.
    m_filterState = 0;
    m_bandLow = from;
    m_bandHigh = to;
    // The engine needs a power-of-two length, so 5 samples use 8 slots and the rest stay zero.
    // Channel 0 alone is transformed.
    int n = 1;
    while (n < m_samples)
        n *= 2;
    m_transformSize = n;
    m_time.assign(size_t(n), MultithreadFFT::Complex());
    m_spectrum.assign(size_t(n), MultithreadFFT::Complex());
    for (int i = 0; i < m_samples; ++i)
        m_time[size_t(i)] = MultithreadFFT::Complex(float(double(value(i, 0)) / double(m_fullScale)), 0.f);
    m_fft->FFT(m_time.data(), m_spectrum.data(), n);
}

void WAVEreader::clearFilter()
{
    // A run still in progress is abandoned: its result is not installed.
    abandonTransform();
    m_filtered = false;
    delete m_filteredCopy;
    m_filteredCopy = nullptr;
}

void WAVEreader::fftFinished()
{
    const int n = m_transformSize;
    if (m_filterState == 0) {
        // Advanced before iFFT() starts, since that call too may report before it returns and
        // re-enter this slot.
        m_filterState = 1;
        const float rate = float(m_sampleRate);
        const int lastDirect = std::min(n / 2, n - 1);
        for (int k = 0; k < n; ++k) {
            // Bins above the middle mirror those below it. With n = 8 at 8000 Hz, bin 6 counts as
            // 2000 Hz, like bin 2, so both halves of a pair are kept or cut together and the
            // inverse stays real apart from rounding.
            const float frequency = k <= lastDirect ? float(k) / float(n) * rate : rate - float(k) / float(n) * rate;
            if (frequency < m_bandLow || frequency > m_bandHigh)
                m_spectrum[size_t(k)] = MultithreadFFT::Complex();
        }
        m_fft->iFFT(m_spectrum.data(), m_time.data(), n);
    } else if (m_filterState == 1) {
        m_filterState = -1;
        auto* copy = new WAVEreader(*this);
        for (int j = 0; j < m_samples; ++j) {
            const MultithreadFFT::Complex& z = m_time[size_t(j)];
            // Takes the magnitude with the sign of the real part, which folds in the small
            // imaginary remainder. The inverse is already normalised, so no scaling is needed
            // here.
            const float s = std::copysign(std::abs(z), z.real());
            const int filtered = copy->valueToInt(s);
            // The one filtered signal goes to each channel, so the copy keeps the file's layout
            // but its channels are identical.
            for (int c = 0; c < m_channels; ++c)
                copy->setValue(j, c, filtered);
        }
        m_time.clear();
        m_time.shrink_to_fit();
        m_spectrum.clear();
        m_spectrum.shrink_to_fit();
        delete m_filteredCopy;
        m_filteredCopy = copy;
        m_filtered = true;
        // Emitted last, when the copy is installed and the state is idle, so a connected slot can
        // read filtered values or start another filter.
        emit filterFinished();
    }
}
