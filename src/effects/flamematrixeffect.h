#pragma once

#include "effects/matrixdynamiceffect.h"

#include <QColor>
#include <QList>
#include <QPair>

// Fire burning up from the bottom edge: a heat simulation per cell and step, coloured
// through a gradient only when a value is asked for.
class FlameMatrixEffect : public MatrixDynamicEffect
{
    Q_OBJECT

public:
    explicit FlameMatrixEffect(QObject* parent = nullptr);
    ~FlameMatrixEffect() override;

    int getValue(float x, float y, float t, ChannelItem::channel_type_enum type) const override;
    using MatrixDynamicEffect::getValue;

    QList<QPair<float, QColor>> gradient() const { return m_gradient; }
    int flameballsCount() const { return m_flameballsCount; }
    int flameballSize() const { return m_flameballSize; }
    float fade() const { return m_fade; }
    // The heat of a cell at a step, 0..255.
    int intensity(int step, int x, int y) const { return getGridValue(step, x, y, m_flameChannel); }

public slots:
    void setGradient(QList<QPair<float, QColor>> stops);
    void setFlameballsCount(int count);
    void setFlameballSize(int size);
    void setFade(float fade);
    int getGradientValue(int step, int x, int y, ChannelItem::channel_type_enum channel);

private slots:
    void recalculate() override;

protected:
    qint64 gridBytes(QSize size, int steps) const override;

private:
    int gradientValue(int step, int x, int y, ChannelItem::channel_type_enum channel) const;

    int m_flameballsCount = 3;
    int m_flameballSize = 2;
    float m_fade = 0.9f;
    ChannelItem::channel_type_enum m_flameChannel = ChannelItem::ColorRed;
    QList<QPair<float, QColor>> m_gradient;
};
