/*
 * Extracts the whole numbers of a text file line by line. Both line readers end in parseNumbers,
 * and lineCount moves the same read position they use.
 */
#include "model/csvparser2.h"

#include <QRegularExpression>

CSVparser2::CSVparser2() = default;

bool CSVparser2::open(QString fileName)
{
    if (isOpen())
        close();
    setFileName(fileName);
    return QFile::open(QIODevice::ReadOnly | QIODevice::Text);
}

int CSVparser2::lineCount()
{
    if (!isOpen())
        return 0;
    int count = 0;
    while (!atEnd()) {
        readLine();
        ++count;
    }
    // Counting consumes the file, so without the rewind the next parseLineInt would find no lines.
    seek(0);
    return count;
}

QList<int> CSVparser2::parseLineInt()
{
    if (!isOpen())
        return {};
    QByteArray line = readLine();
    return parseLineInt(line);
}

QList<int> CSVparser2::parseLineInt(QByteArray& line)
{
    if (line.isNull())
        return {};
    return parseNumbers(QString::fromLatin1(line.constData()));
}

QList<int> CSVparser2::parseNumbers(const QString& text)
{
    // Digits glued to a letter are skipped: "12,5a,7" gives 12 and 7.
    static const QRegularExpression number(QStringLiteral("(\\d+)\\b"));
    QList<int> numbers;
    numbers.reserve(text.count(QLatin1Char(',')) + 1);
    QRegularExpressionMatchIterator matches = number.globalMatch(text);
    while (matches.hasNext())
        numbers.append(matches.next().captured(1).toInt(nullptr, 10));
    return numbers;
}
