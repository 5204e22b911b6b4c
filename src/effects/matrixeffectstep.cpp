/*
 * Keeps one table of bytes per channel type in a hash and answers for a missing type with an empty
 * size or -1, so callers can tell "no value" from a stored 0.
 */
#include "effects/matrixeffectstep.h"

QSize MatrixEffectStep::getMatrixSize(ChannelItem::channel_type_enum type) const
{
    const auto it = m_tables.constFind(int(type));
    return it == m_tables.constEnd() ? QSize(0, 0) : it->size;
}

int MatrixEffectStep::getValue(int x, int y, ChannelItem::channel_type_enum type) const
{
    const auto it = m_tables.constFind(int(type));
    if (it == m_tables.constEnd() || x < 0 || y < 0 || x >= it->size.width() || y >= it->size.height())
        return -1;
    // In a table 20 columns wide, x = 3 and y = 2 is entry 43.
    return it->values.at(y * it->size.width() + x);
}

void MatrixEffectStep::setTable(ChannelItem::channel_type_enum type, QSize size, const QVector<quint8>& values)
{
    m_tables.insert(int(type), Table{size, values});
}
