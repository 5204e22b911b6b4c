#pragma once

// Picture files for the picture effects' tests: a tiny animated GIF written byte by byte,
// a still picture of known columns, and the error messages among the prompts.

#include "model/hardware/channelitem.h"
#include "support/scriptedprompts.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPair>
#include <QTemporaryDir>

namespace effecttest {

// A GIF of 2 x 2 pixels per frame in a four-colour table (black, red, green, blue),
// one frame per entry of `frames`: its pixel indexes and its delay in hundredths of a
// second. Each pixel is written as its own LZW code after a clear code, so the code size
// stays at 3 bits.
inline QByteArray gif(const QList<QPair<QList<int>, int>>& frames)
{
    QByteArray out("GIF89a");
    const auto word = [&out](int v) {
        out.append(char(v & 0xff));
        out.append(char((v >> 8) & 0xff));
    };
    word(2);                        // width
    word(2);                        // height
    out.append(char(0x81));         // global colour table of 2^(1+1) = 4 entries
    out.append(char(0));            // background colour
    out.append(char(0));            // aspect
    out.append(QByteArray::fromHex("000000" "ff0000" "00ff00" "0000ff"));
    // Loop for ever (NETSCAPE2.0), so that readers report every frame.
    out.append(QByteArray::fromHex("21ff0b4e45545343415045322e300301000000"));
    for (const auto& frame : frames) {
        out.append(QByteArray::fromHex("21f904"));   // graphic control extension
        out.append(char(0));                        // no disposal, no transparency
        word(frame.second);                         // delay
        out.append(char(0));
        out.append(char(0));
        out.append(char(0x2c));                     // image descriptor
        word(0);
        word(0);
        word(2);
        word(2);
        out.append(char(0));
        out.append(char(2));                        // LZW minimum code size
        QList<int> codes;
        for (int index : frame.first)
            codes << 4 << index;                    // clear code, pixel
        codes << 5;                                 // end of information
        QByteArray data;
        int bits = 0;
        int count = 0;
        for (int code : codes) {
            bits |= code << count;
            count += 3;
            while (count >= 8) {
                data.append(char(bits & 0xff));
                bits >>= 8;
                count -= 8;
            }
        }
        if (count > 0)
            data.append(char(bits & 0xff));
        out.append(char(data.size()));
        out.append(data);
        out.append(char(0));                        // block terminator
    }
    out.append(char(0x3b));                         // trailer
    return out;
}

// The error messages among the prompts (file dialogs are recorded too).
inline int criticals(const ScriptedPrompts* prompts)
{
    int count = 0;
    for (const ScriptedPrompts::Asked& asked : prompts->asked)
        count += asked.icon == UserPrompts::Icon::Critical ? 1 : 0;
    return count;
}

inline QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// 4 x 2 pixels: columns 0..3 of red 10, 20, 30, 40; green 100 in row 0 and 200 in row 1.
inline QString writeColumnsPng(const QTemporaryDir& dir)
{
    QImage image(4, 2, QImage::Format_RGB32);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
            image.setPixel(x, y, qRgb(10 * (x + 1), y == 0 ? 100 : 200, 0));
    const QString path = dir.filePath(QStringLiteral("columns.png"));
    image.save(path);
    return path;
}

inline const QList<ChannelItem::channel_type_enum> kTypes{ChannelItem::ColorRed,   ChannelItem::ColorGreen,
                                                   ChannelItem::ColorWW,    ChannelItem::Brightness,
                                                   ChannelItem::Dimmer,     ChannelItem::ColorAmber,
                                                   ChannelItem::Switch};

} // namespace effecttest
