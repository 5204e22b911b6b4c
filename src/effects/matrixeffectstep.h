#pragma once

#include "model/hardware/channelitem.h"

#include <QHash>
#include <QSize>
#include <QTime>
#include <QVector>

class QImage;

// One picture as matrix values: per channel type a table of columns (pixel x) and rows
// (pixel y), with the switch-in and hold times of the program step made from it.
class MatrixEffectStep
{
public:
    MatrixEffectStep() = default;

    QTime switchInTime;
    QTime stepTime;

    // Columns and rows of the type's table; 0 x 0 without one.
    QSize getMatrixSize(ChannelItem::channel_type_enum type) const;
    // -1 without a table for the type or outside it.
    int getValue(int x, int y, ChannelItem::channel_type_enum type) const;
    // Replaces the type's table by the values of an image-sized picture (one byte per pixel,
    // row by row).
    void setTable(ChannelItem::channel_type_enum type, QSize size, const QVector<quint8>& values);

private:
    struct Table
    {
        QSize size;
        QVector<quint8> values;  // row by row; the grey types share one table
    };
    QHash<int, Table> m_tables;
};
