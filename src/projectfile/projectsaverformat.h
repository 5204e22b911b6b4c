#pragma once

// How the project file writes the values of its columns.

#include <QColor>
#include <QList>
#include <QMetaEnum>
#include <QString>
#include <QTime>
#include <QVariant>

namespace ProjectSaverFormat {

// A column that gets no value holds NULL.
inline QVariant null()
{
    return QVariant();
}

// Flags are the integers 0 and 1, whatever the declared column type.
inline QVariant flag(bool value)
{
    return QVariant(value ? 1 : 0);
}

// Text that is set but empty stays an empty text rather than NULL.
inline QVariant text(const QString& value)
{
    return QVariant(value.isNull() ? QStringLiteral("") : value);
}

// "hh:mm:ss.zzz" in ASCII digits; NULL for an unset time. Written digit by digit:
// QTime::toString(format) goes through the system locale on every call, which made up
// a large part of saving, and would write that locale's digits.
inline QVariant time(const QTime& value)
{
    if (!value.isValid())
        return QVariant();
    const auto digit = [](int number) { return QChar(QLatin1Char(char('0' + number % 10))); };
    const int hour = value.hour();
    const int minute = value.minute();
    const int second = value.second();
    const int ms = value.msec();
    const QChar text[12] = {digit(hour / 10),  digit(hour),       QLatin1Char(':'), digit(minute / 10),
                            digit(minute),     QLatin1Char(':'),  digit(second / 10), digit(second),
                            QLatin1Char('.'),  digit(ms / 100),   digit(ms / 10),   digit(ms)};
    return QVariant(QString(text, 12));
}

// Numbers joined by ";" without a final separator; `emptyAsNull` gives NULL for no number.
inline QVariant numbers(const QList<int>& values, bool emptyAsNull)
{
    if (values.isEmpty())
        return emptyAsNull ? QVariant() : QVariant(QStringLiteral(""));
    QStringList parts;
    parts.reserve(values.size());
    for (int value : values)
        parts.append(QString::number(value));
    return QVariant(parts.join(QLatin1Char(';')));
}

// Key name of an enumeration value; NULL for a value without a key.
template<typename E>
QVariant key(E value)
{
    const char* name = QMetaEnum::fromType<E>().valueToKey(int(value));
    return name ? QVariant(QString::fromLatin1(name)) : QVariant();
}

// "#aarrggbb".
inline QVariant argb(const QColor& color)
{
    return QVariant(color.name(QColor::HexArgb));
}

// "#rrggbb" for an opaque colour, "#aarrggbb" otherwise.
inline QVariant rgbOrArgb(const QColor& color)
{
    return QVariant(color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb));
}

} // namespace ProjectSaverFormat
