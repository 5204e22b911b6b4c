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

// "hh:mm:ss.zzz"; NULL for an unset time.
inline QVariant time(const QTime& value)
{
    return value.isValid() ? QVariant(value.toString(QStringLiteral("hh:mm:ss.zzz"))) : QVariant();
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
