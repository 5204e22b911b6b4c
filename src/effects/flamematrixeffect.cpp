/*
 * Simulates rising heat on a grid of cells and steps and turns it into channel values on reading.
 * recalculate() fills the grid for all steps in advance, each step from the one before, so
 * changing the ball count, ball size or fade runs the whole simulation again. The gradient is
 * applied only in gradientValue(), which is why setGradient() needs no recalculation. Rows count
 * downwards, with the bottom edge of the picture at height - 1.
 */
#include "effects/flamematrixeffect.h"

#include "core/clock.h"
#include "core/randomsource.h"
#include "effects/effectstops.h"

#include <algorithm>
#include <cmath>

FlameMatrixEffect::FlameMatrixEffect(QObject* parent)
    : MatrixDynamicEffect(parent)
{
    m_size = QSize(20, 20);
    m_stepsCount = 40;
    m_length = 2.0f;
    setName(tr("Flame"));
    RandomSource::instance()->seed(quint32(Clock::instance()->currentDateTimeUtc().toSecsSinceEpoch()));
    m_gradient = {{0.0f, Qt::black},           {0.155f, Qt::black},
                  {0.267f, QColor(255, 65, 0)}, {0.567f, QColor(255, 170, 0)},
                  {0.802f, QColor(255, 228, 0)}, {1.0f, Qt::white}};

    m_iconName = QStringLiteral("ef_fla_n");
    // Comes after the size and step count are set, since both shape the grid.
    recalculate();
}

FlameMatrixEffect::~FlameMatrixEffect() = default;

// Has to match the area and step count that recalculate() reserves. A 20 x 20 picture with ball
// size 2 and 40 steps needs 24 x 24 cells over 62 steps, for one channel.
qint64 FlameMatrixEffect::gridBytes(QSize size, int steps) const
{
    const int s = m_flameballSize;
    return MatrixGrid::bytesFor(QRect(-s, -s, size.width() + 2 * s, size.height() + 2 * s),
                                steps + size.height() + s, 1);
}

void FlameMatrixEffect::setGradient(QList<QPair<float, QColor>> stops) { m_gradient = stops; }

void FlameMatrixEffect::setFlameballsCount(int count)
{
    m_flameballsCount = std::max(0, count);
    recalculate();
}

void FlameMatrixEffect::setFlameballSize(int size)
{
    // The heat of a ball is divided by its size.
    size = std::max(1, size);
    // gridBytes() reads the member, so the new size is in place before acceptGrid() is asked. A
    // refusal restores the former size, and the signal lets editors show it again.
    const int former = m_flameballSize;
    m_flameballSize = size;
    if (!acceptGrid(m_size, m_stepsCount)) {
        m_flameballSize = former;
        emit settingsChanged();
        return;
    }
    recalculate();
}

void FlameMatrixEffect::setFade(float fade)
{
    m_fade = fade;
    recalculate();
}

