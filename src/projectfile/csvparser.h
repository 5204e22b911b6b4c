#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// Comma-separated text: double-quote quoting, line breaks inside quoted fields, any
// line ending. Unbalanced quotes are logged as "quotes mismatch" and the text is split
// as far as it goes.
class CSVparser
{
public:
    enum EOL { EolCr = 0, EolLf = 1, EolCrLf = 2, EolAny = 3 };

    CSVparser() = delete;

    // The rows of a UTF-8 file; no rows when it cannot be read.
    static QList<QStringList> parse(QString fileName);
    // A final line break gives no empty last line; an empty text gives no lines.
    static QStringList splitTextIntoLines(const QString& text, QChar quote, EOL eol);
    static QStringList splitLineIntoFields(const QString& line, QChar separator, QChar quote);
    // Quoted text unquoted, a doubled quote standing for one; anything else unchanged.
    static QString parseField(const QString& field, QChar quote);

private:
    static int lineBreakAt(const QString& text, int index, EOL eol);
    static void reportMismatch();
};
