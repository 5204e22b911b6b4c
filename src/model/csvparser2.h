#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

// A numeric CSV file read one line at a time: each line gives the runs of decimal
// digits it holds, every other character ignored.
class CSVparser2 : public QFile
{
    Q_OBJECT

public:
    CSVparser2();

    using QFile::open;
    // Closes the file if open, then opens `fileName` read-only in text mode.
    bool open(QString fileName);

    // The lines from the read position to the end; rewinds to the start afterwards.
    int lineCount();
    // The numbers of the next line; empty at the end of the file.
    QList<int> parseLineInt();
    // The numbers of the given line (Latin-1, up to the first zero byte).
    QList<int> parseLineInt(QByteArray& line);
    // The numbers of a line of text: every run of digits that ends at a word boundary.
    static QList<int> parseNumbers(const QString& text);
};
