/*
 * Stores the bytes of all planes in one vector, addressed through offset(), which is also the
 * bounds check for reads and writes. reserve() fixes the box and numbers the planes; until it
 * succeeds, writes are dropped and reads give 0. Later writes may append planes, but the box stays
 * as it is until the next reserve() or clear().
 */
#include "effects/matrixgrid.h"

#include <QImage>

#include <algorithm>

MatrixGrid::MatrixGrid() { m_planeOf.fill(-1); }

qint64 MatrixGrid::bytesFor(const QRect& cells, int steps, int planes)
{
    if (cells.isEmpty() || steps <= 0 || planes <= 0)
        return 0;
    // Widened to 64 bits before multiplying. A grid of 20 x 20 cells with 40 steps and 4 planes
    // takes 64000 bytes.
    return qint64(cells.width()) * cells.height() * steps * planes;
}

void MatrixGrid::clear()
{
    // Swapping with an empty vector gives the memory back, where clear() on the vector would keep
    // its capacity.
    std::vector<quint8>().swap(m_data);
    m_planeOf.fill(-1);
    m_planes = 0;
    m_cells = QRect();
    m_firstStep = 0;
    m_steps = 0;
}

bool MatrixGrid::reserve(const QRect& cells, int firstStep, int steps,
                         const QVector<ChannelItem::channel_type_enum>& types)
{
    clear();
    int planes = 0;
    for (ChannelItem::channel_type_enum type : types) {
        // Unknown types are skipped, and a type listed twice keeps its first plane.
        if (type < 0 || type > ChannelItem::NotDefined || m_planeOf[size_t(type)] >= 0)
            continue;
        m_planeOf[size_t(type)] = planes++;
    }
    const qint64 bytes = bytesFor(cells, steps, planes);
    if (bytes <= 0 || bytes > kMaxBytes) {
        // Plane numbers were already handed out above, so they must be withdrawn along with the
        // rest.
        clear();
        return false;
    }
    m_data.assign(size_t(bytes), 0);
    m_planes = planes;
    m_cells = cells;
    m_firstStep = firstStep;
    m_steps = steps;
    return true;
}

qint64 MatrixGrid::offset(int plane, int step, int x, int y) const
{
    if (plane < 0 || step < m_firstStep || step >= m_firstStep + m_steps || !m_cells.contains(x, y))
        return -1;
    // Ordered by plane, step, row, column. With 20 x 20 cells from 0, 40 steps and first step 0,
    // plane 1, step 2, x = 3, y = 4 lies at ((40 + 2) * 20 + 4) * 20 + 3 = 16883.
    return ((qint64(plane) * m_steps + (step - m_firstStep)) * m_cells.height() + (y - m_cells.top()))
               * m_cells.width()
           + (x - m_cells.left());
}

int MatrixGrid::addPlane(ChannelItem::channel_type_enum type)
{
    const qint64 plane = bytesFor(m_cells, m_steps, 1);
    if (plane <= 0 || qint64(m_data.size()) + plane > kMaxBytes)
        return -1;
    // Planes are the outermost order, so a new one goes at the end, filled with zeros, and
    // existing offsets stay valid.
    m_data.resize(m_data.size() + size_t(plane), 0);
    m_planeOf[size_t(type)] = m_planes;
    return m_planes++;
}

void MatrixGrid::setValue(int step, int x, int y, ChannelItem::channel_type_enum type, int value)
{
    if (type < 0 || type > ChannelItem::NotDefined)
        return;
    int plane = m_planeOf[size_t(type)];
    if (plane < 0)
        plane = addPlane(type);
    const qint64 at = offset(plane, step, x, y);
    if (at >= 0)
        m_data[size_t(at)] = quint8(std::clamp(value, 0, 255));
}

int MatrixGrid::value(int step, int x, int y, ChannelItem::channel_type_enum type) const
{
    int plane = (type >= 0 && type <= ChannelItem::NotDefined) ? m_planeOf[size_t(type)] : -1;
    if (plane < 0)
        plane = m_planeOf[ChannelItem::NotDefined];
    const qint64 at = offset(plane, step, x, y);
    return at >= 0 ? m_data[size_t(at)] : 0;
}

void MatrixGrid::storeImage(int step, const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const int red = m_planeOf[ChannelItem::ColorRed];
    const int green = m_planeOf[ChannelItem::ColorGreen];
    const int blue = m_planeOf[ChannelItem::ColorBlue];
    const int generic = m_planeOf[ChannelItem::NotDefined];
    const int width = std::min(image.width(), m_cells.right() + 1);
    const int height = std::min(image.height(), m_cells.bottom() + 1);
    for (int y = std::max(0, m_cells.top()); y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = std::max(0, m_cells.left()); x < width; ++x) {
            const QRgb pixel = line[x];
            const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
            const int planes[4] = {red, green, blue, generic};
            // The generic value is the largest component: 105, 255, 150 stores 255. A type without
            // a plane has number -1, which offset() turns down.
            const int values[4] = {r, g, b, std::max({r, g, b})};
            for (int k = 0; k < 4; ++k) {
                const qint64 at = offset(planes[k], step, x, y);
                if (at >= 0)
                    m_data[size_t(at)] = quint8(values[k]);
            }
        }
    }
}
