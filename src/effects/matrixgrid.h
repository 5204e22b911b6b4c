#pragma once

#include "model/hardware/channelitem.h"

#include <QRect>
#include <QVector>

#include <array>
#include <vector>

class QImage;

// The values of a pixel-grid effect: one byte per cell, step and channel type, held as
// dense planes over a box of cells and steps chosen before an effect fills it. Reads
// outside the box, or of a type without a plane, fall back to the cell's generic value
// (NotDefined) and then to 0.
class MatrixGrid
{
public:
    MatrixGrid();

    // The most a grid may take.
    static constexpr qint64 kMaxBytes = qint64(256) * 1024 * 1024;

    // Bytes a box of cells and steps with that many channel types takes.
    static qint64 bytesFor(const QRect& cells, int steps, int planes);

    // Empties the grid and makes room for the box; false (and an empty grid) when it
    // cannot be had.
    bool reserve(const QRect& cells, int firstStep, int steps,
                 const QVector<ChannelItem::channel_type_enum>& types);
    void clear();
    bool isEmpty() const { return m_data.empty(); }
    qint64 byteSize() const { return qint64(m_data.size()); }
    QRect cells() const { return m_cells; }
    int firstStep() const { return m_firstStep; }
    int stepCount() const { return m_steps; }

    // Values are held as 0..255. A type without a plane gets one while the grid stays within
    // its bound; a write outside the box is dropped.
    void setValue(int step, int x, int y, ChannelItem::channel_type_enum type, int value);
    int value(int step, int x, int y, ChannelItem::channel_type_enum type) const;

    // Stores a painted step: red, green, blue and the HSV value (the largest component)
    // of every pixel of the image that lies in the box.
    void storeImage(int step, const QImage& image);

private:
    int addPlane(ChannelItem::channel_type_enum type);
    qint64 offset(int plane, int step, int x, int y) const;

    QRect m_cells;
    int m_firstStep = 0;
    int m_steps = 0;
    std::array<int, ChannelItem::NotDefined + 1> m_planeOf;
    int m_planes = 0;
    std::vector<quint8> m_data;
};
