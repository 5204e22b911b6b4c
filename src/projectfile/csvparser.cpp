/*
 * Reads a file and cuts it into lines, lines into fields, and fields into plain values. Both
 * splitting steps leave the quotes in the text, because the next step needs them to tell
 * separators and breaks from quoted content; parseField() removes them last.
 */
#include "projectfile/csvparser.h"

#include <QDebug>
#include <QFile>
#include <QObject>

void CSVparser::reportMismatch() { qCritical().noquote() << QObject::tr("quotes mismatch"); }

// Returns how many characters the break at index takes, or 0 if there is none.
int CSVparser::lineBreakAt(const QString& text, int index, EOL eol)
{
    const QChar c = text.at(index);
    const bool pair = c == QLatin1Char('\r') && index + 1 < text.size() && text.at(index + 1) == QLatin1Char('\n');
    switch (eol) {
    case EolCr:
        return c == QLatin1Char('\r') ? 1 : 0;
    case EolLf:
        return c == QLatin1Char('\n') ? 1 : 0;
    case EolCrLf:
        return pair ? 2 : 0;
    case EolAny:
        // The pair is tested first; otherwise "\r\n" would count as two breaks and add an empty
        // line.
        if (pair)
            return 2;
        return c == QLatin1Char('\r') || c == QLatin1Char('\n') ? 1 : 0;
    }
    return 0;
}

QStringList CSVparser::splitTextIntoLines(const QString& text, QChar quote, EOL eol)
{
    QStringList lines;
    QString line;
    bool inside = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A doubled quote flips the state twice and so leaves it unchanged; no lookahead is
        // needed. After an unbalanced quote, the later breaks stay inside the line.
        if (c == quote)
            inside = !inside;
        if (!inside) {
            const int breakLength = lineBreakAt(text, i, eol);
            if (breakLength > 0) {
                lines.append(line);
                line.clear();
                // The loop adds one more, so a two-character break advances by two in all.
                i += breakLength - 1;
                continue;
            }
        }
        line.append(c);
    }
    if (!line.isEmpty())
        lines.append(line);
    if (inside)
        reportMismatch();
    return lines;
}

QStringList CSVparser::splitLineIntoFields(const QString& line, QChar separator, QChar quote)
{
    // An empty line is a row with one empty field, not a row without fields.
    if (line.isEmpty())
        return QStringList{QString()};
    QStringList fields;
    QString field;
    bool inside = false;
    for (const QChar c : line) {
        if (c == quote)
            inside = !inside;
        if (!inside && c == separator) {
            fields.append(field);
            field.clear();
            continue;
        }
        field.append(c);
    }
    fields.append(field);
    if (inside)
        reportMismatch();
    return fields;
}

QString CSVparser::parseField(const QString& field, QChar quote)
{
    if (field.size() < 2 || !field.startsWith(quote) || !field.endsWith(quote))
        return field;
    // An odd count cannot be paired up, as in "a"b", so the field is returned with its quotes.
    if (field.count(quote) % 2 != 0) {
        reportMismatch();
        return field;
    }
    QString result;
    bool inside = false;
    for (int i = 0; i < field.size(); ++i) {
        const QChar c = field.at(i);
        if (c == quote) {
            if (inside) {
                inside = false;
            } else {
                inside = true;
                // A quote that opens directly after a closing one is the second half of a doubled
                // quote. For "a""b" the third quote reopens the text and adds one quote, giving
                // a"b.
                if (i > 0 && field.at(i - 1) == quote)
                    result.append(quote);
            }
        } else if (inside) {
            result.append(c);
        }
    }
    return result;
}

QList<QStringList> CSVparser::parse(QString fileName)
{
    QByteArray data;
    QFile file(fileName);
    if (file.open(QIODevice::ReadOnly)) {
        data = file.readAll();
        file.close();
    }
    // Text ends at the first zero byte.
    const QString text = QString::fromUtf8(data.constData());
    const QChar quote(QLatin1Char('"'));
    QList<QStringList> rows;
    for (const QString& line : splitTextIntoLines(text, quote, EolAny)) {
        QStringList fields;
        for (const QString& raw : splitLineIntoFields(line, QLatin1Char(','), quote))
            fields.append(parseField(raw, quote));
        rows.append(fields);
    }
    return rows;
}