void FlameMatrixEffect::recalculate()
{
    const int w = m_size.width();
    const int h = m_size.height();
    const int s = m_flameballSize;
    const int n = m_stepsCount;
    // The margin of one ball size lets balls reach past the edges. The steps before 0 are a
    // warm-up: heat climbs at least one row per step, so it has had time to reach the top when
    // step 0 is shown.
    if (!reserveGrid(QRect(-s, -s, w + 2 * s, h + 2 * s), -h - s, n + h + s, {m_flameChannel}))
        return;
    RandomSource* random = RandomSource::instance();
    const auto value = [this](int step, int x, int y) { return m_grid.value(step, x, y, m_flameChannel); };
    QVector<double> attenuation(h + s + 1);
    // The cooling factor depends on the row alone, so it is worked out once. With fade 0.9 and
    // height 20 the bottom row keeps 0.9 of its heat per step, row 0 about 0.995. The exponent's
    // divisor is at least 1, as y stays below h.
    for (int y = -s; y < h; ++y)
        attenuation[y + s] = std::pow(double(m_fade), 1.0 / double(h - y));
    QVector<int> balls(std::max(0, m_flameballsCount));

    for (int step = -h - s; step < n; ++step) {
        for (int x = -s; x < w + s; ++x) {
            for (int y = h - 1; y >= -s; --y) {
                // Only the previous step is read, so the order of cells within a step does not
                // matter. The cell below weighs 1, and its left and right neighbours, the cell two
                // below and the cell itself weigh 0.5 each.
                const int c = value(step - 1, x, y + 1);
                const int l = value(step - 1, x - 1, y + 1);
                const int r = value(step - 1, x + 1, y + 1);
                const int d = value(step - 1, x, y + 2);
                const int u = value(step - 1, x, y);
                int sum = 0;
                float divisor = 0;
                if (x > 0) {
                    sum = int(float(c) + 0.5f * float(l));
                    if (x < w - 1) {
                        sum = int(float(sum) + 0.5f * float(r));
                        // The divisor is the sum of the weights used: 3 inside, 2.5 where one side
                        // neighbour is left out, 2 where both are.
                        divisor = 3.0f;
                    } else {
                        divisor = 2.5f;
                    }
                } else {
                    sum = c;
                    if (x < w - 1) {
                        sum = int(float(sum) + 0.5f * float(r));
                        divisor = 2.5f;
                    } else {
                        divisor = 2.0f;
                    }
                }
                sum = int(float(sum) + 0.5f * float(d));
                sum = int(float(sum) + 0.5f * float(u));
                const int v = int(float(sum) / divisor);
                const int heat = int(float(v) * float(attenuation[y + s]));
                m_grid.setValue(step, x, y, m_flameChannel, std::clamp(heat, 0, 255));
            }
        }
        // The balls land in new columns at every step, from 0 to w - 1.
        for (int& ball : balls)
            ball = random->bounded(w);
        for (int x = -s; x < w + s; ++x) {
            // Must follow the spreading above, which would overwrite the balls. The rows from h on
            // lie below the picture and are filled only here; the next step draws heat from them.
            for (int y = h + s - 1; y >= h - s; --y) {
                int current = value(step, x, y);
                for (int ball : qAsConst(balls)) {
                    const float distance = float(std::sqrt(double((y - (h - 1)) * (y - (h - 1)) + (x - ball) * (x - ball))));
                    // Heat falls off linearly from the centre in row h - 1: for size 2 it is 255
                    // there, 127 one cell away and 0 at two.
                    const int heat = std::clamp(int((float(s) - distance) * 255.0f / float(s)), 0, 255);
                    // The maximum keeps a ball from cooling cells that are already hotter, and
                    // overlapping balls from adding up.
                    current = std::max(current, heat);
                }
                m_grid.setValue(step, x, y, m_flameChannel, std::clamp(current, 0, 255));
            }
        }
    }
}

int FlameMatrixEffect::gradientValue(int step, int x, int y, ChannelItem::channel_type_enum channel) const
{
    float pos = float(getGridValue(step, x, y, m_flameChannel)) / 255.0f;
    if (pos < 0)
        pos = 0;
    if (pos >= 1)
        pos = 0.99f;
    switch (channel) {
    case ChannelItem::ColorRed:
    case ChannelItem::ColorGreen:
    case ChannelItem::ColorBlue: {
        // Heat 51 is position 0.2, which in the initial gradient lies between black at 0.155 and
        // orange at 0.267 and gives (102, 26, 0).
        const QColor colour = EffectStops::colorAt(pos, m_gradient, false);
        return channel == ChannelItem::ColorRed ? colour.red()
               : channel == ChannelItem::ColorGreen ? colour.green()
                                                    : colour.blue();
    }
    case ChannelItem::ColorAmber:
    case ChannelItem::ColorWW:
    case ChannelItem::ColorNW:
    case ChannelItem::ColorCW:
    case ChannelItem::Multicolor:
    case ChannelItem::WhiteBalance:
    case ChannelItem::Brightness:
    case ChannelItem::Dimmer:
    case ChannelItem::Water:
        // Brings the position back to 0..255, rounding so that a float error does not lose a
        // level.
        return int(std::floor(pos * 255.0f + 0.5f));
    default:
        return 0;
    }
}

int FlameMatrixEffect::getGradientValue(int step, int x, int y, ChannelItem::channel_type_enum channel)
{
    return gradientValue(step, x, y, channel);
}

int FlameMatrixEffect::getValue(float x, float y, float t, ChannelItem::channel_type_enum type) const
{
    const int step = stepAt(t);
    int fixed = 0;
    // A disabled channel answers its fixed value whatever the heat of the cell.
    if (!m_channelSettings.isChannelEnabled(type, fixed))
        return fixed;
    const QPoint cell = cellAt(x, y);
    return gradientValue(step, cell.x(), cell.y(), type);
}
