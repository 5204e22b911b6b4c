// Runs the NV862 configuration reader on mutated files. Each input is read three ways:
// as it is; with its checksum made right, so that mutations reach the uncompressing,
// the names and the conversion rather than stopping at the CRC; and as the names text
// alone, straight into the text parser.
//
// Seeds: tests/fuzz/corpus862, written by tests/legacy/make_cfg862.py.

#include "legacy/nv862_reader.h"
#include "legacy/xml_862.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtEndian>

#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir* fuzzDir = nullptr;

void readFile(const QByteArray& bytes)
{
    const QString path = fuzzDir->filePath(QStringLiteral("input.cfg862"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(bytes);
    file.close();
    Nv862_Reader reader;
    reader.readConfig(path, nullptr);
}

// The same file with the checksum its data has; empty when there is nothing to repair.
QByteArray withRightChecksum(QByteArray bytes)
{
    const qint64 n = bytes.size();
    auto* b = reinterpret_cast<unsigned char*>(bytes.data());
    if (bytes.startsWith("Nv862v2CFG") && n >= 12) {
        qToLittleEndian<quint16>(qChecksum(bytes.constData(), uint(n - 2), Qt::ChecksumIso3309), b + n - 2);
        return bytes;
    }
    if (!bytes.startsWith("Nv862v3CFG"))
        return {};
    qint64 header = bytes.indexOf('\x1a', 1);
    if (header < 0)
        return {};
    while (header < n && b[header] == 0x1A)
        ++header;
    ++header;
    if (header % 16 != 0 || header + 16 > n)
        return {};
    quint64 first = qFromLittleEndian<quint64>(b + header);
    const qint64 offset = qint64(first & 0xFFFF);
    const qint64 length = qint64(first >> 32);
    if (offset + length > n)
        return {};
    const quint16 crc = qChecksum(bytes.constData() + offset, uint(length), Qt::ChecksumIso3309);
    first = (first & ~quint64(0xFFFF0000)) | (quint64(crc) << 16);
    qToLittleEndian<quint64>(first, b + header);
    return bytes;
}

void parseText(const QByteArray& bytes)
{
    QTextStream stream(bytes);
    xml_any root(-1);
    root.name = QStringLiteral("@root");
    QString line;
    while (line.trimmed().isEmpty() && !stream.atEnd())
        line = stream.readLine();
    while (root.readText(&stream, &line)) {
    }
    if (root.validate())
        root.relevel();
    QString text;
    QTextStream out(&text);
    out << static_cast<const xml_node&>(root);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication* app = new QCoreApplication(*argc, *argv);
    Q_UNUSED(app)
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false\n*.critical=false"));
    const QString memory = QStringLiteral("/dev/shm");
    fuzzDir = QFileInfo(memory).isDir() && QFileInfo(memory).isWritable()
                  ? new QTemporaryDir(memory + QStringLiteral("/nvfuzz862-XXXXXX"))
                  : new QTemporaryDir;
    // A names text that does not validate leaves its report in the working folder.
    QDir::setCurrent(fuzzDir->path());
    std::atexit([] { delete fuzzDir; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    readFile(input);
    const QByteArray repaired = withRightChecksum(input);
    if (!repaired.isEmpty() && repaired != input)
        readFile(repaired);
    parseText(input);
    return 0;
}
